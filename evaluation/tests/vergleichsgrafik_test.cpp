// Series of the comparison charts, checked against closed forms: exponential and uniform
// distribution functions (a trigonometric series with only its constant term is uniform).

#include "grafik_fixture.h"

#include "analyseobjekte.h"
#include "vergleichsgrafik.h"

#include <cmath>
#include <vector>

namespace {

// The mean VEEW is filled in as 1/lambda because the chart places its mean mark from the record,
// so lambda must not be 0. With 0.01 the mean is 100. An empty title makes the legend fall back to
// the distribution name, as the first test expects.
VEPARA ExpoReihe(Extended lambda, const QString& titel = QString()) {
    VEPARA r;
    r.VEIVERT = 1;
    r.VEP1 = lambda;
    r.VEEW = 1 / lambda;
    r.KTitel = titel;
    return r;
}

// A trigonometric series estimate that is uniform on [0, b].
VEPARA GleichReihe(Extended b) {
    // The single constant coefficient 1/b is the height of the density, so the distribution
    // function is x/b: for b = 100 it reaches 0.5 at x = 50. The one interval keeps its limits at
    // index 1, while the coefficients start at index 0. b must not be 0.
    VEPARA r;
    r.VEIVERT = 37;
    r.VEIVertNop = 1;
    r.VEUgrNop = 0;
    r.VEOgrNop = b;
    r.VEUNop[1] = 0;
    r.VEONop[1] = b;
    r.VEReiKoffNeu[0][0] = 1 / b;
    return r;
}

// The limits 0 to 300 give 301 points with step 1, so a point index can be read directly as its
// abscissa.
class VergleichsGrafikTest : public GrafikTest {
protected:
    void SetUp() override {
        GrafikTest::SetUp();
        Grenzen(0, 300);
    }
};

TEST_F(VergleichsGrafikTest, EmpiricalValuesLeadAndRecordsWithoutModelLeaveNoGap) {
    EmpWeAnz = true;
    Probe({12, 25, 38, 47, 61, 75, 90, 104, 130, 170});
    // The middle record is default-constructed and carries no model. It must be skipped without
    // using up a series number, so the third record becomes series 2, right behind the empirical
    // series 0 and the first model.
    std::vector<VEPARA> reihen{ExpoReihe(0.02L), VEPARA{}, ExpoReihe(0.01L)};
    ASSERT_TRUE(VergleichsGrafikDaten(u'V', true, reihen));
    const TGrafRec& g = *GrafRec;
    ASSERT_EQ(g.nGroup, 3);
    EXPECT_EQ(g.Legends[0], QStringLiteral("Empirische Werte"));
    EXPECT_EQ(g.Legends[1], QStringLiteral("Exponential"));
    EXPECT_EQ(g.Legends[2], QStringLiteral("Exponential"));
    EXPECT_TRUE(g.Treppen[0]);
    EXPECT_FALSE(g.DatenLinear);
    EXPECT_EQ(g.nPts, 301);
    for (Integer p : {0, 100, 300}) {
        EXPECT_NEAR(static_cast<double>(Wert(1, p)), 1 - std::exp(-0.02 * p), 1e-12) << p;
        EXPECT_NEAR(static_cast<double>(Wert(2, p)), 1 - std::exp(-0.01 * p), 1e-12) << p;
    }
    // The largest sample value is 170, so the empirical function has reached 1 well before the
    // last point.
    EXPECT_NEAR(static_cast<double>(Wert(0, 300)), 1, 1e-12) << "all ten failed by 300";
    EXPECT_EQ(g.GBPS[2], 2) << "the mean mark of the second model sits on its own series";
    // The mean of the second model is 1/0.01 = 100, which is also its point index here.
    EXPECT_EQ(g.GBPWX[2], 100);
}

TEST_F(VergleichsGrafikTest, EachSeriesRecordIsEvaluatedWithItsOwnEstimate) {
    std::vector<VEPARA> reihen{GleichReihe(100), GleichReihe(200)};
    ASSERT_TRUE(VergleichsGrafikDaten(u'V', true, reihen));
    ASSERT_EQ(GrafRec->nGroup, 2);
    // At x = 50 the two records give 50/100 = 0.5 and 50/200 = 0.25. Evaluating both with one
    // shared estimate would make the two values equal.
    EXPECT_NEAR(static_cast<double>(Wert(0, 50)), 0.5, 1e-12);
    EXPECT_NEAR(static_cast<double>(Wert(1, 50)), 0.25, 1e-12);

    // The same check through the other entry point, with a closed-form model ahead of the series
    // estimate.
    std::vector<VEPARA> eine{ExpoReihe(0.01L, QStringLiteral("A")), GleichReihe(200)};
    eine[0].kmprojahr = 1;
    ASSERT_TRUE(VerteilungsvergleichDaten(false, false, u'V', false, false, 2, 0, 0, 300, true,
                                          eine));
    EXPECT_NEAR(static_cast<double>(Wert(1, 50)), 0.25, 1e-12);
}

TEST_F(VergleichsGrafikTest, MonthsOfUseConvertEachRecordsLifetimePerYear) {
    std::vector<VEPARA> reihen{ExpoReihe(0.001L, QStringLiteral("T1")), ExpoReihe(0.001L)};
    reihen[1].VEIVERT = 28; // a test distribution: no confidence bounds
    reihen[1].KTitel = QStringLiteral("T2");
    QStringList gefragt;
    LebensdauerProJahrDienst.installieren([&gefragt](const QStringList& namen, QStringList& werte) {
        gefragt = namen;
        werte = {QStringLiteral("12000"), QStringLiteral("6000")};
        return true;
    });
    AusgabegrenzenMonateDienst.installieren([](Extended) {
        Grenzen(0, 48);
        return true;
    });
    reihen[0].KNam = QStringLiteral("Erste");
    // The call works on the caller's list: the answered 12000 is stored in the first record's
    // kmprojahr.
    ASSERT_TRUE(VerteilungsvergleichDaten(false, false, u'V', true, true, 2, 1, 0, 300, true,
                                          reihen));
    const TGrafRec& g = *GrafRec;
    EXPECT_EQ(gefragt.size(), 2);
    EXPECT_EQ(gefragt[0], QStringLiteral("Erste"));
    EXPECT_EQ(reihen[0].kmprojahr, 12000);
    EXPECT_EQ(g.TitleX, QStringLiteral("Einsatzmonate"));
    // T1 contributes its curve and two bounds, T2 just its curve, hence 3 + 1 = 4 series.
    ASSERT_EQ(g.nGroup, 4);
    EXPECT_EQ(g.Legends[0], QStringLiteral("T1"));
    EXPECT_EQ(g.Legends[1], QStringLiteral("T1 UKG"));
    EXPECT_EQ(g.Legends[2], QStringLiteral("T1 OKG"));
    EXPECT_EQ(g.Legends[3], QStringLiteral("T2"));
    // 48 months over 300 steps; point 25 is 4 months, i.e. 4000 of lifetime for the first record.
    EXPECT_NEAR(static_cast<double>(g.DataX[25]), 4, 1e-12);
    // Four months at 12000 per year are 4000, and 0.001 * 4000 = 4 is the exponent.
    EXPECT_NEAR(static_cast<double>(Wert(0, 25)), 1 - std::exp(-4.0), 1e-12);

    // A declined query ends the call with false and also withdraws the chart data left by the
    // successful run.
    LebensdauerProJahrDienst.installieren([](const QStringList&, QStringList&) { return false; });
    EXPECT_FALSE(VerteilungsvergleichDaten(false, false, u'V', true, true, 2, 1, 0, 300, true,
                                           reihen));
    EXPECT_FALSE(GrafikDatenVorhanden);
}

TEST_F(VergleichsGrafikTest, SampleComparisonNamesRecordsByNumberAndSource) {
    std::vector<VEPARA> reihen{VEPARA{}, ExpoReihe(0.01L)};
    reihen[1].KQuelle = QStringLiteral("Feld");
    ASSERT_TRUE(VerteilungsvergleichDaten(true, true, u'V', false, false, 2, 1, 0, 300, true,
                                          reihen));
    const TGrafRec& g = *GrafRec;
    ASSERT_EQ(g.nGroup, 1);
    // The number in brackets is the position in the list, not the series index: record 1 has no
    // model, so record 2 is drawn as series 0 but keeps its (2).
    EXPECT_EQ(g.Legends[0], QStringLiteral("(2) Feld Exponential"));
    EXPECT_EQ(g.Title, QStringLiteral("Stichprobenvergleich: Verschiedene Modellvorgaben"));
}

} // namespace
