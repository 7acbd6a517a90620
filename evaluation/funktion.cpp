/*
 * Works on functions tabulated at 101 points: copying, computing the renewal function and linear
 * interpolation. Both calculations first look for a descent in the x values; interpolation then
 * accepts uneven spacing, while the renewal recursion needs a regular grid starting at 0.
 */
#include "funktion.h"

#include <cmath>

void TFunktion::Assign(const TFunktion& quelle) {
    Caption = quelle.Caption.left(255);
    XValues = quelle.XValues;
    YValues = quelle.YValues;
}

namespace {

// Index of the first point whose x is below its predecessor (or NaN); Letzter + 1 when none.
int ErsterAbstieg(const std::array<double, TFunktion::Letzter + 1>& x) {
    if (std::isnan(x[0])) return 0;
    for (int i = 1; i <= TFunktion::Letzter; ++i)
        if (!(x[i - 1] <= x[i])) return i;
    return TFunktion::Letzter + 1;
}

// True when x_0..x_ende lie on the grid i*h with h > 0 (a relative 1e-6 of h).
bool AequidistantAbNull(const std::array<double, TFunktion::Letzter + 1>& x, int ende) {
    if (ende < 1) return std::fabs(x[0]) <= 1e-300;
    const long double h = static_cast<long double>(x[ende]) / ende;
    if (!(h > 0) || !std::isfinite(static_cast<double>(h))) return false;
    for (int i = 0; i <= ende; ++i)
        if (std::fabs(x[i] - i * h) > 1e-6L * h) return false;
    return true;
}

} // namespace

void TFunktion::Erneuerungsfunktion(TFunktion& ergebnis, Integer& fehler) const {
    if (fehler != 0) return;
    const auto& F = YValues;
    const int abstieg = ErsterAbstieg(XValues);
    // The recursion assumes x_i = i*h: on any other grid its result would be wrong.
    if (abstieg > 1 && !AequidistantAbNull(XValues, abstieg - 1)) {
        fehler = FunktionsFehler::NichtAequidistant;
        return;
    }
    for (int i = 0; i < abstieg && i <= Letzter; ++i)
        if (!std::isfinite(F[i])) {
            fehler = FunktionsFehler::Rechenfehler;
            return;
        }
    ergebnis.XValues[0] = 0;
    ergebnis.YValues[0] = 0;
    // The trapezoidal sum for H_i contains H_i itself with weight F_1 - F_0; moving that term to
    // the left and doubling gives this constant divisor. F = 0, 0.1, 0.2 gives 1.9, then H_1 = 0.2
    // / 1.9 = 0.1053 and H_2 = (0.4 + 0.2 * 0.1053) / 1.9 = 0.2216.
    const long double nenner = 2.0L - F[1] + F[0];
    for (int i = 1; i <= Letzter; ++i) {
        // A jump sets the code but does not stop the recursion.
        if (std::fabs(F[i] - F[i - 1]) > 0.1) fehler = FunktionsFehler::Sprung;
        if (i >= abstieg) {
            fehler = FunktionsFehler::NichtSteigend;
            return;
        }
        ergebnis.XValues[i] = XValues[i];
        long double a = 2.0L * F[i];
        for (int j = 1; j <= i - 1; ++j)
            a += (static_cast<long double>(F[i - j + 1]) - F[i - j - 1]) * ergebnis.YValues[j];
        const long double h = a / nenner;
        if (!std::isfinite(static_cast<double>(h))) {
            fehler = FunktionsFehler::Rechenfehler;
            return;
        }
        ergebnis.YValues[i] = static_cast<double>(h);
    }
}

void TFunktion::Interpolieren(double& wert, Integer fehler, double x) const {
    if (fehler != 0 || std::isnan(x) || ErsterAbstieg(XValues) <= Letzter) return;
    int i = 0;
    // Stops at the first point not below x, so among equal x values the first one decides.
    while (i < Letzter && !(x <= XValues[i]))
        ++i;
    if (i == 0) {
        if (x == XValues[0]) wert = YValues[0];
        return;
    }
    if (i == Letzter && x > XValues[Letzter]) return;
    const double dx = XValues[i] - XValues[i - 1];
    if (dx == 0) {
        wert = YValues[i];
        return;
    }
    // Between (1, 10) and (2, 20), x = 1.25 gives 0.75 * 10 + 0.25 * 20 = 12.5.
    wert = ((XValues[i] - x) * YValues[i - 1] + (x - XValues[i - 1]) * YValues[i]) / dx;
}
