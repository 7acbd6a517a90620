#pragma once
// The estimation points every fit works on: position u(i) (data-matrix column 7, in the
// working scale while a fit runs) and probability mass w(i) (column 4), i = 1 .. fIEnd, and
// the working-scale factor k = 100 / (fOGrSchaetz - t0) that turns results back into the
// units of the sample.

#include "basistypen.h"
#include "jefaden.h"

// The working-scale factor of the running estimation (set by `ParameterSchaetzen`).
JE_FADEN extern constinit thread_local Extended Arbeitsskala;

// Read-only view of the points; u[i], w[i] for i = 1 .. n (index 0 is unused).
struct TSchaetzpunkte {
    const Extended* u = nullptr;
    const Extended* w = nullptr;
    Integer n = 0;
};

// Column 7 back to the positions of the estimation range (column 0) and the lower estimation
// limit back to its start `fUgrSch1`: the points in the units of the sample, as the fits that
// take no working scale read them (preset parameters, series), whatever fit came before.
void SchaetzpunkteZuruecksetzen();
// The points of the current sample; makes sure columns 4 and 7 reach row fIEnd first, so the
// loops that follow read without growing the matrix.
TSchaetzpunkte SchaetzpunkteHolen();
