#include "tabellenexport.h"

#include "fortschritt.h"
#include "rechenstatus.h"
#include "sqlnamen.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

QString TabellennameFehler(const QString& name) {
    if (name.trimmed().isEmpty()) return QStringLiteral("Kein Tabellenname eingegeben !");
    for (const QChar c : name)
        if (c.category() == QChar::Other_Control)
            return QStringLiteral("Der Tabellenname darf keine Steuerzeichen enthalten !");
    return {};
}

TTabellenExportErgebnis GridZeilenInTabelle(const TZellenTabelle& gitter, TVerbindung* v,
                                            const QString& tabelle) {
    TTabellenExportErgebnis e;
    const int zeilen = gitter.RowCount(), spalten = gitter.ColCount();
    QString fehler;
    if (!v || !v->Oeffnen(fehler)) {
        e.fehler = std::max(0, zeilen - 1);
        return e;
    }
    // The table's own column names, in the order they were created.
    QSqlQuery struktur(v->Datenbank());
    struktur.exec(QStringLiteral("SELECT * FROM ") + NameSQL(v, tabelle) + QStringLiteral(" WHERE 1=2"));
    const QSqlRecord felder = struktur.record();
    QStringList namen, platz;
    for (int s = 0; s < spalten; ++s) {
        namen << NameSQL(v, s < felder.count() ? felder.fieldName(s) : gitter.Zelle(s, 0));
        platz << QStringLiteral("?");
    }
    QSqlQuery q(v->Datenbank());
    const bool bereit = q.prepare(QStringLiteral("INSERT INTO ") + NameSQL(v, tabelle) +
                                  QStringLiteral(" (") + namen.join(QStringLiteral(", ")) +
                                  QStringLiteral(") VALUES (") + platz.join(QStringLiteral(", ")) +
                                  u')');
    StatusZuruecksetzen();
    for (int r = 1; r < zeilen; ++r) {
        FortschrittSchritt();
        if (AbbruchPruefen()) {
            e.abgebrochen = true;
            break;
        }
        if (bereit) {
            for (int s = 0; s < spalten; ++s) q.bindValue(s, gitter.Zelle(s, r));
            if (q.exec()) {
                ++e.neu;
                continue;
            }
        }
        ++e.fehler;
    }
    return e;
}

QString TabellenExportMeldung(const QString& alias, const QString& tabelle,
                              const TTabellenExportErgebnis& ergebnis) {
    return QStringLiteral("Tabelle in Datenbanktabelle ") + alias + u'-' + tabelle +
           QStringLiteral(" wurde angelegt\r\nNeue Datensätze: ") + QString::number(ergebnis.neu) +
           QStringLiteral("\r\nFehler: ") + QString::number(ergebnis.fehler);
}
