/*
 * Draws Weibull probability paper into pictures, a PDF and a report page, and checks pixels, the
 * recorded drawing list, the legend and the stored limits. A typical test fills the global sample
 * and model with Stichprobe, builds the grid with Papier and then lets the frame draw, in that
 * order. Sample, model, limits, paper geometry and ini file are shared by the whole process, so
 * the fixture puts them back to known values around each test. Tests that open a dialog queue a
 * handler with fuehren first, because the dialog runs inside the call that opens it.
 */
#include "weibullframe.h"

#include "aktionsmodul.h"
#include "analyseanbindung.h"
#include "grafikseiten.h"
#include "reportdokument.h"
#include "reportseiten.h"

#include "analyseobjekte.h"
#include "auswertungsdienste.h"
#include "grafikzeichner.h"
#include "homeordner.h"
#include "inidatei.h"
#include "schaetzschalter.h"
#include "statistik.h"
#include "stichprobeneingabe.h"
#include "stichvorgaben.h"
#include "stichzugriff.h"
#include "ui_fixture.h"
#include "weibvorgabendialog.h"
#include "zeichengrenzen.h"

#include <QFile>
#include <QFileInfo>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextImageFormat>
#include <QPainter>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTableWidget>
#include <QLineEdit>
#include <QPushButton>
#include <cmath>

namespace {

class WeibullFrameTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        StatistikInitialisieren();
        // The limits dialog writes its values into this ini file, so a file left by an earlier run
        // could change what a test reads.
        QFile::remove(ProgrammIniDatei());
        PapMod = TPapierGeometrie{};
        Gitterfarbe = 0x008000;
        LDNetzUnten = LDNetzOben = 0;
    }
    void TearDown() override {
        // Stichprobe installs its own bounds function in this global; it is taken out again so
        // that a later test does not compute with it.
        AuswertungsWeg.vertrauensgrenzen = nullptr;
        StichDatenGeladen = false;
        // The sample reader uses the same mark '&' when the matrix holds no usable sample.
        DatenmatrixArt = u'&';
        MemoStichName.clear();
        QFile::remove(ProgrammIniDatei());
        PapMod = TPapierGeometrie{};
        Gitterfarbe = 0x008000;
        LDNetzUnten = LDNetzOben = 0;
        // The statistics objects go before the base fixture, the reverse of SetUp. The sample and
        // model pointers used by the tests must not be touched after this.
        StatistikFinalisieren();
        UiTest::TearDown();
    }
    // Ten failures of a Weibull(2, 250) sample at their median ranks, model 2/250 fitted, bounds
    // of F a fixed step either side of the model.
    static void Stichprobe() {
        const int n = 10;
        // Row 1 is the origin with time 0 and share 0, so ten failures fill rows 2 to 11 and the
        // last row is n + 1.
        StichEin->fIEnd = n + 1;
        StichEin->fUGrSchaetz = 0;
        StichEin->fOGrSchaetz = 100; // column 7 holds the time itself
        StichEin->fE0 = 0;
        StichWertSetzen(7, 1, 0);
        StichWertSetzen(4, 1, 0);
        for (int i = 1; i <= n; ++i) {
            // Median rank of the i-th of ten failures: 0.7 / 10.4 = 0.067 for the first, 9.7 /
            // 10.4 = 0.933 for the last.
            const double F = (i - 0.3) / (n + 0.4);
            // Inverse of F = 1 - exp(-(t / 250)^2), so each failure lies exactly on the model's
            // line. The times run from about 66 (i = 1) to about 411 (i = 10).
            StichWertSetzen(7, i + 1, 250 * std::sqrt(-std::log(1 - F)));
            // Every failure carries the same share, 0.1, and the ten shares add up to 1.
            StichWertSetzen(4, i + 1, 1.0 / n);
        }
        ParaRech->fPar1 = 2;
        ParaRech->fPar2 = 250;
        ParaRech->fPar3 = 0;
        // Mean of the model, 250 * Gamma(1.5) = 250 * 0.886227. It has to be changed together with
        // the parameters above.
        ParaRech->fEW = 221.55673136318637L;
        AnalyseVorgabe->fIVert = 2;
        StichDatenGeladen = true;
        DatenmatrixArt = u'M';
        MemoStichName = "Probe";
        // The bounds come back through ParaRech, not through the return value. The lower one is 80
        // % of F and the upper one leaves 80 % of 1 - F, so both stay within 0 and 1 and enclose
        // F. At t = 250, F is 0.632 and the bounds are 0.506 and 0.706.
        AuswertungsWeg.vertrauensgrenzen = [](Extended t, Extended) {
            const double F = 1 - std::exp(-std::pow(static_cast<double>(t) / 250, 2));
            ParaRech->fUGrVer = F * 0.8;
            ParaRech->fOGrVer = 1 - (1 - F) * 0.8;
            return true;
        };
    }
    // Sets the range of the time axis directly, without the limits dialog, and rebuilds the grid
    // from it. Call it before the first drawing.
    static void Papier(TWeibullFrame& f, int minExp, int maxExp) {
        f.MyWeibullPapierRec.MinExp27 = minExp;
        f.MyWeibullPapierRec.MaxExp27 = maxExp;
        GitterAufbauen(PapierWeibull, f.MyWeibullPapierRec);
    }
    // Share of the pixels of `a` in the colour that have a drawn pixel of `b` within two pixels (line
    // widths and font sizes do not scale with the picture, positions do).
    static double Deckung(const QImage& a, const QImage& b, const QColor& farbe) {
        auto gezeichnet = [](const QImage& i, int x, int y) { return qGray(i.pixel(x, y)) < 235; };
        int alle = 0, gedeckt = 0;
        // The two outermost rows and columns are left out so that the search window of two pixels
        // never reads outside the picture.
        for (int y = 2; y < a.height() - 2; ++y)
            for (int x = 2; x < a.width() - 2; ++x) {
                // Only exact matches count, so pixels blended with the background at the edge of a
                // line are not looked up.
                if (a.pixelColor(x, y) != farbe) continue;
                ++alle;
                bool da = false;
                for (int dy = -2; dy <= 2 && !da; ++dy)
                    for (int dx = -2; dx <= 2 && !da; ++dx) da = gezeichnet(b, x + dx, y + dy);
                gedeckt += da;
            }
        // A colour that does not occur in `a` gives 0, so a missing curve fails the test instead
        // of passing with nothing to compare.
        return alle ? static_cast<double>(gedeckt) / alle : 0.0;
    }
};

