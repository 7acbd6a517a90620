// The empirical curve of the distribution graphics: its number of points and its percent
// scaling, on a small complete sample.

#include "analyse_fixture.h"
#include "analyseobjekte.h"
#include "empirisch.h"
#include "optionswerte.h"
#include "stichprobeneingabe.h"
#include "vertgrafregeln.h"

#include <gtest/gtest.h>

namespace {

// The fixture exists for its TearDown: the test changes two globals that outlive the fixture
// object, so later tests would otherwise inherit fractions instead of percent and a coarse curve.
class VertGrafRegelnTest : public AnalyseTest {
protected:
    void TearDown() override
    {
        Ve_in_pro = true;
        ZeiKlaZaNeu = 299;
        AnalyseTest::TearDown();
    }
};

TEST_F(VertGrafRegelnTest, EmpiricalCurveHasTheDrawingPointsAndPercentScaling)
{
    std::vector<double> x, y;
    EXPECT_FALSE(EmpirischeKurve(0, x, y)) << "no sample";
    // The first four entries are the header, the last of them censoring kind 0; the four times
    // after it are plain failures.
    ASSERT_TRUE(StichprobeAusStringliste({"Probe", "", "h", "0", "10", "20", "30", "40"}, "Probe"));
    ASSERT_TRUE(EmpirischeVerteilungBerechnen());
    AnalyseVorgabe->fUGrZeich = 0;
    AnalyseVorgabe->fOGrZeich = 100;
    Ve_in_pro = true;
    ASSERT_TRUE(EmpirischeKurve(0, x, y));
    ASSERT_EQ(x.size(), 301u);
    EXPECT_EQ(x.front(), 0);
    EXPECT_DOUBLE_EQ(x.back(), 100);
    EXPECT_DOUBLE_EQ(y.back(), 100) << "all four failures below the upper limit, in percent";
    Ve_in_pro = false;
    ZeiKlaZaNeu = 9;
    ASSERT_TRUE(EmpirischeKurve(3, x, y));
    // The curve has two points more than ZeiKlaZaNeu: 299 gave 301 above, 9 gives 11.
    EXPECT_EQ(x.size(), 11u);
    // Kind 3 falls from 1 to 0 where kind 0 rises, here as a fraction because Ve_in_pro is off.
    EXPECT_DOUBLE_EQ(y.front(), 1);
    EXPECT_DOUBLE_EQ(y.back(), 0);
}

} // namespace
