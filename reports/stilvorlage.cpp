/*
 * Holds the report styles as a numbered vector and turns them into Qt formats that carry the
 * number as a property. Style numbers are positions in that vector, so styles are replaced in
 * place, appended or cut off at the end. Two hash indexes store these positions and have to follow
 * each change of the vector. Changing a style rebuilds the indexes and then walks the signed-on
 * documents, where runs whose format differs from their style are rewritten.
 */
#include "stilvorlage.h"

#include <QFont>
#include <QHashFunctions>
#include <QTextBlock>
#include <QTextCursor>
#include <utility>

QColor TColorAlsQColor(TColor farbe) {
    std::uint8_t r = 0, g = 0, b = 0;
    FarbeZerlegen(farbe, r, g, b);
    return QColor(r, g, b);
}

// The alpha value of the colour is dropped.
TColor QColorAlsTColor(const QColor& farbe) {
    return FarbeRGB(static_cast<std::uint8_t>(farbe.red()), static_cast<std::uint8_t>(farbe.green()),
                    static_cast<std::uint8_t>(farbe.blue()));
}

// The fields compared here and those in `AussehenHash` belong together: a field hashed but not
// compared would put equal looks under different hashes, and the search would miss them.
bool TTextStil::GleichesAussehen(const TTextStil& b) const {
    return schrift == b.schrift && hyperlink == b.hyperlink &&
           unterstrichFarbe == b.unterstrichFarbe && hoverFarbe == b.hoverFarbe &&
           hintergrund == b.hintergrund && ueberstrichen == b.ueberstrichen &&
           versalien == b.versalien;
}

std::vector<TTextStil> EntworfeneTextStile() {
    const auto stil = [](const char* name, const char* face, int groesse, bool fett, bool kursiv,
                         bool unter, TColor farbe) {
        TTextStil s;
        s.name = QString::fromUtf8(name);
        s.schrift = TSchriftDaten{QString::fromUtf8(face), groesse, fett, kursiv, unter, false, farbe};
        return s;
    };
    const TColor blau = FarbeRGB(0, 0, 255), navy = FarbeRGB(0, 0, 128);
    const TColor maroon = FarbeRGB(128, 0, 0), gruen = FarbeRGB(0, 128, 0);
    // The position in this list is the style number, so the order has to agree with the constants
    // in `TextStil`, such as 6 for "Ueberschrift" and 7 for "ErrorText".
    std::vector<TTextStil> s{
        stil("Normal text", "Tahoma", 8, false, false, false, clWindowText),
        stil("Heading", "Tahoma", 8, true, false, false, blau),
        stil("Subheading", "Tahoma", 8, true, false, false, navy),
        stil("Keywords", "Tahoma", 8, false, true, false, maroon),
        stil("Jump 1", "Tahoma", 8, false, false, true, gruen),
        stil("Jump 2", "Tahoma", 8, false, false, true, gruen),
        stil("Ueberschrift", "Tahoma", 10, false, false, false, clWindowText),
        stil("ErrorText", "Arial", 10, true, false, true, clRed),
    };
    // Numbers 4 and 5 are the two "Jump" styles, which differ in nothing but their name.
    s[4].hyperlink = s[5].hyperlink = true;
    s[7].unterstrichFarbe = clRed;
    return s;
}

namespace {

// Hash of what `GleichesAussehen` compares.
size_t AussehenHash(const TTextStil& s) {
    const TSchriftDaten& f = s.schrift;
    return qHashMulti(0, f.name, f.groesse, f.fett, f.kursiv, f.unterstrichen, f.durchgestrichen,
                      f.farbe, s.hyperlink, s.unterstrichFarbe, s.hoverFarbe, s.hintergrund,
                      s.ueberstrichen, s.versalien);
}

// The look hash serves as the seed for the name, so both parts enter one value.
size_t AussehenUndNameHash(const TTextStil& s) { return qHash(s.name, AussehenHash(s)); }

} // namespace

TRVStyle::TRVStyle() : textStile_(EntworfeneTextStile()) {
    absatzStile_.push_back(TAbsatzStil{QString(), Qt::AlignLeft});
    absatzStile_.push_back(TAbsatzStil{QStringLiteral("Centered"), Qt::AlignHCenter});
    IndexAufbauen();
}

