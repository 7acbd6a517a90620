// Special functions against closed forms and scipy 1.10 values (computed once with
// /usr/bin/python3: scipy.special.gamma/psi, scipy.stats.norm.cdf/ppf, scipy.optimize.brentq).
#include "statistik_fixture.h"

#include "spezialfunktionen.h"

#include <cfenv>
#include <cmath>

using SpezialfunktionenTest = StatistikTest;

TEST_F(SpezialfunktionenTest, ExpBegrenztUndToleranterVergleich) {
    EXPECT_EQ(ExpBegrenzt(-11351), 0);
    EXPECT_EQ(ExpBegrenzt(20000), std::exp(11350.0L));
    EXPECT_EQ(ExpBegrenzt(1), std::exp(1.0L));
    EXPECT_TRUE(KleinerGleichTolerant(100.0000000000005L, 100));
    EXPECT_FALSE(KleinerGleichTolerant(100.000000000002L, 100));
    EXPECT_TRUE(KleinerGleichTolerant(-99.9999999999995L, -100)); // bound -99.999999999999
    EXPECT_TRUE(KleinerGleichTolerant(5e-15L, 0));
    EXPECT_EQ(KleinWertNullen(9e-9L), 0);
    EXPECT_EQ(KleinWertNullen(-2e-8L), -2e-8L);
}

TEST_F(SpezialfunktionenTest, FloorToleriertDarstellungsfehler) {
    const struct {
        Extended x;
        Int64 erwartet;
    } faelle[] = {{12345.999999999999999L, 12346},
                  {-0.5L, -1},
                  {0.5L, 0},
                  {-3, -3},
                  {-2.5L, -3},
                  {0, 0},
                  {7.9999L, 7},
                  {9999999999999.0L, 9999999999999}};
    for (const auto& f : faelle) {
        RechenStatus = 0;
        EXPECT_EQ(Floor(f.x), f.erwartet) << double(f.x);
        EXPECT_EQ(RechenStatus, 0);
    }
    EXPECT_EQ(Floor(1e14L), 0);
    EXPECT_EQ(RechenStatus, 66);
}

TEST_F(SpezialfunktionenTest, AbgerundetIstFloor) {
    // Reference: the exact floor of each value (std::floor gives the same).
    const struct {
        Extended x, erwartet;
    } faelle[] = {{2.5L, 2},
                  {-2.5L, -3},
                  {3, 3},
                  {-3, -3},
                  {0.49L, 0},
                  {-0.49L, -1},
                  {1e-30L, 0},
                  {-1e-30L, -1},
                  {1e17L + 3, 1e17L + 3},
                  {-1e25L, -1e25L},
                  {7.999999999999999999L, 7}};
    for (const auto& f : faelle)
        EXPECT_EQ(Abgerundet(f.x), f.erwartet) << double(f.x);
    EXPECT_TRUE(std::signbit(Abgerundet(-0.0L)));
    EXPECT_FALSE(std::signbit(Abgerundet(0.0L)));
}

TEST_F(SpezialfunktionenTest, GammaFunktion) {
    bool ok = false;
    // Polynomial of Gamma(1+t) with six-digit coefficients: relative error about 3e-7.
    EXPECT_NEAR(GammaFunktion(ok, 5), 24, 24 * 5e-7);
    EXPECT_TRUE(ok);
    EXPECT_NEAR(GammaFunktion(ok, 4.7L), 15.431411600047438L, 15.43 * 5e-7);
    EXPECT_NEAR(GammaFunktion(ok, 0.3L), 2.9915689876875908L, 2.99 * 5e-7);
    EXPECT_NEAR(GammaFunktion(ok, 0.5L), std::sqrt(3.1415926535897932385L), 1.78 * 5e-7);
    for (Extended x : {0.0L, 600.0L, -2.0L, std::nanl("")}) {
        EXPECT_EQ(GammaFunktion(ok, x), 1) << double(x);
        EXPECT_FALSE(ok);
    }
    EXPECT_EQ(RechenStatus, 0);
}

TEST_F(SpezialfunktionenTest, PsiFunktionUndUmkehrung) {
    bool ok = false;
    EXPECT_NEAR(PsiFunktion(ok, 1), -0.5772156L, 1e-7);
    EXPECT_TRUE(ok);
    EXPECT_NEAR(PsiFunktion(ok, 0.25L), -4.2274535333762655L, 1e-6);
    EXPECT_NEAR(PsiFunktion(ok, 3.7L), 1.1671535393615113L, 1e-6);
    EXPECT_NEAR(PsiFunktion(ok, 1000), std::log(1000.0L), 1e-18);
    // 505 lies in the blend zone: the midpoint of psi(505) and ln(505).
    EXPECT_NEAR(PsiFunktion(ok, 505), 6.2240632163877994L, 1e-6);
    for (Extended x : {-3.0L, 0.0L, std::nanl("")}) {
        EXPECT_NEAR(PsiFunktion(ok, x), 0.42278433509846713L, 1e-6) << double(x); // psi(2)
        EXPECT_FALSE(ok);
    }

    EXPECT_EQ(PsiUmkehr(7), std::exp(7.0L));
    EXPECT_NEAR(PsiUmkehr(1.1671535393615113L), 3.7L, 3.7 * 2e-6);
    EXPECT_NEAR(PsiUmkehrIntervall(1.1671535393615113L, 1, 10), 3.7L, 3.7 * 2e-6);
    EXPECT_EQ(RechenStatus, 0);
    // psi(x) = -1e12 needs x below the gamma range: the bisection cannot close.
    EXPECT_TRUE(WertUndefiniert(PsiUmkehr(-1e12L)));
    EXPECT_EQ(RechenStatus, 4);
}

