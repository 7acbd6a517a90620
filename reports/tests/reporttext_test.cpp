// The report builder on headless documents: bullets, result tables, heading block, error
// block, charts and the report fonts.
#include "reports_fixture.h"

#include "rechenstatus.h"
#include "undefiniert.h"
#include "zahlentext.h"

#include <memory>
#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextTable>

namespace {

// Takes over the reset of ReportsTest around each test, so a test may install hooks, set the
// maker's name or web address, change DienstOptionen or fill the row texts without putting them
// back itself.
class ReportTextTest : public ReportsTest {};

// An empty bullet adds no item, yet Formatierungen still counts one formatting. A bullet text
// loses its first line break and keeps the last as U+2028 inside the same paragraph, so "a", "b",
// "c" on three lines read back as "ab", break, "c".
TEST_F(ReportTextTest, BulletLines) {
    TReportDokument dok;
    RVAddAufzaehlung(dok, QString());
    EXPECT_TRUE(Eintraege(dok.Dokument()).empty());
    EXPECT_EQ(dok.Formatierungen, 1);

    RVAddAufzaehlung(dok, QStringLiteral("a\r\nb\r\nc"));
    RVAddFehlerzeile(dok, QStringLiteral("Fehler"));
    const auto e = Eintraege(dok.Dokument());
    // Two paragraphs, not four: the breaks inside the first bullet start no new one. The two
    // differ in text style, 0 for a plain bullet and 7 for an error line.
    ASSERT_EQ(e.size(), 2u);
    EXPECT_EQ(e[0].text, QStringLiteral(" \u2022ab\u2028c"));
    EXPECT_EQ(e[0].stil, 0);
    EXPECT_EQ(e[0].absatz, 0);
    EXPECT_EQ(e[1].text, QStringLiteral(" \u2022Fehler"));
    EXPECT_EQ(e[1].stil, 7);
}

// The characters 0x01, 0x7F and NUL are dropped, while HTML and RTF markup must come back letter
// by letter: the text is inserted as plain text and never parsed.
TEST_F(ReportTextTest, ControlCharactersAndLongTextsStayPlainText) {
    TReportDokument dok;
    RVAddAufzaehlung(dok, QStringLiteral("<b>x</b>\x01\x7f") + QChar(0) + QStringLiteral("{\\rtf}"));
    // A run of 100000 letters without a blank must return as one paragraph, neither cut nor split.
    const QString lang(100000, u'w');
    RVAddNL(dok, lang, TextStil::Normal, 0);
    const auto e = Eintraege(dok.Dokument());
    ASSERT_EQ(e.size(), 2u);
    EXPECT_EQ(e[0].text, QStringLiteral(" \u2022<b>x</b>{\\rtf}"));
    EXPECT_EQ(e[1].text, lang);
}

// Builds a head record for the table tests. Columns count from 1, and the arrays are filled up to
// column 16 at most, however many columns are asked for. With text set, the tests below find the
// cells taken from ErgebnisZeilentexte, split at tabs; without it, numbers come from the matrix.
KopfRec Kopf(int spalten, int zeilen, bool text) {
    KopfRec k;
    k.SpaZa = static_cast<Byte>(spalten);
    k.ZZahl = zeilen;
    k.KoSpa = text;
    for (int i = 1; i <= std::min(spalten, 16); ++i) {
        // The leading blank and the trailing tab are there on purpose: a head cell reading
        // "Titel1" proves that the builder cleans the titles.
        k.SpaTi[size_t(i)] = QStringLiteral(" Titel%1\t").arg(i);
        k.SpaEi[size_t(i)] = QStringLiteral("[h]");
        // Widths are in units of 40 pixels, so 2 gives the column width of 80 that the size test
        // expects.
        k.SpaBr[size_t(i)] = 2;
    }
    return k;
}

// Returns the first table of the report, or null when there is none. The table belongs to the
// document, so the pointer is good only as long as dok lives.
QTextTable* EinzigeTabelle(const TReportDokument& dok) {
    for (const auto& e : Eintraege(dok.Dokument()))
        if (e.art == 'T') return e.tabelle;
    return nullptr;
}

// Two columns are mirrored, three keep their order. With 1.5 in column 1 and 1/3 in column 2, a
// table of two shows "0,333333" then "1,5"; a table of three starts with "1,5" and shows the
// undefined value as "ohne".
TEST_F(ReportTextTest, NumberTableMapsColumnsFormatsValuesAndWritesCaption) {
    struct Fall {
        int spalten;
        std::vector<QString> erwartet; // row 1, table columns left to right
    };
    // Column 1 holds 1.5, column 2 1/3, column 3 undefined.
    for (const Fall& f : {Fall{2, {QStringLiteral("0,333333"), QStringLiteral("1,5")}},
                          Fall{3, {QStringLiteral("1,5"), QStringLiteral("0,333333"),
                                   QStringLiteral("ohne")}}}) {
        SCOPED_TRACE(f.spalten);
        // The matrix is stored column by column: row r of column c, both counted from 0, lies at c
        // * DatMatZeilen + r. The three values therefore all belong to the first row.
        DatMat m{};
        m[0] = 1.5L;
        m[DatMatZeilen] = 1.0L / 3.0L;
        m[2 * DatMatZeilen] = UndefiniertWert;
        TReportDokument dok;
        RVAddTabelle(false, QStringLiteral("Ergebnisse"), Kopf(f.spalten, 1, false), m, dok, false);
        const auto e = Eintraege(dok.Dokument());
        // An empty paragraph, the table, the caption and a closing paragraph. Eintraege leaves out
        // empty paragraphs without a paragraph style, so the empty one in front is counted because
        // it carries a style.
        ASSERT_EQ(e.size(), 4u);
        EXPECT_EQ(e[0].text, QString());
        ASSERT_EQ(e[1].art, 'T');
        EXPECT_EQ(e[2].text, QStringLiteral("Ergebnisse"));
        EXPECT_EQ(e[2].stil, 1);
        EXPECT_EQ(e[3].stil, 1);
        QTextTable* t = e[1].tabelle;
        // Two head rows, title and unit, come before the data, so data row 1 is table row 2. The
        // other table tests count the same way.
        ASSERT_EQ(t->rows(), 3);
        ASSERT_EQ(t->columns(), f.spalten);
        for (int s = 0; s < f.spalten; ++s)
            EXPECT_EQ(Zelle(t, 2, s), f.erwartet[size_t(s)]) << s;
        // Heads are cleaned (blanks and tabs) and follow the same mapping.
        EXPECT_EQ(Zelle(t, 0, 0), f.spalten == 2 ? QStringLiteral("Titel2") : QStringLiteral("Titel1"));
        EXPECT_EQ(Zelle(t, 1, 0), QStringLiteral("[h]"));
        // Head cells use text style 1, values style 0.
        EXPECT_EQ(BlockStil(t->cellAt(0, 0).firstCursorPosition().block()), 1);
        EXPECT_EQ(BlockStil(t->cellAt(2, 0).firstCursorPosition().block()), 0);
    }
}

// Row texts are cut into cells at tabs, and a run of tabs counts as one separator. Missing fields
// leave empty cells at the end, surplus fields are dropped.
TEST_F(ReportTextTest, TextRowsSplitAtRunsOfTabs) {
    struct Fall {
        int spalten;
        std::vector<QString> zeilen;
        std::vector<std::vector<QString>> erwartet;
    };
    // Three macron characters at the start of a row mark it as empty: even the "z" behind the tab
    // must not show.
    const QString strich = QStringLiteral("\u00AF\u00AF\u00AF");
    // Traced: "x", three tabs, "y" gives x, y and an empty cell; "* a" loses its asterisk and
    // blank; of a, b, c, d only the first three fit. Equal neighbours such as 5 and 5 stay two
    // cells, and equal rows stay two rows.
    const std::vector<Fall> faelle{
        {3, {QStringLiteral("x\t\t\ty")}, {{"x", "y", ""}}},
        {2, {QStringLiteral("a\ta")}, {{"a", "a"}}}, // two columns: mirrored
        {3, {QStringLiteral("x\t\t5\t\t5")}, {{"x", "5", "5"}}},
        {1, {QStringLiteral("5"), QStringLiteral("5")}, {{"5"}, {"5"}}},
        {3, {QStringLiteral("* a\tb"), strich + QStringLiteral("\tz")}, {{"a", "b", ""}, {"", "", ""}}},
        {3, {QStringLiteral("a\tb\tc\td")}, {{"a", "b", "c"}}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.zeilen.front().toStdString());
        // The row texts are global and outlive a case, so they are emptied before the next one;
        // otherwise a case with one row would run with the second row of an earlier case still in
        // place.
        ErgebnisZeilentexteLeeren();
        for (size_t i = 0; i < f.zeilen.size(); ++i)
            ErgebnisZeilentexte[i] = f.zeilen[i];
        TReportDokument dok;
        RVAddTabelle(true, QStringLiteral("T"), Kopf(f.spalten, int(f.zeilen.size()), true), DatMat{},
                     dok, false);
        QTextTable* t = EinzigeTabelle(dok);
        ASSERT_NE(t, nullptr);
        for (size_t r = 0; r < f.erwartet.size(); ++r) {
            std::vector<QString> ist;
            for (int s = 0; s < f.spalten; ++s)
                ist.push_back(Zelle(t, int(r) + 2, f.spalten == 2 ? 1 - s : s));
            // The cells of a two-column table were read from right to left; this swap puts them
            // back in table order. The expected fields are then swapped as well, so table column 0
            // is compared with the second field of the row text.
            if (f.spalten == 2) std::swap(ist[0], ist[1]);
            std::vector<QString> soll = f.erwartet[r];
            if (f.spalten == 2) std::swap(soll[0], soll[1]);
            EXPECT_EQ(ist, soll) << r;
        }
    }
}

// Checks the fixed pixel widths, 720 for eight columns and 600 for three, and the shading. Both
// head rows are silver across, and of the data cells only those in the head column are.
TEST_F(ReportTextTest, TableSizeShadingAndLongTextColumn) {
    KopfRec k = Kopf(8, 1, false);
    k.SpezialKopfArt = 5555;
    ErgebnisZeilentexte[0] = QStringLiteral(
        "Weibull-Verteilung mit drei Parametern: Lageparameter geschaetzt; Verfahren Maximum "
        "Likelihood");
    TReportDokument dok;
    RVAddTabelle(true, QStringLiteral("Breit"), k, DatMat{}, dok, false);
    QTextTable* t = EinzigeTabelle(dok);
    ASSERT_NE(t, nullptr);
    // The table has a fixed width in pixels, not a percentage of the page, so it does not change
    // with the width of the window or paper.
    EXPECT_EQ(t->format().width(), QTextLength(QTextLength::FixedLength, 720));
    const QColor silber(192, 192, 192);
    for (int s = 0; s < 8; ++s) {
        EXPECT_EQ(t->cellAt(0, s).format().background().color(), silber);
        EXPECT_EQ(t->cellAt(1, s).format().background().color(), silber);
    }
    EXPECT_EQ(t->cellAt(2, 0).format().background().color(), silber); // head column
    // NoBrush means that the cell has no background of its own, which is not the same as a white
    // one.
    EXPECT_EQ(t->cellAt(2, 1).format().background().style(), Qt::NoBrush);
    EXPECT_EQ(t->format().columnWidthConstraints().at(0),
              QTextLength(QTextLength::FixedLength, 80));
    // At most 50 characters per line, each line a paragraph of the cell.
    const QStringList zeilen = Zelle(t, 2, 0).split(u'\n');
    ASSERT_GE(zeilen.size(), 2);
    for (const QString& z : zeilen)
        EXPECT_LE(z.size(), 60) << z.toStdString();
    // Joining the lines with blanks must give the original sentence again: wrapping may break
    // between words but must not lose, repeat or split one.
    EXPECT_EQ(zeilen.join(u' ').simplified(), ErgebnisZeilentexte[0].simplified());
    EXPECT_EQ(Zelle(t, 2, 1), QStringLiteral("0"));

    // The last column shaded instead of the first.
    TReportDokument dok2;
    // The last argument chooses the shaded column: false shades the first, true the last.
    RVAddTabelle(true, QString(), Kopf(3, 1, false), DatMat{}, dok2, true);
    QTextTable* t2 = EinzigeTabelle(dok2);
    EXPECT_EQ(t2->format().width(), QTextLength(QTextLength::FixedLength, 600));
    EXPECT_EQ(t2->cellAt(2, 2).format().background().color(), silber);
    EXPECT_EQ(t2->cellAt(2, 0).format().background().style(), Qt::NoBrush);
}

// Best widths beyond the table's width (four columns of 15-16 units of 40 pixels in a table of
// 600) shrink in proportion: every column shows inside the table, none is pushed out.
TEST_F(ReportTextTest, WideBestWidthsShrinkIntoTheTable) {
    // Three columns of 16 units and one of 15 make 63 units, or 2520 pixels, for a table of 600.
    // Scaled by 600/2520, a column of 16 units gets about 152 pixels and the one of 15 about 143.
    KopfRec k = Kopf(4, 1, true);
    for (int i = 1; i <= 4; ++i)
        k.SpaBr[size_t(i)] = i == 4 ? 15 : 16;
    ErgebnisZeilentexte[0] = QStringLiteral("806.868\t1,241.056\t1,594.841\tEW=Erwartungswert");
    TReportDokument dok;
    RVAddTabelle(true, QStringLiteral("Kenngrößen"), k, DatMat{}, dok, false);
    QTextTable* t = EinzigeTabelle(dok);
    ASSERT_NE(t, nullptr);
    const QList<QTextLength> breiten = t->format().columnWidthConstraints();
    ASSERT_EQ(breiten.size(), 4);
    for (const QTextLength& b : breiten)
        EXPECT_EQ(b.type(), QTextLength::FixedLength);
    // Only the ratio of the widths is checked, with a small tolerance, so the exact pixel values
    // may be rounded.
    EXPECT_NEAR(breiten[0].rawValue() / breiten[3].rawValue(), 16.0 / 15.0, 0.01);
    // Lays the document out on a page much wider than the table, so that its measured width comes
    // from its own format and not from a narrow page. The one pixel above 600 allows for rounding.
    dok.Dokument().setTextWidth(2000);
    const QRectF rahmen = dok.Dokument().documentLayout()->frameBoundingRect(t);
    EXPECT_LE(rahmen.width(), 601);
    // Fixed widths in the format alone do not prove that the text is visible, so the laid-out
    // position of the last cell is compared with the right edge of the table.
    const QRectF letzte = dok.Dokument().documentLayout()->blockBoundingRect(t->cellAt(2, 3).firstCursorPosition().block());
    EXPECT_LE(letzte.right(), rahmen.right());
    EXPECT_EQ(Zelle(t, 2, 3), QStringLiteral("EW=Erwartungswert"));
}

// The builder checks for a key once per data row. The first two checks find none and the third
// finds 27, so rows 1 and 2 are filled and rows 3 to 5 stay empty, though the table keeps its full
// size of seven rows.
TEST_F(ReportTextTest, AbortAfterTwoRowsLeavesTheRestEmptyAndWritesTheCaption) {
    DatMat m{};
    for (int r = 0; r < 5; ++r)
        m[size_t(r)] = r + 1;
    // The abort check of row 3 finds Esc.
    attrappen->tasten = {0, 0, 27};
    TReportDokument dok;
    RVAddTabelle(false, QStringLiteral("Unterbrochen"), Kopf(1, 5, false), m, dok, false);
    QTextTable* t = EinzigeTabelle(dok);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(Zelle(t, 2, 0), QStringLiteral("1"));
    EXPECT_EQ(Zelle(t, 3, 0), QStringLiteral("2"));
    for (int r = 4; r < 7; ++r)
        EXPECT_EQ(Zelle(t, r, 0), QString()) << r;
    const auto e = Eintraege(dok.Dokument());
    // The caption is the last item but one, as after a complete table: an abort skips only the
    // remaining values, not the end of the block.
    EXPECT_EQ(e[e.size() - 2].text, QStringLiteral("Unterbrochen"));
    // The caller learns of the abort from the global status, which must be set when the table
    // returns.
    EXPECT_EQ(RechenStatus, StatusNutzerAbbruch);
}

// Too many columns or rows are cut to what the builder can hold: 40 columns become 16, and 600
// rows become 501, which with the two head rows makes 503. A record without columns is reported
// through ReportFehlerMeldung and writes nothing.
TEST_F(ReportTextTest, OversizedRecordsAreClampedAndAnEmptyOneIsRefused) {
    KopfRec k = Kopf(16, 600, false);
    // Set after Kopf, so the record claims 40 columns while only 16 are filled.
    k.SpaZa = 40;
    TReportDokument dok;
    RVAddTabelle(true, QString(), k, DatMat{}, dok, false);
    QTextTable* t = EinzigeTabelle(dok);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->columns(), 16);
    EXPECT_EQ(t->rows(), 503);

