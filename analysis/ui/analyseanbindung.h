#pragma once
// Connects the analysis frames' input ports to the controls' multi-field input dialog.

// Installs `MehrfeldZahlenEingabe` and `MehrfeldTextEingabe` (start-up of the program).
void AnalyseDialogeAnschliessen();