TEST_F(WeibullFrameTest, PapierAlsBildInZweiGroessen) {
    Stichprobe();
    TWeibullFrame frame;
    Papier(frame, 1, 3);
    frame.MyWeibullPapierRec.KonFiAnzWPHI = true;
    const QImage klein = frame.WeibullBitmap(800, 600);
    ASSERT_EQ(klein.size(), QSize(800, 600));
    klein.save(QString(DURMEX_TEST_AUSGABE) + "/weibullpapier.png");
    // PapMod describes the picture drawn last. The rectangle is copied now because the larger
    // drawing below overwrites it.
    const QRect papierKlein(PapMod.LiRand, PapMod.ObRand, PapMod.xdiff, PapMod.ydiff);
    EXPECT_EQ(frame.MyWeibullPapierRec.LinienAnzahl, 1);
    ASSERT_GT(frame.MyWeibullPapierRec.ZeichenMerk.size(), 100u);
    // The length of the drawing list is kept to show that the second picture replays the list: a
    // new build that appended to it would make it longer.
    const size_t eintraege = frame.MyWeibullPapierRec.ZeichenMerk.size();
    // Replaying the same list at twice the size: no new build, and the paper (grid and curves)
    // scales exactly; the margins around it follow the texts, which keep their size.
    const QImage gross = frame.WeibullBitmap(1600, 1200);
    const QRect papierGross(PapMod.LiRand, PapMod.ObRand, PapMod.xdiff, PapMod.ydiff);
    EXPECT_EQ(frame.MyWeibullPapierRec.ZeichenMerk.size(), eintraege);
    // Only the paper is cut out and shrunk to the small paper's size. The aspect ratio is ignored
    // because the margins do not double with the picture, so the two papers need not have the same
    // proportions.
    const QImage verkleinert = gross.copy(papierGross).scaled(papierKlein.size(), Qt::IgnoreAspectRatio,
                                                              Qt::SmoothTransformation);
    const QImage papier = klein.copy(papierKlein);
    const QColor farbe = FarbeAlsQColor(StichprobenFarbe(1));
    EXPECT_GT(Deckung(papier, verkleinert, farbe), 0.97);
    EXPECT_GT(Deckung(papier, verkleinert, FarbeAlsQColor(Gitterfarbe)), 0.97);
    // The sample's colour is on the paper.
    int treffer = 0;
    for (int y = 0; y < klein.height(); ++y)
        for (int x = 0; x < klein.width(); ++x) treffer += klein.pixelColor(x, y) == farbe;
    EXPECT_GT(treffer, 200);
}

