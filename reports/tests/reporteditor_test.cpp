// The report editor's rules without widgets: page bookkeeping, export filter and kinds, zoom,
// font sizes, link targets; and the exports read back (PDF through pdftotext -bbox).

#include "reports_fixture.h"
#include "reporteditorregeln.h"
#include "reportexport.h"
#include "reportseitenmodell.h"
#include "rtfschreiber.h"

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextDocumentFragment>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

namespace {

// A page container of captions, recording what the model does to it.
struct SeitenAttrappe : TSeitenBehaelter {
    QStringList namen{QStringLiteral("TabSheet1"), QStringLiteral("TabSheet2")};
    QStringList titel{QStringLiteral("Editor"), QStringLiteral("Grafik")};
    int grafikVersteckt = 0;
    int SeitenAnzahl() const override { return int(titel.size()); }
    QString SeitenTitel(int i) const override { return titel[i]; }
    void SeiteAnhaengen(const QString& name, const QString& t) override {
        namen.append(name);
        titel.append(t);
    }
    void LetzteSeiteEntfernen() override {
        namen.removeLast();
        titel.removeLast();
    }
    void GrafikTabZeigen(bool sichtbar) override { grafikVersteckt += sichtbar ? 0 : 1; }
};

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

    m.GrafikSeitenLoeschen(true);
    EXPECT_EQ(b.titel, (QStringList{"Editor", "Grafik"}));
    EXPECT_EQ(b.grafikVersteckt, 0);
    m.SeiteSuchenOderAnlegen(QStringLiteral("C"));
    EXPECT_EQ(b.namen.last(), "Page3");
}

TEST(ReportSeitenModell, ClearingOnlyTheFixedPagesHidesGrafikWhenNotActive) {
    SeitenAttrappe b;
    TReportSeitenModell m(b);
    m.GrafikSeitenLoeschen(false);
    EXPECT_EQ(b.titel, (QStringList{"Editor", "Grafik"}));
    EXPECT_EQ(b.grafikVersteckt, 1);
}

TEST(ReportEditorRegeln, ExportFilterAndKinds) {
    const QString filter = ReportExportFilter();
    EXPECT_TRUE(filter.startsWith(
        "Adobe PDF Files (*.pdf)|*.pdf|Rich Text Format (*.rtf)|*.rtf|HyperText Markup Language "
        "(*.htm)|*.htm|Extended HyperText Markup Language (*.htm)|*.htm|"));
    EXPECT_TRUE(filter.endsWith("Graphics Interchange Format (*.gif)|*.gif|"));
    ReportExportArt art;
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
    for (const char* ja : {"http://www.example.org/a", "https://example.org", "mailto:a@b.de",
                           "HTTPS://EXAMPLE.ORG/x?y=1"})
        EXPECT_TRUE(ReportLinkErlaubt(QString::fromLatin1(ja))) << ja;
    for (const char* nein : {"file:///etc/passwd", "/etc/passwd", "C:\\Windows\\calc.exe",
                             "javascript:alert(1)", "http://", "mailto:", "programm.exe",
                             "smb://server/share", "ftp://example.org", ""})
        EXPECT_FALSE(ReportLinkErlaubt(QString::fromLatin1(nein))) << nein;
}

TEST(ReportEditorRegeln, CaptionIsTheFileNameMarkedWhenNew) {
    EXPECT_EQ(ReportDokumentTitel("/tmp/x/Bericht.rtf", false), "Bericht.rtf");
    EXPECT_EQ(ReportDokumentTitel("Untitled.rvf", true), "Untitled.rvf (*)");
}

