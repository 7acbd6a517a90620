// Hostile RTF files, generated here: the reader refuses them with its message or reads them
// within bounds of the input, the style sheet does not fill up, and every XML-based export of
// what was read is well-formed and hands on no script or file links.
#include "reports_fixture.h"

#include "reportexport.h"
#include "rtfleser.h"
#include "rtfschreiber.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QXmlStreamReader>
#include <zlib.h>

namespace {

using RTFGrenzenTest = ReportsTest;

bool GrenzLesen(const QByteArray& rtf, TReportDokument& dok, QString* fehler = nullptr) {
    QTextCursor c(&dok.Dokument());
    return RTFEinfuegen(c, rtf, ReportStile(), fehler);
}

// A PNG of the given size without picture data: enough for a reader to learn the size.
QByteArray PngKopf(quint32 breite, quint32 hoehe) {
    const auto gross = [](QByteArray& b, quint32 n) {
        b.append(char(n >> 24)).append(char(n >> 16)).append(char(n >> 8)).append(char(n));
    };
    QByteArray kopf("IHDR");
    gross(kopf, breite);
    gross(kopf, hoehe);
    kopf.append("\x08\x02\x00\x00\x00", 5); // 8 bits, RGB, deflate, no filter, no interlace
    QByteArray png("\x89PNG\r\n\x1a\n", 8);
    for (const QByteArray& stueck : {kopf, QByteArray("IDAT"), QByteArray("IEND")}) {
        gross(png, quint32(stueck.size() - 4));
        png += stueck;
        gross(png, quint32(crc32(0, reinterpret_cast<const Bytef*>(stueck.constData()), uInt(stueck.size()))));
    }
    return png;
}

// Rows and cells the tables of a document have.
std::pair<qint64, qint64> ZeilenUndZellen(const QTextDocument& doc) {
    qint64 zeilen = 0, zellen = 0;
    for (QTextFrame* f : doc.rootFrame()->childFrames())
        if (const auto* t = qobject_cast<QTextTable*>(f)) {
            zeilen += t->rows();
            zellen += qint64(t->rows()) * t->columns();
        }
    return {zeilen, zellen};
}

// A font table of `n` fonts and one run in each.
QByteArray VieleSchriften(int n) {
    QByteArray rtf = "{\\rtf1{\\fonttbl";
    for (int i = 0; i < n; ++i)
        rtf += "{\\f" + QByteArray::number(i) + " F" + QByteArray::number(i) + ";}";
    rtf += '}';
    for (int i = 0; i < n; ++i)
        rtf += "{\\f" + QByteArray::number(i) + " x}";
    return rtf + '}';
}

TEST_F(RTFGrenzenTest, FeindlicheDateienWerdenMitMeldungAbgewiesen) {
    struct Fall {
        const char* name;
        QByteArray rtf;
        QString meldung;
    };
    const Fall faelle[] = {
        {"Zellen über der Grenze", "{\\rtf1\\intbl " + ("x" + QByteArray("\\cell").repeated(64) + "\\row ").repeated(7900) + '}',
         QStringLiteral("Die Tabellen haben mehr als 500000 Zellen.")},
        {"Bildbreite über 32 Bit", "{\\rtf1{\\pict\\pngblip\\picwgoal64424505\\picscalex1000 00}}",
         QStringLiteral("Ein Bild ist größer als 20000 Pixel.")},
        {"Bildhöhe über 32 Bit", "{\\rtf1{\\pict\\pngblip\\pichgoal64424505\\picscaley1000 00}}",
         QStringLiteral("Ein Bild ist größer als 20000 Pixel.")},
        {"Bild mit zu vielen Bildpunkten",
         "{\\rtf1{\\pict\\pngblip\\picw20000\\pich20000 " + PngKopf(20000, 20000).toHex() + "}}",
         QStringLiteral("Ein Bild hat mit 20000 × 20000 Pixeln mehr Bildpunkte, als sich zeigen lassen.")},
    };
    TReportDokument dok;
    RVAddNL(dok, QStringLiteral("bleibt"), TextStil::Normal, 0);
    const int stile = ReportStile().TextStilAnzahl();
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        QString fehler;
        EXPECT_FALSE(GrenzLesen(f.rtf, dok, &fehler));
        EXPECT_EQ(fehler, f.meldung);
        EXPECT_EQ(dok.Dokument().toPlainText(), QStringLiteral("bleibt"));
        EXPECT_EQ(ReportStile().TextStilAnzahl(), stile);
    }
}

