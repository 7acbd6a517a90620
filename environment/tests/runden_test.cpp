// The three rounding rules and the environment's routines that apply them at exact halves.
#include "runden.h"

#include "bildschirm.h"
#include "dateiwerkzeuge.h"
#include "dienstoptionen.h"

#include <climits>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace {

// Every x below is exact in binary, so the halves are true halves. Halves to even keep the even
// neighbour; halves away from zero take the neighbour of larger magnitude; cutting drops the
// fraction toward zero.
TEST(Runden, EachRuleAtHalvesAndBesideThem) {
    struct Fall {
        Extended x, gerade, weg, abgeschnitten;
    };
    const Fall faelle[] = {
        {0.5L, 0, 1, 0},       {1.5L, 2, 2, 1},         {2.5L, 2, 3, 2},
        {3.5L, 4, 4, 3},       {-0.5L, 0, -1, 0},       {-1.5L, -2, -2, -1},
        {-2.5L, -2, -3, -2},   {2.4375L, 2, 2, 2},      {2.5625L, 3, 3, 2},
        {-2.75L, -3, -3, -2},  {4096.5L, 4096, 4097, 4096}, {4097.5L, 4098, 4098, 4097},
        {7, 7, 7, 7},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(RundenGerade(f.x), f.gerade) << static_cast<double>(f.x);
        EXPECT_EQ(RundenWeg(f.x), f.weg) << static_cast<double>(f.x);
        EXPECT_EQ(Abschneiden(f.x), f.abgeschnitten) << static_cast<double>(f.x);
        // The double forms give the same answers.
        const double d = static_cast<double>(f.x);
        EXPECT_EQ(RundenGerade(d), static_cast<double>(f.gerade)) << d;
        EXPECT_EQ(RundenWeg(d), static_cast<double>(f.weg)) << d;
        EXPECT_EQ(Abschneiden(d), static_cast<double>(f.abgeschnitten)) << d;
        EXPECT_EQ(RundenGeradeInt(f.x), static_cast<int>(f.gerade)) << d;
        EXPECT_EQ(RundenGeradeInt64(f.x), static_cast<Int64>(f.gerade)) << d;
    }
    // Beyond double's 53 bits Extended still holds the half: 2^53 + 0.5 goes to the even 2^53.
    const Extended gross = 9007199254740992.5L;
    EXPECT_EQ(RundenGerade(gross), 9007199254740992.0L);
    EXPECT_EQ(RundenWeg(gross), 9007199254740993.0L);
}

TEST(Runden, IntegerFormsRefuseWhatTheTypeCannotHold) {
    EXPECT_EQ(RundenGeradeInt(std::numeric_limits<Extended>::quiet_NaN()), 0);
    EXPECT_EQ(RundenGeradeInt(std::numeric_limits<Extended>::infinity()), 0);
    EXPECT_EQ(RundenGeradeInt(3e9L), 0);
    EXPECT_EQ(RundenGeradeInt(2147483647.4L), INT_MAX);
    EXPECT_EQ(RundenGeradeInt(2147483647.5L), 0) << "2^31 is one beyond";
    EXPECT_EQ(RundenGeradeInt(-2147483648.5L), INT_MIN) << "the even neighbour is -2^31";
    EXPECT_EQ(RundenGeradeInt(-2147483649.5L), 0);
    EXPECT_EQ(RundenGeradeInt64(std::numeric_limits<Extended>::quiet_NaN()), 0);
    EXPECT_EQ(RundenGeradeInt64(1e19L), 0);
    EXPECT_EQ(RundenGeradeInt64(-9223372036854775808.0L), std::numeric_limits<Int64>::min());
    EXPECT_EQ(RundenGeradeInt64(9007199254740993.5L), 9007199254740994LL);
}

// Scaled and converted sizes are rounded with halves to even; only the integer multiply-divide
// of `DPIGroesseSkalieren` (and the glyph cells) takes halves away from zero.
TEST(Runden, ScalingAndConversionsAtHalves) {
    DienstOptionen = {};
    struct Fall {
        int wert, dpi, gerundet;
    };
    // 120 dpi is 125 %: 10 -> 12.5 -> 12, 14 -> 17.5 -> 18, 6 -> 7.5 -> 8, 2 -> 2.5 -> 2.
    const Fall runden[] = {{10, 120, 12}, {14, 120, 18}, {6, 120, 8}, {2, 120, 2}};
    for (const Fall& f : runden) EXPECT_EQ(SkaliertRunden(f.wert, f.dpi), f.gerundet) << f.wert;
    // 144 dpi: 15 x 1.5 = 22.5 -> 23 and 17 x 1.5 = 25.5 -> 26, both away from zero.
    EXPECT_EQ(DPIGroesseSkalieren(15, 0, 144), 23);
    EXPECT_EQ(DPIGroesseSkalieren(17, 0, 144), 26);
    // 2.54 x 25 = 63.5 -> 64 (even), 2.54 x 75 = 190.5 -> 190 (even), 2.54 x 175 = 444.5 -> 444.
    EXPECT_EQ(ZollNachMetrisch(25), 64);
    EXPECT_EQ(ZollNachMetrisch(75), 190);
    EXPECT_EQ(ZollNachMetrisch(175), 444);
    // 11 / size x 60 = 660 / size: 8 gives 82.5 -> 82, 24 gives 27.5 -> 28.
    EXPECT_EQ(SchriftFaktor(8), 82);
    EXPECT_EQ(SchriftFaktor(24), 28);
}

} // namespace
