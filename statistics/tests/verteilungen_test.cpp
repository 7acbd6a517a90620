// Distribution functions by type and the dispatcher. Reference values are closed forms or
// scipy 1.10 (scipy.stats, computed once with /usr/bin/python3); the call that produced each
// row is named in its comment.
#include "verteilung_fixture.h"

#include "parameterbereiche.h"
#include "quantile.h"
#include "spezialfunktionen.h"
#include "verteilungstypen.h"

#include <cmath>
#include <limits>
#include <vector>

namespace {

constexpr Extended kE1 = 0.36787944117144232160L; // exp(-1)

struct Referenz {
    Integer typ;
    Extended par1, par2, t0, x;
    Extended vf, f; // F(x), f(x)
    Extended tolF;  // absolute tolerance of F
    Extended tolf;  // relative tolerance of f
    const char* quelle;
};

// Tolerances follow the engine's approximations: Phi 7.5e-8 absolute, Gamma polynomial
// 3e-7 relative, beta series 1e-5 absolute, Cornish-Fisher interpolation above shape 900.
const Referenz kReferenzen[] = {
    {1, 0.02L, 0, 5, 100, 1 - std::exp(-1.9L), 0.02L * std::exp(-1.9L), 1e-15L, 1e-15L,
     "closed form"},
    {2, 2.5L, 100, 10, 80, 1 - std::exp(-std::pow(0.7L, 2.5L)),
     2.5L / 100 * std::pow(0.7L, 1.5L) * std::exp(-std::pow(0.7L, 2.5L)), 1e-15L, 1e-14L,
     "closed form"},
    {3, 2, 0, 0, 3, 0.47783281046460857L, 0.29141459024825644L, 3e-7L, 1e-9L,
     "maxwell.cdf/pdf(3, scale=2)"},
    {4, 3, 0.5L, 0, 4, 0.32332358381693654L, 0.1353352832366127L, 1e-15L, 1e-14L,
     "gamma(3, scale=2) at 4"},
    {5, 2.5L, 0.2L, 1, 10, 0.39168670791853127L, 0.060058224104495059L, 1e-6L, 1e-6L,
     "gamma(2.5, scale=5) at 9"},
    {5, 2.5L, 0.2L, 1, 120, 0.99999999571358678L, 8.0547221187365397e-10L, 1e-9L, 1e-6L,
     "gamma(2.5, scale=5) at 119"},
    {5, 0.3L, 1, 0, 0.5L, 0.8138118046743924L, 0.32936294221710455L, 1e-6L, 1e-6L,
     "gamma(0.3) at 0.5"},
    {5, 0.3L, 1, 0, 20, 0.9999999999181155L, 8.4623375079374795e-11L, 1e-9L, 1e-6L,
     "gamma(0.3) at 20"},
    {5, 40.5L, 1, 0, 30, 0.03875835354478082L, 0.016150916310830845L, 1e-7L, 1e-6L,
     "gamma(40.5) at 30"},
    {5, 950, 1, 0, 940, 0.37647052690778071L, 0.01240471049997186L, 1e-4L, 1e-6L,
     "gamma(950) at 940"},
    {6, 10, 2, 0, 13, 0.93319279873114191L, 0.064758797832945872L, 1e-7L, 1e-9L,
     "norm(10, 2) at 13"},
    {7, 1, 0.5L, 0, 4, 0.78011708951222414L, 0.14800157244728182L, 1e-7L, 1e-9L,
     "lognorm(0.5, scale=e) at 4"},
    {8, 1, 2, 0, 2, 0.55378989315268201L, 0.25458021691851673L, 3e-7L, 3e-7L,
     "truncnorm(-0.5, inf, loc=1, scale=2) at 2"},
    {9, 3, 0.5L, 0, 5, 0.55118935675720249L, 0.10440443608635516L, 3e-7L, 1e-9L,
     "invgauss(2/3, scale=9) at 5"},
    {10, 3, 0.5L, 0, 5, 0.4115316368790608L, 0.095704066412492225L, 1e-7L, 1e-9L,
     "fatiguelife(1/sqrt(1.5), scale=6) at 5"},
    {11, 5, 2, 0, 7, 0.69220062755534639L, 0.12732319002179124L, 1e-15L, 1e-14L,
     "gumbel_r(5, 2) at 7"},
    {12, 3, 10, 0, 12, 0.56062463136977081L, 0.08110888764030251L, 1e-15L, 1e-14L,
     "invweibull(3, scale=10) at 12"},
    {13, 5, 2, 0, 4, 0.30326532985631671L, 0.15163266492815836L, 1e-15L, 1e-14L,
     "laplace(5, 2) at 4"},
    {13, 5, 2, 0, 7, 0.81606027941427883L, 0.091969860292860584L, 1e-15L, 1e-14L,
     "laplace(5, 2) at 7"},
    {14, 2, 6, 1, 4, 0.25L, 0.25L, 1e-18L, 1e-18L, "closed form"},
    {15, 2.5L, 10, 0, 15, 0.63711263069878843L, 0.060481228216868597L, 1e-15L, 1e-14L,
     "pareto(2.5, scale=10) at 15"},
    {16, 1, 2, 0, 4, 0.81283295818900125L, 0.048970751720583183L, 1e-15L, 1e-14L,
     "cauchy(1, 2) at 4"},
    {17, 50, 10, 0, 60, 0.859820435146273544L, 0.0218615885095113529L, 1e-15L, 1e-14L,
     "logistic(50, 10 sqrt(3)/pi) at 60: 1/(1 + exp(-pi/sqrt(3))), mpmath"},
    {18, 2.5L, 10, 0, 6, 0.27885480092693399L, 0.11618950038622251L, 1e-15L, 1e-14L,
     "powerlaw(2.5, scale=10) at 6"},
    {19, 2.5L, 3.5L, 0, 40, 0.29675298929566646L, 0.018297671231132157L, 2e-5L, 1e-6L,
     "beta(2.5, 3.5, loc=10, scale=100) at 40"},
    {19, 30, 2, 0, 100, 0.16956463310086489L, 0.043804196884390099L, 2e-5L, 1e-6L,
     "beta(30, 2, loc=10, scale=100) at 100 (reduction after reflection)"},
    {19, 2, 45, 0, 12, 0.23453205788049133L, 0.17019534266244704L, 2e-5L, 1e-6L,
     "beta(2, 45, loc=10, scale=100) at 12 (reduction)"},
    {19, 150, 200, 0, 52, 0.37477846810547844L, 0.14373428202433611L, 2e-5L, 1e-6L,
     "beta(150, 200, loc=10, scale=100) at 52"},
    {20, 2.5L, 3.5L, 0, 0.7L, 0.50938393805179094L, 0.65905607811968003L, 2e-5L, 1e-6L,
     "betaprime(2.5, 3.5) at 0.7"},
    {20, 25, 30, 0, 1.2L, 0.91186839702330313L, 0.49110684935652055L, 2e-5L, 1e-6L,
     "betaprime(25, 30) at 1.2"},
    {20, 0.5L, 4, 2, 2.3L, 0.84007150694466759L, 0.61321441204549587L, 2e-5L, 1e-6L,
     "betaprime(0.5, 4) at 0.3"},
    // Heavy upper tail: at 1 - z = 1e-14 the tail y^b still holds 0.18 %.
    {20, 3284.86L, 0.266719L, 0, 1e14L, 0.99822985627249927L, 4.7223166593318595e-18L, 2e-5L, 1e-6L,
     "betaprime(3284.86, 0.266719) at 1e14"},
    {29, 1, 1, 0, 1e14L, 0.99999993636346962L, 3.1830988618378648e-22L, 1e-9L, 1e-6L,
     "f(1, 1) at 1e14"},
    {21, 0.5L, 10, 0, 4, std::sqrt(1.05L) - 0.5L, 2 / (20 * std::sqrt(1.05L)), 1e-15L, 1e-15L,
     "closed form sqrt(c^2 + (2c+1)u/T) - c"},
    {27, 0, 0, 0, 0.5L, 0.036054756335124914L, 0.63958285094045675L, 1e-9L, 1e-8L,
     "kstwobign at 0.5"},
    {27, 0, 0, 0, 1, 0.7300003283226455L, 1.0719485583585628L, 1e-9L, 1e-8L, "kstwobign at 1"},
    {27, 0, 0, 0, 1.36L, 0.95051412324462214L, 0.26919093518097603L, 1e-9L, 1e-8L,
     "kstwobign at 1.36"},
    {28, 2, 0, 0, 2, 1 - kE1, kE1 / 2, 1e-9L, 1e-6L, "closed form 1 - exp(-x/2)"},
    {28, 1, 0, 0, 1, 0.68268949213708590L, std::exp(-0.5L) / std::sqrt(2 * kPi), 1e-6L, 1e-6L,
     "chi2.cdf(1, 1); density closed form"},
    {28, 5, 0, 0, 3.2L, 0.33081709796675679L, 0.1536889372678556L, 1e-6L, 1e-6L, "chi2(5) at 3.2"},
    {28, 2500, 0, 0, 2600, 0.92001652374807052L, 0.0020479191151716565L, 1e-4L, 1e-6L,
     "chi2(2500) at 2600 (shape above 900)"},
    {29, 12, 10, 0, 2.9L, 0.94931904640590925L, 0.052891983881859506L, 2e-5L, 1e-6L,
     "f(12, 10) at 2.9"},
    {29, 3, 40, 0, 1.5L, 0.77076274406846901L, 0.26133462969192572L, 2e-5L, 1e-6L,
     "f(3, 40) at 1.5"},
    {29, 7, 7, 0, 1, 0.5L, 0, 2e-5L, -1, "symmetry: d1 = d2 gives 0.5 at 1"},
    {30, 5, 0, 0, 1.3L, 0.87484968291466148L, 0.15847673572898241L, 1e-15L, 1e-6L, "t(5) at 1.3"},
    {30, 30, 0, 0, -2.1L, 0.022121235631161782L, 0.047212678193653178L, 1e-15L, 1e-6L,
     "t(30) at -2.1"},
    {30, 100, 0, 0, 0.7L, 0.7572236967728132L, 0.31089992218151391L, 1e-15L, 1e-6L,
     "t(100) at 0.7 (density recurrence above 20)"},
    {30, 2, 0, 0, 1.5L, 0.5L + 0.5L * 1.5L / std::sqrt(4.25L), 1 / std::pow(4.25L, 1.5L), 1e-15L,
     1e-6L, "closed form t(2): x/sqrt(2 + x^2), (2 + x^2)^-1.5"},
};

} // namespace

