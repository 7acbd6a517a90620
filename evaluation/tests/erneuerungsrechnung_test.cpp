#include "erneuerung_fixture.h"
#include "erneuerungsrechnung.h"
#include "rechenstatus.h"
#include "undefiniert.h"

#include <cmath>
#include <limits>

namespace {

// Renewal presets: F1 the residual life of F at age 0, constant restoration time `reparatur`.
class ErneuerungTest : public ErneuerungsFixture {
protected:
    void SetUp() override {
        ErneuerungsFixture::SetUp();
        AnalyseVorgabe->fOGrZeich = 300;
    }
    // Life F of type `typ`; mean and variance given (undefined: taken from the table).
    void Leben(Integer typ, Extended p1, Extended p2, Extended mittel, Extended varianz) {
        AnalyseVorgabe->fIVer2 = typ;
        ErneuRech->fPa21 = p1;
        ErneuRech->fPa22 = p2;
        ErneuRech->fPa23 = 0;
        ErneuRech->fEWErneu = mittel;
        ErneuRech->fStreuErneu = varianz;
    }
    void Frage(Integer frage) {
        AnalyseVorgabe->fFrageSch = frage;
        ErneuerungsRechnung();
    }
};

TEST_F(ErneuerungTest, ExponentialRenewalFunctionIsLinearInAndBeyondTheTable) {
    Leben(1, 0.01L, 0, 100, 10000);
    Frage(5);
    ASSERT_TRUE(RechenStatusZulaessig()) << RechenStatus;
    for (Extended t : {10.0L, 50.0L, 200.0L, 700.0L, 1300.0L})
        EXPECT_NEAR(ErneuerungsfunktionWert(0, t), t / 100, 0.005L * t / 100) << double(t);
    EXPECT_EQ(ErneuerungsfunktionWert(0, -1), 0);
    EXPECT_EQ(ErneuerungsdichteWert(-1), 0);
    EXPECT_NEAR(ErneuerungsdichteWert(300), 0.01L, 5e-5L);
    // From twice the table end on the function is t/mu exactly.
    const Extended ende = ErneuerungsRechnungAktuell().Tabellenende;
    EXPECT_EQ(ErneuerungsfunktionWert(0, 2.5L * ende), 2.5L * ende / 100);
    EXPECT_NEAR(ErneuerungsfunktionWert(0, 1.5L * ende), 1.5L * ende / 100, 0.01L);
    // The horizon of the table is left in the drawing limit.
    EXPECT_EQ(AnalyseVorgabe->fOGrZeich, ErneuerungsRechnungAktuell().Horizont);
}

// Closed forms: Erlang-2 with stage rate m (m = 2/100 = 0.02 for mean 100),
// H = m t/2 - 1/4 + exp(-2 m t)/4; uniform(0, 1) H(t) = e^t - 1 for t <= 1. With failures in the
// sample the quantiles that bound the tables are exact; without, the core stops them at
// |F - p| < 0.001 and the tables lose up to 1e-3 of mass.
TEST_F(ErneuerungTest, RenewalFunctionMatchesClosedForms) {
    struct Fall {
        Integer typ;
        Extended p1, p2, mittel, varianz, t, h;
        Integer status, ausfaelle;
        Extended toleranz;
    };
    const Fall faelle[] = {
        {4, 2, 0.02L, 100, 5000, 100, 0.754579L, 0, 1, 0.002L},
        {4, 2, 0.02L, 100, 5000, 200, 1.750084L, 0, 1, 0.002L},
        {4, 2, 0.02L, 100, 5000, 500, 4.750000L, 0, 1, 0.002L},
        {4, 2, 0.02L, 100, 5000, 500, 4.750000L, 0, 0, 0.01L},
        {14, 0, 1, 0.5L, 1.0L / 12, 0.5L, 0.648721L, 50, 0, 0.005L},
        {14, 0, 1, 0.5L, 1.0L / 12, 1, 1.718282L, 50, 0, 0.005L},
    };
    for (const Fall& f : faelle) {
        StatusZuruecksetzen();
        StichEin->fNa = f.ausfaelle;
        Leben(f.typ, f.p1, f.p2, f.mittel, f.varianz);
        Frage(5);
        EXPECT_EQ(RechenStatus, f.status) << f.typ;
        EXPECT_NEAR(ErneuerungsfunktionWert(0, f.t), f.h, f.toleranz * f.h)
            << f.typ << " " << double(f.t) << " " << f.ausfaelle;
    }
}

// Exponential life (rate 0.01) and exponential restoration (rate 0.02): by Laplace transform
// H(t) = t/150 + (1 - exp(-0.03 t))/9, so H(100) = 0.772246 and H(300) = 2.111097.
TEST_F(ErneuerungTest, RestorationDistributionEntersTheCycle) {
    StichEin->fNa = 1;
    Leben(1, 0.01L, 0, 100, 10000);
    AnalyseVorgabe->fRepSch = false;
    AnalyseVorgabe->fIVer3 = 1;
    ErneuRech->fPa31 = 0.02L;
    ErneuRech->fEWRep = 50;
    ErneuRech->fStreuRep = 2500;
    Frage(5);
    ASSERT_TRUE(RechenStatusZulaessig()) << RechenStatus;
    const TErneuerungsRechnung& r = ErneuerungsRechnungAktuell();
    EXPECT_EQ(r.Zyklusmittel, 150);
    EXPECT_NEAR(ErneuerungsfunktionWert(0, 100), 0.772246L, 0.005L * 0.772246L);
    EXPECT_NEAR(ErneuerungsfunktionWert(0, 300), 2.111097L, 0.005L * 2.111097L);
}

// Exponential life (rate 0.01) after a failure-free 50: H(t) = sum_k P(50 k + Gamma(k, 0.01)
// <= t), summed in closed form (integer shape); the table starts at 50 and the continuation
// follows t/150 - 5/18.
TEST_F(ErneuerungTest, RenewalFunctionWithFailureFreePeriod) {
    StichEin->fNa = 1;
    Leben(1, 0.01L, 0, 150, 10000);
    ErneuRech->fPa23 = 50;
    Frage(5);
    ASSERT_TRUE(RechenStatusZulaessig()) << RechenStatus;
    EXPECT_EQ(ErneuRech->fUgrH, 50);
    EXPECT_EQ(ErneuerungsfunktionWert(0, 49), 0);
    const Extended t[] = {100, 300, 600, 1000, 5000};
    const Extended soll[] = {0.393469L, 1.722223L, 3.722222L, 6.388889L, 33.055556L};
    for (int i = 0; i < 5; ++i)
        EXPECT_NEAR(ErneuerungsfunktionWert(0, t[i]), soll[i], 0.005L * soll[i]) << double(t[i]);
}

// A restoration more than ten times finer than the life becomes a point mass at its mean, so
// the cycle density is the life table shifted by that mean.
TEST_F(ErneuerungTest, FineRestorationBecomesAPointMass) {
    Leben(1, 0.01L, 0, 100, 10000);
    AnalyseVorgabe->fRepSch = false;
    AnalyseVorgabe->fIVer3 = 1;
    ErneuRech->fPa31 = 1;
    ErneuRech->fEWRep = 1;
    ErneuRech->fStreuRep = 1;
    Frage(5);
    ASSERT_TRUE(RechenStatusZulaessig()) << RechenStatus;
    const TErneuerungsRechnung& r = ErneuerungsRechnungAktuell();
    EXPECT_EQ(r.UntergrenzeZyklus, 1);
    EXPECT_EQ(r.PunkteZyklus, 201);
    EXPECT_EQ(r.Zyklusmittel, 101);
    EXPECT_NEAR(ListeWertLesen(r.DichteZyklus, 10), 0.01L * std::exp(-10 * r.SchrittF / 100),
                1e-4L);
}

TEST_F(ErneuerungTest, NegativeLocationStartsTheTableAtZeroWithMeanCorrection) {
    Leben(6, 30, 30, 10, 900);
    ErneuRech->fPa23 = -20;
    Frage(5);
    ASSERT_TRUE(RechenStatusZulaessig()) << RechenStatus;
    const TErneuerungsRechnung& r = ErneuerungsRechnungAktuell();
    EXPECT_EQ(r.UntergrenzeZyklus, 0);
    EXPECT_NE(r.Mittelkorrektur, 0);
    EXPECT_EQ(r.Zyklusmittel, 10 + r.Mittelkorrektur);
}

// A trigonometric series with c0 = 1 on [0, 1] is the uniform density: H(t) = e^t - 1. Series
// limits do not follow the quantile probability, so the spread is 1 and the status 50.
TEST_F(ErneuerungTest, SeriesLifeDistribution) {
    AnalyseVorgabe->fMethSch2 = u'N';
    AnalyseVorgabe->fIVer2 = 1;
    NipaRech->fUGrNop2 = 0;
    NipaRech->fOGrNop2 = 1;
    NipaRech->fRei2 = 0;
    NipaRech->fAnfVer2 = 0;
    ErneuReihenKoeffizienten[2][0] = 1;
    ErneuRech->fEWErneu = 0.5L;
    ErneuRech->fStreuErneu = 1.0L / 12;
    Frage(5);
    EXPECT_EQ(RechenStatus, 50);
    EXPECT_NEAR(ErneuerungsfunktionWert(0, 0.5L), 0.648721L, 0.005L * 0.648721L);
    EXPECT_NEAR(ErneuerungsfunktionWert(0, 1), 1.718282L, 0.005L * 1.718282L);
    EXPECT_EQ(AnalyseVorgabe->fIVert, 0); // the borrowed series model is given back
}

TEST_F(ErneuerungTest, MeanFromTheTableWhenNotGiven) {
    StichEin->fNa = 1;
    Leben(4, 2, 0.02L, UndefiniertWert, UndefiniertWert);
    Frage(5);
    ASSERT_TRUE(RechenStatusZulaessig());
    EXPECT_NEAR(ErneuRech->fEWErneu, 100, 0.5);
    EXPECT_NEAR(ErneuRech->fStreuErneu, 5000, 100);
    EXPECT_NEAR(ErneuerungsfunktionWert(0, 200), 1.750084L, 0.005L);
}

TEST_F(ErneuerungTest, WideSpreadGivesStatus56AndNoTable) {
    // Log-normal with sigma 3: the 0.999999-quantile is far beyond 100 times the 0.99-quantile.
    Leben(7, 0, 3, std::exp(4.5L), 1e6);
    Frage(5);
    EXPECT_EQ(RechenStatus, 56);
    EXPECT_TRUE(ErneuerungsdichteTabelle().empty());
}

TEST_F(ErneuerungTest, AgeBeyondTheQuantileIsLoweredWithStatus51) {
    Leben(1, 0.01L, 0, 100, 10000);
    AnalyseVorgabe->fMiNuZeit = 1000;
    Frage(5);
    EXPECT_EQ(RechenStatus, 51);
    EXPECT_NEAR(AnalyseVorgabe->fMiNuZeit, 100 * std::log(100.0L), 1e-6L); // 0.99-quantile
    EXPECT_EQ(ErneuRech->fMiNuVor, 1000);
    // The run went on: memoryless life, H is still t/100.
    EXPECT_NEAR(ErneuerungsfunktionWert(0, 300), 3, 0.015L);
}

// A(t) = 1 - H(t) + H(t - 10) for exponential life (rate 0.01) and repair 10:
// A(5) = exp(-0.05); A(20) = 1 - [F(20) + (F(10) - 0.1 exp(-0.1))] + F(10) = 0.909215.
TEST_F(ErneuerungTest, AvailabilityWithConstantRepair) {
    Leben(1, 0.01L, 0, 100, 10000);
    ErneuRech->fEWRep = 10;
    Frage(7);
    ASSERT_TRUE(RechenStatusZulaessig()) << RechenStatus;
    EXPECT_NEAR(ErneuRech->fDauerVer, 100.0L / 110, 1e-12L);
    EXPECT_NEAR(MomentanVerfuegbarkeitWert(5), 0.951229L, 0.005L * 0.951229L);
    EXPECT_NEAR(MomentanVerfuegbarkeitWert(20), 0.909215L, 0.005L * 0.909215L);
    // The settled tail is pinned to the steady state.
    EXPECT_NEAR(MomentanVerfuegbarkeitWert(1e6), 100.0L / 110, 1e-6L);
    // The cycle starts 10 later: the density settles at 1/110 and H follows the delayed
    // renewal asymptote (t - 100)/110 + (sigma^2 + mu^2)/(2 mu^2) = 9.095041 at t = 1000.
    EXPECT_NEAR(ErneuerungsdichteWert(1000), 1.0L / 110, 1e-3L / 110);
    EXPECT_NEAR(ErneuerungsfunktionWert(0, 1000), 9.095041L, 0.001L * 9.095041L);
    EXPECT_EQ(MomentanVerfuegbarkeitWert(0), 1);
    EXPECT_TRUE(WertUndefiniert(MomentanVerfuegbarkeitWert(-1)));
    // Interval availability: the running mean lies between A(t) and 1.
    const Extended t = 100;
    EXPECT_GT(IntervallVerfuegbarkeitWert(t), MomentanVerfuegbarkeitWert(t));
    EXPECT_LT(IntervallVerfuegbarkeitWert(t), 1);
}

// A time point that is NaN (a failed computation upstream) has no value in any table.
TEST_F(ErneuerungTest, NaNTimePointHasNoValue) {
    Leben(1, 0.01L, 0, 100, 10000);
    ErneuRech->fEWRep = 10;
    Frage(7);
    ASSERT_TRUE(RechenStatusZulaessig()) << RechenStatus;
    const Extended nan = std::numeric_limits<Extended>::quiet_NaN();
    for (Extended w : {ErneuerungsdichteWert(nan), ErneuerungsfunktionWert(0, nan),
                       ErneuerungsfunktionWert(1, nan), RueckwaertsRekurrenzWert(nan),
                       VorwaertsRekurrenzWert(nan), MomentanVerfuegbarkeitWert(nan),
                       IntervallVerfuegbarkeitWert(nan), RestlebensdauerWert(u'V', nan),
                       RestnutzungsdauerWert(nan)})
        EXPECT_EQ(w, UndefiniertWert); // not NaN, and not the value at 0
}

// Exponential life, no restoration: both recurrence times are exponential,
// P(B <= x) = 1 - exp(-x/100) below t0 and 1 from t0 on.
TEST_F(ErneuerungTest, FiniteRecurrenceTimesOfExponentialLife) {
    Leben(1, 0.01L, 0, 100, 10000);
    AnalyseVorgabe->fRekurZeit = 200;
    Frage(6);
    ASSERT_TRUE(RechenStatusZulaessig()) << RechenStatus;
    EXPECT_FALSE(ErneuRech->fRekAsym);
    EXPECT_NEAR(ErneuRech->fP0, 0, 1e-12L);
    for (Extended x : {20.0L, 100.0L, 150.0L}) {
        const Extended soll = 1 - std::exp(-x / 100);
        EXPECT_NEAR(RueckwaertsRekurrenzWert(x), soll, 0.01L * soll) << double(x);
        EXPECT_NEAR(VorwaertsRekurrenzWert(x), soll, 0.01L * soll) << double(x);
    }
    EXPECT_EQ(RueckwaertsRekurrenzWert(200), 1);
    EXPECT_TRUE(WertUndefiniert(VorwaertsRekurrenzWert(-1)));
}

// Task availability in the steady state: (1/mu) * integral_y^inf R = (100/110) exp(-y/100).
TEST_F(ErneuerungTest, TaskAvailabilityInTheSteadyState) {
    Leben(1, 0.01L, 0, 100, 10000);
    ErneuRech->fEWRep = 10;
    Frage(10);
    ASSERT_TRUE(RechenStatusZulaessig()) << RechenStatus;
    EXPECT_TRUE(ErneuRech->fRekAsym);
    EXPECT_NEAR(ErneuRech->fDauerVer, 10.0L / 110, 1e-12L); // share of time in restoration
    for (Extended y : {0.0L, 50.0L, 200.0L}) {
        const Extended soll = 100.0L / 110 * std::exp(-y / 100);
        EXPECT_NEAR(VorwaertsRekurrenzWert(y), soll, 0.01L * soll) << double(y);
    }
}

// Beyond the renewal horizon both recurrence times take the steady-state form
// 10/110 + (100/110)(1 - exp(-x/100)) (exponential life, repair 10).
TEST_F(ErneuerungTest, SteadyStateRecurrenceTimes) {
    Leben(1, 0.01L, 0, 100, 10000);
    ErneuRech->fEWRep = 10;
    AnalyseVorgabe->fRekurZeit = 1e6;
    Frage(6);
    ASSERT_TRUE(RechenStatusZulaessig()) << RechenStatus;
    EXPECT_TRUE(ErneuRech->fRekAsym);
    EXPECT_NEAR(RueckwaertsRekurrenzWert(0), 10.0L / 110, 1e-15L);
    for (Extended x : {50.0L, 250.0L}) {
        const Extended soll = 10.0L / 110 + 100.0L / 110 * (1 - std::exp(-x / 100));
        EXPECT_NEAR(VorwaertsRekurrenzWert(x), soll, 0.005L * soll);
        EXPECT_EQ(RueckwaertsRekurrenzWert(x), VorwaertsRekurrenzWert(x));
    }
}

TEST_F(ErneuerungTest, ResidualLifeDistributionOfExponentialLife) {
    Leben(1, 0.01L, 0, 100, 10000);
    AnalyseVorgabe->fMiNuZeit = 50;
    Frage(20);
    ASSERT_TRUE(RechenStatusZulaessig()) << RechenStatus;
    EXPECT_NEAR(RestlebensdauerWert(u'V', 100), 1 - std::exp(-1.0L), 0.005L);
    EXPECT_NEAR(RestlebensdauerWert(u'd', 100), 0.01L * std::exp(-1.0L), 0.01L * 0.0036788L);
    EXPECT_TRUE(WertUndefiniert(RestlebensdauerWert(u'V', -1)));
    EXPECT_EQ(RestlebensdauerWert(u'V', 1e9), 1);
    EXPECT_EQ(RestlebensdauerWert(u'D', 1e9), 0);
    EXPECT_EQ(AnalyseVorgabe->fMiNuZeit, 50); // the caller's age again
}

// Mean residual life: exponential 100 everywhere; Weibull shape 2, scale 1:
// Gamma(1.5) = 0.886227 at age 0, e * sqrt(pi)/2 * erfc(1) = 0.378936 at age 1.
// Median residual life of the exponential: 100 ln 2 = 69.3147.
TEST_F(ErneuerungTest, ResidualLifePrognosis) {
    struct Fall {
        Integer typ;
        Extended p1, p2, lage, mittel, varianz, art, alter, soll;
    };
    const Fall faelle[] = {
        {1, 0.01L, 0, 0, 100, 10000, 2, 0, 100},
        {1, 0.01L, 0, 0, 100, 10000, 2, 700, 100},
        {1, 0.01L, 0, 0, 100, 10000, 0.5L, 300, 69.3147L},
        // Failure-free 50: below the start the first value plus the distance to the start.
        {1, 0.01L, 0, 50, 150, 10000, 2, 20, 130},
        {2, 2, 1, 0, 0.886227L, 0.214602L, 2, 0, 0.886227L},
        {2, 2, 1, 0, 0.886227L, 0.214602L, 2, 1, 0.378936L},
    };
    for (const Fall& f : faelle) {
        StatusZuruecksetzen();
        Leben(f.typ, f.p1, f.p2, f.mittel, f.varianz);
        ErneuRech->fPa23 = f.lage;
        AnalyseVorgabe->fQuMRest = f.art;
        Frage(21);
        ASSERT_TRUE(RechenStatusZulaessig()) << RechenStatus;
        EXPECT_NEAR(RestnutzungsdauerWert(f.alter), f.soll, 0.005L * f.soll)
            << f.typ << " " << double(f.alter);
    }
    // Beyond the point where F reached 0.999999 (age 3.72) no residual life is left, and the
    // prognosis ends with its table (twice that age).
    EXPECT_TRUE(WertUndefiniert(RestnutzungsdauerWert(5)));
    EXPECT_TRUE(WertUndefiniert(RestnutzungsdauerWert(100)));
    EXPECT_TRUE(WertUndefiniert(RestnutzungsdauerWert(-1)));
}

TEST_F(ErneuerungTest, BadStatusOrUnlistedQuestionComputesNothing) {
    Leben(1, 0.01L, 0, 100, 10000);
    RechenStatus = 3;
    Frage(5);
    EXPECT_EQ(RechenStatus, 3);
    EXPECT_TRUE(ErneuerungsdichteTabelle().empty());
    StatusZuruecksetzen();
    Frage(15);
    EXPECT_EQ(RechenStatus, 0);
    EXPECT_TRUE(ErneuerungsdichteTabelle().empty());
}

TEST_F(ErneuerungTest, RunGivesTheBorrowedModelBack) {
    AnalyseVorgabe->fIVert = 6;
    ParaRech->fPar1 = 7;
    ParaRech->fPar2 = 8;
    ParaRech->fPar3 = 9;
    Leben(1, 0.01L, 0, 100, 10000);
    Frage(7);
    EXPECT_EQ(AnalyseVorgabe->fIVert, 6);
    EXPECT_EQ(ParaRech->fPar1, 7);
    EXPECT_EQ(ParaRech->fPar3, 9);
}

// The planning time search through a stand-in count: confidence exp(-t/100) falls with the
// planning time, so the answer for 0.5 is 100 ln 2.
TEST_F(ErneuerungTest, PlanningTimeSearchBisectsToTheConfidence) {
    Leben(1, 0.01L, 0, 100, 10000);
    Integer gesehen = -1;
    ErsatzteilzahlKern.installieren([&] {
        gesehen = AnalyseVorgabe->fFrageSch;
        ErneuRech->fSicherErneu = std::exp(-ErneuRech->fPlanungsZeit / 100);
    });
    ErneuRech->fSicherErneu = 0.5L;
    Frage(4);
    ASSERT_TRUE(RechenStatusZulaessig()) << RechenStatus;
    EXPECT_EQ(gesehen, 2);
    // The search stops once the confidence is within 1e-5 of the target: 0.002 in time.
    EXPECT_NEAR(ErneuRech->fPlanungsZeit, 69.3147L, 3e-3L);
    EXPECT_EQ(ErneuRech->fSicherErneu, 0.5L);
    EXPECT_EQ(AnalyseVorgabe->fFrageSch, 4);
}

TEST_F(ErneuerungTest, MaintenanceQuestionsCallTheirKernelsWithoutRestoration) {
    Leben(2, 2, 100, 88.6227L, 2146.02L);
    ErneuRech->fEWRep = 10;
    AnalyseVorgabe->fOGrZeich = 500;
    AnalyseVorgabe->fHRepZet = 3;
    QStringList aufrufe;
    Extended horizont = 0;
    StrategieKurveKern.installieren([&] {
        aufrufe << "Kurve";
        AnalyseVorgabe->fWartArt = u'A';
    });
    InstandhaltungsOptimumKern.installieren([&] {
        aufrufe << "Optimum";
        horizont = AnalyseVorgabe->fOGrZeich;
        EXPECT_EQ(ErneuRech->fEWRep, 0);
        EXPECT_TRUE(AnalyseVorgabe->fRepSch);
        EXPECT_EQ(AnalyseVorgabe->fRepDauer, 3);
        EXPECT_EQ(Integer(AusfallTabelle().size()), ErneuerungsRechnungAktuell().PunkteZyklus + 1);
    });
    Frage(9);
    EXPECT_EQ(aufrufe, QStringList({"Kurve", "Optimum"}));
    EXPECT_EQ(horizont, 1e301L);
    EXPECT_EQ(AnalyseVorgabe->fOGrZeich, 500);
    EXPECT_EQ(AnalyseVorgabe->fWartArt, u'A');
    aufrufe.clear();
    Frage(8);
    EXPECT_EQ(aufrufe, QStringList({"Optimum"}));
}

TEST_F(ErneuerungTest, UnconnectedCountReportsStatus3) {
    Leben(1, 0.01L, 0, 100, 10000);
    ErneuRech->fPlanungsZeit = 100;
    Frage(0);
    EXPECT_EQ(RechenStatus, 3);
}

TEST_F(ErneuerungTest, SparePartSeriesOfMeansIsRoundedAndStaysInsideTheArray) {
    Leben(1, 0.01L, 0, 100, 10000);
    AnalyseVorgabe->fFrageSch = 5;
    ErneuRech->fAnzObjekt = 1.234L;
    ErneuRech->fPlanungsZeit = 300;
    ErneuerungsWerte.assign(2, -1);
    ErsatzteilReiheRechnen(true, 3, 2);
    ASSERT_EQ(ErneuerungsWerte.size(), 2u);
    EXPECT_EQ(ErneuerungsWerte[0], std::nearbyint(123.0L) / 100); // 1.234 -> 1.23
    EXPECT_NEAR(ErneuerungsWerte[1], 2.47L, 1e-12L);
    EXPECT_EQ(ErneuRech->fPlanungsZeit, 300);
}

} // namespace
