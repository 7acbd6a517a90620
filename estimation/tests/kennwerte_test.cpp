#include "statistik_fixture.h"

#include "kennwerte.h"
#include "undefiniert.h"

#include <cmath>

namespace {

class KennwerteTest : public StatistikTest {
protected:
    static void Modell(Integer typ, Extended p1, Extended p2, Extended t0 = 0) {
        AnalyseVorgabe->fIVert = typ;
        ParaRech->fPar1 = p1;
        ParaRech->fPar2 = p2;
        ParaRech->fPar3 = t0;
        RechenStatus = 0;
        ParKennwerte();
    }
};

constexpr Extended U = UndefiniertWert;

} // namespace

// Reference values: closed forms of each distribution (exponential, normal, log-normal,
// logistic, inverse Gauss), scipy 1.10 for Weibull (weibull_min.mean(2, scale=10)), Gumbel
// (gumbel_r.stats), beta prime (betaprime.stats(2, 2.5)) and the bathtub moments (numerical
// integration of its density with scipy.integrate.quad). A tolerance covers the program's
// rounded constants (cumulants to eight decimals, the six-digit gamma polynomial).
TEST_F(KennwerteTest, Referenzwerte) {
    struct Fall {
        Integer typ;
        Extended p1, p2, t0;
        Extended ew, streu, schiefe, exzess, modal, tol;
    };
    const Fall faelle[] = {
        {1, 0.5L, 0, 0, 2, 4, 2, 6, 0, 1e-15L},
        {1, 0.5L, 0, 10, 12, 4, 2, 6, 10, 1e-15L},
        {2, 1, 10, 0, 10, 100, 2, 6, 0, 1e-5L},
        {2, 2, 10, 0, 8.862269254527579L, U, U, U, 7.0710678119L, 1e-6L},
        {6, 5, 2, 0, 5, 4, 0, 0, 5, 1e-15L},
        {7, 0, 0.5L, 0, 1.1331484530668263L, 0.3646958540123865L, U, U, std::exp(-0.25L), 1e-12L},
        {11, 0, 1, 0, 0.5772156649015329L, 1.6449340668482264L, 1.1395470994046486L, 2.4L, 0,
         1e-7L},
        {17, 0, 1, 0, 0, 1, 0, 1.2L, 0, 1e-7L},
        {9, 2, 1, 0, 2, 2, U, U, 1, 1e-12L},
        {21, 0, 10, 0, 10.0L / 3, 8.88888888888902L, 0.6388765649999294L, U, 0, 1e-9L},
        {21, -0.25L, 10, 0, 4.166666666666667L, 8.472222222222223L, 0.33926786553023L, U, 0, 1e-9L},
        {20, 2, 2.5L, 0, 1.3333333333333333L, 6.222222222222222L, U, U, 1.0L / 3.5L, 1e-12L},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << "Typ " << f.typ << " P1 " << static_cast<double>(f.p1));
        Modell(f.typ, f.p1, f.p2, f.t0);
        EXPECT_EQ(RechenStatus, 0);
        auto pruefe = [&](Extended soll, Extended ist, const char* name) {
            if (WertUndefiniert(soll)) return;
            EXPECT_NEAR(static_cast<double>(ist), static_cast<double>(soll),
                        static_cast<double>(f.tol * std::max<Extended>(1, std::fabs(soll))))
                << name;
        };
        pruefe(f.ew, ParaRech->fEW, "fEW");
        pruefe(f.streu, ParaRech->fStreu, "fStreu");
        pruefe(f.schiefe, ParaRech->fSchiefe, "fSchiefe");
        pruefe(f.exzess, ParaRech->fExzess, "fExzess");
        pruefe(f.modal, ParaRech->fModal, "fModal");
    }
}

TEST_F(KennwerteTest, ExponentialAlleKennwerte) {
    Modell(1, 0.5L, 0);
    EXPECT_NEAR(ParaRech->fStandAb, 2, 1e-15);
    EXPECT_NEAR(ParaRech->fVariaKoeff, 1, 1e-15);
    EXPECT_NEAR(ParaRech->fEta3, 24, 1e-12);
    EXPECT_NEAR(ParaRech->fEta4, 120, 1e-11);
    EXPECT_EQ(ParaRech->fModal, 0);
}

