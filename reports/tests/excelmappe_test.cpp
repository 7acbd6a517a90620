// The workbook layer: a generated workbook written and read back (by our reader and by
// openpyxl), the fixtures of other spreadsheet programs and variants made by rewriting their zip
// entries, the recalculation, and hostile or broken files refused with their reason.

#include "excelformel.h"
#include "excellesen.h"
#include "excelmappe.h"
#include "reports_fixture.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <zip.h>

namespace {

// REPORTS_TESTDATEN has to expand to a string literal, because QStringLiteral takes nothing else.
// Files under this folder are sources to read; rewritten variants and saved workbooks go to the
// temporary folder of the running test.
const QString Daten = QStringLiteral(REPORTS_TESTDATEN);

// GoogleTest builds a new fixture object for each test, so each gets its own folder, which
// QTemporaryDir deletes at the end. Two tests may therefore use the same file name without meeting
// each other's files.
class WorkbookTest : public ::testing::Test {
protected:
    QTemporaryDir ordner;
    QString pfad(const QString& name) const { return ordner.filePath(name); }
};

// A cell's shown value for comparisons: numbers with 10 digits, texts as they are.
QString Wert(const TExcelBlatt& b, const QString& adresse)
{
    // An unreadable address gives "?" while a cell that does not exist gives an empty string, so a
    // typing error in a test's address table does not pass for an empty cell.
    int r = 0, c = 0;
    if (!ExcelAdresseLesen(adresse, r, c))
        return QStringLiteral("?");
    const TExcelZelle* z = b.finde(r, c);
    if (!z)
        return {};
    switch (z->art) {
    case TExcelZelle::Art::Zahl:
        return QString::number(z->zahl, 'g', 10);
    case TExcelZelle::Art::Formel:
        // Formula and cached result are joined by a bar so that one comparison covers both, for
        // example "=SUM(A2:A3)|1.24993". The result comes from zahl or from ergebnis, depending on
        // ergebnisArt.
        return z->formel() + u'|'
            + (z->ergebnisArt == TExcelZelle::Art::Zahl ? QString::number(z->zahl, 'g', 10) : z->ergebnis);
    case TExcelZelle::Art::Wahr:
        return z->zahl != 0 ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
    default:
        // Texts and error values both end here, so "#N/A" as an error and "#N/A" as plain text
        // look the same. A test that cares about the difference must also check art.
        return z->text;
    }
}

// Encodes a picture of one colour in memory. The colour has no meaning for the tests; the pixel
// size is what identifies a picture after it has been read back.
QByteArray Png(int breite, int hoehe)
{
    QImage bild(breite, hoehe, QImage::Format_RGB32);
    bild.fill(Qt::darkCyan);
    QByteArray png;
    QBuffer b(&png);
    b.open(QIODevice::WriteOnly);
    bild.save(&b, "PNG");
    return png;
}

// Builds the workbook that the round trip and the openpyxl test share: a first sheet with
// different kinds of cell, style and sheet setting, a hidden sheet, and a third one whose formula
// refers to both. The expected values are written out in those two tests, so a change here has to
// be carried over to both.
TExcelMappe MusterMappe()
{
    TExcelMappe m;
    // The sheets are created before a reference to the first one is taken; adding sheets later
    // could move the vector's storage and leave that reference dangling.
    m.blaetter.resize(3);
    TExcelBlatt& a = m.blaetter[0];
    a.name = QStringLiteral("Messwerte");
    a.zelle(1, 1) = {TExcelZelle::Art::Text, {}, false, 0, 0, QStringLiteral("Größe ä"), {}};
    a.zelle(2, 1).art = TExcelZelle::Art::Zahl;
    a.zelle(2, 1).zahl = 1.25;
    a.zelle(3, 1).art = TExcelZelle::Art::Zahl;
    a.zelle(3, 1).zahl = -7e-5;
    // The writer is handed the result along with the formula: 1.25 - 0.00007 = 1.24993. No
    // recalculation runs in the round trip, so the value read back is the one stored here.
    a.zelle(4, 1) = {TExcelZelle::Art::Formel, TExcelZelle::Art::Zahl, false, 0, 1.25 - 7e-5,
                     QStringLiteral("=SUM(A2:A3)"), {}};
    // A formula with a text result: ergebnisArt says Text, the number stays 0 and the last member
    // carries the result.
    a.zelle(5, 1) = {TExcelZelle::Art::Formel, TExcelZelle::Art::Text, false, 0, 0,
                     QStringLiteral("=A1&\"!\""), QStringLiteral("Größe ä!")};
    a.zelle(6, 1) = {TExcelZelle::Art::Wahr, {}, false, 0, 1, {}, {}};
    a.zelle(7, 1) = {TExcelZelle::Art::Fehler, {}, false, 0, 0, QStringLiteral("#N/A"), {}};
    TExcelStil s;
    s.schrift = TZellenSchrift{QStringLiteral("Arial"), 12, true, true, true, 0xFF0000};
    s.durchgestrichen = true;
    s.fuellung = 0x00FF00;
    s.rahmenLinks = TExcelLinie::Dick;
    s.rahmenUnten = TExcelLinie::Gestrichelt;
    s.horizontal = TExcelAusrichtung::Rechts; // an indent needs left or right
    s.vertikal = TExcelVertikal::Oben;
    s.umbrechen = true;
    s.einzug = 2;
    s.zahlformat = QStringLiteral("0.000");
    s.gesperrt = false;
    // Cells refer to a style by its index in their own sheet, so the index must come from
    // stilIndex of the sheet that holds the cell.
    a.zelle(2, 1).stil = a.stilIndex(s);
    TExcelStil datum;
    datum.zahlformat = QStringLiteral("yyyy-mm-dd");
    // 45352 is 1 March 2024 in the 1900 date system. The cell itself is an ordinary number; its
    // number format alone marks it as a date.
    a.zelle(2, 2) = {TExcelZelle::Art::Zahl, {}, false, a.stilIndex(datum), 45352, {}, {}};
    a.zelle(8, 2).art = TExcelZelle::Art::Text;
    a.zelle(8, 2).text = QStringLiteral("verbunden");
    // Row and column pairs counted from 1: (8, 2) to (9, 4) is B8:D9, the range openpyxl is
    // expected to report.
    a.verbunden.push_back({{8, 2}, {9, 4}});
    a.zeilenhoehen[3] = 30;
    a.spaltenbreiten[2] = 20;
    a.verborgeneZeilen.insert(10);
    a.verborgeneSpalten.insert(5);
    // Two fixed rows and one fixed column make B3 the first cell that scrolls, and that is how
    // openpyxl names the frozen pane.
    a.fixZeilen = 2;
    a.fixSpalten = 1;
    a.zoom = 150;
    a.geschuetzt = true;
    a.druckbereich = TExcelRechteck{1, 1, 3, 3};
    // End row and column 0 stand for a picture tied to its top left cell only. The next one has a
    // real end cell, so both ways of anchoring go through the writer and the reader.
    a.bilder.push_back({12, 2, 0, 0, Png(40, 30)});
    a.bilder.push_back({14, 1, 18, 3, Png(20, 20)});
    m.blaetter[1].name = QStringLiteral("Versteckt");
    m.blaetter[1].sichtbarkeit = TExcelSichtbarkeit::Verborgen;
    m.blaetter[1].zelle(1, 1).art = TExcelZelle::Art::Zahl;
    m.blaetter[1].zelle(1, 1).zahl = 5;
    m.blaetter[2].name = QStringLiteral("Drittes Blatt");
    // Refers to a visible and to a hidden sheet: 1.25 + 5 = 6.25.
    m.blaetter[2].zelle(1, 1) = {TExcelZelle::Art::Formel, TExcelZelle::Art::Zahl, false, 0, 6.25,
                                 QStringLiteral("=Messwerte!A2+Versteckt!A1"), {}};
    // The active sheet is counted from 0, unlike rows and columns, so 2 means the third sheet.
    m.aktiv = 2;
    return m;
}

TEST_F(WorkbookTest, AGeneratedWorkbookSurvivesWriteAndRead)
{
    const TExcelMappe m = MusterMappe();
    QString fehler;
    ASSERT_TRUE(ExcelMappeSchreiben(m, pfad("rund.xlsx"), fehler)) << fehler.toStdString();
    TExcelMappe g;
    ASSERT_TRUE(ExcelMappeLesen(pfad("rund.xlsx"), g, fehler)) << fehler.toStdString();
    // The sheet count is asserted rather than expected, because the lines below index into the
    // vector and would run past its end if a sheet were lost.
    ASSERT_EQ(g.blaetter.size(), 3u);
    EXPECT_EQ(g.aktiv, 2);
    const TExcelBlatt& a = g.blaetter[0];
    EXPECT_EQ(a.name, "Messwerte");
    EXPECT_EQ(g.blaetter[1].sichtbarkeit, TExcelSichtbarkeit::Verborgen);
    EXPECT_EQ(g.blaetter[2].name, "Drittes Blatt");
    const std::vector<std::pair<const char*, QString>> werte{
        {"A1", "Größe ä"},          {"A2", "1.25"},  {"A3", "-7e-05"},
        {"A4", "=SUM(A2:A3)|1.24993"}, {"A5", "=A1&\"!\"|Größe ä!"},
        {"A6", "TRUE"},             {"A7", "#N/A"}, {"B2", "45352"}, {"B8", "verbunden"}};
    for (const auto& [adresse, wert] : werte)
        EXPECT_EQ(Wert(a, adresse), wert) << adresse;
    // The table above compares the shown text, which an ordinary text cell "#N/A" would satisfy as
    // well. This makes sure that the cell came back as an error value.
    EXPECT_EQ(a.finde(7, 1)->art, TExcelZelle::Art::Fehler);
    EXPECT_EQ(Wert(g.blaetter[2], "A1"), "=Messwerte!A2+Versteckt!A1|6.25");

    const TExcelStil& s = a.stil(*a.finde(2, 1));
    ASSERT_TRUE(s.schrift.has_value());
    EXPECT_EQ(s.schrift->name, "Arial");
    EXPECT_EQ(s.schrift->groesse, 12);
    EXPECT_TRUE(s.schrift->fett && s.schrift->kursiv && s.schrift->unterstrichen);
    EXPECT_EQ(s.schrift->farbe, 0xFF0000u);
    EXPECT_TRUE(s.durchgestrichen);
    EXPECT_EQ(s.fuellung, std::optional<std::uint32_t>(0x00FF00));
    EXPECT_EQ(s.rahmenLinks, TExcelLinie::Dick);
    EXPECT_EQ(s.rahmenUnten, TExcelLinie::Gestrichelt);
    // A border that was never set must come back as none, not as a copy of its neighbours.
    EXPECT_EQ(s.rahmenOben, TExcelLinie::Keine);
    EXPECT_EQ(s.horizontal, TExcelAusrichtung::Rechts);
    EXPECT_EQ(s.vertikal, TExcelVertikal::Oben);
    EXPECT_TRUE(s.umbrechen);
    EXPECT_EQ(s.einzug, 2);
    EXPECT_EQ(s.zahlformat, "0.000");
    EXPECT_FALSE(s.gesperrt);
    // The date cell is checked by what its format means instead of by its exact code, so an
    // equivalent date format would pass too.
    EXPECT_TRUE(ZahlformatIstDatum(a.stil(*a.finde(2, 2)).zahlformat));
    // A1 was written without a style. The default font of the file must not come back as a font
    // set explicitly on the cell.
    EXPECT_FALSE(a.stil(*a.finde(1, 1)).schrift.has_value());

    ASSERT_EQ(a.verbunden.size(), 1u);
    EXPECT_EQ(a.verbunden[0], (std::pair{std::pair{8, 2}, std::pair{9, 4}}));
    EXPECT_DOUBLE_EQ(a.zeilenhoehen.at(3), 30);
    EXPECT_NEAR(a.spaltenbreiten.at(2), 20, 0.72); // the writer adds the padding of its font
    EXPECT_EQ(a.verborgeneZeilen, std::set<int>{10});
    EXPECT_EQ(a.verborgeneSpalten, std::set<int>{5});
    EXPECT_EQ(a.fixZeilen, 2);
    EXPECT_EQ(a.fixSpalten, 1);
    EXPECT_EQ(a.zoom, 150);
    EXPECT_TRUE(a.geschuetzt);
    // Protection was set on the first sheet alone and must not spread to the others.
    EXPECT_FALSE(g.blaetter[1].geschuetzt);
    EXPECT_EQ(a.druckbereich, std::optional<TExcelRechteck>(TExcelRechteck{1, 1, 3, 3}));
    ASSERT_EQ(a.bilder.size(), 2u);
    EXPECT_EQ(a.bilder[0].zeile, 12);
    EXPECT_EQ(a.bilder[0].spalte, 2);
    // The end row 0 has to survive: a picture anchored at one cell must not turn into one
    // stretched between two cells.
    EXPECT_EQ(a.bilder[0].bisZeile, 0);
    // The bytes are decoded and the size compared, which shows that the right picture sits at this
    // anchor: 40 by 30 belongs to the first, 20 by 20 to the second.
    EXPECT_EQ(QImage::fromData(a.bilder[0].png).size(), QSize(40, 30));
    EXPECT_EQ(a.bilder[1].zeile, 14);
    EXPECT_EQ(a.bilder[1].bisZeile, 18);
    EXPECT_EQ(a.bilder[1].bisSpalte, 3);
}

// The Python with openpyxl the read-back check needs, or empty.
QString PythonMitOpenpyxl()
{
    // The system interpreter is tried before the one found on the PATH, which may be a different
    // installation without the module. findExecutable returns an empty string if it finds nothing,
    // hence the check below.
    for (const QString& p : {QStringLiteral("/usr/bin/python3"), QStandardPaths::findExecutable("python3")}) {
        if (p.isEmpty() || !QFile::exists(p))
            continue;
        QProcess pr;
        pr.start(p, {QStringLiteral("-c"), QStringLiteral("import openpyxl")});
        // Importing the module is the whole probe: Python ends with a non-zero code if the import
        // fails. A program that does not start or needs more than 30 seconds makes waitForFinished
        // return false, and the next candidate is tried.
        if (pr.waitForFinished(30000) && pr.exitCode() == 0)
            return p;
    }
    return {};
}

TEST_F(WorkbookTest, OpenpyxlReadsWhatTheWriterWrote)
{
    const QString python = PythonMitOpenpyxl();
    if (python.isEmpty())
        GTEST_SKIP() << "python3-openpyxl is not installed (scripts/setup.sh installs it)";
    QString fehler;
    ASSERT_TRUE(ExcelMappeSchreiben(MusterMappe(), pfad("o.xlsx"), fehler));
    // Prints one BLATT line per sheet with its settings, then the coordinate and repr of the cells
    // that hold a value. repr keeps the types apart: a text appears in quotes, a number or a
    // boolean without. openpyxl returns formulas rather than cached results unless asked
    // otherwise.
    const char* skript = R"(
import sys, openpyxl
wb = openpyxl.load_workbook(sys.argv[1])
for ws in wb.worksheets:
    print("BLATT", ws.title, ws.sheet_state, ws.freeze_panes, ws.sheet_view.zoomScale,
          ws.protection.sheet, sorted(str(r) for r in ws.merged_cells.ranges))
    for row in ws.iter_rows():
        for c in row:
            if c.value is not None:
                print(c.coordinate, repr(c.value))
)";
    QProcess pr;
    pr.start(python, {QStringLiteral("-c"), QString::fromUtf8(skript), pfad("o.xlsx")});
    ASSERT_TRUE(pr.waitForFinished(60000));
    const QString aus = QString::fromUtf8(pr.readAllStandardOutput());
    // The exit code is asserted first, so a Python exception shows its own error text instead of a
    // row of missing lines.
    ASSERT_EQ(pr.exitCode(), 0) << pr.readAllStandardError().toStdString();
    // The lines are searched for anywhere in the output, so neither their order nor additional
    // lines matter. A sheet without frozen panes or a zoom of its own prints None in both places.
    for (const char* zeile :
         {"BLATT Messwerte visible B3 150 True ['B8:D9']", "A1 'Größe ä'", "A2 1.25",
          "A3 -7e-05", "A4 '=SUM(A2:A3)'", "A5 '=A1&\"!\"'", "A6 True", "B8 'verbunden'",
          "BLATT Versteckt hidden None None False []", "A1 5",
          "BLATT Drittes Blatt visible None None False []", "A1 '=Messwerte!A2+Versteckt!A1'"})
        EXPECT_TRUE(aus.contains(QString::fromUtf8(zeile))) << zeile << "\n" << aus.toStdString();
}

