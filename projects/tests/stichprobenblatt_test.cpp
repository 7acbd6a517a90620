// Samples in data sheets: the header block, layout B written and read back, layout A classes,
// the header checks and the red cells of values that do not read.
#include "datenblattregeln.h"
#include "formatkopie.h"
#include "projektdaten.h"
#include "stichprobenblatt.h"

#include <gtest/gtest.h>
#include <tuple>

namespace {

// Row before column, both counted from 1. The text goes through ZelleAusEingabe, as an entry and
// not as a finished cell value.
void Setzen(TExcelBlatt& b, int z, int s, const QString& t) { ZelleAusEingabe(b.zelle(z, s), t, false); }

// Looks the cell up without creating it. A missing cell gives an empty text, so the tests cannot
// tell it from a blank one.
QString Text(const TExcelBlatt& b, int z, int s)
{
    const TExcelZelle* c = b.finde(z, s);
    return c ? ZellenAnzeigeText(*c) : QString();
}

// Also false for a cell that does not exist, so an expected "not red" does not prove that the cell
// is there.
bool Rot(const TExcelBlatt& b, int z, int s)
{
    const TExcelZelle* c = b.finde(z, s);
    return c && b.stil(*c).fuellung == UngueltigFarbe;
}

// A header that passes the checks; the comment has to be filled, as an empty one is refused. With
// the other fields at their defaults it gives a sheet of single values with counts.
TStichKopf Kopf(int zensArt)
{
    TStichKopf k;
    k.quelle = "Prüfstand";
    k.bezeichnung = "Lager";
    k.kommentar = "Serie 7";
    k.merkmal = "h";
    k.zensArt = zensArt;
    return k;
}

// Numbers and dates in cells are read and shown by the global FormatKopie, so it is fixed to
// decimal comma and day.month.year; "1,5" and "11.01.2024" depend on it. The former settings are
// put back after each test.
class StichprobenblattTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        format_ = FormatKopie;
        FormatKopie.DecimalSeparator = u',';
        FormatKopie.DateSeparator = u'.';
        FormatKopie.ShortDateFormat = "dd.MM.yyyy";
    }
    void TearDown() override { FormatKopie = format_; }
    TFormatEinstellungen format_;
};

// Each group has its own pair of value and count columns, filled from row 10 down independently of
// the others. Runs of equal values are folded on writing and unfolded on reading, so 1.5, 1.5, 2,
// 3 takes three rows and comes back as four values.
TEST_F(StichprobenblattTest, LayoutBWrittenAndReadBack)
{
    TExcelBlatt b;
    // The groups stand in the order failures, right-censored, left-censored, the same as the
    // indices 0, 1 and 2 of the values read.
    StichprobenblattSchreiben(b, Kopf(3), {{{1.5, 1.5, 2, 3}, {7}, {0.5, 0.5}}});
    EXPECT_EQ(Text(b, 1, 1), "Datenquelle: ");
    EXPECT_EQ(Text(b, 1, 2), "Prüfstand");
    EXPECT_EQ(Text(b, 8, 1), "Klassierung/Bezug/Intervall:");
    EXPECT_EQ(Text(b, 5, 2), "3");
    EXPECT_EQ(Text(b, 9, 1), "Ausfälle");
    EXPECT_EQ(Text(b, 9, 3), "Rechtszens.");
    EXPECT_EQ(Text(b, 9, 5), "Linkszens.");
    EXPECT_EQ(Text(b, 9, 6), "Anzahl");
    // Equal neighbours share a row with their count.
    EXPECT_EQ(Text(b, 10, 1), "1,5");
    EXPECT_EQ(Text(b, 10, 2), "2");
    EXPECT_EQ(Text(b, 12, 1), "3");
    EXPECT_EQ(Text(b, 10, 6), "2");

    TBlattLesung l;
    ASSERT_TRUE(StichprobenblattLesen(b, l)) << l.fehler.join('|').toStdString();
    EXPECT_EQ(l.werte[0], (std::vector<double>{1.5, 1.5, 2, 3}));
    EXPECT_EQ(l.werte[1], (std::vector<double>{7}));
    EXPECT_EQ(l.werte[2], (std::vector<double>{0.5, 0.5}));
    EXPECT_EQ(l.kopf.bezeichnung, "Lager");
    EXPECT_EQ(l.ungueltig, 0);
    // The text form starts with name, comment, unit and censoring kind, without the data source. A
    // "#" separates the groups, and a count is added only above 1: "1,5:2" but "2".
    EXPECT_EQ(StichprobenTextZeilen(l),
              QStringList({"Lager", "Serie 7", "h", "3", "1,5:2", "2", "3", "#", "7", "#", "0,5:2"}));
}

