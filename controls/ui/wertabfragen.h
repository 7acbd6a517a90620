#pragma once
// Value prompts: several numbers asked as texts in one number dialog.

#include "seldialog.h"

#include <QString>
#include <QStringList>
#include <vector>

// Asks for the values in one number dialog: the two title lines, one row per value (up to
// seven) with its label and preset text; rows marked in `ganzeZahlen` or `reelleZahlen`
// (1..7) take only whole or real numbers. On OK the entered texts replace `werte` and the
// result is true; Cancel gives false and leaves `werte` as they were.
bool ZahlenFelderAbfragen(const QString& titel1, const QString& titel2, QStringList& werte,
                          const GanzTyp& ganzeZahlen, const GanzTyp& reelleZahlen,
                          const QStringList& labels);

// The multi-value dialog for `anzahl` rows: `texte` holds the two title lines and one label per
// row, `ganzeZahlen` marks the rows (1..7) that take whole numbers only. More than seven rows
// give the message "Fragenanzahl zu groß !" and the dialog with seven. On OK the entered texts
// replace `werte`, the last dialog text holds them, and the result is true.
bool MehrfachEingabe(QStringList& werte, int anzahl, const QStringList& texte,
                     const GanzTyp& ganzeZahlen);

// A real value to ask for: shown with its precision and decimals (none for a whole number).
struct TReellerWert {
    double wert = 0;
    bool ganzzahlig = false;
    int praezision = 15;
    int stellen = 4;
};
// Asks for up to six real values in one number dialog (whole-number values in whole-number
// rows); on OK each entered text becomes its value (0 for a text that is no number) and the
// result is true. More than six values: the message "Maximale Anzahl von Eingabewerten
// überschritten !", no dialog, false.
bool ReelleWerteAbfragen(const QString& titel1, const QString& titel2,
                         std::vector<TReellerWert>& werte, const QStringList& labels);
