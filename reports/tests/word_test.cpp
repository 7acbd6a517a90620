// Grids as word-processor tables: the written .docx read back (package, paragraphs, styles,
// captions, cells, head rows), appending to the open document, a document the user changed on
// disk, a failed write. The conversion by the office suite is checked with the slides.

#include "exceltool.h"
#include "office_fixture.h"

#include <gtest/gtest.h>

namespace {

// One body item of a written document.
struct TGelesenerBlock {
    bool tabelle = false;
    QString stil;                   // paragraph style id ("" for normal)
    QString text;                   // paragraph text, fields' results included, breaks as "\n"
    std::vector<QStringList> zeilen; // table cells by row
    std::vector<bool> kopf;          // rows marked as repeated head rows
    std::vector<bool> fett;          // rows whose first cell is bold
    bool feld = false;               // a paragraph with a SEQ Tabelle field
};

std::vector<TGelesenerBlock> WordLesen(const QString& datei) {
    std::vector<TGelesenerBlock> bloecke;
    QXmlStreamReader r(ZipTeile(datei).value(QStringLiteral("word/document.xml")));
    int tiefe = 0; // table nesting
    QString* text = nullptr;
    while (!r.atEnd()) {
        r.readNext();
        const auto n = r.name();
        if (r.isStartElement()) {
            if (n == QLatin1String("tbl")) {
                bloecke.push_back({});
                bloecke.back().tabelle = true;
                ++tiefe;
            } else if (n == QLatin1String("tr")) {
                bloecke.back().zeilen.emplace_back();
                bloecke.back().kopf.push_back(false);
                bloecke.back().fett.push_back(false);
            } else if (n == QLatin1String("tblHeader")) {
                bloecke.back().kopf.back() = true;
            } else if (n == QLatin1String("b") && tiefe > 0 && bloecke.back().zeilen.back().size() == 1) {
                bloecke.back().fett.back() = true;
            } else if (n == QLatin1String("tc")) {
                bloecke.back().zeilen.back() << QString();
                text = &bloecke.back().zeilen.back().back();
            } else if (n == QLatin1String("p") && tiefe == 0) {
                bloecke.push_back({});
                text = &bloecke.back().text;
            } else if (n == QLatin1String("pStyle") && tiefe == 0) {
                bloecke.back().stil = r.attributes().value(QLatin1String("w:val")).toString();
            } else if (n == QLatin1String("fldSimple")) {
                bloecke.back().feld = r.attributes().value(QLatin1String("w:instr")).contains(QLatin1String("SEQ Tabelle"));
            } else if (n == QLatin1String("br") && text) {
                *text += u'\n';
            } else if (n == QLatin1String("t") && text) {
                *text += r.readElementText();
            }
        } else if (r.isEndElement() && n == QLatin1String("tbl")) {
            --tiefe;
        }
    }
    EXPECT_FALSE(r.hasError()) << r.errorString().toStdString();
    return bloecke;
}

class WordTest : public OfficeTest {
protected:
    // Exports and returns the written document read back.
    std::vector<TGelesenerBlock> exportieren(const TZellenTabelle& g, int ausgelassen, int ebene, const QString& text) {
        TWordDokument* dok = nullptr;
        EXPECT_TRUE(GridToWordTabelle({}, g, ausgelassen, dok, ebene, text));
        EXPECT_NE(dok, nullptr);
        EXPECT_FALSE(gezeigt.isEmpty());
        return gezeigt.isEmpty() ? std::vector<TGelesenerBlock>{} : WordLesen(gezeigt.last());
    }
};

TEST_F(WordTest, AHeadingLevelGivesAHeadingParagraphAndTheCellsTheirPlaces) {
    TTextGitter g(5, 4, 2);
    g.Nummerieren();
    g.ZelleSetzen(1, 2, QStringLiteral("zwei\nZeilen"));
    const auto b = exportieren(g, 2, 1, QStringLiteral("Kennwerte Lager"));
    ASSERT_EQ(b.size(), 4u);
    // A new document begins with an empty paragraph; no caption at level 1.
    EXPECT_FALSE(b[0].tabelle);
    EXPECT_TRUE(b[0].text.isEmpty());
    EXPECT_EQ(b[1].stil, QStringLiteral("Heading1"));
    EXPECT_EQ(b[1].text, QStringLiteral("Kennwerte Lager"));
    ASSERT_TRUE(b[2].tabelle);
    EXPECT_FALSE(b[3].tabelle);
    EXPECT_FALSE(b[3].feld);
    // Five columns with two left out: the first three; grid cell (c, r) in table cell (r+1, c+1).
    const auto& z = b[2].zeilen;
    ASSERT_EQ(z.size(), 4u);
    for (int r = 0; r < 4; ++r) {
        ASSERT_EQ(z[r].size(), 3);
        for (int c = 0; c < 3; ++c) EXPECT_EQ(z[r][c], g.Zelle(c, r)) << r << "," << c;
    }
    // The grid's two fixed rows are the repeated, bold head rows; the data rows may break.
    EXPECT_EQ(b[2].kopf, (std::vector<bool>{true, true, false, false}));
    EXPECT_EQ(b[2].fett, (std::vector<bool>{true, true, false, false}));
    EXPECT_TRUE(PaketPruefen(gezeigt.last()).isEmpty()) << PaketPruefen(gezeigt.last()).join(u'\n').toStdString();

    // The styles carry the built-in names.
    const QByteArray stile = ZipTeile(gezeigt.last()).value(QStringLiteral("word/styles.xml"));
    for (const char* name : {"w:val=\"heading 1\"", "w:val=\"heading 9\"", "w:val=\"caption\"", "w:val=\"List Bullet\""})
        EXPECT_TRUE(stile.contains(name)) << name;
}

TEST_F(WordTest, LevelZeroGivesNumberedCaptionsAndASecondExportAppends) {
    TTextGitter g(2, 3, 0); // no fixed rows: the first row still heads the table
    g.Nummerieren();
    exportieren(g, 0, 0, QStringLiteral("Erste"));
    const QString erste = gezeigt.last();
    const auto b = exportieren(g, 0, 0, QStringLiteral("Zweite"));
    EXPECT_EQ(gezeigt.last(), erste);
    EXPECT_TRUE(erste.endsWith(QLatin1String("/Dokument1.docx"))) << erste.toStdString();
    std::vector<QString> beschriftungen;
    int tabellen = 0;
    for (const auto& x : b) {
        tabellen += x.tabelle;
        if (x.stil == QLatin1String("Caption")) {
            EXPECT_TRUE(x.feld);
            beschriftungen.push_back(x.text);
        }
        if (x.tabelle) {
            EXPECT_EQ(x.kopf, (std::vector<bool>{true, false, false}));
        }
    }
    EXPECT_EQ(tabellen, 2);
    EXPECT_EQ(beschriftungen, (std::vector<QString>{QStringLiteral("Tabelle 1: Erste"), QStringLiteral("Tabelle 2: Zweite")}));
}

TEST_F(WordTest, AFileChangedOnDiskIsKeptAndTheNextExportStartsANewDocument) {
    TTextGitter g(1, 1);
    g.ZelleSetzen(0, 0, QStringLiteral("a"));
    exportieren(g, 0, 0, QStringLiteral("eins"));
    const QString erste = gezeigt.last();
    {
        QFile f(erste);
        ASSERT_TRUE(f.open(QIODevice::Append));
        f.write("vom Benutzer gespeichert");
    }
    const QByteArray vorher = [&] { QFile f(erste); f.open(QIODevice::ReadOnly); return f.readAll(); }();
    const auto b = exportieren(g, 0, 0, QStringLiteral("zwei"));
    EXPECT_NE(gezeigt.last(), erste);
    EXPECT_TRUE(gezeigt.last().endsWith(QLatin1String("/Dokument2.docx")));
    QFile f(erste);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), vorher);
    // The new document starts afresh: one table, caption number 1.
    int tabellen = 0;
    for (const auto& x : b) {
        tabellen += x.tabelle;
        if (x.stil == QLatin1String("Caption")) {
            EXPECT_EQ(x.text, QStringLiteral("Tabelle 1: zwei"));
        }
    }
    EXPECT_EQ(tabellen, 1);
}

