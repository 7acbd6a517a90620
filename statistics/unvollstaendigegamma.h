#pragma once
// Regularised incomplete gamma and beta functions and the densities that go with them, for the
// gamma, chi-square, beta I, beta II and F distributions. Series with fixed tolerances, term by
// term reduction of large shapes, and scaling against overflow; nothing allocates.

#include "basistypen.h"

// Gamma distribution function P(k, L u), u = x - t0: lower series for L u < 15, upper
// asymptotic series above, interpolation between Erlang distributions for k > 900.
Extended GammaVerteilung(Extended k, Extended rate, Extended t0, Extended x);
// Gamma density L (L u)^(k-1) exp(-L u)/Gamma(k) for u > 0, else 0.
Extended GammaDichte(Extended k, Extended rate, Extended t0, Extended x);

// Beta I distribution function I_z(a, b), z = (x - UG)/(OG - UG) on the estimate range of
// the current sample (`StichEin` fUGrSchaetz, fOGrSchaetz); 0 below and 1 above the range.
Extended Beta1Verteilung(Extended a, Extended b, Extended x);
// Beta I density on the estimate range; an exact 0 inside the range becomes 1e-36.
Extended Beta1Dichte(Extended a, Extended b, Extended x);
// Beta II distribution function I_z(a, b) with z = u/(1 + u), u = x - t0; 0 for u <= 0.
Extended Beta2Verteilung(Extended a, Extended b, Extended t0, Extended x);
// Beta II density u^(a-1) (1 + u)^(-a-b)/B(a, b) for u > 0, else 0.
Extended Beta2Dichte(Extended a, Extended b, Extended t0, Extended x);