class ReportExportTest : public ReportsTest {
protected:
    void SetUp() override {
        ReportsTest::SetUp();
        ASSERT_TRUE(dir.isValid());
    }
    // Two pages of text in a document whose own margins are far from the export's.
    void ZweiSeiten() {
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
    double links = 1e9, oben = 1e9, unten = 0;
    int woerter = 0;
    for (auto it = wort.globalMatch(html); it.hasNext(); ++woerter) {
        const auto m = it.next();
        links = std::min(links, m.captured(1).toDouble());
        oben = std::min(oben, m.captured(2).toDouble());
        unten = std::max(unten, m.captured(4).toDouble());
    }
    ASSERT_GT(woerter, 100);
    EXPECT_NEAR(links, 45.0, 2.0);
    EXPECT_NEAR(oben, 45.0, 4.0);
    EXPECT_LE(unten, 841.89 - 45.0);
    // No line shows twice (a line moved to the next page stays off the page before).
    EXPECT_EQ(html.count(QStringLiteral(">Zeile77<")), 1);
}

TEST_F(ReportExportTest, RtfIsTheWritersOutput) {
    ZweiSeiten();
    ASSERT_TRUE(ReportExportieren(dok.Dokument(), pfad("r.rtf"), ReportExportArt::Rtf));
    QFile f(pfad("r.rtf"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), RTFSchreiben(dok.Dokument(), ReportStile()));
}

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
    EXPECT_TRUE(html.contains("data:image/png;base64,"));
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
    EXPECT_EQ(f.readAll(), QByteArray("Gr\xF6\xDF" "e 5 \x80\r\n?"));
}

TEST_F(ReportExportTest, PagePicturesOnePerPageInEveryKind) {
    ZweiSeiten();
    const QSize seite(794, 1123); // A4 at 96 pixels per inch
    for (const auto& [art, name, format] :
         {std::tuple{ReportExportArt::Png, "s.png", "png"}, std::tuple{ReportExportArt::Tiff, "s.tif", "tiff"},
          std::tuple{ReportExportArt::Bmp, "s.bmp", "bmp"}, std::tuple{ReportExportArt::Jpeg, "s.jpg", "jpeg"},
          std::tuple{ReportExportArt::Gif, "s.gif", "gif"}}) {
        QString fehler;
        ASSERT_TRUE(ReportExportieren(dok.Dokument(), pfad(name), art, &fehler)) << name << fehler.toStdString();
        for (int s = 1; s <= 2; ++s) {
            QImageReader leser(ReportSeitenBildDatei(pfad(name), s));
            EXPECT_EQ(leser.format(), QByteArray(format)) << name;
            EXPECT_EQ(leser.size(), seite) << name << " page " << s;
        }
        EXPECT_FALSE(QFile::exists(ReportSeitenBildDatei(pfad(name), 3))) << name;
    }
    EXPECT_EQ(ReportSeitenBildDatei("/a/b.c/s.png", 2), "/a/b.c/s_2.png");
}

TEST_F(ReportExportTest, SvgIsXmlWithBothPages) {
    ZweiSeiten();
    ASSERT_TRUE(ReportExportieren(dok.Dokument(), pfad("r.svg"), ReportExportArt::Svg));
    QFile f(pfad("r.svg"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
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
    const QString texte = QString::fromUtf8(ZipTeil(pfad("r.xlsx"), "xl/sharedStrings.xml"));
    const QString blatt = QString::fromUtf8(ZipTeil(pfad("r.xlsx"), "xl/worksheets/sheet1.xml"));
    for (const char* text : {"Kennwerte", "Größe", "12,5"})
        EXPECT_TRUE(texte.contains(QString::fromUtf8(text))) << text;
    // The heading in A1, the table from the row after it: "Größe" in A2, "12,5" in B3.
    for (const char* zelle : {"r=\"A1\"", "r=\"A2\"", "r=\"B3\""})
        EXPECT_TRUE(blatt.contains(QString::fromLatin1(zelle))) << zelle;
    EXPECT_FALSE(blatt.contains("r=\"B2\""));
}

TEST_F(ReportExportTest, FailuresWriteNothingAndSayWhy) {
    RVAddNL(dok, QStringLiteral("x"), TextStil::Normal, 0);
    const QString fehlt = pfad("gibtsnicht/r");
    for (ReportExportArt art : {ReportExportArt::Pdf, ReportExportArt::Html, ReportExportArt::Text,
                                ReportExportArt::Svg, ReportExportArt::Png}) {
        QString fehler;
        EXPECT_FALSE(ReportExportieren(dok.Dokument(), fehlt, art, &fehler));
        EXPECT_FALSE(fehler.isEmpty());
    }
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
}

} // namespace
