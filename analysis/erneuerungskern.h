#pragma once
// The renewal and spare-parts kernel as an analysis run calls it, and what it leaves for the
// run's output: the texts naming F, F1 and G, the output limits and whether the usage duration
// was replaced by its maximum. A port until the evaluation's planning kernel exists.

#include "basistypen.h"
#include "port.h"

#include <QString>

// What the last kernel run leaves for the report.
struct TErneuerungsKernStand {
    QString textF, textF1, textG; // the data basis: "F: ...", " F1: ..." or " T = ...", " G: ..."
    Extended unten = 0, oben = 0; // renewal output limits
    Integer punkte = 299;         // number of output points
    bool nutzungsdauerMaximiert = false; // the usage duration was replaced by its maximum
};
extern TErneuerungsKernStand ErneuerungsKernStand;

// One kernel run for question `frage`: `interaktiv` asks the renewal set-up dialog (and keeps
// the presets' usage time and repair duration); otherwise the current model is F and both
// durations are 0. True on success; on failure the status code tells why. Headless: the
// interactive form is refused, the direct form computes question `frage` for the current
// model.
extern Port<bool(bool interaktiv, Integer frage)> ErsatzteilPlanung;

// The direct form: question `frage` computed for the current model as F (and G), both
// durations 0, no dialogs; true on success.
bool ErneuerungDirekt(Integer frage);

// Renewal quantity 1 or 2 (`spalte`) of question `frage` at t: 5 H(t) / h(t); 6 forward /
// backward recurrence; 7 instantaneous / interval availability; 10 mission availability in
// both; 20 remaining-life distribution / density; 21 the remaining-life forecast rounded for
// display / undefined. Questions 6, 7, 10 and the distribution of 20 in per cent while
// "Ve_in_pro" is on. Undefined for other questions and where it cannot be computed.
Extended ErneuerungsWert(Integer spalte, Integer frage, Extended t);

// Kernel port headless and the state cleared (tests).
void ErneuerungsKernZuruecksetzen();
