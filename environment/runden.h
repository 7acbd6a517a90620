#pragma once
// The program's rounding rules, one function per rule. A value the program calls "rounded" is
// taken to the nearest integer with halves to the even neighbour (`RundenGerade`); only where a
// routine says so do halves go away from zero (`RundenWeg`) or is the fraction cut (`Abschneiden`).

#include "basistypen.h"

#include <climits>
#include <cmath>

// Nearest integer, halves to the even neighbour, as the floating-point unit rounds in its
// default mode: 2.5 -> 2, 3.5 -> 4, -2.5 -> -2. Non-finite values come back unchanged.
inline Extended RundenGerade(Extended x) {
    return std::nearbyint(x);
}
inline double RundenGerade(double x) {
    return std::nearbyint(x);
}

// Nearest integer, halves away from zero: 2.5 -> 3, -2.5 -> -3.
inline Extended RundenWeg(Extended x) {
    return std::round(x);
}
inline double RundenWeg(double x) {
    return std::round(x);
}

// The integer part, the fraction cut toward zero: 2.7 -> 2, -2.7 -> -2.
inline Extended Abschneiden(Extended x) {
    return std::trunc(x);
}
inline double Abschneiden(double x) {
    return std::trunc(x);
}

// `RundenGerade` as an int; 0 for a value that is no number or whose rounded value an int does
// not hold (the conversion would be undefined).
inline int RundenGeradeInt(Extended x) {
    const Extended r = std::nearbyint(x);
    return r >= INT_MIN && r <= INT_MAX ? static_cast<int>(r) : 0;
}

// `RundenGerade` as a 64-bit integer; 0 for a value that is no number or whose rounded value
// lies beyond the 64-bit range.
inline Int64 RundenGeradeInt64(Extended x) {
    const Extended r = std::nearbyint(x);
    // -2^63 is exact in Extended and the smallest value; 2^63 is the first one beyond.
    constexpr Extended grenze = 9223372036854775808.0L;
    return r >= -grenze && r < grenze ? static_cast<Int64>(r) : 0;
}
