/*
 * Keeps the requested values and their results in two parallel arrays and renders the pairs as
 * plain lines or through an output builder. Entry i of one array belongs to entry i of the other,
 * so inserting, deleting and refilling change both together. New entries start with result 0; the
 * results are not computed here. The base class supplies the number formats and joins the lines
 * that a derived class delivers.
 */
#include "quantilliste.h"

#include "zahlformat.h"

#include <algorithm>

void TCustomPara::GetInhaltAsString(QString& s) const {
    QStringList zeilen;
    GetInhaltAsStrings(zeilen);
    s.clear();
    for (const QString& z : zeilen) s += z + QStringLiteral("\r\n");
}

QString TCustomPara::InhaltAsString() const {
    QString s;
    GetInhaltAsString(s);
    return s;
}

QString TCustomPara::FormatFloatStandard(Extended F) {
    return MaskenText(QStringLiteral("0.00000"), F);
}

QString TCustomPara::FormatBooleanStandard(bool B) {
    return B ? QStringLiteral("wahr") : QStringLiteral("falsch");
}

// F is a fraction: 0.25 is scaled to 25 before the mask is applied.
QString TCustomPara::FormatProzent(Extended F) {
    return MaskenText(QStringLiteral("00.00"), F * 100) + u'%';
}

void TQuantile::Clear() {
    FQuantilType = TQuantilType::qtCustom;
    FQuantilArray.clear();
    FQuantilValueArray.clear();
}

void TQuantile::InsertQuantil(double aValue, Integer Art, bool Sortiert) {
    if (FQuantilArray.empty()) {
        FQuantilArray = {aValue};
        FQuantilValueArray = {0.0};
        return;
    }
    // In an ascending list this is the sorted insertion point: for 0.3 in {0.1, 0.5, 0.9} the
    // search stops at 0.5, so p is 1.
    const auto stelle = std::find_if(FQuantilArray.begin(), FQuantilArray.end(),
                                     [aValue](double q) { return !(q < aValue); });
    // Kept as an index because both arrays need the position and an insert invalidates the
    // iterator.
    const auto p = stelle - FQuantilArray.begin();
    if (Art == 1 && stelle != FQuantilArray.end() && *stelle == aValue) return;
    if (Sortiert) {
        FQuantilArray.insert(FQuantilArray.begin() + p, aValue);
        FQuantilValueArray.insert(FQuantilValueArray.begin() + p, 0.0);
    } else {
        FQuantilArray.push_back(aValue);
        FQuantilValueArray.push_back(0.0);
    }
    FQuantilType = TQuantilType::qtCustom;
}

void TQuantile::DeleteAdPos(Integer index) {
    if (index < 0 || index >= Count()) return;
    FQuantilArray.erase(FQuantilArray.begin() + index);
    FQuantilValueArray.erase(FQuantilValueArray.begin() + index);
    FQuantilType = TQuantilType::qtCustom;
}

// A source of another type, or the object itself, leaves the list unchanged without any report.
void TQuantile::Assign(const TCustomPara& Source) {
    if (const auto* q = dynamic_cast<const TQuantile*>(&Source); q && q != this) {
        FQuantilType = q->FQuantilType;
        FQuantilArray = q->FQuantilArray;
        FQuantilValueArray = q->FQuantilValueArray;
    }
}

void TQuantile::ini105090() {
    FQuantilArray = {0.1, 0.5, 0.9};
    FQuantilValueArray.assign(3, 0.0);
}

void TQuantile::ini10to90() {
    FQuantilArray.clear();
    // Formed as k * 0.1 like in `DetermineQuantilType`, whose comparison is exact: 3 * 0.1 and the
    // literal 0.3 are different doubles.
    for (int k = 1; k <= 9; ++k) FQuantilArray.push_back(k * 0.1);
    FQuantilValueArray.assign(9, 0.0);
}

bool TQuantile::QuantilExist(double aValue) const {
    return std::find(FQuantilArray.begin(), FQuantilArray.end(), aValue) != FQuantilArray.end();
}

// Works from the entries, not from the stored type, and ignores their order. The count check rules
// out extra entries and duplicates.
TQuantilType TQuantile::DetermineQuantilType() const {
    const auto alleDa = [this](std::initializer_list<int> zehntel) {
        return std::all_of(zehntel.begin(), zehntel.end(),
                           [this](int k) { return QuantilExist(k * 0.1); });
    };
    if (Count() == 3 && alleDa({1, 5, 9})) return TQuantilType::qt105090;
    if (Count() == 9 && alleDa({1, 2, 3, 4, 5, 6, 7, 8, 9})) return TQuantilType::qt10to90;
    return TQuantilType::qtCustom;
}

void TQuantile::FormatOutput(TCustomOutputBuilder& aBuilder) const {
    if (FQuantilArray.empty()) return;
    aBuilder.Bold();
    aBuilder.AddText(QStringLiteral("Quantile"));
    aBuilder.BoldFalse();
    aBuilder.NewLine(2);
    for (std::size_t i = 0; i < FQuantilArray.size(); ++i) {
        aBuilder.AddText(FormatProzent(FQuantilArray[i]) + QStringLiteral(": ") +
                         FormatFloatStandard(FQuantilValueArray[i]));
        aBuilder.NewLine(1);
    }
}

// Unlike `FormatOutput`, the first number stays a fraction and is not scaled to percent.
void TQuantile::GetInhaltAsStrings(QStringList& strings) const {
    strings.clear();
    for (std::size_t i = 0; i < FQuantilArray.size(); ++i)
        strings << FormatFloatStandard(FQuantilArray[i]) + QStringLiteral(": ") +
                       FormatFloatStandard(FQuantilValueArray[i]);
}
