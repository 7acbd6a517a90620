#pragma once
// Start-up and exit of the report editors' widget half.

// Creates the shared editing actions (after the reports' module exists) and installs the
// reliability-graphics frame and the result-table frame of the report pages.
void ReportsUiInitialisieren();
// Frees them and signs the two frames off (the editor frames are gone by then).
void ReportsUiFinalisieren();
