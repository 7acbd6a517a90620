// Chart pages of a run: captions, the empirical distribution page, the probability-paper page
// with its picture size, no page without chart data, and report mode switched back after a
// failing picture.

#include "bericht_fixture.h"

#include "analyseobjekte.h"
#include "dienstoptionen.h"
#include "ergebnistexte.h"
#include "grafikaussehen.h"
#include "grafikelement.h"
#include "grafrec.h"
#include "grafikzustand.h"

#include <QTextBlock>
#include <QTextImageFormat>
#include <stdexcept>

namespace {

// Adds a way to look at the pictures in the finished report text; the sample, report and run
// context come from the base fixture.
class GrafikseitenTest : public BerichtTest {
protected:
    // Sizes of the pictures in the report text.
    QList<QSize> Bilder() {
        QList<QSize> groessen;
        // Qt keeps an inline picture as a text fragment whose format is an image format, so the
        // search goes through each block and its fragments. Sizes come back in document order.
        for (QTextBlock b = Dok().Dokument().begin(); b.isValid(); b = b.next())
            for (auto it = b.begin(); !it.atEnd(); ++it) {
                const QTextCharFormat f = it.fragment().charFormat();
                if (f.isImageFormat()) {
                    const QTextImageFormat bild = f.toImageFormat();
                    groessen << QSize(int(bild.width()), int(bild.height()));
                }
            }
        return groessen;
    }
};

TEST_F(GrafikseitenTest, Captions) {
    // The same letter means different things depending on the question: 'V' is the forward
    // recurrence time for 6 but the remaining life for 21, and 'D' has a title for 5 and none for
    // 6. Unknown letters give an empty title.
    const struct {
        char16_t art;
        Integer frage;
        QString titel;
    } faelle[] = {{u'R', 6, QStringLiteral("Rückwärtsrek.")},
                  {u'V', 6, QStringLiteral("Vorwärtsrek.")},
                  {u'D', 6, QString()},
                  {u'I', 7, QStringLiteral("Intervallverfügbarkeit")},
                  {u'M', 7, QStringLiteral("Momentanverfügbarkeit")},
                  {u'F', 10, ErneuerungsFrageText()},
                  {u'V', 21, RNDKennwertText()},
                  {u'D', 5, QStringLiteral("Erneuerungsdichte")},
                  {u'F', 5, QStringLiteral("Erneuerungsfunktion")},
                  {u'P', 0, QStringLiteral("ppm-Rate")},
                  {u'X', 5, QString()}};
    for (const auto& f : faelle)
        EXPECT_EQ(ErneuerungsDiagrammTitel(f.art, f.frage), f.titel) << char(f.art) << f.frage;
    EXPECT_EQ(ErgebnisGrafikTitel(u'Z'), QStringLiteral("Zuverl.Funktion"));
    EXPECT_EQ(ErgebnisGrafikTitel(u'O'), QStringLiteral("Häufigkeiten"));
    EXPECT_TRUE(ErgebnisGrafikTitel(u'Q').isEmpty());
}

TEST_F(GrafikseitenTest, EmpiricalDistributionPage) {
    Stichprobe({10, 20, 30, 40, 55});
    ReportGrafikBild.installieren([](TReportGrafik&, int b, int h, int) {
        QImage bild(b, h, QImage::Format_RGB32);
        bild.fill(Qt::white);
        return bild;
    });
    EXPECT_TRUE(GrafikSeite(0, *bericht, u'V'));
    // The page letter is 'V', but drawing the empirical distribution switches the current curve
    // kind to 'E'.
    EXPECT_EQ(AktuelleKurvenart, u'E');
    EXPECT_EQ(bericht->SeitenTitel(), QStringList{QStringLiteral("Verteilung")});
    EXPECT_TRUE(Text().contains(QStringLiteral("Verteilung")));
    EXPECT_EQ(Bilder().size(), 1);
    // Put back by the test itself, as the TearDown of BerichtTest resets the probability-paper
    // service but does not name this one.
    ReportGrafikBild.zuruecksetzen();
    // Letters without an empirical chart add nothing.
    EXPECT_FALSE(GrafikSeite(0, *bericht, u'P'));
    EXPECT_FALSE(GrafikSeite(4, *bericht, u'V'));
    EXPECT_EQ(bericht->SeitenTitel().size(), 1);
}

TEST_F(GrafikseitenTest, ProbabilityPaperIsOnePageWithItsPicture) {
    Stichprobe({10, 20, 30, 40, 55});
    QSize verlangt;
    WeibullPapierBild.installieren([&verlangt](QWidget* seite, int b, int h) {
        // The report has no window, so there is no page widget to hand to the picture service.
        EXPECT_EQ(seite, nullptr);
        verlangt = QSize(b, h);
        QImage bild(b, h, QImage::Format_RGB32);
        bild.fill(Qt::white);
        return bild;
    });
    EXPECT_TRUE(GrafikSeite(1, *bericht, u'P'));
    EXPECT_EQ(verlangt, QSize(800, 600));
    EXPECT_EQ(bericht->SeitenTitel(), QStringList{QStringLiteral("Weibull-Papier")});
    // The size asked of the service and the size stored in the text must agree, which rules out
    // scaling on insertion.
    EXPECT_EQ(Bilder(), QList<QSize>{QSize(800, 600)});
    EXPECT_TRUE(Text().contains(QStringLiteral("Weibull-Papier")));
}

TEST_F(GrafikseitenTest, ComplexGraphicWithoutFrameAddsThePageOnly) {
    TKomplexAuftrag auftrag;
    // The page is added before the order is carried out, so the title stays in the report although
    // the call returns false.
    EXPECT_FALSE(KomplexGrafikSeite(*bericht, auftrag));
    EXPECT_EQ(bericht->SeitenTitel(), QStringList{QStringLiteral("Komplexgrafik")});
    EXPECT_TRUE(Bilder().isEmpty());
}

TEST_F(GrafikseitenTest, ReportModeIsSwitchedBackWhenThePictureFails) {
    Stichprobe({10, 20, 30, 40, 55});
    // The return type has to be written out: the body only throws, and the compiler would
    // otherwise deduce void.
    ReportGrafikBild.installieren([](TReportGrafik&, int, int, int) -> QImage {
        // Report mode hides the right axis title while the picture is made. Checking it inside the
        // call proves that there was something to switch back after the exception.
        EXPECT_FALSE(RechterAchsentitelSichtbar);
        throw std::runtime_error("Bild");
    });
    EXPECT_THROW(GrafikSeite(0, *bericht, u'V'), std::runtime_error);
    EXPECT_TRUE(RechterAchsentitelSichtbar);
    ReportGrafikBild.zuruecksetzen();
}

} // namespace