// The three column pairs of a row are read separately, so a gap in one does not hide the next. A
// bad cell makes the whole read return false, but the good values are still delivered.
TEST_F(StichprobenblattTest, LayoutBTakesLeftCensoredBesideEmptyRightCensoredAndCountsOne)
{
    TExcelBlatt b;
    StichprobenkopfSchreiben(b, Kopf(3));
    Setzen(b, 10, 1, "10");
    Setzen(b, 10, 5, "4");       // left-censored, right-censored cells empty
    Setzen(b, 10, 6, "2");
    Setzen(b, 11, 1, "12");      // count cell empty: once, and it shows 1
    Setzen(b, 12, 1, "zwölf");   // no number: red, nothing taken
    TBlattLesung l;
    EXPECT_FALSE(StichprobenblattLesen(b, l));
    EXPECT_EQ(l.werte[0], (std::vector<double>{10, 12}));
    // Row 10 gives 4 twice by its own count in column 6; the failure beside it has no count and is
    // taken once.
    EXPECT_EQ(l.werte[2], (std::vector<double>{4, 4}));
    EXPECT_TRUE(l.werte[1].empty());
    // Reading also writes to the sheet: an empty count beside a value is filled with the 1 that
    // was used.
    EXPECT_EQ(Text(b, 11, 2), "1");
    EXPECT_EQ(Text(b, 10, 2), "1");
    EXPECT_TRUE(Rot(b, 12, 1));
    EXPECT_FALSE(Rot(b, 10, 1));
    EXPECT_EQ(l.ungueltig, 1);
    EXPECT_EQ(l.fehler, QStringList{"Ungültige Stichprobenwerte vorhanden"});
}

// Bad cells of every layout turn red with the messages of the sheet, nothing breaks: counts
// below 1 take nothing, a count beyond the largest sample is refused, a bad date, negative
// sales and returns; a sparse sheet of a million rows and cells merged over the data read.
TEST_F(StichprobenblattTest, BadCellsTurnRedAndLargeSheetsRead)
{
    TExcelBlatt b;
    StichprobenkopfSchreiben(b, Kopf(0));
    Setzen(b, 10, 1, "5");
    Setzen(b, 10, 2, "1e12");
    Setzen(b, 11, 1, "6");
    Setzen(b, 11, 2, "-3");
    Setzen(b, 12, 1, "7");
    // The rows between 13 and this one have no cells, so a reader that walks or creates them all
    // would be slow and fill the sheet.
    Setzen(b, 1000000, 1, "8");
    // The merged block covers rows 12 and 13 in columns 1 and 2, including the empty count cell of
    // the 7, which must still be taken once.
    b.verbunden.push_back({{12, 1}, {13, 2}});
    TBlattLesung l;
    EXPECT_FALSE(StichprobenblattLesen(b, l));
    // 5 is lost with its refused count and 6 is dropped by its count of -3. An error therefore
    // needs a count that is too large, not just one that takes nothing.
    EXPECT_EQ(l.werte[0], (std::vector<double>{7, 8}));
    EXPECT_TRUE(Rot(b, 10, 2)) << "1e12 values";
    EXPECT_FALSE(Rot(b, 11, 1)) << "a negative count takes nothing, without an error";
    EXPECT_EQ(l.ungueltig, 1);
    EXPECT_LT(b.zellen.size(), 60u) << "only the cells present are touched";

    TStichKopf d = Kopf(0);
    d.uebergabe = 2;
    d.objekte = 1;
    d.ereignisse = 1;
    d.beginn = 45292;
    d.heute = 45322;
    TExcelBlatt t;
    StichprobenkopfSchreiben(t, d);
    // February has no 31st day, so the event is marked and left out.
    Setzen(t, 13, 2, "31.02.2024");
    EXPECT_FALSE(StichprobenblattLesen(t, l));
    EXPECT_TRUE(Rot(t, 13, 2));
    // Without a valid event the object counts as running from 45292 to 45322, which is 30 days,
    // right-censored. The result object is used again from above, so old values must be cleared by
    // the read.
    EXPECT_EQ(l.werte[1], (std::vector<double>{30})) << "the object still runs from its start";

    // Copied because this part works with a sales sheet, whose settings live in this global; it is
    // put back at the end.
    const TTLX_Stichprobenkonfiguration vorher = Stichprobendaten;
    TStichKopf n = Kopf(1);
    n.uebergabe = 3;
    n.verkaufsperioden = 2;
    n.ausfallperioden = 2;
    TExcelBlatt v;
    StichprobenkopfSchreiben(v, n);
    // The five settings of the sales sheet stand in column 7, rows 4 to 8. They are filled with
    // valid entries here so that only the negative numbers cause errors.
    const QStringList vorgaben{"0", "01.01.2024", "1", "01.01.2024", "1"};
    for (int i = 0; i < 5; ++i)
        Setzen(v, 4 + i, 7, vorgaben[i]);
    Setzen(v, 11, 2, "-5");
    Setzen(v, 12, 2, "4");
    // Row 12 is the second sales period and column 4 the second return period, the first one in
    // which units of that row can come back.
    Setzen(v, 12, 4, "-1");
    EXPECT_FALSE(StichprobenblattLesen(v, l));
    EXPECT_EQ(l.fehler, QStringList({"Ungültige Werte für Verkäufe", "Ungültige Werte für Rückläufe",
                                     "Ungültige Stichprobenwerte vorhanden"}));
    EXPECT_TRUE(Rot(v, 11, 2));
    EXPECT_TRUE(Rot(v, 12, 4));
    Stichprobendaten = vorher;
}

