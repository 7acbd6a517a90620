#pragma once
// Mathematical constants of the numeric core at Extended precision (21 significant digits,
// more than the 64-bit mantissa holds). Constants that belong to a fixed approximation (the
// six-digit gamma polynomial, the cumulant and zeta tables of the characteristic values) keep
// their own digits where they are used.

#include "basistypen.h"

// pi.
inline constexpr Extended kPi = 3.14159265358979323846264338328L;
// sqrt(pi).
inline constexpr Extended kWurzelPi = 1.77245385090551602729816748334L;
// sqrt(2).
inline constexpr Extended kWurzel2 = 1.41421356237309504880168872421L;
// 1/sqrt(2 pi), the factor of the standard normal density.
inline constexpr Extended kEinsDurchWurzel2Pi = 0.398942280401432677939946059934L;
// sqrt(2/pi).
inline constexpr Extended kWurzel2DurchPi = 0.797884560802865355879892119869L;
// pi/sqrt(3): the logistic distribution with scale s has the rate pi/(sqrt(3) s).
inline constexpr Extended kLogistikFaktor = 1.81379936423421785059407825764L;
// sqrt(3)/pi, the inverse of `kLogistikFaktor`.
inline constexpr Extended kLogistikKehrwert = 0.551328895421792049511326498313L;
// pi^(1/4).
inline constexpr Extended kPiViertelWurzel = 1.33133536380038971279753491795L;
// pi^(-1/4).
inline constexpr Extended kPiHochMinusViertel = 0.751125544464942482858703004776L;
// ln 2.
inline constexpr Extended kLn2 = 0.693147180559945309417232121458L;
// Euler's constant.
inline constexpr Extended kEuler = 0.577215664901532860606512090082L;
