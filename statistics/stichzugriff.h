#pragma once
// Access to the current sample in `DatenMatrix`: cells, empirical points, partial sums of the
// derived columns, the in-place sort of the three value columns and the histogram walk of the
// charts.

#include "basistypen.h"

// The cell (column kind, index); the matrix grows on access, a new cell reads 0.
Extended StichWert(Integer spalte, Integer index);
// Writes a cell; always true.
bool StichWertSetzen(Integer spalte, Integer index, Extended wert);
// Position (column 7, percent of the estimate range) and mass (column 4) of empirical point i.
void EmpirikPunktLesen(Integer index, Extended& position, Extended& masse);
// Sum of a derived column over the empirical points below x: kind 1 column 4, 101 column 7,
// 201 column 5, 301 column 6; undefined for an undefined x, after status 99 or another kind.
Extended StichSpalteSummeBis(Integer art, Extended x);
// Sorts columns 1..3 in place: 1 ascending, 0 descending; another direction sets status 80
// and leaves the columns unchanged.
void StichprobeSortieren(Integer richtung);

// The outputs of one step of the histogram walk.
struct THistogrammKlasse {
    Extended kumMasse = 0;     // empirical distribution function at x
    bool punkt = false;        // an empirical point lies at or below x in this step
    Extended klassenRate = 0;  // class failure-rate estimate (undefined once the mass >= 0.99)
    Extended klassenMasse = 0; // probability mass of the class
    Integer anzahlAusfaelle = 0, anzahlRechts = 0, anzahlLinks = 0; // values in the class
    Extended wert5 = 0, wert6 = 0; // columns 5 and 6 at the last point passed
};

// Where the walks of the histogram stood after a step, so that steps with growing x go on
// from there instead of from the first point (a smaller bound walks from the start again).
// Kept by the caller for one run over unchanged data.
struct THistogrammLauf {
    // The walk over the empirical points up to `punktGrenze`: the next point, the last point
    // passed and the distribution there.
    bool punktGueltig = false;
    Extended punktGrenze = 0, kumMasse = 0;
    Integer naechster = 2, letzter = 0;
    // The walks of a fresh step up to the lower bound of its class: the next point and the
    // next value of columns 1..3.
    bool klasseGueltig = false;
    Extended klassenGrenze = 0;
    Integer i00 = 2, i01 = 1, i02 = 1, i03 = 1;
};

// One step of the histogram walk at x (raised to the drawing limit when a continued walk
// starts below it). With `fortsetzen` the class state of the previous call carries on; the
// class outputs change only when a new class begins. A run of steps with growing x passes
// every point once: continued steps go on from the previous call, fresh ones from `lauf`.
void HistogrammKlassenwerte(bool fortsetzen, Extended& x, THistogrammKlasse& klasse,
                            THistogrammLauf* lauf = nullptr);
