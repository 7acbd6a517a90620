/*
 * Reads the rows of a table or query into memory and writes edits back as INSERT and UPDATE
 * statements with bound values. Open runs the select text through Ausfuehren, which either lets
 * Lesen collect the rows or keeps the query for a forward-only cursor that holds one row at a
 * time. Edits go through a buffer: Edit or Append fills it, WertSetzen changes it, Post moves it
 * into the row list. SatzSenden writes the row, either straight from Post or, under
 * batch-optimistic locking, later from UpdateBatch. Failures on this path are raised as
 * EDatenbankFehler.
 */
#include "datenmenge.h"

#include "aliasregister.h"
#include "sqlnamen.h"

#include <QSqlDriver>
#include <QSqlError>
#include <QSqlField>
#include <QSqlIndex>

namespace {

// The error of a query or connection, never empty.
QString MengenFehlerText(const QSqlError& fehler) {
    const QString text = fehler.text().trimmed();
    return text.isEmpty() ? QStringLiteral("Unbekannter Datenbankfehler") : text;
}

// A record with the fields of `felder` and no values.
QSqlRecord LeererSatz(const QSqlRecord& felder) {
    // clearValues keeps the field names and types, so lookups by name still work on the empty
    // record.
    QSqlRecord satz = felder;
    satz.clearValues();
    return satz;
}

// Values that a WHERE clause cannot compare on every kind (long texts, binary data).
bool Vergleichbar(const QVariant& wert) {
    if (wert.typeId() == QMetaType::QByteArray) return false;
    // A string of 255 characters is still compared, one of 256 is left out of the WHERE clause
    // that SatzSenden builds.
    return wert.typeId() != QMetaType::QString || wert.toString().size() <= 255;
}

} // namespace

TDatenmenge::TDatenmenge(TDatenmengenArt art, QString name) : Art(art), Name(std::move(name)) {}

TDatenmenge::~TDatenmenge() {
    // Ends a forward-only query before the members are destroyed, and so ahead of the connection
    // in eigene_ it may run on.
    Close();
}

// The bound connection wins over the text. A connection built from the text is owned here and
// reused while the text without password matches. A changed or cleared text releases it at the
// next call, and pointers from earlier calls are then no longer valid.
TVerbindung* TDatenmenge::Verbindung() {
    if (Connection) return Connection;
    if (ConnectionString.isEmpty()) {
        eigene_.reset();
        return nullptr;
    }
    if (!eigene_ || eigene_->ConnectionString != VerbindungsTextOhnePasswort(ConnectionString))
        eigene_ = VerbindungAusText(ConnectionString, Name);
    return eigene_.get();
}

// Builds nothing: with only a connection text it answers null until the non-const version has run.
// AuswahlText and SatzSenden use this one, so they depend on that earlier call.
const TVerbindung* TDatenmenge::Verbindung() const {
    return Connection ? Connection : eigene_.get();
}

QString TDatenmenge::KommandoText() const {
    return Art == TDatenmengenArt::Tabelle ? TableName : SQL.join(u'\n');
}

QString TDatenmenge::AuswahlText() const {
    const QString filter = Filter.trimmed();
    if (Art == TDatenmengenArt::Tabelle) {
        const QString text = QStringLiteral("SELECT * FROM ") + NameSQL(Verbindung(), TableName);
        return filter.isEmpty() ? text : text + QStringLiteral(" WHERE ") + filter;
    }
    const QString text = KommandoText();
    if (filter.isEmpty()) return text;
    // The query becomes a derived table, which must have a name on servers such as MySQL; the
    // filter then works on its result columns. SQL "SELECT Nr FROM T" with filter "Nr > ?" gives
    // SELECT * FROM (SELECT Nr FROM T) gefiltert WHERE Nr > ?.
    return QStringLiteral("SELECT * FROM (") + text + QStringLiteral(") gefiltert WHERE ") + filter;
}

void TDatenmenge::Open() {
    // An open dataset is not read again; a changed filter or SQL text takes effect only after
    // Close and Open.
    if (Active()) return;
    if (BeforeOpen) BeforeOpen(*this);
    Ausfuehren();
    if (Active() && AfterOpen) AfterOpen(*this);
}

