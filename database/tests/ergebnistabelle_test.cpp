// The result table's operations on a plain cell table: table text file, sums, filter, search,
// Pareto, cumulation, zero rows, occupancy and the one-dimensional sample.

#include "dienstattrappen.h"
#include "ergebnistabelle.h"
#include "optionswerte.h"
#include "statistik_fixture.h"
#include "testtabelle.h"
#include "textcodec.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <map>
#include <memory>

namespace {

// Checks the operations on result tables with small tables held in memory. A TTabelle is built
// from rows whose first one is the header, an operation changes it in place, and whole rows or
// columns are then compared as text. Zelle takes the column first and then the row, with the
// header as row 0. The tests for files write into a temporary folder and read the result back, as
// lines or through the matching read function. The service doubles are set up after the base
// fixture and removed before it, and the search test uses them to feed in a key press.
class ErgebnisTabelleTest : public StatistikTest {
protected:
    void SetUp() override
    {
        StatistikTest::SetUp();
        attrappen = std::make_unique<DienstAttrappen>();
    }
    void TearDown() override
    {
        attrappen.reset();
        StatistikTest::TearDown();
    }
    std::unique_ptr<DienstAttrappen> attrappen;
    QTemporaryDir ordner;
};

TEST_F(ErgebnisTabelleTest, TableTextFileRoundTripKeepsAmpersandsAndLineBreaks)
{
    TTabelle t({{"Typ", "a&b", "x"}, {"1", "zwei\r\nZeilen", "3"}});
    const QString datei = ordner.filePath("t.GRD");
    QString fehler;
    ASSERT_TRUE(GrdSchreiben(datei, t, "Kennwerte", "Zusatz", fehler)) << fehler.toStdString();
    QStringList zeilen;
    ASSERT_TRUE(TextDateiZeilenLesen(datei, zeilen));
    // After the title come the number of columns and of rows, 3 and 2, and then the cells column
    // by column: "Typ" and "1" are the whole first column.
    EXPECT_EQ(zeilen.mid(0, 5), (QStringList{"Kennwerte", "3", "2", "Typ", "1"}));
    // A line break is stored as a single "&", so a real ampersand has to be doubled; otherwise
    // reading could not tell the two apart.
    EXPECT_EQ(zeilen[5], "a&&b");
    EXPECT_EQ(zeilen[6], "zwei&Zeilen");
    EXPECT_EQ(zeilen.last(), "Zusatz");

    TGrdInhalt inhalt;
    ASSERT_TRUE(GrdLesen(datei, true, inhalt, fehler));
    TTabelle zurueck;
    GrdAnwenden(zurueck, inhalt);
    EXPECT_EQ(zurueck.zeilen, t.zeilen);
    EXPECT_EQ(inhalt.titel, "Kennwerte");
    EXPECT_EQ(inhalt.zusatz, std::optional<QString>("Zusatz"));
    // Without the extra line wanted the last line is ignored.
    ASSERT_TRUE(GrdLesen(datei, false, inhalt, fehler));
    // inhalt still held "Zusatz" from the read before, so this also shows that a new read clears
    // the old value.
    EXPECT_FALSE(inhalt.zusatz.has_value());
}

TEST_F(ErgebnisTabelleTest, DamagedTableTextFilesAreRefusedBeforeAnythingIsApplied)
{
    struct Fall {
        const char* name;
        QByteArray inhalt;
    };
    // The cases break one rule each. "zu viele Zellen" announces 2000000000 times 2000000000
    // cells, a product far beyond 32 bits, and "zu kurz" announces 2 by 2 cells but brings three.
    // "Binärmüll" needs its length of 7 given, because the literal starts with a zero byte.
    const std::vector<Fall> faelle{
        {"leer", ""},
        {"ohne Zahlen", "Titel\nabc\n2\n"},
        {"negativ", "Titel\n-1\n2\n"},
        {"zu viele Zeilen", "Titel\n1\n2000001\n"},
        {"zu viele Zellen", "Titel\n2000000000\n2000000000\n"},
        {"zu kurz", "Titel\n2\n2\na\nb\nc\n"},
        {"Binärmüll", QByteArray("\x00\x01\x02\xff\xfe\n\x07", 7)},
        {"lange Zeile", "Titel\n1\n1\n" + QByteArray(GrdMaxZeilenlaenge + 10, 'x') + "\n"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const QString datei = ordner.filePath(QString::fromUtf8(f.name) + ".GRD");
        QFile d(datei);
        ASSERT_TRUE(d.open(QIODevice::WriteOnly));
        d.write(f.inhalt);
        // The file is closed first so that the buffered bytes are on disk when GrdLesen opens it.
        d.close();
        TGrdInhalt inhalt;
        QString fehler;
        EXPECT_FALSE(GrdLesen(datei, true, inhalt, fehler));
        EXPECT_FALSE(fehler.isEmpty());
        EXPECT_TRUE(inhalt.zellen.empty());
    }
}

TEST_F(ErgebnisTabelleTest, SumRowsLeaveEmptyCellsEmptyAndAreRefreshed)
{
    TTabelle t({{"Nr", "Wert"}, {"a", "2"}, {"b", ""}, {"c", "4"}});
    GridSummenbildung(t, 0);
    GridSummenbildung(t, 0);
    ASSERT_EQ(t.RowCount(), 6) << "the second call refreshes instead of adding rows";
    // Four rows become six: the sum goes into row 4 and the mean into row 5, each labelled in
    // column 0.
    EXPECT_EQ(t.spalte(0), (QStringList{"Nr", "a", "b", "c", "Summe", "Ø"}));
    EXPECT_EQ(t.Zelle(1, 2), "");
    EXPECT_EQ(t.Zelle(1, 4), "6");
    // The empty cell of "b" is left out of the mean: (2 + 4) / 2 = 3, where counting it as zero
    // would give 2.
    EXPECT_EQ(t.Zelle(1, 5), "3");
}

TEST_F(ErgebnisTabelleTest, FilterSearchAndOccupancy)
{
    TTabelle t({{"Typ", "n"}, {"Weibull", "1"}, {"Normal", "2"}, {"Log-Normal", "3"}, {"", "4"}});
    // Case is ignored and the result is the row index with the header as 0. A text not found and a
    // column that does not exist both give -1.
    EXPECT_EQ(WertInSpalteSuchen(t, "normal", 0), 2);
    EXPECT_EQ(WertInSpalteSuchen(t, "Gamma", 0), -1);
    EXPECT_EQ(WertInSpalteSuchen(t, "x", 7), -1);
    // An abort that earlier work left stops no count.
    AbbruchAnforderung = true;
    RechenStatus = StatusNutzerAbbruch;
    const auto b = SpaltenBelegung(t, 0);
    ASSERT_TRUE(b);
    // The header is not counted: three filled cells and one empty one make up the four data rows.
    EXPECT_EQ(b->belegt, 3);
    EXPECT_EQ(b->leer, 1);
    // Esc during the count stops it without a result.
    attrappen->tasten = {27};
    EXPECT_FALSE(SpaltenBelegung(t, 0));

    // Filtering deletes rows from the table it is given, so each variant works on a copy; the last
    // one may use up t itself.
    TTabelle blank = t;
    GridZeilenFiltern(blank, {" ", ""}, true, 0, 0);
    EXPECT_EQ(blank.RowCount(), 5) << "a list without entries filters nothing";
    // Without partial matching only equal texts stay; a pattern covers the whole cell.
    TTabelle gleich = t;
    // "weib" is just a part of "Weibull" and keeps nothing here, and "normal" equals "Normal" but
    // not "Log-Normal".
    GridZeilenFiltern(gleich, {"weib", "normal"}, false, 0, 0);
    EXPECT_EQ(gleich.spalte(0), (QStringList{"Typ", "Normal"}));
    TTabelle teil = t;
    // With partial matching "weib" is found inside "Weibull", while "Log*" is a pattern and
    // matches "Log-Normal" as a whole.
    GridZeilenFiltern(teil, {"weib", "Log*"}, true, 0, 0);
    EXPECT_EQ(teil.spalte(0), (QStringList{"Typ", "Weibull", "Log-Normal"}));
    // The star also stands for no characters at all, so "Normal" stays beside "Log-Normal".
    GridZeilenFiltern(t, {"*normal"}, true, 0, 0);
    EXPECT_EQ(t.spalte(0), (QStringList{"Typ", "Normal", "Log-Normal"}));
}

TEST_F(ErgebnisTabelleTest, ParetoSortsSharesAndCumulates)
{
    TTabelle t({{"Teil", "Kosten"}, {"a", "10"}, {"b", "60"}, {"c", "30"}});
    // The rows are sorted downwards by column 1, then two columns are added. The total is 100, so
    // the shares are 60, 30 and 10 and their running sum 60, 90 and 100.
    ASSERT_TRUE(ParetoAnalyse(t, 1, 0));
    EXPECT_EQ(t.spalte(1), (QStringList{"Kosten", "60", "30", "10"}));
    EXPECT_EQ(t.spalte(2), (QStringList{"Kosten [%]", "60,000", "30,000", "10,000"}));
    EXPECT_EQ(t.spalte(3), (QStringList{"Kosten Kum.[%]", "60,000", "90,000", "100,000"}));
    EXPECT_EQ(t.farben.at({3, 1}), std::uint32_t(PRC1)); // 60 % lies in area A (up to 80 %)

    // Two summary rows stay out of the sort and the shares.
    TTabelle s({{"Teil", "K"}, {"a", "1"}, {"b", "3"}, {"Summe", "4"}, {"Ø", "2"}});
    // The last argument keeps two rows at the end out of the calculation: the total is 3 + 1 = 4,
    // giving 75 and 100 percent, and the summary rows get empty cells.
    ParetoAnalyse(s, 1, 2);
    EXPECT_EQ(s.spalte(1), (QStringList{"K", "3", "1", "4", "2"}));
    EXPECT_EQ(s.spalte(3), (QStringList{"K Kum.[%]", "75,000", "100,000", "", ""}));

    // A sum of zero gives no shares.
    TTabelle null({{"Teil", "K"}, {"a", "5"}, {"b", "-5"}});
    // 5 and -5 add up to 0, which cannot serve as divisor. The new columns still get their
    // headers, but the cells stay empty.
    ParetoAnalyse(null, 1, 0);
    EXPECT_EQ(null.spalte(2), (QStringList{"K [%]", "", ""}));
}

TEST_F(ErgebnisTabelleTest, CumulationCanBeUndone)
{
    TTabelle t({{"", "1", "2", "3"}, {"x", "1", "2", "3"}});
    // Each cell becomes the sum up to it, 1, 1 + 2 = 3 and 3 + 3 = 6; the text in column 0 is not
    // touched.
    ZeilenKumulieren(t, 1, 0, 0, true);
    EXPECT_EQ(t.zeilen[1], (QStringList{"x", "1", "3", "6"}));
    // Undoing takes differences of the cumulated values, 3 - 1 = 2 and 6 - 3 = 3. Subtracting the
    // already restored 2 from 6 would give 4.
    ZeilenKumulieren(t, 1, 0, 0, false);
    EXPECT_EQ(t.zeilen[1], (QStringList{"x", "1", "2", "3"}));
}

TEST_F(ErgebnisTabelleTest, RowsOfZerosGoRowsWithTextStay)
{
    TTabelle t({{"a", "b", "c"}, {"0", "0,000", ""}, {"0", "abc", ""}, {"1", "0", "0"}, {"", "", ""}});
    // Row 1 and the fully empty last row go. "0,000" counts as zero by its value, and an empty
    // cell does not keep a row; "abc" and the 1 each do.
    EXPECT_EQ(NullzeilenLoeschen(t), 2);
    EXPECT_EQ(t.spalte(1), (QStringList{"b", "abc", "0"}));
}

TEST_F(ErgebnisTabelleTest, OneDimensionalSampleCountsInvalidCellsAndSkipsValuesBeyondTheLimits)
{
    TTabelle t({{"Zeit"}, {"5"}, {"x"}, {"7"}, {"100"}});
    TStichprobenAuszug a;
    a.spalten = {0};
    a.vonZeile = 1;
    a.bisZeile = 4;
    // The limit drops the 100 in row 4, while 5 and 7 lie below it.
    a.maximum = 50;
    a.bezeichnung = "B";
    a.kommentar = "K";
    a.einheit = "h";
    EXPECT_TRUE(StichprobenAuszugGueltig(t, a));
    const QString datei = ordner.filePath("s.txt");
    TStichprobenErgebnis e;
    QString fehler;
    ASSERT_TRUE(EindimensionaleStichprobeSchreiben(t, a, datei, e, fehler));
    QStringList zeilen;
    ASSERT_TRUE(TextDateiZeilenLesen(datei, zeilen));
    EXPECT_EQ(zeilen, (QStringList{"B", "K", "h", "0", "5", "7"}));
    EXPECT_TRUE(StichprobenErgebnisText(datei, e).contains("Stichprobenumfang: 2"));
    // The four rows split into two values, one invalid cell "x" and the 100, which is skipped
    // without being counted as invalid.
    EXPECT_TRUE(StichprobenErgebnisText(datei, e).contains("Ungültige Werte: 1"));
    // With the header as row 0 the last row is 4, so an end at 5 lies outside the table.
    a.bisZeile = 5;
    EXPECT_FALSE(StichprobenAuszugGueltig(t, a));
    // A file that cannot be written leaves nothing behind.
    EXPECT_FALSE(EindimensionaleStichprobeSchreiben(t, a, ordner.filePath("fehlt/s.txt"), e, fehler));
    EXPECT_FALSE(QFile::exists(ordner.filePath("fehlt/s.txt")));
}

TEST_F(ErgebnisTabelleTest, FrameNamesFallBackToTheCounter)
{
    // The name is a fixed prefix plus the title. If that name is taken or the title is empty, the
    // counter takes the title's place.
    EXPECT_EQ(GridSchalterFrameName("Kennwerte", 1, {}), "GridSchalterFrameKennwerte");
    EXPECT_EQ(GridSchalterFrameName("Kennwerte", 2, {"GridSchalterFrameKennwerte"}), "GridSchalterFrame2");
    EXPECT_EQ(GridSchalterFrameName("", 3, {}), "GridSchalterFrame3");
}

} // namespace
