/*
 * Gives the English edition's report database its data access: characteristic values, reports with
 * their positions, lines and cells, memo texts, and import or export files. The shared data module
 * is created once the alias passes its test, and its creation also sets the server kind that
 * decides how new rows get their number. Statements are built as text with `?` for the values and
 * pass through a few local helpers, which open the connection, bind, run and log failures.
 * Deleting works from the dependent rows upwards, since lines and cells are found only through
 * their position's code. Table contents are stored one row per cell and put together again from
 * column and row numbers.
 */
#include "kwbdatenmodul.h"

#include "aliasregister.h"
#include "auswahldialoge.h"
#include "dateiverbindung.h"
#include "datumtext.h"
#include "kwbbasis.h"
#include "kwbtabellen.h"
#include "meldung.h"
#include "nachrichten.h"
#include "protokoll.h"
#include "schaddatenmodul.h"
#include "sqlnamen.h"
#include "stichprobendienste.h"
#include "textcodec.h"
#include "verbindungsarten.h"
#include "werkzeuge.h"
#include "zahlentext.h"

#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

// Holds the result of the last successful `KWBAliasArt`: 0 other, 1 Oracle, 2 SQL Server, 3 Access
// or SQLite. A failed alias check leaves the earlier value standing.
Integer KWBServerArt = 0;
// Set by `KWBGridWerteSpeichern` after a failed insert. While it is true, further tables are
// refused at once, so one broken database does not bring an error box for each table.
bool KWBZellenSpeichernAus = false;
// The one shared instance: set by `KWBDatenmodulAnlegen`, set back to null by the destructor.
Tkwb_DataModule* kwb_DataModule = nullptr;

namespace {

// The folder the transfer dialog starts in (the last choice).
QString TransferOrdner;

QString N(const TVerbindung* v, const char* name) {
    return NameSQL(v, QString::fromLatin1(name));
}

// Prepares and runs a statement with its values; on failure the statement and the reason go
// to the protocol under `kontext`.
bool Ausfuehren(QSqlQuery& q, const QString& sql, const QVariantList& werte,
                const QString& kontext) {
    // Values are bound by position, so `werte` must follow the order of the `?` in the statement.
    // When preparing fails nothing is bound or run. The query belongs to the caller, who can still
    // read its `lastError()` afterwards.
    bool ok = q.prepare(sql);
    if (ok) {
        for (const QVariant& w : werte)
            q.addBindValue(w);
        ok = q.exec();
    }
    if (!ok) ProtokollListe(kontext, {sql, q.lastError().text()});
    return ok;
}

// A null connection counts as not open, and the reason for a failed opening is dropped here. This
// runs before each statement, also inside the transaction of `KWBReportLoeschen`, so `Oeffnen` has
// to leave an already open connection as it is.
bool Offen(TVerbindung* v) {
    QString fehler;
    return v && v->Oeffnen(fehler);
}

// The value of the first row's first column, or an invalid value.
QVariant EinWert(TVerbindung* v, const QString& sql, const QVariantList& werte,
                 const QString& kontext, bool* ok = nullptr) {
    // `ok` tells whether the statement ran, not whether a row was found: no row gives an invalid
    // value with `ok` true. Callers without `ok` cannot tell a failure from a missing row.
    if (ok) *ok = false;
    if (!Offen(v)) return {};
    QSqlQuery q(v->Datenbank());
    if (!Ausfuehren(q, sql, werte, kontext)) return {};
    if (ok) *ok = true;
    return q.next() ? q.value(0) : QVariant();
}

// The number of rows a statement changed; -1 on failure.
int Aendern(TVerbindung* v, const QString& sql, const QVariantList& werte, const QString& kontext) {
    // Callers choose their own test on the result: `>= 0` accepts a statement that matched no row,
    // `> 0` demands that at least one row changed.
    if (!Offen(v)) return -1;
    QSqlQuery q(v->Datenbank());
    if (!Ausfuehren(q, sql, werte, kontext)) return -1;
    return q.numRowsAffected();
}

QString Kennwerte(const TVerbindung* v) {
    return N(v, KWB_KENNWERTE);
}

} // namespace