TEST_F(VerteilungTest, WerteGegenReferenzen) {
    for (const auto& r : kReferenzen) {
        Setze(r.typ, r.par1, r.par2, r.t0);
        const Extended vf = ParaFunktionsWert('V', r.x);
        const Extended f = ParaFunktionsWert('D', r.x);
        EXPECT_NEAR(vf, r.vf, r.tolF) << "Typ " << r.typ << ": " << r.quelle;
        if (r.tolf >= 0) {
            EXPECT_NEAR(f, r.f, r.tolf * r.f) << "Typ " << r.typ << ": " << r.quelle;
        }
        EXPECT_EQ(RechenStatus, 0) << r.quelle;
    }
}

TEST_F(VerteilungTest, RandwerteDerTraeger) {
    const Extended pi = kPi;
    EXPECT_NEAR(GammaDichte(0.5L, 1, 0, 1), kE1 / std::sqrt(pi), 1e-7);
    EXPECT_NEAR(ChiQuadratVerteilung(2, 2), 1 - kE1, 1e-9);
    EXPECT_EQ(ExpVerteilung(0.3L, 4, 4), 0);
    EXPECT_EQ(ExpDichte(0.3L, 4, 4), 0.3L);
    EXPECT_EQ(WeibullDichte(1, 50, 3, 3), 1 / 50.0L);
    EXPECT_EQ(WeibullDichte(2, 50, 3, 3), 0);
    EXPECT_TRUE(WertUndefiniert(WeibullDichte(0.5L, 50, 3, 3)));
    EXPECT_EQ(NormalVerteilung(0, 1, 7, 7), 1 - NormalSchwanzFaktor(0));
    EXPECT_GT(NormalDichte(5, 1, 0, -1), 0); // not cut at u = 0
    EXPECT_EQ(LogNormalDichte(0, 1, 0, -1), 0);
    EXPECT_EQ(GestNormalDichte(5, 1, 0, -1), 0);
    EXPECT_EQ(GleichVerteilung(2, 6, 0, 2), 0);
    EXPECT_EQ(GleichVerteilung(2, 6, 0, 6), 1);
    EXPECT_EQ(GleichDichte(2, 6, 0, 2), 0);
    EXPECT_EQ(GleichDichte(2, 6, 0, 6), 0);
    EXPECT_EQ(Beta1Verteilung(2, 3, 9), 0);
    EXPECT_EQ(Beta1Verteilung(2, 3, 111), 1);
    EXPECT_NEAR(Beta1Verteilung(1, 1, 35), 0.25L, 1e-12); // uniform on [10, 110]
    for (Extended u : {0.1L, 0.5L, 3.0L, 40.0L})
        EXPECT_NEAR(Beta2Verteilung(1, 1, 0, u), u / (1 + u), 1e-5) << double(u);
    // Large shapes (the reduction walk, both orientations, the same shapes again from the
    // cache); references scipy 1.10.1 `scipy.stats.betaprime.cdf(u, a, b)`.
    const struct {
        Extended a, b, u, f;
    } grosseFormen[] = {
        {504.2L, 2.6L, 300, 0.6704831082624378L},     {504.2L, 2.6L, 150, 0.26322349114649785L},
        {2.6L, 504.2L, 0.004L, 0.42805424742257264L}, {40.5L, 60.25L, 0.7L, 0.5841384189323678L},
        {1200, 3.5L, 400, 0.5398951475691061L},       {504.2L, 2.6L, 300, 0.6704831082624378L}};
    for (const auto& g : grosseFormen)
        EXPECT_NEAR(Beta2Verteilung(g.a, g.b, 0, g.u), g.f, 1e-5)
            << double(g.a) << " " << double(g.u);
    // Gamma with shape 1 is the exponential, below and above w = 15.
    for (Extended x : {0.3L, 7.0L, 14.9L, 15.0L, 40.0L}) {
        EXPECT_NEAR(GammaVerteilung(1, 0.5L, 0, 2 * x), 1 - std::exp(-x), 1e-9) << double(x);
        EXPECT_NEAR(GammaDichte(1, 0.5L, 0, 2 * x), 0.5L * std::exp(-x), 1e-6 * std::exp(-x));
    }
    // Shape 1000 at its median (scipy gamma(1000).median() = 999.66668642696516).
    EXPECT_NEAR(GammaVerteilung(1000, 1, 0, 999.66668642696516L), 0.5L, 1e-4);
    EXPECT_EQ(RechenStatus, 0);
}