// A cross-hatched fill is written as the thin diagonal trellis pattern and read back as such;
// a solid fill of the same colour beside it stays solid.
TEST_F(WorkbookTest, CrossHatchedFillsSurviveWriteAndRead)
{
    TExcelMappe m;
    m.blaetter.resize(1);
    m.blaetter[0].name = QStringLiteral("Muster");
    m.aktiv = 0;
    TExcelBlatt& b = m.blaetter[0];
    TExcelStil gitter;
    gitter.fuellung = 0x808080;
    gitter.muster = TExcelMuster::DiagonalGitter;
    TExcelStil voll;
    voll.fuellung = 0x808080;
    for (int s = 1; s <= 2; ++s) {
        b.zelle(1, s).art = TExcelZelle::Art::Text;
        b.zelle(1, s).text = QStringLiteral("x");
    }
    b.zelle(1, 1).stil = b.stilIndex(gitter);
    b.zelle(1, 2).stil = b.stilIndex(voll);
    // Both styles have the same colour and differ in the pattern alone. If stilIndex ignored the
    // pattern when looking for an equal style, the two cells would share one index and the rest of
    // the test would prove nothing.
    EXPECT_NE(b.zelle(1, 1).stil, b.zelle(1, 2).stil);
    QString fehler;
    ASSERT_TRUE(ExcelMappeSchreiben(m, pfad("muster.xlsx"), fehler)) << fehler.toStdString();
    TExcelMappe g;
    ASSERT_TRUE(ExcelMappeLesen(pfad("muster.xlsx"), g, fehler)) << fehler.toStdString();
    const TExcelBlatt& a = g.blaetter[0];
    EXPECT_EQ(a.stil(*a.finde(1, 1)).muster, TExcelMuster::DiagonalGitter);
    EXPECT_EQ(a.stil(*a.finde(1, 1)).fuellung, std::optional<std::uint32_t>(0x808080));
    // muster was never set on this style, so a solid fill is also what a style with nothing but a
    // colour stands for.
    EXPECT_EQ(a.stil(*a.finde(1, 2)).muster, TExcelMuster::Voll);
    EXPECT_EQ(a.stil(*a.finde(1, 2)).fuellung, std::optional<std::uint32_t>(0x808080));

    const QString python = PythonMitOpenpyxl();
    // The checks with our own reader have already run at this point; only the second opinion is
    // left out.
    if (python.isEmpty())
        GTEST_SKIP() << "python3-openpyxl is not installed (scripts/setup.sh installs it)";
    QProcess pr;
    pr.start(python, {QStringLiteral("-c"),
                      QStringLiteral("import sys, openpyxl\n"
                                     "ws = openpyxl.load_workbook(sys.argv[1]).active\n"
                                     "print(ws['A1'].fill.patternType, ws['B1'].fill.patternType)"),
                      pfad("muster.xlsx")});
    ASSERT_TRUE(pr.waitForFinished(60000));
    EXPECT_EQ(QString::fromUtf8(pr.readAllStandardOutput()).trimmed(), QStringLiteral("lightTrellis solid"))
        << pr.readAllStandardError().toStdString();
}

