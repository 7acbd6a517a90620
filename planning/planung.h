#pragma once
// Folder planning/: reliability planning of systems without widgets: the reliability of
// k-out-of-n systems (hot and cold reserve, repair, common-cause failures, simulation) and its
// input rules; ui/ holds the planning tabs of the main window.
//
// This header is the folder's entry: the reset of the planning units' global state.

// Restores the planning units' injected state (random seed, clock, time limit of simulations)
// to the program's defaults; test fixtures call it.
void PlanungZuruecksetzen();
