// Series of the empirical charts and of the sample-size chart.

#include "grafik_fixture.h"

#include "analyseobjekte.h"
#include "binomialplanung.h"
#include "empirischegrafik.h"
#include "umfanggrafik.h"

#include <cmath>
#include <numeric>

namespace {

using EmpirischeGrafikTest = GrafikTest;

// Ten ascending failure times; the expected totals of 10 below follow from this count, and the
// ends 12 and 170 decide where the curves start and finish.
const std::vector<Extended> Ausfaelle{12, 25, 38, 47, 61, 75, 90, 104, 130, 170};

TEST_F(EmpirischeGrafikTest, CompositionWithMoreThan500ValuesCountsEveryValueIn500Classes) {
    std::vector<Extended> a(600);
    std::iota(a.begin(), a.end(), 1); // 1..600: the largest value sits on the upper limit
    Probe(a, {100, 200, 300});
    // 500 classes over 1..600 are 599/500 = 1.198 wide, so class 0 reaches 2.198 and holds the
    // values 1 and 2. The value 600 lies on the upper limit and has to fall into class 499, or the
    // cumulative share would stop at 599/603.
    Grenzen(1, 600);
    ASSERT_TRUE(EmpirischeGrafikDaten(u'W', false, true, true));
    const TGrafRec& g = *GrafRec;
    EXPECT_EQ(g.nPts, 500);
    ASSERT_EQ(g.nGroup, 2);
    EXPECT_EQ(g.Legends[0], QStringLiteral("Unzens.Werte"));
    EXPECT_EQ(g.Legends[1], QStringLiteral("Rechtszensierte Werte:"));
    EXPECT_EQ(g.TitleY, QStringLiteral("Stichproben-Zusammensetzung [Anzahl]"));
    // Cumulative shares of all 603 values: every failure and censored value is counted.
    EXPECT_NEAR(static_cast<double>(Wert(0, 499)), 600.0 / 603, 1e-15);
    EXPECT_NEAR(static_cast<double>(Wert(1, 499)), 3.0 / 603, 1e-15);
    EXPECT_NEAR(static_cast<double>(Wert(0, 0)), 2.0 / 603, 1e-15) << "1 and 2 in class 0";
    // The axis ends one class width above the upper limit, at 601.198.
    EXPECT_NEAR(g.XMax, 600 + 599.0 / 500, 1e-9);
}

TEST_F(EmpirischeGrafikTest, FrequenciesHaveOneSeriesPerKindOfValueAndCountEachValueOnce) {
    Probe(Ausfaelle, {50, 150});
    // The upper limit equals the largest failure time, so a count of 10 also proves that a value
    // on the limit is not lost.
    Grenzen(0, 170);
    ASSERT_TRUE(EmpirischeGrafikDaten(u'O', false, true, true));
    const TGrafRec& g = *GrafRec;
    ASSERT_EQ(g.nGroup, 2);
    EXPECT_EQ(g.nGType, 3);
    // Balken and Linien are read from index 1, whereas Legends and Wert count the series from 0.
    EXPECT_TRUE(g.Balken[1] && g.Balken[2] && !g.Linien[1]);
    Extended ausfaelle = 0, rechts = 0;
    for (Integer p = 0; p < g.nPts; ++p)
        ausfaelle += Wert(0, p), rechts += Wert(1, p);
    // Whole counts are summed, so exact comparison is right here; the class masses further down
    // are fractions and need a tolerance.
    EXPECT_EQ(ausfaelle, 10);
    EXPECT_EQ(rechts, 2);

    // The class masses of the density bars add up to the whole distribution.
    ASSERT_TRUE(EmpirischeGrafikDaten(u'B', false, true, true));
    Extended masse = 0;
    for (Integer p = 0; p < GrafRec->nPts; ++p)
        masse += Wert(0, p);
    EXPECT_NEAR(static_cast<double>(masse), 1, 1e-12);
    EXPECT_EQ(GrafRec->nGType, 3);
}

TEST_F(EmpirischeGrafikTest, ReliabilityInPercentLeavesTheAnalysisConfidenceSwitchAsItWas) {
    Ve_in_pro = true;
    // KonFiAnz asks for the confidence curves while fEmpKonf is off. The chart must therefore show
    // three series and still leave fEmpKonf false afterwards.
    KonFiAnz = true;
    Probe(Ausfaelle);
    Grenzen(0, 200);
    AnalyseVorgabe->fEmpKonf = false;
    ASSERT_TRUE(EmpirischeGrafikDaten(u'U', false, true, true));
    const TGrafRec& g = *GrafRec;
    EXPECT_FALSE(AnalyseVorgabe->fEmpKonf);
    ASSERT_EQ(g.nGroup, 3);
    EXPECT_EQ(g.Legends[1], QStringLiteral("Obere  Konfidenzfunktion"));
    EXPECT_EQ(g.TitleY, QStringLiteral("Emp.Zuverl.-Fkt. [%] "));
    EXPECT_NEAR(static_cast<double>(Wert(0, 0)), 100, 1e-12) << "nothing failed below 12";
    EXPECT_NEAR(static_cast<double>(Wert(0, g.nPts - 1)), 0, 1e-12);
    for (Integer p = 0; p < g.nPts; ++p) {
        // The small margin allows for rounding in the conversion to percent.
        ASSERT_GE(Wert(0, p), -1e-9);
        ASSERT_LE(Wert(0, p), 100 + 1e-9);
    }
}

TEST_F(EmpirischeGrafikTest, SteppingRouteRunsOneDrawingStepBeyondTheUpperLimit) {
    EmpVerEinzelwert = false;
    KonFiAnz = false;
    Probe(Ausfaelle);
    Grenzen(0, 300);
    ASSERT_TRUE(EmpirischeGrafikDaten(u'S', false, true, true));
    const TGrafRec& g = *GrafRec;
    // The points run 0, 1, ..., 301: that is 301 up to the limit 300 and one more step beyond it,
    // 302 in all.
    EXPECT_EQ(g.nPts, 302);
    EXPECT_NEAR(static_cast<double>(g.DataX[g.nPts - 1]), 301, 1e-9);
    // The cumulative frequency reaches the sample size.
    EXPECT_NEAR(static_cast<double>(Wert(0, g.nPts - 1)), 10, 1e-9);
    EXPECT_EQ(g.TitleY, QStringLiteral("Summenhäufigkeit"));
}

TEST_F(EmpirischeGrafikTest, EscInTheKindDialogAndAMissingSampleGiveNoChart) {
    Probe(Ausfaelle);
    Grenzen(0, 200);
    // The kind '?' leaves the choice to the dialog; without a chosen kind the call must fail and
    // mark no chart data as present.
    EXPECT_FALSE(EmpirischeGrafikDaten(u'?', false, true, true));
    EXPECT_FALSE(GrafikDatenVorhanden);

    // Starting at -1 makes the later check for 1 prove that the dialog really was called.
    Integer liste = -1;
    GrafikVorgabeDialogAusfuehren.installieren([&liste](Integer l, bool) -> char16_t {
        liste = l;
        return u'R';
    });
    EXPECT_TRUE(EmpirischeGrafikDaten(u'?', false, true, true));
    EXPECT_EQ(liste, 1) << "the empirical list";
    EXPECT_EQ(GrafRec->TitleY, QStringLiteral("Emp.Ausfallrate"));
    EXPECT_TRUE(GrafRec->Balken[1]);

    // This follows a successful chart, so the flag check also shows that the earlier chart does
    // not stay marked as present.
    StichDatenGeladen = false;
    EXPECT_FALSE(EmpirischeGrafikDaten(u'E', false, true, true));
    EXPECT_FALSE(GrafikDatenVorhanden);
}

TEST_F(EmpirischeGrafikTest, SampleSizeChartGivesTheBinomialBoundAndLeavesTheSampleAlone) {
    Probe(Ausfaelle);
    // The chart varies n on its own axis, so the sample's limits are kept here to prove that they
    // are not overwritten.
    const Extended unten = StichEin->fUGr, oben = StichEin->fOGr;
    OKGVorgaben.OK_MinEreignisse = 0;
    OKGVorgaben.OK_MaxEreignisse = 2;
    OKGVorgaben.OK_MaxUmfang = 22;
    OKGVorgaben.OK_Konfidenz = 0.9L;
    ASSERT_TRUE(StichprobenumfangGrafikDaten());
    const TGrafRec& g = *GrafRec;
    EXPECT_EQ(StichEin->fUGr, unten);
    EXPECT_EQ(StichEin->fOGr, oben);
    ASSERT_EQ(g.nGroup, 3);
    EXPECT_EQ(g.Legends[2], QStringLiteral("Ereignisse: 2"));
    // The axis starts at the largest event count plus one, 2 + 1 = 3, so n exceeds k in all three
    // series; 22 - 3 + 1 = 20 points.
    EXPECT_EQ(g.nPts, 20); // n = 3 .. 22
    EXPECT_EQ(g.DataX[19], 22);
    // k = 0: 1 - (1 - 0.9)^(1/n); at n = 22 this is 0.099372.
    EXPECT_NEAR(static_cast<double>(Wert(0, 19)), 1 - std::pow(0.1, 1.0 / 22), 2e-7);
    EXPECT_NEAR(static_cast<double>(Wert(0, 19)), 0.099372, 5e-7);
    for (Integer p = 0; p < g.nPts; ++p)
        for (Integer k = 0; k < 3; ++k) {
            ASSERT_GE(Wert(k, p), 0);
            ASSERT_LE(Wert(k, p), 1);
            // Series 0 has no lower neighbour to compare with.
            if (k > 0) {
                ASSERT_GT(Wert(k, p), Wert(k - 1, p)) << "more events, higher bound";
            }
        }
    // OKGVorgaben is global, so it goes back to its default values to keep these limits out of
    // later tests.
    OKGVorgaben = TOKG_Record{};
}

} // namespace
