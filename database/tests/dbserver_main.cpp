// durmex_dbserver start|stop <file>: the CTest fixture of the database tests (and of the whole
// runs of scripts/test.sh). "start" starts the private servers, detached, and writes where they
// are into <file>; "stop" stops the servers named there and removes their folder and <file>.
// A server that fails to start fails "start" with its log (its cases fail, naming it too).

#include "serverstart.h"

#include <QCoreApplication>
#include <QFile>
#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList argumente = app.arguments();
    if (argumente.size() != 3 ||
        (argumente[1] != QStringLiteral("start") && argumente[1] != QStringLiteral("stop"))) {
        std::fprintf(stderr, "usage: durmex_dbserver start|stop <file>\n");
        return 2;
    }
    const QString datei = argumente[2];
    if (argumente[1] == QStringLiteral("stop")) {
        TServerLage lage;
        if (!LageLesen(datei, lage)) return 0; // nothing was started
        ServerStoppen(lage);
        QFile::remove(datei);
        return 0;
    }
    // Servers that a whole test run started already (scripts/test.sh) serve CTest too: they
    // start once per run, and the fixture's "stop" ends them after the last case.
    {
        TServerLage laufend;
        if (LageLesen(datei, laufend) && ServerLaufen(laufend)) {
            std::printf("servers of %s still running: used again\n", qPrintable(datei));
            return 0;
        }
    }
    const TServerLage lage = ServerStarten(true);
    if (!LageSchreiben(datei, lage)) {
        ServerStoppen(lage);
        std::fprintf(stderr, "cannot write %s\n", qPrintable(datei));
        return 1;
    }
    int rc = 0;
    for (const QString& fehler : {lage.mariadb.fehler, lage.postgresql.fehler, lage.firebirdFehler})
        if (!fehler.isEmpty()) {
            std::fprintf(stderr, "%s\n", qPrintable(fehler));
            rc = 1;
        }
    std::printf("MariaDB: %s, PostgreSQL: %s, Firebird: %s\n",
                lage.mariadb.pid > 0 ? "running" : "absent",
                lage.postgresql.pid > 0 ? "running" : "absent",
                lage.firebirdVorlage.isEmpty() ? "absent" : "ready");
    return rc;
}