TEST_F(VerteilungTest, WeibullFormEinsIstExponential) {
    for (Extended x = 0; x <= 600; x += 7.5L) {
        EXPECT_NEAR(WeibullVerteilung(1, 80, 0, x), ExpVerteilung(1 / 80.0L, 0, x), 1e-15);
        EXPECT_NEAR(WeibullDichte(1, 80, 0, x), ExpDichte(1 / 80.0L, 0, x), 1e-17);
    }
}

// Many stages: the Erlang sum left out no term that counts (against the gamma series of the
// same whole shape), past the peak of its terms and beyond the kept log factorials too; the
// pair of neighbouring stages is what the two single calls give, to the bit.
TEST_F(VerteilungTest, ErlangVieleStufenUndNachbarpaar) {
    for (Extended w : {700.0L, 850.0L, 900.0L, 960.0L, 1100.0L})
        EXPECT_NEAR(ErlangVerteilung(900, 1, 0, w), GammaVerteilung(900, 1, 0, w), 1e-9L) << w;
    struct Fall {
        Extended k, w;
    };
    for (const Fall f : {Fall{1, 0.5L}, Fall{901, 850}, Fall{22921, 22000}, Fall{22921, 23400},
                         Fall{1100000, 1098000}, Fall{1100000, 1101500}}) {
        Extended p = 0, pNaechste = 0;
        ErlangVerteilungPaar(f.k, 1, 0, f.w, p, pNaechste);
        const Extended einzeln = ErlangVerteilung(f.k, 1, 0, f.w);
        const Extended naechste = ErlangVerteilung(f.k + 1, 1, 0, f.w);
        EXPECT_EQ(p, einzeln) << f.k << " " << f.w;
        EXPECT_EQ(pNaechste, naechste) << f.k << " " << f.w;
        EXPECT_GT(p, pNaechste) << f.k << " " << f.w;
    }
    EXPECT_EQ(RechenStatus, 0);
}

