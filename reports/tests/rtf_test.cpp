// RTF writer and reader: round trip of a built report, escapes, a file of another word
// processor, the insertion of a whole report, loading, and damaged or hostile files.
#include "reports_fixture.h"

#include "homeordner.h"
#include "rechenstatus.h"
#include "reportrtf.h"
#include "rtfleser.h"
#include "rtfschreiber.h"

#include <QBuffer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextTable>
#include <QUrl>

namespace {

// Checks the RTF writer and reader against each other, against RTF written by hand, against a
// stored sample file and against an external converter. The usual path builds a TReportDokument,
// turns it into bytes with Schreiben, inserts those into an empty document with Lesen, and reduces
// both documents to lists of texts with Aufbau or Kurzform, so that a difference shows as readable
// text. Writer and reader both work with the one style sheet from ReportStile(), and several tests
// therefore count its styles before and after a read. The fixture also brackets each test with the
// setup and release of the home folder.
class RTFTest : public ReportsTest {
protected:
    // The base fixture comes first here and last in TearDown, so the home folder is set up and
    // released while the base fixture is in place.
    void SetUp() override {
        ReportsTest::SetUp();
        HomeordnerInitialisieren();
    }
    void TearDown() override {
        HomeordnerFinalisieren();
        ReportsTest::TearDown();
    }
};

// Uses the same style sheet as Lesen, so style numbers in a written and a reread document can be
// compared directly.
QByteArray Schreiben(const TReportDokument& dok) {
    return RTFSchreiben(dok.Dokument(), ReportStile());
}

// Reads RTF into a new report; false when it is refused.
bool Lesen(const QByteArray& rtf, TReportDokument& dok, QString* fehler = nullptr) {
    // A new cursor stands at position 0, so the content goes in at the start of the document; the
    // callers pass an empty one.
    QTextCursor c(&dok.Dokument());
    return RTFEinfuegen(c, rtf, ReportStile(), fehler);
}

// Columns count from 1 in these arrays, so index 0 is left as it was. With spalten = 2 the titles
// are "Spalte 1" and "Spalte 2", each with the unit "[%]" and width 3.
KopfRec RtfKopf(int spalten, int zeilen) {
    KopfRec k;
    k.SpaZa = static_cast<Byte>(spalten);
    k.ZZahl = zeilen;
    for (int i = 1; i <= spalten; ++i) {
        k.SpaTi[size_t(i)] = QStringLiteral("Spalte %1").arg(i);
        k.SpaEi[size_t(i)] = QStringLiteral("[%]");
        k.SpaBr[size_t(i)] = 3;
    }
    return k;
}

// Puts headings, bullets, tables, error lines, a picture and a tab into one report, with
// characters that RTF must escape: braces, a backslash, and letters outside ASCII. It sets the
// globals HerstellerWebadresse and RechenStatus and does not restore them; the round trip test
// reads the address again afterwards.
void BerichtBauen(TReportDokument& dok) {
    HerstellerWebadresse = QStringLiteral("https://example.org/zuverlaessigkeit?a=1&b=\"2\"");
    RVAddUeberschrift(dok, QStringLiteral("Weibull-Analyse {Lager} \\ Test"), 2);
    RVAddAufzaehlung(dok, QStringLiteral("Ausfälle: 25 → λ = 1,2e-3\r\nzweite Zeile"));
    // The loop writes at strides of DatMatZeilen: 1.25, 2.5, 3.75 and 5 go to 0, 1, 2 and 3 times
    // that stride. Index 1 then gets UndefiniertWert, so the tables are also built from a matrix
    // with an undefined value.
    DatMat m{};
    for (int i = 0; i < 4; ++i)
        m[size_t(i * DatMatZeilen)] = 1.25L * (i + 1);
    m[1] = UndefiniertWert;
    RVAddTabelle(true, QStringLiteral("Tabelle 1"), RtfKopf(4, 2), m, dok, false);
    RVAddTabelle(false, QStringLiteral("Tabelle 2"), RtfKopf(2, 2), m, dok, true);
    // RVAddFehlermeldung receives only the document, so the status has to be in the global before
    // the call.
    RechenStatus = 97;
    RVAddFehlermeldung(dok);
    RVAddFehlerzeile(dok, QStringLiteral("Fehlerzeile"));
    QImage bild(40, 30, QImage::Format_RGB32);
    bild.fill(QColor(200, 40, 40));
    RVAddBild(false, QStringLiteral("Bild: Test"), dok, bild);
    RVAddNL(dok, QStringLiteral("Tab\tnach Tab"), TextStil::Normal, 1);
}

// Size as stated by the image format, and the colour of the centre pixel of the decoded data. The
// colour is invalid when the data cannot be decoded.
struct TBildInfo {
    qreal breite = 0, hoehe = 0;
    QColor mitte;
};

std::vector<TBildInfo> Bilder(const QTextDocument& doc) {
    std::vector<TBildInfo> liste;
    // Walking the blocks from begin() with next() also visits the paragraphs inside table cells,
    // so pictures there are found too.
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat f = it.fragment().charFormat();
            if (!f.isImageFormat()) continue;
            const QTextImageFormat bf = f.toImageFormat();
            QImage bild;
            // The format holds only a name; the data lies in the document's resources under that
            // name and is decoded here from its bytes. On failure the image stays null, which the
            // next line tests before it reads a pixel.
            bild.loadFromData(doc.resource(QTextDocument::ImageResource, QUrl(bf.name())).toByteArray());
            liste.push_back({bf.width(), bf.height(), bild.isNull() ? QColor() : bild.pixelColor(bild.width() / 2, bild.height() / 2)});
        }
    return liste;
}

