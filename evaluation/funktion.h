#pragma once
// A function given by 101 points (caption, ascending x values, y values) with linear
// interpolation, and the renewal function of a tabulated distribution function.

#include "basistypen.h"

#include <QString>
#include <array>

// Error codes of `TFunktion` (0 none); a later code replaces an earlier one.
namespace FunktionsFehler {
inline constexpr Integer Sprung = 1;            // F rises by more than 0.1 between two points
inline constexpr Integer NichtSteigend = 2;     // the x values are not ascending
inline constexpr Integer Rechenfehler = 4;      // an arithmetic error occurred
inline constexpr Integer NichtAequidistant = 8; // the x values are no grid i*h starting at 0
} // namespace FunktionsFehler

class TFunktion {
public:
    static constexpr int Letzter = 100;

    QString Caption;                           // name of the function (up to 255 characters)
    std::array<double, Letzter + 1> XValues{}; // arguments, ascending
    std::array<double, Letzter + 1> YValues{}; // function values at XValues

    // Copies caption and points from `quelle`.
    void Assign(const TFunktion& quelle);
    // The renewal function H of the distribution function F held here, into `ergebnis` on the
    // same x values (trapezoidal discretisation of H = F + int H(t - u) dF(u)); the grid must
    // be x_i = i*h. Does nothing when `fehler` is not 0 on entry; otherwise sets the error
    // code (the grid and NaN checks refuse before anything is computed; a descent stops
    // after the points before it).
    void Erneuerungsfunktion(TFunktion& ergebnis, Integer& fehler) const;
    // Linear interpolation at x into `wert`; unchanged with an error code, x values that are
    // not ascending, or x outside [x_0, x_100].
    void Interpolieren(double& wert, Integer fehler, double x) const;
};
