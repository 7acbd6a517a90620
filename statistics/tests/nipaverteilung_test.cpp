#include "statistik_fixture.h"

#include "konstanten.h"
#include "nipaverteilung.h"
#include "undefiniert.h"

#include <cmath>
#include <vector>

namespace {

class NipaTest : public StatistikTest {
protected:
    void SetUp() override {
        StatistikTest::SetUp();
        NipaDichteKoeff = {};
        NipaVerteilKoeff = {};
    }
    // Support [a, b] for series type `typ` and the current model set to it.
    void Traeger(Integer typ, Extended a, Extended b) {
        AnalyseVorgabe->fIVert = typ;
        NipaRech->fUNop[static_cast<size_t>(typ - 36)] = a;
        NipaRech->fONop[static_cast<size_t>(typ - 36)] = b;
    }
};

} // namespace

// A constant density 1/(b - a) is the uniform distribution for the trigonometric and the
// Legendre series; F at the midpoint is the start mass plus one half.
TEST_F(NipaTest, KonstanteDichteIstGleichverteilung) {
    for (Integer typ : {37, 38}) {
        SCOPED_TRACE(typ);
        Traeger(typ, 2, 12);
        NipaDichteKoeff[static_cast<size_t>(typ - 37)][0] = 0.1L;
        NipaRech->fAnfVerNop = 0;
        EXPECT_NEAR(NipaFunktionsWert('V', 7), 0.5, 1e-15);
        EXPECT_NEAR(NipaFunktionsWert('v', 4.5), 0.25, 1e-15);
        EXPECT_NEAR(NipaFunktionsWert('D', 7), 0.1, 1e-15);
        EXPECT_EQ(NipaFunktionsWert('D', 12), 0);
        EXPECT_NEAR(NipaFunktionsWert('L', 7), 0.1 / 0.5, 1e-14);
        NipaRech->fAnfVerNop = 0.2L;
        EXPECT_NEAR(NipaFunktionsWert('V', 7), 0.7, 1e-15);
        EXPECT_EQ(RechenStatus, 0);
    }
}

// Every series distribution is 0 at the lower end, even with a start mass, and is cut at 1.
TEST_F(NipaTest, VerteilungNullAmAnfangUndHoechstensEins) {
    for (Integer typ : {37, 38, 39, 40}) {
        SCOPED_TRACE(typ);
        Traeger(typ, 0, 1);
        NipaRech->fReiLang[static_cast<size_t>(typ - 36)] = 2;
        auto& c = NipaDichteKoeff[static_cast<size_t>(typ - 37)];
        c[0] = 1.5L;
        c[1] = 0.3L;
        c[2] = 0.1L;
        NipaRech->fVerSch = 9; // rows already in power form
        NipaRech->fReiKoff = c;
        NipaRech->fAnfVerNop = 0.4L;
        EXPECT_EQ(NipaFunktionsWert('V', 0), 0);
        EXPECT_EQ(NipaFunktionsWert('V', -3), 0);
        for (Extended x : {0.1L, 0.5L, 0.9L, 1.0L, 7.0L})
            EXPECT_LE(NipaFunktionsWert('V', x), 1);
        EXPECT_EQ(NipaFunktionsWert('V', 7), 1);
        // Beyond the upper end the failure rate has no value.
        EXPECT_TRUE(WertUndefiniert(NipaFunktionsWert('L', 7)));
    }
}