TEST_F(SpezialfunktionenTest, NormalverteilungUndQuantil) {
    // The five-coefficient tail approximation is good to 7.5e-8 absolute.
    EXPECT_NEAR(StandardNormalVerteilung(1), 0.84134474606854293L, 1e-7);
    EXPECT_NEAR(StandardNormalVerteilung(-2.5L), 0.0062096653257761323L, 1e-7);
    EXPECT_NEAR(StandardNormalVerteilung(4), 0.99996832875816688L, 1e-7);
    // InNo inverts that approximation: 7.5e-8/phi(z) in z, a relative 1e-4 far in the tail.
    EXPECT_NEAR(InNo(0.975L), 1.959963984540054L, 2e-6);
    EXPECT_NEAR(InNo(0.05L), -1.6448536269514729L, 2e-6);
    EXPECT_NEAR(InNo(1e-9L), -5.9978070150076865L, 1e-3);
    EXPECT_NEAR(InNo(1 - 1e-9L), 5.9978070150076865L, 1e-3);
    // norm.ppf(1e-30) = -11.46402468844361: tiny p keep their digits.
    EXPECT_NEAR(InNo(1e-30L), -11.46402468844361L, 5e-3);
    // The approximated Phi steps by 1e-9 at 0, so 0.5 maps to within about 1e-9 of 0.
    EXPECT_NEAR(InNo(0.5L), 0, 2e-9);
    EXPECT_EQ(RechenStatus, 0);
    for (Extended p : {1.0L, 0.0L, -0.2L}) {
        RechenStatus = 0;
        EXPECT_EQ(InNo(p), 0);
        EXPECT_EQ(RechenStatus, 59);
    }
}

TEST_F(SpezialfunktionenTest, Rundungen) {
    EXPECT_EQ(AutoNachkommastellen(5), 3);
    EXPECT_EQ(AutoNachkommastellen(0.5L), 3);
    EXPECT_EQ(AutoNachkommastellen(0.05L), 4);
    EXPECT_EQ(AutoNachkommastellen(-2e-6L), 8);
    EXPECT_EQ(AutoNachkommastellen(0), 12);
    EXPECT_EQ(AutoNachkommastellen(1000), 2);
    EXPECT_EQ(AutoNachkommastellen(250000), 0);
    EXPECT_EQ(AufStellenRunden(-1, 1234.5L), 1230);
    EXPECT_EQ(AufStellenRunden(-2, 1251), 1300);
    EXPECT_EQ(AufStellenRunden(0, 1234.5L), 0);
    // Tens with halves to even (122.5 -> 122, 123.5 -> 124); tens with halves away from zero.
    EXPECT_EQ(AufStellenRunden(-1, 1225), 1220);
    EXPECT_EQ(AufStellenRunden(-1, 1235), 1240);
    EXPECT_EQ(AufZehnerpotenzRunden(1, 25), 30);
    EXPECT_EQ(AufZehnerpotenzRunden(1, 35), 40);
    EXPECT_EQ(AufZehnerpotenzRunden(1, -45), -50);
    EXPECT_EQ(AufZehnerpotenzRunden(1, -25), -30);
    EXPECT_EQ(AufZehnerpotenzRunden(1, 24.9L), 20);
    EXPECT_EQ(AufZehnerpotenzRunden(1, 0), 0);
    EXPECT_NEAR(AufZehnerpotenzRunden(-2, 0.125L), 0.13L, 1e-15);
    EXPECT_EQ(std::fegetround(), FE_TONEAREST);
}

TEST_F(SpezialfunktionenTest, WeibullSkalaSuchen) {
    // Roots of the rectangle-rule equation by scipy.optimize.brentq.
    Extended g = 0;
    WeibullSkalaSuchen(g, 2, 1.5L);
    EXPECT_NEAR(g, 0.718571007858L, 2e-7);
    WeibullSkalaSuchen(g, 0.5L, 2);
    EXPECT_NEAR(g, 0.377988090582L, 2e-7);
    EXPECT_EQ(RechenStatus, 0);
    WeibullSkalaSuchen(g, 0, 2);
    EXPECT_TRUE(WertUndefiniert(g));
    EXPECT_EQ(RechenStatus, StatusIterationsGrenze);
}

// ln x - psi(x) against mpmath (log(x) - digamma(x), 30 digits), from the pole region to
// where the difference is a small part of ln x.
TEST(LnMinusPsiTest, GegenMpmath) {
    const struct {
        Extended x, wert;
    } faelle[] = {
        {0.01L, 95.95571527188058312944L},  {0.5L, 1.270362845461478170024L},
        {1, 0.5772156649015328606065L},     {7.3L, 0.07005401251635934670648L},
        {15.9L, 0.03177603905041198393995L}, {186.64L, 0.002681346394525903852128L},
        {10000, 0.0000500008333333325L},
    };
    for (const auto& f : faelle)
        EXPECT_NEAR(LnMinusPsi(f.x), f.wert, 2e-18L * f.wert) << static_cast<double>(f.x);
    EXPECT_TRUE(WertUndefiniert(LnMinusPsi(0)));
    EXPECT_TRUE(WertUndefiniert(LnMinusPsi(std::nanl(""))));
}