QString KWBAliasName() {
    return ReportAliasName();
}

bool KWBAliasPruefen(bool meldung) {
    const QString alias = KWBAliasName();
    // The `&&` keeps the connection test from running for an alias that is not registered.
    if (AliasVorhanden(alias) && AliasVerbindungTesten(alias, false)) return true;
    if (meldung)
        Meldung(QStringLiteral("Alias für Dozaze-RUZ ") + alias + QStringLiteral("\r\n") +
                    QStringLiteral("existiert nicht oder ist falsch konfiguriert"),
                1);
    return false;
}

// These numbers steer other code: 1 makes `KWBAutoIdent` compute row numbers itself, and the
// column descriptions are written according to the same kinds. Changing a number here means
// changing those places too.
Integer KWBBeschreibungsArt(const TVerbindung* v) {
    if (IstOracle(v)) return 1;
    if (IstSQLServer(v)) return 2;
    if (IstAccess(v) || IstSQLite(v)) return 3;
    return 0;
}

// Checks the alias with a message to the user, then stores the kind in `KWBServerArt` as well as
// returning it. On failure it returns 0 without touching the stored value.
Integer KWBAliasArt() {
    if (!KWBAliasPruefen(true)) return 0;
    KWBServerArt = KWBBeschreibungsArt(ADOAliasVerbindung(KWBAliasName()));
    return KWBServerArt;
}

Tkwb_DataModule::Tkwb_DataModule(TVerbindung* verbindung) : Verbindung(verbindung) {}

Tkwb_DataModule::~Tkwb_DataModule() {
    // Clearing the global here means that every deletion of the module, by whatever route, leaves
    // no dangling pointer. `KWBDatenmodulFreigeben` relies on it.
    kwb_DataModule = nullptr;
}

bool KWBDatenmodulAnlegen() {
    // Repeated calls are harmless: an existing module is kept and the alias is not tested again.
    if (kwb_DataModule) return true;
    // The silent check comes first, so an unusable alias ends here without a message;
    // `KWBAliasArt` below would show one.
    if (!KWBAliasPruefen(false)) return false;
    // Called for its side effect: `KWBServerArt` has to match the database before rows are
    // inserted through the module.
    KWBAliasArt();
    kwb_DataModule = new Tkwb_DataModule(ADOAliasVerbindung(KWBAliasName()));
    return true;
}

void KWBDatenmodulFreigeben() {
    if (!kwb_DataModule) return;
    // The connection is closed while the module still exists, because the pointer to it is reached
    // through the module. Only closing happens here; the connection object itself is not deleted.
    if (kwb_DataModule->Verbindung) kwb_DataModule->Verbindung->Schliessen();
    delete kwb_DataModule;
}

QString KWBAutoIdentSQL(const TVerbindung* v, const QString& tabelle, const QString& feld) {
    return QStringLiteral("SELECT MAX(") + NameSQL(v, feld) + QStringLiteral(") FROM ") +
           NameSQL(v, tabelle);
}

Integer KWBAutoIdent(TVerbindung* v, Integer serverArt, const QString& tabelle,
                     const QString& feld) {
    // Only Oracle (1) gets a computed number. For the other kinds 0 means "no number", and
    // `KWBZeileEinfuegen` then leaves the column out so that the database supplies it.
    if (serverArt != 1) return 0;
    bool ok = false;
    const QVariant max =
        EinWert(v, KWBAutoIdentSQL(v, tabelle, feld), {}, QStringLiteral("KWBAutoIdent"), &ok);
    // On an empty table MAX yields NULL, which converts to 0, so the first row gets 1; with a
    // highest number of 41 the next is 42.
    return ok ? Integer(max.toLongLong()) + 1 : 1;
}

