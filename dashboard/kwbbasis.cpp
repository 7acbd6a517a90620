/*
 * Brings the report database into a usable state and records whether it is. KWBStart reads the
 * folder setting, finds or registers the alias, has missing tables made, refuses views standing in
 * for tables, adds missing columns and then sets the ready flags, which KWBEnde clears. Table
 * creation runs from KWBTabellenAnlegen or KWBStart through KWBAlleTabellenPruefen to
 * KWBTabelleAnlegen, which builds the SQL from the table definitions and adds descriptions and
 * indexes. The alias decides the route: a database file may be created or deleted here, while a
 * server is only connected to and filled with tables.
 */
#include "kwbbasis.h"

#include "aliasregister.h"
#include "auswahldialoge.h"
#include "bemerkungsdatei.h"
#include "dateiverbindung.h"
#include "fortschritt.h"
#include "homeordner.h"
#include "inidatei.h"
#include "katalog.h"
#include "kwbdatenmodul.h"
#include "meldung.h"
#include "nachrichten.h"
#include "protokoll.h"
#include "sqlnamen.h"
#include "tabellenaenderung.h"
#include "verbindungsarten.h"
#include "werkzeuge.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

// The folder of the report database, shared by the functions below. KWBOptionen fills it from the
// settings, and KWBDatenbankSicherstellen changes it to the folder in use.
QString KWBVerweisReport;
bool KWBBereit = false;
// Says only that the connection works. It can be true while KWBBereit is false, for instance when
// the tables turn out to be views.
bool KWBVerbindungBereit = false;

namespace {

const QString Schluessel = QStringLiteral("KWB_Verweis_Report");
const QString Sektion = QStringLiteral("Optionen");

// The answers of the question before existing tables are dropped.
constexpr Word Komplett = 1;
constexpr Word NurReporte = 2;
constexpr Word Abbruch = 27;

// True when the file holds something: opening a connection leaves an empty file behind.
bool DateiMitInhalt(const QString& datei) {
    const QFileInfo info(datei);
    return info.isFile() && info.size() > 0;
}

QString Standardordner() {
    return HomeUnterordner(QStringLiteral("rep_kwb"), false);
}

QString Name(const char* tabelle) {
    return QString::fromLatin1(tabelle);
}

// "Komplett löschen", "Nur Reporte löschen" or cancel.
Word LoeschFrage(const QString& frage) {
    return FrageMitAntworten(
        frage, {QStringLiteral("Komplett löschen"), QStringLiteral("Nur Reporte löschen")},
        {Komplett, NurReporte}, NurReporte);
}

void AliasFehler(const QString& grund) {
    ProgrammprotokollZeile(QStringLiteral("Fehler beim Anlegen des Aliases für Dozaze-RUZ"));
    DatenbankFehlerZeigen(grund);
}

// The columns the table has, in its order; empty when it cannot be read.
QStringList TatsaechlicheSpalten(TVerbindung* v, const QString& tabelle) {
    QStringList spalten;
    QString fehler;
    if (!v || !v->Oeffnen(fehler)) return spalten;
    QSqlQuery q(v->Datenbank());
    // Server kind 1, the one described with COMMENT ON below, is asked for the table name in upper
    // case.
    const QString name = KWBServerArt == 1 ? tabelle.toUpper() : tabelle;
    // The condition is never true, so no rows are fetched, yet the result still carries the column
    // names.
    if (!q.exec(QStringLiteral("SELECT * FROM ") + NameSQL(v, name) + QStringLiteral(" WHERE 1=2")))
        return spalten;
    const QSqlRecord satz = q.record();
    for (int i = 0; i < satz.count(); ++i)
        spalten << satz.fieldName(i);
    return spalten;
}

QString Beschreibung(const TKWBTabelle& definition, const QString& spalte) {
    // Names are compared without regard to case, as a server may report them differently from the
    // definition. An unknown column gets an empty text, which keeps the list of texts in step with
    // the list of columns.
    for (const TFieldRecord& f : definition.Felder)
        if (spalte.compare(QLatin1String(f.Name), Qt::CaseInsensitive) == 0)
            return QString::fromUtf8(f.FBez);
    return {};
}

// Oracle and SQL Server: one statement per column, SQL Server trying the update when the add
// fails; a user abort or a failing column ends the run.
bool BeschreibungenAnServer(TVerbindung* v, const QString& tabelle, const QStringList& spalten,
                            const QStringList& texte) {
    const QString linie(53, u'-');
    ProgrammprotokollZeile(linie);
    ProtokollListe(
        QStringLiteral("kwb_feldbeschreibung_setzen - ADO-Cursor Beschreibungen"),
        {QStringLiteral("CursorLocation=clUseServer|CursorType=ctKeyset|LockType=ltPessimistic")});
    bool ok = true;
    AbbruchVorStartVerwerfen();
    for (qsizetype k = 0; ok && k < spalten.size(); ++k) {
        // The statement first tries to add the description. On SQL Server that fails when the
        // column already has one, so the same text is then sent as an update.
        const QString sql =
            KWBBeschreibungSQL(v, KWBServerArt, tabelle, spalten[k], texte[k], false);
        // Only the first two statements go to the log, as samples of the run.
        if (k < 2) ProgrammprotokollZeile(sql);
        QSqlQuery q(v->Datenbank());
        ok = q.exec(sql);
        if (!ok && KWBServerArt == 2)
            ok = q.exec(KWBBeschreibungSQL(v, 2, tabelle, spalten[k], texte[k], true));
        if (!ok) DatenbankFehlerZeigen(sql + QStringLiteral("\r\n") + q.lastError().text());
        // An abort leaves `ok` true: the result reports a failed statement, not whether every
        // column was reached.
        if (ok && BenutzerAbbruch()) break;
    }
    ProgrammprotokollZeile(linie);
    return ok;
}

} // namespace

