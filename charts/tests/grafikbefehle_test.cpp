// The chart frame's commands on the chart: filter and comparison points, statistics entries,
// one-line titles, anonymising and back, date labels and the data sheet layout.

#include "grafikbefehle.h"

#include "charts_fixture.h"

#include <QDir>
#include <QTemporaryDir>

namespace {

// Runs the chart commands on small charts built in memory and checks the changed model, mostly
// titles and labels. The two list helpers turn series and points into string lists, so a check
// sees which entries are left and in what order. The commands change the chart in place, so tests
// copy it beforehand where they need the old state. Some commands also keep state between calls in
// variables owned by the caller, such as the run count with its backup file or the remembered
// names, and those tests depend on the order of their calls.
class GrafikBefehleTest : public ChartsTest {
protected:
    // A series with points labelled as given, Y = 1, 2, 3, ...
    static TGrafikReihe Reihe(const QString& titel, const QStringList& labels) {
        // X counts from 0 and Y from 1, so three labels give the points (0, 1), (1, 2) and (2, 3).
        // Expected means and data sheet cells further down are worked out from these numbers.
        TGrafikReihe r;
        r.Titel = titel;
        for (qsizetype i = 0; i < labels.size(); ++i)
            r.Punkte.push_back({labels[i], double(i), double(i + 1)});
        return r;
    }
    static QStringList Labels(const TGrafikReihe& r) {
        QStringList l;
        for (const TGrafikPunkt& p : r.Punkte)
            l << p.Label;
        return l;
    }
    static QStringList Titel(const TGrafikModell& m) {
        QStringList t;
        for (const TGrafikReihe& r : m.Reihen)
            t << r.Titel;
        return t;
    }
};

TEST_F(GrafikBefehleTest, EmptyMemoKeepsEverythingAndComparisonAppendsThreePoints) {
    TGrafikModell chart;
    chart.Reihen = {Reihe("A", {"p", "q", "r"}), Reihe("B", {"s", "t"})};
    // With 1 and 10 the mean of B is 5.5, a value none of its points has, so it cannot be mistaken
    // for a point of the series.
    chart.Reihen[1].Punkte[1].Y = 10; // B: 1 and 10
    // A memo counts as empty both without lines and with lines of nothing but blanks and tabs.
    // Taken literally, such lines could match no label and would empty the chart.
    for (const QStringList& leer : {QStringList(), QStringList{"", "  ", "\t"}}) {
        // Each pass filters a copy, because the unfiltered chart is still needed for the
        // comparison points below.
        TGrafikModell m = chart;
        GrafikFilterAnwenden(m, leer, false);
        EXPECT_EQ(m.Reihen, chart.Reihen) << "nothing deleted";
    }
    // The last argument asks for comparison points. It works without a filter too: the series keep
    // their own points and get three more behind them.
    GrafikFilterAnwenden(chart, {}, true);
    ASSERT_EQ(chart.Reihen.size(), 2u);
    struct Erwartet { const char* label; double y; TFarbe farbe; };
    // Colours hold red in the lowest byte, so 0x00008B is a dark red, 0x008CFF an orange and
    // 0x8B0000 a dark blue. The mean of A is (1 + 2 + 3) / 3 = 2.
    const Erwartet a[] = {{"Minimalwert", 1, 0x00008B}, {"Mittelwert", 2, 0x008CFF}, {"Maximalwert", 3, 0x8B0000}};
    const Erwartet b[] = {{"Minimalwert", 1, 0x00008B}, {"Mittelwert", 5.5, 0x008CFF}, {"Maximalwert", 10, 0x8B0000}};
    for (int k = 0; k < 3; ++k) {
        // The added points start behind the series' own ones: at index 3 in A, at index 2 in B.
        // at() throws if they are missing instead of reading past the end.
        const TGrafikPunkt& pa = chart.Reihen[0].Punkte.at(std::size_t(3 + k));
        EXPECT_EQ(pa.Label, QString::fromUtf8(a[k].label));
        EXPECT_DOUBLE_EQ(pa.Y, a[k].y);
        EXPECT_EQ(pa.Farbe, a[k].farbe);
        const TGrafikPunkt& pb = chart.Reihen[1].Punkte.at(std::size_t(2 + k));
        EXPECT_EQ(pb.Label, QString::fromUtf8(b[k].label));
        EXPECT_DOUBLE_EQ(pb.Y, b[k].y);
        EXPECT_EQ(pb.Farbe, b[k].farbe);
    }
    // The left axis from 0 to the largest value shown.
    EXPECT_FALSE(chart.Links.AutoMin || chart.Links.AutoMax);
    EXPECT_EQ(chart.Links.Min, 0);
    // The upper limit may lie above 10, so the check leaves room for rounding up to a neat axis
    // end.
    EXPECT_GE(chart.Links.Max, 10);
}

TEST_F(GrafikBefehleTest, SeriesByTitleAndPointsOfOneSeriesByLabel) {
    // Two series: the titles pass by case-insensitive containment.
    TGrafikModell zwei;
    zwei.Reihen = {Reihe("A", {"x"}), Reihe("B", {"y"})};
    GrafikFilterAnwenden(zwei, {"a"}, false);
    EXPECT_EQ(Titel(zwei), QStringList{"A"});

    // One series: its points by label; a single line equal to a label keeps that point.
    TGrafikModell eine;
    eine.Reihen = {Reihe("A", {"Wert", "Rest", "Wert 2", "Lager"})};
    // "Wert 2" stays as well because it contains the line; a label that matches exactly does not
    // shut out the longer ones.
    GrafikFilterAnwenden(eine, {"Wert"}, false);
    EXPECT_EQ(Labels(eine.Reihen[0]), (QStringList{"Wert", "Wert 2"}));

    // Comparison points of one series come from its points before the filter.
    eine.Reihen = {Reihe("A", {"Wert", "Rest", "Lager"})}; // Y 1, 2, 3
    // The line may hold a wildcard. Of the Y values 1, 2, 3 only the 3 of "Lager" passes, so a
    // mean taken after the filter would be 3 and not the expected 2.
    GrafikFilterAnwenden(eine, {"La*"}, true);
    EXPECT_EQ(Labels(eine.Reihen[0]), (QStringList{"Lager", "Minimalwert", "Mittelwert", "Maximalwert"}));
    EXPECT_DOUBLE_EQ(eine.Reihen[0].Punkte[2].Y, 2);
    EXPECT_DOUBLE_EQ(eine.Reihen[0].Punkte[3].Y, 3);

    // A chart without series is not changed at all.
    TGrafikModell leer;
    const TGrafikModell vorher = leer;
    // Comparison points are asked for here too, yet without series not even the left axis may be
    // touched.
    GrafikFilterAnwenden(leer, {"a"}, true);
    EXPECT_EQ(leer, vorher);
}

TEST_F(GrafikBefehleTest, EveryRunStartsFromTheChartBeforeTheFirst) {
    QTemporaryDir ordner;
    const QString datei = QDir(ordner.path()).filePath(QStringLiteral("GrafikFrame1.tee"));
    TGrafikModell chart;
    chart.Reihen = {Reihe("Lager", {"a"}), Reihe("Welle", {"b"}), Reihe("Ritzel", {"c"})};
    const TGrafikModell ungefiltert = chart;
    // The count of runs belongs to the caller and decides what the next call does: at 0 the chart
    // is written to the file, later it is read back from there.
    int nummer = 0;
    QString meldung;
    ASSERT_TRUE(FilterAusgangsGrafik(chart, datei, nummer, meldung)) << meldung.toStdString();
    GrafikFilterAnwenden(chart, {"Lager"}, false);
    EXPECT_EQ(Titel(chart), QStringList{"Lager"});
    ASSERT_TRUE(FilterAusgangsGrafik(chart, datei, nummer, meldung));
    EXPECT_EQ(chart.Reihen, ungefiltert.Reihen) << "loaded back before the second run";
    // Both titles were deleted by the first run, so this filter can find them only because the
    // call before it brought them back.
    GrafikFilterAnwenden(chart, {"Welle", "Ritzel"}, false);
    EXPECT_EQ(Titel(chart), (QStringList{"Welle", "Ritzel"}));
    EXPECT_EQ(nummer, 2);

    // A backup that cannot be read leaves chart and count alone.
    QFile::remove(datei);
    const TGrafikModell vorher = chart;
    // With a count of 2 the call has to read the file, which is gone by now. It must fail before
    // it changes anything, as the caller would otherwise go on with half a chart.
    EXPECT_FALSE(FilterAusgangsGrafik(chart, datei, nummer, meldung));
    EXPECT_FALSE(meldung.isEmpty());
    EXPECT_EQ(chart, vorher);
    EXPECT_EQ(nummer, 2);
    EXPECT_EQ(FilterSicherungsDatei(QStringLiteral("GrafikFrame3")),
              QDir(HomeVerzeichnis()).filePath(QStringLiteral("GrafikFrame3.tee")));
}

TEST_F(GrafikBefehleTest, MinimumMeanMaximumOnOneSeriesTicksSingleSeriesLines) {
    TGrafikModell chart;
    chart.Reihen = {Reihe("A", {"a", "b", "c"})};
    bool einzelreihe = false;
    // Entry 0 adds three lines at once. The tick is passed by reference and comes back set, and
    // the new titles carry the name of the series they belong to.
    StatistikMenueAnwenden(chart, 0, false, einzelreihe);
    EXPECT_TRUE(einzelreihe);
    EXPECT_EQ(Titel(chart), (QStringList{"A", "Mittelwert A", "Maximalwert A", "Minimalwert A"}));
    // An ordinary entry stands for one statistic, its own number; a number without a statistic
    // gives an empty list.
    EXPECT_EQ(StatistikMenueArten(4), std::vector<int>{4});
    EXPECT_TRUE(StatistikMenueArten(11).empty());

    // Two series without the tick: one line over both.
    TGrafikModell zwei;
    zwei.Reihen = {Reihe("A", {"a"}), Reihe("B", {"b"})};
    einzelreihe = false;
    // The title "Mittelwert" without a series name shows that the line belongs to the whole chart,
    // and the tick stays as the caller had it.
    StatistikMenueAnwenden(zwei, 1, false, einzelreihe);
    EXPECT_FALSE(einzelreihe);
    EXPECT_EQ(Titel(zwei), (QStringList{"A", "B", "Mittelwert"}));
}

TEST_F(GrafikBefehleTest, TitlesOfSeveralLinesBecomeOneLine) {
    TGrafikModell chart;
    chart.Titel.Zeilen = {"Ausfallrate", "Lager"};
    chart.UnterFuss.Zeilen = {"a", "b", "c"};
    TitelEinzeilig(chart);
    EXPECT_EQ(chart.Titel.Zeilen, QStringList{"Ausfallrate|Lager"});
    EXPECT_EQ(chart.UnterFuss.Zeilen, QStringList{"a|b|c"});
    // A second run finds one line and nothing to join, so the command can be repeated without
    // adding separators.
    TitelEinzeilig(chart);
    EXPECT_EQ(chart.Titel.Zeilen, QStringList{"Ausfallrate|Lager"}) << "one line unchanged";
}

TEST_F(GrafikBefehleTest, AnonymiseAndBackRestoresNamesMarksAndLabels) {
    TGrafikModell chart;
    chart.Reihen = {Reihe("Lager", {"Januar", "Februar"}), Reihe("Welle", {"Mai"})};
    chart.Reihen[0].Marken.Sichtbar = true;
    const TGrafikModell original = chart;
    TLabelMerk merk;
    // The given word names the points, counted from 1 within a series. Names, marks and labels as
    // they were go into merk, which the way back needs.
    AnonymeGrafik(chart, merk, true, true, QStringLiteral("Monat"));
    EXPECT_EQ(Titel(chart), (QStringList{"Reihe 1", "Reihe 2"}));
    EXPECT_EQ(Labels(chart.Reihen[0]), (QStringList{"Monat 1", "Monat 2"}));
    AnonymeGrafik(chart, merk, false, true, QString());
    EXPECT_EQ(chart.Reihen, original.Reihen);
    EXPECT_TRUE(chart.Links.Beschriftung);

    // Hiding the Y axis while anonymous anonymises again but keeps the own names.
    AnonymeGrafik(chart, merk, true, true, QString());
    EXPECT_EQ(Labels(chart.Reihen[1]), QStringList{"Wert 1"});
    // The chart already carries the substitute names. Remembering the names again at this point
    // would replace "Lager" and "Welle" by "Reihe 1" and "Reihe 2", and the real ones would be
    // lost.
    AnonymeGrafik(chart, merk, true, false, QString());
    EXPECT_FALSE(chart.Links.Beschriftung);
    EXPECT_EQ(merk.SeriesTitleMerk, (QStringList{"Lager", "Welle"}));

    // Points added meanwhile: only a series whose remembered row covers all its points gets
    // its labels back; titles and marks come back for all.
    chart.Reihen[0].Punkte.push_back({QStringLiteral("neu"), 2, 5});
    // The first series now has three points but two remembered labels, so it keeps "Wert 1" and
    // "Wert 2"; the second has one of each and gets "Mai" back.
    AnonymeGrafik(chart, merk, false, true, QString());
    EXPECT_EQ(Titel(chart), (QStringList{"Lager", "Welle"}));
    EXPECT_TRUE(chart.Reihen[0].Marken.Sichtbar);
    EXPECT_EQ(Labels(chart.Reihen[0]), (QStringList{"Wert 1", "Wert 2", "neu"}));
    EXPECT_EQ(Labels(chart.Reihen[1]), QStringList{"Mai"});

    // Fewer remembered titles than series: only the left axis comes back.
    TLabelMerk wenig;
    wenig.SeriesTitleMerk = {"X"};
    chart.Links.Beschriftung = false;
    // One remembered title cannot be matched to two series, so "X" is not given to the first one
    // either.
    AnonymeGrafik(chart, wenig, false, true, QString());
    EXPECT_TRUE(chart.Links.Beschriftung);
    EXPECT_EQ(Titel(chart), (QStringList{"Lager", "Welle"}));
}

TEST_F(GrafikBefehleTest, BottomAxisAsDatesAndMarksSwitch) {
    TGrafikModell chart;
    chart.Reihen = {Reihe("A", {"a"})};
    // Switched on beforehand, so that the check at the end can see it being cleared when the marks
    // are shown.
    chart.Reihen[0].Marken.AutoPosition = true;
    XAchseAlsDatumSetzen(chart, true);
    EXPECT_EQ(chart.Unten.Schritt, 30);
    EXPECT_EQ(chart.Unten.LabelWinkel, 45);
    EXPECT_EQ(chart.Unten.StrichLaenge, 25);
    EXPECT_EQ(chart.Unten.LabelAbstand, 0);
    XAchseAlsDatumSetzen(chart, false);
    EXPECT_EQ(chart.Unten.LabelStil, TLabelStil::Wert);
    MarkenSichtbarSetzen(chart, true);
    EXPECT_TRUE(chart.Reihen[0].Marken.Sichtbar);
    EXPECT_FALSE(chart.Reihen[0].Marken.AutoPosition);
}

TEST_F(GrafikBefehleTest, DataSheetLayout) {
    TGrafikModell chart;
    chart.Titel.Zeilen = {"Ausfälle"};
    chart.Unten.Titel = QStringLiteral("Zeit");
    chart.Links.Titel = QStringLiteral("Anzahl");
    chart.Reihen = {Reihe("A", {"p", "q"}), Reihe("B", {"r", "s", "t"})};
    // Fractional values in the last point show that X and Y reach the sheet unrounded and in their
    // own columns.
    chart.Reihen[1].Punkte[2] = {QStringLiteral("t"), 7.25, 0.125};
    const TGrafikDatenBlatt blatt = GrafikDatenBlatt(chart);
    // Keyed by row and column, the comparison does not depend on the order in which the cells were
    // produced. An additional cell would fail it just as a missing one.
    std::map<std::pair<int, int>, QString> zellen;
    for (const TGrafikDatenZelle& z : blatt.Zellen)
        zellen[{z.Zeile, z.Spalte}] = z.IstZahl ? QString::number(z.Zahl) : z.Text;
    // Rows 1 to 3 hold the titles, row 5 the headings, and points start in row 6. A series takes
    // three columns, so series k, counted from 0, starts at column 3k + 1: B at column 4.
    const std::map<std::pair<int, int>, QString> erwartet = {
        {{1, 1}, "Ausfälle"}, {{2, 1}, "Zeit"},   {{3, 1}, "Anzahl"},
        {{5, 1}, "Label"},    {{5, 2}, "X-Wert"}, {{5, 3}, "A"},
        {{5, 4}, "Label"},    {{5, 5}, "X-Wert"}, {{5, 6}, "B"},
        {{6, 1}, "p"},        {{6, 2}, "0"},      {{6, 3}, "1"},
        {{7, 1}, "q"},        {{7, 2}, "1"},      {{7, 3}, "2"},
        {{6, 4}, "r"},        {{6, 5}, "0"},      {{6, 6}, "1"},
        {{7, 4}, "s"},        {{7, 5}, "1"},      {{7, 6}, "2"},
        {{8, 4}, "t"},        {{8, 5}, "7.25"},   {{8, 6}, "0.125"}};
    EXPECT_EQ(zellen, erwartet);
    // The extent follows the longest series: three points from row 6 end in row 8, and two series
    // of three columns end in column 6.
    EXPECT_EQ(blatt.BisZeile, 8);
    EXPECT_EQ(blatt.BisSpalte, 6);
}

} // namespace
