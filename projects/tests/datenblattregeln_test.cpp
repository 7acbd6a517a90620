// Rules of the data-sheet frame: references of the reference box, selection size, zoom bounds
// and steps, the save name and overwrite rules, typed cell texts and the sheet print layout.
#include "datenblattregeln.h"
#include "excelformel.h"
#include "formatkopie.h"
#include "kxvframe.h"

#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

TEST(DatenblattRegeln, ReferencesOfTheReferenceBox)
{
    using A = TBlattBezug::Art;
    struct Fall {
        const char* text;
        A art;
        TExcelRechteck r;
    };
    // Corners are put in order, so "E:C" gives columns 3 to 5 and "$B$2:A1" gives A1:B2. Case,
    // dollar signs and outer blanks do not matter. Whole columns span all rows, and whole rows
    // span all columns.
    const Fall faelle[] = {
        {"B3", A::Zelle, {3, 2, 3, 2}},
        {" b3 ", A::Zelle, {3, 2, 3, 2}},
        {"C", A::Spalten, {1, 3, ExcelMaxZeilen, 3}},
        {"3", A::Zeilen, {3, 1, 3, ExcelMaxSpalten}},
        {"A1:B2", A::Bereich, {1, 1, 2, 2}},
        {"$B$2:A1", A::Bereich, {1, 1, 2, 2}},
        {"E:C", A::Spalten, {1, 3, ExcelMaxZeilen, 5}},
        {"5:3", A::Zeilen, {3, 1, 5, ExcelMaxSpalten}},
        {"XFD1048576", A::Zelle, {ExcelMaxZeilen, ExcelMaxSpalten, ExcelMaxZeilen, ExcelMaxSpalten}},
    };
    for (const Fall& f : faelle) {
        TBlattBezug b;
        ASSERT_TRUE(BlattBezugLesen(QString::fromUtf8(f.text), b)) << f.text;
        EXPECT_EQ(b.art, f.art) << f.text;
        EXPECT_EQ(b.bereich, f.r) << f.text;
    }
    // These cover a column past XFD, row 0, a row past 1048576, a missing half, a cell mixed with
    // a column, three parts, and stray characters or blanks inside a reference.
    for (const char* falsch : {"", "ZZZZ1", "XFE1", "A0", "A1048577", "B2:", ":B2", "A1:C", "A1:B2:C3",
                               "1A", "A1x", "A-1", "A1.5", "A 1"}) {
        TBlattBezug b;
        // The preset 7s show that a refused text leaves the target alone, so a caller keeps its
        // previous reference when the input is wrong.
        b.bereich = {7, 7, 7, 7};
        EXPECT_FALSE(BlattBezugLesen(QString::fromUtf8(falsch), b)) << falsch;
        EXPECT_EQ(b.bereich, (TExcelRechteck{7, 7, 7, 7})) << "unchanged for " << falsch;
    }
}

TEST(DatenblattRegeln, SelectionSizeAndZoom)
{
    EXPECT_EQ(AuswahlGroesseText(3, 2), "3Rx2C");
    EXPECT_EQ(AuswahlGroesseText(5, 3), "5Rx3C");
    // Both counts are capped at the size of a sheet, rows first and then columns.
    EXPECT_EQ(AuswahlGroesseText(2000000, 20000), "1048576Rx16384C");

    for (const auto& [position, erwartet] : std::vector<std::pair<long long, int>>{
             {-5, 45}, {0, 45}, {44, 45}, {45, 45}, {100, 100}, {400, 400}, {401, 400}, {1000000000, 400}})
        EXPECT_EQ(ZoomBegrenzen(position), erwartet) << position;

    // Up to 400: "Vergrößern" goes off there; "100%" enables it again.
    TZoomZustand z{390, true, true};
    // One step is ten, so 390 lands exactly on the bound and the command switches itself off. The
    // state is passed in and handed back, so the caller has to keep the result.
    z = ZoomBefehlAusfuehren(z, TZoomBefehl::Vergroessern);
    EXPECT_EQ(z.zoom, 400);
    EXPECT_FALSE(z.vergroessernAn);
    EXPECT_TRUE(z.verkleinernAn);
    z = ZoomBefehlAusfuehren(z, TZoomBefehl::Vergroessern);
    EXPECT_EQ(z.zoom, 400);
    z = ZoomBefehlAusfuehren(z, TZoomBefehl::Hundert);
    EXPECT_EQ(z.zoom, 100);
    EXPECT_TRUE(z.vergroessernAn);
    EXPECT_TRUE(z.verkleinernAn);
    // Down to 45 from 52: one step stops at the bound.
    z = ZoomBefehlAusfuehren({52, false, true}, TZoomBefehl::Verkleinern);
    // 52 less ten would be 42, below the lower bound, so the result is 45.
    EXPECT_EQ(z.zoom, 45);
    EXPECT_FALSE(z.verkleinernAn);
    EXPECT_TRUE(z.vergroessernAn);
    z = ZoomBefehlAusfuehren(z, TZoomBefehl::Vergroessern);
    // A step adds ten to the current value and does not snap to round numbers, hence 55 and not
    // 50.
    EXPECT_EQ(z.zoom, 55);
    EXPECT_TRUE(z.verkleinernAn);
}

