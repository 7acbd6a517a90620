#pragma once
// Start-up and exit of the report editors' widget half.

// Creates the shared editing actions (after the reports' module exists) and installs the
// result-table frame of the characteristic-value pages.
void ReportsUiInitialisieren();
// Frees them and signs the result-table frame off (the editor frames are gone by then).
void ReportsUiFinalisieren();
