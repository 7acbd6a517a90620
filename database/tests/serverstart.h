#pragma once
// Private database servers for the tests: MariaDB and PostgreSQL started on loopback in a
// temporary folder, and an empty Firebird database file that every case copies. They start once
// per CTest run (the program durmex_dbserver, a CTest fixture) or once per test process, and are
// stopped by their process ids. Where they are is written to a small file.

#include <QString>

// One running server.
struct TServerInfo {
    QString host;
    int port = 0;
    QString socket;
    QString benutzer;
    QString passwort;
    qint64 pid = 0;
    QString fehler; // why it did not start (empty when running or not installed)
};

// Everything the cases need: the servers, the Firebird template file and the folder they use.
struct TServerLage {
    TServerInfo mariadb;
    TServerInfo postgresql;
    QString firebirdVorlage;
    QString firebirdFehler;
    QString ordner;
};

// Where the packages' programs are (empty when not installed).
QString MariadbProgramm();
QString MariadbInstallProgramm();
QString PostgresOrdner();
QString IsqlProgramm();
bool FirebirdEmbeddedVorhanden();

// Starts what is installed, side by side, and waits (polling) until each answers or fails.
// `abgetrennt`: the servers outlive this process (the CTest fixture); else they are ended with
// it, should it die before stopping them.
TServerLage ServerStarten(bool abgetrennt);
// Stops the servers by their process ids (waiting for them to end) and removes the folder.
void ServerStoppen(const TServerLage& lage);

// True while the folder of `lage` exists and each server it names still runs.
bool ServerLaufen(const TServerLage& lage);

// The file that hands the servers to the cases (key=value lines, only the owner may read it).
bool LageSchreiben(const QString& datei, const TServerLage& lage);
bool LageLesen(const QString& datei, TServerLage& lage);
