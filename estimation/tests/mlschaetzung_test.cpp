#include "schaetz_fixture.h"

#include "mlschaetzung.h"
#include "mlvorentscheid.h"
#include "schaetzpunkte.h"

#include <cmath>
#include <random>
#include <utility>
#include <vector>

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

// Maximum likelihood on test series 5 with t0 at 0, against R 4.2: optim (reltol 1e-14) of
// the log-likelihood of dlogis, dcauchy and the Gumbel density; the gamma shape from uniroot
// (tol 1e-14) of log(a) - digamma(a) = log(mean x) - mean(log x), rate a / mean x; the
// log-normal pair mean(log x), sd of log x with divisor n. Tolerances follow the stop rules of
// each iteration (1e-5 in the working scale); the gamma shape stops on a relative bracket of
// 1e-12, so there the eight digits of the reference set the tolerance.
TEST_F(MLSchaetzungTest, IterativeTypenAufTestreihe5) {
    struct Fall {
        Integer typ;
        Extended par1, par2, tol1, tol2;
    } faelle[] = {
        {17, 149.209123L, 90.764110L, 5e-3L, 5e-3L}, // logistic: mean, standard deviation
        {16, 126.745316L, 41.402013L, 2e-3L, 2e-3L}, // Cauchy: location, scale
        {11, 118.550989L, 69.663863L, 1e-3L, 1e-3L}, // extreme value I: location, scale
        {5, 2.70786894L, 0.01697723L, 1e-8L, 1e-8L}, // gamma: shape, rate
        {7, 4.87617813L, 0.72222347L, 1e-8L, 1e-8L}, // log-normal
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.typ);
        Stichprobe(Reihe(5));
        EXPECT_EQ(Schaetzen(f.typ, 0, 2, 0), 0);
        EXPECT_NEAR(ParaRech->fPar1, f.par1, f.tol1);
        EXPECT_NEAR(ParaRech->fPar2, f.par2, f.tol2);
        EXPECT_TRUE(RechenStatusZulaessig()) << RechenStatus;
    }
}

TEST_F(MLSchaetzungTest, TypAusserhalbSetztStatus3) {
    Stichprobe(Reihe(4));
    AnalyseVorgabe->fIVert = 22;
    MLSchaetzung();
    EXPECT_EQ(RechenStatus, 3);
}

} // namespace

namespace {

// n Weibull values of shape 1.7 and scale 637.5 from a fixed seed, by the inverse distribution
// function of 53-bit uniforms taken from the raw generator output.
std::vector<Extended> WeibullWerte(size_t n) {
    std::mt19937_64 zufall(20261217);
    std::vector<Extended> w(n);
    for (Extended& x : w) {
        const Extended u = (static_cast<Extended>(zufall() >> 11) + 0.5L) * 0x1p-53L;
        x = 637.5L * std::pow(-std::log1p(-u), 1 / 1.7L);
    }
    return w;
}

// The exact maximum-likelihood Weibull fit of complete values (shape, scale), written out
// independently of the program: Newton's method on the root of
// sum x^b ln x / sum x^b - 1/b - mean(ln x), which rises in b, then T = (mean x^b)^(1/b).
// Same pair as R survival::survreg(Surv(x) ~ 1, dist = "weibull") gives for complete data.
std::pair<Extended, Extended> WeibullMLGenau(const std::vector<Extended>& x) {
    const Extended n = static_cast<Extended>(x.size());
    std::vector<Extended> l(x.size());
    Extended mittelLn = 0;
    for (size_t i = 0; i < x.size(); ++i)
        mittelLn += l[i] = std::log(x[i]);
    mittelLn /= n;
    for (Extended& v : l)
        v -= mittelLn; // centred logarithms keep the powers near 1
    Extended b = 1, s0 = 0;
    for (int schritt = 0; schritt < 50; ++schritt) {
        Extended s1 = 0, s2 = 0;
        s0 = 0;
        for (Extended v : l) {
            const Extended p = std::exp(b * v);
            s0 += p;
            s1 += p * v;
            s2 += p * v * v;
        }
        const Extended g = s1 / s0 - 1 / b;
        const Extended ableitung = s2 / s0 - (s1 / s0) * (s1 / s0) + 1 / (b * b);
        const Extended neu = b - g / ableitung;
        if (std::fabs(neu - b) < 1e-16L * b) break;
        b = neu;
    }
    return {b, std::exp(mittelLn) * std::pow(s0 / n, 1 / b)};
}

} // namespace