// Gives one entry per text fragment, not per link: a link whose text changes format midway would
// appear twice.
QStringList Links(const QTextDocument& doc) {
    QStringList links;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().isAnchor()) links << it.fragment().charFormat().anchorHref();
    return links;
}

// Paragraphs and tables as comparable texts: kind, text, text style, paragraph style; cells
// with their style and shading.
QStringList Aufbau(const QTextDocument& doc) {
    QStringList zeilen;
    for (const TEintrag& e : Eintraege(doc)) {
        // The kind 'T' marks a table, and only then is e.tabelle used. Other entries become one
        // line, such as "P|Titel|1|0" for a paragraph with text style 1 and paragraph style 0.
        if (e.art != 'T') {
            zeilen << QStringLiteral("%1|%2|%3|%4").arg(QChar(e.art)).arg(e.text).arg(e.stil).arg(e.absatz);
            continue;
        }
        for (int z = 0; z < e.tabelle->rows(); ++z)
            for (int s = 0; s < e.tabelle->columns(); ++s) {
                const QTextTableCell zelle = e.tabelle->cellAt(z, s);
                // A cell without a brush is written as "-", because the colour of an empty brush
                // is black and would look like real black shading. An unshaded first cell thus
                // reads "Z0,0|text|style|-".
                zeilen << QStringLiteral("Z%1,%2|%3|%4|%5")
                              .arg(z).arg(s).arg(Zelle(e.tabelle, z, s))
                              .arg(BlockStil(zelle.firstCursorPosition().block()))
                              .arg(zelle.format().background().style() == Qt::NoBrush
                                       ? QStringLiteral("-")
                                       : zelle.format().background().color().name());
            }
    }
    return zeilen;
}

// Three generations are involved: dok is built, gelesen is read from its RTF, and zweimal is read
// from the RTF of gelesen. The first step is compared by structure, the second byte for byte.
TEST_F(RTFTest, RoundTripKeepsTextStylesTablesPicturesAndLinks) {
    TReportDokument dok;
    BerichtBauen(dok);
    const QByteArray rtf = Schreiben(dok);
    TReportDokument gelesen;
    QString fehler;
    ASSERT_TRUE(Lesen(rtf, gelesen, &fehler)) << fehler.toStdString();
    EXPECT_EQ(Aufbau(gelesen.Dokument()), Aufbau(dok.Dokument()));
    const auto bilder = Bilder(gelesen.Dokument());
    // Stops the test here if the count is wrong, since the following lines index the first
    // element.
    ASSERT_EQ(bilder.size(), 1u);
    EXPECT_EQ(bilder[0].breite, 40);
    EXPECT_EQ(bilder[0].hoehe, 30);
    EXPECT_EQ(bilder[0].mitte, QColor(200, 40, 40));
    // The built address has quotes around the 2, and the link is expected without them, ending in
    // "b=2". Note that remove() changes the global itself, not a copy.
    EXPECT_EQ(Links(gelesen.Dokument()), QStringList{HerstellerWebadresse.remove(u'"')});
    // Rules keep width and colour; the style sheet gained no style.
    const QTextBlockFormat regel = gelesen.Dokument().findBlockByNumber(1).blockFormat();
    // Block numbers count from 0, so regel is the format of the second block, the one expected to
    // carry the rule's properties.
    EXPECT_EQ(regel.intProperty(RegelBreiteEigenschaft), 3);
    EXPECT_EQ(static_cast<TColor>(regel.property(RegelFarbeEigenschaft).toLongLong()), FarbeRGB(4, 102, 52));
    // Counted after the first read, so the second read has to find each style it needs already in
    // the sheet; a style added as a duplicate would raise the number.
    const int stile = ReportStile().TextStilAnzahl();
    TReportDokument zweimal;
    ASSERT_TRUE(Lesen(Schreiben(gelesen), zweimal));
    EXPECT_EQ(ReportStile().TextStilAnzahl(), stile);
    // Written text must have settled after one pass: writing, reading and writing again gives
    // identical bytes, so repeated saving does not make a report drift.
    EXPECT_EQ(Schreiben(zweimal), Schreiben(gelesen));
}

