#include "schaetz_fixture.h"

#include "dynmatrix.h"
#include "mlschaetzung.h"
#include "rechenfehler.h"
#include "schaetzpunkte.h"
#include "spezialfunktionen.h"

#include <cfenv>
#include <cmath>

namespace {

using RechenfehlerTest = SchaetzTest;

// Keeps the optimiser from folding the faulting operations away.
volatile Extended minusEins = -1, null = 0;

TEST_F(RechenfehlerTest, WacheMeldetFehlerAlsStatus98UndLaesstAeussereFlagsStehen) {
    std::feclearexcept(FE_ALL_EXCEPT);
    {
        TRechenfehlerWache wache;
        EXPECT_FALSE(wache.Pruefen());
        EXPECT_EQ(RechenStatus, 0);
        const Extended w = std::sqrt(static_cast<Extended>(minusEins));
        EXPECT_TRUE(std::isnan(w));
        EXPECT_TRUE(wache.Pruefen());
        EXPECT_EQ(RechenStatus, StatusRechenfehler);
    }
    RechenStatus = 0;
    {
        // A fault before the watch is not the watch's, but it is there again afterwards.
        const Extended w = 1 / static_cast<Extended>(null);
        EXPECT_TRUE(std::isinf(w));
        {
            TRechenfehlerWache innen;
            EXPECT_FALSE(innen.Pruefen());
        }
        EXPECT_TRUE(std::fetestexcept(FE_DIVBYZERO));
        EXPECT_EQ(RechenStatus, 0);
    }
    std::feclearexcept(FE_ALL_EXCEPT);
}

// Points written straight into columns 7 and 4 (working scale with k = 1).
void Punkte(const std::vector<Extended>& u, const std::vector<Extended>& w) {
    DatenMatrixReset();
    StichEin->fIEnd = static_cast<Integer>(u.size());
    StichEin->fUmfang = 10;
    for (size_t i = 0; i < u.size(); ++i) {
        DatenMatrixSchreiben(7, static_cast<Integer>(i + 1), u[i]);
        DatenMatrixSchreiben(4, static_cast<Integer>(i + 1), w[i]);
    }
    Arbeitsskala = 1;
    ParaRech->fPar3 = 0;
}

// Every open iteration has a cap: a sample whose whole mass sits on one point cannot hang a
// fit. The Cauchy scale then shrinks towards 0 without settling and ends in status 98.
TEST_F(RechenfehlerTest, OffeneIterationenEndenAufEinpunktStichprobe) {
    std::feclearexcept(FE_ALL_EXCEPT);
    for (Integer typ : {4, 5, 8, 10, 11, 12, 13, 16, 17, 19, 20, 21}) {
        SCOPED_TRACE(typ);
        Punkte({50, 50, 50}, {0.4L, 0.3L, 0.3L});
        RechenStatus = 0;
        AnalyseVorgabe->fIVert = typ;
        MLSchaetzung();
        if (typ == 16) {
            EXPECT_EQ(RechenStatus, StatusIterationsGrenze);
        }
    }
    std::feclearexcept(FE_ALL_EXCEPT);
}

// Masses that never pass one half leave the Laplace median at the last point.
TEST_F(RechenfehlerTest, LaplaceMedianBeiZuKleinerMasse) {
    Punkte({10, 20, 30}, {0.1L, 0.1L, 0.1L});
    AnalyseVorgabe->fIVert = 13;
    MLSchaetzung();
    EXPECT_EQ(ParaRech->fPar1, 30);
    EXPECT_NEAR(ParaRech->fPar2, 0.1L * 20 + 0.1L * 10, 1e-15);
}

} // namespace
