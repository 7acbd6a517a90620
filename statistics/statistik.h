#pragma once
// Folder statistics/: the numeric core below the fits. The undefined value and the status code,
// the distributions and their per-type traits, special functions, quantiles, random numbers,
// the global analysis objects, number and date texts and formats. Never throws, never shows.
//
// Start-up and exit of the statistics core: format copy, data matrix, analysis objects and
// their defaults, in that order.

void StatistikInitialisieren();
void StatistikFinalisieren();