TEST_F(RTFTest, CharactersAreEscapedAndReadBack) {
    struct Fall {
        QString text;
        QByteArray rtf;
    };
    const std::vector<Fall> faelle{
        {QStringLiteral("äöüß€"), "\\'e4\\'f6\\'fc\\'df\\'80"},
        {QStringLiteral("→"), "\\u8594?"},
        {QStringLiteral("{a}\\b"), "\\{a\\}\\\\b"},
        {QStringLiteral("\uF020"), "\\u-4064?"},
        {QStringLiteral("😀"), "\\u-10179?\\u-8704?"},
        {QStringLiteral("x\u2028y\tz"), "x\\line y\\tab z"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.text.toStdString());
        TReportDokument dok;
        RVAddNL(dok, f.text, TextStil::Normal, 0);
        const QByteArray rtf = Schreiben(dok);
        // Only part of the output is searched for, because the header and formatting surround the
        // text.
        EXPECT_TRUE(rtf.contains(f.rtf)) << rtf.toStdString();
        TReportDokument gelesen;
        ASSERT_TRUE(Lesen(rtf, gelesen));
        // U+2028 is a line break within a paragraph, so the first block must hold the whole text,
        // that case included.
        EXPECT_EQ(gelesen.Dokument().firstBlock().text(), f.text);
    }
}

TEST_F(RTFTest, ReaderDecodesUnicodeSkipCountsAndFallbacks) {
    struct Fall {
        const char* rtf;
        QString text;
    };
    const std::vector<Fall> faelle{
        {"{\\rtf1 \\u228\\'e4 und \\u-3937?}", QStringLiteral("ä und \uF09F")},
        {"{\\rtf1 \\uc2\\u8594 ab c}", QStringLiteral("→ c")},
        {"{\\rtf1 \\uc0\\u8594 ab}", QStringLiteral("→ab")},
        {"{\\rtf1 {\\uc2\\u946\\'e2\\'80}x}", QStringLiteral("βx")},
        {"{\\rtf1 a\\~b\\emdash c\\bullet}", QStringLiteral("a\u00A0b\u2014c\u2022")},
        {"{\\rtf1 {\\*\\unbekannt {verschachtelt} \\bin3 }}}}x}", QStringLiteral("x")},
        {"{\\rtf1 {\\field{\\*\\fldinst INCLUDETEXT \"/etc/passwd\"}{\\fldrslt gezeigt}}}",
         QStringLiteral("gezeigt")},
        {"{\\rtf1 {\\field{\\*\\fldinst {INCLUDEPICTURE \"http://x/y.png\"}}{\\fldrslt Bild}}}",
         QStringLiteral("Bild")},
        {"{\\rtf1 {\\object\\objemb{\\*\\objclass Excel}{\\*\\objdata 0102}{\\result Ergebnis}}}",
         QStringLiteral("Ergebnis")},
        {"{\\rtf1 {\\info{\\title Titel}}Text}", QStringLiteral("Text")},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.rtf);
        TReportDokument dok;
        QString fehler;
        ASSERT_TRUE(Lesen(f.rtf, dok, &fehler)) << fehler.toStdString();
        // toRawText keeps the no-break space of the "\~" case, which toPlainText would turn into
        // an ordinary blank.
        EXPECT_EQ(dok.Dokument().toRawText(), f.text);
        EXPECT_TRUE(Links(dok.Dokument()).isEmpty());
    }
}

TEST_F(RTFTest, InsertedTextReplacesTheSelection) {
    // A text run and a table are both tried, since each has to remove the selection before it is
    // inserted.
    for (const char* rtf : {"{\\rtf1 {\\b mitte}}", "{\\rtf1\\trowd\\cellx900\\intbl mitte\\cell\\row}"}) {
        SCOPED_TRACE(rtf);
        TReportDokument dok;
        RVAddNL(dok, QStringLiteral("vorher\tnachher"), TextStil::Normal, 0);
        QTextCursor c(&dok.Dokument());
        // "vorher" takes positions 0 to 5, so selecting 6 to 7 covers exactly the tab.
        c.setPosition(6);
        c.setPosition(7, QTextCursor::KeepAnchor);
        ASSERT_TRUE(RTFEinfuegen(c, rtf, ReportStile(), nullptr));
        const QString text = dok.Dokument().toPlainText();
        EXPECT_FALSE(text.contains(u'\t')) << text.toStdString();
        // Only the two ends and the middle are checked, because a table brings paragraph breaks of
        // its own between them.
        EXPECT_TRUE(text.startsWith(QStringLiteral("vorher")) && text.contains(QStringLiteral("mitte")) &&
                    text.endsWith(QStringLiteral("nachher")))
            << text.toStdString();
    }
}

