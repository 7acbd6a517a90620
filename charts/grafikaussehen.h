#pragma once
// Look and layout commands of a chart: themes, standard look, fonts larger or smaller, series
// colours, one or two Y axes, marks, anonymised names, sorting, titles; and the report and
// complex-graphics output modes.

#include "grafikmodell.h"
#include "port.h"

#include <QString>
#include <vector>

// Number of built-in layout themes; theme files are numbered after them.
inline constexpr int EingebauteThemen = 8;
// The palette of built-in theme n; the widget layer installs the real palettes. Headless: none.
extern Port<std::vector<TFarbe>(int)> ThemenPalette;
// Applies a theme file (a chart file applied as look only) to a chart; true when applied. The
// chart-file reader installs it. Headless: applies nothing.
extern Port<bool(TGrafikModell&, const QString&)> ThemaDateiAnwenden;
// The folder of theme files: "Themes" in the home folder.
QString ThemenOrdner();

// Splits the line and bar series over two Y axes (2, 4, 6 or 8 series; only 2 with `nurZwei`)
// when the option `BeiBedarf2GrafikAchsen` is set; axis titles list the series with "|".
void ZweiAchsenAufteilen(TGrafikModell& chart, bool nurZwei);
// Every series on the left axis, the right one hidden, then the standard look.
void NurLinkeAchse(TGrafikModell& chart);
// New colours for near-white series (all channels above 250) or for all: the default colour
// of the index when both flags are set, else the next colour no series uses.
void FarbenKorrigieren(TGrafikModell& chart, bool alle, bool standard);
// Every font of the chart `schritt` points smaller (negative: larger).
void SchriftGroesseAendern(TGrafikModell& chart, int schritt);
// Value marks of every series.
void AlleMarkenEinrichten(TGrafikModell& chart);
// `AlleMarkenEinrichten` with the option `MarkerVorgabe` as `zeigen`, restored afterwards.
void MarkenMitVorgabe(TGrafikModell& chart, bool zeigen);
// A point series as a labelled marker outside the legend.
void PunktZeigerEinrichten(TGrafikReihe& reihe, bool oben, TZeigerForm form);
// `PunktZeigerEinrichten` (below, circle) for every point series.
void PunktReihenEinrichten(TGrafikModell& chart);
// Applies the layout theme of the option `GrafikThemeVorgabe` (none below 0).
void ThemaAnwenden(TGrafikModell& chart);
// Resets the view: flat, titles, legend, axis labels and marks on their standard.
void StandardAnsicht(TGrafikModell& chart);
// Theme, view, colours, Y axis from 0, axis titles, fonts and point series on the standard.
void StandardAussehen(TGrafikModell& chart);
// Report mode: small fonts, no caption on the right axis, line width 1; off restores them.
void ReportGrafikModus(bool an);
// Complex-graphics mode: fixed colours, small fonts, line width 1; off restores them.
void KomplexGrafikModus(bool an);
// Forgets what the two modes remember (start-up and tests).
void GrafikModiZuruecksetzen();
// Shows or hides the title, and the foot, sub-foot and sub-title that have text.
void TitelAnzeigen(TGrafikModell& chart, bool zeigen);
// Labels of the Y axes and value marks on or off (a Pareto chart keeps its right labels).
void AchsenWerteAnzeigen(TGrafikModell& chart, bool zeigen);
// Neutral names: series "<reihenText> 1", ...; points "<wertText> 1", ...
void Anonymisieren(TGrafikModell& chart, QString reihenText, QString wertText, bool yWerte);
// Sorts the points of every series by their labels.
void ReihenSortieren(TGrafikModell& chart, bool aufsteigend);
// Bottom and left axis automatic when forced or when the bottom axis shows no values.
void AchsenAutomatischSetzen(TGrafikModell& chart, bool erzwingen);
