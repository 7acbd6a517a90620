#pragma once
// Draws a chart model with Qt Charts: lines, steps, points, pies, bar groups (plain, stacked,
// percent, horizontal), stacked areas, value marks and callouts, foot lines, the hatched
// region; axis labels from the model's masks with the program's separators. The same drawing
// paints a model into any painter, for pictures and reports.

#include "grafikmodell.h"

#include <QColor>
#include <QImage>

class QChart;
class QPainter;
class QRectF;

// The Qt colour of a model colour ($00BBGGRR); an invalid colour for the default and "none".
QColor FarbeAlsQColor(TFarbe farbe);
// The model colour of a Qt colour.
TFarbe QColorAlsFarbe(const QColor& farbe);
// Replaces everything `chart` shows by the model: series, axes, titles, legend, marks.
void ModellInChart(const TGrafikModell& modell, QChart& chart);
// Paints the model into `ziel` of a painter; false when nothing could be drawn.
bool ModellMalen(const TGrafikModell& modell, QPainter& painter, const QRectF& ziel);
// The model as a picture of the given size on white.
QImage ModellBild(const TGrafikModell& modell, int breite, int hoehe);
// The colours a built-in theme (0..7) gives its first series.
std::vector<TFarbe> ThemenFarben(int thema);
// Installs the drawing and the theme palettes into the ports of the charts (start-up).
void ChartsUiAnschliessen();