void KWBOptionen(char modus) {
    TIniDatei ini(ProgrammIniDatei());
    // Only 'R' takes the value from the settings file; the folder check that follows runs in every
    // mode. What 'W' stores is therefore an existing folder or the standard one.
    if (modus == 'R') KWBVerweisReport = ini.ReadString(Sektion, Schluessel, QString()).trimmed();
    // A file, a missing drive or nothing: the folder below the home folder.
    if (KWBVerweisReport.isEmpty() || !QFileInfo(KWBVerweisReport).isDir())
        KWBVerweisReport = Standardordner();
    if (modus == 'W') ini.WriteString(Sektion, Schluessel, KWBVerweisReport);
}

QString KWBDatenbankDatei() {
    return PfadVerbinden(KWBVerweisReport, QStringLiteral("KXV_KWB_REPORT.sqlite"));
}

QString KWBAliasDatei() {
    const TVerbindung* v = ADOAliasVerbindung(KWBAliasName());
    // An empty result means that the alias has no connection or does not lead to a database file.
    // KWBDatenbankSicherstellen and KWBTabellenAnlegen take it as the sign for a server.
    if (!v || !IstDateiDatenbank(v)) return {};
    return VerbindungsTextWert(v->Eigenschaften(), QStringLiteral("Database"));
}

