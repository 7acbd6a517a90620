// The distribution fit: one requested model or the best-distribution search with its ranking,
// the estimates without failures and of test plans, and the exponential reference.
#include "schaetz_fixture.h"

#include "bestesuche.h"
#include "dynmatrix.h"
#include "kennwerte.h"

#include <cmath>

namespace {

class BesteSucheTest : public SchaetzTest {
protected:
    FunktionsKurvenRecord aus{};

    void SetUp() override {
        SchaetzTest::SetUp();
        AnalyseVorgabe->fPSchaetzVer = 0;
        AnalyseVorgabe->fP3Sch = 0;
        ParaRech->fP3Erst = false;
    }
    void TearDown() override {
        AbbruchAnforderung = false;
        SchaetzTest::TearDown();
    }
    static void Kandidaten(std::initializer_list<Integer> typen) {
        ParaRech->fFuMark.fill(0);
        for (Integer t : typen)
            ParaRech->fFuMark[t] = 1;
    }
    static void AlleParametrischen() {
        ParaRech->fFuMark.fill(0);
        for (Integer t = 1; t <= 21; ++t)
            ParaRech->fFuMark[t] = 1;
    }
    static std::vector<Integer> Rangliste() {
        std::vector<Integer> r;
        for (Integer pos = 1; pos <= 40 && ParaRech->fSortBest[pos] != 0; ++pos)
            r.push_back(ParaRech->fSortBest[pos]);
        return r;
    }
};

TEST_F(BesteSucheTest, GleicheAusfaelleOhneZensierungExponentialMitML) {
    const struct {
        Integer modell, methode;
    } faelle[] = {{0, 9}, {0, 1}, {2, 0}, {1, 2}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.modell << "/" << f.methode);
        Stichprobe({50, 50, 50, 50, 50});
        AlleParametrischen();
        AnalyseVorgabe->fPSchaetzVer = f.methode;
        Verteilungsanpassung(0, f.modell, aus);
        EXPECT_EQ(AnalyseVorgabe->fIVert, 1);
        EXPECT_EQ(ParaRech->fBestPS, 0);
        EXPECT_EQ(AnalyseVorgabe->fPSchaetzVer, f.methode) << "the requested method is kept";
        EXPECT_EQ(ParaRech->fSortBest[1], 1);
    }
}

TEST_F(BesteSucheTest, GleicheAusfaelleMitAbweichenderZensierungWeibull) {
    Stichprobe({50, 50, 50, 50}, {80, 90});
    AlleParametrischen();
    Verteilungsanpassung(0, 0, aus);
    EXPECT_EQ(AnalyseVorgabe->fIVert, 2);
    // Right-censored values all at the failure time still count as exponential.
    Stichprobe({50, 50, 50, 50}, {50, 50});
    Verteilungsanpassung(0, 0, aus);
    EXPECT_EQ(AnalyseVorgabe->fIVert, 1);
}

// Exposure T = 300; bounds 0.5 * chi2(2; p) / T with chi2(2; p) = -2 ln(1 - p) (closed form).
TEST_F(BesteSucheTest, OhneAusfaelleNurRechtszensiert) {
    Laden({}, {100, 200});
    StichEin->fUmfang = 2;
    AlleParametrischen();
    for (Integer modell : {0, 1}) {
        Verteilungsanpassung(0, modell, aus);
        EXPECT_EQ(AnalyseVorgabe->fIVert, 1);
        EXPECT_NEAR(ParaRech->fPar1, 0.35L / 300, 1e-15L);
        EXPECT_NEAR(ParaRech->fUPar1, 0.5L * 0.10258658877510116L / 300, 1e-12L);
        EXPECT_NEAR(ParaRech->fOPar1, 0.5L * 5.991464547107982L / 300, 1e-11L);
        EXPECT_TRUE(WertUndefiniert(ParaRech->fPar2));
        EXPECT_EQ(ParaRech->fPar3, 0);
        EXPECT_NEAR(ParaRech->fEW, 300 / 0.35L, 1e-9L) << "characteristic values follow";
    }
}

TEST_F(BesteSucheTest, OhneJedenWertKeineDivisionDurchNull) {
    Laden({});
    ExpoOhneAusfaelle();
    EXPECT_EQ(RechenStatus, 10);
    EXPECT_TRUE(WertUndefiniert(ParaRech->fPar1));
}

