#pragma once
// Rules of the chart frame and the chart windows as plain functions: picture sizes of a chart
// export, the quarter turn, the 16-colour reduction, the hatched region from the drawing
// record, bottom-axis label texts, the data table of a chart, the window caption, the Y
// maximum taken from the data, a clicked point added as a labelled point, and the pages of a
// chart that shows a limited number of points at a time.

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
// The picture in at most 16 colours (4 bits per pixel worth, kept as an indexed picture): each
// pixel takes the nearest colour of the classic 4-bit palette, without dithering.
QImage SechzehnFarben(const QImage& bild);
// The picture in at most `anzahl` (1..256) colours without dithering: its own commonest
// colours, every other pixel the nearest of them; an indexed picture.
QImage FarbenReduzieren(const QImage& bild, int anzahl);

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

// The preset answers of the question that adds a clicked point as a labelled point: the
// series title, the point's X and Y in the standard float form, and "O" (label above).
QStringList KlickPunktVorgaben(const QString& reihenTitel, double x, double y);
// Adds the answers (name, X, Y, place) as a labelled reference point on series `reihe` at
// point `punkt`: the place trimmed and upper-cased puts the label below the line unless it
// starts with "O"; an X that is no number adds nothing, a Y that is no number sits half-way
// between the series' values at `punkt` and `punkt` + 1. Returns the new series, -1 for none.
int KlickPunktHinzufuegen(TGrafikModell& chart, int reihe, int punkt, const QStringList& antworten);

// Pages of a chart that shows `PunkteProSeite` points of every data series at a time: the
// longest data series' points divided into pages, at least 1 (also without paging).
int SeitenZahl(const TGrafikModell& chart);
// The chart as it shows page `seite` (1-based, kept within the pages): every data series
// keeps the points of that page by position; on a value axis the bottom axis spans the X
// values of the page, reference points and the marker line stay only within it, and
// statistics lines end at the plot's edge; on a category axis every point moves by the
// page's first position. Without paging nothing changes.
void SeiteAusschneiden(TGrafikModell& chart, int seite);
// The page number "Seite n von m".
QString SeitenText(int seite, int seiten);

class QMimeData;
// The series data of a chart in the layout of its data table (`TDatenTabelle`: labels, a head
// line, no point index, values in the standard float form) for the clipboard: `art` 0 text
// with tab separators and no quote character, 1 XML, 2 an HTML table, 3 text and HTML in one
// (spreadsheets paste either); XML and HTML carry each series' colour. Null for other kinds.
QMimeData* ReihenDatenMime(int art, const TGrafikModell& chart);
// Puts `ReihenDatenMime` on the clipboard; false for other kinds or without a clipboard.
bool ReihenDatenInZwischenablage(int art, const TGrafikModell& chart);