bool KWBDatenbankSicherstellen() {
    const QString alias = KWBAliasName();
    if (AliasVorhanden(alias)) {
        // A registered alias is never replaced: its file is created where it points, a server
        // must answer.
        const QString datei = KWBAliasDatei();
        bool ok = false;
        if (datei.isEmpty()) {
            ok = AliasVerbindungTesten(alias, false);
        } else {
            const QString ordner = QFileInfo(datei).absolutePath();
            // The folder of the registered file replaces the setting in memory only; nothing is
            // written to the settings file on this path.
            if (QDir().mkpath(ordner)) KWBVerweisReport = ordner;
            // A file with content is only tested, while a missing or zero-byte one gets its
            // tables. No question appears then, because DateiVorbereiten asks only about files
            // that had content.
            ok = DateiMitInhalt(datei) ? AliasVerbindungTesten(alias, false)
                                       : KWBTabellenAnlegen(true, false);
        }
        if (!ok)
            AliasFehler(QStringLiteral("Alias ") + alias + QStringLiteral("\r\n") + DiagnoseText);
        return ok;
    }
    const QString ordner = Standardordner();
    const QString datei = PfadVerbinden(ordner, QStringLiteral("KXV_KWB_REPORT.sqlite"));
    KWBVerweisReport = ordner;
    // The folder may not exist yet. KWBOptionen then falls back to Standardordner(), the folder
    // wanted here anyway, so the right path is stored before it is created.
    KWBOptionen('W');
    if (!QFileInfo(ordner).isDir() && !QDir().mkpath(ordner)) {
        Meldung(QStringLiteral("Verzeichnis:\r\n") + ordner + QStringLiteral("\r\n") +
                    QStringLiteral("kann nicht angelegt werden, Abbruch!"),
                1);
        return false;
    }
    if (!AliasRegistrieren(alias, QStringLiteral("Driver=QSQLITE;Database=") +
                                      VerbindungsTextWertSchreiben(datei))) {
        AliasFehler(QStringLiteral("Alias ") + alias + QStringLiteral(": ") + datei);
        return false;
    }
    // An existing database is taken over without looking at its tables; KWBStart checks them
    // afterwards.
    if (DateiMitInhalt(datei)) return true;
    const bool ok = KWBTabellenAnlegen(true, false);
    if (!ok) AliasFehler(datei);
    return ok;
}

namespace {

// Server kinds: the question when the characteristic values exist; with `neu` the choice.
bool ServerTabellenVorbereiten(bool fragen, bool neu) {
    const QString alias = KWBAliasName();
    // The characteristic values stand for the whole set: without that table there is nothing to
    // ask about and the caller goes straight on to creating.
    if (!fragen || !ADOTabelleVorhanden(alias, Name(KWB_KENNWERTE))) return true;
    const Word wahl = LoeschFrage(QStringLiteral("Vorhandene KWB-Tabellen löschen ?"));
    // Every answer other than the two named ones counts as a cancel, and the caller then creates
    // nothing.
    if (wahl == Abbruch || (wahl != Komplett && wahl != NurReporte)) return false;
    // Without `neu` either deleting answer merely lets the caller go on; nothing is dropped.
    if (!neu) return true;
    KWBVerbindung(false);
    return KWBTabellenLoeschen(wahl == Komplett);
}

// A database file: the question when it held a database before; with `neu` "Komplett löschen"
// deletes the file, "Nur Reporte löschen" drops the report tables. A missing file is created
// (opening makes it).
bool DateiVorbereiten(const QString& datei, bool vorhanden, bool fragen, bool neu) {
    if (fragen && vorhanden) {
        const Word wahl = LoeschFrage(QStringLiteral("Vorhandene KWB:") + datei);
        if (wahl == Abbruch || (wahl != Komplett && wahl != NurReporte)) return false;
        if (neu) {
            // The connection is closed before the file is removed, since Windows does not delete a
            // file that is still open.
            KWBVerbindung(false);
            if (wahl == Komplett) {
                if (!QFile::remove(datei)) return false;
            } else if (!KWBTabellenLoeschen(false)) {
                return false;
            }
        }
    }
    // After "Komplett löschen" the file is gone, so control passes on to the folder and to
    // opening, which makes a new file. After "Nur Reporte löschen" it still exists and the
    // function ends here.
    if (QFileInfo(datei).isFile()) return true;
    if (!QDir().mkpath(QFileInfo(datei).absolutePath())) return false;
    return KWBVerbindung(true);
}

} // namespace

