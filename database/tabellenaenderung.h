#pragma once
// Changes to the tables of an alias: drop a table, add a column, create or replace an index.
// Names are quoted for the alias's kind; the statements are built by plain functions (tested as
// text for the kinds we have no engine for) and run on the alias's shared connection. A failed
// statement goes to the program protocol with its text and the reason.

#include "feldtypen.h"
#include "verbindungsarten.h"

#include <QString>

// The column types the add-column routine knows by code: 2 memo, 5 float (any other code: a
// text of 250 characters).
TFieldType ZusatzFeldTyp(int typCode);

// True where index names are unique across the database rather than per table: every kind but
// MySQL/MariaDB, SQL Server and Access.
bool IndexNamenDatenbankweit(TADOConnectionType art);
// The index name used on the kind: Oracle "I_" + name; where names are database-wide the table,
// "_" and the name, so two tables never share one. A name longer than the kind allows
// (Oracle and Firebird 30, PostgreSQL 63 characters) is cut and ended by "_" and eight hex
// digits of a checksum of the whole name, so it stays unique.
QString IndexNameFuerArt(TADOConnectionType art, const QString& tabelle, const QString& index);

// "DROP TABLE <t>".
QString TabelleLoeschenSQL(const TVerbindung* verbindung, const QString& tabelle);
// "ALTER TABLE <t> ADD <c> <type of the kind>".
QString FeldHinzufuegenSQL(const TVerbindung* verbindung, const QString& tabelle,
                           const QString& feld, TFieldType typ);
// The statement that drops an index of that name: "DROP INDEX <i> ON <t>" for MySQL, SQL Server
// and Access, "DROP INDEX <i>" elsewhere (the name as `IndexNameFuerArt` gives it).
QString IndexLoeschenSQL(const TVerbindung* verbindung, const QString& tabelle,
                         const QString& index);
// "CREATE [UNIQUE] INDEX <i> ON <t> (<c>)".
QString IndexAnlegenSQL(const TVerbindung* verbindung, const QString& tabelle, const QString& feld,
                        const QString& index, bool eindeutig);

// Drops the table of the alias; false (protocol line) when the statement fails.
bool ADOTabelleLoeschen(const QString& alias, const QString& tabelle);
// Adds the column (type code as `ZusatzFeldTyp`); false (protocol line) on failure.
bool ADOFeldHinzufuegen(const QString& alias, const QString& tabelle, const QString& feld,
                        int typCode);
// Drops an index of that name (a failure there is no error), then creates it on the column.
bool ADOIndexAnlegen(const QString& alias, const QString& tabelle, const QString& feld,
                     const QString& index, bool eindeutig);
// Runs one statement on the alias's connection; false with the reason in the protocol (under
// `kontext`, with the statement) when it fails or the connection does not open.
bool AliasSQLAusfuehren(const QString& alias, const QString& sql, const QString& kontext);
