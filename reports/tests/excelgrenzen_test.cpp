// Hostile workbooks, each made here from a small written workbook or fixture: they end with a
// refusal that says what is wrong, or read soundly with bounded work (a merge over the whole
// sheet, thousands of column ranges, a long shared formula, an entry unpacking to more than
// its directory says, oversized pictures, a preview's cell limit, .xls files declaring too many
// cells or with a sector chain running in a circle).

#include "excelformel.h"
#include "excellesen.h"
#include "excelmappe.h"
#include "reports_fixture.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QtEndian>
#include <gtest/gtest.h>
#include <tuple>

namespace {

const QString GrenzDaten = QStringLiteral(REPORTS_TESTDATEN);

class HostileWorkbookTest : public ::testing::Test {
protected:
    QTemporaryDir ordner;
    QString pfad(const QString& name) const { return ordner.filePath(name); }

    // A written workbook of `blaetter` sheets with a cell each, as the base of a variant.
    QString grundMappe(int blaetter = 1, const std::vector<TExcelBild>& bilder = {})
    {
        TExcelMappe m;
        for (int i = 0; i < blaetter; ++i) {
            TExcelBlatt b;
            b.name = QStringLiteral("Blatt %1").arg(i + 1);
            b.zelle(1, 1).art = TExcelZelle::Art::Zahl;
            m.blaetter.push_back(b);
        }
        m.blaetter[0].bilder = bilder;
        m.aktiv = 0;
        QString fehler;
        const QString datei = pfad(QStringLiteral("grund%1.xlsx").arg(blaetter));
        EXPECT_TRUE(ExcelMappeSchreiben(m, datei, fehler)) << fehler.toStdString();
        return datei;
    }

    // The base workbook with the first sheet's XML replaced.
    QString mitBlatt(const QString& name, const QByteArray& xml, int blaetter = 1)
    {
        EXPECT_TRUE(
            ZipUmschreiben(grundMappe(blaetter), pfad(name), [&](const QString& n, QByteArray& d) {
                if (n == u"xl/worksheets/sheet1.xml")
                    d = xml;
            }));
        return pfad(name);
    }
};

QByteArray GrenzBlattXml(const QByteArray& vorDaten, const QByteArray& daten)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
           "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
        + vorDaten + "<sheetData>" + daten + "</sheetData></worksheet>";
}

// `n` rows of one number cell each.
QByteArray GrenzZeilen(int n)
{
    QByteArray d;
    for (int r = 1; r <= n; ++r)
        d += "<row r=\"" + QByteArray::number(r) + "\"><c r=\"A" + QByteArray::number(r) + "\"><v>"
            + QByteArray::number(r) + "</v></c></row>";
    return d;
}

// Sets the unpacked size of an entry, in its local header and in the zip's directory.
QByteArray GrenzGroesseAngeben(QByteArray zip, const QByteArray& name, quint32 groesse)
{
    for (const auto& [kennung, namensStelle, groessenStelle] :
        {std::tuple{QByteArray("PK\x03\x04", 4), 30, 22},
            std::tuple{QByteArray("PK\x01\x02", 4), 46, 24}}) {
        for (qsizetype i = zip.indexOf(kennung); i >= 0; i = zip.indexOf(kennung, i + 4))
            if (zip.mid(i + namensStelle, name.size()) == name)
                qToLittleEndian(groesse, zip.data() + i + groessenStelle);
    }
    return zip;
}

QByteArray GrenzPng(int breite)
{
    QImage bild(breite, 4, QImage::Format_RGB32);
    bild.fill(Qt::red);
    QByteArray png;
    QBuffer puffer(&png);
    puffer.open(QIODevice::WriteOnly);
    bild.save(&puffer, "PNG");
    return png;
}

QByteArray GrenzDateiLesen(const QString& datei)
{
    QFile f(datei);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << datei.toStdString();
    return f.readAll();
}

void GrenzDateiSchreiben(const QString& datei, const QByteArray& daten)
{
    QFile f(datei);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(daten);
}

