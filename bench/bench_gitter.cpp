// Sorting a grid of 100,000 rows by a numeric column, kind detection and the Esc check after
// every row included (target: well under 0.5 s).
#include "formatkopie.h"
#include "sortierung.h"

#include <benchmark/benchmark.h>

static void BM_SortGrid100000(benchmark::State& state) {
    FormatKopieSetzen(DeutscheFormatEinstellungen());
    TZellSpeicher vorlage(3, 100001);
    vorlage.setRow(0, {QStringLiteral("Nr"), QStringLiteral("Wert"), QStringLiteral("Text")});
    quint32 x = 12345;
    for (int r = 1; r <= 100000; ++r) {
        x = x * 1103515245u + 12345u;
        vorlage.setRow(r, {QString::number(r), QString::number((x >> 8) % 1000000) +
                                                   QStringLiteral(",") + QString::number(x % 100),
                           QStringLiteral("Zeile")});
    }
    for (auto _ : state) {
        state.PauseTiming();
        TZellSpeicher z = vorlage;
        state.ResumeTiming();
        const TSortStyle art = DetectSortStyle(z, 1, 1);
        TSortedList undo;
        int aktuell = 1;
        SortColumn(z, 1, 1, 0, art, TSortDirection::sdAscending, false, undo, aktuell);
        benchmark::DoNotOptimize(z.Cell(1, 1));
    }
}
BENCHMARK(BM_SortGrid100000)->Unit(benchmark::kMillisecond);