TEST_F(VerteilungTest, ErlangRundetStufenzahl) {
    const Extended w = 1.7L; // rate 0.5 at x = 3.4
    const Extended zwei = 1 - std::exp(-w) * (1 + w);
    const Extended drei = 1 - std::exp(-w) * (1 + w + w * w / 2);
    EXPECT_NEAR(ErlangVerteilung(2.4L, 0.5L, 0, 3.4L), zwei, 1e-15);
    EXPECT_NEAR(ErlangVerteilung(2.5L, 0.5L, 0, 3.4L), drei, 1e-15);
    EXPECT_NEAR(ErlangDichte(2.4L, 0.5L, 0, 3.4L), 0.5L * w * std::exp(-w), 1e-15);
    EXPECT_EQ(ErlangDichte(1, 0.5L, 2, 2), 0.5L);
    EXPECT_EQ(ErlangDichte(2, 0.5L, 2, 2), 0);
}

TEST_F(VerteilungTest, StudentT) {
    for (Extended n = 1; n <= 1000; n += (n < 40 ? 1 : 137))
        EXPECT_EQ(StudentVerteilung(n, 0), 0.5L) << double(n);
    for (Extended x = -30; x <= 30; x += 0.75L) {
        EXPECT_NEAR(StudentVerteilung(1, x), std::atan(x) / kPi + 0.5L, 1e-17) << double(x);
        EXPECT_NEAR(StudentVerteilung(1, x), CauchyVerteilung(0, 1, 0, x), 1e-17);
    }
    // The nearest integer counts: 4.6 degrees of freedom are 5; a half goes to the even
    // neighbour (2.5 -> 2, 3.5 -> 4, 4.5 -> 4), for the density too.
    EXPECT_EQ(StudentVerteilung(4.6L, 1.3L), StudentVerteilung(5, 1.3L));
    const struct {
        Extended n, ganz;
    } haelften[] = {{2.5L, 2}, {3.5L, 4}, {4.5L, 4}, {1.5L, 2}};
    for (const auto& h : haelften) {
        EXPECT_EQ(StudentVerteilung(h.n, 1.3L), StudentVerteilung(h.ganz, 1.3L)) << double(h.n);
        EXPECT_EQ(StudentDichte(h.n, 1.3L), StudentDichte(h.ganz, 1.3L)) << double(h.n);
    }
}

