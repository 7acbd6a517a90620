// Picture sizes, bilinear resizing, gradients, BMP and GIF files, the report bitmap and the
// Pareto presentation.

#include "grafikexport.h"

#include "charts_fixture.h"
#include "grafzeichnen.h"
#include "stichprobendienste.h"

#include <QFile>
#include <QPainter>
#include <QTemporaryDir>

namespace {

// Checks picture output from the calculation of sizes to the finished file, mostly on tiny images
// whose pixels can be worked out by hand. Drawing and the file dialog go through replaceable
// functions; the report test installs a drawing function to see the model as it is at that moment,
// since sizes and texts are changed for drawing and put back afterwards. The last test follows the
// Pareto order and its share line through repeated calls on one model.
class GrafikExportTest : public ChartsTest {
protected:
    void TearDown() override {
        // The dialog function installed below refers to this fixture and must be gone before the
        // fixture is destroyed.
        DateiverweisDialog.zuruecksetzen();
        ChartsTest::TearDown();
    }
    QTemporaryDir ordner;
};

TEST_F(GrafikExportTest, ExportMasse) {
    int b = 0, h = 0;
    // The results fit a base size of 800 by 600. Here the sides are swapped and halved for two
    // pictures: 600 / 2 = 300 wide and 800 / 2 = 400 high.
    GrafikExportMasse(true, 2, b, 1, true, 1, h);
    EXPECT_EQ(b, 300);
    EXPECT_EQ(h, 400);
    // The factor 2 acts alone here: 800 * 2 = 1600 and 600 * 2 = 1200.
    GrafikExportMasse(false, 2, b, 2, true, 2, h); // Teiler not below the count: no division
    EXPECT_EQ(b, 1600);
    EXPECT_EQ(h, 1200);
    GrafikExportMasse(false, 3, b, 1, true, 1, h);
    EXPECT_EQ(b, 266); // 800 / 3 by whole-number division
    EXPECT_EQ(h, 200);
    // Times the factor to the nearest whole number, halves to even: 801 / 2 = 400.5 -> 400,
    // 603 / 2 = 301.5 -> 302.
    DienstOptionen.grafikExportBreite = 801;
    DienstOptionen.grafikExportHoehe = 603;
    // A single picture is not divided, so the rounding comes from the factor 0.5 alone.
    GrafikExportMasse(false, 1, b, 1, false, 0.5, h);
    EXPECT_EQ(b, 400);
    EXPECT_EQ(h, 302);
}

TEST_F(GrafikExportTest, BilinearVonZweiMalZwei) {
    QImage bild(2, 2, QImage::Format_RGB888);
    bild.setPixelColor(0, 0, QColor(0, 0, 0));
    bild.setPixelColor(1, 0, QColor(100, 0, 0));
    bild.setPixelColor(0, 1, QColor(0, 200, 0));
    bild.setPixelColor(1, 1, QColor(100, 200, 40));
    // A 32-bit picture is converted first instead of failing.
    QImage b32 = bild.convertToFormat(QImage::Format_ARGB32);
    // The picture is replaced in place by the scaled one.
    BilinearSkalieren(b32, 4, 4);
    ASSERT_EQ(b32.size(), QSize(4, 4));
    // Source position x (w - 1) / 4 = x / 4: fractions 0, 0.25, 0.5, 0.75 of the way.
    EXPECT_EQ(b32.pixelColor(0, 0), QColor(0, 0, 0));
    EXPECT_EQ(b32.pixelColor(1, 0), QColor(25, 0, 0));
    // The last column lies at 0.75 of the way, so red reaches 75 and not the 100 of the right
    // source pixel.
    EXPECT_EQ(b32.pixelColor(3, 0), QColor(75, 0, 0));
    // Halfway down the left column: 200 * 0.5 = 100 green, with no red since x is 0.
    EXPECT_EQ(b32.pixelColor(0, 2), QColor(0, 100, 0));
    // (3, 3): x 0.75, y 0.75: red 75, green 150, blue 40 * 0.5625 = 22.5 -> 22 (halves to even).
    EXPECT_EQ(b32.pixelColor(3, 3), QColor(75, 150, 22));
}

TEST_F(GrafikExportTest, Farbverlauf) {
    // One line has no distance to divide by; it takes the first colour.
    EXPECT_EQ(FarbverlaufFarben(0x0000FF, 0xFF0000, 1), std::vector<TFarbe>{0x0000FFu});
    const std::vector<TFarbe> f = FarbverlaufFarben(0x000000, 0x0A6432, 3);
    // The middle line is half of each channel: 0x0A gives 0x05, 0x64 gives 0x32 and 0x32 gives
    // 0x19.
    EXPECT_EQ(f, (std::vector<TFarbe>{0x000000u, 0x053219u, 0x0A6432u}));
    // Middle line of three: channels 1 / 2, 5 / 2, 3 / 2 = 0.5, 2.5, 1.5 -> 0, 2, 2 (to even).
    EXPECT_EQ(FarbverlaufFarben(0x000000, 0x030501, 3)[1], 0x020200u);
    QImage bild(5, 4, QImage::Format_RGB32);
    bild.fill(Qt::white);
    {
        // The inner block ends the painter before the pixels are read.
        QPainter p(&bild);
        FarbverlaufZeichnen(p, 0x0000FF, 0xFF0000, 0, QRect(0, 0, 5, 4));
        // Green over the same area would cover the first gradient, so the red and blue rows below
        // prove that kind 7 leaves the picture alone.
        FarbverlaufZeichnen(p, 0x00FF00, 0x00FF00, 7, QRect(0, 0, 5, 4)); // draws nothing
    }
    EXPECT_EQ(bild.pixelColor(2, 0), QColor(255, 0, 0)); // first row Farbe1 (red)
    EXPECT_EQ(bild.pixelColor(2, 3), QColor(0, 0, 255)); // last row Farbe2 (blue)
    QImage zeile(3, 1, QImage::Format_RGB32);
    {
        QPainter p(&zeile);
        FarbverlaufZeichnen(p, 0x0000FF, 0xFF0000, 0, QRect(0, 0, 3, 1));
    }
    // An area one row high gets the first colour, as the list of a single line does.
    EXPECT_EQ(zeile.pixelColor(1, 0), QColor(255, 0, 0));
}

TEST_F(GrafikExportTest, BmpUndGif) {
    QImage bild(7, 5, QImage::Format_RGB32);
    bild.fill(QColor(10, 120, 200));
    bild.setPixelColor(3, 2, Qt::red);
    // The ending chooses the format regardless of case. A .jpg name receives GIF data, which is
    // why the content's first bytes are checked and not the name.
    const std::pair<const char*, const char*> faelle[] = {
        {"x.BMP", "BM"}, {"x.gif", "GIF8"}, {"x.png", "\x89PNG"}, {"x.jpg", "GIF8"}};
    for (const auto& [name, kopf] : faelle) {
        const QString pfad = ordner.filePath(QString::fromLatin1(name));
        ASSERT_TRUE(AlsGrafikSpeichern(bild, pfad)) << name;
        QFile f(pfad);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_TRUE(f.readAll().startsWith(kopf)) << name;
        QImage zurueck;
        // The format is asked from the same function the writer's naming follows, since the ending
        // .jpg would suggest the wrong one.
        ASSERT_TRUE(zurueck.load(pfad, GrafikDateiFormat(pfad).constData())) << name;
        EXPECT_EQ(zurueck.size(), bild.size());
        // An exact match is possible because these formats keep the two colours of the picture
        // without loss.
        EXPECT_EQ(zurueck.pixelColor(3, 2), QColor(Qt::red)) << name;
    }
    // Without a name the dialog decides; cancel writes nothing.
    EXPECT_FALSE(AlsGrafikSpeichern(bild, QString()));
    DateiverweisDialog.installieren([this](bool, const QString& titel, const QString&,
                                           const QString&, const QString&, Integer) {
        EXPECT_EQ(titel, QStringLiteral("Als Grafik speichern"));
        return ordner.filePath(QStringLiteral("d.gif"));
    });
    EXPECT_TRUE(AlsGrafikSpeichern(bild, QString()));
    EXPECT_TRUE(QFile::exists(ordner.filePath(QStringLiteral("d.gif"))));
}

TEST_F(GrafikExportTest, BerichtsBitmapStelltGroessenWiederHer) {
    // The sizes 5, 14, 11 and 3 differ from each other and from the requested 10, so a size left
    // over from drawing would be noticed.
    TGrafikModell m;
    m.Reihen.resize(2);
    m.Reihen[1].Marken.Schrift.Groesse = 5;
    m.Titel.Schrift.Groesse = 14;
    m.Links.TitelSchrift.Groesse = 11;
    m.Links.LabelSchrift.Groesse = 3;
    m.Titel.Zeilen = {QStringLiteral("Zuverlässigkeitsfunktion der Stichprobe und ihre Vertrauensgrenzen")};
    // A copy taken while drawing; the model itself is already changed back when the call returns.
    TGrafikModell beimMalen;
    GrafikMalen.installieren([&](const TGrafikModell& c, QPainter&, const QRectF&) {
        beimMalen = c;
        EXPECT_FALSE(c.UnterFuss.Sichtbar);
        return true;
    });
    const QImage bild = GrafikBitmapErstellen(false, false, 10, 300, 200, m);
    // The result has at most 256 colours, held in a colour table.
    EXPECT_EQ(bild.format(), QImage::Format_Indexed8);
    EXPECT_EQ(bild.size(), QSize(300, 200));
    // While drawing: texts at the font height in pixels, foot and marks two pixels smaller, the
    // title wrapped for the picture's width (300 / 8 characters a line).
    for (const TGrafikSchrift* f : {&beimMalen.Titel.Schrift, &beimMalen.Links.LabelSchrift,
                                    &beimMalen.Unten.LabelSchrift, &beimMalen.Links.TitelSchrift,
                                    &beimMalen.Legende.Schrift}) {
        EXPECT_TRUE(f->Pixel);
        EXPECT_EQ(f->Groesse, 10);
    }
    EXPECT_EQ(beimMalen.Reihen[0].Marken.Schrift.Groesse, 8);
    EXPECT_TRUE(beimMalen.Reihen[0].Marken.Schrift.Pixel);
    EXPECT_EQ(beimMalen.Titel.Zeilen,
              (QStringList{QStringLiteral("Zuverlässigkeitsfunktion der Stichprobe"),
                           QStringLiteral("und ihre Vertrauensgrenzen")}));
    // The wrapped title was meant for drawing, and the caller's model has its single line again.
    EXPECT_EQ(m.Titel.Zeilen.size(), 1);
    EXPECT_FALSE(m.Titel.Schrift.Pixel);
    EXPECT_FALSE(m.Links.LabelSchrift.Pixel);
    EXPECT_FALSE(m.Reihen[1].Marken.Schrift.Pixel);
    EXPECT_EQ(DiagnoseText, QStringLiteral("RVAddTeechart 5"));
    EXPECT_EQ(m.Titel.Schrift.Groesse, 14);
    EXPECT_EQ(m.Links.TitelSchrift.Groesse, 11);
    EXPECT_EQ(m.Links.LabelSchrift.Groesse, 10); // one point below its title
    EXPECT_EQ(m.Reihen[0].Marken.Schrift.Groesse, 7); // the last series' marks (10 - 3)
    EXPECT_TRUE(m.UnterFuss.Sichtbar);
    // A failing rendering gives no picture and restores the same way.
    GrafikMalen.zuruecksetzen();
    // With no drawing function the result is a null image, so a caller has to test for that before
    // using it.
    EXPECT_TRUE(GrafikBitmapErstellen(false, false, 10, 300, 200, m).isNull());
    EXPECT_EQ(m.Titel.Schrift.Groesse, 14);
}

TEST_F(GrafikExportTest, ParetoMitLinie) {
    TGrafikModell m;
    TGrafikReihe r;
    r.Titel = QStringLiteral("Fehler");
    r.Farbe = 0x008000;
    // Given out of order, so that sorting has something to do.
    for (double y : {3.0, 1.0, 2.0})
        r.Punkte.push_back(TGrafikPunkt{QString::number(y), 0, y});
    m.Reihen = {r};
    Pareto(m, true, true);
    ASSERT_EQ(m.Reihen.size(), 2u);
    std::vector<double> ys;
    for (const TGrafikPunkt& p : m.Reihen[0].Punkte)
        ys.push_back(p.Y);
    // The largest value comes first, and the line adds up the shares in this order: 3 / 6 = 50 %,
    // 5 / 6 = 83.33 %, 6 / 6 = 100 %.
    EXPECT_EQ(ys, (std::vector<double>{3, 2, 1}));
    const TGrafikReihe& linie = m.Reihen[1];
    EXPECT_EQ(linie.Titel, QStringLiteral("Pareto Fehler"));
    EXPECT_TRUE(linie.RechteAchse);
    ASSERT_EQ(linie.Punkte.size(), 3u);
    EXPECT_DOUBLE_EQ(linie.Punkte[0].Y, 50);
    EXPECT_NEAR(linie.Punkte[1].Y, 83.33, 0.005);
    EXPECT_DOUBLE_EQ(linie.Punkte[2].Y, 100);
    EXPECT_EQ(m.Rechts.Titel, QStringLiteral("Anteil in [%]"));
    // The right axis has fixed limits, so the shares are read against the full 100 % and not
    // against an automatic range.
    EXPECT_EQ(m.Rechts.Min, 0);
    EXPECT_EQ(m.Rechts.Max, 100);
    EXPECT_EQ(m.Rechts.Schritt, 10);
    EXPECT_FALSE(m.Rechts.AutoMax);
    // Points coloured by their share: 50 % within the first band.
    EXPECT_EQ(m.Reihen[0].Punkte[0].Farbe, static_cast<TFarbe>(PRC1));
    // A repeated call must recognise its own line, or the chart would gain another with every
    // call.
    Pareto(m, true, true);
    EXPECT_EQ(m.Reihen.size(), 2u); // no second line
    ParetoDarstellung(m, 1);
    EXPECT_EQ(m.Reihen.size(), 1u);
    // The smallest value now comes first, which is neither the Pareto order nor the order of
    // entry, and the share line has been removed.
    EXPECT_EQ(m.Reihen[0].Punkte[0].Y, 1);
    EXPECT_FALSE(m.Legende.Sichtbar);
}

} // namespace
