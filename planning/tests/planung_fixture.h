#pragma once
// Resets the statistics core and the planning units' injected state around a test.

#include "planung.h"
#include "statistik_fixture.h"

class PlanungTest : public StatistikTest {
protected:
    void SetUp() override {
        StatistikTest::SetUp();
        PlanungZuruecksetzen();
    }
    void TearDown() override {
        PlanungZuruecksetzen();
        StatistikTest::TearDown();
    }
};
