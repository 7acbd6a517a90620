// The chi-square distribution and quantile to full precision, also for a million failures.
#include "statistik_fixture.h"

#include "chiquadrat.h"
#include "undefiniert.h"

#include <cmath>

using ChiQuadratTest = StatistikTest;

// References: for nu = 2k, F(x) = 1 - exp(-x/2) sum_{j<k} (x/2)^j / j!, evaluated with Python's
// decimal module at 60 digits.
TEST_F(ChiQuadratTest, VerteilungGegenPoissonSumme) {
    // Worked example for the first row: nu = 2 leaves one term of the sum, so F(3) = 1 - exp(-1.5)
    // = 0.77687. The last rows stand for k = 900000.
    const struct {
        Extended nu, x, f;
    } faelle[] = {
        {2, 3, 0.776869839851570171066719529L},
        {20, 10.85L, 0.049979953108901096937350044L},
        {20, 33.92L, 0.973329025624115436102403281L},
        {2000, 1900, 0.055054686230738034494762944L},
        {2000, 2100, 0.941328888622681922902223045L},
        {1800000, 1797000, 0.056862841234913936188283133L},
        {1800000, 1803000, 0.943016677096718183387217298L},
    };
    for (const auto& f : faelle) {
        const Extended wert = ChiQuadratVerteilungGenau(f.nu, f.x);
        // The allowed error grows with the degrees of freedom: about 1e-15 for nu = 2, about
        // 1.8e-12 for nu = 1800000.
        EXPECT_NEAR(wert, f.f, 1e-15L * (1 + f.nu / 1000)) << double(f.nu) << " " << double(f.x);
    }
    EXPECT_EQ(ChiQuadratVerteilungGenau(4, 0), 0);
    EXPECT_EQ(RechenStatus, 0);
}

TEST_F(ChiQuadratTest, QuantilGeschlossenUndUmkehrung) {
    // Two degrees of freedom: -2 ln(1 - p).
    for (Extended p : {0.05L, 0.5L, 0.95L, 1e-6L, 0.999999L})
        EXPECT_NEAR(ChiQuadratQuantilGenau(2, p), -2 * std::log1p(-p), 1e-15L * (1 - std::log1p(-p)))
            << double(p);
    for (Extended nu : {1.0L, 3.0L, 20.0L, 2001.0L, 1800000.0L})
        for (Extended p : {0.0333L, 0.5L, 0.9333L}) {
            // Odd degrees of freedom have no finite sum to compare with, so the quantile is put
            // back into the distribution function and must return p.
            const Extended x = ChiQuadratQuantilGenau(nu, p);
            EXPECT_NEAR(ChiQuadratVerteilungGenau(nu, x), p, 1e-15L) << double(nu) << " " << double(p);
        }
    // Zero degrees of freedom is a permitted case with quantile 0 and leaves the status alone. For
    // p = 1 the quantile would be infinite, which gives the undefined value and status 96.
    EXPECT_EQ(ChiQuadratQuantilGenau(0, 0.9L), 0);
    EXPECT_EQ(RechenStatus, 0);
    EXPECT_TRUE(WertUndefiniert(ChiQuadratQuantilGenau(4, 1)));
    EXPECT_EQ(RechenStatus, 96);
}

// References: scipy 1.10.1 `scipy.stats.f.ppf(p, d1, d2)` and `scipy.special.betainc(a, b, x)`;
// closed forms: F(2, 2) has F(x) = x / (1 + x), and I_x(a, 1) = x^a.
TEST_F(ChiQuadratTest, FQuantilUndBetaVerhaeltnis) {
    const struct {
        Extended d1, d2, p, x;
    } quantile[] = {
        {4, 10, 0.975L, 4.46834157822528L},  {4, 10, 0.025L, 0.11307253037371257L},
        {2, 38, 0.95L, 3.2448183607328076L}, {60, 2, 0.5L, 1.426092553945771L},
        {1, 1, 0.999L, 405284.0679028485L},  {22, 2, 0.05L, 0.2904142858480998L},
    };
    for (const auto& q : quantile) {
        const Extended x = FQuantilGenau(q.d1, q.d2, q.p);
        // The tolerance is relative because the quantiles run from about 0.11 to over 405000. The
        // way back is checked absolutely, since it ends in a probability.
        EXPECT_NEAR(x, q.x, 1e-12L * q.x) << double(q.d1) << " " << double(q.d2);
        EXPECT_NEAR(FVerteilungGenau(q.d1, q.d2, x), q.p, 1e-16L);
    }
    // Solving p = x / (1 + x) for x gives p / (1 - p). For p = 0.999999 that is 999999, and the
    // tolerance becomes 1e-17 * 1e6 = 1e-11.
    for (Extended p : {1e-9L, 0.3L, 0.999999L})
        EXPECT_NEAR(FQuantilGenau(2, 2, p), p / (1 - p), 1e-17L * (1 + p / (1 - p)));
    // The last row follows from the closed form: 0.9^3 = 0.729.
    const struct {
        Extended a, b, x, i;
    } beta[] = {
        {2.5L, 3.5L, 0.3L, 0.2967529892956661L},
        {0.5L, 0.5L, 1e-6L, 0.0006366198784709247L},
        {200, 300, 0.41L, 0.6776281647721865L},
        {3, 1, 0.9L, 0.729L},
    };
    // scipy's double evaluation loses a few digits with the shapes.
    for (const auto& b : beta)
        EXPECT_NEAR(BetaVerhaeltnisGenau(b.a, b.b, b.x, 1 - b.x), b.i,
                    2e-15L * (1 + (b.a + b.b) / 50))
            << double(b.a);
    EXPECT_EQ(RechenStatus, 0);
    for (Extended p : {0.0L, 1.0L, -0.5L}) {
        // Cleared in each round, so that the 96 checked below comes from this call and not from
        // the one before.
        RechenStatus = 0;
        EXPECT_TRUE(WertUndefiniert(FQuantilGenau(3, 4, p)));
        EXPECT_EQ(RechenStatus, 96);
    }
    RechenStatus = 0;
    // Unlike the chi-square quantile, the F quantile treats zero degrees of freedom as an error.
    EXPECT_TRUE(WertUndefiniert(FQuantilGenau(0, 4, 0.5L)));
    EXPECT_EQ(RechenStatus, 96);
}
