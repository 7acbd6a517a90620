#pragma once
// Working steps of the empirical distribution, shared by the main computation and the outlier
// test (which runs them on the sample without one value). Internal to the estimation library.

#include "basistypen.h"

#include <vector>

namespace empir {

// Shape, scale and the sums of one percent-scale Weibull fit.
struct WeibullErgebnis {
    Extended form = 1, skala = 1, mittel = 1; // b, T, mean of x^b
    Extended masse = 0, logSumme = 0;         // M and L
    Extended s = 0, sLn = 0, a = 0, b = 0;    // event and tail sums at the shape b
    Extended abstand = 1;                     // Kolmogorov distance D
};

// One computation: the sample's values and limits in, points, band and range out.
struct Arbeit {
    // Input: counts as read, limits, resolution, sorted values in the units of the sample.
    Integer na = 0, nr = 0, nl = 0;
    Extended ugr = 0, ogr = 0, stiGen = 0;
    bool t0nurAusf = false;
    std::vector<Extended> rohA, rohR, rohL;

    // Elements of the mass redistribution: one per value, or one per class of a large sample.
    Integer umfang = 0;
    Extended w = 0;     // span of the first percent scale
    bool gross = false; // grouped into classes
    std::vector<Extended> wertA, wertR, wertL, anzA, anzR, anzL, mA, mR, mL;
    Extended gesA = 0, gesR = 0, gesL = 0; // ungrouped counts
    Extended e0 = 0, en = 0;

    // Distinct points 1..D (index 0 is the origin): value, cumulative and own mass.
    Integer direktUmfang = 0;
    std::vector<Extended> punktWert, punktKum, punktMasse;
    // Confidence band rows 0..D.
    std::vector<Extended> bandUnten, bandOben;

    // Estimation range, tails and the final point rows 1..iEnd (row 0 holds e0).
    Integer reN = 0, liN = 0, iEnd = 0;
    Extended lageNull = 0, ugrSchaetz = 0, ogrSchaetz = 0, anfVer = 0;
    Extended tailWert1 = 0, tailWert2 = 0;
    std::vector<Extended> ergPos, ergMasse;

    // Logarithms of the fit positions (reused, so the fit allocates nothing).
    std::vector<Extended> xs, yr, yl;
    std::vector<Extended> yrAnzahl; // how many tied censoring values each entry of yr stands for

    // Writes the results owned by the sample description into `StichEin`.
    void inStichprobe() const;
};

// Resolution, display decimals, span check, class counts and censoring corrections of the
// whole sample (status 7 for a wrong censoring kind, 6 for a span below 1e-9).
void Vorbereiten(Arbeit& a);
// Size, span and one element per value (no classes); used for the outlier test's rest.
void Grundlagen(Arbeit& a);
// Mass redistribution of the censored values, distinct points and thinning.
void Verteilung(Arbeit& a);
// Two-sided confidence band of the cumulative values (Wilson from 40 values, else binomial).
void Band(Arbeit& a);
// Estimation range, tail masses and the final point rows.
void Bereich(Arbeit& a);
// Weibull fit of the points on the percent scale with origin `lage` and factor `skala`.
WeibullErgebnis WeibullAnpassen(Arbeit& a, Extended lage, Extended skala);
// The rest of an outlier test through distribution and range; false without events.
bool AusreisserRest(Arbeit& a);
// a <= b with a relative tolerance of 1e-14.
bool KleinerGleichTol(Extended a, Extended b);

} // namespace empir