TEST_F(HostileWorkbookTest, AMergeOverTheWholeSheetIsWrittenAsItsRange)
{
    TExcelMappe m;
    TExcelBlatt b;
    b.name = QStringLiteral("Alles");
    b.zelle(1, 1).art = TExcelZelle::Art::Text;
    b.zelle(1, 1).text = QStringLiteral("oben links");
    b.verbunden.push_back({{1, 1}, {ExcelMaxZeilen, ExcelMaxSpalten}});
    // A small merge with a bordered first cell: its other cells carry the border too.
    TExcelStil rahmen;
    rahmen.rahmenUnten = TExcelLinie::Dick;
    b.zelle(1, 1).stil = b.stilIndex(rahmen);
    m.blaetter = {b, b};
    m.blaetter[1].name = QStringLiteral("Klein");
    m.blaetter[1].verbunden = {{{1, 1}, {2, 3}}, {{5, 5}, {5, 5}}};
    m.aktiv = 0;
    QString fehler;
    ASSERT_TRUE(ExcelMappeSchreiben(m, pfad("ganz.xlsx"), fehler)) << fehler.toStdString();
    EXPECT_LT(QFile(pfad("ganz.xlsx")).size(), 64 * 1024);
    EXPECT_TRUE(ZipTeil(pfad("ganz.xlsx"), "xl/worksheets/sheet1.xml")
                    .contains("<mergeCell ref=\"A1:XFD1048576\"/>"));
    TExcelMappe g;
    ASSERT_TRUE(ExcelMappeLesen(pfad("ganz.xlsx"), g, fehler)) << fehler.toStdString();
    EXPECT_EQ(g.blaetter[0].verbunden, b.verbunden);
    EXPECT_EQ(g.blaetter[0].finde(1, 1)->text, "oben links");
    // A merge of one cell is no merge.
    EXPECT_EQ(g.blaetter[1].verbunden, (decltype(b.verbunden){{{1, 1}, {2, 3}}}));
    const TExcelZelle* ecke = g.blaetter[1].finde(2, 3);
    ASSERT_NE(ecke, nullptr);
    EXPECT_EQ(g.blaetter[1].stil(*ecke).rahmenUnten, TExcelLinie::Dick);
}

TEST_F(HostileWorkbookTest, MergesTheWriterCannotTakeAreRefusedAndKeepTheFile)
{
    using TBereiche = decltype(TExcelBlatt::verbunden);
    TBereiche viele;
    for (int i = 0; i < 65536; ++i)
        viele.push_back({{i / 8000 + 1, 2 * (i % 8000) + 1}, {i / 8000 + 1, 2 * (i % 8000) + 2}});
    const std::vector<std::tuple<const char*, TBereiche, const char*>> faelle{
        {"row 0", {{{0, 1}, {2, 2}}}, "liegt nicht im Blatt"},
        {"beyond the last row", {{{1, 1}, {ExcelMaxZeilen + 1, 2}}}, "liegt nicht im Blatt"},
        {"beyond the last column", {{{1, 1}, {2, ExcelMaxSpalten + 1}}}, "liegt nicht im Blatt"},
        {"reversed", {{{5, 5}, {2, 2}}}, "liegt nicht im Blatt"},
        {"more ranges than the writer counts", viele, "65536 verbundene Bereiche"},
    };
    const QString datei = pfad("alt.xlsx");
    GrenzDateiSchreiben(datei, "vorher");
    for (const auto& [was, bereiche, grund] : faelle) {
        SCOPED_TRACE(was);
        TExcelMappe m;
        m.blaetter.resize(1);
        m.blaetter[0].name = QStringLiteral("B");
        m.blaetter[0].verbunden = bereiche;
        QString fehler;
        EXPECT_FALSE(ExcelMappeSchreiben(m, datei, fehler));
        EXPECT_TRUE(fehler.contains(QString::fromUtf8(grund))) << fehler.toStdString();
        EXPECT_TRUE(fehler.contains(datei)) << fehler.toStdString();
        EXPECT_EQ(GrenzDateiLesen(datei), "vorher");
    }
}

TEST_F(HostileWorkbookTest, ColumnRangesRepeatedOverTheSheetReadAsRanges)
{
    // A thousand ranges over every column, the width of the last one counts; hiding adds up.
    QByteArray spalten = "<cols>";
    for (int i = 1; i <= 1000; ++i)
        spalten += "<col min=\"1\" max=\"16384\" width=\"" + QByteArray::number(i % 50 + 1)
            + "\" customWidth=\"1\"/>";
    spalten += "<col min=\"3\" max=\"4\" hidden=\"1\"/><col min=\"2\" max=\"2\" width=\"7\" "
               "customWidth=\"1\"/></cols>";
    TExcelMappe m;
    QString fehler;
    ASSERT_TRUE(ExcelMappeLesen(
        mitBlatt("spalten.xlsx", GrenzBlattXml(spalten, GrenzZeilen(1))), m, fehler))
        << fehler.toStdString();
    const TExcelBlatt& b = m.blaetter[0];
    EXPECT_EQ(b.spaltenbreiten.size(), std::size_t(ExcelMaxSpalten));
    EXPECT_EQ(b.spaltenbreiten.at(1), 1000 % 50 + 1);
    EXPECT_EQ(b.spaltenbreiten.at(2), 7);
    EXPECT_EQ(b.spaltenbreiten.at(ExcelMaxSpalten), 1000 % 50 + 1);
    EXPECT_EQ(b.verborgeneSpalten, (std::set<int>{3, 4}));
}

TEST_F(HostileWorkbookTest, ASharedFormulaIsKeptOnceAndMovedWhenUsed)
{
    // 400 cells sharing a formula of half the longest one allowed.
    QByteArray formel = "A1";
    while (formel.size() < ExcelMaxFormelLaenge / 2)
        formel += "+A1";
    QByteArray daten;
    for (int r = 1; r <= 400; ++r) {
        const QByteArray n = QByteArray::number(r);
        daten += "<row r=\"" + n + "\"><c r=\"A" + n + "\"><v>1</v></c><c r=\"B" + n + "\">"
            + (r == 1 ? "<f t=\"shared\" ref=\"B1:B400\" si=\"0\">" + formel + "</f>"
                      : QByteArray("<f t=\"shared\" si=\"0\"/>"))
            + "<v>" + QByteArray::number(formel.count('A')) + "</v></c></row>";
    }
    TExcelMappe m;
    QString fehler;
    ASSERT_TRUE(ExcelMappeLesen(mitBlatt("geteilt.xlsx", GrenzBlattXml({}, daten)), m, fehler))
        << fehler.toStdString();
    TExcelBlatt& b = m.blaetter[0];
    const TExcelZelle& erste = *b.finde(1, 2);
    const TExcelZelle& letzte = *b.finde(400, 2);
    EXPECT_EQ(letzte.text.constData(), erste.text.constData()); // one text for the block
    EXPECT_EQ(letzte.formel(), u'=' + QString::fromLatin1(formel).replace("A1", "A400"));
    EXPECT_EQ(erste.formel(), u'=' + QString::fromLatin1(formel));
    // Calculated and written with each cell's references.
    b.zelle(400, 1).zahl = 2;
    MappeNeuBerechnen(m);
    EXPECT_EQ(b.finde(400, 2)->zahl, 2.0 * formel.count('A'));
    EXPECT_EQ(b.finde(399, 2)->zahl, 1.0 * formel.count('A'));
    ASSERT_TRUE(ExcelMappeSchreiben(m, pfad("wieder.xlsx"), fehler)) << fehler.toStdString();
    TExcelMappe g;
    ASSERT_TRUE(ExcelMappeLesen(pfad("wieder.xlsx"), g, fehler)) << fehler.toStdString();
    EXPECT_EQ(g.blaetter[0].finde(400, 2)->formel(), letzte.formel());
}

