// The result-table frame offscreen: creation and naming, header drawing rule, clicks, the row
// count prompt, the table text file round trip through the frame, and the Excel paste caps.

#include "ergebnistabelle.h"
#include "gridschalterframe.h"
#include "nachrichten.h"
#include "sortgrid.h"
#include "ui_fixture.h"

#include <QAction>
#include <QInputDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QToolBar>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>

namespace {

class GridSchalterFrameTest : public UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        form = std::make_unique<QWidget>();
        seite = new QWidget(form.get());
    }
    void TearDown() override
    {
        form.reset();
        TabellenBefehlDienst.zuruecksetzen();
        UiTest::TearDown();
    }
    void fuellen(TStringGridSchalterFrame& f, const std::vector<QStringList>& zeilen)
    {
        f.FrameTabelleInitialisieren(int(zeilen[0].size()), int(zeilen.size()), 0, 1);
        for (int r = 0; r < int(zeilen.size()); ++r)
            for (int c = 0; c < zeilen[r].size(); ++c)
                f.FrameStringGrid->setCells(c, r, zeilen[r][c]);
    }
    std::unique_ptr<QWidget> form;
    QWidget* seite = nullptr;
};

TEST_F(GridSchalterFrameTest, CreatorNamesFramesAndResetsTheirState)
{
    TStringGridSchalterFrame* erster = nullptr;
    GridSchalterFrameAnlegen("Kennwerte", erster, seite, false);
    ASSERT_NE(erster, nullptr);
    EXPECT_EQ(erster->objectName(), "GridSchalterFrameKennwerte");
    EXPECT_EQ(erster->GridIndexSpalte, -1);
    EXPECT_EQ(erster->Analysetext, "Kennwerte");
    EXPECT_EQ(erster->FrameStringGrid->FixedRows(), 1);
    EXPECT_FALSE(erster->PanelUnten->isVisibleTo(erster));
    EXPECT_FALSE(erster->Befehl("Zeilenwertekumulieren1")->isVisible());

    auto* zweiteSeite = new QWidget(form.get());
    TStringGridSchalterFrame* zweiter = nullptr;
    GridSchalterFrameMitMemoAnlegen("Kennwerte", zweiter, zweiteSeite);
    EXPECT_TRUE(zweiter->objectName().startsWith("GridSchalterFrame"));
    EXPECT_NE(zweiter->objectName(), erster->objectName());
    EXPECT_TRUE(zweiter->PanelUnten->isVisibleTo(zweiter));

    // The creator on an existing frame resets it and keeps the widget.
    erster->ZusatzoptionsText = "x";
    erster->GridIndexSpalte = 2;
    TStringGridSchalterFrame* wieder = erster;
    GridSchalterFrameAnlegen("Neu", wieder, seite, false);
    EXPECT_EQ(wieder, erster);
    EXPECT_TRUE(erster->ZusatzoptionsText.isEmpty());
    EXPECT_EQ(erster->GridIndexSpalte, -1);
    // Every command has its button or menu item.
    for (const char* n : {"ToolButton1", "ToolButton27", "ToolButton3", "ToolButton10", "ToolButton11",
                          "ToolButton18", "ToolButton23", "ToolButtonPP", "Sortierunganpassen1",
                          "Zeilenumbruch1", "ExceleinfuegenausZwischenablage1"})
        EXPECT_NE(erster->Befehl(n), nullptr) << n;
}

TEST_F(GridSchalterFrameTest, HeaderRowsAreCentredBeforeTheStartColumnAndTurnedFromThere)
{
    EXPECT_EQ(KopfzellenArt(0, 0, 1, 3), TKopfzellenArt::Zentriert);
    EXPECT_EQ(KopfzellenArt(1, 0, 1, 3), TKopfzellenArt::Zentriert);
    EXPECT_EQ(KopfzellenArt(2, 0, 1, 3), TKopfzellenArt::Vertikal);
    EXPECT_EQ(KopfzellenArt(2, 1, 1, 3), TKopfzellenArt::Normal);
    EXPECT_EQ(KopfzellenArt(0, 0, 0, 0), TKopfzellenArt::Normal);
}

