#pragma once
// Charts inside reports. A chart reaches the report as `TReportGrafik`: the chart layer paints
// it into any painter. The report builder takes a picture of it (`ReportGrafikBild`); the chart
// item `TRVChartItemInfo` keeps the live chart in the text and paints it as vectors on the
// screen, a printer or a PDF, never through a bitmap.

#include "port.h"

#include <QImage>
#include <QObject>
#include <QRectF>
#include <QTextCharFormat>
#include <QTextObjectInterface>
#include <memory>

class QPainter;
class QTextCursor;
class QTextDocument;

// A chart as the report sees it.
class TReportGrafik {
public:
    virtual ~TReportGrafik() = default;
    // Adapts the value axis to the visible series (before a picture is taken).
    virtual void YAchseAnpassen() {}
    // Paints the chart as vectors into `rechteck`, texts of `schriftGroesse` points (0: the
    // chart's own); false when there is nothing to paint.
    virtual bool Zeichnen(QPainter& maler, const QRectF& rechteck, int schriftGroesse) const = 0;
    // The chart as a picture of breite × hoehe pixels; null when there is nothing to paint.
    // Default: painted onto white through `Zeichnen`.
    virtual QImage Bild(int breite, int hoehe, int schriftGroesse);
};
using TReportGrafikZeiger = std::shared_ptr<TReportGrafik>;

struct TGrafikModell;
// A chart of the chart layer (`TGrafikModell`) in a report: painted by the charts' renderer
// port `GrafikMalen`, its picture by `GrafikBitmapErstellen` with report fonts.
class TModellReportGrafik : public TReportGrafik {
public:
    explicit TModellReportGrafik(std::shared_ptr<TGrafikModell> modell);
    // The value axis adapted to the visible series, zero not forced.
    void YAchseAnpassen() override;
    bool Zeichnen(QPainter& maler, const QRectF& rechteck, int schriftGroesse) const override;
    QImage Bild(int breite, int hoehe, int schriftGroesse) override;

private:
    std::shared_ptr<TGrafikModell> modell_;
};
Q_DECLARE_METATYPE(TReportGrafikZeiger)

// The picture of a chart: width × height device pixels, texts of `schriftGroesse` points; a
// null picture when the chart yields none. Default: the chart's own `Bild`.
extern Port<QImage(TReportGrafik& grafik, int breite, int hoehe, int schriftGroesse)>
    ReportGrafikBild;

// Height in pixels of the texts of a chart picture in a report: the chart font height.
int ReportGrafikSchrift();

// Item style number of the chart item.
inline constexpr int GrafikElementStil = -1001;
// Object type of the chart item in a document.
inline constexpr int GrafikObjektTyp = QTextFormat::UserObject + 1;
// Properties of the chart item's format.
inline constexpr int GrafikEigenschaft = QTextFormat::UserProperty + 20;        // the chart
inline constexpr int GrafikBreiteEigenschaft = QTextFormat::UserProperty + 21;  // pixels
inline constexpr int GrafikHoeheEigenschaft = QTextFormat::UserProperty + 22;   // pixels
inline constexpr int GrafikProzentEigenschaft = QTextFormat::UserProperty + 23; // % of the text width
inline constexpr int GrafikRandBreiteEigenschaft = QTextFormat::UserProperty + 24; // pixels
inline constexpr int GrafikRandHoeheEigenschaft = QTextFormat::UserProperty + 25;  // pixels

// The chart item: size from its format, painting through the chart.
class TRVChartItemInfo : public QObject, public QTextObjectInterface {
    Q_OBJECT
    Q_INTERFACES(QTextObjectInterface)
public:
    explicit TRVChartItemInfo(QObject* parent = nullptr);
    // Width × height (or the percent of the text width) in the layout's device pixels.
    QSizeF intrinsicSize(QTextDocument* doc, int posInDocument, const QTextFormat& format) override;
    // Paints the chart into the item's rectangle less its border, as vectors.
    void drawObject(QPainter* painter, const QRectF& rect, QTextDocument* doc, int posInDocument,
                    const QTextFormat& format) override;
    // The item's style number, -1001.
    int StyleNo() const { return GrafikElementStil; }
};

// Registers the chart item class (start-up); documents prepared afterwards know it.
void GrafikElementRegistrieren();
// Signs the class off (exit).
void GrafikElementAbmelden();
// True while the class is registered.
bool GrafikElementRegistriert();
// Lets `dokument` draw chart items (no effect while the class is not registered).
void GrafikElementAnmelden(QTextDocument& dokument);

// The format of a chart item of width × height pixels (`prozent` > 0: that share of the text
// width), vertically centred.
QTextCharFormat GrafikElementFormat(const TReportGrafikZeiger& grafik, int breite, int hoehe,
                                    int prozent = 0);
// Inserts a chart item at the cursor (its document learns to draw chart items).
void GrafikElementEinfuegen(QTextCursor& cursor, const TReportGrafikZeiger& grafik, int breite,
                            int hoehe, int prozent = 0);
// The chart of an item format; nullptr for other formats.
TReportGrafikZeiger GrafikVonFormat(const QTextFormat& format);
