// Rules of the grids: cells and row operations, typed access, delimited files, the column
// collection and its file, the sort engine, the in-place editor and the header grid.
#include "controls_fixture.h"
#include "datumtext.h"
#include "dienstattrappen.h"
#include "kopfgitter.h"
#include "sortierung.h"
#include "sortzahl.h"
#include "spalten.h"
#include "undefiniert.h"
#include "zelleditor.h"
#include "zellspeicher.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

// Gives the grid tests one way to build, sort and read back a small grid. Spalte puts texts under
// a header row, Sortiert runs SortColumn on them, and Inhalt reads a column back without that
// header, so expected lists hold data rows alone. The sort options are global state, hence the
// reset on both sides of a test. GoogleTest builds a new fixture object per test, so the service
// stub and the temporary directory start fresh.
class Gitter : public ControlsTest {
protected:
    // The base class is set up first, then the global sort options go back to defaults, so options
    // left by another test cannot change the order expected here.
    void SetUp() override {
        ControlsTest::SetUp();
        SortVergleichsOptionen = TSortOptions{};
    }
    // Resets the options before the base class is torn down, so that a test which changed them
    // does not affect suites that do not use this fixture.
    void TearDown() override {
        SortVergleichsOptionen = TSortOptions{};
        ControlsTest::TearDown();
    }
    // A grid with one fixed row and the given texts in column 0 (column 1 holds the row's
    // original index, so moved rows can be traced).
    static TZellSpeicher Spalte(const QStringList& texte) {
        // Columns come first and rows second, both here and in Cell and setCell. The extra row is
        // the fixed header in row 0, so texte[i] lands in row i + 1.
        TZellSpeicher z(2, int(texte.size()) + 1);
        z.setCell(0, 0, QStringLiteral("Kopf"));
        for (int i = 0; i < texte.size(); ++i) {
            z.setCell(0, i + 1, texte[i]);
            z.setCell(1, i + 1, QString::number(i));
        }
        return z;
    }
    // Starts at row 1. For a grid built without a header this means that its row 0 is missing from
    // the returned list.
    static QStringList Inhalt(const TZellSpeicher& z, int spalte) {
        QStringList t;
        for (int r = 1; r < z.RowCount(); ++r)
            t << z.Cell(spalte, r);
        return t;
    }
    // Undo list and current row are local and dropped, so tests that need them call SortColumn
    // themselves. The check is an EXPECT because the fatal ASSERT macros contain a plain return
    // and do not compile in a function that returns a value.
    static QStringList Sortiert(const QStringList& texte, TSortStyle art, TSortDirection richtung,
                                int summen = 0) {
        TZellSpeicher z = Spalte(texte);
        TSortedList undo;
        int aktuell = 1;
        EXPECT_TRUE(SortColumn(z, 0, 1, summen, art, richtung, false, undo, aktuell));
        return Inhalt(z, 0);
    }
    // Stands in for the services the controls call: jetzt fixes the current date, tasten queues
    // the keys that a running sort finds.
    DienstAttrappen dienste;
    // QTemporaryDir deletes the directory with its contents when the fixture object is destroyed,
    // so the files written by the tests need no cleanup.
    QTemporaryDir dir;
};

// Builds the string lists for input and expectation. The literals are read as UTF-8, so umlauts in
// them survive.
const QStringList L(std::initializer_list<const char*> t) {
    QStringList l;
    for (const char* s : t)
        l << QString::fromUtf8(s);
    return l;
}

} // namespace

