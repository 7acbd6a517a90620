#pragma once
// Rule tables of the parametric distribution types: admissible parameters and their range
// texts, which parameters a type uses, failure-rate classes, and the change of parameters when
// the time axis is rescaled.

#include "basistypen.h"

#include <QString>

// True when Par1 and Par2 are admissible for the type. A type without functions (0, 22-26,
// 31-36, above 40) sets status 3 and answers true; NaN parameters are refused.
bool ParameterZulaessig(Integer typ, Extended par1, Extended par2);
// "Forderung : " followed by the range text of the type (a single blank where none exists).
QString ParameterBereichText(Integer typ);
// The failure rate of the current distribution (`AnalyseVorgabe->fIVert`, `ParaRech->fPar1`)
// does not decrease.
bool AusfallrateNichtFallend();
// The failure rate of the current distribution increases.
bool AusfallrateSteigend();
// Whether the current type uses Par1, Par2 and the location t0 (Par3).
void ParameterBelegung(bool& par1, bool& par2, bool& t0);
// Rescales the current parameters to a time axis multiplied by `faktor`; t0 is always scaled,
// the answer is false for a type without a rule (beta II, 0, above 21).
bool ParameterSkalieren(Extended faktor);
// The stage count of a fitted Erlang shape: below 0.500000001 one stage, else the nearest
// integer with halves to even (2.5 -> 2, 3.5 -> 4).
Extended ErlangStufen(Extended k);
