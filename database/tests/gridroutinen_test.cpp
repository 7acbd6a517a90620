// The table and text routines without widgets: sound code, memo text search, the grid find,
// row and column deletion with their questions, turned-text positions and the grid layout.

#include "dienstattrappen.h"
#include "ergebnistabelle.h"
#include "gridroutinen.h"
#include "nachrichten.h"
#include "optionswerte.h"
#include "statistik_fixture.h"
#include "testtabelle.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

class GridRoutinenTest : public StatistikTest {
protected:
    void SetUp() override
    {
        StatistikTest::SetUp();
        attrappen = std::make_unique<DienstAttrappen>();
        memoSichern = MemoSichern;
    }
    void TearDown() override
    {
        MemoSichern = memoSichern;
        attrappen.reset();
        // The abort test installs a callback that holds one of its locals by reference, so the
        // pump is reset here, before a later test could reach it.
        NachrichtenPumpe.zuruecksetzen();
        StatistikTest::TearDown();
    }
    // Gives just the texts of the recorded boxes in their stored order. Tests read the newest with
    // last() or pick one by index.
    QStringList meldungen() const
    {
        QStringList l;
        for (const TMeldungsBox& b : attrappen->boxen)
            l << b.text;
        return l;
    }
    std::unique_ptr<DienstAttrappen> attrappen;
    bool memoSichern = true;
};

TEST_F(GridRoutinenTest, SoundexFollowsTheLetterTable)
{
    // Robert gives R163: the first letter stays, b is 1, r is 6, t is 3 and vowels drop out. In
    // KETTE the double T counts once and zeros fill up to four places. Tymczak shows c and z
    // merging into one 2. Empty text gives four zeros, and a leading digit is kept like a letter.
    const std::vector<std::pair<QString, QString>> faelle{
        {"Robert", "R163"}, {"Rupert", "R163"}, {"A", "A000"},     {"KETTE", "K300"}, {"KATE", "K300"},
        {"", "0000"},       {"maier", "M600"},  {"Meyer", "M600"}, {"Tymczak", "T522"}, {"1x", "1200"},
    };
    for (const auto& [text, code] : faelle)
        EXPECT_EQ(Soundex(text), code) << text.toStdString();
}

TEST_F(GridRoutinenTest, MemoSearchHonoursWholeWordAndTheMatchCaseBox)
{
    TTextAuswahl a;
    // The text contains abc, but the d after it makes the hit part of a longer word.
    EXPECT_FALSE(MemoTextSuchen("abcdef", a, "abc", frDown | frWholeWord));
    a = {};
    // Brackets count as word borders. The hit starts at 3, behind x, the blank and the opening
    // bracket.
    ASSERT_TRUE(MemoTextSuchen("x (abc) y", a, "abc", frDown | frWholeWord));
    EXPECT_EQ(a.start, 3);
    EXPECT_EQ(a.laenge, 3);
    // The first hit is no whole word, the second one is.
    a = {};
    ASSERT_TRUE(MemoTextSuchen("abcd abc", a, "abc", frDown | frWholeWord));
    EXPECT_EQ(a.start, 5);

    a = {};
    // Upper and lower case differ here, so the tick decides between no hit and the hit in the next
    // check.
    EXPECT_FALSE(MemoTextSuchen("ABC", a, "abc", frDown | frMatchCase));
    EXPECT_TRUE(MemoTextSuchen("ABC", a, "abc", frDown));
    // A hidden box compares in upper case whatever its tick.
    a = {};
    EXPECT_TRUE(MemoTextSuchen("ABC", a, "abc", frDown | frDisableMatchCase | frMatchCase));
    a = {};
    // An empty search text counts as not found rather than as a hit at position 0.
    EXPECT_FALSE(MemoTextSuchen("abc", a, "", frDown));
    // Special characters are literal.
    a = {};
    ASSERT_TRUE(MemoTextSuchen("a*b (c\\ ä", a, "(c\\", frDown));
    EXPECT_EQ(a.start, 4);
}