// Two stages of checking. A kind of censoring that is no number makes the header invalid as a
// whole; once the fields read as numbers, each is checked by itself and all complaints are
// collected.
TEST_F(StichprobenblattTest, HeaderChecks)
{
    TExcelBlatt b;
    StichprobenkopfSchreiben(b, Kopf(0));
    Setzen(b, 5, 2, "rechts");
    Setzen(b, 11, 1, "5");
    TBlattLesung l;
    EXPECT_FALSE(StichprobenblattLesen(b, l));
    EXPECT_EQ(l.kopfFehler, QStringList{"Stichprobenkopf ungültig"});
    // Row 11 holds a usable 5, but with a bad header no values are taken.
    EXPECT_TRUE(l.werte[0].empty());

    // 4 and 3 are numbers just beyond the accepted kinds: censoring kind 3 and class kind 2 are
    // used in other tests of this file.
    Setzen(b, 5, 2, "4");
    Setzen(b, 8, 2, "3");
    Setzen(b, 3, 2, "");
    EXPECT_FALSE(StichprobenblattLesen(b, l));
    EXPECT_EQ(l.kopfFehler, QStringList({"Zensierungsart ungültig", "Klassierung/Bezug/Intervall ungültig",
                                         "Kommentar ungültig"}));
    EXPECT_TRUE(Rot(b, 5, 2));
    EXPECT_TRUE(Rot(b, 8, 2));
}

// Columns 1 and 2 hold the class limits, 3 and 4 the counts of failures and right-censored values.
// Each count repeats the midpoint of its class.
TEST_F(StichprobenblattTest, LayoutAClassesTakeTheirMidpointsCountTimes)
{
    TStichKopf k = Kopf(1);
    k.klassArt = 2;
    TExcelBlatt b;
    StichprobenkopfSchreiben(b, k);
    EXPECT_EQ(Text(b, 9, 1), "LD von (>=)");
    EXPECT_EQ(Text(b, 9, 4), "Rechtszens.");
    const QStringList zeilen[] = {{"0", "10", "2", "1"}, {"10", "20", "", "3"}, {"30", "30", "5", ""},
                                  {"20", "x", "1", ""}, {"40", "50", "1,5", ""}};
    for (int i = 0; i < 5; ++i)
        for (int s = 0; s < 4; ++s)
            Setzen(b, 10 + i, s + 1, zeilen[i][s]);
    TBlattLesung l;
    EXPECT_FALSE(StichprobenblattLesen(b, l));
    // From 0 to 10 the midpoint is 5, taken twice as failure and once as right-censored. The class
    // 10 to 20 adds 15 three times to the right-censored values only, since its failure count is
    // empty.
    EXPECT_EQ(l.werte[0], (std::vector<double>{5, 5}));
    EXPECT_EQ(l.werte[1], (std::vector<double>{5, 15, 15, 15}));
    EXPECT_FALSE(Rot(b, 12, 1)) << "a class whose limits do not rise is skipped unmarked";
    EXPECT_TRUE(Rot(b, 13, 2));
    EXPECT_TRUE(Rot(b, 14, 3)) << "a count that is no integer";
    // The unreadable limit and the count 1,5 are the two errors; the class from 30 to 30 is not
    // among them.
    EXPECT_EQ(l.ungueltig, 2);
}

