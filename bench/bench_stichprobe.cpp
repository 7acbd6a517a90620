// Speed of the sample road: a sample text file read into a sample object and made the current
// sample, and a text memo taken into the data matrix. Both must stay linear in the values.
#include "formatkopie.h"
#include "statistik.h"
#include "stichproben.h"
#include "stichprobendienste.h"
#include "stichprobeneingabe.h"
#include "stichprobenobjekt.h"
#include "stichvorgaben.h"
#include "textcodec.h"
#include "textstichprobe.h"

#include <QStringList>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// A kind-3 sample of n values: three quarters events, the rest split into both censored groups.
QStringList StichprobenZeilen(Integer n) {
    QStringList zeilen = {"Bank", "Lauf", "Betriebsstunden", "3"};
    zeilen.reserve(n + 6);
    const Integer ereignisse = n * 3 / 4, rechts = n / 8;
    for (Integer i = 0; i < n; ++i) {
        if (i == ereignisse || i == ereignisse + rechts) zeilen.append(QStringLiteral("#"));
        zeilen.append(QString::number(1000.0 + (i * 7919 % 100003) * 0.25, 'g', 15));
    }
    return zeilen;
}

// The statistics core and the sample code with English settings, and a sample file of n values
// in a temporary folder, for one benchmark.
struct TStichprobenBank {
    explicit TStichprobenBank(Integer n) {
        StatistikInitialisieren();
        FormatKopieSetzen(EnglischeFormatEinstellungen());
        StichprobenInitialisieren();
        pfad = ordner.filePath("gross.txt");
        TextDateiZeilenSchreiben(pfad, StichprobenZeilen(n));
    }
    ~TStichprobenBank() {
        StichprobenFinalisieren();
        StatistikFinalisieren();
    }
    QTemporaryDir ordner;
    QString pfad;
};

} // namespace

static void BM_StichprobendateiLesen(benchmark::State& state) {
    const auto n = static_cast<Integer>(state.range(0));
    const TStichprobenBank bank(n);
    const QString pfad = bank.pfad;
    DateiverweisDialog.installieren([pfad](bool, const QString&, const QString&, const QString&,
                                           const QString&, Integer) { return pfad; });
    for (auto _ : state) {
        TStichprobenobjekt objekt;
        benchmark::DoNotOptimize(objekt.StichprobeFromTextFile());
    }
    state.SetComplexityN(n);
    StichprobenDiensteZuruecksetzen();
}
BENCHMARK(BM_StichprobendateiLesen)
    ->RangeMultiplier(10)
    ->Range(10000, 1000000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

static void BM_MemoLesen(benchmark::State& state) {
    StatistikInitialisieren();
    FormatKopieSetzen(EnglischeFormatEinstellungen());
    StichprobenInitialisieren();
    const auto n = static_cast<Integer>(state.range(0));
    const QStringList zeilen = StichprobenZeilen(n);
    for (auto _ : state)
        benchmark::DoNotOptimize(StichprobeAusStringliste(zeilen, "memo"));
    state.SetComplexityN(n);
    StichprobenFinalisieren();
    StatistikFinalisieren();
}
BENCHMARK(BM_MemoLesen)
    ->RangeMultiplier(10)
    ->Range(10000, 1000000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

// The analysis's sample-file reader on the same file: check, count pass, value pass, classing.
static void BM_TextStichprobeEinlesen(benchmark::State& state) {
    const auto n = static_cast<Integer>(state.range(0));
    const TStichprobenBank bank(n);
    for (auto _ : state) {
        Stichprobenfile = bank.pfad;
        benchmark::DoNotOptimize(TextStichprobeEinlesen(false));
    }
    state.SetComplexityN(n);
}
BENCHMARK(BM_TextStichprobeEinlesen)
    ->RangeMultiplier(10)
    ->Range(10000, 1000000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);
