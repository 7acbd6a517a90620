#pragma once
// Series of the sample-size chart: the upper confidence bound of the failure fraction over the
// sample size, one series per number of events, from the test-planning presets.

// Fills the chart record from `OKGVorgaben`; the loaded sample's limits stay as they were.
// Always true.
bool StichprobenumfangGrafikDaten();
