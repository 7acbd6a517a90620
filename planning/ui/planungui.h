#pragma once
// Folder planning/ui/: the planning tabs of the main window. The frames are registered with the
// main window by the wiring in app/anbindung/ (`PlanungUiAnschliessen`).

// Restores the planning frames' shared state and the planning units' injected state (tests).
void PlanungUiZuruecksetzen();
