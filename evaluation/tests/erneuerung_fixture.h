#pragma once
// The statistics fixture for the renewal calculation: a fresh calculation, renewal with repair,
// no minimum use time, restoration without mean or spread; afterwards the kernels of the
// calculation are put back to their defaults.

#include "statistik_fixture.h"

#include "analyseobjekte.h"
#include "erneuerungsrechnung.h"

class ErneuerungsFixture : public StatistikTest {
protected:
    void SetUp() override {
        StatistikTest::SetUp();
        ErneuerungsRechnungFinalisieren();
        AnalyseVorgabe->fReSch = true;
        AnalyseVorgabe->fRepSch = true;
        AnalyseVorgabe->fMiNuZeit = 0;
        ErneuRech->fEWRep = 0;
        ErneuRech->fStreuRep = 0;
    }
    void TearDown() override {
        ErsatzteilzahlKern.zuruecksetzen();
        StrategieKurveKern.zuruecksetzen();
        InstandhaltungsOptimumKern.zuruecksetzen();
        ErneuerungsRechnungFinalisieren();
        StatistikTest::TearDown();
    }
};