TEST_F(Gitter, ZeilenLoeschenEinfuegenUndTasten) {
    TZellSpeicher z(3, 2);
    z.setRow(1, L({"a", "b", "c"}));
    // False means that no row was removed. The only data row stays and is cleared, except for the
    // fixed column 0, which keeps its "a".
    EXPECT_FALSE(DatenZeileLoeschen(z, 1, 1, 1, 0)) << "one data row is emptied, not removed";
    EXPECT_EQ(z.RowCount(), 2);
    EXPECT_EQ(z.Row(1), L({"a", "", ""}));
    z.setRowCount(4);
    // The last argument is the smallest allowed row count. With 4 rows and a minimum of 4 nothing
    // may go; with a minimum of 3 the same call removes row 2.
    EXPECT_FALSE(DatenZeileLoeschen(z, 2, 1, 0, 4)) << "row count at its minimum";
    EXPECT_EQ(z.RowCount(), 4);
    EXPECT_TRUE(DatenZeileLoeschen(z, 2, 1, 0, 3));
    EXPECT_EQ(z.RowCount(), 3);

    TZellSpeicher e(1, 4);
    for (int r = 0; r < 4; ++r)
        e.setCell(0, r, QString::number(r));
    // The new empty row takes index 2 and pushes the old rows 2 and 3 down. Column 0 is then 0, 1,
    // empty, 2, 3, of which Inhalt leaves out the 0.
    e.InsertRow(2);
    EXPECT_EQ(Inhalt(e, 0), L({"1", "", "2", "3"}));
    e.SwapRows(1, 3);
    EXPECT_EQ(Inhalt(e, 0), L({"2", "", "1", "3"}));
    // Swapping a row with itself must not lose its content.
    e.SwapRows(3, 3);
    EXPECT_EQ(Inhalt(e, 0), L({"2", "", "1", "3"}));
    // Both start at -1 so that a hit must write the position; after the insertion the text "3"
    // sits in row 4.
    int s = -1, r = -1;
    EXPECT_TRUE(e.IsCell(QStringLiteral("3"), s, r));
    EXPECT_EQ(r, 4);

    using A = TZeilenAktion;
    const int alle = dgoAppendRow | dgoInsertRow | dgoDeleteRow;
    // The numbers are current row, current column, row count and column count. Row 4 of 5 is the
    // last one, so Down appends; from row 3 it is an ordinary move, and without dgoAppendRow
    // nothing is appended either.
    EXPECT_EQ(DatenGridTastenAktion({TGridTaste::Runter}, 4, 0, 5, 3, dgoAppendRow), A::Anhaengen);
    EXPECT_EQ(DatenGridTastenAktion({TGridTaste::Runter}, 3, 0, 5, 3, alle), A::Keine);
    EXPECT_EQ(DatenGridTastenAktion({TGridTaste::Runter}, 4, 0, 5, 3, 0), A::Keine);
    // Tab appends only from the last cell, here column 2 of 3 in row 4 of 5. With the second key
    // field set the same position gives no action.
    EXPECT_EQ(DatenGridTastenAktion({TGridTaste::Tab}, 4, 2, 5, 3, alle), A::Anhaengen);
    EXPECT_EQ(DatenGridTastenAktion({TGridTaste::Tab, true}, 4, 2, 5, 3, alle), A::Keine);
    EXPECT_EQ(DatenGridTastenAktion({TGridTaste::Einfg, false, true}, 2, 0, 5, 3, alle),
              A::Einfuegen);
    // Each action depends on its own option bit: dgoAppendRow alone does not allow a deletion.
    EXPECT_EQ(DatenGridTastenAktion({TGridTaste::Entf, false, true}, 2, 0, 5, 3, dgoAppendRow),
              A::Keine);
}

TEST_F(Gitter, TypisierteZellenUndZahltexte) {
    // A decimal number is not cut down to 1 but counts as unreadable and gives 0, the same result
    // as an empty cell.
    EXPECT_EQ(ZellGanzzahl(QStringLiteral("1,5")), 0);
    EXPECT_EQ(ZellGanzzahl(QString()), 0);
    EXPECT_EQ(ZellGanzzahl(QStringLiteral("-42")), -42);
    EXPECT_EQ(ZahlZellText(0.5L), QStringLiteral("0,5"));
    EXPECT_EQ(ZellZahl(QStringLiteral("0,25")), 0.25L);
    // NaN text must become 0, as a real NaN would compare unequal even to itself in later code.
    EXPECT_EQ(ZellZahl(QStringLiteral("NaN")), 0);
    EXPECT_EQ(ZellZahl(QStringLiteral("1e99999")), 0) << "beyond the 80-bit range";
    EXPECT_EQ(ZahlZuZelltext(TGleitFormat::Fest, 2.5L), QStringLiteral("2,50"));
    EXPECT_EQ(ZahlZuZelltext(TGleitFormat::Zahl, 12345), QStringLiteral("12.345"));
    // The sort reader takes a decimal point and surrounding blanks. It keeps empty text apart from
    // zero by returning UndefiniertWert, while SortZellwertZahl turns unreadable text into 0.
    EXPECT_EQ(SortTextZuZahl(u" 1.5 "), 1.5L);
    EXPECT_EQ(SortTextZuZahl(u""), UndefiniertWert);
    EXPECT_EQ(SortZellwertZahl(u"abc"), 0);
    // Read as value and then limit, 2 fails '<' 1, and 2 passes '>' 2, so the limit itself is
    // allowed. The pair 0 and -5 passes '<' although 0 is not below -5, so this is more than a
    // plain comparison. An operator such as 'x' sets no limit.
    EXPECT_TRUE(ZahlGrenzePruefen('<', 0, -5));
    EXPECT_FALSE(ZahlGrenzePruefen('<', 2, 1));
    EXPECT_TRUE(ZahlGrenzePruefen('>', 2, 2));
    EXPECT_FALSE(ZahlGrenzePruefen('>', 2, 3));
    EXPECT_TRUE(ZahlGrenzePruefen('x', 2, 3));
}

