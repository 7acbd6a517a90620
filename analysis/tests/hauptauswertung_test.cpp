// The main evaluation's result tables against closed forms of a Weibull model with given
// parameters (shape 2, scale 250): quantiles, function values on the drawing grid,
// additional function values, the item filters of the characteristic values, the empirical
// tables and the report head.

#include "bericht_fixture.h"

#include "ergebnistexte.h"
#include "meldung.h"
#include "optionswerte.h"
#include "quantilliste.h"
#include "rechenstatus.h"
#include "tabellenlayouts.h"
#include "textbereinigung.h"

#include <cmath>

namespace {

// Weibull 2/250: F(t) = 1 - exp(-(t/250)^2), q(p) = 250 sqrt(-ln(1 - p)).
double WeibullF(double t) {
    // F and its inverse WeibullQ are written out here so that the expected values do not come from
    // the code under test. At t = 100 the exponent is 0.16, so F = 0.1479.
    return 1 - std::exp(-(t / 250) * (t / 250));
}
double WeibullQ(double p) {
    // Inverse of WeibullF for 0 <= p < 1; at p = 1 the logarithm is infinite. For p = 0.25 the
    // result is 250 · 0.5364 = 134.09.
    return 250 * std::sqrt(-std::log(1 - p));
}

// Reads a table cell back with the program's own text parser, so cells with German separators can
// be compared as numbers. The narrowing to double is far finer than the tolerances used with it.
double Zahl(const QString& text) {
    return static_cast<double>(TextInWertUndefiniert(text));
}

class HauptauswertungTest : public BerichtTest {
protected:
    // The base set-up runs first, then the model of kind 2 with shape 2 and scale 250 is put on
    // top of it. A test that needs other parameters calls Modell again.
    void SetUp() override {
        BerichtTest::SetUp();
        Modell(2, 2, 250);
    }
    // A read Weibull-like sample of twelve failures.
    static void ZwoelfAusfaelle() {
        Stichprobe({31, 62, 88, 110, 135, 160, 185, 212, 240, 275, 320, 390});
    }
};

// An empty list is a success here: both runs return true and leave no text. The return value alone
// therefore does not tell whether a list was written.
TEST_F(HauptauswertungTest, DistributionListWritesNothingWithoutRankingOrWithPresetDistribution) {
    EXPECT_TRUE(Lauf(u'L', 0));
    // The second run asks for a ranking, as the next test does. The preset distribution is what
    // suppresses the list.
    ModellAuswahl.IVertVorgabe = 2;
    EXPECT_TRUE(Lauf(u'L', 1));
    EXPECT_TRUE(Text().trimmed().isEmpty());
}

// The ranking is built by hand instead of being computed: fSortBest maps a rank to a distribution
// number, while the two fBestFolge arrays are indexed by that distribution number.
TEST_F(HauptauswertungTest, DistributionRankingWithCandidatesNotComputed) {
    ModellAuswahl.IVertVorgabe = 0;
    ModellAuswahl.VertKlasVorgabe = 1;
    // Clearing the three arrays first leaves just the entries set below, which makes the row count
    // of 4 predictable.
    ParaRech->fSortBest.fill(0);
    ParaRech->fBestFolge1.fill(0);
    ParaRech->fBestFolge2.fill(0);
    ParaRech->fSortBest[1] = 7;
    ParaRech->fSortBest[2] = 2;
    ParaRech->fBestFolge1[7] = 0.95L;
    ParaRech->fBestFolge2[7] = 0.125L;
    ParaRech->fBestFolge1[5] = 2; // failed candidate
    ASSERT_TRUE(Lauf(u'L', 1));
    // Four rows: the two ranked distributions 7 and 2, the heading of the candidates not computed,
    // and the one failed candidate 5.
    const int n = kontext->BKopf.ZZahl;
    ASSERT_EQ(n, 4);
    const QString& erste = ErgebnisZeilentexte[0];
    EXPECT_TRUE(erste.startsWith(QStringLiteral("* MK=0")));
    EXPECT_TRUE(erste.contains(QStringLiteral(" MA=0")));
    EXPECT_TRUE(erste.endsWith(QStringLiteral("\t\t\t(01) ") + VerteilungsTypText(7)));
    EXPECT_TRUE(ErgebnisZeilentexte[1].endsWith(QStringLiteral("(02) ") + VerteilungsTypText(2)));
    EXPECT_TRUE(ErgebnisZeilentexte[2].startsWith(QStringLiteral("*  +++ Nichtberechnete Verteilungen: : ")));
    // The heading ends in a number after its last space. toInt gives 0 for text that is no number,
    // so the comparison also fails when the number is missing.
    EXPECT_GT(ErgebnisZeilentexte[2].section(u' ', -1).toInt(), 0);
    EXPECT_EQ(ErgebnisZeilentexte[3], QStringLiteral("* ") + VerteilungsTypText(5));
    EXPECT_TRUE(Text().contains(QStringLiteral("Verteilungsliste")));
    // The table shows the rows' texts, the distributions by name.
    EXPECT_TRUE(kontext->BKopf.KoSpa);
    EXPECT_TRUE(Text().contains(QStringLiteral("(01) ") + VerteilungsTypText(7))) << Text().toStdString();
}

// A table of 13 rows: rows 0 to 2 come before the mean, row 3 is the mean and rows 4 to 12 are the
// quantiles from 10 % to 90 %. Field 3 of a row holds its name, field 1 its value.
TEST_F(HauptauswertungTest, QuantileTableOfAWeibullModel) {
    ASSERT_TRUE(Lauf(u'Q', 3));
    ASSERT_EQ(kontext->BKopf.ZZahl, 13);
    EXPECT_TRUE(kontext->BKopf.KoSpa);
    EXPECT_EQ(Feld(0, 3), QStringLiteral("Parameter 1: "));
    EXPECT_EQ(Feld(3, 3), QStringLiteral("Erwartungswert"));
    // Mean 250 Γ(1.5) = 221.5567...
    EXPECT_NEAR(Zahl(Feld(3, 1)), 221.556731, 1e-3);
    // i counts rows from 1 while Feld counts from 0. i = 5 is row 4, the 10 % quantile of 81.148,
    // and i = 13 is row 12, the 90 % quantile of 379.36.
    for (int i = 5; i <= 13; ++i) {
        EXPECT_EQ(Feld(i - 1, 3), QString::number((i - 4) * 10) + QStringLiteral(" %-Quantil"));
        EXPECT_NEAR(Zahl(Feld(i - 1, 1)), WeibullQ((i - 4) * 0.1), 1e-3) << i;
    }
    EXPECT_TRUE(Text().contains(QStringLiteral("Parameter-/Quantiltabelle")));
}

TEST_F(HauptauswertungTest, ParameterRowsWrittenInTheNumberFormOfTheOtherRows) {
    // The fixture's German separators: decimal comma, thousands point.
    Modell(2, 1.901358L, 1398.621L);
    ASSERT_TRUE(Lauf(u'Q', 3));
    EXPECT_EQ(Feld(0, 1), QStringLiteral("1,901358"));
    EXPECT_EQ(Feld(1, 1), QStringLiteral("1.398,621"));
    // The prefix pins the thousands point and the decimal comma; 1398.621 · Γ(1 + 1/1.901358) is
    // about 1241. The decimals are left open.
    EXPECT_TRUE(Feld(3, 1).startsWith(QStringLiteral("1.241,"))) << Feld(3, 1).toStdString(); // the mean
}

// A list passed to Lauf replaces the standard rows, so one inserted quantile gives one row instead
// of 13. With true as its last argument InsertQuantil takes a probability; the tests below pass
// times with false.
TEST_F(HauptauswertungTest, AdditionalQuantilesAndEmptyLists) {
    TQuantile werte;
    werte.InsertQuantil(0.25, 0, true);
    ASSERT_TRUE(Lauf(u'Q', 3, &werte));
    EXPECT_EQ(kontext->BKopf.ZZahl, 1);
    EXPECT_EQ(Feld(0, 3), QStringLiteral("25 %-Quantil"));
    EXPECT_NEAR(Zahl(Feld(0, 1)), WeibullQ(0.25), 1e-3);
    EXPECT_TRUE(Text().contains(QStringLiteral("Zusätzliche Quantile:")));
    TQuantile leer;
    // A list that is given but empty fails the step, unlike no list at all, which gives the full
    // quantile table for 'Q'. The additional function values of 'W' fail in both cases, as they
    // have no standard rows.
    EXPECT_FALSE(Lauf(u'Q', 3, &leer));
    EXPECT_FALSE(Lauf(u'W', 3, &leer));
    EXPECT_FALSE(Lauf(u'W', 3));
}

// Kind 0 works on the sample without a model, so the parameter rows drop out and 10 rows remain:
// the mean and the nine quantiles from 10 % to 90 %.
TEST_F(HauptauswertungTest, EmpiricalQuantileTableStartsWithTheMean) {
    ZwoelfAusfaelle();
    ASSERT_TRUE(Lauf(u'Q', 0));
    ASSERT_EQ(kontext->BKopf.ZZahl, 10);
    EXPECT_EQ(Feld(0, 3), QStringLiteral("Erwartungswert"));
    EXPECT_EQ(Feld(9, 3), QStringLiteral("90 %-Quantil"));
    EXPECT_TRUE(Text().contains(QStringLiteral("Quantiltabelle")));
}

// Twenty classes between 10 and 510 give a step of 25 and 21 grid points, because both ends belong
// to the grid.
TEST_F(HauptauswertungTest, FunctionValuesOnTheDrawingGrid) {
    AnalyseVorgabe->fHistKla = 20;
    AnalyseVorgabe->fUGrZeich = 10;
    AnalyseVorgabe->fOGrZeich = 510;
    ASSERT_TRUE(Lauf(u'F', 3));
    ASSERT_EQ(kontext->BKopf.ZZahl, 21);
    EXPECT_FALSE(kontext->BKopf.KoSpa);
    // The matrix is one flat array stored column by column, so column s starts at s ·
    // DatMatZeilen. The columns are the running number, the time, F in percent, the density and
    // the failure rate.
    const DatMat& m = kontext->BMatrix;
    for (int i = 0; i <= 20; ++i) {
        const double x = 10 + 25 * i;
        EXPECT_EQ(static_cast<double>(m[size_t(i)]), i);
        EXPECT_DOUBLE_EQ(static_cast<double>(m[size_t(DatMatZeilen + i)]), x);
        EXPECT_NEAR(static_cast<double>(m[size_t(2 * DatMatZeilen + i)]), 100 * WeibullF(x), 1e-9) << x;
        // f(t) = 2t/250² exp(-(t/250)²), λ(t) = 2t/250².
        EXPECT_NEAR(static_cast<double>(m[size_t(3 * DatMatZeilen + i)]),
                    2 * x / 62500 * (1 - WeibullF(x)), 1e-12);
        EXPECT_NEAR(static_cast<double>(m[size_t(4 * DatMatZeilen + i)]), 2 * x / 62500, 1e-12);
    }
    EXPECT_DOUBLE_EQ(static_cast<double>(EmpirRech->fZeiBrei), 25);
}

// The list in braces names one function kind per inserted value, in the same order. The values
// keep their order of insertion: 134.09 comes before 100 and is not sorted behind it.
TEST_F(HauptauswertungTest, AdditionalFunctionValuesInPercentOrAsProbability) {
    TQuantile werte;
    werte.InsertQuantil(250 * std::sqrt(-std::log(0.75)), 0, false);
    werte.InsertQuantil(100, 0, false);
    ASSERT_TRUE(Lauf(u'W', 3, &werte, {1, 7}));
    // The first time is the 25 % quantile, 250 · sqrt(-ln 0.75) = 134.09, so kind 1 has to return
    // 25 in percent.
    EXPECT_NEAR(Zahl(Feld(0, 1)), 25, 1e-6);
    EXPECT_TRUE(ErgebnisZeilentexte[0].endsWith(TabulatorKette(4) + FunktionsArtText(1)));
    // An unknown function kind has no values: "ohne", never "nan".
    for (int f = 0; f < 3; ++f)
        EXPECT_EQ(Feld(1, f), TextOhne());
    // Without percent the same first value reads 0.25. Kind 2 is the survival probability, at t =
    // 100 exp(-0.16) = 0.8521.
    Ve_in_pro = false;
    ASSERT_TRUE(Lauf(u'W', 3, &werte, {1, 2}));
    EXPECT_NEAR(Zahl(Feld(0, 1)), 0.25, 1e-9);
    EXPECT_NEAR(Zahl(Feld(1, 1)), 1 - WeibullF(100), 1e-6);
}

// An item that is switched on can still be left out: 52 also needs GWEnde and 55 also needs
// GrundIS to be different from 0.
TEST_F(HauptauswertungTest, CharacteristicValueItemsFollowTheirOptions) {
    ZwoelfAusfaelle();
    Modell(2, 2, 250);
    // The four items under test are the only ones switched on.
    ErgebnisAuswahl.fill(0);
    for (Integer i : {7, 16, 52, 55})
        ErgebnisAuswahl[i] = 1;
    // Looks through the rows of the latest run, so it has to be called after Lauf. It compares the
    // start of the name field, which allows further text behind the name.
    const auto gelistet = [this](Integer i) {
        const QString name = ErgebnisBezeichnung(i, true);
        for (int r = 0; r < kontext->BKopf.ZZahl; ++r)
            if (Feld(r, 3).startsWith(name)) return true;
        return false;
    };
    struct Fall {
        Integer gwEnde, grundIS;
        bool mit52, mit55;
    };
    // The first case has both limits at 0 and expects neither item. The other two each set one
    // limit and expect just the item tied to it.
    for (const Fall& f : {Fall{0, 0, false, false}, Fall{100, 0, true, false}, Fall{0, 100, false, true}}) {
        GWEnde = f.gwEnde;
        GrundIS = f.grundIS;
        ASSERT_TRUE(Lauf(u'G', 1));
        EXPECT_TRUE(gelistet(7));
        EXPECT_TRUE(gelistet(16)); // parameters estimated from the sample
        EXPECT_EQ(gelistet(52), f.mit52) << f.gwEnde;
        EXPECT_EQ(gelistet(55), f.mit55) << f.grundIS;
    }
    // This loop stands after the cases and so looks at the table of the last one, GrundIS = 100.
    for (int r = 0; r < kontext->BKopf.ZZahl; ++r)
        EXPECT_FALSE(ErgebnisZeilentexte[size_t(r)].contains(QStringLiteral("nan"), Qt::CaseInsensitive));
}

TEST_F(HauptauswertungTest, EmpiricalCharacteristicValues) {
    ZwoelfAusfaelle();
    // Sets the second quantile item to 50 %, which is the name expected in row 9.
    QW2 = 50;
    ASSERT_TRUE(Lauf(u'G', 0));
    ASSERT_EQ(kontext->BKopf.ZZahl, 11);
    EXPECT_EQ(Feld(0, 3), TextSPMin());
    EXPECT_EQ(Zahl(Feld(0, 1)), 31);
    EXPECT_EQ(Zahl(Feld(2, 1)), 12);
    // Row 7 is the range of the sample, 390 - 31 = 359. Whole numbers are compared exactly, as
    // they come back from the text without rounding.
    EXPECT_EQ(Zahl(Feld(7, 1)), 390 - 31);
    EXPECT_EQ(Feld(9, 3), QStringLiteral("50 %-Quantil"));
}

// 500 rows are still allowed and 501 is the first count that warns. The function returns true when
// it has warned, and with Ruhemodus off the message arrives in meldungen.
TEST_F(HauptauswertungTest, RowLimitWarning) {
    Ruhemodus = false;
    EXPECT_FALSE(MaxZeilenWarnung(500));
    EXPECT_TRUE(meldungen.isEmpty());
    EXPECT_TRUE(MaxZeilenWarnung(501));
    ASSERT_EQ(meldungen.size(), 1);
    EXPECT_TRUE(meldungen[0].startsWith(QStringLiteral("Maximal darstellbare Zeilenanzahl von: 500")));
}

TEST_F(HauptauswertungTest, ReportHeadDocumentsSampleAndModel) {
    ZwoelfAusfaelle();
    // Braces and the backslash are control characters in RTF, the angle brackets and the ampersand
    // in HTML. The name has to reach the report as plain text with each of them intact.
    AktStichKopf.KNam = QStringLiteral("Lager {A} <B> & \\C");
    ModellAuswahl.VertKlasVorgabe = 3;
    ModellAuswahl.IVertVorgabe = 2;
    kontext->Ergart = u'K';
    // The head alone returns false although nothing failed. RechenStatus = 0 at the end of the
    // test is what separates this from the failed step in the next test.
    EXPECT_FALSE(Hauptauswertung(1, QString(), 1, {}, true, *bericht, *kontext, nullptr));
    const QString text = Text();
    EXPECT_TRUE(text.contains(QStringLiteral("Bezeichnung: Lager {A} <B> & \\C")));
    EXPECT_TRUE(text.contains(QStringLiteral("Verwendetes Modell: ") + VerteilungsTypText(2)));
    EXPECT_TRUE(text.contains(QStringLiteral("f(t)=")));
    EXPECT_EQ(RechenStatus, 0);
}

// With a shape of 0 the step must set an inadmissible status and leave the model line out of the
// report, so that no invalid parameters are printed as a result.
TEST_F(HauptauswertungTest, UndefinedWeiBayesEstimateFailsTheStep) {
    ZwoelfAusfaelle();
    WeiBayesSchalter = true;
    ParaRech->fPar1 = 0; // no admissible shape
    ParaRech->fPar2 = 777;
    kontext->Ergart = u'K';
    EXPECT_FALSE(Hauptauswertung(1, QString(), 2, {}, true, *bericht, *kontext, nullptr));
    EXPECT_FALSE(RechenStatusZulaessig());
    EXPECT_FALSE(Text().contains(QStringLiteral("Verwendetes Modell")));
}

} // namespace
