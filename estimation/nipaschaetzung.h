#pragma once
// Distribution-free series estimates (model numbers 37..40: trigonometric, Legendre, Laguerre
// and Hermite series) of the current sample: coefficients, series length, a correction that
// keeps the density non-negative, the upper end of the support and the characteristic values.

#include "basistypen.h"

// Whether the passes of the support search take their sums in double precision where a
// rigorous bound shows the Extended result (default); off for the tests that compare the ways.
extern bool NipaSummenDoppelt;

// What the sums in double did on the calling thread since it started (tests reset it by
// assignment): passes that took them, passes whose series length went back to the Extended sums,
// passes made again with the Extended sums because a step of the search was in doubt, the
// largest bound of a distance error.
struct TNipaDoppeltZaehler {
    long doppelt = 0, laengeGenau = 0, genauNachgerechnet = 0;
    Extended fehlerMax = 0;
};
TNipaDoppeltZaehler& NipaDoppeltZaehler();

// Fits the series of `AnalyseVorgabe->fIVert` to the estimation points. Does nothing when the
// status does not let calculations go on; status 3 for a model outside 37..40, 98 for an
// arithmetic fault or a support search that does not settle.
void NichtparametrischeSchaetzung();
// Lifts the density of the current series so it is nowhere negative and rescales it to the
// mass it must carry on the support [fUGrNop, fOGrNop].
void NipaDichteKorrektur();
