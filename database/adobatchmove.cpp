/*
 * Copies the records of a query or table into a target table, which is created or emptied first
 * where Mode asks for it. Execute resets the counters, opens the target's connection and takes the
 * query or the table path; both end in a data step. That step tries one set-based statement when a
 * query and the target share a connection, and otherwise goes record by record. There a prepared
 * insert is used until it fails, then appends through a dataset. TLauf carries the state of such a
 * transfer between the helpers, while the counters, the protocol and the flags live in the object
 * itself.
 */
#include "adobatchmove.h"

#include "adovorgaben.h"
#include "aliasregister.h"
#include "feldtypen.h"
#include "fortschritt.h"
#include "meldung.h"
#include "protokoll.h"
#include "sqlnamen.h"
#include "stringtabelle.h"
#include "textbereinigung.h"
#include "werkzeuge.h"

#include <QDateTime>
#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>
#include <algorithm>
#include <cmath>

namespace {

// Records written in one transaction of the record transfer.
constexpr Integer kSaetzeJeTransaktion = 50000;

// Drivers may leave the error text blank; the fixed text keeps protocol lines and messages from
// being empty.
QString FehlerText(const QSqlError& fehler) {
    const QString text = fehler.text().trimmed();
    return text.isEmpty() ? QStringLiteral("Unbekannter Datenbankfehler") : text;
}

// Turns a null connection into an ordinary error text, so callers can pass on whatever a dataset
// returns and reach Datenbank() only after success.
bool Oeffnen(TVerbindung* v, QString& fehler) {
    if (!v) {
        fehler = QStringLiteral("Keine Verbindung zur Datenbank");
        return false;
    }
    return v->Oeffnen(fehler);
}

// The empty structure of a table on a connection; false when it cannot be read.
bool LeerStruktur(TVerbindung* v, const QString& tabelle, QSqlRecord& felder, QString& fehler) {
    // An empty result means the name cannot be used in a statement. Stopping here keeps a
    // half-finished SELECT from reaching the database.
    const QString name = NameSQL(v, tabelle);
    if (name.isEmpty()) {
        fehler = QStringLiteral("Ungültiger Tabellenname: ") + tabelle;
        return false;
    }
    if (!Oeffnen(v, fehler)) return false;
    QSqlQuery q(v->Datenbank());
    // The condition is never true, so the database returns the columns but no record, however
    // large the table is.
    if (!q.exec(QStringLiteral("SELECT * FROM ") + name + QStringLiteral(" WHERE 1=2"))) {
        fehler = FehlerText(q.lastError());
        return false;
    }
    felder = q.record();
    return true;
}

// A read-only, forward-only copy of a dataset's statement: one record in memory at a time.
std::unique_ptr<TDatenmenge> VorwaertsKopie(TDatenmenge* quelle) {
    auto kopie = std::make_unique<TDatenmenge>(quelle->Art, quelle->Name);
    // Takes the connection the source resolves to, so the copy works for a source that is bound by
    // an alias. The source's own cursor and state are not touched, and the copy starts closed.
    kopie->Connection = quelle->Verbindung();
    kopie->TableName = quelle->TableName;
    kopie->SQL = quelle->SQL;
    kopie->Filter = quelle->Filter;
    kopie->FilterWerte = quelle->FilterWerte;
    kopie->Modus.CursorType = ctOpenForwardOnly;
    kopie->Modus.LockType = ltReadOnly;
    return kopie;
}

// The index of the field named so: the exact name first, then ignoring case (case folding,
// so "Maß" and "Mass" stay apart); -1 when missing.
int FeldIndex(const QSqlRecord& satz, const QString& name) {
    const int genau = satz.indexOf(name);
    if (genau >= 0 && satz.fieldName(genau) == name) return genau;
    for (int i = 0; i < satz.count(); ++i)
        if (satz.fieldName(i).compare(name, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

// For these three kinds ADOTableCreate adds neither a counter column nor a unique index, and
// MengenUebertragung may create a target by statement.
bool IstKopfKind(TADOConnectionType art) {
    return art == ctMSAccess || art == ctMSSqlServer || art == ctOracle;
}

// Equal means the same object or the same name in any case. Two different connections without a
// name do not count as equal, and null equals nothing.
bool GleicheVerbindung(const TVerbindung* a, const TVerbindung* b) {
    if (!a || !b) return false;
    return a == b || (!a->Name.isEmpty() && a->Name.toUpper() == b->Name.toUpper());
}

// Used twice: to decide which texts BatchWert reads as numbers, and which target columns
// BatchMengeUmwandelbar has to check.
bool BatchZahlTyp(int typ) {
    switch (typ) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
    case QMetaType::Double:
    case QMetaType::Float:
        return true;
    default:
        return false;
    }
}

// 1 for "ja", "true", "wahr", "x", "1", 0 for "nein", "false", "falsch", "0" (any case, blanks
// around ignored), else -1.
int BatchWahrheitswert(const QString& text) {
    const QString t = text.trimmed().toLower();
    if (t == u"nein" || t == u"false" || t == u"falsch" || t == u"0") return 0;
    if (t == u"ja" || t == u"true" || t == u"wahr" || t == u"x" || t == u"1") return 1;
    return -1;
}

// A value for a target column of the type: null stays null (typed), texts of Boolean, date and
// number columns are read; `ok` false (and null) when the value does not convert.
QVariant BatchWert(const QVariant& wert, QMetaType zielTyp, bool& ok) {
    ok = true;
    // The null carries the target type so that it can be bound as a null of that type. An unknown
    // type gives a plain empty value; `ok` stays true either way.
    if (wert.isNull()) return zielTyp.isValid() ? QVariant(zielTyp) : QVariant();
    const int ziel = zielTyp.id();
    const int quelle = wert.typeId();
    if (ziel == QMetaType::Bool) {
        if (quelle == QMetaType::Bool) return wert;
        if (quelle == QMetaType::QString) {
            const int w = BatchWahrheitswert(wert.toString());
            if (w >= 0) return w == 1;
            ok = false;
            return QVariant(zielTyp);
        }
        // Other source types go by their number: 0 is false, anything else such as 2 or -1 is
        // true.
        bool zahl = false;
        const double d = wert.toDouble(&zahl);
        if (zahl) return d != 0;
        ok = false;
        return QVariant(zielTyp);
    }
    if (ziel == QMetaType::QDate || ziel == QMetaType::QDateTime) {
        QDateTime zeit;
        if (quelle == QMetaType::QDateTime || quelle == QMetaType::QDate) {
            zeit = wert.toDateTime();
        } else if (quelle == QMetaType::QString) {
            const QString t = wert.toString().trimmed();
            zeit = QDateTime::fromString(t, Qt::ISODate);
            // Text that does not read as a date with time is tried as a date alone, at midnight:
            // "2024-03-05" becomes 2024-03-05 00:00.
            if (!zeit.isValid()) zeit = QDateTime(QDate::fromString(t, Qt::ISODate), QTime(0, 0));
        }
        // A source that is neither date nor text, such as a number, leaves `zeit` unset and ends
        // here too.
        if (!zeit.isValid()) {
            ok = false;
            return QVariant(zielTyp);
        }
        return ziel == QMetaType::QDate ? QVariant(zeit.date()) : QVariant(zeit);
    }
    if (quelle == QMetaType::QString && BatchZahlTyp(ziel)) {
        // A number in C notation or with a decimal comma; a blank text is no value.
        QString t = wert.toString().trimmed();
        // Blank text becomes null with `ok` still true, so no protocol line is written for it.
        if (t.isEmpty()) return QVariant(zielTyp);
        // A one-byte number is how some engines declare a Boolean column.
        const bool byte =
            ziel == QMetaType::Char || ziel == QMetaType::SChar || ziel == QMetaType::UChar;
        // For a one-byte target "ja" gives 1 and "falsch" gives 0; "5" is no truth value and goes
        // on to the number reading.
        if (byte && BatchWahrheitswert(t) >= 0) return qlonglong(BatchWahrheitswert(t));
        bool zahl = false;
        // Whole numbers are read as integers first, so long ones keep digits that a double would
        // lose.
        const qlonglong ganz = t.toLongLong(&zahl);
        if (zahl) return ganz;
        // "1,5" becomes 1.5. Grouped digits do not pass: "1.234,5" turns into "1.234.5", which is
        // no number, and ends as null with `ok` false.
        t.replace(u',', u'.');
        const double d = t.toDouble(&zahl);
        const bool ganzZiel = ziel != QMetaType::Double && ziel != QMetaType::Float;
        // The text forms of infinity and not-a-number parse as doubles; isfinite keeps them out of
        // the target.
        if (zahl && std::isfinite(d) && !ganzZiel) return d;
        // A whole target takes "3,0" as 3 but refuses "3,5" instead of rounding it. The limit of
        // 9e18 stays below the largest qlonglong, about 9.22e18, so the cast cannot overflow.
        if (zahl && d == std::trunc(d) && std::fabs(d) < 9e18) return qlonglong(d);
        ok = false;
        return QVariant(zielTyp);
    }
    // The remaining pairs, such as text to text or number to number, pass unchanged; neither
    // length nor range is checked here.
    return wert;
}

// True when every value of the query converts to the column of the existing target at its
// position (the set-based statement fills the target by position). Only the columns of types
// the engine might refuse or, like SQLite, keep as given are read; false also when the query
// cannot be read.
bool BatchMengeUmwandelbar(TVerbindung* v, const QString& auswahl, const QSqlRecord& zielFelder) {
    // Positions, not names: the statement fills column i of the target from column i of the query.
    QList<int> spalten;
    for (int i = 0; i < zielFelder.count(); ++i) {
        const int typ = zielFelder.field(i).metaType().id();
        if (typ == QMetaType::Bool || typ == QMetaType::QDate || typ == QMetaType::QDateTime ||
            BatchZahlTyp(typ))
            spalten << i;
    }
    if (spalten.isEmpty()) return true;
    QSqlQuery q(v->Datenbank());
    q.setForwardOnly(true);
    if (!q.exec(auswahl)) return false;
    const QSqlRecord quellFelder = q.record();
    // A typed engine's column of the target's own type holds only values of that type.
    const bool sqlite = ADOVerbindungsTyp(v) == ctSQLite;
    QList<int> pruefen;
    // Target columns beyond the query's last one have no value to test. On SQLite each remaining
    // column is read, since a declared type there does not bind the stored values.
    for (int i : spalten)
        if (i < quellFelder.count() &&
            (sqlite || quellFelder.field(i).metaType() != zielFelder.field(i).metaType()))
            pruefen << i;
    if (pruefen.isEmpty()) return true;
    // Stops at the first value that does not convert. A source that passes has been read through
    // once here and is read again by the copy statement.
    while (q.next())
        for (int i : pruefen) {
            bool ok = true;
            BatchWert(q.value(i), zielFelder.field(i).metaType(), ok);
            if (!ok) return false;
        }
    return true;
}

} // namespace

// Leaves out columns by name in any case, among them each name that contains TIMESTAMP, so
// "Row_Timestamp" is not copied either.
bool FeldKopierbar(const QString& feld) {
    const QString n = feld.toUpper();
    return n != QStringLiteral("SSMA_TIMESTAMP") && n != QStringLiteral("UPSIZE_TS") &&
           !n.contains(QStringLiteral("TIMESTAMP"));
}

// The last column is kept back to close the bracket, so no comma is left before it. With columns
// "a INT", "b INT" and the extra "z INT" the lines are "create table T ( ", "a INT , ", "z INT ,
// ", "b INT ) ": extras come before the last column.
QStringList BatchTabellenText(const QString& tabelle, const QStringList& spalten,
                              const QStringList& zusatz) {
    QStringList zeilen{QStringLiteral("create table ") + tabelle + QStringLiteral(" ( ")};
    for (qsizetype i = 0; i + 1 < spalten.size(); ++i) zeilen << spalten[i] + QStringLiteral(" , ");
    for (const QString& z : zusatz) zeilen << z + QStringLiteral(" , ");
    zeilen << (spalten.isEmpty() ? QString() : spalten.last()) + QStringLiteral(" ) ");
    return zeilen;
}

// The index name is built from the table name before quoting: table T gets T_KXV_IDX, quoted as
// one name.
QString BatchIndexText(const TVerbindung* v, const QString& tabelle, const QString& feld) {
    return QStringLiteral("CREATE UNIQUE INDEX ") + NameSQL(v, tabelle + QStringLiteral("_KXV_IDX")) +
           QStringLiteral(" ON ") + NameSQL(v, tabelle) + u'(' + NameSQL(v, feld) + u')';
}

QString BatchMengenText(TADOConnectionType art, const QString& tabelleSQL, const QString& sql,
                        bool anlegen) {
    // No column list is given, so the query's columns must stand in the target's order.
    // BatchMengeUmwandelbar checks the values by the same positions.
    if (!anlegen) return QStringLiteral("INSERT INTO ") + tabelleSQL + u'\n' + sql;
    QString abfrage = sql.trimmed();
    // When a table is created, the query is embedded in a larger statement, where a closing
    // semicolon would end it too early.
    if (abfrage.endsWith(u';')) abfrage.chop(1);
    if (art == ctOracle) return QStringLiteral("CREATE TABLE ") + tabelleSQL + QStringLiteral(" AS\n") + abfrage;
    return QStringLiteral("SELECT * INTO ") + tabelleSQL + QStringLiteral(" FROM (\n") + abfrage +
           QStringLiteral("\n) q");
}

namespace {

// The placeholder of insert column i (from 0) in `BatchEinfuegeText`.
QString BatchPlatzhalter(qsizetype i) {
    // Index 0 gives ":p1". The insert text and the later binding both take the name from here,
    // which keeps them in step.
    return QStringLiteral(":p%1").arg(i + 1);
}

} // namespace

// Names and placeholders are built in one pass, so the n-th placeholder belongs to the n-th
// column: two columns end in VALUES (:p1,:p2).
QString BatchEinfuegeText(const TVerbindung* v, const QString& tabelle, const QStringList& spalten) {
    QStringList namen, parameter;
    for (qsizetype i = 0; i < spalten.size(); ++i) {
        namen << NameSQL(v, spalten[i]);
        parameter << BatchPlatzhalter(i);
    }
    return QStringLiteral("INSERT INTO ") + NameSQL(v, tabelle) + QStringLiteral(" (") +
           namen.join(u',') + QStringLiteral(") VALUES (") + parameter.join(u',') +
           QStringLiteral(") ");
}

// The state of one record transfer.
struct TADOBatchMove::TLauf {
    // Borrowed from the target dataset; the transfer does not free it.
    TVerbindung* ziel = nullptr;
    QString zielTabelle;
    QSqlRecord zielFelder;
    // A connection of its own for reading, where the reader would share one with writes.
    std::unique_ptr<TVerbindung> leseVerbindung;
    // Declared after `leseVerbindung` on purpose: members are destroyed in reverse order, so the
    // reader goes before the connection it points to.
    std::unique_ptr<TDatenmenge> quelle;
    QSqlRecord quellFelder;
    // Source field index -> target field index (-1: not copied).
    QList<int> karte;
    // Set when a table is appended to a table of equal structure: fields then go by position, and
    // the loop stops at the number of records counted at the start.
    bool tabellenAnhang = false;
    // The prepared insert: its columns, their placeholders, source fields and target types.
    std::unique_ptr<QSqlQuery> einfuegen;
    // This list and the three below run in parallel: entry i of each describes the same insert
    // column. EinfuegenVorbereiten clears and fills them together.
    QStringList spalten;
    QStringList platzhalter;
    QList<int> quellIndex;
    QList<QMetaType> zielTyp;
    // The target for dataset appends (opened on demand).
    std::unique_ptr<TDatenmenge> zielMenge;
    // True only while a transaction started by the loop itself is open; a caller's transaction is
    // not recorded here.
    bool transaktion = false;
    bool sicherungspunkt = false; // PostgreSQL: a failed record must not end the transaction
    // The record whose values that do not convert are in the protocol already.
    Integer gemeldeterSatz = -1;
};

TADOBatchMove::TADOBatchMove() = default;
TADOBatchMove::~TADOBatchMove() = default;

// Only one kind of source is set at a time: choosing a query drops the table, and SourceMode
// follows so that Execute takes the matching path.
void TADOBatchMove::SetSourceQuery(TDatenmenge* abfrage) {
    sourceQuery_ = abfrage;
    sourceTable_ = nullptr;
    SourceMode = dsQuery;
}

void TADOBatchMove::SetSourceTable(TDatenmenge* tabelle) {
    sourceTable_ = tabelle;
    sourceQuery_ = nullptr;
    SourceMode = dsTable;
}

// Null or a dataset of another kind leaves the present source as it was.
void TADOBatchMove::SourceZuweisung(TDatenmenge* quelle) {
    if (!quelle) return;
    if (quelle->Art == TDatenmengenArt::Tabelle)
        SetSourceTable(quelle);
    else if (quelle->Art == TDatenmengenArt::Abfrage)
        SetSourceQuery(quelle);
}

// With ProtokollMemo set the line goes there without its title; otherwise both go to the general
// protocol. The message box comes on top of either.
void TADOBatchMove::BatchProtokollAusgabe(const QString& titel, const QString& zeile, bool anzeigen) {
    if (ProtokollMemo)
        ProtokollMemo->append(zeile);
    else
        ProtokollZeilen(titel, zeile);
    if (anzeigen) MeldungImmer(titel + QStringLiteral("\r\n") + zeile, 1);
}

// Runs a statement given in lines. The text is added to BatchAnweisungen before it runs, so failed
// statements are listed too. `betroffen` is written only on success and may then still be -1 when
// the driver does not know the count.
bool TADOBatchMove::BatchSQLProtokoll(TVerbindung* v, const QString& name, const QStringList& zeilen,
                                      bool anzeige, int* betroffen) {
    const QString text = zeilen.join(u'\n');
    BatchAnweisungen << text;
    QString fehler;
    if (Oeffnen(v, fehler)) {
        QSqlQuery q(v->Datenbank());
        if (q.exec(text)) {
            if (betroffen) *betroffen = q.numRowsAffected();
            return true;
        }
        fehler = FehlerText(q.lastError());
    }
    ProtokollListe(QStringLiteral("BatchSQLProtokoll ") + name, zeilen + QStringList{fehler});
    // Callers with a fallback pass false: the user then sees nothing, and only developer mode adds
    // another protocol line.
    if (anzeige)
        DatenbankFehlerZeigen(fehler);
    else if (Entwicklerbetrieb)
        BatchProtokollAusgabe(QStringLiteral("Fehler bei SQL-Abfrage ") + name, fehler, false);
    return false;
}

// The alias checks form a chain and stop at the first problem, since the later ones need both
// aliases. Once both are valid, a missing ident field, source table and target table are gathered
// into one message.
bool TADOBatchMove::BatchVorgabenOK() {
    BatchAliasIdentisch = SourceAlias.compare(DestAlias, Qt::CaseInsensitive) == 0;
    QString probleme;
    if (SourceAlias.isEmpty()) {
        ZeileErgaenzen(QStringLiteral("Kein Quellalias zugewiesen"), probleme);
    } else if (DestAlias.isEmpty()) {
        ZeileErgaenzen(QStringLiteral("Kein Zielalias zugewiesen"), probleme);
    } else if (!ADOAliasVerbindung(SourceAlias)) {
        ZeileErgaenzen(QStringLiteral("Quellalias ") + SourceAlias + QStringLiteral(" ist ungültig"), probleme);
    } else if (!ADOAliasVerbindung(DestAlias)) {
        ZeileErgaenzen(QStringLiteral("Zielalias ") + DestAlias + QStringLiteral(" ist ungültig"), probleme);
    } else {
        if (ImportIdentFeld.isEmpty()) ZeileErgaenzen(QStringLiteral("Kein Identfeld zugewiesen"), probleme);
        if (SourceTableName.isEmpty()) ZeileErgaenzen(QStringLiteral("Keine Quelltabelle zugewiesen"), probleme);
        if (DestTableName.isEmpty()) ZeileErgaenzen(QStringLiteral("Keine Zieltabelle zugewiesen"), probleme);
    }
    if (!probleme.isEmpty()) {
        BatchProtokollAusgabe(QStringLiteral("Importvorgaben ungültig"), probleme, true);
        return false;
    }
    // Reached only with complete settings: the helper datasets are not bound to an alias that was
    // just found invalid.
    DataSetAliasZuweisen(&qziel, DestAlias);
    DataSetAliasZuweisen(&ZielTable, DestAlias);
    ZielTable.TableName = DestTableName;
    DataSetAliasZuweisen(&qquelle, SourceAlias);
    return true;
}

// Opens `qquelle` on the source table without records, so only its columns are known afterwards.
// The filter "1=2" stays set; a caller that wants to look up records must set its own filter
// again.
bool TADOBatchMove::SourceFelderAbfragen() {
    BatchFelder.clear();
    qquelle.Close();
    DataSetAliasSetzen(&qquelle, SourceAlias);
    qquelle.TableName = SourceTableName;
    qquelle.Filter = QStringLiteral("1=2");
    // The new filter has no placeholder, so values left from an earlier lookup must go.
    qquelle.FilterWerte.clear();
    try {
        qquelle.Open();
        return true;
    } catch (const Exception&) {
        BatchProtokollAusgabe(QStringLiteral("Fehler beim Öffnen der Importtabelle"),
                              QStringLiteral("Tabellenfelder können nicht abgefragt werden"), true);
        return false;
    }
}

bool TADOBatchMove::DestFelderAbfragen() {
    BatchFelder.clear();
    qziel.Close();
    DataSetAliasSetzen(&qziel, DestAlias);
    qziel.SQL = StrukturAbfrageText(DestAlias, DestTableName);
    try {
        qziel.Open();
        return true;
    } catch (const Exception&) {
        BatchProtokollAusgabe(QStringLiteral("Fehler beim Öffnen der Ziel"),
                              QStringLiteral("Tabellenfelder können nicht abgefragt werden"), true);
        return false;
    }
}

bool TADOBatchMove::TabelleVorhanden(TDatenmenge* ziel) {
    return ziel && TabelleAbfragbar(DataSetAliasName(ziel), ziel->TableName, ziel->Verbindung());
}

// A count of 0 can also mean that the table does not exist or could not be counted.
Integer TADOBatchMove::ZielTabelleSatzAnzahl() {
    if (!Destination || !TabelleVorhanden(Destination)) return 0;
    TVerbindung* v = Destination->Verbindung();
    QSqlQuery q(v->Datenbank());
    if (!q.exec(QStringLiteral("Select count(*) as Recordcount from ") + NameSQL(v, Destination->TableName)) ||
        !q.next())
        return 0;
    return Integer(q.value(0).toLongLong());
}

QString TADOBatchMove::ADOBatchZieltabellenName() const {
    return Destination ? Destination->TableName : QString();
}

void TADOBatchMove::AlleBatchDasetsZu() {
    qziel.Close();
    if (Destination) Destination->Close();
    if (sourceQuery_) sourceQuery_->Close();
    if (sourceTable_) sourceTable_->Close();
}

// The counters, lists and TabelleGeloescht are reset first, so one object can run several times. A
// false result can come from the connection, the create or data step, an exception, or an abort by
// the user.
bool TADOBatchMove::Execute() {
    BatchEinzelSatzImportOK = false;
    ProblemCount = MovedCount = ExportCount = ChangedCount = KeyViolCount = StartCount = WorkCount = 0;
    BatchFehlerListe.clear();
    BatchAnweisungen.clear();
    TabelleGeloescht = false;
    ADOBatchErfolgreich = true;
    InsertNutzen = true;
    try {
        TVerbindung* v = Destination ? Destination->Verbindung() : nullptr;
        const QString ziel = DataSetAliasName(Destination) + u'-' + ADOBatchZieltabellenName();
        DiagnoseTextSetzen(ziel);
        BatchProtokollAusgabe(QString(), QStringLiteral("ADOBatchMove.Execute: ") + ziel, false);
        if (!v || !VerbindungOeffnenMitAnmeldung(v)) return ADOBatchErfolgreich = false;
        dabatyp = ADOVerbindungsTyp(v);
        // When copying, the old records go anyway, so the start count is 0. In the other modes it
        // is the number of records already in the target.
        StartCount = Mode == batCopy || Mode == batDelete ? 0 : ZielTabelleSatzAnzahl();
        bool gelaufen = false;
        if (SourceMode == dsQuery && sourceQuery_) {
            // Single-record import first rewrites the source query into a list of keys; if that
            // fails, no transfer is started.
            if (!BatchEinzelSatzImport || EinzelSatzVorbereiten()) {
                DiagnoseTextSetzen(sourceQuery_->KommandoText());
                gelaufen = ADObatchmoveQuerytoTable();
            }
        } else if (SourceMode == dsTable && sourceTable_) {
            gelaufen = ADObatchmoveTabletoTable();
        }
        // Only ever lowers the flag. An abort by the user sets it to false inside the loop while
        // the transfer still returns true, and writing `gelaufen` into it would lose that.
        if (!gelaufen) ADOBatchErfolgreich = false;
        Destination->Close();
    } catch (const std::exception& e) {
        ADOBatchErfolgreich = false;
        BatchProtokollAusgabe(QStringLiteral("ADOBatchMove.Execute"), QString::fromUtf8(e.what()), false);
    }
    return ADOBatchErfolgreich;
}

// Splits the import in two: the source query is replaced by one that lists only the ident values,
// and `qquelle` then fetches the full record for each value.
bool TADOBatchMove::EinzelSatzVorbereiten() {
    TDatenmenge* q = sourceQuery_;
    TVerbindung* v = q ? q->Verbindung() : nullptr;
    if (!v) return false;
    q->Close();
    q->SQL = {QStringLiteral("SELECT ") + NameSQL(v, ImportIdentFeld) + QStringLiteral(" FROM ") +
              NameSQL(v, SourceTableName)};
    try {
        // A trial run: a wrong ident field or table name shows up here, before the target is
        // touched.
        q->Open();
    } catch (const Exception& e) {
        BatchProtokollAusgabe(QString(), e.Message(), false);
        return false;
    }
    q->Close();
    qquelle.Close();
    qquelle.Connection = v;
    qquelle.TableName = SourceTableName;
    // The question mark is filled from FilterWerte, with one key for each lookup.
    qquelle.Filter = NameSQL(v, ImportIdentFeld) + QStringLiteral(" = ?");
    return true;
}

// Except for a plain append, the target is created as needed and then filled like from a query. An
// append does not create or drop anything and demands equal structures.
bool TADOBatchMove::ADObatchmoveTabletoTable() {
    if (Mode != batAppend) {
        if (!ADOTableCreatefromTable(Destination, BatchTabelleAnlegen)) return false;
        return ADOTableDatafromQuery(Destination, sourceTable_);
    }
    if (!StrukturGleich()) {
        MeldungImmer(QStringLiteral("Fehler bei ADObatchmoveTabletoTable"), 0);
        return false;
    }
    return SatzUebertragung(Destination, sourceTable_, true);
}

// Compares the number of columns and, position by position, the SQL type that the target's
// connection would give each one. Field length goes into that type, so two text columns can differ
// by length alone.
bool TADOBatchMove::StrukturGleich() {
    QSqlRecord quelle, ziel;
    QString fehler;
    if (!LeerStruktur(sourceTable_->Verbindung(), sourceTable_->TableName, quelle, fehler) ||
        !LeerStruktur(Destination->Verbindung(), Destination->TableName, ziel, fehler)) {
        BatchProtokollAusgabe(QStringLiteral("ADObatchmoveTabletoTable"), fehler, false);
        return false;
    }
    if (quelle.count() != ziel.count()) return false;
    const TVerbindung* v = Destination->Verbindung();
    auto typ = [v](const QSqlField& f) {
        return SQLFeldTypVonFeldDef(v, {f.name(), FeldTypVonSqlFeld(f), Integer(f.length())});
    };
    for (int i = 0; i < quelle.count(); ++i)
        if (typ(quelle.field(i)) != typ(ziel.field(i))) return false;
    return true;
}

bool TADOBatchMove::ADObatchmoveQuerytoTable() {
    Destination->Close();
    // The result is not what decides: the data step finds out whether the target exists, and
    // either creates it by statement or stops when its structure cannot be read.
    ADOTableCreatefromQuery(Destination, BatchTabelleAnlegen);
    try {
        return ADOTableDatafromQuery(Destination, sourceQuery_);
    } catch (const std::exception& e) {
        BatchProtokollAusgabe(QStringLiteral("ADObatchmoveQuerytoTable"), QString::fromUtf8(e.what()), false);
        return false;
    }
}

// With single-record import the source query returns only the ident column, so the columns are
// taken from the source table through `qquelle`.
bool TADOBatchMove::ADOTableCreatefromQuery(TDatenmenge* ziel, bool anlegen) {
    if (BatchEinzelSatzImport) {
        if (!SourceFelderAbfragen()) return false;
        return ADOTableCreate(ziel, &qquelle, anlegen);
    }
    return ADOTableCreate(ziel, sourceQuery_, anlegen);
}

bool TADOBatchMove::ADOTableCreatefromTable(TDatenmenge* ziel, bool anlegen) {
    return ADOTableCreate(ziel, sourceTable_, anlegen);
}

// True means that a target table is there to be filled: already present, emptied, or newly created
// from the source's columns. An index that cannot be created makes the result false although the
// table exists.
bool TADOBatchMove::ADOTableCreate(TDatenmenge* ziel, TDatenmenge* quelle, bool) {
    if (!ziel || !quelle) return false;
    TVerbindung* v = ziel->Verbindung();
    const bool neu = Mode == batCopy || Mode == batDelete || BatchTabelleStrukturAnlegen;
    if (TabelleVorhanden(ziel)) {
        if (!neu) return true;
        // The delete step returns true both after a drop and after merely emptying the table; the
        // second look tells them apart. An emptied table keeps its structure and must not be
        // created again.
        if (VorhandeneTabelleLoeschen(ziel) && TabelleVorhanden(ziel)) return true;
    }
    // The source's columns: its statement run forward-only, so at most one record is read.
    auto leser = VorwaertsKopie(quelle);
    DiagnoseTextSetzen(QStringLiteral("BatchSource ADO-Einstellungen: ") + ADOEinstellungenText(quelle));
    try {
        leser->Open();
    } catch (const Exception& e) {
        BatchProtokollAusgabe(QStringLiteral("Fehler beim aktivieren der Quelltabelle"), e.Message(), false);
        return false;
    }
    // The field list is copied out before the reader is closed.
    const QSqlRecord felder = leser->Record();
    leser->Close();
    const TADOConnectionType art = ADOVerbindungsTyp(v);
    const QString t = TabellenNameAusDatei(ziel->TableName);
    QString indexFeld = QString::fromLatin1(BatchIndexFeld);
    bool zaehler = false;
    // Looks for a counter column in the source. If there is one, it carries the unique index and
    // no extra counter is added; with several, the last one found gets the index.
    for (int i = 0; i < felder.count(); ++i) {
        const QSqlField f = felder.field(i);
        if (FeldTypVonSqlFeld(f) != ftAutoInc) continue;
        indexFeld = f.name();
        zaehler = true;
        BatchEinzelSatzImportOK = true;
        BatchProtokollAusgabe(QString(), QStringLiteral("%1|%2|%3").arg(i).arg(f.name(), FeldTypName(f)), false);
    }
    QStringList spalten;
    // Without a counter in the source, one named BatchIndexFeld is put in front, so the index has
    // a column with unique values.
    if (!zaehler && !IstKopfKind(art))
        spalten << QString::fromLatin1(BatchIndexFeld) + u' ' + SQLFeldTypVonTyp(art, ftAutoInc, 0);
    for (int i = 0; i < felder.count(); ++i) {
        const QSqlField f = felder.field(i);
        const QString name = NameSQL(v, f.name());
        // A column whose name cannot be written in SQL stops the whole creation; leaving it out
        // would drop its data without a word.
        if (name.isEmpty()) {
            BatchProtokollAusgabe(QStringLiteral("Fehler bei TADOBatchMove-ADOTable-Create"), f.name(), false);
            return false;
        }
        spalten << name + u' ' + SQLFeldTypVonFeldDef(v, {f.name(), FeldTypVonSqlFeld(f), Integer(f.length())});
    }
    const QStringList zeilen = BatchTabellenText(NameSQL(v, t), spalten, ZusatzFeldList);
    DiagnoseTextSetzen(QStringLiteral("Tabelle anlegen ") + t);
    ProtokollListe(DiagnoseText, zeilen);
    if (!BatchSQLProtokoll(v, QStringLiteral("FDESTADOQuery"), zeilen, true)) return false;
    if (IstKopfKind(art)) return true;
    const QString index = BatchIndexText(v, t, indexFeld);
    if (BatchSQLProtokoll(v, QStringLiteral("FDESTADOQuery"), {index}, true)) return true;
    DiagnoseTextSetzen(QStringLiteral("Fehler bei CREATE UNIQUE INDEX"));
    ProtokollListe(DiagnoseText, {index});
    return false;
}

// True means that the old records are gone, by a drop or, if that is refused, by a DELETE that
// leaves the empty table.
bool TADOBatchMove::VorhandeneTabelleLoeschen(TDatenmenge* ziel) {
    // Once per run: after the first success the table may hold newly copied records, and a second
    // call must not remove them.
    if (TabelleGeloescht) return true;
    if (!TabelleVorhanden(ziel)) return true;
    ziel->Close();
    TVerbindung* v = ziel->Verbindung();
    const QString name = NameSQL(v, ziel->TableName);
    // Inside a transaction the caller holds on PostgreSQL, a failed drop would end it: the
    // drop gets a savepoint there (outside a transaction the savepoint fails harmlessly).
    const bool pg = IstPostgreSQL(v);
    QSqlQuery punkt(v->Datenbank());
    const bool gesichert = pg && punkt.exec(QStringLiteral("SAVEPOINT kxv_loeschen"));
    // Firebird refuses a drop only when it commits it: the table is looked for again.
    if (BatchSQLProtokoll(v, QStringLiteral("FDESTADOQuery"), {QStringLiteral("drop table ") + name}, false) &&
        !TabelleVorhanden(ziel)) {
        TabelleGeloescht = true;
        return true;
    }
    // Takes back only the failed drop. Without it PostgreSQL would refuse each further statement
    // of the caller's transaction, the DELETE below included.
    if (gesichert) punkt.exec(QStringLiteral("ROLLBACK TO SAVEPOINT kxv_loeschen"));
    const QString loeschen = QStringLiteral("DELETE FROM ") + name;
    if (BatchSQLProtokoll(v, QStringLiteral("FDESTADOQuery"), {loeschen}, false)) {
        TabelleGeloescht = true;
        return true;
    }
    DiagnoseTextSetzen(QStringLiteral("Fehler beim löschen von ") + ziel->TableName);
    ProtokollListe(QStringLiteral("VorhandeneTabelleLoeschen ") + ziel->TableName, {loeschen});
    return false;
}

// Counts the source's records for the progress display and for ExportEnde. Each early return
// leaves ExportCount at -1, which stands for an unknown number.
void TADOBatchMove::InitExport(TDatenmenge* datenmenge) {
    WorkCount = 0;
    ExportCount = -1;
    TVerbindung* v = datenmenge ? datenmenge->Verbindung() : nullptr;
    QString fehler;
    if (!Oeffnen(v, fehler)) return;
    QSqlQuery q(v->Datenbank());
    q.setForwardOnly(true);
    // The source's own statement is wrapped as a subquery, so its filter counts as well. The alias
    // is there because several databases demand a name for a subquery in FROM.
    if (!q.prepare(QStringLiteral("SELECT COUNT(*) FROM (") + datenmenge->AuswahlText() +
                   QStringLiteral(") kxv_anzahl")))
        return;
    // Bound in list order, which must match the order of the question marks in the filter.
    for (const QVariant& w : datenmenge->FilterWerte) q.addBindValue(w);
    if (q.exec() && q.next()) ExportCount = Integer(q.value(0).toLongLong());
    ProgrammprotokollSchritt(datenmenge->Name + StringTabellenText("-Satzanzahl:") + QString::number(ExportCount));
}

// Each call counts one record, so it may be called only once per record. With ExportCount 3 the
// first three calls return false and the fourth true; with -1 it never ends the loop.
bool TADOBatchMove::ExportEnde() {
    ++WorkCount;
    return ExportCount >= 0 && WorkCount > ExportCount;
}

// Besides answering, it switches the insert off for the rest of the transfer when the number of
// values does not match the prepared columns.
bool TADOBatchMove::InsertMoeglich() {
    if (InsertValueAnzahl == InsertParameterAnzahl && InsertValueAnzahl > 0) return true;
    InsertNutzen = false;
    BatchProtokollAusgabe(QStringLiteral("Insert über SQL nicht möglich"),
                          QStringLiteral("Parameter: %1 Values: %2").arg(InsertParameterAnzahl).arg(InsertValueAnzahl),
                          false);
    return false;
}

bool TADOBatchMove::ADOTableDatafromQuery(TDatenmenge* ziel, TDatenmenge* quelle) {
    ZaehlerStatusText(StringTabellenText("Datenimport wird vorbereitet, bitte warten..."));
    // The destructor clears the status text on each way out of the method, exceptions included.
    struct Ende {
        ~Ende() { StatusTextLoeschen(); }
    } ende;
    // Only the structure was wanted, and the create step has already made it.
    if (BatchTabelleStrukturAnlegen) return true;
    LaufendeImportNummer = 0;
    if (!ziel || !quelle) return false;
    // The set-based way needs a query, one shared connection and no filter values, because its
    // statement is run without bound parameters. If it returns false, the records go one by one.
    if (quelle->Art != TDatenmengenArt::Tabelle && !BatchEinzelSatzImport &&
        quelle->FilterWerte.isEmpty() && GleicheVerbindung(quelle->Verbindung(), ziel->Verbindung()) &&
        MengenUebertragung(ziel, quelle))
        return true;
    return SatzUebertragung(ziel, quelle, false);
}

// False means that nothing was copied this way and the caller should go record by record; it is
// not yet a failure of the import.
bool TADOBatchMove::MengenUebertragung(TDatenmenge* ziel, TDatenmenge* quelle) {
    TVerbindung* v = ziel->Verbindung();
    const TADOConnectionType art = ADOVerbindungsTyp(v);
    const bool vorhanden = TabelleVorhanden(ziel);
    // Only Access, SQL Server and Oracle get a statement that creates the table itself.
    if (!vorhanden && !IstKopfKind(art)) return false;
    ziel->Close();
    const QString tabelle = NameSQL(v, TabellenNameAusDatei(ziel->TableName));
    // The statement would store a value that does not convert as given (SQLite) or refuse the
    // whole copy: such a source goes record by record, where the value becomes null with its
    // protocol line.
    QSqlRecord zielFelder;
    QString fehler;
    if (vorhanden && (!LeerStruktur(v, TabellenNameAusDatei(ziel->TableName), zielFelder, fehler) ||
                      !BatchMengeUmwandelbar(v, quelle->AuswahlText(), zielFelder)))
        return false;
    const QString text = BatchMengenText(art, tabelle, quelle->AuswahlText(), !vorhanden);
    // The count before the statement is needed when the driver does not report the affected
    // records: 100 before and 140 after give 40 moved.
    const Integer vorher = vorhanden ? ZielTabelleSatzAnzahl() : 0;
    int betroffen = -1;
    // An error is shown to the user only when the table was to be created. For an existing target
    // it is just logged, as the record transfer follows.
    if (!BatchSQLProtokoll(v, QStringLiteral("ADOTableDatafromQuery"), {text}, !vorhanden, &betroffen)) {
        ProtokollListe(vorhanden ? QStringLiteral("ADOTableDatafromQuery mit INSERT INTO")
                                 : QStringLiteral("ADOTableDatafromQuery mit INTO"),
                       {text});
        return false;
    }
    MovedCount += betroffen >= 0 ? betroffen : ZielTabelleSatzAnzahl() - vorher;
    return true;
}

// May be called for each record: an open dataset is kept, and one that was closed at a commit is
// opened again.
bool TADOBatchMove::ZielZumAnhaengen(TLauf& lauf) {
    if (lauf.zielMenge && lauf.zielMenge->Active()) return true;
    // The target opened for appends only: no record is read.
    lauf.zielMenge = std::make_unique<TDatenmenge>(TDatenmengenArt::Tabelle, QStringLiteral("ZielTable"));
    lauf.zielMenge->Connection = lauf.ziel;
    lauf.zielMenge->TableName = lauf.zielTabelle;
    lauf.zielMenge->Filter = QStringLiteral("1=0");
    lauf.zielMenge->Modus.LockType = ltOptimistic;
    try {
        lauf.zielMenge->Open();
        return true;
    } catch (const Exception& e) {
        BatchProtokollAusgabe(QString(), QStringLiteral("Zieltabelle kann nicht geöffnet werden"), false);
        BatchProtokollAusgabe(QString(), e.Message(), false);
        return false;
    }
}

// Chooses the columns to insert and prepares the statement once for all records. False means that
// the dataset appends must do the work.
bool TADOBatchMove::EinfuegenVorbereiten(TLauf& lauf) {
    // If the target's structure has no fields, the source's own fields serve as the column list.
    const QSqlRecord& kandidaten = lauf.zielFelder.isEmpty() ? lauf.quellFelder : lauf.zielFelder;
    const QString sprache = SQLServerSpracheText(lauf.quelle->Verbindung());
    if (!sprache.isEmpty()) QSqlQuery(lauf.ziel->Datenbank()).exec(sprache);
    lauf.spalten.clear();
    lauf.platzhalter.clear();
    lauf.quellIndex.clear();
    lauf.zielTyp.clear();
    for (int i = 0; i < kandidaten.count(); ++i) {
        const QSqlField f = kandidaten.field(i);
        // The database fills counters and read-only columns itself, and an insert that names them
        // could be refused.
        if (f.isAutoValue() || f.isReadOnly() || !FeldKopierbar(f.name())) continue;
        const int q = FeldIndex(lauf.quellFelder, f.name());
        if (q < 0) continue;
        lauf.platzhalter << BatchPlatzhalter(lauf.spalten.size());
        lauf.spalten << f.name();
        lauf.quellIndex << q;
        lauf.zielTyp << f.metaType();
    }
    lauf.einfuegen = std::make_unique<QSqlQuery>(lauf.ziel->Datenbank());
    // The column test comes first, because an insert without columns would be no valid statement;
    // only a real prepare error is logged.
    if (lauf.spalten.isEmpty() ||
        !lauf.einfuegen->prepare(BatchEinfuegeText(lauf.ziel, lauf.zielTabelle, lauf.spalten))) {
        if (!lauf.spalten.isEmpty())
            BatchProtokollAusgabe(QStringLiteral("Insert über SQL nicht möglich"),
                                  FehlerText(lauf.einfuegen->lastError()), false);
        return false;
    }
    return true;
}

// Binds one record to the prepared insert and counts the values for InsertMoeglich. A value that
// does not convert is bound as null and logged with its record number, column and text.
void TADOBatchMove::ParameterFuellen(TLauf& lauf, const QSqlRecord& satz) {
    InsertValueAnzahl = 0;
    for (qsizetype i = 0; i < lauf.spalten.size(); ++i) {
        bool ok = true;
        const QVariant wert = satz.value(lauf.quellIndex[i]);
        // By its name, built once: binding by number would build the name for every value.
        lauf.einfuegen->bindValue(lauf.platzhalter[i], BatchWert(wert, lauf.zielTyp[i], ok));
        if (!ok) {
            BatchProtokollAusgabe(QStringLiteral("Wert nicht übertragbar"),
                                  QStringLiteral("%1|%2 = %3").arg(LaufendeImportNummer)
                                      .arg(BezeichnerBereinigenStandard(lauf.spalten[i]), wert.toString()),
                                  false);
            // Remembers the record, so that SatzAnhaengen does not log the same values again if
            // the insert then fails.
            lauf.gemeldeterSatz = LaufendeImportNummer;
        }
        ++InsertValueAnzahl;
    }
}

// Appends one record through the dataset, the slower way used when the insert cannot work. A
// failed record is counted and listed, and the transfer goes on with the next one.
bool TADOBatchMove::SatzAnhaengen(TLauf& lauf, const QSqlRecord& satz) {
    TDatenmenge& ziel = *lauf.zielMenge;
    const QStringList zielNamen = ziel.FeldNamen();
    QString label;
    try {
        ziel.Append();
        for (int i = 0; i < satz.count(); ++i) {
            int j = i < lauf.karte.size() ? lauf.karte[i] : -1;
            // In a table append the value goes to the same position i, not to the place found by
            // name; the map only decides whether the field is copied at all.
            if (lauf.tabellenAnhang) j = j >= 0 ? i : -1;
            if (j < 0 || j >= zielNamen.size()) {
                DiagnoseTextSetzen(QStringLiteral("ungültige Feldzuweisung"));
                continue;
            }
            const QVariant wert = satz.value(i);
            // The first value that is not blank names the record in the error list.
            if (label.isEmpty() && !wert.toString().isEmpty()) label = wert.toString();
            // A null is not set, so the field stays as Append left it.
            if (wert.isNull()) continue;
            bool ok = true;
            const QVariant umgewandelt =
                j < lauf.zielFelder.count()
                    ? BatchWert(wert, lauf.zielFelder.field(j).metaType(), ok)
                    : wert;
            if (ok) {
                ziel.WertSetzen(zielNamen[j], umgewandelt);
            } else if (lauf.gemeldeterSatz != LaufendeImportNummer) {
                // Left null; said once (the insert statement may have said it for this record).
                BatchProtokollAusgabe(
                    QStringLiteral("Wert nicht übertragbar"),
                    QStringLiteral("%1|%2 = %3")
                        .arg(LaufendeImportNummer)
                        .arg(BezeichnerBereinigenStandard(zielNamen[j]), wert.toString()),
                    false);
            }
        }
        ziel.Post();
        ++MovedCount;
        return true;
    } catch (const Exception& e) {
        // Discards the half-filled record, so the dataset is ready for the next Append.
        ziel.Cancel();
        ++ProblemCount;
        BatchFehlerListe << (lauf.tabellenAnhang ? QStringLiteral("ADObatchmoveTabletoTable")
                                                 : QStringLiteral("Fehler bei ") + label) +
                                QStringLiteral("\r\n") + e.Message();
        return false;
    }
}

// Prepares everything the loop needs: the target's structure, the record count, the reader, the
// source's fields and the insert. The target must exist by now, since this way does not create it.
bool TADOBatchMove::SatzUebertragung(TDatenmenge* ziel, TDatenmenge* quelle, bool tabellenAnhang) {
    TLauf lauf;
    lauf.ziel = ziel->Verbindung();
    lauf.zielTabelle = TabellenNameAusDatei(ziel->TableName);
    lauf.tabellenAnhang = tabellenAnhang;
    ziel->Close();
    QString fehler;
    if (!LeerStruktur(lauf.ziel, lauf.zielTabelle, lauf.zielFelder, fehler)) {
        BatchProtokollAusgabe(QStringLiteral("Fehler beim Öffnen der Zieltabelle"), fehler, true);
        return false;
    }
    // Counted before reading: a server may hand out the rows one by one, and no other
    // statement may run on the reading connection meanwhile.
    InitExport(quelle);
    lauf.quelle = VorwaertsKopie(quelle);
    TVerbindung* qv = quelle->Verbindung();
    // On a server the rows may still be arriving while inserts or single lookups run, and one
    // connection need not carry both. The reader therefore gets its own when it shares the
    // target's connection or when each record is looked up.
    if (IstServerDatenbank(qv) && (GleicheVerbindung(qv, lauf.ziel) || BatchEinzelSatzImport)) {
        // The suffix gives the second connection a name of its own; the login and further
        // properties are copied from the first.
        lauf.leseVerbindung = std::make_unique<TVerbindung>(qv->ConnectionString, qv->Name + QStringLiteral("_LESEN"));
        lauf.leseVerbindung->Benutzer = qv->Benutzer;
        lauf.leseVerbindung->Passwort = qv->Passwort;
        lauf.leseVerbindung->ZusatzEigenschaften = qv->ZusatzEigenschaften;
        lauf.leseVerbindung->ConnectionTimeout = qv->ConnectionTimeout;
        // Only a pointer is handed over; `lauf` owns the connection and keeps it for the whole
        // transfer.
        lauf.quelle->Connection = lauf.leseVerbindung.get();
    }
    DiagnoseTextSetzen(BatchEinzelSatzImport ? QStringLiteral("Einzelnen Datensatz importieren")
                                             : ADOEinstellungenText(lauf.quelle.get()));
    try {
        lauf.quelle->Open();
    } catch (const Exception& e) {
        BatchProtokollAusgabe(QStringLiteral("Fehler beim aktivieren der Quelltabelle"), e.Message(), false);
        return false;
    }
    DestAlias = DataSetAliasName(ziel);
    DiagnoseTextSetzen(DestAlias + u'-' + lauf.zielTabelle);
    // The values come from the source, or with single-record import from its lookup.
    auto werte = [&](QSqlRecord& satz) {
        // In the normal case the reader's present record is the record to write, and this cannot
        // fail.
        if (!BatchEinzelSatzImport) {
            satz = lauf.quelle->Record();
            return true;
        }
        qquelle.Close();
        // The reader returns only the key in this mode; its first column is the value for the
        // filter's question mark.
        qquelle.FilterWerte = {lauf.quelle->Record().value(0).toString()};
        try {
            qquelle.Open();
            satz = qquelle.Record();
            // Being at the end right after opening means that no record has this key; the loop
            // then counts a problem and goes on.
            return !qquelle.Eof();
        } catch (const Exception&) {
            BatchProtokollAusgabe(QString(), QStringLiteral("Einzelsatzabfrage nicht möglich"), false);
            return false;
        }
    };
    QSqlRecord satz;
    if (BatchEinzelSatzImport) {
        qquelle.Filter = QStringLiteral("1=2");
        if (!SourceFelderAbfragen()) {
            BatchProtokollAusgabe(QString(), QStringLiteral("Einzelsatzabfrage kann nicht intialisiert werden"), false);
            return false;
        }
        lauf.quellFelder = qquelle.Record();
        // SourceFelderAbfragen left the filter at "1=2"; without this line each lookup would find
        // nothing.
        qquelle.Filter = NameSQL(qquelle.Verbindung(), ImportIdentFeld) + QStringLiteral(" = ?");
    } else {
        lauf.quellFelder = lauf.quelle->Record();
    }
    if (quelle->Art == TDatenmengenArt::Tabelle) SourceTableName = quelle->TableName;
    for (int i = 0; i < lauf.quellFelder.count(); ++i) {
        const int j = FeldIndex(lauf.zielFelder, lauf.quellFelder.fieldName(i));
        // Fields without a partner in the target, and those that meet a counter there, get -1 and
        // are skipped when appending.
        lauf.karte << (j >= 0 && !lauf.zielFelder.field(j).isAutoValue() ? j : -1);
    }
    DiagnoseTextSetzen(QStringLiteral("Länge FeldListe: ") + QString::number(lauf.karte.size()));
    InsertNutzen = true;
    // 0 stands for no usable insert, whether no column matched or the prepare failed.
    InsertParameterAnzahl = EinfuegenVorbereiten(lauf) ? Integer(lauf.spalten.size()) : 0;
    if (InsertParameterAnzahl < 1) {
        InsertNutzen = false;
        // With neither insert nor append possible there is no way to write, so it stops before the
        // first record is read.
        if (!ZielZumAnhaengen(lauf)) return false;
    }
    return SatzSchleife(lauf, werte);
}

// Moves the records from the reader to the target in steps of one transaction each. `werte`
// delivers the record to write, which hides whether it comes from the reader or from a lookup.
bool TADOBatchMove::SatzSchleife(TLauf& lauf, const std::function<bool(QSqlRecord&)>& werte) {
    QSqlDatabase db = lauf.ziel->Datenbank();
    // Our own transaction per progress step; a transaction the caller holds stays the caller's.
    auto beginnen = [&] {
        lauf.transaktion = db.transaction();
        // Savepoints are used only inside a transaction started here, and only on PostgreSQL,
        // where one failed statement blocks the rest of the transaction.
        lauf.sicherungspunkt = lauf.transaktion && IstPostgreSQL(lauf.ziel);
    };
    auto festschreiben = [&] {
        // A refused commit is logged and rolled back, so the connection is free for the next
        // transaction.
        if (lauf.transaktion && !db.commit()) {
            BatchProtokollAusgabe(QStringLiteral("ADOTableDatafromQuery"), FehlerText(db.lastError()), false);
            db.rollback();
        }
        lauf.transaktion = false;
        // The appends' dataset keeps the records it posted: started afresh with each step.
        if (lauf.zielMenge && lauf.zielMenge->Active()) lauf.zielMenge->Close();
    };
    // One statement that may fail without ending a PostgreSQL transaction.
    auto gesichert = [&](const auto& schritt) {
        // Without a savepoint the step simply runs. The step must report failure by its return
        // value, because only false leads to the rollback.
        if (!lauf.sicherungspunkt) return schritt();
        QSqlQuery punkt(db);
        punkt.exec(QStringLiteral("SAVEPOINT kxv_satz"));
        const bool ok = schritt();
        if (!ok) punkt.exec(QStringLiteral("ROLLBACK TO SAVEPOINT kxv_satz"));
        return ok;
    };
    const Integer n = ExportCount;
    const QString text = StringTabellenText("Daten werden übertragen, bitte warten...") + u'-' + lauf.zielTabelle;
    FortschrittStarten(n, text);
    // Reported (and Esc tested) at least every 100 records; written in transactions of a
    // batch of records (at least one progress step), so the disk is not synced for every
    // step, and at an abort what was written is kept.
    const Integer schritt = std::min(FortschrittSchrittweite(n), 100);
    // With a progress step of 2000, `schritt` is 100 and this is 50000; with a progress step of
    // 80000 it is 80000.
    const Integer transaktionsSchritt =
        std::max({schritt, Integer(FortschrittSchrittweite(n)), kSaetzeJeTransaktion});
    LaufBalkenProgress(text, 0);
    beginnen();
    bool ergebnis = true;
    QSqlRecord satz;
    for (; !lauf.quelle->Eof(); lauf.quelle->Next()) {
        // Limits a table append to the records counted beforehand, so rows that appear while
        // reading, as when a table is appended to itself, do not keep the loop going.
        if (lauf.tabellenAnhang && ExportEnde()) break;
        ++LaufendeImportNummer;
        if (LaufendeImportNummer % schritt == 0) {
            LaufBalkenProgress(text, schritt);
            // Leaves the loop but not the method: the commit below still runs, and the abort is
            // reported through ADOBatchErfolgreich, not through the return value.
            if (BenutzerAbbruch()) {
                ADOBatchErfolgreich = false;
                break;
            }
        }
        // The change comes before the record is written: with a step of 50000 the first
        // transaction holds records 1 to 49999, and number 50000 opens the next.
        if (LaufendeImportNummer % transaktionsSchritt == 0) {
            festschreiben();
            beginnen();
        }
        BatchEinzelSatzImportOK = true;
        // One record that cannot be fetched counts as a problem and does not end the transfer.
        if (!werte(satz)) {
            ++ProblemCount;
            continue;
        }
        if (InsertNutzen) {
            ParameterFuellen(lauf, satz);
            if (InsertMoeglich()) {
                if (gesichert([&] { return lauf.einfuegen->exec(); })) {
                    ++MovedCount;
                    continue;
                }
                // The first refused insert switches all further records to the appends. The
                // present record is not lost: it falls through and is tried again below, where its
                // own error is recorded.
                InsertNutzen = false;
                const QString grund = FehlerText(lauf.einfuegen->lastError());
                QStringList zeilen{grund};
                for (qsizetype i = 0; i < lauf.spalten.size(); ++i)
                    zeilen << QStringLiteral("%1|%2 = %3").arg(i + 1).arg(
                        BezeichnerBereinigenStandard(lauf.spalten[i]),
                        satz.value(lauf.quellIndex[i]).toString());
                ProtokollListe(QStringLiteral("Insert über SQL nicht möglich"), zeilen);
            }
        }
        // If the target cannot be opened, no later record could be written either, so the transfer
        // ends with false. The records written so far are still committed.
        if (!ZielZumAnhaengen(lauf)) {
            ++ProblemCount;
            ergebnis = false;
            break;
        }
        // The result needs no check, as SatzAnhaengen keeps the counters itself; the return value
        // only tells `gesichert` whether to roll back to the savepoint.
        gesichert([&] { return SatzAnhaengen(lauf, satz); });
    }
    // Reached from the normal end and from each break, so the last, partly filled transaction is
    // committed as well.
    festschreiben();
    FortschrittBeenden();
    return ergebnis;
}
