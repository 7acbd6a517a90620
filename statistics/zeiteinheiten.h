#pragma once
// Time units with fixed day lengths (month 30.4375, quarter 91.3125, half year 182.625, year
// 365.25 days), date spans in those units, and the tolerant reading of date texts such as
// "12 Mar 2021" from spreadsheets.

#include "basistypen.h"

#include <QString>

// The decimal digits of n, left-padded with '0' to at least `breite` characters.
QString ZahlMitFuehrendenNullen(Word n, int breite);
// Days of unit 1 month, 2 quarter, 3 half year, 4 year; 0 for other units.
Extended ZeitEinheitTage(Integer einheit);
// A day count in a unit: units 1..4 divide by their days, unit 5 multiplies by `faktor`, other
// units leave it. A count that is not positive but above -50 (or NaN) counts as 1 day. With
// `aufrunden` the result is rounded up to an integer.
Extended TageInEinheit(bool aufrunden, Integer einheit, Extended tage, Extended faktor);
// The span between two dates in a unit: months (a zero span counts as one), divided by 3, 6 or
// 12 for quarters, half years, years; other units as `TageInEinheit` of the day span.
Extended DatumsspanneInEinheit(bool aufrunden, Integer einheit, TDateTime a, TDateTime b,
                               Extended faktor);
// |b - a| as 1 days, 2 weeks, 3 months, 4 quarters, 5 half years, 6 years, else days.
Extended DatumsDifferenz(Integer art, TDateTime a, TDateTime b);
// b - a rounded up to whole days; 0 when a or b is below 100 (no real date).
Integer TageZwischenAufgerundet(TDateTime a, TDateTime b);
// The date a text stands for, or the undefined value when it is none.
TDateTime DatumAusText(const QString& text);
// Reads a date, date and time, day number, date with a month name, or time of day. On success
// `normalisiert` holds the text that was read. On failure the result is false and the value is
// 1 for a blank text or the undefined value for any other text. A date more than 5000 days
// ahead is rejected with the value 1.
bool DatumAusTextGenau(const QString& text, TDateTime& wert, QString& normalisiert);
// Cuts a text down to its time of day: from two characters before the first time separator,
// "hh:mm" or "hh:mm:ss", with a following AM/PM marker.
void ZeitTextBereinigen(QString& text);