TEST_F(KennwerteTest, NichtExistierendeMomente) {
    // Beta II with P2 = 2.5: mean and variance exist, the higher moments do not.
    Modell(20, 2, 2.5L);
    EXPECT_FALSE(WertUndefiniert(ParaRech->fEW));
    EXPECT_FALSE(WertUndefiniert(ParaRech->fStreu));
    EXPECT_TRUE(WertUndefiniert(ParaRech->fSchiefe));
    EXPECT_TRUE(WertUndefiniert(ParaRech->fExzess));
    EXPECT_TRUE(WertUndefiniert(ParaRech->fEta3));
    EXPECT_TRUE(WertUndefiniert(ParaRech->fEta4));

    // Student t with 4 degrees of freedom: variance 4 / 2 = 2, excess undefined.
    Modell(30, 4, 0);
    EXPECT_NEAR(ParaRech->fStreu, 2, 1e-15);
    EXPECT_TRUE(WertUndefiniert(ParaRech->fExzess));

    // Cauchy has only a mode; the location is absorbed into P1.
    Modell(16, 3, 1, 2);
    EXPECT_TRUE(WertUndefiniert(ParaRech->fEW));
    EXPECT_EQ(ParaRech->fModal, 5);
    EXPECT_EQ(ParaRech->fPar1, 5);
    EXPECT_EQ(ParaRech->fPar3, 0);

    // A mean at 0 leaves the coefficient of variation undefined; symmetric: skewness 0.
    Modell(6, 0, 1);
    EXPECT_TRUE(WertUndefiniert(ParaRech->fVariaKoeff));
    EXPECT_EQ(ParaRech->fSchiefe, 0);
}

// Extreme value II: a gamma argument the gamma function rejects gives no moment, instead of
// the substitute value 1 (6 / P1 just below 1 makes 1 - 6 / P1 about 5e-10).
TEST_F(KennwerteTest, ExtremwertZweiAchtetGammaGueltigkeit) {
    Modell(12, 6.000000003L, 1);
    EXPECT_EQ(RechenStatus, 0);
    EXPECT_FALSE(WertUndefiniert(ParaRech->fEW));
    EXPECT_TRUE(WertUndefiniert(ParaRech->fEta4));
}

// The uniform model keeps its parameters: a second call gives the same values (mean of the
// support P1 + t0 .. P2 + t0).
TEST_F(KennwerteTest, GleichverteilungAendertKeineParameter) {
    for (int aufruf = 0; aufruf < 3; ++aufruf) {
        Modell(14, 2, 6, 10);
        EXPECT_EQ(ParaRech->fPar1, 2);
        EXPECT_EQ(ParaRech->fPar2, 6);
        EXPECT_EQ(ParaRech->fPar3, 10);
        EXPECT_NEAR(ParaRech->fEW, 14, 1e-15);
        EXPECT_NEAR(ParaRech->fStreu, 16.0L / 12, 1e-15);
    }
}

// Beta I lives on the estimation range: mean and mode are measured from its lower end.
TEST_F(KennwerteTest, BetaEinsAufDemSchaetzbereich) {
    StichEin->fUGrSchaetz = 10;
    StichEin->fOGrSchaetz = 20;
    Modell(19, 2, 3);
    EXPECT_NEAR(ParaRech->fEW, 14, 1e-15);                  // 10 + 10 * 2 / 5
    EXPECT_NEAR(ParaRech->fStreu, 100 * 6.0L / 150, 1e-14); // 100 * ab / ((a+b)^2 (a+b+1))
    EXPECT_NEAR(ParaRech->fModal, 10 + 10.0L / 3, 1e-14);
}

TEST_F(KennwerteTest, UnbekannterTypAendertNichts) {
    Modell(1, 0.5L, 0);
    for (Integer typ : {0, 22, 31, 37}) {
        Modell(typ, 1, 1);
        EXPECT_EQ(RechenStatus, 3);
        EXPECT_NEAR(ParaRech->fEW, 2, 1e-15);
    }
}

TEST_F(KennwerteTest, MomenteAusKumulanten) {
    // Poisson(2): every cumulant is 2, raw moments 2, 6, 22, 94.
    TMomentFeld k{};
    TMomentFeld m{};
    for (int i = 1; i <= 4; ++i)
        k[static_cast<size_t>(i)] = 2;
    m[5] = 7;
    MomenteAusKumulanten(4, k, m);
    EXPECT_EQ(m[1], 2);
    EXPECT_EQ(m[2], 6);
    EXPECT_EQ(m[3], 22);
    EXPECT_EQ(m[4], 94);
    EXPECT_EQ(m[5], 7);
}

TEST_F(KennwerteTest, FunktionswertVerteiltNachTyp) {
    AnalyseVorgabe->fIVert = 6;
    ParaRech->fPar1 = 0.5L;
    // Exponential F(1) = 1 - exp(-0.5) with the current parameters; the preset type stays.
    EXPECT_NEAR(Funktionswert(u'V', 1, 1), 1 - std::exp(-0.5L), 1e-15);
    EXPECT_EQ(AnalyseVorgabe->fIVert, 6);
    EXPECT_TRUE(WertUndefiniert(Funktionswert(u'V', 25, 1)));
    EXPECT_EQ(RechenStatus, 3);
}
