/*
 * Resetting the planning state means resetting the simulation unit's state.
 */
#include "planung.h"

#include "relsyssimulation.h"

void PlanungZuruecksetzen() {
    SimulationZuruecksetzen();
}
