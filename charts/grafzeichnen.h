#pragma once
// Drawing the chart record into a chart model: one series per group with kind, colour, width,
// marks and title; the axes with titles, limits, increments and masks; titles, foot, legend,
// reference marks, the marker line and the mean line. Also the series, mark, font and legend
// set-up that the chart menus use.

#include "grafikmodell.h"
#include "grafrec.h"
#include "port.h"

#include <array>

class QPainter;
class QRectF;

// The drawing record a chart keeps: the series made for the groups of its last drawing (model
// indexes, -1 none) and the flags of that drawing.
struct TDiaRecord {
    Extended RechteckWert = 0; // X of the marker line last drawn
    bool Rechteck = false;     // a marker line was drawn
    bool XDaten = false;       // `XLesen` at drawing time
    std::array<int, GrafGruppenAnzahl> LineSeries; // series of group g
    bool dopgraf = false;      // lines mixed with exactly one bar group
    bool PunktGraf = false;    // `ErsteReihe_Als_Punkte` at drawing time
    TDiaRecord() { LineSeries.fill(-1); }
};

// Most points and groups a drawing takes from the record.
inline constexpr Integer GrafPunkteHoechstens = 5000;
inline constexpr Integer GrafGruppenHoechstens = 100;

// Draws the global record into `chart`, replacing every series; fills `dia`.
void GrafRecZeichnen(TDiaRecord& dia, TGrafikModell& chart);
// Kind-dependent set-up of a new series: pies and areas get their gradient, bars their
// arrangement, width and gradient.
void ReiheEinrichten(TGrafikModell& chart, TGrafikReihe& reihe, int breite, int gruppe);
// Gradient of a pie, area or bar when no single-bar mix is drawn and `gruppe` >= 0.
void FarbverlaufSetzen(TGrafikVerlauf& verlauf, int gruppe);
// Value marks of a series: visible when it is no Pareto line and `MarkenSichtbar` holds.
void ReihenMarkenEinrichten(TGrafikReihe& reihe, const TGrafikModell& chart);
// No line series, at most `MarkenHoechstzahl` values and the option `MarkerVorgabe`.
bool MarkenSichtbar(const TGrafikModell& chart);
// Standard look of marks: font two points smaller, placed by the program.
void MarkenStandard(TReihenMarken& marken);
// The standard chart font (user font 1's face and style at `GrafSchrifthoehe`).
void StandardSchriftUebernehmen(TGrafikSchrift& schrift);
// The standard chart font, `verkleinerung` points smaller.
void SchriftAnpassen(TGrafikSchrift& schrift, int verkleinerung);
// Standard fonts of every text of a chart.
void StandardSchriftenGrafik(TGrafikModell& chart);
// Axis titles and labels of the bottom, left and right axis on their standard; 3D by option.
void AchsenTitelStandard(TGrafikModell& chart);
// Legend place by the option `LegendenPositionsIndex`, square colour boxes 20 wide.
void LegendeEinrichten(TGrafikLegende& legende);
// Legend visible only with more than one series.
void LegendeNachReihenzahl(TGrafikModell& chart);
// Label angle of an axis from the option `LabelWinkelVorgabe`; returned.
int XLabelWinkel(TGrafikAchse& achse);
// The engine's number text.
QString ZahlText(Extended wert);
// Adds (x, y) with label and colour when both are defined.
void LinienPunktHinzufuegen(TGrafikReihe& reihe, const QString& text, TFarbe farbe, Extended x,
                            Extended y);
// A point series as a yellow labelled marker outside the legend, its arrow up (`oben`) or down.
void ZeigerMarkeEinrichten(TGrafikReihe& reihe, bool oben, TZeigerForm form);
// A labelled reference mark on series `reihe` at point `punkt`; an undefined Y sits half-way
// between the series' values at `punkt` and `punkt` + 1. Returns the new series, -1 for none.
int BezugspunktMarke(TGrafikModell& chart, int reihe, int punkt, const QString& text,
                     Extended x, Extended y, bool pfeil, TZeigerForm form);
// The vertical marker line from `yVon` to `yBis` at `x`; returns the new series.
int SenkrechteLinie(TGrafikModell& chart, const QString& text, bool imLegende, double yVon,
                    double yBis, double x);
// Limits, increment and mask of the left axis during drawing from the range `min`..`max`.
void LinkeAchseEinrichten(TGrafikModell& chart, const TGrafRec& rec, double& min, double& max);
// Adds statistics line `art` (1..10) over all series (index < 0) or over series `index`;
// returns the new series, -1 when none was added.
int StatistikLinie(int art, bool markenSichtbar, TGrafikModell& chart, int index, bool mitBezug);
// One statistics line over all series, or one per series.
void StatistikLinienHinzufuegen(int art, bool markenSichtbar, TGrafikModell& chart,
                                bool einzelreihe, bool mitBezug);
// True when a series with exactly this title exists.
bool ReiheVorhanden(const TGrafikModell& chart, const QString& titel);
// Swaps two series and keeps the drawing record's indexes on them.
void ReihenTauschen(TGrafikModell& chart, TDiaRecord* dia, int a, int b);

// Paints a model into a painter within a rectangle; the charts' widget layer installs the
// renderer at start-up. Headless: paints nothing and answers false.
extern Port<bool(const TGrafikModell&, QPainter&, const QRectF&)> GrafikMalen;
