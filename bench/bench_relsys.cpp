// Speed of the k-out-of-n simulation with repair: 7 of 10 hot elements, exponential lives and
// repairs, 10,000 runs per pass (the reliability pass, the horizon search and the 299 passes
// of the reliability curve). Target: under 20 s. Run by hand, never by the tests.
#include "analyseobjekte.h"
#include "relsysbasis.h"
#include "relsyssimulation.h"
#include "statistik.h"

#include <benchmark/benchmark.h>

namespace {

void BM_SimulationMitReparatur(benchmark::State& state) {
    StatistikInitialisieren();
    ErneuRech->fSicherErneu = 0.9L;
    SimulationZuruecksetzen();
    SimulationsSaat = 17;
    SimulationsZeitlimit = 1000; // the benchmark measures the whole simulation
    for (auto _ : state) {
        TRelsysvorgaben v;
        v.Ber_Art = 1;
        v.AnzSim = 10000;
        v.k_Anz = 7;
        v.n_Anz = 10;
        v.t_Vor = 100;
        v.Wkt_VorArt = 1;
        v.Par_Aus = {1, 0.01L, 0, 0};
        v.Wkt_Alle = 0.63L;
        v.Rep_Art = 1;
        v.Rep_Folg = 0;
        v.Par_Rep = {1, 0.1L, 0, 0};
        Integer code = 0;
        SystemSimulieren(v, code);
        benchmark::DoNotOptimize(v.MittLeb);
        if (code != RelsysMeldung::Simulation) state.SkipWithError("the simulation did not finish");
    }
    SimulationZuruecksetzen();
    StatistikFinalisieren();
}
BENCHMARK(BM_SimulationMitReparatur)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace
