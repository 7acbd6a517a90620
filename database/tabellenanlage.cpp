/*
 * Turns row 0 of a grid into a CREATE TABLE statement and lists a connection's tables, views and
 * system tables. Both paths open the connection themselves. The header check runs before the
 * connection is opened, so a bad grid costs no connect. Failures after the null test leave their
 * reason in the diagnostic text.
 */
#include "tabellenanlage.h"

#include "aliasregister.h"
#include "feldtypen.h"
#include "meldung.h"
#include "sqlnamen.h"
#include "verbindungsarten.h"
#include "werkzeuge.h"

#include <QSet>
#include <QSqlError>
#include <QSqlQuery>

bool ADOXTabelleAnlegen(const TZellenTabelle& gitter, TVerbindung* v, const QString& tabelle) {
    if (!v) {
        MeldungImmer(QStringLiteral("Keine gültige Zieldatenbank zugewiesen !"), 0);
        return false;
    }
    const QString typ = SQLFeldTypVonTyp(ADOVerbindungsTyp(v), ftWideString, 100);
    QStringList spalten;
    QSet<QString> gesehen;
    for (int s = 0; s < gitter.ColCount(); ++s) {
        const QString kopf = gitter.Zelle(s, 0);
        const QString name = NameSQL(v, kopf);
        // The header is compared trimmed and in upper case, so "Name" and " name " count as
        // repeated. The message counts columns from 1, as s + 1.
        if (name.isEmpty() || gesehen.contains(kopf.trimmed().toUpper())) {
            DiagnoseTextSetzen(tabelle + QStringLiteral(": Spalte ") + QString::number(s + 1) +
                               QStringLiteral(" \"") + kopf + QStringLiteral("\""));
            return false;
        }
        gesehen.insert(kopf.trimmed().toUpper());
        QString spalte = name + u' ' + typ;
        // A null still passes: length(NULL) is null, and a check refuses a row only when it is
        // false.
        if (IstSQLite(v)) spalte += QStringLiteral(" CHECK (length(") + name + QStringLiteral(") <= 100)");
        spalten.append(spalte);
    }
    const QString name = NameSQL(v, tabelle);
    QString fehler;
    if (spalten.isEmpty() || name.isEmpty()) {
        DiagnoseTextSetzen(tabelle + QStringLiteral(": keine Spalten"));
        return false;
    }
    if (!v->Oeffnen(fehler)) {
        DiagnoseTextSetzen(tabelle + QStringLiteral(": ") + fehler);
        DatenbankFehlerZeigen(fehler);
        return false;
    }
    QSqlQuery q(v->Datenbank());
    if (q.exec(QStringLiteral("CREATE TABLE ") + name + QStringLiteral(" (") +
               spalten.join(QStringLiteral(", ")) + u')'))
        return true;
    DiagnoseTextSetzen(tabelle + QStringLiteral(": ") + q.lastError().text());
    DatenbankFehlerZeigen(q.lastError().text());
    return false;
}

TTableItems ADOXTabellenListe(TVerbindung* v, int maske) {
    TTableItems eintraege;
    QString fehler;
    if (!v || !v->Oeffnen(fehler)) return eintraege;
    const QSqlDatabase db = v->Datenbank();
    // Mask 0 becomes 11 (1 + 2 + 8). Masks 4 and 16 match no entry of the array and give an empty
    // list.
    const int alle = maske == 0 ? 1 | 2 | 8 : maske;
    const struct {
        int bit;
        QSql::TableType art;
        const char* typ;
    } arten[] = {{1, QSql::Tables, "TABLE"}, {2, QSql::Views, "VIEW"}, {8, QSql::SystemTables, "SYSTEM TABLE"}};
    for (const auto& a : arten)
        if (alle & a.bit)
            for (const QString& name : db.tables(a.art))
                eintraege.append({name.left(255), QString::fromLatin1(a.typ)});
    return eintraege;
}

bool ADOXIstSicht(TVerbindung* v, const QString& name) {
    // Mask 3 asks for tables and views, and tables are appended first, so a table wins over a view
    // of the same name. Only the listed name is trimmed; the caller passes its name without outer
    // blanks.
    for (const TTableItem& e : ADOXTabellenListe(v, 3))
        if (e.ItemName.trimmed().compare(name, Qt::CaseInsensitive) == 0)
            return e.ItemType == QStringLiteral("VIEW");
    return false;
}