// The option UmfMax decides when a sample is grouped: above the sample size every value
// enters the fit, which then is the exact maximum-likelihood fit.
TEST_F(MLSchaetzungTest, UmfMaxUeberDemUmfangGibtDenGenauenFit) {
    const std::vector<Extended> werte = WeibullWerte(20000);
    const auto [form, skala] = WeibullMLGenau(werte);
    // Below the sample size the classes decide the fit.
    Stichprobe(werte);
    EXPECT_EQ(Schaetzen(2), 0);
    EXPECT_GT(std::fabs(ParaRech->fPar1 - form), 1e-5L);
    // Above it: the shape within the bracket width 1e-7 at which the Weibull bisection stops,
    // the scale within what that width moves it.
    UmfMax = 30000;
    Stichprobe(werte);
    EXPECT_EQ(Schaetzen(2), 0);
    EXPECT_NEAR(ParaRech->fPar1, form, 1e-7L);
    EXPECT_NEAR(ParaRech->fPar2, skala, 1e-7L * skala);
}

// A sample above UmfMax is fitted from 100 classes; with each class's mass at its midpoint
// the Weibull fit of 10^6 values stays within 0.5 % of the exact fit of all values (at the
// lower class edges the shape was 5 % to 7 % low).
TEST_F(MLSchaetzungTest, KlassierteGrosseStichprobeNaheDemGenauenFit) {
    const std::vector<Extended> werte = WeibullWerte(1000000);
    const auto [form, skala] = WeibullMLGenau(werte);
    Stichprobe(werte);
    EXPECT_EQ(Schaetzen(2), 0);
    EXPECT_NEAR(ParaRech->fPar1, form, 5e-3L * form);
    EXPECT_NEAR(ParaRech->fPar2, skala, 5e-3L * skala);
}

// Gamma and Erlang with a large shape: the root of ln a - psi(a) = ln(mean x) - mean(ln x) for
// eight values near 100, from mpmath (findroot, 40 digits): a = 186.64203534618854200,
// rate a / mean x = 1.8571346800615775324. The Erlang stage count is its nearest integer.
TEST_F(MLSchaetzungTest, GammaMitGrosserForm) {
    Stichprobe({88, 93, 97, 100, 102, 104, 108, 112});
    EXPECT_EQ(Schaetzen(5), 0);
    EXPECT_NEAR(ParaRech->fPar1, 186.64203534618854200L, 1e-6L * 186.642L);
    EXPECT_NEAR(ParaRech->fPar2, 1.8571346800615775324L, 1e-6L * 1.857L);
    EXPECT_EQ(Schaetzen(4), 0);
    EXPECT_EQ(ParaRech->fPar1, 187);
    EXPECT_NEAR(ParaRech->fPar2, 187 / 100.5L, 1e-15L);
}

