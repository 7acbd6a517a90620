#pragma once
// Opening the chart window of the shared chart record from the main window, in a header of its
// own so that callers holding the main window's port of the same purpose can include it.

// Opens a chart window for the shared chart record (the program-wide window variable, MDI
// child or stay-on-top).
void DiagrammFensterOeffnen();