TEST_F(VerteilungTest, DispatcherBuchstabenUndStatus) {
    Setze(2, 1.8L, 120, 4);
    const Extended v = ParaFunktionsWert('V', 100);
    EXPECT_EQ(ParaFunktionsWert('v', 100), v);
    EXPECT_EQ(ParaFunktionsWert('d', 100), ParaFunktionsWert('D', 100));
    EXPECT_EQ(ParaFunktionsWert('l', 100), ParaFunktionsWert('L', 100));
    EXPECT_TRUE(WertUndefiniert(ParaFunktionsWert('X', 100)));
    EXPECT_EQ(RechenStatus, 0);

    RechenStatus = StatusNutzerAbbruch;
    EXPECT_TRUE(WertUndefiniert(ParaFunktionsWert('V', 100)));
    EXPECT_EQ(RechenStatus, StatusNutzerAbbruch);
    RechenStatus = 99; // a continuing code lets the evaluation go on
    EXPECT_EQ(ParaFunktionsWert('V', 100), v);
    EXPECT_EQ(RechenStatus, 99);
}

TEST_F(VerteilungTest, AusfallrateSonderfaelle) {
    Setze(1, 0.04L, 0, 10);
    EXPECT_EQ(ParaFunktionsWert('L', 3), 0.04L); // constant, also before t0
    // Shape 1 keeps its constant rate 1/T right down to u = 0.
    Setze(2, 1, 250, 10);
    for (Extended x : {10.0L, 10 + 1e-15L, 10 + 5e-14L, 500.0L})
        EXPECT_NEAR(ParaFunktionsWert('L', x), 1 / 250.0L, 1e-18) << double(x - 10);
    Setze(2, 3, 250, 0);
    EXPECT_EQ(ParaFunktionsWert('L', 0), 0);
    // Shape below 1: the rate grows without bound towards u = 0 and is undefined at 0.
    Setze(2, 0.5L, 100, 0);
    EXPECT_NEAR(ParaFunktionsWert('L', 1e-16L), 0.005L / std::sqrt(1e-18L), 1e-3);
    EXPECT_TRUE(WertUndefiniert(ParaFunktionsWert('L', 0)));
    Setze(17, 50, 10, 0);
    const Extended f = ParaFunktionsWert('D', 70);
    const Extended vf = ParaFunktionsWert('V', 70);
    EXPECT_NEAR(ParaFunktionsWert('L', 70), f / (1 - vf), 1e-15);
    // 1 - F below 1e-14 leaves no failure rate.
    Setze(6, 0, 1, 0);
    EXPECT_TRUE(WertUndefiniert(ParaFunktionsWert('L', 12)));
    EXPECT_EQ(RechenStatus, 0);
}

