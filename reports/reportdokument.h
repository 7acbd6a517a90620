#pragma once
// A report: the rich-text document the report builder writes into, its caret, and the path it
// was last loaded from. The report editor frame shows the document; headless code and tests
// use it as it is.

#include <QString>
#include <QTextCursor>
#include <QTextDocument>

class TRVStyle;

// The style sheet reports are written with: `RVStyle2` of the action module, or a stand-in
// while there is no module.
TRVStyle& ReportStile();

// One report document.
class TReportDokument {
public:
    // An empty document that follows the style sheet. It gets its layout only when it is shown,
    // printed or given a chart item, so building and reading large reports lays out nothing.
    TReportDokument();
    ~TReportDokument();
    TReportDokument(const TReportDokument&) = delete;
    TReportDokument& operator=(const TReportDokument&) = delete;

    // The document.
    QTextDocument& Dokument() { return dokument_; }
    const QTextDocument& Dokument() const { return dokument_; }
    // The caret (insertion point of editing operations).
    QTextCursor& Caret() { return caret_; }

    QString RVSpeicherPfad;  // file the document was last loaded from; empty after creation
    int Formatierungen = 0;  // how often the document was formatted
    bool Geaendert = false;  // changed since it was created, loaded or saved

private:
    QTextDocument dokument_;
    QTextCursor caret_;
};
