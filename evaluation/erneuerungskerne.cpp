/*
 * Feeds the current renewal calculation to the spare-part and maintenance kernels.
 * ErneuerungsKerneAnschliessen puts one adapter into each of three ports; when a port is called,
 * its adapter fills the kernel's input from the calculation and starts it. The spare-part count
 * and the strategy curve then copy results back into the calculation. Density tables travel as
 * pointers, so they must stay alive while a kernel runs.
 */
#include "erneuerungskerne.h"

#include "erneuerungsrechnung.h"
#include "ersatzteilzahl.h"
#include "instandhaltung.h"
#include "parameterbereiche.h"

#include <algorithm>

namespace {

TDichteTabelle ErstlebenTabelle(const TErneuerungsRechnung& r) {
    return {&r.DichteF1, r.UntergrenzeF1, r.ObergrenzeF1, r.SchrittF1, r.PunkteF1, r.MasseF1};
}

// The cycle density runs on the common step of F.
TDichteTabelle ZyklusTabelle(const TErneuerungsRechnung& r) {
    return {&r.DichteZyklus, r.UntergrenzeZyklus, r.ObergrenzeZyklus,
            r.SchrittF,      r.PunkteZyklus,      r.MasseZyklus};
}

void ErsatzteilzahlAusRechnung() {
    TErneuerungsRechnung& r = ErneuerungsRechnungAktuell();
    TErsatzteilEingabe e;
    e.erstleben = ErstlebenTabelle(r);
    e.zyklus = ZyklusTabelle(r);
    e.zyklusmittel = r.Zyklusmittel;
    e.zyklusvarianz = r.Zyklusvarianz;
    e.quantilWkt = r.QuantilWkt;
    e.ersatzteilReihe = &ErneuerungsWerte;
    ErsatzteilzahlRechnen(e);
    // FrageRechnen resets QuantilWkt for each question below 5, but the trials inside
    // PlanungszeitSuchen carry a changed value on to their next table build.
    r.QuantilWkt = e.quantilWkt;
    r.MasseF1 = e.erstleben.masse;
    r.MasseZyklus = e.zyklus.masse;
}

// One maintenance calculation for the whole run: its tail factor carries over between runs.
TInstandhaltung& Instandhaltung() {
    static TInstandhaltung instandhaltung;
    return instandhaltung;
}

// The maintenance object outlives the calculation, so its table pointers and inputs are set again
// on each call; those left from an earlier call may point into a calculation that has since been
// dropped.
TInstandhaltung& InstandhaltungAusRechnung() {
    const TErneuerungsRechnung& r = ErneuerungsRechnungAktuell();
    TInstandhaltung& i = Instandhaltung();
    TInstandhaltungsEingabe& e = i.eingabe;
    e.zyklus = ZyklusTabelle(r);
    e.zyklusmittel = r.Zyklusmittel;
    e.mittelUnbekannt = r.FUnbekannt;
    e.gezeichnetGespeichert = r.GezeichnetGespeichert;
    e.obergrenzeLetzteTabelle = r.ObergrenzeLetzteTabelle;
    e.erneuerungsSchritte = r.ErneuerungsSchritte;
    e.erneuerungsfunktion = [](Extended t) { return ErneuerungsfunktionWert(0, t); };
    e.ausfallrateSteigend = [] { return AusfallrateSteigend(); };
    i.ausfallTabelle = &AusfallTabelle();
    i.laufzeitTabelle = &LaufzeitTabelle();
    return i;
}

} // namespace

void ErneuerungsKerneAnschliessen() {
    ErsatzteilzahlKern.installieren(ErsatzteilzahlAusRechnung);
    StrategieKurveKern.installieren([] {
        TInstandhaltung& i = InstandhaltungAusRechnung();
        i.StrategieKurveRechnen();
        // Copied because the curve is computed in the maintenance object, while the calculation
        // keeps its own array.
        ErneuerungsRechnungAktuell().StrategieKurve = i.strategieKurve;
    });
    InstandhaltungsOptimumKern.installieren(
        [] { InstandhaltungAusRechnung().InstandhaltungsOptimum(); });
}
