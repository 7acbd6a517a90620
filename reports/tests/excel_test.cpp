// Spreadsheet exports: typed cells, grids, lists, pictures and workbooks, checked in the written
// .xlsx files (unzipped with libzip, read with QXmlStreamReader).

#include "exceltool.h"
#include "farben.h"
#include "grafikexport.h"
#include "grafikmodell.h"
#include "nachrichten.h"
#include "optionswerte.h"
#include "reports_fixture.h"
#include "undefiniert.h"
#include "zahlentext.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <map>
#include <tuple>
#include <zip.h>

namespace {

// The parts of a written workbook the tests look at.
struct TGelesenesBlatt {
    QString name;
    std::map<QString, QString> werte;   // cell address -> shown value (shared strings resolved)
    // A cell without a type attribute is entered as "n".
    std::map<QString, QString> typ;     // cell address -> "s", "n", "str"...
    std::map<QString, QString> format;  // cell address -> number format code
    std::map<QString, QString> formel;  // cell address -> formula
    // The text is empty when the cell's fill names no foreground colour.
    std::map<QString, QString> fuellung; // cell address -> fill colour (ARGB)
    // The raw sheet part, for checks on page setup and other markup.
    QString xml;
    // The raw drawing part; empty when the sheet has none.
    QString zeichnung;
};

// A part that is not in the archive gives an empty array. An XML reader on empty data stops with
// an error at its first step, so the loops in `MappeLesen` simply end and optional parts need no
// special case.
QByteArray ZipEintrag(zip_t* z, const char* name)
{
    zip_file_t* f = zip_fopen(z, name, 0);
    if (!f)
        return {};
    QByteArray daten;
    char puffer[8192];
    zip_int64_t n;
    // `zip_fread` gives 0 at the end of the entry and a negative value on an error; both end the
    // loop.
    while ((n = zip_fread(f, puffer, sizeof puffer)) > 0)
        daten.append(puffer, int(n));
    zip_fclose(f);
    return daten;
}

// Built-in number formats appear in the styles part by their id alone, without a format code, so
// the code has to come from this table. An id that is not listed is returned as its number, which
// makes a failed comparison show which id was written.
QString BuiltinFormat(int id)
{
    static const std::map<int, QString> kFormate{{0, "General"}, {1, "0"}, {2, "0.00"},
                                                {3, "#,##0"}, {4, "#,##0.00"}, {11, "0.00E+00"},
                                                {49, "@"}};
    auto it = kFormate.find(id);
    return it == kFormate.end() ? QString::number(id) : it->second;
}

// Reads the parts in the order in which they depend on each other: cells refer to shared strings
// and cell formats by index, so both lists must be complete before the sheets are read. A file
// that cannot be opened gives an empty list.
std::vector<TGelesenesBlatt> MappeLesen(const QString& datei)
{
    std::vector<TGelesenesBlatt> blaetter;
    int fehler = 0;
    zip_t* z = zip_open(QFile::encodeName(datei).constData(), ZIP_RDONLY, &fehler);
    if (!z)
        return blaetter;
    // Shared strings.
    QStringList texte;
    {
        QXmlStreamReader x(ZipEintrag(z, "xl/sharedStrings.xml"));
        QString aktuell;
        bool inSi = false;
        while (!x.atEnd()) {
            x.readNext();
            if (x.isStartElement() && x.name() == u"si") {
                inSi = true;
                // One shared string can consist of several `t` pieces when it is formatted in
                // runs. They are joined, so that the position in `texte` stays the index the cells
                // use.
                aktuell.clear();
            } else if (x.isStartElement() && x.name() == u"t" && inSi)
                aktuell += x.readElementText();
            else if (x.isEndElement() && x.name() == u"si") {
                texte << aktuell;
                inSi = false;
            }
        }
    }
    // Styles: number formats and fills of each cell format.
    std::map<int, QString> numFmts;
    // Both lists are indexed by the `s` attribute of a cell and grow together, one entry for each
    // `xf`.
    std::vector<QString> xfFormat, xfFuellung;
    std::vector<QString> fills;
    {
        QXmlStreamReader x(ZipEintrag(z, "xl/styles.xml"));
        // `xf` also occurs under `cellStyleXfs`, and fills also occur in differential formats.
        // Counting those would shift the indexes, so elements are taken only inside `cellXfs` and
        // `fills`.
        bool inCellXfs = false, inFills = false;
        QString fuellungAktuell;
        while (!x.atEnd()) {
            x.readNext();
            if (x.isStartElement()) {
                if (x.name() == u"numFmt")
                    numFmts[x.attributes().value("numFmtId").toInt()] =
                        x.attributes().value("formatCode").toString();
                else if (x.name() == u"cellXfs")
                    inCellXfs = true;
                else if (x.name() == u"fills")
                    inFills = true;
                else if (x.name() == u"fill" && inFills)
                    fuellungAktuell.clear();
                else if (x.name() == u"fgColor" && inFills)
                    fuellungAktuell = x.attributes().value("rgb").toString();
                else if (x.name() == u"xf" && inCellXfs) {
                    const int id = x.attributes().value("numFmtId").toInt();
                    // One pass is enough because the file format puts number formats and fills
                    // before `cellXfs`. A custom code wins over the built-in table.
                    xfFormat.push_back(numFmts.count(id) ? numFmts[id] : BuiltinFormat(id));
                    const int f = x.attributes().value("fillId").toInt();
                    xfFuellung.push_back(f < int(fills.size()) ? fills[f] : QString());
                }
            } else if (x.isEndElement()) {
                // A fill is stored at its end tag, so one without a foreground colour still takes
                // its place, as an empty text, and the later fill numbers stay right.
                if (x.name() == u"cellXfs")
                    inCellXfs = false;
                else if (x.name() == u"fills")
                    inFills = false;
                else if (x.name() == u"fill" && inFills)
                    fills.push_back(fuellungAktuell);
            }
        }
    }
    // Sheet names in order.
    QStringList namen;
    {
        QXmlStreamReader x(ZipEintrag(z, "xl/workbook.xml"));
        while (!x.atEnd())
            if (x.readNext() == QXmlStreamReader::StartElement && x.name() == u"sheet")
                namen << x.attributes().value("name").toString();
    }
    // The sheet part and the drawing part are looked up by the position of the sheet in the
    // workbook: the second name belongs to `sheet2.xml` and `drawing2.xml`. The relationship parts
    // are not consulted, so this relies on the exporter numbering its parts that way.
    for (int i = 0; i < namen.size(); ++i) {
        TGelesenesBlatt b;
        b.name = namen[i];
        const QByteArray xml =
            ZipEintrag(z, QStringLiteral("xl/worksheets/sheet%1.xml").arg(i + 1).toUtf8().constData());
        b.xml = QString::fromUtf8(xml);
        b.zeichnung = QString::fromUtf8(
            ZipEintrag(z, QStringLiteral("xl/drawings/drawing%1.xml").arg(i + 1).toUtf8().constData()));
        QXmlStreamReader x(xml);
        // Address and type are kept from the `c` element for the `v` and `f` elements inside it.
        QString adresse, typ;
        while (!x.atEnd()) {
            x.readNext();
            if (x.isStartElement() && x.name() == u"c") {
                adresse = x.attributes().value("r").toString();
                typ = x.attributes().value("t").toString();
                // A missing attribute converts to 0, which is also the default cell format.
                const int s = x.attributes().value("s").toInt();
                b.typ[adresse] = typ.isEmpty() ? QStringLiteral("n") : typ;
                if (s < int(xfFormat.size())) {
                    b.format[adresse] = xfFormat[s];
                    b.fuellung[adresse] = xfFuellung[s];
                }
            } else if (x.isStartElement() && x.name() == u"v") {
                const QString v = x.readElementText();
                // For type "s" the value is an index into the shared strings; an index out of
                // range gives an empty text.
                b.werte[adresse] = typ == u"s" ? texte.value(v.toInt()) : v;
            } else if (x.isStartElement() && x.name() == u"f")
                b.formel[adresse] = x.readElementText();
        }
        blaetter.push_back(b);
    }
    zip_close(z);
    return blaetter;
}

// A plain table with fixed rows and an optional table font.
class TTestGitter : public TZellenTabelle {
public:
    // `z` is a list of rows, each a list of its cells, and `fest` is the number of head rows.
    TTestGitter(std::vector<QStringList> z, int fest = 0) : zeilen(std::move(z)), festeZeilen(fest) {}
    int RowCount() const override { return int(zeilen.size()); }
    // The first row alone decides the number of columns.
    int ColCount() const override { return zeilen.empty() ? 0 : int(zeilen[0].size()); }
    // The column comes first and the row second, while the storage is by row. `value` gives an
    // empty text for a row that is too short.
    QString Zelle(int s, int z) const override { return zeilen[z].value(s); }
    // Unlike reading, writing needs a cell that already exists in the row.
    void ZelleSetzen(int s, int z, const QString& t) override { zeilen[z][s] = t; }
    int FixedRows() const override { return festeZeilen; }
    std::vector<QStringList> zeilen;
    int festeZeilen;
};

// Gives each test a fresh export object and fixed options, and records the path of each workbook
// that would be shown. Tests export something and then read the recorded file back through
// `zuletzt`.
class ExcelTest : public ReportsTest {
protected:
    void SetUp() override
    {
        ReportsTest::SetUp();
        ExelOleAnlegen();
        gezeigt.clear();
        // The hook replaces the showing of the file by noting its path. It captures `this`, so
        // `TearDown` has to remove it before the fixture is gone.
        ExcelDateiZeigen.installieren([this](const QString& d) { gezeigt << d; });
        // The options are global and would otherwise carry over from one test to the next. With
        // `false` here, an export from row 0 adds a sheet to the current workbook.
        ExportMappeNeu = false;
        ExcelAutoFormat = true;
        ExcelTabFormat = 14;
        SQLScriptExport = true;
        ExcelNumberFormat.clear();
        // The format codes expected in the first test show the same numbers: six decimals in
        // `0.000000`, and seven decimals with two exponent digits in `0.0000000E+00`.
        DezZahl = 6;
        ExpoLang = 7;
        ExpoHoch = 2;
        ExpoAnzeige = false;
    }
    void TearDown() override
    {
        ExcelDateiZeigen.zuruecksetzen();
        ExelOleFreigeben();
        ExportMappeNeu = false;
        ReportsTest::TearDown();
    }
    // The last shown workbook, read back.
    std::vector<TGelesenesBlatt> zuletzt()
    {
        EXPECT_FALSE(gezeigt.isEmpty());
        // `EXPECT_FALSE` does not end the test, so the empty case is caught here before `last()`
        // is called on an empty list.
        return gezeigt.isEmpty() ? std::vector<TGelesenesBlatt>{} : MappeLesen(gezeigt.last());
    }
    QStringList gezeigt;
};

// Numbers are typed in German notation and must arrive with a decimal point. Texts that merely
// contain digits stay texts: a leading zero as in "007" would be lost in a number, and dates or
// entries such as "n=5" are not converted.
TEST_F(ExcelTest, TypedCellsFollowTheGermanFormatAndAreStoredInFileNotation)
{
    struct Fall {
        QString text, typ, wert, format;
    };
    const std::vector<Fall> faelle{
        {"007", "s", "007", "General"},
        {"0,5", "n", "0.5", "0.000000"},
        {"42", "n", "42", "0"},
        {"1,5E+03", "n", "1500", "0.0000000E+00"},
        {"31.12.2022", "s", "31.12.2022", "General"},
        {"n=5", "s", "n=5", "General"},
        {"T= 100", "s", "T= 100", "General"},
        {"abc", "s", "abc", "General"},
    };
    // Row 0 starts a sheet and puts the heading into row 1, so the cases occupy rows 2 to 9.
    ZeileToExcel(0, QStringLiteral("Kopf"));
    TOleExcel& x = OleExcel();
    for (int i = 0; i < int(faelle.size()); ++i)
        x.PutStrAt(i + 2, 1, faelle[i].text);
    // An undefined value and a NaN must both appear as the text from `TextOhne`, not as numbers.
    x.PutExtAt(20, 1, UndefiniertWert, 3);
    x.PutExtAt(21, 1, std::numeric_limits<Extended>::quiet_NaN(), 3);
    x.PutFormelAt(22, 1, QStringLiteral("=1+2"));
    // The empty text written over the formula must not erase it; the check on A22 below depends on
    // this.
    x.PutStrAt(22, 1, QString());
    // The cells were put in after `ZeileToExcel` had shown the file, so the table has to be ended
    // before the workbook is read back.
    x.EndTable();
    const auto blaetter = zuletzt();
    ASSERT_EQ(blaetter.size(), 1u);
    const TGelesenesBlatt& b = blaetter[0];
    for (int i = 0; i < int(faelle.size()); ++i) {
        // `ExcelZellName` takes the column first, while `PutStrAt` takes the row first. For `i` =
        // 1 the text "0,5" goes to row 3 and is checked in A3.
        const QString a = ExcelZellName(1, i + 2);
        SCOPED_TRACE(faelle[i].text.toStdString());
        EXPECT_EQ(b.typ.at(a), faelle[i].typ);
        EXPECT_EQ(b.werte.at(a), faelle[i].wert);
        EXPECT_EQ(b.format.at(a), faelle[i].format);
    }
    EXPECT_EQ(b.werte.at("A20"), TextOhne());
    EXPECT_EQ(b.werte.at("A21"), TextOhne());
    // The file holds the formula without its leading equals sign.
    EXPECT_EQ(b.formel.at("A22"), "1+2");
}

// A text of blanks counts as empty here. The check looks at the workbook in memory, where the
// formula still has its equals sign, so no file needs to be read.
TEST_F(ExcelTest, AnEmptyTextKeepsAFormulaAndAlignsItRight)
{
    ZeileToExcel(0, QStringLiteral("x"));
    TOleExcel& x = OleExcel();
    x.PutFormelAt(2, 2, QStringLiteral("=A1"));
    x.PutStrAt(2, 2, QStringLiteral("  "));
    const TExcelZelle* z = x.Mappe().aktivesBlatt()->finde(2, 2);
    ASSERT_NE(z, nullptr);
    EXPECT_EQ(z->art, TExcelZelle::Art::Formel);
    EXPECT_EQ(z->text, "=A1");
    EXPECT_EQ(x.Mappe().aktivesBlatt()->stil(*z).horizontal, TExcelAusrichtung::Rechts);
}

// There is no digit for zero, so Z is followed by AA. The cases sit on both sides of each carry:
// 53 = 2 * 26 + 1 gives BA, 702 = 26 * 26 + 26 gives ZZ, and 703 = 1 * 676 + 1 * 26 + 1 gives AAA.
TEST_F(ExcelTest, ColumnNamesAreBijectiveBase26)
{
    const std::vector<std::pair<int, QString>> faelle{{1, "A"},   {26, "Z"},  {27, "AA"},
                                                      {52, "AZ"}, {53, "BA"}, {702, "ZZ"},
                                                      {703, "AAA"}};
    for (const auto& [spalte, name] : faelle)
        EXPECT_EQ(ExcelSpaltenName(spalte), name) << spalte;
    EXPECT_EQ(ExcelZellName(28, 5), "AB5");
}

// Two of the four data rows have an empty first cell and are left out. The head and the rows "1"
// and "3" remain, so the last row written is 3, and the value 30 moves up from the fourth grid row
// to B3.
TEST_F(ExcelTest, GridExportWithKeyColumnSkipsEmptyKeysWithoutGaps)
{
    TTestGitter gitter({{"Nr", "Wert"}, {"1", "10"}, {"", "20"}, {"3", "30"}, {"", "40"}}, 1);
    const int r = GridToExcelKern(0, 0, gitter, false, QStringLiteral("Tabelle"));
    EXPECT_EQ(r, 3);
    const auto b = zuletzt().at(0);
    EXPECT_EQ(b.werte.at("A1"), "Nr");
    EXPECT_EQ(b.werte.at("B2"), "10");
    EXPECT_EQ(b.werte.at("B3"), "30");
    EXPECT_EQ(b.werte.count("B4"), 0u);
    // The formatted range still spans as many rows as the grid has.
    const TExcelBereich& bereich = OleExcel().Mappe().aktivesBlatt()->bereiche.back();
    // The range covers rows 1 to 5, although only three rows were written.
    EXPECT_EQ(bereich.zeileB, 1);
    EXPECT_EQ(bereich.zeileE, 5);
    EXPECT_EQ(StatusZeilenText, QString());
}

// Code 27 is the Escape key. The 0 in front keeps Escape from being the first key delivered, and
// the repeated entries leave some in the queue for later queries.
TEST_F(ExcelTest, EscEndsAGridExportWithMinusOneAndAnEmptyStatusLine)
{
    TTestGitter gitter({{"a"}, {"b"}, {"c"}});
    attrappen->tasten = {0, 27, 27, 27, 27, 27};
    EXPECT_EQ(GridToExcel(0, gitter), -1);
    EXPECT_EQ(StatusZeilenText, QString());
    // `ASSERT_EQ` ends the test here if there is no message, so the index 0 below is valid.
    ASSERT_EQ(attrappen->boxen.size(), 1u) << "the export says it stopped early";
    EXPECT_EQ(attrappen->boxen[0].text, "Nutzer-Abbruch !");
}

// An abort status or request that is already set when an export begins must be discarded. The rows
// show that nothing was cut: the heading ends at 3, the three grid rows fill 4 to 6 and the two
// lines fill 7 and 8.
TEST_F(ExcelTest, AnAbortLeftByEarlierWorkCutsNoExportShort)
{
    TTestGitter gitter({{"Nr", "Wert"}, {"1", "10"}, {"2", "20"}}, 1);
    const std::vector<std::pair<const char*, std::function<void()>>> reste{
        {"status 97", [] { RechenStatus = StatusNutzerAbbruch; }},
        {"abort request", [] { AbbruchAnforderung = true; }},
    };
    for (const auto& [name, rest] : reste) {
        SCOPED_TRACE(name);
        // Each case begins with a new export object and empty records, so the row numbers and
        // messages of the first case do not reach the second.
        ExelOleAnlegen();
        gezeigt.clear();
        attrappen->boxen.clear();
        rest();
        const int kopf = ExcelKopfzeilenSchreiben(QStringLiteral("Titel"));
        ASSERT_EQ(kopf, 3);
        EXPECT_EQ(GridToExcel(kopf, gitter), 6);
        // The leftover is set again, because the exports before it have to clear it and the list
        // export needs its own check.
        rest();
        EXPECT_EQ(StringsToExcel(6, {QStringLiteral("x\ty"), QStringLiteral("z")}), 8);
        const auto b = zuletzt().at(0);
        EXPECT_EQ(b.werte.at("A4"), "Nr");
        EXPECT_EQ(b.werte.at("B6"), "20");
        EXPECT_EQ(b.werte.at("B7"), "y");
        EXPECT_EQ(b.werte.at("A8"), "z");
        EXPECT_TRUE(attrappen->boxen.empty());
        // Both marks must be reset afterwards, whichever of them the case had set.
        EXPECT_EQ(RechenStatus, 0);
        EXPECT_FALSE(AbbruchAnforderung);
    }
}

// Two tabs in a row do not leave an empty column: "b" lands in B1 and C1 stays unused. The marked
// lines and the empty line take no row, so " c " follows directly in row 2, without its blanks.
TEST_F(ExcelTest, StringsSplitAtTabsAndSkipMarkedLines)
{
    const QStringList zeilen{QStringLiteral("a\t\tb"), QStringLiteral("### Kopf"),
                             QStringLiteral("$$$"), QStringLiteral("¯¯¯"), QString(),
                             QStringLiteral(" c ")};
    EXPECT_EQ(StringsToExcel(0, zeilen), 2);
    const auto b = zuletzt().at(0);
    EXPECT_EQ(b.werte.at("A1"), "a");
    EXPECT_EQ(b.werte.at("B1"), "b");
    EXPECT_EQ(b.werte.at("A2"), "c");
    EXPECT_EQ(b.werte.count("C1"), 0u);
}

TEST_F(ExcelTest, RowZeroStartsASheetOrANewWorkbookByOption)
{
    // Seven and eight columns lie on the two sides of the limit at which the page changes from
    // portrait to landscape.
    TTestGitter sieben({{"1", "2", "3", "4", "5", "6", "7"}});
    TTestGitter acht({{"1", "2", "3", "4", "5", "6", "7", "8"}});
    GridToExcelMitTitel(0, sieben, QStringLiteral("Ein sehr langer Tabellentitel ABCDE"));
    GridToExcelMitTitel(0, acht, QStringLiteral("Zweite"));
    ASSERT_EQ(gezeigt.size(), 2);
    EXPECT_EQ(gezeigt[0], gezeigt[1]) << "a sheet added to the current workbook";
    const auto blaetter = MappeLesen(gezeigt[1]);
    ASSERT_EQ(blaetter.size(), 2u);
    // The title has 35 characters and is cut to 25 for the sheet name.
    EXPECT_EQ(blaetter[0].name.size(), 25);
    EXPECT_EQ(blaetter[1].name, "Zweite");
    EXPECT_TRUE(blaetter[0].xml.contains("orientation=\"portrait\""));
    EXPECT_TRUE(blaetter[1].xml.contains("orientation=\"landscape\""));
    for (const auto& b : blaetter) {
        EXPECT_TRUE(b.xml.contains("fitToPage=\"1\""));
        EXPECT_TRUE(b.xml.contains("gridLines=\"1\""));
    }
    // With this option, row 0 starts a new workbook, which therefore holds a single sheet.
    ExportMappeNeu = true;
    GridToExcel(0, sieben);
    ASSERT_EQ(gezeigt.size(), 3);
    EXPECT_NE(gezeigt[2], gezeigt[1]) << "a new workbook gets a new file";
    EXPECT_EQ(MappeLesen(gezeigt[2]).size(), 1u);
}

// The title contains the characters that are not allowed in sheet names. Giving the same title to
// a second sheet must lead to the same cleaned name with a number added.
TEST_F(ExcelTest, SheetNamesAreMadeValidAndUnique)
{
    ZeileToExcel(0, QStringLiteral("x"));
    OleExcel().ExcelBlattTitelVorgeben(QStringLiteral("Zeit[h]:*?/\\"));
    // The name is copied, so it is still available once the second sheet has become the active
    // one.
    const QString erster = OleExcel().Mappe().aktivesBlatt()->name;
    EXPECT_FALSE(erster.contains(QRegularExpression(QStringLiteral("[\\[\\]:*?/\\\\]"))));
    ZeileToExcel(0, QStringLiteral("y"));
    OleExcel().ExcelBlattTitelVorgeben(QStringLiteral("Zeit[h]:*?/\\"));
    EXPECT_EQ(OleExcel().Mappe().aktivesBlatt()->name, erster + " (2)");
}

// A program colour has red in its lowest byte, while the file wants alpha, red, green and blue in
// this order. `clRed`, 0x0000FF, therefore becomes FFFF0000.
TEST_F(ExcelTest, ColoursAreConvertedToRgbAndSystemColoursResolved)
{
    ZeileToExcel(0, QStringLiteral("x"));
    TOleExcel& x = OleExcel();
    x.PutStrAt(2, 1, QStringLiteral("rot"));
    x.PutColorAt(2, 1, clRed);     // $0000FF in the program is red
    x.PutStrAt(3, 1, QStringLiteral("Knopf"));
    x.PutColorAt(3, 1, clBtnFace); // the palette's button face
    x.PutStrAt(4, 1, QStringLiteral("weiß"));
    x.PutColorAt(4, 1, clWhite);
    x.EndTable();
    const auto b = zuletzt().at(0);
    EXPECT_EQ(b.fuellung.at("A2"), "FFFF0000");
    const TColor knopf = StandardSystemFarbe(15);
    // The bytes are taken from the lowest upwards: a colour 0x112233 would give FF332211. Each is
    // padded to two digits, and the upper case matches the notation in the file.
    const QString erwartet = QStringLiteral("FF%1%2%3")
                                 .arg(knopf & 0xFF, 2, 16, QChar('0'))
                                 .arg((knopf >> 8) & 0xFF, 2, 16, QChar('0'))
                                 .arg((knopf >> 16) & 0xFF, 2, 16, QChar('0'))
                                 .toUpper();
    EXPECT_EQ(b.fuellung.at("A3"), erwartet);
    // White is treated as no fill, so the cell has a format but no fill colour.
    EXPECT_TRUE(b.fuellung.at("A4").isEmpty());
}

// The file contains a GIF under a JPEG name, so the import succeeds only if the format is
// recognised from the content.
TEST_F(ExcelTest, PicturesAreReadByContentAndPlacedBelowTheRow)
{
    QTemporaryDir ordner;
    const QString datei = ordner.filePath(QStringLiteral("TempTeeGrafik.jpg"));
    QImage bild(20, 10, QImage::Format_RGB32);
    bild.fill(Qt::blue);
    ASSERT_TRUE(AlsGifSpeichern(bild, datei));
    EXPECT_EQ(BildToExcel(datei, 3), 4);
    const auto b = zuletzt().at(0);
    EXPECT_TRUE(b.zeichnung.contains("<xdr:col>0</xdr:col>"));
    // Rows in a drawing anchor count from 0. With 3 as the last used row, the picture starts in
    // sheet row 4, which the anchor calls row 3.
    EXPECT_TRUE(b.zeichnung.contains("<xdr:row>3</xdr:row>"));

    // A file that is not a picture must leave the row number as it was and bring one message.
    const QString kaputt = ordner.filePath(QStringLiteral("kein.png"));
    QFile f(kaputt);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("kein Bild");
    // Closing writes the buffered text to disk before the import opens the file.
    f.close();
    const auto boxen = attrappen->boxen.size();
    EXPECT_EQ(BildToExcel(kaputt, 7), 7);
    EXPECT_EQ(attrappen->boxen.size(), boxen + 1);
}

TEST_F(ExcelTest, AFailedWriteKeepsThePreviousFile)
{
    ZeileToExcel(0, QStringLiteral("erste Fassung"));
    ASSERT_EQ(gezeigt.size(), 1);
    const QString datei = gezeigt[0];
    QFile alt(datei);
    ASSERT_TRUE(alt.open(QIODevice::ReadOnly));
    // The bytes are kept for comparison, so even a partly written file would be noticed.
    const QByteArray vorher = alt.readAll();
    alt.close();
    // A folder where the temporary file would go makes the write fail.
    const QFileInfo info(datei);
    // The name must match the temporary name the writer uses; otherwise the write would succeed
    // and the test would check nothing.
    ASSERT_TRUE(QDir(info.absolutePath()).mkdir("." + info.fileName() + ".tmp"));
    ZeileToExcel(1, QStringLiteral("zweite Fassung"));
    QFile neu(datei);
    ASSERT_TRUE(neu.open(QIODevice::ReadOnly));
    EXPECT_EQ(neu.readAll(), vorher);
    EXPECT_FALSE(attrappen->boxen.empty());
    // The folder is removed again so that it does not block later writes under the same name.
    QDir(info.absolutePath()).rmdir("." + info.fileName() + ".tmp");
}

// Before writing, the exporter has to notice that the file on disk is no longer the one it wrote.
// It then moves on to a new name in the same folder and leaves the user's file untouched.
TEST_F(ExcelTest, AWorkbookNeverReplacesAFileTheUserSaved)
{
    ZeileToExcel(0, QStringLiteral("erste Fassung"));
    ASSERT_EQ(gezeigt.size(), 1);
    const QString erste = gezeigt[0];
    EXPECT_TRUE(QFileInfo(erste).fileName().startsWith("Mappe"));
    // The user saves their own workbook under that name from the spreadsheet program.
    const QByteArray eigene("eigene Arbeitsmappe des Anwenders");
    {
        QFile f(erste);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(eigene);
    }
    ZeileToExcel(1, QStringLiteral("zweite Fassung"));
    ASSERT_EQ(gezeigt.size(), 2);
    QFile alt(erste);
    ASSERT_TRUE(alt.open(QIODevice::ReadOnly));
    EXPECT_EQ(alt.readAll(), eigene);
    EXPECT_NE(gezeigt[1], erste);
    EXPECT_EQ(QFileInfo(gezeigt[1]).absolutePath(), QFileInfo(erste).absolutePath());
    // The new file contains both rows, because the workbook is kept in memory and written as a
    // whole.
    const auto b = MappeLesen(gezeigt[1]).at(0);
    EXPECT_EQ(b.werte.at("A1"), "erste Fassung");
    EXPECT_EQ(b.werte.at("A2"), "zweite Fassung");
    // A file unchanged since the last write is the workbook's own and is written again.
    ZeileToExcel(2, QStringLiteral("dritte Fassung"));
    ASSERT_EQ(gezeigt.size(), 3);
    EXPECT_EQ(gezeigt[2], gezeigt[1]);
}

// The start row is already the last row of a sheet, so the first line would go past it. The export
// returns the row unchanged and gives one message.
TEST_F(ExcelTest, RowsBeyondTheSheetEndTheExportWithAMessage)
{
    ZeileToExcel(0, QStringLiteral("x"));
    const auto boxen = attrappen->boxen.size();
    EXPECT_EQ(StringsToExcel(ExcelMaxZeilen, {QStringLiteral("zu weit")}), ExcelMaxZeilen);
    EXPECT_EQ(attrappen->boxen.size(), boxen + 1);
}

// The inner block destroys the queries and the database object before `removeDatabase`; Qt warns
// about a connection that is still in use otherwise.
TEST_F(ExcelTest, DatabaseRecordsFollowTheirTitles)
{
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("excel"));
        db.setDatabaseName(QStringLiteral(":memory:"));
        ASSERT_TRUE(db.open());
        QSqlQuery q(db);
        ASSERT_TRUE(q.exec(QStringLiteral("CREATE TABLE t (name TEXT, wert REAL)")));
        // Both markers are filled by the same number, so the third record is 'n3' with the value
        // 3.5.
        for (int i = 1; i <= 30; ++i)
            ASSERT_TRUE(q.exec(QStringLiteral("INSERT INTO t VALUES ('n%1', %1.5)").arg(i)));
        QSqlQuery abfrage(db);
        ASSERT_TRUE(abfrage.exec(QStringLiteral("SELECT name, wert FROM t ORDER BY rowid")));
        AbbruchAnforderung = true; // left by earlier work: it stops nothing
        // One title row and 30 records make 31 rows. Only the first column has a title given, so
        // the second takes its field name "wert".
        EXPECT_EQ(DBGridToExcel(0, abfrage, {QStringLiteral("Name")}), 31);
        const auto b = zuletzt().at(0);
        EXPECT_EQ(b.werte.at("A1"), "Name");
        EXPECT_EQ(b.werte.at("B1"), "wert");
        EXPECT_EQ(b.werte.at("A2"), "n1");
        EXPECT_EQ(b.werte.at("A31"), "n30");
    }
    QSqlDatabase::removeDatabase(QStringLiteral("excel"));
}

