// The entry routines of the chart presets with a scripted dialog, and data sets on SQLite.

#include "grafikvorgaben.h"

#include "charts_fixture.h"
#include "dienstattrappen.h"
#include "vorgabeattrappe.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <gtest/gtest.h>

namespace {

// Base for the dialog tests. The test queues functions in dialog.schritte; each one plays the user
// for one attempt, changes the preset and returns true for OK. The routine under test then checks
// the choice and, if it is refused, takes the next step. gezeigt holds what the dialog was given,
// fehler the messages of refused choices, and dienste catches the message boxes.
class GrafikVorgabenTest : public ChartsTest {
protected:
    DienstAttrappen dienste;
    VorgabeAttrappe dialog;
};

// KopfEintraege joins the fixed cells with "|". In column mode with trimming, column 1 has only
// blanks and yields an empty entry, which is kept so that entry and column numbers still agree.
// Row mode without trimming keeps blanks and empty parts, as in " A |".
TEST_F(GrafikVorgabenTest, HeaderEntriesByColumnsAndRows) {
    TTextGitter g{{" A ", "", "C"}, {"x", " ", "z"}, {"1", "2", "3"}};
    g.festeZeilen = 2;
    g.festeSpalten = 2;
    // Columns: the fixed-row cells trimmed, empty ones left out.
    EXPECT_EQ(KopfEintraege(g, true, true), QStringList({"A|x", "", "C|z"}));
    // Rows of the single axis choice: the fixed-column cells as they are.
    EXPECT_EQ(KopfEintraege(g, false, false), QStringList({" A |", "x| ", "1|2"}));
    int a = 0, b = 0;
    // The bounds come in counted from 1 and go out counted from 0, so 2 to 3 becomes 1 to 2.
    FeldBereich(g, true, 2, 3, a, b);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 2);
    FeldBereich(g, true, 3, 2, a, b); // to below from: all
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 2);
}

// The name is looked up first and then the tick at that position is read. With "b" at 1 and 2 only
// position 1 counts, so a tick at 2 alone gives false. Case matters, and a position beyond the
// ticks counts as not ticked.
TEST_F(GrafikVorgabenTest, LookupByDisplayNameTakesTheFirstExactEntry) {
    const QStringList e{"a", "b", "b"};
    EXPECT_TRUE(AuswahlVonEintrag(e, {0, 1, 0}, "b"));
    EXPECT_FALSE(AuswahlVonEintrag(e, {0, 0, 1}, "b"));
    EXPECT_FALSE(AuswahlVonEintrag(e, {1, 1, 1}, "B"));
    EXPECT_FALSE(AuswahlVonEintrag(e, {1}, "b")); // fewer ticks than entries
}

TEST_F(GrafikVorgabenTest, AxisChoiceChecks) {
    const TTextGitter g{{"X", "Y", "Z"}, {"1", "2", "3"}};
    TVorgabeWerte werte;
    // The grid has only the columns 0 to 2, so 5 matches none and nothing is ticked when the
    // dialog opens.
    int x = 5, y = 5;
    // Empty choice allowed and nothing ticked: both -1 count as equal; then a valid choice.
    dialog.schritte.push_back([](TGrafikVorgabe&) { return true; });
    dialog.schritte.push_back(VorgabeAttrappe::Waehle({2}, {0}));
    // Needs both steps: the first choice is refused with a message and the dialog is asked again,
    // the second gives X column 2 and Y column 0.
    ASSERT_TRUE(AchsenfeldWahl("", true, true, "", "", g, {"nur eins"}, werte, x, y));
    EXPECT_EQ(dialog.fehler, std::vector<QString>{"X- und Y-Achsenfeld sind gleich !"});
    EXPECT_EQ(dienste.boxen.size(), 1u);
    EXPECT_EQ(x, 2);
    EXPECT_EQ(y, 0);
    // One preset label: no value grid, single selection, the standard list titles.
    EXPECT_EQ(dialog.gezeigt[0].kreuzart, 4);
    EXPECT_FALSE(dialog.gezeigt[0].mehrfach2);
    EXPECT_EQ(dialog.gezeigt[0].listenTitel1, "X-Achsenfeld wählen");
    // The value list went in empty and is brought to the number of labels.
    EXPECT_EQ(werte.size(), 1u);

    // The flag allows an axis without a choice, given as -1. Equal fields are refused in either
    // case; with the flag set, -1 and 0 differ and pass.
    EXPECT_EQ(AchsenwahlFehler(false, 1, -1), "Ungültige Achsenauswahl !");
    EXPECT_EQ(AchsenwahlFehler(false, 1, 1), "X- und Y-Achsenfeld sind gleich !");
    EXPECT_EQ(AchsenwahlFehler(true, -1, 0), "");
}

