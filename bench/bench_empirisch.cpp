// Speed of the empirical distribution of a censored sample (location search, outlier test);
// run by hand (build/bench/durmex_bench), never by the tests.
#include "analyseobjekte.h"
#include "dynmatrix.h"
#include "empirisch.h"
#include "meldung.h"
#include "statistik.h"

#include <benchmark/benchmark.h>

// n events, n/10 right-censored values above most of them, all distinct.
static void BM_EmpirischeVerteilungZensiert(benchmark::State& state) {
    StatistikInitialisieren();
    Ruhemodus = true;
    const auto n = static_cast<Integer>(state.range(0));
    const Integer nr = n / 10;
    DatenMatrixSchreiben(1, 0, n);
    for (Integer i = 1; i <= n; ++i)
        DatenMatrixSchreiben(1, i, i * 1.37L);
    DatenMatrixSchreiben(2, 0, nr);
    for (Integer i = 1; i <= nr; ++i)
        DatenMatrixSchreiben(2, i, n * 0.7L + i * 9.1L);
    StichEin->fNa = n;
    StichEin->fNr = nr;
    StichEin->fUGr = 1.37L;
    StichEin->fOGr = n * 0.7L + nr * 9.1L;
    AnalyseVorgabe->fZe = 1;
    AnalyseVorgabe->fSicherVor = 0.9L;
    for (auto _ : state)
        benchmark::DoNotOptimize(EmpirischeVerteilungBerechnen());
    Ruhemodus = false;
    StatistikFinalisieren();
}
BENCHMARK(BM_EmpirischeVerteilungZensiert)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(5000)
    ->Unit(benchmark::kMillisecond);