bool KWBTabellenAnlegen(bool fragen, bool neu) {
    const QString alias = KWBAliasName();
    // Whether the file was there is seen before anything opens (and so makes) it.
    const QString datei = KWBAliasDatei();
    const bool vorhanden = DateiMitInhalt(datei);
    KWBAliasArt();
    bool ok = datei.isEmpty() ? ServerTabellenVorbereiten(fragen, neu)
                              : DateiVorbereiten(datei, vorhanden, fragen, neu);
    // Indexes are attempted only when the table check succeeded. Mode 0 also renews the
    // descriptions of tables that already exist.
    if (ok) ok = KWBAlleTabellenPruefen(0) && KWBAlleIndizesAnlegen(false, false);
    if (!datei.isEmpty()) {
        // `fragen` switches on the message about a missing file and `neu` the one about a new
        // file. The call with (true, false) made at program start thus shows nothing here as long
        // as the file exists.
        const bool angelegt = QFileInfo(datei).isFile();
        if (!angelegt && fragen)
            Meldung(QStringLiteral("Datenbank für Dozaze-RUZ\r\n") + datei +
                        QStringLiteral("\r\n") + QStringLiteral("kann nicht angelegt werden!"),
                    1);
        else if (angelegt && neu)
            Meldung(QStringLiteral("Datenbank für Dozaze-RUZ\r\n") + datei +
                        QStringLiteral("\r\n") + QStringLiteral("wurde neu angelegt!"),
                    0);
    } else {
        Meldung(ADOTabelleVorhanden(alias, Name(KWB_KENNWERTE))
                    ? QStringLiteral("Tabellen für Dozaze-RUZ wurden neu angelegt!")
                    : QStringLiteral("Tabellen für Dozaze-RUZ konnten nicht angelegt werden"),
                0);
    }
    // Releases the data module that the two checks above set up. There is no earlier return, so
    // this also happens after a cancel or a failure.
    KWBDatenmodulFreigeben();
    return ok;
}

// Mode 0 creates missing tables and describes existing ones again, mode 1 creates missing tables
// and leaves the others alone, and mode 2 works like 0 but reports the outcome to the user.
bool KWBAlleTabellenPruefen(int modus) {
    KWBAliasArt();
    if (!KWBDatenmodulAnlegen()) return false;
    const std::span<const TKWBTabelle> tabellen = KWBTabellenDefinitionen();
    // The recipients first; whether they could be made does not hold up the others.
    KWBTabelleAnlegen(Name(tabellen[0].Name), tabellen[0], modus);
    bool ok = true;
    // Stops at the first table that cannot be made; the tables after it are not tried.
    for (size_t i = 1; ok && i < tabellen.size(); ++i)
        ok = KWBTabelleAnlegen(Name(tabellen[i].Name), tabellen[i], modus);
    if (modus == 2) {
        if (ok)
            Meldung(QStringLiteral("Feldbeschreibungen in Datenbank wurden angepasst!"), 0);
        else
            Meldung(QStringLiteral("Feldbeschreibungen in Datenbank konnten nicht angepasst!"), 1);
    }
    return ok;
}

bool KWBTabelleAnlegen(const QString& tabelle, const TKWBTabelle& definition, int modus) {
    const QString alias = KWBAliasName();
    if (ADOTabelleVorhanden(alias, tabelle)) {
        if (modus == 0 || modus == 2) KWBFeldbeschreibungenSetzen(tabelle, definition);
        return true;
    }
    const bool ok = KWBTabelleSQLAnlegen(definition, tabelle);
    // Once the table exists the result is true, even if its descriptions or indexes could not be
    // written.
    if (ok) {
        KWBFeldbeschreibungenSetzen(tabelle, definition);
        KWBIndizesAnlegen(tabelle, definition);
        return true;
    }
    DiagnoseTextSetzen(tabelle + QStringLiteral(" kann nicht angelegt werden"));
    Meldung(QStringLiteral("Tabelle: ") + tabelle + QStringLiteral(" kann nicht angelegt werden!"),
            1);
    return false;
}

// Joins one entry per field into a create statement. A mandatory field a and an optional field b
// give "create table t ( a TYPE NOT NULL , b TYPE ) " in the general case; SQL Server and Oracle
// differ in how they treat the null rule.
QString KWBTabelleSQL(const TVerbindung* v, const QString& tabelle, const TKWBTabelle& definition) {
    const TADOConnectionType art = ADOVerbindungsTyp(v);
    QStringList zeilen;
    for (const TFieldRecord& f : definition.Felder) {
        const QString typ = SQLFeldTypVonTyp(art, f.FTyp, f.FLang);
        QString zeile = NameSQL(v, QString::fromLatin1(f.Name)) + u' ' + typ;
        if (art == ctMSSqlServer) {
            const bool zeitstempel = f.FTyp == ftTimeStamp || f.FTyp == ftOraTimeStamp;
            // SQL Server gets the rule spelled out for optional fields too. Left out are types
            // whose text already contains it, autoincrement fields and timestamps.
            if (!typ.contains(QStringLiteral("NULL")) && f.FTyp != ftAutoInc && !zeitstempel)
                zeile += f.FPflicht ? QStringLiteral(" NOT NULL ") : QStringLiteral(" NULL ");
        } else if (art != ctOracle && f.FPflicht) {
            // Oracle never comes here, so its mandatory fields are created without the
            // restriction.
            zeile += QStringLiteral(" NOT NULL");
        }
        zeilen << zeile;
    }
    return QStringLiteral("create table ") + NameSQL(v, tabelle) + QStringLiteral(" ( ") +
           zeilen.join(QStringLiteral(" , ")) + QStringLiteral(" ) ");
}

