#pragma once
// Progress runs, the counter window's logic and the user abort of long calculations. The
// calculations run on the main thread; Esc or the cancel button set the user-abort code 97 at
// once, and the calculation stops at its next step report without a question.

#include "basistypen.h"
#include "port.h"

#include <QString>
#include <QStringList>
#include <array>

// The progress display is active; the main window shows its progress panel only while set.
extern bool FortschrittAnzeigeAktiv;
// Counter window state: number of counters (0..5), their names and values, and the tick
// when the window opened.
extern Byte ZaehlerAnzahl;
extern std::array<QString, 5> ZaehlerNamen;
extern std::array<Integer, 5> ZaehlerWerte;
extern qint64 ZaehlfensterStart;
// True while the counter window is open.
extern bool ZaehlfensterOffen;

// What the counter window shows when it opens.
struct TZaehlfensterInhalt {
    QString titel;        // the window title: product name + " arbeitet, bitte warten !"
    QString beschriftung; // caption label (starts with a line break)
    QStringList namen;    // one per counter shown (at most 5)
    QStringList werte;    // their current values
};

// Heights of the counter window and its counter panel for a number of counters.
struct TZaehlfensterMasse {
    int fensterHoehe = 0;
    int panelHoehe = 0;
    bool panelSichtbar = true;
};
// From the design heights: 0 counters hide the panel and halve the window; 1..4 shrink both by
// a fifth of the panel per missing counter; 5 or more keep the design.
TZaehlfensterMasse ZaehlfensterMasse(int fensterHoehe, int panelHoehe, int anzahl);

// Opens the counter window; false when it could not be created. Headless: true, nothing shown.
extern Port<bool(const TZaehlfensterInhalt&)> ZaehlfensterAnzeigen;
// Writes the value texts into the open window. Headless: nothing.
extern Port<void(const QStringList&)> ZaehlfensterWerteZeigen;
// Closes and frees the counter window. Headless: nothing.
extern Port<void()> ZaehlfensterFreigeben;

// Opens a progress run of `gesamt` steps with a caption.
void FortschrittStarten(Integer gesamt, const QString& titel);
// Closes the run (reports 200 % so the main window closes its panel).
void FortschrittBeenden();
// Default cursor, then `FortschrittBeenden`.
void FortschrittAbbrechen();
// One step without caption; always true (an abort shows only in the status code).
bool FortschrittSchritt();
// The progress callback of the calculations: counts `schritte` and reports; on an abort the
// step is not counted.
void LaufBalkenProgress(const QString& text, Integer schritte);

// True (and code 97 set) when the code is 97, an abort is requested or Esc was pressed.
bool AbbruchPruefen();
// `AbbruchPruefen`; when true also closes the counter window and ends the progress run.
bool BenutzerAbbruch();
// A long operation starts: an abort request that earlier work left behind (code 97, the
// request flag) is dropped, so only an Esc or a cancel during this operation stops it. Other
// status codes stay.
void AbbruchVorStartVerwerfen();
// An operation stopped on the user's abort before it was complete: the message
// "Nutzer-Abbruch !" says so.
void AbbruchMelden();
// Processes pending messages; true when one carried Esc. Changes no state.
bool EscGedrueckt();
// The user pressed Esc or the cancel button: code 97 at once, without a question.
void NutzerAbbruchMelden();
// The counter window's cancel button: code 97, and the window closed itself.
void ZaehlfensterAbbruchKnopf();

// Opens the counter window with a caption and up to 5 counters (character 3 is a line break);
// true when it opened or was not to be opened (quiet window mode, trace switch).
bool ZaehlfensterOeffnen(const QString& titel, Byte anzahl, const QStringList& namen);
// Shows the current counter values in the open window; hourglass on.
void ZaehlerAnzeigen();
// Sets the five counter values to 0.
void ZaehlerZuruecksetzen();
// Default cursor; reports the run time when "ZeitAnzeigeN" is on; closes the window.
void ZaehlfensterSchliessen();
// Shows the text in the status bar; no window opens.
void ZaehlerStatusText(const QString& text);
// Default cursor and an empty status text.
void StatusTextLoeschen();

// Resets the progress and counter state (program end, tests).
void FortschrittZuruecksetzen();
