#pragma once
// Small helpers shared by the preset, caption and option units of the statistics core.

#include "basistypen.h"
#include "undefiniert.h"

#include <cmath>

// True when x is defined and its magnitude is at most 1e-40 (counts as zero).
inline bool istNullWert(Extended x) {
    return !WertUndefiniert(x) && std::fabs(x) <= 1e-40L;
}
