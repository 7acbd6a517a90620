/*
 * Converts and compares two kinds of value held in a QVariant: GUIDs stored by value and plain
 * pointers to objects. GUIDs travel to and from text through GuidText and GuidAusText, while
 * objects are asked for a text or GUID through an interface they may implement. A conversion that
 * does not fit raises an exception instead of returning a flag. The two type objects carry no data
 * and are created on first use.
 */
#include "variantarten.h"

#include <cctype>
#include <tuple>

QString GuidText(const TGuid& g) {
    QString t = QStringLiteral("{%1-%2-%3-")
                    .arg(g.D1, 8, 16, QChar(u'0'))
                    .arg(g.D2, 4, 16, QChar(u'0'))
                    .arg(g.D3, 4, 16, QChar(u'0'));
    for (int i = 0; i < 8; ++i) {
        // The dash after D3 is already in the text; this one splits D4 into two and six bytes.
        if (i == 2) t += u'-';
        t += QStringLiteral("%1").arg(g.D4[static_cast<std::size_t>(i)], 2, 16, QChar(u'0'));
    }
    return (t + u'}').toUpper();
}

// `g` is written only after the whole text has proved valid.
bool GuidAusText(const QString& text, TGuid& g) {
    if (text.size() != 38 || text[0] != u'{' || text[37] != u'}') return false;
    for (int i : {9, 14, 19, 24})
        if (text[i] != u'-') return false;
    const auto hex = [&text](int von, int laenge, bool& ok) {
        const QString teil = text.mid(von, laenge);
        // Checks each character because toULongLong alone would also accept blanks or a 0x prefix.
        for (QChar c : teil)
            if (!isxdigit(c.toLatin1()) || c.unicode() > 127) ok = false;
        return teil.toULongLong(nullptr, 16);
    };
    bool ok = true;
    TGuid r;
    r.D1 = static_cast<std::uint32_t>(hex(1, 8, ok));
    r.D2 = static_cast<std::uint16_t>(hex(10, 4, ok));
    r.D3 = static_cast<std::uint16_t>(hex(15, 4, ok));
    for (int i = 0; i < 8; ++i) {
        // Each byte takes two digits, and the dash at 24 is skipped: i = 1 reads from 22, i = 2
        // from 25, i = 7 from 35, just before the brace at 37.
        const int stelle = i < 2 ? 20 + 2 * i : 25 + 2 * (i - 2);
        r.D4[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(hex(stelle, 2, ok));
    }
    if (!ok) return false;
    g = r;
    return true;
}

void TGuidVariantType::Cast(QVariant& ziel, const QVariant& quelle) const {
    TGuid g;
    // Throws before `ziel` is touched, so a failed cast leaves it unchanged.
    if (quelle.typeId() != QMetaType::QString || !GuidAusText(quelle.toString(), g))
        throw EVariantTypeCastError();
    ziel = QVariant::fromValue(g);
}

void TGuidVariantType::CastTo(QVariant& ziel, const QVariant& quelle, int gewuenschterTyp) const {
    if (gewuenschterTyp != QMetaType::QString || quelle.typeId() != VarType())
        throw EVariantTypeCastError();
    ziel = GuidText(quelle.value<TGuid>());
}

namespace {

template <typename T> TVarCompareResult Relation(const T& a, const T& b) {
    if (a < b) return TVarCompareResult::crLessThan;
    if (b < a) return TVarCompareResult::crGreaterThan;
    return TVarCompareResult::crEqual;
}

} // namespace

TVarCompareResult TGuidVariantType::Compare(const QVariant& links, const QVariant& rechts) const {
    // A side that is neither a GUID nor a valid GUID text makes Compare raise the cast error.
    const auto alsGuid = [this](const QVariant& v) {
        if (v.typeId() == VarType()) return v.value<TGuid>();
        QVariant g;
        Cast(g, v);
        return g.value<TGuid>();
    };
    const TGuid a = alsGuid(links), b = alsGuid(rechts);
    return Relation(std::tie(a.D1, a.D2, a.D3, a.D4), std::tie(b.D1, b.D2, b.D3, b.D4));
}

void TEigeneVariantType::RightPromotion(TVarOp op, int& benoetigterTyp) const {
    if (op != TVarOp::opCompare) throw EVariantInvalidOpError();
    benoetigterTyp = VarType();
}

void TObjectVariantType::Cast(QVariant&, const QVariant&) const {
    throw EVariantTypeCastError();
}

void TObjectVariantType::CastTo(QVariant& ziel, const QVariant& quelle, int gewuenschterTyp) const {
    // A variant of another type yields null here; dynamic_cast of null is null again, so it ends
    // at the throw below, as does an object without the requested interface.
    TVariantObjekt* o = quelle.typeId() == VarType() ? quelle.value<TObjektVerweis>().objekt : nullptr;
    if (gewuenschterTyp == QMetaType::QString)
        if (const auto* t = dynamic_cast<const IVariantText*>(o)) {
            ziel = t->VariantText();
            return;
        }
    if (gewuenschterTyp == GuidVariantType().VarType())
        if (const auto* g = dynamic_cast<const IVariantGuid*>(o)) {
            ziel = QVariant::fromValue(g->VariantGuid());
            return;
        }
    throw EVariantTypeCastError();
}

// Gives no order: two different objects compare as greater whichever side they stand on, so the
// result is useless for sorting. Two null references are equal.
TVarCompareResult TObjectVariantType::Compare(const QVariant& links, const QVariant& rechts) const {
    if (links.typeId() != VarType() || rechts.typeId() != VarType()) throw EVariantTypeCastError();
    return links.value<TObjektVerweis>().objekt == rechts.value<TObjektVerweis>().objekt
               ? TVarCompareResult::crEqual
               : TVarCompareResult::crGreaterThan;
}

// A variant of a foreign type counts as clear, and so does an object variant whose pointer is
// null.
bool TObjectVariantType::IsClear(const QVariant& v) const {
    return v.typeId() != VarType() || !v.value<TObjektVerweis>().objekt;
}

const TGuidVariantType& GuidVariantType() {
    static const TGuidVariantType typ;
    return typ;
}

const TObjectVariantType& ObjectVariantType() {
    static const TObjectVariantType typ;
    return typ;
}

QVariant GuidVariant(const TGuid& g) {
    return QVariant::fromValue(g);
}

// Stores the bare pointer, so the object must outlive every use of the variant and its copies.
QVariant ObjektVariant(TVariantObjekt* o) {
    return QVariant::fromValue(TObjektVerweis{o});
}
