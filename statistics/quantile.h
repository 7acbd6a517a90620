#pragma once
// Quantiles of the parametric distributions: closed forms where they exist, otherwise
// bracketing and bisection on the distribution function with a stop tolerance that follows
// the number of decimals of p.

#include "basistypen.h"

// The x with F(x) = p for type 1-21 or 27-30 with the given parameters and location t0.
// p outside [1e-9, 0.999999999]: status 96 and the undefined value; inadmissible parameters:
// the type's status code and 0; a type without a quantile: status 3 and 0.
Extended ParaQuantil(Integer typ, Extended par1, Extended par2, Extended t0, Extended p);
