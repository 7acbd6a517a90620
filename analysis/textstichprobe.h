#pragma once
// Sample text files: checked, read into the data matrix (very large ones thinned by a power of
// ten), chosen from the recent-samples list, and the current sample written back.

#include "basistypen.h"

#include <QString>
#include <QStringList>

// Largest sample a text file gives; beyond it the values are thinned.
inline constexpr Integer TextStichprobeMax = 10000000;

// Unit conversion while reading: with `EinheitUmrechnen` every value read is multiplied by
// `EinheitFaktor` (off and 1 at start).
extern bool EinheitUmrechnen;
extern Extended EinheitFaktor;

// The thinning divisor of a sample of `umfang` values above `TextStichprobeMax`: the size is
// divided by 10, rounded with halves to even, until it is at most `TextStichprobeMax`; the
// divisor is 10 to the number of divisions (1 for a sample within the limit).
Int64 StichReduktionsTeilerFuer(Int64 umfang);

// Reads the current sample file (or one the user chooses); notifies the windows on success.
bool TextStichprobeEinlesen(bool auswaehlen);
// The reading itself: check, values, classing; false with the status and message of the fault.
bool StichprobendateiEinlesen(bool auswaehlen, bool vorbereiten);
// The file can be read as a sample: an integer 0..3 in line 4 and a value line; up to five
// unreadable counts are tolerated.
bool StichprobendateiGueltig(const QString& datei);
// Values of the current sample file into the data matrix: with `zaehlen` only counted. Above
// `TextStichprobeMax` values the file is read again and every group keeps each 10^m-th running
// value. Sets the status (17 unreadable, 9 too few values, 98 matrix full).
void ASCWerte(bool zaehlen);
// The files of the recent-samples list (keys 1..50, in that order) that exist.
QStringList ZuletztStichprobenDateien();
// The recent-samples choice ("Beliebige Stichprobe ..." first); `datei` the chosen entry or
// empty.
void StichprobeAuswaehlen(QString& datei);
// With an acceptable status: the file becomes the last sample file and enters the recent list.
void StichprobenquelleUebernehmen();
// Writes the current sample (with the save dialog unless `direkt`); true when written.
bool StichprobeSpeichern(bool direkt);
// Open and save prompts with the filter "*.*", starting at `startname`; the choice becomes the
// current sample file, a cancel leaves it empty.
void DateiOeffnenFrage(const QString& startname, const QString& titel, QString& datei);
void DateiSpeichernFrage(const QString& startname, const QString& titel, QString& datei);
// Status 98 and the size-limit message for row n.
void MaxUmfangMeldung(Integer n);
