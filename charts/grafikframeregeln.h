#pragma once
// Rules of the chart frame and the chart windows as plain functions: picture sizes of a chart
// export, the quarter turn, the 16-colour reduction, the hatched region from the drawing
// record, bottom-axis label texts, the data table of a chart, the window caption and the Y
// maximum taken from the data.

#include "bildschirm.h"
#include "grafikmodell.h"
#include "grafzeichnen.h"

#include <QImage>
#include <QString>
#include <vector>

// Size a chart is rendered at for an export of `breite` x `hoehe` (W x H, swapped when
// rotated): kind 0 2W x 2H; kind 1 W x H, times k / `bilderProSeite` when k (2 unrotated,
// 1 rotated) is below it; kinds 2, 3 and others W x H, never swapped.
void EinzelGrafikMasse(int art, bool drehen, int breite, int hoehe, int bilderProSeite,
                       int& renderBreite, int& renderHoehe);
// A clockwise quarter turn: old pixel (column r, row h-1-c) goes to new (column c, row r).
void BitmapDrehen(QImage& bild);
// The picture in at most 16 colours (4 bits per pixel worth, kept as an indexed picture).
QImage SechzehnFarben(const QImage& bild);

// Sets the hatched region of the chart from the drawing record: shown when `Rechteck` is set,
// the first series is active, the second is active too or `dopgraf` is clear, and
// `RechteckWert` is above 0; it runs from `RechteckWert` to the right end of the bottom axis
// with a diagonal cross in $000080. Otherwise hidden.
void SchraffurAusDiaRecord(const TDiaRecord& dia, TGrafikModell& chart);

// A bottom-axis label: as a date in the short date format when `alsDatum` (empty unless the
// text is a number of a day in the years 1..9999), else wrapped after 20 characters at a
// break character once a line holds 8.
QString UntenLabelText(const QString& text, bool alsDatum);

// The chart's data as a table, cells computed on request: three columns per series position
// ("Label", "X-Wert", series title), rows of the active series' points without null points.
class TDatenTabelle {
public:
    // Takes the chart as it is now; the chart must outlive the table.
    explicit TDatenTabelle(const TGrafikModell* chart = nullptr);
    // Header row plus the longest series' points; at least 2.
    int Zeilen() const { return zeilen_; }
    // Three per series up to the last active one; at least 3.
    int Spalten() const { return spalten_; }
    // Text of a cell; empty outside the filled cells.
    QString Zelle(int zeile, int spalte) const;

private:
    const TGrafikModell* chart_ = nullptr;
    std::vector<std::vector<int>> punkte_; // shown points per series (none for inactive ones)
    int zeilen_ = 2, spalten_ = 3;
};

// Caption of a chart window: "Grafik: " + the first 40 characters of the title cut before its
// first line break, with " " + the Y title appended when the title does not contain it (case
// sensitive).
QString DiagrammFensterTitel(const QString& titel, const QString& titelY);
// The Y maximum kept for later drawings: when `yMax` is zero, the largest of the first `n`
// values when that is above 0; otherwise unchanged.
double YMaxAusDaten(double yMax, const Extended* daten, int n);
