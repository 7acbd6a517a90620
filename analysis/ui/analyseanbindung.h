#pragma once
// Connects the analysis frames' input ports to their dialogs.

// Installs `MehrfeldZahlenEingabe`, `MehrfeldTextEingabe`, the sample-editing and test-plan
// dialogs, the single-choice list and the question with radio answers (start-up of the
// program); also `ErsatzteilPlanungAnschliessen` and `AnalyseBerichtAnschliessen`.
void AnalyseDialogeAnschliessen();
// Installs the report's probability-paper picture (`WeibullPapierBild`: a paper frame on the
// report page, or a passing one without page) and the paper frame's sample choice.
void AnalyseBerichtAnschliessen();
// Puts both ports back to their headless defaults (tests).
void AnalyseBerichtTrennen();
