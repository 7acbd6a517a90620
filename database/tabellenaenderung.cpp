/*
 * Builds and runs the statements that drop a table, add a column or replace an index. The text
 * builders take a connection only for its kind and its quoting; the `ADO...` functions look up the
 * alias, build the text and hand it to `AliasSQLAusfuehren`, which opens the connection, runs it
 * and logs a failure. Dropping and creating an index both take the name from `IndexNameFuerArt`,
 * so they always mean the same index.
 */
#include "tabellenaenderung.h"

#include "aliasregister.h"
#include "protokoll.h"
#include "sqlnamen.h"

#include <QCryptographicHash>
#include <QSqlError>
#include <QSqlQuery>

namespace {

// The longest index name a kind takes (0: no limit of ours).
int IndexNamenLaenge(TADOConnectionType art) {
    switch (art) {
    case ctOracle:
    case ctFirebird:
        return 30;
    case ctPostgreSQL:
        return 63;
    case ctMySQL:
        return 64;
    default:
        return 0;
    }
}

// The kinds whose DROP INDEX needs the table. They are exactly those `IndexNamenDatenbankweit`
// excludes, so a new kind has to be considered in both.
bool IndexPerTabelle(const TVerbindung* v) {
    const TADOConnectionType art = ADOVerbindungsTyp(v);
    return art == ctMySQL || art == ctMSSqlServer || art == ctMSAccess;
}

} // namespace

TFieldType ZusatzFeldTyp(int typCode) {
    switch (typCode) {
    case 2:
        return ftMemo;
    case 5:
        return ftFloat;
    default:
        return ftString;
    }
}

bool IndexNamenDatenbankweit(TADOConnectionType art) {
    return art != ctMySQL && art != ctMSSqlServer && art != ctMSAccess;
}

QString IndexNameFuerArt(TADOConnectionType art, const QString& tabelle, const QString& index) {
    QString name = index;
    // For table SCHADEN and index NR, SQL Server keeps "NR", PostgreSQL gets "SCHADEN_NR" and
    // Oracle "I_SCHADEN_NR". Under a changed rule, `IndexLoeschenSQL` would no longer find indexes
    // created with the old names.
    if (IndexNamenDatenbankweit(art)) name = tabelle + u'_' + index;
    if (art == ctOracle) name = QStringLiteral("I_") + name;
    const int grenze = IndexNamenLaenge(art);
    if (grenze > 0 && name.size() > grenze) {
        // The checksum covers the name before the cut, so long names with the same beginning still
        // differ. The 9 is "_" plus eight digits: with a limit of 30, 21 characters are kept and
        // 21 + 1 + 8 = 30.
        const QByteArray summe =
            QCryptographicHash::hash(name.toUtf8(), QCryptographicHash::Md5).toHex().left(8);
        name = name.left(grenze - 9) + u'_' + QString::fromLatin1(summe).toUpper();
    }
    return name;
}

QString TabelleLoeschenSQL(const TVerbindung* v, const QString& tabelle) {
    return QStringLiteral("DROP TABLE ") + NameSQL(v, tabelle);
}

QString FeldHinzufuegenSQL(const TVerbindung* v, const QString& tabelle, const QString& feld,
                           TFieldType typ) {
    // "ADD" stands without "COLUMN", because Oracle and SQL Server do not accept that word here.
    return QStringLiteral("ALTER TABLE ") + NameSQL(v, tabelle) + QStringLiteral(" ADD ") +
           NameSQL(v, feld) + u' ' + SQLFeldTypVonTyp(ADOVerbindungsTyp(v), typ, 0);
}

QString IndexLoeschenSQL(const TVerbindung* v, const QString& tabelle, const QString& index) {
    const QString name = NameSQL(v, IndexNameFuerArt(ADOVerbindungsTyp(v), tabelle, index));
    if (IndexPerTabelle(v))
        return QStringLiteral("DROP INDEX ") + name + QStringLiteral(" ON ") + NameSQL(v, tabelle);
    return QStringLiteral("DROP INDEX ") + name;
}

QString IndexAnlegenSQL(const TVerbindung* v, const QString& tabelle, const QString& feld,
                        const QString& index, bool eindeutig) {
    // `feld` may be a comma list, as `NameSQL` quotes each part: "A,B" becomes "[A],[B]" on SQL
    // Server and gives an index over two columns.
    return QStringLiteral("CREATE ") + (eindeutig ? QStringLiteral("UNIQUE ") : QString()) +
           QStringLiteral("INDEX ") +
           NameSQL(v, IndexNameFuerArt(ADOVerbindungsTyp(v), tabelle, index)) +
           QStringLiteral(" ON ") + NameSQL(v, tabelle) + QStringLiteral(" (") + NameSQL(v, feld) +
           u')';
}

// `fehler` is filled on each failing path: unknown alias, failed opening or failed statement. A
// statement left incomplete by a refused name is also sent, and the database's error ends up in
// the protocol.
bool AliasSQLAusfuehren(const QString& alias, const QString& sql, const QString& kontext) {
    TVerbindung* v = ADOAliasVerbindung(alias);
    QString fehler;
    if (!v) {
        fehler = QStringLiteral("Alias ") + alias + QStringLiteral(" nicht vorhanden");
    } else if (v->Oeffnen(fehler)) {
        QSqlQuery q(v->Datenbank());
        if (q.exec(sql)) return true;
        fehler = q.lastError().text();
    }
    ProtokollListe(kontext, {sql, fehler});
    return false;
}

bool ADOTabelleLoeschen(const QString& alias, const QString& tabelle) {
    // With an unknown alias the text is built unquoted from a null connection; it is never run and
    // only appears in the protocol.
    const QString sql = TabelleLoeschenSQL(ADOAliasVerbindung(alias), tabelle);
    return AliasSQLAusfuehren(alias, sql, QStringLiteral("Fehler bei ADOTabelleLoeschen"));
}

bool ADOFeldHinzufuegen(const QString& alias, const QString& tabelle, const QString& feld,
                        int typCode) {
    const QString sql =
        FeldHinzufuegenSQL(ADOAliasVerbindung(alias), tabelle, feld, ZusatzFeldTyp(typCode));
    return AliasSQLAusfuehren(alias, sql, QStringLiteral("Fehler bei ADOFeldHinzufuegen"));
}

bool ADOIndexAnlegen(const QString& alias, const QString& tabelle, const QString& feld,
                     const QString& index, bool eindeutig) {
    TVerbindung* v = ADOAliasVerbindung(alias);
    QString fehler;
    // Opened here already, since the drop below uses the connection directly and its result is
    // ignored.
    if (!v || !v->Oeffnen(fehler)) {
        ProtokollListe(QStringLiteral("Fehler bei ADOIndexAnlegen"), {alias, fehler});
        return false;
    }
    {
        // A missing index is the usual case here: its failure counts for nothing.
        QSqlQuery weg(v->Datenbank());
        // Run directly, because `AliasSQLAusfuehren` would log the usual missing index as an
        // error. The block ends the query object before CREATE uses the same connection. If CREATE
        // then fails, for example UNIQUE on a column with duplicates, the old index is already
        // gone.
        weg.exec(IndexLoeschenSQL(v, tabelle, index));
    }
    return AliasSQLAusfuehren(alias, IndexAnlegenSQL(v, tabelle, feld, index, eindeutig),
                              QStringLiteral("Fehler bei ADOIndexAnlegen"));
}
