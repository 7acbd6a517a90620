// Speed of the statistics core; run by hand (build/bench/durmex_bench), never by the tests.
#include "analyseobjekte.h"
#include "dynmatrix.h"
#include "quantile.h"
#include "statistik.h"
#include "verteilungen.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <iterator>
#include <string>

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

namespace {

// One admissible parameter set per distribution type and a point in its body.
struct BenchVerteilung {
    Integer typ;
    Extended par1, par2, x;
};

const BenchVerteilung kBenchVerteilungen[] = {
    {1, 0.02L, 0, 40},     {2, 2.5L, 100, 80},   {3, 2, 0, 3},        {4, 3, 0.5L, 4},
    {5, 2.5L, 0.2L, 10},   {6, 10, 2, 13},       {7, 1, 0.5L, 4},     {8, 1, 2, 2},
    {9, 3, 0.5L, 5},       {10, 3, 0.5L, 5},     {11, 5, 2, 7},       {12, 3, 10, 12},
    {13, 5, 2, 7},         {14, 2, 6, 3},        {15, 2.5L, 10, 15},  {16, 1, 2, 4},
    {17, 50, 10, 60},      {18, 2.5L, 10, 6},    {19, 2.5L, 3.5L, 40}, {20, 2.5L, 3.5L, 0.7L},
    {21, -0.2L, 10, 4},    {27, 0, 0, 1},        {28, 5, 0, 3.2L},    {29, 12, 10, 2.9L},
    {30, 5, 0, 1.3L},
};

void BenchVerteilungSetzen(const BenchVerteilung& v) {
    StatistikInitialisieren();
    StichEin->fUGrSchaetz = 10;
    StichEin->fOGrSchaetz = 110;
    StichEin->fNa = 5;
    AnalyseVorgabe->fIVert = v.typ;
    ParaRech->fPar1 = v.par1;
    ParaRech->fPar2 = v.par2;
    ParaRech->fPar3 = 0;
}

} // namespace

// Density, distribution function and failure rate of one type at one point (range(0) is the
// index into the table above); these run in the inner loops of fits and charts.
static void BM_ParaFunktionsWert(benchmark::State& state) {
    const auto& v = kBenchVerteilungen[state.range(0)];
    BenchVerteilungSetzen(v);
    for (auto _ : state) {
        benchmark::DoNotOptimize(ParaFunktionsWert('D', v.x));
        benchmark::DoNotOptimize(ParaFunktionsWert('V', v.x));
        benchmark::DoNotOptimize(ParaFunktionsWert('L', v.x));
    }
    state.SetLabel("Typ " + std::to_string(v.typ));
    StatistikFinalisieren();
}
BENCHMARK(BM_ParaFunktionsWert)->DenseRange(0, std::size(kBenchVerteilungen) - 1);

// Quantile at a probability with many decimals (tolerance 1e-9): the worst case of bisection.
static void BM_ParaQuantil(benchmark::State& state) {
    const auto& v = kBenchVerteilungen[state.range(0)];
    BenchVerteilungSetzen(v);
    for (auto _ : state)
        benchmark::DoNotOptimize(ParaQuantil(v.typ, v.par1, v.par2, v.typ == 19 ? 10 : 0,
                                             0.123456789L));
    state.SetLabel("Typ " + std::to_string(v.typ));
    StatistikFinalisieren();
}
BENCHMARK(BM_ParaQuantil)->DenseRange(0, std::size(kBenchVerteilungen) - 1);

// The gamma distribution function at a shape beyond 900 (range(0)), where it takes the Erlang
// sums of the two neighbouring whole shapes: 33 points across the body, as a fit test of a
// small sample evaluates them.
static void BM_GammaVerteilungGrosseForm(benchmark::State& state) {
    const auto k = static_cast<Extended>(state.range(0)) + 0.37L;
    for (auto _ : state)
        for (int i = 0; i < 33; ++i)
            benchmark::DoNotOptimize(GammaVerteilung(k, 1, 0, k + (i - 16) * std::sqrt(k) / 5));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_GammaVerteilungGrosseForm)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond);