// Maximum likelihood with location 0, R 4.2 survreg / uniroot (see mlschaetzung_test): without
// bias correction shape 3.5209855, scale 270.482727; with it (the program's default) shape
// 3.1092626, scale 266.9647046.
TEST_F(BesteSucheTest, Testreihe4WeibullVorExponential) {
    struct Fall {
        bool bias;
        Extended form, skala;
    };
    for (const Fall& f : {Fall{false, 3.5209855075847214L, 270.48272650831933L},
                          Fall{true, 3.1092626L, 266.9647046L}}) {
        SCOPED_TRACE(f.bias);
        Stichprobe(Reihe(4));
        Kandidaten({1, 2});
        AnalyseVorgabe->fP3Sch = 4; // location 0
        AnalyseVorgabe->fBiasKorr = f.bias;
        Verteilungsanpassung(0, 0, aus);
        EXPECT_EQ(RechenStatus, 0) << RechenStatus;
        EXPECT_EQ(AnalyseVorgabe->fIVert, 2);
        EXPECT_NEAR(ParaRech->fPar1, f.form, 2e-6L);
        EXPECT_NEAR(ParaRech->fPar2, f.skala, 2e-4L);
        EXPECT_EQ(ParaRech->fPar3, 0);
        EXPECT_EQ(Rangliste(), (std::vector<Integer>{2, 1}));
        EXPECT_LT(ParaRech->fBestFolge2[2], ParaRech->fBestFolge2[1]);
        EXPECT_EQ(ParaRech->fBestFolge2[2], ParaRech->fMaxDiff);
        EXPECT_EQ(ParaRech->fBestPS, 0);
        // Characteristic values and bounds of the winner.
        EXPECT_GT(ParaRech->fEW, 200);
        EXPECT_LT(ParaRech->fUPar2, ParaRech->fPar2);
        EXPECT_GT(ParaRech->fOPar2, ParaRech->fPar2);
    }
}

TEST_F(BesteSucheTest, HilfsWeibullNieGewinnerNieGelistet) {
    Stichprobe(Reihe(4));
    Kandidaten({6, 7});
    AnalyseVorgabe->fP3Sch = 4;
    ParaRech->fP1Weib = ParaRech->fP2Weib = 0;
    Verteilungsanpassung(0, 0, aus);
    EXPECT_TRUE(AnalyseVorgabe->fIVert == 6 || AnalyseVorgabe->fIVert == 7);
    const std::vector<Integer> rang = Rangliste();
    EXPECT_EQ(std::count(rang.begin(), rang.end(), 2), 0);
    EXPECT_GE(ParaRech->fBestFolge2[2], 2);
    // Its parameters are there for the bounds of the other models.
    EXPECT_NEAR(ParaRech->fP1Weib, 3.5209855075847214L, 1e-6L);
    EXPECT_NEAR(ParaRech->fP2Weib, 270.48272650831933L, 1e-4L);
}

TEST_F(BesteSucheTest, RanglisteGleicheAbstaendeNachModellnummer) {
    ParaRech->fBestFolge2.fill(2.0L);
    ParaRech->fBestFolge2[3] = 0.1L;
    ParaRech->fBestFolge2[5] = 0.1L;
    ParaRech->fBestFolge2[7] = 0.05L;
    ParaRech->fBestFolge2[9] = 2.0L;  // failed
    ParaRech->fBestFolge2[11] = 1.5L; // not below 1.5
    ParaRech->fBestFolge2[12] = 0.2L;
    ParaRech->fBestFolge2[38] = 0.1L;
    ParaRech->fBestFolge1[4] = -0.3L;
    BestenRanglisteBilden(7);
    EXPECT_EQ(Rangliste(), (std::vector<Integer>{7, 3, 5, 38, 12}));
    EXPECT_EQ(ParaRech->fBestFolge1[4], 0.3L);
}

// Two candidates with the same distance: Erlang fits one stage to test series 4 and so becomes
// the exponential model (its distance differs only in the last bits); the lower number wins and
// is listed first.
TEST_F(BesteSucheTest, GleichstandGewinntNiedrigereNummer) {
    Stichprobe(Reihe(4));
    Kandidaten({4, 1});
    Verteilungsanpassung(0, 0, aus);
    ASSERT_LT(ParaRech->fBestFolge2[1], 1.5);
    ASSERT_NEAR(ParaRech->fBestFolge2[1], ParaRech->fBestFolge2[4], 1e-15L);
    EXPECT_EQ(AnalyseVorgabe->fIVert, 1);
    EXPECT_EQ(Rangliste(), (std::vector<Integer>{1, 4}));
}

