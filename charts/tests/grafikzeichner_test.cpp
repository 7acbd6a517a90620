// The drawing of chart models with Qt Charts, offscreen, and the limits dialog.

#include "grafikzeichner.h"

#include "achsenanpassung.h"
#include "charts_ui_fixture.h"
#include "grafgrenzendlg.h"
#include "grafikbilder.h"
#include "grafikexport.h"
#include "statistik.h"
#include "ui_fixture.h"

#include <QAbstractBarSeries>
#include <QAbstractAxis>
#include <QBarSet>
#include <QChart>
#include <QClipboard>
#include <QLabel>
#include <QMimeData>
#include <QCoreApplication>
#include <QDir>
#include <QLineEdit>
#include <QPainter>
#include <QPieSeries>
#include <QPushButton>
#include <QTest>
#include <QRegularExpression>
#include <tuple>

namespace {

// Fixture for the chart pictures. Zeichnen fills the global record and draws it into a model, Bild
// turns that model into an image, and HatFarbe probes the image for a series colour. The record
// stays filled after Zeichnen, so a test can still compare the picture's source values through
// GrafRec until the next call.
class GrafikZeichnerTest : public ChartsUiTest {
protected:
    // A record of n points in k groups drawn into the model: values of a wear curve.
    TGrafikModell Zeichnen(Integer art, Integer n, Integer k, bool xWerte) {
        // The record is global and one test draws several charts in a row, so titles, legends and
        // flags of the previous chart must go first. The reset keeps the values in Data; the loops
        // below overwrite the first n * k of them.
        GrafRecInit();
        TGrafRec& g = *GrafRec;
        g.nGType = art;
        g.nPts = n;
        g.nGroup = k;
        g.XLesen = xWerte;
        g.XMin = 0;
        // The axis ends on the last abscissa: for n = 8 both XMax and DataX[7] are 80.
        g.XMax = 10.0 * n;
        g.Title = QStringLiteral("Ausfallverteilung~Motorlager");
        g.TitleX = QStringLiteral("Laufzeit [h]");
        g.TitleY = QStringLiteral("F(t) [%]");
        g.ZeileU = QStringLiteral("Stichprobe: Lager 2024");
        for (Integer gr = 0; gr < k; ++gr)
            g.Legends[gr] = QStringLiteral("Lager %1").arg(gr + 1);
        // Values lie point after point, all groups of a point side by side: with k = 2, point p =
        // 3 of group 1 is Data[7]. The curve scale is 4 for group 0 and 6 for group 1, so group 0
        // reaches 100 * (1 - 1/e), about 63.2, at p = 3 and group 1 at p = 5. The groups therefore
        // never coincide.
        for (Integer p = 0; p < n; ++p) {
            g.DataX[p] = 10.0L * (p + 1);
            g.Labels[p] = QStringLiteral("Monat %1").arg(p + 1);
            for (Integer gr = 0; gr < k; ++gr)
                g.Data[p * k + gr] = 100 * (1 - std::exp(-std::pow((p + 1.0) / (4.0 + 2 * gr), 1.5)));
        }
        TGrafikModell m;
        TDiaRecord dia;
        GrafRecZeichnen(dia, m);
        return m;
    }
    // Renders the model into an 800 x 600 picture kept beside the test binary for a look.
    QImage Bild(const TGrafikModell& m, const QString& name) {
        const QImage bild = ModellBild(m, 800, 600);
        // The result of save is ignored on purpose of the checks: they work on the returned image,
        // so a folder without write access does not fail a test.
        bild.save(QDir(QCoreApplication::applicationDirPath()).filePath(name));
        return bild;
    }
    // True when the picture holds pixels close to this colour (the series are really painted;
    // gradients shade them).
    static bool HatFarbe(const QImage& bild, const QColor& farbe) {
        // Every second row and column is enough for filled areas and thick lines and reads a
        // quarter of the pixels, 120000 of 480000 at 800 x 600. A one-pixel line on an odd row or
        // column would be missed.
        for (int y = 0; y < bild.height(); y += 2)
            for (int x = 0; x < bild.width(); x += 2) {
                // The three channel differences are added up: against pure red, (230, 10, 4) gives
                // 25 + 10 + 4 = 39 and counts as a match, while a sum of 40 does not.
                const QColor c(bild.pixel(x, y));
                if (std::abs(c.red() - farbe.red()) + std::abs(c.green() - farbe.green()) +
                        std::abs(c.blue() - farbe.blue()) < 40)
                    return true;
            }
        return false;
    }
};

TEST_F(GrafikZeichnerTest, LinienBalkenUndTorteOffscreen) {
    struct Fall {
        Integer art, gruppen;
        bool xWerte;
        const char* datei;
        int reihen; // Qt series: bar groups form one bar series
    };
    // Three line groups give three series, but two bar groups share one bar series with two sets.
    // The second bar case has X values, to show that bars keep their categories there too.
    const Fall faelle[] = {{0, 3, true, "grafik_linien.png", 3},
                           {3, 2, false, "grafik_balken.png", 1},
                           {3, 2, true, "grafik_balken_werte.png", 1},
                           {1, 1, false, "grafik_torte.png", 1}};
    for (const Fall& f : faelle) {
        const TGrafikModell m = Zeichnen(f.art, 8, f.gruppen, f.xWerte);
        // A new chart for each case, so that series and axes of the previous case are not counted
        // again.
        QChart chart;
        ModellInChart(m, chart);
        // The series of the model (an empty helper carries a right axis without series).
        const QList<QAbstractSeries*> alle = chart.series();
        // The helper series is recognised by its object name; if that name changes in the
        // renderer, the counts here go up by one wherever a right axis needs the helper.
        const auto reihen = std::count_if(alle.begin(), alle.end(), [](auto* s) {
            return s->objectName() != QStringLiteral("Kennungsachse");
        });
        EXPECT_EQ(reihen, f.reihen) << f.datei;
        EXPECT_EQ(chart.legend()->isVisible(), m.Legende.Sichtbar) << f.datei;
        // A pie has no axes at all and carries one slice per point, hence 8; the other kinds must
        // have both.
        if (f.art == 1) {
            EXPECT_TRUE(chart.axes().isEmpty());
            EXPECT_EQ(static_cast<QPieSeries*>(chart.series()[0])->count(), 8);
        } else {
            // value(0) yields a null pointer on an empty list, so a missing axis ends in the
            // assertion below and not in an invalid access.
            const QAbstractAxis* unten = chart.axes(Qt::Horizontal).value(0);
            const QAbstractAxis* links = chart.axes(Qt::Vertical).value(0);
            ASSERT_TRUE(unten && links);
            EXPECT_EQ(unten->titleText(), m.Unten.Titel);
            EXPECT_EQ(links->titleText(), m.Links.Titel);
            // The fixed text is checked as well, because comparing chart and model alone would
            // also pass if both titles were empty.
            EXPECT_EQ(links->titleText(), QStringLiteral("F(t) [%]"));
        }
        if (f.art == 3) {
            const auto* balken = static_cast<QAbstractBarSeries*>(chart.series()[0]);
            EXPECT_EQ(balken->count(), 2);
            // Every value stands in its category, also on an axis of the record's X values.
            const QBarSet* erste = balken->barSets().value(0);
            ASSERT_TRUE(erste && erste->count() == 8) << f.datei;
            // Set 0 belongs to group 0, whose values stand at every second place of the record:
            // point p = 3 is Data[6]. This relies on GrafRec still holding the case drawn last.
            for (int p = 0; p < 8; ++p)
                EXPECT_NEAR(erste->at(p), static_cast<double>(GrafRec->Data[size_t(p * 2)]), 1e-9) << f.datei << " " << p;
        }
        const QImage bild = Bild(m, QString::fromUtf8(f.datei));
        EXPECT_EQ(bild.size(), QSize(800, 600));
        EXPECT_TRUE(HatFarbe(bild, FarbeAlsQColor(m.Reihen[0].Farbe))) << f.datei;
    }
}

// GrafikMalen is a port: it returns false and paints nothing until ChartsUiAnschliessen connects
// the renderer. The first expectation needs the port to be unconnected when the test starts.
TEST_F(GrafikZeichnerTest, AnschlussMaltUeberDenPort) {
    const TGrafikModell m = Zeichnen(0, 5, 2, true);
    QImage bild(400, 300, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined pixels; without the fill, the colour search could match
    // leftovers.
    bild.fill(Qt::white);
    QPainter painter(&bild);
    EXPECT_FALSE(GrafikMalen(m, painter, QRectF(0, 0, 400, 300))); // headless: nothing
    ChartsUiAnschliessen();
    EXPECT_TRUE(GrafikMalen(m, painter, QRectF(0, 0, 400, 300)));
    painter.end();
    EXPECT_TRUE(HatFarbe(bild, FarbeAlsQColor(m.Reihen[1].Farbe)));
    EXPECT_EQ(ThemenPalette(0).size(), 5u);
    EXPECT_NE(ThemenPalette(0), ThemenPalette(2));
}

// Model colours hold red in the low byte and blue in the high byte, the reverse of the usual RGB
// order: 0x0000FF is red and 0xFF0000 is blue. FarbeStandard stands for no particular colour and
// becomes an invalid QColor, which callers must test for.
TEST_F(GrafikZeichnerTest, FarbenHinUndZurueck) {
    EXPECT_EQ(FarbeAlsQColor(0x0000FF), QColor(Qt::red));
    EXPECT_EQ(QColorAlsFarbe(QColor(0, 0, 255)), 0xFF0000u);
    EXPECT_FALSE(FarbeAlsQColor(FarbeStandard).isValid());
}

TEST_F(GrafikZeichnerTest, GrenzenDialogMitKategorien) {
    TGrafikModell m = Zeichnen(3, 4, 1, false);
    const TGrafikAchse untenVorher = m.Unten;
    // The steps are handed over before the dialog opens, since AusgabebereichDialog returns only
    // with the result. Without X values the panel for the bottom axis is hidden, and confirming
    // must leave that axis as it was.
    fuehren([](QDialog& d) {
        auto& dlg = static_cast<TGrafGrenzenDlg&>(d);
        EXPECT_FALSE(dlg.PanelX->isVisible());
        dlg.Edit5->setText(QStringLiteral("120"));
        dlg.Edit1->setText(QStringLiteral("20"));
        dlg.BitBtn6->click();
    });
    EXPECT_TRUE(AusgabebereichDialog(m));
    EXPECT_EQ(m.Links.Max, 120);
    EXPECT_EQ(m.Links.Schritt, 20);
    EXPECT_EQ(m.Unten.AutoMax, untenVorher.AutoMax);
    EXPECT_EQ(m.Unten.Max, untenVorher.Max);
}

TEST_F(GrafikZeichnerTest, GrenzenDialogFehlerUndAbbruch) {
    TGrafikModell m = Zeichnen(0, 4, 1, true);
    const double max = m.Links.Max;
    fuehren([](QDialog& d) {
        auto& dlg = static_cast<TGrafGrenzenDlg&>(d);
        EXPECT_TRUE(dlg.PanelX->isVisible());
        // Letters never reach the field; a pasted text that is no number is refused on confirm.
        dlg.Edit4->clear();
        // Typed keys pass the field's filter, which drops the x and keeps the comma: "1x,5"
        // becomes "1,5". The setText below bypasses this filter, just as pasting does, so the
        // number has to be checked again on confirming.
        QTest::keyClicks(dlg.Edit4, QStringLiteral("1x,5"));
        EXPECT_EQ(dlg.Edit4->text(), QStringLiteral("1,5"));
        dlg.Edit5->setText(QStringLiteral("viel"));
        dlg.BitBtn6->click();
    });
    EXPECT_FALSE(AusgabebereichDialog(m));
    ASSERT_EQ(dienste.boxen.size(), 1u);
    EXPECT_EQ(dienste.boxen[0].text, QStringLiteral("'viel' ist kein gültiger Gleitkommawert"));
    // A refused entry must leave the model untouched, not half changed.
    EXPECT_EQ(m.Links.Max, max);
    fuehren([](QDialog& d) { static_cast<TGrafGrenzenDlg&>(d).BitBtn1->click(); });
    EXPECT_FALSE(AusgabebereichDialog(m));
}

TEST_F(GrafikZeichnerTest, BilderUndZwischenablage) {
    QLabel etikett(QStringLiteral("Lager"));
    etikett.resize(120, 40);
    const QImage bild = GetMyFormImage(&etikett);
    EXPECT_EQ(bild.size(), QSize(120, 40));
    EXPECT_EQ(bild.format(), QImage::Format_ARGB32);
    TextInZwischenablage(QStringLiteral("Text"));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("Text"));
    GrafikInZwischenablage(&etikett);
    EXPECT_EQ(QGuiApplication::clipboard()->image().size(), QSize(120, 40));

    TGrafikModell m = Zeichnen(0, 6, 2, true);
    GrafikInZwischenablageMetafile(m, true);
    // The clipboard owns this object, so it is read at once, before anything else is copied. The
    // same picture is offered twice, as a 600 x 450 raster image and as SVG.
    const QMimeData* daten = QGuiApplication::clipboard()->mimeData();
    ASSERT_TRUE(daten);
    EXPECT_EQ(qvariant_cast<QImage>(daten->imageData()).size(), QSize(600, 450));
    EXPECT_TRUE(daten->data(QStringLiteral("image/svg+xml")).contains("<svg"));

    // The report bitmap through the real renderer: 256 colours, the series painted.
    ChartsUiAnschliessen();
    const QImage bericht = GrafikBitmapErstellen(false, false, 10, 600, 400, m);
    EXPECT_EQ(bericht.format(), QImage::Format_Indexed8);
    EXPECT_EQ(bericht.size(), QSize(600, 400));
    EXPECT_LE(bericht.colorCount(), 256);
}

// Report pictures at their pixel size: the tick labels as drawn are at least the font height
// handed in (10 for a chart, 8 for a quadrant of the composite) and lie inside the picture.
TEST_F(GrafikZeichnerTest, BildTexteHabenDieSchrifthoeheInPixeln) {
    ChartsUiAnschliessen();
    TGrafikModell m = Zeichnen(0, 12, 2, true);
    // Picks out pure numbers, which are the tick labels: "12,5" matches, "Laufzeit [h]" and "Lager
    // 1" do not.
    const QRegularExpression zahl(QStringLiteral("^[-+]?[0-9.,]+$"));
    for (const auto& [breite, hoehe, schrift] : {std::tuple{600, 400, 10}, std::tuple{400, 300, 8}}) {
        SCOPED_TRACE(schrift);
        std::vector<TGezeichneterText> texte;
        // The bitmap function paints through the port and returns nothing but pixels. This
        // stand-between records the texts for the same model and size, then paints as usual. It
        // holds a reference to texte, so it must be replaced before that vector's scope is left
        // behind.
        GrafikMalen.installieren([&](const TGrafikModell& c, QPainter& p, const QRectF& r) {
            texte = ModellTexte(c, r.size());
            return ModellMalen(c, p, r);
        });
        const QImage bild = GrafikBitmapErstellen(false, false, schrift, breite, hoehe, m);
        ASSERT_EQ(bild.size(), QSize(breite, hoehe));
        int labels = 0;
        for (const TGezeichneterText& t : texte) {
            // Zero-width spaces in a drawn text would keep a number from matching the pattern.
            const QString text = QString(t.text).remove(QChar(0x200B));
            if (!zahl.match(text).hasMatch()) continue;
            ++labels;
            EXPECT_GE(t.hoehe, schrift) << text.toStdString();
            EXPECT_EQ(t.schrift.pixelSize(), schrift) << text.toStdString();
            EXPECT_TRUE(QRectF(0, 0, breite, hoehe).contains(t.kasten)) << text.toStdString();
        }
        // Without a minimum count the loop would also pass when no label was recognised at all.
        EXPECT_GE(labels, 8);
    }
    // Puts the ordinary renderer back, because the last installed function refers to a vector that
    // ended with the loop.
    ChartsUiAnschliessen();
}

} // namespace