bool KWBZeileEinfuegen(TVerbindung* v, Integer serverArt, const QString& tabelle,
                       const QString& identFeld, const QList<QPair<QString, QVariant>>& werte,
                       const QString& kontext) {
    // Works on a copy, so the caller's list stays without the number column and can be used again.
    QList<QPair<QString, QVariant>> alle = werte;
    const Integer ident = KWBAutoIdent(v, serverArt, tabelle, identFeld);
    // `werte` must not contain `identFeld` itself, or on Oracle the column would be named twice in
    // the statement.
    if (ident > 0) alle.prepend({identFeld, ident});
    QStringList spalten, platz;
    QVariantList daten;
    // Names, placeholders and values grow in the same pass, which keeps the three lists in step.
    // Two pairs plus an Oracle number give three columns, three `?` and three values, the number
    // first.
    for (const auto& [spalte, wert] : alle) {
        spalten << NameSQL(v, spalte);
        platz << QStringLiteral("?");
        daten << wert;
    }
    const QString sql = QStringLiteral("INSERT INTO ") + NameSQL(v, tabelle) +
                        QStringLiteral(" (") + spalten.join(u',') + QStringLiteral(") VALUES (") +
                        platz.join(u',') + u')';
    // Success means the statement ran; -1 is the failure mark of `Aendern`.
    return Aendern(v, sql, daten, kontext) >= 0;
}

namespace {

// One column of the characteristic value `code`.
QVariant KennwertSpalte(TVerbindung* v, const char* spalte, const QString& code,
                        const QString& kontext, bool* ok = nullptr) {
    // The code is compared as it was passed in, without the trimming and upper case that
    // `KWB_KennwertSuchen` applies.
    return EinWert(v,
                   QStringLiteral("SELECT ") + N(v, spalte) + QStringLiteral(" FROM ") +
                       Kennwerte(v) + QStringLiteral(" WHERE ") + N(v, "kwb_kw_kennung") +
                       QStringLiteral(" = ?"),
                   {code}, kontext, ok);
}

} // namespace

QString KWBezeichnungAbfragen(TVerbindung* v, const QString& code) {
    bool ok = false;
    const QVariant w =
        KennwertSpalte(v, "kwb_kw_bezeichnung", code, QStringLiteral("KWBezeichnungAbfragen"), &ok);
    return ok ? w.toString() : QStringLiteral("Unbekannter Kennwert");
}

QStringList KWBeschreibungAbfragen(TVerbindung* v, const QString& code) {
    const QVariant w =
        KennwertSpalte(v, "kwb_kw_beschreibung", code, QStringLiteral("KWBeschreibungAbfragen"));
    // An empty list stands for a NULL description, an unknown code and a failed query alike.
    return w.isNull() ? QStringList() : TextInZeilen(w.toString());
}

Extended KWSollwert(TVerbindung* v, const QString& code) {
    const QVariant w = KennwertSpalte(v, "kwb_kw_sollwert", code, QStringLiteral("KWSollwert"));
    // 0 is returned for a NULL target, an unknown code and a failed query as well as for a stored
    // 0; callers cannot tell these apart.
    return w.isNull() ? Extended(0) : Extended(w.toDouble());
}

bool KWB_KennwertSuchen(TVerbindung* v, const QString& code, Integer ident) {
    // Both sides are compared in upper case, and the searched code is also trimmed: " ab1 "
    // becomes "AB1" and finds a stored "Ab1".
    const QString kennung = code.trimmed().toUpper();
    bool ok = false;
    const QVariant w = EinWert(v,
                               QStringLiteral("SELECT COUNT(*) FROM ") + Kennwerte(v) +
                                   QStringLiteral(" WHERE UPPER(") + N(v, "kwb_kw_kennung") +
                                   QStringLiteral(") = ?"),
                               {kennung}, QStringLiteral("KWB_KennwertSuchen"), &ok);
    if (ok && w.toLongLong() > 0) return true;
    // The second search, by number, runs only when the first statement worked but found nothing,
    // and only for a positive `ident`. Passing 0 restricts the search to the code.
    return ok && ident > 0 &&
           SuchQueryAbfrage(v, QString::fromLatin1(KWB_KENNWERTE), QStringLiteral("kwb_kw_ident"),
                            ident);
}

