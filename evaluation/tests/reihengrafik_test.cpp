// Series of the distribution-graphics frame, the renewal and ppm-rate charts and the
// spare-parts chart, checked against the closed forms of the exponential and Weibull
// distributions and the chi-square quantile of the exponential bound.

#include "grafik_fixture.h"

#include "analyseobjekte.h"
#include "erneuerungsgrafik.h"
#include "reihengrafik.h"

#include <cmath>
#include <vector>

namespace {

// Fills in the expected value 1 / lambda as well, so lambda must not be 0. A rate of 0.02 gives
// 50, the place where the test of the marks expects the EW mark.
VEPARA Exponential(Extended lambda, char16_t art = u'V', bool rechts = false) {
    VEPARA r;
    r.VEIVERT = 1;
    r.VEP1 = lambda;
    r.VEEW = 1 / lambda;
    r.VGrafTyp = art;
    r.VRechteAchse = rechts;
    return r;
}

// Weibull with shape `form` and scale `skala`.
VEPARA Weibull(Extended form, Extended skala) {
    // Kind of function, axis and expected value keep the defaults of VEPARA; the tests expect such
    // a series to be drawn as a distribution on the left axis.
    VEPARA r;
    r.VEIVERT = 2;
    r.VEP1 = form;
    r.VEP2 = skala;
    return r;
}

// Reference value computed apart from the program's own distributions. It is a fraction, not a
// percentage, and knows no location parameter.
double WeibullF(double t, double form, double skala) {
    return 1 - std::exp(-std::pow(t / skala, form));
}

class ReihenGrafikTest : public GrafikTest {
protected:
    void SetUp() override {
        GrafikTest::SetUp();
        // Has to follow the base set-up. The limits 0 and 300 with 301 points give a step of 1, so
        // point p lies at t = p; a test that needs another axis sets its own limits later.
        Grenzen(0, 300);
    }
};

TEST_F(ReihenGrafikTest, SecondAxisKeepsEachKindAndNamesEachFunctionOncePerAxis) {
    // The kind D and the right axis are given for the second series alone, so the checks can tell
    // whether its settings spill over to its neighbours.
    const std::vector<VEPARA> reihen{Weibull(2, 100), Exponential(0.01L, u'D', true),
                                     Weibull(1.5L, 150)};
    ASSERT_TRUE(VerteilungsGrafikDatenInput(false, true, false, reihen, u'V', 3));
    const TGrafRec& g = *GrafRec;
    EXPECT_TRUE(g.DatenLinear);
    EXPECT_EQ(g.nGroup, 3);
    EXPECT_EQ(g.nPts, 301);
    EXPECT_EQ(g.TitleY, QStringLiteral("Verteilung"));
    EXPECT_EQ(g.TitleYRechts, QStringLiteral("Dichte"));
    EXPECT_EQ(g.Title, QStringLiteral("Parametervorgabe"));
    // Series count from 0 here, so index 1 is the density and the two distributions stay on the
    // left axis.
    EXPECT_TRUE(g.RechteGrafAchsen[1] && !g.RechteGrafAchsen[0] && !g.RechteGrafAchsen[2]);
    EXPECT_TRUE(g.Legends[1].endsWith(QStringLiteral(" Dichte")));
    // p is both point index and time, which holds because the axis starts at 0 with a step of 1.
    for (Integer p : {50, 100, 250}) {
        EXPECT_NEAR(static_cast<double>(Wert(0, p)), WeibullF(p, 2, 100), 1e-12) << p;
        EXPECT_NEAR(static_cast<double>(Wert(1, p)), 0.01 * std::exp(-0.01 * p), 1e-12) << p;
        EXPECT_NEAR(static_cast<double>(Wert(2, p)), WeibullF(p, 1.5, 150), 1e-12) << p;
    }
    EXPECT_TRUE(GrafikHinweisText.startsWith(QStringLiteral("Endwert: ")));
    // The hint ends with the same number as nPts above.
    EXPECT_TRUE(GrafikHinweisText.endsWith(QStringLiteral(" 301")));
}

TEST_F(ReihenGrafikTest, CompressionFactorScalesTheTimeAxisAndShowsInTheLegend) {
    std::vector<VEPARA> reihen{Weibull(2, 100)};
    ASSERT_TRUE(VerteilungsGrafikDatenInput(false, false, false, reihen, u'V', 1));
    EXPECT_FALSE(GrafRec->Legends[0].contains(QStringLiteral("SF")));
    EXPECT_EQ(GrafRec->Title, GrafRec->Legends[0]) << "one series: the title is its legend";

    // The factor multiplies the time: point 50 must now show F(2 * 50) = 1 - e^-1 = 0.632 instead
    // of F(50) = 1 - e^-0.25 = 0.221.
    reihen[0].VE_Stauchfaktor = 2;
    ASSERT_TRUE(VerteilungsGrafikDatenInput(false, false, false, reihen, u'V', 1));
    EXPECT_TRUE(GrafRec->Legends[0].endsWith(QStringLiteral("  SF = 2")));
    EXPECT_NEAR(static_cast<double>(Wert(0, 50)), WeibullF(100, 2, 100), 1e-12);
}

TEST_F(ReihenGrafikTest, MarksOfEverySeriesAreNumberedFromFourTimesItsPredecessors) {
    const std::vector<VEPARA> reihen{Exponential(0.01L), Exponential(0.02L)};
    ASSERT_TRUE(VerteilungsGrafikDatenInput(true, false, false, reihen, u'V', 2));
    const TGrafRec& g = *GrafRec;
    // The marks of series r, counted from 0, start at 4r + 1. The second series therefore begins
    // at 5 and has its EW mark at 8, while 4 is still a slot of the first series.
    EXPECT_TRUE(g.GBPT[5].startsWith(QStringLiteral("10%-Q=")));
    EXPECT_EQ(g.GBPS[5], 1);
    EXPECT_TRUE(g.GBPT[8].startsWith(QStringLiteral("EW=")));
    // 1 / 0.02 = 50, and at this time F = 1 - e^-1 = 0.632, the height checked next.
    EXPECT_EQ(g.GBPWX[8], 50);
    EXPECT_NEAR(static_cast<double>(g.GBPWY[8]), 1 - std::exp(-1.0), 1e-12)
        << "the height is the series value at the mark";
    EXPECT_EQ(g.GBPS[4], 0);
}

// Exponential lives with rate 0.01 renew as a Poisson process: H(t) = 0.01 t.
TEST_F(ReihenGrafikTest, ARenewalSeriesRunsThePlanningAndKeepsTheChartGrid) {
    // A lower limit other than 0 is needed here: the planning works from 0, and the test must
    // notice if the limit is not brought back to 100.
    Grenzen(100, 400);
    std::vector<VEPARA> reihen{Exponential(0.01L), Exponential(0.01L)};
    // Turns the first series into a renewal series. The second stays a plain distribution and
    // shows whether the planning has disturbed the chart's grid.
    reihen[0].VerFrageSch = 5;
    ASSERT_TRUE(VerteilungsGrafikDatenInput(false, false, false, reihen, u'V', 2));
    EXPECT_EQ(AnalyseVorgabe->fUGrZeich, 100) << "the planning moved the lower limit to 0";
    EXPECT_EQ(GrafRec->DataX[0], 100);
    EXPECT_TRUE(GrafRec->Legends[0].startsWith(QStringLiteral("F: ")));
    // Point p lies at t = 100 + p, so p = 150 expects H(250) = 2.5. The tolerance is wide because
    // the renewal function is calculated numerically.
    for (Integer p : {0, 150, 299})
        EXPECT_NEAR(static_cast<double>(Wert(0, p)), 0.01 * (100 + p), 0.01) << p;
    EXPECT_NEAR(static_cast<double>(Wert(1, 0)), 1 - std::exp(-1.0), 1e-12)
        << "the plain series after it starts at the chart's lower limit";

    // A renewal calculation that merely reports status 56 must make the whole chart fail, even
    // though the second series does not need it.
    AuswertungsWeg.erneuerungsRechnung = [] { RechenStatus = 56; };
    EXPECT_FALSE(VerteilungsGrafikDatenInput(false, false, false, reihen, u'V', 2));
}

TEST_F(ReihenGrafikTest, PpmRateSkipsTheFirstAbscissaAndCarriesTheChiSquareBound) {
    Probe({12, 25, 38, 47, 61, 75, 90, 104, 130, 170}); // 10 failures, total time 752
    Grenzen(0, 300);
    AnalyseVorgabe->fSicherVor = 0.9L;
    ASSERT_TRUE(PpmGrafikDaten(true, 1, 5, QStringLiteral("Probe"), u'P'));
    const TGrafRec& g = *GrafRec;
    ASSERT_EQ(g.nGroup, 2);
    EXPECT_EQ(g.Legends[0], QStringLiteral("ppm-Rate"));
    EXPECT_EQ(g.Legends[1], QStringLiteral("Obere  Konfidenzfunktion"));
    // No forecast at t = 0: the chart starts at the second abscissa.
    EXPECT_EQ(g.nPts, 300);
    // Of the 301 points from 0 to 300 the one at t = 0 is dropped, so index 0 now means t = 1 and
    // index 299 means t = 300.
    EXPECT_EQ(g.DataX[0], 1);
    // 10 failures in 752 time units give 13297.87 per million and time unit. The bound below uses
    // 22 = 2 * 10 + 2 degrees of freedom and 1504 = 2 * 752, which gives about 20487.55.
    EXPECT_NEAR(static_cast<double>(Wert(0, 0)), 1e6 * 10 / 752, 1e-6);
    // Upper bound chi2(0.9; 22) / (2 T) per unit time; chi2(0.9; 22) = 30.81328 (R qchisq).
    EXPECT_NEAR(static_cast<double>(Wert(1, 0)), 1e6 * 30.81328 / 1504, 0.01);
    // The forecast grows in proportion to time: 300 * 13297.87 is about 3989362, so it is not
    // capped at one million.
    EXPECT_NEAR(static_cast<double>(Wert(0, 299)), 300 * 1e6 * 10 / 752, 1e-3);
}

TEST_F(ReihenGrafikTest, RenewalChartNeedsAFunctionQuestionAndAsksForTheKind) {
    EXPECT_FALSE(PpmGrafikDaten(true, 1, 4, QString(), u'F'));
    EXPECT_FALSE(GrafikDatenVorhanden);

    // Kind B makes the function ask which curve to show; the answer 27 ends it without a chart.
    // The return type is written out because 27 alone would be deduced as int.
    GrafikAuswahlFrage.installieren([](const QString& frage, const QString&, char16_t,
                                       const QString&, char16_t, char16_t) -> char16_t {
        EXPECT_EQ(frage, QStringLiteral("Grafische Anzeige von ?"));
        return 27;
    });
    EXPECT_FALSE(PpmGrafikDaten(true, 1, 5, QString(), u'B'));

    // Answers with the second code offered, which selects the renewal density.
    GrafikAuswahlFrage.installieren([](const QString&, const QString&, char16_t, const QString&,
                                       char16_t code2, char16_t) { return code2; });
    ASSERT_TRUE(PpmGrafikDaten(true, 1, 5, QString(), u'B'));
    EXPECT_EQ(GrafRec->TitleY, QStringLiteral("Erneuerungsdichte h(t)"));
    EXPECT_EQ(GrafRec->Zeile2, QStringLiteral("Erneuerungsdichte "));

    ErneuerungsKurvenWahl.rekurrenz = u'V';
    ASSERT_TRUE(PpmGrafikDaten(true, 1, 6, QString(), u'B'));
    EXPECT_EQ(GrafRec->TitleY, QStringLiteral("Vorwärtsrekurrenz"));
    EXPECT_TRUE(GrafRec->Paneltext.startsWith(QStringLiteral("Bezugspunkt = ")));
    // The selection is global and would otherwise carry over into later tests.
    ErneuerungsKurvenWahl = {};
}

class ErsatzteilGrafikTest : public ReihenGrafikTest {
protected:
    void SetUp() override {
        ReihenGrafikTest::SetUp();
        // 11 points from 0 to 300 make a step of 30, so point 10 lies at t = 300.
        ZeiKlaZaNeu = 9; // 11 points
        // Replaces the message box, collects the texts and answers 1. It captures this, so it must
        // not be called once the fixture is gone.
        AuswertungsMeldung.installieren([this](const QString& text, Byte, bool) -> Word {
            texte.append(text);
            return 1;
        });
    }
    QStringList texte;
};

TEST_F(ErsatzteilGrafikTest, AHundredAndFirstSeriesIsRefused) {
    // Holds 101 records, so the last call is refused because of the limit and not for lack of
    // data.
    std::vector<VEPARA> reihen(101, Exponential(0.01L));
    // The call counts series from 1, whereas Wert counts from 0: series 100 is read as Wert(99,
    // ...).
    for (Integer r = 1; r <= 100; ++r)
        ASSERT_TRUE(ErsatzteilGrafikDaten(false, false, false, r, true, 1, -1,
                                          QStringLiteral("R%1").arg(r), QString(), u'V', reihen))
            << r;
    EXPECT_EQ(GrafRec->nGroup, 100);
    EXPECT_TRUE(texte.isEmpty());
    EXPECT_FALSE(ErsatzteilGrafikDaten(false, false, false, 101, true, 1, -1, QString(),
                                       QString(), u'V', reihen));
    EXPECT_EQ(texte, QStringList{QStringLiteral("Es können keine weiteren \r\nVergleichsreihen für "
                                                "Grafik aufgenommen werden !")});
    // The last accepted series must survive the refusal: 0.01 * 300 = 3, hence 1 - e^-3.
    EXPECT_NEAR(static_cast<double>(Wert(99, 10)), 1 - std::exp(-3.0), 1e-12);
}

TEST_F(ErsatzteilGrafikTest, MixedSeriesGoToTwoAxes) {
    std::vector<VEPARA> reihen{Exponential(0.01L), Exponential(0.01L, u'F')};
    // Series are added one call at a time, so the title is checked before the second call brings
    // in the other axis.
    ASSERT_TRUE(ErsatzteilGrafikDaten(false, true, false, 1, true, 1, -1, QStringLiteral("Modell"),
                                      QString(), u'V', reihen));
    EXPECT_EQ(GrafRec->Title, QStringLiteral("Funktionsgrafik  Modell"));
    ASSERT_TRUE(ErsatzteilGrafikDaten(false, true, false, 2, true, 1, 20, QStringLiteral("RND"),
                                      QString(), u'F', reihen));
    const TGrafRec& g = *GrafRec;
    // Adding the second series must leave the values of the first untouched.
    EXPECT_NEAR(static_cast<double>(Wert(0, 10)), 1 - std::exp(-3.0), 1e-12);
    EXPECT_FALSE(g.RechteGrafAchsen[0]);
    EXPECT_TRUE(g.RechteGrafAchsen[1]);
    EXPECT_EQ(g.TitleYRechts, QStringLiteral("Restnutzungsd.-Fkt. Fr(t)"));
    // The function also writes the axis title back into the caller's record, so the vector cannot
    // be const.
    EXPECT_EQ(reihen[1].VYtitel, g.TitleYRechts);
    EXPECT_EQ(g.Legends[1], QStringLiteral("RND Restnutzungsd.-Fkt. Fr(t)"));
}

TEST_F(ErsatzteilGrafikTest, UndefinedRenewalLookupsStayGaps) {
    // Mean residual life without a renewal calculation: no value anywhere.
    std::vector<VEPARA> reihen{Exponential(0.01L), Exponential(0.01L, u'F')};
    ASSERT_TRUE(ErsatzteilGrafikDaten(false, false, false, 1, true, 1, -1, QString(), QString(),
                                      u'V', reihen));
    // The second series asks for a renewal result that nobody has calculated. The call still
    // succeeds, and the points have to stay undefined.
    ASSERT_TRUE(ErsatzteilGrafikDaten(false, false, false, 2, true, 1, 21, QString(), QString(),
                                      u'F', reihen));
    const TGrafRec& g = *GrafRec;
    ASSERT_EQ(g.nPts, 11);
    for (Integer p = 0; p < g.nPts; ++p)
        ASSERT_TRUE(WertUndefiniert(Wert(1, p))) << "never a drawn zero, point " << p;
}

} // namespace