TEST_F(WordTest, AFailedWriteKeepsTheFileAndTheOpenDocument) {
    TTextGitter g(1, 2);
    g.Nummerieren();
    exportieren(g, 0, 0, QStringLiteral("eins"));
    const QString datei = gezeigt.last();
    const QByteArray vorher = [&] { QFile f(datei); f.open(QIODevice::ReadOnly); return f.readAll(); }();
    SichereDateiGrenzeSetzen(100); // a full disk
    TWordDokument* dok = nullptr;
    EXPECT_FALSE(GridToWordTabelle({}, g, 0, dok, 0, QStringLiteral("zwei")));
    EXPECT_EQ(dok, nullptr);
    EXPECT_EQ(attrappen->boxen.size(), 1u);
    EXPECT_EQ(gezeigt.size(), 1);
    QFile f(datei);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), vorher);
    f.close();
    // The failed table was not kept: the next one is table 2 of the same file.
    SichereDateiGrenzeSetzen(-1);
    const auto b = exportieren(g, 0, 0, QStringLiteral("drei"));
    EXPECT_EQ(gezeigt.last(), datei);
    QStringList beschriftungen;
    for (const auto& x : b)
        if (x.stil == QLatin1String("Caption")) beschriftungen << x.text;
    EXPECT_EQ(beschriftungen, (QStringList{QStringLiteral("Tabelle 1: eins"), QStringLiteral("Tabelle 2: drei")}));
}

