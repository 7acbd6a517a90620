#pragma once
// Monte Carlo simulation of k-out-of-n systems, event by event, with random element lives
// (exponential or Weibull) and, with repair, random repair times (fixed, exponential, Weibull).
// Without repair it estimates the reliability at t; with repair also the spare-part demand up
// to t at the safety level `ErneuRech->fSicherErneu`, the mean life and the availability.
// The seed, the clock and the time limit can be injected, so runs are reproducible and a
// time-out can be provoked without waiting.

#include "basistypen.h"
#include "relsysbasis.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <random>
#include <vector>

// Time limit of one simulation in seconds (edited on the tab).
extern Integer SimulationsZeitlimit;
// Seed of the next simulations; none: seeded from the clock at each simulation.
extern std::optional<std::uint64_t> SimulationsSaat;
// Milliseconds of a steady clock; the simulation measures its time limit with it.
extern std::function<Int64()> SimulationsUhr;
// Restores the limit of 120 s, the clock seed and the real clock.
void SimulationZuruecksetzen();

// The state of one simulation: the record, the random generator and the working arrays.
struct TRelsysSimulation {
    const TRelsysvorgaben& v;
    std::mt19937_64 zufall;
    std::vector<Extended> leben;     // remaining lives of the operating slots, 1..L
    std::vector<Extended> reparatur; // remaining repair times, 1..n-k
    Int64 startMs = 0;
    Int64 ereignisse = 0; // events so far; the clock is read every 64th
    bool abgebrochen = false;
    explicit TRelsysSimulation(const TRelsysvorgaben& vorgaben);
    // Kind 0 an element life, kind 1 a repair time.
    Extended ZufallsZeitZiehen(int art);
    // Kind 0 the mean element life, kind 1 the mean repair time.
    Extended MittlereZeit(int art) const;
    // The smallest value of the life (kind 0) or repair (kind 1) array and its index.
    Extended KleinsteRestzeit(int art, int& index) const;
};

// The spare-part demand from the failure counts of the runs: the count at position
// round(R * sicherheit) of the ascending order, times (1 - beta/2). Reorders `anzahlen`.
Extended ErsatzteilBedarf(std::vector<std::int32_t>& anzahlen, Extended sicherheit, Extended beta);

// Simulates the reduced system of the record: `Zuver` (code 13), with repair `AnzErs`,
// `MittLeb` and `Verfueg`; a time-out gives code 20 and leaves the unfinished results undefined.
void SystemSimulieren(TRelsysvorgaben& v, Integer& code);