namespace {

// One admissible parameter set per type with functions and a range of x inside its support.
struct Muster {
    Integer typ;
    Extended par1, par2, t0, von, bis;
};

const Muster kMuster[] = {
    {1, 0.02L, 0, 5, 5, 200},      {2, 2.5L, 100, 10, 10, 300}, {3, 2, 0, 1, 1, 12},
    {4, 3, 0.5L, 2, 2, 30},        {5, 2.5L, 0.2L, 1, 1, 80},   {6, 10, 2, 0, 2, 18},
    {7, 1, 0.5L, 0, 0.3L, 20},     {8, 1, 2, 0, 0.01L, 10},     {9, 3, 0.5L, 0, 0.5L, 30},
    {10, 3, 0.5L, 0, 0.5L, 30},    {11, 5, 2, 0, -2, 20},       {12, 3, 10, 0, 3, 60},
    {13, 5, 2, 0, -5, 15},         {14, 2, 6, 0, 2.5L, 5.5L},   {15, 2.5L, 10, 0, 10.01L, 80},
    {16, 1, 2, 0, -20, 20},        {17, 50, 10, 0, 10, 90},     {18, 2.5L, 10, 0, 0, 9.9L},
    {19, 2.5L, 3.5L, 10, 10, 110}, {20, 2.5L, 3.5L, 0, 0, 8},   {21, -0.2L, 10, 0, 0.01L, 9.9L},
    {27, 0, 0, 0, 0.3L, 2.5L},     {28, 5, 0, 0, 0, 20},        {29, 12, 10, 0, 0, 8},
    {30, 5, 0, 0, -6, 6},
};

// Agreement of integral and distribution function: beta types carry their series tolerance.
Extended IntegralToleranz(Integer typ) {
    return (typ == 19 || typ == 20 || typ == 29) ? 3e-5L : 2e-6L;
}

} // namespace

