#pragma once
// Folder planning/: reliability planning of systems without widgets: the reliability of
// k-out-of-n systems (hot and cold reserve, repair, common-cause failures, simulation) and its
// input rules; ui/ holds the planning tabs of the main window.
//
// More: the spare-parts tab's kernel run is the port `ErsatzteilKernLauf` (default the evaluation's
// kernel, which tests replace); the system costs (`systemkosten`): element defaults, period and
// interval planning with stress columns, interest and inflation, the cost matrix and the
// system-cost files *.SSK. In ui/ (`ui/planungui.h`): "K aus N-Systeme", "Ersatzteile"
// (`TErsatzteilDialogFrame`, shown in its reduced mode) with its parameter sliders, lifetime
// entries and distribution list (`ersatzteilteilframes`), and the pages of its full mode, each
// built by a page object of its own (`systemkostenseite`; "Kostenplanung Fristarbeiten" in
// `fristenseite`).
//
// Units: relsysbasis.h (the k-out-of-n record, the driver, hot and cold reserve without repair,
// the report lines), relsysmarkow.h (the repairable system as a Markov process),
// relsyssimulation.h (the event simulation with injectable seed, clock and time limit),
// relsysregeln.h (the tab's view of the options, reading and rules of the inputs),
// rechenausdruck.h (the pocket calculator's arithmetic), ersatzteilregeln.h (the spare-parts tab's
// planning question, checks, variants, P2 forecast and target-cost chart), fristenplan.h (the
// due points and yearly costs of deadline tasks, the deadline-plan file).
// This header is the folder's entry: the reset of the planning units' global state.

// Restores the planning units' injected state (random seed, clock, time limit of simulations)
// to the program's defaults; test fixtures call it.
void PlanungZuruecksetzen();
