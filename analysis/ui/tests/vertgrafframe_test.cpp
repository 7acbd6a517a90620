// The distribution graphics tab: list and output kinds, beta I's interval, the curve list with
// its reset and axes, stress factors, invalid limits, the percent option and the test curve.

#include "analyseobjekte.h"
#include "grafikframe.h"
#include "grafrec.h"
#include "optionswerte.h"
#include "schaetzschalter.h"
#include "statistik.h"
#include "ui_fixture.h"
#include "vertgrafframe.h"
#include "zahlentext.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <gtest/gtest.h>
#include <memory>

namespace {

// The distribution graphics tab is built on a page that is never shown, except for the picture at
// the end, and its handlers are mostly called directly. A case fills the input fields, calls a
// handler and then checks the widgets, the curve list and the program-wide records the tab writes
// to. The page exists between setting up and finalising the statistics, and frame() creates the
// tab on its first call. Index mapping and axis assignment are tested as free functions, without a
// drawing.
class VertGrafFrameTest : public UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        StatistikInitialisieren();
        seite = std::make_unique<QWidget>();
        seite->setObjectName("Grafik");
        seite->resize(1200, 900);
    }
    void TearDown() override
    {
        // Deleting the page also deletes the tab as its child; this comes before the statistics
        // are finalised, so that no widget outlives the records it works on.
        seite.reset();
        Ve_in_pro = true;
        StatistikFinalisieren();
        UiTest::TearDown();
    }
    TVerteilungsGrafikFrame& frame()
    {
        if (!f)
            VertGrafFrameAnlegen(f, seite.get(), false);
        return *f;
    }
    std::unique_ptr<QWidget> seite;
    TVerteilungsGrafikFrame* f = nullptr;
};

TEST_F(VertGrafFrameTest, ListMapsIndexesToDistributionNumbers)
{
    EXPECT_EQ(VerteilungsListenNamen().size(), 25);
    // The numbering has a jump: index 20 gives 21, but index 21 gives 27. Failures differ by
    // direction: an index past the end gives 0, a number that is not in the list gives -1.
    EXPECT_EQ(VerteilungAusListenIndex(0), 1);
    EXPECT_EQ(VerteilungAusListenIndex(20), 21);
    EXPECT_EQ(VerteilungAusListenIndex(21), 27);
    EXPECT_EQ(VerteilungAusListenIndex(24), 30);
    EXPECT_EQ(VerteilungAusListenIndex(25), 0);
    EXPECT_EQ(ListenIndexAusVerteilung(27), 21);
    EXPECT_EQ(ListenIndexAusVerteilung(24), -1);
    // The letters are not unique: outputs 0 and 4 share V, 1 and 6 share D. The output index
    // therefore cannot be recovered from the letter alone.
    const std::vector<std::pair<int, char16_t>> arten{{0, u'V'}, {1, u'D'}, {2, u'A'}, {3, u'Z'},
                                                     {4, u'V'}, {5, u'F'}, {6, u'D'}};
    for (const auto& [i, a] : arten)
        EXPECT_EQ(GrafikAusgabeArt(i), a) << i;
    EXPECT_EQ(FrageschGrafik(3), -1);
    EXPECT_EQ(FrageschGrafik(4), 5);
    EXPECT_EQ(frame().ListBox1->count(), 25);
}

TEST_F(VertGrafFrameTest, BetaOneShowsItsIntervalAndTakesItAsEstimateLimits)
{
    TVerteilungsGrafikFrame& g = frame();
    g.ListBox1->setCurrentRow(ListenIndexAusVerteilung(19));
    EXPECT_EQ(g.LabelP3->text(), "UGr.");
    // The page is not shown, so isVisible() would be false for everything; isVisibleTo asks
    // whether the field would appear together with the tab.
    EXPECT_TRUE(g.Edit2->isVisibleTo(&g));
    g.Par1Edit->setText("2");
    g.Par2Edit->setText("3");
    g.Par3Edit->setText("10");
    g.Edit2->setText("90");
    g.VonEdit->setText("0");
    g.BisEDit->setText("100");
    g.ParameterAbfrage();
    // The estimate limits must come from the interval fields, 10 and 90, and not from the output
    // limits 0 and 100 that were entered beside them.
    EXPECT_EQ(StichEin->fUGrSchaetz, 10);
    EXPECT_EQ(StichEin->fOGrSchaetz, 90);
    g.ListBox1->setCurrentRow(ListenIndexAusVerteilung(2));
    EXPECT_EQ(g.LabelP3->text(), "tø");
    EXPECT_FALSE(g.Edit2->isVisibleTo(&g));
}

TEST_F(VertGrafFrameTest, TheTwentySecondCurveStartsTheListAgain)
{
    TVerteilungsGrafikFrame& g = frame();
    g.OKBtnClick();
    EXPECT_EQ(g.Kurven.GrafReihen, 1);
    // The first drawing counts as curve 1, so 20 additions reach 21; the next one does not become
    // number 22 but starts again at 1.
    for (int i = 0; i < 20; ++i)
        g.BitBtn1Click();
    EXPECT_EQ(g.Kurven.GrafReihen, 21);
    g.BitBtn1Click();
    EXPECT_EQ(g.Kurven.GrafReihen, 1);
}

