#pragma once
// The real engines every database test runs on: SQLite (a temporary file), ODBC (the SQLite
// ODBC driver on a data source in a temporary odbc.ini), MariaDB and PostgreSQL (a fresh
// database on the private servers of serverstart.h) and Firebird embedded (a copy of an empty
// database file). One `TTestDatenbank` is one empty database for one test case.
//
// A missing package or Qt driver skips the case ("skipped: <package> not installed"), except
// under CI=true, where it fails. Inside CTest the servers come from the fixture's file named
// by DURMEX_DBSERVER; without that variable the first case that needs them starts them for
// the whole test process.

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

enum class TTestMaschine { SQLite, ODBC, MariaDB, PostgreSQL, Firebird };

// "SQLite", "ODBC", "MariaDB", "PostgreSQL", "Firebird".
QString TestMaschinenName(TTestMaschine maschine);
// All five, for parameterised suites.
const std::vector<TTestMaschine>& AlleTestMaschinen();
// The name of a parameterised case.
std::string TestMaschinenParameterName(const testing::TestParamInfo<TTestMaschine>& info);

class TTestDatenbank {
public:
    explicit TTestDatenbank(TTestMaschine maschine);
    ~TTestDatenbank();
    TTestDatenbank(const TTestDatenbank&) = delete;
    TTestDatenbank& operator=(const TTestDatenbank&) = delete;

    const TTestMaschine Maschine;
    // Our connection text of the empty database ("Driver=<Qt driver>;...").
    QString VerbindungsText;
    // Why the case is skipped (a missing package), or why it fails.
    QString Fehlt;
    QString Fehler;

private:
    void OdbcEinrichten();
    void ServerDatenbankAnlegen();

    QTemporaryDir ordner_;
    QString serverDatenbank_;
    QByteArray odbcSysIniVorher_, odbcIniVorher_;
    bool odbcGesetzt_ = false;
};

// Ends the case when the engine is not there: fails on a fault, skips a missing package.
#define DURMEX_TESTDATENBANK_BEREIT(db)                                                           \
    do {                                                                                          \
        if (!(db).Fehler.isEmpty()) FAIL() << (db).Fehler.toStdString();                          \
        if (!(db).Fehlt.isEmpty()) GTEST_SKIP() << (db).Fehlt.toStdString();                      \
    } while (false)
