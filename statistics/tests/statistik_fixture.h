#pragma once
// Resets every global of the statistics core around a test, with German format settings.

#include "analyseobjekte.h"
#include "dynmatrix.h"
#include "formatkopie.h"
#include "homeordner.h"
#include "rechenstatus.h"
#include "statistik.h"

#include <gtest/gtest.h>

class StatistikTest : public ::testing::Test {
protected:
    void SetUp() override {
        StatistikInitialisieren();
        // Options read by an earlier test may have pointed the sample folder elsewhere.
        HomeordnerFinalisieren();
        FormatKopieSetzen(DeutscheFormatEinstellungen());
        FortschrittRueckruf.zuruecksetzen();
        AbbruchFrage.zuruecksetzen();
        SanduhrSetzen.zuruecksetzen();
    }
    void TearDown() override {
        FortschrittRueckruf.zuruecksetzen();
        AbbruchFrage.zuruecksetzen();
        SanduhrSetzen.zuruecksetzen();
        StatistikFinalisieren();
        HomeordnerFinalisieren();
    }
};