TEST_F(GrafikVorgabenTest, SeveralAxisFieldsOverRanges) {
    const TTextGitter g{{"A", "B", "C", "D"}, {"1", "2", "3", "4"}};
    TAchsenfelderWahl wahl;
    // Ranges count columns from 1: X is offered A alone, Y is offered B to D.
    wahl.xVon = 1, wahl.xBis = 1, wahl.yVon = 2, wahl.yBis = 4;
    wahl.yMehrfach = false;
    TVorgabeWerte werte{1, 2};
    TVorgabeKreuze kx, ky;
    // The arguments are the ticks of the first list, the ticks of the second and the new preset
    // values.
    dialog.schritte.push_back(VorgabeAttrappe::Waehle({0}, {1}, {3, 4}));
    ASSERT_TRUE(AchsenfelderWahl(wahl, {"a", "b"}, werte, kx, ky, g));
    EXPECT_EQ(dialog.gezeigt[0].eintraege1, QStringList{"A"});
    EXPECT_EQ(dialog.gezeigt[0].eintraege2, QStringList({"B", "C", "D"}));
    EXPECT_EQ(dialog.gezeigt[0].listenTitel2, "Y-Achsenfelder wählen");
    EXPECT_EQ(dialog.gezeigt[0].kreuzart, 3);
    EXPECT_EQ(dialog.gezeigt[0].vorgabeWerte, TVorgabeWerte({1, 2}));
    EXPECT_EQ(werte, TVorgabeWerte({3, 4}));
    EXPECT_EQ(kx, TVorgabeKreuze({1}));
    // The ticks belong to the offered list and not to the grid: position 1 is C, which is column 2
    // of the grid.
    EXPECT_EQ(ky, TVorgabeKreuze({0, 1, 0}));
}

// The entries come from the rows below the header. If the first label cell is a number, the next
// cell is joined to it, so "12,5" becomes "12,5|Name"; a text such as "Name" already names the row
// and stands alone.
TEST_F(GrafikVorgabenTest, RowChartEntriesJoinANumberWithItsName) {
    const TTextGitter g{{"Nr", "Name", "W"}, {"12,5", "Name", "1"}, {"Name", "x", "2"}, {"3", "c", "3"}};
    TVorgabeKreuze beschriftung, reihen;
    int sortierung = 0;
    bool pareto = true, kumulativ = true;
    dialog.schritte.push_back([](TGrafikVorgabe& v) {
        v.kumulativ = true;
        v.sortierung = 3;
        return true;
    });
    ASSERT_TRUE(ReihenBeschriftungWahl(2, g, 0, 0, 2, beschriftung, reihen, sortierung, pareto, kumulativ));
    const TGrafikVorgabe& v = dialog.gezeigt[0];
    EXPECT_EQ(v.eintraege2, QStringList({"12,5|Name", "Name", "3|c"}));
    // The 2 passed before the output arguments is the preselected grid row; the header is not
    // listed, so it is the second entry.
    EXPECT_EQ(v.kreuze2, TVorgabeKreuze({0, 1, 0}));
    // The leading 2 limits the label columns to the first two. The later call passes 0 and is
    // offered all three.
    EXPECT_EQ(v.eintraege1, QStringList({"Nr", "Name"}));
    EXPECT_EQ(v.kreuze1, TVorgabeKreuze({1, 0}));
    EXPECT_EQ(v.kreuzart, 4);
    EXPECT_TRUE(v.kumulativZeigen && v.sortierungZeigen);
    EXPECT_EQ(v.listenTitel1, "Spalten für Beschriftung wählen");
    EXPECT_TRUE(kumulativ);
    EXPECT_TRUE(pareto);
    EXPECT_EQ(sortierung, 3);
    EXPECT_EQ(reihen, v.kreuze2);
    // A range from < to limits the rows.
    dialog.schritte.push_back(VorgabeAttrappe::Waehle({}, {}));
    ASSERT_TRUE(ReihenBeschriftungWahl(0, g, 2, 3, 0, beschriftung, reihen, sortierung, pareto, kumulativ));
    EXPECT_EQ(dialog.gezeigt[1].eintraege2, QStringList({"Name", "3|c"}));
    EXPECT_EQ(dialog.gezeigt[1].eintraege1.size(), 3);
    // pareto went in as true from the first call, so the routine itself has to clear it.
    EXPECT_FALSE(pareto);
}

