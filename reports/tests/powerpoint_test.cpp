// Charts, grids and queries as presentation slides: the written .pptx read back (package,
// slides in order, layouts, titles, texts, tables, pictures, footers, slide numbers), the pages
// of long tables, cell texts, placement, presets, appending and the conversion by the office
// suite.

#include "grafikmodell.h"
#include "grafzeichnen.h"
#include "office_fixture.h"
#include "praesentationlesen.h"
#include "powerpointexport.h"
#include "registrierung.h"

#include <QPainter>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <gtest/gtest.h>

namespace {

// Exports text grids, charts and SQL queries as slides, then reads the written .pptx back and
// compares it with the input. The hook PraesentationZeigen adds the path of each written file to
// `gezeigt`, and zuletzt() parses the newest one. Exports append to the open presentation, so
// slide counts grow within a test and the latest slide is the last. The presentation, the presets
// and the hooks are shared by the process, so SetUp and TearDown both reset them. Further tests
// call the paging, cell text, footer and placement functions directly.
class PowerpointTest : public OfficeTest {
protected:
    // The base class goes first: it deletes earlier documents from the home folder, which lets a
    // test expect the name Praesentation1.pptx. Closing the presentation keeps slides of a
    // previous test out of the next file.
    void SetUp() override {
        OfficeTest::SetUp();
        PraesentationSchliessen();
        PowerpointVorgaben = TPowerpointVorgaben{};
        // Word documents are recorded in the same list by the base class, so a test that writes
        // both must go by the order of its exports.
        PraesentationZeigen.installieren([this](const QString& d) { gezeigt << d; });
        // Charts paint a frame: enough to be a picture.
        GrafikMalen.installieren([](const TGrafikModell&, QPainter& p, const QRectF& r) {
            p.drawRect(r.adjusted(2, 2, -2, -2));
            return true;
        });
        // A 4:3 chart; the picture sizes expected further down are worked out from it.
        chart.Breite = 400;
        chart.Hoehe = 300;
    }
    // The hook holds a pointer to this fixture, so it must be removed before the fixture is
    // destroyed.
    void TearDown() override {
        PowerpointVorgaben = TPowerpointVorgaben{};
        PraesentationSchliessen();
        PraesentationZeigen.zuruecksetzen();
        GrafikMalen.zuruecksetzen();
        OfficeTest::TearDown();
    }
    // The last written presentation, read back.
    std::vector<TGeleseneFolie> zuletzt() {
        // A fatal assertion needs a void function, so this one only notes the failure and returns
        // an empty list, on which the callers' size checks then fail.
        EXPECT_FALSE(gezeigt.isEmpty());
        return gezeigt.isEmpty() ? std::vector<TGeleseneFolie>{} : PraesentationLesen(gezeigt.last());
    }
    TGrafikModell chart;
};

TEST_F(PowerpointTest, ALongTableIsPagedWithItsHeadRowsOnEverySlide) {
    // Two of the 25 rows are head rows; the other 23 fill slides of 10, 10 and 3, each below a
    // repeated head.
    TTextGitter g(3, 25, 2);
    g.Nummerieren();
    TFolienAuswahl a;
    a.Titel = QStringLiteral("Lager");
    a.Kopfzeilen = 2;
    a.ZeilenProFolie = 10;
    ASSERT_TRUE(TabellenFolien(a, g, nullptr));
    const auto f = zuletzt();
    // Checks the package as a whole: parsable parts, content types and relationships without loose
    // ends.
    EXPECT_TRUE(PaketPruefen(gezeigt.last()).isEmpty()) << PaketPruefen(gezeigt.last()).join(u'\n').toStdString();
    ASSERT_EQ(f.size(), 3u);
    EXPECT_EQ(f[0].titel, QStringLiteral("Lager"));
    EXPECT_EQ(f[1].titel, QStringLiteral("Lager Seite: 2"));
    EXPECT_EQ(f[2].titel, QStringLiteral("Lager Seite: 3"));
    const int daten[3] = {10, 10, 3};
    // Runs on across the slides from the first data row, 2, and must end at the row count, 25, so
    // a lost or repeated row shows up.
    int naechste = 2;
    for (int s = 0; s < 3; ++s) {
        ASSERT_EQ(f[s].tabellen.size(), 1u);
        const auto& z = f[s].tabellen[0].zeilen;
        ASSERT_EQ(int(z.size()), 2 + daten[s]);
        EXPECT_EQ(z[0], (QStringList{"Z0S0", "Z0S1", "Z0S2"}));
        EXPECT_EQ(z[1][2], QStringLiteral("Z1S2"));
        for (int r = 2; r < int(z.size()); ++r) EXPECT_EQ(z[r][0], QStringLiteral("Z%1S0").arg(naechste++));
        // Bold is recorded per row and expected for the two head rows only.
        std::vector<bool> fett(z.size(), false);
        fett[0] = fett[1] = true;
        EXPECT_EQ(f[s].tabellen[0].fett, fett);
        EXPECT_TRUE(f[s].uebergang);
    }
    EXPECT_EQ(naechste, 25);

    // Rows per slide 0: one slide with every row.
    a.ZeilenProFolie = 0;
    // Appended to the same presentation, hence slide four after the three paged ones, with head
    // and data rows together making 25.
    ASSERT_TRUE(TabellenFolien(a, g, nullptr));
    const auto alle = zuletzt();
    ASSERT_EQ(alle.size(), 4u);
    EXPECT_EQ(alle[3].tabellen.at(0).zeilen.size(), 25u);
}

TEST_F(PowerpointTest, PagesOfATable) {
    struct Fall {
        int zeilen, kopf, pro;
        std::vector<std::pair<int, int>> seiten;
    };
    // Each page is a pair of first data row and row count. For 25 rows, 2 head rows and 10 per
    // page they start at 2, 12 and 22, and the last holds 25 - 22 = 3. A limit of 24 still gives
    // one page, as only 23 data rows remain. A table without data rows keeps one page with a count
    // of 0.
    const Fall faelle[] = {
        {25, 2, 10, {{2, 10}, {12, 10}, {22, 3}}},
        {25, 2, 0, {{2, 23}}},
        {25, 2, 25, {{2, 23}}},  // not below the row count: one page
        {25, 2, 24, {{2, 23}}},
        {25, 30, 5, {{25, 0}}},  // head rows above the row count count as the row count
        {5, -1, -3, {{0, 5}}},   // negative values as 0
        {0, 1, 3, {{0, 0}}},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(TabellenSeiten(f.zeilen, f.kopf, f.pro), f.seiten) << f.zeilen << " " << f.kopf << " " << f.pro;
}

TEST_F(PowerpointTest, CellTextsFontAndRowHeight) {
    struct Fall {
        const char* text;
        int dezimalen;
        const char* erwartet;
    };
    // A number with a decimal comma is given the wanted decimals and thousands dots: "1234,5" with
    // 2 becomes "1.234,50". Whole numbers, words and dates stay as they are, and "|" becomes a
    // line break.
    const Fall faelle[] = {
        {"1234,5", 2, "1.234,50"}, {"17", 2, "17"},        {"-1234567", 3, "-1234567"},
        {"3,14159", 0, "3"},       {"0,5", 1, "0,5"},      {"a|b", 2, "a\nb"},
        {"ohne", 2, "ohne"},       {"12.05.2023", 2, "12.05.2023"}, {"", 2, ""},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(PowerpointZellText(QString::fromUtf8(f.text), f.dezimalen), QString::fromUtf8(f.erwartet)) << f.text;

    TTextGitter g(2, 2);
    g.ZelleSetzen(0, 0, QStringLiteral("Wert"));
    g.ZelleSetzen(0, 1, QStringLiteral("1234,5"));
    // The control character U+0001 is not allowed in XML 1.0, so it must be dropped for the slide
    // to parse; the cell reads back as "x\ny".
    g.ZelleSetzen(1, 1, QStringLiteral("x|y\x01"));
    TFolienAuswahl a;
    a.Schriftgroesse = 3;
    a.Genauigkeit = 2;
    ASSERT_TRUE(TabellenFolien(a, g, nullptr));
    const auto t = zuletzt().at(0).tabellen.at(0);
    // The requested size 3 is replaced by 14. The row height is the font size plus 5: 14 gives 19
    // here, and 12 gives 17 below.
    EXPECT_EQ(t.schrift, 14);
    EXPECT_EQ(t.hoehen, (std::vector<double>{19, 19}));
    EXPECT_EQ(t.zeilen[1], (QStringList{"1.234,50", "x\ny"}));
    a.Schriftgroesse = 12;
    ASSERT_TRUE(TabellenFolien(a, g, nullptr));
    // Index 1, because the second export added its slide behind the first.
    EXPECT_EQ(zuletzt().at(1).tabellen.at(0).hoehen, (std::vector<double>{17, 17}));
}

TEST_F(PowerpointTest, TheFooterIsBuiltFromThePresetsAndTheirFlags) {
    TPowerpointVorgaben v;
    v.Fusszeile = QStringLiteral("Fuss");
    v.Unternehmen = QStringLiteral("Firma");
    v.Autor = QStringLiteral("Autor");
    v.Ort = QStringLiteral("Ort");
    v.Stand = QStringLiteral("18.12.2026");
    v.MitDatum = v.MitUnternehmen = v.MitAutor = v.MitOrt = true;
    // Parts are joined by a space and the date part starts with one of its own, hence the two
    // spaces before "Stand:".
    EXPECT_EQ(FusszeilenText(v), QStringLiteral("Fuss Firma Autor Ort  Stand: 18.12.2026"));
    v.MitAutor = false;
    // The part that is switched off takes its separator with it.
    EXPECT_EQ(FusszeilenText(v), QStringLiteral("Fuss Firma Ort  Stand: 18.12.2026"));
    TPowerpointVorgaben nurDatum;
    nurDatum.Stand = QStringLiteral("1.1.2027");
    nurDatum.MitDatum = true;
    nurDatum.MitOrt = true; // a flag with an empty preset adds nothing
    // The date part's own leading space remains when nothing stands before it.
    EXPECT_EQ(FusszeilenText(nurDatum), QStringLiteral(" Stand: 1.1.2027"));
    EXPECT_EQ(FusszeilenText(TPowerpointVorgaben{}), QString());

    // Every slide of a paged export carries the footer and its number.
    PowerpointVorgaben = v;
    PowerpointVorgaben.MitFoliennummer = true;
    TTextGitter g(1, 5);
    g.Nummerieren();
    TFolienAuswahl a;
    a.ZeilenProFolie = 2;
    // One head row and four data rows, two per slide, give two slides.
    ASSERT_TRUE(TabellenFolien(a, g, nullptr));
    const auto f = zuletzt();
    ASSERT_EQ(f.size(), 2u);
    for (size_t i = 0; i < f.size(); ++i) {
        EXPECT_EQ(f[i].fuss, QStringLiteral("Fuss Firma Ort  Stand: 18.12.2026"));
        EXPECT_EQ(f[i].nummer, QString::number(i + 1));
    }
    PowerpointVorgaben.MitFoliennummer = false;
    ASSERT_TRUE(TabellenFolien(a, g, nullptr));
    // Only the slide written last is examined; the ones exported before keep their numbers.
    EXPECT_TRUE(zuletzt().back().nummer.isEmpty());
}

TEST_F(PowerpointTest, PositionsTakeTheirLayoutsAndTheTextItsBulletFormat) {
    // Layout names of the OOXML standard, indexed by Position. The last holds a single object,
    // which is left for a chart.
    const char* layouts[] = {"txAndObj", "objAndTx", "objOverTx", "txOverObj", "obj"};
    TTextGitter g(2, 2);
    g.Nummerieren();
    for (int p = 0; p < 5; ++p) {
        TFolienAuswahl a;
        a.Position = p;
        a.Text = QStringLiteral("erster Punkt\nzweiter Punkt");
        a.Aufzaehlung = 0;
        ASSERT_TRUE(TabellenFolien(a, g, nullptr));
        // Each pass appends a slide to the same file, so the newest one is the last.
        const auto f = zuletzt().back();
        EXPECT_EQ(f.layout, QLatin1String(layouts[p]));
        // Position 4 stands for "no table". With no chart given either, the slide keeps neither
        // table nor text.
        EXPECT_EQ(f.tabellen.size(), p == 4 ? 0u : 1u);
        EXPECT_EQ(f.text, p == 4 ? QStringList() : (QStringList{"erster Punkt", "zweiter Punkt"}));
    }
    // DrawingML elements indexed by Aufzaehlung: automatic numbering, a bullet character, no
    // bullet.
    const char* formate[] = {"buAutoNum", "buChar", "buNone"};
    for (int b = 0; b < 3; ++b) {
        TFolienAuswahl a;
        a.Text = QStringLiteral("Punkt");
        a.Aufzaehlung = b;
        ASSERT_TRUE(TabellenFolien(a, g, nullptr));
        EXPECT_EQ(zuletzt().back().aufzaehlung, QLatin1String(formate[b]));
    }
    // An empty text: no text shape.
    TFolienAuswahl ohne;
    ASSERT_TRUE(TabellenFolien(ohne, g, nullptr));
    EXPECT_TRUE(zuletzt().back().text.isEmpty());
    // Covers all nine slides of this test, as they went into one presentation: five positions,
    // three bullet formats and the one without text.
    EXPECT_TRUE(PaketPruefen(gezeigt.last()).isEmpty());
}

TEST_F(PowerpointTest, ATableWithAChartTakesTwoObjectsAndWithoutTableOnlyThePicture) {
    TTextGitter g(2, 3);
    g.Nummerieren();
    TFolienAuswahl a;
    a.Titel = QStringLiteral("Titel");
    a.Text = QStringLiteral("Zeile");
    ASSERT_TRUE(TabellenFolien(a, g, &chart));
    auto f = zuletzt().back();
    EXPECT_EQ(f.layout, QStringLiteral("twoObjOverTx"));
    ASSERT_EQ(f.tabellen.size(), 1u);
    ASSERT_EQ(f.bilder.size(), 1u);
    // The table in the first object placeholder, the chart in the second, the text appended to
    // the title.
    EXPECT_DOUBLE_EQ(f.tabellen[0].ort.x(), 36);
    // The second placeholder starts at 366: left edge 36, width 318 and a gap of 12.
    EXPECT_DOUBLE_EQ(f.bilder[0].x(), 366);
    EXPECT_EQ(f.titel, QStringLiteral("Titel\nZeile"));

    // Without the table the layout stays the same, but the chart moves up into the first
    // placeholder, so its left edge is 36 instead of 366.
    a.Position = 4;
    ASSERT_TRUE(TabellenFolien(a, g, &chart));
    f = zuletzt().back();
    EXPECT_EQ(f.layout, QStringLiteral("twoObjOverTx"));
    EXPECT_TRUE(f.tabellen.empty());
    EXPECT_EQ(f.bilder.size(), 1u);
    EXPECT_TRUE(f.text.isEmpty());
    EXPECT_DOUBLE_EQ(f.bilder[0].x(), 36);
}

TEST_F(PowerpointTest, AChartExportIsOnePictureSlideWithoutFooter) {
    // Footer and number are switched on so that their absence on the chart slide means something.
    PowerpointVorgaben.Fusszeile = QStringLiteral("Fuss");
    PowerpointVorgaben.MitFoliennummer = true;
    const QImage bild = PowerpointGrafikBild(chart, true);
    ASSERT_EQ(bild.size(), QSize(300, 225)); // 0.75 of the chart's own size
    EXPECT_EQ(PowerpointGrafikBild(chart, false).size(), QSize(800, 600)); // the export size
    TFolienAuswahl a;
    a.Titel = QStringLiteral("Ausfall|Weibull");
    ASSERT_TRUE(PowerpointExportAusfuehren(1, a, nullptr, nullptr, bild, &chart));
    const auto f = zuletzt();
    ASSERT_EQ(f.size(), 1u);
    EXPECT_EQ(f[0].layout, QStringLiteral("obj"));
    EXPECT_EQ(f[0].titel, QStringLiteral("Ausfall\nWeibull"));
    ASSERT_EQ(f[0].bilder.size(), 1u);
    // 0.75 of the picture's 300 pixels, the ratio of 72 points to 96 pixels per inch.
    EXPECT_DOUBLE_EQ(f[0].bilder[0].width(), 225);
    EXPECT_TRUE(f[0].fuss.isEmpty());
    EXPECT_TRUE(f[0].nummer.isEmpty());
    EXPECT_TRUE(PaketPruefen(gezeigt.last()).isEmpty());

    // "Grafik" makes a grid export a picture slide, unless a grid and a chart are both given.
    TTextGitter g(1, 1);
    a.AlsGrafik = true;
    // The first argument selects the kind of export: 1 above for a chart, 2 here for a grid.
    ASSERT_TRUE(PowerpointExportAusfuehren(2, a, &g, nullptr, bild, nullptr));
    EXPECT_TRUE(zuletzt().back().tabellen.empty());
    ASSERT_TRUE(PowerpointExportAusfuehren(2, a, &g, nullptr, bild, &chart));
    EXPECT_EQ(zuletzt().back().tabellen.size(), 1u);
}

TEST_F(PowerpointTest, APictureThatDoesNotRenderGivesAMessageAndNoSlide) {
    GrafikMalen.zuruecksetzen(); // headless: paints nothing
    // Rendering alone yields a null image and no message; the boxes counted below come from the
    // two exports.
    EXPECT_TRUE(PowerpointGrafikBild(chart, false).isNull());
    TTextGitter g(1, 1);
    TFolienAuswahl a;
    // The chart's failure stops the whole export, so the table is not written on its own.
    EXPECT_FALSE(TabellenFolien(a, g, &chart));
    EXPECT_FALSE(GrafikFolie(QStringLiteral("x"), QImage()));
    EXPECT_EQ(attrappen->boxen.size(), 2u);
    EXPECT_TRUE(gezeigt.isEmpty());
    // A failed first export must not leave an open presentation behind.
    EXPECT_TRUE(PraesentationDatei().isEmpty());
}

TEST_F(PowerpointTest, Placement) {
    // Slide placeholders in points: the upper and lower halves at full width, and the left half.
    // QRectF compares with a small tolerance, so the rounded decimals below are enough.
    const QRectF oben(36, 126, 648, 174.6), unten(36, 307.8, 648, 174.6), links(36, 126, 318, 356.4);
    // Width of the placeholder, aspect kept.
    EXPECT_EQ(GrafikEinpassen(links, QSizeF(400, 300), 0, {}), QRectF(36, 126, 318, 238.5));
    // The bottom at most at 500.
    EXPECT_EQ(GrafikEinpassen(QRectF(36, 300, 648, 300), QSizeF(400, 300), 0, {}), QRectF(36, 300, 800.0 / 3, 200));
    // "Unten": the text placeholder's height off, then at least 150 high and 200 wide.
    EXPECT_EQ(GrafikEinpassen(QRectF(366, 126, 318, 174.6), QSizeF(400, 300), 2, unten), QRectF(366, 126, 200, 150));
    // At 648 wide the chart would be 486 high; the limit of 500 leaves 374, and the text
    // placeholder's 174.6 off that gives 199.4. In the case before, 238.5 - 174.6 = 63.9 is too
    // little, so the minimum of 150 by 200 applies.
    EXPECT_EQ(GrafikEinpassen(oben, QSizeF(400, 300), 2, unten), QRectF(36, 126, 199.4 * 4 / 3, 199.4));
    // "Oben": 10 below the text placeholder, down to 500.
    const QRectF r = GrafikEinpassen(unten, QSizeF(400, 300), 3, oben);
    // The upper placeholder ends at 126 + 174.6 = 300.6, so the chart starts at 310.6 and has
    // 189.4 left down to 500.
    EXPECT_DOUBLE_EQ(r.y(), 310.6);
    EXPECT_DOUBLE_EQ(r.height(), 189.4);
    // A table keeps the full width of its placeholder and only its height is cut, from 400 to
    // 189.4.
    EXPECT_EQ(TabelleEinpassen(unten, 400, 3, oben), QRectF(36, 310.6, 648, 189.4));
    // Cut at 500 and not at the placeholder's own bottom: 500 - 126 = 374, although the
    // placeholder is only 356.4 high.
    EXPECT_EQ(TabelleEinpassen(links, 600, 0, {}), QRectF(36, 126, 318, 374));
}

TEST_F(PowerpointTest, ASecondExportAppendsAndAChangedFileStartsANewPresentation) {
    TTextGitter g(1, 2);
    g.Nummerieren();
    TFolienAuswahl a;
    a.Titel = QStringLiteral("eins");
    ASSERT_TRUE(TabellenFolien(a, g, nullptr));
    a.Titel = QStringLiteral("zwei");
    ASSERT_TRUE(TabellenFolien(a, g, nullptr));
    ASSERT_EQ(gezeigt.size(), 2);
    // Both exports report the same path, as the second rewrites the file with one more slide.
    EXPECT_EQ(gezeigt[0], gezeigt[1]);
    EXPECT_TRUE(gezeigt[0].endsWith(QLatin1String("/Praesentation1.pptx")));
    auto f = zuletzt();
    ASSERT_EQ(f.size(), 2u);
    EXPECT_EQ(f[1].titel, QStringLiteral("zwei"));

    QFile datei(gezeigt[0]);
    // Stands for the user saving the file in another program: its content no longer matches what
    // the export wrote, so the next export must not overwrite it.
    ASSERT_TRUE(datei.open(QIODevice::Append));
    datei.write("gespeichert");
    // Closing flushes the bytes, so the change is on disk before the next export looks at the
    // file.
    datei.close();
    a.Titel = QStringLiteral("drei");
    ASSERT_TRUE(TabellenFolien(a, g, nullptr));
    EXPECT_TRUE(gezeigt.last().endsWith(QLatin1String("/Praesentation2.pptx")));
    f = zuletzt();
    ASSERT_EQ(f.size(), 1u);
    EXPECT_EQ(f[0].titel, QStringLiteral("drei"));
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    EXPECT_TRUE(datei.readAll().endsWith("gespeichert")); // the user's file is left alone
    datei.close();

    // A failed write keeps the file and the open presentation.
    const qint64 vorher = QFileInfo(gezeigt.last()).size();
    // The limit makes the next write fail. -1 lifts it again, which the fixture's TearDown also
    // does should the test stop early.
    SichereDateiGrenzeSetzen(10);
    EXPECT_FALSE(TabellenFolien(a, g, nullptr));
    SichereDateiGrenzeSetzen(-1);
    EXPECT_EQ(QFileInfo(gezeigt.last()).size(), vorher);
    ASSERT_TRUE(TabellenFolien(a, g, nullptr));
    // The slide from before the failure and the new one. Three slides would mean that the failed
    // slide had stayed in the open presentation.
    EXPECT_EQ(zuletzt().size(), 2u);
}

TEST_F(PowerpointTest, AQueryBecomesATableWithItsFieldNamesAsHeadRow) {
    {
        // The inner block ends the life of the connection and its queries before removeDatabase is
        // called; Qt requires that no query or handle still uses a connection being removed.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("folien"));
        db.setDatabaseName(QStringLiteral(":memory:"));
        ASSERT_TRUE(db.open());
        QSqlQuery q(db);
        ASSERT_TRUE(q.exec(QStringLiteral("CREATE TABLE lager (nr INTEGER, name TEXT, wert REAL)")));
        ASSERT_TRUE(q.exec(QStringLiteral("INSERT INTO lager VALUES (1, 'A', 2.5), (2, 'B', 3.25), (3, 'C', 4)")));
        QSqlQuery abfrage(db);
        abfrage.prepare(QStringLiteral("SELECT nr, name FROM lager ORDER BY nr")); // not yet run
        TFolienAuswahl a;
        a.Kopfzeilen = 3; // a query always has one head row
        a.ZeilenProFolie = 2;
        // The export runs the prepared query itself. Three records at two per slide give two
        // slides, both headed by the field names, and numbers arrive as text.
        ASSERT_TRUE(DBTabellenFolien(a, abfrage, nullptr));
        const auto f = zuletzt();
        ASSERT_EQ(f.size(), 2u);
        EXPECT_EQ(f[0].tabellen.at(0).zeilen, (std::vector<QStringList>{{"nr", "name"}, {"1", "A"}, {"2", "B"}}));
        EXPECT_EQ(f[1].tabellen.at(0).zeilen, (std::vector<QStringList>{{"nr", "name"}, {"3", "C"}}));
        QSqlQuery falsch(db);
        // The column does not exist, so the statement cannot run; the export returns false and
        // shows a message.
        falsch.prepare(QStringLiteral("SELECT gibtsnicht FROM lager"));
        EXPECT_FALSE(DBTabellenFolien(a, falsch, nullptr));
        EXPECT_EQ(attrappen->boxen.size(), 1u);
    }
    QSqlDatabase::removeDatabase(QStringLiteral("folien"));
}

TEST_F(PowerpointTest, ThePresetsGoToTheRegistryAndBack) {
    PowerpointVorgaben.Fusszeile = QStringLiteral("Fuß");
    PowerpointVorgaben.MitOrt = true;
    PowerpointVorgaben.Datumskennzeichnung = 3;
    PowerpointVorgaben.LetztePraesentation = QStringLiteral("alt.pptx");
    // The argument gives the direction: false writes the presets to the registry, true reads them
    // back.
    PowerpointVorgabenLesenSchreiben(false);
    // Cleared in between, so the values checked below can only come from the registry.
    PowerpointVorgaben = TPowerpointVorgaben{};
    PowerpointVorgabenLesenSchreiben(true);
    EXPECT_EQ(PowerpointVorgaben.Fusszeile, QStringLiteral("Fuß"));
    EXPECT_TRUE(PowerpointVorgaben.MitOrt);
    EXPECT_FALSE(PowerpointVorgaben.MitAutor);
    EXPECT_EQ(PowerpointVorgaben.Datumskennzeichnung, 3);
    EXPECT_EQ(PowerpointVorgaben.LetztePraesentation, QStringLiteral("alt.pptx"));
    // Reads the entry directly to pin its name, which a round trip through one function would not
    // notice changing.
    EXPECT_EQ(RegistryStringWert(true, true, QStringLiteral("KXVPowerPointStandardFusszeile"), {}), QStringLiteral("Fuß"));
    // Back to empty for the other tests.
    PowerpointVorgaben = TPowerpointVorgaben{};
    PowerpointVorgabenLesenSchreiben(false);
}

TEST_F(PowerpointTest, TheOutlineTextFileIsReadUpTo1MB) {
    QTemporaryDir ordner;
    const QString datei = ordner.filePath(QStringLiteral("gliederung.txt"));
    ASSERT_TRUE(GliederungSpeichern(datei, {QStringLiteral("Punkt 1"), QStringLiteral("Prüfung")}));
    QStringList zeilen;
    ASSERT_TRUE(GliederungEinlesen(datei, zeilen));
    EXPECT_EQ(zeilen, (QStringList{"Punkt 1", "Prüfung"}));
    QFile gross(ordner.filePath(QStringLiteral("gross.txt")));
    ASSERT_TRUE(gross.open(QIODevice::WriteOnly));
    // One byte above the limit of 1,048,576.
    gross.write(QByteArray(1024 * 1024 + 1, 'x'));
    gross.close();
    EXPECT_FALSE(GliederungEinlesen(gross.fileName(), zeilen));
    // A refused file leaves the caller's list as the earlier successful read filled it.
    EXPECT_EQ(zeilen, (QStringList{"Punkt 1", "Prüfung"}));
    EXPECT_EQ(attrappen->boxen.size(), 1u);
}

TEST_F(PowerpointTest, LargeTablesAndCellsAreWritten) {
    TTextGitter g(1, 100000);
    for (int r = 0; r < g.RowCount(); ++r) g.ZelleSetzen(0, r, QString::number(r));
    // Replaces the first data row, which is therefore row 1 of the first slide, below the head
    // row.
    g.ZelleSetzen(0, 1, QString(100000, u'x'));
    TFolienAuswahl a;
    // Below one head row lie 99,999 data rows: four slides of 20,000 and a fifth with 19,999.
    a.ZeilenProFolie = 20000;
    ASSERT_TRUE(TabellenFolien(a, g, nullptr));
    const auto f = zuletzt();
    ASSERT_EQ(f.size(), 5u);
    EXPECT_EQ(f[0].tabellen.at(0).zeilen.at(1).at(0).size(), 100000);
    EXPECT_EQ(f[4].tabellen.at(0).zeilen.back().at(0), QStringLiteral("99999"));
}

// One run of the office suite converts a document and a presentation (it starts slowly).
TEST_F(PowerpointTest, TheOfficeSuiteConvertsTheDocumentAndThePagedTable) {
    TTextGitter g(3, 25, 2);
    g.Nummerieren();
    TWordDokument* dok = nullptr;
    ASSERT_TRUE(GridToWordTabelle({}, g, 0, dok, 0, QStringLiteral("Lagerdaten")));
    ASSERT_TRUE(GridToWordTabelle({}, g, 1, dok, 0, QStringLiteral("Getriebe")));
    TFolienAuswahl a;
    a.Titel = QStringLiteral("Lagerdaten");
    a.Kopfzeilen = 2;
    a.ZeilenProFolie = 10;
    ASSERT_TRUE(TabellenFolien(a, g, nullptr));
    // Two Word tables and one presentation, in that order. Index 0 already serves for the
    // document, because the conversion runs after both tables have been written to it.
    ASSERT_EQ(gezeigt.size(), 3);
    QTemporaryDir ordner;
    QStringList pdf;
    QString grund;
    if (!PdfUmwandeln({gezeigt[0], gezeigt[2]}, ordner, pdf, grund)) {
        // Only a missing office suite skips the test; any other reason is a failure. The prefix
        // must match the text PdfUmwandeln sets.
        if (grund.startsWith(QLatin1String("soffice fehlt"))) GTEST_SKIP() << grund.toStdString();
        FAIL() << grund.toStdString();
    }
    const QString dokument = PopplerAusgabe("pdftotext", pdf[0]);
    EXPECT_TRUE(dokument.contains(QLatin1String("Tabelle 1: Lagerdaten"))) << dokument.toStdString();
    EXPECT_TRUE(dokument.contains(QLatin1String("Tabelle 2: Getriebe")));
    // The last cell of the grid, so the table arrived down to its end.
    EXPECT_TRUE(dokument.contains(QLatin1String("Z24S2")));
    // The 23 data rows at ten per slide make three slides, and each becomes one PDF page.
    EXPECT_EQ(PdfSeiten(pdf[1]), 3);
    const QString folien = PopplerAusgabe("pdftotext", pdf[1]);
    EXPECT_TRUE(folien.contains(QLatin1String("Lagerdaten Seite: 3"))) << folien.toStdString();
    EXPECT_TRUE(folien.contains(QLatin1String("Z24S2")));
}

} // namespace
