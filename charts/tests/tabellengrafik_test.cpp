// Charts from the cells of a table and the caption dialogs, with a scripted preset dialog.

#include "tabellengrafik.h"

#include "achsenregeln.h"
#include "charts_fixture.h"
#include "dienstattrappen.h"
#include "undefiniert.h"
#include "vorgabeattrappe.h"

#include <gtest/gtest.h>

namespace {

// The fixture scripts the user's side of a table chart. A test queues answers in the preset
// dialog, calls a chart function and reads the result from the global GrafRec, while the service
// doubles collect the message boxes and supply key presses. The flag GrafikGefuellt and the two
// caption input hooks are global too, so they are put back around each test and no result leaks
// into the next.
class TabellenGrafikTest : public ChartsTest {
protected:
    DienstAttrappen dienste;
    VorgabeAttrappe dialog;
    // The flag has to start false, since the tests read it to tell a filled chart from a cancelled
    // one.
    void SetUp() override {
        ChartsTest::SetUp();
        GrafikGefuellt = false;
    }
    // The hooks may still hold lambdas that captured locals of the finished test by reference, so
    // they must be removed before anything can call them again.
    void TearDown() override {
        BeschriftungTextEingabe.zuruecksetzen();
        BeschriftungListenEingabe.zuruecksetzen();
        GrafikGefuellt = false;
        ChartsTest::TearDown();
    }
    // Returns the texts of all boxes in order, so comparing with a full list also catches a box
    // too many.
    QStringList Boxen() const {
        QStringList t;
        for (const TMeldungsBox& b : dienste.boxen) t << b.text;
        return t;
    }
};

// Header row "Nr", "A", "B", "C" and rows with the number label first.
TTextGitter VierSpalten(const std::vector<QStringList>& daten) {
    // The head is row 0, which fits the single fixed row a TTextGitter reports by default; data
    // start at row 1.
    TTextGitter g{{"Nr", "A", "B", "C"}};
    for (const QStringList& z : daten) g.zeilen.push_back(z);
    return g;
}

TEST_F(TabellenGrafikTest, ThreeValueColumnsBecomeThreeGroupsOverNumericLabels) {
    const TTextGitter g = VierSpalten({{"10", "1", "2", "3"}, {"347", "4", "5", "6"}, {"20", "7", "8", "9"}});
    // Entries count table columns from 0: "Nr" gives the labels, and columns 1 to 3 give the
    // values.
    dialog.schritte.push_back(VorgabeAttrappe::Waehle({0}, {1, 2, 3}));
    ASSERT_TRUE(TabellenGrafik(g, "T"));
    const TGrafRec& r = *GrafRec;
    // The column choice names every column by its head, with the four range presets.
    EXPECT_EQ(dialog.gezeigt[0].eintraege2, QStringList({"Nr", "A", "B", "C"}));
    EXPECT_EQ(dialog.gezeigt[0].vorgabeTexte.size(), 4);
    // The order is minimum, maximum, from, to. A zero minimum and maximum set no limit, as the
    // values 1 to 9 all pass, and "to" is the number of data rows.
    EXPECT_EQ(dialog.gezeigt[0].vorgabeWerte, TVorgabeWerte({0, 0, 0, 3}));
    EXPECT_EQ(r.nGroup, 3);
    EXPECT_EQ(r.nPts, 3);
    EXPECT_EQ(r.Legends[0], "A");
    EXPECT_EQ(r.Legends[2], "C");
    // Several value columns share no head, so the axis gets a general caption.
    EXPECT_EQ(r.TitleY, "Werte");
    EXPECT_EQ(r.TitleX, "Nr");
    EXPECT_EQ(r.Title, "T");
    EXPECT_FALSE(r.DatenLinear);
    // Point after point: the second point's three values follow the first point's.
    EXPECT_DOUBLE_EQ(double(r.Data[3]), 4);
    // The index is point * nGroup + group, here 1 * 3 + 2 = 5, the cell "6" of the second row.
    EXPECT_DOUBLE_EQ(double(r.Data[5]), 6);
    EXPECT_EQ(r.Labels[1], "347");
    EXPECT_TRUE(r.XLesen);
    // The X values keep the row order 10, 347, 20. The largest stands in the middle, so the range
    // must come from the whole column and not from its last row.
    EXPECT_DOUBLE_EQ(double(r.DataX[1]), 347);
    EXPECT_EQ(r.XMin, 0);
    EXPECT_EQ(r.XMax, 350); // the rounding of 347 named in the axis rules
    EXPECT_EQ(r.XTicks, 10);
    EXPECT_EQ(r.Funk, 0);
    EXPECT_TRUE(GrafikGefuellt);
}

TEST_F(TabellenGrafikTest, OneTextLabelTurnsTheChartToCategories) {
    const TTextGitter g = VierSpalten({{"1", "1", "", ""}, {"zwei", "2", "", ""}, {"3", "3", "", ""}});
    dialog.schritte.push_back(VorgabeAttrappe::Waehle({0}, {1}));
    ASSERT_TRUE(TabellenGrafik(g, "T"));
    EXPECT_FALSE(GrafRec->XLesen);
    EXPECT_EQ(GrafRec->Labels[1], "zwei");
    EXPECT_EQ(GrafRec->TitleY, "A"); // one value column names the axis itself
    // With categories the tick count follows the number of points.
    EXPECT_EQ(GrafRec->XTicks, 3);
}

TEST_F(TabellenGrafikTest, BadCellsAreUndefinedAndAComparisonSignBecomesTheSecondLabel) {
    // The number with 10000 digits exceeds the range of long double, about 1e4932. "<5" carries
    // sign and number in one cell, and "12,5" uses the decimal comma.
    const QStringList zellen{"NaN", "inf", QString(10000, u'7'), "<", "ohne", "", "<5", "12,5"};
    TTextGitter g{{"Name", "Wert"}};
    for (const QString& z : zellen) g.zeilen.push_back({"p", z});
    dialog.schritte.push_back(VorgabeAttrappe::Waehle({}, {1}));
    ASSERT_TRUE(TabellenGrafik(g, "T"));
    const TGrafRec& r = *GrafRec;
    ASSERT_EQ(r.nPts, 8);
    // Covers the cells up to the empty one; of "<5" at index 6 only the split-off sign is checked.
    for (int i = 0; i < 6; ++i)
        EXPECT_TRUE(WertUndefiniert(r.Data[std::size_t(i)])) << i;
    EXPECT_EQ(r.LabelsW[3], "<");
    EXPECT_EQ(r.LabelsW[6], "<");
    EXPECT_EQ(r.LabelsW[7], "");
    EXPECT_DOUBLE_EQ(double(r.Data[7]), 12.5);
    // Without a label column the point takes the row's first cell.
    EXPECT_EQ(r.Labels[0], "p");
}

TEST_F(TabellenGrafikTest, RowRangeAndLimits) {
    const TTextGitter g = VierSpalten({{"a", "1", "", ""}, {"b", "5", "", ""}, {"c", "9", "", ""}, {"d", "2", "", ""}});
    // "Von Wert Nr." 0 counts as 1; minimum 2 and maximum 8 leave 1 and 9 undefined.
    dialog.schritte.push_back(VorgabeAttrappe::Waehle({0}, {1}, {2, 8, 0, 3}));
    ASSERT_TRUE(TabellenGrafik(g, "T"));
    const TGrafRec& r = *GrafRec;
    // "To" is 3, so row "d" is not read. Values outside the limits still count as points.
    ASSERT_EQ(r.nPts, 3);
    EXPECT_EQ(r.Labels[0], "a");
    // The point keeps its place and label "a"; only its value is undefined.
    EXPECT_TRUE(WertUndefiniert(r.Data[0]));
    EXPECT_DOUBLE_EQ(double(r.Data[1]), 5);
    EXPECT_TRUE(WertUndefiniert(r.Data[2]));
}

TEST_F(TabellenGrafikTest, ToBelowFromIsRefusedAndTheChoiceShownAgain) {
    const TTextGitter g = VierSpalten({{"a", "1", "", ""}, {"b", "5", "", ""}, {"c", "9", "", ""}});
    // From 3 to 2 is an empty range, so the check refuses it and the scripted dialog goes on with
    // the next step.
    dialog.schritte.push_back(VorgabeAttrappe::Waehle({0}, {1}, {7, 0, 3, 2}));
    dialog.schritte.push_back(VorgabeAttrappe::Waehle({0}, {1}, {0, 0, 2, 3}));
    ASSERT_TRUE(TabellenGrafik(g, "T"));
    EXPECT_EQ(Boxen(), QStringList{"Ungültige Ausgabebedingungen !"});
    ASSERT_EQ(dialog.gezeigt.size(), 2u);
    // The values just entered are offered again.
    EXPECT_EQ(dialog.gezeigt[1].vorgabeWerte, TVorgabeWerte({7, 0, 3, 2}));
    // From 2 to 3 includes both ends, which gives rows "b" and "c".
    EXPECT_EQ(GrafRec->nPts, 2);
    EXPECT_EQ(GrafRec->Labels[0], "b");
}

TEST_F(TabellenGrafikTest, CancelLeavesFalse) {
    const TTextGitter g = VierSpalten({{"a", "1", "", ""}});
    // No step is queued, and the scripted dialog takes that as a cancel.
    EXPECT_FALSE(TabellenGrafik(g, "T"));
    EXPECT_FALSE(GrafikGefuellt);
}

TEST_F(TabellenGrafikTest, LimitsStopReadingAndKeepWhatWasRead) {
    TTextGitter g{{"Nr", "W"}};
    // Each value equals its row number, so the 5000 at index 4999 proves that the first 5000 rows
    // were kept in order.
    for (int i = 1; i <= 6000; ++i) g.zeilen.push_back({QString::number(i), QString::number(i)});
    dialog.schritte.push_back(VorgabeAttrappe::Waehle({0}, {1}));
    ASSERT_TRUE(TabellenGrafik(g, "T"));
    EXPECT_EQ(GrafRec->nPts, 5000);
    EXPECT_DOUBLE_EQ(double(GrafRec->Data[4999]), 5000);
    EXPECT_EQ(Boxen(), QStringList{"Maximal darstellbare \nWerteanzahl von 5000\n überschritten !"});

    // Boxen() is compared as a whole list, so the message of the first half must go.
    dienste.boxen.clear();
    QStringList kopf{"Nr"}, zeile{"1"};
    // Column 0 is the label, so heads S1 to S101 sit at indices 1 to 101, one more than the 100
    // series allowed.
    for (int c = 1; c <= 101; ++c) {
        kopf << QString("S%1").arg(c);
        zeile << QString::number(c);
    }
    TTextGitter breit{kopf, zeile, zeile};
    std::vector<int> alle;
    for (int c = 1; c <= 101; ++c) alle.push_back(c);
    dialog.schritte.push_back(VorgabeAttrappe::Waehle({0}, alle));
    ASSERT_TRUE(TabellenGrafik(breit, "T"));
    EXPECT_EQ(GrafRec->nGroup, 100);
    EXPECT_EQ(GrafRec->Legends[99], "S100");
    // Of the two data rows only the first becomes a point: reading ends with the row that broke
    // the series limit.
    EXPECT_EQ(GrafRec->nPts, 1);
    EXPECT_EQ(Boxen(), QStringList{"Maximal darstellbare \nReihenanzahl von 100\n überschritten !"});
}

TEST_F(TabellenGrafikTest, TwoColumnChartTakesNumbersAndSkipsTheRest) {
    const TTextGitter g{{"Name", "Wert"}, {" a ", "1"}, {"b", "x"}, {"c", "30"}, {"d", "4"}};
    // Maximum 10 excludes the 30 of row "c", and "x" of row "b" is no number, so "a" and "d"
    // remain. Such rows are dropped here, whereas TabellenGrafik keeps them as undefined points.
    dialog.schritte.push_back(VorgabeAttrappe::Waehle({0}, {1}, {0, 10, 0, 4}));
    ASSERT_TRUE(ZweiSpaltenGrafik("T", g, 0));
    const TGrafRec& r = *GrafRec;
    // The "from" preset is 1 here, not 0 as in TabellenGrafik.
    EXPECT_EQ(dialog.gezeigt[0].vorgabeWerte, TVorgabeWerte({0, 0, 1, 4}));
    EXPECT_FALSE(dialog.gezeigt[0].mehrfach1);
    ASSERT_EQ(r.nPts, 2);
    // The label cell " a " is stored without its blanks.
    EXPECT_EQ(r.Labels[0], "a");
    EXPECT_EQ(r.Labels[1], "d");
    EXPECT_DOUBLE_EQ(double(r.Data[1]), 4);
    EXPECT_EQ(r.nGroup, 1);
    EXPECT_EQ(r.Legends[0], "Wert");
    EXPECT_EQ(r.TitleX, "Name");
    EXPECT_FALSE(r.XLesen);
}

TEST_F(TabellenGrafikTest, TwoColumnChartWithoutNumbersFails) {
    const TTextGitter g{{"Name", "Wert"}, {"a", "x"}, {"b", "NaN"}, {"c", "inf"}, {"d", "<"}, {"e", QString(10000, u'7')}};
    dialog.schritte.push_back(VorgabeAttrappe::Waehle({0}, {1}));
    // None of the five cells yields a number, so no point is left and the call fails with a single
    // message.
    EXPECT_FALSE(ZweiSpaltenGrafik("T", g, 0));
    EXPECT_EQ(Boxen(), QStringList{"Keine gültigen Zahlen im Y-Achsenfeld !"});
}

TEST_F(TabellenGrafikTest, TwoColumnChartStopsOnEsc) {
    const TTextGitter g{{"Name", "Wert"}, {"a", "1"}, {"b", "2"}, {"c", "3"}};
    dialog.schritte.push_back(VorgabeAttrappe::Waehle({0}, {1}));
    // The first key query finds nothing, the second finds 27, the code of Esc. The point read
    // before it stays, and the call still succeeds.
    dienste.tasten = {0, 27};
    ASSERT_TRUE(ZweiSpaltenGrafik("T", g, 0));
    EXPECT_EQ(GrafRec->nPts, 1);
}

TEST_F(TabellenGrafikTest, CaptionDialogsAnswerAcceptedWhileSwitchedOff) {
    GrafRec->nGroup = 3;
    // These two accept without any input hook installed; the variants ending in "Fragen" in the
    // next test do call the hooks.
    EXPECT_TRUE(GrafikBeschriftungDialog(*GrafRec));
    EXPECT_TRUE(LegendenBeschriften(*GrafRec));
}

TEST_F(TabellenGrafikTest, CaptionDialogsWriteBackWhatTheUserConfirms) {
    std::vector<QStringList> texte;
    // The hook stands in for the text dialog. It records the captions of each show, fills every
    // field with 300 characters and sets the first one to "Neu".
    BeschriftungTextEingabe.installieren([&](QStringList& werte, int, const QStringList& t) {
        texte.push_back(t);
        for (QString& w : werte) w = QString(300, u'x');
        werte[0] = "Neu";
        return true;
    });
    TGrafRec& r = *GrafRec;
    r.nGroup = 2;
    ASSERT_TRUE(GrafikBeschriftungFragen(r));
    EXPECT_EQ(r.Title, "Neu");
    // Axis titles are cut to 255 characters, while the legends below keep all 300.
    EXPECT_EQ(r.TitleX.size(), 255);
    EXPECT_EQ(r.Legends[1].size(), 300);
    // The titles are asked for first and the legends in a second show.
    ASSERT_EQ(texte.size(), 2u);
    EXPECT_EQ(texte[0][2], "Titel (~=neue Zeile)");
    EXPECT_EQ(texte[1].last(), "Bezeichnung Reihe 2");

    // Eight groups and more go to the list dialog; a cancel keeps the legends.
    r.nGroup = 8;
    r.Legends[7] = "alt";
    QStringList namen;
    // Returning false is the cancel; the names are recorded first so that the list's captions can
    // still be checked.
    BeschriftungListenEingabe.installieren([&](int, const QString&, QStringList&, const QStringList& n) {
        namen = n;
        return false;
    });
    EXPECT_FALSE(LegendenBeschriftenFragen(r));
    EXPECT_EQ(namen.last(), "Wertereihe 8");
    EXPECT_EQ(r.Legends[7], "alt");
}

} // namespace
