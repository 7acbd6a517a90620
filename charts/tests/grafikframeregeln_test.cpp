// Rules of the chart frame and the chart windows.

#include "grafikframeregeln.h"

#include "charts_fixture.h"
#include "datumtext.h"

#include <QDate>
#include <gtest/gtest.h>

namespace {

using GrafikFrameRegelnTest = ChartsTest;

TEST_F(GrafikFrameRegelnTest, PictureSizesByKindAndRotation) {
    struct Fall { int art; bool drehen; int proSeite; int b, h; };
    const Fall faelle[] = {
        {0, false, 1, 1600, 1200}, // standard: twice the export size
        {0, true, 1, 1200, 1600},  // rendered upright, turned back afterwards
        {1, false, 4, 400, 300},   // two of four per page
        {1, false, 2, 800, 600},   // k = 2 not below 2: no reduction
        {1, true, 3, 200, 266},    // rotated k = 1, whole-number division
        {2, true, 1, 800, 600},    // free sizes never swap
        {3, false, 9, 800, 600},
    };
    for (const Fall& f : faelle) {
        int b = 0, h = 0;
        EinzelGrafikMasse(f.art, f.drehen, 800, 600, f.proSeite, b, h);
        EXPECT_EQ(b, f.b) << f.art << f.drehen << f.proSeite;
        EXPECT_EQ(h, f.h) << f.art << f.drehen << f.proSeite;
    }
}

TEST_F(GrafikFrameRegelnTest, QuarterTurnMovesEveryPixel) {
    QImage bild(3, 2, QImage::Format_RGB32);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            bild.setPixel(x, y, qRgb(x * 50, y * 100, 7));
    QImage gedreht = bild;
    BitmapDrehen(gedreht);
    ASSERT_EQ(gedreht.size(), QSize(2, 3));
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 2; ++c)
            EXPECT_EQ(gedreht.pixel(c, r), bild.pixel(r, 2 - 1 - c)) << r << c;
    // Four turns give the picture back.
    for (int i = 0; i < 3; ++i)
        BitmapDrehen(gedreht);
    EXPECT_EQ(gedreht.convertToFormat(QImage::Format_RGB32), bild);
}

TEST_F(GrafikFrameRegelnTest, SixteenColoursAtMost) {
    QImage bild(64, 64, QImage::Format_RGB32);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            bild.setPixel(x, y, qRgb(x * 4, y * 4, (x + y) * 2));
    const QImage klein = SechzehnFarben(bild);
    EXPECT_EQ(klein.size(), bild.size());
    EXPECT_LE(klein.colorCount(), 16);
    EXPECT_EQ(klein.pixel(0, 0), qRgb(0, 0, 0));
}

TEST_F(GrafikFrameRegelnTest, HatchedRegionNeedsTheSeriesItDependsOn) {
    TGrafikModell m;
    m.Reihen.resize(1);
    m.Reihen[0].Punkte = {{"", 0, 1}, {"", 40, 2}};
    TDiaRecord dia;
    dia.Rechteck = true;
    dia.RechteckWert = 10;
    SchraffurAusDiaRecord(dia, m);
    ASSERT_TRUE(m.Schraffur.Sichtbar);
    EXPECT_EQ(m.Schraffur.Von, 10);
    EXPECT_GE(m.Schraffur.Bis, 40);
    EXPECT_EQ(m.Schraffur.Farbe, 0x000080u);
    EXPECT_EQ(m.Schraffur.Stil, TPinselStil::DiagKreuz);

    dia.dopgraf = true; // one series only: the second is missing
    SchraffurAusDiaRecord(dia, m);
    EXPECT_FALSE(m.Schraffur.Sichtbar);
    m.Reihen.resize(2);
    SchraffurAusDiaRecord(dia, m);
    EXPECT_TRUE(m.Schraffur.Sichtbar);
    m.Reihen[1].Aktiv = false;
    SchraffurAusDiaRecord(dia, m);
    EXPECT_FALSE(m.Schraffur.Sichtbar);
    dia.dopgraf = false;
    dia.RechteckWert = 0;
    SchraffurAusDiaRecord(dia, m);
    EXPECT_FALSE(m.Schraffur.Sichtbar);
}