void TDatenmenge::Ausfuehren() {
    // The non-const call has to come first because it creates the own connection that AuswahlText
    // looks up below.
    TVerbindung* v = Verbindung();
    if (!v) throw EDatenbankFehler(Name + QStringLiteral(": Keine Verbindung zur Datenbank"));
    if (KommandoText().trimmed().isEmpty())
        throw EDatenbankFehler(Name + QStringLiteral(": Kein Befehlstext angegeben"));
    QString fehler;
    if (!v->Oeffnen(fehler)) throw EDatenbankFehler(fehler);
    auto abfrage = std::make_unique<QSqlQuery>(v->Datenbank());
    // The rows are copied into saetze_, so the driver need not keep the result for scrolling.
    abfrage->setForwardOnly(true);
    if (!abfrage->prepare(AuswahlText())) throw EDatenbankFehler(MengenFehlerText(abfrage->lastError()));
    for (const QVariant& w : FilterWerte) abfrage->addBindValue(w);
    if (!abfrage->exec()) throw EDatenbankFehler(MengenFehlerText(abfrage->lastError()));
    // The state changes only once the statement has run; if a step above raises, the dataset stays
    // inactive.
    felder_ = abfrage->record();
    saetze_.clear();
    zustand_ = dsBrowse;
    position_ = 0;
    if (Modus.CursorType == ctOpenForwardOnly) {
        // One record at a time: the query stays open and the dataset holds the current one.
        vorwaerts_ = std::move(abfrage);
        eof_ = !vorwaerts_->next();
        if (!eof_) {
            // The same record serves as current and as original value; the original later
            // identifies the row in the UPDATE.
            const QSqlRecord satz = vorwaerts_->record();
            saetze_.append({satz, satz, usUnmodified, {}});
        }
        return;
    }
    Lesen(*abfrage);
    // A fetch event may have closed the dataset.
    if (Active()) eof_ = saetze_.isEmpty();
}

void TDatenmenge::Lesen(QSqlQuery& abfrage) {
    // Blocks count only with asynchronous fetch and a progress handler. With CacheSize 50, 120
    // rows call the handler at 50 and 100 and once after the loop for the last 20; with 100 rows
    // the counter ends at 0 and there is no extra call.
    const bool blockweise = Modus.AsyncFetch && OnFetchProgress;
    // A size of 0 or less is taken as 1, so the handler then runs after each row.
    const Integer block = std::max<Integer>(Modus.CacheSize, 1);
    Integer imBlock = 0;
    bool weiter = true;
    while (weiter && abfrage.next()) {
        const QSqlRecord satz = abfrage.record();
        saetze_.append({satz, satz, usUnmodified, {}});
        if (blockweise && ++imBlock == block) {
            imBlock = 0;
            weiter = OnFetchProgress(*this);
        }
    }
    if (blockweise && weiter && imBlock > 0) OnFetchProgress(*this);
    if (Modus.AsyncFetch && OnFetchComplete) OnFetchComplete(*this);
}

// Resets what the last opening read and drops an edit in progress. The connection, SQL, filter and
// modes remain, so Open can run again.
void TDatenmenge::Close() {
    zustand_ = dsInactive;
    vorwaerts_.reset();
    saetze_.clear();
    felder_ = QSqlRecord();
    puffer_ = TSatz();
    position_ = -1;
    eof_ = true;
}

int TDatenmenge::RecordCount() const {
    if (!Active()) return 0;
    return vorwaerts_ ? -1 : int(saetze_.size());
}

bool TDatenmenge::IsEmpty() const {
    return saetze_.isEmpty();
}

bool TDatenmenge::First() {
    if (!Active()) return false;
    if (vorwaerts_) {
        // First is allowed while the first record is current, so a loop that begins with First
        // works on a forward-only cursor too. After one Next the earlier row is gone.
        if (position_ > 0)
            throw EDatenbankFehler(Name + QStringLiteral(": Ein Vorwärts-Cursor kann nicht zurück"));
        return !eof_;
    }
    position_ = 0;
    eof_ = saetze_.isEmpty();
    return !eof_;
}

bool TDatenmenge::Next() {
    if (!Active() || eof_) return false;
    // In memory the position ends one past the last row: with 3 rows the third Next sets it to 3
    // and reports the end. A forward-only cursor counts on as well, but its row stays at index 0.
    ++position_;
    if (vorwaerts_) {
        eof_ = !vorwaerts_->next();
        if (eof_)
            saetze_.clear();
        else {
            const QSqlRecord satz = vorwaerts_->record();
            saetze_[0] = {satz, satz, usUnmodified, {}};
        }
        return !eof_;
    }
    eof_ = position_ >= saetze_.size();
    return !eof_;
}

QSqlRecord TDatenmenge::Record() const {
    if (zustand_ == dsEdit || zustand_ == dsInsert) return puffer_.werte;
    if (eof_ || saetze_.isEmpty()) return LeererSatz(felder_);
    return saetze_[vorwaerts_ ? 0 : position_].werte;
}

QStringList TDatenmenge::FeldNamen() const {
    QStringList namen;
    for (int i = 0; i < felder_.count(); ++i) namen.append(felder_.fieldName(i));
    return namen;
}

bool TDatenmenge::FeldVorhanden(const QString& feld) const {
    return felder_.indexOf(feld) >= 0;
}

