#pragma once
// The parametric distribution types of the chart and formula frames: their long and short
// names from the string table, and the parameter terms that the density-formula display puts
// in place of "Para1".."Para3", read once at start-up from the user's store below
// "Software\KXV Orlenz\Verteilungsfunktionen\".

#include "basistypen.h"

#include <QString>
#include <array>
#include <bitset>

// The distribution types of the formula and chart frames.
enum Tvt_Type : Byte {
    vtBest, vtExpo, vtWeibull, vtMaxwell, vtErlang, vtGamma, vtNormal, vtLogNormal,
    vtGestNormal, vtInverseGauss, vtBirnbaumSaunders, vtExtremwertTyp1, vtExtremwertTyp2,
    vtLaplace, vtGleich, vtPareto, vtCauchy, vtLogistische, vtPotenz, vtBeta1, vtBeta2,
    vtBadewannen, vtKolmogorow, vtChi, vtFisher, vtStudent, vtVRZWeib
};
// Number of members of `Tvt_Type`.
inline constexpr Integer TvtAnzahl = 27;
// A set of types, indexed by the member value.
using Tvt_Types = std::bitset<TvtAnzahl>;

// Parameter terms per type row 1..26 and term 0..2 (row 0 stays empty).
extern std::array<std::array<QString, 3>, TvtAnzahl> ParaTerm;
// 1 marks a term shown in the symbol font; rows 1..26, terms 0..2.
extern std::array<std::array<Byte, 3>, TvtAnzahl> ParaTermFont;

// Long name of a type (0..26); empty outside.
QString VerteilungsName(Integer typ);
// Short name of a type (0..26); empty outside.
QString VerteilungsKurzname(Integer typ);
// Store key name of type row 1..26 ("Exponential" .. "VRZWeib"); empty outside.
QString FormelSchluesselName(Integer typ);

// Reads every row's terms and marks from the store; a missing key leaves the row empty, a
// mark that is missing or no integer reads 0. Never fails.
void FormelTermeLesen();
// Start-up: `FormelTermeLesen`.
void VerteilungsnamenInitialisieren();
// Exit: clears the terms and marks.
void VerteilungsnamenFinalisieren();
