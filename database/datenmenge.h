#pragma once
// The dataset of the database layer, `TDatenmenge`: a table or a query on the shared connection
// of an alias (or on a connection text of its own), a filter kept as a WHERE text with bound
// values, the mode record (cursor location, cursor type, lock type, cache size, timeout), the
// state browse/edit/insert and the records read. Of the mode record only a forward-only cursor
// (records are read one by one, no way back, no count) and read-only locking (no edit) change
// what the dataset does; the rest is reported by `ADOEinstellungenText`. Edits are written with
// bound values; with batch-optimistic locking a posted record stays pending until
// `UpdateBatch` sends every pending record in one transaction.

#include "ausnahme.h"
#include "basistypen.h"
#include "verbindung.h"

#include <QList>
#include <QMap>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <memory>

enum TCursorLocation { clUseServer, clUseClient };
enum TCursorType { ctUnspecified, ctOpenForwardOnly, ctKeyset, ctDynamic, ctStatic };
enum TLockType { ltUnspecified, ltReadOnly, ltPessimistic, ltOptimistic, ltBatchOptimistic };
enum TDataSetState { dsInactive, dsBrowse, dsEdit, dsInsert };
// What a record carries that was not sent yet.
enum TUpdateStatus { usUnmodified, usModified, usInserted, usDeleted };
// A query (SQL text), a table (table name) or a plain dataset (a command text of its own).
enum class TDatenmengenArt { Abfrage, Tabelle, Datenmenge };

// How a grid shows a field of the dataset: its display format (",0.00"), visibility and label.
struct TFeldAnzeige {
    QString DisplayFormat;
    bool Visible = true;
    QString DisplayLabel;
};

// The modes of a dataset, as a new query has them.
struct TDatenmengeModus {
    TCursorLocation CursorLocation = clUseClient;
    TCursorType CursorType = ctStatic;
    TLockType LockType = ltOptimistic;
    Integer CacheSize = 1;
    Integer CommandTimeout = 30;
    // Read in blocks with the fetch events (asynchronous fetch).
    bool AsyncFetch = false;
};

// A dataset operation that failed; the message says why.
class EDatenbankFehler : public Exception {
public:
    using Exception::Exception;
    QString ClassName() const override { return QStringLiteral("EDatabaseError"); }
};

class TDatenmenge {
public:
    explicit TDatenmenge(TDatenmengenArt art = TDatenmengenArt::Abfrage, QString name = {});
    ~TDatenmenge();
    TDatenmenge(const TDatenmenge&) = delete;
    TDatenmenge& operator=(const TDatenmenge&) = delete;

    const TDatenmengenArt Art;
    // The component name (messages and settings texts).
    QString Name;
    // The alias's shared connection (not owned), or none.
    TVerbindung* Connection = nullptr;
    // The connection text of its own, used when it has no connection.
    QString ConnectionString;
    // The table of a table dataset, and the one a query's edits are written to.
    QString TableName;
    // The SQL lines of a query (or the command text of a plain dataset).
    QStringList SQL;
    // Records kept: a WHERE text with "?" for each of the bound values.
    QString Filter;
    QVariantList FilterWerte;
    // The master fields of a table bound to a master dataset (empty without one).
    QString MasterFields;
    TDatenmengeModus Modus;
    // The field record: how grids show the fields, by field name (kept across openings).
    QMap<QString, TFeldAnzeige> Felder;
    // Asynchronous fetch: called after every block of `CacheSize` records (false stops the
    // reading, the records so far stay), and once when the reading ended.
    std::function<bool(TDatenmenge&)> OnFetchProgress;
    std::function<void(TDatenmenge&)> OnFetchComplete;
    // Called by `Open` before anything is read, and after a successful opening.
    std::function<void(TDatenmenge&)> BeforeOpen;
    std::function<void(TDatenmenge&)> AfterOpen;

    // The connection the dataset works on: the shared one, else one made from its own text
    // (none without either).
    TVerbindung* Verbindung();
    const TVerbindung* Verbindung() const;
    // The table name of a table, else the SQL lines joined by line feeds.
    QString KommandoText() const;
    // The statement that reads the records (the filter applied).
    QString AuswahlText() const;

    bool Active() const { return zustand_ != dsInactive; }
    TDataSetState State() const { return zustand_; }
    // Opens (the connection too); raises `EDatenbankFehler` when it cannot.
    void Open();
    // Closes; pending records are dropped.
    void Close();

    // The records read (-1 for a forward-only cursor); true when there are none.
    int RecordCount() const;
    bool IsEmpty() const;
    // Moves to the first / next record; false at the end. A forward-only cursor cannot go back.
    bool First();
    bool Next();
    bool Eof() const { return eof_; }
    // The current record (the edit buffer while editing or inserting); empty fields at the end.
    QSqlRecord Record() const;
    QStringList FeldNamen() const;
    bool FeldVorhanden(const QString& feld) const;
    QVariant Wert(const QString& feld) const;
    // Sets a field of the edit buffer; raises outside edit and insert or for a missing field.
    void WertSetzen(const QString& feld, const QVariant& wert);

    // Starts editing the current record / a new record at the end (a pending edit posted
    // first); raises when the dataset is read-only, not open, has no table to write to, or
    // (edit) has no current record.
    void Edit();
    void Append();
    // Writes the edit buffer (pending with batch-optimistic locking); on failure it raises and
    // stays in edit or insert.
    void Post();
    // Drops the edit buffer.
    void Cancel();
    // Sends every pending record in one transaction; raises (nothing sent) on failure.
    void UpdateBatch();
    // The update status of the current record, and the number of pending records.
    TUpdateStatus UpdateStatus() const;
    int Ausstehend() const;

    // A scrollable query of the dataset's statement with its bound values, run (inactive when
    // it fails): for readers that walk the records more than once.
    QSqlQuery LeseAbfrage();

private:
    struct TSatz {
        QSqlRecord werte;
        QSqlRecord original;
        TUpdateStatus status = usUnmodified;
        QStringList geaendert;
    };
    void Ausfuehren();
    void BeschreibbarPruefen() const;
    void SatzSenden(QSqlDatabase& db, const TSatz& satz) const;
    void Lesen(QSqlQuery& abfrage);

    TDataSetState zustand_ = dsInactive;
    std::unique_ptr<TVerbindung> eigene_;
    QSqlRecord felder_;
    QList<TSatz> saetze_;
    qsizetype position_ = -1;
    bool eof_ = true;
    TSatz puffer_;
    std::unique_ptr<QSqlQuery> vorwaerts_;
};