// Values of the fixture made from quelle_erzeugen.py, whichever program wrote it.
void QuelleErwarten(const TExcelMappe& m, bool mitFormeln)
{
    // An ASSERT in a helper leaves the helper, not the test that called it. It still protects the
    // indexing below from a workbook with too few sheets.
    ASSERT_GE(m.blaetter.size(), 2u);
    EXPECT_EQ(m.blaetter[0].name, "Daten");
    EXPECT_EQ(m.blaetter[1].name, "Zweites Blatt");
    const TExcelBlatt& b = m.blaetter[0];
    const std::vector<std::pair<const char*, const char*>> werte{
        {"A1", "Name"}, {"B1", "Wert"}, {"A2", "alpha"}, {"B2", "1.5"}, {"B3", "2"},
        {"C2", "45352"}, {"C3", "45353"}, {"A6", "Zusammen"}};
    for (const auto& [adresse, wert] : werte)
        EXPECT_EQ(Wert(b, adresse), wert) << adresse;
    // C2 and B2 are both stored as numbers. The pair shows that the date format arrives at the
    // right cell and does not leak to its neighbour.
    EXPECT_TRUE(ZahlformatIstDatum(b.stil(*b.finde(2, 3)).zahlformat));
    EXPECT_FALSE(ZahlformatIstDatum(b.stil(*b.finde(2, 2)).zahlformat));
    // Formulas and merged cells are compared only if the caller asks for it. Both formulas come to
    // 1.5 + 2 = 3.5, once through an addition and once through a range.
    if (mitFormeln) {
        EXPECT_EQ(Wert(b, "B4"), "=B2+B3|3.5");
        EXPECT_EQ(Wert(b, "B5"), "=SUM(B2:B3)|3.5");
        ASSERT_EQ(b.verbunden.size(), 1u);
        EXPECT_EQ(b.verbunden[0], (std::pair{std::pair{6, 1}, std::pair{6, 3}}));
    }
    EXPECT_EQ(Wert(m.blaetter[1], "A1"), "42");
    EXPECT_EQ(Wert(m.blaetter[1], "A2"), "x");
}

