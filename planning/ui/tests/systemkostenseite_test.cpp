// The pages "Systemkosten" and "Systemkosten-Matrix" offscreen on the real renewal kernels: the
// layout switches, a period and an interval planning, the refused entries, the stress columns,
// a system-cost file saved and loaded (and a damaged one), the matrix, and a look at the pages.
#include "dienstattrappen.h"
#include "erneuerungskerne.h"
#include "erneuerungsrechnung.h"
#include "ersatzteilframe.h"
#include "ersatzteilplanung.h"
#include "ersatzteilteilframes.h"
#include "grafrec.h"
#include "planung_fixture.h"
#include "planungui.h"
#include "radiogruppe.h"
#include "sortgrid.h"
#include "systemkostenseite.h"
#include "zahlentext.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Fixture for the two system-cost pages. It builds the whole spare-parts frame, because the page
// under test is created by it and shares fields such as KostenEdit and MittelwertCheckbox with it.
class SystemkostenSeiteTest : public PlanungTest {
protected:
    // Global planning state, graphic objects and kernels are prepared before the frame is created,
    // so the frame starts from known values whatever ran before.
    void SetUp() override {
        PlanungTest::SetUp();
        attrappen = std::make_unique<DienstAttrappen>();
        ErsatzteilPlanungZuruecksetzen();
        GrafikObjekteAnlegen();
        ErneuerungsRechnungFinalisieren();
        ErneuerungsKerneAnschliessen();
        // A status file left by an earlier run must be gone before the frame is built, or its
        // contents could replace the defaults the tests count on.
        QFile::remove(TErsatzteilDialogFrame::StatusSaveName());
        rahmen.reset(static_cast<TErsatzteilDialogFrame*>(ErsatzteilFrameErzeugen(nullptr, false)));
        // A fatal failure in SetUp keeps the test body from running, so the tests may use s
        // without checking it.
        ASSERT_NE(rahmen->SystemkostenSeite, nullptr);
        s = rahmen->SystemkostenSeite;
        rahmen->PageControl1->setCurrentWidget(rahmen->TabSheet3);
    }
    void TearDown() override {
        rahmen.reset();
        // Removed after the frame is gone, so that a file written during its lifetime does not
        // reach the next test.
        QFile::remove(TErsatzteilDialogFrame::StatusSaveName());
        ErsatzteilzahlKern.zuruecksetzen();
        ErneuerungsRechnungFinalisieren();
        GrafikObjekteFreigeben();
        ErsatzteilPlanungZuruecksetzen();
        attrappen.reset();
        PlanungUiZuruecksetzen();
        PlanungTest::TearDown();
    }
    // Two elements: a pump (exponential, lambda 0.001) and a bearing (Weibull 2, 1000).
    void Elemente() {
        // Cells are addressed column first, then row. Row 0 is the heading, so three rows hold two
        // elements.
        TStringAlignGrid* g = s->StringGrid4;
        g->setRowCount(3);
        const QStringList pumpe{"Pumpe", "2", "1", "0,001", "", "", "50"};
        // The distribution may be given by name or by number, and the last cell, the cost, is left
        // empty on purpose: a planning has to fill in both. The list must be as long as the
        // pump's, whose size bounds the loop.
        const QStringList lager{"Lager", "1", "Weibull", "2", "1000", "0", ""};
        for (int c = 0; c < pumpe.size(); ++c) {
            g->setCells(c, 1, pumpe[c]);
            g->setCells(c, 2, lager[c]);
        }
    }
    // The texts of the message boxes in the order they appeared. A test clears attrappen->boxen
    // before a step to see that step's boxes alone.
    QStringList Texte() const {
        QStringList t;
        for (const TMeldungsBox& b : attrappen->boxen)
            t << b.text;
        return t;
    }
    std::unique_ptr<DienstAttrappen> attrappen;
    std::unique_ptr<TErsatzteilDialogFrame> rahmen;
    // Borrowed from the frame, which owns the page; invalid once rahmen is reset.
    TSystemkostenSeite* s = nullptr;
};

} // namespace