// Each object is a column: start in row 11, current reading in row 12, events from row 13. An
// event gives the distance from the previous one, or from the start, and the stretch from the last
// event to the current reading becomes a right-censored value.
TEST_F(StichprobenblattTest, LayoutCObjectsGiveEventsAndTheirRest)
{
    TStichKopf k = Kopf(0);
    k.uebergabe = 1;
    k.objekte = 3;
    k.ereignisse = 2;
    TExcelBlatt b;
    StichprobenkopfSchreiben(b, k);
    EXPECT_EQ(Text(b, 9, 2), "Objekt 1");
    EXPECT_EQ(Text(b, 11, 1), "LD-Anfang");
    EXPECT_EQ(Text(b, 14, 1), "Ausfall 2");
    // The start is filled in with 0 when the header is written.
    EXPECT_EQ(Text(b, 11, 3), "0");
    // Object 1: events at 30 and 70 of 100; object 2: current before start; object 3: no events.
    const QStringList spalten[] = {{"0", "100", "30", "70"}, {"50", "20", "", ""}, {"10", "60", "", ""}};
    for (int o = 0; o < 3; ++o)
        for (int z = 0; z < 4; ++z)
            Setzen(b, 11 + z, 2 + o, spalten[o][z]);
    TBlattLesung l;
    EXPECT_FALSE(StichprobenblattLesen(b, l));
    // Object 1 gives 30 - 0 = 30 and 70 - 30 = 40.
    EXPECT_EQ(l.werte[0], (std::vector<double>{30, 40}));
    // Object 1 still runs from 70 to 100, which is 30; object 3 has no events, so its whole run
    // from 10 to 60 counts, which is 50. Object 2 gives nothing.
    EXPECT_EQ(l.werte[1], (std::vector<double>{30, 50}));
    EXPECT_TRUE(Rot(b, 11, 3));
    EXPECT_TRUE(Rot(b, 12, 3));
    // The start and the current reading of object 2 contradict each other, so both are marked and
    // both are counted.
    EXPECT_EQ(l.ungueltig, 2);
    EXPECT_EQ(Text(b, 5, 2), "1") << "right-censored values make censoring kind 1";

    // Dates: days between the readings.
    TStichKopf d = Kopf(0);
    d.uebergabe = 2;
    d.objekte = 1;
    d.ereignisse = 1;
    d.beginn = 45292; // 2024-01-01
    d.heute = 45322;  // 2024-01-31
    TExcelBlatt t;
    StichprobenkopfSchreiben(t, d);
    Setzen(t, 13, 2, "11.01.2024");
    TBlattLesung m;
    ASSERT_TRUE(StichprobenblattLesen(t, m)) << m.fehler.join('|').toStdString();
    // From 1 to 11 January are 10 days to the failure; the 20 days left until 31 January follow as
    // right-censored.
    EXPECT_EQ(m.werte[0], (std::vector<double>{10}));
    EXPECT_EQ(m.werte[1], (std::vector<double>{20}));
}

// The unit in row 4: objects with dates give the operating-time unit of their interval kind,
// readings keep the configured unit.
TEST_F(StichprobenblattTest, UnitTextOfObjectSheets)
{
    // The last case repeats interval kind 1 with readings instead of dates, so the unit can only
    // differ because of the kind of input.
    const std::tuple<int, int, const char*> faelle[] = {
        {2, 0, "Betriebstage"}, {2, 1, "Betriebsmonate"}, {2, 5, "Betriebsstunden"}, {1, 1, "h"}};
    for (const auto& [uebergabe, klassenwert, einheit] : faelle) {
        TStichKopf k = Kopf(0);
        k.uebergabe = uebergabe;
        k.klassenwert = klassenwert;
        k.objekte = 1;
        TExcelBlatt b;
        StichprobenkopfSchreiben(b, k);
        EXPECT_EQ(Text(b, 4, 2), QString::fromUtf8(einheit)) << uebergabe << "/" << klassenwert;
    }
}

