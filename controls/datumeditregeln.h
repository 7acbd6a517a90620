#pragma once
// Rules of the date edit with its drop-down calendar and of the date-time edit with its
// buttons: the fixed day-month-year text, emptiness, pop-up placement on a given screen, button
// layout, stepping by an increment and the checks of the clock and increment dialogs.

#include "basistypen.h"

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

// Year digits of the date edit.
enum class TYearDigits { dyDefault, dyFour, dyTwo };
// Where the pop-up aligns with its edit.
enum class TPopupAlign { epaRight, epaLeft };

// The date edit's format: day, month, year with the format copy's date separator, in this
// order whatever the locale's own order ("dd.MM.yyyy", "dd/MM/yy").
QString DatumEditFormat(TYearDigits ziffern);
// The edit mask ("!99/99/9999;1;" plus the blanks character).
QString DatumEditMaske(TYearDigits ziffern, QChar leerzeichen);
// The text of a date; empty for 0 and for values that are no valid date.
QString DatumEditText(TDateTime wert, TYearDigits ziffern);
// Reads day, month, year in the same fixed order (two-digit years through the century
// window); false for anything else.
bool DatumEditLesen(const QString& text, TDateTime& wert);
// True when the text holds only '0', blanks, the date separator and the blanks character.
bool DatumEditLeer(const QString& text, QChar leerzeichen);
// Where the pop-up opens: below the edit, above it near the screen bottom; aligned right or
// left as asked and kept on the screen.
QPoint PopupPosition(const QRect& edit, const QSize& popup, const QRect& bildschirm,
                     TPopupAlign ausrichtung);

// Buttons of the date-time edit (bits 1, 2, 4).
enum TButtonOption : int { btnCalendar = 1, btnClock = 2, btnIncrement = 4 };
// Step units of the date-time edit.
enum class TIncrementScale { Year, Month, Week, Day, Hour, Minute, Second };

// Places of the date-time edit's buttons and the width left for the text.
struct TDateTimeDlgLayout {
    QRect hoch, runter, kalender, uhr;
    int textBreite = 0;
};
// Layout for an edit `breite` x `hoehe` with client width `clientBreite`.
TDateTimeDlgLayout DateTimeDlgLayout(int breite, int hoehe, int clientBreite, int knoepfe);

// The value moved by `anzahl` units; years and months land on the month's last day when the
// day is missing. False when the result leaves the years 1..9999.
bool DatumZeitVerschieben(TDateTime wert, TIncrementScale einheit, int anzahl,
                          TDateTime& ergebnis);

// Outcome of a step of the date-time edit.
enum class TSchrittErgebnis { Leer, Unlesbar, Gesetzt, Unveraendert };
// Steps the text by the increment (up or down) under the shown buttons; `neu` receives the
// new text.
TSchrittErgebnis DateTimeDlgSchritt(const QString& text, int knoepfe, TIncrementScale einheit,
                                    int anzahl, bool aufwaerts, QString& neu);
// Reads the text as the edit's buttons ask (date, date and time, or time).
bool DateTimeDlgLesen(const QString& text, int knoepfe, TDateTime& wert);

// True for an increment the edit accepts (0..32767).
bool IncrementGueltig(int wert);
// The message of the clock dialog for a time out of range, empty when it is valid.
QString UhrzeitFehler(int stunde, int minute, int sekunde);
// Carries of the clock dialog's spin boxes: seconds into minute tens, those into minutes, ...,
// hour 24 back to 0.
void UhrUebertrag(int& stunde, int& minutenZehner, int& minuten, int& sekundenZehner,
                  int& sekunden);
// Point at `laenge` x radius on a clock hand at `winkel` (radians from 12 o'clock).
QPoint UhrZeigerEnde(QPoint mitte, int radius, double laenge, double winkel);
