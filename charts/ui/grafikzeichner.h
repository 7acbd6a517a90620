#pragma once
// Draws a chart model with Qt Charts: lines, steps, points, pies, bar groups (plain, stacked,
// percent, horizontal), stacked areas, value marks and callouts, foot lines, the hatched
// region; axis labels from the model's masks with the program's separators. The same drawing
// paints a model into any painter, for pictures and reports.

#include "grafikmodell.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QRectF>
#include <vector>

class QChart;
class QPainter;

// The Qt colour of a model colour ($00BBGGRR); an invalid colour for the default and "none".
QColor FarbeAlsQColor(TFarbe farbe);
// The model colour of a Qt colour.
TFarbe QColorAlsFarbe(const QColor& farbe);
// Replaces everything `chart` shows by the model: series, axes, titles, legend, marks.
void ModellInChart(const TGrafikModell& modell, QChart& chart);
// Paints the model into `ziel` of a painter; false when nothing could be drawn.
bool ModellMalen(const TGrafikModell& modell, QPainter& painter, const QRectF& ziel);
// A text as the drawing lays it out: the text, its box in the picture's pixels, the height of
// its line as drawn (across the text when it is turned) and its font.
struct TGezeichneterText {
    QString text;
    QRectF kasten;
    double hoehe = 0;
    QFont schrift;
};
// Every visible text of the model drawn at `groesse` (titles, axis labels, legend, marks, foot
// lines) with its box, laid out as `ModellMalen` lays it out.
std::vector<TGezeichneterText> ModellTexte(const TGrafikModell& modell, const QSizeF& groesse);
// The model as a picture of the given size on white.
QImage ModellBild(const TGrafikModell& modell, int breite, int hoehe);
// The colours a built-in theme (0..7) gives its first series.
std::vector<TFarbe> ThemenFarben(int thema);
// Installs the drawing and the theme palettes into the ports of the charts (start-up).
void ChartsUiAnschliessen();
