#pragma once
// A built-in test series as the current sample: the series chosen, its failures read, censored
// values added by the censoring kind the user asks for (a uniform value, typed values, a
// simulation or another series), then limits and classes of the sample.

#include "basistypen.h"
#include "port.h"

#include <QString>
#include <QStringList>

// The single-choice list: caption, entries and the preselected index; the chosen index or -1.
// Headless: -1 (cancelled).
extern Port<Integer(const QString& titel, const QStringList& eintraege, Integer vorwahl)>
    EinzelwahlDienst;
// A question with radio answers (texts and codes) and a preselected code; the chosen code or
// 27. Headless: the preselected code.
extern Port<Word(const QString& frage, const QStringList& antworten, const QList<Word>& codes,
                 Word vorwahl)>
    AuswahlFrageDienst;
// The multi-value input: caption, column caption, one empty text per row in and the values
// typed on return; true on OK. Headless: false.
extern Port<bool(const QString& titel, const QString& spalte, QStringList& werte)>
    MehrwertEingabeDienst;

// Where censored values of a test series come from.
enum class Zensierungsquelle : Integer { Einheitlich = 0, Eingabe = 1, Simulation = 2, AndereReihe = 3 };

// Most redraws of one simulated censoring value before the draw counts as failed.
inline constexpr Integer SimulationsVersucheMax = 10000;

// The series whose one-line description equals `name` (any letter case) read as the current
// sample; false when none matches or reading fails.
bool ListenStichprobeEinlesen(const QString& name);
// The chosen series number or 0; `zusatz` completes the caption.
Integer TestreiheAuswaehlen(const QString& zusatz);
// With `fragen` asks the censoring kind; clears the sides not used. False when cancelled.
bool ZensierungsartAbfragen(bool fragen);
// Failures of series `nummer` and the censored values its censoring kind asks for.
bool TestreiheMitZensierung(Integer nummer);
// One part of a series: `art` 0 failures, 1 right-, 2 left-censored values from `quelle`;
// `behalten` keeps the right-censored part of series 12 when reading its failures.
bool TestreihenTeilEinlesen(Integer art, Integer nummer, Zensierungsquelle quelle, bool behalten);
// The read series as prepared sample (limits, classes, header); false on a status.
bool TestreiheAlsStichprobe();
// `n` uniform draws in [minimum, maximum] (maximum times a uniform number, redrawn below the
// minimum); refuses maximum <= 0 or minimum > maximum, and draws that keep missing.
bool ZensierungswerteSimulieren(Integer n, Extended minimum, Extended maximum,
                                QList<Extended>& werte);
// Every port back to its default (tests).
void TestreihenStichprobeZuruecksetzen();
