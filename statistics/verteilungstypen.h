#pragma once
// Properties of the distribution types 0..40, kept in one table that every place asking about
// a type reads: the parametric types 1-21, the test distributions 27-30 and the series 37-40.

#include "basistypen.h"

#include <array>

// What one distribution type is and which parameters it has.
struct TTypMerkmale {
    bool parametrisch = false;   // fitted with closed-form functions (1-21)
    bool testverteilung = false; // distribution of a test statistic (27-30)
    bool reihe = false;          // series distribution fitted without a formula (37-40)
    bool lageInParametern = false; // location is a parameter itself; no separate t0
    bool mittelwert = true;        // has a finite mean
    Integer parameterzahl = 0;     // parameters fPar1, fPar2 the type uses (t0 not counted)
};

namespace verteilungstypen_detail {

constexpr std::array<TTypMerkmale, 41> Tabelle() {
    std::array<TTypMerkmale, 41> t{};
    for (Integer i = 1; i <= 21; ++i) {
        t[static_cast<std::size_t>(i)].parametrisch = true;
        t[static_cast<std::size_t>(i)].parameterzahl = 2;
    }
    t[1].parameterzahl = 1; // exponential: rate
    t[3].parameterzahl = 1; // Maxwell: scale
    for (Integer i : {6, 11, 13, 14, 16, 17})
        t[static_cast<std::size_t>(i)].lageInParametern = true;
    t[16].mittelwert = false; // Cauchy
    for (Integer i = 27; i <= 30; ++i) {
        t[static_cast<std::size_t>(i)].testverteilung = true;
        t[static_cast<std::size_t>(i)].lageInParametern = true;
    }
    t[28].parameterzahl = 1;
    t[29].parameterzahl = 2;
    t[30].parameterzahl = 1;
    for (Integer i = 37; i <= 40; ++i)
        t[static_cast<std::size_t>(i)].reihe = true;
    return t;
}

inline constexpr std::array<TTypMerkmale, 41> kTabelle = Tabelle();
inline constexpr TTypMerkmale kKeinTyp{false, false, false, false, false, 0};

} // namespace verteilungstypen_detail

// The properties of type `typ`; a number outside 1..40 or a placeholder has none.
constexpr const TTypMerkmale& TypMerkmale(Integer typ) {
    return typ >= 0 && typ <= 40 ? verteilungstypen_detail::kTabelle[static_cast<std::size_t>(typ)]
                                 : verteilungstypen_detail::kKeinTyp;
}
// A parametric type 1-21.
constexpr bool IstParametrischerTyp(Integer typ) { return TypMerkmale(typ).parametrisch; }
// A test distribution 27-30.
constexpr bool IstTestverteilung(Integer typ) { return TypMerkmale(typ).testverteilung; }
// A series distribution 37-40.
constexpr bool IstReihentyp(Integer typ) { return TypMerkmale(typ).reihe; }
// A type with a density and distribution function in closed form (1-21, 27-30).
constexpr bool TypHatFunktionen(Integer typ) {
    return IstParametrischerTyp(typ) || IstTestverteilung(typ);
}
// Status of inadmissible parameters: type + 19 for 1-21, type + 14 for 28-30, else 0.
constexpr Integer ParameterFehlerStatus(Integer typ) {
    if (IstParametrischerTyp(typ)) return typ + 19;
    if (typ >= 28 && IstTestverteilung(typ)) return typ + 14;
    return 0;
}