TEST_F(GrafikVorgabenTest, SeriesDialogSortsOnlyWhenAsked) {
    TVorgabeWerte werte;
    TVorgabeKreuze kreuze{1};
    bool pareto = true;
    int sortierung = 0;
    // The same answer is used for both calls: it asks for sorting 3 even when the dialog does not
    // offer sorting.
    const auto pareto3 = [](TGrafikVorgabe& v) {
        v.sortierung = 3;
        v.kreuze1 = {0, 1};
        return true;
    };
    dialog.schritte.push_back(pareto3);
    ASSERT_TRUE(AusgabereihenDialog("T", {"a"}, werte, {"r1", "r2"}, kreuze, pareto, sortierung));
    EXPECT_TRUE(dialog.gezeigt[0].sortierungZeigen);
    EXPECT_FALSE(dialog.gezeigt[0].kumulativZeigen);
    // One tick came in for two series; the missing one is filled up as not ticked.
    EXPECT_EQ(dialog.gezeigt[0].kreuze1, TVorgabeKreuze({1, 0}));
    EXPECT_EQ(dialog.gezeigt[0].listenTitel1, "Ausgabereihen wählen");
    EXPECT_TRUE(pareto);
    EXPECT_EQ(sortierung, 3);
    EXPECT_EQ(kreuze, TVorgabeKreuze({0, 1}));
    EXPECT_EQ(werte.size(), 1u);

    // pareto is also an input: when false, sorting is not offered, the 3 set by the step is
    // ignored and sortierung is reset to 0.
    pareto = false;
    dialog.schritte.push_back(pareto3);
    ASSERT_TRUE(AusgabereihenDialog("T", {}, werte, {"r1", "r2"}, kreuze, pareto, sortierung));
    EXPECT_FALSE(dialog.gezeigt[1].sortierungZeigen);
    EXPECT_FALSE(pareto);
    EXPECT_EQ(sortierung, 0);
    EXPECT_FALSE(AusgabereihenWaehlen("T", {}, werte, {"r1"}, kreuze)); // no step left: cancel
}

// Adds a small SQLite table for the data set tests. SetUp creates it on a named connection, Satz
// builds a data set on that connection, and TearDown removes it again, so each test starts from
// the same three rows.
class DatensatzTest : public GrafikVorgabenTest {
protected:
    void SetUp() override {
        GrafikVorgabenTest::SetUp();
        {
            // The inner block ends the local database and query handles at once; Qt wants none
            // left when the connection is removed.
            QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", verbindung);
            // A memory database belongs to its connection, so Satz must fetch this same connection
            // by name; a new one would see no table.
            db.setDatabaseName(":memory:");
            ASSERT_TRUE(db.open());
            QSqlQuery q(db);
            ASSERT_TRUE(q.exec("CREATE TABLE t (name TEXT, anzahl INTEGER, wert REAL, ort TEXT)"));
            ASSERT_TRUE(q.exec("INSERT INTO t VALUES ('a', 1, 1.5, 'x'), ('b', 2, NULL, 'y'), ('c', 3, 3.25, 'z')"));
        }
    }
    void TearDown() override {
        // The data sets are locals of the test body and already destroyed here, so no query still
        // uses the connection.
        QSqlDatabase::removeDatabase(verbindung);
        GrafikVorgabenTest::TearDown();
    }
    // The query is only prepared; running it is left to the data set. The order by name fixes the
    // sequence the value checks rely on.
    TSqlDatensatz Satz() {
        QSqlQuery q(QSqlDatabase::database(verbindung));
        q.prepare("SELECT name, anzahl, wert, ort FROM t ORDER BY name");
        return TSqlDatensatz(std::move(q));
    }
    const QString verbindung = "grafikvorgaben_test";
};

