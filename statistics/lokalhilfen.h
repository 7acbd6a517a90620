#pragma once
// Stand-ins for number tools of the special-function unit until it is available here.

#include "basistypen.h"

#include <cmath>

namespace lokal {

// a <= b, b widened by a relative 1e-14 (1e-14 absolute near 0).
inline bool KleinerGleichTolerant(Extended a, Extended b) {
    Extended grenze;
    if (std::fabs(b) < 1e-14L)
        grenze = 1e-14L;
    else
        grenze = b > 0 ? b * 1.00000000000001L : b * 0.99999999999999L;
    return a <= grenze;
}

} // namespace lokal
