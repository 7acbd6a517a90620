#pragma once
// What a database holds: its tables and views, the fields and indexes of a table and its row
// count. SQL Server and Oracle are asked through their catalog SQL; every other kind through
// the lists of its Qt driver and, for indexes, the catalog SQL of SQLite, MariaDB, PostgreSQL
// and Firebird. Names always travel as bound values, never inside the statement text. Failing
// catalog statements go to the program protocol under the routine's name.

#include "basistypen.h"
#include "datenmenge.h"
#include "verbindungsarten.h"

#include <QString>
#include <QStringList>
#include <QVariantList>

// A catalog statement: its lines and the values bound to its "?" in order.
struct TKatalogAbfrage {
    QStringList zeilen;
    QVariantList werte;
};

// The table list of SQL Server (tables and views), of Oracle (tables; `sichten`: views).
TKatalogAbfrage TabellenListeSQL(TADOConnectionType art, bool sichten);
// The field names of a table (SQL Server, Oracle; empty for other kinds).
TKatalogAbfrage FeldlisteSQL(TADOConnectionType art, const QString& tabelle);
// The count of a field of a table (SQL Server, Oracle; empty for other kinds).
TKatalogAbfrage FeldAnzahlSQL(TADOConnectionType art, const QString& tabelle, const QString& feld);
// The index rows of a table: SQL Server, Oracle, SQLite, MySQL/MariaDB, PostgreSQL, Firebird
// (empty for other kinds).
TKatalogAbfrage IndexListeSQL(TADOConnectionType art, const QString& tabelle);
// The row statistics of SQL Server and Oracle (empty for other kinds).
TKatalogAbfrage ZeilenStatistikSQL(TADOConnectionType art, const QString& tabelle);

// The table and view names of a connection, views with a leading "|"; Oracle's system objects
// are left out on Oracle only. Empty without a connection.
QStringList ADOTabellenListe(TVerbindung* verbindung);
// The field names of a table under the alias (or a connection text), in table order.
QStringList ADOFeldliste(const QString& alias, const QString& tabelle);
// Whether the table has the field ("x.field" tests "field"); false when an argument is empty.
bool ADOFeldVorhanden(const QString& alias, const QString& tabelle, const QString& feld);
// Appends one line per index row ("name=value|" for every column) of the table.
void ADOIndexListe(const QString& alias, const QString& tabelle, QStringList& zeilen);
// The rows of the table (the dataset's filter applied when it has one); -1 when they cannot
// be counted. `schnell` not negative allows the statistics of SQL Server and Oracle.
Integer ZeilenAnzahl(TDatenmenge* datenmenge, const QString& alias, const QString& tabelle,
                     Integer schnell);
Integer TabellenZeilenAnzahl(TDatenmenge* datenmenge, const QString& alias, const QString& tabelle);

// True when every field of the comma list is a column of the empty-structure query on the
// table (on SQLite also a column of the table itself, which reads unknown quoted names as
// texts).
bool FelderAbfragbar(const QString& alias, const QString& tabelle, const QString& felder);

// A node of the explorer's schema tree: a table or view (top level) or a field.
struct TSchemaKnoten {
    QString Name;
    bool Sicht = false;
    QList<TSchemaKnoten> Kinder;
};
// The tables and views of the connection as top-level nodes, sorted by name (the bar of a view
// removed, the node marked), with the status text "Tabellen werden ausgelesen, bitte warten...".
QList<TSchemaKnoten> ADOSchemaBaumFuellen(TVerbindung* verbindung);
// Adds the fields of a top-level node without children as its children; false when nothing
// was added.
bool TabellenFelderInBaum(TSchemaKnoten& knoten, TVerbindung* verbindung);

// The column comments of an Oracle table, the description of a SQL Server table and the
// column descriptions of a SQL Server table (table names bound).
TKatalogAbfrage OracleFeldBeschreibungSQL(const QString& tabelle);
TKatalogAbfrage SQLServerTabellenBeschreibungSQL(const QString& tabelle);
TKatalogAbfrage SQLServerFeldBeschreibungSQL(const QString& tabelle);
// Load those statements into the query (bound to the alias) and open it: Oracle only, with at
// least one row; SQL Server only (never MySQL). False for an empty table name.
bool ORACLE_FeldBeschreibung(const QString& alias, TDatenmenge* abfrage, const QString& tabelle);
bool SQLServer_TabellenBeschreibung(const QString& alias, TDatenmenge* abfrage, const QString& tabelle);
bool SQLServer_FeldBeschreibung(const QString& alias, TDatenmenge* abfrage, const QString& tabelle);
