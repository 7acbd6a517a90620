// The interval rounding of chart axes over a wide interval with a negative lower end.

#include "achsenregeln.h"

#include <benchmark/benchmark.h>

static void BM_AchsenIntervallRunden(benchmark::State& state) {
    for (auto _ : state) {
        double mn = -1e9, mx = 1e9;
        benchmark::DoNotOptimize(AchsenIntervallRunden(mn, mx));
        benchmark::DoNotOptimize(mx);
    }
}
BENCHMARK(BM_AchsenIntervallRunden);
