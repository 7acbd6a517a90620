#pragma once
// Folder planning/ui/: the planning tabs of the main window. The frames are registered with the
// main window by the wiring in app/anbindung/ (`PlanungUiAnschliessen`).
// Units: relsysframe.h (the tab "K aus N-Systeme", `TRelSysEingabeFrame`), rechnerdialog.h (the
// pocket calculator).

#include <QtGlobal>

class QWidget;

// Creates the k-out-of-n frame on its page: its tab shown, initialised and adapted.
QWidget* RelSysFrameErzeugen(QWidget* eltern);
// Creates the spare-parts frame on its page in the reduced mode, as both programs show it.
QWidget* ErsatzteilFrameReduziertErzeugen(QWidget* eltern);

// Restores the planning frames' shared state and the planning units' injected state (tests).
void PlanungUiZuruecksetzen();
