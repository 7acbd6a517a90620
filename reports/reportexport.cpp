#include "reportexport.h"

#include "grafikelement.h"

#include <QAbstractTextDocumentLayout>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTextDocument>
#include <QTextFrame>
#include <memory>

bool ReportPdfSchreiben(const QTextDocument& dokument, const QString& pfad, QString* fehler) {
    QSaveFile datei(pfad);
    if (!datei.open(QIODevice::WriteOnly)) {
        if (fehler) *fehler = datei.errorString();
        return false;
    }
    {
        QPdfWriter pdf(&datei);
        pdf.setCreator(QStringLiteral("DUR-MEX"));
        pdf.setResolution(300);
        const qreal randPunkte = ReportExportRand * 72.0 / 96.0;
        pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                      QMarginsF(randPunkte, randPunkte, randPunkte, randPunkte),
                                      QPageLayout::Point));
        // The export view: a copy of the report that the printer lays out; chart items keep
        // painting themselves as vectors.
        std::unique_ptr<QTextDocument> ansicht(dokument.clone());
        GrafikElementAnmelden(*ansicht);
        // Laid out in screen pixels on the page less the margins (no further margins added).
        const QSizeF seite = pdf.pageLayout().paintRect(QPageLayout::Point).size() * (96.0 / 72.0);
        ansicht->setPageSize(seite);
        QTextFrameFormat rahmen = ansicht->rootFrame()->frameFormat();
        rahmen.setMargin(0);
        ansicht->rootFrame()->setFrameFormat(rahmen);
        ansicht->print(&pdf);
    }
    if (!datei.commit()) {
        if (fehler) *fehler = datei.errorString();
        return false;
    }
    return true;
}