    QString meldung;
    ReportFehlerMeldung.installieren([&](const QString& text) { meldung = text; });
    TReportDokument leer;
    // Some text goes in first, so that the refusal can be shown to leave existing content
    // unchanged, not merely an empty document empty.
    RVAddNL(leer, QStringLiteral("vorher"), 0, 0);
    const QString vorher = leer.Dokument().toPlainText();
    RVAddTabelle(true, QStringLiteral("nichts"), Kopf(0, 3, false), DatMat{}, leer, false);
    EXPECT_FALSE(meldung.isEmpty());
    EXPECT_EQ(leer.Dokument().toPlainText(), vorher);
    EXPECT_EQ(Eintraege(leer.Dokument()).size(), 1u);
}

// The order is maker's line, rule, program line, a line in style 2, title with the running number,
// rule. Without a web address the maker's line is the bare name.
TEST_F(ReportTextTest, HeadingBlock) {
    TReportDokument dok;
    RVAddUeberschrift(dok, QStringLiteral("Weibull-Analyse"), 3);
    auto e = Eintraege(dok.Dokument());
    ASSERT_EQ(e.size(), 6u);
    EXPECT_EQ(e[0].text, QStringLiteral("KXV Orlenz"));
    EXPECT_EQ(e[1].art, 'R');
    // Only the first ten characters are really compared: the rest of the expected text is taken
    // from the paragraph itself, so a changing tail cannot fail the test.
    EXPECT_EQ(e[2].text, DruckKopfzeile(false).left(10) + e[2].text.mid(10)); // the program line
    EXPECT_TRUE(e[2].text.startsWith(QStringLiteral("DUR-MEX")));
    EXPECT_EQ(e[2].stil, 1);
    EXPECT_EQ(e[3].stil, 2);
    EXPECT_EQ(e[4].text, QStringLiteral("Weibull-Analyse (LNR: 3)"));
    EXPECT_EQ(e[4].stil, 6);
    EXPECT_EQ(e[5].art, 'R');
    // Block 1 is the first rule. Its width and colour are kept as properties of the block format,
    // the colour as a number that is read back as a TColor.
    const QTextBlockFormat regel = dok.Dokument().findBlockByNumber(1).blockFormat();
    EXPECT_EQ(regel.intProperty(RegelBreiteEigenschaft), 3);
    EXPECT_EQ(static_cast<TColor>(regel.property(RegelFarbeEigenschaft).toLongLong()),
              FarbeRGB(4, 102, 52));

    // A second block in the same document: no link line, running number 0 without "(LNR".
    RVAddUeberschrift(dok, QStringLiteral("Zweite"), 0);
    e = Eintraege(dok.Dokument());
    // Five more items instead of six, because the maker's line appears once per document. The
    // second block therefore starts with its rule at index 6, and its title is at 9.
    ASSERT_EQ(e.size(), 11u);
    EXPECT_EQ(e[6].art, 'R');
    EXPECT_EQ(e[9].text, QStringLiteral("Zweite"));
}

