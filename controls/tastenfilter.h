#pragma once
// Key filters of number entries. A key is a character; a null QChar means "no key" (dropped).
// The decimal separator is the one of the format settings in force (`FormatKopie`).

#include <QChar>
#include <QString>

// Keeps control characters 1..27, "!".."(", "+".."9", "E", "e" and the decimal separator;
// turns "," and "." into the decimal separator and every other key into no key.
QChar GleitkommaTasteFiltern(QChar taste);

// For a plain edit: `GleitkommaTasteFiltern`, then drops a decimal separator when the edit's
// text already holds one. For other controls: `GleitkommaTasteFiltern` alone.
QChar ZahlTasteFuerControl(QChar taste, bool einfacheEingabe, const QString& text);

// Filter of one row of the multi-field input dialog: integer rows (and not real rows) take
// signs, digits and a few controls; real rows take number keys; other rows every key.
QChar SelZeileTasteFiltern(QChar taste, bool ganzeZahl, bool realZahl, const QString& text);
