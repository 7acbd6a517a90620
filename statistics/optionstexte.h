#pragma once
// Number and date texts of the program options in the program's format settings
// (`FormatKopie`): numbers with its decimal separator, dates in its short date format.

#include "basistypen.h"

#include <QString>

// x with the decimal separator of the format settings, shortest form that reads back exactly.
QString OptionsZahlAlsText(Extended x);
// Reads a number written with the decimal separator of the format settings (or a point).
bool OptionsTextAlsZahl(const QString& text, Extended& x);
// A day count as short date text, followed by the time "hh:mm:ss" when it is not midnight.
QString OptionsDatumZeitText(TDateTime t);
// Reads a short date text with or without the time.
bool OptionsTextAlsDatumZeit(const QString& text, TDateTime& t);
// Today's or yesterday's date as short date text.
QString HeuteKurzDatumText();
QString GesternKurzDatumText();
