#include "empir_fixture.h"
#include "schaetz_fixture.h"

#include "anpassungstest.h"
#include "mlschaetzung.h"
#include "parameterbereiche.h"
#include "rechenstatus.h"
#include "undefiniert.h"
#include "verteilungen.h"

#include <cmath>

namespace {

class AnpassungsTestFixture : public EmpirTest {
protected:
    // 20 events of mass 0.05 at 20, 25, .., 115 on the estimation range 0..100, compared with
    // the uniform model on 0..100: the largest distance is 0.2 (before each jump up to 95).
    static void ZwanzigPunkte() {
        StichEin->fUGrSchaetz = 0;
        StichEin->fOGrSchaetz = 100;
        StichEin->fStiGen = 0;
        StichEin->fNa = 20;
        StichEin->fNr = StichEin->fNl = StichEin->fReN = StichEin->fLiN = 0;
        StichEin->fE0 = StichEin->fEn = 0;
        StichEin->fIEnd = 23;
        DatenMatrixSchreiben(7, 1, 0);
        DatenMatrixSchreiben(4, 1, 0);
        for (Integer i = 1; i <= 20; ++i) {
            DatenMatrixSchreiben(7, i + 1, std::min<Extended>(100, 5 * i + 15));
            DatenMatrixSchreiben(4, i + 1, 0.05L);
        }
        for (Integer i = 22; i <= 23; ++i) {
            DatenMatrixSchreiben(7, i, 100);
            DatenMatrixSchreiben(4, i, 0);
        }
        AnalyseVorgabe->fIVert = 14;
        ParaRech->fPar1 = 0;
        ParaRech->fPar2 = 100;
        ParaRech->fPar3 = 0;
    }
};

} // namespace

// 20 failures, distance 0.2, not simulated: n' = 21.39971, factor 1.0633317, z = 0.983791;
// Kolmogorov distribution at z: scipy.stats.kstwobign.cdf(0.983791) = 0.7122182366.
TEST_F(AnpassungsTestFixture, KolmogorowZwanzigAusfaelle) {
    ZwanzigPunkte();
    AnalyseVorgabe->fIAnp = 0;
    AnpassungsTest(false);
    EXPECT_NEAR(ParaRech->fMaxDiff, 0.2, 1e-15);
    EXPECT_NEAR(ParaRech->fSicherErg, 0.712218, 1e-6);
    EXPECT_EQ(RechenStatus, 0); // accepted at 0.9

    AnalyseVorgabe->fSicherVor = 0.7L;
    AnpassungsTest(false);
    EXPECT_EQ(RechenStatus, 5);

    // Distance only: no significance, no rejection.
    RechenStatus = 0;
    ParaRech->fSicherErg = 0.5L;
    AnpassungsTest(true);
    EXPECT_EQ(ParaRech->fSicherErg, 0.5L);
    EXPECT_EQ(RechenStatus, 0);
}

TEST_F(AnpassungsTestFixture, KolmogorowSignifikanzReferenz) {
    // scipy.stats.kstwobign.cdf(0.5) = 0.036054756335 (no tail masses, n' = 25, d = 0.1).
    EXPECT_NEAR(KolmogorowSignifikanz(0.1L, 25, 0, 0), 0.036054756335, 1e-6);
    // A perfect fit.
    EXPECT_EQ(KolmogorowSignifikanz(0, 25, 0, 0), 1e-14L);
    // Tiny distances need no endless series (the term cap ends it): the significance is 0.
    EXPECT_EQ(KolmogorowSignifikanz(1e-13L, 1, 0.1L, 0.2L), 0);
    // Small but summable distances give the Kolmogorov distribution near 0.
    EXPECT_NEAR(KolmogorowSignifikanz(0.001L, 1, 0, 0), 0, 1e-6);
}

