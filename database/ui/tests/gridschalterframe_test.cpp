// The result-table frame offscreen: creation and naming, header drawing rule, clicks, the row
// count prompt, the table text file round trip through the frame, and the Excel paste caps.

#include "ankreuzen.h"
#include "ausgabegrenzen.h"
#include "ausgabevorgabedlg.h"
#include "ergebnistabelle.h"
#include "filtersicherung.h"
#include "gridschalterframe.h"
#include "nachrichten.h"
#include "sortgrid.h"
#include "stichprobendienste.h"
#include "textcodec.h"
#include "ui_fixture.h"

#include <QAction>
#include <QFileDialog>
#include <QListWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QInputDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QToolBar>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Each test builds a frame through the creator functions, acts on it through its commands and
// methods, and checks cells, flags and written files. The fixture owns one form with a page on it,
// and deleting the form takes down the page and what hangs on it. Dialogs and messages run through
// replaceable hooks, so a test must install its handler before it triggers the command that needs
// it. The decisions on header cells and click messages are plain functions and are tested without
// a frame.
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
        // Handlers often capture locals of the test body by reference. Those are gone by now, so
        // the hooks are put back before another test could call one.
        TabellenBefehlDienst.zuruecksetzen();
        GrafikVorgabenZeigen.zuruecksetzen();
        DialogLauf.zuruecksetzen();
        UiTest::TearDown();
    }
    // The first row fixes the number of columns, so zeilen must not be empty and no row may be
    // longer than the first. Three rows of two texts give 2 columns and 3 rows, the head row
    // included. setCells takes the column before the row.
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
    // The form is never shown, so isVisible() would be false for every widget here. isVisibleTo()
    // asks whether the panel would show along with its parent; an action's isVisible() is its own
    // flag and needs no shown window.
    EXPECT_FALSE(erster->PanelUnten->isVisibleTo(erster));
    EXPECT_FALSE(erster->Befehl("Zeilenwertekumulieren1")->isVisible());

    auto* zweiteSeite = new QWidget(form.get());
    TStringGridSchalterFrame* zweiter = nullptr;
    GridSchalterFrameMitMemoAnlegen("Kennwerte", zweiter, zweiteSeite);
    EXPECT_TRUE(zweiter->objectName().startsWith("GridSchalterFrame"));
    // Both frames got the same title within one form, yet their object names must differ, or a
    // lookup by name could not tell them apart.
    EXPECT_NE(zweiter->objectName(), erster->objectName());
    EXPECT_TRUE(zweiter->PanelUnten->isVisibleTo(zweiter));

    // The creator on an existing frame resets it and keeps the widget.
    erster->ZusatzoptionsText = "x";
    erster->GridIndexSpalte = 2;
    // A null pointer makes the creator build a frame, a set one makes it reset that frame. The
    // copy shows that the pointer passed in is left alone.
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

TEST_F(GridSchalterFrameTest, TwoFramesKeepTheirOwnMemoTextsAcrossARestart)
{
    QTemporaryDir ordner;
    const QString datei = ordner.filePath("MainForm.SFI");
    std::unique_ptr<QWidget> fenster;
    TStringGridSchalterFrame* a = nullptr;
    TStringGridSchalterFrame* b = nullptr;
    // The window as a program start builds it: two result tables, each with its memo.
    const auto aufbauen = [&] {
        fenster = std::make_unique<QWidget>();
        fenster->setObjectName("MainForm");
        // Replacing the window has just deleted the old frames, so both pointers are cleared; the
        // creator would otherwise take them for existing frames.
        a = b = nullptr;
        GridSchalterFrameMitMemoAnlegen("Kennwerte", a, new QWidget(fenster.get()));
        GridSchalterFrameMitMemoAnlegen("Vergleich", b, new QWidget(fenster.get()));
    };
    aufbauen();
    a->Memo1->setPlainText("Text A");
    b->Memo1->setPlainText("Text B");
    QString text;
    // With false as the sixth argument the memo texts are written to the file, with true they are
    // read back. The window is rebuilt in between, so the texts checked below can only come from
    // the file.
    ASSERT_TRUE(FilterSicherung(1, true, datei, QString(), fenster.get(), false, text, "T"));
    aufbauen();
    ASSERT_TRUE(FilterSicherung(1, true, datei, QString(), fenster.get(), true, text, "T"));
    EXPECT_EQ(a->Memo1->toPlainText(), "Text A");
    EXPECT_EQ(b->Memo1->toPlainText(), "Text B");
}