// Numbers are entered in ascending order, so the search finds the lowest fitting number of a hash
// first.
void TRVStyle::IndexAufbauen() {
    nachAussehen_.clear();
    nachAussehenUndName_.clear();
    for (int i = 0; i < TextStilAnzahl(); ++i)
        IndexEintragen(i);
}

// The style must already be in `textStile_`, and `nr` must be above the numbers entered so far to
// keep the lists ascending.
void TRVStyle::IndexEintragen(int nr) {
    const TTextStil& s = textStile_[size_t(nr)];
    nachAussehen_[AussehenHash(s)].push_back(nr);
    nachAussehenUndName_[AussehenUndNameHash(s)].push_back(nr);
}

TRVStyle::~TRVStyle() = default;

// Style 0 exists at all times: the constructor fills in eight styles and `TextStileKuerzen`
// refuses to go below eight.
const TTextStil& TRVStyle::Text(int nr) const {
    return nr >= 0 && nr < TextStilAnzahl() ? textStile_[static_cast<size_t>(nr)] : textStile_[0];
}

void TRVStyle::TextSetzen(int nr, const TTextStil& stil) {
    TextStileSetzen({{nr, stil}});
}

void TRVStyle::TextStileSetzen(const std::vector<std::pair<int, TTextStil>>& stile) {
    bool geaendert = false;
    for (const auto& [nr, stil] : stile) {
        // The full comparison includes the name, so a mere rename counts as a change, as the index
        // by name depends on it.
        if (nr < 0 || nr >= TextStilAnzahl() || textStile_[static_cast<size_t>(nr)] == stil)
            continue;
        textStile_[static_cast<size_t>(nr)] = stil;
        geaendert = true;
    }
    // Without a real change the documents are not walked at all.
    if (!geaendert) return;
    IndexAufbauen();
    AlleAnwenden();
}

// The hash only narrows the choice; `passt` confirms each candidate, since different looks can
// share a hash. An empty name in `stil` accepts any name. Example: a nameless look equal to "Jump
// 1" and "Jump 2" gives 4, but 5 when `bevorzugt` is 5, so a run can keep its number among equal
// looks.
int TRVStyle::TextSuchen(const TTextStil& stil, int bevorzugt) const {
    const auto passt = [&](const TTextStil& s) {
        return s.GleichesAussehen(stil) && (stil.name.isEmpty() || s.name == stil.name);
    };
    if (bevorzugt >= 0 && bevorzugt < TextStilAnzahl() && passt(textStile_[size_t(bevorzugt)]))
        return bevorzugt;
    const auto& index = stil.name.isEmpty() ? nachAussehen_ : nachAussehenUndName_;
    const auto it = index.find(stil.name.isEmpty() ? AussehenHash(stil) : AussehenUndNameHash(stil));
    if (it == index.end()) return -1;
    for (const int i : it->second)
        if (passt(textStile_[size_t(i)])) return i;
    return -1;
}

int TRVStyle::TextSuchenOderAnhaengen(const TTextStil& stil, int bevorzugt) {
    const int nr = TextSuchen(stil, bevorzugt);
    if (nr >= 0) return nr;
    TTextStil neu = stil;
    neu.standard = false;
    // The count before appending equals the new number: with eight styles the first nameless
    // addition is "Style 8" at number 8.
    if (neu.name.isEmpty()) neu.name = QStringLiteral("Style %1").arg(TextStilAnzahl());
    textStile_.push_back(neu);
    // Existing numbers keep their looks, so one new index entry is enough and no document needs to
    // be re-applied.
    IndexEintragen(TextStilAnzahl() - 1);
    return TextStilAnzahl() - 1;
}

void TRVStyle::TextStileKuerzen(int anzahl) {
    if (anzahl < 8 || anzahl >= TextStilAnzahl()) return;
    textStile_.resize(size_t(anzahl));
    // The index would otherwise still hold numbers past the end of the vector.
    IndexAufbauen();
}

const TAbsatzStil& TRVStyle::Absatz(int nr) const {
    return nr >= 0 && nr < AbsatzStilAnzahl() ? absatzStile_[size_t(nr)] : absatzStile_[0];
}

// The face name once more as a plain text on formats without a style number: Qt's format
// table hashes a list of font families by its type only, so looks that differ only in their
// face would share one hash and every new one would be compared with all before it.
constexpr int SchriftnamenEigenschaft = QTextFormat::UserProperty + 5;

