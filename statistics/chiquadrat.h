#pragma once
// The chi-square distribution to full extended precision for any number of degrees of freedom,
// with work that grows only with its square root: the regularized incomplete gamma function by
// its series below the mean and its continued fraction above, with the prefactor formed so
// that large shapes do not cancel. Used for exact bounds of exponential rates, where the
// degrees of freedom follow the number of failures.

#include "basistypen.h"

// P(nu/2, x/2) = F(x) of the chi-square distribution with nu > 0 degrees of freedom; 0 for
// x <= 0. Status 98 (and the undefined value) when a series does not settle.
Extended ChiQuadratVerteilungGenau(Extended nu, Extended x);
// The x with F(x) = p; 0 for nu = 0 (all mass at 0). Status 96 for p outside (0, 1), 98 when
// the iteration does not settle.
Extended ChiQuadratQuantilGenau(Extended nu, Extended p);
