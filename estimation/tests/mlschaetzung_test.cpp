#include "schaetz_fixture.h"

#include "mlschaetzung.h"
#include "schaetzpunkte.h"

#include <cmath>

namespace {

using MLSchaetzungTest = SchaetzTest;

// Weibull references of R 4.2 survival::survreg(Surv(t, d) ~ 1, dist = "weibull"): shape =
// 1/scale, scale = exp(intercept); the bias-corrected pair solves the same equation with
// pi^2/(6 n b) added (R uniroot, tol 1e-14).
TEST_F(MLSchaetzungTest, WeibullMitFestemT0AufTestreihen) {
    struct Fall {
        Integer reihe;
        bool bias;
        Extended form, skala;
    } faelle[] = {
        {4, false, 3.5209855L, 270.4827265L},
        {4, true, 3.1092626L, 266.9647046L},
        {12, false, 1.9013584L, 1398.6205034L},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.reihe);
        // Only series 12 has a right-censored part.
        Stichprobe(Reihe(f.reihe), f.reihe == 12 ? Reihe(12, true) : std::vector<Extended>{});
        AnalyseVorgabe->fBiasKorr = f.bias;
        EXPECT_EQ(Schaetzen(2), 0);
        EXPECT_NEAR(ParaRech->fPar1, f.form, 2e-6);
        EXPECT_NEAR(ParaRech->fPar2, f.skala, 2e-4);
        EXPECT_EQ(ParaRech->fPar3, 0);
        EXPECT_TRUE(RechenStatusZulaessig()) << RechenStatus;
    }
}

TEST_F(MLSchaetzungTest, ExponentialUndNormalGeschlosseneFormen) {
    Stichprobe(Reihe(4));
    Schaetzen(1);
    EXPECT_NEAR(ParaRech->fPar1, 10.0L / 2427, 1e-15);
    EXPECT_TRUE(WertUndefiniert(ParaRech->fPar2));
    // Mean and the standard deviation with divisor n of test series 5 (R: mean(x),
    // sqrt(mean(x^2) - mean(x)^2)).
    Stichprobe(Reihe(5));
    Schaetzen(6, 0, 0);
    EXPECT_NEAR(ParaRech->fPar1, 159.5L, 1e-9);
    EXPECT_NEAR(ParaRech->fPar2, 90.9607058L, 1e-6);
    EXPECT_EQ(ParaRech->fPar3, 0);
}

TEST_F(MLSchaetzungTest, TypAusserhalbSetztStatus3) {
    Stichprobe(Reihe(4));
    AnalyseVorgabe->fIVert = 22;
    MLSchaetzung();
    EXPECT_EQ(RechenStatus, 3);
}

} // namespace
