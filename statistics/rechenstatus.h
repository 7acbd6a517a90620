#pragma once
// The status code of the last calculation step. Calculations never throw: on failure they set
// `RechenStatus` and return the undefined value; callers test the code and show its message.

#include "basistypen.h"
#include "jefaden.h"
#include "port.h"
#include "undefiniert.h"

#include <QString>

// Code of the last calculation step; 0 is success.
JE_FADEN extern constinit thread_local Integer RechenStatus;
// Set by the progress display when the user asks to stop; turned into 97 by `AbbruchAbfragen`.
extern bool AbbruchAnforderung;
// Step counter and text of the running calculation.
extern Integer SchrittZaehler;
extern QString SchrittText;

// Progress callback (text, step count) that the progress display installs.
extern Port<void(const QString&, Integer)> FortschrittRueckruf;
// The confirmation "Aktion beenden?"; true for Yes. Default: the program's Yes/No box
// (`FrageJaNein`), which answers Yes without a user.
extern Port<bool(const QString&)> AbbruchFrage;
// Screen cursor during a calculation: true hourglass, false default. Default: the program's
// cursor (`CursorSetzen` 1 or 0).
extern Port<void(bool)> SanduhrSetzen;

// Status code that marks a user abort.
inline constexpr Integer StatusNutzerAbbruch = 97;

// True when `RechenStatus` is one of the codes that let a calculation go on.
bool RechenStatusZulaessig();
// True when `code` is one of 0, 5, 6, 48, 50, 51, 53, 55, 58, 70, 99.
bool StatusCodeZulaessig(Integer code);
// The message of a code; empty for codes without one.
QString StatusText(Integer code);
// Sets `RechenStatus` to 0 and clears the abort request.
void StatusZuruecksetzen();

// Sets `RechenStatus` to `code` and returns the undefined value (the one failure path of the
// numeric core).
inline Extended StatusFehler(Integer code) {
    RechenStatus = code;
    return UndefiniertWert;
}

void FortschrittMelden(const QString& text, Integer schritte);
// True when the calculation is to stop (user abort).
bool AbbruchAbfragen();
// One step: true to go on, false on user abort.
bool SchrittMelden(const QString& text);
// n steps at once: true to go on, false on user abort.
bool SchritteMelden(const QString& text, Integer n);
