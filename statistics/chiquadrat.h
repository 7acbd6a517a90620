#pragma once
// The one home of the exact chi-square and F quantiles. Chi-square to full extended precision
// for any number of degrees of freedom, with work that grows only with its square root: the
// regularized incomplete gamma function by its series below the mean and its continued fraction
// above, with the prefactor formed so that large shapes do not cancel (exact bounds of
// exponential rates, where the degrees of freedom follow the number of failures). F by the
// regularized incomplete beta function's continued fraction (exact binomial bounds). The general
// quantiles stop at a tolerance that follows the decimals of p, too coarse for these bounds.

#include "basistypen.h"

// P(nu/2, x/2) = F(x) of the chi-square distribution with nu > 0 degrees of freedom; 0 for
// x <= 0. Status 98 (and the undefined value) when a series does not settle.
Extended ChiQuadratVerteilungGenau(Extended nu, Extended x);
// The x with F(x) = p; 0 for nu = 0 (all mass at 0). Status 96 for p outside (0, 1), 98 when
// the iteration does not settle.
Extended ChiQuadratQuantilGenau(Extended nu, Extended p);
// I_x(a, b), the regularized incomplete beta function, for a, b > 0 with x and 1 - x given
// separately (no cancellation near 1). Status 98 when the continued fraction does not settle.
Extended BetaVerhaeltnisGenau(Extended a, Extended b, Extended x, Extended einsMinusX);
// F(x) of the F distribution with d1, d2 > 0 degrees of freedom; 0 for x <= 0.
Extended FVerteilungGenau(Extended d1, Extended d2, Extended x);
// The x with F(x) = p of the F distribution with d1, d2 > 0 degrees of freedom. Status 96 for
// p outside (0, 1) or degrees of freedom not above 0.
Extended FQuantilGenau(Extended d1, Extended d2, Extended p);
