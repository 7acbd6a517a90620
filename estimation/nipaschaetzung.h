#pragma once
// Distribution-free series estimates (model numbers 37..40: trigonometric, Legendre, Laguerre
// and Hermite series) of the current sample: coefficients, series length, a correction that
// keeps the density non-negative, the upper end of the support and the characteristic values.

// Fits the series of `AnalyseVorgabe->fIVert` to the estimation points. Does nothing when the
// status does not let calculations go on; status 3 for a model outside 37..40, 98 for an
// arithmetic fault or a support search that does not settle.
void NichtparametrischeSchaetzung();
// Lifts the density of the current series so it is nowhere negative and rescales it to the
// mass it must carry on the support [fUGrNop, fOGrNop].
void NipaDichteKorrektur();