TEST_F(SystemkostenSeiteTest, PeriodenUndIntervallplanung) {
    // The untouched table still has one empty element row, and that row is counted.
    EXPECT_EQ(s->Label13->text(), QStringLiteral("Elementeanzahl = 1"));
    EXPECT_EQ(s->StringGrid4->Cells(9, 0), QStringLiteral("Bemerkungen"));
    // The period layout first; the interval layout shows interest only for costs.
    EXPECT_FALSE(s->PeriodenPanel->isHidden());
    EXPECT_TRUE(s->IntervallPanel->isHidden());
    s->RadioGroup10->Knopf(1)->click();
    EXPECT_FALSE(s->IntervallPanel->isHidden());
    EXPECT_FALSE(s->CheckBoxZins->isHidden());
    s->RadioGroup9->Knopf(1)->click();
    EXPECT_TRUE(s->CheckBoxZins->isHidden());
    EXPECT_TRUE(s->ZinsGruppe->isHidden());

    Elemente();
    s->PlanperiodeBis->setText(QStringLiteral("500"));
    // This button runs the period planning although the interval layout is the one selected at
    // this point; the first memo line checked below confirms it.
    s->BitBtn3->click();
    EXPECT_EQ(Texte(), QStringList{"Berechnung beendet !"});
    TStringAlignGrid* g = s->StringGrid4;
    EXPECT_EQ(g->Cells(0, 0), QStringLiteral("Objekt"));
    // The name "Weibull" has been replaced by its number, and the empty cost cell by the general
    // value from KostenEdit.
    EXPECT_EQ(g->Cells(2, 2), QStringLiteral("2"));
    EXPECT_EQ(g->Cells(6, 2), rahmen->KostenEdit->text());
    EXPECT_EQ(g->Cells(0, 3), QStringLiteral("Gesamtsummen:"));
    EXPECT_GT(TextInZahl(g->Cells(7, 1)), 0);
    EXPECT_EQ(s->Label13->text(), QStringLiteral("Elementeanzahl = 2"));
    EXPECT_EQ(s->MemoZeilen().value(0), QStringLiteral("Periodenbezogene Planung"));
    // The page keeps the total as a number besides the text in the totals row; the tolerance
    // allows for the rounding of the text.
    EXPECT_NEAR(double(s->MatrixSummeT), double(TextInZahl(g->Cells(7, 3))), 1e-4);

    // The interval planning: 15 columns headed 1..15, parts of the pump (2 per object) at 1500.
    attrappen->boxen.clear();
    // With mean values the expected count follows from a formula and can be checked by hand.
    rahmen->MittelwertCheckbox->setChecked(true);
    s->JahresBitBtn->click();
    // The 10 columns of the period table plus 15 interval columns; asserted because column 24 is
    // read next.
    ASSERT_EQ(g->ColCount(), 25);
    EXPECT_EQ(g->Cells(0, 0), QStringLiteral("Objekt/Jahr[N]"));
    EXPECT_EQ(g->Cells(24, 0), QStringLiteral("15"));
    // 100 objects with 2 pumps each at rate 0.001 over 15 * 100 = 1500 give 100 * 2 * 0.001 * 1500
    // = 300. The column is cumulative: the last interval alone would give 20.
    EXPECT_NEAR(double(TextInZahl(g->Cells(24, 1))), 300, 1.5);
    EXPECT_TRUE(s->GrafikBtn->isEnabled());
    EXPECT_EQ(rahmen->MyMiNuFrame->NutzEdit->text(), QStringLiteral("0"));
    EXPECT_EQ(Texte(), QStringList{"Berechnung beendet !"});
    // A conversion factor that is no number is refused and changes nothing.
    attrappen->boxen.clear();
    s->Edit14->setText(QStringLiteral("hundert"));
    s->JahresBitBtn->click();
    EXPECT_EQ(Texte(), QStringList{"Ungültiges Intervall !"});
    EXPECT_EQ(g->ColCount(), 25);
    // A changed planning size disables the chart.
    s->RadioGroup8->Knopf(1)->click();
    // The chart belongs to the last calculation, so it is locked as soon as the settings no longer
    // match it.
    EXPECT_FALSE(s->GrafikBtn->isEnabled());
}