TEST_F(HostileWorkbookTest, HostilePartsAreRefusedWithTheirReason)
{
    // A sheet of 2 MB whose directory entry claims 4 KiB.
    const QString gross = mitBlatt("gross.xlsx", GrenzBlattXml({}, GrenzZeilen(40000)));
    const QString klein = pfad("angabe.xlsx");
    GrenzDateiSchreiben(
        klein, GrenzGroesseAngeben(GrenzDateiLesen(gross), "xl/worksheets/sheet1.xml", 4096));
    // Pictures: one of 300 KB, two of 150 KB, under limits of 200 KB each and 250 KB in all.
    TExcelBild a, c;
    a.png = GrenzPng(4);
    c.png = GrenzPng(5);
    c.zeile = 5;
    auto bilder = [&](const QString& name, int groesse) {
        EXPECT_TRUE(
            ZipUmschreiben(grundMappe(1, {a, c}), pfad(name), [&](const QString& n, QByteArray& d) {
                if (n.startsWith(u"xl/media/"))
                    d = QByteArray(groesse, n.back().toLatin1()) + n.toUtf8(); // distinct pictures
            }));
        return pfad(name);
    };
    TExcelLeseGrenzen bildGrenzen;
    bildGrenzen.bildGroesse = 200 * 1024;
    bildGrenzen.bilderGroesse = 250 * 1024;
    QByteArray langeFormel = "1";
    while (langeFormel.size() <= ExcelMaxFormelLaenge)
        langeFormel += "+1";

    const std::vector<std::tuple<const char*, QString, TExcelLeseGrenzen, const char*>> faelle{
        {"an entry larger than declared", klein, {},
            "xl/worksheets/sheet1.xml\" ist entpackt größer"},
        {"a picture beyond its limit", bilder("bild.xlsx", 300 * 1024), bildGrenzen,
            "Das Bild \"xl/media/image"},
        {"pictures beyond the workbook's limit", bilder("bilder.xlsx", 150 * 1024), bildGrenzen,
            "zusammen größer"},
        {"a formula longer than allowed",
            mitBlatt("formel.xlsx",
                GrenzBlattXml({}, "<row r=\"1\"><c r=\"C1\"><f>" + langeFormel + "</f></c></row>")),
            {}, "Formel in Zelle C1 ist länger als 8192 Zeichen"},
    };
    for (const auto& [was, datei, grenzen, grund] : faelle) {
        SCOPED_TRACE(was);
        TExcelMappe m;
        m.blaetter.resize(1);
        QString fehler;
        EXPECT_FALSE(ExcelMappeLesen(datei, m, fehler, grenzen));
        EXPECT_TRUE(fehler.contains(QString::fromUtf8(grund))) << fehler.toStdString();
        EXPECT_EQ(m.blaetter.size(), 1u);
    }
    // The same pictures within the limits read.
    TExcelMappe m;
    QString fehler;
    bildGrenzen.bilderGroesse = 400 * 1024;
    ASSERT_TRUE(ExcelMappeLesen(pfad("bilder.xlsx"), m, fehler, bildGrenzen))
        << fehler.toStdString();
    EXPECT_EQ(m.blaetter[0].bilder.size(), 2u);
}

