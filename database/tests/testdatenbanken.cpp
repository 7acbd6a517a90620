/*
 * Gives a test case an empty database of its own on the engine it asks for, and takes away what
 * was set up once the case is over. The constructor first checks the installed packages, then
 * prepares a file, an ODBC data source, a server database or a copy of a template, and leaves
 * either a connection text or a reason in Fehlt or Fehler. Nothing is thrown, so a test has to
 * look at those two texts before it uses the connection text. The server state is shared by the
 * whole process and is built by the first case that asks for it. The destructor undoes what the
 * constructor noted as done: the changed environment variables and the created server database.
 */
#include "testdatenbanken.h"

#include "dateiverbindung.h"
#include "serverstart.h"

#include <QFile>
#include <QFileInfo>
#include <QLibrary>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <unistd.h>

namespace {

bool UnterCI() {
    return qEnvironmentVariable("CI") == QStringLiteral("true");
}

// The servers of this test process: from the CTest fixture's file, or started here once.
struct TLageHalter {
    TServerLage lage;
    bool eigen = false;
    QString fehler;
    // With the variable set, the file is the sole source: if it cannot be read, the fault is kept
    // in fehler and no servers are started in its place.
    TLageHalter() {
        const QString datei = qEnvironmentVariable("DURMEX_DBSERVER");
        if (!datei.isEmpty()) {
            if (!LageLesen(datei, lage))
                fehler = QStringLiteral("the database server fixture did not run (no file ") +
                         datei + u')';
            return;
        }
        lage = ServerStarten(false);
        eigen = true;
    }
    // Servers that came from the fixture's file belong to the fixture and keep running, because
    // other test processes may still use them.
    ~TLageHalter() {
        if (eigen) ServerStoppen(lage);
    }
};

const TLageHalter& Lage() {
    // Built on the first call and destroyed at the end of the process, so a run of SQLite cases
    // alone starts no server.
    static TLageHalter halter;
    return halter;
}

// Gives the first path that exists, or an empty text, which the constructor takes as a missing
// package.
QString SqliteOdbcTreiber() {
    for (const char* pfad : {"/usr/lib/x86_64-linux-gnu/odbc/libsqlite3odbc.so",
                             "/usr/lib/aarch64-linux-gnu/odbc/libsqlite3odbc.so",
                             "/usr/lib/odbc/libsqlite3odbc.so", "/usr/local/lib/libsqlite3odbc.so"})
        if (QFileInfo::exists(QString::fromLatin1(pfad))) return QString::fromLatin1(pfad);
    return {};
}

// The driver manager unloads its configuration library, which keeps what it parsed, after each
// use; kept loaded, the sanitizer's leak report can name it (and the system list leaves it out).
bool OdbcKonfigurationGeladen() {
    // The library object is deliberately not deleted, and the hint is set before load() because it
    // takes effect while loading. The 2 asks for that major version of the library file.
    static QLibrary* konfiguration = [] {
        auto* l = new QLibrary(QStringLiteral("odbcinst"), 2);
        l->setLoadHints(QLibrary::PreventUnloadHint);
        l->load();
        return l;
    }();
    return konfiguration->isLoaded();
}

// Replaces what the file held before. An empty text counts as written, since write() then returns
// 0 and reports a fault with -1.
bool DateiSchreiben(const QString& datei, const QString& text) {
    QFile f(datei);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(text.toUtf8()) >= 0;
}

// Runs statements on a server as the test user; false with the error text.
bool AlsTestbenutzer(const QString& treiber, const TServerInfo& s, const QString& datenbank,
                     const QString& befehl, QString& fehler) {
    // A fixed connection name is enough because the connection is removed again before the
    // function returns.
    const QString name = QStringLiteral("durmex_testdatenbank_verwaltung");
    bool ok = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(treiber, name);
        db.setHostName(s.host);
        db.setPort(s.port);
        db.setUserName(s.benutzer);
        db.setPassword(s.passwort);
        db.setDatabaseName(datenbank);
        if (!db.open()) {
            fehler = db.lastError().text();
        } else {
            QSqlQuery q(db);
            ok = q.exec(befehl);
            if (!ok) fehler = q.lastError().text();
        }
        db.close();
    }
    // The handle and the query above must be gone by now, which is why they live in a block of
    // their own; otherwise Qt warns that the connection is still in use.
    QSqlDatabase::removeDatabase(name);
    return ok;
}

} // namespace