TEST_F(RTFTest, DamagedFilesAreRefusedAndChangeNothing) {
    // With the outer group this opens 1001 levels and must be refused; the counterpart at the end
    // of the test opens 999 and must be read.
    const QByteArray tief = "{\\rtf1 " + QByteArray(1000, '{') + "x" + QByteArray(1000, '}') + "}";
    // Besides unbalanced braces, there are lengths the input cannot satisfy: \bin999999 with two
    // bytes left, a negative \bin, and an escape cut off after one hex digit. The width of 300015
    // twips is 20001 pixels at 15 twips each, and the other oversized picture states its width in
    // pixels.
    const std::vector<QByteArray> faelle{
        "kein rtf",
        "{\\rtf1 offen",
        "{\\rtf1 {\\b fett}",
        "{\\rtf1 zu}}",
        tief,
        "{\\rtf1 {\\*\\x \\bin999999 ab}}",
        "{\\rtf1 {\\pict\\pngblip\\bin-5 }}",
        "{\\rtf1 {\\pict\\wmetafile8\\picw2000\\pich100\\picwgoal300015\\pichgoal150 00}}",
        "{\\rtf1 {\\pict\\pngblip\\picw90000000\\pich1 00}}",
        "{\\rtf1 \\'e",
    };
    TReportDokument dok;
    RVAddNL(dok, QStringLiteral("bleibt"), TextStil::Normal, 0);
    const int stile = ReportStile().TextStilAnzahl();
    // The cases share one document, so anything a refused file left behind would also show in the
    // cases after it.
    for (const QByteArray& rtf : faelle) {
        SCOPED_TRACE(rtf.left(60).toStdString());
        QTextCursor c(&dok.Dokument());
        c.movePosition(QTextCursor::End);
        QString fehler;
        EXPECT_FALSE(RTFEinfuegen(c, rtf, ReportStile(), &fehler));
        EXPECT_FALSE(fehler.isEmpty());
        EXPECT_EQ(dok.Dokument().toPlainText(), QStringLiteral("bleibt"));
        // A refused file must not leave styles behind either, as the style sheet outlives the
        // document.
        EXPECT_EQ(ReportStile().TextStilAnzahl(), stile);
    }
    // Nesting up to the limit is read.
    TReportDokument tiefOk;
    EXPECT_TRUE(Lesen("{\\rtf1 " + QByteArray(998, '{') + "x" + QByteArray(998, '}') + "}", tiefOk));
}

TEST_F(RTFTest, PictureKindsAndPlaceholders) {
    TReportDokument dok;
    QImage bild(8, 6, QImage::Format_RGB32);
    bild.fill(QColor(10, 200, 30));
    QByteArray jpeg;
    {
        // The buffer writes into jpeg and goes out of scope before the bytes are turned into hex.
        QBuffer puffer(&jpeg);
        puffer.open(QIODevice::WriteOnly);
        bild.save(&puffer, "JPEG", 100);
    }
    const QByteArray rtf = "{\\rtf1 {\\pict\\jpegblip\\picw8\\pich6\\picwgoal240\\pichgoal180 " +
                           jpeg.toHex() + "}{\\pict\\wmetafile8\\picw2540\\pich1270 0102}"
                           "{\\pict\\pngblip\\picwgoal300\\pichgoal150 00ff}}";
    ASSERT_TRUE(Lesen(rtf, dok));
    const auto bilder = Bilder(dok.Dokument());
    ASSERT_EQ(bilder.size(), 3u);
    // The goal size wins over the 8 by 6 pixels of the data: 240 twips / 15 = 16 and 180 / 15 =
    // 12.
    EXPECT_EQ(bilder[0].breite, 16);
    EXPECT_EQ(bilder[0].hoehe, 12);
    // JPEG is lossy even at quality 100, hence a tolerance instead of an exact colour.
    EXPECT_NEAR(bilder[0].mitte.green(), 200, 8);
    EXPECT_EQ(bilder[1].breite, 96); // 2540 hundredths of a millimetre
    // 1270 is 12.7 mm, half an inch, and so 48 pixels at 96 to the inch.
    EXPECT_EQ(bilder[1].hoehe, 48);
    EXPECT_EQ(bilder[2].breite, 20); // undecodable PNG: a placeholder of its size
    EXPECT_EQ(bilder[2].hoehe, 10);
}

