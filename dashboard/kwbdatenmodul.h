#pragma once
// The data module of the characteristic-value report database: the alias check and its kind,
// the module made once on demand (the connection and the state of the row operations), and the
// row operations themselves as plain functions on a connection: look-ups of characteristic
// values, positions and cells, deleting a report with everything below it, saving a result
// table's cells and reading them back, identifiers where the database has no autoincrement
// (Oracle: maximum + 1), memo columns from and to files, and the choice of a second report
// database for import or export. Values always travel as bound parameters; names are quoted
// for the connection's kind.

#include "basistypen.h"
#include "verbindung.h"
#include "zellentabelle.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>

// The named connection of the report database ("KXV_KWB_REPORTING").
QString KWBAliasName();
// The kind of the alias for column descriptions: 1 Oracle, 2 SQL Server, 3 a database file of
// ours (Access or the SQLite file: descriptions in the remarks file), 0 any other (none).
extern Integer KWBServerArt;
// Cell saving is switched off after its first failure (for the program run).
extern bool KWBZellenSpeichernAus;

// True when the alias is registered and its connection opens; otherwise, with `meldung`, the
// error "Alias für Dozaze-RUZ <alias>" + " existiert nicht oder ist falsch konfiguriert".
bool KWBAliasPruefen(bool meldung);
// Sets `KWBServerArt` by the alias and returns it; 0 when the alias fails (with the message).
Integer KWBAliasArt();
// The description kind of a connection (as `KWBServerArt`).
Integer KWBBeschreibungsArt(const TVerbindung* verbindung);

// The module: the alias's connection and what the row operations remember.
class Tkwb_DataModule {
public:
    explicit Tkwb_DataModule(TVerbindung* verbindung);
    ~Tkwb_DataModule();
    Tkwb_DataModule(const Tkwb_DataModule&) = delete;
    Tkwb_DataModule& operator=(const Tkwb_DataModule&) = delete;

    // The alias's shared connection (owned by the alias list).
    TVerbindung* Verbindung;
    // The report code whose positions were shown last.
    QString LetzteReportkennung;
    // The transfer database chosen last, and its two connections.
    QString ImportQuelle;
    std::unique_ptr<TVerbindung> ImportVerbindung;
    std::unique_ptr<TVerbindung> ExportVerbindung;
};
// The one module, null until `KWBDatenmodulAnlegen`.
extern Tkwb_DataModule* kwb_DataModule;
// Makes the module once when the alias passes (no message); true when it exists.
bool KWBDatenmodulAnlegen();
// Closes the alias's connection and frees the module (nothing when there is none).
void KWBDatenmodulFreigeben();

// "SELECT MAX(<feld>) FROM <tabelle>", names quoted for the connection.
QString KWBAutoIdentSQL(const TVerbindung* verbindung, const QString& tabelle, const QString& feld);
// Only for the description kind 1 (Oracle, no autoincrement): the column's maximum + 1 (1 when
// the query fails or the table is empty); 0 for every other kind (the database numbers).
Integer KWBAutoIdent(TVerbindung* verbindung, Integer serverArt, const QString& tabelle,
                     const QString& feld);
// Inserts one row: the columns and their values; on Oracle the identifier column gets
// `KWBAutoIdent` first. False (protocol line under `kontext`) on failure.
bool KWBZeileEinfuegen(TVerbindung* verbindung, Integer serverArt, const QString& tabelle,
                       const QString& identFeld, const QList<QPair<QString, QVariant>>& werte,
                       const QString& kontext);

// `kwb_kw_bezeichnung` of the characteristic value `code`; "Unbekannter Kennwert" (and the
// statement in the protocol) when the query fails, empty when there is no such value.
QString KWBezeichnungAbfragen(TVerbindung* verbindung, const QString& code);
// The lines of `kwb_kw_beschreibung` of that value (empty when none).
QStringList KWBeschreibungAbfragen(TVerbindung* verbindung, const QString& code);
// `kwb_kw_sollwert` of that value, else 0.
Extended KWSollwert(TVerbindung* verbindung, const QString& code);
// True when the table has a row whose `kwb_kw_kennung` equals the code (ignoring case and
// blanks around it), else, for an identifier above 0, one whose `kwb_kw_ident` is it.
bool KWB_KennwertSuchen(TVerbindung* verbindung, const QString& code, Integer ident);
// True when a row of the table has `feld` equal to `wert`.
bool SuchQueryAbfrage(TVerbindung* verbindung, const QString& tabelle, const QString& feld,
                      const QVariant& wert);