bool SuchQueryAbfrage(TVerbindung* v, const QString& tabelle, const QString& feld,
                      const QVariant& wert) {
    const QVariant w =
        EinWert(v,
                QStringLiteral("SELECT COUNT(*) FROM ") + NameSQL(v, tabelle) +
                    QStringLiteral(" WHERE ") + NameSQL(v, feld) + QStringLiteral(" = ?"),
                {wert}, QStringLiteral("SuchQueryAbfrage"));
    // A failed query gives an invalid value, which converts to 0, so false means "not found" or
    // "could not be asked".
    return w.toLongLong() > 0;
}

bool SelectAllKW(TVerbindung* v, bool aktiv) {
    // There is no WHERE: the flag is set or cleared on every characteristic value. A table without
    // rows still counts as success, since 0 is not below 0.
    const QString sql = QStringLiteral("UPDATE ") + Kennwerte(v) + QStringLiteral(" SET ") +
                        N(v, "kwb_kw_aktiv") + QStringLiteral(" = ?");
    if (Aendern(v, sql, {aktiv}, QStringLiteral("SelectAllKW")) >= 0) return true;
    DatenbankFehlerZeigen(QStringLiteral("SelectAllKW: ") + sql);
    return false;
}

QStringList KWBReportPositionen(TVerbindung* v, const QString& reportCode) {
    QStringList codes;
    if (!Offen(v)) return codes;
    QString sql = QStringLiteral("SELECT ") + N(v, "kwb_rp_kennung") + QStringLiteral(" FROM ") +
                  N(v, KWB_REPORTPOSITIONEN);
    QVariantList werte;
    // An empty report code drops the condition and returns the positions of all reports.
    if (!reportCode.isEmpty()) {
        sql += QStringLiteral(" WHERE ") + N(v, "kwb_r_kennung") + QStringLiteral(" = ?");
        werte << reportCode;
    }
    sql += QStringLiteral(" ORDER BY ") + N(v, "kwb_rp_kennung") + QStringLiteral(" ASC");
    QSqlQuery q(v->Datenbank());
    // The caller gets an empty list both here and for a report without positions; the error box is
    // the only difference.
    if (!Ausfuehren(q, sql, werte, QStringLiteral("KWBReportPosAbfrage"))) {
        DatenbankFehlerZeigen(QStringLiteral("KWBReportPosAbfrage: ") + q.lastError().text());
        return codes;
    }
    while (q.next())
        codes << q.value(0).toString();
    return codes;
}

bool KWBPositionZUKennwertVorhanden(TVerbindung* v, const QString& code) {
    return SuchQueryAbfrage(v, QString::fromLatin1(KWB_REPORTPOSITIONEN),
                            QStringLiteral("kwb_kw_kennung"), code);
}

bool KWBPositionZUKennwertLoeschen(TVerbindung* v, const QString& code) {
    // True only when at least one position was removed. No matching position gives false, just as
    // a failure does.
    return Aendern(v,
                   QStringLiteral("DELETE FROM ") + N(v, KWB_REPORTPOSITIONEN) +
                       QStringLiteral(" WHERE ") + N(v, "kwb_kw_kennung") + QStringLiteral(" = ?"),
                   {code}, QStringLiteral("KWBPositionZUKennwertLoeschen")) > 0;
}

bool KWBPositionZUKennwertUpdate(TVerbindung* v, const QString& alt, const QString& neu) {
    // The new code is bound before the old one because SET stands before WHERE in the statement.
    // The result is true only when a position really carried the old code.
    return Aendern(v,
                   QStringLiteral("UPDATE ") + N(v, KWB_REPORTPOSITIONEN) +
                       QStringLiteral(" SET ") + N(v, "kwb_kw_kennung") +
                       QStringLiteral(" = ? WHERE ") + N(v, "kwb_kw_kennung") +
                       QStringLiteral(" = ?"),
                   {neu, alt}, QStringLiteral("KWBPositionZUKennwertUpdate")) > 0;
}

