#pragma once
// Folder controls/: the rules of the program's controls without widgets (grids, edits, number
// and date input, scaling, colours, skins, settings files of forms, program reset) at the top;
// the widgets, base dialogs, the message box and the bindings of the environment's ports to Qt
// (`fensteranbindung`, `plattformanbindung`, `hilfeanbindung`, `zahllauf`) in ui/.
//
// The zoom interface of zoomable frames is `kxvframe`; the modal dialogs run through the port
// `DialogLauf` (`dialoglauf.h`).
//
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
