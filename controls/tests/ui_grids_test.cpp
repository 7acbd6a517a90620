// The grids driven offscreen: data grid with row keys and column file, in-place editor with
// pick list, sort grid with header clicks, undo and Esc, aligned grid, header grid.
#include "datagridkxv.h"
#include "datumtext.h"
#include "schriftpass.h"
#include "sortgrid.h"
#include "ui_fixture.h"

#include <QFile>
#include <QListWidget>
#include <QTest>
#include <QToolButton>

namespace {

// The tests fill small grids, act on them by key, click or direct call, and compare a whole column
// or single cells afterwards. Row 0 is the header, so data starts at row 1. Grid calls take the
// column first, while model indexes take the row first, and both forms are mixed throughout. Sorts
// read the global SortVergleichsOptionen, which is reset before and after each test. The clock for
// the list search and the keys polled during a sort come from dienste, so pauses and Esc can be
// played without waiting.
class Grids : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        SortVergleichsOptionen = TSortOptions{};
    }
    void TearDown() override {
        // Sort options changed by a test would otherwise decide the order in the next one, even
        // after a failed ASSERT has left the test early.
        SortVergleichsOptionen = TSortOptions{};
        UiTest::TearDown();
    }
    static QStringList Spalte(const TKXVDataGrid& g, int s) {
        QStringList t;
        // Starts below the fixed rows, so header texts never show up in the compared list.
        for (int r = g.FixedRows(); r < g.RowCount(); ++r)
            t << g.Cells(s, r);
        return t;
    }
    static void Fuellen(TKXVDataGrid& g, const QStringList& texte) {
        g.setColCount(2);
        // One row more than there are texts, for the header. Only column 1 is written; column 0
        // keeps what it held when a grid is filled again.
        g.setRowCount(int(texte.size()) + 1);
        for (int i = 0; i < texte.size(); ++i)
            g.setCells(1, i + 1, texte[i]);
    }
    // Opens the editor on a cell.
    static TDataGridInplaceEdit* Bearbeiten(TKXVDataGrid& g, int s, int r) {
        g.setCurrentCell(s, r);
        // The row comes first here, the reverse of setCurrentCell above.
        g.edit(g.Modell()->index(r, s));
        return g.InplaceEditor();
    }
    QTemporaryDir dir;
};

} // namespace