bool ReportPositionszeilenloeschen(TVerbindung* v, const QString& positionCode) {
    bool ok = true;
    // `Aendern` stands left of `&& ok`, so the cells are deleted even if deleting the lines
    // failed, while the failure is still remembered. A position without lines or cells is a
    // success.
    for (const char* tabelle : {KWB_REPORTZEILEN, KWB_REPORTZELLEN})
        ok = Aendern(v,
                     QStringLiteral("DELETE FROM ") + N(v, tabelle) + QStringLiteral(" WHERE ") +
                         N(v, "kwb_rp_kennung") + QStringLiteral(" = ?"),
                     {positionCode}, QStringLiteral("ReportPositionszeilenloeschen")) >= 0 &&
             ok;
    return ok;
}

bool KWBReportLoeschen(TVerbindung* v, const QString& reportCode) {
    if (!Offen(v)) return false;
    StatusTextSetzen(
        QStringLiteral("Report ") + reportCode +
        QStringLiteral(" und alle zugehörigen Datensätze werden gelöscht, bitte warten..."));
    QSqlDatabase db = v->Datenbank();
    // Remembers whether a transaction was started. If the driver refuses one, the deletions still
    // run, each taking effect by itself, and the commit or rollback below is skipped.
    const bool transaktion = db.transaction();
    bool ok = true;
    // The position codes must be read before the positions are deleted, because lines and cells
    // carry only `kwb_rp_kennung`, not the report's code. Here `ok` stands first, so after a
    // failure nothing more is deleted.
    for (const QString& position : KWBReportPositionen(v, reportCode))
        ok = ok && ReportPositionszeilenloeschen(v, position);
    // Positions go before the report itself; both tables are searched by `kwb_r_kennung`.
    for (const char* tabelle : {KWB_REPORTPOSITIONEN, KWB_REPORTE})
        ok = ok &&
             Aendern(v,
                     QStringLiteral("DELETE FROM ") + N(v, tabelle) + QStringLiteral(" WHERE ") +
                         N(v, "kwb_r_kennung") + QStringLiteral(" = ?"),
                     {reportCode}, QStringLiteral("DeleteQuery")) >= 0;
    // `db.rollback() && false` runs the rollback and yields false whatever it returns, so `ok`
    // stays false. A failed commit makes the result false too.
    if (transaktion) ok = ok ? db.commit() : (db.rollback() && false);
    if (!ok) DiagnoseTextSetzen(QStringLiteral("DeleteQuery: ") + reportCode);
    StatusTextSetzen(QString());
    return ok;
}

bool KWBGridWerteSpeichern(TVerbindung* v, Integer serverArt, const TZellenTabelle& tabelle,
                           const QString& name, const QString& positionCode) {
    if (KWBZellenSpeichernAus) return false;
    // A table without a name is stored under "Leer". `ReportPositionToGrid` searches by the name
    // exactly as given, so such a table has to be read back with "Leer".
    const QString kennung = name.isEmpty() ? QStringLiteral("Leer") : name;
    // Each cell becomes one row, empty cells included: 3 columns and 4 rows make 12 inserts.
    for (int zeile = 0; zeile < tabelle.RowCount(); ++zeile)
        for (int spalte = 0; spalte < tabelle.ColCount(); ++spalte) {
            const QString text = tabelle.Zelle(spalte, zeile);
            double zahl = 1;
            // Row 0 and column 0 are treated as headings and get the number 1 even when their text
            // is numeric: "2019" in column 0 stores the text "2019" and the number 1. Cells whose
            // text is not a number get 1 as well, whatever the conversion left in `zahl`.
            if (zeile == 0 || spalte == 0 || !TextInDouble(text, zahl)) zahl = 1;
            const bool ok = KWBZeileEinfuegen(v, serverArt, QString::fromLatin1(KWB_REPORTZELLEN),
                                              QStringLiteral("kwb_c_ident"),
                                              {{QStringLiteral("kwb_c_kennung"), kennung},
                                               {QStringLiteral("kwb_rp_kennung"), positionCode},
                                               {QStringLiteral("kwb_c_col"), spalte},
                                               {QStringLiteral("kwb_c_row"), zeile},
                                               {QStringLiteral("kwb_c_wert"), text.left(200)},
                                               {QStringLiteral("kwb_c_zahl"), zahl}},
                                              QStringLiteral("KWBGridWerteSpeichern"));
            if (!ok) {
                DiagnoseTextSetzen(QString::number(tabelle.ColCount()) + u'|' +
                                   QString::number(tabelle.RowCount()));
                DatenbankFehlerZeigen(QStringLiteral("KWBGridWerteSpeichern: ") + kennung);
                // Set after the first failed cell, so later calls return false immediately and
                // without another error box.
                KWBZellenSpeichernAus = true;
                return false;
            }
        }
    return true;
}

