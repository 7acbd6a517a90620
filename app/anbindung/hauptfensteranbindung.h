#pragma once
// The main window's sample commands carried out by the analysis unit. A unit of its own: the
// main window's command ports carry the same names as the analysis routines behind them.

#include <QString>
#include <functional>

// Installs the main window's "Stichprobe einlesen" (`wahl` with the context text), sample
// limiting (`begrenzen`) and sample saving (`speichern`).
void HauptfensterStichprobenAnschliessen(std::function<void(const QString&)> wahl,
                                         std::function<void()> begrenzen,
                                         std::function<void()> speichern);
// Puts the three commands back to the main window's defaults (tests).
void HauptfensterStichprobenTrennen();
