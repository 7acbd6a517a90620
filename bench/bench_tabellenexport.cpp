// Speed of the result table's export into a new SQLite table: rows of 3 text columns written
// through the export routine into a file on disk (argument 0) or in memory (/dev/shm,
// argument 1). On disk every commit waits for the disk, so the figure shows how many rows go
// into one transaction. Run by hand, never by the tests.
#include "rechenstatus.h"
#include "tabellenanlage.h"
#include "tabellenexport.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

void TabellenExportBenchAnwendung() {
    static int argc = 1;
    static char name[] = "durmex_bench";
    static char* argv[] = {name, nullptr};
    static std::unique_ptr<QCoreApplication> app;
    if (!app) app = std::make_unique<QCoreApplication>(argc, argv);
}

// A grid whose cells are made when read: a header row, then part name, count and date.
class TExportBenchGitter : public TZellenTabelle {
public:
    explicit TExportBenchGitter(int zeilen) : zeilen_(zeilen) {}
    int RowCount() const override { return zeilen_; }
    int ColCount() const override { return 3; }
    QString Zelle(int spalte, int zeile) const override {
        if (zeile == 0)
            return spalte == 0   ? QStringLiteral("Teil")
                   : spalte == 1 ? QStringLiteral("Anzahl")
                                 : QStringLiteral("Datum");
        if (spalte == 0) return QStringLiteral("Teil %1").arg(zeile);
        if (spalte == 1) return QString::number(zeile % 97);
        return QStringLiteral("2026-12-%1").arg(zeile % 28 + 1, 2, 10, QLatin1Char('0'));
    }
    void ZelleSetzen(int, int, const QString&) override {}

private:
    int zeilen_;
};

void BM_TabellenExportSQLite(benchmark::State& state) {
    TabellenExportBenchAnwendung();
    const bool speicher = state.range(1) == 1 && QFile::exists(QStringLiteral("/dev/shm"));
    QTemporaryDir ordner(speicher ? QStringLiteral("/dev/shm/durmex_bench_XXXXXX") : QString());
    TVerbindung v(QStringLiteral("Driver=QSQLITE;Database=") +
                      ordner.filePath(QStringLiteral("e.sqlite")),
                  QStringLiteral("EXPORT"));
    const int n = int(state.range(0));
    const TExportBenchGitter gitter(n + 1);
    int lauf = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const QString tabelle = QStringLiteral("t%1").arg(++lauf);
        const bool angelegt = ADOXTabelleAnlegen(gitter, &v, tabelle);
        StatusZuruecksetzen();
        state.ResumeTiming();
        if (!angelegt) {
            state.SkipWithError("table not created");
            break;
        }
        const TTabellenExportErgebnis e = GridZeilenInTabelle(gitter, &v, tabelle);
        if (e.neu != n || e.fehler != 0) state.SkipWithError("export incomplete");
    }
    state.counters["rows_per_s"] =
        benchmark::Counter(double(n) * double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_TabellenExportSQLite)
    ->Args({20000, 0})
    ->Args({1000000, 0})
    ->Args({1000000, 1})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

} // namespace
