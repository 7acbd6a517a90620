#pragma once
// Resets every global the chart routines read or write: the record, the module switches, the
// chart options, the number options, the renewal settings and the random colours.

#include "bildschirm.h"
#include "dienstoptionen.h"
#include "erneuerungstitel.h"
#include "grafikaussehen.h"
#include "grafikregeln.h"
#include "grafrec.h"
#include "grafzeichnen.h"
#include "optionswerte.h"
#include "protokoll.h"
#include "statistik_fixture.h"
#include "zahlentext.h"

// Every global the chart routines touch back to its start value.
inline void ChartsGlobaleZuruecksetzen() {
    LinResolution = 0;
    ZahlOptionenZuruecksetzen();
    GrafikThemeVorgabe = 0;
    KomplexGrafikAktiv = false;
    PalettenFarbenErlaubt = true;
    RechterAchsentitelSichtbar = true;
    Liniendicke = 3;
    BalkenStapelArt = 1;
    StandardGrafikTyp = 0;
    BeiBedarf2GrafikAchsen = false;
    MarkerVorgabe = true;
    MarkerTransparent = false;
    MittelwertVorgabe = false;
    Punkte_sichtbar = true;
    LabelWinkelVorgabe = 90;
    LegendenPositionsIndex = 0;
    GradientVorgabe = true;
    DreiDVorgabe = false;
    GrafikSchrifthoehe = 10;
    GrafSchrifthoehe = 10;
    StatistikLinienZaehler = 0;
    EinzelbalkenGruppe = 1;
    YAchseFestwerteLoeschen();
    DienstOptionen = {};
    GrafikExportEinstellungenZuruecksetzen();
    GrafikExportGroesseSetzen(false);
    DiagnoseText.clear();
    ErneuerungsEinstellungenZuruecksetzen();
    ErneuerungLaeuft = false;
    ReihenFarbenZufallStarten(7);
    GrafikModiZuruecksetzen();
    ThemenPalette.zuruecksetzen();
    GrafikMalen.zuruecksetzen();
    GrafikMausKlickArt = 0;
}

class ChartsTest : public StatistikTest {
protected:
    void SetUp() override {
        StatistikTest::SetUp();
        Zuruecksetzen();
        GrafikObjekteAnlegen();
    }
    void TearDown() override {
        GrafikObjekteFreigeben();
        Zuruecksetzen();
        StatistikTest::TearDown();
    }
    static void Zuruecksetzen() { ChartsGlobaleZuruecksetzen(); }
    TGrafRec& g() { return *GrafRec; }
};