TEST_F(AnpassungsTestFixture, ChiQuadratFreiheitsgrade) {
    EXPECT_EQ(ChiQuadratKlassenzahl(5), 3);
    EXPECT_EQ(ChiQuadratKlassenzahl(10), 4);
    EXPECT_EQ(ChiQuadratKlassenzahl(30), 8);
    EXPECT_EQ(ChiQuadratKlassenzahl(99), 10);
    EXPECT_EQ(ChiQuadratKlassenzahl(100), 20);

    std::vector<Extended> a;
    for (int i = 1; i <= 30; ++i)
        a.push_back(i);
    Laden(a);
    ASSERT_TRUE(EmpirischeVerteilungBerechnen());
    AnalyseVorgabe->fIAnp = 1;
    // Weibull: 8 classes minus 2 estimated parameters; exponential: minus 1.
    AnalyseVorgabe->fIVert = 2;
    ParaRech->fPar1 = 1.8L;
    ParaRech->fPar2 = 17;
    ParaRech->fPar3 = 0;
    TChiQuadrat t = ChiQuadratStatistik();
    ASSERT_TRUE(t.gueltig);
    EXPECT_EQ(t.freiheitsgrade, 6);
    EXPECT_GT(t.chi2, 0);
    AnalyseVorgabe->fIVert = 1;
    ParaRech->fPar1 = 1.0L / 15;
    t = ChiQuadratStatistik();
    EXPECT_EQ(t.freiheitsgrade, 7);
    // A simulated sample keeps all classes.
    StichEin->fSim = true;
    EXPECT_EQ(ChiQuadratStatistik().freiheitsgrade, 8);
    StichEin->fSim = false;

    // Each censored tail adds a class.
    Laden(a, {40}, {0.5L});
    ASSERT_TRUE(EmpirischeVerteilungBerechnen());
    AnalyseVorgabe->fIVert = 2;
    EXPECT_EQ(ChiQuadratStatistik().freiheitsgrade, 8);
}

// Balancing near a class limit: a point of zero mass never keeps the passes going, and a point
// moves only as a whole, once (three classes, limits 33.3 and 66.7 of the uniform model,
// resolution 2).
TEST_F(AnpassungsTestFixture, ChiQuadratAusgleichEndet) {
    ZwanzigPunkte();
    StichEin->fStiGen = 2;
    StichEin->fNa = 5;
    StichEin->fIEnd = 8;
    const Extended pos[6] = {0, 10, 20, 33, 33.2L, 90};
    const Extended masse[6] = {0, 0.3L, 0.3L, 0.1L, 0, 0.3L};
    for (Integer i = 1; i <= 5; ++i) {
        DatenMatrixSchreiben(7, i + 1, pos[i]);
        DatenMatrixSchreiben(4, i + 1, masse[i]);
    }
    // Classes before balancing: 0.7, 0, 0.3; the point at 33 (0.1) moves into class 2 once,
    // so the classes end at 0.6, 0.1, 0.3 and chi2 = 5 * ((0.6-w)^2 + (0.1-w)^2 + (0.3-w)^2) / w
    // with w = 1/3.
    const TChiQuadrat t = ChiQuadratStatistik();
    ASSERT_TRUE(t.gueltig);
    EXPECT_LT(t.durchlaeufe, 5);
    const Extended w = 1.0L / 3;
    const Extended soll =
        5 * ((0.6L - w) * (0.6L - w) + (0.1L - w) * (0.1L - w) + (0.3L - w) * (0.3L - w)) / w;
    EXPECT_NEAR(t.chi2, soll, 1e-12);
}

namespace {

// The pruned distance against the loop over all points: the same value to the last bit and the
// same status, with the number of model evaluations of each path.
class AbstandVergleich : public SchaetzTest {
protected:
    struct TErgebnis {
        Extended wert = 0;
        Integer status = 0;
        Integer aufrufe = 0;
    };