TEST_F(BesteSucheTest, BesteMethodeWaehltJeKandidatDieKleinsteDistanz) {
    Stichprobe(Reihe(6));
    AlleParametrischen();
    AnalyseVorgabe->fPSchaetzVer = 9;
    Verteilungsanpassung(1, 0, aus);
    ASSERT_TRUE(RechenStatusZulaessig()) << RechenStatus;
    EXPECT_EQ(AnalyseVorgabe->fPSchaetzVer, 9);
    EXPECT_TRUE(ParaRech->fBestPS >= 0 && ParaRech->fBestPS <= 2) << ParaRech->fBestPS;
    const std::vector<Integer> rang = Rangliste();
    ASSERT_GE(rang.size(), 5u);
    EXPECT_EQ(rang.front(), AnalyseVorgabe->fIVert);
    for (size_t i = 2; i < rang.size(); ++i)
        EXPECT_LE(ParaRech->fBestFolge2[rang[i - 1]], ParaRech->fBestFolge2[rang[i]]);
}

// Least squares requested: a type without its own rule (Maxwell) falls back to maximum
// likelihood, and the types after it are still fitted by least squares.
TEST_F(BesteSucheTest, KQBleibtNachTypOhneKQRegel) {
    Stichprobe(Reihe(4));
    Kandidaten({6});
    AnalyseVorgabe->fPSchaetzVer = 1;
    Verteilungsanpassung(1, 0, aus);
    const Extended allein = ParaRech->fBestFolge2[6];
    ASSERT_LT(allein, 2);
    Kandidaten({3, 6});
    Verteilungsanpassung(1, 0, aus);
    EXPECT_EQ(ParaRech->fBestFolge2[6], allein);
}

// Values over sixty decades drive the Birnbaum-Saunders fit into an arithmetic fault: that
// candidate is marked 2.0/2.0 (a method that merely fails keeps 2.5) and the search goes on.
TEST_F(BesteSucheTest, RechenfehlerNurFuerDenKandidaten) {
    Stichprobe({1e-30L, 1, 1e30L, 5, 7});
    Kandidaten({2, 10, 13});
    Verteilungsanpassung(0, 0, aus);
    EXPECT_TRUE(RechenStatusZulaessig()) << RechenStatus;
    EXPECT_EQ(ParaRech->fBestFolge1[10], 2.0L);
    EXPECT_EQ(ParaRech->fBestFolge2[10], 2.0L);
    EXPECT_LT(ParaRech->fBestFolge2[13], 1.5L) << "the candidate after it is still fitted";
    EXPECT_NE(AnalyseVorgabe->fIVert, 10);
    const std::vector<Integer> rang = Rangliste();
    EXPECT_EQ(std::count(rang.begin(), rang.end(), 10), 0);
}

TEST_F(BesteSucheTest, KeineKandidatenUndVersuchsplanmethode) {
    Stichprobe(Reihe(4));
    Kandidaten({});
    BesteVerteilungSuchen(0, 0, aus);
    EXPECT_EQ(RechenStatus, 54);
    Kandidaten({2});
    AnalyseVorgabe->fPSchaetzVer = 3;
    BesteVerteilungSuchen(0, 0, aus);
    EXPECT_EQ(RechenStatus, 11);
    EXPECT_EQ(AnalyseVorgabe->fPSchaetzVer, 3);
}

// A search that fits nothing names no winner: the ranking of the exponential reference or of an
// earlier search does not stand for it. Dropping the results leaves nothing of the fit behind.
TEST_F(BesteSucheTest, OhneErgebnisKeinSiegerUndVerworfeneErgebnisse) {
    Stichprobe(Reihe(4));
    Kandidaten({1, 2});
    Verteilungsanpassung(0, 0, aus);
    ASSERT_EQ(Rangliste(), (std::vector<Integer>{2, 1}));
    Kandidaten({2});
    AnalyseVorgabe->fPSchaetzVer = 3;
    Verteilungsanpassung(0, 0, aus);
    EXPECT_EQ(RechenStatus, 11);
    EXPECT_TRUE(Rangliste().empty());

    AnalyseVorgabe->fPSchaetzVer = 0;
    Verteilungsanpassung(0, 0, aus);
    ASSERT_FALSE(Rangliste().empty());
    const Extended form = ParaRech->fPar1;
    SchaetzErgebnisseVerwerfen();
    EXPECT_TRUE(Rangliste().empty());
    for (Extended x : {ParaRech->fEW, ParaRech->fStreu, ParaRech->fSchiefe, ParaRech->fModal, ParaRech->fUPar1,
                       ParaRech->fOPar2, ParaRech->fUGrVer, ParaRech->fSicherErg, ParaRech->fMaxDiff,
                       NipaRech->fNopEW, ExpoReferenz.Quantil, ExpoReferenz.OGrLam})
        EXPECT_TRUE(WertUndefiniert(x));
    for (Integer t = 1; t <= 40; ++t)
        EXPECT_EQ(ParaRech->fBestFolge1[t], 2.0L) << t;
    // The parameters stay: they hold the presets and start values.
    EXPECT_EQ(ParaRech->fPar1, form);
}

