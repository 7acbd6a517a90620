#pragma once
// Start-up and exit of the controls: options, month names, system colours from the style's
// palette, and the user fonts.

class TIniDatei;

// Reads the adaptation options and the user fonts, sets the month names from the locale and
// connects the system colours to the application palette.
void ControlsInitialisieren(TIniDatei& ini);
// Frees the user fonts and restores the headless system colours.
void ControlsFinalisieren();
