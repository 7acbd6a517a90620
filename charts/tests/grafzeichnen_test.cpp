// Drawing the chart record into the chart model.

#include "grafzeichnen.h"

#include "achsenanpassung.h"
#include "charts_fixture.h"
#include "undefiniert.h"

namespace {

// Fixture for turning the global record into a chart model. A test fills the record, changes
// single fields and calls GrafRecZeichnen, often several times; dia and chart are members, so the
// expectations after a call see the latest drawing.
class GrafZeichnenTest : public ChartsTest {
protected:
    // n points of k groups, point after point, value 10 g + p (p from 1); categories "P1"...
    void Fuellen(Integer n, Integer k) {
        // Sets counts, labels, abscissas and values but resets nothing else: axis flags, titles
        // and chart kind from earlier steps of a test stay. XLesen is left alone, so the abscissas
        // count only where the test turns it on.
        g().nPts = n;
        g().nGroup = k;
        // Example with k = 2: the third point of group 1 is Data[5] and holds 10 + 3 = 13.
        for (Integer p = 0; p < n; ++p) {
            g().Labels[p] = QStringLiteral("P%1").arg(p + 1);
            g().DataX[p] = 10.0L * (p + 1);
            for (Integer gr = 0; gr < k; ++gr)
                g().Data[p * k + gr] = 10.0L * gr + p + 1;
        }
    }
    // The index is not checked, so tests assert the number of series first. The reference must not
    // be kept across a drawing, which rebuilds the list.
    TGrafikReihe& reihe(int i) { return chart.Reihen[static_cast<std::size_t>(i)]; }
    // Filled by the drawing with, among others, the series index of each group in LineSeries.
    TDiaRecord dia;
    TGrafikModell chart;
};

// A point without an abscissa has no place on a value axis, so it is left out of each group, and
// the point after it moves up: index 2 then holds X = 40 with Y = 10 * gr + 4.
TEST_F(GrafZeichnenTest, UndefiniertesXFehltInJederGruppe) {
    Fuellen(4, 3);
    g().XLesen = true;
    g().XMin = 0;
    g().XMax = 50;
    g().DataX[2] = UndefiniertWert;
    GrafRecZeichnen(dia, chart);
    ASSERT_EQ(chart.Reihen.size(), 3u);
    for (int gr = 0; gr < 3; ++gr) {
        ASSERT_EQ(reihe(gr).Punkte.size(), 3u) << gr;
        EXPECT_EQ(reihe(gr).Punkte[2].X, 40);
        EXPECT_EQ(reihe(gr).Punkte[2].Y, 10 * gr + 4);
        EXPECT_EQ(dia.LineSeries[gr], gr);
    }
    EXPECT_FALSE(chart.Unten.Kategorien);
    // The axis follows XMax and not the largest abscissa, 40. The step of 5 is a tenth of the
    // range 0 to 50.
    EXPECT_EQ(chart.Unten.Max, 50);
    EXPECT_EQ(chart.Unten.Schritt, 5);
    EXPECT_TRUE(dia.XDaten);
}

// Draws the same undefined value in both arrangements. With DatenLinear the point stays as 0 under
// its own label, so positions are preserved; point-wise it is dropped, and P3 moves to index 1.
TEST_F(GrafZeichnenTest, UndefinierteWerteNachAnordnung) {
    Fuellen(3, 1);
    g().Data[1] = UndefiniertWert;
    g().LabelsW[0] = QStringLiteral("<");
    g().DatenLinear = true;
    GrafRecZeichnen(dia, chart);
    ASSERT_EQ(reihe(0).Punkte.size(), 3u);
    EXPECT_EQ(reihe(0).Punkte[1].Y, 0);
    EXPECT_EQ(reihe(0).Punkte[1].Label, QStringLiteral("P2"));
    EXPECT_EQ(reihe(0).Punkte[0].Label, QStringLiteral("P1")); // the second label only point-wise
    EXPECT_TRUE(chart.Unten.Kategorien);
    // The record is not refilled, so the changed flag alone accounts for the difference. Now the
    // second label is appended in brackets as well.
    g().DatenLinear = false;
    GrafRecZeichnen(dia, chart);
    ASSERT_EQ(reihe(0).Punkte.size(), 2u);
    EXPECT_EQ(reihe(0).Punkte[0].Label, QStringLiteral("P1 (<)"));
    EXPECT_EQ(reihe(0).Punkte[1].Label, QStringLiteral("P3"));
}

TEST_F(GrafZeichnenTest, ZweiBalkengruppenAufZweiAchsen) {
    Fuellen(3, 2);
    BeiBedarf2GrafikAchsen = true;
    DienstOptionen.datumKennung = DienstOptionen.zeitKennung = false;
    DienstOptionen.betreiberKennung = false;
    g().nGType = 3;
    g().TitleY = QStringLiteral("Anzahl");
    g().Legends[0] = QStringLiteral("Ausfälle");
    g().Legends[1] = QStringLiteral("Kosten");
    // The drawing itself splits the axes and rewrites titles in the record: the legends become the
    // axis titles, and the old Y title goes to Paneltext.
    GrafRecZeichnen(dia, chart);
    EXPECT_EQ(reihe(0).Art, TReihenArt::Balken);
    EXPECT_FALSE(reihe(0).RechteAchse);
    EXPECT_TRUE(reihe(1).RechteAchse);
    EXPECT_EQ(chart.Rechts.Titel, QStringLiteral("Kosten"));
    EXPECT_TRUE(chart.Rechts.Beschriftung);
    // Group 1 holds 11, 12 and 13, and the right axis ends exactly on the largest.
    EXPECT_EQ(chart.Rechts.Max, 13);
    EXPECT_EQ(chart.Links.Titel, QStringLiteral("Ausfälle"));
    EXPECT_EQ(g().Paneltext, QStringLiteral("Anzahl"));
    EXPECT_TRUE(chart.Legende.Sichtbar);
    // With the second group's maximum 0 the right axis carries the program caption.
    for (Integer p = 0; p < 3; ++p)
        g().Data[p * 2 + 1] = 0;
    // The first drawing marked group 1 for the right axis and replaced the Y title. Both are put
    // back, since the preparation does nothing further once it finds a right axis in use.
    g().RechteGrafAchsen.fill(false);
    g().TitleY = QStringLiteral("Anzahl");
    GrafRecZeichnen(dia, chart);
    EXPECT_TRUE(reihe(1).RechteAchse);
    EXPECT_EQ(chart.Rechts.Titel, QStringLiteral("DUR-MEX"));
    EXPECT_FALSE(chart.Rechts.Beschriftung);
}

TEST_F(GrafZeichnenTest, VieleGruppenUndLinkerBereich) {
    Fuellen(2, 25);
    GrafRecZeichnen(dia, chart);
    ASSERT_EQ(chart.Reihen.size(), 25u);
    // Index 20 is the last one without the dash-dot pen; from 21 on, the pattern helps to tell the
    // many groups apart.
    for (int gr = 0; gr < 25; ++gr)
        EXPECT_EQ(reihe(gr).StiftStil == TStiftStil::StrichPunkt, gr > 20) << gr;
    // A group without a legend gets a name made from its index, counted from 0.
    EXPECT_EQ(reihe(0).Titel, QStringLiteral("Serie 0"));
    // Every group on the right axis: the left range comes from YMin/YMax ...
    Fuellen(2, 3);
    // With no group left on the left axis, its range cannot come from its own series.
    g().RechteGrafAchsen[0] = g().RechteGrafAchsen[1] = g().RechteGrafAchsen[2] = true;
    g().YMin = -5;
    g().YMax = 50;
    GrafRecZeichnen(dia, chart);
    EXPECT_EQ(chart.Links.Min, -5);
    EXPECT_EQ(chart.Links.Max, 50);
    // ... and from all values when both are 0, 0..100 when none is defined.
    g().YMin = g().YMax = 0;
    GrafRecZeichnen(dia, chart);
    // The smallest of all values is 1, group 0 at the first point, and the largest 20 + 2 = 22,
    // group 2 at the second.
    EXPECT_EQ(chart.Links.Min, 1);
    EXPECT_EQ(chart.Links.Max, 22);
    for (Integer i = 0; i < 6; ++i)
        g().Data[i] = UndefiniertWert;
    GrafRecZeichnen(dia, chart);
    EXPECT_EQ(chart.Links.Min, 0);
    EXPECT_EQ(chart.Links.Max, 100);
}

TEST_F(GrafZeichnenTest, RechterBereichNurAusRechtenGruppen) {
    Fuellen(2, 3);
    // With three groups per point, group 0 stands at indices 0 and 3.
    g().Data[0] = g().Data[3] = -5; // group 0 flat at -5, right axis
    g().RechteGrafAchsen[0] = true;
    // Equal values would give a range of width 0, so it is widened: a tenth of 5 is 0.5, which
    // gives -5.5 to -4.5. Using the magnitude keeps the limits in order for negative values.
    GrafRecZeichnen(dia, chart);
    // Ten per cent of the magnitude either side; group 2 (left, up to 22) does not count.
    EXPECT_DOUBLE_EQ(chart.Rechts.Min, -5.5);
    EXPECT_DOUBLE_EQ(chart.Rechts.Max, -4.5);
}

// The mean line is appended behind the groups. For a single group the series exists but carries no
// mean, so the number of series alone does not tell whether there is something to see.
TEST_F(GrafZeichnenTest, MittelwertLinie) {
    MittelwertVorgabe = true;
    Fuellen(3, 1);
    GrafRecZeichnen(dia, chart);
    ASSERT_EQ(chart.Reihen.size(), 2u);
    EXPECT_EQ(reihe(1).Titel, QStringLiteral("Mittelwert"));
    EXPECT_TRUE(reihe(1).Punkte.empty() || reihe(1).Punkte[0].Null);
    Fuellen(3, 3);
    GrafRecZeichnen(dia, chart);
    ASSERT_EQ(chart.Reihen.size(), 4u);
    // The mean remembers the indices of the series it is computed from; moving series around must
    // keep these in step.
    EXPECT_EQ(reihe(3).Quellen, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(reihe(3).Punkte[0].Y, 11); // (1 + 11 + 21) / 3
}

TEST_F(GrafZeichnenTest, BezugspunktUndMarkierungslinie) {
    Fuellen(4, 1);
    g().XLesen = true;
    g().GBPT[1] = QStringLiteral("B10=15");
    // The mark has X = 25 but no Y, so its height comes from the curve: 25 lies half-way between
    // 20 and 30, where Y runs from 2 to 3, hence 2.5.
    g().GBPX[1] = 1;
    g().GBPS[1] = 0;
    g().GBPWX[1] = 25;
    g().GBPWY[1] = UndefiniertWert;
    // This mark and the next point to a group and a point that do not exist. They must be skipped
    // without disturbing the valid one.
    g().GBPT[2] = QStringLiteral("kaputt");
    g().GBPS[2] = 5; // no such group
    g().GBPX[2] = 1;
    g().GBPT[3] = QStringLiteral("weit");
    g().GBPX[3] = 9; // beyond the points
    g().Linientext = QStringLiteral("Grenze");
    g().LinienXWert = 30;
    GrafRecZeichnen(dia, chart);
    // Reference mark half-way between points 2 and 3 (Y 2 and 3); marker line swapped to the
    // front, the group series to the back.
    const int marke = ReiheMitTitel(chart, QStringLiteral("B10=15"));
    ASSERT_GE(marke, 0);
    EXPECT_EQ(reihe(marke).Punkte[0].Y, 2.5);
    EXPECT_EQ(reihe(marke).Rolle, TReihenRolle::Bezugspunkt);
    EXPECT_EQ(ReiheMitTitel(chart, QStringLiteral("kaputt")), -1);
    EXPECT_EQ(ReiheMitTitel(chart, QStringLiteral("weit")), -1);
    EXPECT_EQ(reihe(0).Rolle, TReihenRolle::Markierungslinie);
    // After the swap, group 0 is no longer series 0. Code looking for a group's series has to go
    // through LineSeries, which follows the move.
    EXPECT_EQ(reihe(dia.LineSeries[0]).Rolle, TReihenRolle::Daten);
    EXPECT_TRUE(dia.Rechteck);
    EXPECT_EQ(dia.RechteckWert, 30);
    // The drawing uses up the marker text, so the line appears once; for the next drawing the
    // caller has to set it again.
    EXPECT_TRUE(g().Linientext.isEmpty());
    GrafRecZeichnen(dia, chart);
    EXPECT_EQ(ReiheMitTitel(chart, QStringLiteral("Grenze")), -1);
}

TEST_F(GrafZeichnenTest, UebergrosserRecordInGrenzen) {
    Fuellen(3, 2);
    // The counts are raised after filling, because Fuellen itself would write past the label array
    // with 6000 points.
    g().nPts = 6000;
    g().nGroup = 120;
    GrafRecZeichnen(dia, chart);
    // The series stop at 100, but the values keep their spacing of 120 per point. Data has room
    // for about 500000 / 120, or 4166 points, which is why the expected number lies between 4000
    // and 5000. The model's diagnosis tells that the chart was cut.
    EXPECT_EQ(chart.Reihen.size(), 100u);
    // Point layout of 120 groups: the values that fit the array are drawn, nothing beyond it.
    EXPECT_GT(reihe(0).Punkte.size(), 4000u);
    EXPECT_LE(reihe(0).Punkte.size(), 5000u);
    EXPECT_TRUE(chart.Diagnose.startsWith(QStringLiteral("Grafik begrenzt")));
}

// One record is drawn three times with a different kind. Kind 1 gives a pie with percentages, kind
// 10 horizontal bars, stacked through nStyle, and kind 0 lines, for which the value marks
// disappear.
TEST_F(GrafZeichnenTest, ArtenUndMarken) {
    Fuellen(3, 2);
    g().nGType = 1;
    GrafRecZeichnen(dia, chart);
    EXPECT_EQ(reihe(0).Art, TReihenArt::Torte);
    EXPECT_TRUE(reihe(0).Marken.ZeigtProzent);
    g().nGType = 10;
    g().nStyle = 5;
    GrafRecZeichnen(dia, chart);
    EXPECT_EQ(reihe(1).Art, TReihenArt::Querbalken);
    EXPECT_EQ(reihe(1).Anordnung, TBalkenAnordnung::Gestapelt);
    EXPECT_TRUE(reihe(1).Marken.Sichtbar); // 6 values, no line series
    g().nGType = 0;
    GrafRecZeichnen(dia, chart);
    EXPECT_FALSE(reihe(1).Marken.Sichtbar); // line charts show no value marks
    EXPECT_EQ(reihe(1).StiftBreite, 3);
}

TEST_F(GrafZeichnenTest, StatistikLinienUeberReihen) {
    Fuellen(3, 2);
    GrafRecZeichnen(dia, chart);
    // Adds one statistic series for each of the two groups behind them, so the sum of group 0 is
    // series 2. Its value 1 + 2 + 3 = 6 is the same at each point.
    StatistikLinienHinzufuegen(4, false, chart, true, false);
    ASSERT_EQ(chart.Reihen.size(), 4u);
    EXPECT_EQ(reihe(2).Titel, QStringLiteral("Summe  Serie 0"));
    EXPECT_EQ(reihe(2).Punkte[1].Y, 6); // 1 + 2 + 3 as a horizontal line
    // Returns the index of the new series, here 4, the next free one. The change is given in per
    // cent of the previous value: from 1 to 2 is 100, shown on the right axis because its unit
    // differs.
    EXPECT_EQ(StatistikLinie(10, false, chart, -1, false), 4);
    EXPECT_TRUE(reihe(4).RechteAchse);
    EXPECT_EQ(chart.Rechts.Titel, QStringLiteral("Änderung in %"));
    EXPECT_EQ(reihe(4).Punkte[1].Y, 100);
    // Series 4 is itself computed, and statistics are not built on statistics: the call is refused
    // with -1, which must not be used as an index.
    EXPECT_EQ(StatistikLinie(3, false, chart, 4, false), -1); // a computed series as source
}

} // namespace