// The names also become part of the test names, where googletest accepts letters, digits and
// underscores.
QString TestMaschinenName(TTestMaschine maschine) {
    switch (maschine) {
    case TTestMaschine::SQLite: return QStringLiteral("SQLite");
    case TTestMaschine::ODBC: return QStringLiteral("ODBC");
    case TTestMaschine::MariaDB: return QStringLiteral("MariaDB");
    case TTestMaschine::PostgreSQL: return QStringLiteral("PostgreSQL");
    case TTestMaschine::Firebird: return QStringLiteral("Firebird");
    }
    // Reached just for a value outside the enumeration; the switch has no default, so a compiler
    // can warn when a new engine is not handled.
    return {};
}

const std::vector<TTestMaschine>& AlleTestMaschinen() {
    static const std::vector<TTestMaschine> alle = {TTestMaschine::SQLite, TTestMaschine::ODBC,
                                                    TTestMaschine::MariaDB,
                                                    TTestMaschine::PostgreSQL,
                                                    TTestMaschine::Firebird};
    return alle;
}

std::string TestMaschinenParameterName(const testing::TestParamInfo<TTestMaschine>& info) {
    return TestMaschinenName(info.param).toStdString();
}

TTestDatenbank::TTestDatenbank(TTestMaschine maschine) : Maschine(maschine) {
    // The packages this engine needs, in the order a set-up would miss them.
    QStringList fehlend;
    // Notes the package when its condition is false. The conditions are evaluated before the call,
    // so the later ones are checked even if an earlier one failed.
    auto braucht = [&fehlend](bool da, const char* paket) {
        if (!da) fehlend << QString::fromLatin1(paket);
    };
    switch (maschine) {
    case TTestMaschine::SQLite:
        braucht(QSqlDatabase::isDriverAvailable(QStringLiteral("QSQLITE")), "libqt6sql6-sqlite");
        break;
    case TTestMaschine::ODBC:
        braucht(QSqlDatabase::isDriverAvailable(QStringLiteral("QODBC")), "libqt6sql6-odbc");
        braucht(!SqliteOdbcTreiber().isEmpty(), "libsqliteodbc");
        braucht(OdbcKonfigurationGeladen(), "unixodbc");
        break;
    case TTestMaschine::MariaDB:
        // Two programs are needed, one to set up the data folder and one to run the server, but
        // both are reported as the same package.
        braucht(!MariadbProgramm().isEmpty() && !MariadbInstallProgramm().isEmpty(),
                "mariadb-server");
        braucht(QSqlDatabase::isDriverAvailable(QStringLiteral("QMYSQL")), "libqt6sql6-mysql");
        break;
    case TTestMaschine::PostgreSQL:
        braucht(!PostgresOrdner().isEmpty(), "postgresql");
        braucht(QSqlDatabase::isDriverAvailable(QStringLiteral("QPSQL")), "libqt6sql6-psql");
        break;
    case TTestMaschine::Firebird:
        braucht(FirebirdEmbeddedVorhanden(), "firebird3.0-server-core");
        braucht(!IsqlProgramm().isEmpty(), "firebird3.0-utils");
        braucht(QSqlDatabase::isDriverAvailable(QStringLiteral("QIBASE")), "libqt6sql6-ibase");
        break;
    }
    if (!fehlend.isEmpty()) {
        // Just the first missing package is named: without the Qt driver and without the SQLite
        // driver the text reads "skipped: libqt6sql6-odbc not installed".
        const QString text = QStringLiteral("skipped: ") + fehlend.first() +
                             QStringLiteral(" not installed");
        (UnterCI() ? Fehler : Fehlt) = text;
        return;
    }
    // The folder is a member, so it and the files in it last as long as this object.
    if (!ordner_.isValid()) {
        Fehler = QStringLiteral("no temporary folder");
        return;
    }
    switch (maschine) {
    case TTestMaschine::SQLite:
        // The file is not created here; SQLite does that when the connection is first opened and
        // written to.
        VerbindungsText = QStringLiteral("Driver=QSQLITE;Database=") +
                          VerbindungsTextWertSchreiben(ordner_.filePath(QStringLiteral("test.sqlite")));
        break;
    case TTestMaschine::ODBC: OdbcEinrichten(); break;
    case TTestMaschine::MariaDB:
    case TTestMaschine::PostgreSQL: ServerDatenbankAnlegen(); break;
    case TTestMaschine::Firebird: {
        const TLageHalter& h = Lage();
        // The reasons are tried from the general to the particular: the fixture's fault, then
        // Firebird's own, then a fixed text. Fehler is therefore not empty when the case gives up
        // here.
        if (!h.fehler.isEmpty() || h.lage.firebirdVorlage.isEmpty()) {
            Fehler = h.fehler.isEmpty() ? h.lage.firebirdFehler : h.fehler;
            if (Fehler.isEmpty()) Fehler = QStringLiteral("no Firebird template database");
            return;
        }
        const QString datei = ordner_.filePath(QStringLiteral("test.fdb"));
        // Working on a copy keeps the template empty for the cases that follow.
        if (!QFile::copy(h.lage.firebirdVorlage, datei)) {
            Fehler = QStringLiteral("cannot copy the Firebird template database");
            return;
        }
        VerbindungsText = QStringLiteral("Driver=QIBASE;Database=") + VerbindungsTextWertSchreiben(datei) +
                          QStringLiteral(";User=SYSDBA");
        break;
    }
    }
}

