#pragma once
// Table and field names written into SQL in the quote style of a connection's kind (our own
// quoting: every inner closing character doubled), the empty-structure query and the test
// whether a table exists.

#include "verbindung.h"

#include <QChar>
#include <QSqlQuery>
#include <QString>
#include <QStringList>

// The quote characters of a kind: brackets (Access, SQL Server, Excel, Paradox, dBase),
// backticks (MySQL/MariaDB), double quotes (Oracle, Firebird, SQLite, PostgreSQL), the ODBC
// driver's own (double quotes until it is open); none without a connection.
struct TQuoteStil {
    QChar auf;
    QChar zu;
    bool keiner() const { return auf.isNull(); }
};
TQuoteStil QuoteStil(const TVerbindung* verbindung);

// True when the text is exactly one well-formed quoted name of the style.
bool IstGequoteterName(const QString& name, TQuoteStil stil);
// Every part of a dotted name or comma list quoted (parts already well-formed quoted are kept,
// blanks around a part stay outside); empty when a part is empty or holds a control character.
QString NamenTeileQuoten(const QString& name, TQuoteStil stil);

// A table or field name for SQL on the connection: blanks and control characters around it
// removed, a leading "dbo." dropped, then quoted part by part. Empty for an empty name, a name
// with a control character inside or a result of more than 255 characters; unchanged (but
// trimmed) without a connection.
QString NameSQL(const TVerbindung* verbindung, const QString& name);
// `NameSQL` for the alias's connection; an alias that is not listed but is itself a
// connection text quotes by that text's kind.
QString AliasNameSQL(const QString& alias, const QString& name);
// The same for table names (Oracle's double quotes are the kind's style).
QString AliasTabellennameSQL(const QString& alias, const QString& name);
// Empty without a connection, else `NameSQL`.
QString VerbindungsNameSQL(const TVerbindung* verbindung, const QString& name);
// The name quoted for SQL Server, Access (brackets) and MySQL (backticks), part by part; every
// other kind gets it unchanged.
QString TabellennameKlammern(const TVerbindung* verbindung, const QString& name);

// Drops a leading "dbo." (any case).
QString DboPraefixEntfernen(const QString& name);
// Up to two qualifiers "x." removed, then every double quote, apostrophe, ".", "[" and "]".
QString TabellennameOhneSchema(const QString& name);

// The two lines of the empty-structure query: "Select * FROM <name>" and "WHERE  (1=2) ".
QStringList StrukturAbfrageText(const QString& alias, const QString& tabelle);
// Prepares the query with that text and, when asked, runs it; false on any error.
bool StrukturAbfrageSetzen(QSqlQuery& abfrage, const QString& alias, const QString& tabelle,
                           bool oeffnen);
// True for an empty alias or table; else whether "SELECT * FROM <table> WHERE 1=2" runs on the
// alias's connection (a schema or owner prefix "x." is dropped first).
bool ADOTabelleVorhanden(const QString& alias, const QString& tabelle);
// The same on the given connection, or the alias's when none is given; false without one.
bool TabelleAbfragbar(const QString& alias, const QString& tabelle, TVerbindung* verbindung);