TEST_F(WorkbookTest, WorkbooksOfOtherProgramsRead)
{
    for (const char* name : {"gnumeric_mappe.xlsx", "libreoffice_mappe.xlsx", "gnumeric_mappe.xls"}) {
        SCOPED_TRACE(name);
        TExcelMappe m;
        QString fehler;
        ASSERT_TRUE(ExcelMappeLesen(Daten + u'/' + QString::fromUtf8(name), m, fehler))
            << fehler.toStdString();
        // A name ending in ".xlsx" does not end in ".xls", so this switches the formula checks off
        // for the old binary format alone.
        QuelleErwarten(m, !QString::fromUtf8(name).endsWith(u".xls"));
    }
    TExcelMappe m;
    QString fehler;
    ASSERT_TRUE(ExcelMappeLesen(Daten + QStringLiteral("/xlwt_mappe.xls"), m, fehler)) << fehler.toStdString();
    ASSERT_EQ(m.blaetter.size(), 2u);
    EXPECT_EQ(m.blaetter[0].name, "Werte");
    EXPECT_EQ(m.blaetter[1].name, "Leer");
    EXPECT_EQ(Wert(m.blaetter[0], "A2"), "3.25");
    EXPECT_EQ(Wert(m.blaetter[0], "A3"), "7");
    // 2023-12-24 is day 45284 of the 1900 date system.
    EXPECT_EQ(Wert(m.blaetter[0], "B2"), "45284");
    EXPECT_TRUE(ZahlformatIstDatum(m.blaetter[0].stil(*m.blaetter[0].finde(2, 2)).zahlformat));
    EXPECT_EQ(Wert(m.blaetter[1], "A1"), "ok");
}

