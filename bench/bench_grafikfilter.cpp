// The chart filter of the chart frame: 1000 filter lines over one series of 5000 labelled
// points, of which only the last passes (by equality); a tenth of the lines are patterns.
// It must stay well below 0.1 s.
#include "grafikbefehle.h"

#include <benchmark/benchmark.h>

namespace {

void GrafikFilter(benchmark::State& state) {
    TGrafikModell vorlage;
    TGrafikReihe r;
    r.Titel = QStringLiteral("Lager");
    for (int i = 0; i < 5000; ++i)
        r.Punkte.push_back({QStringLiteral("Ausfall %1 Lager").arg(i), double(i), double(i % 97)});
    vorlage.Reihen = {r};
    QStringList filter;
    for (int i = 0; i < 1000; ++i)
        filter << (i % 10 == 0 ? QStringLiteral("Welle*%1?").arg(i) : QStringLiteral("Welle %1").arg(i));
    filter << QStringLiteral("Ausfall 4999 Lager");
    for (auto _ : state) {
        state.PauseTiming();
        TGrafikModell chart = vorlage;
        state.ResumeTiming();
        GrafikFilterAnwenden(chart, filter, true);
        benchmark::DoNotOptimize(chart.Reihen.front().Punkte.size());
    }
}
BENCHMARK(GrafikFilter)->Unit(benchmark::kMillisecond);

} // namespace
