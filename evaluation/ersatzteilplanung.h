#pragma once
// The spare-parts planning kernel: one planning question (spare parts, certainty, objects,
// planning time, renewal function, recurrence times, availabilities, residual useful life)
// answered by the renewal calculation. It gathers the three renewal distributions F (the
// renewed parts), F1 (the first life, or the residual life of F from age T) and G (the
// restoration, or a fixed repair duration) from samples or given parameters, asks the output
// limits, handles a mean useful life above its maximum and writes the answer back into the
// planning inputs with texts that name the three distributions. Also the renewal values by
// chart kind, the renewal run with given durations, and the upper chi-square bound of a
// constant failure rate. Every path puts back `fP3Sch`, the drawing limits and a borrowed
// model.

#include "basistypen.h"
#include "ersatzteilbedarf.h"
#include "port.h"

#include <QString>
#include <array>

// --- state ---

// Planning inputs (objects, planning time, certainty, spare-part count); each question takes
// three of them and answers the fourth. All 0 at start.
extern TErsatzteilPlanung PlanungsVorgaben;
// Texts of the last run naming F ("F: ..."), F1 (" F1: ..." or " T = ...") and G (" G: ..." or
// " E(Y) =..."), and their concatenation.
extern QString ErgebnisTextF, ErgebnisTextF1, ErgebnisTextG, ErgebnisTextErneuerung;
// Date and time of the last run (system date-time format).
extern QString AuswertungsDatum;
// The maximal mean useful life was used instead of the preset.
extern bool MaximalwertVerwendet;
// F, F1, G: with a sample of two or more events the type is left to the best-distribution
// search instead of being asked. On by default.
extern std::array<bool, 3> AutomatischeTypwahl;
// Mean useful life and repair duration of the last run (undefined before the first).
struct TErneuerungsDauern {
    Extended nutzungsdauer;
    Extended reparaturdauer;
};
extern TErneuerungsDauern GemerkteErneuerungsDauern;

// --- services the kernel calls in other units (ports; headless: cancelled) ---

// The renewal set-up dialog for the question `fFrageSch`: `modus` is handed on, `f1Fest` keeps
// the F1 choice out of the remembered settings (residual-life question). True when accepted
// with valid values. Headless: false (cancelled).
extern Port<bool(Integer modus, bool f1Fest)> ErneuerungsVorgabenDialog;
// The data-source choice of one distribution (context "Datenquelle für F", ...); true when a
// sample was loaded. Headless: false.
extern Port<bool(const QString& kontext)> ErneuerungsDatenquelleDialog;
// The parameter dialog of the current type `fIVert` (caption suffix, title line), prefilled
// from and written into `fPar1`..`fPar3`; true when confirmed. Headless: false.
extern Port<bool(const QString& titelZusatz, const QString& titelZeile)>
    ErneuerungsParameterDialog;
// Reads a sample text file as the current sample; true when read. Headless: false.
extern Port<bool(const QString& datei)> ErneuerungsStichprobeLesen;
// The choice of a distribution type (context text, default type): the type or -1 when
// cancelled. Headless: -1.
extern Port<Integer(const QString& kontext, Integer vorgabe)> ErneuerungsTypWahl;
// The choice for a sample with one event: 1 exponential, 2 Weibull, -1 cancelled. Headless: -1.
extern Port<Integer(const QString& kontext)> EinEreignisTypWahl;
// The data source of the current sample: its name and, for a sample text file, its path.
// Default: the current sample's designation, and `Stichprobenfile` when it was read from it.
struct TStichprobenQuelle {
    QString name;
    QString datei;
};
extern Port<TStichprobenQuelle()> AktuelleStichprobenQuelle;

// --- the kernel ---

// One planning run. `mitGrenzen` asks (or sets) the output limits, `vorgaben` takes the given
// durations `repDauer` (repair) and `miNuZeit` (mean useful life) without dialogs, `ruhig`
// keeps the dialog and the result texts untouched; `modus` goes to the set-up dialog;
// `buchstabe` is the question letter ('E', 'S', 'O', 'Z', 'N', 'K', 'V', 'R', or 0 for none)
// and `frageArt` the question kind. 1 when the calculation ended with an acceptable status,
// 0 otherwise (cancel, bad object count, failed fit, refused status).
Integer ErsatzteilPlanung(bool mitGrenzen, bool vorgaben, bool ruhig, Integer modus,
                          char16_t buchstabe, Integer frageArt, Extended repDauer,
                          Extended miNuZeit);

// The renewal value of the current question for a chart at t: `variante` 1 the first quantity
// (H(t), forward recurrence, momentary availability, residual-life distribution, residual-life
// prognosis), any other the second; kinds 6, 7, 10 and 20 in per cent while "Ve_in_pro" is on;
// undefined for other kinds and for kind 21 with a variant other than 1.
Extended ErneuerungswertNachGrafikart(Integer variante, Integer art, Extended t);

// The renewal calculation of question `art` for the current model with the given durations.
// False with status 19 + type when the parameters are not admissible, else whether the status
// is acceptable.
bool ErneuerungMitVorgaben(Integer art, Extended repDauer, Extended miNuZeit);

// The renewal calculation (probability 0.99, drawing limits kept); with `maximum` the maximal
// mean useful life replaces the preset. True when the status is acceptable.
bool ErneuerungRechnen(bool maximum);

// The description of an adapted mean useful life (empty when it was not adapted): short
// " (Vorgabe von <old> (angepasst)", long "Mittlere Nutzungsdauer angepasst von <old> auf <new>".
QString NutzungsdauerAnpassungText(bool kurz);

// True when the current parameters are admissible; otherwise status 19 + type and false.
bool ErneuerungsParameterPruefen();

// Chooses the type of a renewal distribution fitted to the current sample into `fIVert`
// (0 best distribution): no events with `automatisch` an information, one event exponential or
// Weibull, more events the best distribution or, without `automatisch`, the type list with the
// prompt. True when a type (>= 0) was chosen.
bool ErneuerungsVerteilungWaehlen(bool automatisch, Integer vorgabe, const QString& text);

// Question kind 6 selects both recurrence curves, 7 and 10 both availability curves, with
// `fFrageSch` set to the kind. Always true.
bool ErneuerungsauswahlSetzen(Integer art);

// Upper chi-square bound of a constant failure rate: the p-quantile of chi-square with 2r + 2
// degrees of freedom over 2T. The current model is put back.
Extended ChiQuadratRateGrenze(Extended p, Extended T, Integer r);

// Start-up: certainty 0.9, mean useful life and repair duration 0, recurrence time 5, the
// planning inputs 0, no texts.
void ErsatzteilPlanungInitialisieren();
// The kernel's own state back to its start and every port to its default (tests); the
// analysis objects are left alone.
void ErsatzteilPlanungZuruecksetzen();