TEST_F(ExcelTest, SaveAsWritesOnlyXlsx)
{
    QTemporaryDir ordner;
    ZeileToExcel(0, QStringLiteral("x"));
    EXPECT_TRUE(OleExcel().workbook_SaveAs(ordner.filePath(QStringLiteral("a.xlsx"))));
    // The old format is refused by its file ending, and no file may be left behind.
    EXPECT_FALSE(OleExcel().workbook_SaveAs(ordner.filePath(QStringLiteral("a.xls"))));
    EXPECT_FALSE(QFile::exists(ordner.filePath(QStringLiteral("a.xls"))));
    EXPECT_EQ(MappeLesen(ordner.filePath(QStringLiteral("a.xlsx"))).at(0).werte.at("A1"), "x");
}

// The positions in the lists are the numbers that `TabellenAussehen` takes: 19 "Ohne" has no
// frame, and 20 "Einfach" has a frame but no emphasised head. Number 14, which `SetUp` selects,
// does emphasise the head.
TEST_F(ExcelTest, FormatListsHaveTheirEntries)
{
    QStringList excel, word;
    ExcelAutoFormatListe(excel);
    WordTabellenFormatListe(word);
    ASSERT_EQ(excel.size(), 21);
    EXPECT_EQ(excel[19], "Ohne");
    EXPECT_EQ(excel[20], "Einfach");
    ASSERT_EQ(word.size(), 15);
    EXPECT_EQ(word[10], "Ohne Format");
    EXPECT_FALSE(TabellenAussehen(19).rahmen);
    EXPECT_TRUE(TabellenAussehen(20).rahmen);
    EXPECT_FALSE(TabellenAussehen(20).kopfHervorheben);
    EXPECT_TRUE(TabellenAussehen(14).kopfHervorheben);
}

} // namespace