// The folder of the driver list odbcinst.ini, one for the whole test program: the driver manager
// reads $ODBCSYSINI once per process and keeps that path (and caches what it read there for
// 20 seconds), so a folder of one test case would be gone when a later case looks again.
// Empty when it cannot be written.
static QString OdbcSystemOrdner(const QString& treiber) {
    static QTemporaryDir ordner;
    // Written once, on the first call; later calls ignore their argument and get the same folder,
    // or again the empty text if writing failed.
    static const bool geschrieben =
        ordner.isValid() && DateiSchreiben(ordner.filePath(QStringLiteral("odbcinst.ini")),
                                           QStringLiteral("[SQLite3]\nDriver=%1\n").arg(treiber));
    return geschrieben ? ordner.path() : QString();
}

void TTestDatenbank::OdbcEinrichten() {
    const QString treiber = SqliteOdbcTreiber();
    // The kept-loaded driver manager caches what it read by data source name, not by file: every
    // case gets a name of its own.
    static int zaehler = 0;
    // The first case gets durmextest1, the second durmextest2.
    const QString quelle = QStringLiteral("durmextest%1").arg(++zaehler);
    const QString system = OdbcSystemOrdner(treiber);
    // A failure leaves before the environment is touched, so odbcGesetzt_ stays false and the
    // destructor has nothing to restore.
    if (system.isEmpty() ||
        !DateiSchreiben(ordner_.filePath(QStringLiteral("odbc.ini")),
                        QStringLiteral("[%1]\nDriver=SQLite3\nDatabase=%2\n")
                            .arg(quelle, ordner_.filePath(QStringLiteral("odbc.sqlite"))))) {
        Fehler = QStringLiteral("cannot write odbc.ini");
        return;
    }
    // Kept before they are overwritten. A variable that was not set gives a null array, which the
    // destructor tells apart from one that was set but empty.
    odbcSysIniVorher_ = qgetenv("ODBCSYSINI");
    odbcIniVorher_ = qgetenv("ODBCINI");
    odbcGesetzt_ = true;
    qputenv("ODBCSYSINI", QFile::encodeName(system));
    qputenv("ODBCINI", QFile::encodeName(ordner_.filePath(QStringLiteral("odbc.ini"))));
    // The text names just the data source; the path of the database file stands in the odbc.ini
    // written above.
    VerbindungsText = QStringLiteral("Driver=QODBC;DSN=") + quelle;
}

