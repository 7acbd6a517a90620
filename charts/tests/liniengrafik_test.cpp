// Free charts built slot by slot: kinds, replacement in a slot, skipped points, axis ranges.

#include "liniengrafik.h"

#include "achsenanpassung.h"
#include "charts_fixture.h"
#include "grafrec.h"
#include "undefiniert.h"

#include <gtest/gtest.h>

namespace {

// The fixture gives each test a fresh chart model and an empty slot table, and both are handed
// together to the functions under test. A test creates a series in a slot, adds points to it by
// slot number and then reads the series, axes and 3D flag from the model. The last test runs the
// label adaption over a chart prepared the same way.
class LinienGrafikTest : public ChartsTest {
protected:
    TGrafikModell chart;
    TLinienTabelle tabelle;
};

TEST_F(LinienGrafikTest, BarSlotSkipsUndefinedPointsAndIsReplaced) {
    // Slot 0 is the argument after the two flags, followed by the axis range 0 to 10.
    ASSERT_EQ(LinieAnlegenModell(chart, tabelle, 3, "B", true, false, 0, 0, 10, -1), 0);
    EXPECT_TRUE(LinienPunktAddierenModell(chart, tabelle, 0, "a", 1, 4));
    // The refused point leaves no gap: "c" moves up to index 1 and only two points are stored.
    EXPECT_FALSE(LinienPunktAddierenModell(chart, tabelle, 0, "b", 2, UndefiniertWert));
    EXPECT_TRUE(LinienPunktAddierenModell(chart, tabelle, 0, "c", 3, 6));
    ASSERT_EQ(chart.Reihen.size(), 1u);
    const TGrafikReihe& r = chart.Reihen[0];
    EXPECT_EQ(r.Art, TReihenArt::Balken);
    EXPECT_EQ(r.Titel, "B");
    ASSERT_EQ(r.Punkte.size(), 2u);
    EXPECT_EQ(r.Punkte[1].Label, "c");
    EXPECT_FALSE(r.Marken.Sichtbar);
    // The range passed on creation switches the left axis from automatic to fixed limits.
    EXPECT_FALSE(chart.Links.Automatisch);
    EXPECT_DOUBLE_EQ(chart.Links.Min, 0);
    EXPECT_DOUBLE_EQ(chart.Links.Max, 10);
    EXPECT_FALSE(chart.Links.NebenStriche);

    // A second series in slot 0 replaces the first; another slot adds one.
    LinieAnlegenModell(chart, tabelle, 0, "L", true, true, 0, AchseOhneWert, AchseOhneWert, -1);
    ASSERT_EQ(chart.Reihen.size(), 1u);
    EXPECT_EQ(chart.Reihen[0].Titel, "L");
    // The replacement starts empty; the points "a" and "c" go with the old series.
    EXPECT_TRUE(chart.Reihen[0].Punkte.empty());
    EXPECT_TRUE(chart.Reihen[0].Marken.Sichtbar);
    LinieAnlegenModell(chart, tabelle, 0, "M", true, false, 1, 0, 0, -1);
    EXPECT_EQ(chart.Reihen.size(), 2u);

    // Slots outside the table and empty slots add nothing.
    EXPECT_EQ(LinieAnlegenModell(chart, tabelle, 0, "X", true, false, -1, 0, 1, -1), -1);
    // Plaetze is the first index behind the table, so this checks the upper bound just as -1
    // checks the lower one.
    EXPECT_EQ(LinieAnlegenModell(chart, tabelle, 0, "X", true, false, TLinienTabelle::Plaetze, 0, 1, -1), -1);
    EXPECT_FALSE(LinienPunktAddierenModell(chart, tabelle, 5, "p", 1, 1));
    EXPECT_FALSE(LinienPunktAddierenModell(chart, tabelle, TLinienTabelle::Plaetze, "p", 1, 1));
    EXPECT_EQ(chart.Reihen.size(), 2u);
    // "L" and "M" never received a point, so zero shows that the refused points did not land in
    // another series.
    EXPECT_EQ(PunkteGesamt(chart), 0u);
}

TEST_F(LinienGrafikTest, KindsSetSeriesAndThreeD) {
    struct Fall {
        int art;
        TReihenArt erwartet;
        bool dreiD;
    };
    for (const Fall& f : {Fall{1, TReihenArt::Torte, false}, Fall{2, TReihenArt::Torte, true},
                          Fall{3, TReihenArt::Balken, false}, Fall{4, TReihenArt::Balken, true},
                          Fall{8, TReihenArt::Flaeche, false}, Fall{9, TReihenArt::Punkte, false},
                          Fall{10, TReihenArt::Querbalken, false}}) {
        // Starting from the opposite value makes a kind that leaves the flag untouched fail here.
        chart.DreiD = !f.dreiD;
        // All rounds use slot 0, so each one replaces the series before it and the count stays at
        // one.
        LinieAnlegenModell(chart, tabelle, f.art, "S", true, false, 0, 0, 0, -1);
        ASSERT_EQ(chart.Reihen.size(), 1u) << f.art;
        EXPECT_EQ(chart.Reihen[0].Art, f.erwartet) << f.art;
        EXPECT_EQ(chart.DreiD, f.dreiD) << f.art;
    }
    // Lines leave the 3D flag alone; solid with the option's width, else 2 and dash-dot.
    Liniendicke = 4;
    chart.DreiD = true;
    LinieAnlegenModell(chart, tabelle, 0, "S", true, false, 0, 0, 0, -1);
    EXPECT_TRUE(chart.DreiD);
    EXPECT_EQ(chart.Reihen[0].StiftBreite, 4);
    EXPECT_EQ(chart.Reihen[0].StiftStil, TStiftStil::Voll);
    LinieAnlegenModell(chart, tabelle, 7, "S", false, false, 0, 0, 0, -1);
    // The width is 2 although the option still holds 4.
    EXPECT_EQ(chart.Reihen[0].StiftBreite, 2);
    EXPECT_EQ(chart.Reihen[0].StiftStil, TStiftStil::StrichPunkt);

    // Bars stack by the record's style 5.
    GrafRec->nStyle = 5;
    LinieAnlegenModell(chart, tabelle, 3, "S", true, false, 0, 0, 0, -1);
    EXPECT_EQ(chart.Reihen[0].Anordnung, TBalkenAnordnung::Gestapelt);
}

TEST_F(LinienGrafikTest, LabelAdaptionRecomputesTheLeftAxis) {
    LinieAnlegenModell(chart, tabelle, 0, "S", true, false, 0, 0, 10, -1);
    // The last check means something only if the range is fixed at this point.
    ASSERT_FALSE(chart.Links.Automatisch);
    XAchsenlabelAnpassenModell(chart, TLabelStil::Text);
    EXPECT_EQ(chart.Unten.LabelStil, TLabelStil::Text);
    EXPECT_EQ(chart.Unten.LabelAbstand, 20);
    EXPECT_EQ(chart.Unten.LabelGroesse, 30);
    // The call names only the bottom axis style, yet it also gives up the fixed range 0 to 10 on
    // the left.
    EXPECT_TRUE(chart.Links.Automatisch);
}

} // namespace
