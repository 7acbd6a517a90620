#pragma once
// Installs the dialogs of the evaluation procedures on their ports at start-up: the renewal
// set-up dialog, the question dialog with named answers (also for the function kind and the
// chart choice), the single-choice list, the output-limit dialogs and the value grid of the
// lifetimes per year of a month-wise comparison. `AuswertungDialogeLoesen` restores the
// headless defaults.

void AuswertungDialogeAnschliessen();
void AuswertungDialogeLoesen();
