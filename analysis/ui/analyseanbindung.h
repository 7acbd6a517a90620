#pragma once
// Connects the analysis frames' input ports to their dialogs.

// Installs `MehrfeldZahlenEingabe`, `MehrfeldTextEingabe`, the sample-editing dialog and the
// question with radio answers (start-up of the program).
void AnalyseDialogeAnschliessen();