QVariant TDatenmenge::Wert(const QString& feld) const {
    // An unknown field gives an invalid QVariant and no error; FeldVorhanden tells that case from
    // an empty value.
    return Record().value(feld);
}

void TDatenmenge::WertSetzen(const QString& feld, const QVariant& wert) {
    if (zustand_ != dsEdit && zustand_ != dsInsert)
        throw EDatenbankFehler(Name + QStringLiteral(": Datenmenge ist nicht im Bearbeitungsmodus"));
    const int i = puffer_.werte.indexOf(feld);
    if (i < 0) throw EDatenbankFehler(Name + QStringLiteral(": Feld '") + feld + QStringLiteral("' nicht gefunden"));
    puffer_.werte.setValue(i, wert);
    // The lookup ignores case, so the record's own spelling is stored: setting "name" and then
    // "NAME" lists the field once.
    const QString name = puffer_.werte.fieldName(i);
    if (!puffer_.geaendert.contains(name)) puffer_.geaendert.append(name);
}

void TDatenmenge::BeschreibbarPruefen() const {
    if (!Active()) throw EDatenbankFehler(Name + QStringLiteral(": Datenmenge ist geschlossen"));
    if (Modus.LockType == ltReadOnly)
        throw EDatenbankFehler(Name + QStringLiteral(": Datenmenge ist schreibgeschützt"));
    // A query names no table by itself; it can be edited only once TableName is set.
    if (TableName.trimmed().isEmpty())
        throw EDatenbankFehler(Name + QStringLiteral(": Datenmenge ist nicht aktualisierbar"));
}

void TDatenmenge::Edit() {
    if (zustand_ == dsEdit || zustand_ == dsInsert) return;
    BeschreibbarPruefen();
    if (eof_ || saetze_.isEmpty())
        throw EDatenbankFehler(Name + QStringLiteral(": Kein aktueller Datensatz"));
    // The copy keeps the status, original values and changed fields of a row still pending, so a
    // second edit adds to the first and both go out in one statement.
    puffer_ = saetze_[vorwaerts_ ? 0 : position_];
    zustand_ = dsEdit;
}

void TDatenmenge::Append() {
    // A pending edit is posted first.
    Post();
    BeschreibbarPruefen();
    // The row list and the position stay as they are until Post, so Cancel returns to the record
    // that was current before.
    puffer_ = {LeererSatz(felder_), LeererSatz(felder_), usInserted, {}};
    zustand_ = dsInsert;
}

void TDatenmenge::Post() {
    if (zustand_ != dsEdit && zustand_ != dsInsert) return;
    // Works on a copy: if SatzSenden raises, buffer and state are untouched and the edit can be
    // corrected and posted again.
    TSatz satz = puffer_;
    // A pending new row stays usInserted when edited again, because the database does not have it
    // yet and an UPDATE would find nothing. An edit that set no field leaves an unmodified row
    // unmodified, and nothing is sent.
    if (zustand_ == dsInsert)
        satz.status = usInserted;
    else if (satz.status != usInserted && !satz.geaendert.isEmpty())
        satz.status = usModified;
    if (Modus.LockType != ltBatchOptimistic && satz.status != usUnmodified) {
        QSqlDatabase db = Verbindung()->Datenbank();
        SatzSenden(db, satz);
        // The written values become the originals that the next UPDATE compares with.
        satz = {satz.werte, satz.werte, usUnmodified, {}};
    }
    if (zustand_ == dsInsert) {
        saetze_.append(satz);
        position_ = vorwaerts_ ? 0 : saetze_.size() - 1;
        eof_ = false;
    } else {
        saetze_[vorwaerts_ ? 0 : position_] = satz;
    }
    puffer_ = TSatz();
    zustand_ = dsBrowse;
}

void TDatenmenge::Cancel() {
    if (zustand_ != dsEdit && zustand_ != dsInsert) return;
    puffer_ = TSatz();
    zustand_ = dsBrowse;
}