    // Both paths from the same starting status.
    static void Vergleichen(const TAbstandPunkte& p, const TModellFunktion& F, Integer status,
                            TErgebnis& alle, TErgebnis& gestutzt) {
        Integer aufrufe = 0;
        const TModellFunktion gezaehlt = [&](Extended x) {
            ++aufrufe;
            return F(x);
        };
        RechenStatus = status;
        alle.wert = AbstandAllePunkte(p, gezaehlt);
        alle.status = RechenStatus;
        alle.aufrufe = std::exchange(aufrufe, 0);
        RechenStatus = status;
        gestutzt.wert = AbstandGestutzt(p, gezaehlt);
        gestutzt.status = RechenStatus;
        gestutzt.aufrufe = aufrufe;
        EXPECT_EQ(gestutzt.wert, alle.wert);
        EXPECT_EQ(gestutzt.status, alle.status);
    }
};

// Points of a hand-made test: arguments 10, 20, .. and equal masses.
struct THandPunkte {
    std::vector<Extended> lage, massen;
    TAbstandPunkte p;
    explicit THandPunkte(Integer n) : lage(static_cast<size_t>(n + 2)), massen(lage.size()) {
        massen[1] = 0;
        for (Integer k = 2; k <= n + 1; ++k) {
            lage[static_cast<size_t>(k)] = 10 * (k - 1);
            massen[static_cast<size_t>(k)] = 1.0L / n;
        }
        p.lage = lage.data();
        p.massen = massen.data();
        p.letzter = n + 1;
        p.ug = 0;
        p.spanne = 100; // argument = position
        p.g = 2;
    }
};

// A logistic model around the middle of the hand-made points.
Extended Logistisch(Extended x) {
    return 1 / (1 + std::exp(-(x - 240) / 90));
}

} // namespace

// Every type fitted (with its location) to samples with ties and with right and left censoring,
// once as fitted and once with the parameters moved off the fit, at the sample's resolution and
// at a coarse one.
TEST_F(AbstandVergleich, GestutztGleichAllenPunktenUeberAlleTypen) {
    std::vector<Extended> gebunden;
    for (Integer i = 1; i <= 150; ++i)
        gebunden.push_back(1 + std::round(8 * std::pow(-std::log(1 - (i - 0.5L) / 150), 0.7L)));
    struct Probe {
        std::vector<Extended> a, r, l;
    } const proben[] = {
        {Reihe(6), {}, {}},
        {Reihe(8), {}, {}},
        {Reihe(12), Reihe(12, true), {}},
        {gebunden, {20, 25, 30, 30}, {1, 2}},
    };
    Integer aufrufeAlle = 0, aufrufeGestutzt = 0;
    for (const Probe& probe : proben) {
        for (Integer typ = 1; typ <= 21; ++typ) {
            Stichprobe(probe.a, probe.r, probe.l);
            Schaetzen(typ, 0, 0);
            for (const Extended faktor : {1.0L, 1.2L}) {
                const Extended par1 = ParaRech->fPar1 * faktor, par2 = ParaRech->fPar2 * faktor;
                const Extended t0 = ParaRech->fPar3;
                if (!ParameterZulaessig(typ, par1, par2)) continue;
                const TModellFunktion F = [=](Extended x) {
                    return RechenStatusZulaessig() ? TypVerteilung(typ, par1, par2, t0, x)
                                                   : UndefiniertWert;
                };
                TAbstandPunkte p = AbstandPunkteDerStichprobe();
                for (const Extended g : {p.g, p.spanne / 50}) {
                    SCOPED_TRACE(testing::Message()
                                 << "Typ " << typ << ", Faktor " << double(faktor) << ", g "
                                 << double(g) << ", Punkte " << p.letzter - 1);
                    p.g = g;
                    TErgebnis alle, gestutzt;
                    Vergleichen(p, F, 0, alle, gestutzt);
                    EXPECT_EQ(alle.status, 0);
                    EXPECT_LE(gestutzt.aufrufe, alle.aufrufe);
                    aufrufeAlle += alle.aufrufe;
                    aufrufeGestutzt += gestutzt.aufrufe;
                }
            }
        }
    }
    // The pruning does happen: far fewer evaluations over all cases.
    EXPECT_LT(aufrufeGestutzt, aufrufeAlle / 2);
}

