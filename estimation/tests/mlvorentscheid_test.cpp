#include "schaetz_fixture.h"

#include "mlvorentscheid.h"
#include "spezialfunktionen.h"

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

// The decisions themselves, close to a root of the equation (and close to the optimum of the
// bathtub log-likelihood), against the Extended sums formed as the fits form them: every
// decided sign must be the Extended one, and the closest steps must be left open.
class VorentscheidNaheNull : public ::testing::TestWithParam<TVorentscheidArt> {
protected:
    void SetUp() override { VorentscheidArt = GetParam(); }
    void TearDown() override { VorentscheidArt = TVorentscheidArt::Automatisch; }
};

TEST_P(VorentscheidNaheNull, PotenzQuotientAnDerNullstelle) {
    // Positive exponents on logarithms of values 10..1400 (Weibull), negative ones on
    // logarithms of points in (0, 100] (extreme value II); uneven weights.
    for (const bool negativ : {false, true}) {
        SCOPED_TRACE(negativ);
        std::vector<Extended> l, w;
        Extended m = 0, summe = 0;
        for (int i = 1; i <= 203; ++i) {
            const Extended x = negativ ? 100.0L * i / 203 : 10 + 7 * i + (i % 7) * 3.3L;
            l.push_back(std::log(x));
            w.push_back(1 + i % 3);
            m += w.back() * l.back();
            summe += w.back();
        }
        m /= summe;
        auto e = [&](Extended b) {
            Extended s0 = 0, s1 = 0;
            for (size_t i = 0; i < l.size(); ++i) {
                const Extended xb = w[i] * ExpBegrenzt(b * l[i]);
                s0 += xb;
                s1 += xb * l[i];
            }
            return s1 / s0 - m - 1 / b;
        };
        // e grows with b on both sides of 0.
        Extended unten = negativ ? -100 : 0.01L, oben = negativ ? -1e-3L : 100;
        for (int i = 0; i < 200; ++i) {
            const Extended mitte = (unten + oben) / 2;
            (e(mitte) >= 0 ? oben : unten) = mitte;
        }
        TPotenzQuotient q;
        q.Setzen(l.data(), w.data(), static_cast<Integer>(l.size()));
        int entschieden = 0, offen = 0;
        for (int k = 1; k <= 19; ++k)
            for (const Extended richtung : {-1.0L, 1.0L}) {
                const Extended b = unten * (1 + richtung * std::pow(10.0L, -k));
                const int v = q.Vorzeichen(b, m + 1 / b, std::fabs(m) + std::fabs(1 / b));
                if (v == 0) {
                    ++offen;
                    continue;
                }
                ++entschieden;
                const Extended genau = e(b);
                EXPECT_EQ(v, genau > 0 ? 1 : -1) << k << " " << double(richtung);
                EXPECT_NE(genau, 0);
            }
        EXPECT_GT(entschieden, 10);
        EXPECT_GT(offen, 2);
    }
}

TEST_P(VorentscheidNaheNull, BadewannenVergleichAmOptimum) {
    std::vector<Extended> y, w;
    for (int i = 1; i <= 157; ++i) {
        y.push_back(std::pow(i / 157.0L, 1.7L));
        w.push_back((1 + i % 4) / 400.0L);
    }
    const Extended lnZweiLaenge = std::log(2.0L);
    auto stelle = [&](Extended pp) {
        TBadewannenStelle s;
        s.k = std::log(2 * pp + 1) - lnZweiLaenge;
        s.a = pp * pp;
        s.b = 2 * pp + 1;
        return s;
    };
    auto ll = [&](const TBadewannenStelle& s) {
        Extended summe = 0;
        for (size_t i = 0; i < y.size(); ++i)
            summe += w[i] * (s.k - 0.5L * std::log(s.a + s.b * y[i]));
        return summe;
    };
    // The optimum by a walk on a grid down to 1e-12.
    Extended optimum = 0.5L;
    for (Extended h = 0.1L; h > 1e-12L; h /= 10) {
        while (ll(stelle(optimum + h)) > ll(stelle(optimum)))
            optimum += h;
        while (ll(stelle(optimum - h)) > ll(stelle(optimum)))
            optimum -= h;
    }
    TBadewannenSumme summe;
    summe.Setzen(w.data(), y.data(), static_cast<Integer>(y.size()));
    EXPECT_TRUE(summe.UeberAnfang(stelle(optimum)));
    int entschieden = 0, offen = 0;
    for (Extended h = 0.3L; h > 1e-10L; h /= 7)
        for (int i = -3; i <= 3; ++i) {
            TBadewannenStelle neu = stelle(optimum + (i + 1) * h), alt = stelle(optimum + i * h);
            const int v = summe.Vergleich(neu, alt);
            if (v == 0) {
                ++offen;
                continue;
            }
            ++entschieden;
            const Extended a = ll(neu), b = ll(alt);
            EXPECT_EQ(v, a > b ? 1 : -1) << double(h) << " " << i;
            EXPECT_NE(a, b);
        }
    EXPECT_GT(entschieden, 20);
    EXPECT_GT(offen, 2);
}

INSTANTIATE_TEST_SUITE_P(Wege, VorentscheidNaheNull,
                         ::testing::Values(TVorentscheidArt::Skalar,
                                           TVorentscheidArt::Automatisch));

} // namespace
