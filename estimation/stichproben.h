#pragma once
// Start-up and exit of the sample code: options and current-sample state to their start-up
// values, pre-adjustment settings, empty sample list; called after the statistics core.

void StichprobenInitialisieren();
// Frees the sample list.
void StichprobenFinalisieren();
