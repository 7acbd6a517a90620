#pragma once
// Rules of the options editor without widgets: how stored option values show in their
// controls and how control values are stored back, and the checks of the usage presets.

#include "basistypen.h"

#include <QString>
#include <QStringList>

// The drawing points show as the option + 1 and are stored as the value - 1.
int ZeichenpunkteAnzeige(Integer gespeichert);
Integer ZeichenpunkteSpeichern(int angezeigt);
// Largest number of drawing points a user may choose.
inline constexpr int ZeichenpunkteMaximum = 1000;
// A stored confidence level that is no number or lies outside 0..1 shows as 0.9.
double KonfidenzniveauAnzeige(Extended gespeichert);
// Classing threshold and simulation size are at least 100.
Integer MindestensHundert(Integer wert);
// Item of "Schätzverfahren" for a stored method: 0, 1, 2 as they are, every other (best, a
// stored preset method 4) item 3; item 3 stores the best method 9.
int SchaetzverfahrenIndex(Integer verfahren);
Integer SchaetzverfahrenAusIndex(int index);
// Chart layout: item 0 "Kein Thema" stores -1, item i the theme i - 1; `anzahl` items.
int ThemaIndex(Integer gespeichert, int anzahl);

// Operating hours per day lie in (0, 24], usage days per year in (0, 366].
bool BetriebsstundenGueltig(double stunden);
bool NutzungstageGueltig(double tage);
// The messages of refused usage presets, each check with its own (empty: both hold).
QStringList NutzungsvorgabenPruefen(double stundenProTag, double tageProJahr);