TEST_F(Gitter, TrennDateien) {
    const QString pfad = dir.filePath("t.csv");
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Four lines of unequal length: three fields, one field, none, two fields. The empty line
    // counts as a row, the final line break does not start a fifth one, and short rows are filled
    // with empty cells up to the widest row. The byte E4 followed by 01 is not valid UTF-8, so it
    // shows which encoding is used.
    f.write("a;;b\r\nx\r\n\r\n\xe4\x01;\tc\r\n");
    f.close();
    TZellSpeicher z;
    QString meldung;
    ASSERT_TRUE(TrennDateiLesen(pfad, u';', 1, z, meldung)) << meldung.toStdString();
    EXPECT_EQ(z.RowCount(), 4);
    EXPECT_EQ(z.ColCount(), 3);
    EXPECT_EQ(z.Row(0), L({"a", "", "b"}));
    EXPECT_EQ(z.Row(2), L({"", "", ""}));
    EXPECT_EQ(z.Cell(0, 3), QStringLiteral("ä\x01")) << "Windows-1252 bytes read as such";
    const QString aus = dir.filePath("aus.csv");
    ASSERT_TRUE(TrennDateiSchreiben(aus, u';', z, meldung));
    TZellSpeicher wieder;
    ASSERT_TRUE(TrennDateiLesen(aus, u';', 0, wieder, meldung));
    // The control character and the leading tab in this row must survive writing and reading
    // again.
    EXPECT_EQ(wieder.Row(3), z.Row(3));

    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // As many separators as allowed columns make one field too many, which is the smallest input
    // that breaks the limit. Opening with WriteOnly has already emptied the old file.
    f.write(QByteArray(MaxDateiSpalten, ';'));
    f.close();
    EXPECT_FALSE(TrennDateiLesen(pfad, u';', 0, z, meldung));
    EXPECT_TRUE(meldung.contains(QStringLiteral("16384 Spalten"))) << meldung.toStdString();
    EXPECT_EQ(z.RowCount(), 4) << "the cells stay";
    EXPECT_FALSE(TrennDateiLesen(dir.filePath("fehlt.csv"), u';', 0, z, meldung));
}

