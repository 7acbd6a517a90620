// Series of the parametric distribution chart, checked against the closed forms of the
// exponential and uniform distributions.

#include "grafik_fixture.h"

#include "analyseobjekte.h"
#include "runden.h"
#include "schaetzschalter.h"
#include "vertrauensgrenzen.h"
#include "verteilungsgrafik.h"

#include <cmath>

namespace {

// The helper writes global presets, so it has to run before VerteilDatenInput. A test that wants
// other limits or another model sets them after the helper, as the failure rate test does; tests
// with a sample call Probe instead.
class VerteilungsGrafikTest : public GrafikTest {
protected:
    // Exponential lambda = 0.01 with given parameters, no sample, drawing limits 0..300.
    static void ExponentialOhneStichprobe() {
        StichDatenGeladen = false;
        Grenzen(0, 300);
        AnalyseVorgabe->fPSchaetzVer = 4;
        Modell(1, 0.01L);
    }
};

TEST_F(VerteilungsGrafikTest, ModelWithoutSampleFollowsTheClosedFormAndIsTitledAsAPreset) {
    ExponentialOhneStichprobe();
    ASSERT_TRUE(VerteilDatenInput(true, false, false, u'V', true, 0, 1, false));
    const TGrafRec& g = *GrafRec;
    EXPECT_TRUE(g.Title.startsWith(QStringLiteral("Parametervorgabe: ")));
    EXPECT_EQ(g.nGroup, 1) << "neither confidence nor empirical series without a sample";
    EXPECT_EQ(g.nPts, 301);
    EXPECT_EQ(g.Legends[0], QStringLiteral("Verteilung"));
    EXPECT_TRUE(g.TitleY.startsWith(QStringLiteral("Verteilung Exponential")));
    // The axis ends at 1 although the curve reaches just 1 - exp(-3) = 0.950 at the right edge.
    EXPECT_DOUBLE_EQ(g.YMax, 1.0);
    // Point 69 lies just below the median 69.3, where the function is 1 - exp(-0.69) = 0.498.
    for (Integer p : {0, 69, 150, 300}) {
        EXPECT_NEAR(static_cast<double>(g.DataX[p]), p, 1e-9);
        EXPECT_NEAR(static_cast<double>(Wert(0, p)), 1 - std::exp(-0.01 * p), 1e-12) << p;
    }
    EXPECT_TRUE(GrafikDatenVorhanden);
}

TEST_F(VerteilungsGrafikTest, MeanAndQuantileMarksAppearOnceAtTheFirstPointReachingThem) {
    ExponentialOhneStichprobe();
    ASSERT_TRUE(VerteilDatenInput(true, false, false, u'V', true, 0, 1, false));
    const TGrafRec& g = *GrafRec;
    // Mean 1/lambda = 100; quantiles -ln(1 - p)/lambda: 10.536, 69.315, 230.259.
    const struct {
        QString text;
        double wert;
        bool pfeil;
    } faelle[] = {{QStringLiteral("EW="), 100.0, true},
                  {QStringLiteral("10%-Q="), 10.536051565782628, false},
                  {QStringLiteral("50%-Q="), 69.31471805599453, false},
                  {QStringLiteral("90%-Q="), 230.25850929940458, true}};
    // With step 1 the first point at or beyond a value is its ceiling: 10.536 goes to 11, 69.315
    // to 70 and 230.259 to 231, while the mean 100 is hit exactly.
    for (const auto& f : faelle) {
        EXPECT_EQ(MarkenAnzahl(f.text), 1) << qPrintable(f.text);
        const Integer n = Marke(f.text);
        // A found mark has an index above 0. The assertion stops the test before n is used to
        // index the mark arrays.
        ASSERT_GT(n, 0);
        EXPECT_DOUBLE_EQ(static_cast<double>(g.GBPWX[n]), std::ceil(f.wert)) << qPrintable(f.text);
        EXPECT_EQ(g.GBPM[n], f.pfeil);
    }
    // The mark's height is the quantile's own probability 0.5, not the function at the drawn point
    // 70, which would be 1 - exp(-0.7) = 0.503.
    EXPECT_NEAR(static_cast<double>(g.GBPWY[Marke(QStringLiteral("50%-Q="))]), 0.5, 1e-15);
}

TEST_F(VerteilungsGrafikTest, UndefinedModelValuesLeaveNoPointAndNoGapInTheAbscissas) {
    // Uniform on [0, 100]: the failure rate 1/(100 - t) has no value from 100 on.
    ExponentialOhneStichprobe();
    // These two calls must follow the helper, which would otherwise put back 0 to 300 and the
    // exponential model.
    Grenzen(0, 200);
    Modell(14, 0, 100);
    ASSERT_TRUE(VerteilDatenInput(true, false, false, u'A', true, 0, 14, false));
    const TGrafRec& g = *GrafRec;
    // The step is 200/300 = 0.667, so point 149 lies at 99.33 and point 150 exactly at 100, where
    // the rate has no value.
    const double w = 200.0 / 300;
    EXPECT_EQ(g.nPts, 150); // i*w < 100 for i = 0..149
    // The kept points must stay on the original grid p * w; points without a value shorten the
    // series and do not shift the others.
    for (Integer p = 0; p < g.nPts; ++p)
        ASSERT_NEAR(static_cast<double>(g.DataX[p]), p * w, 1e-9);
    // The last valid rate is 1 / (100 - 99.333) = 1.5.
    EXPECT_NEAR(static_cast<double>(Wert(0, 149)), 1 / (100 - 149 * w), 1e-9);
    EXPECT_EQ(g.Legends[0], QStringLiteral("Ausfallrate"));
}

TEST_F(VerteilungsGrafikTest, ReliabilityInPercentPutsTheUpperBoundFirstAndFixesTheAxisAt100) {
    Ve_in_pro = true;
    KonFiAnz = EmpWeAnz = true;
    Probe({12, 25, 38, 47, 61, 75, 90, 104, 130, 170});
    Grenzen(0, 200);
    Modell(1, 0.01L);
    // Reliability falls as lambda grows, so the lower bound of lambda gives the upper curve. At x
    // = 100 the model has 100 * exp(-1) = 36.8, the upper curve 100 * exp(-0.6) = 54.9 and the
    // lower one 100 * exp(-1.6) = 20.2.
    ParaRech->fUPar1 = 0.006L; // bounds of lambda
    ParaRech->fOPar1 = 0.016L;
    AnalyseVorgabe->fEmpKonf = false;
    KonfGrenzenMoeglich = true;
    ASSERT_TRUE(VerteilDatenInput(true, false, false, u'Z', true, 0, 1, true));
    const TGrafRec& g = *GrafRec;
    ASSERT_EQ(g.nGroup, 4);
    // The order of the legends has to match the order of the series: series 1 is computed with
    // 0.006 and series 2 with 0.016, as the loop below checks.
    EXPECT_EQ(g.Legends[1], QStringLiteral("Obere  Konfidenzfunktion"));
    EXPECT_EQ(g.Legends[2], QStringLiteral("Untere Konfidenzfunktion"));
    EXPECT_EQ(g.Legends[3], QStringLiteral("Empirische Werte"));
    EXPECT_EQ(YMaximumVorgabe, 100);
    EXPECT_EQ(GrafikHinweisText, QStringLiteral("Y-Achse bei Zuverlässigkeitsfunktion teilweise > 100"));
    EXPECT_TRUE(g.Treppen[3]) << "the empirical series is a step line";
    // The abscissa is read back from the chart because the limits 0 to 200 make the step differ
    // from 1, so the index is not the x value.
    for (Integer p : {30, 75, 150}) {
        const double x = static_cast<double>(g.DataX[p]);
        EXPECT_NEAR(static_cast<double>(Wert(0, p)), 100 * std::exp(-0.01 * x), 1e-9) << p;
        EXPECT_NEAR(static_cast<double>(Wert(1, p)), 100 * std::exp(-0.006 * x), 1e-9) << p;
        EXPECT_NEAR(static_cast<double>(Wert(2, p)), 100 * std::exp(-0.016 * x), 1e-9) << p;
        EXPECT_GE(Wert(3, p), 0);
        EXPECT_LE(Wert(3, p), 100);
    }
    // Beyond the largest value no failure is left: the empirical reliability is 0.
    EXPECT_NEAR(static_cast<double>(Wert(3, g.nPts - 1)), 0, 1e-9);
}

TEST_F(VerteilungsGrafikTest, EmpiricalDensityGoesToItsOwnAxisOrIsScaledToTheModel) {
    EmpWeAnz = true;
    Probe({12, 25, 38, 47, 61, 75, 90, 104, 130, 170});
    Grenzen(0, 200);
    Modell(1, 0.01L);
    // With two axes the empirical density keeps its own scale on the right. The factor therefore
    // stays 1 and no factor caption is written.
    ZweiAchsenEmpDichte = true;
    ASSERT_TRUE(VerteilDatenInput(true, false, false, u'D', true, 0, 1, true));
    const TGrafRec& g = *GrafRec;
    // The empirical series is the last one, whatever number of series stands before it.
    const Integer emp = g.nGroup - 1;
    EXPECT_EQ(g.Legends[emp], QStringLiteral("Empirische Werte"));
    // Balken is addressed one higher than Legends and RechteGrafAchsen for the same series.
    EXPECT_TRUE(g.Balken[emp + 1]);
    EXPECT_TRUE(g.RechteGrafAchsen[emp]);
    EXPECT_EQ(g.TitleYRechts, QStringLiteral("Empirische Dichte"));
    EXPECT_EQ(DichteSkalierung, 1);
    EXPECT_TRUE(g.ZeileU.isEmpty());

    ZweiAchsenEmpDichte = false;
    ASSERT_TRUE(VerteilDatenInput(true, false, false, u'D', true, 0, 1, true));
    EXPECT_FALSE(GrafRec->RechteGrafAchsen[emp]);
    EXPECT_GT(DichteSkalierung, 1) << "class shares of 0.1 against a density below 0.01";
    // The expected caption rounds the factor the chart has computed, so this compares wording and
    // rounding, not the size of the factor.
    EXPECT_EQ(GrafRec->ZeileU, QStringLiteral("(Fakt.emp.Werte: ") +
                                   QString::number(RundenGeradeInt64(DichteSkalierung)) +
                                   QStringLiteral(")        "));
}

// The factor in the caption is rounded to an integer with halves to even.
TEST_F(VerteilungsGrafikTest, DensityFactorCaptionRoundsHalvesToEven) {
    // The halves 2.5, 3.5 and 12.5 are exact in binary, so they are true ties. Rounding halves up
    // would give 3 and 13 for the first and third; 2.4 and 2.6 show that other values go to the
    // nearest integer.
    const std::pair<Extended, const char*> faelle[] = {
        {2.5L, "2"}, {3.5L, "4"}, {12.5L, "12"}, {2.4L, "2"}, {2.6L, "3"}};
    for (const auto& [faktor, text] : faelle)
        EXPECT_EQ(DichteFaktorText(faktor),
                  QStringLiteral("(Fakt.emp.Werte: ") + QString::fromLatin1(text) +
                      QStringLiteral(")        "))
            << double(faktor);
}

TEST_F(VerteilungsGrafikTest, TheKindDialogDecidesWhenNoKindIsGiven) {
    ExponentialOhneStichprobe();
    // The first argument false leaves the kind to the dialog, and the u'V' passed along does not
    // replace its answer. A cancelled dialog must leave neither valid chart data nor points.
    EXPECT_FALSE(VerteilDatenInput(false, false, false, u'V', true, 0, 1, false))
        << "headless, the dialog counts as cancelled";
    EXPECT_FALSE(GrafikDatenVorhanden);
    EXPECT_EQ(GrafRec->nPts, 0);

    // Starts at -1 so that list number 0 proves the dialog was called.
    Integer gefragt = -1;
    GrafikVorgabeDialogAusfuehren.installieren([&gefragt](Integer liste, bool) -> char16_t {
        gefragt = liste;
        return u'D';
    });
    ASSERT_TRUE(VerteilDatenInput(false, false, false, u'V', true, 0, 1, false));
    EXPECT_EQ(gefragt, 0) << "the parametric list";
    EXPECT_EQ(AktuelleKurvenart, u'D');
    // The answer D selects the density, at x = 100 equal to 0.01 * exp(-1) = 0.00368; the
    // distribution function would give 0.632 there.
    EXPECT_NEAR(static_cast<double>(Wert(0, 100)), 0.01 * std::exp(-1.0), 1e-12);
}

TEST_F(VerteilungsGrafikTest, WithoutResultsOnlyTheMessageIsShown) {
    QStringList texte;
    AuswertungsMeldung.installieren([&texte](const QString& text, Byte, bool) -> Word {
        texte.append(text);
        return 1;
    });
    // The fifth argument false stands for missing results: the call reports them and returns false
    // even though the kind is given.
    EXPECT_FALSE(VerteilDatenInput(true, false, false, u'V', false, 0, 1, false));
    EXPECT_FALSE(GrafikDatenVorhanden);
    EXPECT_TRUE(texte.contains(
        QStringLiteral("Es liegen noch keine Berechnungsergebnisse für Grafik vor !")));
}

TEST_F(VerteilungsGrafikTest, DrawingLimitsOfASampleAtOneValueZeroBecomeZeroToOne) {
    Probe({5, 6, 7});
    // The sample range is overwritten after Probe, so the range 0 to 0 counts here and not the
    // values 5 to 7. An axis of no width cannot be drawn, so the upper limit becomes 1, in the
    // remembered limits as well.
    StichEin->fUGr = StichEin->fOGr = 0;
    Grenzen(0, 0);
    ZeichengrenzenAnpassen();
    EXPECT_EQ(AnalyseVorgabe->fUGrZeich, 0);
    EXPECT_EQ(AnalyseVorgabe->fOGrZeich, 1);
    EXPECT_EQ(GemerkteZeichenGrenzen[1], 1);
}

} // namespace