// In a narrow pane and in pictures nothing runs past the edges: the outermost columns and rows
// stay white.
TEST_F(WeibullFrameTest, PapierTexteBleibenImBild) {
    Stichprobe();
    TWeibullFrame frame;
    Papier(frame, 1, 4);
    for (const QSize groesse : {QSize(800, 600), QSize(420, 300), QSize(600, 400)}) {
        SCOPED_TRACE(groesse.width());
        const QImage bild = frame.WeibullBitmap(groesse.width(), groesse.height());
        bild.save(QString(DURMEX_TEST_AUSGABE) + QString("/weibullpapier_%1.png").arg(groesse.width()));
        // Nearly white is enough, so faint smoothing next to a text does not count as running into
        // the edge.
        const auto weiss = [&bild](int x, int y) { return qGray(bild.pixel(x, y)) > 240; };
        for (int y = 0; y < bild.height(); ++y) {
            EXPECT_TRUE(weiss(bild.width() - 1, y) && weiss(bild.width() - 2, y)) << "right, row " << y;
            EXPECT_TRUE(weiss(0, y)) << "left, row " << y;
        }
        for (int x = 0; x < bild.width(); ++x) EXPECT_TRUE(weiss(x, 0)) << "top, column " << x;
    }
}

TEST_F(WeibullFrameTest, UnbeaufsichtigtesPapierMitUnbrauchbarenGrenzenKehrtZurueck) {
    QWidget seite;
    // No sample is loaded here. Both pairs are invalid limits: a lower limit of 0, and a lower
    // limit equal to the upper one.
    for (auto [u, o] : {std::pair{0.0L, 0.0L}, std::pair{5.0L, 5.0L}}) {
        AnalyseVorgabe->fUGrZeich = u;
        AnalyseVorgabe->fOGrZeich = o;
        TWeibullFrame* f = WeibullFrameAnlegen(true, false, false, &seite, false);
        ASSERT_NE(f, nullptr);
        // The frame must come back with a finished grid over a non-empty range, which means usable
        // limits were put in place of the given ones.
        EXPECT_FALSE(f->MyWeibullPapierRec.AbsLi.empty());
        EXPECT_GT(f->MyWeibullPapierRec.MaxExp27, f->MyWeibullPapierRec.MinExp27);
        EXPECT_FALSE(f->WeibullBitmap(800, 600).isNull());
        // A Qt child takes itself off its parent when it is deleted, so `seite` does not delete
        // the frame a second time.
        delete f;
    }
}

