#pragma once
// Installs the dialogs of the controls as the ports the sample code and the evaluation wait
// for: the file and folder dialogs, the number prompt and the include/exclude list dialog.
// `DialogDiensteLoesen` restores the headless defaults.

void DialogDiensteAnschliessen();
void DialogDiensteLoesen();
