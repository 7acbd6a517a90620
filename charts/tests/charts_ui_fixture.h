#pragma once
// GUI tests of the charts: the GUI fixture with the statistics core, German formats, the chart
// globals reset and the chart record allocated.

#include "charts_fixture.h"
#include "formatkopie.h"
#include "statistik.h"
#include "ui_fixture.h"

class ChartsUiTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        StatistikInitialisieren();
        FormatKopieSetzen(DeutscheFormatEinstellungen());
        ChartsGlobaleZuruecksetzen();
        GrafikObjekteAnlegen();
        DienstOptionen.datumKennung = DienstOptionen.zeitKennung = false;
    }
    void TearDown() override {
        GrafikObjekteFreigeben();
        ChartsGlobaleZuruecksetzen();
        StatistikFinalisieren();
        UiTest::TearDown();
    }
};
