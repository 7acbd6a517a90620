// The quantile list: insertion rules, list kinds, number texts and the formatted output.
#include "quantilliste.h"
#include "statistik_fixture.h"

#include <initializer_list>

using Quantilliste = StatistikTest;

namespace {

// Builds a list in exactly the given order: kind 0 keeps duplicates and unsorted insertion
// appends. Each quantile gets the value 0.
TQuantile Liste(std::initializer_list<double> werte) {
    TQuantile q;
    for (double w : werte) q.InsertQuantil(w, 0, false);
    return q;
}

// Records the builder calls as text.
class Aufzeichner : public TCustomOutputBuilder {
public:
    // One entry per recorded call, in call order. The overrides with empty bodies leave no trace,
    // so tests on this list see text, breaks, tabs and bold but no fonts, colours or italics.
    QStringList aufrufe;
    void Clear(const QString&) override { aufrufe << "Clear"; }
    void NewLine(Integer n) override { aufrufe << QStringLiteral("NewLine %1").arg(n); }
    void Tab() override { aufrufe << "Tab"; }
    void SetFont(const QString&) override {}
    void SetFontDimension(TFontDimension) override {}
    void SetFGColor(TFormatColor) override {}
    void AddText(const QString& t) override { aufrufe << "Text " + t; }
    void Alignment(TTextAusrichtung) override {}
    void Bold() override { aufrufe << "Bold"; }
    void BoldFalse() override { aufrufe << "BoldFalse"; }
    void Italic() override {}
    void ItalicFalse() override {}
    void Strike() override {}
    void StrikeFalse() override {}
    void Sub() override {}
    void Super() override {}
    void SubSuperFalse() override {}
    void Underline() override {}
    void UnderlineFalse() override {}
};

} // namespace

TEST_F(Quantilliste, EinfuegenNachArtUndSortierung) {
    struct Fall {
        double wert;
        Integer art;
        bool sortiert;
        std::vector<double> erwartet;
    };
    // Each case inserts into a fresh 0.1, 0.5, 0.9. Sorted, 0.3 goes in front of 0.5, the first
    // larger entry; unsorted, it lands behind 0.9. The value array must keep the same length as
    // the quantile array.
    const Fall faelle[] = {
        {0.5, 1, true, {0.1, 0.5, 0.9}},       // equal entry, kind 1: unchanged
        {0.5, 0, true, {0.1, 0.5, 0.5, 0.9}},  // kind 0 keeps duplicates, before the equal one
        {0.3, 1, false, {0.1, 0.5, 0.9, 0.3}}, // unsorted: appended
        {0.3, 1, true, {0.1, 0.3, 0.5, 0.9}},
        {0.95, 1, true, {0.1, 0.5, 0.9, 0.95}}, // nothing above: at the end
    };
    for (const Fall& f : faelle) {
        TQuantile q = Liste({0.1, 0.5, 0.9});
        q.InsertQuantil(f.wert, f.art, f.sortiert);
        EXPECT_EQ(q.QuantilArray(), f.erwartet) << f.wert << " " << f.art;
        EXPECT_EQ(q.QuantilValueArray().size(), f.erwartet.size());
    }
    TQuantile leer;
    leer.ini105090();
    leer.Clear();
    leer.InsertQuantil(0.2, 1, true);
    EXPECT_EQ(leer.QuantilArray(), std::vector<double>{0.2});
    EXPECT_EQ(leer.QuantilValueArray(), std::vector<double>{0.0});
}

TEST_F(Quantilliste, ListenArtenUndLoeschen) {
    TQuantile q;
    q.ini10to90();
    EXPECT_EQ(q.Count(), 9);
    // DetermineQuantilType works from the entries, while QuantilType returns a stored value that
    // filling the list does not touch.
    EXPECT_EQ(q.DetermineQuantilType(), TQuantilType::qt10to90);
    EXPECT_EQ(q.QuantilType(), TQuantilType::qtCustom) << "ini keeps the stored type";
    // Replaces the nine entries rather than adding to them. With 0.7 inserted the list is 0.1,
    // 0.5, 0.7, 0.9, which is why deleting position 1 below removes 0.5.
    q.ini105090();
    EXPECT_EQ(q.DetermineQuantilType(), TQuantilType::qt105090);
    q.InsertQuantil(0.7, 1, true);
    EXPECT_EQ(q.DetermineQuantilType(), TQuantilType::qtCustom);
    EXPECT_TRUE(q.QuantilExist(0.7));
    EXPECT_FALSE(q.QuantilExist(0.70001));

    TQuantile kopie;
    kopie.Assign(q);
    EXPECT_EQ(kopie.QuantilArray(), q.QuantilArray());
    kopie.DeleteAdPos(1);
    EXPECT_EQ(kopie.QuantilArray(), (std::vector<double>{0.1, 0.7, 0.9}));
    // Positions count from 0, so with three entries 3 is the first invalid one.
    kopie.DeleteAdPos(3); // outside: nothing
    EXPECT_EQ(kopie.Count(), 3);
    TQuantile eins = Liste({0.4});
    eins.DeleteAdPos(0);
    EXPECT_EQ(eins.Count(), 0);
    EXPECT_TRUE(eins.QuantilValueArray().empty());
}

TEST_F(Quantilliste, ZahlTexteMitDemDezimaltrennerDerEinstellungen) {
    // The fraction is scaled by 100 and padded to two digits before the separator, so 0.05 gives
    // 05,00%.
    EXPECT_EQ(TCustomPara::FormatProzent(0.05), QStringLiteral("05,00%"));
    EXPECT_EQ(TCustomPara::FormatProzent(0.5), QStringLiteral("50,00%"));
    EXPECT_EQ(TCustomPara::FormatFloatStandard(1), QStringLiteral("1,00000"));
    EXPECT_EQ(TCustomPara::FormatBooleanStandard(true), QStringLiteral("wahr"));
    EXPECT_EQ(TCustomPara::FormatBooleanStandard(false), QStringLiteral("falsch"));
    // The separator is read at each call. The change needs no undoing here, because SetUp installs
    // the German settings before every test.
    FormatKopie.DecimalSeparator = u'.';
    EXPECT_EQ(TCustomPara::FormatProzent(0.05), QStringLiteral("05.00%"));
}

TEST_F(Quantilliste, AusgabeAlsZeilenUndFormatiert) {
    TQuantile q = Liste({0.1, 0.25});
    // The old entry must disappear: the call replaces the contents of the list it is given.
    QStringList zeilen{"alt"};
    q.GetInhaltAsStrings(zeilen);
    EXPECT_EQ(zeilen, (QStringList{"0,10000: 0,00000", "0,25000: 0,00000"}));
    EXPECT_EQ(q.InhaltAsString(), QStringLiteral("0,10000: 0,00000\r\n0,25000: 0,00000\r\n"));

    Aufzeichner b;
    q.FormatOutput(b);
    EXPECT_EQ(b.aufrufe, (QStringList{"Bold", "Text Quantile", "BoldFalse", "NewLine 2",
                                      "Text 10,00%: 0,00000", "NewLine 1",
                                      "Text 25,00%: 0,00000", "NewLine 1"}));
    EXPECT_FALSE(b.TabSupport());
    // An empty list writes nothing at all, not even the heading.
    Aufzeichner leer;
    TQuantile().FormatOutput(leer);
    EXPECT_TRUE(leer.aufrufe.isEmpty());
}