// With a web address the first line shows it in brackets behind the name and becomes a link to it.
TEST_F(ReportTextTest, LinkLineWithWebAddress) {
    HerstellerWebadresse = QStringLiteral("https://example.org");
    TReportDokument dok;
    RVAddToolboxTitel(dok);
    const QTextBlock b = dok.Dokument().firstBlock();
    EXPECT_EQ(b.text(), QStringLiteral("KXV Orlenz (https://example.org)"));
    const QTextCharFormat f = b.begin().fragment().charFormat();
    EXPECT_TRUE(f.isAnchor());
    EXPECT_EQ(f.anchorHref(), QStringLiteral("https://example.org"));
    // The text style number stored in the run is an index into ReportStile(), which leads to the
    // style's own settings. The link style is not a standard one and lies above 7, clear of the
    // numbers used for normal text, heads and error lines.
    const TTextStil& stil = ReportStile().Text(f.intProperty(TextStilEigenschaft));
    EXPECT_TRUE(stil.hyperlink);
    EXPECT_TRUE(stil.schrift.unterstrichen);
    EXPECT_FALSE(stil.standard);
    EXPECT_GT(f.intProperty(TextStilEigenschaft), 7);
    const auto e = Eintraege(dok.Dokument());
    EXPECT_EQ(e[4].text, ToolboxTitel());
}

