#pragma once
// Cutting the current sample to limits per value kind (events, right- and left-censored
// values), correcting its header, and pre-adjusting late events against the last
// right-censoring; the classing of the sample under those limits and after a change.

#include "basistypen.h"
#include "port.h"

#include <QString>
#include <array>

// What the sample-editing dialog shows and collects: the six limit switches and texts (events
// lower, upper; right-censored lower, upper; left-censored lower, upper), the header, the
// adjustment offered (with its warning) and chosen.
struct TStichGrenzEingabe {
    std::array<bool, 6> schalter{};
    std::array<QString, 6> texte;
    QString bezeichnung, kommentar, einheit;
    QString kennung;          // "Stichprobe: ", file name and folder
    Integer zensierungsart = 0;
    QString warnung;          // adjustment warning; empty: no adjustment offered
    Integer modus = 0;        // 0 none, 1 pessimistic, 2 optimistic
    Integer prozent = 3;      // percentage of the pessimistic adjustment
};

// The captions of the six limit switches.
extern const std::array<QString, 6> GrenzSchalterTexte;

// The dialog "Stichprobenbearbeitung" on `eingabe`; true when confirmed (its check passed).
// Headless: false (cancelled).
extern Port<bool(TStichGrenzEingabe& eingabe)> StichprobenbearbeitungsDialogDienst;

// The dialog's start values from the current sample: its limits and header, the warning.
TStichGrenzEingabe StichGrenzEingabeVorbelegen();
// Checks the pairs that the censoring kind shows: a ticked limit that is no number ("... ist
// ungültig !"), a lower limit not below the upper one ("... ist >= ..."); lines joined by CR LF.
// Empty when all is well; `werte` receives the ticked limits (undefined otherwise).
QString StichGrenzenPruefen(const TStichGrenzEingabe& eingabe, std::array<Extended, 6>& werte);
// Stores switches, ticked limit values and header of a checked input.
void StichGrenzenUebernehmen(const TStichGrenzEingabe& eingabe,
                             const std::array<Extended, 6>& werte);
// Runs the dialog; with an adjustment offered, takes its mode and percentage (0..99).
bool StichprobenbearbeitungsDialog();
// Pessimistic (1): events beyond the last right-censoring move to (100 - percent) % of it;
// optimistic (2): they become right-censored values. Then limits and classes anew.
bool StichprobeAnpassen(Integer modus);
// Limits and classes of the current data matrix; with `meldungen` failures are shown.
void StichprobeErstellen(bool meldungen);
// Classes the current sample under the stored limits per value kind: values beyond a ticked
// limit leave the sample.
void StichWerteBegrenzt();
// Limits or adjusts the current sample (with the dialog unless `ohneDialog`); true when done.
bool StichprobenbegrenzungAusfuehren(bool ohneDialog);
// The action: checks that a sample is loaded, limits it and reports the counts.
bool StichprobeBegrenzen();
