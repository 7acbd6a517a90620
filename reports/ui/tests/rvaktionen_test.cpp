// The shared editing actions on a report editor: the module, text styles of a selection,
// tables, find and replace, paragraphs, links and symbols, driven through their dialogs.

#include "ui_fixture.h"

#include "aktionsmodul.h"
#include "reportdokument.h"
#include "reporttext.h"
#include "richviewframe.h"
#include "rvaktionen.h"
#include "rvdialoge.h"
#include "stilvorlage.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSet>
#include <QSpinBox>
#include <QTableWidget>
#include <QTextBlock>
#include <QTextTable>
#include <gtest/gtest.h>

namespace {

// Each test triggers actions by name on one editor and then reads the document, the style sheet or
// the state of an action. The order in SetUp matters: the action module comes before the report
// that follows its style sheet, the report before its editor, and ZielSetzen last, because the
// shared actions work on whichever editor it names. Dialogs opened by an action are filled in by a
// lambda handed to fuehren beforehand.
class RVAktionenTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        ReportsInitialisieren();
        RVAktionenAnlegen();
        bericht = std::make_unique<TReportDokument>(); // follows the module's style sheet
        editor = std::make_unique<TRVEdit>(*bericht, nullptr);
        rvAktionen->ZielSetzen(editor.get());
    }
    void TearDown() override {
        // The editor works on the report and the report follows the module's style sheet, so they
        // go in this order, ahead of the module.
        editor.reset();
        bericht.reset();
        RVAktionenFreigeben();
        ReportsFinalisieren();
        UiTest::TearDown();
    }
    void los(const char* name) {
        QAction* a = rvAktionen->Aktion(QString::fromLatin1(name));
        // A failed ASSERT leaves only this helper and not the calling test; the name in the
        // message tells which action was missing.
        ASSERT_TRUE(a) << name;
        a->trigger();
    }
    void waehlen(int von, int bis) {
        QTextCursor c = editor->textCursor();
        // This sets position and anchor together; the next call moves only the position. The end
        // is exclusive: 5 and 9 select zwei in eins zwei.
        c.setPosition(von);
        c.setPosition(bis, QTextCursor::KeepAnchor);
        // textCursor gave a copy, so the selection takes effect only once it is set back.
        editor->setTextCursor(c);
    }
    int stilBei(int pos) {
        QTextCursor c(&bericht->Dokument());
        // A cursor reports the format of the character before it, hence one further: stilBei(5)
        // reads the z of eins zwei.
        c.setPosition(pos + 1);
        return c.charFormat().intProperty(TextStilEigenschaft);
    }
    std::unique_ptr<TReportDokument> bericht;
    std::unique_ptr<TRVEdit> editor;
};

TEST_F(RVAktionenTest, ModuleHoldsTheActionsByCategory) {
    const QStringList& namen = rvAktionen->Namen();
    // Adding or removing an action means changing this number, and the 26 below for a table
    // action.
    EXPECT_EQ(namen.size(), 91);
    // A set drops duplicates, so equal sizes mean that no name occurs twice.
    EXPECT_EQ(QSet<QString>(namen.begin(), namen.end()).size(), namen.size());
    EXPECT_EQ(rvAktionen->Kategorie("RVE Table").size(), 26);
    EXPECT_EQ(rvAktionen->Kategorie("RVE BiDi"),
              (QStringList{"rvActionTextRTL1", "rvActionTextLTR1", "rvActionParaRTL1", "rvActionParaLTR1"}));
    EXPECT_TRUE(rvAktionen->Aktion("rvActionAlignCenter"));
    EXPECT_EQ(rvAktionen->Aktion("gibtsnicht"), nullptr);
}

