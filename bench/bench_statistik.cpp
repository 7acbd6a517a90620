// Speed of the statistics core; run by hand (build/bench/durmex_bench), never by the tests.
#include "dynmatrix.h"
#include "statistik.h"

#include <benchmark/benchmark.h>

// Appending a sample row by row into the data matrix must stay linear.
static void BM_DatenMatrixAnhaengen(benchmark::State& state) {
    StatistikInitialisieren();
    const auto n = static_cast<Integer>(state.range(0));
    for (auto _ : state) {
        DatenMatrixReset();
        for (Integer i = 1; i <= n; ++i) DatenMatrixSchreiben(1, i, i);
        benchmark::DoNotOptimize(DatenMatrixHoehe(1));
    }
    state.SetComplexityN(n);
    StatistikFinalisieren();
}
BENCHMARK(BM_DatenMatrixAnhaengen)->Range(1000, 1000000)->Complexity(benchmark::oN);
