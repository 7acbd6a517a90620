#pragma once
// Interest and inflation applied to the cost columns of a cell table (the system-cost table
// of the spare-parts tab): every row with costs is converted to present values by the
// inflation and discounting of cost series.

#include "basistypen.h"
#include "zellentabelle.h"

#include <QString>
#include <QStringList>

// The parameters of one interest and inflation run.
struct TZinsInflationVorgabe {
    Integer startIntervall = 0;         // must lie in 0..intervalle
    Integer intervalle = 0;             // N, cost columns per row
    double lebensdauerProIntervall = 1; // the new interval length
    double inflationProzent = 0;
    double zinsProzent = 0;
    Integer zeitpunkt = 0;       // payment timing: -1 start, 0 continuous, 1 end of interval
    bool kumuliert = false;      // the cells hold running totals
    bool summeSchreiben = false; // the last column gets the row total
    int ersteZeile = 1;          // first row with costs
    int spaltenVersatz = 0;      // cost column i is column versatz + i (i = 1..N)
    int fusszeilen = 0;          // rows at the bottom that are no cost rows
    int stellen = 2;             // decimals of the written values
};

// Converts every cost row of `tabelle` that has a non-zero cost. Invalid presets are reported
// ("Ungültige Angaben für Zins-/Inflationsrechnung:") into `memo`, or shown when `memo` is
// null, and nothing is changed; a failing row is reported and left unchanged. False after
// either, true otherwise.
bool ZinsInflationsRechnung(TZellenTabelle& tabelle, const TZinsInflationVorgabe& vorgabe,
                            QStringList* memo);