TEST_F(RVAktionenTest, TextStyleOfASelectionMakesOrReusesStyles) {
    RVAddNL(*bericht, QStringLiteral("eins zwei"), TextStil::Normal, 0);
    // Counted beforehand, so the test doesn't depend on how many styles the sheet starts with.
    const int anzahl = ReportStile().TextStilAnzahl();
    waehlen(5, 9);
    los("rvActionFontBold1");
    EXPECT_EQ(stilBei(0), TextStil::Normal);
    const int fett = stilBei(5);
    EXPECT_NE(fett, TextStil::Normal);
    EXPECT_TRUE(ReportStile().Text(fett).schrift.fett);
    // Just one style is added: the bold variant of the one the word had.
    EXPECT_EQ(ReportStile().TextStilAnzahl(), anzahl + 1);
    // Bold again on the other word reuses that style.
    waehlen(0, 4);
    los("rvActionFontBold1");
    EXPECT_EQ(stilBei(0), fett);
    EXPECT_EQ(ReportStile().TextStilAnzahl(), anzahl + 1);
    // Growing steps through the size list; one point steps by one.
    waehlen(0, 4);
    los("rvActionFontGrow1");
    EXPECT_EQ(ReportStile().Text(stilBei(0)).schrift.groesse, 9);
    los("rvActionFontShrinkOnePoint1");
    EXPECT_EQ(ReportStile().Text(stilBei(0)).schrift.groesse, 8);
    // A style change reaches the run that carries it (the look follows the style sheet).
    TTextStil s = ReportStile().Text(fett);
    s.schrift.kursiv = true;
    ReportStile().TextSetzen(fett, s);
    QTextCursor c(&bericht->Dokument());
    // Position 6 reads the character at 5, in the word that still carries the changed style.
    c.setPosition(6);
    EXPECT_TRUE(c.charFormat().fontItalic());
}

TEST_F(RVAktionenTest, TablesInsertedChangedMergedAndSplit) {
    fuehren([](QDialog& d) {
        auto& t = dynamic_cast<TTabellenDialog&>(d);
        t.Zeilen->setValue(3);
        t.Spalten->setValue(2);
        t.accept();
    });
    los("rvActionInsertTable1");
    // The caret stands inside the new table after inserting, which the row and column actions
    // below rely on.
    QTextTable* t = editor->textCursor().currentTable();
    ASSERT_TRUE(t);
    EXPECT_EQ(t->rows(), 3);
    EXPECT_EQ(t->columns(), 2);
    los("rvActionTableInsertRowsBelow1");
    los("rvActionTableInsertColRight1");
    EXPECT_EQ(t->rows(), 4);
    EXPECT_EQ(t->columns(), 3);
    los("rvActionTableSelectRows1");
    // A selection of whole cells counts as complex in Qt; merging works on such a cell range.
    EXPECT_TRUE(editor->textCursor().hasComplexSelection());
    los("rvActionTableMergeCells1");
    // The row has 3 columns after the insertion above, so the merged cell spans all of them.
    EXPECT_EQ(t->cellAt(0, 0).columnSpan(), 3);
    // Splitting works on the cell at the caret, so the caret is put into the merged one.
    editor->setTextCursor(t->cellAt(0, 0).firstCursorPosition());
    los("rvActionTableSplitCells1");
    EXPECT_EQ(t->cellAt(0, 0).columnSpan(), 1);
    los("rvActionTableCellAllBorders1");
    EXPECT_EQ(t->cellAt(editor->textCursor()).format().toTableCellFormat().leftBorder(), 1);
    los("rvActionTableDeleteRows1");
    EXPECT_EQ(t->rows(), 3);
    // The table t points to is gone after this, so t must not be used again.
    los("rvActionTableDeleteTable1");
    EXPECT_EQ(editor->textCursor().currentTable(), nullptr);
    // Table actions are enabled only while they can apply; with the caret outside a table this one
    // is off.
    EXPECT_FALSE(rvAktionen->Aktion("rvActionTableDeleteRows1")->isEnabled());
}

TEST_F(RVAktionenTest, FindAndReplace) {
    RVAddNL(*bericht, QStringLiteral("Alpha beta alpha"), TextStil::Normal, 0);
    // The search runs forward from the caret.
    editor->moveCursor(QTextCursor::Start);
    fuehren([](QDialog& d) {
        auto& s = dynamic_cast<TSuchDialog&>(d);
        s.Suchen->setText(QStringLiteral("alpha"));
        s.GrossKlein->setChecked(true);
        s.accept();
    });
    los("rvActionFind1");
    // With case respected, Alpha at 0 doesn't match. Alpha and beta with their spaces take 6 + 5
    // characters, so the hit starts at 11.
    EXPECT_EQ(editor->textCursor().selectionStart(), 11);
    // Repeats the last search without a dialog. It doesn't start over at the top, so a box reports
    // that nothing was found.
    los("rvActionFindNext1");
    ASSERT_EQ(dienste.boxen.size(), 1u); // nothing further on
    EXPECT_TRUE(dienste.boxen[0].text.contains("alpha"));

    fuehren([](QDialog& d) {
        auto& s = dynamic_cast<TSuchDialog&>(d);
        s.Suchen->setText(QStringLiteral("alpha"));
        s.Ersetzen->setText(QStringLiteral("gamma"));
        s.GrossKlein->setChecked(false);
        s.Alle->setChecked(true);
        s.accept();
    });
    los("rvActionReplace1");
    // The caret was at the last word, yet the first is replaced too: replacing all covers the
    // whole text and, with case ignored, takes Alpha as well.
    EXPECT_EQ(bericht->Dokument().toPlainText(), "gamma beta gamma");
}

