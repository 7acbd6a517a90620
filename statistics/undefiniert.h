#pragma once
// The undefined value: the one marker by which the program says that an input or result
// cannot be computed.

#include "basistypen.h"

#include <cmath>

inline constexpr Extended UndefiniertWert = -1e301L;

// True for NaN, both infinities and everything below -1e300 (-1e300 itself is defined).
inline bool WertUndefiniert(Extended x) { return std::isnan(x) || std::isinf(x) || x < -1e300L; }
