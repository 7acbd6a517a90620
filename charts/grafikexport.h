#pragma once
// Charts as pictures: sizes for report pages, rendering to an 8-bit bitmap, bilinear resizing,
// colour gradients, BMP and GIF files; and the Pareto presentation of bar charts.

#include "grafikmodell.h"

#include <QByteArray>
#include <QImage>
#include <QString>

class QPainter;
class QRect;

// Size of a chart picture for a report page: the export size (swapped with `drehen`) times
// `faktor` to the nearest whole number; with `teilen` and `teiler` < `bilderProSeite` both
// become teiler x size / bilderProSeite (whole-number division).
void GrafikExportMasse(bool drehen, int bilderProSeite, int& breite, int teiler, bool teilen,
                       double faktor, int& hoehe);
// Renders a chart for a report into a `breite` x `hoehe` picture of 256 colours (reduced
// without dithering): titles, axis titles, labels, legend and sub-foot `schrift` pixels high,
// foot and marks `schrift` - 2; the title wrapped for the picture's width. The fonts and title
// are restored afterwards (axis labels one point below their title, marks at `schrift` - 3).
// A null picture when rendering fails. The two flags are not evaluated.
QImage GrafikBitmapErstellen(bool kleiner, bool ohneTitel, int schrift, int breite, int hoehe,
                             TGrafikModell& chart);
// Resizes a picture bilinearly to `breite` x `hoehe` (pictures of other formats are converted to
// 24 bits first): target pixel (x, y) mixes the four source pixels around
// (x (w - 1) / breite, y (h - 1) / hoehe).
void BilinearSkalieren(QImage& bild, int breite, int hoehe);
// The colours of the `anzahl` lines of a gradient from `farbe1` to `farbe2`, per channel
// A + d (B - A) / (n - 1) to the nearest whole value; one line takes `farbe1`.
std::vector<TFarbe> FarbverlaufFarben(TFarbe farbe1, TFarbe farbe2, int anzahl);
// Fills a rectangle with a gradient: `richtung` 0 one line per pixel row from top to bottom,
// 1 one column per pixel from left to right; other values draw nothing.
void FarbverlaufZeichnen(QPainter& leinwand, TFarbe farbe1, TFarbe farbe2, int richtung,
                         const QRect& rechteck);
// The picture format a file name asks for: "BMP" for ".bmp", "PNG" for ".png" (any case),
// "GIF" for every other name.
QByteArray GrafikDateiFormat(const QString& datei);
// Saves a picture in the format its name asks for (`GrafikDateiFormat`); without a name the
// save dialog "Als Grafik speichern" offers BMP, GIF and PNG. False when nothing was written.
bool AlsGrafikSpeichern(const QImage& bild, const QString& datei);
// Saves a picture as GIF (at most 256 colours).
bool AlsGifSpeichern(const QImage& bild, const QString& datei);

// Removes every series whose title contains "Pareto "; at most one series left hides the legend.
void ParetoEntfernen(TGrafikModell& chart);
// Art 1 sorts the values of every series ascending, 2 descending, 3 descending with the
// cumulative Pareto line; 0 or below does nothing.
void ParetoDarstellung(TGrafikModell& chart, int art);
// Sorts the values of every series (`absteigend` or not); `mitLinie` adds the cumulative
// percentage as a line "Pareto <title>" on the right axis (0..100 %) and colours the points
// by their share.
void Pareto(TGrafikModell& chart, bool absteigend, bool mitLinie);