// Paragraphs and tables in short: a table as "[a|b/c|d]" (rows by "/", cells by "|").
QString Kurzform(const QTextDocument& doc) {
    // The separators are not escaped, so a "/" or "|" in a cell's text looks like a boundary. The
    // tests compare whole strings, where this does no harm.
    QStringList teile;
    for (const TEintrag& e : Eintraege(doc)) {
        if (e.art != 'T') {
            teile << e.text;
            continue;
        }
        QStringList zeilen;
        for (int z = 0; z < e.tabelle->rows(); ++z) {
            QStringList zellen;
            for (int s = 0; s < e.tabelle->columns(); ++s)
                zellen << Zelle(e.tabelle, z, s);
            zeilen << zellen.join(u'|');
        }
        teile << u'[' + zeilen.join(u'/') + u']';
    }
    return teile.join(QStringLiteral(" ; "));
}

TEST_F(RTFTest, RowsAreTheRowsOfTheFile) {
    struct Fall {
        const char* rtf;
        const char* kurz;
    };
    // The \cell marks decide how many cells a row has, not the \cellx definitions: the second file
    // defines one column but ends two cells per row and must give two columns. Some cases have no
    // \trowd at all.
    const std::vector<Fall> faelle{
        // Text after the last row without \pard is no row of the table.
        {"{\\rtf1\\trowd\\cellx900\\cellx1800\\intbl a\\cell b\\cell\\row\\intbl Fuss}", "[a|b] ; Fuss"},
        {"{\\rtf1\\trowd\\cellx900\\intbl a\\cell b\\cell\\row\\intbl c\\cell d\\cell\\row\\pard x\\par}",
         "[a|b/c|d] ; x"},
        // A row missing its end keeps its cells; a cell missing its end is ended by the row.
        {"{\\rtf1\\trowd\\cellx900\\intbl a\\cell b\\cell}", "[a|b]"},
        {"{\\rtf1\\trowd\\cellx900\\cellx1800\\intbl a\\cell b\\row}", "[a|b]"},
        // Paragraphs of a cell; table paragraphs that never reach a cell end stay paragraphs.
        {"{\\rtf1\\intbl a\\par b\\cell\\row}", "[a\nb]"},
        {"{\\rtf1\\intbl a\\par b\\par}", "a ; b"},
        // Rows without cells show nothing.
        {"{\\rtf1 x\\par\\trowd\\row\\row\\intbl a\\cell\\row\\row}", "x ; [a]"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.rtf);
        TReportDokument dok;
        ASSERT_TRUE(Lesen(f.rtf, dok));
        EXPECT_EQ(Kurzform(dok.Dokument()), QString::fromUtf8(f.kurz));
    }
}

