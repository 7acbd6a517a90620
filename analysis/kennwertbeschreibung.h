#pragma once
// The table of characteristic-value descriptions: every result item the analysis can report,
// with its number, label, unit and description.

#include "zellentabelle.h"

// Header "Nr. ", "Kenngröße", "Einheit", "Beschreibung:", then one row for each result item 1..86
// that has a label (its number, the label with its reference, the unit, the description).
void KennwertBeschreibungsTabelle(TZellenTabelle& tabelle);