// Sets `kwb_kw_aktiv` of every characteristic value; false (shown) on failure.
bool SelectAllKW(TVerbindung* verbindung, bool aktiv);

// The position codes of a report (all positions for an empty code), ascending.
QStringList KWBReportPositionen(TVerbindung* verbindung, const QString& reportCode);
// True when a position refers to the characteristic value.
bool KWBPositionZUKennwertVorhanden(TVerbindung* verbindung, const QString& code);
// Deletes the positions referring to it; true when rows were deleted.
bool KWBPositionZUKennwertLoeschen(TVerbindung* verbindung, const QString& code);
// Moves those positions to the new code; true when rows changed.
bool KWBPositionZUKennwertUpdate(TVerbindung* verbindung, const QString& alt, const QString& neu);
// Deletes the lines and cells of one position.
bool ReportPositionszeilenloeschen(TVerbindung* verbindung, const QString& positionCode);
// Deletes a report with its positions and their lines and cells, all or nothing; the status
// text says what is being deleted meanwhile.
bool KWBReportLoeschen(TVerbindung* verbindung, const QString& reportCode);

// Stores every cell of the table as a report cell of the position: code = name ("Leer" when
// empty), column, row, text and number (1 for row 0, column 0 and texts that are no number).
// Nothing while cell saving is off; the first failure is shown and switches it off.
bool KWBGridWerteSpeichern(TVerbindung* verbindung, Integer serverArt,
                           const TZellenTabelle& tabelle, const QString& name,
                           const QString& positionCode);
// Fills the table from the cells stored for the position and name: it starts as 1 row and
// 2 columns and grows so every stored cell exists. True when cells were found.
bool ReportPositionToGrid(TVerbindung* verbindung, TZellenTabelle& tabelle, const QString& name,
                          const QString& positionCode);

// Memo columns of one row (`schluesselFeld` = `schluessel`) from and to text files; a missing
// file leaves the row and sets the current-step text "<file> existiert nicht!". Failures set
// it to the reason + "|" + the column. True when done.
bool DBMemoAusDateiLesen(TVerbindung* verbindung, const QString& datei, const QString& tabelle,
                         const QString& feld, const QString& schluesselFeld,
                         const QVariant& schluessel);
bool DBMemoInDateiSchreiben(TVerbindung* verbindung, const QString& datei, const QString& tabelle,
                            const QString& feld, const QString& schluesselFeld,
                            const QVariant& schluessel);
bool DBMemoAusListeLesen(TVerbindung* verbindung, const QStringList& liste, const QString& tabelle,
                         const QString& feld, const QString& schluesselFeld,
                         const QVariant& schluessel);

// The values of a new characteristic value's row at time `jetzt` (day count).
QList<QPair<QString, QVariant>> KWBKennwertVorgaben(TDateTime jetzt);
// The values of a new report: code computer_user_time text, time, computer, user, compound
// file, alias and description of the damage database, mean lifetime per day.
QList<QPair<QString, QVariant>>
KWBReportVorgaben(TDateTime zeit, const QString& computer, const QString& benutzer,
                  const QString& verbunddatei, const QString& verbundalias,
                  const QString& verbundbeschreibung, double llProTag);

// The filter of the transfer dialog.
QString TransferDateiFilter();
// The open dialog for the transfer database ("KWB-Datenbank auswählen für Import"/"Export")
// in the folder chosen last; false when cancelled.
bool TransferDateiDialog(bool import, QString& datei);
// Asks for the file and connects `verbindung` to it (an SQLite file of ours, no user, no
// password); true when connected. A file that is no database gives the error box and false.
bool TransferDateiAuswahl(std::unique_ptr<TVerbindung>& verbindung, bool import, QString& datei);
// The same on the module's import or export connection (`ImportQuelle` the file).
bool TransferDatenbankAuswahl(bool import);

// Asks twice, then empties cells, lines, positions and reports (`TabelleLeeren`) and tells so.
bool KWB_Reporte_loeschen();
