// Pictures and shapes on a data sheet: the drawn shapes in their colours, refilling, the
// drawing order, picture files that are refused, and shapes kept through the workbook file.
#include "datenblattbilder.h"
#include "excellesen.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The result keeps the alpha channel, so the tests can tell a transparent point from a coloured
// one.
QRgb Punkt(const QByteArray& png, int x, int y) { return QImage::fromData(png).pixel(x, y); }

TEST(DatenblattBilder, ShapesAreDrawnInTheirColoursAndRefilled)
{
    TExcelBlatt b;
    // The return value is the new entry's index in bilder, which later calls use to address the
    // shape.
    EXPECT_EQ(FormEinfuegen(b, 3, 2, TFormArt::Rechteck), 0);
    EXPECT_EQ(FormEinfuegen(b, 3, 2, TFormArt::RundesRechteck), 1);
    EXPECT_EQ(FormEinfuegen(b, 3, 2, TFormArt::Ellipse), 2);
    const QImage rechteck = QImage::fromData(b.bilder[0].png);
    EXPECT_EQ(rechteck.size(), QSize(200, 200));
    EXPECT_EQ(b.bilder[0].zeile, 3);
    EXPECT_EQ(b.bilder[0].spalte, 2);
    EXPECT_EQ(QColor(rechteck.pixel(100, 100)), QColor(166, 202, 240)) << "the fill";
    EXPECT_EQ(QColor(rechteck.pixel(1, 100)), QColor(65, 113, 156)) << "the outline";
    EXPECT_EQ(QColor(rechteck.pixel(1, 1)), QColor(65, 113, 156)) << "a rectangle's corner";
    // The same point is outline colour on the plain rectangle, so transparency here proves that
    // the corner is really cut away.
    EXPECT_EQ(qAlpha(Punkt(b.bilder[1].png, 1, 1)), 0) << "a rounded corner stays clear";
    EXPECT_EQ(qAlpha(Punkt(b.bilder[2].png, 10, 10)), 0) << "outside the ellipse";
    EXPECT_EQ(QColor(Punkt(b.bilder[2].png, 100, 100)), QColor(166, 202, 240));

    // The colour is written as 0xRRGGBB. Refilling has to renew the stored PNG as well as
    // formFuellung, or the picture and its recorded fill would disagree.
    EXPECT_TRUE(FormFuellen(b, 2, 0xFF0000));
    EXPECT_EQ(QColor(Punkt(b.bilder[2].png, 100, 100)), QColor(255, 0, 0));
    EXPECT_EQ(b.bilder[2].formFuellung, 0xFF0000u);
    // Index 3 is one past the end here. After the next insert it exists, but the call is still
    // refused because that entry is a picture, even though its bytes came from a shape.
    EXPECT_FALSE(FormFuellen(b, 3, 0xFF0000));
    EXPECT_EQ(BildEinfuegen(b, 1, 1, b.bilder[0].png), 3);
    EXPECT_FALSE(FormFuellen(b, 3, 0xFF0000)) << "a picture has no fill of its own";
    // Bytes that do not decode as an image give -1 and add no entry, so the size below stays at
    // four.
    EXPECT_EQ(BildEinfuegen(b, 1, 1, QByteArray("kein Bild")), -1);
    EXPECT_EQ(b.bilder.size(), 4u);
}

TEST(DatenblattBilder, FrontAndBackChangeTheDrawingOrder)
{
    TExcelBlatt b;
    for (int i = 1; i <= 3; ++i)
        FormEinfuegen(b, i, 1, TFormArt::Rechteck);
    // The end of the vector is the front, and the new index is returned. Rows 1, 2, 3 become 2, 3,
    // 1, and sending index 2 to the back restores them.
    EXPECT_EQ(BildNachVorn(b, 0), 2);
    EXPECT_EQ(b.bilder[2].zeile, 1);
    EXPECT_EQ(b.bilder[0].zeile, 2);
    EXPECT_EQ(BildNachHinten(b, 2), 0);
    EXPECT_EQ(b.bilder[0].zeile, 1);
    EXPECT_EQ(BildNachVorn(b, 3), -1);
    EXPECT_EQ(BildNachHinten(b, -1), -1);
}

TEST(DatenblattBilder, PictureFilesAreCheckedAndShapesKeptInTheWorkbook)
{
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    QString fehler;
    // Failure shows as an empty byte array, with the reason in fehler.
    EXPECT_TRUE(BildDateiLesen(ordner.filePath("fehlt.png"), fehler).isEmpty());
    EXPECT_TRUE(fehler.contains("nicht gefunden"));
    QFile text(ordner.filePath("text.png"));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("kein Bild");
    // Closing flushes the text to disk; otherwise the read below could find an empty file.
    text.close();
    EXPECT_TRUE(BildDateiLesen(text.fileName(), fehler).isEmpty());
    EXPECT_TRUE(fehler.contains("keine Grafik"));
    QImage bild(30, 20, QImage::Format_RGB32);
    bild.fill(Qt::green);
    ASSERT_TRUE(bild.save(ordner.filePath("gruen.bmp")));
    const QByteArray bytes = BildDateiLesen(ordner.filePath("gruen.bmp"), fehler);
    ASSERT_FALSE(bytes.isEmpty()) << fehler.toStdString();

    TExcelMappe m;
    m.blaetter.resize(1);
    m.blaetter[0].name = "Bilder";
    m.aktiv = 0;
    ASSERT_EQ(BildEinfuegen(m.blaetter[0], 2, 2, bytes), 0);
    FormEinfuegen(m.blaetter[0], 5, 3, TFormArt::Ellipse);
    ASSERT_TRUE(ExcelMappeSchreiben(m, ordner.filePath("b.xlsx"), fehler)) << fehler.toStdString();
    TExcelMappe g;
    ASSERT_TRUE(ExcelMappeLesen(ordner.filePath("b.xlsx"), g, fehler)) << fehler.toStdString();
    // The order in bilder must survive the file: the 30 x 20 picture stays at index 0 and the
    // ellipse at index 1, with its row and its fill colour.
    ASSERT_EQ(g.blaetter[0].bilder.size(), 2u);
    EXPECT_EQ(QImage::fromData(g.blaetter[0].bilder[0].png).size(), QSize(30, 20));
    EXPECT_EQ(g.blaetter[0].bilder[1].zeile, 5);
    EXPECT_EQ(QColor(Punkt(g.blaetter[0].bilder[1].png, 100, 100)), QColor(166, 202, 240));
}

} // namespace
