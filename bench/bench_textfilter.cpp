// Speed of the wildcard matcher of the filter lists: a pattern of many stars against a long text
// that it does not match. It must stay within about a millisecond for 10,000 characters and grow
// linearly with the text.
#include "textfilter.h"

#include <QString>
#include <benchmark/benchmark.h>

namespace {

void VieleSterne(benchmark::State& state) {
    const QString muster = QStringLiteral("*a*a*a*a*b");
    const QString text(state.range(0), u'a');
    for (auto _ : state) benchmark::DoNotOptimize(DateiMusterPasst(muster, text));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(VieleSterne)->RangeMultiplier(10)->Range(1000, 100000)->Unit(benchmark::kMicrosecond)->Complexity();

} // namespace
