#pragma once
// Series of the parametric distribution chart: distribution function, density, failure rate
// or reliability function of the current model on the drawing grid, with its confidence
// functions, the empirical values of the sample, a target failure-rate line and the marks of
// the mean and the three standard quantiles.

#include "basistypen.h"

// Fills the chart record with the chart of kind `kurvenart` (or the kind the drawing-limits
// dialog gives when `artGegeben` is false) for model `typ` (`anzeigeTyp` names it, 0 = `typ`).
// `parameterVorgabe`: the model has given parameters; `skalieren` false recomputes the drawing
// step; `ausfuehren` false only reports that no results exist. True when the record holds it.
bool VerteilDatenInput(bool artGegeben, bool parameterVorgabe, bool skalieren, char16_t kurvenart,
                       bool ausfuehren, Integer anzeigeTyp, Integer typ, bool mitStichprobe);