// The distribution functions are the integrals of the densities: numerical derivative of F
// against f at interior points. The Hermite form integrates the powers below the series length
// only, so its top coefficient stays 0 here.
TEST_F(NipaTest, VerteilungIstIntegralDerDichte) {
    struct Fall {
        Integer typ;
        Integer n;
        Extended c0, c1, c2;
    };
    const Fall faelle[] = {
        {37, 3, 0.25L, 0.1L, -0.05L}, {38, 3, 0.25L, 0.05L, 0.02L}, {40, 2, 0.25L, 0.08L, 0}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.typ);
        Traeger(f.typ, 1, 5);
        NipaRech->fReiLang[static_cast<size_t>(f.typ - 36)] = f.n;
        auto& c = NipaDichteKoeff[static_cast<size_t>(f.typ - 37)];
        c = {};
        c[0] = f.c0;
        c[1] = f.c1;
        c[2] = f.c2;
        NipaRech->fVerSch = 9;
        NipaRech->fReiKoff = c;
        NipaRech->fAnfVerNop = 0;
        const Extended h = 1e-6L;
        for (Extended x : {1.5L, 2.7L, 4.2L}) {
            const Extended ableitung =
                (NipaFunktionsWert('V', x + h) - NipaFunktionsWert('V', x - h)) / (2 * h);
            EXPECT_NEAR(static_cast<double>(ableitung),
                        static_cast<double>(NipaFunktionsWert('D', x)), 1e-8);
        }
    }
}

// Laguerre with the constant basis function only: density 0.5 exp(-v/2) on the unit support,
// so F(v) = 1 - exp(-v/2) (closed form).
TEST_F(NipaTest, LaguerreKonstanteBasis) {
    Traeger(39, 0, 1);
    NipaRech->fReiLang[3] = 0;
    NipaDichteKoeff[2][0] = 0.5L;
    NipaRech->fVerSch = 3;
    NipaRech->fAnfVerNop = 0;
    EXPECT_NEAR(NipaFunktionsWert('V', 0.6L), 1 - std::exp(-0.3), 1e-15);
    EXPECT_NEAR(NipaFunktionsWert('D', 0.6L), 0.5 * std::exp(-0.3), 1e-15);
    EXPECT_NEAR(NipaRech->fReiKoff[0], 0.5, 1e-18);
}

// Hermite: the first normalised Hermite function pi^(-1/4) exp(-y^2/2) gives the power
// coefficients pi^(-1/4) (1, 0, -1/2) up to degree 2.
TEST_F(NipaTest, HermiteKoeffizientenInPotenzform) {
    Traeger(40, 0, 1);
    NipaRech->fReiLang[4] = 2;
    NipaDichteKoeff[3][0] = 1;
    NipaRech->fVerSch = 4;
    NipaFunktionsWert('V', 0.5L);
    const Extended g = std::pow(3.14159265358979323846L, -0.25L);
    EXPECT_NEAR(NipaRech->fReiKoff[0], g, 1e-15);
    EXPECT_NEAR(NipaRech->fReiKoff[1], 0, 1e-15);
    EXPECT_NEAR(NipaRech->fReiKoff[2], -0.5 * g, 1e-15);
    // M(-0.5) = 0, so F at the lower end is only the start mass.
    EXPECT_NEAR(NipaVerteilKoeff[1][0] - 0.5L * NipaVerteilKoeff[1][1] +
                    0.25L * NipaVerteilKoeff[1][2],
                0, 1e-15);
}

TEST_F(NipaTest, QuantilUndFehler) {
    Traeger(37, 0, 10);
    NipaDichteKoeff[0][0] = 0.1L;
    // Uniform on [0, 10]: the quantile is 10 p within the bisection tolerance 1e-4 in F.
    EXPECT_NEAR(NipaQuantil(0.3L), 3, 1e-3);
    // Tiny probabilities are raised to 1e-4.
    EXPECT_NEAR(NipaQuantil(0.00005L), 1e-3, 1e-3);
    EXPECT_EQ(RechenStatus, 0);

    NipaRech->fAnfVerNop = 0.2L;
    EXPECT_TRUE(WertUndefiniert(NipaQuantil(0.1L)));
    EXPECT_EQ(RechenStatus, 0);

    EXPECT_TRUE(WertUndefiniert(NipaQuantil(1)));
    EXPECT_EQ(RechenStatus, 96);

    RechenStatus = 0;
    AnalyseVorgabe->fIVert = 36;
    EXPECT_TRUE(WertUndefiniert(NipaFunktionsWert('V', 1)));
    EXPECT_EQ(RechenStatus, 3);
    RechenStatus = 0;
    AnalyseVorgabe->fIVert = 37;
    EXPECT_TRUE(WertUndefiniert(NipaFunktionsWert('X', 1)));
    EXPECT_EQ(RechenStatus, 3);
    // A status that does not let the calculation go on gives the undefined value.
    RechenStatus = 4;
    EXPECT_TRUE(WertUndefiniert(NipaFunktionsWert('V', 1)));
}