TEST_F(HostileWorkbookTest, ACellLimitStopsReadingWhereItIsReached)
{
    // 3000 rows, then broken XML the reader never gets to under a limit of 1000 rows and cells.
    QByteArray xml = GrenzBlattXml({}, GrenzZeilen(3000) + "<row><c><v>kaputt");
    xml.chop(QByteArray("</sheetData></worksheet>").size());
    const QString datei = mitBlatt("lang.xlsx", xml, 2);
    TExcelMappe m;
    QString fehler;
    EXPECT_FALSE(ExcelMappeLesen(datei, m, fehler));
    TExcelLeseGrenzen grenzen;
    grenzen.zellen = 1000;
    ASSERT_TRUE(ExcelMappeLesen(datei, m, fehler, grenzen)) << fehler.toStdString();
    EXPECT_TRUE(m.gekuerzt);
    ASSERT_EQ(m.blaetter.size(), 2u);
    EXPECT_EQ(m.blaetter[0].zellen.size(), 500u);
    EXPECT_EQ(m.blaetter[0].finde(500, 1)->zahl, 500);
    EXPECT_TRUE(m.blaetter[1].zellen.empty());
    // Within the limit nothing is cut.
    grenzen.zellen = 10;
    ASSERT_TRUE(ExcelMappeLesen(grundMappe(2), m, fehler, grenzen)) << fehler.toStdString();
    EXPECT_FALSE(m.gekuerzt);
    EXPECT_EQ(m.blaetter[1].zellen.size(), 1u);
}

TEST_F(HostileWorkbookTest, XlsFilesDeclaringTooMuchOrWithACircularChainAreRefused)
{
    const QByteArray xls = GrenzDateiLesen(GrenzDaten + "/xlwt_mappe.xls");
    ASSERT_FALSE(xls.isEmpty());
    // Both sheets' dimension records claim 65536 rows by 256 columns: each one is allowed, both
    // together are not; in a workbook stream of its own sectors and in one of the mini stream.
    auto voll = [](QByteArray daten) {
        int dimensionen = 0;
        const QByteArray kennung("\x00\x02\x0e\x00", 4);
        for (qsizetype i = daten.indexOf(kennung); i >= 0;
             i = daten.indexOf(kennung, i + 4), ++dimensionen) {
            qToLittleEndian<quint32>(65536, daten.data() + i + 8);
            qToLittleEndian<quint16>(256, daten.data() + i + 14);
        }
        EXPECT_EQ(dimensionen, 2);
        return daten;
    };
    // The workbook stream's chain: sector 5 leads back to sector 2.
    QByteArray kreis = xls;
    const quint32 fatSektor = qFromLittleEndian<quint32>(kreis.constData() + 0x4C);
    const quint32 verzeichnis = qFromLittleEndian<quint32>(kreis.constData() + 0x30);
    const qsizetype mappe = (verzeichnis + 1) * 512 + 128; // the entry after the root
    ASSERT_EQ(QString::fromUtf16(reinterpret_cast<const char16_t*>(kreis.constData() + mappe), 8),
        "Workbook");
    ASSERT_EQ(qFromLittleEndian<quint32>(kreis.constData() + mappe + 0x74), 0u);
    qToLittleEndian<quint32>(2, kreis.data() + (fatSektor + 1) * 512 + 5 * 4);

    const std::vector<std::tuple<const char*, QByteArray, const char*>> faelle{
        {"all sheets together too large", voll(xls), "zusammen 33554432 Zellen"},
        {"the same in the mini stream", voll(GrenzDateiLesen(GrenzDaten + "/gnumeric_mappe.xls")),
            "zusammen 33554432 Zellen"},
        {"a circular sector chain", kreis, "beschädigt (eine Sektorkette läuft im Kreis)"},
    };
    for (const auto& [was, daten, grund] : faelle) {
        SCOPED_TRACE(was);
        const QString datei = pfad(QStringLiteral("feindlich.xls"));
        GrenzDateiSchreiben(datei, daten);
        TExcelMappe m;
        QString fehler;
        EXPECT_FALSE(ExcelMappeLesen(datei, m, fehler));
        EXPECT_TRUE(fehler.contains(QString::fromUtf8(grund))) << fehler.toStdString();
        EXPECT_TRUE(m.blaetter.empty());
    }
    // The fixture itself still reads.
    TExcelMappe m;
    QString fehler;
    ASSERT_TRUE(ExcelMappeLesen(GrenzDaten + "/xlwt_mappe.xls", m, fehler)) << fehler.toStdString();
    EXPECT_EQ(m.blaetter.size(), 2u);
}

} // namespace
