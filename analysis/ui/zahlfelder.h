#pragma once
// The number fields of the conversion tools: line edits that take only number keys, and the
// reading of their texts with the conversion message for a text that is no number.

#include "basistypen.h"

#include <QString>

class QLabel;
class QLineEdit;
class QWidget;

// A line edit named `name` whose keys pass the number-key filter, with a start text.
QLineEdit* ZahlFeld(QWidget* eltern, const QString& name, const QString& text = {});
// Reads a real number in the program's format; false (and "'x' ist kein gültiger
// Gleitkommawert" shown) when the text is none.
bool FeldLesen(const QLineEdit* feld, Extended& wert);
// Reads an integer; false (and "'x' ist kein gültiger Integerwert" shown) when it is none.
bool GanzFeldLesen(const QLineEdit* feld, Integer& wert);
// A value in the general number form of the program.
QString FeldText(Extended wert);
