// Speed of the empirical distribution of a censored sample (location search, outlier test);
// run by hand (build/bench/durmex_bench), never by the tests.
#include "analyseobjekte.h"
#include "dynmatrix.h"
#include "empirisch.h"
#include "meldung.h"
#include "statistik.h"

#include <benchmark/benchmark.h>

// n events and nr right-censored values above most of them; the censoring values are all
// distinct, or all tied at the end of the test (`gebunden`).
static void EmpirischMessen(benchmark::State& state, Integer n, Integer nr, bool gebunden) {
    StatistikInitialisieren();
    Ruhemodus = true;
    DatenMatrixSchreiben(1, 0, n);
    for (Integer i = 1; i <= n; ++i)
        DatenMatrixSchreiben(1, i, i * 1.37L);
    DatenMatrixSchreiben(2, 0, nr);
    const Extended ende = n * 0.7L + nr * 9.1L;
    for (Integer i = 1; i <= nr; ++i)
        DatenMatrixSchreiben(2, i, gebunden ? ende : n * 0.7L + i * 9.1L);
    StichEin->fNa = n;
    StichEin->fNr = nr;
    StichEin->fUGr = 1.37L;
    StichEin->fOGr = ende;
    AnalyseVorgabe->fZe = 1;
    AnalyseVorgabe->fSicherVor = 0.9L;
    for (auto _ : state)
        benchmark::DoNotOptimize(EmpirischeVerteilungBerechnen());
    Ruhemodus = false;
    StatistikFinalisieren();
}

static void BM_EmpirischeVerteilungZensiert(benchmark::State& state) {
    const auto n = static_cast<Integer>(state.range(0));
    EmpirischMessen(state, n, n / 10, false);
}
BENCHMARK(BM_EmpirischeVerteilungZensiert)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(5000)
    ->Unit(benchmark::kMillisecond);

// A few events and the rest of the test, n units, right-censored at its end.
static void BM_EmpirischeVerteilungGebundenZensiert(benchmark::State& state) {
    EmpirischMessen(state, 10, static_cast<Integer>(state.range(0)), true);
}
BENCHMARK(BM_EmpirischeVerteilungGebundenZensiert)->Arg(1000000)->Unit(benchmark::kMillisecond);