// A frame that overrides nothing of the zoom interface.
class TOhneZoom : public TKXVFrame {};

TEST(DatenblattRegeln, ZoomBaseAnswersHundredAndSupport)
{
    TOhneZoom f;
    int gemeldet = 0;
    f.OnUpdateContentZoomState = [&] { ++gemeldet; };
    EXPECT_EQ(f.GetContentZoomPosition(), 100);
    EXPECT_TRUE(f.IsContentZoomSupport());
    // The base class ignores the new position. The count of one further down also shows that this
    // call does not report a state change.
    f.SetContentZoomPosition(250);
    EXPECT_EQ(f.GetContentZoomPosition(), 100);
    f.DoUpdateContentZoomState();
    EXPECT_EQ(gemeldet, 1);
}

TEST(DatenblattRegeln, SaveNamesAndOverwriteQuestion)
{
    struct Fall {
        const char* gewaehlt;
        const char* datei;
        bool xls;
    };
    // The ending is compared without regard to case and just the last one is replaced, so
    // "a.b.xls" becomes "a.b.xlsx". A name that already ends in xlsx keeps its spelling. The flag
    // is set for xls and not for csv or a missing ending.
    for (const Fall& f : {Fall{"/d/Mappe.XLS", "/d/Mappe.xlsx", true}, Fall{"/d/a.b.xls", "/d/a.b.xlsx", true},
                          Fall{"/d/x.csv", "/d/x.xlsx", false}, Fall{"/d/y.xlsx", "/d/y.xlsx", false},
                          Fall{"/d/Y.XLSX", "/d/Y.XLSX", false}, Fall{"/d/Mappe", "/d/Mappe.xlsx", false},
                          Fall{"rel.xls", "rel.xlsx", true}}) {
        const TSpeicherName n = SpeicherNameBestimmen(QString::fromUtf8(f.gewaehlt));
        EXPECT_EQ(n.datei, QString::fromUtf8(f.datei)) << f.gewaehlt;
        EXPECT_EQ(n.xlsUmgeleitet, f.xls) << f.gewaehlt;
    }
    EXPECT_TRUE(XlsUmgeleitetText("/d/M.xls", "/d/M.xlsx").contains("/d/M.xlsx"));

    // Without a current file name the question is asked. It is skipped when both paths mean the
    // same file, and "/d/../d" has to be resolved before comparing.
    EXPECT_TRUE(UeberschreibenFragen(QString(), "/d/a.xlsx"));
    EXPECT_FALSE(UeberschreibenFragen("/d/a.xlsx", "/d/a.xlsx"));
    EXPECT_FALSE(UeberschreibenFragen("/d/../d/a.xlsx", "/d/a.xlsx"));
    EXPECT_TRUE(UeberschreibenFragen("/d/a.xlsx", "/d/b.xlsx"));

    EXPECT_EQ(DateiFehltText("/d/m.xlsx"), "Datei:\r\n/d/m.xlsx\r\nexistiert nicht!");
    EXPECT_EQ(MappeNichtLesbarText("/d/m.xlsx", "Grund"),
              "Excel-Datei: \r\n/d/m.xlsx\r\nkann nicht geöffnet werden!\r\nGrund");
    // Just the fixed start and ending are checked; the middle of the name is left open.
    EXPECT_TRUE(QFileInfo(DockingIniDatei()).fileName().startsWith("XLS_FRM_"));
    EXPECT_TRUE(DockingIniDatei().endsWith(".INI"));
}

