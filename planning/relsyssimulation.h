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

// One drawing rule: a fixed time, the closed exponential or Weibull quantile with its constant
// parts worked out once, or the general quantile.
struct TZeitZiehung {
    int art = 3;            // 0 fixed, 1 exponential, 2 Weibull, 3 `ParaQuantil`
    Integer typ = 0;
    Extended p1 = 0, p2 = 0, t0 = 0;
    Extended lnP2 = 0;      // ln of the Weibull scale
};

// The state of one simulation: the record, the random generator and the working arrays.
// During a run the arrays hold the absolute end times of the lives and repairs under way (the
// first `a` and `r` entries, in no particular order), so an event touches no other entry.
struct TRelsysSimulation {
    const TRelsysvorgaben& v;
    std::mt19937_64 zufall;
    std::vector<Extended> leben;     // end times of the operating elements' lives, L entries
    std::vector<Extended> reparatur; // end times of the repairs, n-k entries
    TZeitZiehung ziehung[2];         // element lives, repair times
    Int64 startMs = 0;
    Int64 ereignisse = 0; // events so far; the clock is read every 64th
    bool abgebrochen = false;
    explicit TRelsysSimulation(const TRelsysvorgaben& vorgaben);
    // Kind 0 an element life, kind 1 a repair time.
    Extended ZufallsZeitZiehen(int art);
    // Kind 0 the mean element life, kind 1 the mean repair time.
    Extended MittlereZeit(int art) const;
    // The smallest of the first `anzahl` end times of the lives (kind 0) or repairs (kind 1)
    // and its index (the first on ties); 1e301 and -1 when `anzahl` is 0.
    Extended KleinsteRestzeit(int art, int anzahl, int& index) const {
        const Extended* feld = art == 0 ? leben.data() : reparatur.data();
        Extended kleinste = 1e301L;
        index = -1;
        for (int i = 0; i < anzahl; ++i)
            if (feld[i] < kleinste) {
                kleinste = feld[i];
                index = i;
            }
        return kleinste;
    }
};

// The spare-part demand from the failure counts of the runs: the count at position
// round(R * sicherheit) of the ascending order, times (1 - beta/2). Reorders `anzahlen`.
Extended ErsatzteilBedarf(std::vector<std::int32_t>& anzahlen, Extended sicherheit, Extended beta);

// Simulates the reduced system of the record: `Zuver` (code 13), with repair `AnzErs`,
// `MittLeb` and `Verfueg`; a time-out gives code 20 and leaves the unfinished results undefined.
void SystemSimulieren(TRelsysvorgaben& v, Integer& code);