TEST_F(DatensatzTest, SqlAdapterGivesFieldsCountAndTexts) {
    TSqlDatensatz s = Satz();
    ASSERT_TRUE(s.Oeffnen());
    const auto felder = s.Felder();
    ASSERT_EQ(felder.size(), 4u);
    EXPECT_EQ(felder[0].art, TFeldArt::Text);
    EXPECT_TRUE(FeldIstNumerisch(felder[1].art));
    EXPECT_TRUE(FeldIstNumerisch(felder[2].art));
    EXPECT_EQ(felder[3].anzeigeName, "ort");
    // The SQLite driver does not report a result size, so the number has to be found by going
    // through the rows.
    EXPECT_EQ(s.Satzanzahl(), 3);
    QStringList werte;
    // Counting must not disturb the walk: Erster starts again at the first row, and the loop ends
    // when Naechster finds no more.
    for (bool ok = s.Erster(); ok; ok = s.Naechster()) werte << s.Wert(2);
    EXPECT_EQ(werte, QStringList({"1,5", "", "3,25"})); // German separator, null empty
    EXPECT_EQ(s.Satzanzahl(), 3); // counting again after the walk
}

TEST_F(DatensatzTest, AxisFieldsCompareFieldsNotListPositions) {
    TSqlDatensatz s = Satz();
    ASSERT_TRUE(s.Oeffnen());
    TVorgabeWerte werte;
    TVorgabeKreuze kx, ky;
    // Numeric fields in Y only: X list name, ort; Y list anzahl, wert. The first of each
    // stand at equal positions but are different fields.
    dialog.schritte.push_back(VorgabeAttrappe::Waehle({0}, {0}));
    ASSERT_TRUE(DatensatzAchsenWahl(false, s, {}, werte, kx, ky));
    EXPECT_EQ(dialog.gezeigt[0].eintraege1, QStringList({"name", "ort"}));
    EXPECT_EQ(dialog.gezeigt[0].eintraege2, QStringList({"anzahl", "wert"}));
    EXPECT_TRUE(dialog.fehler.empty());
    // The ticks returned have one place for each of the four fields, not for each list entry: Y
    // entry 0 is anzahl, which is field 1.
    EXPECT_EQ(kx, TVorgabeKreuze({1, 0, 0, 0}));
    EXPECT_EQ(ky, TVorgabeKreuze({0, 1, 0, 0}));

    // All fields allowed: the same field on both axes is refused, a missing axis too.
    dialog.schritte.push_back(VorgabeAttrappe::Waehle({1}, {1}));
    dialog.schritte.push_back([](TGrafikVorgabe& v) {
        // Clears the X ticks but keeps their number, which must go on matching the entries.
        v.kreuze1.assign(v.kreuze1.size(), 0);
        v.kreuze2 = {0, 0, 1, 0};
        return true;
    });
    // The empty second list leaves the Y ticks alone, so wert from the refused attempt before is
    // still chosen; the result below depends on that.
    dialog.schritte.push_back(VorgabeAttrappe::Waehle({0}, {}));
    ASSERT_TRUE(DatensatzAchsenWahl(true, s, {}, werte, kx, ky));
    EXPECT_EQ(dialog.fehler, std::vector<QString>({"X- und Y-Achsenauswahl überschneiden sich !",
                                                   "Ungültige Achsenauswahl !"}));
    EXPECT_EQ(kx, TVorgabeKreuze({1, 0, 0, 0}));
    EXPECT_EQ(ky, TVorgabeKreuze({0, 0, 1, 0}));
}

TEST_F(DatensatzTest, FieldChoiceNeedsOneTick) {
    // Not opened here, unlike in the other data set tests; the field choice must manage with that.
    TSqlDatensatz s = Satz();
    TVorgabeKreuze kreuze;
    dialog.schritte.push_back([](TGrafikVorgabe& v) {
        std::fill(v.kreuze1.begin(), v.kreuze1.end(), 0);
        return true;
    });
    dialog.schritte.push_back(VorgabeAttrappe::Waehle({1}, {}));
    ASSERT_TRUE(DatensatzFelderWaehlen(true, "Tabelle", s, kreuze));
    EXPECT_EQ(dialog.fehler, std::vector<QString>{"Keine gültige Feldauswahl !"});
    EXPECT_EQ(dialog.gezeigt[0].titel, "Feldauswahl für Tabelle");
    EXPECT_EQ(dialog.gezeigt[0].eintraege1, QStringList({"anzahl", "wert"}));
    EXPECT_EQ(dialog.gezeigt[0].kreuze1, TVorgabeKreuze({1, 1})); // visible fields ticked
    EXPECT_EQ(dialog.gezeigt[0].kreuzart, 2);
    // The list offers only the numeric fields, so its entry 1 is wert, field 2 of the data set.
    EXPECT_EQ(kreuze, TVorgabeKreuze({0, 0, 1, 0}));
}

} // namespace
