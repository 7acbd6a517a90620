#pragma once
// Date and time texts in the short date and long time formats of the program's format copy, and
// the conversion between day numbers (days since 1899-12-30, fraction = time of day) and Qt's
// date types.

#include "basistypen.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>

// Smallest and largest day number with a valid date (0001-01-01, 9999-12-31 23:59:59.999).
inline constexpr double KleinsterDatumsWert = -693593.0;
inline constexpr double GroessterDatumsWert = 2958465.99999999;

// Day number of a date and time; before 1899-12-30 the time counts away from zero.
TDateTime DatumZeitInWert(const QDate& datum, const QTime& zeit = QTime(0, 0));
// Date and time of a day number (invalid outside the valid range).
QDateTime WertInDatumZeit(TDateTime wert);
// The current date and time as a day number.
TDateTime JetztWert();

// Reads a date ("d.m.y", "m/d/y" ... in the order of the short date format; two numbers give a
// date in the current year, two-digit years follow the century window). False when it fails.
bool TextInDatum(const QString& text, TDateTime& wert);
// Reads a time of day "h[:m[:s[.ms]]]" with optional AM/PM. False when it fails.
bool TextInZeit(const QString& text, TDateTime& wert);
// Reads a date with an optional time after it, or a time alone.
bool TextInDatumZeit(const QString& text, TDateTime& wert);
// Short date format plus the long time format; the time is left out at midnight.
QString DatumZeitText(TDateTime wert);
// The date part alone in the short date format (empty for no date).
QString DatumText(TDateTime wert);
// The time part alone in the long time format (empty for no date).
QString ZeitText(TDateTime wert);