// The trigonometric series with the longest series length: density and distribution function
// against the sums written out term by term with the library's cos and sin, within 1e-12
// relative, also next to both ends of the support where the angle is near 0 and near pi.
TEST_F(NipaTest, TrigReiheGleichDenEinzelnenGliedern) {
    const Extended a = 3, b = 11;
    Traeger(37, a, b);
    NipaRech->fUGrNop = a;
    NipaRech->fOGrNop = b;
    const int n = 200;
    NipaRech->fReiLang[1] = n;
    auto& c = NipaDichteKoeff[0];
    c[0] = 1 / (b - a);
    for (int k = 1; k <= n; ++k)
        c[static_cast<size_t>(k)] = ((k % 3) - 1) * 0.04L / (1 + 0.05L * k);
    NipaRech->fAnfVerNop = 0;
    const Extended w = kPi / (b - a);
    for (Extended x : {a + 1e-6L, a + 0.37L, 6.2L, 7.0L, b - 0.61L, b - 1e-6L}) {
        SCOPED_TRACE(static_cast<double>(x));
        const Extended t = w * (x - a);
        Extended f = 0, F = c[0] * t;
        for (int k = 0; k <= n; ++k) {
            f += c[static_cast<size_t>(k)] * std::cos(k * t);
            if (k > 0) F += c[static_cast<size_t>(k)] * std::sin(k * t) / k;
        }
        F /= w;
        EXPECT_NEAR(TrigDichte(x), f, 1e-12L * std::fabs(f));
        EXPECT_NEAR(TrigVerteilung(x), std::min<Extended>(F, 1), 1e-12L * std::fabs(F));
    }
}

// The Laguerre and Hermite distribution rows are kept between evaluations: a change of the
// power form, of the series length or of the row itself is seen by the next evaluation.
// Hermite on [0, 1], y = x - 1/2: F = integral from -1/2 to y of the power series.
TEST_F(NipaTest, HermiteVerteilungFolgtGeaendertenKoeffizienten) {
    Traeger(40, 0, 1);
    NipaRech->fVerSch = 9;
    NipaRech->fAnfVerNop = 0;
    NipaRech->fReiLang[4] = 1;
    NipaRech->fReiKoff = {};
    NipaRech->fReiKoff[0] = 0.8L;
    EXPECT_NEAR(NipaFunktionsWert('V', 0.75L), 0.8L * 0.75L, 1e-18L);
    NipaRech->fReiKoff[0] = 0.6L;
    EXPECT_NEAR(NipaFunktionsWert('V', 0.75L), 0.6L * 0.75L, 1e-18L);
    NipaRech->fReiLang[4] = 2;
    NipaRech->fReiKoff[1] = 0.4L; // + 0.4 (y^2 - 1/4) / 2 at y = 1/4
    EXPECT_NEAR(NipaFunktionsWert('V', 0.75L), 0.6L * 0.75L + 0.2L * (0.0625L - 0.25L), 1e-18L);
    NipaVerteilKoeff[1] = {};
    EXPECT_NEAR(NipaFunktionsWert('V', 0.75L), 0.6L * 0.75L + 0.2L * (0.0625L - 0.25L), 1e-18L);
}