QTextCharFormat TRVStyle::Zeichenformat(int nr) const {
    // The number is corrected before it is stored, so the format carries 0 and not the invalid
    // number.
    if (nr < 0 || nr >= TextStilAnzahl()) nr = 0;
    QTextCharFormat f = Zeichenformat(textStile_[size_t(nr)]);
    f.clearProperty(SchriftnamenEigenschaft);
    f.setProperty(TextStilEigenschaft, nr);
    return f;
}

QTextCharFormat TRVStyle::Zeichenformat(const TTextStil& s) {
    QTextCharFormat f;
    f.setFontFamilies(QStringList{s.schrift.name});
    // A size of zero or less is replaced by 8 points.
    f.setFontPointSize(s.schrift.groesse > 0 ? s.schrift.groesse : 8);
    f.setFontWeight(s.schrift.fett ? QFont::Bold : QFont::Normal);
    f.setFontItalic(s.schrift.kursiv);
    f.setFontUnderline(s.schrift.unterstrichen);
    f.setFontStrikeOut(s.schrift.durchgestrichen);
    f.setForeground(TColorAlsQColor(s.schrift.farbe));
    // Optional looks are set only when used. Formats compare by the properties they have set, so
    // setting an unused one would make `Anwenden` see a difference.
    if (s.unterstrichFarbe != clNone) f.setUnderlineColor(TColorAlsQColor(s.unterstrichFarbe));
    if (s.hintergrund != clNone) f.setBackground(TColorAlsQColor(s.hintergrund));
    if (s.ueberstrichen) f.setFontOverline(true);
    if (s.versalien) f.setFontCapitalization(QFont::AllUppercase);
    f.setProperty(SchriftnamenEigenschaft, s.schrift.name);
    return f;
}

QTextBlockFormat TRVStyle::Absatzformat(int nr) const {
    if (nr < 0 || nr >= AbsatzStilAnzahl()) nr = 0;
    QTextBlockFormat f;
    f.setAlignment(absatzStile_[size_t(nr)].ausrichtung);
    f.setProperty(AbsatzStilEigenschaft, nr);
    return f;
}

void TRVStyle::DokumentAnmelden(QTextDocument* dokument) {
    if (dokument && !dokumente_.contains(dokument)) dokumente_.append(dokument);
}

void TRVStyle::DokumentAbmelden(QTextDocument* dokument) {
    dokumente_.removeAll(dokument);
}

void TRVStyle::AlleAnwenden() {
    // A destroyed document leaves a null pointer in the list, which must go before the loop
    // dereferences the entries.
    dokumente_.removeAll(nullptr);
    for (const auto& d : std::as_const(dokumente_))
        Anwenden(*d);
}

// The runs are collected first and changed afterwards, because changing formats can merge or split
// the fragments being iterated. The stored positions stay valid, as the text itself does not
// change.
void TRVStyle::Anwenden(QTextDocument& dokument) const {
    struct Lauf {
        int anfang, laenge;
        QTextCharFormat format;
    };
    std::vector<Lauf> laeufe;
    for (QTextBlock b = dokument.begin(); b.isValid(); b = b.next()) {
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            const QTextCharFormat alt = f.charFormat();
            // Runs without a style number and embedded objects such as pictures keep their format.
            if (!alt.hasProperty(TextStilEigenschaft) || alt.objectType() != QTextFormat::NoObject)
                continue;
            QTextCharFormat neu = Zeichenformat(alt.intProperty(TextStilEigenschaft));
            // The new format is built from the style alone, so the link target has to be carried
            // over by hand.
            if (alt.isAnchor()) {
                neu.setAnchor(true);
                neu.setAnchorHref(alt.anchorHref());
            }
            if (neu != alt) laeufe.push_back({f.position(), f.length(), neu});
        }
    }
    if (laeufe.empty()) return;
    QTextCursor c(&dokument);
    // The edit block makes the whole restyling one undo step.
    c.beginEditBlock();
    for (const Lauf& l : laeufe) {
        c.setPosition(l.anfang);
        c.setPosition(l.anfang + l.laenge, QTextCursor::KeepAnchor);
        // `setCharFormat` replaces the format instead of merging, so properties the style no
        // longer sets disappear.
        c.setCharFormat(l.format);
    }
    c.endEditBlock();
}
