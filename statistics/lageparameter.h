#pragma once
// The start value of the location parameter t0 (`ParaRech->fPar3`) before a parametric
// estimation, by the location mode `AnalyseVorgabe->fP3Sch`; mode 2 asks the user.

#include "basistypen.h"
#include "port.h"

#include <QString>

// The input box: caption, prompt and the text to edit; true for OK. Headless: Cancel.
extern Port<bool(const QString& titel, const QString& frage, QString& text)> LageEingabeDialog;
// A message about a refused input (shown centred, always). Headless: the message box.
extern Port<void(const QString& text)> LageEingabeMeldung;

// True for the types whose location t0 is fixed at 0 (6, 11, 13, 14, 16, 17, 27-30).
bool TypOhneLage(Integer typ);
// Fixes t0 when `fP3Erst` asks for a start value (and clears that flag): 0 for the types without
// location, else by the mode: 2 asks (proposal just below `fUgrSch1`), 3 takes `fUgrSch1`,
// 4 takes 0 unless a value lies below 0 (then mode 2 with `fUgrSch1`). Mode 1 becomes 0 when
// `fUgrSch1` < 0. Always true.
bool Parameter3Abfragen();
