#pragma once
// The chart frame's commands as plain functions on the chart: the filter with its comparison
// points and its backup file, the entries of "Statistische Linien", one-line titles,
// anonymising and back with the remembered names, the bottom axis as dates, the marks switch
// and the layout of the chart's data on a spreadsheet sheet.

#include "grafikmodell.h"

#include <QString>
#include <QStringList>
#include <vector>

// The line kinds of entry `eintrag` of the menu "Statistische Linien": entry 0
// "Minimum/Mittelwert/Maximum" gives 1, 2 and 3, entries 1..10 their own kind; others none.
std::vector<int> StatistikMenueArten(int eintrag);
// Adds the lines of entry `eintrag`: ticks `einzelreihe` first when the chart holds exactly one
// series, then adds each kind through `StatistikLinienHinzufuegen` with `markenSichtbar`.
void StatistikMenueAnwenden(TGrafikModell& chart, int eintrag, bool markenSichtbar,
                            bool& einzelreihe);

// "Grafiktitel einzeilig": a title of two or more lines becomes one line, the lines joined by
// "|"; the same for the sub-foot. A title of one line stays as it is.
void TitelEinzeilig(TGrafikModell& chart);

// Colours of the comparison points of the filter.
inline constexpr TFarbe FarbeMinimalwert = 0x00008B;
inline constexpr TFarbe FarbeMittelwert = 0x008CFF;
inline constexpr TFarbe FarbeMaximalwert = 0x8B0000;

// Filters a chart by the lines of the filter memo (empty when it has no lines or only blank
// ones; then everything passes; otherwise `TextPasstZuFilterliste` with patterns): one series
// keeps the points whose label passes, several series keep the series whose title passes.
// With `vergleich` every kept series with points gets "Minimalwert", "Mittelwert" (sum / count)
// and "Maximalwert" appended, from its points before the filter. Then the left axis runs from
// 0 to the largest value shown. A chart without series stays as it is.
void GrafikFilterAnwenden(TGrafikModell& chart, const QStringList& filter, bool vergleich);
// The filter backup of frame `rahmenName`: "<home>/<name>.tee".
QString FilterSicherungsDatei(const QString& rahmenName);
// Makes every filter run start from the unfiltered chart: run 0 (`nummer`) saves the chart with
// its data into `datei`, every later run loads it back from there; then `nummer` grows. False
// with the message, chart and number unchanged, when the file could not be written or read.
bool FilterAusgangsGrafik(TGrafikModell& chart, const QString& datei, int& nummer,
                          QString& meldung);

// What anonymising remembers: per series its title, the visibility of its marks and its point
// labels; and the titles anonymising gave, to know a chart that is still anonymised.
struct TLabelMerk {
    QStringList SeriesTitleMerk;
    std::vector<bool> SeriesTitleMark;
    std::vector<QStringList> SeriesLabelsMerk;
    QStringList AnonymTitel; // empty while the chart shows its own names
};
// Remembers every series' title, mark visibility and point labels.
void LabelMerken(const TGrafikModell& chart, TLabelMerk& merk);
// Anonymising, or hiding the Y axis: remembers the names (unless the chart still shows the
// names of the last anonymisation, so the own names are never lost) and anonymises with the
// pseudonym for the points ("Wert" when empty) and the Y axis as `yAchseAnzeigen` says.
// Otherwise shows the left-axis values and, when at least as many titles are remembered as the
// chart has series, gives every series its title and mark visibility back, and its labels when
// its remembered row covers all its points.
void AnonymeGrafik(TGrafikModell& chart, TLabelMerk& merk, bool anonymisieren,
                   bool yAchseAnzeigen, const QString& pseudonym);

// "X-Achse als Datum ausgeben": on, the bottom axis steps by 30 with labels at 45 degrees,
// ticks 25 long and no label separation; off, the labels show values.
void XAchseAlsDatumSetzen(TGrafikModell& chart, bool alsDatum);
// "Marker sichtbar": every series' marks shown or hidden, not placed automatically.
void MarkenSichtbarSetzen(TGrafikModell& chart, bool sichtbar);

// One cell of the chart's data sheet (1-based): a text, or a number.
struct TGrafikDatenZelle {
    int Zeile = 0, Spalte = 0;
    QString Text;
    double Zahl = 0;
    bool IstZahl = false;
};
// The chart's data as a sheet: A1 the chart title, A2 the bottom-axis title, A3 the left-axis
// title; for series i (from 0) columns 3i+1..3i+3 with "Label", "X-Wert" and its title in row 5
// and one row per point from row 6 (label, X, Y). The table runs from row 5, column 1 to row
// `BisZeile` (longest series + 5), column `BisSpalte` (3 per series).
struct TGrafikDatenBlatt {
    std::vector<TGrafikDatenZelle> Zellen;
    int BisZeile = 5, BisSpalte = 0;
};
TGrafikDatenBlatt GrafikDatenBlatt(const TGrafikModell& chart);
