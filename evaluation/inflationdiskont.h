#pragma once
// Inflation and discounting of cost series: converts a series of amounts per planning interval
// to intervals of another length and brings every amount to present value.

#include "basistypen.h"

#include <vector>

// A cost series: n intervals of one length, one amount (or running total) per interval.
struct LCCArray {
    Integer IntervallAnzahl = 0;  // number of intervals
    double IntervallLaenge = 0;   // length of one interval
    bool Kumuliert = false;       // the amounts are running totals
    std::vector<double> LCCDaten; // one value per interval, index 0 first
};

// Fault bits of `InflationUndDiskontierung`.
inline constexpr Integer LCCQuelleUngueltig = 1;    // bad count, length, amount or falling total
inline constexpr Integer LCCLaengeUngueltig = 2;    // new length <= 0
inline constexpr Integer LCCInflationUngueltig = 4; // inflation <= -1
inline constexpr Integer LCCZinsUngueltig = 8;      // interest <= -1
inline constexpr Integer LCCDatenZuKurz = 32;       // source or result holds too few values

// Converts `Quelle` to intervals of `NeueLaenge` (rates per new interval, 0.02 = 2 %), valued
// at each new interval's start (Zeitpunkt -1), continuously (0) or at its end (1); other values
// add nothing. `Ziel.IntervallAnzahl` always gets the new count; with `Fehler` 0 the result
// holds length 1 (in new intervals), `KumuliertAus` and the first count values of the sized
// `Ziel.LCCDaten` (running totals with `KumuliertAus`). `Fehler` is the sum of the fault bits.
void InflationUndDiskontierung(const LCCArray& Quelle, bool KumuliertAus, Integer Zeitpunkt,
                               double NeueLaenge, double Inflation, double Zins, LCCArray& Ziel,
                               Integer& Fehler);