TEST_F(GridSchalterFrameTest, HeaderRowsAreCentredBeforeTheStartColumnAndTurnedFromThere)
{
    // The arguments act as column, row, number of header rows and start column, the last counted
    // from 1. With start column 3, indexes 0 and 1 are centred and index 2 is turned. Row 1 lies
    // below the single header row and stays normal, as does everything when there are no header
    // rows.
    EXPECT_EQ(KopfzellenArt(0, 0, 1, 3), TKopfzellenArt::Zentriert);
    EXPECT_EQ(KopfzellenArt(1, 0, 1, 3), TKopfzellenArt::Zentriert);
    EXPECT_EQ(KopfzellenArt(2, 0, 1, 3), TKopfzellenArt::Vertikal);
    EXPECT_EQ(KopfzellenArt(2, 1, 1, 3), TKopfzellenArt::Normal);
    EXPECT_EQ(KopfzellenArt(0, 0, 0, 0), TKopfzellenArt::Normal);
}

TEST_F(GridSchalterFrameTest, ClicksPublishTheKeyCellOrTheNotice)
{
    // The arguments act as key column, clicked row, header rows and column count. Without a key
    // column (-1) the answer is 1060, on a data row with a valid one 1199. Key column 5 does not
    // fit into 3 columns, so nothing is published.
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
    // The click lands in column 0 while the key column is 1. The published value is therefore
    // "Normal" from the clicked row, not the "2" under the mouse.
    f->FrameStringGrid->clicked(f->FrameStringGrid->model()->index(2, 0));
    ASSERT_EQ(gesendet.size(), 1u);
    EXPECT_EQ(gesendet[0], 1199);
    EXPECT_EQ(NachrichtZellWert, "Normal");
    // The fixture's TearDown does not put this port back, and the handler refers to the local
    // vector, so it is taken out here.
    AlleFensterPort.zuruecksetzen();
}

TEST_F(GridSchalterFrameTest, AlignmentOutsideOneToThreeChangesNothing)
{
    TStringGridSchalterFrame* f = nullptr;
    GridSchalterFrameAnlegen("T", f, seite, false);
    // Setting 3 first gives a known right alignment, so that a reaction to 0 or 4 would show.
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
    // The prompt counts data rows only: the answer 1 leaves the head row plus one row, down from
    // four.
    EXPECT_EQ(f->FrameStringGrid->RowCount(), 2);
}

TEST_F(GridSchalterFrameTest, SumRowsAndParetoWorkOnTheGrid)
{
    TStringGridSchalterFrame* f = nullptr;
    GridSchalterFrameAnlegen("T", f, seite, false);
    fuellen(*f, {{"Teil", "K"}, {"a", "2"}, {"b", ""}, {"c", "4"}});
    f->GridSummenbildung(false, 0);
    // Two rows are appended to the four. Row 4 holds the sum 2 + 4 = 6, and the 3 in row 5 fits 6
    // / 2, a mean that passes over the empty cell; counting it as zero would give 2.
    EXPECT_EQ(f->FrameStringGrid->RowCount(), 6);
    EXPECT_EQ(f->FrameStringGrid->Cells(1, 4), "6");
    EXPECT_EQ(f->FrameStringGrid->Cells(1, 5), "3");
    // The search ignores case: "C" finds the "c" in grid row 3.
    EXPECT_EQ(f->WertInSpalteSuchen("C", 0), 3);
}

TEST_F(GridSchalterFrameTest, CancelledOpenEmptiesTheExtraText)
{
    TStringGridSchalterFrame* f = nullptr;
    GridSchalterFrameAnlegen("T", f, seite, false);
    f->ZusatzoptionsText = "Optionen";
    fuehren([](QDialog& d) { d.reject(); });
    // The text is emptied even though the dialog is rejected, so a caller cannot count on it
    // surviving a cancelled open.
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
    // The creator leaves this command hidden, so it has to be switched on before it can be used.
    f->KumulationAktivieren(1, 0, 0);
    EXPECT_TRUE(f->Befehl("Zeilenwertekumulieren1")->isVisible());
}

