#pragma once
// Wiring of the controls' dialogs as the ports the sample code and the evaluation wait for:
// the file and folder dialogs, the number prompt and the include/exclude list dialog.

void DialogDiensteAnschliessen();