// The formula table of the distribution list as its writer makes it: header row, one row
// per distribution, the symbols in the Symbol font and the definitions line after the last
// row (without \pard; the blank after "\f0" belongs to the control word).
TEST_F(RTFTest, FormulaTableKeepsItsRowsThroughWritingAndReading) {
    // One blank after a control word belongs to it, so "\i0  \f1" with two blanks leaves one in
    // the text. The byte A3 stands in the Symbol font and therefore means "less than or equal",
    // not the pound sign it is in Windows-1252.
    const QByteArray rtf =
        "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1031{\\fonttbl{\\f0\\froman\\fprq2\\fcharset0 Arial;}"
        "{\\f1\\fswiss\\fcharset2 Symbol;}}\r\n\\fs20\r\n"
        "\\trowd\\trgaph70\\trleft-70\\cellx1800\\cellx2200\\cellx7000\\cellx9200\r\n"
        "\\intbl Funktionsname\\cell P 1\\cell Dichteformel f(t)\\cell Bedingungen\\cell\\row\r\n"
        "\\intbl Weibull\\cell \\i \\f1 b\\f0\\i0 \\cell (\\i \\f1 b\\f0\\i0 /\\i T\\i0 )\\super .\\nosupersub"
        "\\b exp\\b0 \\cell 0 < \\i \\f1 b\\f0\\i0  \\f1 \xa3\\f0  200, \\i T\\i0  > 0\\cell\\row\r\n"
        "\\intbl Kolmogorow\\cell \\i -\\i0 \\cell \\f0 8t \\f1 S\\f0 [j]\\cell \\cell\\row\r\n"
        "\\f1 G\\f0 - Gammafunktion | \\f1 F\\f0 - Standardnormalverteilung | B - Betafunktion\r\n}";
    // The expected text is given as UTF-8 bytes, for example CE B2 for beta. The last row ends in
    // "|]" because its fourth cell is empty but must still exist.
    const QString soll = QString::fromUtf8(
        "[Funktionsname|P 1|Dichteformel f(t)|Bedingungen/Weibull|\xce\xb2|(\xce\xb2/T).exp|"
        "0 < \xce\xb2 \xe2\x89\xa4 200, T > 0/Kolmogorow|-|8t \xce\xa3[j]|] ; "
        "\xce\x93- Gammafunktion | \xce\xa6- Standardnormalverteilung | B - Betafunktion");
    TReportDokument dok;
    ASSERT_TRUE(Lesen(rtf, dok));
    EXPECT_EQ(Kurzform(dok.Dokument()), soll);
    // The Greek letters stand in the document's font, not in the symbol font.
    const QTextTable* t = Eintraege(dok.Dokument()).front().tabelle;
    // Row 1, column 1 is the beta of the Weibull row. Its format carries a style number in
    // TextStilEigenschaft, through which font name and italics are looked up in the style sheet.
    const QTextCharFormat beta = t->cellAt(1, 1).firstCursorPosition().block().begin().fragment().charFormat();
    EXPECT_EQ(ReportStile().Text(beta.intProperty(TextStilEigenschaft)).schrift.name, QStringLiteral("Arial"));
    EXPECT_TRUE(ReportStile().Text(beta.intProperty(TextStilEigenschaft)).schrift.kursiv);

    // The raised dot of the formula stays raised, the text after it is level again, also
    // through writing and reading.
    const auto hochgestellt = [](const QTextDocument& d) {
        // Splits the formula cell by vertical alignment. "(β/T).exp" gives "." as the raised part
        // and "(β/T)exp" as the level part; a raise that ran on past \nosupersub would move "exp"
        // into the first.
        const QTextTable* tabelle = Eintraege(d).front().tabelle;
        QString hoch, eben;
        const QTextBlock b = tabelle->cellAt(1, 2).firstCursorPosition().block();
        for (auto it = b.begin(); !it.atEnd(); ++it)
            (it.fragment().charFormat().verticalAlignment() == QTextCharFormat::AlignSuperScript ? hoch : eben) +=
                it.fragment().text();
        return std::pair{hoch, eben};
    };
    EXPECT_EQ(hochgestellt(dok.Dokument()).first, QStringLiteral("."));

    TReportDokument wieder;
    ASSERT_TRUE(Lesen(Schreiben(dok), wieder));
    EXPECT_EQ(Kurzform(wieder.Dokument()), soll);
    EXPECT_EQ(Aufbau(wieder.Dokument()), Aufbau(dok.Dokument()));
    EXPECT_EQ(hochgestellt(wieder.Dokument()), hochgestellt(dok.Dokument()));
}

TEST_F(RTFTest, SymbolFontTextIsReadAsItsCharacters) {
    // Codes of the Adobe Symbol encoding and the Unicode characters they show.
    const std::vector<std::pair<uchar, char16_t>> codes{
        {'a', 0x03B1}, {'b', 0x03B2}, {'l', 0x03BB}, {'G', 0x0393}, {'W', 0x03A9}, {'J', 0x03D1},
        {'V', 0x03C2}, {'j', 0x03D5}, {'"', 0x2200}, {'-', 0x2212}, {0xA3, 0x2264}, {0xB3, 0x2265},
        {0xA5, 0x221E}, {0xB4, 0x00D7}, {0xD6, 0x221A}, {0xE5, 0x2211}, {0xF2, 0x222B}, {0xB6, 0x2202},
        {'1', u'1'}, {0x80, 0x20AC}}; // the empty code 0x80 keeps its Windows-1252 character
    for (const auto& [code, zeichen] : codes)
        EXPECT_EQ(SymbolSchriftZeichen(code), QChar(zeichen)) << int(code);

    struct Fall {
        const char* rtf;
        const char* text;
    };
    // -3988 is U+F06C, the code 6C of "l" placed in the private-use area: under Symbol it becomes
    // lambda, under Arial it stays as it is. In the second file the font has no \fcharset2 and is
    // known by its name, and the "p" after the group is back in the default font.
    const std::vector<Fall> faelle{
        {"{\\rtf1{\\fonttbl{\\f0 Arial;}{\\f1\\fcharset2 Symbol;}}\\f1 aG\\'b3\\f0  a}", "\xce\xb1\xce\x93\xe2\x89\xa5 a"},
        // By name only, the private-use form of a symbol code, and a group ending the font.
        {"{\\rtf1{\\fonttbl{\\f0 Arial;}{\\f3\\froman Symbol;}}{\\f3 p\\u-3988?}p}", "\xcf\x80\xce\xbbp"},
        // Another font keeps private characters and plain letters.
        {"{\\rtf1{\\fonttbl{\\f0 Arial;}{\\f1\\fcharset2 Symbol;}}\\f0 l\\u-3988?}", "l\xef\x81\xac"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.rtf);
        TReportDokument dok;
        ASSERT_TRUE(Lesen(f.rtf, dok));
        EXPECT_EQ(dok.Dokument().toPlainText(), QString::fromUtf8(f.text));
        // Writing and reading once more shows that characters already converted are not converted
        // a second time.
        TReportDokument wieder;
        ASSERT_TRUE(Lesen(Schreiben(dok), wieder));
        EXPECT_EQ(wieder.Dokument().toPlainText(), QString::fromUtf8(f.text));
    }
}