// A long column shows a progress run with its caption; a stop ends that column only. A stop
// while single values are read ends the read without taking anything.
TEST_F(StichprobenblattTest, LongWritesAndReadsReportProgressAndStop)
{
    TStichWerte werte;
    for (int i = 0; i < 3000; ++i)
        werte[0].push_back(i);
    werte[1] = {5, 6};
    QStringList texte;
    int schritte = 0, beendet = 0;
    TBlattFortschritt f;
    f.starten = [&](int gesamt, const QString& text) { texte << QString::number(gesamt) + u'|' + text; };
    // Adds up the reported steps and returns false, the signal to stop, as soon as the sum reaches
    // 1000.
    f.schritt = [&](int n) {
        schritte += n;
        return schritte < 1000;
    };
    f.beenden = [&] { ++beendet; };
    TExcelBlatt b;
    StichprobenblattSchreiben(b, Kopf(1), werte, f);
    EXPECT_EQ(texte, QStringList{"3000|Stichprobe: Prüfstand\r\nAusfälle werden in Datenblatt eingelesen"});
    // The run has to be closed exactly once even though it was stopped.
    EXPECT_EQ(beendet, 1);
    EXPECT_GE(schritte, 1000);
    // The steps reported are rows written, so after the stop the last filled row lies that many
    // rows below the heading row and the one after it is empty.
    const int letzte = StichKopfZeile + schritte;
    EXPECT_FALSE(Text(b, letzte, 1).isEmpty());
    EXPECT_TRUE(Text(b, letzte + 1, 1).isEmpty()) << "the stop ends the failures";
    EXPECT_EQ(Text(b, 11, 3), "6") << "the next column is still written";

    // Reading the full sheet back: stopped at the first report, nothing taken.
    TExcelBlatt voll;
    // Written without callbacks, so nothing can stop it and all rows are there for reading.
    StichprobenblattSchreiben(voll, Kopf(1), werte);
    f.schritt = [](int) { return false; };
    texte.clear();
    TBlattLesung l;
    EXPECT_FALSE(StichprobenblattLesen(voll, l, f));
    EXPECT_TRUE(l.abgebrochen);
    // A stop is told apart from a failure by abgebrochen; it leaves no error message.
    EXPECT_TRUE(l.fehler.isEmpty());
    EXPECT_EQ(texte, QStringList{"3000|Stichprobe wird aufbereitet, bitte warten..."});
    f.schritt = [](int) { return true; };
    ASSERT_TRUE(StichprobenblattLesen(voll, l, f));
    // The same result object is read into again, so the earlier stop must not linger in it.
    EXPECT_EQ(l.werte[0].size(), 3000u);
}