#include "modellzellentabelle.h"

#include <QStandardItemModel>

namespace {

// The adapter puts the header labels in front as row 0, so two model rows become three and the
// model cell (0, 1) is found in column 1, row 1.
TEST_F(ExcelTest, ItemModelsExportWithTheirHeaderColoursAndFonts)
{
    QStandardItemModel modell(2, 2);
    modell.setHorizontalHeaderLabels({QStringLiteral("t"), QStringLiteral("F(t)")});
    modell.setItem(0, 0, new QStandardItem(QStringLiteral("100")));
    modell.setItem(1, 0, new QStandardItem(QStringLiteral("200")));
    // The model takes ownership of the item in `setItem`, so it is not deleted here.
    auto* rot = new QStandardItem(QStringLiteral("0,25"));
    rot->setBackground(QColor(255, 0, 0));
    QFont fett;
    fett.setBold(true);
    rot->setFont(fett);
    modell.setItem(0, 1, rot);
    TModellZellenTabelle tabelle(modell);
    EXPECT_EQ(tabelle.RowCount(), 3);
    EXPECT_EQ(tabelle.FixedRows(), 1);
    // Red is in the lowest byte of the program colour; in the file the same colour is FFFF0000.
    EXPECT_EQ(tabelle.ZellFarbe(1, 1), std::optional<std::uint32_t>(0x0000FF));
    EXPECT_TRUE(tabelle.ZellSchrift(1, 1)->fett);
    EXPECT_EQ(GridToExcelKern(-1, 0, tabelle, true, {}), 3);
    const auto b = zuletzt().at(0);
    EXPECT_EQ(b.werte.at("B1"), "F(t)");
    // The German text "0,25" of the item is exported as a number.
    EXPECT_EQ(b.werte.at("B2"), "0.25");
    EXPECT_EQ(b.fuellung.at("B2"), "FFFF0000");
}

} // namespace

