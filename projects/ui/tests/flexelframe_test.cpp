// The read-only workbook viewer offscreen on the Gnumeric workbook of the reports' test data:
// loading and the sheet tabs, formatted and raw values, the cell display and explanation, the
// column analysis, the messages without a workbook and for files the workbook layer refuses.
#include "projekte_fixture.h"

#include "dienstattrappen.h"
#include "excelformel.h"
#include "excelmappe.h"
#include "gridschalterframe.h"
#include "kxvflexelframe.h"
#include "meldung.h"
#include "sortgrid.h"
#include "stichprobendienste.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QStatusBar>
#include <QTabBar>
#include <QTemporaryDir>
#include <QToolButton>
#include <memory>

namespace {

// REPORTS_TESTDATEN is a string literal set by the build. The tests append "/gnumeric_mappe.xlsx"
// or ".xls" to it, so it must not end in a slash: the expected window title and ExcelFileName
// repeat the joined path character by character.
const QString Daten = QStringLiteral(REPORTS_TESTDATEN);

// Gives each test a new viewer frame under its own parent widget, with the program's services
// replaced by DienstAttrappen. The tests drive the frame through its public widgets and methods
// and read the outcome from the grid, the status bar and the recorded message boxes.
class FlexelFrameTest : public ProjekteTest {
protected:
    void SetUp() override
    {
        ProjekteTest::SetUp();
        // A fatal failure in SetUp skips the test body, so the tests may use f without checking it
        // for null.
        ASSERT_TRUE(ordner.isValid());
        // The replaced services come before the frame and go after it, so they are in place for
        // the frame's whole life.
        attrappen = std::make_unique<DienstAttrappen>();
        Ruhemodus = false;
        eltern = std::make_unique<QWidget>();
        eltern->resize(1100, 600);
        f = FlexelFrameAnlegen(eltern.get(), true);
    }
    void TearDown() override
    {
        // f is only borrowed and is never deleted here; it must not be used once its parent is
        // gone.
        eltern.reset();
        // The column analysis test installs a callback that captures this. It has to be removed
        // before the fixture object dies, or a later file dialog would call into a destroyed test.
        DateiverweisDialog.zuruecksetzen();
        attrappen.reset();
        ProjekteTest::TearDown();
    }
    // Returns the texts of the recorded boxes in the order they appeared. The list grows over a
    // test, so a test that wants to count from zero clears attrappen->boxen first.
    QStringList Meldungen() const
    {
        QStringList m;
        for (const auto& b : attrappen->boxen)
            m << b.text;
        return m;
    }
    // Takes the column first. Row 0 and column 0 hold the headings, so the indexes match Excel's
    // count from 1: cell B4 is Gitter(2, 4).
    QString Gitter(int spalte, int zeile) const { return f->SheetData->Cells(spalte, zeile); }

