#pragma once
// Series of the distribution-free charts of the current sample: cumulative frequency,
// empirical distribution and reliability function with confidence functions, class density
// and failure rate (line or bars), class frequencies and the cumulative sample composition.

#include "basistypen.h"

// Fills the chart record with the empirical chart of kind `kurvenart` (S, E, U, O, D, B, A, R,
// W; any other letter asks the drawing-limits dialog). `mitWeibullZweiPunkt` adds the model's
// distribution to E and U; `ausfuehren` false only clears the chart-data flag. The analysis's
// empirical-confidence switch is as before afterwards. True when the record holds the chart.
bool EmpirischeGrafikDaten(char16_t kurvenart, bool mitWeibullZweiPunkt, bool ausfuehren,
                           bool konfidenzErlaubt);