TEST_F(GrafikFrameRegelnTest, BottomLabelsWrappedOrAsDates) {
    const QString lang = QStringLiteral("Ausfallursache Lager defekt (Welle)");
    const QString umbrochen = UntenLabelText(lang, false);
    for (const QString& zeile : umbrochen.split(QLatin1Char('\n')))
        EXPECT_LE(zeile.size(), 21) << umbrochen.toStdString();
    EXPECT_GT(umbrochen.count(QLatin1Char('\n')), 0);
    EXPECT_EQ(UntenLabelText(QStringLiteral("kurz"), false), QStringLiteral("kurz"));

    const double tag = static_cast<double>(DatumZeitInWert(QDate(2024, 3, 5)));
    EXPECT_EQ(UntenLabelText(QString::number(tag, 'f', 0), true), QStringLiteral("05.03.2024"));
    EXPECT_EQ(UntenLabelText(QStringLiteral("Lager"), true), QString());
    EXPECT_EQ(UntenLabelText(QStringLiteral("1E300"), true), QString());
    EXPECT_EQ(UntenLabelText(QStringLiteral("-1E9"), true), QString());
}

TEST_F(GrafikFrameRegelnTest, DataTableSkipsInactiveSeriesAndNullPoints) {
    TGrafikModell m;
    m.Reihen.resize(3);
    m.Reihen[0].Titel = "A";
    m.Reihen[0].Punkte = {{"a", 1, 2.5}, {"b", 2, 3, FarbeStandard, true}, {"c", 3, 4}};
    m.Reihen[1].Titel = "B";
    m.Reihen[1].Aktiv = false;
    m.Reihen[1].Punkte = {{"x", 1, 1}, {"y", 2, 2}, {"z", 3, 3}, {"w", 4, 4}};
    m.Reihen[2].Titel = "C";
    m.Reihen[2].Punkte = {{"p", 1, 9}};
    const TDatenTabelle t(&m);
    EXPECT_EQ(t.Zeilen(), 3); // header + two shown points of A
    EXPECT_EQ(t.Spalten(), 9);
    EXPECT_EQ(t.Zelle(0, 0), "Label");
    EXPECT_EQ(t.Zelle(0, 1), "X-Wert");
    EXPECT_EQ(t.Zelle(0, 2), "A");
    EXPECT_EQ(t.Zelle(1, 2), "2,5");
    EXPECT_EQ(t.Zelle(2, 0), "c"); // the null point is skipped
    for (int spalte = 3; spalte < 6; ++spalte)
        for (int zeile = 0; zeile < 3; ++zeile)
            EXPECT_TRUE(t.Zelle(zeile, spalte).isEmpty()) << zeile << spalte;
    EXPECT_EQ(t.Zelle(0, 8), "C");
    EXPECT_EQ(t.Zelle(1, 8), "9");
    EXPECT_TRUE(t.Zelle(2, 8).isEmpty());

    const TDatenTabelle leer(nullptr);
    EXPECT_EQ(leer.Zeilen(), 2);
    EXPECT_EQ(leer.Spalten(), 3);
}

TEST_F(GrafikFrameRegelnTest, WindowCaptionAndYMaximum) {
    const QString titel = QStringLiteral("Ausfallrate\nStichprobe A");
    EXPECT_EQ(DiagrammFensterTitel(titel, "Rate"), "Grafik: Ausfallrate Rate");
    EXPECT_EQ(DiagrammFensterTitel(titel, "rate"), "Grafik: Ausfallrate");
    EXPECT_EQ(DiagrammFensterTitel(titel, "Ausfall"), "Grafik: Ausfallrate");
    EXPECT_EQ(DiagrammFensterTitel(QString(45, QLatin1Char('x')), "Y"),
              "Grafik: " + QString(40, QLatin1Char('x')) + " Y");

    const Extended negativ[] = {-3, -1, -2};
    EXPECT_EQ(YMaxAusDaten(0, negativ, 3), 0);
    const Extended werte[] = {1, 7, 2, 99};
    EXPECT_EQ(YMaxAusDaten(0, werte, 3), 7);  // only the first n
    EXPECT_EQ(YMaxAusDaten(5, werte, 3), 5);  // a set maximum stays
}

} // namespace
