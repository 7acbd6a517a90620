/*
 * Binds a text editor to a report's document, so typing changes the report directly; the report
 * must outlive the widget, which keeps a reference to it.
 */
#include "rvedit.h"

#include "reportdokument.h"
#include "rvaktionen.h"

#include <QMouseEvent>

TRVEdit::TRVEdit(TReportDokument& bericht, QWidget* parent) : QTextEdit(parent), bericht_(bericht) {
    setObjectName(QStringLiteral("RichViewEdit1"));
    setDocument(&bericht_.Dokument());
    setAcceptRichText(true);
}

void TRVEdit::focusInEvent(QFocusEvent* e) {
    if (rvAktionen) rvAktionen->ZielSetzen(this);
    QTextEdit::focusInEvent(e);
}

void TRVEdit::mouseReleaseEvent(QMouseEvent* e) {
    const QString ziel = anchorAt(e->position().toPoint());
    // Returning here keeps the base class from also handling the release as an ordinary click.
    if (!ziel.isEmpty() && (e->modifiers() & Qt::ControlModifier)) {
        emit LinkGeklickt(ziel);
        return;
    }
    QTextEdit::mouseReleaseEvent(e);
}