// Sales and returns with numbered periods: an empty return left of a filled one becomes 0;
// returns above the sold number stop the row; units not returned are right-censored; two rows
// with the same return column give different lifetimes (each measured from its sales period).
TEST_F(StichprobenblattTest, LayoutDSalesAndReturns)
{
    const TTLX_Stichprobenkonfiguration vorher = Stichprobendaten;
    // Starting at 1 in steps of 1, the third return period is headed 3 and the second sales period
    // 2, as checked below.
    Stichprobendaten.TLX_Nevada_Startzahl_Verkauf = 1;
    Stichprobendaten.TLX_Nevada_Startzahl_Ausfall = 1;
    Stichprobendaten.TLX_Nevada_Periodenintervall_Verkauf = 1;
    Stichprobendaten.TLX_Nevada_Periodenintervall_Ausfall = 1;
    TStichKopf k = Kopf(1);
    k.uebergabe = 3;
    k.verkaufsperioden = 2;
    k.ausfallperioden = 3;
    TExcelBlatt b;
    StichprobenkopfSchreiben(b, k);
    EXPECT_EQ(Text(b, 4, 5), "Bezugsbasis (Periode)");
    EXPECT_EQ(Text(b, 9, 3), "Rückläufe");
    EXPECT_EQ(Text(b, 10, 1), "Periode-Zahlen");
    EXPECT_EQ(Text(b, 10, 5), "3");
    EXPECT_EQ(Text(b, 12, 1), "2");
    // Tells the hatched cells from plainly filled ones such as the period heads: a fill colour
    // alone is not enough, the pattern has to be the diagonal grid.
    const auto gitter = [&b](int z, int s) {
        const TExcelZelle* c = b.finde(z, s);
        return c && b.stil(*c).fuellung && b.stil(*c).muster == TExcelMuster::DiagonalGitter;
    };
    EXPECT_TRUE(gitter(12, 3)) << "return period 1 lies before sales period 2";
    EXPECT_FALSE(gitter(12, 4));
    EXPECT_FALSE(gitter(11, 3));
    EXPECT_FALSE(gitter(11, 1)) << "the period heads are filled solid";
    const QStringList vorgaben{"0", "01.01.2024", "1", "01.01.2024", "1"};
    for (int i = 0; i < 5; ++i)
        Setzen(b, 4 + i, 7, vorgaben[i]);
    const QStringList zeilen[] = {{"Periode-Zahlen", "", "1", "2", "3"},
                                  {"1", "10", "", "2", ""},
                                  {"2", "3", "", "2", "2"}};
    for (int z = 0; z < 3; ++z)
        for (int s = 0; s < 5; ++s)
            Setzen(b, 10 + z, 1 + s, zeilen[z][s]);
    TBlattLesung l;
    EXPECT_FALSE(StichprobenblattLesen(b, l));
    EXPECT_EQ(l.fehler, QStringList({"Summe Rückläufe > Verkäufe", "Ungültige Stichprobenwerte vorhanden"}));
    // The first row has an empty cell left of its 2 returns in period 2, and the read writes the 0
    // into the sheet. The empty cell to the right of them is not part of this rule.
    EXPECT_EQ(Text(b, 11, 3), "0");
    EXPECT_EQ(l.werte[0], (std::vector<double>{1.5, 1.5, 0.5, 0.5}));
    // Row 1 sold 10 and got 2 back, so 8 remain; they run one period past the last column, 4 - 1 +
    // 0.5 = 3.5. Row 2 sold 3 and stops at period 3, where 2 + 2 would exceed 3; the 1 unit left
    // gets 3 - 2 + 0.5 = 1.5.
    std::vector<double> rechts(8, 3.5);
    rechts.push_back(1.5);
    EXPECT_EQ(l.werte[1], rechts);
    EXPECT_TRUE(Rot(b, 12, 5));
    EXPECT_EQ(l.kopf.zensArt, 1);

    // Parameters that do not read.
    Setzen(b, 5, 7, "");
    // With one setting emptied, the periods have no basis, so no values are taken although the
    // table itself is unchanged.
    EXPECT_FALSE(StichprobenblattLesen(b, l));
    EXPECT_TRUE(l.fehler.contains("Ungültige Vorgaben für Nevada-Diagramm"));
    EXPECT_TRUE(l.werte[0].empty());
    Stichprobendaten = vorher;
}

// Classes of equal width are added until the upper bound is covered. The last one may pass it, as
// 20 to 30 does for 25, but a bound that falls on a limit starts no further class.
TEST_F(StichprobenblattTest, ClassLimitsUpToTheUpperBound)
{
    const auto k = KlassenGrenzen(0, 25, 10);
    ASSERT_EQ(k.size(), 3u);
    EXPECT_EQ(k.back(), (std::pair<double, double>{20, 30}));
    EXPECT_EQ(KlassenGrenzen(0, 20, 10).size(), 2u);
    // An upper bound below the start still gives one class.
    EXPECT_EQ(KlassenGrenzen(5, 1, 10).size(), 1u);
    EXPECT_TRUE(KlassenGrenzen(0, 10, 0).empty());
    // A thousand million divided by 0.001 would be 1e12 classes; the number is capped at 10000.
    EXPECT_EQ(KlassenGrenzen(0, 1e9, 1e-3).size(), 10000u);
    TExcelBlatt b;
    TStichKopf kopf = Kopf(0);
    kopf.klassArt = 1;
    StichprobenkopfSchreiben(b, kopf, k);
    // The classes are written from row 10 on, so the third one stands in row 12 with its limits in
    // columns 1 and 2.
    EXPECT_EQ(Text(b, 12, 1), "20");
    EXPECT_EQ(Text(b, 12, 2), "30");
}

} // namespace