// Tables whose rows differ in length keep every row: a few short rows stay in the table of the
// widest one, padded; a long run of short rows forms a table of its own instead of each being
// padded to the widest, and a file of many such runs is refused at the cell bound.
TEST_F(RTFGrenzenTest, TabellenBehaltenJedeZeileUndBleibenBeiDenZellenDerDatei) {
    QByteArray breit;
    for (int i = 1; i <= 64; ++i)
        breit += "\\cellx" + QByteArray::number(i * 100);
    const QByteArray kopfzeile = QByteArray("a\\cell ").repeated(64) + "\\row ";
    const int kurze = 30000;
    struct Fall {
        const char* name;
        QByteArray rtf;
        qint64 zeilen, tabellen, spalten; // of the first table
    };
    const Fall faelle[] = {
        {"64 Zellen, dann drei kurze Zeilen",
         "{\\rtf1\\intbl " + kopfzeile + "b1\\cell\\row b2\\cell\\row b3\\cell\\row}", 4, 1, 64},
        {"dasselbe mit Zeilendefinitionen",
         "{\\rtf1\\trowd" + breit + "\\pard\\intbl " + kopfzeile +
             "\\trowd\\cellx1000\\pard\\intbl b1\\cell\\row\\trowd\\cellx1000\\pard\\intbl "
             "b2\\cell\\row"
             "\\trowd\\cellx1000\\pard\\intbl b3\\cell\\row\\pard\\par}",
         4, 1, 64},
        {"wenig kürzere Zeilen",
         "{\\rtf1\\intbl a\\cell b\\cell c\\cell\\row d\\cell\\row e\\cell f\\cell g\\cell\\row}",
         3, 1, 3},
        {"viele kurze Zeilen",
         "{\\rtf1\\intbl " + kopfzeile + QByteArray("\\cell\\row ").repeated(kurze) + '}',
         kurze + 1, 2, 64},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        TReportDokument dok;
        ASSERT_TRUE(GrenzLesen(f.rtf, dok));
        const auto [zeilen, zellen] = ZeilenUndZellen(dok.Dokument());
        EXPECT_EQ(zeilen, f.zeilen);
        QList<QTextTable*> tabellen;
        for (QTextFrame* t : dok.Dokument().rootFrame()->childFrames())
            if (auto* tabelle = qobject_cast<QTextTable*>(t)) tabellen << tabelle;
        ASSERT_EQ(tabellen.size(), f.tabellen);
        EXPECT_EQ(tabellen[0]->columns(), f.spalten);
        // The cells made stay near those of the file.
        const qint64 dateizellen = f.rtf.count("\\cell ") + f.rtf.count("\\cell\\");
        EXPECT_LE(zellen,
                  dateizellen + RTFZeilenPolster * zeilen + RTFTabellenPolster * f.tabellen);
        if (f.spalten == 64 && f.zeilen == 4)
            for (int r = 1; r < 4; ++r) {
                const QTextTableCell zelle = tabellen[0]->cellAt(r, 0);
                QTextCursor c = zelle.firstCursorPosition();
                c.setPosition(zelle.lastCursorPosition().position(), QTextCursor::KeepAnchor);
                EXPECT_EQ(c.selectedText(), QStringLiteral("b%1").arg(r));
            }
    }
    // About 1 MB of wide rows each over 75 short ones would pad to millions of cells: refused.
    const QByteArray gruppe = kopfzeile + QByteArray("\\cell\\row ").repeated(75);
    QString fehler;
    TReportDokument bombe;
    EXPECT_FALSE(GrenzLesen("{\\rtf1\\intbl " + gruppe.repeated((1 << 20) / gruppe.size()) + '}',
                            bombe, &fehler));
    EXPECT_EQ(fehler, QStringLiteral("Die Tabellen haben mehr als 500000 Zellen."));
}

// Many fonts: each run keeps its look, the style sheet fills only up to its bound, and a
// report saved afterwards writes only the styles it uses.
TEST_F(RTFGrenzenTest, VieleSchriftenFuellenDasStilblattNicht) {
    const int n = 3000;
    TReportDokument dok;
    ASSERT_TRUE(GrenzLesen(VieleSchriften(n), dok));
    EXPECT_LE(ReportStile().TextStilAnzahl(), RTFGroessteStilzahl);
    EXPECT_EQ(dok.Dokument().toPlainText(), QString(n, u'x'));
    const QTextBlock b = dok.Dokument().firstBlock();
    QStringList schriften;
    for (auto it = b.begin(); !it.atEnd(); ++it)
        schriften << it.fragment().charFormat().fontFamilies().toStringList().value(0);
    ASSERT_EQ(schriften.size(), n);
    EXPECT_EQ(schriften.back(), QStringLiteral("F%1").arg(n - 1));

    // The document written and read again keeps the last run's font.
    TReportDokument wieder;
    ASSERT_TRUE(GrenzLesen(RTFSchreiben(dok.Dokument(), ReportStile()), wieder));
    EXPECT_EQ(wieder.Dokument().toPlainText(), QString(n, u'x'));
    QTextCursor ende(&wieder.Dokument());
    ende.movePosition(QTextCursor::End);
    EXPECT_EQ(ende.charFormat().fontFamilies().toStringList().value(0), QStringLiteral("F%1").arg(n - 1));

    TReportDokument zeile;
    RVAddNL(zeile, QStringLiteral("Eine Zeile"), TextStil::Normal, 0);
    EXPECT_LT(RTFSchreiben(zeile.Dokument(), ReportStile()).size(), 4096);
}

