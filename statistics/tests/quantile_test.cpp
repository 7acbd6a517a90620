// Quantiles against closed forms and scipy 1.10 ppf values (scipy.stats, computed once with
// /usr/bin/python3). Bisection results are compared within what their stop rule allows:
// |F - p| below M, so x within about M/f(x).
#include "verteilung_fixture.h"

#include "quantile.h"

#include <cmath>

using QuantilTest = VerteilungTest;

TEST_F(QuantilTest, GeschlosseneFormen) {
    EXPECT_NEAR(ParaQuantil(1, 0.01L, 0, 0, 0.5L), 69.3147L, 1e-4); // ln 2/0.01
    EXPECT_NEAR(ParaQuantil(2, 2, 100, 0, 0.1L), 32.459285L, 1e-6); // 100 sqrt(-ln 0.9)
    for (Extended p : {0.01L, 0.3L, 0.77L, 0.999L})
        EXPECT_NEAR(ParaQuantil(2, 1, 80, 3, p), ParaQuantil(1, 1 / 80.0L, 0, 3, p), 1e-12);
    EXPECT_NEAR(ParaQuantil(6, 10, 2, 0, 0.975L), 13.919927969080108L, 3e-6); // norm.ppf
    EXPECT_EQ(ParaQuantil(14, 2, 6, 1, 0.25L), 4);
    EXPECT_NEAR(ParaQuantil(21, -0.2L, 10, 0, BadewannenVerteilung(-0.2L, 10, 0, 5)), 5, 1e-12);
    EXPECT_NEAR(ParaQuantil(21, 0.5L, 10, 0, BadewannenVerteilung(0.5L, 10, 0, 4)), 4, 1e-12);
    EXPECT_EQ(RechenStatus, 0);
}

TEST_F(QuantilTest, WahrscheinlichkeitAusserhalbDesBereichs) {
    EXPECT_TRUE(WertUndefiniert(ParaQuantil(1, 0.01L, 0, 0, 1e-10L)));
    EXPECT_EQ(RechenStatus, 96);
    RechenStatus = 0;
    EXPECT_TRUE(WertUndefiniert(ParaQuantil(6, 0, 1, 0, 0.9999999991L)));
    EXPECT_EQ(RechenStatus, 96);
    RechenStatus = 0;
    EXPECT_NEAR(ParaQuantil(1, 0.01L, 0, 0, 1e-9L), 1e-7L, 1e-12);
    EXPECT_EQ(RechenStatus, 0);
    // The p test comes before the parameter answer is used.
    EXPECT_TRUE(WertUndefiniert(ParaQuantil(2, 250, 1, 0, 2)));
    EXPECT_EQ(RechenStatus, 96);
    RechenStatus = 0;
    EXPECT_EQ(ParaQuantil(2, 250, 1, 0, 0.5L), 0);
    EXPECT_EQ(RechenStatus, 21);
}

TEST_F(QuantilTest, BisektionenGegenScipy) {
    StichEin->fNa = 5;
    const struct {
        Integer typ;
        Extended par1, par2, t0, p, x, f; // f: density at x, for the x tolerance
        const char* quelle;
    } faelle[] = {
        {3, 2, 0, 0, 0.5L, 3.0763445089101045L, 0.33, "maxwell.ppf(0.5, scale=2)"},
        {4, 3, 0.5L, 0, 0.5L, 5.348120627447118L, 0.12, "gamma.ppf(0.5, 3, scale=2)"},
        {5, 2.5L, 0.2L, 0, 0.3L, 7.4997703318997662L, 0.06, "gamma.ppf(0.3, 2.5, scale=5)"},
        {5, 1000, 2, 0, 0.9L, 520.367154006845L, 0.0, "gamma.ppf(0.9, 1000, scale=0.5)"},
        {9, 3, 0.5L, 0, 0.6L, 5.49673540314219L, 0.1, "invgauss(2/3, scale=9).ppf(0.6)"},
        {19, 2.5L, 3.5L, 10, 0.25L, 37.390373031694196L, 0.01,
         "beta.ppf(0.25, 2.5, 3.5, loc=10, scale=100)"},
        {20, 2.5L, 3.5L, 0, 0.8L, 1.4096871614692896L, 0.2, "betaprime.ppf(0.8, 2.5, 3.5)"},
        {27, 0, 0, 0, 0.95L, 1.3580986393225505L, 0.27, "kstwobign.ppf(0.95)"},
        {28, 10, 0, 0, 0.9L, 15.987179172105265L, 0.0197, "chi2.ppf(0.9, 10)"},
        {30, 10, 0, 0, 0.975L, 2.2281388519649385L, 0.039, "t.ppf(0.975, 10)"},
    };
    for (const auto& c : faelle) {
        // M = 0.01/10^i for i decimals of p; inverse Gauss stops at |F - p| < 1e-4.
        const Extended m = c.typ == 9      ? 1e-4L
                           : c.p == 0.975L ? 1e-5L
                           : c.p == 0.95L  ? 1e-4L
                                           : 1e-3L;
        const Extended xq = ParaQuantil(c.typ, c.par1, c.par2, c.t0, c.p);
        const Extended tol = c.f > 0 ? 2.5L * m / c.f : 1e-4L * c.x;
        EXPECT_NEAR(xq, c.x, tol) << c.quelle;
        EXPECT_EQ(RechenStatus, 0) << c.quelle;
    }
}