// The chart title and the axis titles fill rows 1 to 3, row 4 stays free, row 5 holds the heads
// and the points start in row 6. Each series takes three columns for label, x and y, so the first
// uses A to C and the second D to F.
TEST_F(ExcelTest, ChartDataGoToASheetGrafikWithSixDecimalsAndATable)
{
    TGrafikModell chart;
    chart.Titel.Zeilen = {QStringLiteral("Ausfälle")};
    chart.Unten.Titel = QStringLiteral("Zeit");
    chart.Links.Titel = QStringLiteral("Anzahl");
    TGrafikReihe a, b;
    a.Titel = QStringLiteral("Lager");
    // A point is given as label, x and y: this one appears as "Jan" in A6, 1 in B6 and 0.5 in C6.
    a.Punkte = {{QStringLiteral("Jan"), 1, 0.5}};
    b.Titel = QStringLiteral("Welle");
    b.Punkte = {{QStringLiteral("Jan"), 1, 2}, {QStringLiteral("Feb"), 2, 3.25}};
    chart.Reihen = {a, b};
    const TZellenSchrift tahoma{QStringLiteral("Tahoma"), 8};
    ASSERT_TRUE(GrafikDatenToExcel(chart, &tahoma));
    const auto blaetter = zuletzt();
    ASSERT_EQ(blaetter.size(), 1u);
    const TGelesenesBlatt& blatt = blaetter[0];
    EXPECT_EQ(blatt.name, "Grafik");
    const std::map<QString, QString> erwartet{
        {"A1", "Ausfälle"}, {"A2", "Zeit"},   {"A3", "Anzahl"}, {"A5", "Label"}, {"B5", "X-Wert"},
        {"C5", "Lager"},    {"D5", "Label"},  {"E5", "X-Wert"}, {"F5", "Welle"}, {"A6", "Jan"},
        {"B6", "1"},        {"C6", "0.5"},    {"D7", "Feb"},    {"E7", "2"},     {"F7", "3.25"}};
    for (const auto& [zelle, wert] : erwartet)
        EXPECT_EQ(blatt.werte.at(zelle), wert) << zelle.toStdString();
    EXPECT_EQ(blatt.format.at("C6"), "0.000000");
    EXPECT_EQ(blatt.werte.count("A7"), 0u) << "the shorter series ends";
    const TExcelBereich& tabelle = OleExcel().Mappe().aktivesBlatt()->bereiche.back();
    // The table runs from the heads in row 5 to row 7, where the longer series with its two points
    // ends, and over the 2 * 3 columns of both series.
    EXPECT_EQ(std::tie(tabelle.zeileB, tabelle.spalteB, tabelle.zeileE, tabelle.spalteE),
              std::make_tuple(5, 1, 7, 6));
    // The font passed in must reach the range; the assertion guards the access to the optional
    // below.
    ASSERT_TRUE(tabelle.schrift.has_value());
    EXPECT_EQ(tabelle.schrift->name, "Tahoma");
}