TEST_F(RTFTest, FileOfAnotherWordProcessor) {
    TReportDokument dok;
    QTextCursor c(&dok.Dokument());
    QString fehler;
    // REPORTS_TESTDATEN has to be a macro holding a string literal, because it is joined with the
    // file name at compile time.
    ASSERT_TRUE(RTFDateiEinfuegen(c, QStringLiteral(REPORTS_TESTDATEN "/libreoffice_writer.rtf"),
                                  ReportStile(), &fehler))
        << fehler.toStdString();
    const auto e = Eintraege(dok.Dokument());
    // Ends the test on a wrong count, since e[0] to e[3] are accessed without further checks.
    ASSERT_EQ(e.size(), 4u);
    EXPECT_EQ(e[0].text, QStringLiteral("Erster Absatz mit fettem Wort und kursivem Wort."));
    EXPECT_EQ(e[1].text, QStringLiteral("Zweiter Absatz: Umlaute äöü und €."));
    ASSERT_EQ(e[2].art, 'T');
    EXPECT_EQ(e[2].tabelle->rows(), 2);
    EXPECT_EQ(e[2].tabelle->columns(), 2);
    EXPECT_EQ(Zelle(e[2].tabelle, 0, 0), QStringLiteral("A1"));
    EXPECT_EQ(Zelle(e[2].tabelle, 1, 1), QStringLiteral("B2"));
    EXPECT_EQ(e[3].text, QStringLiteral("Letzter Absatz."));
    // Bold and italic runs took styles of their own.
    QStringList laeufe;
    // Walks the runs of the first paragraph and tags each with "|b" or "|i" from its style, so
    // wrong run borders and wrong styles both show up in the final comparison.
    for (auto it = dok.Dokument().firstBlock().begin(); !it.atEnd(); ++it) {
        const TTextStil& s = ReportStile().Text(it.fragment().charFormat().intProperty(TextStilEigenschaft));
        laeufe << it.fragment().text() + (s.schrift.fett ? "|b" : "") + (s.schrift.kursiv ? "|i" : "");
        EXPECT_EQ(s.schrift.name, QStringLiteral("DejaVu Serif"));
        EXPECT_EQ(s.schrift.groesse, 12);
    }
    EXPECT_EQ(laeufe, (QStringList{"Erster Absatz mit ", "fettem Wort|b", " und ", "kursivem Wort|i", "."}));
}

TEST_F(RTFTest, IndependentReaderSeesTheSameText) {
    // The converter is optional: where it is not on the search path, the test is skipped and does
    // not fail.
    const QString unrtf = QStandardPaths::findExecutable(QStringLiteral("unrtf"));
    if (unrtf.isEmpty()) GTEST_SKIP() << "unrtf is not installed";
    TReportDokument dok;
    RVAddNL(dok, QStringLiteral("Prüfbericht äöü €"), TextStil::Ueberschrift, 0);
    RVAddAufzaehlung(dok, QStringLiteral("Ausfall → Reparatur"));
    // No data rows are requested, so the empty matrix suffices and the checks look only for the
    // title, a column heading and the unit.
    RVAddTabelle(true, QStringLiteral("Werte"), RtfKopf(2, 0), DatMat{}, dok, false);
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(QStringLiteral("bericht.rtf"));
    ASSERT_TRUE(RTFDateiSchreiben(dok.Dokument(), pfad));
    QProcess p;
    p.start(unrtf, {QStringLiteral("--html"), pfad});
    // Also false when the program did not start; the limit is 20 seconds.
    ASSERT_TRUE(p.waitForFinished(20000));
    // Its HTML form, with the characters as entities, read as plain text.
    QTextDocument html;
    html.setHtml(QString::fromUtf8(p.readAllStandardOutput()));
    const QString text = html.toPlainText();
    // Looks for single pieces of text, because the converter arranges the page in its own way.
    for (const QString& soll : {QStringLiteral("Prüfbericht äöü €"), QStringLiteral("•Ausfall → Reparatur"),
                                QStringLiteral("Werte"), QStringLiteral("Spalte 2"), QStringLiteral("[%]")})
        EXPECT_TRUE(text.contains(soll)) << soll.toStdString() << "\n" << text.toStdString();
}

