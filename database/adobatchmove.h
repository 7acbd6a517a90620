#pragma once
// Copying a table or a query result into a table of the same or another connection,
// `TADOBatchMove`. Depending on its mode the target is created when missing, replaced (dropped,
// or emptied where it cannot be dropped) or appended to. Within one connection the rows move by
// one statement; otherwise, or when that statement fails, record by record: the source is read
// forward-only, the rows go through one prepared insert with numbered parameters (else through
// the target dataset), and the writes are committed once per progress step, so Esc stops within
// one step and keeps what was written. Null values stay null on every path; a value the target
// column cannot take becomes null with a protocol line. Names always go into SQL quoted for the
// connection's kind; the user's SQL is never edited.

#include "basistypen.h"
#include "datenmenge.h"
#include "verbindungsarten.h"

#include <QSqlRecord>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

// What happens to the target (ordinals as stored).
enum TADOBatchMode { batAppend, batCopy, batUpdate, batAppendUpdate, batDelete };
// Which of the two sources is used.
enum TADOSourceMode { dsTable, dsQuery };

// False for the columns that are never copied: "SSMA_TimeStamp", "upsize_ts" and every name
// containing "TIMESTAMP" (case-insensitive).
bool FeldKopierbar(const QString& feld);

// The column that numbers the records of a created target ("KXV_PR_INDEX").
inline constexpr const char* BatchIndexFeld = "KXV_PR_INDEX";
// The lines of the CREATE TABLE statement for a target of the kind: "create table " + t + " ( ",
// the columns but the last each followed by " , ", the extra columns each followed by " , ",
// the last column + " ) ".
QStringList BatchTabellenText(const QString& tabelle, const QStringList& spalten,
                              const QStringList& zusatz);
// "CREATE UNIQUE INDEX <t_KXV_IDX> ON <t>(<c>)", the names quoted for the connection.
QString BatchIndexText(const TVerbindung* verbindung, const QString& tabelle, const QString& feld);
// The statement that copies a query result into the table within one connection: Access and
// SQL Server "SELECT * INTO t FROM (<sql>) q" (a trailing ";" of the query dropped), Oracle
// "CREATE TABLE t AS <sql>" (used when the table cannot be prepared), every kind
// "INSERT INTO t <sql>" (`anlegen` false). The query text is never changed otherwise.
QString BatchMengenText(TADOConnectionType art, const QString& tabelleSQL, const QString& sql,
                        bool anlegen);
// "INSERT INTO <t> (<c1>,..) VALUES (:p1,..) ", the names quoted for the connection.
QString BatchEinfuegeText(const TVerbindung* verbindung, const QString& tabelle,
                          const QStringList& spalten);

class TADOBatchMove {
public:
    TADOBatchMove();
    ~TADOBatchMove();
    TADOBatchMove(const TADOBatchMove&) = delete;
    TADOBatchMove& operator=(const TADOBatchMove&) = delete;

    // Set by `BatchVorgabenOK`: source and target alias are equal (ignoring case).
    bool BatchAliasIdentisch = false;
    TADOSourceMode SourceMode = dsTable;
    TADOBatchMode Mode = batAppend;
    // The target table (not owned): its connection is the target connection, its table name
    // the target table.
    TDatenmenge* Destination = nullptr;
    // Passed on when the target is created; nothing depends on it.
    bool BatchTabelleAnlegen = true;
    // Structure only: the target is (re)created and no record copied.
    bool BatchTabelleStrukturAnlegen = false;
    QString DestAlias;
    // Kept for the caller.
    bool DestTableExistiert = false;
    QString DestTableName;
    // Single-record import: every record of the source query's key column is looked up in the
    // source table and copied from there.
    bool BatchEinzelSatzImport = false;
    bool BatchEinzelSatzImportOK = false;
    QString ImportIdentFeld;
    // When set, protocol lines go here instead of the program protocol (not owned).
    QStringList* ProtokollMemo = nullptr;
    QString SourceAlias;
    QString SourceTableName;

