#pragma once
// Start-up and exit of the report editors' widget half.

// Creates the shared editing actions (after the reports' module exists).
void ReportsUiInitialisieren();
// Frees them (the editor frames are gone by then).
void ReportsUiFinalisieren();
