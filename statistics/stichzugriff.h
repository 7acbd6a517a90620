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

// One step of the histogram walk at x (raised to the drawing limit when a continued walk
// starts below it). With `fortsetzen` the class state of the previous call carries on; the
// class outputs change only when a new class begins.
void HistogrammKlassenwerte(bool fortsetzen, Extended& x, THistogrammKlasse& klasse);