bool ReportPositionToGrid(TVerbindung* v, TZellenTabelle& tabelle, const QString& name,
                          const QString& positionCode) {
    // The table is brought to 2 columns and 1 row before anything can fail, so the caller finds
    // this size whenever false is returned for a missing connection or a failed query.
    tabelle.GroesseSetzen(2, 1);
    if (!Offen(v)) return false;
    const QString sql = QStringLiteral("SELECT ") + N(v, "kwb_c_col") + u',' + N(v, "kwb_c_row") +
                        u',' + N(v, "kwb_c_wert") + QStringLiteral(" FROM ") +
                        N(v, KWB_REPORTZELLEN) + QStringLiteral(" WHERE ") +
                        N(v, "kwb_rp_kennung") + QStringLiteral(" = ? AND ") +
                        N(v, "kwb_c_kennung") + QStringLiteral(" = ?");
    ProtokollListe(QStringLiteral("ReportPositionToGrid"), {sql});
    QSqlQuery q(v->Datenbank());
    if (!Ausfuehren(q, sql, {positionCode, name}, QStringLiteral("ReportPositionToGrid")))
        return false;
    bool gefunden = false;
    while (q.next()) {
        const int spalte = q.value(0).toInt(), zeile = q.value(1).toInt();
        // A damaged row cannot make the table huge: cells beyond a sane size are skipped.
        if (spalte < 0 || zeile < 0 || spalte > 10000 || zeile > 1000000) continue;
        // The size is not stored, so the table grows with the cells read, in whatever order they
        // come. A cell at column 4, row 6 in a table of 2 by 1 makes it 5 by 7; `std::max` keeps
        // the other dimension from shrinking.
        if (spalte >= tabelle.ColCount() || zeile >= tabelle.RowCount())
            tabelle.GroesseSetzen(std::max(tabelle.ColCount(), spalte + 1),
                                  std::max(tabelle.RowCount(), zeile + 1));
        tabelle.ZelleSetzen(spalte, zeile, q.value(2).toString());
        gefunden = true;
    }
    // True needs at least one accepted cell; skipped rows do not count.
    return gefunden;
}

namespace {

QString MemoSQL(const TVerbindung* v, const QString& tabelle, const QString& feld,
                const QString& schluesselFeld) {
    // The first `?` takes the text and the second the key, the order in which
    // `DBMemoAusListeLesen` passes them.
    return QStringLiteral("UPDATE ") + NameSQL(v, tabelle) + QStringLiteral(" SET ") +
           NameSQL(v, feld) + QStringLiteral(" = ? WHERE ") + NameSQL(v, schluesselFeld) +
           QStringLiteral(" = ?");
}

} // namespace

bool DBMemoAusListeLesen(TVerbindung* v, const QStringList& liste, const QString& tabelle,
                         const QString& feld, const QString& schluesselFeld,
                         const QVariant& schluessel) {
    // Only updates: the row with this key must already exist. Without one the result is false, but
    // the diagnosis text is written only for a failed statement (-1).
    const int n = Aendern(v, MemoSQL(v, tabelle, feld, schluesselFeld),
                          {liste.join(QStringLiteral("\r\n")), schluessel},
                          QStringLiteral("DBMemoAusListeLesen"));
    if (n < 0) DiagnoseTextSetzen(QStringLiteral("UPDATE|") + feld);
    return n > 0;
}

