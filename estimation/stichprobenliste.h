#pragma once
// The project's sample list: every sample read or taken over while the program runs, keyed by
// its source name. Also the line breaking of long caption and report texts.

#include "basistypen.h"
#include "stichprobenobjekt.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

// The list owns its objects; entries 0..StichprobenlisteAnzahl - 1 are valid.
extern std::vector<std::unique_ptr<TStichprobenobjekt>> Stichprobenliste;
// Count of the entries in use; whoever changes it also sets the list to that length.
extern Integer StichprobenlisteAnzahl;
// Designation of the data sheet of the current sample; the name of an unnamed sample.
extern QString AktBlattName;

// True when the list has entries.
bool StichprobenlisteBelegt();
// Number of entries ticked in the list.
Integer AusgewaehlteStichprobenAnzahl();
// Lowest index whose source name equals `name` ignoring the case of ASCII letters, or -1.
Integer StichprobenIndex(const QString& name);
// Stores the current sample in the list (new entry or refresh); -1 when none is loaded,
// otherwise `StichprobenlisteAnzahl` - 1.
Integer AktuelleStichprobeMerken();
// Breaks a text into trimmed non-empty lines at CR LF, splitting a line longer than `breite`
// once at the first blank, ':', ';' or '|' from position `breite` on.
void TextZeilenUmbrechen(const QString& text, QStringList& zeilen, Integer breite);
// Frees every object and empties the list.
void StichprobenlisteFreigeben();
