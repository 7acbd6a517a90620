#pragma once
// The kind of a database connection and everything chosen by it: display name, SQL dialect code,
// the single kind tests, the connection's properties, the language statement of SQL Server, the
// data-source text and the filter of Oracle's system objects. A null connection is "none".

#include "verbindung.h"

#include <QString>
#include <QStringList>

// The kind of a connection; numbers are stored and compared, so they never change.
enum TADOConnectionType {
    ctMSAccess = 0,
    ctMSSqlServer = 1,
    ctMySQL = 2,
    ctOracle = 3,
    ctDBUnknown = 4,
    ctODBC = 5,
    ctExcel = 6,
    ctParadox = 7,
    ctDBase = 8,
    ctFirebird = 9,
    ctSQLite = 10,
    ctPostgreSQL = 11,
};

// The kind: by our text's Qt driver, else by the names the text and its properties hold.
TADOConnectionType ADOVerbindungsTyp(const TVerbindung* verbindung);
// "MS-ACCESS" .. "Firebird", "SQLite", "PostgreSQL"; "Sonstige Datenbank" otherwise.
QString ADOVerbindungsTypName(const TVerbindung* verbindung);
QString VerbindungsTypName(TADOConnectionType typ);
// The SQL dialect code: Access 5, SQL Server and MySQL 2, Oracle 6, Excel 4, Paradox 7,
// dBase 8, Firebird 11, SQLite 12, PostgreSQL 13, any other 0.
int SQLDialekt(const TVerbindung* verbindung);
int SQLDialektVonTyp(TADOConnectionType typ);

// The single tests (false for a null connection).
bool IstFirebird(const TVerbindung* verbindung);
bool IstOracle(const TVerbindung* verbindung);
bool IstExcel(const TVerbindung* verbindung);
bool IstAccess(const TVerbindung* verbindung);
bool IstSQLServer(const TVerbindung* verbindung);
bool IstMySQL(const TVerbindung* verbindung);
bool IstParadox(const TVerbindung* verbindung);
bool IstDBase(const TVerbindung* verbindung);
bool IstSQLite(const TVerbindung* verbindung);
bool IstPostgreSQL(const TVerbindung* verbindung);
// SQL Server, MySQL, Oracle, Firebird or PostgreSQL.
bool IstServerDatenbank(const TVerbindung* verbindung);
// Access, Excel or SQLite: the database is one file.
bool IstDateiDatenbank(const TVerbindung* verbindung);

// True when the value of any property contains `text` (case-insensitive).
bool VerbindungsEigenschaftEnthaelt(const TVerbindung* verbindung, const QString& text);
// The value of the first property whose name contains `text`, else empty.
QString VerbindungsEigenschaftWert(const TVerbindung* verbindung, const QString& text);
// The value "Dbname" of an ODBC data source in the user's odbc.ini ($ODBCINI or ~/.odbc.ini),
// then the system's ($ODBCSYSINI/odbc.ini or /etc/odbc.ini); empty when none can be read.
QString OdbcDatenquellenWert(const QString& datenquelle, const QString& schluessel);

// " SET LANGUAGE deutsch " for SQL Server under a German locale, else empty.
QString SQLServerSpracheText(const TVerbindung* verbindung);
// The data source a connection names ("<source>|<catalog>" for an ODBC source with a catalog).
QString DatenquelleText(const TVerbindung* verbindung);
// The same for the alias's connection.
QString AliasDatenquelle(const QString& alias);

// True when the name contains one of Oracle's system-object marks ("SYS.", "USER_", ...).
bool IstOracleSystemname(const QString& name);
// Deletes every entry that `IstOracleSystemname` marks.
void OracleSystemnamenEntfernen(QStringList& liste);
