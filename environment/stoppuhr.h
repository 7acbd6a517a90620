#pragma once
// The program's one stopwatch: a lap start and a report of the end time and the duration.

#include <QString>
#include <QtGlobal>

// Tick (ms) of the lap start.
extern qint64 ZeitStoppStart;

// The lap start becomes now.
void ZeitStoppZwischenstart();
// "Beendet am <date-time> " CR LF "Zeit: <ms with thousands separators> msek."; measures from
// the lap start and leaves the stopwatch running.
QString ZeitStoppBericht(bool millisekunden = true);
// Accepts a named point of a run; no effect.
void ZeitStoppMarke(const QString& text);