TEST_F(GridRoutinenTest, MemoSearchStepsOnAndWrapsToTheStart)
{
    const QString text = "ab ab ab";
    // The selection is input and output at once: each call starts behind the current hit and
    // stores the new one in it. From 0 the hits are therefore 3, then 6, and then 0 again after
    // the wrap.
    TTextAuswahl a{0, 2};
    ASSERT_TRUE(MemoTextSuchen(text, a, "ab", frDown | frFindNext));
    EXPECT_EQ(a.start, 3);
    ASSERT_TRUE(MemoTextSuchen(text, a, "ab", frDown | frFindNext));
    EXPECT_EQ(a.start, 6);
    ASSERT_TRUE(MemoTextSuchen(text, a, "ab", frDown | frFindNext));
    EXPECT_EQ(a.start, 0) << "no hit below: from the start again";
    // Upward from the last hit: the one before it.
    a = {6, 2};
    // Leaving out frDown turns the direction round, so the search runs from position 6 towards the
    // start.
    ASSERT_TRUE(MemoTextSuchen(text, a, "ab", frFindNext));
    EXPECT_EQ(a.start, 3);
}

// The searched grid of the find cases.
TTabelle SuchTabelle()
{
    // Row 0 is the heading, so the row numbers expected in the find tests count the data rows from
    // 1.
    return TTabelle({{"Name", "Ort"},
                     {"Schulz", "Bonn"},
                     {"MAIER", "Köln"},
                     {"Meier", "Bonn"},
                     {"Huber", "Ulm"},
                     {"Roberts", "Bonn"}});
}

// A query table: row r + 1 for column r, three search cells.
TTabelle Abfrage(const std::vector<QStringList>& kriterien)
{
    std::vector<QStringList> zeilen{{"Spalte", "Suchstring I", "Suchstring II", "Suchstring III"}};
    for (const QStringList& k : kriterien) {
        // The first cell stands for the field name and is not searched for. The search texts
        // follow from column 1, and short rows are filled up with empty cells.
        QStringList z{"x"};
        z << k;
        while (z.size() < 4)
            z << QString();
        zeilen.push_back(z);
    }
    return TTabelle(zeilen);
}

TEST_F(GridRoutinenTest, GridFindCombinesCriteriaByAndOrOr)
{
    const TTabelle t = SuchTabelle();
    // Six search cells yield two criteria, as empty cells make none. The row of the query table
    // sets the column searched: meier applies to column 0, bonn to column 1.
    const auto k = GridSuchKriterien(Abfrage({{"meier"}, {"bonn"}}), false);
    ASSERT_EQ(k.size(), 2u);
    TGridSuchArt art;
    art.teil = false;
    art.und = true;
    // With und set, both cells of one row have to match. Row 3 is the first with Meier and Bonn
    // together, and the column reported belongs to the second criterion.
    TGridTreffer h = ScanDBFields(t, k, art, true, 0);
    EXPECT_EQ(h.zeile, 3) << "MAIER lives in Köln";
    EXPECT_EQ(h.spalte, 1);
    art.und = false;
    // With und off one match is enough, so row 1 already hits through its town.
    h = ScanDBFields(t, k, art, true, 0);
    EXPECT_EQ(h.zeile, 1) << "Schulz is in Bonn";
    EXPECT_EQ(h.spalte, 1) << "the column of the criterion that matched";

    // Case: off finds MAIER for "maier", on not.
    art.und = false;
    EXPECT_EQ(ScanDBFields(t, GridSuchKriterien(Abfrage({{"maier"}}), false), art, true, 0).zeile, 2);
    art.schreibweise = true;
    // The case setting goes in twice: to GridSuchKriterien, which turns the text to upper case
    // when it is off, and to the scan through schreibweise. Both have to agree for a meaningful
    // comparison.
    EXPECT_EQ(ScanDBFields(t, GridSuchKriterien(Abfrage({{"maier"}}), true), art, true, 0).zeile, -1);
    art.schreibweise = false;
    // By sound, and as part of the cell.
    art.unscharf = true;
    // Rupert and Roberts share the code R163, because the final s of Roberts falls beyond the
    // fourth place.
    EXPECT_EQ(ScanDBFields(t, GridSuchKriterien(Abfrage({{"Rupert"}}), false), art, true, 0).zeile, 5);
    art.unscharf = false;
    art.teil = true;
    // UB is found inside Huber, so a part of the cell is enough and case plays no role.
    EXPECT_EQ(ScanDBFields(t, GridSuchKriterien(Abfrage({{"UB"}}), false), art, true, 0).zeile, 4);
}