TEST_F(SystemkostenSeiteTest, StressspaltenUndFehlerzeilen) {
    Elemente();
    // The variant evaluation is triggered before any stress columns exist and has to answer with a
    // message.
    s->Befehl(QStringLiteral("ToolButton21"))->trigger();
    EXPECT_EQ(Texte(), QStringList{"Es existiert keine \nVariantenrechnung "});
    s->Befehl(QStringLiteral("ToolButton20"))->trigger();
    EXPECT_TRUE(s->stressok);
    // The stress variant widens the table from 10 to 19 columns, which stay through the
    // calculation until ToolButton22 takes them away again.
    ASSERT_EQ(s->StringGrid4->ColCount(), 19);
    s->StringGrid4->setCells(11, 1, QStringLiteral("2"));
    s->PlanperiodeBis->setText(QStringLiteral("500"));
    s->BitBtn3->click();
    EXPECT_EQ(s->StringGrid4->ColCount(), 19);
    // The stress factor 2 doubles the pump's rate: 0.001 * 2 = 0.002.
    EXPECT_EQ(s->StringGrid4->Cells(13, 1), QStringLiteral("0,002"));
    EXPECT_TRUE(s->MemoZeilen().contains(QStringLiteral("Verhältnis mittlere Kosten: 1")));
    s->Befehl(QStringLiteral("ToolButton22"))->trigger();
    EXPECT_EQ(s->StringGrid4->ColCount(), 10);
    // Rows with a remark go after the question.
    s->StringGrid4->setCells(3, 1, QStringLiteral("x"));
    s->BitBtn3->click();
    EXPECT_EQ(s->StringGrid4->Cells(9, 1), QStringLiteral("Ungültiger Parameter 1"));
    attrappen->boxen.clear();
    // The answer is queued before the command, since the question is asked while trigger() runs.
    attrappen->antworten = {MeldungsErgebnis::Ja};
    s->Befehl(QStringLiteral("ToolButton6"))->trigger();
    // The first box is the question, the second the count. value() yields an empty text if the
    // second is missing, so the test fails instead of crashing.
    EXPECT_EQ(Texte().value(1), QStringLiteral("Gelöschte Zeilen: 1"));
    // The remaining row moves up to take the place of the deleted one.
    EXPECT_EQ(s->StringGrid4->Cells(0, 1), QStringLiteral("Lager"));
    EXPECT_EQ(s->Label13->text(), QStringLiteral("Elementeanzahl = 1"));
}