TEST_F(Gitter, SpaltenStandardsZuweisungUndDatei) {
    TSpaltenVorgaben v;
    v.schrift = TSchriftDaten{"DejaVu Sans", 9};
    TDataGridColumns spalten;
    SpaltenAnpassen(spalten, 2);
    EXPECT_EQ(spalten[1].InternalCol, 1);
    // A reference into the collection, so everything set through s below is part of what is later
    // copied and saved.
    TColumnDG& s = spalten[0];
    EXPECT_TRUE(s.PickList.isEmpty());
    EXPECT_TRUE(s.ReadOnly(v)) << "follows a grid without editing";
    EXPECT_EQ(s.Color(v), clWindow);
    s.DisplayMask = QStringLiteral("0.00");
    s.setFormat(TColumnFormat::cfNumber);
    EXPECT_TRUE(s.DisplayMask.isEmpty()) << "a new format clears the display mask";
    // The result tells whether anything changed, not whether the colour is valid.
    EXPECT_TRUE(s.setColor(clRed));
    EXPECT_FALSE(s.setColor(clRed)) << "the assigned value again changes nothing";
    s.setReadOnly(false);
    // The line break in the caption would split a line of the column file if it were written
    // unescaped.
    s.setTitleCaption(QStringLiteral("Zeit\nin h"));
    s.setFont(TSchriftDaten{"DejaVu Serif", 11, true});
    s.EditMask = QStringLiteral("!99;1;_");
    s.MaxLength = 12;
    s.LimitToList = true;
    // Has to come after setFormat, which clears the mask as checked above.
    s.DisplayMask = QStringLiteral("0.000");
    // The equals sign and the backslash are characters with a meaning in the column file, so these
    // entries show that list texts come back unchanged.
    s.PickList = L({"Weibull", "Exponential = 1", "a\\b"});
    s.DropDownRows = 5;
    s.ButtonStyle = TColumnButtonStyle::cbsEllipsis;

    // The exchange copies look and lists but not mask, length, limit, format, display mask.
    TDataGridColumns kopie;
    SpaltenZuweisen(kopie, spalten);
    EXPECT_EQ(kopie[0].Color(v), clRed);
    EXPECT_EQ(kopie[0].PickList, s.PickList);
    EXPECT_EQ(kopie[0].Title(v).Caption, QStringLiteral("Zeit\nin h"));
    EXPECT_TRUE(kopie[0].EditMask.isEmpty());
    EXPECT_EQ(kopie[0].Format(), TColumnFormat::cfString);

    // The column file restores every stored property.
    const QString pfad = dir.filePath("spalten.col");
    QString meldung;
    ASSERT_TRUE(SpaltenSpeichern(pfad, spalten, meldung));
    TDataGridColumns geladen;
    ASSERT_TRUE(SpaltenLaden(pfad, geladen, meldung)) << meldung.toStdString();
    ASSERT_EQ(geladen.size(), 2u);
    const TColumnDG& g = geladen[0];
    EXPECT_EQ(g.EditMask, s.EditMask);
    EXPECT_EQ(g.MaxLength, 12);
    EXPECT_TRUE(g.LimitToList);
    EXPECT_EQ(g.Format(), TColumnFormat::cfNumber);
    EXPECT_EQ(g.DisplayMask, QStringLiteral("0.000"));
    EXPECT_EQ(g.PickList, s.PickList);
    EXPECT_EQ(g.DropDownRows, 5u);
    EXPECT_EQ(g.ButtonStyle, TColumnButtonStyle::cbsEllipsis);
    EXPECT_EQ(g.Color(v), clRed);
    EXPECT_FALSE(g.ReadOnly(v));
    EXPECT_EQ(g.Font(v), s.Font(v));
    EXPECT_EQ(g.Title(v).Caption, QStringLiteral("Zeit\nin h"));
    // Loading must not turn defaults into assigned values. Otherwise column 1, which has none,
    // would stop following the grid's settings.
    EXPECT_EQ(g.AssignedValues(), s.AssignedValues());
    EXPECT_EQ(geladen[1].AssignedValues(), 0);

    // Damaged files leave the columns alone.
    const QString text = SpaltenText(spalten);
    // The cases are a cut text with a number that is no number, an unknown key, a missing file
    // header, a Format value that is refused, a lone backslash at the end, and a property before
    // the first column section.
    for (const QString& kaputt :
         {text.left(text.size() / 2) + QStringLiteral("MaxLength=zwölf"),
          text + QStringLiteral("Unbekannt=1"), QStringLiteral("kein Spaltenformat"),
          QStringLiteral("DURMEX-Spalten 1\r\n[Spalte 0]\r\nFormat=7"),
          QStringLiteral("DURMEX-Spalten 1\r\n[Spalte 0]\r\nEditMask=a\\"),
          QStringLiteral("DURMEX-Spalten 1\r\nMaxLength=1")}) {
        // A new copy per case, so that one wrongly accepted text cannot spoil the next check. Size
        // and MaxLength then show that a failed load replaced nothing.
        TDataGridColumns bleibt = geladen;
        EXPECT_FALSE(SpaltenAusText(kaputt, bleibt, meldung)) << kaputt.toStdString();
        EXPECT_TRUE(meldung.startsWith(QStringLiteral("Spaltendatei beschädigt")));
        EXPECT_EQ(bleibt.size(), 2u);
        EXPECT_EQ(bleibt[0].MaxLength, 12);
    }
}