bool KWBTabelleSQLAnlegen(const TKWBTabelle& definition, const QString& tabelle) {
    const QString alias = KWBAliasName();
    TVerbindung* v = ADOAliasVerbindung(alias);
    const QString sql = KWBTabelleSQL(v, tabelle, definition);
    if (AliasSQLAusfuehren(alias, sql, DiagnoseText)) return true;
    DatenbankFehlerZeigen(QStringLiteral("KWBTabelleSQLAnlegen: ") + tabelle);
    return false;
}

QString KWBBeschreibungSQL(const TVerbindung* v, Integer serverArt, const QString& tabelle,
                           const QString& spalte, const QString& text, bool aendern) {
    // Doubles every single quote, so that Tag's becomes 'Tag''s' and the text cannot end the
    // literal early.
    auto literal = [](QString s) { return u'\'' + s.replace(u'\'', QStringLiteral("''")) + u'\''; };
    // Only the table name is put in upper case. The column names come from the server's own answer
    // in TatsaechlicheSpalten and already have its spelling.
    if (serverArt == 1)
        return QStringLiteral("COMMENT ON COLUMN ") + NameSQL(v, tabelle.toUpper()) + u'.' +
               NameSQL(v, spalte) + QStringLiteral(" IS ") + literal(text);
    if (serverArt == 2)
        return QStringLiteral("EXEC sys.") +
               (aendern ? QStringLiteral("sp_updateextendedproperty")
                        : QStringLiteral("sp_addextendedproperty")) +
               QStringLiteral(" @name=N'MS_Description', @value=N") + literal(text) +
               QStringLiteral(", @level0type=N'SCHEMA', @level0name=N'dbo', @level1type=N'TABLE', "
                              "@level1name=N") +
               literal(tabelle) + QStringLiteral(", @level2type=N'COLUMN', @level2name=N") +
               literal(spalte);
    // Other server kinds have no statement; KWBFeldbeschreibungenSetzen does not send them here.
    return {};
}

bool KWBFeldbeschreibungenSetzen(const QString& tabelle, const TKWBTabelle& definition) {
    const QString alias = KWBAliasName();
    TVerbindung* v = ADOAliasVerbindung(alias);
    const QStringList spalten = TatsaechlicheSpalten(v, tabelle);
    if (spalten.isEmpty()) return false;
    QStringList texte;
    // One text per actual column, in the table's order, because both storage ways below match
    // column and text by position.
    for (const QString& s : spalten)
        texte << Beschreibung(definition, s);
    switch (KWBServerArt) {
    case 1:
    case 2:
        return BeschreibungenAnServer(v, tabelle, spalten, texte);
    case 3: {
        QString fehler;
        // Kind 3 keeps its descriptions in a remark file, which is written in one go instead of
        // column by column.
        if (BemWrite(BemName(alias, tabelle), texte, &fehler)) return true;
        ProtokollListe(QStringLiteral("KWBFeldbeschreibungenSetzen"), {fehler});
        return false;
    }
    default:
        // The remaining kinds store no descriptions, which counts as success.
        return true;
    }
}