TEST_F(SystemkostenSeiteTest, SystemkostenDateiSpeichernUndLaden) {
    Elemente();
    s->PlanperiodeBis->setText(QStringLiteral("500"));
    s->BitBtn3->click();
    QTemporaryDir dir;
    const QString pfad = dir.filePath(QStringLiteral("Kostenanalyse.SSK"));
    ASSERT_TRUE(s->SpeichernNach(pfad));
    QStringList vorher;
    // The table is flattened row by row, results and totals included, so the later comparison also
    // catches a changed number of rows or columns.
    for (int r = 0; r < s->StringGrid4->RowCount(); ++r)
        for (int c = 0; c < s->StringGrid4->ColCount(); ++c)
            vorher << s->StringGrid4->Cells(c, r);
    const QStringList memo = s->MemoZeilen();
    // Everything changed, then loaded back.
    s->TabelleKomplettLoeschen();
    s->Memo3->clear();
    // Each field gets a value that differs from the saved one, so a match after loading can only
    // come from the load.
    for (QLineEdit* e : {s->PlanperiodeBis, s->ObjektanzahlEdit, s->Edit14, s->Edit15, s->Edit5})
        e->setText(QStringLiteral("7"));
    ASSERT_TRUE(s->LadenVon(pfad));
    QStringList nachher;
    for (int r = 0; r < s->StringGrid4->RowCount(); ++r)
        for (int c = 0; c < s->StringGrid4->ColCount(); ++c)
            nachher << s->StringGrid4->Cells(c, r);
    EXPECT_EQ(nachher, vorher);
    EXPECT_EQ(s->MemoZeilen(), memo);
    EXPECT_EQ(s->PlanperiodeBis->text(), QStringLiteral("500"));
    EXPECT_EQ(s->ObjektanzahlEdit->text(), QStringLiteral("100"));
    EXPECT_EQ(s->Edit14->text(), QStringLiteral("100"));
    EXPECT_EQ(s->Edit15->text(), QStringLiteral("15"));
    EXPECT_EQ(s->Edit5->text(), QStringLiteral("Kostenanalyse"));
    EXPECT_EQ(s->Label13->text(), QStringLiteral("Elementeanzahl = 2"));

    // A damaged file: the message, the table as it was.
    const QString kaputt = dir.filePath(QStringLiteral("kaputt.SSK"));
    QFile f(kaputt);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The file opens and its lines are readable, so the refusal has to come from checking the
    // structure.
    f.write("Beschreibung\r\n1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n10\r\n99999\r\n0\r\na\r\n");
    // Closing flushes the buffer; without it the load could see an empty or partial file.
    f.close();
    attrappen->boxen.clear();
    EXPECT_FALSE(s->LadenVon(kaputt));
    EXPECT_EQ(Texte(), QStringList{"Ungültige Dateistruktur !"});
    // The structure has to be checked before the table and the fields are overwritten, or a failed
    // load would destroy the current work.
    EXPECT_EQ(s->StringGrid4->Cells(0, 1), QStringLiteral("Pumpe"));
    EXPECT_EQ(s->Edit5->text(), QStringLiteral("Kostenanalyse"));
}

TEST_F(SystemkostenSeiteTest, KostenmatrixUndBildschirm) {
    Elemente();
    s->Edit9->setText(QStringLiteral("0"));
    s->BitBtn10->click();
    EXPECT_EQ(Texte(), QStringList{"Ungültige Vorgaben für Planungsperiode !"});
    // The refused period leaves the matrix at its single starting column.
    EXPECT_EQ(s->StringGrid5->ColCount(), 1);
    s->Edit9->setText(QStringLiteral("100"));
    s->RadioGroup4->Knopf(2)->click();
    s->BitBtn10->click();
    // One column for the objects, five for the years and one for the sum, in that order.
    ASSERT_EQ(s->StringGrid5->ColCount(), 7);
    ASSERT_EQ(s->StringGrid5->RowCount(), 11);
    EXPECT_EQ(s->StringGrid5->Cells(0, 0), QStringLiteral("Objekte/Periode"));
    EXPECT_EQ(s->StringGrid5->Cells(1, 0), QStringLiteral("1.BJ"));
    EXPECT_EQ(s->StringGrid5->Cells(6, 0), QStringLiteral("Summe "));
    EXPECT_EQ(s->StringGrid5->FixedRows(), 1);
    // The matrix run leaves its last values in the period page's own input fields, which is why
    // the object count is set again before the next planning.
    EXPECT_EQ(s->ObjektanzahlEdit->text(), QStringLiteral("20000"));
    EXPECT_EQ(s->PlanperiodeBis->text(), QStringLiteral("0"));
    // One counting window over both clicks: the refused one opened none.
    EXPECT_EQ(attrappen->zaehlfenster.size(), 1u);

    // The pages as a user sees them: an interval planning of costs, and the matrix.
    s->ObjektanzahlEdit->setText(QStringLiteral("100"));
    s->RadioGroup10->Knopf(1)->click();
    s->JahresBitBtn->click();
    rahmen->resize(1500, 850);
    rahmen->show();
    // Pending layout and paint events are handled first, so the picture shows the finished page.
    // The pictures are for looking at: nothing is asserted on them.
    QApplication::processEvents();
    rahmen->grab().save(QStringLiteral(DURMEX_BAUORDNER "/systemkosten.png"));
    rahmen->PageControl1->setCurrentWidget(rahmen->TabSheet4);
    QApplication::processEvents();
    rahmen->grab().save(QStringLiteral(DURMEX_BAUORDNER "/systemkostenmatrix.png"));
}