    // Working state of a run.
    Integer InsertParameterAnzahl = 0;
    Integer InsertValueAnzahl = 0;
    QStringList BatchFelder;
    // One entry per failed record: "Fehler bei " + label or "ADObatchmoveTabletoTable", CR LF,
    // the error text.
    QStringList BatchFehlerListe;
    Integer LaufendeImportNummer = 0;
    // Extra column definitions of a created target.
    QStringList ZusatzFeldList;
    Integer StartCount = 0, WorkCount = 0, ExportCount = 0, MovedCount = 0, ChangedCount = 0,
            KeyViolCount = 0, ProblemCount = 0;
    // The kind of the target connection.
    TADOConnectionType dabatyp = ctDBUnknown;
    // False after a failed preparation or transfer or a user abort.
    bool ADOBatchErfolgreich = true;
    // The target has been dropped or emptied during this run.
    bool TabelleGeloescht = false;
    QString ADOZielPfad;
    // Records still go through the prepared insert.
    bool InsertNutzen = true;
    // The statements this run sent to prepare or fill the target (not the record inserts).
    QStringList BatchAnweisungen;
    // The working datasets: the source lookup, the target's structure and the target table.
    TDatenmenge qquelle{TDatenmengenArt::Tabelle, QStringLiteral("qquelle")};
    TDatenmenge qziel{TDatenmengenArt::Abfrage, QStringLiteral("qziel")};
    TDatenmenge ZielTable{TDatenmengenArt::Tabelle, QStringLiteral("ZielTable")};

    // The sources: setting one clears the other and sets `SourceMode`.
    TDatenmenge* SourceQuery() const { return sourceQuery_; }
    TDatenmenge* SourceTable() const { return sourceTable_; }
    void SetSourceQuery(TDatenmenge* abfrage);
    void SetSourceTable(TDatenmenge* tabelle);
    // A table dataset becomes the source table, a query the source query; others are ignored.
    void SourceZuweisung(TDatenmenge* quelle);

    // One copy. True when it ran to its end (`ADOBatchErfolgreich`).
    bool Execute();
    // Checks the alias-based settings (messages in one box "Importvorgaben ungültig"); true
    // binds the working datasets to the aliases.
    bool BatchVorgabenOK();
    // The empty structure of the source table under `SourceAlias` into `qquelle`, of
    // `DestTableName` under `DestAlias` into `qziel`; a failure is reported with a box.
    bool SourceFelderAbfragen();
    bool DestFelderAbfragen();
    // Rows of the target table; 0 when it does not exist or cannot be counted.
    Integer ZielTabelleSatzAnzahl();
    QString ADOBatchZieltabellenName() const;
    // Closes target, source query and source table.
    void AlleBatchDasetsZu();
    // Prepares the target from the source's columns (created when missing, rebuilt for
    // `batCopy`, `batDelete` and structure only). `anlegen` has no effect.
    bool ADOTableCreate(TDatenmenge* ziel, TDatenmenge* quelle, bool anlegen);
    bool ADOTableCreatefromTable(TDatenmenge* ziel, bool anlegen);
    bool ADOTableCreatefromQuery(TDatenmenge* ziel, bool anlegen);
    // Drops the target, or empties it where it cannot be dropped; at most once a run, never
    // touching a transaction the caller holds open.
    bool VorhandeneTabelleLoeschen(TDatenmenge* ziel);
    // The two copy drivers.
    bool ADObatchmoveTabletoTable();
    bool ADObatchmoveQuerytoTable();
    // The transfer of the rows into the target.
    bool ADOTableDatafromQuery(TDatenmenge* ziel, TDatenmenge* quelle);
    // Resets `WorkCount` and sets `ExportCount` to the source's rows (-1 when unknown).
    void InitExport(TDatenmenge* datenmenge);
    // Counts one record; true once more than `ExportCount` were counted.
    bool ExportEnde();
    // The line to the memo, else title and line to the program protocol; with `anzeigen` also
    // a box that quiet mode does not suppress.
    void BatchProtokollAusgabe(const QString& titel, const QString& zeile, bool anzeigen);
    // Runs a statement on the connection; a failure goes with the statement to the program
    // protocol and, with `anzeige`, to the error box. `betroffen` gets the rows it changed.
    bool BatchSQLProtokoll(TVerbindung* verbindung, const QString& name,
                           const QStringList& zeilen, bool anzeige, int* betroffen = nullptr);
    // True when every parameter of the prepared insert got a value.
    bool InsertMoeglich();
    // Does nothing.
    bool BatchFelderInit() { return false; }

private:
    struct TLauf;
    bool TabelleVorhanden(TDatenmenge* ziel);
    bool MengenUebertragung(TDatenmenge* ziel, TDatenmenge* quelle);
    bool SatzUebertragung(TDatenmenge* ziel, TDatenmenge* quelle, bool tabellenAnhang);
    bool StrukturGleich();
    bool EinzelSatzVorbereiten();
    bool ZielZumAnhaengen(TLauf& lauf);
    bool EinfuegenVorbereiten(TLauf& lauf);
    void ParameterFuellen(TLauf& lauf, const QSqlRecord& satz);
    bool SatzAnhaengen(TLauf& lauf, const QSqlRecord& satz);
    bool SatzSchleife(TLauf& lauf, const std::function<bool(QSqlRecord&)>& werte);

    TDatenmenge* sourceQuery_ = nullptr;
    TDatenmenge* sourceTable_ = nullptr;
};
