/*
 * Puts live charts into a QTextDocument as inline objects and has the document layout paint them.
 * GrafikElementFormat packs the shared chart pointer and its size into a character format, an
 * inserted object replacement character carries that format, and the layout calls the handler,
 * which gets the chart back through GrafikVonFormat and draws it. One handler serves the whole
 * program and must be registered before a document is announced, otherwise the announcement does
 * nothing. Raster pictures take a separate path through the port ReportGrafikBild.
 */
#include "grafikelement.h"

#include "achsenanpassung.h"
#include "grafikexport.h"
#include "grafzeichnen.h"
#include "optionswerte.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QPaintDevice>
#include <QPointer>
#include <QTextCursor>
#include <QTextDocument>

Port<QImage(TReportGrafik&, int, int, int)>
    ReportGrafikBild("ReportGrafikBild", PortBedarf::Vorgabe,
                     [](TReportGrafik& grafik, int breite, int hoehe, int schrift) {
                         return grafik.Bild(breite, hoehe, schrift);
                     });

int ReportGrafikSchrift() {
    return std::max(1, static_cast<int>(GrafikSchrifthoehe));
}

QImage TReportGrafik::Bild(int breite, int hoehe, int schrift) {
    if (breite < 1 || hoehe < 1) return QImage();
    QImage bild(breite, hoehe, QImage::Format_RGB32);
    bild.fill(Qt::white);
    QPainter maler(&bild);
    maler.setRenderHint(QPainter::Antialiasing);
    const bool gemalt = Zeichnen(maler, QRectF(0, 0, breite, hoehe), schrift);
    // The painter has to end before the image is copied out, since a QImage must not be handed on
    // while it is being painted.
    maler.end();
    return gemalt ? bild : QImage();
}

TModellReportGrafik::TModellReportGrafik(std::shared_ptr<TGrafikModell> modell)
    : modell_(std::move(modell)) {}

void TModellReportGrafik::YAchseAnpassen() {
    if (modell_) YAchseAnpassenOhneNull(*modell_);
}

bool TModellReportGrafik::Zeichnen(QPainter& maler, const QRectF& rechteck, int) const {
    return modell_ && GrafikMalen(*modell_, maler, rechteck);
}

QImage TModellReportGrafik::Bild(int breite, int hoehe, int schrift) {
    return modell_ ? GrafikBitmapErstellen(false, false, schrift, breite, hoehe, *modell_) : QImage();
}

namespace {

// The QPointer turns null when the handler is deleted, so the registration test cannot see a
// dangling object.
QPointer<TRVChartItemInfo> GrafikHandler;

// Device pixels per screen pixel of the layout's paint device (printers, PDF).
qreal GeraeteFaktor(QTextDocument* doc) {
    const QPaintDevice* geraet = doc ? doc->documentLayout()->paintDevice() : nullptr;
    // A 600 dpi printer gives 600 / 96 = 6.25, so pixel sizes keep their physical size on paper.
    return geraet ? qreal(geraet->logicalDpiY()) / 96.0 : 1.0;
}

} // namespace

TRVChartItemInfo::TRVChartItemInfo(QObject* parent) : QObject(parent) {}

QSizeF TRVChartItemInfo::intrinsicSize(QTextDocument* doc, int, const QTextFormat& format) {
    const qreal faktor = GeraeteFaktor(doc);
    const qreal hoehe = format.doubleProperty(GrafikHoeheEigenschaft) * faktor;
    const int prozent = format.intProperty(GrafikProzentEigenschaft);
    // The text width is already in device units and takes no factor: 50 percent of 800 gives 400.
    // An unset text width is -1, hence the fallback to the page width and then to the fixed width.
    if (prozent > 0 && doc) {
        const qreal breite = doc->textWidth() > 0 ? doc->textWidth() : doc->pageSize().width();
        if (breite > 0) return QSizeF(breite * prozent / 100.0, hoehe);
    }
    return QSizeF(format.doubleProperty(GrafikBreiteEigenschaft) * faktor, hoehe);
}

void TRVChartItemInfo::drawObject(QPainter* painter, const QRectF& rect, QTextDocument* doc, int,
                                  const QTextFormat& format) {
    const qreal faktor = GeraeteFaktor(doc);
    // GrafikElementFormat sets no border; a missing property reads as 0 and the chart fills the
    // whole rectangle.
    const qreal rb = format.doubleProperty(GrafikRandBreiteEigenschaft) * faktor;
    const qreal rh = format.doubleProperty(GrafikRandHoeheEigenschaft) * faktor;
    const QRectF ziel = rect.adjusted(rb, rh, -rb, -rh);
    painter->save();
    painter->setClipRect(ziel, Qt::IntersectClip);
    const TReportGrafikZeiger grafik = GrafikVonFormat(format);
    // A missing or unpaintable chart leaves a grey frame, so its place in the text stays visible.
    if (!grafik || !grafik->Zeichnen(*painter, ziel, 0)) {
        painter->setPen(Qt::gray);
        painter->drawRect(ziel);
    }
    painter->restore();
}

void GrafikElementRegistrieren() {
    if (!GrafikHandler) GrafikHandler = new TRVChartItemInfo();
}

void GrafikElementAbmelden() {
    delete GrafikHandler.data();
    GrafikHandler = nullptr;
}

bool GrafikElementRegistriert() {
    return !GrafikHandler.isNull();
}

void GrafikElementAnmelden(QTextDocument& dokument) {
    // Handlers belong to the layout, so a document that gets a new layout must be announced again.
    if (GrafikHandler) dokument.documentLayout()->registerHandler(GrafikObjektTyp, GrafikHandler);
}

QTextCharFormat GrafikElementFormat(const TReportGrafikZeiger& grafik, int breite, int hoehe,
                                    int prozent) {
    QTextCharFormat f;
    f.setObjectType(GrafikObjektTyp);
    f.setVerticalAlignment(QTextCharFormat::AlignMiddle);
    // The format shares ownership: the chart lives as long as a format in the document refers to
    // it.
    f.setProperty(GrafikEigenschaft, QVariant::fromValue(grafik));
    f.setProperty(GrafikBreiteEigenschaft, qreal(breite));
    f.setProperty(GrafikHoeheEigenschaft, qreal(hoehe));
    f.setProperty(GrafikProzentEigenschaft, prozent);
    return f;
}

void GrafikElementEinfuegen(QTextCursor& cursor, const TReportGrafikZeiger& grafik, int breite,
                            int hoehe, int prozent) {
    // Announced before the insertion, because the layout asks the handler for the item's size once
    // the character is there.
    if (QTextDocument* doc = cursor.document()) GrafikElementAnmelden(*doc);
    cursor.insertText(QString(QChar::ObjectReplacementCharacter),
                      GrafikElementFormat(grafik, breite, hoehe, prozent));
}

TReportGrafikZeiger GrafikVonFormat(const QTextFormat& format) {
    if (format.objectType() != GrafikObjektTyp) return nullptr;
    return format.property(GrafikEigenschaft).value<TReportGrafikZeiger>();
}