TEST_F(Gitter, SortierungArtenUndStabilitaet) {
    using S = TSortStyle;
    const auto auf = TSortDirection::sdAscending, ab = TSortDirection::sdDescending;
    EXPECT_EQ(Sortiert(L({"10", "9", "", "2,5"}), S::ssNumeric, auf), L({"", "2,5", "9", "10"}));
    EXPECT_EQ(Sortiert(L({"10", "9", "x"}), S::ssAlphabetic, auf), L({"10", "9", "x"}));
    // As plain text "02.01.2024" would come before "31.12.2023"; the expected order needs a
    // comparison by date. Empty cells come first, as in the numeric sort.
    EXPECT_EQ(Sortiert(L({"02.01.2024", "", "31.12.2023"}), S::ssDate, auf),
              L({"", "31.12.2023", "02.01.2024"}));
    EXPECT_EQ(Sortiert(L({"b", "B", "a"}), S::ssAlphabetic, auf), L({"a", "b", "B"}))
        << "case-blind: b and B keep their order";
    EXPECT_EQ(Sortiert(L({"b", "B", "a"}), S::ssAlphabetic, ab), L({"b", "B", "a"}));
    // The tab cell sorts like an empty one, ahead of -3. 1e999 fits the 80-bit range and stays a
    // real number, and the NaN text goes last.
    EXPECT_EQ(Sortiert(L({"1", "NaN", "1e999", "\t", "-3"}), S::ssNumeric, auf),
              L({"\t", "-3", "1", "1e999", "NaN"}));
    // Equal texts keep their original order in both directions.
    for (auto r : {auf, ab}) {
        TZellSpeicher z = Spalte(L({"x", "y", "x", "x"}));
        TSortedList undo;
        int aktuell = 4;
        ASSERT_TRUE(SortColumn(z, 0, 1, 0, S::ssAlphabetic, r, true, undo, aktuell));
        // Original indexes: x is 0, 2 and 3, y is 1. Descending moves y to the front but does not
        // reverse the x rows. The current row 4 (index 3) therefore ends in row 3 ascending and in
        // row 4 descending.
        const QStringList xe = r == auf ? L({"0", "2", "3", "1"}) : L({"1", "0", "2", "3"});
        EXPECT_EQ(Inhalt(z, 1), xe);
        EXPECT_EQ(z.Cell(1, aktuell), QStringLiteral("3")) << "the current row moves with it";
    }
    EXPECT_EQ(DetectSortStyle(Spalte(L({"10", "9"})), 0, 1), S::ssNumeric);
    EXPECT_EQ(DetectSortStyle(Spalte(L({"01.01.2020", ""})), 0, 1), S::ssDate);
    // One empty cell is enough to rule out numeric detection, whereas a date column may contain
    // one.
    EXPECT_EQ(DetectSortStyle(Spalte(L({"10", ""})), 0, 1), S::ssAlphabetic);
    EXPECT_EQ(SortArtText({S::ssNumeric, ab, true}),
              QStringLiteral("ssNumeric|sdDescending|SortCaseSensitive"));
    EXPECT_EQ(SortArtText({}), QStringLiteral("ssAutomatic|sdAscending|"));
}

