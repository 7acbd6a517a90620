#pragma once
// Start-up and exit of the controls: options, month names, system colours from the style's
// palette, and the user fonts.

class TIniDatei;

// Reads the adaptation options and the user fonts, sets the month names from the locale,
// connects the system colours to the application palette and the start wait window to the
// environment's port `StartFensterZeigen`, installs the window messages, the counter window
// and the other window services of the lower libraries, and creates the skin helper that
// colours the standard controls.
void ControlsInitialisieren(TIniDatei& ini);
// Frees the skin helper and the user fonts and restores the headless system colours and start window.
void ControlsFinalisieren();
