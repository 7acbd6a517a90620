#include "schaetz_fixture.h"

#include "nipaschaetzung.h"
#include "nipaverteilung.h"

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <random>

namespace {

using NipaSchaetzungTest = SchaetzTest;

// Every series type on the 100 values of test series 6: a length of 11..100 terms, a density
// that is nowhere negative on the support, the whole mass on the support and a mean near the
// sample mean (169.35).
TEST_F(NipaSchaetzungTest, AlleReihentypenAufTestreihe6) {
    const std::vector<Extended> werte = Reihe(6);
    const Extended mittel = std::accumulate(werte.begin(), werte.end(), Extended(0)) / 100;
    for (Integer typ = 37; typ <= 40; ++typ) {
        SCOPED_TRACE(typ);
        Stichprobe(werte);
        AnalyseVorgabe->fIVert = typ;
        NichtparametrischeSchaetzung();
        ASSERT_TRUE(RechenStatusZulaessig()) << RechenStatus;
        const TNipaRech& n = *NipaRech;
        EXPECT_EQ(n.fVerSch, 9);
        EXPECT_GE(n.fReiI, 11);
        EXPECT_LE(n.fReiI, 100);
        EXPECT_EQ(n.fReiLang[static_cast<size_t>(typ - 36)], n.fReiI);
        const Extended a = n.fUNop[static_cast<size_t>(typ - 36)];
        const Extended b = n.fONop[static_cast<size_t>(typ - 36)];
        EXPECT_EQ(a, StichEin->fUgrSch1);
        EXPECT_GT(b, a);
        for (Integer i = 0; i <= 300; ++i)
            EXPECT_GE(NipaFunktionsWert(u'D', a + i * (b - a) / 300), -1e-12L);
        EXPECT_NEAR(NipaFunktionsWert(u'V', b), 1, 1e-6);
        EXPECT_NEAR(n.fNopEW, mittel, 0.1L * mittel);
        EXPECT_GT(ParaRech->fMaxDiff, 0);
        EXPECT_LT(ParaRech->fMaxDiff, 0.2L);
    }
}

// A series fit takes the points where the sample has them, whatever fit came before: a
// Weibull fit with its location above the smallest values (which it moves in its working scale)
// leaves the support, length, coefficients, distance and mean of the series to the bit.
TEST_F(NipaSchaetzungTest, VorherigeAnpassungVerschiebtKeinePunkte) {
    const std::vector<Extended> werte = Reihe(6);
    const Extended lage = *std::min_element(werte.begin(), werte.end()) + 20;
    for (Integer typ : {37, 40}) {
        SCOPED_TRACE(typ);
        const auto j = static_cast<std::size_t>(typ - 36);
        std::vector<Extended> erst;
        for (const bool weibullVorher : {false, true}) {
            Stichprobe(werte);
            if (weibullVorher) {
                Schaetzen(2, 0, 2, lage);
                RechenStatus = 0;
            }
            AnalyseVorgabe->fIVert = typ;
            NichtparametrischeSchaetzung();
            ASSERT_TRUE(RechenStatusZulaessig()) << RechenStatus;
            std::vector<Extended> ergebnis = {NipaRech->fONop[j], ParaRech->fMaxDiff,
                                              NipaRech->fNopEW,
                                              static_cast<Extended>(NipaRech->fReiLang[j])};
            for (Extended c : NipaDichteKoeff[j - 1])
                ergebnis.push_back(c);
            if (!weibullVorher)
                erst = ergebnis;
            else
                EXPECT_EQ(ergebnis, erst);
        }
    }
}

TEST_F(NipaSchaetzungTest, FalscherTypUndStehenderStatus) {
    Stichprobe(Reihe(6));
    AnalyseVorgabe->fIVert = 36;
    NichtparametrischeSchaetzung();
    EXPECT_EQ(RechenStatus, 3);
    AnalyseVorgabe->fIVert = 37;
    NipaRech->fVerSch = 0;
    NichtparametrischeSchaetzung(); // status 3 stands: nothing happens
    EXPECT_EQ(NipaRech->fVerSch, 0);
}

// The passes of the support search in double give the fit of the passes in Extended to the bit:
// the same support, length, coefficients, distance and characteristic values, on test series 6
// and on 1,000 Weibull values (shape 1.8, scale 1000, every tenth right-censored) for every
// series type; the double sums are really taken on the way.
TEST_F(NipaSchaetzungTest, SummenInDoubleGebenDieExtendedAnpassung) {
    struct TErgebnis {
        Integer laenge = 0;
        Extended unten = 0, oben = 0, abstand = 0, ew = 0, streu = 0, modal = 0;
        TReihenKoff dichte{};
    };
    std::vector<Extended> weibull, rechts;
    std::mt19937_64 zufall(4711);
    for (int i = 0; i < 1000; ++i) {
        const Extended u = static_cast<Extended>((zufall() >> 11) + 1) * 0x1p-53L;
        const Extended x = std::round(10000 * std::pow(-std::log(u), 1 / 1.8L)) / 10;
        (i % 10 == 9 ? rechts : weibull).push_back(x);
    }
    const auto anpassen = [](const std::vector<Extended>& a, const std::vector<Extended>& r,
                             Integer typ, bool doppelt) {
        Stichprobe(a, r);
        AnalyseVorgabe->fIVert = typ;
        NipaSummenDoppelt = doppelt;
        NichtparametrischeSchaetzung();
        NipaSummenDoppelt = true;
        EXPECT_TRUE(RechenStatusZulaessig()) << RechenStatus;
        const auto j = static_cast<size_t>(typ - 36);
        return TErgebnis{NipaRech->fReiLang[j], NipaRech->fUNop[j],   NipaRech->fONop[j],
                         ParaRech->fMaxDiff,    NipaRech->fNopEW,     NipaRech->fNopStreu,
                         ParaRech->fModal,      NipaDichteKoeff[j - 1]};
    };
    NipaDoppeltZaehler() = {};
    for (const auto& [a, r] : {std::pair{Reihe(6), std::vector<Extended>{}},
                               std::pair{weibull, rechts}})
        for (Integer typ = 37; typ <= 40; ++typ) {
            SCOPED_TRACE(::testing::Message() << a.size() << " values, type " << typ);
            const TErgebnis genau = anpassen(a, r, typ, false);
            const TErgebnis schnell = anpassen(a, r, typ, true);
            EXPECT_EQ(schnell.laenge, genau.laenge);
            EXPECT_EQ(schnell.unten, genau.unten);
            EXPECT_EQ(schnell.oben, genau.oben);
            EXPECT_EQ(schnell.abstand, genau.abstand);
            EXPECT_EQ(schnell.ew, genau.ew);
            EXPECT_EQ(schnell.streu, genau.streu);
            EXPECT_EQ(schnell.modal, genau.modal);
            for (size_t k = 0; k < genau.dichte.size(); ++k)
                ASSERT_EQ(schnell.dichte[k], genau.dichte[k]) << k;
        }
    EXPECT_GT(NipaDoppeltZaehler().doppelt, 100);
}

} // namespace