TEST_F(WeibullFrameTest, DruckenAufPdfUndAbbruchDerPapierfrage) {
    Stichprobe();
    TWeibullFrame frame;
    Papier(frame, 1, 3);
    QTemporaryDir ordner;
    QPrinter drucker;
    drucker.setOutputFormat(QPrinter::PdfFormat);
    drucker.setOutputFileName(ordner.filePath("papier.pdf"));
    frame.Drucken(drucker);
    // The size is read straight after Drucken, so printing must have closed the file by then.
    EXPECT_GT(QFileInfo(ordner.filePath("papier.pdf")).size(), 1000);
    EXPECT_EQ(frame.MyWeibullPapierRec.LinienAnzahl, 1);
    // Cancelling the kind question leaves the frame without paper.
    fuehren([](QDialog& d) { d.done(2); });
    QWidget seite;
    // The handler queued above answers the question that opens inside this call. Its result 2 is
    // neither Accepted (1) nor Rejected (0) of QDialog. The call still returns a frame, which the
    // test has to delete.
    TWeibullFrame* f = WeibullFrameAnlegen(false, true, true, &seite, true);
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->MyWeibullPapierRec.AbsLi.empty());
    delete f;
}

TEST_F(WeibullFrameTest, LegendeUmfaerbenTrifftNurIhreStichprobe) {
    Stichprobe();
    TWeibullFrame frame;
    Papier(frame, 1, 3);
    frame.WeibullBitmap(800, 600);
    frame.WeibullmemoAnzeige();
    // A second sample on the same paper: its curves in the next colour.
    QImage bild(800, 600, QImage::Format_RGB32);
    QPainter p(&bild);
    // The last argument adds the current sample as a further line, as the count of 2 below shows.
    // The sizes are passed as 600, 800 for a picture 800 wide, the reverse of the order
    // WeibullBitmap takes.
    frame.PapierMalen(p, 600, 800, false, true);
    p.end();
    frame.WeibullmemoAnzeige();
    ASSERT_EQ(frame.MyWeibullPapierRec.LinienAnzahl, 2);
    const QString memo = frame.Memo1->toPlainText();
    EXPECT_TRUE(memo.contains("Stichprobe 1: ")) << memo.toStdString();
    EXPECT_TRUE(memo.contains("\n\nStichprobe 2: ")) << memo.toStdString();
    EXPECT_TRUE(memo.contains("Datenquelle: Probe")) << memo.toStdString();
    // One heading row and one row per sample, so the row number equals the sample number.
    ASSERT_EQ(frame.StringGrid1->rowCount(), 3);
    EXPECT_EQ(frame.StringGrid1->item(2, 0)->background().color(), FarbeAlsQColor(StichprobenFarbe(2)));
    frame.LinienfarbeSetzen(2, 0x0000FF);
    // The recorded entries are checked, not a picture: later drawings replay this list, so the new
    // colour has to be stored in it. The other entries can be told apart because none of them uses
    // 0x0000FF.
    for (const auto& z : frame.MyWeibullPapierRec.ZeichenMerk) {
        if (z.LinienNr == 2) {
            EXPECT_EQ(z.pencolor, 0x0000FFu);
        } else {
            EXPECT_NE(z.pencolor, 0x0000FFu);
        }
    }
    EXPECT_EQ(frame.StringGrid1->item(2, 0)->background().color(), FarbeAlsQColor(0x0000FF));
}

