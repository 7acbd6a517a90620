#pragma once
// Density f(x), distribution function F(x) and failure rate of the parametric distribution
// types 1 to 21 and the test distributions 27 to 30. The per-type functions take their
// parameters explicitly (u = x - t0) and never set a status; `ParaFunktionsWert` evaluates
// the current distribution of the analysis and reports bad parameters through the status.

#include "basistypen.h"
#include "konstanten.h"
#include "unvollstaendigegamma.h"
#include "verteilungstypen.h"

// 1 exponential, rate L: F = 1 - exp(-L u); f = L exp(-L u) for u >= 0.
Extended ExpVerteilung(Extended rate, Extended t0, Extended x);
Extended ExpDichte(Extended rate, Extended t0, Extended x);
// 2 Weibull, shape b, scale T; the density at u = 0 is 1/T (b = 1), 0 (b > 1) or undefined.
Extended WeibullVerteilung(Extended form, Extended skala, Extended t0, Extended x);
Extended WeibullDichte(Extended form, Extended skala, Extended t0, Extended x);
// 3 Maxwell, scale a.
Extended MaxwellVerteilung(Extended skala, Extended t0, Extended x);
Extended MaxwellDichte(Extended skala, Extended t0, Extended x);
// 4 Erlang, stages Floor(k + 0.5), rate L.
Extended ErlangVerteilung(Extended k, Extended rate, Extended t0, Extended x);
// F at the stages of k (f) and at one stage more (fNaechste), as the two calls give them, from
// one pass over the terms.
void ErlangVerteilungPaar(Extended k, Extended rate, Extended t0, Extended x, Extended& f,
                          Extended& fNaechste);
Extended ErlangDichte(Extended k, Extended rate, Extended t0, Extended x);
// 6 normal, mean m, standard deviation s.
Extended NormalVerteilung(Extended m, Extended s, Extended t0, Extended x);
Extended NormalDichte(Extended m, Extended s, Extended t0, Extended x);
// 7 log-normal, mean m and standard deviation s of ln u.
Extended LogNormalVerteilung(Extended m, Extended s, Extended t0, Extended x);
Extended LogNormalDichte(Extended m, Extended s, Extended t0, Extended x);
// 8 normal distribution cut at u = 0.
Extended GestNormalVerteilung(Extended m, Extended s, Extended t0, Extended x);
Extended GestNormalDichte(Extended m, Extended s, Extended t0, Extended x);
// 9 inverse Gauss with q = (a - b u)/sqrt(u).
Extended InverseGaussVerteilung(Extended a, Extended b, Extended t0, Extended x);
Extended InverseGaussDichte(Extended a, Extended b, Extended t0, Extended x);
// 10 Birnbaum-Saunders, F = 1 - Phi((a - b u)/sqrt(u)).
Extended BirnbaumSaundersVerteilung(Extended a, Extended b, Extended t0, Extended x);
Extended BirnbaumSaundersDichte(Extended a, Extended b, Extended t0, Extended x);
// 11 extreme value I (Gumbel), location m, scale s.
Extended ExtremwertTyp1Verteilung(Extended m, Extended s, Extended t0, Extended x);
Extended ExtremwertTyp1Dichte(Extended m, Extended s, Extended t0, Extended x);
// 12 extreme value II (Frechet), shape c, scale s.
Extended ExtremwertTyp2Verteilung(Extended c, Extended s, Extended t0, Extended x);
Extended ExtremwertTyp2Dichte(Extended c, Extended s, Extended t0, Extended x);
// 13 Laplace, location m, scale s.
Extended LaplaceVerteilung(Extended m, Extended s, Extended t0, Extended x);
Extended LaplaceDichte(Extended m, Extended s, Extended t0, Extended x);
// 14 uniform between a and b.
Extended GleichVerteilung(Extended a, Extended b, Extended t0, Extended x);
Extended GleichDichte(Extended a, Extended b, Extended t0, Extended x);
// 15 Pareto, shape c, threshold s.
Extended ParetoVerteilung(Extended c, Extended s, Extended t0, Extended x);
Extended ParetoDichte(Extended c, Extended s, Extended t0, Extended x);
// 16 Cauchy, location m, scale s.
Extended CauchyVerteilung(Extended m, Extended s, Extended t0, Extended x);
Extended CauchyDichte(Extended m, Extended s, Extended t0, Extended x);
// 17 logistic, mean m, scale s (k = pi/(sqrt(3) s)).
Extended LogistischeVerteilung(Extended m, Extended s, Extended t0, Extended x);
Extended LogistischeDichte(Extended m, Extended s, Extended t0, Extended x);
// 18 power, shape c, upper bound s.
Extended PotenzVerteilung(Extended c, Extended s, Extended t0, Extended x);
Extended PotenzDichte(Extended c, Extended s, Extended t0, Extended x);
// 21 bathtub, shape c, length T.
Extended BadewannenVerteilung(Extended c, Extended laenge, Extended t0, Extended x);
Extended BadewannenDichte(Extended c, Extended laenge, Extended t0, Extended x);
// 27 Kolmogorov distribution (series to a last term below 1e-9).
Extended KolmogorowVerteilung(Extended x);
Extended KolmogorowDichte(Extended x);
// 28 chi-square with n degrees of freedom (gamma with shape n/2, rate 0.5).
Extended ChiQuadratVerteilung(Extended n, Extended x);
Extended ChiQuadratDichte(Extended n, Extended x);
// 29 F with d1, d2 degrees of freedom (beta II at x d1/d2).
Extended FisherVerteilung(Extended d1, Extended d2, Extended x);
Extended FisherDichte(Extended d1, Extended d2, Extended x);
// 30 Student t; n is taken as the nearest integer.
Extended StudentVerteilung(Extended n, Extended x);
Extended StudentDichte(Extended n, Extended x);

// F(x) of type `typ` with explicit parameters (the parameters as passed, t0 ignored where the
// type ignores it); the undefined value for a type without functions.
Extended TypVerteilung(Integer typ, Extended par1, Extended par2, Extended t0, Extended x);
// f(x) of type `typ`, like `TypVerteilung`.
Extended TypDichte(Integer typ, Extended par1, Extended par2, Extended t0, Extended x);

// Value of the current distribution (`AnalyseVorgabe->fIVert`, `ParaRech->fPar1..3`) at x:
// 'D' density, 'V' distribution function, 'L' failure rate (lower case counts as upper case);
// the undefined value for other letters, types without functions, a non-continuing status or
// inadmissible parameters (status type + 19 for 1-21, type + 14 for 28-30).
Extended ParaFunktionsWert(char16_t art, Extended x);
