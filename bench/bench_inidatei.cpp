// Speed of the INI files (settings file and chart-format file): reading one with many keys in
// one section, one with many sections, and a batch of many new keys saved at once. All three
// must stay linear: ten times the keys, about ten times the time.
#include "inidatei.h"
#include "textcodec.h"

#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// An INI text of n keys, `proSektion` keys to a section (1 M keys in one section: 12 MB, below
// the size limit of settings files).
QString IniText(qint64 n, qint64 proSektion) {
    QString text;
    text.reserve(n * 14);
    for (qint64 i = 0; i < n; ++i) {
        if (i % proSektion == 0) text += QStringLiteral("[S%1]\r\n").arg(i / proSektion);
        text += QStringLiteral("K%1=%2\r\n").arg(i).arg(i % 1000);
    }
    return text;
}

void IniLesen(benchmark::State& state, qint64 proSektion) {
    const qint64 n = state.range(0);
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(QStringLiteral("gross.ini"));
    TextDateiSchreiben(pfad, IniText(n, proSektion));
    for (auto _ : state) {
        TIniDatei ini(pfad);
        benchmark::DoNotOptimize(ini.ReadString(QStringLiteral("S0"), QStringLiteral("K0"),
                                                QString()));
    }
    state.SetComplexityN(n);
}

} // namespace

static void BM_IniVieleSchluessel(benchmark::State& state) { IniLesen(state, 1 << 30); }
BENCHMARK(BM_IniVieleSchluessel)
    ->RangeMultiplier(10)
    ->Range(10000, 1000000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

// A million one-key sections pass the size limit of settings files: up to 100,000.
static void BM_IniVieleSektionen(benchmark::State& state) { IniLesen(state, 1); }
BENCHMARK(BM_IniVieleSektionen)
    ->RangeMultiplier(10)
    ->Range(10000, 100000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

// n new keys written in one batch and saved once.
static void BM_IniStapelSchreiben(benchmark::State& state) {
    const qint64 n = state.range(0);
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(QStringLiteral("stapel.ini"));
    for (auto _ : state) {
        QFile::remove(pfad);
        TIniDatei ini(pfad);
        ini.BatchBeginn();
        for (qint64 i = 0; i < n; ++i)
            ini.WriteInteger(QStringLiteral("Sektion%1").arg(i % 100),
                             QStringLiteral("Schluessel%1").arg(i), static_cast<int>(i));
        benchmark::DoNotOptimize(ini.BatchEnde());
    }
    state.SetComplexityN(n);
}
BENCHMARK(BM_IniStapelSchreiben)
    ->RangeMultiplier(10)
    ->Range(10000, 100000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);