namespace {

TEST_F(ReihenGrafikTest, OversizedGridsAndSeriesCountsStopAtTheRecordsLimits) {
    ZeiKlaZaNeu = 9999; // 10001 points asked, the record holds 5001
    std::vector<VEPARA> reihen(101, Exponential(0.01L));
    ASSERT_TRUE(VerteilungsGrafikDatenInput(false, false, false, reihen, u'V', 101));
    EXPECT_EQ(GrafRec->nPts, GrafPunkteAnzahl);
    // 99 series of 5001 points need 495099 values and fit; a hundredth would need 500100.
    EXPECT_EQ(GrafRec->nGroup, 99) << "series stop when the value store is full";
    // The step stays 300 / 10000 = 0.03 although the points are cut off at 5001. The last point
    // therefore lies at t = 150, not at 300, and F = 1 - e^-1.5.
    EXPECT_NEAR(static_cast<double>(Wert(98, 5000)), 1 - std::exp(-0.01 * 5000 * 0.03), 1e-12);

    // With 11 points per series the value store is no longer the limit, so the count stops at 100
    // series. Unlike the spare-parts chart, this one drops the surplus series and still returns
    // true.
    ZeiKlaZaNeu = 9;
    ASSERT_TRUE(VerteilungsGrafikDatenInput(false, false, false, reihen, u'V', 101));
    EXPECT_EQ(GrafRec->nGroup, 100);
}

} // namespace
