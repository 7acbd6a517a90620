#pragma once
// Start-up, exit and reset of the evaluation library as a whole: the one unit that knows every
// other unit of the folder, so none of them includes its siblings for that. Folder
// evaluation/: model evaluation and its chart builders (the chart record of charts/ filled from
// the current model), characteristic values and their tables, the renewal calculation with its
// spare-part and maintenance kernels, spare-part planning, binomial plans, inflation and
// discounting; services of other units through the ports of `auswertungsdienste.h`. In ui/:
// the renewal set-up dialog (`erneuerungsvorgabendialog`).

// Start-up of the evaluation units: the chart record and the example presets.
void AuswertungInitialisieren();
// Exit: frees the chart record.
void AuswertungFinalisieren();
// Restores every port, the injected strategy and the units' dialog state (tests).
void AuswertungsDiensteZuruecksetzen();