TEST_F(WeibullFrameTest, VorgabenDialogPrueftGrenzenUndSchreibtBeideSchluessel) {
    Stichprobe();
    // This runs while WeibVorgabenAbfragen below is waiting for the dialog. It must end with an
    // accepted click, since the refused one leaves the dialog open.
    fuehren([](QDialog& d) {
        auto& v = static_cast<TWeibVorgabenDialog&>(d);
        v.cxCalcEditUnten->setText("0");
        v.cxCalcEditOben->setText("500");
        v.cxButton1->click(); // refused: lower 0 on Weibull paper
        EXPECT_TRUE(v.isVisible());
        v.SpinEditUQ->setValue(10);
        v.cxSpinEditOQ->setValue(90);
        // This button turns the two percentages into limits through the model's quantiles: 250 *
        // sqrt(-ln 0.9) = 81.148 and 250 * sqrt(-ln 0.1) = 379.357.
        v.cxButton4->click();
        EXPECT_NEAR(v.cxCalcEditUnten->text().toDouble(), 81.148, 1e-3);
        EXPECT_NEAR(v.cxCalcEditOben->text().toDouble(), 379.357, 1e-3);
        v.cxButton1->click();
    });
    EXPECT_TRUE(WeibVorgabenAbfragen(PapierWeibull));
    ASSERT_FALSE(dienste.boxen.empty());
    // The first recorded box belongs to the refused click with lower limit 0.
    EXPECT_EQ(dienste.boxen[0].text, "Ungültige Zeichengrenzen!");
    TIniDatei ini(ProgrammIniDatei());
    EXPECT_NEAR(ini.ReadString("Optionen", "LDNetz_Ugrzeich", "").toDouble(), 81.148, 1e-3);
    EXPECT_NEAR(ini.ReadString("Optionen", "LDNetz_Ogrzeich", "").toDouble(), 379.357, 1e-3);
    // Normal paper accepts negative limits.
    fuehren([](QDialog& d) {
        auto& v = static_cast<TWeibVorgabenDialog&>(d);
        v.cxCalcEditUnten->setText("-50");
        v.cxCalcEditOben->setText("50");
        v.cxButton1->click();
    });
    EXPECT_TRUE(WeibVorgabenAbfragen(PapierNormal));
    EXPECT_EQ(LDNetzUnten, -50);
}

// The report page of a run's probability paper: the frame on the page, the picture in the
// text, and the run's model as it was.
class SeitenMitWidget : public TReportSeitenOhneFenster {
public:
    // The base class still records the title, which the test reads back; only the returned widget
    // differs, so that a frame can be placed on a real page.
    QWidget* AddLeereSeite(const QString& titel) override {
        TReportSeitenOhneFenster::AddLeereSeite(titel);
        return &seite;
    }
    QWidget seite;
};

TEST_F(WeibullFrameTest, ReportPageCarriesThePaperAndItsPicture) {
    // Four header entries, then twelve failure times.
    ASSERT_TRUE(StichprobeAusStringliste({"Lager", "Pruefstand", "h", "0", "31", "62", "88", "110", "135",
                                          "160", "185", "212", "240", "275", "320", "390"},
                                         QStringLiteral("Probe")));
    ASSERT_TRUE(StichprobeAufbereiten());
    ReportsInitialisieren();
    AnalyseBerichtAnschliessen();
    // Values the fit for the paper would replace. Finding them unchanged at the end shows that the
    // page restores the run's model.
    ParaRech->fEW = 123;
    AnalyseVorgabe->fIVert = 7;
    {
        // The report lives in its own block so that it is gone before the report module is shut
        // down below.
        SeitenMitWidget bericht;
        EXPECT_TRUE(GrafikSeite(1, bericht, u'P'));
        EXPECT_EQ(bericht.SeitenTitel(), QStringList{QStringLiteral("Weibull-Papier")});
        EXPECT_NE(bericht.seite.findChild<TWeibullFrame*>(), nullptr);
        QList<QSize> bilder;
        // A text document keeps a picture as a fragment with an image format, so the blocks and
        // their fragments are searched for it.
        for (QTextBlock b = bericht.Bericht().Dokument().begin(); b.isValid(); b = b.next())
            for (auto it = b.begin(); !it.atEnd(); ++it)
                if (it.fragment().charFormat().isImageFormat()) {
                    const QTextImageFormat f = it.fragment().charFormat().toImageFormat();
                    bilder << QSize(int(f.width()), int(f.height()));
                }
        EXPECT_EQ(bilder, QList<QSize>{QSize(800, 600)});
        EXPECT_EQ(AnalyseVorgabe->fIVert, 7);
        EXPECT_EQ(ParaRech->fEW, 123);
    }
    // Taken down in the reverse order of the set-up: first the analysis connection, then the
    // reports.
    AnalyseBerichtTrennen();
    ReportsFinalisieren();
}

} // namespace