bool DBMemoAusDateiLesen(TVerbindung* v, const QString& datei, const QString& tabelle,
                         const QString& feld, const QString& schluesselFeld,
                         const QVariant& schluessel) {
    if (!QFileInfo(datei).isFile()) {
        DiagnoseTextSetzen(datei + QStringLiteral(" existiert nicht!"));
        return false;
    }
    QString text, fehler;
    if (!TextDateiLesen(datei, text, &fehler)) {
        DiagnoseTextSetzen(fehler + u'|' + feld);
        return false;
    }
    // The text is split into lines and joined again with CR LF by `DBMemoAusListeLesen`, so the
    // field gets uniform line ends.
    return DBMemoAusListeLesen(v, TextInZeilen(text), tabelle, feld, schluesselFeld, schluessel);
}

bool DBMemoInDateiSchreiben(TVerbindung* v, const QString& datei, const QString& tabelle,
                            const QString& feld, const QString& schluesselFeld,
                            const QVariant& schluessel) {
    bool ok = false;
    const QVariant w =
        EinWert(v,
                QStringLiteral("SELECT ") + NameSQL(v, feld) + QStringLiteral(" FROM ") +
                    NameSQL(v, tabelle) + QStringLiteral(" WHERE ") + NameSQL(v, schluesselFeld) +
                    QStringLiteral(" = ?"),
                {schluessel}, QStringLiteral("DBMemoInDateiSchreiben"), &ok);
    // Preset for the case that the query itself failed: the diagnosis then starts with "SELECT",
    // while a failed write is meant to put its own reason here. A key without a row is no query
    // failure and is written as empty text.
    QString fehler = QStringLiteral("SELECT");
    if (ok && TextDateiZeilenSchreiben(datei, TextInZeilen(w.toString()), true, &fehler))
        return true;
    DiagnoseTextSetzen(fehler + u'|' + feld);
    return false;
}

QList<QPair<QString, QVariant>> KWBKennwertVorgaben(TDateTime jetzt) {
    // Column and value pairs in the form `KWBZeileEinfuegen` takes. The code and other columns are
    // not among them, so the caller has to add what the row needs beyond these.
    return {{QStringLiteral("kwb_kw_datum"), WertInDatumZeit(jetzt)},
            {QStringLiteral("kwb_kw_minimalwert"), 0.0},
            {QStringLiteral("kwb_kw_maximalwert"), 0.0},
            {QStringLiteral("kwb_kw_aktiv"), true},
            {QStringLiteral("kwb_kw_maxwert_positiv"), false},
            {QStringLiteral("kwb_kw_max_datumsbereich"), false},
            {QStringLiteral("kwb_kw_export_excel"), false},
            {QStringLiteral("kwb_kw_export_word"), false},
            {QStringLiteral("kwb_kw_grafik"), true}};
}

QList<QPair<QString, QVariant>>
KWBReportVorgaben(TDateTime zeit, const QString& computer, const QString& benutzer,
                  const QString& verbunddatei, const QString& verbundalias,
                  const QString& verbundbeschreibung, double llProTag) {
    // The columns are 50 characters long; a long computer or user name is cut, not refused.
    const QString kennung = (computer + u'_' + benutzer + u'_' + DatumZeitText(zeit)).left(50);
    return {{QStringLiteral("kwb_r_kennung"), kennung},
            {QStringLiteral("kwb_r_datum"), WertInDatumZeit(zeit)},
            {QStringLiteral("kwb_r_computer"), computer.left(50)},
            {QStringLiteral("kwb_r_user"), benutzer.left(50)},
            {QStringLiteral("kwb_r_verbunddatei"), verbunddatei},
            {QStringLiteral("kwb_r_verbundalias"), verbundalias.left(50)},
            {QStringLiteral("kwb_r_verbundbeschreibung"), verbundbeschreibung.left(240)},
            {QStringLiteral("kwb_r_ll_pro_tag"), llProTag}};
}

