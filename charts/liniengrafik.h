#pragma once
// Free charts built series by series: a table of series slots per chart, a new series of a
// chosen kind in a slot (replacing the one there), points added to a slot's series, and the
// axis settings such charts share. The report editor's chart operations call these on the
// model of their chart frame.

#include "grafikmodell.h"
#include "basistypen.h"

#include <QString>
#include <array>

// The series slots of one chart: slot j holds the component name of its series (empty: none).
struct TLinienTabelle {
    static constexpr int Plaetze = 100;
    std::array<QString, Plaetze> namen;
    int zaehler = 0; // series created so far (for unique names)
};

// Bottom axis automatic, labels as values at the option's angle, first label rounded; left axis
// without minor ticks, labels as values at angle 0, first label rounded, automatic increment.
void FreieGrafikAchsen(TGrafikModell& chart);
// Frees the series in slot `j` and creates one of `grafikArt`: 1/2 pie (flat/3D), 3/4 bars
// (flat/3D; side by side or stacked by the record's style 2 or 5), 8 stacked area, 9 points,
// 10 horizontal bars, any other a line (width from "Liniendicke" and solid when `durchgehend`,
// else width 2 dash-dot). Marks with values when `markieren`; colour by `farbVorgabe`, or by
// `j` when it is negative; the axes as `FreieGrafikAchsen`, the left one from `minY` to `maxY`.
// A slot outside the table changes nothing; the index of the new series, else -1.
int LinieAnlegenModell(TGrafikModell& chart, TLinienTabelle& tabelle, int grafikArt, const QString& titel,
                       bool durchgehend, bool markieren, int j, double minY, double maxY, int farbVorgabe);
// Adds a labelled point to the series of slot `nummer` in the colour of that series number;
// false when the slot holds no series or a coordinate is undefined.
bool LinienPunktAddierenModell(TGrafikModell& chart, const TLinienTabelle& tabelle, int nummer,
                               const QString& label, Extended x, Extended y);
// Bottom labels of kind `stil`, separation 20, size 30; the left axis range computed anew.
void XAchsenlabelAnpassenModell(TGrafikModell& chart, TLabelStil stil);
// The series of slot `nummer`, null when none.
TGrafikReihe* LinieInPlatz(TGrafikModell& chart, const TLinienTabelle& tabelle, int nummer);
