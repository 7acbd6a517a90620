#include "expln.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <limits>
#include <random>

namespace {

// Distance of a from the reference in units of the last place of the reference.
long double Ulps(long double a, long double ref) {
    return std::fabs(a - ref) / (std::fabs(ref) * std::numeric_limits<long double>::epsilon());
}

struct TFall {
    long double x, wert;
};

// References: Python's decimal module at 50 digits (exp() / ln() of the exact binary arguments).
TEST(ExpLn, TrifftReferenzwerte) {
    const TFall exp[] = {
        {1.0L, 2.7182818284590452353603e+0L},         {-1.0L, 3.6787944117144232159552e-1L},
        {0.5L, 1.6487212707001281468487e+0L},         {10.0L, 2.2026465794806716516958e+4L},
        {-745.5L, 1.7118422504935768395941e-324L},    {11000.0L, 1.7350058192777385096384e+4777L},
        {-11000.0L, 5.7636694291681836962728e-4778L}, {0x1p-33L, 1.0000000001164153218337e+0L},
        {-0.0078125L, 9.9221793826024351210594e-1L},
    };
    for (const auto& f : exp)
        EXPECT_LE(Ulps(ExpRechnen(f.x), f.wert), 1.0L) << "exp " << static_cast<double>(f.x);
    const TFall ln[] = {
        {2.0L, 6.9314718055994530941723e-1L},
        {10.0L, 2.3025850929940456840180e+0L},
        {0.75L, -2.8768207245178092743922e-1L},
        {1.5L - 0x1p-20L, 4.0546447232508466779195e-1L},
        {1.0L + 0x1p-33L, 1.1641532182015855087562e-10L},
        {1.0L - 0x1p-10L, -9.7703964782661278596808e-4L},
        {0x1p-1000L, -6.9314718055994530941723e+2L},
        {0x3p1000L, 6.9424579284861341910863e+2L},
        {123.5L, 4.8162411560680318866453e+0L},
    };
    for (const auto& f : ln)
        EXPECT_LE(Ulps(Ln(f.x), f.wert), 1.0L) << "ln " << static_cast<double>(f.x);
    EXPECT_EQ(Ln(1.0L), 0.0L);
    EXPECT_EQ(ExpRechnen(0.0L), 1.0L);
}

// Over the whole range the results stay within about one unit in the last place of the C
// library's, which is accurate to about one unit itself.
TEST(ExpLn, WieDieBibliothekUeberDenBereich) {
    std::mt19937_64 zufall(17);
    const std::pair<long double, long double> bereiche[] = {
        {-11350, 11350}, {-50, 50}, {-1, 1}, {-1e-3L, 1e-3L}};
    for (const auto& [von, bis] : bereiche) {
        std::uniform_real_distribution<long double> gleich(von, bis);
        for (int i = 0; i < 20000; ++i) {
            const long double x = gleich(zufall);
            ASSERT_LE(Ulps(ExpRechnen(x), std::exp(x)), 2.0L) << static_cast<double>(x);
            const long double y = std::exp(x); // positive arguments over the same spread
            ASSERT_LE(Ulps(Ln(y), std::log(y)), 2.5L) << static_cast<double>(y);
        }
    }
}

// What the fault watch of the fits relies on: the library's results and flags outside the
// plain range.
TEST(ExpLn, SonderfaelleWieDieBibliothek) {
    std::feclearexcept(FE_ALL_EXCEPT);
    EXPECT_TRUE(std::isinf(Ln(0.0L)) && Ln(0.0L) < 0);
    EXPECT_TRUE(std::fetestexcept(FE_DIVBYZERO));
    std::feclearexcept(FE_ALL_EXCEPT);
    EXPECT_TRUE(std::isnan(Ln(-1.0L)));
    EXPECT_TRUE(std::fetestexcept(FE_INVALID));
    std::feclearexcept(FE_ALL_EXCEPT);
    EXPECT_TRUE(std::isinf(ExpRechnen(20000.0L)));
    EXPECT_TRUE(std::fetestexcept(FE_OVERFLOW));
    std::feclearexcept(FE_ALL_EXCEPT);
    EXPECT_EQ(ExpRechnen(-20000.0L), 0.0L);
    EXPECT_TRUE(std::isnan(ExpRechnen(std::numeric_limits<long double>::quiet_NaN())));
    EXPECT_TRUE(std::isinf(Ln(std::numeric_limits<long double>::infinity())));
    const long double subnormal = std::numeric_limits<long double>::denorm_min() * 8;
    EXPECT_EQ(Ln(subnormal), std::log(subnormal));
    // Inside the plain range no fault flag is raised.
    std::feclearexcept(FE_ALL_EXCEPT);
    (void)ExpRechnen(11350.0L);
    (void)ExpRechnen(-11350.0L);
    (void)Ln(std::numeric_limits<long double>::min());
    (void)Ln(std::numeric_limits<long double>::max());
    EXPECT_FALSE(std::fetestexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW));
}

} // namespace
