#include "tabellenexport.h"

#include "fortschritt.h"
#include "protokoll.h"
#include "rechenstatus.h"
#include "sqlnamen.h"

#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

namespace {

// The export's writing: one prepared insert, rows bound by position, written in transactions of
// `stapel` rows. A batch that fails (a row refused, or its commit) is rolled back and written
// again without the refused row, so only that row is lost; every loss goes to the protocol.
class TGridExportSchreiber {
public:
    TGridExportSchreiber(const TZellenTabelle& gitter, TVerbindung* v, const QString& tabelle,
                         QSqlQuery& einfuegen, TTabellenExportErgebnis& ergebnis)
        : gitter_(gitter), db_(v->Datenbank()), tabelle_(tabelle), q_(einfuegen), e_(ergebnis),
          spalten_(gitter.ColCount()),
          mitTransaktion_(db_.driver() && db_.driver()->hasFeature(QSqlDriver::Transactions)) {}

    // Row r, after its abort test.
    void Zeile(int r, int stapel) {
        if (!offen_ && mitTransaktion_) {
            offen_ = db_.transaction();
            anfang_ = r;
        }
        if (!offen_) {
            Einzeln(r);
            return;
        }
        if (!Schreiben(r)) {
            // Some engines end the whole transaction with the refused row: the rows before it
            // are written again in a batch of their own.
            const QString grund = FehlerText(q_.lastError());
            db_.rollback();
            offen_ = false;
            Nachtragen(anfang_, r - 1);
            ZeileVerloren(r, grund);
            return;
        }
        if (r - anfang_ + 1 >= stapel) Festschreiben(r);
    }
    // Commits the open batch, its last row `bis`.
    void Festschreiben(int bis) {
        if (!offen_) return;
        offen_ = false;
        if (db_.commit()) {
            e_.neu += bis - anfang_ + 1;
            return;
        }
        ProtokollZeilen(Titel(), QStringLiteral("Zeilen %1 bis %2 nicht übernommen, sie werden "
                                                "einzeln geschrieben: %3")
                                     .arg(anfang_)
                                     .arg(bis)
                                     .arg(FehlerText(db_.lastError())));
        db_.rollback();
        for (int r = anfang_; r <= bis; ++r)
            Einzeln(r);
    }

private:
    static QString FehlerText(const QSqlError& f) {
        const QString t = f.text().trimmed();
        return t.isEmpty() ? QStringLiteral("Unbekannter Datenbankfehler") : t;
    }
    QString Titel() const { return QStringLiteral("Tabellenexport ") + tabelle_; }
    bool Schreiben(int r) {
        for (int s = 0; s < spalten_; ++s)
            q_.bindValue(s, gitter_.Zelle(s, r));
        return q_.exec();
    }
    void ZeileVerloren(int r, const QString& grund) {
        ++e_.fehler;
        ProtokollZeilen(Titel(),
                        QStringLiteral("Zeile %1 nicht geschrieben: %2").arg(r).arg(grund));
    }
    // One row in a statement of its own (committed by the engine).
    void Einzeln(int r) {
        if (Schreiben(r))
            ++e_.neu;
        else
            ZeileVerloren(r, FehlerText(q_.lastError()));
    }
    // Rows that were accepted once, again in one transaction; row by row when that fails.
    void Nachtragen(int von, int bis) {
        if (von > bis) return;
        if (db_.transaction()) {
            int r = von;
            while (r <= bis && Schreiben(r))
                ++r;
            if (r > bis && db_.commit()) {
                e_.neu += bis - von + 1;
                return;
            }
            db_.rollback();
        }
        for (int r = von; r <= bis; ++r)
            Einzeln(r);
    }

    const TZellenTabelle& gitter_;
    QSqlDatabase db_;
    QString tabelle_;
    QSqlQuery& q_;
    TTabellenExportErgebnis& e_;
    int spalten_;
    bool mitTransaktion_;
    bool offen_ = false;
    int anfang_ = 1;
};

} // namespace

QString TabellennameFehler(const QString& name) {
    if (name.trimmed().isEmpty()) return QStringLiteral("Kein Tabellenname eingegeben !");
    for (const QChar c : name)
        if (c.category() == QChar::Other_Control)
            return QStringLiteral("Der Tabellenname darf keine Steuerzeichen enthalten !");
    return {};
}

TTabellenExportErgebnis GridZeilenInTabelle(const TZellenTabelle& gitter, TVerbindung* v,
                                            const QString& tabelle, int stapel) {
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
    TGridExportSchreiber schreiber(gitter, v, tabelle, q, e);
    int r = 1;
    for (; r < zeilen; ++r) {
        FortschrittSchritt();
        if (AbbruchPruefen()) {
            e.abgebrochen = true;
            break;
        }
        if (!bereit) {
            ++e.fehler;
            continue;
        }
        schreiber.Zeile(r, std::max(1, stapel));
    }
    // The rows written before an abort are kept.
    schreiber.Festschreiben(r - 1);
    return e;
}

QString TabellenExportMeldung(const QString& alias, const QString& tabelle,
                              const TTabellenExportErgebnis& ergebnis) {
    return QStringLiteral("Tabelle in Datenbanktabelle ") + alias + u'-' + tabelle +
           QStringLiteral(" wurde angelegt\r\nNeue Datensätze: ") + QString::number(ergebnis.neu) +
           QStringLiteral("\r\nFehler: ") + QString::number(ergebnis.fehler);
}
