#pragma once
// Report exports that need no editor. Every kind writes the export view: a copy of the report
// laid out on A4 pages with margins of 60 pixels on every side, whatever the editor's margins
// are; charts in the text become pictures where the kind has no vectors. Files go through a
// temporary file, so a failed export leaves nothing half-written.

#include "port.h"
#include "reporteditorregeln.h"

#include <QByteArray>
#include <QImage>
#include <QString>
#include <memory>

class QPainter;
class QTextDocument;

// Export margins in pixels (96 per inch).
inline constexpr int ReportExportRand = 60;

// Prints the report into a PDF file (A4, margins of 60 pixels), through a temporary file;
// false with `fehler` when the file cannot be written.
bool ReportPdfSchreiben(const QTextDocument& dokument, const QString& pfad, QString* fehler = nullptr);

// Pictures and chart items of a document wider than `breite` (pixels) take that width, keeping
// their aspect ratio.
void BilderEinpassen(QTextDocument& dok, qreal breite);
// In a paginated document, a caption or heading line and the picture or table right below it
// (empty paragraphs between them aside) stay on one page: where they would part, the heading
// starts the next page.
void KopfMitFolgendem(QTextDocument& dok);

// The export view of a report: laid out at 96 pixels per inch on pages of A4 less the margins.
class TReportExportAnsicht {
public:
    explicit TReportExportAnsicht(const QTextDocument& dokument);
    ~TReportExportAnsicht();
    // Number of pages.
    int Seiten() const;
    // Size of a whole page in pixels (margins included).
    static QSizeF SeitenGroesse();
    // Paints page `seite` (from 0) with its margins into the painter at its origin.
    void SeiteMalen(QPainter& maler, int seite) const;
    // Page `seite` as a white picture of the page's size times `faktor`.
    QImage SeitenBild(int seite, double faktor = 1.0) const;

private:
    std::unique_ptr<QTextDocument> ansicht_;
};

// The report as HTML, pictures and charts embedded as data addresses.
QByteArray ReportHtml(const QTextDocument& dokument);
// The report as XHTML 1.0 (well-formed XML), pictures and charts embedded.
QByteArray ReportXhtml(const QTextDocument& dokument);
// The report's text in Windows-1252 with CR LF line ends ("?" for characters it lacks).
QByteArray ReportText(const QTextDocument& dokument);

// Writes the report's lines and tables as a workbook: one sheet "Report", a line per row in the
// first column, a table's cells in rows of their own.
extern Port<bool(const QTextDocument& dokument, const QString& pfad, QString* fehler)>
    ReportArbeitsmappeSchreiben;

// Writes the report as `art` to `pfad`. Page pictures write page 1 to `pfad` and page n to the
// name with "_n" before the extension. False with `fehler` when it could not.
bool ReportExportieren(const QTextDocument& dokument, const QString& pfad, ReportExportArt art,
                       QString* fehler = nullptr);
// The file of page `seite` (from 1) of a picture export to `pfad`.
QString ReportSeitenBildDatei(const QString& pfad, int seite);
