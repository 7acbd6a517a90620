// Reports printed to PDF: the chart item arrives as vectors, pictures as images; a small built
// report is left in the build folder (bericht_beispiel.pdf) for looking at.
#include "reports_fixture.h"

#include "reportexport.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QUrl>

namespace {

class ReportDruckTest : public ReportsTest {};

QByteArray DateiInhalt(const QString& pfad) {
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Builds the sample report: heading block, presets, a result table, bullets, an error block,
// a chart picture, a live chart item and a picture.
void BeispielBericht(TReportDokument& dok, const std::shared_ptr<TTestGrafik>& grafik) {
    RVAddUeberschrift(dok, QStringLiteral("Weibull-Analyse der Lagerschäden"), 1);
    RVAddKonfidenzniveau(dok);
    RVAddAnalysevorgaben(dok, true);
    KopfRec k;
    k.SpaZa = 3;
    k.ZZahl = 3;
    const char* titel[] = {"", "Parameter", "Wert", "Einheit"};
    for (int i = 1; i <= 3; ++i) {
        k.SpaTi[size_t(i)] = QString::fromUtf8(titel[i]);
        k.SpaEi[size_t(i)] = QStringLiteral("[-]");
        k.SpaBr[size_t(i)] = 3;
    }
    k.KoSpa = true;
    ErgebnisZeilentexte[0] = QStringLiteral("Formparameter b\t\t1,87\t\t-");
    ErgebnisZeilentexte[1] = QStringLiteral("Lageparameter t0\t\t0\t\th");
    ErgebnisZeilentexte[2] = QStringLiteral("Charakteristische Lebensdauer T\t\t1234,5\t\th");
    RVAddTabelle(true, QStringLiteral("Parameter der Verteilung"), k, DatMat{}, dok, false);
    RVAddAufzaehlung(dok, QStringLiteral("Stichprobe: 25 Ausfälle, 3 Durchläufer"));
    RVAddAufzaehlung(dok, QStringLiteral("Symbole: ≤ ≥ → ∞ λ β € äöüß"));
    RechenStatus = 104;
    RVAddFehlermeldung(dok);
    RVAddGrafik(true, QStringLiteral("Ausfallwahrscheinlichkeit (Bild)"), dok, grafik.get());
    RVAddNL(dok, QStringLiteral("Lebendes Diagramm (Vektoren):"), TextStil::Heading, 0);
    QTextCursor c(&dok.Dokument());
    c.movePosition(QTextCursor::End);
    c.insertBlock(ReportStile().Absatzformat(1));
    GrafikElementEinfuegen(c, grafik, 300, 200);
}

TEST_F(ReportDruckTest, ChartItemPrintsAsVectors) {
    QTemporaryDir ordner;
    auto grafik = std::make_shared<TTestGrafik>();
    TReportDokument dok;
    RVAddNL(dok, QStringLiteral("Diagramm"), TextStil::Heading, 0);
    QTextCursor c(&dok.Dokument());
    c.movePosition(QTextCursor::End);
    GrafikElementEinfuegen(c, grafik, 300, 200);
    const QString pfad = ordner.filePath(QStringLiteral("grafik.pdf"));
    ASSERT_TRUE(ReportPdfSchreiben(dok.Dokument(), pfad));
    const QByteArray pdf = DateiInhalt(pfad);
    ASSERT_TRUE(pdf.startsWith("%PDF"));
    EXPECT_GE(grafik->gezeichnet, 1);
    EXPECT_FALSE(pdf.contains("/Subtype /Image"));

    // A picture of the same chart is an image object.
    TReportDokument bild;
    RVAddGrafik(true, QStringLiteral("Bild"), bild, grafik.get());
    ASSERT_TRUE(ReportPdfSchreiben(bild.Dokument(), pfad));
    EXPECT_TRUE(DateiInhalt(pfad).contains("/Subtype /Image"));
}

TEST_F(ReportDruckTest, SampleReportToPdf) {
    auto grafik = std::make_shared<TTestGrafik>();
    TReportDokument dok;
    BeispielBericht(dok, grafik);
    const QString pfad =
        QCoreApplication::applicationDirPath() + QStringLiteral("/bericht_beispiel.pdf");
    QString fehler;
    ASSERT_TRUE(ReportPdfSchreiben(dok.Dokument(), pfad, &fehler)) << fehler.toStdString();
    const QByteArray pdf = DateiInhalt(pfad);
    EXPECT_TRUE(pdf.startsWith("%PDF"));
    EXPECT_EQ(pdf.count("/Subtype /Image"), 1);

    // An unwritable target leaves a message and no file.
    EXPECT_FALSE(ReportPdfSchreiben(dok.Dokument(), QStringLiteral("/proc/nicht/da.pdf"), &fehler));
    EXPECT_FALSE(fehler.isEmpty());
}

} // namespace

#include "grafikmodell.h"
#include "grafzeichnen.h"

namespace {

// A chart of the chart layer reaches the report through the renderer port: as vectors in the
// chart item, as the renderer's picture in the text.
TEST_F(ReportDruckTest, ChartModelPaintsThroughTheRenderer) {
    int gemalt = 0;
    GrafikMalen.installieren([&](const TGrafikModell&, QPainter& maler, const QRectF& r) {
        ++gemalt;
        maler.fillRect(r, QColor(0, 128, 0));
        return true;
    });
    auto modell = std::make_shared<TGrafikModell>();
    auto grafik = std::make_shared<TModellReportGrafik>(modell);
    TReportDokument dok;
    RVAddGrafik(true, QStringLiteral("Modell"), dok, grafik.get());
    const QTextImageFormat bf = dok.Dokument().findBlockByNumber(2).begin().fragment().charFormat().toImageFormat();
    EXPECT_EQ(bf.width(), 600);
    QImage bild;
    bild.loadFromData(dok.Dokument().resource(QTextDocument::ImageResource, QUrl(bf.name())).toByteArray());
    EXPECT_EQ(bild.size(), QSize(600, 400));
    EXPECT_EQ(bild.pixelColor(300, 200), QColor(0, 128, 0));

    QTextCursor c(&dok.Dokument());
    c.movePosition(QTextCursor::End);
    GrafikElementEinfuegen(c, grafik, 300, 200);
    QTemporaryDir ordner;
    const int vorher = gemalt;
    ASSERT_TRUE(ReportPdfSchreiben(dok.Dokument(), ordner.filePath(QStringLiteral("m.pdf"))));
    EXPECT_GT(gemalt, vorher);
    GrafikMalen.zuruecksetzen();

    // Without a renderer the chart yields no picture and adds nothing.
    TReportDokument leer;
    RVAddGrafik(true, QStringLiteral("nichts"), leer, grafik.get());
    EXPECT_TRUE(Eintraege(leer.Dokument()).empty());
}

} // namespace