// Rewrites of the fixtures' zip entries: each variant reads the same values as its original.
TEST_F(WorkbookTest, RewrittenVariantsReadTheSameValues)
{
    using TAenderung = std::function<void(const QString&, QByteArray&)>;
    // Workbooks in the strict variant of the standard use other namespace addresses for the same
    // elements. The reader has to accept both families.
    const QString strictSs = QStringLiteral("http://purl.oclc.org/ooxml/spreadsheetml/main");
    const std::vector<std::tuple<const char*, const char*, TAenderung>> faelle{
        {"rows and cells without r", "gnumeric_mappe.xlsx",
         [](const QString& n, QByteArray& d) {
             if (n.startsWith(u"xl/worksheets/"))
                 d.replace(QRegularExpression(R"((<(?:row|c)) r="[A-Z]*[0-9]+")").pattern().toUtf8(), "");
         }},
        {"absolute targets", "libreoffice_mappe.xlsx",
         [](const QString& n, QByteArray& d) {
             // A target with a leading slash counts from the root of the package, one without from
             // the folder of the part that owns the relationship. Both spellings must lead to the
             // same entry.
             if (n.endsWith(u".rels"))
                 d.replace("Target=\"worksheets/", "Target=\"/xl/worksheets/")
                     .replace("Target=\"sharedStrings", "Target=\"/xl/sharedStrings")
                     .replace("Target=\"styles", "Target=\"/xl/styles");
         }},
        {"strict namespace", "libreoffice_mappe.xlsx",
         [&](const QString& n, QByteArray& d) {
             // Sheets and relationship files are changed together, since the namespace of the
             // elements stands in the former and the relationship types in the latter.
             if (n.endsWith(u".xml") || n.endsWith(u".rels"))
                 d.replace("http://schemas.openxmlformats.org/spreadsheetml/2006/main", strictSs.toUtf8())
                     .replace("http://schemas.openxmlformats.org/officeDocument/2006/relationships",
                              "http://purl.oclc.org/ooxml/officeDocument/relationships");
         }},
        {"1904 dates", "gnumeric_mappe.xlsx",
         [](const QString& n, QByteArray& d) {
             // The 1904 date system starts 1462 days later. The flag is switched here and the
             // stored days are lowered to match: 45352 - 1462 = 43890. The reader must add the
             // difference again to arrive at the expected 45352.
             if (n == u"xl/workbook.xml")
                 d.replace("date1904=\"0\"", "date1904=\"1\"");
             if (n == u"xl/worksheets/sheet1.xml")
                 d.replace("<v>45352</v>", "<v>43890</v>").replace("<v>45353</v>", "<v>43891</v>");
         }},
        {"markup compatibility and extensions", "libreoffice_mappe.xlsx",
         [](const QString& n, QByteArray& d) {
             // Puts cell Z9 into a compatibility block before the sheet data and Z8 into an
             // extension after it. Their element names look like ordinary cells, but a reader must
             // take cells from the sheet data only.
             if (n == u"xl/worksheets/sheet1.xml")
                 d.replace("<sheetData>",
                           "<mc:AlternateContent><mc:Choice Requires=\"x14\"><c r=\"Z9\"><v>1</v></c>"
                           "</mc:Choice><mc:Fallback/></mc:AlternateContent><sheetData>")
                     .replace("</worksheet>", "<extLst><ext uri=\"{0}\"><x14:q xmlns:x14=\"urn:q\">"
                                              "<c r=\"Z8\"><v>2</v></c></x14:q></ext></extLst></worksheet>");
         }},
        {"a wrong dimension", "gnumeric_mappe.xlsx",
         [](const QString& n, QByteArray& d) {
             // The declared range covers 1048576 rows by 16384 columns, about 17 billion cells. A
             // reader that reserved space for it would run out of memory; the cells actually
             // present must decide.
             if (n == u"xl/worksheets/sheet1.xml")
                 d.replace("<dimension ref=\"A1:C6\"/>", "<dimension ref=\"A1:XFD1048576\"/>");
         }},
    };
    // The variants are written one after the other to the same file name, and each is read before
    // the next replaces it.
    for (const auto& [was, quelle, aendern] : faelle) {
        SCOPED_TRACE(was);
        ASSERT_TRUE(ZipUmschreiben(Daten + u'/' + QString::fromUtf8(quelle), pfad("v.xlsx"), aendern));
        TExcelMappe m;
        QString fehler;
        ASSERT_TRUE(ExcelMappeLesen(pfad("v.xlsx"), m, fehler)) << fehler.toStdString();
        QuelleErwarten(m, true);
        // Row 9 and row 8 of column 26 are Z9 and Z8 from the compatibility case. In the other
        // cases these cells do not exist either, so the check can stand for all of them.
        EXPECT_FALSE(m.blaetter[0].finde(9, 26) || m.blaetter[0].finde(8, 26));
    }
}

// LibreOffice's workbook made a macro workbook: a shared string in rich-text runs with a
// phonetic run, an escaped character, the second sheet very hidden and a macro project beside
// the sheets. It reads as its original; saved, it is a plain workbook without the macros.
TEST_F(WorkbookTest, MacroWorkbooksWithRichTextAndVeryHiddenSheetsRead)
{
    ASSERT_TRUE(ZipUmschreiben(
        Daten + QStringLiteral("/libreoffice_mappe.xlsx"), pfad("makro.xlsm"),
        [](const QString& n, QByteArray& d) {
            if (n == u"xl/sharedStrings.xml") {
                // Replacing a text that does not occur changes nothing and reports nothing. This
                // check makes the test fail if the fixture is ever regenerated with different
                // markup.
                EXPECT_TRUE(d.contains("<t xml:space=\"preserve\">alpha</t>"));
                // The runs "al" and "pha" must be joined to "alpha", which QuelleErwarten looks
                // for in A2. The phonetic text ARUFA is a reading aid and must not be added to the
                // value.
                d.replace("<t xml:space=\"preserve\">alpha</t>",
                          "<r><t>al</t></r><r><rPr><b/><sz val=\"11\"/></rPr><t>pha</t></r>"
                          "<rPh sb=\"0\" eb=\"2\"><t>ARUFA</t></rPh><phoneticPr fontId=\"1\"/>");
                // _x006D_ is the escape for the letter m and _x000D_ the one for a carriage
                // return, so the decoded text is "Summe" followed by a carriage return.
                d.replace("<t xml:space=\"preserve\">Summe</t>", "<t>Sum_x006D_e_x000D_</t>");
            }
            if (n == u"xl/workbook.xml") {
                EXPECT_TRUE(d.contains("state=\"visible\" r:id=\"rId3\""));
                d.replace("state=\"visible\" r:id=\"rId3\"", "state=\"veryHidden\" r:id=\"rId3\"");
            }
            // The content type of the main part is what declares a macro workbook, so the reader
            // has to find the workbook under this type as well.
            if (n == u"[Content_Types].xml")
                d.replace("application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml",
                          "application/vnd.ms-excel.sheet.macroEnabled.main+xml");
        },
        {{QStringLiteral("xl/vbaProject.bin"), QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8) + QByteArray(504, '\0')}}));
    TExcelMappe m;
    QString fehler;
    ASSERT_TRUE(ExcelMappeLesen(pfad("makro.xlsm"), m, fehler)) << fehler.toStdString();
    QuelleErwarten(m, true);
    EXPECT_EQ(Wert(m.blaetter[0], "A4"), QStringLiteral("Summe\r"));
    EXPECT_EQ(m.blaetter[1].sichtbarkeit, TExcelSichtbarkeit::SehrVerborgen);

    ASSERT_TRUE(ExcelMappeSchreiben(m, pfad("gespeichert.xlsx"), fehler)) << fehler.toStdString();
    // Saving builds a new file from the model instead of copying the old package, and the macro
    // project did not become part of the model.
    EXPECT_TRUE(ZipTeil(pfad("gespeichert.xlsx"), "xl/vbaProject.bin").isEmpty());
    TExcelMappe g;
    ASSERT_TRUE(ExcelMappeLesen(pfad("gespeichert.xlsx"), g, fehler)) << fehler.toStdString();
    QuelleErwarten(g, true);
    // The writer stores a very hidden sheet as an ordinary hidden one. It stays out of sight, but
    // the stronger degree does not survive saving.
    EXPECT_EQ(g.blaetter[1].sichtbarkeit, TExcelSichtbarkeit::Verborgen);
}

