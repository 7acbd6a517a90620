// The chi-square distribution and quantile to full precision, also for a million failures.
#include "statistik_fixture.h"

#include "chiquadrat.h"
#include "undefiniert.h"

#include <cmath>

using ChiQuadratTest = StatistikTest;

// References: for nu = 2k, F(x) = 1 - exp(-x/2) sum_{j<k} (x/2)^j / j!, evaluated with Python's
// decimal module at 60 digits.
TEST_F(ChiQuadratTest, VerteilungGegenPoissonSumme) {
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
            const Extended x = ChiQuadratQuantilGenau(nu, p);
            EXPECT_NEAR(ChiQuadratVerteilungGenau(nu, x), p, 1e-15L) << double(nu) << " " << double(p);
        }
    EXPECT_EQ(ChiQuadratQuantilGenau(0, 0.9L), 0);
    EXPECT_EQ(RechenStatus, 0);
    EXPECT_TRUE(WertUndefiniert(ChiQuadratQuantilGenau(4, 1)));
    EXPECT_EQ(RechenStatus, 96);
}