// The other fits with t0 at 0 on ten complete values, against references computed with mpmath
// (40 digits) from the equations of each method:
//  2 Weibull: root of sum x^b ln x / sum x^b - 1/b - mean ln x, T = (mean x^b)^(1/b);
//  3 Maxwell: a = sqrt(mean x^2 / 3);
//  8 normal cut at 0: root in mu of mu = mean - sigma phi(-mu/sigma)/(1 - Phi(-mu/sigma)) with
//    sigma^2 = mean x^2 - mu mean x (the likelihood equations);
//  9 inverse Gauss: lambda = 1/(mean(1/x) - 1/mean), a = sqrt(lambda), b = a / mean;
// 10 Birnbaum-Saunders: beta the root of beta^2 - beta (2r + K) + r (s + K) with s, r the
//    arithmetic and harmonic mean and K(beta) the harmonic mean of beta + x, alpha^2 = s/beta +
//    beta/r - 2; a = sqrt(beta)/alpha, b = 1/(alpha sqrt(beta));
// 12 extreme value II: root c of sum x^-c ln x / sum x^-c - mean ln x + 1/c, scale (mean
//    x^-c)^(-1/c); the fit halves [-100, 0] 15 times, so its shape is within 100/2^15 of the
//    root and its scale within what that moves the scale (27.645 .. 27.678);
// 13 Laplace: the median interpolated on the cumulative masses (x(5) for ten values) and the
//    mean absolute deviation from it;
// 14 uniform: smallest and largest value; 15 Pareto: c = 1/(mean ln x - ln min), s = min;
// 18 power: c = 1/(ln max - mean ln x), s = max;
// 21 bathtub: T = max and the c >= -1/2 that maximises n ln(2c + 1) - 1/2 sum ln(c^2 +
//    (2c + 1) x/T); the maximum is flat (second derivative -0.00265), so the walk, which
//    compares log-likelihoods near 7 in Extended, cannot place it closer than about 1e-7.
// The iterations that stop on a change of 1e-5 in the working scale (8, 10) get 1e-4.
// Weibull, extreme value II and bathtub run with and without their double pre-decisions.
TEST_F(MLSchaetzungTest, ReferenzenDerUebrigenTypen) {
    const std::vector<Extended> werte = {12, 17, 23, 31, 38, 46, 55, 67, 80, 98};
    struct Fall {
        Integer typ;
        Extended par1, par2, tol1, tol2;
    } faelle[] = {
        {2, 1.833930360560875405551L, 52.75985179905600971707L, 1e-7L, 1e-6L},
        {3, 31.09179956194237400385L, UndefiniertWert, 1e-15L, 0},
        {8, 40.32184230461157476929L, 31.89153436845959373593L, 1e-4L, 1e-4L},
        {9, 9.639181368071135923137L, 0.2064064532777545165554L, 1e-15L, 1e-17L},
        {10, 9.176141407557156238273L, 0.241300377462314472676L, 1e-4L, 1e-5L},
        {12, 1.56895293692790638806L, 27.66186590560388444473L, 3.06e-3L, 1.7e-2L},
        {13, 38, 22.5L, 1e-15L, 1e-15L},
        {14, 12, 98, 1e-15L, 1e-15L},
        {15, 0.8558872174885733778363L, 12, 1e-15L, 1e-15L},
        {18, 1.073326915109948763901L, 98, 1e-15L, 1e-15L},
        {21, 4.0668003647837947398L, 98, 3e-7L, 1e-15L},
    };
    for (const TVorentscheidArt art : {TVorentscheidArt::Automatisch, TVorentscheidArt::Aus}) {
        VorentscheidArt = art;
        for (const Fall& f : faelle) {
            SCOPED_TRACE(testing::Message() << "Typ " << f.typ << " Vorentscheid "
                                            << static_cast<int>(art));
            Stichprobe(werte);
            EXPECT_EQ(Schaetzen(f.typ), 0);
            EXPECT_NEAR(ParaRech->fPar1, f.par1, f.tol1);
            if (WertUndefiniert(f.par2))
                EXPECT_TRUE(WertUndefiniert(ParaRech->fPar2));
            else
                EXPECT_NEAR(ParaRech->fPar2, f.par2, f.tol2);
            EXPECT_TRUE(RechenStatusZulaessig()) << RechenStatus;
        }
    }
    VorentscheidArt = TVorentscheidArt::Automatisch;
}

// Beta II with t0 at 0 solves the likelihood equations psi(p) - psi(p+q) = -mean ln(1 + 1/x),
// psi(q) - psi(p+q) = -mean ln(1 + x); reference p, q from mpmath (findroot, 40 digits). The
// fit uses the program's seven-digit psi polynomial and a bisection to 1e-5 relative, which
// together leave it within 2e-5 relative of the exact root.
TEST_F(MLSchaetzungTest, BetaZweiGegenLikelihoodGleichungen) {
    Stichprobe({0.21L, 0.35L, 0.52L, 0.7L, 0.95L, 1.3L, 1.8L, 2.6L, 3.9L, 6.1L});
    EXPECT_EQ(Schaetzen(20), 0);
    EXPECT_NEAR(ParaRech->fPar1, 2.429899062117680287239L, 2e-5L * 2.43L);
    EXPECT_NEAR(ParaRech->fPar2, 2.18893155232761526912L, 2e-5L * 2.19L);
}

// Beta I spans the estimation range [0, 6.1], so the largest value sits on its upper end, where
// ln(1 - y) is taken as -100. Reference: mpmath (findroot, 40 digits) of psi(p + q) - psi(p) =
// -mean ln(x / 6.1), psi(p + q) - psi(q) = -mean ln(1 - x / 6.1) with -100 for x = 6.1. Were
// the top position left a rounding step below 1 (its ln(1 - y) near -44 then), p would come
// out about 37 % higher and q about twice as high. Tolerance as for beta II above.
TEST_F(MLSchaetzungTest, BetaEinsGegenLikelihoodGleichungenMitPunktAmRand) {
    Stichprobe({0.21L, 0.35L, 0.52L, 0.7L, 0.95L, 1.3L, 1.8L, 2.6L, 3.9L, 6.1L});
    EXPECT_EQ(Schaetzen(19), 0);
    EXPECT_NEAR(ParaRech->fPar1, 0.1791963656853608695254L, 2e-5L * 0.18L);
    EXPECT_NEAR(ParaRech->fPar2, 0.07134463806079874439129L, 2e-5L * 0.0713L);
}