TEST_F(BesteSucheTest, NutzerAbbruchBleibtStehen) {
    Stichprobe(Reihe(4));
    AlleParametrischen();
    AnalyseVorgabe->fPSchaetzVer = 9;
    AbbruchAnforderung = true;
    BesteVerteilungSuchen(0, 0, aus);
    EXPECT_EQ(RechenStatus, StatusNutzerAbbruch);
    EXPECT_EQ(AnalyseVorgabe->fPSchaetzVer, 9);
}

TEST_F(BesteSucheTest, ExpoReferenzLaesstEmpirischeGrenzenStehen) {
    Stichprobe(Reihe(5));
    Kandidaten({2});
    AnalyseVorgabe->fEmpKonf = true;
    ParaRech->fP3Erst = false; // the empirical distribution asked for a new start value
    AnalyseVorgabe->fIVert = 2;
    ParaRech->fPar1 = 1.5L;
    ParaRech->fPar2 = 100;
    ExpoVorschaetzung(aus);
    EXPECT_TRUE(AnalyseVorgabe->fEmpKonf);
    EXPECT_EQ(AnalyseVorgabe->fIVert, 2);
    EXPECT_EQ(ParaRech->fPar1, 1.5L);
    EXPECT_EQ(ParaRech->fPar2, 100);
    const TExpoReferenz& r = ExpoReferenz;
    EXPECT_GT(r.Quantil, 0);
    EXPECT_LT(r.UGrenze, r.Quantil);
    EXPECT_GT(r.OGrenze, r.Quantil);
    EXPECT_LT(r.UGrLam, r.OGrLam);
}

// Test plans. Without failures: 0.3 / (n tau) and the upper bound 0.5 chi2(2; 0.9) / (n tau)
// = ln 10 / (n tau). Two failures without sample: 2 / (n tau); chi2(4; 1/30) = 0.56693003121544
// and chi2(6; 0.93333) = 11.796459275435 (Poisson-sum form of the even chi-square, bisection).
TEST_F(BesteSucheTest, Versuchsplaene) {
    AnalyseVorgabe->fIVert = 1;
    ExpoVersuchsplan();
    EXPECT_EQ(RechenStatus, 45);
    RechenStatus = 0;
    AnalyseVorgabe->fVpSch = 1;
    AnalyseVorgabe->fPPAnz = 10;
    AnalyseVorgabe->fPPZeit = 100;
    AnalyseVorgabe->fPPAus = 0;
    BesteVerteilungSuchen(0, 0, aus);
    EXPECT_EQ(AnalyseVorgabe->fIVert, 1);
    EXPECT_NEAR(ParaRech->fPar1, 0.3L / 1000, 1e-15L);
    EXPECT_EQ(ParaRech->fUPar1, 0);
    EXPECT_NEAR(ParaRech->fOPar1, std::log(10.0L) / 1000, 1e-9L);
    EXPECT_NEAR(ParaRech->fEW, 1000 / 0.3L, 1e-6L);

    AnalyseVorgabe->fPPAus = 2;
    BesteVerteilungSuchen(0, 0, aus);
    EXPECT_NEAR(ParaRech->fPar1, 0.002L, 1e-15L);
    EXPECT_NEAR(ParaRech->fUPar1, 0.002L * 0.5L * 0.5669300312154437L / 2, 1e-9L);
    EXPECT_NEAR(ParaRech->fOPar1, 0.002L * 0.5L * 11.796459275434962L / 2, 1e-8L);
    EXPECT_TRUE(WertUndefiniert(ParaRech->fUPar2));

    // A plan without units has no exposure: no division by zero.
    AnalyseVorgabe->fPPAnz = 0;
    BesteVerteilungSuchen(0, 0, aus);
    EXPECT_EQ(RechenStatus, 19);
    EXPECT_TRUE(WertUndefiniert(ParaRech->fPar1));
}

} // namespace
