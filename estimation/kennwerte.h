#pragma once
// Characteristic values of the current model (mean, variance, standard deviation, coefficient
// of variation, skewness, excess, fifth and sixth standardized cumulants, mode) from its
// standardized moments, and the function value of any parametric or series model.

#include "basistypen.h"

#include <array>

// Standardized moments M0..M10 of the last `ParKennwerte` call (M0 = 1; entry 7 scratch).
using TMomentFeld = std::array<Extended, 11>;

// Computes the characteristic values of `fIVert` with `fPar1..fPar3` into `ParaRech`.
// Status 3 for a type without characteristic values, 4 for an invalid Weibull gamma argument;
// a non-existent moment leaves the values that need it undefined.
void ParKennwerte();
// The common last step: the characteristic values from the moments and the scale.
void KennwerteAusMomenten();
// Moments M1..Mn from the cumulants K1..Kn (n <= 10); entries above n stay as they are.
void MomenteAusKumulanten(Integer n, TMomentFeld k, TMomentFeld& m);
// Density ('D'), distribution function ('V') or failure rate ('L') of model `typ` with the
// current parameters at x; types 1-21, 27-30 and 37-40, otherwise status 3 and undefined.
Extended Funktionswert(char16_t art, Integer typ, Extended x);
