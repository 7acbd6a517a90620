#pragma once
// Small date functions of the month calendar, the date edit and the date-time edit: calendar
// week (ISO 8601), days in a month, date validity, reading a date text, stepping a date by
// years or months (onto the month's last day when the day is missing) and the month layout.

#include "basistypen.h"

#include <QDate>
#include <QString>
#include <cstdint>

// Days of the week in the order Sunday first.
enum class TDayOfWeekName { Sun, Mon, Tue, Wed, Thu, Fri, Sat };
// A set of week days, bit ord(day).
using TDaysOfWeek = std::uint8_t;
// The bit of one day in a `TDaysOfWeek`.
constexpr TDaysOfWeek WochentagBit(TDayOfWeekName d) { return TDaysOfWeek(1u << int(d)); }

// ISO week number of a date-time (Monday first, first week holds 4 January); 0 for no date.
Integer Kalenderwoche(TDateTime datum);
// Days of a month (February of a leap year 29); 0 for a month outside 1..12.
int TageImMonat(int jahr, int monat);
// True when 1 <= year <= 9999, 1 <= month <= 12 and 1 <= day <= days of the month.
bool DatumGueltig(Word jahr, Word monat, Word tag);
// `DatumGueltig` of a date-time's date; false for NaN, infinities and values out of range.
bool DatumswertGueltig(TDateTime datum);
// A non-empty text read with the short date format (raises `EConvertError` when it is no
// date); an empty text gives today (without time) when `heuteVorgabe` is set, else 0.
TDateTime TextZuDatum(const QString& text, bool heuteVorgabe);

// The date of a date-time (invalid for no date).
QDate WertDatum(TDateTime wert);
// Today from the program's clock (`JetztZeit`).
QDate Heute();

// The date moved by whole months (years = 12 months); a day missing in the target month
// becomes the month's last day. Invalid when the year leaves 1..9999.
QDate MonateVerschieben(const QDate& datum, int monate);
// The month calendar's steps: the same day in the previous/next month or year, cut to the
// target month's length (29 February steps to 28 February).
QDate VorigerMonat(const QDate& d);
QDate NaechsterMonat(const QDate& d);
QDate VorigesJahr(const QDate& d);
QDate NaechstesJahr(const QDate& d);

// The month layout: the value added to a column to give the day shown in row 1 of it.
int MonatsVersatz(int jahr, int monat, TDayOfWeekName wochenBeginn);
// The day shown in cell (column 0..6, row 1..6); 0 for an empty cell (and for row 0).
int MonatsZellenTag(int versatz, int spalte, int zeile, int tageImMonat);
// Column and row (1..6) of a day under the layout.
void TagesZelle(int versatz, int tag, int& spalte, int& zeile);
// The week day shown in a column (day-name row, weekend colour).
TDayOfWeekName SpaltenWochentag(int spalte, TDayOfWeekName wochenBeginn);

// Title of the month calendar: "Dez. 2026, 51. KW" with the week, else "Dezember, 2026"
// (month names of the format copy).
QString KalenderTitel(const QDate& datum, bool mitKalenderwoche);
