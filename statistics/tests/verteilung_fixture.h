#pragma once
// Statistics globals reset around each test, an estimate range [10, 110] for beta I and a
// helper that makes a distribution the current one.

#include "statistik_fixture.h"

#include "verteilungen.h"

class VerteilungTest : public StatistikTest {
protected:
    void SetUp() override {
        StatistikTest::SetUp();
        StichEin->fUGrSchaetz = 10;
        StichEin->fOGrSchaetz = 110;
    }
    // Makes type `typ` with the given parameters the current distribution.
    static void Setze(Integer typ, Extended par1, Extended par2 = 0, Extended t0 = 0) {
        AnalyseVorgabe->fIVert = typ;
        ParaRech->fPar1 = par1;
        ParaRech->fPar2 = par2;
        ParaRech->fPar3 = t0;
    }
};