TEST_F(Gitter, SummenzeilenRueckgaengigUndEsc) {
    TZellSpeicher z = Spalte(L({"3", "1", "2", "Summe", "Mittel"}));
    TSortedList undo;
    int aktuell = 1;
    // The 2 keeps the last two rows out of the sort, so "Summe" and "Mittel" stay at the bottom.
    ASSERT_TRUE(SortColumn(z, 0, 1, 2, TSortStyle::ssNumeric, TSortDirection::sdAscending, false,
                           undo, aktuell));
    EXPECT_EQ(Inhalt(z, 0), L({"1", "2", "3", "Summe", "Mittel"}));
    // The undo list covers three rows but the grid has five data rows. UndoSort must refuse this
    // mismatch too.
    EXPECT_FALSE(CanUndoSort(undo, 5)) << "the sum rows are not in the undo list";
    EXPECT_FALSE(UndoSort(z, 1, undo, aktuell));

    z = Spalte(L({"3", "1", "2"}));
    aktuell = 1;
    ASSERT_TRUE(SortColumn(z, 0, 1, 0, TSortStyle::ssNumeric, TSortDirection::sdAscending, false,
                           undo, aktuell));
    // The current row follows its content: "3" moves from row 1 to row 3, and undoing brings it
    // back to row 1.
    EXPECT_EQ(aktuell, 3);
    EXPECT_TRUE(CanUndoSort(undo, 3));
    EXPECT_TRUE(UndoSort(z, 1, undo, aktuell));
    EXPECT_EQ(Inhalt(z, 0), L({"3", "1", "2"}));
    EXPECT_EQ(aktuell, 1);
    EXPECT_FALSE(UndoSort(z, 1, undo, aktuell)) << "once only";

    // A queued Esc while collecting, or while copying, leaves the rows as they were.
    for (int nach : {1, 4}) {
        TZellSpeicher e = Spalte(L({"3", "1", "2"}));
        // Zeros stand for polls without a key, so Esc (27) arrives at the first poll or at the
        // fourth, after one poll for each of the three rows.
        dienste.tasten.assign(size_t(nach - 1), 0);
        dienste.tasten.push_back(27);
        int a = 1;
        EXPECT_FALSE(SortColumn(e, 0, 1, 0, TSortStyle::ssNumeric, TSortDirection::sdAscending,
                                false, undo, a));
        EXPECT_EQ(Inhalt(e, 0), L({"3", "1", "2"}));
        // A cancelled sort must leave no undo list, or a later undo would reorder rows that were
        // never moved.
        EXPECT_TRUE(undo.empty());
        dienste.tasten.clear();
    }
}

TEST_F(Gitter, ZelleditorRegeln) {
    // Fixes today before the shortcuts are read; t, H, heute and D all stand for the current date.
    dienste.jetzt = QDateTime(QDate(2026, 12, 16), QTime(9, 0));
    QString t;
    for (const char* eingabe : {"t", "H", "heute", "D"}) {
        ASSERT_TRUE(ZellTextNormalisieren(QString::fromUtf8(eingabe), TColumnFormat::cfDate, t));
        EXPECT_EQ(t, QStringLiteral("16.12.2026"));
    }
    // Day 31 does not exist in February, so the text is refused, not moved into March.
    EXPECT_FALSE(ZellTextNormalisieren(QStringLiteral("31.02.2023"), TColumnFormat::cfDate, t));
    ASSERT_TRUE(ZellTextNormalisieren(QStringLiteral("1.3.2024"), TColumnFormat::cfDate, t));
    EXPECT_EQ(t, QStringLiteral("01.03.2024"));
    ASSERT_TRUE(ZellTextNormalisieren(QStringLiteral("1,50"), TColumnFormat::cfNumber, t));
    EXPECT_EQ(t, QStringLiteral("1,5"));
    ASSERT_TRUE(ZellTextNormalisieren(QString(), TColumnFormat::cfNumber, t));
    EXPECT_EQ(t, QString());
    EXPECT_FALSE(ZellTextNormalisieren(QStringLiteral("zwei"), TColumnFormat::cfNumber, t));
    // The value check belongs to the number format; a text column accepts this string.
    ASSERT_TRUE(ZellTextNormalisieren(QStringLiteral("1e999"), TColumnFormat::cfString, t));

    TSpaltenVorgaben v;
    // By default a column follows a read-only grid, and then no pick list would be offered below.
    v.nurLesen = false;
    TColumnDG s;
    EXPECT_EQ(EditStilFuer(nullptr, v), TEditStyle::esSimple);
    EXPECT_EQ(EditStilFuer(&s, v), TEditStyle::esSimple);
    s.PickList = L({"Weibull", "Exponential", "Erlang", "Gamma"});
    EXPECT_EQ(EditStilFuer(&s, v), TEditStyle::esPickList);
    EXPECT_FALSE(EditorNurLesen(&s, v));
    s.LimitToList = true;
    // With LimitToList typing is blocked, although the column itself can still be changed through
    // its list.
    EXPECT_TRUE(EditorNurLesen(&s, v));
    s.setReadOnly(true);
    EXPECT_EQ(EditStilFuer(&s, v), TEditStyle::esSimple) << "no list on a read-only column";
    s.ButtonStyle = TColumnButtonStyle::cbsEllipsis;
    // Unlike the pick list, the ellipsis button stays on a read-only column.
    EXPECT_EQ(EditStilFuer(&s, v), TEditStyle::esEllipsis);

    EXPECT_EQ(ErsterEintragMit(s.PickList, u'e'), 1);
    EXPECT_EQ(ErsterEintragMit(s.PickList, u'z'), -1);
    // Times are in milliseconds. "r" comes 1500 ms after "e" and extends the search to "er", which
    // finds Erlang; "g" comes 2100 ms later and starts again with Gamma.
    TInkrementSuche suche;
    EXPECT_EQ(suche.Taste(u'e', 1000, s.PickList), 1);
    EXPECT_EQ(suche.Taste(u'r', 2500, s.PickList), 2) << "two letters within 2 s";
    EXPECT_EQ(suche.Taste(u'g', 4600, s.PickList), 3) << "a pause restarts the search";
    suche.Leeren();
    EXPECT_EQ(suche.Taste(u'x', 4700, s.PickList), -1);
    // Height is the smaller of entry count and row limit, times the row height, plus 4: 81 for 20
    // entries, 70 for 6.
    EXPECT_EQ(ListenHoehe(20, 7, 11), 7 * 11 + 4);
    EXPECT_EQ(ListenHoehe(6, 7, 11), 6 * 11 + 4);
}