TEST(DatenblattRegeln, TypedTextsBecomeNumbersTextsAndFormulas)
{
    // The separator is global, so it is saved here and put back at the end. EXPECT carries on
    // after a failure and reaches that line; an ASSERT in this test would return early and leave
    // the comma set for later tests.
    const QChar dezimal = FormatKopie.DecimalSeparator;
    FormatKopie.DecimalSeparator = u',';
    TExcelMappe m;
    m.blaetter.resize(1);
    m.aktiv = 0;
    TExcelBlatt& b = m.blaetter[0];
    // This reference is used again after b1 has been created, so zelle must hand out references
    // that stay valid when more cells are added.
    TExcelZelle& a1 = b.zelle(1, 1);
    // A cell stores the index of its style and the sheet holds the style itself, so the style has
    // to be registered first.
    a1.stil = b.stilIndex([] {
        TExcelStil s;
        s.horizontal = TExcelAusrichtung::Zentriert;
        return s;
    }());
    ZelleAusEingabe(a1, "12,5", true);
    EXPECT_EQ(a1.art, TExcelZelle::Art::Zahl);
    EXPECT_DOUBLE_EQ(a1.zahl, 12.5);
    EXPECT_EQ(ZellenAnzeigeText(a1), "12,5");

    TExcelZelle& b1 = b.zelle(1, 2);
    ZelleAusEingabe(b1, "=1+2", true);
    EXPECT_EQ(b1.art, TExcelZelle::Art::Formel);
    // The formula needs a recalculation of the whole workbook before it has a result to show. The
    // display text is then the result, while the input text stays the formula.
    MappeNeuBerechnen(m);
    EXPECT_EQ(ZellenAnzeigeText(b1), "3");
    EXPECT_EQ(ZellenEingabeText(b1), "=1+2");
    // The braces come from the matrix flag and are not part of the stored formula text.
    b1.matrix = true;
    EXPECT_EQ(ZellenEingabeText(b1), "{=1+2}");

    // While the formula bar types, "=..." stays text; "=" alone is text too.
    TExcelZelle c1;
    ZelleAusEingabe(c1, "=1+2", false);
    EXPECT_EQ(c1.art, TExcelZelle::Art::Text);
    ZelleAusEingabe(c1, "=", true);
    EXPECT_EQ(c1.art, TExcelZelle::Art::Text);
    ZelleAusEingabe(c1, "Wert 7", true);
    EXPECT_EQ(ZellenAnzeigeText(c1), "Wert 7");

    // An empty text clears the value; the look stays.
    ZelleAusEingabe(a1, QString(), true);
    EXPECT_EQ(a1.art, TExcelZelle::Art::Leer);
    EXPECT_EQ(b.stil(a1).horizontal, TExcelAusrichtung::Zentriert);
    TExcelZelle w;
    w.art = TExcelZelle::Art::Wahr;
    w.zahl = 1;
    EXPECT_EQ(ZellenAnzeigeText(w), "WAHR");
    FormatKopie.DecimalSeparator = dezimal;
}

TEST(DatenblattRegeln, PrintLayoutTakesThePrintAreaOrTheUsedBlock)
{
    TExcelBlatt b;
    // Each cell holds its own address as text, so the list of printed texts shows directly which
    // cells reached a page and in what order.
    for (int z = 1; z <= 3; ++z)
        for (int s = 1; s <= 4; ++s)
            ZelleAusEingabe(b.zelle(z, s), ExcelAdresse(z, s), false);
    const TBlattDruckMasse gross{2000, 3000, 20, 10};
    // Other drawing operations on the page are skipped, so the comparison depends on the cell
    // texts alone.
    const auto texte = [](const TDruckSeite& seite) {
        QStringList t;
        for (const TDruckOperation& o : seite)
            if (o.art == TDruckOperation::Art::ZellText)
                t << o.text;
        return t;
    };
    // The given area takes precedence over the used block, so column D is missing although it is
    // filled. Texts come row by row.
    const auto bereich = BlattDruckLayout(b, TExcelRechteck{1, 1, 3, 3}, gross);
    ASSERT_EQ(bereich.size(), 1u);
    EXPECT_EQ(texte(bereich[0]), QStringList({"A1", "B1", "C1", "A2", "B2", "C2", "A3", "B3", "C3"}));

    ASSERT_TRUE(GenutzterBereich(b).has_value());
    EXPECT_EQ(*GenutzterBereich(b), (TExcelRechteck{1, 1, 3, 4}));
    EXPECT_EQ(texte(BlattDruckLayout(b, std::nullopt, gross)[0]).size(), 12);

    // A page two columns wide: strips of columns, each on its own page; a hidden column is left out.
    const int spalte = int(std::lround((8.43 + 0.7) * 10));
    // A column is 91 wide: (8.43 + 0.7) * 10 = 91.3, rounded. The page is 187 wide and holds two
    // columns, 182, but not three, 273, so C and D move to the second page.
    const auto streifen = BlattDruckLayout(b, std::nullopt, {2 * spalte + 5, 3000, 20, 10});
    ASSERT_EQ(streifen.size(), 2u);
    EXPECT_EQ(texte(streifen[1]), QStringList({"C1", "D1", "C2", "D2", "C3", "D3"}));
    // The hidden column takes up no width either, so C moves up beside A on the first page.
    b.verborgeneSpalten.insert(2);
    EXPECT_EQ(texte(BlattDruckLayout(b, std::nullopt, {2 * spalte + 5, 3000, 20, 10})[0]),
              QStringList({"A1", "C1", "A2", "C2", "A3", "C3"}));
    // An empty sheet yields no page at all, so a caller has to check before taking the first one.
    EXPECT_TRUE(BlattDruckLayout(TExcelBlatt{}, std::nullopt, gross).empty());
}

} // namespace
