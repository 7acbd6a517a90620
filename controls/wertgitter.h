#pragma once
// Rules of the value grid dialog: the keys its value column takes by character kind, the
// supplement put in front of or behind every value, the row names and the check of the value
// list handed in.

#include <QChar>
#include <QString>
#include <QStringList>

// Character kind 0 any key, 1 integer keys, 2 real-number keys, 3 date and time keys; control
// characters (1..27) always pass.
bool WertGitterTasteErlaubt(int zeichenArt, QChar taste, QChar dezimal, QChar datumTrenner,
                            QChar zeitTrenner);
// Puts `zusatz` in front of (`vorn`) or behind every value, empty ones included.
void ErgaenzungAnwenden(QStringList& werte, const QString& zusatz, bool vorn);
// "<name> 1" .. "<name> <anzahl>".
QStringList WertGitterZeilennamen(const QString& name, int anzahl);
// A value list for `anzahl` rows must hold at least `anzahl` values.
bool ListenEingabeGueltig(int anzahl, qsizetype werte);
