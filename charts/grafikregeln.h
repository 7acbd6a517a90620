#pragma once
// Chart rules that need no chart: series colours, bar and line widths, the value range of the
// record, the program caption and the width of wrapped titles.

#include "grafikmodell.h"
#include "grafrec.h"

#include <QRectF>
#include <cstdint>
#include <vector>

// The colour of series `index`: the theme palette when the option `GrafikThemeVorgabe` is 0 or
// more, complex graphics are off and the chart has a palette, else the program's table (random
// 24-bit colours from index 22 on). A colour equal to the backdrop or white is replaced by
// random colours until it is neither.
TFarbe ReihenFarbe(int index, const TGrafikModell& chart);
// `ReihenFarbe`, or `ersatz` when that equals `verboten`.
TFarbe ReihenFarbeAusser(int index, TFarbe verboten, TFarbe ersatz, const TGrafikModell& chart);
// The table colour of series `index` without palette or replacement.
TFarbe TabellenFarbe(int index);
// Seeds the generator of the random series colours (tests repeat with the same seed).
void ReihenFarbenZufallStarten(std::uint32_t saat);
// Line width: the option `Liniendicke`, at least 1, scaled up for the screen.
int LinienBreite();
// Bar width in percent: 80 for categories, else by the X range |XMax - XMin|.
int BalkenBreite(const TGrafRec& rec);
// Smallest and largest defined value of the first nPts x nGroup values; 0 and 100 without one.
void DatenSpanne(const TGrafRec& rec, double& min, double& max);
// Bars stacked to 100 %: kind 2 or 3, plain arrangement and the option `BalkenStapelArt` 3.
bool ProzentStapel(const TGrafRec& rec);
// Moves apart the label boxes of reference points that would overlap: each box, in order, moves
// vertically past every earlier box it meets (down when its centre lies at or below the other
// box's centre, else up), `abstand` pixels clear of it; a box that meets none stays.
void HinweiseTrennen(std::vector<QRectF>& kaesten, double abstand = 2);
// Width in characters of wrapped title lines for a chart `breite` pixels wide.
int TitelBreite(int breite);
// "DUR-MEX" with the user line, today's date and the time as the options "BetKenn",
// "DateKenn" and "TimeKenn" ask.
QString ProgrammKennung();