TEST_F(GridSchalterFrameTest, ClicksPublishTheKeyCellOrTheNotice)
{
    EXPECT_EQ(KlickNachricht(-1, 0, 1, 3), 1060);
    EXPECT_EQ(KlickNachricht(1, 0, 1, 3), 0) << "the header row publishes nothing";
    EXPECT_EQ(KlickNachricht(1, 2, 1, 3), 1199);
    EXPECT_EQ(KlickNachricht(5, 2, 1, 3), 0);

    TStringGridSchalterFrame* f = nullptr;
    GridSchalterFrameAnlegen("T", f, seite, false);
    fuellen(*f, {{"Nr", "Name"}, {"1", "Weibull"}, {"2", "Normal"}});
    std::vector<Word> gesendet;
    AlleFensterPort.installieren([&](Word n) { gesendet.push_back(n); });
    f->IndexSpalteSetzen(1);
    f->FrameStringGrid->clicked(f->FrameStringGrid->model()->index(2, 0));
    ASSERT_EQ(gesendet.size(), 1u);
    EXPECT_EQ(gesendet[0], 1199);
    EXPECT_EQ(NachrichtZellWert, "Normal");
    AlleFensterPort.zuruecksetzen();
}

TEST_F(GridSchalterFrameTest, AlignmentOutsideOneToThreeChangesNothing)
{
    TStringGridSchalterFrame* f = nullptr;
    GridSchalterFrameAnlegen("T", f, seite, false);
    f->ZelleausrichtungAnpassen(3);
    f->ZelleausrichtungAnpassen(0);
    f->ZelleausrichtungAnpassen(4);
    EXPECT_EQ(f->FrameStringGrid->AlignmentHorz(), TAlignment::taRightJustify);
    f->ZelleausrichtungAnpassen(2);
    EXPECT_EQ(f->FrameStringGrid->AlignmentHorz(), TAlignment::taCenter);
}

TEST_F(GridSchalterFrameTest, RowCountPromptGivesOneDataRowForOne)
{
    TStringGridSchalterFrame* f = nullptr;
    GridSchalterFrameAnlegen("T", f, seite, false);
    fuellen(*f, {{"a"}, {"1"}, {"2"}, {"3"}});
    fuehren([](QDialog& d) {
        auto edits = d.findChildren<QLineEdit*>();
        ASSERT_FALSE(edits.isEmpty());
        edits.first()->setText("1");
        d.accept();
    });
    f->Befehl("ToolButton25")->trigger();
    EXPECT_EQ(f->FrameStringGrid->RowCount(), 2);
}

TEST_F(GridSchalterFrameTest, SumRowsAndParetoWorkOnTheGrid)
{
    TStringGridSchalterFrame* f = nullptr;
    GridSchalterFrameAnlegen("T", f, seite, false);
    fuellen(*f, {{"Teil", "K"}, {"a", "2"}, {"b", ""}, {"c", "4"}});
    f->GridSummenbildung(false, 0);
    EXPECT_EQ(f->FrameStringGrid->RowCount(), 6);
    EXPECT_EQ(f->FrameStringGrid->Cells(1, 4), "6");
    EXPECT_EQ(f->FrameStringGrid->Cells(1, 5), "3");
    EXPECT_EQ(f->WertInSpalteSuchen("C", 0), 3);
}

TEST_F(GridSchalterFrameTest, CancelledOpenEmptiesTheExtraText)
{
    TStringGridSchalterFrame* f = nullptr;
    GridSchalterFrameAnlegen("T", f, seite, false);
    f->ZusatzoptionsText = "Optionen";
    fuehren([](QDialog& d) { d.reject(); });
    f->GridTextdateiLesen();
    EXPECT_TRUE(f->ZusatzoptionsText.isEmpty());
}

TEST_F(GridSchalterFrameTest, HiddenCommandsFollowTheSwitches)
{
    TStringGridSchalterFrame* f = nullptr;
    GridSchalterFrameAnlegen("T", f, seite, false);
    f->AnalyseSchalterAusblenden();
    EXPECT_FALSE(f->Befehl("ToolButton26")->isVisible());
    EXPECT_TRUE(f->Befehl("ToolButton3")->isVisible());
    f->SpeicherSchalterAusblenden();
    EXPECT_FALSE(f->Befehl("ToolButton10")->isVisible());
    f->SchalterWechsel(false);
    EXPECT_FALSE(f->GridSchalterToolBar->isVisibleTo(f));
    f->KumulationAktivieren(1, 0, 0);
    EXPECT_TRUE(f->Befehl("Zeilenwertekumulieren1")->isVisible());
}

} // namespace
