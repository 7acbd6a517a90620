#pragma once
// Special functions and number tools of the statistics core: clamped exponential, tolerant
// floor, gamma and psi functions, the standard normal distribution and its quantile, and the
// rounding helpers of displayed numbers. They are fixed approximations with fixed constants:
// densities, fits and quantiles of the whole program rest on exactly these values.

#include "basistypen.h"
#include "expln.h"

#include <cmath>

// Status code set when a loop with an open end hits its iteration cap ("Ungünstige Daten haben
// Laufzeitfehler hervorgerufen !").
inline constexpr Integer StatusIterationsGrenze = 98;

// exp(x) with the argument clamped to [-11350, 11350]: 0 below, exp(11350) above. Inline: the
// fits call it for every point at every step.
inline Extended ExpBegrenzt(Extended x) {
    if (x < -11350) return 0;
    if (x > 11350) return ExpRechnen(11350);
    return ExpRechnen(x);
}
// The largest a that `KleinerGleichTolerant`(a, b) lets pass: b enlarged by a relative 1e-14
// (1e-14 near b = 0). Loops comparing many a with one b take it once.
inline Extended ToleranzGrenze(Extended b) {
    if (std::fabs(b) < 1e-14L) return 1e-14L;
    return b > 0 ? b * 1.00000000000001L : b * 0.99999999999999L;
}
// True when a does not exceed b enlarged by a relative 1e-14 (absolute 1e-14 near b = 0).
inline bool KleinerGleichTolerant(Extended a, Extended b) {
    return a <= ToleranzGrenze(b);
}
// 0 when abs(x) < 1e-8, else x.
Extended KleinWertNullen(Extended x);
// x rounded down, a value within a relative 1e-14 below an integer counting as that integer;
// sets status 66 and gives 0 for abs(x) >= 1e14.
Int64 Floor(Extended x);
// std::floor(x) exactly, without the switch of the x87 rounding mode that std::floor and a
// truncating cast need (a pipeline stall that dominates loops over a million values).
Extended Abgerundet(Extended x);

// Gamma(x) by the eight-coefficient polynomial of Gamma(1+t); outside [1e-9, 500] it computes
// Gamma(1) and clears `ok`.
Extended GammaFunktion(bool& ok, Extended x);
// psi(x) = d/dx ln Gamma(x); below 1e-9 it computes psi(2) and clears `ok`.
Extended PsiFunktion(bool& ok, Extended x);
// x with psi(x) = y (bisection to a relative 1e-6; status 4 and the undefined value when the
// bisection cannot close).
Extended PsiUmkehr(Extended y);
// ln x - psi(x) for x > 0 to full Extended precision (recurrence up to 16, then the
// asymptotic series), the left side of the gamma likelihood equation; undefined for x <= 0.
Extended LnMinusPsi(Extended x);
// x between `unten` and `oben` with psi(x) = y (same bisection and failure as `PsiUmkehr`).
Extended PsiUmkehrIntervall(Extended y, Extended unten, Extended oben);

// Tail factor: times exp(-x^2/2) it is 1 - Phi(abs(x)) (five-coefficient approximation).
Extended NormalSchwanzFaktor(Extended x);
// Phi(x), the standard normal distribution function.
Extended StandardNormalVerteilung(Extended x);
// Standard normal quantile of p; status 59 and 0 when p is not strictly between 0 and 1.
Extended InNo(Extended p);

// x rounded to a multiple of 10^(-a) for a < 0 (a = -2: hundreds); 0 for a >= 0.
Extended AufStellenRunden(Integer a, Extended x);
// Decimal places for showing x: 0 from 100000 up, 3 for 0.1 to 1000, up to 12 for tiny values.
Integer AutoNachkommastellen(Extended x);
// x rounded half away from zero to a multiple of 10^e.
Extended AufZehnerpotenzRunden(std::int8_t e, Extended x);
// g with 0.02 sum(h exp(-h - (h/(p g))^q), h = 0.02 .. 20) = 0.25; the undefined value and
// status 98 for q or p not positive.
void WeibullSkalaSuchen(Extended& g, Extended q, Extended p);
// True when the processor has AVX2 and FMA: loops in double then take whole 4-lane vectors.
bool ProzessorHatAvx2();