TEST_F(VertGrafFrameTest, DensityGoesRightOnlyWithACurveLeftAndTwoAxes)
{
    TKurvenliste l;
    // Entries count from 1: GrafReihen = 2 means that VELISTE[1] and VELISTE[2] are in use.
    l.GrafReihen = 2;
    l.VELISTE[1].VGrafTyp = u'V';
    l.VELISTE[2].VGrafTyp = u'D';
    AchsenZuordnen(l, true, false);
    EXPECT_FALSE(l.VELISTE[1].VRechteAchse);
    EXPECT_TRUE(l.VELISTE[2].VRechteAchse);
    // The same list is passed again, so the mark set by the previous call must be taken back, not
    // merely left unset.
    AchsenZuordnen(l, false, false);
    EXPECT_FALSE(l.VELISTE[2].VRechteAchse);
    l.VELISTE[1].VGrafTyp = u'A'; // both would go right: none does
    AchsenZuordnen(l, true, false);
    EXPECT_FALSE(l.VELISTE[1].VRechteAchse);
    EXPECT_FALSE(l.VELISTE[2].VRechteAchse);
    // An empty list has no curve to hold the left axis, so the second axis stays unused even when
    // it is requested.
    EXPECT_FALSE(ZweiteAchseNutzen(true, u'F', TKurvenliste{}));
}

TEST_F(VertGrafFrameTest, StressFactorRescalesAndInvalidOnesAreRefused)
{
    TVerteilungsGrafikFrame& g = frame();
    g.StandardWerte(0);
    g.Edit3->setText("2");
    g.OKBtnClick();
    EXPECT_TRUE(g.Panel2->isVisibleTo(&g));
    EXPECT_TRUE(g.StressZeile->text().contains("Parameter gestresst"));
    EXPECT_TRUE(g.StressZeile->text().contains("125")) << g.StressZeile->text().toStdString();
    EXPECT_TRUE(g.ModellTitel.endsWith(" SF:2")) << g.ModellTitel.toStdString();

    g.Edit3->setText("0");
    // The count is taken before the click, so that messages from the drawing above do not blur the
    // check for exactly one new box.
    const auto boxen = dienste.boxen.size();
    g.OKBtnClick();
    ASSERT_EQ(dienste.boxen.size(), boxen + 1);
    EXPECT_EQ(dienste.boxen.back().text, "Ungültiger Stressfaktor ! (SF muss > 0 sein)");
    QString text = "abc";
    Extended faktor = 0;
    // Unlike the number 0, text that is no number is not refused: it is accepted as 1, and the
    // caller's text is rewritten to match.
    EXPECT_TRUE(StressfaktorLesen(text, faktor));
    EXPECT_EQ(text, "1");
    EXPECT_EQ(faktor, 1);
}

TEST_F(VertGrafFrameTest, ReversedLimitsHideTheChartAndThePercentOptionStays)
{
    TVerteilungsGrafikFrame& g = frame();
    Ve_in_pro = true;
    // The box is set against the program-wide option on purpose; with equal values an overwritten
    // option would go unnoticed.
    g.Prozentausgabe->setChecked(false);
    g.VonEdit->setText("500");
    g.BisEDit->setText("0");
    g.OKBtnClick();
    EXPECT_TRUE(g.FehlerPanel->isVisibleTo(&g));
    EXPECT_TRUE(g.FehlerPanel->text().contains("Ungültige Ausgabegrenzen"));
    // A chart that was never created counts as hidden, hence the null check first.
    EXPECT_TRUE(!g.MyFormDia || !g.MyFormDia->isVisibleTo(&g));
    EXPECT_TRUE(Ve_in_pro) << "the percent option is the drawing's, not the program's";
}

TEST_F(VertGrafFrameTest, WithoutASampleTheWeiBayesBoxIsHiddenAndUnchecked)
{
    TVerteilungsGrafikFrame& g = frame();
    g.WeiBayesBox->setChecked(true);
    g.WeiBayesAnpassen();
    EXPECT_FALSE(g.WeiBayesBox->isVisibleTo(&g));
    EXPECT_FALSE(g.WeiBayesBox->isChecked());
}

TEST_F(VertGrafFrameTest, TheTestButtonDrawsTheExponentialDensity)
{
    TVerteilungsGrafikFrame& g = frame();
    g.TestBtn->click();
    EXPECT_EQ(g.ListBox1->currentRow(), 0);
    EXPECT_EQ(g.AusgabeVon->checkedId(), 1);
    EXPECT_EQ(AnalyseVorgabe->fIVert, 1);
    EXPECT_EQ(g.VonEdit->text(), "0");
    EXPECT_EQ(g.BisEDit->text(), "4878269");
    EXPECT_EQ(g.Edit1->text(), "Kilometer");
    ASSERT_EQ(g.Kurven.GrafReihen, 1);
    EXPECT_DOUBLE_EQ(double(g.Kurven.VELISTE[1].VEP1), 6.14258e-07);
    EXPECT_DOUBLE_EQ(double(g.Kurven.VELISTE[1].VEP3), 1278.988);
    ASSERT_NE(GrafRec, nullptr);
    EXPECT_GT(GrafRec->nPts, 0);
    ASSERT_NE(g.MyFormDia, nullptr);
    // A picture of the tab for looking at it.
    seite->show();
    seite->grab().save(QStringLiteral(DURMEX_TEST_AUSGABE "/verteilungsgrafik.png"));
}

} // namespace
