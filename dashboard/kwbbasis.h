#pragma once
// Folder dashboard/: the English edition's characteristic-value report database ("Dozaze-RUZ",
// `kwbtabellen.h`, its data module `kwbdatenmodul.h`).
//
// Made sure of at every start with column descriptions and indexes (`kwbbasis`); the chart
// dashboard's model and its ".DASH" file (`dashboardmodell`) and the image lists of screens scaled
// to 150 % and more (`bildlisten`); ui/ holds the chart dashboard window (`dashboardfenster`): a
// board of up to 16 chart frames, each in a window of a `QMdiArea` to drag, resize and arrange in a
// grid, and the four single charts of a reliability-graphics frame. Linked only into the English
// program.
//
// The report database's life: its folder and file, made sure of at every start of the English
// edition (database file, alias, the six tables with their column descriptions and indexes,
// the columns later versions added), the question before existing tables are dropped, and
// emptying a table. The database is reached through the alias `KWBAliasName()`; without one it
// is the SQLite file "KXV_KWB_REPORT.sqlite" in the report folder.

#include "kwbtabellen.h"

#include <QString>
#include <QStringList>

// The report folder (option "KWB_Verweis_Report" of section "Optionen").
extern QString KWBVerweisReport;
// Set by the start-up step when the database and its tables are ready; cleared at its end.
extern bool KWBBereit;
// Set by the start-up step when the alias's connection passed its test.
extern bool KWBVerbindungBereit;

// 'R' reads the report folder, 'W' writes it; both fall back to "rep_kwb" below the home
// folder (created when missing) when the folder is empty or no folder.
void KWBOptionen(char modus);
// Report folder + "KXV_KWB_REPORT.sqlite".
QString KWBDatenbankDatei();
// The database file the alias names when it is a database file of ours, else empty.
QString KWBAliasDatei();

// Makes sure the database and its alias exist: a registered alias is used as it is (a missing
// file of it is created with its tables); without one the file in "rep_kwb" below the home
// folder is registered and created. Failures write "Fehler beim Anlegen des Aliases für
// Dozaze-RUZ" to the protocol and show the reason; false.
bool KWBDatenbankSicherstellen();
// Creates the database or its tables. With `fragen` and existing tables (or file) the user is
// asked "Komplett löschen" / "Nur Reporte löschen" / cancel (false); with `neu` that choice is
// carried out first. Then every table is checked and the indexes made again.
bool KWBTabellenAnlegen(bool fragen, bool neu);
// Creates the missing tables of the six (recipients first, its result not counting, then the
// others while each succeeds). Modes: 0 create and write the descriptions of existing tables
// again, 1 create only, 2 as 0 with a closing message. An existing table is never altered.
bool KWBAlleTabellenPruefen(int modus);
// One table: created with its descriptions and indexes when missing; else, in modes 0 and 2,
// its descriptions written again. False (with the error box) when it cannot be created.
bool KWBTabelleAnlegen(const QString& tabelle, const TKWBTabelle& definition, int modus);
// The CREATE TABLE statement for the connection's kind: one column per definition entry with
// the kind's type; SQL Server adds " NOT NULL " / " NULL ", the kinds we create on ourselves
// " NOT NULL" for required columns, Oracle neither.
QString KWBTabelleSQL(const TVerbindung* verbindung, const QString& tabelle,
                      const TKWBTabelle& definition);
// Creates the table by that statement on the alias; failures go to the protocol and the error
// box; false.
bool KWBTabelleSQLAnlegen(const TKWBTabelle& definition, const QString& tabelle);
// The statement that writes one column description: Oracle COMMENT ON COLUMN, SQL Server
// `sys.sp_addextendedproperty` (or, with `aendern`, `sys.sp_updateextendedproperty`) for
// "MS_Description"; single quotes in names and text doubled. Empty for other kinds.
QString KWBBeschreibungSQL(const TVerbindung* verbindung, Integer serverArt, const QString& tabelle,
                           const QString& spalte, const QString& text, bool aendern);
// Writes the column descriptions of the table by `KWBServerArt`: the remarks file for a
// database file of ours, the statements above for Oracle and SQL Server, nothing otherwise.
// Each actual column gets the description of the definition entry of its name.
bool KWBFeldbeschreibungenSetzen(const QString& tabelle, const TKWBTabelle& definition);
// Creates (or replaces) the indexes the definition names on the table.
bool KWBIndizesAnlegen(const QString& tabelle, const TKWBTabelle& definition);
// The indexes of every table but the recipients; with `meldung` a closing message.
bool KWBAlleIndizesAnlegen(bool neu, bool meldung);
// Drops the report tables (lines, cells, positions, reports) and, with `alle`, first the
// characteristic values and recipients; a table that is missing counts as dropped.
bool KWBTabellenLoeschen(bool alle);
// Opens the alias's connection, or closes it and frees the data module.
bool KWBVerbindung(bool oeffnen);
// Deletes every row of the table on the alias. When the statement fails but the table is
// empty that is success; with rows left, and `mitOberflaeche`, the error boxes; false.
bool TabelleLeeren(const QString& alias, const QString& tabelle, bool mitOberflaeche);

// The names of the six tables that the alias's database holds as views, not as tables (empty
// when it holds none so, or cannot be asked).
QStringList KWBSichtenStattTabellen();

// The start-up step "KWB" of the English edition, and its end. A database whose tables are
// views is not ready: the message names them.
void KWBStart();
void KWBEnde();
