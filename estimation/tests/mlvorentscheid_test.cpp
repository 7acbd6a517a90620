#include "schaetz_fixture.h"

#include "mlvorentscheid.h"

#include <cmath>
#include <vector>

namespace {

// The pre-decisions of the Weibull (2), extreme value II (12) and bathtub (21) fits must give
// the Extended results bit for bit: each sample is fitted with the pre-decisions off, with
// scalar double sums and with the vector sums, and the three results compared exactly.
class MLVorentscheidTest : public SchaetzTest {
protected:
    void TearDown() override {
        VorentscheidArt = TVorentscheidArt::Automatisch;
        SchaetzTest::TearDown();
    }

    struct TErgebnis {
        Extended par1, par2, par3;
        Integer status;
    };

    static bool Gleich(Extended a, Extended b) {
        return (a == b && std::signbit(a) == std::signbit(b)) || (std::isnan(a) && std::isnan(b));
    }

    // Fits `typ` on the loaded sample (p3Sch 2: t0 at 0, else the location search) all three
    // ways and expects identical results; returns the counts of the vector run.
    TVorentscheidZaehler AlleWege(Integer typ, Integer p3Sch, bool bias = false) {
        TErgebnis e[3];
        TVorentscheidZaehler zaehler;
        const TVorentscheidArt arten[3] = {TVorentscheidArt::Aus, TVorentscheidArt::Skalar,
                                           TVorentscheidArt::Automatisch};
        for (int i = 0; i < 3; ++i) {
            VorentscheidArt = arten[i];
            VorentscheidZaehler() = {};
            AnalyseVorgabe->fBiasKorr = bias;
            RechenStatus = 0;
            Schaetzen(typ, 0, p3Sch, 0);
            e[i] = {ParaRech->fPar1, ParaRech->fPar2, ParaRech->fPar3, RechenStatus};
            zaehler = VorentscheidZaehler();
        }
        for (int i = 1; i < 3; ++i) {
            SCOPED_TRACE(i);
            EXPECT_TRUE(Gleich(e[i].par1, e[0].par1))
                << double(e[i].par1) << " " << double(e[0].par1);
            EXPECT_TRUE(Gleich(e[i].par2, e[0].par2))
                << double(e[i].par2) << " " << double(e[0].par2);
            EXPECT_TRUE(Gleich(e[i].par3, e[0].par3));
            EXPECT_EQ(e[i].status, e[0].status);
        }
        return zaehler;
    }
};

std::vector<Extended> Folge(Integer n, Extended start, Extended faktor, Extended schritt) {
    std::vector<Extended> w;
    Extended x = start;
    for (Integer i = 0; i < n; ++i, x = x * faktor + schritt)
        w.push_back(x);
    return w;
}

TEST_F(MLVorentscheidTest, TestreihenZensiertUndMitBindungen) {
    struct Fall {
        const char* name;
        std::vector<Extended> a, r, l;
    } faelle[] = {
        {"Reihe 4", Reihe(4), {}, {}},
        {"Reihe 5", Reihe(5), {}, {}},
        {"Reihe 12 rechtszensiert", Reihe(12), Reihe(12, true), {}},
        // Ties: repeated values share one power in the Extended sums.
        {"Bindungen", {12, 12, 12, 30, 30, 45, 45, 45, 45, 80, 120, 120, 300}, {50, 50, 400}, {}},
        // A left-censored value moves the Weibull fit to the estimation points.
        {"linkszensiert", Reihe(5), {}, {20}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Stichprobe(f.a, f.r, f.l);
        for (Integer typ : {2, 12, 21})
            for (Integer p3Sch : {2, 0}) {
                SCOPED_TRACE(typ * 10 + p3Sch);
                const TVorentscheidZaehler z = AlleWege(typ, p3Sch);
                // The ordinary samples are decided mostly by the double sums.
                EXPECT_GT(z.schnell, z.genau);
            }
        AlleWege(2, 0, true);
    }
}

// Shapes at the ends of the Weibull bracket and a sample beyond the double range.
TEST_F(MLVorentscheidTest, ExtremeFormenUndRueckfall) {
    // Tightly packed values: no sign change up to 128, the bracket ends at 200.
    Stichprobe(Folge(20, 1000, 1, 0.001L));
    AlleWege(2, 2);
    EXPECT_NEAR(ParaRech->fPar1, 200, 1e-6);
    // Values over 25 decades: a shape near the lower end.
    Stichprobe(Folge(26, 1e-5L, 10, 0));
    AlleWege(2, 2);
    AlleWege(12, 2);
    AlleWege(21, 2);
    EXPECT_LT(ParaRech->fPar1, 0.2);
    // ln x near 58 and shapes up to 200: |b ln x| passes the range of the double sums, those
    // steps fall back to the Extended sums.
    Stichprobe(Folge(20, 1e25L, 1, 1e20L));
    const TVorentscheidZaehler z = AlleWege(2, 2);
    EXPECT_GT(z.genau, 0);
    EXPECT_GT(z.schnell, 0);
}

} // namespace
