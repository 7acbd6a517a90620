#pragma once
// Connects the analysis frames' input ports to their dialogs.

// Installs `MehrfeldZahlenEingabe`, `MehrfeldTextEingabe` and the sample-editing dialog
// (start-up of the program).
void AnalyseDialogeAnschliessen();