TEST_F(WorkbookTest, SharedFormulasMoveTheirRelativeReferences)
{
    // Only B1 carries the text of the shared formula; B2 to B4 name its group and must derive
    // theirs. In B2, A1 moves to A2 while $A$1 stays: 2*2 + 1 = 5. C4 is an array formula:
    // (1+2+3+4)*2 = 20.
    const QByteArray blatt =
        R"(<sheetData><row r="1"><c r="A1"><v>1</v></c><c r="B1"><f t="shared" ref="B1:B4" si="0">A1*2+$A$1</f><v>3</v></c></row>)"
        R"(<row r="2"><c r="A2"><v>2</v></c><c r="B2"><f t="shared" si="0"/><v>5</v></c></row>)"
        R"(<row r="3"><c r="A3"><v>3</v></c><c r="B3"><f t="shared" si="0"/><v>7</v></c></row>)"
        R"(<row r="4"><c r="A4"><v>4</v></c><c r="B4"><f t="shared" si="0"/><v>9</v></c>)"
        R"(<c r="C4"><f t="array" ref="C4">SUM(A1:A4*2)</f><v>20</v></c></row></sheetData>)";
    ASSERT_TRUE(ZipUmschreiben(Daten + "/gnumeric_mappe.xlsx", pfad("g.xlsx"),
                               [&](const QString& n, QByteArray& d) {
                                   // Cuts the old sheet data out and puts the new in its place.
                                   // The search text has no closing bracket, so an element with
                                   // attributes or an empty one is found as well; 12 is the length
                                   // of the closing tag.
                                   if (n == u"xl/worksheets/sheet2.xml")
                                       d = d.left(d.indexOf("<sheetData")) + blatt
                                           + d.mid(d.indexOf("</sheetData>") + 12);
                               }));
    TExcelMappe m;
    QString fehler;
    ASSERT_TRUE(ExcelMappeLesen(pfad("g.xlsx"), m, fehler)) << fehler.toStdString();
    const TExcelBlatt& b = m.blaetter[1];
    EXPECT_EQ(Wert(b, "B1"), "=A1*2+$A$1|3");
    EXPECT_EQ(Wert(b, "B2"), "=A2*2+$A$1|5");
    EXPECT_EQ(Wert(b, "B3"), "=A3*2+$A$1|7");
    EXPECT_EQ(Wert(b, "B4"), "=A4*2+$A$1|9");
    EXPECT_TRUE(b.finde(4, 3)->matrix);
    // Arguments are the shift in rows, then in columns. The sheet name 'A1', the string "B2" and
    // the function LOG10 look like references and must stay untouched, while the real references
    // each move by one.
    EXPECT_EQ(FormelVerschieben(QStringLiteral("SUM(A1:B2)+'A1'!C3+\"B2\"+LOG10(A1)"), 1, 1),
              "SUM(B2:C3)+'A1'!D4+\"B2\"+LOG10(B2)");
    // One row up from row 1 leaves the sheet. A1 and $B1 have a relative row and become #REF!; B$1
    // fixes its row and is not moved sideways, so it stays.
    EXPECT_EQ(FormelVerschieben(QStringLiteral("A1-$B1+B$1"), -1, 0), "#REF!-#REF!+B$1");
}

TEST_F(WorkbookTest, RecalculationKnowsArithmeticRangesAndFiveFunctions)
{
    TExcelMappe m;
    m.blaetter.resize(2);
    // The blank in the name forces the quoted form 'Anderes Blatt'!A1 in the formula below.
    m.blaetter[1].name = QStringLiteral("Anderes Blatt");
    m.blaetter[1].zelle(1, 1) = {TExcelZelle::Art::Zahl, {}, false, 0, 10, {}, {}};
    TExcelBlatt& b = m.blaetter[0];
    b.name = QStringLiteral("B");
    b.zelle(1, 1) = {TExcelZelle::Art::Zahl, {}, false, 0, 1, {}, {}};
    b.zelle(2, 1) = {TExcelZelle::Art::Zahl, {}, false, 0, 2, {}, {}};
    // A text among numbers: functions over A1:A3 skip it, so the average is (1+2)/2 = 1.5 and the
    // count with the extra 5 is 3. Used directly as an operand, as in A3+1, it gives #VALUE!.
    b.zelle(3, 1) = {TExcelZelle::Art::Text, {}, false, 0, 0, QStringLiteral("x"), {}};
    // Every formula starts with the cached value 99. An expected 99 therefore means that the
    // recalculation left the cell alone, and any other value that it computed one. The empty cell
    // A9 counts as 0.
    const std::vector<std::pair<const char*, const char*>> faelle{
        {"=1+2", "3"},
        {"=SUM(A1:A3)", "3"},
        {"=AVERAGE(A1:A3)", "1.5"},
        {"=MIN(A1:A3,-4)", "-4"},
        {"=max(A1:A3)", "2"},
        {"=COUNT(A1:A3,5)", "3"},
        {"=2+3*(4-1)/2", "6.5"},
        {"=-A2*-3", "6"},
        {"=A1/0", "#DIV/0!"},
        {"=A3+1", "#VALUE!"},
        {"=A9+1", "1"},
        {"='Anderes Blatt'!A1*2", "20"},
        {"=C2+1", "5"},                 // a formula computed on demand (C2 = 4)
        {"=VLOOKUP(A1,A1:B3,2)", "99"}, // unknown: keeps its cached value
        {"=D3", "99"},                  // part of a cycle: keeps its cached value
        {"=1+", "99"},
    };
    // Cell C2 begins with a cached 0. If =C2+1 used that instead of the fresh result 1+3 = 4, it
    // would show 1 and not 5.
    b.zelle(2, 3) = {TExcelZelle::Art::Formel, TExcelZelle::Art::Zahl, false, 0, 0,
                     QStringLiteral("=A1+3"), {}};
    // D3 and D4 refer to each other. Following the references has to stop at the cycle instead of
    // recursing without end.
    b.zelle(3, 4) = {TExcelZelle::Art::Formel, TExcelZelle::Art::Zahl, false, 0, 99,
                     QStringLiteral("=D4"), {}};
    b.zelle(4, 4) = {TExcelZelle::Art::Formel, TExcelZelle::Art::Zahl, false, 0, 99,
                     QStringLiteral("=D3"), {}};
    // The cases go to F10 and downwards, outside the cells and ranges the formulas refer to, so no
    // case can become an input of another.
    for (std::size_t i = 0; i < faelle.size(); ++i)
        b.zelle(10 + int(i), 6) = {TExcelZelle::Art::Formel, TExcelZelle::Art::Zahl, false, 0, 99,
                                   QString::fromUtf8(faelle[i].first), {}};
    MappeNeuBerechnen(m);
    for (std::size_t i = 0; i < faelle.size(); ++i) {
        const TExcelZelle& z = *b.finde(10 + int(i), 6);
        // Errors are results too: #DIV/0! and #VALUE! are stored as text in ergebnis with
        // ergebnisArt no longer Zahl.
        const QString ist = z.ergebnisArt == TExcelZelle::Art::Zahl ? QString::number(z.zahl, 'g', 10)
                                                                   : z.ergebnis;
        EXPECT_EQ(ist, QString::fromUtf8(faelle[i].second)) << faelle[i].first;
    }
}

