#pragma once
// Goodness of fit of the current model against the empirical distribution of the sample: the
// largest distance `fMaxDiff` and the significance `fSicherErg` of the Kolmogorov or chi-square
// test; a significance above the confidence level rejects the fit with status 5.

#include "basistypen.h"

// Distance, and unless `nurAbstand` (or for a series model) the significance of the test
// chosen by `fIAnp`. Runs only while the status lets a calculation go on.
void AnpassungsTest(bool nurAbstand);

// Significance of the Kolmogorov test for the distance d with n' = n + sqrt(n + 4) / 3.5 and
// the tail masses e0, en outside the observed range (d already corrected).
Extended KolmogorowSignifikanz(Extended d, Extended nStrich, Extended e0, Extended en);

// Number of chi-square classes for `na` events.
Integer ChiQuadratKlassenzahl(Integer na);

// The chi-square statistic and its degrees of freedom for the current model and sample.
struct TChiQuadrat {
    Extended chi2 = 0;
    Integer freiheitsgrade = 0;
    Integer durchlaeufe = 0; // balancing passes made
    bool gueltig = false;    // false when a class limit could not be computed
};
TChiQuadrat ChiQuadratStatistik();