TEST_F(GridRoutinenTest, GridFindGoesOnFromTheCurrentRow)
{
    const TTabelle t = SuchTabelle();
    TGridSuchArt art;
    // The first query row is empty and yields no criterion, which leaves the town column alone to
    // be searched.
    const auto bonn = GridSuchKriterien(Abfrage({{}, {"Bonn"}}), false);
    // The current row itself is passed over: row 1 is in Bonn too, yet the hit is row 3.
    EXPECT_EQ(ScanDBFields(t, bonn, art, false, 1).zeile, 3);
    EXPECT_EQ(ScanDBFields(t, bonn, art, false, 5).zeile, 1) << "after the last row: from row 1";
    const auto huber = GridSuchKriterien(Abfrage({{"Huber"}}), false);
    // Huber stands in row 4, the current row. The search looks at row 5 and ends without going
    // back to the top, unlike a search begun on the last row.
    EXPECT_EQ(ScanDBFields(t, huber, art, false, 4).zeile, -1) << "nothing below row 4";
}

TEST_F(GridRoutinenTest, GridFindTakesNineCriteriaAndTrimsThem)
{
    // Four rows of three cells: the tenth text and later ones are ignored.
    const auto k = GridSuchKriterien(
        Abfrage({{" a\t", "b", "c"}, {"d", "e", "f"}, {"g", "h", "i"}, {"zehn", "elf"}}), false);
    // The query holds eleven texts, and the limit cuts off the last two.
    ASSERT_EQ(k.size(), 9u);
    // Blank and tab around the text are gone, and it is in upper case because the case setting is
    // off.
    EXPECT_EQ(k.front().text, "A");
    EXPECT_EQ(k.back().text, "I");
    // The ninth text comes from the third query row and so applies to column 2.
    EXPECT_EQ(k.back().spalte, 2);
}

TEST_F(GridRoutinenTest, GridFindTestsTheAbortEveryTwentyFifthRow)
{
    std::vector<QStringList> zeilen{{"Nr"}};
    for (int i = 0; i < 1000; ++i)
        zeilen.push_back({QString::number(i)});
    const TTabelle t(zeilen);
    int aufrufe = 0;
    // Counts just the questions about key 27 and says yes to the third. A thousand data rows leave
    // room for many more checks, so a count of 3 proves that the scan stopped there.
    NachrichtenPumpe.installieren([&](bool, int taste) { return taste == 27 && ++aufrufe == 3; });
    // No cell equals the search text, so a row of -1 comes with abgebrochen set, which tells an
    // abort from a plain miss.
    const TGridTreffer h = ScanDBFields(t, GridSuchKriterien(Abfrage({{"nie"}}), false), TGridSuchArt{}, true, 0);
    EXPECT_TRUE(h.abgebrochen);
    EXPECT_EQ(aufrufe, 3);
    EXPECT_EQ(h.zeile, -1);
}

TEST_F(GridRoutinenTest, DeletionAsksRefusesTheLastRowAndEmptiesColumns)
{
    MemoSichern = true;
    TTabelle zwei({{"Typ", "Wert"}, {"a", "1"}});
    // Heading plus one data row: with MemoSichern on, the last data row is refused with a message
    // and the table stays as it is.
    EXPECT_FALSE(GridZeilenSpaltenLoeschen(u'A', zwei, 1));
    EXPECT_EQ(zwei.RowCount(), 2);
    EXPECT_EQ(meldungen(), QStringList{"Alle möglichen Zeilen\r\nwurden bereits gelöscht !"});
    MemoSichern = false;
    // With the flag off the same call goes through and leaves the heading alone.
    EXPECT_TRUE(GridZeilenSpaltenLoeschen(u'A', zwei, 1));
    EXPECT_EQ(zwei.RowCount(), 1);

    MemoSichern = true;
    TTabelle t({{"Typ", "Wert", "Rest"}, {"a", "1", "x"}, {"b", "2", "y"}});
    // The answers are used up in order: the first call gets a no and changes nothing, the second
    // gets a yes and deletes.
    attrappen->antworten = {MeldungsErgebnis::Nein, MeldungsErgebnis::Ja};
    EXPECT_FALSE(GridZeilenSpaltenLoeschen(u'A', t, 1));
    EXPECT_TRUE(GridZeilenSpaltenLoeschen(u'A', t, 1));
    EXPECT_EQ(t.zeilen, (std::vector<QStringList>{{"Typ", "Wert", "Rest"}, {"b", "2", "y"}}));
    // Index 0 is the refusal from the first table, so index 1 is the first question. It names the
    // row by the heading and value of its first column.
    EXPECT_EQ(meldungen().mid(1, 1), QStringList{"Ausgewählte Zeile: \r\nTyp -> a\r\n löschen ?"});
    attrappen->antworten = {MeldungsErgebnis::Ja};
    // Mode S takes column 1 out together with its heading, so Rest moves up into its place.
    EXPECT_TRUE(GridZeilenSpaltenLoeschen(u'S', t, 1));
    EXPECT_EQ(t.zeilen, (std::vector<QStringList>{{"Typ", "Rest"}, {"b", "y"}}));
    EXPECT_EQ(meldungen().last(), "Spalte: Wert löschen ?");
    const auto vorher = meldungen().size();
    EXPECT_TRUE(GridZeilenSpaltenLoeschen(u'I', t, 1));
    EXPECT_EQ(t.zeilen, (std::vector<QStringList>{{"Typ", "Rest"}, {"b", ""}}));
    EXPECT_EQ(meldungen().size(), vorher) << "mode I asks nothing";
    // Two data rows keep the refusal for the last row out of the way, so the checks on the index
    // itself are reached. Row 0 is the heading and no valid choice.
    TTabelle drei({{"Typ"}, {"a"}, {"b"}});
    EXPECT_FALSE(GridZeilenSpaltenLoeschen(u'A', drei, 0));
    EXPECT_EQ(meldungen().last(), "Keine gültige Zeile ausgewählt !");
    EXPECT_FALSE(GridZeilenSpaltenLoeschen(u'S', drei, -1));
    EXPECT_EQ(meldungen().last(), "Keine gültige Spalte ausgewählt !");
}

