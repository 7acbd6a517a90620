#pragma once
// The distribution-free description of the current sample: resolution, class counts, the
// empirical distribution with censored values redistributed, its two-sided confidence band,
// the estimation range with the tail masses, the outlier test and the empirical mean,
// variance and quantiles. Results land in `DatenMatrix` columns 0 and 4..7, in `StichEin` and
// in the globals below.

#include "basistypen.h"
#include "optionswerte.h" // UmfMax: sample size above which a sample is grouped into classes

#include <QString>
#include <array>

// The empirical results below belong to the current sample.
extern bool EmpirAktuell;
// Results of the last computation; undefined when not available.
extern Extended EmpirMittelwert, EmpirVarianz, EmpirStdAbw, EmpirVarKoeff;
// Most distinct points kept; more are thinned to this many.
inline constexpr Integer EmpirPunkteMax = 1000;
// Set while the outlier test computes.
extern bool AusreisserTestLaeuft;
// The three counts before a large sample was grouped into classes.
extern Integer UngruppiertNa, UngruppiertNr, UngruppiertNl;
// Class counts 0..101 of a large sample (events, right-, left-censored).
extern std::array<Integer, 102> KlassenAusfaelle, KlassenRechtsZens, KlassenLinksZens;
// Per-class censoring corrections 0..101 for the covariance of the parametric bounds.
extern std::array<Extended, 102> KlassenLinksAnteil, KlassenRechtsAnteil;
// Origin and factor of the current percent scale, and the way back from the first one.
extern Extended LageNull, SkalaFaktor, RueckSkala;
// Shape b, scale T and mean of x^b of the last percent-scale Weibull fit.
extern Extended WeibullForm, WeibullSkala, WeibullMittel;

// The whole computation for the current sample; false only when an unexpected exception
// stopped it (status 98). Failures of the steps are left in `RechenStatus`. `wieder` is the
// repeat mode, always 0.
bool EmpirischeVerteilungBerechnen(Integer wieder = 0);

// Mean over the points and tails; marks `fGroeM`. No event: status 99, undefined.
Extended EmpirErwartungswert();
// Variance (n / (n - 1) corrected); also stores `EmpirStdAbw` and `EmpirVarKoeff`.
Extended EmpirStreuung();
// The stored standard deviation / coefficient of variation when current, else undefined.
Extended EmpirStandardabweichung();
Extended EmpirVariationskoeffizient();
// Largest minus smallest value over all three kinds.
Extended EmpirSpannweite();
// Empirical p-quantile in the units of the sample; marks `fGroeQ`.
Extended EmpirQuantil(Extended p);

// True (and status 0) when the status lets a calculation go on; otherwise shows the error
// (not for codes 3 and 11) and gives false.
bool StatusKontrolle();
// Message of a status code; "Fehler bei EmpirVer" for 999.
QString EmpirFehlerText(Integer code);
// Result text of the outlier test.
QString AusreisserText();
