/*
 * Shows a label that counts the records of a bound model on a click and tells which one is
 * current. The click goes through RPDblClick, which opens a table not yet queried, and then
 * UpdateLabelZusatz, which takes the total from SatzanzahlAbfrage and the position from the view's
 * current row. Binding a model changes no text by itself; the caption waits for the next click or
 * UpdateLabel call.
 */
#include "satzzaehler.h"

#include "nachrichten.h"
#include "optionswerte.h"
#include "zahlformat.h"

#include <QAbstractItemView>
#include <QMouseEvent>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QSqlTableModel>

namespace {

const QString Inaktiv = QStringLiteral("Satzzähler durch anklicken aktivieren");
const QString Fehler = QStringLiteral("Satzzähler kann nicht aktiviert werden");

// A count with the format copy's thousands separator.
QString Anzahl(qint64 n) { return GleitText(Extended(n), TGleitFormat::Zahl, 18, 0); }

// A model counts as open once its statement ran (other models always).
bool Offen(const QAbstractItemModel* m) {
    // The last statement is empty until the model was given one, which tells a closed table from
    // an open one without rows.
    const auto* q = qobject_cast<const QSqlQueryModel*>(m);
    return !q || !q->query().lastQuery().isEmpty();
}

} // namespace

TRecordPosition::TRecordPosition(QWidget* parent) : QLabel(parent) {
    setObjectName(QStringLiteral("RecordPosition"));
    setText(Inaktiv);
    UpdateLabel();
}

void TRecordPosition::setDataset(QAbstractItemModel* modell, QAbstractItemView* ansicht) {
    modell_ = modell;
    ansicht_ = ansicht;
}

bool TRecordPosition::GefilterteTabelle() const {
    const auto* t = qobject_cast<const QSqlTableModel*>(modell_.data());
    return t && !t->filter().isEmpty();
}

qint64 TRecordPosition::SatzanzahlAbfrage() {
    // -1 stands for "not counted", so a failed query falls through to the row count while a real 0
    // is kept.
    qint64 n = -1;
    if (auto* t = qobject_cast<QSqlTableModel*>(modell_.data())) {
        // Counted over the model's own statement: names and filter are never pasted anew.
        const QString auswahl = t->query().lastQuery();
        if (!auswahl.isEmpty()) {
            QSqlQuery q(t->database());
            if (q.exec(QStringLiteral("SELECT count(*) AS recordcount FROM (") + auswahl +
                       QStringLiteral(") AS zaehlung")) &&
                q.next())
                n = q.value(0).toLongLong();
        }
        CursorSetzen(0);
    }
    if (n < 0 && modell_) {
        // SQL models may load their rows in batches; the row count is the total only once
        // everything is fetched.
        if (auto* s = qobject_cast<QSqlQueryModel*>(modell_.data()))
            while (s->canFetchMore())
                s->fetchMore();
        n = modell_->rowCount();
    }
    return n;
}

void TRecordPosition::UpdateLabelZusatz(const QString& zusatz) {
    // Without a model or while hidden, the label keeps its old text and runs no count.
    if (!modell_ || !isVisible()) return;
    setText(Inaktiv);
    if (!Offen(modell_)) return;
    const qint64 n = SatzanzahlAbfrage();
    QString text = QStringLiteral("Datensätze: ") + Anzahl(n);
    auto* tabelle = qobject_cast<QSqlTableModel*>(modell_.data());
    if (n > 0) {
        QString einheit = QStringLiteral(" Sätze ");
        qint64 p = 1;
        if (n == 1) {
            einheit = QStringLiteral("Satz");
        } else if (!tabelle) {
            // Only tables show a position: -1 fails the range test below, which gives the plain
            // count with its unit.
            p = -1;
        } else {
            const int zeile = ansicht_ ? ansicht_->currentIndex().row() : -1;
            // Rows start at 0 and records at 1: row 4 of 20 gives "Datensatz 5 von 20". Without a
            // current row the first record is assumed.
            p = zeile < 0 ? 1 : zeile + 1;
        }
        text = p < 1 || p > n ? Anzahl(n) + u' ' + einheit
                              : RecordLabel + u' ' + Anzahl(p) +
                                    QStringLiteral(" von ") + Anzahl(n);
    }
    if (tabelle) text += QStringLiteral(" - Tabelle: ") + tabelle->tableName();
    if (!zusatz.isEmpty()) text += u' ' + zusatz;
    setText(text);
}

void TRecordPosition::RPDblClick() {
    if (auto* t = qobject_cast<QSqlTableModel*>(modell_.data()); t && !Offen(t)) t->select();
    const bool vorher = RecLabelAktiv;
    // Raised for this one refresh and then put back to the caller's value.
    RecLabelAktiv = true;
    UpdateLabel();
    RecLabelAktiv = vorher;
    CursorSetzen(0);
}

void TRecordPosition::mouseReleaseEvent(QMouseEvent* e) {
    QLabel::mouseReleaseEvent(e);
    if (e->button() == Qt::LeftButton) RPDblClick();
}

void TRecordPosition::mouseDoubleClickEvent(QMouseEvent* e) {
    QLabel::mouseDoubleClickEvent(e);
    RPDblClick();
}