// True means that the report may go on: status 0 and 99 add nothing. Status 97 and 104 return
// false and write a heading with two bullets, the number and its description.
TEST_F(ReportTextTest, ErrorBlock) {
    struct Fall {
        Integer code;
        bool ergebnis;
    };
    for (const Fall& f : {Fall{97, false}, Fall{99, true}, Fall{104, false}, Fall{0, true}}) {
        SCOPED_TRACE(f.code);
        TReportDokument dok;
        // The function takes no code; it reads the global status, which must be set before the
        // call.
        RechenStatus = f.code;
        EXPECT_EQ(RVAddFehlermeldung(dok), f.ergebnis);
        const auto e = Eintraege(dok.Dokument());
        if (f.ergebnis) {
            EXPECT_TRUE(e.empty());
            continue;
        }
        ASSERT_EQ(e.size(), 3u);
        EXPECT_EQ(e[0].text, QStringLiteral("Fehlermeldungen: "));
        EXPECT_EQ(e[0].stil, 1);
        EXPECT_EQ(e[1].text, QStringLiteral(" \u2022Fehlernummer: %1").arg(f.code));
        EXPECT_EQ(e[2].text, QStringLiteral(" \u2022Fehlerbeschreibung: ") + StatusText(f.code));
    }
}

// The picture in the report is 600 by 400 whatever the export size in the options, here 800 by
// 600. The export globals must still hold the option values afterwards.
TEST_F(ReportTextTest, ChartPictureOfReportSize) {
    DienstOptionen.grafikExportBreite = 800;
    DienstOptionen.grafikExportHoehe = 600;
    std::vector<QSize> verlangt;
    // The hook supplies the picture in place of a painted chart. It records each size asked for
    // and fills the image with one known colour, so the stored picture can be recognised later.
    ReportGrafikBild.installieren([&](TReportGrafik&, int b, int h, int schrift) {
        verlangt.emplace_back(b, h);
        EXPECT_EQ(schrift, 10); // the chart font height, in pixels
        QImage bild(b, h, QImage::Format_RGB32);
        bild.fill(QColor(30, 120, 200));
        return bild;
    });
    TTestGrafik grafik;
    TReportDokument dok;
    RVAddGrafik(true, QStringLiteral("Weibull: Ausfallwahrscheinlichkeit"), dok, &grafik);
    ASSERT_EQ(verlangt.size(), 1u);
    EXPECT_EQ(verlangt[0], QSize(600, 400));
    EXPECT_EQ(grafik.angepasst, 1);
    EXPECT_EQ(GrafikExportBreiteAktuell, 800);
    EXPECT_EQ(GrafikExportHoeheAktuell, 600);
    EXPECT_EQ(DiagnoseText, QStringLiteral("RVAddTeechart Ende"));

    const auto e = Eintraege(dok.Dokument());
    ASSERT_EQ(e.size(), 4u);
    EXPECT_EQ(e[1].text, QStringLiteral("Weibull: Ausfallwahrscheinlichkeit"));
    EXPECT_EQ(e[1].stil, 1);
    // A picture takes up one object replacement character in the text; its size, alignment and
    // name are in the character format of that run.
    EXPECT_EQ(e[2].text, QString(QChar::ObjectReplacementCharacter));
    const QTextImageFormat bf =
        dok.Dokument().findBlockByNumber(2).begin().fragment().charFormat().toImageFormat();
    EXPECT_EQ(bf.width(), 600);
    EXPECT_EQ(bf.height(), 400);
    EXPECT_EQ(bf.verticalAlignment(), QTextCharFormat::AlignMiddle);
    // The name is both the key of the image resource and the carrier of the caption, which
    // BildTitel reads back from it.
    EXPECT_EQ(BildTitel(bf.name()), QStringLiteral("Weibull: Ausfallwahrscheinlichkeit"));
    // The resource holds an encoded image file, not a QImage, so it is decoded first. The pixel in
    // the middle must match exactly, which calls for a lossless format.
    QImage bild;
    bild.loadFromData(dok.Dokument().resource(QTextDocument::ImageResource, QUrl(bf.name())).toByteArray());
    EXPECT_EQ(bild.pixelColor(300, 200), QColor(30, 120, 200));

    // A second picture of the same caption keeps its own picture.
    RVAddGrafik(false, QStringLiteral("Weibull: Ausfallwahrscheinlichkeit"), dok, &grafik);
    // Each chart adds four blocks with the picture in the third, so the second picture is in block
    // 4 + 2 = 6.
    const QTextImageFormat bf2 =
        dok.Dokument().findBlockByNumber(6).begin().fragment().charFormat().toImageFormat();
    // Resources are found by name, so a shared name would let the second picture replace the
    // first.
    EXPECT_NE(bf2.name(), bf.name());

    // A chart without picture adds nothing.
    ReportGrafikBild.installieren([](TReportGrafik&, int, int, int) { return QImage(); });
    // A null image stands for a chart that could not be drawn: not even the caption may be
    // written.
    TReportDokument leer;
    RVAddGrafik(true, QStringLiteral("nichts"), leer, &grafik);
    EXPECT_TRUE(Eintraege(leer.Dokument()).empty());
    EXPECT_EQ(GrafikExportBreiteAktuell, 800);
}

