#pragma once
// Failure rates per lifetime unit of the sample and their customary report units: [fit]
// (failures per 10^9 operating hours) and [fid] (failures per 10^6 lifetime units of the
// distance kind). Conversion factors and texts; undefined values pass through unchanged.

#include "basistypen.h"

#include <QString>

// The option values read: `KM_Mittel`, `STU_proTag`, `STU_Mittel`, `Tage_Pro_Jahr` (program
// options) and the unit kind `StichZeiteinheit` of the current sample.

// Per-period factor: kind 1 (days) 1/x, 2 (months) 1/(30x), 3 (quarters) 1/(90x),
// 4 (half-years) 1/(182x), 5 (years) 1/(365x), any other kind 1.
Extended Periodenfaktor(Integer art, Extended x);
// x times the period factor of the sample's unit with the mean use `KM_Mittel`; undefined
// (status 19) when that unit needs a mean use that is not positive.
Extended PeriodeUmrechnen(Extended x);
// `STU_proTag` when it lies in (0, 24], else 24.
Extended StundenProTag();
// `STU_Mittel` when positive, else 1.
Extended StundenMittel();
// x in [fit] when `umrechnen`: x * 10^9 * period factor (hours per day) for kind != 0, or
// * `StundenMittel` for kind 0; x unchanged otherwise or when undefined.
Extended LambdaInFit(bool umrechnen, Integer art, Extended x);
// `LambdaInFit` for the unit of the current sample.
Extended LambdaInFitAktuell(Extended x);
// x * 10^6; undefined x unchanged.
Extended LambdaInFid(Extended x);
// x * 10^-9 * `STU_proTag` * `Tage_Pro_Jahr` as stored; undefined x unchanged.
Extended FitInLambda(Extended x);
// Unit 1 [fit], 2 [fid], else x; undefined x unchanged.
Extended AusfallrateUmrechnen(Integer einheit, Extended x);
// Unit 0 the compact number, 1 `FitText`, 2 `FidText`; other units leave `text` as it was.
void AusfallrateText(Integer einheit, Extended x, QString& text);
// x with two decimals followed by " [fit] "; empty for undefined x.
void FitText(Extended x, QString& text);
// x with two decimals followed by " [fid] "; empty for undefined x.
void FidText(Extended x, QString& text);