TEST_F(WorkbookTest, CellReferencesAreBoundedBySheetSize)
{
    int r = 0, c = 0;
    EXPECT_TRUE(ExcelAdresseLesen(u"XFD1048576", r, c));
    // The last cell of a sheet. Columns count in base 26 with A as 1: X=24, F=6, D=4 gives 24*676
    // + 6*26 + 4 = 16384.
    EXPECT_EQ(std::pair(r, c), std::pair(1048576, 16384));
    EXPECT_TRUE(ExcelAdresseLesen(u"$B$3", r, c));
    EXPECT_EQ(std::pair(r, c), std::pair(3, 2));
    // XFE1 and A1048577 lie one step beyond the last column and row, and A0 lies before the first.
    // The others have too many letters, lack a row or a column, are empty, or carry on after a
    // valid address.
    for (const char16_t* schlecht : {u"XFE1", u"A1048577", u"A0", u"ZZZZ1", u"B", u"3", u"", u"B2:"})
        EXPECT_FALSE(ExcelAdresseLesen(schlecht, r, c)) << QString::fromUtf16(schlecht).toStdString();
    TExcelRechteck b;
    // The corners may come in any order; the result is sorted to top left and bottom right, so
    // C3:A1 equals A1:C3.
    EXPECT_TRUE(ExcelBereichLesen(u"C3:A1", b));
    EXPECT_EQ(b, (TExcelRechteck{1, 1, 3, 3}));
    EXPECT_FALSE(ExcelBereichLesen(u"B2:", b));
    EXPECT_EQ(ExcelAdresse(1048576, 16384), "XFD1048576");
}

// A zip whose only entry claims 10 GB unpacked (zip64 sizes in its directory), 2 bytes packed.
QByteArray ZipMitRiesigemEintrag()
{
    const QByteArray name("xl/workbook.xml");
    // Zip fields are little-endian. The wider helpers are built on this one and write the low half
    // first.
    auto u16 = [](QByteArray& b, quint16 v) { b.append(char(v & 0xFF)).append(char(v >> 8)); };
    auto u32 = [&](QByteArray& b, quint32 v) { u16(b, quint16(v & 0xFFFF)); u16(b, quint16(v >> 16)); };
    auto u64 = [&](QByteArray& b, quint64 v) { u32(b, quint32(v)); u32(b, quint32(v >> 32)); };
    // The zip64 extra field: identifier 1, 16 bytes of content, then the unpacked size of
    // 10737418240 bytes and the packed size of 2, in this order.
    QByteArray extra;
    u16(extra, 1);
    u16(extra, 16);
    u64(extra, 10ULL << 30);
    u64(extra, 2);
    QByteArray z;
    u32(z, 0x04034b50);
    // Version 45 is the one that introduced zip64, and method 8 is deflate; flags, time and date
    // stay 0.
    for (quint16 v : {45, 0, 8, 0, 0})
        u16(z, v);
    u32(z, 0);
    // The largest 32-bit value in both size fields sends the reader to the extra field for the
    // real sizes. A reader that overlooked this would never see the 10 GB.
    u32(z, 0xFFFFFFFF);
    u32(z, 0xFFFFFFFF);
    u16(z, quint16(name.size()));
    u16(z, quint16(extra.size()));
    z += name + extra + QByteArray("\x03\x00", 2);
    // The directory starts behind the local header (30), the name (15), the extra field (20) and
    // the data (2), at offset 67. The end record must name exactly this position, so it is taken
    // before anything else is appended.
    const int zentral = int(z.size());
    u32(z, 0x02014b50);
    for (quint16 v : {45, 45, 0, 8, 0, 0})
        u16(z, v);
    u32(z, 0);
    u32(z, 0xFFFFFFFF);
    u32(z, 0xFFFFFFFF);
    u16(z, quint16(name.size()));
    u16(z, quint16(extra.size()));
    for (quint16 v : {0, 0, 0})
        u16(z, v);
    u32(z, 0);
    // The offset of the local header, 0 because the entry stands at the very start of the file.
    u32(z, 0);
    z += name + extra;
    // Taken before the end record is appended, since that does not count as part of the directory:
    // 46 + 15 + 20 = 81 bytes.
    const int groesse = int(z.size()) - zentral;
    u32(z, 0x06054b50);
    // Both disk numbers are 0, and the number of entries is given twice, for this disk and in
    // total.
    for (quint16 v : {0, 0, 1, 1})
        u16(z, v);
    u32(z, quint32(groesse));
    u32(z, quint32(zentral));
    u16(z, 0);
    return z;
}