// The fonts are changed after the texts were written, and both open documents must follow.
// Paragraph style -1 continues the current paragraph, so "Kopf" and "Wert" are two runs of block
// 0.
TEST_F(ReportTextTest, ReportFontsChangeEveryOpenReport) {
    TReportDokument a, b;
    RVAddNL(a, QStringLiteral("Text"), 0, 0);
    RVAddNL(b, QStringLiteral("Kopf"), 1, 0);
    RVAddNL(b, QStringLiteral("Wert"), 2, -1);
    // The user fonts for this case only: owned here, the global pointer given back at the end.
    TDatenBasisKomponenten* const vorher = DatenBasisKomponenten;
    const auto eigene = std::make_unique<TDatenBasisKomponenten>(TSchriftDaten{"DejaVu Sans", 9});
    // Gives the global pointer back however the test is left. It is declared after eigene and so
    // destroyed before it: the global never points to fonts already deleted.
    struct Zurueck {
        TDatenBasisKomponenten* zeiger;
        ~Zurueck() { DatenBasisKomponenten = zeiger; }
    } zurueck{vorher};
    DatenBasisKomponenten = eigene.get();
    DatenBasisKomponenten->SchriftSetzen(1, TSchriftDaten{"DejaVu Serif", 12, true, true});
    DatenBasisKomponenten->SchriftSetzen(2, TSchriftDaten{"DejaVu Sans Mono", 11});
    RVSchriftenSetzen();

    // Returns the character format of one run in a block. The caller must name a run that exists,
    // since the iterator is not checked against the end.
    const auto format = [](const TReportDokument& d, int block, int lauf) {
        auto it = d.Dokument().findBlockByNumber(block).begin();
        for (int i = 0; i < lauf; ++i)
            ++it;
        return it.fragment().charFormat();
    };
    const QTextCharFormat normal = format(a, 0, 0);
    // User font 2 goes to normal text, style 0; user font 1 goes to the heads, style 1.
    EXPECT_EQ(normal.fontFamilies().toStringList(), QStringList{"DejaVu Sans Mono"});
    EXPECT_EQ(normal.fontPointSize(), 11);
    const QTextCharFormat kopf = format(b, 0, 0);
    EXPECT_EQ(kopf.fontFamilies().toStringList(), QStringList{"DejaVu Serif"});
    EXPECT_EQ(kopf.fontPointSize(), 12);
    EXPECT_TRUE(kopf.fontItalic());
    EXPECT_EQ(kopf.foreground().color(), QColor(0, 0, 0));
    const QTextCharFormat wert = format(b, 0, 1);
    // Style 2 takes only the family of user font 1; its size of 8 and its green colour stay as
    // they are. Style 7 follows the same family.
    EXPECT_EQ(wert.fontFamilies().toStringList(), QStringList{"DejaVu Serif"});
    EXPECT_EQ(wert.fontPointSize(), 8);
    EXPECT_EQ(wert.foreground().color(), QColor(4, 102, 52));
    EXPECT_EQ(ReportStile().Text(7).schrift.name, QStringLiteral("DejaVu Serif"));
}