TEST_F(RTFGrenzenTest, UnicodeAusserhalbDesBereichsUndHalbePaare) {
    TReportDokument dok;
    ASSERT_TRUE(GrenzLesen("{\\rtf1\\uc1 a\\u70000?b\\u-70000?c\\u-10240?d\\u-10179?\\u-8694?e}", dok));
    EXPECT_EQ(dok.Dokument().toPlainText(),
              QStringLiteral("a\uFFFDb\uFFFDc\uFFFDd") + QString::fromUcs4(U"\U0001F60A") + u'e');
}

// Reads the whole XML text; the first error, or an empty text.
QString XmlFehler(const QByteArray& xml) {
    QXmlStreamReader leser(xml);
    while (!leser.atEnd())
        leser.readNext();
    return leser.hasError() ? leser.errorString() + QStringLiteral(" in Zeile %1").arg(leser.lineNumber())
                            : QString();
}

QByteArray GrenzDateiInhalt(const QString& pfad) {
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Every XML-based export of hostile text parses as XML and keeps the text around the bad
// characters; script and file links are dropped, web links kept.
TEST_F(RTFGrenzenTest, XmlExporteSindWohlgeformt) {
    struct Fall {
        const char* name;
        QByteArray rtf;
        QString text; // what the XHTML keeps
    };
    const Fall faelle[] = {
        {"Text des Programms", QByteArray(),
         QStringLiteral("vor\uFFFDnach\uFFFDxy")},
        {"halbe Paare", "{\\rtf1\\uc1 vor\\u-10240?nach \\u56320?x}", QStringLiteral("vor\uFFFDnach \uFFFDx")},
        {"Steuerzeichen", "{\\rtf1\\uc1 a\\'01b\\'0bc\\'1fd \\u-2?\\u-1?e}", QStringLiteral("abcd e")},
        {"Schriftnamen", "{\\rtf1{\\fonttbl{\\f0 Ari\\'01al;}{\\f1 Co\\'22u<r&'ier;}}\\f0 eins \\f1 zwei}",
         QStringLiteral("eins zwei")},
        {"Links",
         "{\\rtf1{\\field{\\*\\fldinst HYPERLINK \"javascript:alert(1)\"}{\\fldrslt skript}} "
         "{\\field{\\*\\fldinst HYPERLINK \"file:///etc/passwd\"}{\\fldrslt datei}} "
         "{\\field{\\*\\fldinst HYPERLINK \"https://example.org/\"}{\\fldrslt netz}}}",
         QStringLiteral("skript datei netz")},
    };
    QTemporaryDir ordner;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        TReportDokument dok;
        if (f.rtf.isEmpty())
            RVAddNL(dok, QStringLiteral("vor") + QChar(0xD800) + QStringLiteral("nach") + QChar(0xDC00) +
                             QChar(0x0001) + u'x' + QChar(0xFFFE) + u'y',
                    TextStil::Normal, 0);
        else
            ASSERT_TRUE(GrenzLesen(f.rtf, dok));
        for (const auto& [art, endung] : {std::pair{ReportExportArt::Html, "html"},
                                          std::pair{ReportExportArt::Xhtml, "xhtml"},
                                          std::pair{ReportExportArt::Svg, "svg"}}) {
            SCOPED_TRACE(endung);
            const QString pfad = ordner.filePath(QStringLiteral("r&<%1>.").arg(f.name) + QLatin1String(endung));
            QString fehler;
            ASSERT_TRUE(ReportExportieren(dok.Dokument(), pfad, art, &fehler)) << fehler.toStdString();
            const QByteArray xml = GrenzDateiInhalt(pfad);
            EXPECT_EQ(XmlFehler(xml), QString());
            EXPECT_FALSE(xml.contains("javascript:"));
            EXPECT_FALSE(xml.contains("file:"));
            if (art != ReportExportArt::Svg) {
                EXPECT_EQ(xml.contains("https://example.org/"), f.name == std::string("Links"));
            }
        }
        QString text;
        QXmlStreamReader xhtml(ReportXhtml(dok.Dokument()));
        while (!xhtml.atEnd())
            if (xhtml.readNext() == QXmlStreamReader::Characters) text += xhtml.text();
        EXPECT_TRUE(text.contains(f.text)) << text.toStdString();

        // The workbook: its strings and sheets are XML that reads, the text without the bad
        // characters.
        const QString mappe = ordner.filePath(QStringLiteral("mappe.xlsx"));
        QString fehler;
        ASSERT_TRUE(ReportExportieren(dok.Dokument(), mappe, ReportExportArt::Excel, &fehler)) << fehler.toStdString();
        const QByteArray strings = ZipTeil(mappe, "xl/sharedStrings.xml");
        ASSERT_FALSE(strings.isEmpty());
        EXPECT_EQ(XmlFehler(strings), QString());
        EXPECT_EQ(XmlFehler(ZipTeil(mappe, "xl/worksheets/sheet1.xml")), QString());
        EXPECT_EQ(XmlFehler(ZipTeil(mappe, "xl/styles.xml")), QString());
        QString zellen;
        QXmlStreamReader x(strings);
        while (!x.atEnd())
            if (x.readNext() == QXmlStreamReader::Characters) zellen += x.text();
        EXPECT_TRUE(zellen.contains(f.text)) << zellen.toStdString();
    }
}

} // namespace
