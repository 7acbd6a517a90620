// The format-cells choices on a selection: shared values shown, mixed ones left alone.
#include "zellformat.h"

#include <gtest/gtest.h>

namespace {

const TExcelStil& Stil(const TExcelBlatt& b, int z, int s)
{
    static const TExcelStil standard;
    const TExcelZelle* c = b.finde(z, s);
    return c ? b.stil(*c) : standard;
}

// A1 and B1 share number format, face and bold but differ in size and bottom border.
TExcelBlatt Gemischt()
{
    TExcelBlatt b;
    b.stilAendern(b.zelle(1, 1), [](TExcelStil& s) {
        s.zahlformat = "0.00";
        s.rahmenUnten = TExcelLinie::Doppelt;
        s.schrift = TZellenSchrift{"Arial", 12, true, false, false, 0};
    });
    b.stilAendern(b.zelle(1, 2), [](TExcelStil& s) {
        s.zahlformat = "0.00";
        s.rahmenUnten = TExcelLinie::Duenn;
        s.schrift = TZellenSchrift{"Arial", 14, true, false, false, 0};
    });
    return b;
}

TEST(Zellformat, ReadingShowsOnlyWhatAllSelectedCellsShare)
{
    const TExcelBlatt b = Gemischt();
    const TZellformatWahl w = ZellformatLesen(b, {{1, 1, 1, 2}});
    EXPECT_EQ(w.zahlformat, QString("0.00"));
    EXPECT_EQ(w.schriftName, QString("Arial"));
    EXPECT_EQ(w.fett, true);
    EXPECT_FALSE(w.schriftGroesse) << "12 and 14 are mixed";
    EXPECT_FALSE(w.unten);
    EXPECT_EQ(w.oben, TExcelLinie::Keine);

    // A cell missing in the block counts with the standard look.
    const TZellformatWahl mitLeer = ZellformatLesen(b, {{1, 1, 2, 1}});
    EXPECT_FALSE(mitLeer.zahlformat);
    EXPECT_FALSE(mitLeer.fett);
    // A whole column on an empty sheet: the standard look, no cells made.
    TExcelBlatt leer;
    const TZellformatWahl spalte = ZellformatLesen(leer, {{1, 3, ExcelMaxZeilen, 3}});
    EXPECT_EQ(spalte.zahlformat, QString());
    EXPECT_EQ(spalte.muster, TExcelMuster::Voll);
    EXPECT_TRUE(leer.zellen.empty());
}

TEST(Zellformat, ApplyingChangesOnlyTheFieldsTheUserSet)
{
    TExcelBlatt b = Gemischt();
    const TAuswahl auswahl{{1, 1, 1, 2}};
    const TZellformatWahl vorher = ZellformatLesen(b, auswahl);
    TZellformatWahl neu = vorher;
    neu.oben = TExcelLinie::Dick;                // set by the user
    neu.fuellung = std::optional<std::uint32_t>(0xFFFF00);
    neu.muster = TExcelMuster::DiagonalGitter;
    const TZellformatWahl w = ZellformatAenderungen(vorher, neu);
    EXPECT_FALSE(w.zahlformat) << "unchanged fields are not applied";
    EXPECT_FALSE(w.schriftGroesse);
    ZellformatAnwenden(b, auswahl, w);
    for (int s : {1, 2}) {
        EXPECT_EQ(Stil(b, 1, s).rahmenOben, TExcelLinie::Dick);
        EXPECT_EQ(Stil(b, 1, s).fuellung, std::optional<std::uint32_t>(0xFFFF00));
        EXPECT_EQ(Stil(b, 1, s).muster, TExcelMuster::DiagonalGitter);
    }
    // The mixed fields keep each cell's own value.
    EXPECT_EQ(Stil(b, 1, 1).schrift->groesse, 12);
    EXPECT_EQ(Stil(b, 1, 2).schrift->groesse, 14);
    EXPECT_EQ(Stil(b, 1, 1).rahmenUnten, TExcelLinie::Doppelt);
    EXPECT_EQ(Stil(b, 1, 2).rahmenUnten, TExcelLinie::Duenn);

    // A font field on a cell without a font makes one from the standard; removing the fill.
    TZellformatWahl fett;
    fett.fett = true;
    fett.fuellung = std::optional<std::uint32_t>();
    ZellformatAnwenden(b, {{3, 3, 3, 3}, {1, 1, 1, 1}}, fett);
    ASSERT_TRUE(Stil(b, 3, 3).schrift);
    EXPECT_TRUE(Stil(b, 3, 3).schrift->fett);
    EXPECT_EQ(Stil(b, 3, 3).schrift->groesse, 0);
    EXPECT_FALSE(Stil(b, 1, 1).fuellung);
    EXPECT_EQ(Stil(b, 1, 2).fuellung, std::optional<std::uint32_t>(0xFFFF00));

    // Nothing chosen changes nothing.
    const TExcelBlatt davor = b;
    ZellformatAnwenden(b, auswahl, ZellformatAenderungen(vorher, vorher));
    EXPECT_EQ(Stil(b, 1, 1), Stil(davor, 1, 1));
    EXPECT_EQ(Stil(b, 1, 2), Stil(davor, 1, 2));
}

} // namespace