// While the raw values are held, the masses' sums are formed once: moving the positions and the
// scale step by step (as a location search does) gives the loop's value at every step, and masses
// changed before the next hold are summed anew.
TEST_F(AbstandVergleich, GestutztGleichWaehrendRohwerteFest) {
    const Integer n = 60;
    THandPunkte h(n);
    TErgebnis alle, gestutzt;
    const auto schritte = [&] {
        const TRohwerteFest fest;
        for (const Extended schub : {0.0L, 37.5L, -120.25L}) {
            for (const Extended spanne : {100.0L, 80.0L, -100.0L}) {
                SCOPED_TRACE(testing::Message() << "Schub " << double(schub) << ", Spanne "
                                                << double(spanne));
                for (Integer k = 2; k <= n + 1; ++k)
                    h.lage[static_cast<size_t>(k)] = 10 * (k - 1) + schub;
                h.p.ug = -schub;
                h.p.spanne = spanne;
                Vergleichen(h.p, Logistisch, 0, alle, gestutzt);
            }
        }
    };
    schritte();
    for (Integer k = 2; k <= n + 1; ++k)
        h.massen[static_cast<size_t>(k)] = k % 3 == 0 ? 2.0L / n : 0.5L / n;
    schritte();
    h.massen[40] = -0.01L;
    schritte();
}

// Unsorted arguments, a negative mass, a falling model and a status at entry that stops the
// calculation all take the loop over all points; a pruned run with a failing evaluation puts
// the status back and takes it as well.
TEST_F(AbstandVergleich, GestutztFaelltAufAllePunkteZurueck) {
    const Integer n = 60;
    TErgebnis alle, gestutzt;
    {
        THandPunkte h(n);
        Vergleichen(h.p, Logistisch, 0, alle, gestutzt);
        EXPECT_LT(gestutzt.aufrufe, alle.aufrufe / 2);
        EXPECT_GT(alle.wert, 0);
    }
    {
        SCOPED_TRACE("unsortiert");
        THandPunkte h(n);
        std::swap(h.lage[30], h.lage[31]);
        Vergleichen(h.p, Logistisch, 0, alle, gestutzt);
        EXPECT_EQ(gestutzt.aufrufe, 2 * n);
    }
    {
        SCOPED_TRACE("negative Masse");
        THandPunkte h(n);
        h.massen[40] = -0.01L;
        Vergleichen(h.p, Logistisch, 0, alle, gestutzt);
        EXPECT_EQ(gestutzt.aufrufe, 2 * n);
    }
    {
        SCOPED_TRACE("fallendes Modell");
        THandPunkte h(n);
        Vergleichen(
            h.p, [](Extended x) { return 1 - Logistisch(x); }, 0, alle, gestutzt);
        EXPECT_GT(gestutzt.aufrufe, 2 * n);
    }
    {
        SCOPED_TRACE("Status verbietet das Rechnen");
        THandPunkte h(n);
        const TModellFunktion F = [](Extended x) {
            return RechenStatusZulaessig() ? Logistisch(x) : UndefiniertWert;
        };
        Vergleichen(h.p, F, 4, alle, gestutzt);
        EXPECT_EQ(gestutzt.status, 4);
    }
    // A failure above an argument: every later point is undefined (the loop's distance is
    // then about 1e301) and the code stays; a continuing code set on the way (6) stays as well.
    for (const Integer code : {4, 6}) {
        SCOPED_TRACE(code);
        THandPunkte h(n);
        const TModellFunktion F = [code](Extended x) {
            if (!RechenStatusZulaessig()) return UndefiniertWert;
            if (x > 470) RechenStatus = code;
            return x > 470 && code == 4 ? UndefiniertWert : Logistisch(x);
        };
        Vergleichen(h.p, F, 0, alle, gestutzt);
        EXPECT_EQ(gestutzt.status, code);
        EXPECT_GT(gestutzt.aufrufe, 2 * n);
        if (code == 4)
            EXPECT_GT(alle.wert, 1e300L);
        else
            EXPECT_LT(alle.wert, 1);
    }
}