// Many arguments at once give what one at a time gives, to the bit: every type, density and
// distribution function, arguments below, on and beyond the ends of the support, a count that
// leaves a remainder after the groups evaluated side by side, and the Laguerre and Hermite power
// forms both given and still to be derived from the basis coefficients.
TEST_F(NipaTest, VieleArgumenteWieEinzeln) {
    std::vector<Extended> x;
    for (int i = -3; i <= 40; ++i)
        x.push_back(2 + 0.25L * i); // support [2, 12]: below, 2, inside, 12, above
    for (Integer typ : {37, 38, 39, 40}) {
        for (Integer verSch : {Integer(9), typ - 36}) {
            SCOPED_TRACE(testing::Message() << typ << " " << verSch);
            Traeger(typ, 2, 12);
            NipaRech->fReiLang[static_cast<size_t>(typ - 36)] = 23;
            auto& c = NipaDichteKoeff[static_cast<size_t>(typ - 37)];
            for (int k = 0; k <= 23; ++k)
                c[static_cast<size_t>(k)] = 0.3L / (k + 1) * (k % 3 == 1 ? -1 : 1);
            NipaRech->fReiKoff = c;
            NipaRech->fVerSch = verSch;
            NipaRech->fAnfVerNop = 0.05L;
            for (char16_t art : {u'D', u'V'}) {
                std::vector<Extended> viele(x.size());
                NipaFunktionsWerte(art, x.data(), viele.data(), x.size());
                for (std::size_t i = 0; i < x.size(); ++i)
                    EXPECT_EQ(viele[i], NipaFunktionsWert(art, x[i])) << char(art) << " " << i;
            }
            EXPECT_EQ(RechenStatus, 0);
        }
    }
    // A model that is no series: the status and the undefined value at every argument.
    AnalyseVorgabe->fIVert = 5;
    std::vector<Extended> f(3, 0);
    NipaFunktionsWerte(u'V', x.data(), f.data(), f.size());
    EXPECT_EQ(RechenStatus, 3);
    for (Extended v : f)
        EXPECT_TRUE(WertUndefiniert(v));
}

// The distribution function in double stays within its bound of the Extended values at every
// point of the support for every series type, long series included; the bound is small enough to
// decide with, and the points below the support get the Extended 0 exactly.
TEST_F(NipaTest, VerteilungInDoubleInnerhalbIhrerSchranke) {
    for (Integer typ : {37, 38, 39, 40}) {
        for (Integer laenge : {10, 60, 100}) {
            SCOPED_TRACE(::testing::Message() << "type " << typ << ", length " << laenge);
            Traeger(typ, 2, 12);
            const auto j = static_cast<size_t>(typ - 36);
            NipaRech->fReiLang[j] = laenge;
            auto& c = NipaDichteKoeff[j - 1];
            c = {};
            // A density-like start and slowly decaying terms of both signs.
            for (Integer k = 0; k <= laenge; ++k)
                c[static_cast<size_t>(k)] = (k == 0 ? 0.1L : 0.03L / k) * (k % 3 == 1 ? -1 : 1);
            NipaRech->fVerSch = static_cast<Integer>(j); // basis form: the rows are prepared
            NipaRech->fAnfVerNop = 0.05L;
            std::vector<Extended> x;
            for (int i = -20; i <= 1020; ++i)
                x.push_back(2 + i * 0.01L + 1e-7L * (i % 7));
            std::vector<Extended> genau(x.size()), doppelt(x.size());
            NipaFunktionsWerte(u'V', x.data(), genau.data(), x.size());
            Extended fehler = -1;
            NipaVerteilungenDoppelt(x.data(), doppelt.data(), x.size(), fehler);
            EXPECT_GT(fehler, 0);
            EXPECT_LT(fehler, typ <= 38 ? 1e-11L : 1e-6L);
            for (size_t i = 0; i < x.size(); ++i) {
                if (x[i] <= 2)
                    ASSERT_EQ(doppelt[i], genau[i]) << x[i];
                else
                    ASSERT_LE(std::fabs(doppelt[i] - genau[i]), fehler) << x[i];
            }
            EXPECT_EQ(RechenStatus, 0);
        }
    }
}