TEST_F(QuantilTest, ToleranzOhneAusfaelle) {
    const Extended p = 0.123456789L;
    StichEin->fNa = 0;
    const Extended grob = ParaQuantil(4, 3, 0.5L, 0, p);
    EXPECT_LT(std::fabs(ErlangVerteilung(3, 0.5L, 0, grob) - p), 0.001L);
    StichEin->fNa = 3;
    const Extended fein = ParaQuantil(4, 3, 0.5L, 0, p);
    EXPECT_LT(std::fabs(ErlangVerteilung(3, 0.5L, 0, fein) - p), 1e-9L);
}

TEST_F(QuantilTest, FisherQuantilMitRichtigenFreiheitsgraden) {
    // Clopper-Pearson upper bound for 5 of 10 at 0.95: 6 F/(5 + 6 F) with F = F_0.95(12, 10);
    // scipy beta.ppf(0.95, 6, 5) = 0.77755889899187058, f.ppf(0.95, 12, 10) = 2.9129767215826394.
    StichEin->fNa = 1;
    const Extended f = ParaQuantil(29, 12, 10, 0, 0.95L);
    EXPECT_NEAR(f, 2.9129767215826394L, 3e-3);
    EXPECT_NEAR(6 * f / (5 + 6 * f), 0.777559L, 2e-4);
    EXPECT_NEAR(FisherVerteilung(12, 10, f), 0.95L, 1e-4);
    EXPECT_EQ(RechenStatus, 0);
}

TEST_F(QuantilTest, GestutzteNormalAmZulaessigkeitsrand) {
    // m/s = -10: the quantile lies just above the cut; truncnorm(10, inf, loc=-10).ppf(0.5) =
    // 0.0684118360814292.
    const Extended x = ParaQuantil(8, -10, 1, 0, 0.5L);
    EXPECT_NEAR(x, 0.0684118360814292L, 1e-3);
    EXPECT_EQ(RechenStatus, 0);
}

TEST_F(QuantilTest, BetaEinsAufNegativemBereich) {
    // The same beta I as in the scipy case above, shifted to [-110, -10].
    StichEin->fUGrSchaetz = -110;
    StichEin->fOGrSchaetz = -10;
    StichEin->fNa = 5;
    const Extended x = ParaQuantil(19, 2.5L, 3.5L, -110, 0.25L);
    EXPECT_NEAR(x, 37.390373031694196L - 10 - 110, 0.15);
    EXPECT_EQ(RechenStatus, 0);
}

TEST_F(QuantilTest, GammaUeber900InDenRaendern) {
    // Far in the tails the neighbouring Erlang values are 0 or 1: no InNo failure (status 59).
    EXPECT_NEAR(GammaVerteilung(1000, 1, 0, 500), 0, 1e-12);
    EXPECT_NEAR(GammaVerteilung(1000, 1, 0, 3000), 1, 1e-12);
    EXPECT_EQ(RechenStatus, 0);
}
