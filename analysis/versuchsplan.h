#pragma once
// Test planning: N test places, observation time T and r failures of one of four plans
// (1 N,O,T; 2 N,E,T; 3 N,O,r; 4 N,E,r). The values and the test description are kept in the
// program INI file; the checks of a sample and of the entered values collect their messages
// into one text that the dialog shows once.

#include "basistypen.h"
#include "port.h"

#include <QChar>
#include <QString>

class TAnalyseVorgabe;

// Remembered description of the test: designation, comment, lifetime characteristic.
extern QString VPBeschreibung;
extern QString VPKommentar;
extern QString VPDimension;
// The dialog's "Stichprobe" took a sample over.
extern bool VersuchsplanStichprobeUebernommen;

// 'R' reads "VPBeschreibung", "VPKommentar", "VPDimension", "PPAnz", "PPAus", "PPZeit" (the
// current values as defaults; values of the wrong type keep them), 'W' writes them; T is
// written with its decimals and read from integer and decimal texts.
void VersuchsplanOptionen(TAnalyseVorgabe& vorgabe, QChar modus);

// Plans 0, 1 and 3 take N, r (and T) from a sample.
bool VersuchsplanMitStichprobe(Integer plan);

// What is wrong with the loaded sample for plan `plan` (messages separated by "\r\n"), empty
// when it can be taken over; without a sample the status text, and the counts become 0.
QString VersuchsplanStichprobePruefen(Integer plan);

// Takes the loaded sample over: with `beschreibung` its designation, comment and unit into
// the texts; N the sample size, r its events, T its upper limit (plan 1) or largest event
// (plan 3); left-censored count 0; the taken-over flag set.
struct TVersuchsplanTexte {
    QString t, n, r;                          // T, N, r as edited
    QString merkmal, bezeichnung, kommentar; // lifetime characteristic, designation, comment
};
void VersuchsplanStichprobeUebernehmen(Integer plan, bool beschreibung, TVersuchsplanTexte& texte);

// Checks the entered N, T and r for plan `plan` and writes them into the presets; a sample
// smaller than N becomes right-censored with N - events items at T. Returns the collected
// messages, empty when the values are accepted.
QString VersuchsplanPruefen(Integer plan, const TVersuchsplanTexte& texte,
                            TAnalyseVorgabe& vorgabe);

// After OK: the lifetime characteristic, limits without a sample (0 and T), event count r,
// sample header texts unless a sample was taken over, and the remembered texts.
void VersuchsplanAnnehmen(const TVersuchsplanTexte& texte, TAnalyseVorgabe& vorgabe);

// The test-plan dialog for plan `plan` on the presets; true when confirmed with OK. The
// options are read before and written after. Headless: cancelled.
extern Port<bool(TAnalyseVorgabe& vorgabe, Integer plan)> VersuchsplanDialogDienst;
bool VersuchsplanDialog(TAnalyseVorgabe& vorgabe, Integer plan);

// Keys the edits let through: for T (`zeit`) '+' to '9', 'E', 'e' and the decimal separator;
// for N and r '+', '-' and the digits; in all three the codes 1..27, 33..40, 45 and 47.
bool VersuchsplanTasteZulassen(QChar taste, bool zeit, QChar dezimal);

// Texts empty, flag cleared, dialog port headless (tests).
void VersuchsplanZuruecksetzen();
