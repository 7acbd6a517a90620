// The report editor's rules without widgets: page bookkeeping, export filter and kinds, zoom,
// font sizes, link targets; and the exports read back (PDF through pdftotext -bbox).

#include "reports_fixture.h"
#include "reporteditorregeln.h"
#include "reportexport.h"
#include "reportseitenmodell.h"
#include "rtfschreiber.h"
#include "reporttext.h"
#include "stilvorlage.h"

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QFontMetricsF>
#include <QTextBlock>
#include <QAbstractTextDocumentLayout>
#include <QTextTable>
#include <QStandardPaths>
#include <QTextDocumentFragment>
#include <QXmlStreamReader>
#include <gtest/gtest.h>
#include <map>

namespace {

// A page container of captions, recording what the model does to it.
struct SeitenAttrappe : TSeitenBehaelter {
    // The two fixed pages that are there from the start, which is why the first added page gets
    // index 2.
    QStringList namen{QStringLiteral("TabSheet1"), QStringLiteral("TabSheet2")};
    QStringList titel{QStringLiteral("Editor"), QStringLiteral("Grafik")};
    // Counts the calls that hide the tab; calls that show it leave the number alone.
    int grafikVersteckt = 0;
    int SeitenAnzahl() const override { return int(titel.size()); }
    QString SeitenTitel(int i) const override { return titel[i]; }
    void SeiteAnhaengen(const QString& name, const QString& t) override {
        namen.append(name);
        titel.append(t);
    }
    // Names and captions are parallel lists, so both lose their last entry together.
    void LetzteSeiteEntfernen() override {
        namen.removeLast();
        titel.removeLast();
    }
    void GrafikTabZeigen(bool sichtbar) override { grafikVersteckt += sichtbar ? 0 : 1; }
};

// The fixed pages hold the indices 0 and 1, so the first new caption returns 2 and a repeated one
// returns the same index without adding a page. The name is built from the page count including
// the new page: the third page is Page3, whatever its caption.
TEST(ReportSeitenModell, FindsByExactCaptionAndNamesAddedPagesByTheirCount) {
    SeitenAttrappe b;
    TReportSeitenModell m(b);
    EXPECT_EQ(m.SeiteSuchenOderAnlegen(QStringLiteral("A")), 2);
    EXPECT_EQ(m.SeiteSuchenOderAnlegen(QStringLiteral("A")), 2);
    EXPECT_EQ(m.SeiteSuchenOderAnlegen(QStringLiteral("a")), 3); // case counts
    EXPECT_EQ(m.SeiteSuchenOderAnlegen(QStringLiteral("B")), 4);
    EXPECT_EQ(b.namen.mid(2), (QStringList{"Page3", "Page4", "Page5"}));
    EXPECT_EQ(m.AddierteTitel(), (QStringList{"A", "a", "B"}));
    EXPECT_EQ(m.SeiteSuchen(QStringLiteral("Editor")), 0);

    // Clearing removes the three added pages and leaves the fixed ones. With true the Grafik tab
    // is not hidden. The numbering follows the count, so the next page is Page3 again.
    m.GrafikSeitenLoeschen(true);
    EXPECT_EQ(b.titel, (QStringList{"Editor", "Grafik"}));
    EXPECT_EQ(b.grafikVersteckt, 0);
    m.SeiteSuchenOderAnlegen(QStringLiteral("C"));
    EXPECT_EQ(b.namen.last(), "Page3");
}

// There are no added pages to remove here; the one recorded hide call comes from the argument
// false alone.
TEST(ReportSeitenModell, ClearingOnlyTheFixedPagesHidesGrafikWhenNotActive) {
    SeitenAttrappe b;
    TReportSeitenModell m(b);
    m.GrafikSeitenLoeschen(false);
    EXPECT_EQ(b.titel, (QStringList{"Editor", "Grafik"}));
    EXPECT_EQ(b.grafikVersteckt, 1);
}

// The filter is one string of description and pattern pairs separated by bars, closed by a bar as
// well. Its order matters, because the chosen kind is found by its position in the list.
TEST(ReportEditorRegeln, ExportFilterAndKinds) {
    const QString filter = ReportExportFilter();
    EXPECT_TRUE(filter.startsWith(
        "Adobe PDF Files (*.pdf)|*.pdf|Rich Text Format (*.rtf)|*.rtf|HyperText Markup Language "
        "(*.htm)|*.htm|Extended HyperText Markup Language (*.htm)|*.htm|"));
    EXPECT_TRUE(filter.endsWith("Graphics Interchange Format (*.gif)|*.gif|"));
    ReportExportArt art;
    // Positions count from 1, so 0 and the number of entries plus 1 are the nearest values outside
    // the range, and both are refused.
    ASSERT_TRUE(ReportExportArtVonIndex(1, art));
    EXPECT_EQ(art, ReportExportArt::Pdf);
    ASSERT_TRUE(ReportExportArtVonIndex(4, art));
    EXPECT_EQ(art, ReportExportArt::Xhtml);
    EXPECT_FALSE(ReportExportArtVonIndex(0, art));
    EXPECT_FALSE(ReportExportArtVonIndex(int(ReportExportEintraege().size()) + 1, art));
    // Kinds without a writer here stay out of the list.
    for (const char* ohne : {"dif", "wb1", "wk2", "slk", "emf", "wmf"})
        EXPECT_FALSE(filter.contains(QStringLiteral("*.") + ohne)) << ohne;
}

// The percentages refer to 96 dpi: 50 % is 48 dpi and 400 % is 384 dpi, which turns back into the
// factor 384 / 96 = 4. Entry 0 is the automatic zoom with 0 dpi and factor 1, so 0 must not be
// taken for an error; an index behind the table gives -1.
TEST(ReportEditorRegeln, ZoomTable) {
    EXPECT_EQ(ZoomEintraege().first(), "Auto");
    EXPECT_EQ(ZoomEintraege()[1], "50 % (48 dpi)");
    EXPECT_EQ(ZoomEintraege()[7], "400 % (384 dpi)");
    EXPECT_EQ(ZoomDpi(0), 0);
    EXPECT_EQ(ZoomDpi(1), 48);
    EXPECT_EQ(ZoomDpi(7), 384);
    EXPECT_EQ(ZoomDpi(8), 480);
    EXPECT_EQ(ZoomDpi(9), -1);
    EXPECT_DOUBLE_EQ(ZoomFaktor(0), 1.0);
    EXPECT_DOUBLE_EQ(ZoomFaktor(384), 4.0);
}

TEST(ReportEditorRegeln, FontSizeBoxAcceptsWholeNumbersInRangeOnly) {
    // groesse is the value expected afterwards. For refused input it is 0, the value g starts
    // with, so a half-read number such as the 12 of "12.5" must not get through. Blanks around the
    // number are accepted.
    const struct {
        const char* text;
        bool ok;
        int groesse;
    } faelle[] = {{"12", true, 12},   {" 14 ", true, 14}, {"1638", true, 1638}, {"abc", false, 0},
                  {"0", false, 0},    {"-3", false, 0},   {"100000", false, 0}, {"12.5", false, 0},
                  {"", false, 0}};
    for (const auto& f : faelle) {
        int g = 0;
        EXPECT_EQ(SchriftGroesseLesen(QString::fromLatin1(f.text), g), f.ok) << f.text;
        EXPECT_EQ(g, f.groesse) << f.text;
    }
}

TEST(ReportEditorRegeln, OnlyWebAndMailLinksMayBeFollowed) {
    // The scheme is compared without regard to case, as the address in capitals shows.
    for (const char* ja : {"http://www.example.org/a", "https://example.org", "mailto:a@b.de",
                           "HTTPS://EXAMPLE.ORG/x?y=1"})
        EXPECT_TRUE(ReportLinkErlaubt(QString::fromLatin1(ja))) << ja;
    for (const char* nein : {"file:///etc/passwd", "/etc/passwd", "C:\\Windows\\calc.exe",
                             "javascript:alert(1)", "http://", "mailto:", "programm.exe",
                             "smb://server/share", "ftp://example.org", ""})
        EXPECT_FALSE(ReportLinkErlaubt(QString::fromLatin1(nein))) << nein;
}

// The folder is cut off for display, and the mark is appended just when the second argument is
// true.
TEST(ReportEditorRegeln, CaptionIsTheFileNameMarkedWhenNew) {
    EXPECT_EQ(ReportDokumentTitel("/tmp/x/Bericht.rtf", false), "Bericht.rtf");
    EXPECT_EQ(ReportDokumentTitel("Untitled.rvf", true), "Untitled.rvf (*)");
}

class ReportExportTest : public ReportsTest {
protected:
    // The base fixture is set up first. Without a valid temporary folder the exports would have no
    // place to write to, so the test ends here.
    void SetUp() override {
        ReportsTest::SetUp();
        ASSERT_TRUE(dir.isValid());
    }
    // Two pages of text in a document whose own margins are far from the export's.
    void ZweiSeiten() {
        // A margin of 200 differs clearly from the one the export has to use, so an export that
        // took over the document's margin would fail the position checks.
        QTextFrameFormat rahmen = dok.Dokument().rootFrame()->frameFormat();
        rahmen.setMargin(200);
        dok.Dokument().rootFrame()->setFrameFormat(rahmen);
        for (int i = 0; i < 100; ++i)
            RVAddNL(dok, QStringLiteral("Zeile%1 Größe").arg(i), TextStil::Normal, 0);
    }
    QString pfad(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
    TReportDokument dok;
    QTemporaryDir dir;
};

// Measures the finished PDF from outside: pdftotext lists every word with its box in points, and
// the outermost boxes show where the text area ends. The program has to be installed; if it can't
// be started, waitForFinished returns false and the test fails.
TEST_F(ReportExportTest, PdfHasMarginsOf60PixelsWhateverTheEditorsMargins) {
    ZweiSeiten();
    QString fehler;
    ASSERT_TRUE(ReportExportieren(dok.Dokument(), pfad("r.pdf"), ReportExportArt::Pdf, &fehler))
        << fehler.toStdString();
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pfad("r.pdf"), QStringLiteral("-")});
    ASSERT_TRUE(p.waitForFinished(60000));
    const QString html = QString::fromUtf8(p.readAllStandardOutput());
    EXPECT_EQ(html.count(QStringLiteral("<page ")), 2);
    // A4 is 595.28 × 841.89 points; 60 pixels are 45 points.
    static const QRegularExpression wort(
        QStringLiteral("<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\""));
    // The minima start far too large and the maximum at 0, so the first word replaces them. They
    // run over the words of both pages together, which means the worst page decides.
    double links = 1e9, oben = 1e9, unten = 0;
    int woerter = 0;
    for (auto it = wort.globalMatch(html); it.hasNext(); ++woerter) {
        const auto m = it.next();
        links = std::min(links, m.captured(1).toDouble());
        oben = std::min(oben, m.captured(2).toDouble());
        unten = std::max(unten, m.captured(4).toDouble());
    }
    // A hundred lines of two words give about 200 matches. If the pattern matched nothing, the
    // start values would remain, and unten = 0 would even pass the check of the lower margin.
    ASSERT_GT(woerter, 100);
    EXPECT_NEAR(links, 45.0, 2.0);
    EXPECT_NEAR(oben, 45.0, 4.0);
    // The lowest word has to end above 796.89 points. This is a bound and not an equality, because
    // the last line rarely ends exactly at the margin.
    EXPECT_LE(unten, 841.89 - 45.0);
    // No line shows twice (a line moved to the next page stays off the page before).
    EXPECT_EQ(html.count(QStringLiteral(">Zeile77<")), 1);
}