bool KWBIndizesAnlegen(const QString& tabelle, const TKWBTabelle& definition) {
    const QString alias = KWBAliasName();
    // MariaDB makes the autoincrement column a unique key of its own and never lets it go.
    const bool schluesselDa = ADOVerbindungsTyp(ADOAliasVerbindung(alias)) == ctMySQL;
    bool ok = true;
    // Fields without an index name are passed over. The call stands before `&& ok`, so the
    // remaining indexes are still attempted after one has failed.
    for (const TFieldRecord& f : definition.Felder)
        if (*f.FIndexBez && !(schluesselDa && f.FTyp == ftAutoInc))
            ok = ADOIndexAnlegen(alias, tabelle, QString::fromLatin1(f.Name),
                                 QString::fromLatin1(f.FIndexBez), f.FIndexE) &&
                 ok;
    return ok;
}

bool KWBAlleIndizesAnlegen(bool neu, bool meldung) {
    if (!KWBDatenmodulAnlegen()) return false;
    bool ok = true;
    // The recipients are not in this list; KWBTabelleAnlegen makes their indexes when it creates
    // the table. Each name here must have a definition, because the result of the lookup is
    // dereferenced directly.
    for (const char* name :
         {KWB_KENNWERTE, KWB_REPORTE, KWB_REPORTPOSITIONEN, KWB_REPORTZEILEN, KWB_REPORTZELLEN})
        ok = KWBIndizesAnlegen(Name(name), *KWBTabellenDefinition(Name(name))) && ok;
    // `neu` only selects the wording; existing indexes are not dropped for it.
    if (meldung)
        Meldung(neu ? QStringLiteral("Indizees für Dozaze-RUZwurden neu angelegt!")
                    : QStringLiteral("Indizees für Dozaze-RUZwurden aktualisiert!"),
                0);
    return ok;
}

bool KWBTabellenLoeschen(bool alle) {
    const QString alias = KWBAliasName();
    QStringList namen;
    if (alle) namen << Name(KWB_KENNWERTE) << Name(KWB_EMPFAENGER);
    namen << Name(KWB_REPORTZEILEN) << Name(KWB_REPORTZELLEN) << Name(KWB_REPORTPOSITIONEN)
          << Name(KWB_REPORTE);
    bool ok = true;
    // A table that does not exist counts as dropped. Here `ok` stands first, so after one failure
    // the remaining tables stay in place.
    for (const QString& name : namen)
        ok = ok && (!ADOTabelleVorhanden(alias, name) || ADOTabelleLoeschen(alias, name));
    return ok;
}

bool KWBVerbindung(bool oeffnen) {
    const QString alias = KWBAliasName();
    TVerbindung* v = AliasVorhanden(alias) ? ADOAliasVerbindung(alias) : nullptr;
    // Opening fails without a registered alias, whereas closing succeeds even then, as there is
    // nothing to close.
    if (oeffnen) return v && ADOVerbindungOeffnen(v, alias, false);
    // The data module is released before the connection is closed, so callers can use this before
    // dropping tables or deleting the file.
    KWBDatenmodulFreigeben();
    if (v) v->Schliessen();
    return true;
}

bool TabelleLeeren(const QString& alias, const QString& tabelle, bool mitOberflaeche) {
    TVerbindung* v = ADOAliasVerbindung(alias);
    StatusTextSetzen(QStringLiteral("Tabelle: ") + tabelle +
                     QStringLiteral(" Daten werden gelöscht !"));
    const bool ok =
        v && AliasSQLAusfuehren(alias, QStringLiteral("Delete from ") + NameSQL(v, tabelle),
                                QStringLiteral("TabelleLeeren"));
    // Cleared before the result is examined, so the status line does not keep the text after a
    // failure.
    StatusTextSetzen(QString());
    if (ok) return true;
    // The statement failed: an empty table is what was wanted all the same.
    bool gelesen = false;
    qint64 zeilen = 0;
    if (v) {
        QSqlQuery q(v->Datenbank());
        gelesen = q.exec(QStringLiteral("SELECT COUNT(*) FROM ") + NameSQL(v, tabelle)) && q.next();
        if (gelesen) zeilen = q.value(0).toLongLong();
    }
    // Zero rows count only if the query really delivered a number; `zeilen` is also 0 when the
    // count failed.
    if (gelesen && zeilen == 0) return true;
    if (mitOberflaeche) {
        DatenbankFehlerZeigen(QStringLiteral("TabelleLeeren: ") + tabelle);
        Meldung(QStringLiteral("Fehler kann auf defekte Datenbank zurückzuführen sein !\r\n"
                               "Bitte reparieren und komprimieren Sie bitte\r\ndie Datenbank: ") +
                    alias,
                1);
    }
    return false;
}