    QTemporaryDir ordner;
    std::unique_ptr<DienstAttrappen> attrappen;
    std::unique_ptr<QWidget> eltern;
    TKXVFlexelFrame* f = nullptr;
    // The installed file dialog reads dateiAntwort at the moment it is called, so a test can
    // change the answer without installing it again; dialogTitel receives the title and filter it
    // was asked with.
    QString dateiAntwort, dialogTitel;
};

TEST_F(FlexelFrameTest, LoadsTheWorkbookAndShowsItsActiveSheetFormatted)
{
    EXPECT_TRUE(f->objectName().startsWith("Flexelframe"));
    EXPECT_TRUE(f->XLSEditorAktiv);
    EXPECT_TRUE(f->PanelAnalyse->isHidden());
    // Without a workbook the row count is -1, which tells this state from an empty sheet, and
    // reading a cell gives an empty text instead of failing.
    EXPECT_EQ(f->ExcelRowcount(), -1);
    EXPECT_EQ(f->ReadCellText(0, 0), "");

    ASSERT_TRUE(f->ExcelDateiLaden(Daten + "/gnumeric_mappe.xlsx"));
    EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join('|').toStdString();
    EXPECT_EQ(f->ExcelFileName, Daten + "/gnumeric_mappe.xlsx");
    EXPECT_EQ(f->windowTitle(), "Aktueller Dateiname: " + Daten + "/gnumeric_mappe.xlsx");
    EXPECT_EQ(f->StatusBar->currentMessage(), f->ExcelFileName);
    ASSERT_EQ(f->Tabs->count(), 2);
    EXPECT_EQ(f->Tabs->tabText(0), "Daten");
    EXPECT_EQ(f->Tabs->tabText(1), "Zweites Blatt");
    EXPECT_EQ(f->CaptionAktuellesSheet(), "Daten");
    EXPECT_EQ(f->ExcelRowcount(), 6);
    EXPECT_EQ(f->ExcelColcount(), 3);
    // The grid is one larger than the sheet in both directions because of the heading row and
    // column: 6 rows and 3 columns give 7 and 4.
    EXPECT_EQ(f->SheetData->RowCount(), 7);
    EXPECT_EQ(f->SheetData->ColCount(), 4);
    EXPECT_EQ(Gitter(1, 1), "Name");
    EXPECT_EQ(Gitter(2, 2), "1,5"); // the program's decimal separator
    EXPECT_EQ(Gitter(3, 2), "2024-03-01");
    EXPECT_EQ(Gitter(2, 4), "3,5");
    EXPECT_EQ(Gitter(0, 6), "6");
    EXPECT_EQ(Gitter(3, 0), "3");
    // ReadCellText counts from 0, unlike the grid: (2, 2) is column C, row 3, the cell that the
    // grid has at (3, 3). A negative index gives an empty text.
    EXPECT_EQ(f->ReadCellText(2, 2), "2024-03-02");
    EXPECT_EQ(f->ReadCellText(-1, 2), "");
    // the cell display follows the selection
    f->SheetData->setCurrentCell(2, 4);
    EXPECT_EQ(f->Panel1->text(), "Spalte 2 Zeile 4");
    EXPECT_EQ(f->SheetName->text(), "Daten");
    EXPECT_EQ(f->FmtBox->text(), "3,5");
    EXPECT_EQ(f->EditFormel->text(), "=B2+B3");

    // The sheet name is compared without regard to case. An unknown name returns false and also
    // falls back to the first sheet, so the caller does not stay on the sheet shown before.
    EXPECT_TRUE(f->TabSeitenAuswahl("zweites BLATT"));
    EXPECT_EQ(Gitter(1, 1), "42");
    EXPECT_EQ(f->ExcelRowcount(), 2);
    EXPECT_FALSE(f->TabSeitenAuswahl("Drittes"));
    EXPECT_EQ(f->PageIndexAbfragen(), 0);
    // a click on a tab shows its sheet formatted
    f->ActionFormatValues->trigger();
    // The signal is emitted directly because tabBarClicked comes from a mouse click only; setting
    // the current index would not raise it.
    emit f->Tabs->tabBarClicked(1);
    EXPECT_EQ(f->CaptionAktuellesSheet(), "Zweites Blatt");
    EXPECT_EQ(Gitter(1, 2), "x");
    EXPECT_TRUE(f->ActionFormatValues->isChecked());
    EXPECT_EQ(f->StatusBar->currentMessage(), f->ExcelFileName);
    EXPECT_FALSE(f->TabSeitenAuswahl("Drittes"));
    EXPECT_EQ(f->PageIndexAbfragen(), 0);
    EXPECT_EQ(Gitter(1, 1), "Name");

}

TEST_F(FlexelFrameTest, RawValuesShowNumbersUnformattedAndDatesAsSerialDays)
{
    ASSERT_TRUE(f->ExcelDateiLaden(Daten + "/gnumeric_mappe.xlsx"));
    f->ActionFormatValues->trigger();
    EXPECT_FALSE(f->ActionFormatValues->isChecked());
    // Excel's serial day for 2024-03-01: 45292 is 2024-01-01, plus 31 days of January and 29 of
    // February gives 45352.
    EXPECT_EQ(Gitter(3, 2), "45352");
    EXPECT_EQ(Gitter(3, 3), "45353");
    EXPECT_EQ(Gitter(2, 2), "1,5");
    EXPECT_EQ(Gitter(2, 5), "3,5"); // a formula's value
    EXPECT_EQ(Gitter(1, 6), "Zusammen");
    f->ActionFormatValues->trigger();
    EXPECT_EQ(Gitter(3, 2), "2024-03-01");
    // the old binary format through the other reader shows the same
    ASSERT_TRUE(f->ExcelDateiLaden(Daten + "/gnumeric_mappe.xls"));
    EXPECT_EQ(Gitter(3, 2), "2024-03-01");
    // Called directly, BlattAnzeigen redraws the sheet raw without going through the action.
    f->BlattAnzeigen(false);
    EXPECT_EQ(Gitter(3, 2), "45352");
}

TEST_F(FlexelFrameTest, CellExplanations)
{
    // AnalizeFile takes the row first and counts from 1, the reverse of Gitter: (4, 2) is B4 and
    // (2, 3) is C2. Row 0 and row 7 lie outside the sheet's 6 rows. Each of the five calls leaves
    // exactly one box, the first of them because no workbook is loaded yet.
    f->AnalizeFile(1, 1);
    ASSERT_TRUE(f->ExcelDateiLaden(Daten + "/gnumeric_mappe.xlsx"));
    f->AnalizeFile(4, 2);
    f->AnalizeFile(2, 3);
    f->AnalizeFile(0, 2);
    f->AnalizeFile(7, 1);
    EXPECT_EQ(Meldungen(), QStringList({"Es ist noch keine Excel-Datei geladen wurden!",
                                        "Active sheet is \"Daten\"\nCell B4 contains the Formula: =B2+B3\n"
                                        "The result of the formula is a double: 3,5\n"
                                        "The value is displayed as: 3,5\n",
                                        "Active sheet is \"Daten\"\nCell C2 is a DateTime value: 2024-03-01\n"
                                        "The value is displayed as: 2024-03-01",
                                        "The selected cell is not valid.", "The selected cell is not valid."}));
    // the popup's action explains the grid's current cell
    attrappen->boxen.clear();
    f->SheetData->setCurrentCell(1, 2);
    f->ActionValueInCurrentCell->trigger();
    ASSERT_EQ(Meldungen().size(), 1);
    EXPECT_TRUE(Meldungen().first().contains("Cell A2 is a string: alpha\nIn html: <!DOCTYPE"));

    // a formula in B2 of a workbook written here
    TExcelMappe mappe;
    mappe.blaetter.resize(1);
    // The ampersand has to survive both the XML of the file, where it is escaped, and the tab
    // text, where Qt reads it as a shortcut mark. The caption and the search by name below must
    // see the plain name.
    mappe.blaetter[0].name = "Formeln & Co";
    mappe.aktiv = 0;
    // Each cell reference is filled before zelle is called again, so the test does not depend on a
    // reference outliving the next call.
    TExcelZelle& a1 = mappe.blaetter[0].zelle(1, 1);
    a1.art = TExcelZelle::Art::Zahl;
    a1.zahl = 2;
    TExcelZelle& b2 = mappe.blaetter[0].zelle(2, 2);
    // A formula cell carries its formula in text and its result in ergebnisArt and zahl. The
    // result is written by hand and has to agree with the formula: A1 is 2, times 10 is 20.
    b2.art = TExcelZelle::Art::Formel;
    b2.text = "=A1*10";
    b2.ergebnisArt = TExcelZelle::Art::Zahl;
    b2.zahl = 20;
    QString fehler;
    ASSERT_TRUE(ExcelMappeSchreiben(mappe, ordner.filePath("formel.xlsx"), fehler)) << fehler.toStdString();
    ASSERT_TRUE(f->ExcelDateiLaden(ordner.filePath("formel.xlsx")));
    attrappen->boxen.clear();
    f->AnalizeFile(2, 2);
    ASSERT_EQ(Meldungen().size(), 1);
    EXPECT_TRUE(Meldungen().first().contains("Cell B2 contains the Formula: =A1*10\n"
                                             "The result of the formula is a double: 20\n"))
        << Meldungen().first().toStdString();
    EXPECT_EQ(f->Fmla, "=A1*10");
    EXPECT_TRUE(Meldungen().first().startsWith("Active sheet is \"Formeln & Co\"\n"));
    EXPECT_EQ(f->CaptionAktuellesSheet(), "Formeln & Co");
    EXPECT_TRUE(f->TabSeitenAuswahl("formeln & co"));
}

TEST_F(FlexelFrameTest, ColumnAnalysisJoinsHeaderRowsWithoutDoubleBlanks)
{
    f->cxButton2->click();
    EXPECT_EQ(Meldungen(), QStringList{"Es ist noch keine Excel-Datei geladen wurden!"});
    ASSERT_TRUE(f->ExcelDateiLaden(Daten + "/gnumeric_mappe.xlsx"));
    f->CheckBox1->setChecked(true);
    EXPECT_FALSE(f->PanelAnalyse->isHidden());
    // rows 4 to 6: "Summe", an empty cell, "Zusammen" in column A; nothing in column C
    f->cxSpinEditersteKZ->setValue(4);
    f->cxSpinEditAnzahlKZ->setValue(3);
    f->cxButton2->click();
    // The pointer is used again after the second click, so the analysis must refill this grid and
    // not replace it.
    const TStringAlignGrid* g = f->MyStringGridSchalterFrameAnalyse->FrameStringGrid;
    // One heading row plus one row for each of the 3 sheet columns; a column without any header
    // text keeps its row.
    ASSERT_EQ(g->RowCount(), 4);
    ASSERT_EQ(g->ColCount(), 2);
    EXPECT_EQ(g->Cells(0, 0), "Spalte");
    EXPECT_EQ(g->Cells(1, 0), "Spaltenkopf");
    EXPECT_EQ(g->Cells(0, 1), "1");
    // The empty cell A5 adds neither text nor a blank, so one blank stands between the two words.
    EXPECT_EQ(g->Cells(1, 1), "Summe Zusammen");
    EXPECT_EQ(g->Cells(1, 2), "3,5 3,5");
    EXPECT_EQ(g->Cells(0, 3), "3");
    EXPECT_EQ(g->Cells(1, 3), "");
    // the first header row below 1 counts as 1, the count below 1 as 1
    f->cxSpinEditersteKZ->setValue(0);
    f->cxSpinEditAnzahlKZ->setValue(0);
    f->cxButton2->click();
    EXPECT_EQ(g->Cells(1, 1), "Name");
    EXPECT_EQ(g->Cells(1, 3), "Datum");

    dateiAntwort = Daten + "/gnumeric_mappe.xlsx";
    DateiverweisDialog.installieren([this](bool, const QString& titel, const QString& filter, const QString&,
                                           const QString&, Integer) {
        dialogTitel = titel + "|" + filter;
        return dateiAntwort;
    });
    EXPECT_TRUE(f->SheetLaden());
    EXPECT_EQ(dialogTitel, "Excel-Datei öffnen|'Excel files|*.xls;*.xlsx;*.xlsm|All files|*.*");
    // True gives the bare file name, false the full path.
    EXPECT_EQ(f->ReportTitelAbfrage(true), "gnumeric_mappe.xlsx- Reiter Daten");
    EXPECT_EQ(f->ReportTitelAbfrage(false), dateiAntwort + "- Reiter Daten");
    // A cancelled open changes nothing.
    const QString geladen = dateiAntwort;
    dateiAntwort.clear();
    EXPECT_FALSE(f->SheetLaden());
    EXPECT_EQ(f->ExcelFileName, geladen);
    EXPECT_EQ(f->ReportTitelAbfrage(false), geladen + "- Reiter Daten");

    f->TabSeitenAuswahl("Daten");
    f->SheetData->setCurrentCell(3, 2);
    eltern->show();
    // Lets Qt lay out and paint the shown window before the picture is taken. The result of save
    // is not checked, so the picture is for viewing and cannot fail the test.
    QApplication::processEvents();
    f->grab().save(QStringLiteral(DURMEX_TEST_AUSGABE "/flexelframe.png"));
}

TEST_F(FlexelFrameTest, RefusedWorkbooksKeepThePreviousDisplay)
{
    ASSERT_TRUE(f->ExcelDateiLaden(Daten + "/gnumeric_mappe.xlsx"));
    QFile kaputt(ordner.filePath("kaputt.xlsx"));
    ASSERT_TRUE(kaputt.open(QIODevice::WriteOnly));
    kaputt.write("kein Zip-Archiv");
    kaputt.close();
    const QString fehlt = ordner.filePath("fehlt.xls");
    for (const QString& datei : {kaputt.fileName(), fehlt}) {
        // Cleared in each round so that exactly two boxes are expected per file: first the reason
        // from the workbook layer, then the general message naming the file.
        attrappen->boxen.clear();
        EXPECT_FALSE(f->ExcelDateiLaden(datei));
        const QStringList m = Meldungen();
        ASSERT_EQ(m.size(), 2) << m.join('|').toStdString();
        EXPECT_FALSE(m.first().isEmpty()); // the reason
        EXPECT_EQ(m.last(), datei + "\r\nkann nicht geladen werden!");
        EXPECT_EQ(f->ExcelFileName, Daten + "/gnumeric_mappe.xlsx");
        EXPECT_EQ(Gitter(1, 1), "Name");
        EXPECT_EQ(f->Tabs->count(), 2);
        EXPECT_TRUE(f->SheetData->isVisibleTo(f));
    }
    // a cell far out: the grid shows the first rows only
    TExcelMappe weit;
    weit.blaetter.resize(1);
    weit.blaetter[0].name = "Weit";
    weit.aktiv = 0;
    // The values are matched to the members of TExcelZelle by position, so a member added or moved
    // there changes what these lists mean.
    weit.blaetter[0].zelle(1, 1) = TExcelZelle{TExcelZelle::Art::Text, {}, false, 0, 0, "oben", {}};
    weit.blaetter[0].zelle(ExcelMaxZeilen, ExcelMaxSpalten) = TExcelZelle{TExcelZelle::Art::Text, {}, false, 0, 0, "fern", {}};
    QString fehler;
    ASSERT_TRUE(ExcelMappeSchreiben(weit, ordner.filePath("weit.xlsx"), fehler)) << fehler.toStdString();
    ASSERT_TRUE(f->ExcelDateiLaden(ordner.filePath("weit.xlsx")));
    EXPECT_EQ(f->ExcelRowcount(), ExcelMaxZeilen);
    EXPECT_EQ(f->ExcelColcount(), ExcelMaxSpalten);
    EXPECT_EQ(f->SheetData->ColCount(), ExcelMaxSpalten + 1);
    // The product is formed in 64 bits because a full sheet would overflow an int. With the 16384
    // columns of the xlsx format, 122 grid rows by 16385 columns make 1998970 cells, and one more
    // row would pass 2000000; hence the 121 sheet rows in the status text.
    EXPECT_LE(f->SheetData->RowCount() * (long long)f->SheetData->ColCount(), 2000000);
    EXPECT_EQ(Gitter(1, 1), "oben");
    // The last row is not in the grid, so this text has to come from the workbook itself.
    EXPECT_EQ(f->ReadCellText(ExcelMaxSpalten - 1, ExcelMaxZeilen - 1), "fern");
    EXPECT_EQ(f->StatusBar->currentMessage(),
              ordner.filePath("weit.xlsx") + " (angezeigt: Zeile 1 bis 121 von 1048576)");

    // closing frees the workbook
    f->ExceldateiFreigeben();
    EXPECT_FALSE(f->ExcelDateiAktiv(false));
    EXPECT_EQ(f->ExcelColcount(), -1);
    EXPECT_FALSE(f->TabSeitenAuswahl("Daten"));
}

} // namespace