TEST_F(ReportExportTest, RtfIsTheWritersOutput) {
    ZweiSeiten();
    ASSERT_TRUE(ReportExportieren(dok.Dokument(), pfad("r.rtf"), ReportExportArt::Rtf));
    QFile f(pfad("r.rtf"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Compared byte for byte with a direct call of the writer, so the export may not add or
    // convert anything on the way to the file.
    EXPECT_EQ(f.readAll(), RTFSchreiben(dok.Dokument(), ReportStile()));
}

// The heading holds the characters that markup has to escape. If one were written raw, the text
// read back would differ or the XML parser would stop with an error.
TEST_F(ReportExportTest, HtmlAndXhtmlParseAndCarryTextAndPictures) {
    RVAddNL(dok, QStringLiteral("Kennwert <a> & \"b\" Größe"), TextStil::Heading, 0);
    QImage bild(8, 6, QImage::Format_RGB32);
    bild.fill(Qt::red);
    RVAddBild(true, QStringLiteral("Bild 1"), dok, bild);
    QTextCursor c(&dok.Dokument());
    c.movePosition(QTextCursor::End);
    c.insertTable(2, 2);

    ASSERT_TRUE(ReportExportieren(dok.Dokument(), pfad("r.htm"), ReportExportArt::Html));
    QFile h(pfad("r.htm"));
    ASSERT_TRUE(h.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(h.readAll());
    // The picture is embedded in the file as a data address, so the page needs no second file
    // beside it.
    EXPECT_TRUE(html.contains("data:image/png;base64,"));
    // HTML is read back with Qt's own tolerant HTML reader, while the XHTML below has to satisfy a
    // strict XML parser, which reports an unclosed tag as an error.
    QTextDocument zurueck;
    zurueck.setHtml(html);
    EXPECT_TRUE(zurueck.toPlainText().contains(QStringLiteral("Kennwert <a> & \"b\" Größe")));

    ASSERT_TRUE(ReportExportieren(dok.Dokument(), pfad("x.htm"), ReportExportArt::Xhtml));
    QFile x(pfad("x.htm"));
    ASSERT_TRUE(x.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(x.readAll());
    QString text;
    int bilder = 0, tabellen = 0;
    while (!xml.atEnd()) {
        xml.readNext();
        // Character data can arrive in several pieces, so the text is collected over the whole
        // document before it is searched.
        if (xml.isCharacters()) text += xml.text();
        if (xml.isStartElement() && xml.name() == QLatin1String("img")) ++bilder;
        if (xml.isStartElement() && xml.name() == QLatin1String("table")) ++tabellen;
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Kennwert <a> & \"b\" Größe")));
    EXPECT_EQ(bilder, 1);
    EXPECT_EQ(tabellen, 1);
}

TEST_F(ReportExportTest, TextIsWindows1252WithCrLf) {
    RVAddNL(dok, QStringLiteral("Größe 5 €"), TextStil::Normal, 0);
    RVAddNL(dok, QStringLiteral("α"), TextStil::Normal, 0);
    ASSERT_TRUE(ReportExportieren(dok.Dokument(), pfad("r.txt"), ReportExportArt::Text));
    QFile f(pfad("r.txt"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // In Windows-1252 ö is F6, ß is DF and € is 80; α has no place there and becomes a question
    // mark. CR LF stands between the lines and not after the last. The literal is split after DF
    // because the following e is a hexadecimal digit and would be read as part of the escape.
    EXPECT_EQ(f.readAll(), QByteArray("Gr\xF6\xDF" "e 5 \x80\r\n?"));
}

TEST_F(ReportExportTest, PagePicturesOnePerPageInEveryKind) {
    ZweiSeiten();
    // 210 × 297 mm are 793.7 × 1122.5 pixels, rounded up here to whole pixels.
    const QSize seite(794, 1123); // A4 at 96 pixels per inch
    for (const auto& [art, name, format] :
         {std::tuple{ReportExportArt::Png, "s.png", "png"}, std::tuple{ReportExportArt::Tiff, "s.tif", "tiff"},
          std::tuple{ReportExportArt::Bmp, "s.bmp", "bmp"}, std::tuple{ReportExportArt::Jpeg, "s.jpg", "jpeg"},
          std::tuple{ReportExportArt::Gif, "s.gif", "gif"}}) {
        // Declared inside the loop, so a message always belongs to the kind being tested.
        QString fehler;
        ASSERT_TRUE(ReportExportieren(dok.Dokument(), pfad(name), art, &fehler)) << name << fehler.toStdString();
        for (int s = 1; s <= 2; ++s) {
            QImageReader leser(ReportSeitenBildDatei(pfad(name), s));
            EXPECT_EQ(leser.format(), QByteArray(format)) << name;
            EXPECT_EQ(leser.size(), seite) << name << " page " << s;
        }
        // Two pages must give exactly two files; a third one would be an empty or repeated page.
        EXPECT_FALSE(QFile::exists(ReportSeitenBildDatei(pfad(name), 3))) << name;
    }
    // The page number goes before the last dot of the file name. The dot in the folder name b.c
    // shows that the path is not cut at its first dot.
    EXPECT_EQ(ReportSeitenBildDatei("/a/b.c/s.png", 2), "/a/b.c/s_2.png");
}

TEST_F(ReportExportTest, SvgIsXmlWithBothPages) {
    ZweiSeiten();
    ASSERT_TRUE(ReportExportieren(dok.Dokument(), pfad("r.svg"), ReportExportArt::Svg));
    QFile f(pfad("r.svg"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The parser accepts a single root element, so two complete SVG documents written one after
    // the other would be reported as an error.
    QXmlStreamReader xml(f.readAll());
    QString hoehe;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == QLatin1String("svg"))
            hoehe = xml.attributes().value("viewBox").toString();
    }
    EXPECT_FALSE(xml.hasError());
    // Two A4 pages of 793.7 × 1122.5 pixels (96 per inch) one below the other.
    EXPECT_EQ(hoehe, "0 0 794 2245");
}

// Rows of the sheet follow the flow of the document: the heading takes row 1, the table rows 0 and
// 1 become rows 2 and 3. Cell (1, 1) is therefore B3, and the empty cell (0, 1) must not appear as
// B2.
TEST_F(ReportExportTest, WorkbookHasALinePerRowAndTablesInCells) {
    RVAddNL(dok, QStringLiteral("Kennwerte"), TextStil::Heading, 0);
    QTextCursor c(&dok.Dokument());
    c.movePosition(QTextCursor::End);
    QTextTable* t = c.insertTable(2, 2);
    t->cellAt(1, 1).firstCursorPosition().insertText(QStringLiteral("12,5"));
    t->cellAt(0, 0).firstCursorPosition().insertText(QStringLiteral("Größe"));
    QString fehler;
    ASSERT_TRUE(ReportExportieren(dok.Dokument(), pfad("r.xlsx"), ReportExportArt::Excel, &fehler))
        << fehler.toStdString();
    // A workbook keeps its texts in a shared list and the sheet refers to them by index, so texts
    // are looked for in one part and addresses in the other.
    const QString texte = QString::fromUtf8(ZipTeil(pfad("r.xlsx"), "xl/sharedStrings.xml"));
    const QString blatt = QString::fromUtf8(ZipTeil(pfad("r.xlsx"), "xl/worksheets/sheet1.xml"));
    for (const char* text : {"Kennwerte", "Größe"})
        EXPECT_TRUE(texte.contains(QString::fromUtf8(text))) << text;
    // The heading in A1, the table from the row after it: "Größe" in A2, 12.5 in B3.
    for (const char* zelle : {"r=\"A1\"", "r=\"A2\"", "r=\"B3\""})
        EXPECT_TRUE(blatt.contains(QString::fromLatin1(zelle))) << zelle;
    EXPECT_FALSE(blatt.contains("r=\"B2\""));
}

// The cells of a sheet: address -> (type attribute, value or shared-string text, style index).
struct TBlattZelle {
    QString typ, wert;
    int stil = 0;
};
// Reads the shared texts first, since the cells of type "s" hold just an index into them. The
// result maps every address to what a reader of the sheet would see.
std::map<QString, TBlattZelle> BlattZellen(const QString& datei) {
    QStringList texte;
    {
        // The position in texte is the index used by the sheet. This holds as long as every shared
        // string consists of a single t element.
        QXmlStreamReader x(ZipTeil(datei, "xl/sharedStrings.xml"));
        while (!x.atEnd())
            if (x.readNext() == QXmlStreamReader::StartElement && x.name() == QLatin1String("t"))
                texte << x.readElementText();
    }
    std::map<QString, TBlattZelle> zellen;
    QXmlStreamReader x(ZipTeil(datei, "xl/worksheets/sheet1.xml"));
    QString adresse;
    while (!x.atEnd()) {
        x.readNext();
        if (x.isStartElement() && x.name() == QLatin1String("c")) {
            adresse = x.attributes().value("r").toString();
            // The format leaves the type attribute out for numbers, so its absence is recorded as
            // "n".
            zellen[adresse].typ = x.attributes().hasAttribute("t") ? x.attributes().value("t").toString()
                                                                   : QStringLiteral("n");
            zellen[adresse].stil = x.attributes().value("s").toInt();
        } else if (x.isStartElement() && x.name() == QLatin1String("v")) {
            TBlattZelle& z = zellen[adresse];
            z.wert = x.readElementText();
            // The type is already known here because the c element opens before its v. An index 2
            // is replaced by the third shared text.
            if (z.typ == QLatin1String("s")) z.wert = texte.value(z.wert.toInt());
        }
    }
    return zellen;
}

// The report's characteristic-value table in a workbook: numbers as number cells with their
// value (also with thousands separators), texts and dates as texts, "ohne" as text.
TEST_F(ReportExportTest, WorkbookCellsAreTypedByTheirText) {
    RVAddNL(dok, QStringLiteral("Kenngrößen"), TextStil::Heading, 0);
    // German notation: the dot separates thousands and the comma decimals, so "1.028,242" has to
    // become 1028.242. "007" looks like a number but would lose its zeros as one, and the date
    // holds two dots without being a number.
    const QStringList zeilen[] = {
        {QStringLiteral("EW=Erwartungswert"), QStringLiteral("1.028,242"), QStringLiteral("1.240,5"), QStringLiteral("ohne")},
        {QStringLiteral("10 %-Quantil"), QStringLiteral("42"), QStringLiteral("1,5E+03"), QStringLiteral("31.12.2022")},
        {QStringLiteral("Anzahl"), QStringLiteral("007"), QStringLiteral("-0,25"), QStringLiteral("n=5")}};
    QTextCursor c(&dok.Dokument());
    c.movePosition(QTextCursor::End);
    QTextTable* t = c.insertTable(3, 4);
    for (int r = 0; r < 3; ++r)
        for (int s = 0; s < 4; ++s) t->cellAt(r, s).firstCursorPosition().insertText(zeilen[r][s]);
    QString fehler;
    ASSERT_TRUE(ReportExportieren(dok.Dokument(), pfad("k.xlsx"), ReportExportArt::Excel, &fehler))
        << fehler.toStdString();
    const auto zellen = BlattZellen(pfad("k.xlsx"));
    // Table row r lies in sheet row r + 2, below the heading. So zeilen[1][2], "1,5E+03", is
    // expected in C3 with the value 1500.
    const std::pair<const char*, std::pair<const char*, const char*>> erwartet[] = {
        {"A1", {"s", "Kenngrößen"}}, {"A2", {"s", "EW=Erwartungswert"}}, {"B2", {"n", "1028.242"}},
        {"C2", {"n", "1240.5"}},     {"D2", {"s", "ohne"}},               {"B3", {"n", "42"}},
        {"C3", {"n", "1500"}},       {"D3", {"s", "31.12.2022"}},         {"B4", {"s", "007"}},
        {"C4", {"n", "-0.25"}},      {"D4", {"s", "n=5"}}};
    for (const auto& [adresse, typWert] : erwartet) {
        SCOPED_TRACE(adresse);
        // ASSERT and not EXPECT, because at() below would throw for a missing address.
        ASSERT_TRUE(zellen.count(QString::fromLatin1(adresse)));
        const TBlattZelle& z = zellen.at(QString::fromLatin1(adresse));
        EXPECT_EQ(z.typ, QString::fromLatin1(typWert.first));
        EXPECT_EQ(z.wert, QString::fromUtf8(typWert.second));
    }
    // Numbers carry a number format (a style of their own), texts the default.
    EXPECT_NE(zellen.at("B2").stil, 0);
    // Both cells are numbers, but one is written with an exponent and the other with a thousands
    // separator, so they need different number formats.
    EXPECT_NE(zellen.at("C3").stil, zellen.at("B2").stil);

    // A spreadsheet library reads the numbers as numbers, where one is installed.
    const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
    // Skipping ends the test at this point; the checks above have run by then and their failures
    // still count.
    if (python.isEmpty()) GTEST_SKIP() << "python3 is not installed";
    QProcess p;
    p.start(python, {QStringLiteral("-c"),
                     QStringLiteral("import sys, openpyxl\n"
                                    "ws = openpyxl.load_workbook(sys.argv[1]).active\n"
                                    "print(type(ws['B2'].value).__name__, ws['B2'].value, type(ws['B3'].value).__name__,"
                                    " type(ws['A2'].value).__name__)"),
                     pfad("k.xlsx")});
    ASSERT_TRUE(p.waitForFinished(60000));
    // Just the missing module leads to a skip. If the script fails for another reason, such as a
    // workbook it can't open, its output is incomplete and the comparison below fails.
    if (p.exitCode() != 0 && p.readAllStandardError().contains("No module named"))
        GTEST_SKIP() << "python3-openpyxl is not installed";
    EXPECT_EQ(QString::fromUtf8(p.readAllStandardOutput()).trimmed(), QStringLiteral("float 1028.242 int str"));
}

// Pictures wider than the printable width are scaled to it in the PDF's export view and in the
// RTF, keeping their aspect ratio; narrower ones keep their size.
TEST_F(ReportExportTest, WidePicturesFitThePrintableWidth) {
    QImage breit(800, 600, QImage::Format_RGB32);
    breit.fill(Qt::red);
    // A blue strip of 20 columns at the right edge tells scaling from clipping: a picture cut off
    // at the margin would lose the strip.
    for (int y = 0; y < 600; ++y)
        for (int x = 780; x < 800; ++x) breit.setPixel(x, y, qRgb(0, 0, 255));
    RVAddBild(true, QStringLiteral("Weibull-Papier"), dok, breit);
    QImage schmal(300, 200, QImage::Format_RGB32);
    schmal.fill(Qt::green);
    RVAddBild(true, QStringLiteral("klein"), dok, schmal);

    const TReportExportAnsicht ansicht(dok.Dokument());
    const QImage seite = ansicht.SeitenBild(0);
    const int rechts = qRound(TReportExportAnsicht::SeitenGroesse().width()) - ReportExportRand;
    // The start values lie outside what a found pixel could give, so a colour that is missing from
    // the page makes the checks fail.
    int blauRechts = -1, rotLinks = seite.width(), rotRechts = -1, gruenBreite = 0;
    for (int y = 0; y < seite.height(); ++y) {
        int gruen = 0;
        for (int x = 0; x < seite.width(); ++x) {
            // Just pure colours count. Pixels blended at an edge by scaling match none of the
            // three, so the measured edge can lie slightly inside the real one.
            const QColor f = seite.pixelColor(x, y);
            if (f == Qt::blue) blauRechts = std::max(blauRechts, x);
            if (f == Qt::red) rotLinks = std::min(rotLinks, x), rotRechts = std::max(rotRechts, x);
            gruen += f == Qt::green;
        }
        // The widest row of green pixels is the width of the narrow picture on the page.
        gruenBreite = std::max(gruenBreite, gruen);
    }
    // The picture's right edge (blue) is on the page, inside the margin; the width is that of
    // the text, the picture keeps its proportions.
    EXPECT_GT(blauRechts, rechts - 4);
    EXPECT_LE(blauRechts, rechts);
    EXPECT_EQ(rotLinks, ReportExportRand);
    EXPECT_EQ(gruenBreite, 300);

    const QString rtf = QString::fromLatin1(RTFSchreiben(dok.Dokument(), ReportStile()));
    static const QRegularExpression ziel(QStringLiteral("\\\\picwgoal(\\d+)\\\\pichgoal(\\d+)"));
    // The dot does not match a line break, so paper width and margins have to stand on the same
    // line of the RTF, the right margin directly behind the left.
    static const QRegularExpression seitenMass(QStringLiteral("\\\\paperw(\\d+).*\\\\margl(\\d+)\\\\margr(\\d+)"));
    const auto m = seitenMass.match(rtf);
    ASSERT_TRUE(m.hasMatch());
    // All sizes in the RTF are in twips, 1440 to the inch: the paper width less both margins is
    // the width the text may use.
    const int textBreite = m.captured(1).toInt() - m.captured(2).toInt() - m.captured(3).toInt();
    std::vector<std::pair<int, int>> bilder;
    for (auto it = ziel.globalMatch(rtf); it.hasNext();) {
        const auto b = it.next();
        bilder.emplace_back(b.captured(1).toInt(), b.captured(2).toInt());
    }
    ASSERT_EQ(bilder.size(), 2u);
    EXPECT_EQ(bilder[0].first, textBreite);
    EXPECT_NEAR(bilder[0].second, textBreite * 600.0 / 800.0, 1);
    // At 96 pixels to the inch a pixel is 15 twips, so the unscaled picture of 300 × 200 pixels is
    // 4500 × 3000.
    EXPECT_EQ(bilder[1], std::make_pair(4500, 3000));
}

// A heading that would stand alone at the foot of a page moves to the next page with its
// picture or table.
TEST_F(ReportExportTest, HeadingStaysWithItsPictureOrTable) {
    for (const bool tabelle : {false, true}) {
        SCOPED_TRACE(tabelle);
        QTextDocument d;
        QTextCursor c(&d);
        const QFontMetricsF metrik(d.defaultFont());
        // Ten lines, then a page that holds the heading below them but not what follows it.
        c.insertText(QStringLiteral("erste"));
        for (int i = 0; i < 9; ++i) {
            c.insertBlock();
            c.insertText(QStringLiteral("Zeile"));
        }
        // Measured before a page size is set, while no page break shifts the lines. Of the 1.4
        // line heights left below the last line the heading takes about one; the rest is too
        // little for the picture or a table row.
        const qreal hoehe = d.documentLayout()->blockBoundingRect(c.block()).bottom() + 1.4 * metrik.height();
        c.insertBlock();
        c.insertText(QStringLiteral("Überschrift"));
        const QTextBlock kopf = c.block();
        c.insertBlock();
        if (tabelle) {
            c.insertTable(3, 2);
        } else {
            QImage bild(200, 150, QImage::Format_RGB32);
            bild.fill(Qt::red);
            // The image format below refers to the picture by name, so it has to be registered in
            // the document under the same name.
            d.addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("b")), bild);
            QTextImageFormat f;
            f.setName(QStringLiteral("b"));
            f.setWidth(200);
            f.setHeight(150);
            c.insertImage(f);
        }
        d.setPageSize(QSizeF(600, hoehe));
        // The layout places pages one below the other in a single coordinate system, so the top of
        // a block divided by the page height and cut off gives its page: 210 / 200 is page 1,
        // counted from 0.
        const auto seite = [&d, hoehe](const QTextBlock& b) {
            return int(d.documentLayout()->blockBoundingRect(b).top() / hoehe);
        };
        // Makes sure that the heading really starts on the first page; otherwise finding it on the
        // second would prove nothing.
        ASSERT_EQ(seite(kopf), 0);
        KopfMitFolgendem(d);
        EXPECT_EQ(seite(kopf), 1);
        // The move is done by a break policy on the heading's own block, not by inserted empty
        // lines, so the text stays unchanged.
        EXPECT_EQ(kopf.blockFormat().pageBreakPolicy(), QTextFormat::PageBreak_AlwaysBefore);
        // A heading already with its picture stays where it is.
        QTextDocument zwei;
        // On a page 400 high the heading and the small table fit together, so the policy has to
        // keep its default value, Auto.
        zwei.setPageSize(QSizeF(600, 400));
        QTextCursor z(&zwei);
        z.insertText(QStringLiteral("Überschrift"));
        z.insertBlock();
        z.insertTable(2, 2);
        KopfMitFolgendem(zwei);
        EXPECT_EQ(zwei.begin().blockFormat().pageBreakPolicy(), QTextFormat::PageBreak_Auto);
    }
}

TEST_F(ReportExportTest, FailuresWriteNothingAndSayWhy) {
    RVAddNL(dok, QStringLiteral("x"), TextStil::Normal, 0);
    // The folder does not exist, so no kind can open its target file.
    const QString fehlt = pfad("gibtsnicht/r");
    for (ReportExportArt art : {ReportExportArt::Pdf, ReportExportArt::Html, ReportExportArt::Text,
                                ReportExportArt::Svg, ReportExportArt::Png}) {
        QString fehler;
        EXPECT_FALSE(ReportExportieren(dok.Dokument(), fehlt, art, &fehler));
        EXPECT_FALSE(fehler.isEmpty());
    }
    // Neither the missing folder nor a partial file may have been created by any of the five
    // attempts.
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
}

} // namespace