TEST_F(RVAktionenTest, ParagraphIndentCaseAndPageBreak) {
    RVAddNL(*bericht, QStringLiteral("Text"), TextStil::Normal, 0);
    editor->moveCursor(QTextCursor::End);
    for (int i = 0; i < 12; ++i) los("rvActionIndentInc1");
    // Twelve steps would go further; the indent stops at 200, and on the way back at 0.
    EXPECT_EQ(editor->textCursor().blockFormat().leftMargin(), 200);
    for (int i = 0; i < 12; ++i) los("rvActionIndentDec1");
    EXPECT_EQ(editor->textCursor().blockFormat().leftMargin(), 0);
    los("rvActionAlignCenter");
    // The alignment is a set of flags, so the horizontal part is tested by itself.
    EXPECT_TRUE(editor->textCursor().blockFormat().alignment() & Qt::AlignHCenter);
    EXPECT_TRUE(rvAktionen->Aktion("rvActionAlignCenter")->isChecked());
    los("rvActionParaRTL1");
    EXPECT_EQ(editor->textCursor().blockFormat().layoutDirection(), Qt::RightToLeft);
    los("rvActionInsertPageBreak1");
    EXPECT_EQ(editor->textCursor().blockFormat().pageBreakPolicy(), QTextFormat::PageBreak_AlwaysBefore);
    los("rvActionRemovePageBreak1");
    EXPECT_EQ(editor->textCursor().blockFormat().pageBreakPolicy(), QTextFormat::PageBreak_Auto);
    los("rvActionParaBullets1");
    ASSERT_TRUE(editor->textCursor().currentList());
    // The same action switches the bullets off again.
    los("rvActionParaBullets1");
    EXPECT_FALSE(editor->textCursor().currentList());
    editor->selectAll();
    los("rvActionCharCase1");
    // Upper case comes first, then lower case on the next call. The text is still one paragraph,
    // so the page break has left no extra one behind.
    EXPECT_EQ(bericht->Dokument().toPlainText(), "TEXT");
    los("rvActionCharCase1");
    EXPECT_EQ(bericht->Dokument().toPlainText(), "text");
}

TEST_F(RVAktionenTest, HyperlinkAndSymbolInsertedAtTheCaret) {
    fuehren([](QDialog& d) {
        auto& h = dynamic_cast<THyperlinkDialog&>(d);
        h.Text->setText(QStringLiteral("Seite"));
        h.Ziel->setText(QStringLiteral("https://example.org"));
        h.accept();
    });
    los("rvActionInsertHyperlink1");
    // The report was empty, so its first run of text is the inserted link.
    const QTextCharFormat f = bericht->Dokument().begin().begin().fragment().charFormat();
    EXPECT_TRUE(f.isAnchor());
    EXPECT_EQ(f.anchorHref(), "https://example.org");
    // The run is marked twice, as an anchor with its target and by a text style flagged as a link.
    EXPECT_TRUE(ReportStile().Text(f.intProperty(TextStilEigenschaft)).hyperlink);

    fuehren([](QDialog& d) {
        auto& s = dynamic_cast<TSymbolDialog&>(d);
        s.Tabelle->setCurrentCell(0, 0);
        s.accept();
    });
    los("rvActionInsertSymbol1");
    // The first cell of the symbol table holds U+00A1, which goes in at the caret behind the link.
    EXPECT_TRUE(bericht->Dokument().toPlainText().endsWith(QChar(0xA1)));
}

TEST_F(RVAktionenTest, CancelledDialogsChangeNothing) {
    RVAddNL(*bericht, QStringLiteral("Text"), TextStil::Normal, 0);
    // The HTML includes formats and tables, so a change that leaves the plain text alone is
    // noticed too.
    const QString vorher = bericht->Dokument().toHtml();
    fuehren([](QDialog& d) { d.reject(); });
    for (const char* n : {"rvActionInsertTable1", "rvActionParagraph1", "rvActionInsertHyperlink1",
                          "rvActionInsertSymbol1", "rvActionFontColor1", "rvActionReplace1",
                          "rvActionFonts1", "rvActionParaList1"})
        los(n);
    // Compared once after all the actions, so a failure here doesn't tell which of them made the
    // change.
    EXPECT_EQ(bericht->Dokument().toHtml(), vorher);
}

} // namespace
