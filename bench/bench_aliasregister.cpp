// Speed of reading the named connections from the store: every entry is a name, a connection
// text and a data-link value looked up in one key. Reading must stay linear: four times the
// entries in about four times the time (at most eight).
#include "aliasregister.h"
#include "registrierung.h"
#include "registry.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// A store of n entries (each with its name and text, none with a data-link value).
void AliasSpeicherFuellen(qint64 n) {
    TRegistry reg;
    reg.OpenKey(TRegistrierung::RegistrySchluessel(true), true);
    reg.WriteString(QStringLiteral("Anzahl_ADO_Verbindungen"), QString::number(n));
    for (qint64 i = 1; i <= n; ++i) {
        reg.WriteString(QStringLiteral("ADO_Verbindungsname%1").arg(i),
                        QStringLiteral("Werk%1").arg(i));
        reg.WriteString(QStringLiteral("ADO_Verbindung%1").arg(i),
                        QStringLiteral("Driver=QSQLITE;Database=/daten/werk%1.sqlite").arg(i));
    }
    reg.CloseKey();
}

} // namespace

static void BM_AliasEintraegeLesen(benchmark::State& state) {
    const qint64 n = state.range(0);
    QTemporaryDir ordner;
    RegistrySpeicherSetzen(ordner.filePath(QStringLiteral("Registrierung.ini")));
    AliasSpeicherFuellen(n);
    for (auto _ : state)
        benchmark::DoNotOptimize(AliasEintraege());
    RegistrySpeicherSetzen(QString());
    state.SetComplexityN(n);
}
BENCHMARK(BM_AliasEintraegeLesen)
    ->Arg(200)
    ->Arg(800)
    ->Arg(3200)
    ->Arg(12800)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);
