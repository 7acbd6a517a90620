#pragma once
// Value prompts: several numbers asked as texts in one number dialog.

#include "seldialog.h"

#include <QString>
#include <QStringList>

// Asks for the values in one number dialog: the two title lines, one row per value (up to
// seven) with its label and preset text; rows marked in `ganzeZahlen` or `reelleZahlen`
// (1..7) take only whole or real numbers. On OK the entered texts replace `werte` and the
// result is true; Cancel gives false and leaves `werte` as they were.
bool ZahlenFelderAbfragen(const QString& titel1, const QString& titel2, QStringList& werte,
                          const GanzTyp& ganzeZahlen, const GanzTyp& reelleZahlen,
                          const QStringList& labels);
