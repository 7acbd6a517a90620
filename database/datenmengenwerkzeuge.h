#pragma once
// What the data modules, explorers and grids share about datasets: the alias and database kind
// behind a dataset or an alias, binding a query to an alias, opening a dataset with a recovery
// path and a readable diagnostic text, table and field names for SQL from a dataset's point of
// view, the field test, saving pending records, the developer's error report, and posting and
// starting edits. No routine lets an error escape: they answer false or an empty text and leave
// the reason in the diagnostic text (connection texts without password).

#include "basistypen.h"
#include "datenmenge.h"
#include "port.h"

#include <QString>

// The error-list dialog of the developer mode; true when confirmed. Headless: false.
extern Port<bool(const QString& text)> FehlerListeDialog;

// The shared connection of the alias.
TVerbindung* AliasVerbindung(const QString& alias);
// 1 Oracle, else 2 SQL Server, else 3 Access, else 0.
Integer AliasServerArt(const QString& alias);
// The dialect code of the alias's connection is 2 (SQL Server or MySQL).
bool IstSQLServerAlias(const QString& alias);
// Whether the alias leads to a file database (dialect 4 or 5). `name` is " nicht gefunden "
// for an empty or unresolved alias (false), else the kind's display name; the diagnostic text
// becomes alias + ": " + the connection text without password; an unknown kind also writes it
// with " unbekannter Datenbanktyp" to the protocol.
bool AliasDatenbankTypName(const QString& alias, QString& name);
// `DatenquelleText` of the alias's connection.
QString AliasDatenquelleText(const QString& alias);

// When the alias changed: bound to it, then the connection settings of the defaults.
void ADOQueryAliasZuweisen(TDatenmenge* abfrage, const QString& alias);
// When the aliases differ (the dataset closed): the source's connection, or the connection its
// alias resolves to.
void VerbindungUebernehmen(TDatenmenge* datenmenge, const TDatenmenge* quelle);
// The defaults on a query; nothing for none.
void ADOLeseVorgaben(TDatenmenge* abfrage);
// A mode above 0 set (`ADOZugriffsModusSetzen`); then a query's timeout raised to 3600 seconds.
void ADOZugriffsModusMitTimeout(TDatenmenge* abfrage, Integer modus);

// The command text (table name or SQL); empty for none.
QString DataSetKommandoText(const TDatenmenge* datenmenge);
// The table name of a table dataset, else empty.
QString DataSetTabellenname(const TDatenmenge* datenmenge);
// The command text as a table name: unchanged on Oracle, else quoted for the dataset's alias;
// empty for an empty text or none.
QString TabellennameSQL(const TDatenmenge* datenmenge);
// `AliasNameSQL` under the dataset's alias; `QueryNameSQL` keeps an empty name empty.
QString DataSetNameSQL(const TDatenmenge* datenmenge, const QString& name);
QString QueryNameSQL(const TDatenmenge* datenmenge, const QString& name);
// The field name for SQL under the dataset's alias; unless the test is skipped, a field a table
// dataset lacks is returned unchanged.
QString FeldnameSQL(const TDatenmenge* datenmenge, const QString& feld, bool ohneTest);
QString FeldnameSQL(const TDatenmenge* datenmenge, const QString& feld);
// "<table>.<field>" for SQL, or the field alone where it would stay bare; empty for no field.
QString QualifizierterFeldnameSQL(const TDatenmenge* datenmenge, const QString& tabelle,
                                  const QString& feld);

// Whether the fields (one, or a comma list tested together) exist: by an empty-structure query
// on alias and table, else among the open dataset's fields, else in the table's record. False
// sets the diagnostic text alias|table|fields + " Feld existiert nicht".
bool DataSetFeldVorhanden(TDatenmenge* datenmenge, const QString& alias, const QString& tabelle,
                          const QString& felder);
// Opens the dataset, with a recovery open on the defaults after a failure; true when open.
bool DataSetActive(TDatenmenge* datenmenge);
// Sends the pending records of a batch-optimistic keyset or static dataset; false only when
// an unexpected error stopped it.
bool ADOAenderungenSpeichern(TDatenmenge* datenmenge);
// Developer mode: the error list with the error, the dataset, its alias and connection text
// (also the diagnostic text); true when confirmed. Otherwise nothing and false.
bool DataSetFehlerMelden(TDatenmenge* datenmenge, const QString& fehler);

// Returns at once: the display stays as it is.
void DatenanzeigeErneuern(TDatenmenge* datenmenge);
// Posts a pending edit and, with `senden`, sends the pending records; true when nothing was
// pending. On failure false: with `melden` the edit stays pending, else it is cancelled.
bool DataSetPosten(TDatenmenge* datenmenge, bool melden, bool senden);
// `DataSetPosten` with report and sending.
bool DataSetSpeichern(TDatenmenge* datenmenge);
// Opens and starts editing; an empty dataset that cannot be edited gets a new record. True
// when it takes values.
bool DataSetBearbeiten(TDatenmenge* datenmenge);