TEST_F(VerteilungTest, IdentitaetenFuerJedenTyp) {
    StichEin->fNa = 10; // quantile tolerance from the decimals of p
    constexpr int kSchritte = 2000;
    for (const auto& m : kMuster) {
        Setze(m.typ, m.par1, m.par2, m.t0);
        const Extended h = (m.bis - m.von) / kSchritte;
        auto fw = [](char16_t art, Extended x) { return ParaFunktionsWert(art, x); };
        const Extended f0 = fw('V', m.von);
        Extended integral = 0;
        Extended vorher = f0;
        for (int k = 2; k <= kSchritte; k += 2) {
            const Extended a = m.von + (k - 2) * h;
            integral += h / 3 * (fw('D', a) + 4 * fw('D', a + h) + fw('D', a + 2 * h));
            const Extended x = m.von + k * h;
            const Extended vf = fw('V', x);
            const Extended f = fw('D', x);
            ASSERT_GE(vf, 0) << "Typ " << m.typ;
            ASSERT_LE(vf, 1) << "Typ " << m.typ;
            EXPECT_GE(vf, vorher - 1e-12) << "Typ " << m.typ << " x " << double(x);
            vorher = vf;
            if (k % 100 != 0) continue;
            // Integral of the density against the distribution function.
            EXPECT_NEAR(integral, vf - f0, IntegralToleranz(m.typ))
                << "Typ " << m.typ << " x " << double(x);
            // Failure rate times reliability gives the density back.
            if (1 - vf > 1e-6L) {
                EXPECT_NEAR(fw('L', x) * (1 - vf), f, 1e-12 + 1e-9 * f)
                    << "Typ " << m.typ << " x " << double(x);
            }
            // The quantile of F(x) returns x within the bisection's tolerance.
            if (vf > 1e-6L && vf < 1 - 1e-6L) {
                // p with few decimals (0.5 at a symmetric centre) stops at M = 0.001.
                const bool rund = std::fabs(vf * 1e7L - std::round(vf * 1e7L)) < 1e-2L;
                const Extended tolP = rund ? 1e-3L : m.typ == 9 ? 1e-4L : 1e-8L;
                const Extended xq = ParaQuantil(m.typ, m.par1, m.par2, m.t0, vf);
                EXPECT_NEAR(fw('V', xq), vf, tolP) << "Typ " << m.typ << " x " << double(x);
                if (m.typ != 9) {
                    EXPECT_NEAR(xq, x,
                                std::max(1e-6L * std::max(Extended(1), std::fabs(x)), 2 * tolP / f))
                        << "Typ " << m.typ << " x " << double(x);
                }
            }
        }
        EXPECT_EQ(RechenStatus, 0) << "Typ " << m.typ;
    }
}

namespace {

struct Unzulaessig {
    Integer typ;
    Extended par1, par2;
};

// One inadmissible parameter pair per type (the estimate range [10, 110] is admissible).
const Unzulaessig kUnzulaessig[] = {
    {1, 0, 0},
    {2, 200.0001L, 1},
    {3, -1, 0},
    {4, 2.5L, 1},
    {5, 0.5e-9L, 1},
    {6, 0, 0},
    {7, 998, 1},
    {8, -21, 2},
    {9, 1, 0},
    {10, 100001, 1},
    {11, 0, -1},
    {12, 0, 1},
    {13, 0, 0},
    {14, 3, 3},
    {15, 1, 0},
    {16, 0, 0},
    {17, 0, -2},
    {18, 0, 1},
    {19, 5000, 10001},
    {20, 0, 1},
    {21, -0.34L, 1},
    {28, 1.5L, 0},
    {29, 1, 0.5L},
    {30, 1001, 0},
    {6, std::nanl(""), 1},
    {2, std::nanl(""), 5},
};

} // namespace

