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
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QStatusBar>
#include <QTabBar>
#include <QTemporaryDir>
#include <memory>

namespace {

const QString Daten = QStringLiteral(REPORTS_TESTDATEN);

class FlexelFrameTest : public ProjekteTest {
protected:
    void SetUp() override
    {
        ProjekteTest::SetUp();
        ASSERT_TRUE(ordner.isValid());
        attrappen = std::make_unique<DienstAttrappen>();
        Ruhemodus = false;
        eltern = std::make_unique<QWidget>();
        eltern->resize(1100, 600);
        f = FlexelFrameAnlegen(eltern.get(), true);
    }
    void TearDown() override
    {
        eltern.reset();
        DateiverweisDialog.zuruecksetzen();
        attrappen.reset();
        ProjekteTest::TearDown();
    }
    QStringList Meldungen() const
    {
        QStringList m;
        for (const auto& b : attrappen->boxen)
            m << b.text;
        return m;
    }
    QString Gitter(int spalte, int zeile) const { return f->SheetData->Cells(spalte, zeile); }

    QTemporaryDir ordner;
    std::unique_ptr<DienstAttrappen> attrappen;
    std::unique_ptr<QWidget> eltern;
    TKXVFlexelFrame* f = nullptr;
};

TEST_F(FlexelFrameTest, LoadsTheWorkbookAndShowsItsActiveSheetFormatted)
{
    EXPECT_TRUE(f->objectName().startsWith("Flexelframe"));
    EXPECT_TRUE(f->XLSEditorAktiv);
    EXPECT_TRUE(f->PanelAnalyse->isHidden());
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
    EXPECT_EQ(f->SheetData->RowCount(), 7);
    EXPECT_EQ(f->SheetData->ColCount(), 4);
    EXPECT_EQ(Gitter(1, 1), "Name");
    EXPECT_EQ(Gitter(2, 2), "1,5"); // the program's decimal separator
    EXPECT_EQ(Gitter(3, 2), "2024-03-01");
    EXPECT_EQ(Gitter(2, 4), "3,5");
    EXPECT_EQ(Gitter(0, 6), "6");
    EXPECT_EQ(Gitter(3, 0), "3");
    EXPECT_EQ(f->ReadCellText(2, 2), "2024-03-02");
    EXPECT_EQ(f->ReadCellText(-1, 2), "");
    // the cell display follows the selection
    f->SheetData->setCurrentCell(2, 4);
    EXPECT_EQ(f->Panel1->text(), "Spalte 2 Zeile 4");
    EXPECT_EQ(f->SheetName->text(), "Daten");
    EXPECT_EQ(f->FmtBox->text(), "3,5");
    EXPECT_EQ(f->EditFormel->text(), "=B2+B3");

    EXPECT_TRUE(f->TabSeitenAuswahl("zweites BLATT"));
    EXPECT_EQ(Gitter(1, 1), "42");
    EXPECT_EQ(f->ExcelRowcount(), 2);
    EXPECT_FALSE(f->TabSeitenAuswahl("Drittes"));
    EXPECT_EQ(f->PageIndexAbfragen(), 0);
    EXPECT_EQ(Gitter(1, 1), "Name");

    f->SheetData->setCurrentCell(3, 2);
    f->SheetData->grab().save(QStringLiteral(DURMEX_TEST_AUSGABE "/flexelframe.png"));
}

} // namespace
