#pragma once
// Distribution-free series distributions (model numbers 37..40): trigonometric, Legendre,
// Laguerre and Hermite series over the support interval of `TNipaRech`. The fitting lives in the
// estimation; here the fitted series are evaluated.

#include "analyseobjekte.h"
#include "basistypen.h"

#include <array>
#include <cstddef>

// Density coefficients c_0..c_200 of the four series types (row j - 1 holds type 36 + j).
using TReihenKoffND = std::array<TReihenKoff, 4>;
// Distribution-function coefficients of the Laguerre (row 0) and Hermite (row 1) types.
using TReihenKoffNV = std::array<TReihenKoff, 2>;

// Filled by the series estimation; read by the evaluation below.
JE_FADEN extern constinit thread_local TReihenKoffND NipaDichteKoeff;
JE_FADEN extern constinit thread_local TReihenKoffNV NipaVerteilKoeff;

// Value of the current series model (`fIVert` 37..40) at x: 'D' density, 'V' distribution
// function, 'L' failure rate (lower case too). Wrong type or letter: status 3, undefined.
Extended NipaFunktionsWert(char16_t art, Extended x);
// The values `NipaFunktionsWert` gives at x[0..n) into f, to the bit, for a model that stays
// the same meanwhile: 'D' and 'V' evaluate the points side by side and prepare the
// distribution-function rows once.
void NipaFunktionsWerte(char16_t art, const Extended* x, Extended* f, std::size_t n);
// The distribution function of the current series model at x[0..n) into f, taken in double,
// and in `fehler` a bound of the largest distance of these values to those of
// `NipaFunktionsWerte`('V', ...), which the arguments outside the support get exactly.
void NipaVerteilungenDoppelt(const Extended* x, Extended* f, std::size_t n, Extended& fehler);
// Quantile of the current series model by bisection (tolerance 1e-4 in F); status 96 for p
// outside (1e-14, 0.99999999999999), undefined without status when p < `fAnfVerNop`.
Extended NipaQuantil(Extended p);

// Per-type density and distribution function on [fUGrNop, fOGrNop]; they set no status.
Extended TrigDichte(Extended x);
Extended TrigVerteilung(Extended x);
Extended LegendreDichte(Extended x);
Extended LegendreVerteilung(Extended x);
Extended LaguerreDichte(Extended x);
Extended LaguerreVerteilung(Extended x);
Extended HermiteDichte(Extended x);
Extended HermiteVerteilung(Extended x);

// Turns the Laguerre or Hermite basis coefficients of the current type into power form
// (`fReiKoff`) and derives the distribution-function coefficients (`NipaVerteilKoeff`).
void NipaKoeffizientenVorbereiten();