TEST_F(RTFTest, WholeReportInsertedThroughTempFile) {
    TReportDokument einzel, gesamt;
    RVAddUeberschrift(einzel, QStringLiteral("Einzelanalyse"), 1);
    RVAddAufzaehlung(einzel, QStringLiteral("erste"));
    RVAddNL(gesamt, QStringLiteral("vorher"), TextStil::Normal, 0);
    ASSERT_TRUE(RVRTFEinfuegen(einzel, gesamt, QStringLiteral("Titel")));
    // The file name is appended directly to HomeVerzeichnis(), with no separator added in between.
    const QString datei = HomeVerzeichnis() + QStringLiteral("_TempRTF.RTF");
    EXPECT_EQ(TempRTFDatei(), datei);
    QFile f(datei);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll().contains("Einzelanalyse"));
    // The same QFile object is opened again further down, which would fail if it were still open.
    f.close();

    // Expected order: the old paragraph, the title as a paragraph with text style 1, then the
    // inserted report with the structure it has by itself.
    QStringList soll{QStringLiteral("P|vorher|0|0"), QStringLiteral("P|Titel|1|0")};
    soll += Aufbau(einzel.Dokument());
    EXPECT_EQ(Aufbau(gesamt.Dokument()), soll);
    // characterCount() includes the closing paragraph mark, so the last cursor position is one
    // less. The caret must stand there after the insertion.
    EXPECT_EQ(gesamt.Caret().position(), gesamt.Dokument().characterCount() - 1);

    // A second insertion overwrites the file.
    TReportDokument zweites;
    RVAddAufzaehlung(zweites, QStringLiteral("zweite"));
    ASSERT_TRUE(RVRTFEinfuegen(zweites, gesamt, QString()));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray inhalt = f.readAll();
    EXPECT_TRUE(inhalt.contains("zweite"));
    EXPECT_FALSE(inhalt.contains("Einzelanalyse"));
    // endsWith is used because the bullet character precedes the text of the entry.
    EXPECT_TRUE(Eintraege(gesamt.Dokument()).back().text.endsWith(QStringLiteral("zweite")));
}

TEST_F(RTFTest, LoadingSetsPathAndCaretAndADamagedFileChangesNothing) {
    QTemporaryDir ordner;
    TReportDokument quelle;
    RVAddAufzaehlung(quelle, QStringLiteral("geladen"));
    const QString gut = ordner.filePath(QStringLiteral("gut.rtf"));
    ASSERT_TRUE(RTFDateiSchreiben(quelle.Dokument(), gut));
    const QString kaputt = ordner.filePath(QStringLiteral("kaputt.rtf"));
    {
        QFile f(kaputt);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // Two groups are opened and none is closed; the file is flushed and closed at the end of
        // the block, before it is read.
        f.write("{\\rtf1 {\\b offen");
    }
    const QString riesig = ordner.filePath(QStringLiteral("riesig.rtf"));
    {
        QFile f(riesig); // sparse: no disk space used
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("{\\rtf1 ");
        // One byte over RTFGroessteDatei is the smallest size that exceeds the bound.
        ASSERT_TRUE(f.resize(RTFGroessteDatei + 1));
    }

    TReportDokument dok;
    RVAddNL(dok, QStringLiteral("alt"), TextStil::Normal, 0);
    dok.Dokument().setPageSize(QSizeF(500, 700)); // a shown report keeps its page size
    ASSERT_TRUE(RTFDateiEinlesen(dok, gut));
    EXPECT_EQ(dok.Dokument().pageSize(), QSizeF(500, 700));
    EXPECT_EQ(dok.RVSpeicherPfad, gut);
    // The earlier text "alt" is gone: loading replaces the content, whereas RTFEinfuegen adds to
    // it. The bullet comes from RVAddAufzaehlung in the source report.
    EXPECT_EQ(dok.Dokument().toPlainText(), QStringLiteral(" \u2022geladen"));
    EXPECT_EQ(dok.Caret().position(), dok.Dokument().characterCount() - 1);

    // A damaged, an oversized and a missing file are tried on the report just loaded, so path and
    // text must still be those of the good file each time.
    for (const QString& pfad : {kaputt, riesig, ordner.filePath(QStringLiteral("fehlt.rtf"))}) {
        SCOPED_TRACE(pfad.toStdString());
        // Emptied per file, so that the count below proves exactly one message for each refusal.
        attrappen->boxen.clear();
        EXPECT_FALSE(RTFDateiEinlesen(dok, pfad));
        EXPECT_EQ(dok.RVSpeicherPfad, gut);
        EXPECT_EQ(dok.Dokument().toPlainText(), QStringLiteral(" \u2022geladen"));
        ASSERT_EQ(attrappen->boxen.size(), 1u);
        EXPECT_TRUE(attrappen->boxen[0].text.contains(QStringLiteral("ist keine lesbare RTF-Datei")));
    }
}

} // namespace