TEST_F(WordTest, BadInputIsRefusedOrCleaned) {
    // Nothing to export: a message, no file.
    TTextGitter leer(3, 0);
    TTextGitter g(2, 1);
    TWordDokument* dok = nullptr;
    EXPECT_FALSE(GridToWordTabelle({}, leer, 0, dok, 0, {}));
    EXPECT_FALSE(GridToWordTabelle({}, g, 2, dok, 0, {}));
    EXPECT_EQ(attrappen->boxen.size(), 2u);
    EXPECT_TRUE(gezeigt.isEmpty());
    // Characters XML forbids are dropped, edge blanks kept; a long cell is written whole.
    g.ZelleSetzen(0, 0, QStringLiteral("  a\x01" "b\x0B" "c  "));
    g.ZelleSetzen(1, 0, QString(100000, u'x'));
    const auto b = exportieren(g, 0, 0, QStringLiteral("Text\x02"));
    ASSERT_EQ(b.size(), 4u);
    EXPECT_EQ(b[1].zeilen.at(0).at(0), QStringLiteral("  abc  "));
    EXPECT_TRUE(ZipTeile(gezeigt.last()).value(QStringLiteral("word/document.xml")).contains("<w:t xml:space=\"preserve\">  abc  </w:t>"));
    EXPECT_EQ(b[1].zeilen.at(0).at(1).size(), 100000);
    EXPECT_EQ(b[2].text, QStringLiteral("Tabelle 1: Text"));
    // A file of another origin is not overwritten.
    QTemporaryDir ordner;
    const QString fremd = ordner.filePath(QStringLiteral("fremd.docx"));
    QFile f(fremd);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("fremd");
    f.close();
    EXPECT_FALSE(GridToWordTabelle(fremd, g, 0, dok, 0, {}));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("fremd"));
}

// The package check holds for the spreadsheet files of the workbook exports too.
TEST_F(WordTest, TheSpreadsheetPackagePassesTheSameCheck) {
    QStringList mappen;
    ExelOleAnlegen();
    ExcelDateiZeigen.installieren([&](const QString& d) { mappen << d; });
    TTextGitter g(2, 3);
    g.Nummerieren();
    GridToExcelMitTitel(0, g, QStringLiteral("Blatt"));
    ASSERT_FALSE(mappen.isEmpty());
    EXPECT_TRUE(PaketPruefen(mappen.last()).isEmpty()) << PaketPruefen(mappen.last()).join(u'\n').toStdString();
    QFile::remove(mappen.last());
    ExcelDateiZeigen.zuruecksetzen();
    ExelOleFreigeben();
}

} // namespace
