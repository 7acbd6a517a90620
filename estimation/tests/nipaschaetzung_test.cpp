#include "schaetz_fixture.h"

#include "nipaschaetzung.h"
#include "nipaverteilung.h"

#include <numeric>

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

} // namespace
