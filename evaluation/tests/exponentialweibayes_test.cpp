/*
 * Checks the exponential failure-rate estimate and its forecast, the Weibull scale estimate with a
 * given shape, and the setting of a distribution from given parameters. The pure calculations,
 * PoissonStatistik and WeibayesKern, get their numbers as arguments and are compared with closed
 * forms and reference values. The functions above them read the loaded sample and the global
 * presets, so those tests also check which globals change and which must survive. Outputs are
 * filled with marker values before many calls, which shows whether a refused input left them
 * alone.
 */
#include "auswertung_fixture.h"

#include "exponentialweibayes.h"
#include "modellvorgaben.h"
#include "rechenstatus.h"

#include <cmath>

namespace {

// The chi-square distribution of the core is accurate to about 1e-10 relative.
// References (scipy 1.10): chi2.ppf(0.9, 6) / 2000 and the WeiBayes sample below with
// S = 100^2 + 200^2 + 300^2 + 2 * 400^2: sqrt(S / 3), sqrt(2 S / chi2.ppf(0.9, 8)).
constexpr double kLambdaOK2 = 0.0053223203378342104;
// With the sample below S = 10000 + 40000 + 90000 + 320000 = 460000, and three failures give
// sqrt(460000 / 3) = 391.578.
constexpr double kEta = 391.57800414902437;
constexpr double kEtaU = 262.4008459606553;

// The marker 42 is no expected result in these tests, so an output still holding it was not
// written.
struct PoissonAusgabe {
    double l = 42, lO = 42, p = 42, pO = 42, n = 42, nO = 42;
};

using ExponentialTest = AuswertungTest;

// With k failures in time T the rate is k / T and its upper bound is the chi-square quantile with
// 2k + 2 degrees of freedom over 2T. For k = 0 this has the closed form -ln(1 - level) / T, here
// 0.0023026, which needs no reference value.
TEST_F(ExponentialTest, PoissonObergrenzeUndPrognose) {
    struct Fall {
        Integer k;
        double lambda, lambdaO;
    };
    for (const Fall& f : {Fall{0, 0.0, -std::log(0.1) / 1000}, Fall{2, 0.002, kLambdaOK2}}) {
        PoissonAusgabe a;
        // Starts non-empty so that the check below proves a successful call clears an old message.
        QString meldung = QStringLiteral("alt");
        PoissonStatistik(f.k, a.l, a.lO, 1000, 0.9, 100, a.p, a.pO, a.n, a.nO, meldung);
        EXPECT_TRUE(meldung.isEmpty()) << f.k;
        EXPECT_DOUBLE_EQ(a.l, f.lambda);
        EXPECT_NEAR(a.lO, f.lambdaO, 1e-12) << f.k;
        // The forecast over 100 is the expected count, 100 * 0.002 = 0.2 for k = 2, and the
        // probability of at least one failure, 1 - exp(-0.2) = 0.18127.
        EXPECT_NEAR(a.n, 100 * f.lambda, 1e-12);
        EXPECT_NEAR(a.nO, 100 * f.lambdaO, 1e-10);
        EXPECT_NEAR(a.p, 1 - std::exp(-100 * f.lambda), 1e-12);
        EXPECT_NEAR(a.pO, 1 - std::exp(-100 * f.lambdaO), 1e-10);
    }
}

TEST_F(ExponentialTest, PoissonUngueltigeEingabenLassenAusgabenStehen) {
    const QString p = QStringLiteral("Fehler bei der Poisson-Statisik: ");
    const QString kNeg = p + QStringLiteral("Ausfallanzahl darf nicht negativ sein");
    const QString tNeg = p + QStringLiteral("Beobachtungsdauer muss positiv sein");
    const QString niv = p + QStringLiteral("Vertauensniveau falsch eingestellt");
    const QString prog = p + QStringLiteral("Prognosezeit muss positiv sein");
    struct Fall {
        Integer k;
        double T, niveau, tF;
        QString meldung;
    };
    // Both ends of the level range, 0 and 1, are refused. The row with four bad inputs fixes that
    // all messages are collected in argument order and joined by CR LF, not just the first one
    // reported. A NaN duration must count as not positive, so a plain test for T <= 0 would not
    // catch it.
    const Fall faelle[] = {
        {-1, 1000, 0.9, 100, kNeg},
        {1, 0, 0.9, 100, tNeg},
        {1, 1000, 1.0, 100, niv},
        {1, 1000, 0.0, 100, niv},
        {1, 1000, 0.9, 0, prog},
        {-2, -5, 1.5, -1, kNeg + "\r\n" + tNeg + "\r\n" + niv + "\r\n" + prog},
        {1, std::nan(""), 0.9, 100, tNeg},
    };
    for (const Fall& f : faelle) {
        PoissonAusgabe a;
        QString meldung;
        PoissonStatistik(f.k, a.l, a.lO, f.T, f.niveau, f.tF, a.p, a.pO, a.n, a.nO, meldung);
        EXPECT_EQ(meldung, f.meldung);
        for (double wert : {a.l, a.lO, a.p, a.pO, a.n, a.nO})
            EXPECT_EQ(wert, 42);
    }
}

TEST_F(ExponentialTest, AusStichprobeInPpmUndVorgabenBleiben) {
    // Failures 100, 200, right-censored 300 (left-censored values would not count): k = 2,
    // T = 600. The fitted model and sample description must survive the chi-square quantile.
    Laden({100, 200}, {300});
    AnalyseVorgabe->fSicherVor = 0.9L;
    AnalyseVorgabe->fIVert = 7;
    AnalyseVorgabe->fPSchaetzVer = 0;
    AnalyseVorgabe->fP3Sch = 0;
    // The model values differ from one another, so a restore that mixes up two fields would be
    // noticed.
    ParaRech->fPar1 = 5.5L;
    ParaRech->fPar2 = 0.7L;
    ParaRech->fUPar1 = 5.1L;
    ParaRech->fEW = 314;
    StichEin->fUmfang = 0;
    StichEin->fUGr = StichEin->fOGr = 3;
    StichEin->fUGrSchaetz = 1;
    StichEin->fOGrSchaetz = 9;
    AnalyseVorgabe->fUGrZeich = 2;
    AnalyseVorgabe->fOGrZeich = 8;
    RechenStatus = 5; // the fit was rejected: the caller's status must survive

    PoissonAusgabe a;
    QString meldung;
    // The second flag selects the loaded sample, so the duration 1 and count 99 behind it must be
    // ignored; used by mistake they would give a rate of 99. Here the duration comes before the
    // count, unlike in PoissonStatistik.
    ExponentialSchaetzung(a.l, a.lO, a.p, 100, a.pO, a.n, a.nO, true, true, 1, 99, meldung);
    EXPECT_TRUE(meldung.isEmpty());
    EXPECT_DOUBLE_EQ(a.l, 2.0 / 600);
    // Multiplying by 2000 recovers the quantile for k = 2, and 1200 is twice the sample's total
    // time 600, which gives about 0.00887.
    EXPECT_NEAR(a.lO, kLambdaOK2 * 2000 / 1200, 1e-12 * 2);
    // The ppm flag scales the expected count by 1e6, while the rate checked above stays per unit
    // of time.
    EXPECT_NEAR(a.n, 1e6 * 100 * 2.0 / 600, 1e-6);

    EXPECT_EQ(AnalyseVorgabe->fIVert, 7);
    EXPECT_EQ(AnalyseVorgabe->fPSchaetzVer, 0);
    EXPECT_EQ(AnalyseVorgabe->fP3Sch, 0);
    EXPECT_EQ(ParaRech->fPar1, 5.5L);
    EXPECT_EQ(ParaRech->fPar2, 0.7L);
    EXPECT_EQ(ParaRech->fUPar1, 5.1L);
    EXPECT_EQ(ParaRech->fEW, 314);
    EXPECT_EQ(StichEin->fUmfang, 0);
    EXPECT_EQ(StichEin->fUGr, 3);
    EXPECT_EQ(StichEin->fOGr, 3);
    EXPECT_EQ(StichEin->fUGrSchaetz, 1);
    EXPECT_EQ(StichEin->fOGrSchaetz, 9);
    EXPECT_EQ(AnalyseVorgabe->fUGrZeich, 2);
    EXPECT_EQ(AnalyseVorgabe->fOGrZeich, 8);
    EXPECT_EQ(RechenStatus, 5);
}

TEST_F(ExponentialTest, PpmEinMillionstelProStunde) {
    PoissonAusgabe a;
    QString meldung;
    // With the sample flag off, one failure in 1e6 hours gives 100 / 1e6 = 1e-4 expected failures,
    // which is 100 ppm.
    ExponentialSchaetzung(a.l, a.lO, a.p, 100, a.pO, a.n, a.nO, true, false, 1e6, 1, meldung);
    EXPECT_TRUE(meldung.isEmpty());
    EXPECT_NEAR(a.n, 100, 1e-9);
}

using WeibayesTest = AuswertungTest;

// Censored lives add to the sum S but not to the failure count r. The bound uses 2r + 2 degrees of
// freedom, and without failures the estimate divides S by 1 instead of 0.
TEST_F(WeibayesTest, KernMitAusfaellenUndNurZensierten) {
    Extended eta = 0, etaU = 0;
    QString meldung;
    WeibayesKern({100, 200, 300}, {400, 400}, 2, 0.9L, eta, etaU, meldung);
    EXPECT_TRUE(meldung.isEmpty());
    EXPECT_NEAR(static_cast<double>(eta), kEta, 1e-9);
    EXPECT_NEAR(static_cast<double>(etaU), kEtaU, 1e-7);

    // r = 0: eta = S^(1/2) = sqrt(400^2 + 500^2), bound with 2 degrees of freedom:
    // sqrt(2 S / chi2.ppf(0.9, 2)) = 421.97243699124857 (scipy 1.10).
    WeibayesKern({}, {400, 500}, 2, 0.9L, eta, etaU, meldung);
    EXPECT_TRUE(meldung.isEmpty());
    EXPECT_NEAR(static_cast<double>(eta), std::sqrt(410000.0), 1e-9);
    EXPECT_NEAR(static_cast<double>(etaU), 421.97243699124857, 1e-7);
}

TEST_F(WeibayesTest, KernMeldungenInReihenfolge) {
    struct Fall {
        std::vector<Extended> a, z;
        Extended beta, niveau;
        QString meldung;
    };
    // Several negative lives give a single message, and the last row fixes the order when all the
    // input checks fail together.
    const Fall faelle[] = {
        {{}, {}, 2, 0.9L, QStringLiteral("Stichprobenumfang 0")},
        {{1},
         {},
         0,
         0.9L,
         QStringLiteral("Steigungsparameter der Weibullverteilung nicht größer 0")},
        {{1}, {}, 2, 1, QStringLiteral("Konfidenzniveau nicht im Bereich (0;1)")},
        {{1, -2, -3}, {5}, 2, 0.9L, QStringLiteral("Lebensdauerwert < 0")},
        {{1}, {-5}, 2, 0.9L, QStringLiteral("Rechtszensierung < 0")},
        {{0, 0}, {0}, 2, 0.9L, QStringLiteral("Berechnungsfehler")}, // scale 0 is no estimate
        {{-1},
         {-1},
         -1,
         0,
         QStringLiteral("Steigungsparameter der Weibullverteilung nicht "
                        "größer 0\r\nKonfidenzniveau nicht im Bereich "
                        "(0;1)\r\nLebensdauerwert < 0\r\nRechtszensierung < 0")},
    };
    for (const Fall& f : faelle) {
        Extended eta = 7, etaU = 7;
        QString meldung;
        WeibayesKern(f.a, f.z, f.beta, f.niveau, eta, etaU, meldung);
        EXPECT_EQ(meldung, f.meldung);
        EXPECT_EQ(eta, 7);
        EXPECT_EQ(etaU, 7);
    }
}

// The lives are loaded unsorted, yet the result must equal the core's. Success also switches the
// model from type 6 to Weibull (2) and stores shape, scale and lower bound for later use.
TEST_F(WeibayesTest, SchaetzungSetztWeibullModell) {
    Laden({300, 100, 200}, {400, 400});
    AnalyseVorgabe->fSicherVor = 0.9L;
    AnalyseVorgabe->fIVert = 6;
    QString meldung;
    const Extended eta = WeibullBayesSchaetzung(meldung, 2);
    EXPECT_TRUE(meldung.isEmpty());
    EXPECT_EQ(RechenStatus, 0);
    EXPECT_NEAR(static_cast<double>(eta), kEta, 1e-9);
    EXPECT_EQ(AnalyseVorgabe->fIVert, 2);
    EXPECT_EQ(ParaRech->fPar1, 2);
    EXPECT_EQ(ParaRech->fPar2, eta);
    EXPECT_EQ(ParaRech->fPar3, 0);
    EXPECT_EQ(WeiBayesVorgabe.form, 2);
    EXPECT_EQ(WeiBayesVorgabe.skala, eta);
    EXPECT_NEAR(static_cast<double>(WeiBayesVorgabe.untergrenze), kEtaU, 1e-7);
}

// On failure the caller gets the undefined value and status 21, and the model type chosen before
// stays in force.
TEST_F(WeibayesTest, LeereStichprobeGibtStatus21) {
    Laden({});
    AnalyseVorgabe->fSicherVor = 0.9L;
    AnalyseVorgabe->fIVert = 6;
    QString meldung;
    EXPECT_TRUE(WertUndefiniert(WeibullBayesSchaetzung(meldung, 2)));
    EXPECT_EQ(meldung, QStringLiteral("Stichprobenumfang 0"));
    EXPECT_EQ(RechenStatus, 21);
    EXPECT_EQ(AnalyseVorgabe->fIVert, 6);
}

using ParameterSetzenTest = AuswertungTest;

TEST_F(ParameterSetzenTest, QuantilMitVorgegebenenParametern) {
    // Weibull shape 2, scale 100: F^-1(0.5) = 100 sqrt(ln 2); normal 10/2: 10 + 2
    // * 1.2815515655446004.
    EXPECT_NEAR(static_cast<double>(QuantilFuerParameter(2, 2, 100, 0, 0.5L)),
                100 * std::sqrt(std::log(2.0)), 1e-9);
    EXPECT_EQ(AnalyseVorgabe->fFrageSch, -1);
    EXPECT_EQ(AnalyseVorgabe->fPSchaetzVer, 4);
    EXPECT_NEAR(static_cast<double>(QuantilFuerParameter(6, 10, 2, 0, 0.9L)),
                10 + 2 * 1.2815515655446004, 1e-6);
    // A refused shape gives the undefined value and the box (shown when not quiet).
    Ruhemodus = false;
    EXPECT_TRUE(WertUndefiniert(QuantilFuerParameter(2, -1, 100, 0, 0.5L)));
    // Exactly one message also shows that the two valid calls before reported nothing.
    ASSERT_EQ(meldungen.size(), 1);
    EXPECT_TRUE(meldungen[0].startsWith(QStringLiteral("Ungültige Parametervorgaben\n"
                                                       "für gewählten Verteilungstyp !")));
}

TEST_F(ParameterSetzenTest, ErneuerungMitVorgabeRechnet) {
    int laeufe = 0;
    // The counter stands in for the renewal calculation, so the test sees only that it is started
    // once and which inputs were prepared for it.
    AuswertungsWeg.erneuerungsRechnung = [&] { ++laeufe; };
    ErneuMerk.IVer2M = 7; // remembered renewal settings must not replace the given F
    EXPECT_TRUE(VerteilungMitParameternSetzen(u'E', 2, 1.5L, 200, 0, 0, 1000, 30, 5));
    EXPECT_EQ(laeufe, 1);
    EXPECT_EQ(AnalyseVorgabe->fFrageSch, 5);
    EXPECT_EQ(AnalyseVorgabe->fIVer2, 2);
    EXPECT_EQ(AnalyseVorgabe->fMiNuZeit, 30);
    EXPECT_EQ(ErneuRech->fEWRep, 5);
    EXPECT_EQ(ErneuRech->fPa21, 1.5L);
    EXPECT_EQ(ErneuRech->fPa22, 200);
    EXPECT_EQ(AnalyseVorgabe->fMethSch2, u'P');
    // Weibull mean 200 Gamma(1 + 1/1.5) = 180.54905859 (scipy: weibull_min(1.5, scale=200).mean()).
    EXPECT_NEAR(static_cast<double>(ErneuRech->fEWErneu), 180.54905859, 1e-3);
}

} // namespace
