#pragma once
// Quantiles of the current model and two-sided confidence bounds at the level `fSicherVor`:
// of the parameters (from the observed information of a Weibull model, exact chi-square bounds
// for a complete exponential sample), of F, f and the failure rate (delta method) and of
// quantiles (by inverting the F bounds). Models without their own bounds borrow those of their
// Weibull substitute (`fP1Weib`..`fP3Weib`); the empirical band (data-matrix columns 5 and 6)
// stands in when parametric bounds cannot be formed or `fEmpKonf` asks for it.

#include "basistypen.h"

#include <array>

// Table of the caller that receives the curves of an interval: entry 600 + k holds F,
// 700 + k f, 800 + k the failure rate at point k = 1..100, 900 + k / 1000 + k the lower /
// upper bound of F, 1100 + k / 1200 + k those of f and 1300 + k / 1400 + k those of the
// failure rate. Entries up to 600 belong to the caller.
using FunktionsKurvenRecord = std::array<Extended, 1501>;

// True while parametric bounds can be given for the current fit (set by `ParameterKovarianz`).
extern bool KonfGrenzenMoeglich;
// Covariance matrix of the two (substitute) parameters.
extern Extended KovP1P1, KovP1P2, KovP2P2;
// Standard normal quantile of (1 + fSicherVor) / 2.
extern Extended KonfNormQuantil;
// Parameters P1', P2', t0' of the bounds: the model's own for types 1-3, else the substitute's.
extern std::array<Extended, 3> BezugsParameter;
// Argument of the Weibull substitute with the same F as the model at the current point.
extern Extended ErsatzArgument;

// Quantile of model `typ` at p with the current parameters: parametric types 1-21 and 27-30,
// series types 37-40; any other type sets status 3 and gives the undefined value.
Extended Quantilwert(Integer typ, Extended p);

// Covariance of the parameters, their bounds `fUPar1`..`fOPar2` (undefined when no bounds can
// be given) and `KonfGrenzenMoeglich`; then the characteristic values of a parametric model.
void ParameterKovarianz();

// Bounds of F, f and the failure rate into `fUGrVer`..`fOGrLam` of `ParaRech`: at the single
// point `von` when bis - von < 1e-9, else at 100 equally spaced points (also written to
// `rec`; the properties then hold the last point). Status 18 for an undefined argument.
void FunktionsVertrauensgrenzen(FunktionsKurvenRecord& rec, Extended von, Extended bis);

// The p-quantile into `q` (empirical when `fEmpKonf` is set) and, with `mitGrenzen`, its lower
// and upper confidence bound. Result: ' ' both computed, '<' lower bound at the lower sample
// limit, '>' upper bound at the upper limit, '#' both at the limits, '+' both at or below the
// lower limit, '-' both at or above the upper limit, '&' no bounds (both undefined).
char16_t QuantilMitVertrauensgrenzen(FunktionsKurvenRecord& rec, bool mitGrenzen, Extended& q,
                                     Extended p, Extended& unten, Extended& oben);
