// Table and data-set charts in the chart window, and a free chart frame made ready.

#include "tabellengrafikfenster.h"

#include "charts_ui_fixture.h"
#include "dienstattrappen.h"
#include "grafikfenster.h"
#include "grafikaussehen.h"
#include "grafikframe.h"
#include "grafikzeichner.h"
#include "grafrec.h"
#include "vorgabeattrappe.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace {

// The fixture runs table charts through to the real chart window. The preset dialog is scripted
// and the services are doubles, so a test queues its answer, opens the window and inspects the
// chart model in the returned frame. The window is held by the global DiagrammFenster, which
// TearDown empties so that every test starts without one.
class TabellenGrafikFensterTest : public ChartsUiTest {
protected:
    DienstAttrappen dienste;
    VorgabeAttrappe dialog;
    void SetUp() override {
        ChartsUiTest::SetUp();
        ChartsUiAnschliessen();
    }
    // The window is deleted before the base class clears up. Deleting a null pointer does nothing,
    // so tests that open no window need no special case.
    void TearDown() override {
        delete DiagrammFenster.data();
        ChartsUiTest::TearDown();
    }
};

TEST_F(TabellenGrafikFensterTest, RowChartOpensSortedAndKeepsTheAxisOption) {
    const TTextGitter g{{"Name", "K1", "K2", "K3"}, {"R1", "1", "5", "3"}, {"R2", "2", "2", "2"}};
    TReihenGrafikVorgabe v;
    // Columns count from 1 here, so 2 means "K1", the first one behind the row names.
    v.ersteSpalte = 2;
    v.mitWahl = true;
    // Set before the call so that a changed option can be told from a restored one.
    BeiBedarf2GrafikAchsen = true;
    // Ticks only row "R1" and asks for sort order 3, which the check below shows to be descending.
    dialog.schritte.push_back([](TGrafikVorgabe& d) {
        d.kreuze2 = {1, 0};
        d.sortierung = 3;
        return true;
    });
    TGrafikFrame* frame = TabellenGrafikFenster(v, g);
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(BeiBedarf2GrafikAchsen);
    const TGrafikModell& m = frame->CustomChart;
    ASSERT_FALSE(m.Reihen.empty());
    QList<double> y;
    for (const TGrafikPunkt& p : m.Reihen[0].Punkte) y << p.Y;
    // "R1" holds 1, 5, 3 in the table; the chart shows the values from largest to smallest.
    EXPECT_EQ(y, (QList<double>{5, 3, 1}));
    // An index of 0 or more means the additional Pareto series was found by its title.
    EXPECT_GE(ReiheMitTitel(m, "Pareto " + m.Reihen[0].Titel), 0);

    // A cancel opens nothing and leaves the option as it was.
    EXPECT_EQ(TabellenGrafikFenster(v, g), nullptr);
    EXPECT_TRUE(BeiBedarf2GrafikAchsen);
}

TEST_F(TabellenGrafikFensterTest, AWindowThatFailsToOpenRestoresTheAxisOption) {
    const TTextGitter g{{"Name", "K1", "K2"}, {"R1", "1", "5"}};
    TReihenGrafikVorgabe v;
    v.ersteSpalte = 2;
    BeiBedarf2GrafikAchsen = true;
    GrafikThemeVorgabe = 0;
    // The theme's palette fails while the window takes on its standard look.
    ThemenPalette.installieren([](int) -> std::vector<TFarbe> { throw std::runtime_error("Palette"); });
    // The exception has to reach the caller, and the option must be put back on that way out as
    // well.
    EXPECT_THROW(TabellenGrafikFenster(v, g), std::runtime_error);
    EXPECT_TRUE(BeiBedarf2GrafikAchsen);
}

TEST_F(TabellenGrafikFensterTest, CharacteristicValueChartOpensTheWindow) {
    const TTextGitter g{{"Nr. ", "Kenngröße", "Untere KG", "Kennwert", "Obere KG"},
                        {"1", "B10", "80", "100", "120"},
                        {"2", "MTTF", "300", "400", "500"}};
    // Column 1, "Kenngröße", labels the points and column 3, "Kennwert", gives the values.
    dialog.schritte.push_back(VorgabeAttrappe::Waehle({1}, {3}));
    TGrafikFrame* frame = KennwertGrafikFenster("Lager", g);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(GrafRec->Title, "Lager");
    EXPECT_EQ(GrafRec->TitleX, "Kenngröße");
    // The columns "Untere KG" and "Obere KG" were not ticked and add no series.
    ASSERT_EQ(frame->CustomChart.Reihen.size(), 1u);
    const auto& punkte = frame->CustomChart.Reihen[0].Punkte;
    ASSERT_EQ(punkte.size(), 2u);
    EXPECT_EQ(punkte[1].Label, "MTTF");
    EXPECT_DOUBLE_EQ(punkte[1].Y, 400);

    // Without a label column the X caption names the values; a cancel opens nothing.
    dialog.schritte.push_back(VorgabeAttrappe::Waehle({}, {3}));
    ASSERT_NE(KennwertGrafikFenster("Lager", g), nullptr);
    EXPECT_EQ(GrafRec->TitleX, "Kennwert");
    // Both queued steps are used up, so this show is cancelled.
    EXPECT_EQ(KennwertGrafikFenster("Lager", g), nullptr);
}

TEST_F(TabellenGrafikFensterTest, FreeChartFrameStartsEmpty) {
    const TTextGitter g{{"Name", "Wert"}, {"a", "1"}, {"b", "2"}};
    dialog.schritte.push_back(VorgabeAttrappe::Waehle({0}, {1}));
    TGrafikFrame* frame = GridGrafikFenster("T", g, 0);
    ASSERT_NE(frame, nullptr);
    // The frame must hold a series first, or the emptying below would prove nothing.
    EXPECT_FALSE(frame->CustomChart.Reihen.empty());
    // The captions are passed as title, Y, X; the last one ends up on the bottom axis.
    GrafikFrameVorbereiten(false, *frame, "Titel", "Y", "X");
    EXPECT_TRUE(frame->CustomChart.Reihen.empty());
    EXPECT_EQ(frame->CustomChart.Unten.Titel, "X");
    EXPECT_EQ(frame->CustomChart.Titel.Zeilen, QStringList{"Titel"});
}

} // namespace