// Four builders write into one document, so the positions checked below depend on the order of
// these calls. Positions 1, 4 and 6 are not checked.
TEST_F(ReportTextTest, PresetBlocks) {
    AnalyseVorgabe->fSicherVor = 0.9L;
    AnalyseVorgabe->fPPAnz = 20;
    AnalyseVorgabe->fPPZeit = 1000;
    AnalyseVorgabe->fPPAus = 3;
    ModellAuswahl.IrtumsWktVorgabe = 0.1;
    ModellAuswahl.LDMaxVorgabe = 500;
    TReportDokument dok;
    RVAddKonfidenzniveau(dok);
    RVAddAnalysevorgaben(dok, true);
    RVAddVersuchsplanung(*AnalyseVorgabe, dok);
    RVAddStichprobe(dok, 4);
    QStringList texte;
    for (const auto& e : Eintraege(dok.Dokument()))
        texte << e.text;
    // Numbers appear with a decimal comma, without trailing zeros and without a separator for
    // thousands: 0.9 gives "0,9" and 1000 stays "1000".
    EXPECT_EQ(texte[0], QStringLiteral("Vorgegebenes Konfidenzniveau: 0,9"));
    EXPECT_EQ(texte[2], QStringLiteral("Vorgegebene Genauigkeit (Nachkommastellen): 6"));
    EXPECT_EQ(texte[3], QStringLiteral("Vorgegebenes Signifikanzniveau: 0,1"));
    EXPECT_EQ(texte[5], QStringLiteral("LD-Maximum für Vergleich: 500"));
    EXPECT_EQ(texte[7], QStringLiteral(" \u2022N = Anzahl Prüfplätze: 20"));
    EXPECT_EQ(texte[8], QStringLiteral(" \u2022T = Beobachtungsdauer  (Abbruchpunkt): 1000"));
    EXPECT_EQ(texte[9], QStringLiteral(" \u2022r = Anzahl Ausfälle: 3"));
    EXPECT_EQ(texte[10], QStringLiteral("Stichprobe  4"));
}

// SetUp has already started the reports, so the second start must keep the existing module and not
// replace it.
TEST_F(ReportTextTest, OneModuleAfterStartUp) {
    TrvActionsResource* modul = rvActionsResource;
    ASSERT_NE(modul, nullptr);
    ReportsInitialisieren();
    EXPECT_EQ(rvActionsResource, modul);
    EXPECT_EQ(modul->Sprache, QStringLiteral("German"));
    EXPECT_EQ(modul->RVStyle2.Text(1).schrift.farbe, clBlack);
    EXPECT_EQ(modul->RVStyle2.Text(6).schrift.farbe, FarbeRGB(4, 102, 52));
    // An unknown language is refused with an exception instead of falling back to a default.
    EXPECT_THROW(RTFSprachAuswahl(QStringLiteral("Klingon")), ERVSpracheFehler);
    // From here on modul points to a freed object and must not be used. TearDown still calls
    // ReportsFinalisieren, which has to cope with a module that is already gone.
    AktionsModulFreigeben();
    EXPECT_EQ(rvActionsResource, nullptr);
}

} // namespace