TEST_F(VerteilungTest, UnzulaessigeParameterFuerJedenTyp) {
    for (const auto& u : kUnzulaessig) {
        const Integer code = u.typ <= 21 ? u.typ + 19 : u.typ + 14;
        Setze(u.typ, u.par1, u.par2, 0);
        for (char16_t art : {u'D', u'V', u'L'}) {
            RechenStatus = 0;
            EXPECT_TRUE(WertUndefiniert(ParaFunktionsWert(art, 1.5L))) << "Typ " << u.typ;
            EXPECT_EQ(RechenStatus, code) << "Typ " << u.typ;
        }
        RechenStatus = 0;
        EXPECT_EQ(ParaQuantil(u.typ, u.par1, u.par2, 0, 0.5L), 0) << "Typ " << u.typ;
        EXPECT_EQ(RechenStatus, code) << "Typ " << u.typ;
    }
    // Types without functions: status 3 and the undefined value (quantile 0).
    for (Integer typ : {0, 22, 23, 24, 25, 26, 31, 36, 41, -1}) {
        Setze(typ, 1, 1, 0);
        RechenStatus = 0;
        EXPECT_TRUE(WertUndefiniert(ParaFunktionsWert('V', 1))) << typ;
        EXPECT_EQ(RechenStatus, 3) << typ;
        RechenStatus = 0;
        EXPECT_EQ(ParaQuantil(typ, 1, 1, 0, 0.5L), 0) << typ;
        EXPECT_EQ(RechenStatus, 3) << typ;
    }
    // Series types are admissible but have no parametric formula or quantile.
    Setze(38, 1, 1, 0);
    RechenStatus = 0;
    EXPECT_TRUE(WertUndefiniert(ParaFunktionsWert('D', 1)));
    EXPECT_EQ(RechenStatus, 0);
    EXPECT_EQ(ParaQuantil(38, 1, 1, 0, 0.5L), 0);
    EXPECT_EQ(RechenStatus, 3);
    // Beta I needs a sample estimate range of positive width.
    StichEin->fOGrSchaetz = StichEin->fUGrSchaetz;
    Setze(19, 2, 3, 0);
    RechenStatus = 0;
    EXPECT_TRUE(WertUndefiniert(ParaFunktionsWert('V', 12)));
    EXPECT_EQ(RechenStatus, 38);
}

// One bad-input table across every type with functions: +inf, -inf and NaN in x and in each
// parameter (par1, par2, the location t0). Never NaN: at NaN in x no value (status 98), at the
// ends of the axis the limits of F and f, a failure rate of 0 on the left and, on the right,
// only the exponential's constant rate; a non-finite parameter the type uses is inadmissible
// (its status), one it does not use changes nothing.
TEST_F(VerteilungTest, NichtEndlicheEingabenFuerJedenTyp) {
    const Extended unendlich = std::numeric_limits<Extended>::infinity();
    const Extended schlecht[] = {unendlich, -unendlich, std::nanl("")};
    for (const auto& m : kMuster) {
        const TTypMerkmale& merkmale = TypMerkmale(m.typ);
        const Extended x = (m.von + m.bis) / 2;
        for (char16_t art : {u'D', u'V', u'L'}) {
            Setze(m.typ, m.par1, m.par2, m.t0);
            RechenStatus = 0;
            const Extended gut = ParaFunktionsWert(art, x);
            ASSERT_FALSE(WertUndefiniert(gut)) << m.typ << char(art);
            for (int stelle = 0; stelle < 4; ++stelle) {
                for (Extended b : schlecht) {
                    SCOPED_TRACE(testing::Message() << "Typ " << m.typ << " " << char(art)
                                                    << " Stelle " << stelle << " " << double(b));
                    Setze(m.typ, stelle == 1 ? b : m.par1, stelle == 2 ? b : m.par2,
                          stelle == 3 ? b : m.t0);
                    RechenStatus = 0;
                    const Extended w = ParaFunktionsWert(art, stelle == 0 ? b : x);
                    EXPECT_FALSE(std::isnan(w));
                    if (stelle == 0) {
                        if (std::isnan(b) || (b > 0 && art == u'L' && m.typ != 1)) {
                            EXPECT_TRUE(WertUndefiniert(w));
                            EXPECT_EQ(RechenStatus, 98);
                        } else {
                            const Extended grenze = art == u'V' ? (b > 0 ? 1 : 0)
                                                    : art == u'L' && b > 0 ? m.par1
                                                                           : 0;
                            EXPECT_EQ(w, grenze);
                            EXPECT_EQ(RechenStatus, 0);
                        }
                        continue;
                    }
                    const bool benutzt = stelle == 3 ? merkmale.parametrisch
                                                     : merkmale.parameterzahl >= stelle;
                    if (benutzt) {
                        EXPECT_TRUE(WertUndefiniert(w));
                        EXPECT_EQ(RechenStatus, ParameterFehlerStatus(m.typ));
                        EXPECT_NE(RechenStatus, 0);
                    } else {
                        EXPECT_EQ(w, gut);
                        EXPECT_EQ(RechenStatus, 0);
                    }
                }
            }
        }
    }
}