TEST_F(GridSchalterFrameTest, OneDimensionalSampleTakesTheTickedColumnsAndRows)
{
    TStringGridSchalterFrame* f = nullptr;
    GridSchalterFrameAnlegen("Stichprobe", f, seite, false);
    fuellen(*f, {{"Nr", "A", "B"}, {"1", "1,5", "10"}, {"2", "x", "20"}, {"3", "3", "30"}});
    GrafikVorgabenZeigen.installieren(GrafikVorgabenDialog);
    QTemporaryDir ordner;
    const QString datei = ordner.filePath("s.txt");
    int vorgaben = 0;
    // One handler serves all dialogs and tells them apart by type. Whatever is neither a file nor
    // a text dialog must be the presets dialog; the cast to a reference throws for anything else.
    DialogLauf.installieren([&](QDialog& d) -> int {
        if (auto* datei_d = qobject_cast<QFileDialog*>(&d)) {
            datei_d->selectFile(datei);
            return QDialog::Accepted;
        }
        if (auto* text = qobject_cast<QInputDialog*>(&d)) {
            text->setTextValue(text->labelText() == "Einheit" ? "h" : text->labelText());
            return QDialog::Accepted;
        }
        auto& dlg = dynamic_cast<TGrafikVorgabeDlg&>(d);
        QTableWidget* werte = dlg.MyKreuzFrame->StringAlignGrid1;
        QListWidget* spalten = dlg.MyKreuzFrame->CheckListBox1;
        if (++vorgaben == 1) {
            EXPECT_EQ(dlg.windowTitle(), "Vorgaben für Stichprobengenerierung");
            EXPECT_EQ(werte->item(3, 0)->text(), "Von Wert Nr.");
            EXPECT_EQ(werte->item(4, 1)->text(), "3");
            EXPECT_EQ(spalten->count(), 3);
            EXPECT_EQ(spalten->item(0)->checkState(), Qt::Checked);
            werte->item(1, 1)->setText("2");
            // There are only three data rows, so this entry makes the first pass fail with a
            // message and brings the presets up a second time.
            werte->item(4, 1)->setText("4"); // beyond the last row
            spalten->item(2)->setCheckState(Qt::Checked);
            return 1;
        }
        // Again: the minimum kept, the rows and ticks as at the start.
        EXPECT_EQ(werte->item(1, 1)->text(), "2");
        EXPECT_EQ(werte->item(4, 1)->text(), "3");
        EXPECT_EQ(spalten->item(2)->checkState(), Qt::Unchecked);
        // The number column is ticked by default and has to be taken out, or its 1, 2, 3 would
        // join the candidates for the sample.
        spalten->item(0)->setCheckState(Qt::Unchecked);
        spalten->item(1)->setCheckState(Qt::Checked);
        spalten->item(2)->setCheckState(Qt::Checked);
        return 1;
    });
    DateiverweisDialog.installieren([datei](bool, const QString&, const QString&, const QString&,
                                            const QString&, Integer) { return datei; });
    GrenzenEingabeDialog.installieren([](QStringList& werte, const QStringList& texte, int) {
        EXPECT_EQ(texte.value(0), "Stichprobenkennzeichnung");
        // These three texts become the first three lines of the sample file.
        werte = {"Bezeichnung", "Kommentar", "h"};
        return true;
    });
    f->EindimensionaleStichprobeErstellen();
    EXPECT_EQ(vorgaben, 2);
    ASSERT_FALSE(dienste.boxen.empty());
    EXPECT_EQ(dienste.boxen.front().text, "Ungültige Ausgabebedingungen !");
    QStringList zeilen;
    ASSERT_TRUE(TextDateiZeilenLesen(datei, zeilen));
    // A: 1,5 lies below the minimum, "x" is no number; B whole.
    EXPECT_EQ(zeilen, (QStringList{"Bezeichnung", "Kommentar", "h", "0", "3", "10", "20", "30"}));
}

} // namespace
