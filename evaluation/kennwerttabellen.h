#pragma once
// What the user sees and chooses of the characteristic values: the report's page table
// (number, quantity, lower bound, value, upper bound), the long description of each item, the
// choice of the items an analysis lists, and the test whether an item belongs to that list.

#include "basistypen.h"
#include "port.h"

#include <QString>

class TZellenTabelle;

// The object term of the database layer with a blank before and after it. Headless: " ".
extern Port<QString()> ObjektBezeichnungMitLeerzeichen;

// Fills `tabelle` with the characteristic values: with `alleKennwerte` every selected item
// 2..86 that is no bound item, else the 24 standard items; bounds in their own columns.
void KennwerteSeitenTabelle(TZellenTabelle& tabelle, bool alleKennwerte);
// The long description of item `nr`; empty for numbers without one.
QString KennwertBeschreibung(Integer nr);
// " Flottengröße (Einbauplätze):" followed by the option "NFaktor".
QString FlottenText();
// True for the items the user may choose for the result list.
bool KennwertWaehlbar(Integer nr);
// True when the analysis run may list item `nr` for the current model type (the selection
// flag itself is the caller's test).
bool KennwertInErgebnisliste(Integer nr);
// Lets the user choose the listed items; the number chosen (0 when cancelled or none).
Integer KennwerteAuswahlDialog();
