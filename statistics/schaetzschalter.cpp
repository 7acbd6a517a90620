/*
 * Keeps the switches that steer parameter estimation and saves or restores the analysis settings
 * that a calculation changes for a while. There are two separate memories, one for the group of
 * five settings and one for `fEmpKonf` alone. Each holds a single state, so a second save
 * overwrites the first and nested use is not possible.
 */
#include "schaetzschalter.h"

#include "analyseobjekte.h"
#include "meldung.h"

Integer StichReduktionsTeiler = 1;
Integer StichUmfangVorReduktion = 0;
bool StichDatenGeladen = false;
bool BesteVerteilungModus = false;

namespace {

// Parameters given by the user.
constexpr Integer SchaetzVerVorgabe = 4;

struct TSchaetzVorgaben {
    Integer PSchaetzVer = 0;
    Integer VpSch = 0;
    Integer P3Sch = 0;
    bool EmpKonf = false;
    Integer IAnp = 0;
};

TSchaetzVorgaben GemerkteVorgaben;
bool GemerkteEmpKonf = false;

} // namespace

void SchaetzSchalterZuruecksetzen() {
    StichReduktionZuruecksetzen();
    StichDatenGeladen = false;
    BesteVerteilungModus = false;
    GemerkteVorgaben = TSchaetzVorgaben();
    GemerkteEmpKonf = false;
}

void StichReduktionZuruecksetzen() {
    StichReduktionsTeiler = 1;
    StichUmfangVorReduktion = 0;
}

bool MeldungenUnterdrueckt() {
    return Ruhemodus || FensterRuhemodus;
}

// A type number outside 1 to 40, such as 0 or 41, also counts as this choice.
bool BesteVerteilungGewaehlt() {
    return BesteVerteilungModus || AnalyseVorgabe->fIVert < 1 || AnalyseVorgabe->fIVert > 40;
}

// Save before restoring: without an earlier save, false writes zeros and false into the settings.
void SchaetzVorgabenMerken(bool merken) {
    TAnalyseVorgabe& a = *AnalyseVorgabe;
    if (merken) {
        GemerkteVorgaben = {a.fPSchaetzVer, a.fVpSch, a.fP3Sch, a.fEmpKonf, a.fIAnp};
    } else {
        a.fPSchaetzVer = GemerkteVorgaben.PSchaetzVer;
        a.fVpSch = GemerkteVorgaben.VpSch;
        a.fP3Sch = GemerkteVorgaben.P3Sch;
        a.fEmpKonf = GemerkteVorgaben.EmpKonf;
        a.fIAnp = GemerkteVorgaben.IAnp;
    }
}

void ParameterVorgabeEinstellen() {
    AnalyseVorgabe->fPSchaetzVer = SchaetzVerVorgabe;
    EmpKonfNachModus();
    AnalyseVorgabe->fP3Sch = 2;
}

bool ParameterVorgegeben() {
    return AnalyseVorgabe->fPSchaetzVer == SchaetzVerVorgabe;
}

// `P3ErstSetzen` and `EmpKonfNachModus`, and through it `ParameterVorgabeEinstellen`, also save
// here and replace the remembered value.
void EmpKonfSetzen(bool wert, bool merken) {
    if (merken) {
        GemerkteEmpKonf = AnalyseVorgabe->fEmpKonf;
        AnalyseVorgabe->fEmpKonf = wert;
    } else {
        AnalyseVorgabe->fEmpKonf = GemerkteEmpKonf;
    }
}

void P3ErstSetzen() {
    ParaRech->fP3Erst = true;
    EmpKonfSetzen(false, true);
}

void EmpKonfNachModus() {
    EmpKonfSetzen(BesteVerteilungModus, true);
}

bool StichprobeVorhanden() {
    return StichDatenGeladen;
}

bool StichprobeFuerSchaetzung() {
    return StichDatenGeladen && !ParameterVorgegeben();
}
