#pragma once
// The evaluation fixture plus every global the project rules and frames touch: program
// options, run settings, drawing limits, the chart layer's run settings, the WeiBayes switch
// and the options of the controls and services.

#include "auswertung_fixture.h"

#include "analyselauf.h"
#include "dienstoptionen.h"
#include "ergebnistexte.h"
#include "erneuerungstitel.h"
#include "grafikzustand.h"
#include "modellvorgaben.h"
#include "optionswerte.h"
#include "projektdaten.h"
#include "schaetzschalter.h"
#include "statistikoptionen.h"
#include "stichvorgaben.h"

class ProjekteTest : public AuswertungTest {
protected:
    void SetUp() override {
        AuswertungTest::SetUp();
        dienstOptionen_ = DienstOptionen;
        Zuruecksetzen();
    }
    void TearDown() override {
        Zuruecksetzen();
        DienstOptionen = dienstOptionen_;
        AuswertungTest::TearDown();
    }

private:
    static void Zuruecksetzen() {
        // The whole options table, the result-item selection among them.
        OptionenEinrichten();
        OptionsZahlText.zuruecksetzen();
        OptionsTextZahl.zuruecksetzen();
        OptionsDatumText.zuruecksetzen();
        OptionsTextDatum.zuruecksetzen();
        LaufEinstellungenZuruecksetzen();
        ErneuerungsEinstellungenZuruecksetzen();
        GrafikZustandZuruecksetzen();
        GemerkteZeichenGrenzen = {0, 0};
        GrafikZeichenGrenzen = {0, 0};
        ZeichenSchrittweite = 0;
        WeiBayesSetzen(false);
        StichDatenGeladen = false;
        LaufMin = LaufMax = 0;
        Projektdaten = {};
        Stichprobendaten = {};
    }
    TDienstOptionen dienstOptionen_;
};
