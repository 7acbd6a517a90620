#pragma once
// Number and date texts of the program options in the program's format settings
// (`FormatKopie`), and the dates the options default to.

#include "basistypen.h"

#include <QString>

// x with the decimal separator of the format settings, in the shortest form that reads back
// exactly (80-bit values included).
QString OptionsZahlAlsText(Extended x);
// Reads such a text; other notations are read as numbers typed by users are.
bool OptionsTextAlsZahl(const QString& text, Extended& x);
// Yesterday as a whole day number.
TDateTime GesternDatumWert();
// Today's or yesterday's date as short date text.
QString HeuteKurzDatumText();
QString GesternKurzDatumText();