TEST_F(GridRoutinenTest, TurnedTextsStandWhereTheDrawingRulesSay)
{
    // A text 30 long and 10 high is centred after turning: x is (100 - 10) / 2 = 45, and y is (40
    // + 30) / 2 = 35, as it runs upward from there.
    const TPunkt p = SenkrechterTextPunkt({0, 0, 100, 40}, 30, 10);
    EXPECT_EQ(p.x, 45);
    EXPECT_EQ(p.y, 35);
    // The size is reduced where the space is too small, 12 to 10, and otherwise left alone.
    EXPECT_EQ(SenkrechteSchriftgroesse(12, 20), 10);
    EXPECT_EQ(SenkrechteSchriftgroesse(8, 20), 8);
    const TRandRechteck zelle{10, 0, 50, 80};
    // Alignment 0 stands 2 right of the left edge 10. Alignment 1 is reckoned back from the right
    // edge 50, and alignment 2 from the middle of the cell. The y value is 2 above the bottom edge
    // 80.
    EXPECT_EQ(SenkrechterZellPunkt(zelle, 0, 10, 40).x, 12);
    EXPECT_EQ(SenkrechterZellPunkt(zelle, 1, 10, 40).x, 50 - 10 - 5 - 2);
    EXPECT_EQ(SenkrechterZellPunkt(zelle, 2, 10, 40).x, 20 + 10 + 3 - 10);
    EXPECT_EQ(SenkrechterZellPunkt(zelle, 2, 10, 40).y, 78);
}

TEST_F(GridRoutinenTest, LayoutTakesValidCountsAndRefusesTheRest)
{
    const TTabellenLayout alt{1, 1, 20, 64, 5, 10};
    EXPECT_EQ(TabellenLayoutTexte(alt), (QStringList{"1", "1", "20", "64", "5", "10"}));
    // The six texts stand in the order of the fields: fixed columns, fixed rows, row height,
    // column width, columns, rows. An unusable single value, such as height 0, keeps its old
    // setting while the others are taken over.
    auto neu = TabellenLayoutNeu(alt, {"3", "2", "0", "80", "3", "4"});
    ASSERT_TRUE(neu);
    EXPECT_EQ(neu->spalten, 3);
    EXPECT_EQ(neu->zeilen, 4);
    EXPECT_EQ(neu->festeSpalten, 1) << "as many fixed columns as columns: unchanged";
    EXPECT_EQ(neu->festeZeilen, 2);
    EXPECT_EQ(neu->zeilenhoehe, 20);
    EXPECT_EQ(neu->spaltenbreite, 80);
    // Text that is no whole number refuses the entire input, unlike a number that is merely out of
    // range for its field.
    EXPECT_FALSE(TabellenLayoutNeu(alt, {"1", "1", "20", "6,5", "5", "10"}));
    EXPECT_FALSE(TabellenLayoutNeu(alt, {"1", "1", "20", "64", "5", "2000000000"}));
    // Each count may pass by itself; the product of 100 columns and 1000000 rows is what goes too
    // far.
    EXPECT_FALSE(TabellenLayoutNeu(alt, {"1", "1", "20", "64", "100", "1000000"})) << "too many cells";
    EXPECT_TRUE(TabellenLayoutNeu(alt, {"1", "1", "20", "64", "5", QString::number(GrdMaxZeilen)}));
}

} // namespace
