#pragma once
// The editor of a report: shows the report's document, tells the shared actions when it has
// the focus, and reports links clicked with Ctrl.

#include <QTextEdit>

class TReportDokument;

// The report's editor: the document of a report; tells the shared actions that it has focus.
class TRVEdit : public QTextEdit {
    Q_OBJECT
public:
    TRVEdit(TReportDokument& bericht, QWidget* parent);
    // The report shown.
    TReportDokument& Bericht() { return bericht_; }

signals:
    // A link under Ctrl+click.
    void LinkGeklickt(const QString& ziel);

protected:
    void focusInEvent(QFocusEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    TReportDokument& bericht_;
};
