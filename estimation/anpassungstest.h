#pragma once
// Goodness of fit of the current model against the empirical distribution of the sample: the
// largest distance `fMaxDiff` and the significance `fSicherErg` of the Kolmogorov or chi-square
// test; a significance above the confidence level rejects the fit with status 5.

#include "basistypen.h"

#include <functional>
#include <vector>

// Distance, and unless `nurAbstand` (or for a series model) the significance of the test
// chosen by `fIAnp`. Runs only while the status lets a calculation go on.
void AnpassungsTest(bool nurAbstand);

// The estimation points of one distance: point k = 2..`letzter` lies at the argument
// `ug` + `spanne` * 0.01 * lage[k] with the mass massen[k]; the running sum starts at massen[1].
struct TAbstandPunkte {
    const Extended* lage = nullptr;
    const Extended* massen = nullptr;
    Integer letzter = 0;
    Extended ug = 0, spanne = 0;
    Extended g = 0; // measuring resolution
};

// The estimation points of the current sample (columns 7 and 4 of the data matrix, the estimation
// limits and the resolution), valid while the data matrix is not changed.
TAbstandPunkte AbstandPunkteDerStichprobe();

// The arguments x_k - g, x_k + g of the points k = 2..`letzter`, two per point, into x.
void AbstandArgumente(const TAbstandPunkte& p, std::vector<Extended>& x);
// The largest distance `AbstandAllePunkte` forms from the model's values f at the arguments
// `AbstandArgumente` gives, in that order.
Extended AbstandAusWerten(const TAbstandPunkte& p, const Extended* f);

// The model's distribution function at one argument.
using TModellFunktion = std::function<Extended(Extended)>;

// Largest distance between F (shifted by +-g in its favour) and the empirical steps before and
// after every point, F evaluated at every point in order; undefined without points.
Extended AbstandAllePunkte(const TAbstandPunkte& p, const TModellFunktion& F);

// The same value as `AbstandAllePunkte` for a non-decreasing F, evaluating F only at the points
// that may hold the maximum. Unsorted points, a negative mass, or an evaluation that changes the
// status or shows F out of order: the status is put back and all points are used.
Extended AbstandGestutzt(const TAbstandPunkte& p, const TModellFunktion& F);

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
