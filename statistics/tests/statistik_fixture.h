#pragma once
// Resets every global of the statistics core around a test, with German format settings.

#include "analyseobjekte.h"
#include "arbeitsspeicher.h"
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
        // Size checks see a machine with 16 GB free, whatever runs the tests.
        ArbeitsspeicherAbfrage.installieren([] { return Int64{16} << 30; });
    }
    void TearDown() override {
        AllePortsZuruecksetzen();
        StatistikFinalisieren();
        HomeordnerFinalisieren();
    }
};
