#pragma once
// Folder estimation/: samples and their files (sample object, list, current sample, censoring),
// the fits (maximum likelihood, least squares, non-parametric), the best-distribution search,
// goodness-of-fit tests, characteristic values and the empirical distribution; upward calls
// through the ports of `stichprobendienste.h`.
//
// Start-up and exit of the sample code: options and current-sample state to their start-up
// values, pre-adjustment settings, empty sample list; called after the statistics core.

void StichprobenInitialisieren();
// Frees the sample list.
void StichprobenFinalisieren();
