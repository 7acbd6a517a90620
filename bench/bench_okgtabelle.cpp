// Speed of the sample-size table: upper confidence bounds for sizes 1..n_max and events 0..5 at
// 0.95, n_max from 10 to 10⁶; run by hand, never by the tests.
#include "binomialplanung.h"
#include "statistik.h"
#include "stichumfang.h"

#include <benchmark/benchmark.h>

namespace {

void BM_OKGTabelle(benchmark::State& state) {
    StatistikInitialisieren();
    TOKG_Record v;
    v.OK_MinUmfang = 1;
    v.OK_MaxUmfang = static_cast<Integer>(state.range(0));
    v.OK_MinEreignisse = 0;
    v.OK_MaxEreignisse = 5;
    v.OK_Konfidenz = 0.95L;
    TOKGTabelle t;
    for (auto _ : state) {
        OKGTabelleFuellen(v, t);
        benchmark::DoNotOptimize(t.Wert(1, t.RowCount() - 1));
    }
    state.SetItemsProcessed(state.iterations() * state.range(0) * 6);
    StatistikFinalisieren();
}
BENCHMARK(BM_OKGTabelle)->RangeMultiplier(100)->Range(10, 1000000)->Unit(benchmark::kMillisecond);

} // namespace