TEST_F(WorkbookTest, HostileAndBrokenFilesAreRefusedWithTheirReason)
{
    const QString lo = Daten + "/libreoffice_mappe.xlsx";
    // Makes a copy of the LibreOffice fixture with one text replaced in one entry and returns its
    // path, so that a refusal can be put down to that change. It uses EXPECT because ASSERT
    // returns without a value and would not compile in a function that returns one.
    auto variante = [&](const QString& name, const char* teil, const QByteArray& alt, const QByteArray& neu) {
        EXPECT_TRUE(ZipUmschreiben(lo, pfad(name), [&](const QString& n, QByteArray& d) {
            if (n == QString::fromUtf8(teil)) {
                EXPECT_TRUE(d.contains(alt)) << teil << " " << alt.toStdString();
                d.replace(alt, neu);
            }
        }));
        return pfad(name);
    };
    // The file object is closed when the lambda ends, so the data is on disk before a reader opens
    // the returned path.
    auto schreiben = [&](const QString& name, const QByteArray& daten) {
        QFile f(pfad(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(daten);
        return pfad(name);
    };
    QFile loDatei(lo);
    ASSERT_TRUE(loDatei.open(QIODevice::ReadOnly));
    const QByteArray loBytes = loDatei.readAll();
    QFile xlw(Daten + "/xlwt_mappe.xls");
    ASSERT_TRUE(xlw.open(QIODevice::ReadOnly));
    QByteArray xlsBytes = xlw.readAll();
    // The code-page record (1200) becomes a FILEPASS record of the same length.
    const qsizetype codepage = xlsBytes.indexOf(QByteArray("\x42\x00\x02\x00\xb0\x04", 6));
    // indexOf returns -1 if the record is not there, and replacing at that position would not
    // produce the intended file.
    ASSERT_GT(codepage, 0);
    // The replacement has the same length, so nothing behind it shifts and the positions noted
    // elsewhere in the file stay valid. The first two bytes are the record type, the next two its
    // length of 2.
    xlsBytes.replace(codepage, 6, QByteArray("\x2f\x00\x02\x00\x00\x00", 6));
    // Not a complete container, just its signature, padding and the stream name EncryptionInfo in
    // UTF-16 with a zero after each letter, the way such files store names. That must be enough
    // for the reader to report encryption instead of a damaged file.
    QByteArray ole("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8);
    ole += QByteArray(1000, '\0');
    for (char c : QByteArray("EncryptionInfo"))
        ole.append(c).append('\0');
    ole += QByteArray(500, '\0');

    // Name of the case, the file, and a part of the message that must appear. The files are
    // written while the table is built. The text index 4000000000 does not fit a signed 32-bit
    // number, so it must not wrap round to something valid; the halved file has lost the zip
    // directory, which stands at the end.
    const std::vector<std::tuple<const char*, QString, const char*>> faelle{
        {"10 GB claimed", schreiben("bombe.xlsx", ZipMitRiesigemEintrag()), "Zip-Bombe"},
        {"DTD", variante("dtd.xlsx", "xl/worksheets/sheet1.xml", "<worksheet ",
                         "<!DOCTYPE w [<!ENTITY e \"x\">]><worksheet "), "DTD"},
        {"shared string index", variante("si.xlsx", "xl/worksheets/sheet1.xml",
                                         "<c r=\"A1\" s=\"0\" t=\"s\"><v>0</v>",
                                         "<c r=\"A1\" s=\"0\" t=\"s\"><v>4000000000</v>"), "Textindex"},
        {"style index", variante("xf.xlsx", "xl/worksheets/sheet1.xml", "<c r=\"A1\" s=\"0\"",
                                 "<c r=\"A1\" s=\"999\""), "Stilindex"},
        {"column beyond the sheet", variante("xfe.xlsx", "xl/worksheets/sheet1.xml", "<c r=\"A1\"",
                                             "<c r=\"XFE1\""), "XFE1"},
        {"row beyond the sheet", variante("zeile.xlsx", "xl/worksheets/sheet1.xml", "<c r=\"A1\"",
                                          "<c r=\"A1048577\""), "A1048577"},
        {"a row claiming 10^9", variante("1e9.xlsx", "xl/worksheets/sheet1.xml", "<row r=\"1\"",
                                         "<row r=\"1000000000\""), "1000000000"},
        {"truncated", schreiben("halb.xlsx", loBytes.left(loBytes.size() / 2)), "keine Excel"},
        {"encrypted xlsx", schreiben("geheim.xlsx", ole), "verschlüsselt"},
        {"encrypted xls", schreiben("geheim.xls", xlsBytes), "verschlüsselt"},
        {"not an xls", schreiben("text.xls", QByteArray("Name;Wert\r\n")), "keine Excel-97-2003-Arbeitsmappe"},
    };
    for (const auto& [was, datei, grund] : faelle) {
        SCOPED_TRACE(was);
        TExcelMappe m;
        // The target starts with a sheet of its own. A failed read must leave it exactly as it
        // was, so a caller keeps the old workbook after an error.
        m.blaetter.resize(1);
        m.blaetter[0].name = QStringLiteral("vorher");
        QString fehler;
        EXPECT_FALSE(ExcelMappeLesen(datei, m, fehler));
        EXPECT_TRUE(fehler.contains(QString::fromUtf8(grund))) << fehler.toStdString();
        ASSERT_EQ(m.blaetter.size(), 1u);
        EXPECT_EQ(m.blaetter[0].name, "vorher");
    }
    // The limits themselves: fewer entries or smaller entries than the file has.
    TExcelMappe m;
    QString fehler;
    // Three entries are allowed while the size limits are wide, up to 1 GiB per entry, so the
    // number of entries must be what stops the read.
    EXPECT_FALSE(XlsxMappeLesen(lo, m, fehler, TExcelLeseGrenzen{3, 1 << 30, 1LL << 31, 1000}));
    EXPECT_TRUE(fehler.contains("zu viele Einträge")) << fehler.toStdString();
    // The reverse: 100 entries are enough for this file, but an entry may have no more than 500
    // bytes, so the size has to be the reason.
    EXPECT_FALSE(XlsxMappeLesen(lo, m, fehler, TExcelLeseGrenzen{100, 500, 1LL << 31, 1000}));
    EXPECT_TRUE(fehler.contains("Zip-Bombe")) << fehler.toStdString();
}

TEST_F(WorkbookTest, DateFormatsAreRecognised)
{
    // Square brackets need care: [h] counts elapsed hours and makes a time format, while [$-407]
    // merely names a language and leaves the decision to the rest of the code.
    for (const char* code : {"yyyy-mm-dd", "dd.mm.yyyy", "h:mm", "[h]:mm:ss", "[$-407]d. mmmm yyyy",
                             "mm-dd-yy"})
        EXPECT_TRUE(ZahlformatIstDatum(QString::fromUtf8(code))) << code;
    // Letters that look like date parts but are none: the m in quotes is literal text, and the d
    // in [Red] belongs to a colour.
    for (const char* code : {"", "General", "0.00", "#,##0 \"m\"", "[Red]0.0", "0.00E+00", "@"})
        EXPECT_FALSE(ZahlformatIstDatum(QString::fromUtf8(code))) << code;
    // Files may give a built-in format by number without spelling out its code. Number 14 has to
    // yield a code that the list above recognises as a date.
    EXPECT_EQ(EingebautesZahlformat(14), "mm-dd-yy");
}

} // namespace