void TDatenmenge::SatzSenden(QSqlDatabase& db, const TSatz& satz) const {
    const TVerbindung* v = Verbindung();
    const QString tabelle = NameSQL(v, TableName);
    QSqlQuery q(db);
    QVariantList werte;
    QString text;
    if (satz.status == usInserted) {
        QStringList spalten, platz;
        // Naming only the fields that were set leaves the others to the table's column defaults.
        // If none was set, the statement lists all fields with their null values.
        const QStringList felder = satz.geaendert.isEmpty() ? FeldNamen() : satz.geaendert;
        for (const QString& f : felder) {
            spalten << NameSQL(v, f);
            platz << QStringLiteral("?");
            werte << satz.werte.value(f);
        }
        text = QStringLiteral("INSERT INTO ") + tabelle + QStringLiteral(" (") +
               spalten.join(QStringLiteral(", ")) + QStringLiteral(") VALUES (") +
               platz.join(QStringLiteral(", ")) + u')';
    } else {
        QStringList setzen, bedingung;
        // The placeholders are positional, so the SET values must be added before the WHERE
        // values. Changing a key Nr from 5 to 6 gives SET Nr = ? WHERE Nr = ?, bound to 6 and then
        // 5.
        for (const QString& f : satz.geaendert) {
            setzen << NameSQL(v, f) + QStringLiteral(" = ?");
            werte << satz.werte.value(f);
        }
        // The record is found by its primary key, else by every comparable original value.
        QStringList schluessel;
        const QSqlIndex index = db.primaryIndex(TableName);
        for (int i = 0; i < index.count(); ++i) schluessel << index.fieldName(i);
        const bool mitSchluessel = !schluessel.isEmpty();
        if (!mitSchluessel) schluessel = FeldNamen();
        for (const QString& f : schluessel) {
            const QVariant alt = satz.original.value(f);
            if (alt.isNull()) {
                // In SQL a comparison with NULL by = is not true, so a null original needs its own
                // test and binds no value.
                bedingung << NameSQL(v, f) + QStringLiteral(" IS NULL");
            } else if (mitSchluessel || Vergleichbar(alt)) {
                bedingung << NameSQL(v, f) + QStringLiteral(" = ?");
                werte << alt;
            }
        }
        text = QStringLiteral("UPDATE ") + tabelle + QStringLiteral(" SET ") +
               setzen.join(QStringLiteral(", ")) + QStringLiteral(" WHERE ") +
               bedingung.join(QStringLiteral(" AND "));
    }
    if (!q.prepare(text)) throw EDatenbankFehler(MengenFehlerText(q.lastError()));
    for (const QVariant& w : werte) q.addBindValue(w);
    if (!q.exec()) throw EDatenbankFehler(MengenFehlerText(q.lastError()));
    // MySQL counts changed rows only: an unchanged value is no lost record there.
    const bool mysql = db.driverName() == QStringLiteral("QMYSQL") ||
                       db.driverName() == QStringLiteral("QMARIADB");
    // No row hit means that the WHERE values no longer match: the key is gone or, without a key,
    // one of the compared originals has changed. A driver that cannot tell the count returns -1
    // and passes this test.
    if (satz.status == usModified && q.numRowsAffected() == 0 && !mysql)
        throw EDatenbankFehler(Name + QStringLiteral(": Der Datensatz wurde nicht gefunden "
                                                     "(geändert oder gelöscht)"));
}

void TDatenmenge::UpdateBatch() {
    // Only posted rows count; an edit still in the buffer is not sent before Post has run.
    if (Ausstehend() == 0) return;
    TVerbindung* v = Verbindung();
    if (!v || !v->Verbunden())
        throw EDatenbankFehler(Name + QStringLiteral(": Keine Verbindung zur Datenbank"));
    QSqlDatabase db = v->Datenbank();
    const bool transaktion = db.transaction();
    try {
        for (const TSatz& s : saetze_)
            if (s.status != usUnmodified) SatzSenden(db, s);
        if (transaktion && !db.commit()) throw EDatenbankFehler(MengenFehlerText(db.lastError()));
    } catch (...) {
        if (transaktion) db.rollback();
        throw;
    }
    // Reached only after the last statement and the commit, so a failure leaves the rows pending
    // and the next call sends them again.
    for (TSatz& s : saetze_) s = {s.werte, s.werte, usUnmodified, {}};
}

TUpdateStatus TDatenmenge::UpdateStatus() const {
    if (zustand_ == dsEdit || zustand_ == dsInsert) return puffer_.status;
    if (eof_ || saetze_.isEmpty()) return usUnmodified;
    return saetze_[vorwaerts_ ? 0 : position_].status;
}

int TDatenmenge::Ausstehend() const {
    int n = 0;
    for (const TSatz& s : saetze_)
        if (s.status != usUnmodified) ++n;
    return n;
}

// Runs beside the dataset: position, state and buffer do not change, and rows still pending here
// are not in its result. A failed statement returns the query with its error; without a connection
// the result is an empty QSqlQuery.
QSqlQuery TDatenmenge::LeseAbfrage() {
    TVerbindung* v = Verbindung();
    QString fehler;
    if (!v || !v->Oeffnen(fehler)) return QSqlQuery();
    QSqlQuery q(v->Datenbank());
    q.setForwardOnly(false);
    if (!q.prepare(AuswahlText())) return q;
    for (const QVariant& w : FilterWerte) q.addBindValue(w);
    q.exec();
    return q;
}
