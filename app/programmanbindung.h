#pragma once
// Folder app/: the two programs (`main.cpp`) and their wiring: this unit with the start-up
// order, and one file per subsystem in anbindung/ (see `anbindung/anbindung.h`).
//
// The program's wiring: every unit's ports and frame creators and the unit start-ups in their
// fixed order. The programs and the test of the real window share it; the process-level
// things (single instance, signals, the event loop) stay with the programs.

#include "programmablauf.h"

#include <vector>

// Connects the message box (on the offscreen platform its text goes to the error output and
// it takes its first button), the platform layer, the chart pictures and the chart window.
// Runs before the single-instance check, which may already need a box.
void OberflaecheAnbinden();
// Installs the units' ports and registers their frames with the main window; returns the
// unit start-ups in their order, ready for `ProgrammSchritteStarten`.
std::vector<TProgrammSchritt> ProgrammAnbinden();
// Loosens what the two routines above installed (the analysis layer and every port); after
// `ProgrammSchritteBeenden`.
void ProgrammLoesen();
