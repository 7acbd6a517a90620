// Speed of the batch copy's record path: rows of 5 columns from one SQLite file into another
// (prepared insert, one transaction per progress step), and the resident memory after the
// copy, which must not grow with the row count. The files lie in memory (/dev/shm, argument 1)
// to time the code, or on disk (argument 0), where every commit waits for the disk. Run by
// hand, never by the tests.
#include "adobatchmove.h"
#include "sqlnamen.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <memory>

namespace {

void BatchAnwendung() {
    static int argc = 1;
    static char name[] = "durmex_bench";
    static char* argv[] = {name, nullptr};
    static std::unique_ptr<QCoreApplication> app;
    if (!app) app = std::make_unique<QCoreApplication>(argc, argv);
}

// Resident memory in KiB.
double RessidentKiB() {
    QFile f(QStringLiteral("/proc/self/statm"));
    if (!f.open(QIODevice::ReadOnly)) return 0;
    const QList<QByteArray> teile = f.readAll().split(' ');
    return teile.size() > 1 ? teile[1].toDouble() * 4 : 0;
}

void BM_BatchSatzpfad(benchmark::State& state) {
    BatchAnwendung();
    const bool speicher = state.range(1) == 1 && QFile::exists(QStringLiteral("/dev/shm"));
    QTemporaryDir ordner(speicher ? QStringLiteral("/dev/shm/durmex_bench_XXXXXX") : QString());
    TVerbindung quelle(QStringLiteral("Driver=QSQLITE;Database=") + ordner.filePath(QStringLiteral("q.sqlite")),
                       QStringLiteral("QUELLE"));
    TVerbindung ziel(QStringLiteral("Driver=QSQLITE;Database=") + ordner.filePath(QStringLiteral("z.sqlite")),
                     QStringLiteral("ZIEL"));
    QString fehler;
    if (!quelle.Oeffnen(fehler) || !ziel.Oeffnen(fehler)) {
        state.SkipWithError(fehler.toStdString().c_str());
        return;
    }
    const int n = int(state.range(0));
    {
        QSqlDatabase db = quelle.Datenbank();
        QSqlQuery q(db);
        q.exec(QStringLiteral("CREATE TABLE s (id INTEGER, name VARCHAR(40), wert REAL, datum DATE, ok BOOLEAN)"));
        db.transaction();
        q.prepare(QStringLiteral("INSERT INTO s VALUES (?, ?, ?, ?, ?)"));
        for (int i = 0; i < n; ++i) {
            q.addBindValue(i);
            q.addBindValue(QStringLiteral("Objekt %1").arg(i));
            q.addBindValue(i * 0.5);
            q.addBindValue(i % 7 == 0 ? QVariant() : QVariant(QStringLiteral("2026-12-18")));
            q.addBindValue(i % 2 == 0);
            q.exec();
        }
        db.commit();
    }
    TDatenmenge q(TDatenmengenArt::Tabelle, QStringLiteral("s")), z(TDatenmengenArt::Tabelle, QStringLiteral("t"));
    q.Connection = &quelle;
    q.TableName = QStringLiteral("s");
    z.Connection = &ziel;
    z.TableName = QStringLiteral("t");
    QStringList memo;
    TADOBatchMove b;
    b.ProtokollMemo = &memo;
    b.SetSourceTable(&q);
    b.Destination = &z;
    b.Mode = batCopy;
    for (auto _ : state) {
        if (!b.Execute() || b.MovedCount != n) state.SkipWithError("copy incomplete");
        memo.clear();
    }
    // With DURMEX_BENCH_WERTE set, a hash of every copied value with its storage class goes
    // to stderr, so two builds can be compared value by value.
    if (qEnvironmentVariableIsSet("DURMEX_BENCH_WERTE")) {
        QSqlQuery l(ziel.Datenbank());
        l.exec(QStringLiteral(
            "SELECT typeof(id), id, typeof(name), name, typeof(wert), "
            "quote(wert), typeof(datum), datum, typeof(ok), ok FROM t ORDER BY rowid"));
        QCryptographicHash hash(QCryptographicHash::Sha256);
        while (l.next())
            for (int i = 0; i < 10; ++i)
                hash.addData(l.value(i).toString().toUtf8() + '|');
        std::fprintf(stderr, "KOPIE n=%d %s\n", n, hash.result().toHex().constData());
    }
    state.counters["rows_per_s"] = benchmark::Counter(double(n) * double(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["rss_kib"] = RessidentKiB();
}
BENCHMARK(BM_BatchSatzpfad)
    ->Args({10000, 1})
    ->Args({100000, 1})
    ->Args({100000, 0})
    ->Args({1000000, 1})
    ->Args({1000000, 0})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);

} // namespace