QString TransferDateiFilter() {
    return QStringLiteral("KWB-Reporting-Datenbanken "
                          "(kxv_kwb_report*.sqlite)|kxv_kwb_report*.sqlite|Alle Dateien|*.*");
}

bool TransferDateiDialog(bool import, QString& datei) {
    const QString titel = QStringLiteral("KWB-Datenbank auswählen für ") +
                          (import ? QStringLiteral("Import") : QStringLiteral("Export"));
    const QString wahl =
        DateiverweisDialog(true, titel, TransferDateiFilter(), QString(), TransferOrdner, 0);
    // After a cancelled dialog `datei` and the remembered folder keep their values. The folder is
    // shared by import and export.
    if (wahl.isEmpty()) return false;
    datei = wahl;
    TransferOrdner = QFileInfo(wahl).absolutePath();
    return true;
}

bool TransferDateiAuswahl(std::unique_ptr<TVerbindung>& verbindung, bool import, QString& datei) {
    // The former connection is closed before the dialog opens, so after cancelling it still exists
    // but is closed.
    if (verbindung) verbindung->Schliessen();
    if (!TransferDateiDialog(import, datei)) return false;
    // Our own text for an SQLite file: no user, no password is carried over.
    verbindung = std::make_unique<TVerbindung>(QStringLiteral("Driver=QSQLITE;Database=") +
                                                   VerbindungsTextWertSchreiben(datei),
                                               import ? QStringLiteral("ACCESSImportConnection")
                                                      : QStringLiteral("ACCESSExportConnection"));
    QString fehler;
    // The file test comes first because SQLite creates a missing file on opening, and a mistyped
    // name would leave an empty database behind. When the test fails `fehler` stays empty and the
    // box shows just the file name.
    bool ok = QFileInfo(datei).isFile() && verbindung->Oeffnen(fehler);
    // The block ends the query's life before `Schliessen` below, as Qt wants no query left on a
    // connection being closed.
    if (ok) {
        // Opening an SQLite file succeeds for any file: a query tells whether it is a database.
        QSqlQuery q(verbindung->Datenbank());
        ok = q.exec(QStringLiteral("SELECT COUNT(*) FROM sqlite_master"));
        if (!ok) fehler = q.lastError().text();
    }
    if (ok) return true;
    verbindung->Schliessen();
    DatenbankFehlerZeigen(datei + QStringLiteral("\r\n") + fehler);
    return false;
}

bool TransferDatenbankAuswahl(bool import) {
    // Both transfer connections belong to the data module, so `KWBDatenmodulAnlegen` must have
    // succeeded before. The chosen path goes into `ImportQuelle` for an export too.
    if (!kwb_DataModule) return false;
    return TransferDateiAuswahl(import ? kwb_DataModule->ImportVerbindung
                                       : kwb_DataModule->ExportVerbindung,
                                import, kwb_DataModule->ImportQuelle);
}

bool KWB_Reporte_loeschen() {
    // Both questions must be answered with yes; a no to either ends the call before any table is
    // touched.
    if (!FrageJaNein(QStringLiteral("Alle in KWB gespeicherten Reporte löschen?"))) return false;
    if (!FrageJaNein(QStringLiteral("Sind Sie sicher, \r\ndass alle Reportergebnisse "
                                    "unwiderruflich gelöscht werden sollen?")))
        return false;
    const QString alias = KWBAliasName();
    // Dependent tables are emptied first: cells and lines, then positions, then reports.
    // Characteristic values and recipients are not in the list and stay.
    for (const char* tabelle :
         {KWB_REPORTZELLEN, KWB_REPORTZEILEN, KWB_REPORTPOSITIONEN, KWB_REPORTE})
        TabelleLeeren(alias, QString::fromLatin1(tabelle), true);
    Meldung(QStringLiteral("Alle in KWB gespeicherten Reporte wurden gelöscht!"), 0);
    return true;
}
