#pragma once
// What an analysis run reads of the project panel, the run settings the panel writes at each
// start, and the run context the driver hands to every step. The project panel implements
// `TProjektPanel`; tests use a plain struct deriving from it.

#include "analyseobjekte.h"
#include "bildschirm.h"
#include "quantilliste.h"
#include "reihengrafik.h"

#include <QString>
#include <array>
#include <vector>

// Run settings, written by the project panel's `InitEinstellungen` at each start.
extern Integer Analyseart;            // analysis kind 0..8 (method number - 1); initial 1
// Process kind 0..5 of kind 6; one global with the charts' renewal settings (defined in
// charts/erneuerungstitel.cpp).
extern Integer ProzessArt;
extern Integer Versuchsplanart;       // test plan 1..4
extern Integer Stichprobenausgabeart; // sample output 0..3
extern bool AnalyseLaeuft;            // a run is in progress
// Back to 1, 0, 0, 0 and no run (tests and program start).
void LaufEinstellungenZuruecksetzen();

// Number of output entries of the project panel's check list.
inline constexpr int AusgabeEintraege = 15;

// The project panel as a run sees it.
class TProjektPanel {
public:
    virtual ~TProjektPanel() = default;
    // Writes the run settings above from the panel's controls.
    virtual void InitEinstellungen() {}
    // Adapts the panel to its analysis method.
    virtual void AnzeigeOptionenAbfragen() {}
    // Stores the analysis method and retitles the output entries that depend on it.
    virtual void AbfrageAnalyseMethode() {}
    // Takes the drawing limits into the presets; false when they are invalid (reported unless
    // `ohneMeldung`).
    virtual bool ZeichenGrenzenMerken(bool /*ohneMeldung*/) { return true; }
    // Number of ticked and enabled output entries.
    virtual int MarkierungZaehlen() { return 0; }
    // Entry i (0..14) is ticked and enabled.
    virtual bool AusgabeEintragGewaehlt(int /*i*/) { return false; }
    // Text of entry i.
    virtual QString TeilReportText(int /*i*/) { return {}; }
    // The analysis method as text, long or short form.
    virtual QString MethodenString(bool /*lang*/) { return {}; }
    // Index of the group "Versuchsplan" (0..3).
    virtual int Versuchsplan() { return 0; }
    // The check box "Konfidenzgrenzen bei Vergleich".
    virtual bool KonfidenzgrenzenBeiVergleich() { return false; }
    // Page "Grafik": extra title text and its switch, target failure rate text and its switch.
    virtual QString GrafikZusatztextEingabe() { return {}; }
    virtual bool GrafikZusatztextGewaehlt() { return false; }
    virtual QString SollAusfallrateEingabe() { return {}; }
    virtual bool SollAusfallrateGewaehlt() { return false; }
    // Free classing of the sample table: lower and upper class limit, width, count.
    virtual Extended MinKla() { return 0; }
    virtual Extended MaxKla() { return 0; }
    virtual Extended BrKla() { return 0; }
    virtual Integer ZaKla() { return 0; }
    // The quantile preset frame's list, the value preset frame's arguments and function kinds.
    virtual TQuantile QuantilVorgaben() { return {}; }
    virtual TQuantile WertVorgaben() { return {}; }
    virtual std::vector<Integer> WertFunktionsarten() { return {}; }
    // Inner frames: model options, given parameters, distribution selection (fills `marken`,
    // returns the number of marks; shows "Keine Verteilungen ausgewählt !" when none).
    virtual bool Modelloptionsabfrage(bool /*ohneMeldung*/) { return true; }
    virtual bool ParameterOK(bool /*ohneMeldung*/) { return true; }
    virtual int FumarkAbfrage(TIntAnzFeld& /*marken*/) { return 0; }
    // Set when a run started with a read sample.
    bool AnalyseGestartet = false;
};

// The run context: the driver owns it and passes it to every step.
struct TAnalyseLaufKontext {
    TIntAnzFeld MyFuMark{};                           // 1 = distribution takes part in a comparison
    std::array<VEPARA, ReihenHoechstzahl> VELISTE{};  // results of the compared distributions/samples
    char16_t Ergart = u'&';                           // result letter of the entry being run
    Integer OFRS = 0;                                 // renewal question code of kind 6
    KopfRec BKopf;                                    // column heads of the table being built
    DatMat BMatrix{};                                 // values of the table being built
};
