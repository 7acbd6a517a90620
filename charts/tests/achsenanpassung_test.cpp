// Axis adaptation on a chart model and the values of the limits dialog.

#include "achsenanpassung.h"

#include "charts_fixture.h"

namespace {

// Checks how axis limits, steps and label masks follow from the series of a chart model, and how
// the texts of the limits dialog are read from the axes and written back. Tests fill `chart`,
// which is new for each test, through Reihe and pass it to the functions under test. Calls within
// one test build on the limits the previous call left, so their order matters.
class AchsenAnpassungTest : public ChartsTest {
protected:
    // A point's index gives both its X and its label: {150, 347, 200} becomes W0, W1 and W2 at X
    // 0, 1 and 2. No point gets a colour here, which the Pareto test relies on.
    static TGrafikReihe Reihe(const QString& titel, std::vector<double> ys, bool rechts = false) {
        TGrafikReihe r;
        r.Titel = titel;
        r.RechteAchse = rechts;
        for (std::size_t i = 0; i < ys.size(); ++i)
            r.Punkte.push_back(TGrafikPunkt{QStringLiteral("W%1").arg(i), double(i), ys[i]});
        return r;
    }
    TGrafikModell chart;
};

TEST_F(AchsenAnpassungTest, YGrenzenNachReihen) {
    // A foreign text first, so that the check below shows the call writes its own name even for a
    // chart without series.
    DiagnoseText = QStringLiteral("x");
    const TGrafikModell leer = chart;
    YGrenzenAnpassenChartAllgemein(chart, true);
    EXPECT_EQ(DiagnoseText, QStringLiteral("YGrenzenAnpassenChartAllgemein"));
    EXPECT_EQ(chart.Links.Max, leer.Links.Max);
    EXPECT_TRUE(chart.Links.AutoMax);

    chart.Reihen = {Reihe(QStringLiteral("A"), {150, 347, 200})};
    YAchseAbNullAnpassen(chart);
    EXPECT_EQ(chart.Links.Min, 0);
    EXPECT_EQ(chart.Links.Max, 360); // 347 -> 350 -> interval (0, 400) tightened to 360
    EXPECT_FALSE(chart.Links.AutoMax);
    YAchseAnpassenOhneNull(chart);
    EXPECT_EQ(chart.Links.Min, 100); // 150 down to its hundred
    EXPECT_EQ(chart.Links.Max, 360);

    // Only a Pareto line: no values, the limits follow the axis maximum.
    chart.Reihen = {Reihe(QStringLiteral("Pareto A"), {5, 80})};
    // 50 is neither 5 nor 80, so a result of 50 can only come from the axis and not from the
    // points.
    chart.Links.Max = 50;
    EXPECT_EQ(Achsenextrem(chart, 2, false), 50);
    EXPECT_EQ(Achsenextrem(chart, 1, false), 50);
}

TEST_F(AchsenAnpassungTest, RechteAchse) {
    chart.Reihen = {Reihe(QStringLiteral("A"), {1, 2}), Reihe(QStringLiteral("B"), {3, 347}, true)};
    EXPECT_FALSE(chart.Rechts.Sichtbar);
    EXPECT_TRUE(RechteAchseBenutzt(chart));
    AchsenNachReihenAnpassen(chart);
    EXPECT_TRUE(chart.Rechts.Sichtbar);
    EXPECT_EQ(chart.Rechts.Min, 0);
    EXPECT_EQ(chart.Rechts.Max, 360);
    EXPECT_EQ(chart.Rechts.Schritt, 40); // a tenth of 360, rounded to one digit (halves even)
}

TEST_F(AchsenAnpassungTest, YAchseGrenzenSetzenRundet) {
    chart.Reihen = {Reihe(QStringLiteral("A"), {2, 30})};
    // 0 and 347 enclose the values 2 to 30, so both limits are taken. The maximum is rounded as a
    // single limit to 350, not to the 360 the interval rounding gives.
    YAchseGrenzenSetzen(chart, false, 0, 347);
    EXPECT_EQ(chart.Links.Max, 350);
    EXPECT_EQ(chart.Links.Min, 0);
    EXPECT_FALSE(chart.Links.AutoMax || chart.Links.AutoMin);
    EXPECT_EQ(chart.Links.Maske, QStringLiteral("#,##0"));
    // A maximum inside the values leaves the axis automatic there.
    TGrafikModell zweites;
    zweites.Reihen = {Reihe(QStringLiteral("A"), {2, 30})};
    YAchseGrenzenSetzen(zweites, false, 5, 20);
    EXPECT_TRUE(zweites.Links.AutoMax && zweites.Links.AutoMin);
    // With the check, a visible right axis refuses.
    TGrafikModell drittes;
    drittes.Rechts.Sichtbar = true;
    YAchseGrenzenSetzen(drittes, true, 0, 347);
    EXPECT_TRUE(drittes.Links.AutoMax);
}

TEST_F(AchsenAnpassungTest, ParetoErkennung) {
    EXPECT_FALSE(ParetoGrafik(chart));
    chart.Reihen = {Reihe(QStringLiteral("A"), {1}), Reihe(QStringLiteral("Pareto A"), {1})};
    EXPECT_TRUE(ParetoGrafik(chart));
    chart.Reihen = {Reihe(QStringLiteral("A"), {1, 2})};
    // One coloured point out of two is not enough; once both have a colour of their own, the
    // single series counts as a Pareto chart.
    chart.Reihen[0].Punkte[0].Farbe = 0x0000FF;
    EXPECT_FALSE(ParetoGrafik(chart));
    chart.Reihen[0].Punkte[1].Farbe = 0xFF0000;
    EXPECT_TRUE(ParetoGrafik(chart));
}

TEST_F(AchsenAnpassungTest, GrenzenDialogWerte) {
    chart.Reihen = {Reihe(QStringLiteral("A"), {3, 8, 5})};
    chart.Unten.Kategorien = true;
    AchseAutomatisch(chart.Links, false);
    chart.Links.Min = 0;
    chart.Links.Max = 10;
    chart.Links.Schritt = 2;
    TGrafGrenzenTexte t = GrafGrenzenVorbelegen(chart);
    EXPECT_FALSE(t.MitX);
    EXPECT_EQ(t.XMax, QStringLiteral("3")); // three categories: maximum + 1
    EXPECT_EQ(t.YMax, QStringLiteral("10"));
    EXPECT_EQ(t.YSchritt, QStringLiteral("2"));
    // The X text is changed although MitX is false: applying must ignore it, while the Y text with
    // its decimal comma arrives as 12.5.
    t.XMin = QStringLiteral("7");
    t.YMax = QStringLiteral("12,5");
    QString fehler;
    EXPECT_TRUE(GrafGrenzenAnwenden(chart, t, fehler));
    EXPECT_EQ(chart.Links.Max, 12.5);
    EXPECT_TRUE(chart.Unten.AutoMin); // the category axis stays as it was
    // A text that is no number makes the call fail with a message quoting it, and the axis keeps
    // the limits of the last successful call.
    t.YMin = QStringLiteral("zwei");
    EXPECT_FALSE(GrafGrenzenAnwenden(chart, t, fehler));
    EXPECT_EQ(fehler, QStringLiteral("'zwei' ist kein gültiger Gleitkommawert"));
    EXPECT_EQ(chart.Links.Min, 0);
    EXPECT_EQ(chart.Links.Max, 12.5);
}

} // namespace
