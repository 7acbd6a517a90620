#pragma once
// Month names of the format settings from the user's locale, month by month; where the
// locale yields nothing the English name stands in.

#include "formatkopie.h"

#include <functional>

// Locale text of month 1..12, short or long; empty when the locale has none.
using TMonatsnamenQuelle = std::function<QString(int monat, bool lang)>;

// Sets the 12 short and 12 long month names of `f` from the source.
void MonatsnamenSetzen(TFormatEinstellungen& f, const TMonatsnamenQuelle& quelle);
// The system locale as a source.
TMonatsnamenQuelle SystemMonatsnamen();
