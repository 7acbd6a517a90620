#pragma once
// Connects the analysis frames' input ports to their dialogs.

// Installs `MehrfeldZahlenEingabe`, `MehrfeldTextEingabe`, the sample-editing and test-plan
// dialogs, the single-choice list, the question with radio answers, the source dialog
// "Datenquelle auswählen", the field and censoring-field choices of a database sample, the
// multi-value input, the distribution choice of a simulation, the spare-parts planning's sample
// source and sample-file reading and the main window's sample commands (start-up of the
// program); also `ErsatzteilPlanungAnschliessen` and `AnalyseBerichtAnschliessen`.
void AnalyseDialogeAnschliessen();
// Installs the report's probability-paper picture (`WeibullPapierBild`: a paper frame on the
// report page, or a passing one without page) and the paper frame's sample choice.
void AnalyseBerichtAnschliessen();
// Puts both ports back to their headless defaults (tests).
void AnalyseBerichtTrennen();
// Puts every port `AnalyseDialogeAnschliessen` installs back to its headless default (tests).
void AnalyseDialogeTrennen();
