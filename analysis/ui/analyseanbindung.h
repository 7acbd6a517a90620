#pragma once
// Connects the analysis frames' input ports to their dialogs.

// Installs `MehrfeldZahlenEingabe`, `MehrfeldTextEingabe`, the sample-editing and test-plan
// dialogs, the single-choice list and the question with radio answers (start-up of the
// program).
void AnalyseDialogeAnschliessen();