void TTestDatenbank::ServerDatenbankAnlegen() {
    // This may start the servers, so the first case that gets here can take much longer than the
    // others.
    const TLageHalter& h = Lage();
    const bool maria = Maschine == TTestMaschine::MariaDB;
    const TServerInfo& s = maria ? h.lage.mariadb : h.lage.postgresql;
    // A missing process number counts as not running even if no fault text was recorded, hence the
    // third reason below.
    if (!h.fehler.isEmpty() || !s.fehler.isEmpty() || s.pid <= 0) {
        Fehler = !h.fehler.isEmpty() ? h.fehler
                 : !s.fehler.isEmpty() ? s.fehler
                                       : TestMaschinenName(Maschine) + QStringLiteral(" is not running");
        return;
    }
    static int zaehler = 0;
    // The process number keeps test processes on the same servers apart, the counter the cases
    // within one process: the second case of process 4711 gets durmex_4711_2.
    const QString name = QStringLiteral("durmex_%1_%2").arg(getpid()).arg(++zaehler);
    const QString befehl =
        maria ? QStringLiteral("CREATE DATABASE %1 CHARACTER SET utf8mb4 COLLATE "
                               "utf8mb4_unicode_ci")
                    .arg(name)
              : QStringLiteral("CREATE DATABASE %1").arg(name);
    QString fehler;
    // PostgreSQL needs an existing database to connect to before another can be created, so its
    // standard one is named; MariaDB accepts a connection without a database.
    if (!AlsTestbenutzer(maria ? QStringLiteral("QMYSQL") : QStringLiteral("QPSQL"), s,
                         maria ? QString() : QStringLiteral("postgres"), befehl, fehler)) {
        Fehler = QStringLiteral("cannot create a test database: ") + fehler;
        return;
    }
    // Set after the creation has worked, so the destructor does not try to drop a database that
    // was not made.
    serverDatenbank_ = name;
    // The calls of arg() fill the lowest free numbers in turn: driver and host take %1 and %2, the
    // port %3, name and user %4 and %5. Reordering the calls would mix up the values.
    VerbindungsText = QStringLiteral("Driver=%1;Host=%2;Port=%3;Database=%4;User=%5")
                          .arg(maria ? QStringLiteral("QMYSQL") : QStringLiteral("QPSQL"), s.host)
                          .arg(s.port)
                          .arg(name, s.benutzer);
    if (!s.passwort.isEmpty()) VerbindungsText += QStringLiteral(";Password=") + VerbindungsTextWertSchreiben(s.passwort);
}

TTestDatenbank::~TTestDatenbank() {
    if (odbcGesetzt_) {
        // A variable that was not set before is removed again, since an empty value would not mean
        // the same to the driver manager.
        odbcSysIniVorher_.isNull() ? qunsetenv("ODBCSYSINI")
                                   : qputenv("ODBCSYSINI", odbcSysIniVorher_);
        odbcIniVorher_.isNull() ? qunsetenv("ODBCINI") : qputenv("ODBCINI", odbcIniVorher_);
    }
    if (!serverDatenbank_.isEmpty()) {
        const bool maria = Maschine == TTestMaschine::MariaDB;
        QString fehler;
        // FORCE ends sessions that are still connected, which would otherwise make PostgreSQL
        // refuse the drop. The error text is not looked at, so a failed drop does not fail the
        // case.
        AlsTestbenutzer(maria ? QStringLiteral("QMYSQL") : QStringLiteral("QPSQL"),
                        maria ? Lage().lage.mariadb : Lage().lage.postgresql,
                        maria ? QString() : QStringLiteral("postgres"),
                        maria ? QStringLiteral("DROP DATABASE IF EXISTS %1").arg(serverDatenbank_)
                              : QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)")
                                    .arg(serverDatenbank_),
                        fehler);
    }
}