QStringList KWBSichtenStattTabellen() {
    QStringList sichten;
    TVerbindung* v = ADOAliasVerbindung(KWBAliasName());
    QString fehler;
    // An empty list can also mean that the database did not open. KWBStart therefore tests the
    // connection before it relies on this answer.
    if (!v || !v->Oeffnen(fehler)) return sichten;
    const QStringList tabellen = v->Datenbank().tables(QSql::Tables);
    const QStringList views = v->Datenbank().tables(QSql::Views);
    for (const TKWBTabelle& t : KWBTabellenDefinitionen()) {
        const QString name = Name(t.Name);
        // A view is reported only when no real table has the same name. Case is ignored, as
        // databases may return names in another spelling.
        if (views.contains(name, Qt::CaseInsensitive) &&
            !tabellen.contains(name, Qt::CaseInsensitive))
            sichten << name;
    }
    return sichten;
}

void KWBStart() {
    // Both flags are down while the start runs, and KWBBereit goes up only at the very end.
    KWBBereit = false;
    KWBVerbindungBereit = false;
    KWBOptionen('R');
    const QString alias = KWBAliasName();
    TVerbindung* v = AliasVorhanden(alias) ? ADOAliasVerbindung(alias) : nullptr;
    // Without a registered alias the value is -1, which leads to the second branch, where
    // KWBDatenbankSicherstellen registers one.
    const int dialekt = v ? SQLDialekt(v) : -1;
    bool bereit = false;
    if (dialekt == 2 || dialekt == 6) {
        // SQL Server, MySQL and Oracle keep their tables as their administrators made them.
        bereit = AliasVerbindungTesten(alias, false);
        KWBVerbindungBereit = bereit;
    } else if (KWBDatenbankSicherstellen() && AliasVerbindungTesten(alias, false)) {
        KWBVerbindungBereit = true;
        // Mode 1 creates what is missing but does not rewrite the descriptions of existing tables
        // at every start.
        bereit = KWBAlleTabellenPruefen(1);
    }
    if (bereit) {
        // Views in place of the tables would take no rows and no new columns.
        const QStringList sichten = KWBSichtenStattTabellen();
        if (!sichten.isEmpty()) {
            bereit = false;
            const QString text =
                QStringLiteral("Die Datenbank für Dozaze-RUZ (Alias ") + alias +
                QStringLiteral(") ist nicht bereit:\r\n") +
                QStringLiteral("Diese Tabellen sind Sichten (Views), keine Tabellen: ") +
                sichten.join(QStringLiteral(", "));
            ProgrammprotokollZeile(text);
            Meldung(text, 1);
        }
    }
    // Closes whatever the checks opened before the table structure is changed, and also when the
    // start has failed.
    KWBVerbindung(false);
    if (bereit) {
        // Columns later versions added to existing databases.
        if (!ADOFeldVorhanden(alias, Name(KWB_KENNWERTE), QStringLiteral("kwb_kw_vergleichsfile")))
            ADOFeldHinzufuegen(alias, Name(KWB_KENNWERTE), QStringLiteral("kwb_kw_vergleichsfile"),
                               2);
        // Looking for the column first makes the step repeatable: a database that already has it
        // is left as it is.
        if (!ADOFeldVorhanden(alias, Name(KWB_REPORTZELLEN), QStringLiteral("kwb_c_zahl")))
            ADOFeldHinzufuegen(alias, Name(KWB_REPORTZELLEN), QStringLiteral("kwb_c_zahl"), 5);
        KWBVerbindung(false);
    }
    KWBBereit = bereit;
}

// Counterpart of KWBStart: releases the data module and takes both flags back, so later code sees
// the database as not ready.
void KWBEnde() {
    KWBDatenmodulFreigeben();
    KWBBereit = false;
    KWBVerbindungBereit = false;
}