TEST_F(Grids, DatenGridZeilenUndTasten) {
    TKXVDataGrid g;
    g.setColCount(3);
    g.setRowCount(2);
    g.setCells(0, 1, QStringLiteral("fest"));
    g.setCells(1, 1, QStringLiteral("a"));
    // Only the data cells are emptied; the text in the fixed column stays.
    g.DeleteRow(1);
    EXPECT_EQ(g.RowCount(), 2) << "the last data row is emptied, not removed";
    EXPECT_EQ(g.Cells(0, 1), QStringLiteral("fest"));
    EXPECT_EQ(g.Cells(1, 1), QString());
    g.setRowCount(4);
    for (int r = 1; r < 4; ++r)
        g.setCells(1, r, QString::number(r));
    g.setCurrentCell(1, 1);
    // The new empty row takes index 2, and the old rows 2 and 3 move down, which makes five rows
    // with the header.
    g.InsertRow(2);
    EXPECT_EQ(Spalte(g, 1), (QStringList{"1", "", "2", "3"}));
    g.setRowCountMin(-3);
    EXPECT_EQ(g.RowCountMin(), 0);
    // The minimum now equals the present five rows, so the deletion below has no row to give up.
    g.setRowCountMin(5);
    g.DeleteRow(2);
    EXPECT_EQ(g.RowCount(), 5) << "at the minimum rows are only emptied";
    EXPECT_EQ(g.Version(), QStringLiteral("2.0"));

    g.SetNumValue(1, 1, 0.5L);
    // The number is stored as text with the German comma, and GetNumValue reads the same text
    // back.
    EXPECT_EQ(g.Cells(1, 1), QStringLiteral("0,5"));
    EXPECT_EQ(g.GetIntValue(1, 1), 0);
    EXPECT_EQ(g.GetNumValue(1, 1), 0.5L);

    g.show();
    g.DataGridOptions = dgoAppendRow;
    // Rows run from 0 to 4, so this is the last cell, and Down has nowhere to go without a new
    // row.
    g.setCurrentCell(2, 4);
    QTest::keyClick(&g, Qt::Key_Down);
    EXPECT_EQ(g.RowCount(), 6);
    EXPECT_EQ(g.Row(), 5) << "Down moves into the appended row";
    // Going backwards must not append, even with the option set.
    QTest::keyClick(&g, Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(g.RowCount(), 6);
    g.setCurrentCell(2, 5);
    QTest::keyClick(&g, Qt::Key_Tab);
    EXPECT_EQ(g.RowCount(), 7) << "Tab in the last cell appends";
    EXPECT_EQ(g.Row(), 6);
}

TEST_F(Grids, SpaltenDateiUndAnzeige) {
    TKXVDataGrid g;
    g.setColCount(2);
    g.Columns()[1].setFormat(TColumnFormat::cfNumber);
    // The mask shapes only what the model displays: the stored 2,5 appears as 2,50, and NaN passes
    // through unformatted.
    g.Columns()[1].DisplayMask = QStringLiteral("0.00");
    g.Columns()[1].setTitleCaption(QStringLiteral("Wert"));
    g.Columns()[1].MaxLength = 8;
    g.setCells(1, 1, QStringLiteral("2,5"));
    g.setCells(1, 2, QStringLiteral("NaN"));
    EXPECT_EQ(g.Modell()->data(g.Modell()->index(1, 1), Qt::DisplayRole).toString(),
              QStringLiteral("2,50"));
    EXPECT_EQ(g.Modell()->data(g.Modell()->index(2, 1), Qt::DisplayRole).toString(),
              QStringLiteral("NaN"));
    EXPECT_EQ(g.Modell()->data(g.Modell()->index(0, 1), Qt::DisplayRole).toString(),
              QStringLiteral("Wert"));
    const QString pfad = dir.filePath("g.col");
    ASSERT_TRUE(g.ColumnsSaveToFile(pfad));
    // A fresh grid, so the column count and settings checked below can only come from the file.
    TKXVDataGrid h;
    ASSERT_TRUE(h.ColumnsLoadFromFile(pfad));
    EXPECT_EQ(h.ColCount(), 2);
    EXPECT_EQ(h.Columns()[1].MaxLength, 8);
    EXPECT_EQ(h.Columns()[1].DisplayMask, QStringLiteral("0.00"));
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The file has a proper first line, but MaxLength is no number. The load must fail as a whole:
    // h keeps its two columns although the file names just one.
    f.write("DURMEX-Spalten 1\r\n[Spalte 0]\r\nMaxLength=x\r\n");
    // Closing writes the buffered bytes out, so that the load below sees the damaged file.
    f.close();
    EXPECT_FALSE(h.ColumnsLoadFromFile(pfad));
    EXPECT_EQ(h.ColCount(), 2) << "the columns stay";
    ASSERT_FALSE(dienste.boxen.empty());
    EXPECT_TRUE(dienste.boxen.back().text.startsWith(QStringLiteral("Spaltendatei beschädigt")));
}

TEST_F(Grids, ZelleditorFormateUndListe) {
    TKXVDataGrid g;
    g.setColCount(4);
    g.resize(400, 300);
    g.show();
    g.Columns()[1].setFormat(TColumnFormat::cfNumber);
    g.Columns()[1].setReadOnly(false);
    g.Columns()[2].setFormat(TColumnFormat::cfDate);
    g.Columns()[2].setReadOnly(false);
    int geaendert = 0;
    // Counts changes made by the user; the setCells calls that prepare each cell do not raise it.
    g.OnUserChanged = [&] { ++geaendert; };

    // Runs one full edit: puts in the old text, opens the editor, types over the selected text,
    // commits with Return and gives back what the cell then holds.
    auto eingeben = [&](int s, const QString& alt, const QString& neu) {
        g.setCells(s, 1, alt);
        TDataGridInplaceEdit* e = Bearbeiten(g, s, 1);
        e->selectAll();
        QTest::keyClicks(e, neu);
        QTest::keyClick(e, Qt::Key_Return);
        QCoreApplication::processEvents(); // the view commits after the key
        return g.Cells(s, 1);
    };
    EXPECT_EQ(eingeben(1, QStringLiteral("7"), QStringLiteral("1,50")), QStringLiteral("1,5"));
    EXPECT_EQ(eingeben(2, QStringLiteral("01.01.2020"), QStringLiteral("31.02.2023")),
              QStringLiteral("01.01.2020"))
        << "an impossible date brings the old text back";
    // t and H, in either case, stand for today, which the program clock puts at 16.12.2026.
    EXPECT_EQ(eingeben(2, QStringLiteral("01.01.2020"), QStringLiteral("t")),
              QStringLiteral("16.12.2026"));
    EXPECT_EQ(eingeben(2, QStringLiteral("01.01.2020"), QStringLiteral("H")),
              QStringLiteral("16.12.2026"));
    // Four edits but three changes: the impossible date put the old text back, so nothing was
    // reported for it.
    EXPECT_EQ(geaendert, 3);

    // A pick list limited to its entries: a typed letter picks the first entry with it.
    TColumnDG& liste = g.Columns()[3];
    liste.setReadOnly(false);
    // Pads the number to two digits, giving Eintrag 00 to Eintrag 19 at indexes 0 to 19. Weibull
    // follows at 20 and Weiss at 21.
    for (int i = 0; i < 20; ++i)
        liste.PickList << QStringLiteral("Eintrag %1").arg(i, 2, 10, QChar(u'0'));
    liste.PickList << QStringLiteral("Weibull") << QStringLiteral("Weiss");
    liste.LimitToList = true;
    TDataGridInplaceEdit* e = Bearbeiten(g, 3, 2);
    EXPECT_EQ(e->EditStyle(), TEditStyle::esPickList);
    // Limited to the list, the editor takes no free text; a letter is used as a search, and its
    // case does not matter.
    EXPECT_TRUE(e->isReadOnly());
    QTest::keyClicks(e, QStringLiteral("w"));
    EXPECT_EQ(e->text(), QStringLiteral("Weibull"));
    e->ListeOeffnen();
    ASSERT_TRUE(e->ListVisible());
    const int zeile = e->Liste()->sizeHintForRow(0);
    // The list is cut at seven rows, plus 4 pixels beyond the rows themselves.
    EXPECT_EQ(e->Liste()->height(), 7 * zeile + 4) << "seven of twenty entries";
    EXPECT_EQ(e->Liste()->currentRow(), 20) << "the entry equal to the text";
    // Two letters within 2 s search on; after a pause the search starts again.
    dienste.tick = 10000;
    QTest::keyClicks(e, QStringLiteral("w"));
    // One second later the e extends the search to "we", which still fits Weibull first. Only
    // "weis" tells Weiss apart.
    dienste.tick = 11000;
    QTest::keyClicks(e, QStringLiteral("e"));
    EXPECT_EQ(e->Liste()->currentRow(), 20);
    dienste.tick = 11500;
    QTest::keyClicks(e, QStringLiteral("is"));
    EXPECT_EQ(e->Liste()->currentRow(), 21) << "\"weis\" within 2 s";
    // 8.5 seconds after the last letter the old search text is dropped, so e alone finds Eintrag
    // 00 at the top.
    dienste.tick = 20000;
    QTest::keyClicks(e, QStringLiteral("e"));
    EXPECT_EQ(e->Liste()->currentRow(), 0);
    QTest::keyClick(e, Qt::Key_Return);
    EXPECT_FALSE(e->ListVisible());
    EXPECT_EQ(e->text(), QStringLiteral("Eintrag 00"));

    // Ctrl+Enter in an ellipsis column raises the button event and types nothing.
    g.Columns()[1].ButtonStyle = TColumnButtonStyle::cbsEllipsis;
    int knopf = 0;
    g.OnEditButtonClick = [&] { ++knopf; };
    e = Bearbeiten(g, 1, 3);
    EXPECT_TRUE(e->Knopf()->isVisibleTo(e));
    QTest::keyClick(e, Qt::Key_Return, Qt::ControlModifier);
    EXPECT_EQ(knopf, 1);
    EXPECT_EQ(e->text(), QString());
    // A click on the button raises the same event as the key, so the count goes to 2.
    e->Knopf()->click();
    EXPECT_EQ(knopf, 2);
}

TEST_F(Grids, SortGridKlicksUndoEscUndDateien) {
    TSortGrid g;
    // The b is no number, so the whole column is compared as text, and 10 comes before 9.
    Fuellen(g, {"10", "9", "b", "10"});
    g.resize(300, 200);
    g.show();
    // The header cell keeps its place during a sort, so one point serves for all three clicks.
    const QPoint kopf = g.visualRect(g.Modell()->index(0, 1)).center();
    QTest::mouseClick(g.viewport(), Qt::LeftButton, Qt::NoModifier, kopf);
    EXPECT_EQ(Spalte(g, 1), (QStringList{"10", "10", "9", "b"})) << "first click: ascending";
    QTest::mouseClick(g.viewport(), Qt::LeftButton, Qt::NoModifier, kopf);
    EXPECT_EQ(Spalte(g, 1), (QStringList{"b", "9", "10", "10"})) << "second: descending";
    QTest::mouseClick(g.viewport(), Qt::LeftButton, Qt::ShiftModifier, kopf);
    EXPECT_EQ(Spalte(g, 1), (QStringList{"b", "9", "10", "10"})) << "Shift: no sort";

    // Numbers left to the detected kind sort as numbers: 9 before 10.
    Fuellen(g, {"10", "9", "100"});
    // A mark beside the first 10 shows whether the other columns follow. The 9 goes ahead of it,
    // so mark and current cell both move from row 1 to row 2.
    g.setCells(0, 1, QStringLiteral("x"));
    g.setCurrentCell(1, 1);
    g.SortByColumn(1, {});
    EXPECT_EQ(Spalte(g, 1), (QStringList{"9", "10", "100"}));
    EXPECT_EQ(g.Cells(0, 2), QStringLiteral("x")) << "whole rows move";
    EXPECT_EQ(g.Row(), 2) << "the current cell moves with its row";
    EXPECT_TRUE(g.CanUndoSort());
    g.UndoSort();
    EXPECT_EQ(Spalte(g, 1), (QStringList{"10", "9", "100"}));
    EXPECT_EQ(g.Row(), 1);
    // The undo reaches back one sort; a second call finds nothing and leaves the rows as they are.
    g.UndoSort();
    EXPECT_EQ(Spalte(g, 1), (QStringList{"10", "9", "100"}));

    // An explicit kind of the owners wins.
    SortVergleichsOptionen.SortStyle = TSortStyle::ssAlphabetic;
    // Compared as text, 100 comes before 9, although the same column was detected as numeric
    // above.
    g.SortByColumn(1, {});
    EXPECT_EQ(Spalte(g, 1), (QStringList{"10", "100", "9"}));
    // Put back to automatic, or the alphabetic setting would also rule the sorts that follow in
    // this test.
    SortVergleichsOptionen.SortStyle = TSortStyle::ssAutomatic;

    // Sum rows stay; an Esc leaves the rows; a request during a sort is ignored.
    Fuellen(g, {"3", "1", "2", "6"});
    // The last row, 6, is held back as a sum while the three rows above it are sorted.
    g.FixSumRows = 1;
    g.SortByColumn(1, {});
    EXPECT_EQ(Spalte(g, 1), (QStringList{"1", "2", "3", "6"}));
    EXPECT_FALSE(g.CanUndoSort());
    Fuellen(g, {"3", "1", "2"});
    g.FixSumRows = 0;
    // The first poll finds no key and the second finds 27, the Esc key, so the sort is broken off
    // after it has begun.
    dienste.tasten = {0, 27};
    g.SortByColumn(1, {});
    EXPECT_EQ(Spalte(g, 1), (QStringList{"3", "1", "2"}));
    int innen = 0;
    // The sort calls this pump while it works, so the handler can ask for another sort in the
    // middle of the first. The inner one asks for descending order, which would show in the result
    // if it were carried out.
    NachrichtenPumpe.installieren([&](bool, int) {
        ++innen;
        g.SortByColumn(1, {TSortStyle::ssNumeric, TSortDirection::sdDescending, false});
        return false;
    });
    g.SortByColumn(1, {});
    // The handler refers to local variables of this test and must not stay installed beyond it.
    NachrichtenPumpe.zuruecksetzen();
    // Without this check the test would also pass if the pump had never been called.
    EXPECT_GT(innen, 0);
    EXPECT_EQ(Spalte(g, 1), (QStringList{"1", "2", "3"})) << "the inner request did nothing";
    g.SortierungErlaubt = false;
    Fuellen(g, {"3", "1"});
    g.SortByColumn(1, {});
    EXPECT_EQ(Spalte(g, 1), (QStringList{"3", "1"}));

    const QString pfad = dir.filePath("t.txt");
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The empty field between the two separators must keep its place, so b lands in column 2 and
    // the widest line sets three columns.
    f.write("Kopf\r\na;;b\r\n");
    f.close();
    ASSERT_TRUE(g.LoadFromFile(pfad, u';'));
    EXPECT_EQ(g.ColCount(), 3);
    EXPECT_EQ(g.Cells(2, 1), QStringLiteral("b"));
    EXPECT_EQ(g.Columns().size(), 3u);
    ASSERT_TRUE(g.SaveToFile(pfad, u'\t'));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Each line is written with all three columns, so Kopf, read as a single field, now carries
    // two tabs.
    EXPECT_EQ(f.readAll(), QByteArray("Kopf\t\t\r\na\t\tb\r\n"));
}

TEST_F(Grids, SortGridZeilenSpaltenUndPruefung) {
    TSortGrid g;
    Fuellen(g, {"a", "b", "c"});
    g.SwapRows(1, 3);
    EXPECT_EQ(Spalte(g, 1), (QStringList{"c", "b", "a"}));
    // The new column takes index 1 and pushes the texts to column 2, until DeleteColumn(1) brings
    // them back.
    g.InsertColumn(1);
    EXPECT_EQ(g.ColCount(), 3);
    EXPECT_EQ(g.Cells(2, 1), QStringLiteral("c"));
    g.DeleteColumn(1);
    // A target outside the grid is limited to the last cell, here column 1 and row 3.
    g.MoveTo(9, 9);
    EXPECT_EQ(g.Col(), 1);
    EXPECT_EQ(g.Row(), 3);
    int s, r;
    // The search ignores case and returns the place through s and r, which hold no value before
    // the call.
    EXPECT_TRUE(g.IsCell(QStringLiteral("B"), s, r));
    EXPECT_EQ(r, 2);
    g.OnCellValidate = [](int, int, QString& wert, bool& gueltig) {
        gueltig = wert != QStringLiteral("falsch");
    };
    g.setCurrentCell(1, 1);
    g.setFocus();
    // The first call accepts c as the valid text; the second one needs it to restore the cell
    // after falsch is refused.
    g.ValidateCell();
    g.setCells(1, 1, QStringLiteral("falsch"));
    g.ValidateCell();
    EXPECT_EQ(g.Cells(1, 1), QStringLiteral("c")) << "an invalid edit is taken back";
    // Empties the cells but keeps the four rows.
    g.Clear();
    EXPECT_EQ(g.RowCount(), 4);
    EXPECT_EQ(g.Cells(1, 1), QString());

    // The format event sees every cell; the bevel reaches data cells only.
    QList<QPair<int, int>> groessen;
    g.OnSizeChanged = [&](int s0, int z0) { groessen.append({s0, z0}); };
    g.InsertRow(1);
    // The event comes once and carries the size before the insert, 2 columns and 4 rows.
    EXPECT_EQ(groessen, (QList<QPair<int, int>>{{2, 4}}));
    g.BevelStyle = TCellBevelStyle::cbRaised;
    g.setCells(1, 2, QStringLiteral("geheim"));
    g.OnGetCellFormat = [](int s0, int z0, TZellFormat& f) {
        // Hides the text in the display only. The event counts column then row, so this is the
        // model index (2, 1) read below.
        if (s0 == 1 && z0 == 2) f.textVerbergen = true;
    };
    auto* m = g.Modell();
    EXPECT_EQ(m->data(m->index(2, 1), Qt::DisplayRole).toString(), QString());
    EXPECT_EQ(m->data(m->index(2, 1), ReliefRolle).toInt(), int(TCellBevelStyle::cbRaised));
    EXPECT_EQ(m->data(m->index(0, 1), ReliefRolle).toInt(), int(TCellBevelStyle::cbNone));
    g.setAlignmentHorz(TAlignment::taRightJustify);
    EXPECT_EQ(m->data(m->index(3, 1), Qt::TextAlignmentRole).toInt(),
              int(Qt::AlignRight | Qt::AlignTop));
    QPixmap kachel(8, 8);
    kachel.fill(Qt::cyan);
    // The picture becomes the texture of the palette's base brush, and an empty picture takes it
    // away again.
    g.setBGImage(kachel);
    EXPECT_EQ(g.palette().base().texture().size(), QSize(8, 8));
    g.setBGImage(QPixmap());
    EXPECT_TRUE(g.palette().base().texture().isNull());
}

TEST_F(Grids, AusgerichtetesGridUndSpaltenbreiten) {
    TStringAlignGrid g;
    Fuellen(g, {"kurz", "ein viel längerer Text"});
    g.setCellColor(1, 1, Qt::yellow);
    g.setCellFontColor(1, 1, Qt::blue);
    g.setCellAlignment(1, 2, Qt::AlignRight);
    EXPECT_EQ(g.CellColor(1, 1), QColor(Qt::yellow));
    EXPECT_EQ(g.CellFontColor(1, 1), QColor(Qt::blue));
    EXPECT_EQ(g.Modell()->data(g.Modell()->index(2, 1), Qt::TextAlignmentRole).toInt(),
              int(Qt::AlignRight));
    // A font of its own, so the check below shows that the look pass overrides single cells and
    // not just the grid.
    g.setCellFont(1, 2, QFont(QStringLiteral("DejaVu Serif"), 20));
    GridSchriftZuweisen(&g);
    EXPECT_EQ(g.Modell()->data(g.Modell()->index(2, 1), Qt::FontRole).value<QFont>(),
              BenutzerQFont(1)) << "the look pass reaches cells with their own font";
    EXPECT_EQ(LookRegelKlasse(&g), QStringLiteral("QTableView"));
    g.FixedColor(Qt::green);
    EXPECT_EQ(g.CellColor(0, 2), QColor(Qt::green));
    GridSpaltenbreiteOptimieren(&g);
    // Measured after the look pass has changed the grid's font, since the column width was
    // computed with that font. The width is the longest text plus one M as margin.
    const QFontMetrics fm(g.font());
    EXPECT_EQ(g.columnWidth(1), fm.horizontalAdvance(QStringLiteral("ein viel längerer Text")) +
                                    fm.horizontalAdvance(u'M'));
}

TEST_F(Grids, KopfGitterZeilenSpaltenKlicks) {
    TDataGridKXV g;
    EXPECT_EQ(g.RowCount(), 2);
    g.setHeaderRows(2);
    g.setDataCount(0);
    // Even with no data one row remains below the headers: 2 + 1 = 3. With five data rows it is 2
    // + 5 = 7.
    EXPECT_EQ(g.model()->rowCount(), 3);
    g.setDataCount(5);
    EXPECT_EQ(g.model()->rowCount(), 7);
    g.AddColumn();
    g.AddColumn();
    g.setColumnWidth(1, 30);
    g.setColumnWidth(2, 90);
    // Widths belong to their columns: 30 and 90 move from places 1 and 2 to places 2 and 3.
    g.InsertColumn(1);
    EXPECT_EQ(g.columnWidth(2), 30);
    EXPECT_EQ(g.columnWidth(3), 90);
    g.Columns()[0].Captions[0].text = QStringLiteral("Nr");
    g.Columns()[0].DataIndex = 4;
    // The captions and the data index were changed directly in the column, so the grid has to be
    // told.
    g.SpaltenGeaendert();
    int abgefragt = 0;
    // Supplies the text of a data cell when it is asked for. The row is counted without the
    // headers: model row 3 less two header rows is data row 1.
    g.OnCellData = [&](int zeile, const TColumn& c, QString& text, int&) {
        ++abgefragt;
        text = QStringLiteral("%1/%2").arg(zeile).arg(c.DataIndex);
    };
    EXPECT_EQ(g.model()->data(g.model()->index(0, 0)).toString(), QStringLiteral("Nr"));
    EXPECT_EQ(g.model()->data(g.model()->index(3, 0)).toString(), QStringLiteral("1/4"));
    // The header text did not go through the event. This is checked before the grid is shown,
    // because painting would ask for more cells.
    EXPECT_EQ(abgefragt, 1);

    g.resize(400, 400);
    g.show();
    QStringList ereignisse;
    g.OnLeftHeaderClick = [&](TDataGridKXVColumns&, TColumn&, int z) {
        ereignisse << QStringLiteral("kopf %1").arg(z);
    };
    g.OnLeftDataClick = [&](TDataGridKXVColumns&, TColumn&, int z) {
        ereignisse << QStringLiteral("daten %1").arg(z);
    };
    // Clicks the middle of a cell in column 0, with the row counted as in the model, headers
    // included.
    auto klick = [&](int zeile, Qt::MouseButton b) {
        QTest::mouseClick(g.viewport(), b, Qt::NoModifier,
                          g.visualRect(g.model()->index(zeile, 0)).center());
    };
    klick(1, Qt::RightButton);
    klick(3, Qt::LeftButton);
    klick(3, Qt::RightButton);
    QTest::mouseClick(g.viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 390));
    EXPECT_EQ(ereignisse, (QStringList{"kopf 1", "daten 1"}))
        << "right header click falls back to the left event; no right data event, nothing below";

    g.setHeaderRows(1);
    // The rectangle holds columns as x and rows as y, so this covers columns 0 to 1 in rows 2 to
    // 3, headers counted.
    g.setSelection(QRect(QPoint(0, 2), QPoint(1, 3)));
    EXPECT_EQ(g.Selection().top(), 2);
    EXPECT_EQ(g.Selection().bottom(), 3);
    // Data rows count from 0, so with a single header row the first one is model row 1.
    g.setDataRow(0);
    EXPECT_EQ(g.currentIndex().row(), 1);
    // Data texts come from OnCellData on request, so a count of ten million needs no texts
    // prepared beforehand.
    g.setDataCount(10000000);
    EXPECT_EQ(g.model()->rowCount(), 10000001);
}