TEST_F(Gitter, KopfgitterSpaltenUndKlicks) {
    // Two header rows plus the data rows, but at least one data row even when there is no data.
    EXPECT_EQ(KopfGitterZeilen(0, 2), 3);
    EXPECT_EQ(KopfGitterZeilen(5, 2), 7);
    TDataGridKXVColumns k;
    k.setRows(1);
    k.Add().setFirstCaption(QStringLiteral("Nr"));
    k.Add();
    // Changing the row count resizes the captions of columns that already exist. New rows are
    // empty and existing texts stay.
    k.setRows(3);
    EXPECT_EQ(k[0].Captions.size(), 3);
    EXPECT_EQ(k[0].Captions[2], TKopfZeile{});
    EXPECT_EQ(k[0].FirstCaption(), QStringLiteral("Nr"));
    k.setRows(2);
    EXPECT_EQ(k[1].Captions.size(), 2);
    // The former column 1 moves to index 2, which is why k[2] is used next.
    TColumn& neu = k.Insert(1);
    EXPECT_EQ(neu.Alignment, TAlignment::taCenter);
    EXPECT_EQ(k.Count(), 3);
    k[2].DataIndex = 7;
    EXPECT_EQ(k.GetColumnByDataIndex(7), &k[2]);
    EXPECT_EQ(k.GetColumnByDataIndex(8), nullptr);
    const QList<TKopfZeile> liste{{QStringLiteral("a"), 3}, {QStringLiteral("b"), 1},
                                  {QStringLiteral("c"), 2}};
    const QList<TKopfZeile> vorher = liste;
    // Three entries are given but the header has two rows, so the column keeps the first two.
    k.setCaptions(0, liste);
    EXPECT_EQ(liste, vorher) << "the caller's list stays";
    EXPECT_EQ(k[0].Captions.size(), 2);
    EXPECT_EQ(k[0].Captions[1].bild, 1);
    TColumn ohne;
    // A column outside a collection has no caption rows, so the text has nowhere to go and reading
    // falls back to an empty text and image 0.
    ohne.setFirstCaption(QStringLiteral("x"));
    EXPECT_EQ(ohne.FirstCaption(), QString());
    EXPECT_EQ(ohne.FirstImageIndex(), 0);

    using E = TKopfEreignis;
    // The last flag picks the left or right header event. In the data area a zero as fifth
    // argument gives no target, and neither does a negative row.
    EXPECT_EQ(KopfKlickZiel(0, 0, 1, 3, 5, true, false), E::LinksKopf);
    EXPECT_EQ(KopfKlickZiel(0, 0, 1, 3, 5, true, true), E::RechtsKopf);
    EXPECT_EQ(KopfKlickZiel(0, 2, 1, 3, 5, false, false), E::Daten);
    EXPECT_EQ(KopfKlickZiel(0, 2, 1, 3, 0, false, false), E::Keins);
    EXPECT_EQ(KopfKlickZiel(0, -1, 1, 3, 5, false, false), E::Keins) << "below the last row";
}
