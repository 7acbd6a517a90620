#pragma once
// The best-fitting model of a candidate group with the user's function marks kept unchanged,
// the goodness-of-fit verdict and its report text, the distribution-selection check of the
// main window and the example presets of the start-up.

#include "basistypen.h"

#include <QString>

// True when a candidate of the group is marked (groups 0 and 1 count only the parametric types
// 1..21, group 2 the series 37..40); otherwise status 54 and, with `meldung`, the message.
bool FunktionsmarkenPruefen(Integer gruppe, bool meldung);
// Fits the given model or the best marked candidate of the group (55/66 name a group); true
// when the status is acceptable. The 40 marks are restored on every path; an exception inside
// the fit gives status 98 and the window title "Beste Verteilung: Fehler bei <short name>".
bool BesteVerteilungBestimmen(Integer gruppe, Integer modell);
// A sample is present and the fit level `fSicherErg` is defined and at most `fSicherVor`.
bool AnpassungstestAngenommen();
// "[<test>: ]Annahme mit|Ablehnung mit <level> (Konfidenzniveau: <preset>)", or the text for
// a test that was not made.
void AnpassungstestText(bool mitTestName, QString& text);

// Number of marked candidate types of group 0, 1 or 2 (test distributions never count); 1 for
// group 3. With `melden` an empty set is reported even in quiet mode.
Integer Verteilungsauswahlkontrolle(Integer gruppe, bool melden);

// Presets of the sample graphics.
struct TStichGrafTyp {
    Integer Objekte = 0, MinBeO = 0, MaxBeO = 0, IntBeo = 0, MiX = 0, MaX = 0;
    QString Tit, TitX, TitY, ObName;
    Integer NachkommaStellen = 0;
};
extern TStichGrafTyp StichGrafTyp;

// Start-up example presets: sample limits 0..500, Weibull 2/250/0, sample graphics of the
// seal-change example.
void AuswertungsVorgabenSetzen();
