#include "empir_fixture.h"

#include "empirisch.h"
#include "rechenstatus.h"
#include "testreihen.h"
#include "undefiniert.h"

#include <cmath>

using EmpirischTest = EmpirTest;

// The mass of a right-censored value goes in equal shares to the events above it; with no
// event above, it becomes the tail mass fEn.
TEST_F(EmpirischTest, RechtsZensierteMasseWirdVerteilt) {
    Laden({10, 20, 30}, {15});
    ASSERT_TRUE(EmpirischeVerteilungBerechnen());
    EXPECT_EQ(RechenStatus, 0);
    EXPECT_EQ(StichEin->fDirektUmfang, 3);
    EXPECT_EQ(StichEin->fIEnd, 6);
    EXPECT_NEAR(DatenMatrixLesen(4, 2), 0.25, 1e-15);
    EXPECT_NEAR(DatenMatrixLesen(4, 3), 0.375, 1e-15);
    EXPECT_NEAR(DatenMatrixLesen(4, 4), 0.375, 1e-15);
    EXPECT_NEAR(Kumuliert(4), 1, 1e-15);
    EXPECT_EQ(StichEin->fEn, 0);
    EXPECT_EQ(StichEin->fE0, 0);

    Laden({10, 20, 30}, {40});
    ASSERT_TRUE(EmpirischeVerteilungBerechnen());
    for (Integer i = 2; i <= 4; ++i)
        EXPECT_NEAR(DatenMatrixLesen(4, i), 0.25, 1e-15);
    EXPECT_NEAR(StichEin->fEn, 0.25, 1e-15);
    EXPECT_EQ(StichEin->fReN, 1);
    // The two tail points carry half of fEn each, at the top of the estimation range.
    EXPECT_NEAR(DatenMatrixLesen(4, 5) + DatenMatrixLesen(4, 6), 0.25, 1e-15);
    EXPECT_NEAR(DatenMatrixLesen(7, 6), 100, 1e-12);
    EXPECT_GT(StichEin->fOGrSchaetz, 30);
}

// Left-censored values mirror the rule: a left-censored 25 gives its mass to 10 and 20.
TEST_F(EmpirischTest, LinksZensierteMasseWirdVerteilt) {
    Laden({10, 20, 30}, {}, {25});
    ASSERT_TRUE(EmpirischeVerteilungBerechnen());
    EXPECT_NEAR(DatenMatrixLesen(4, 2), 0.375, 1e-15);
    EXPECT_NEAR(DatenMatrixLesen(4, 3), 0.375, 1e-15);
    EXPECT_NEAR(DatenMatrixLesen(4, 4), 0.25, 1e-15);
    EXPECT_EQ(StichEin->fE0, 0);
}

// A left-censored value below every event becomes the mass below the first event: row 1 of
// the points carries it at position 0, and the estimation range starts at or below the
// censored value.
TEST_F(EmpirischTest, LinksZensiertUnterAllenAusfaellen) {
    Laden({10, 20, 30}, {}, {5});
    ASSERT_TRUE(EmpirischeVerteilungBerechnen());
    EXPECT_EQ(RechenStatus, 0);
    EXPECT_NEAR(StichEin->fE0, 0.25, 1e-15);
    EXPECT_EQ(StichEin->fLiN, 1);
    EXPECT_EQ(DatenMatrixLesen(7, 1), 0);
    EXPECT_NEAR(DatenMatrixLesen(4, 1), 0.25, 1e-15);
    EXPECT_NEAR(Kumuliert(4), 1, 1e-15);
    EXPECT_LE(StichEin->fUGrSchaetz, 5);
    EXPECT_EQ(StichEin->fUgrSch1, StichEin->fUGrSchaetz);
    EXPECT_EQ(StichEin->fOGrSchaetz, 30);
    for (Integer i = 2; i <= StichEin->fIEnd; ++i) {
        EXPECT_GT(DatenMatrixLesen(7, i), DatenMatrixLesen(7, i - 1) - 1e-12);
        EXPECT_LE(DatenMatrixLesen(7, i), 100);
    }
    // The mean rests on the censored value: an upper bound.
    EXPECT_EQ(EmpirRech->fGroeM, u'<');
}

// Test series 12 (23 failures, 10 right-censored): the cumulative empirical mass at each
// failure is the Kaplan-Meier estimate 1 - S(t).
TEST_F(EmpirischTest, TestreiheZwoelfIstKaplanMeier) {
    // R 4.2, survival::survfit(Surv(t, s) ~ 1) on the series; 1 - surv at the failure times.
    const Extended km[23] = {0.033333333333L, 0.066666666667L, 0.100000000000L, 0.133333333333L,
                             0.166666666667L, 0.200000000000L, 0.234782608696L, 0.269565217391L,
                             0.310144927536L, 0.350724637681L, 0.394009661836L, 0.437294685990L,
                             0.480579710145L, 0.523864734300L, 0.567149758454L, 0.610434782609L,
                             0.653719806763L, 0.697004830918L, 0.740289855072L, 0.783574879227L,
                             0.826859903382L, 0.870144927536L, 0.935072463768L};
    std::vector<Extended> a, r;
    for (Integer i = 1; i <= 23; ++i)
        a.push_back(Testreihenwert(12, i, false));
    for (Integer i = 1; i <= 10; ++i)
        r.push_back(Testreihenwert(12, i, true));
    Laden(a, r);
    ASSERT_TRUE(EmpirischeVerteilungBerechnen());
    ASSERT_EQ(StichEin->fDirektUmfang, 23);
    for (Integer i = 0; i < 23; ++i)
        EXPECT_NEAR(Kumuliert(i + 2), km[i], 1e-11) << i;
    // The censored 3650 lies above the last failure 1881 and carries the rest.
    EXPECT_NEAR(StichEin->fEn, 1 - km[22], 1e-11);
}

// Clopper-Pearson bounds of a complete sample of 10 at the 5th point (confidence 0.9):
// beta quantiles qbeta(0.05, 5, 6) = 0.222441, qbeta(0.95, 6, 5) = 0.777559 (R).
TEST_F(EmpirischTest, BinomialesBandBeiKleinerStichprobe) {
    Laden({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    ASSERT_TRUE(EmpirischeVerteilungBerechnen());
    EXPECT_NEAR(DatenMatrixLesen(5, 5), 0.222441, 1e-6);
    EXPECT_NEAR(DatenMatrixLesen(6, 5), 0.777559, 1e-6);
    // Every row of the band encloses the empirical distribution.
    for (Integer i = 1; i <= 10; ++i) {
        EXPECT_LE(DatenMatrixLesen(5, i), i / 10.0 + 1e-12);
        EXPECT_GE(DatenMatrixLesen(6, i), i / 10.0 - 1e-12);
    }
}

// n = 40 switches to the widened Wilson interval; it still encloses the distribution.
TEST_F(EmpirischTest, WilsonBandAbVierzig) {
    std::vector<Extended> a;
    for (int i = 1; i <= 40; ++i)
        a.push_back(i);
    Laden(a);
    ASSERT_TRUE(EmpirischeVerteilungBerechnen());
    for (Integer i = 1; i <= 40; ++i) {
        EXPECT_LT(DatenMatrixLesen(5, i), i / 40.0);
        EXPECT_GT(DatenMatrixLesen(6, i), i / 40.0 - 1e-12);
        EXPECT_LE(DatenMatrixLesen(6, i), 1);
    }
}

// When a quantile of the band fails, no row keeps a half-computed bound.
TEST_F(EmpirischTest, BandFehlerMachtAlleZeilenUndefiniert) {
    Laden({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    AnalyseVorgabe->fSicherVor = 1; // the one-sided probability 1 has no quantile
    ASSERT_TRUE(EmpirischeVerteilungBerechnen());
    for (Integer i = 0; i <= 10; ++i) {
        EXPECT_TRUE(WertUndefiniert(DatenMatrixLesen(5, i))) << i;
        EXPECT_TRUE(WertUndefiniert(DatenMatrixLesen(6, i))) << i;
    }
    EXPECT_EQ(RechenStatus, 0);
}

// More than 1000 distinct events are thinned to exactly 1000 points; the first and last 50
// stay, the total mass stays 1.
TEST_F(EmpirischTest, AusduennenAufTausendPunkte) {
    std::vector<Extended> a;
    for (int i = 1; i <= 1200; ++i)
        a.push_back(i);
    Laden(a);
    ASSERT_TRUE(EmpirischeVerteilungBerechnen());
    ASSERT_EQ(StichEin->fDirektUmfang, 1000);
    EXPECT_EQ(StichEin->fIEnd, 1003);
    const Extended breite = StichEin->fOGrSchaetz - StichEin->fUGrSchaetz;
    auto wert = [&](Integer zeile) {
        return StichEin->fUGrSchaetz + DatenMatrixLesen(7, zeile) * breite / 100;
    };
    for (Integer i = 1; i <= 50; ++i) {
        EXPECT_NEAR(wert(i + 1), i, 1e-9);
        EXPECT_NEAR(wert(1001 - 50 + i), 1150 + i, 1e-9);
    }
    EXPECT_NEAR(Kumuliert(1001), 1, 1e-12);
    for (Integer i = 2; i <= 1001; ++i)
        EXPECT_GE(DatenMatrixLesen(7, i), DatenMatrixLesen(7, i - 1));
}

// A large sample is grouped into 100 classes; the class positions are percent of the range,
// also when the lower limit is not 0 (values 1000..2000).
TEST_F(EmpirischTest, GrosseStichprobeKlassenImBereich) {
    UmfMax = 100;
    std::vector<Extended> a;
    for (int i = 0; i <= 1000; ++i)
        a.push_back(1000 + i);
    Laden(a);
    ASSERT_TRUE(EmpirischeVerteilungBerechnen());
    EXPECT_EQ(StichEin->fDirektUmfang, 100);
    Extended groesste = 0;
    for (Integer i = 2; i <= StichEin->fDirektUmfang + 1; ++i)
        groesste = std::max(groesste, DatenMatrixLesen(7, i));
    EXPECT_NEAR(groesste, 100, 1e-9);
    EXPECT_NEAR(Kumuliert(StichEin->fDirektUmfang + 1), 1, 1e-12);
    // The values as read stay in the sample and the counts are those of the values.
    EXPECT_EQ(StichEin->fNa, 1001);
    EXPECT_EQ(DatenMatrixLesen(1, 1001), 2000);
    EXPECT_EQ(UngruppiertNa, 1001);
}

TEST_F(EmpirischTest, AusreisserTest) {
    Laden({10, 20});
    ASSERT_TRUE(EmpirischeVerteilungBerechnen());
    EXPECT_EQ(StichEin->fAusReiExist, 0);
    EXPECT_EQ(AusreisserText(), QStringLiteral("Keine Ausreißer erkennbar"));
    EXPECT_EQ(StichEin->fAusO, QStringLiteral("(keine)"));

    // One value far above a tight cluster is flagged as the largest outlier.
    Laden({10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 1000});
    ASSERT_TRUE(EmpirischeVerteilungBerechnen());
    EXPECT_TRUE(StichEin->fAusReiExist == 1 || StichEin->fAusReiExist == 2);
    EXPECT_EQ(StichEin->fAusO, QStringLiteral("1.000,000"));
    EXPECT_TRUE(AusreisserText().contains(QStringLiteral("1.000,000")));
    // The test leaves the sample as it was.
    EXPECT_EQ(StichEin->fNa, 12);
    EXPECT_EQ(StichEin->fOGr, 1000);
    EXPECT_EQ(StichEin->fDirektUmfang, 12);
}

TEST_F(EmpirischTest, AufloesungUndSpannweite) {
    Laden({1.5L, 2.25L, 10});
    ASSERT_TRUE(EmpirischeVerteilungBerechnen());
    EXPECT_NEAR(StichEin->fStiGen, 0.005, 1e-15);
    EXPECT_EQ(RechenStatus, 0);

    // A value without a short decimal form: 10^floor(log10(fOGr)) * 1e-9 / 2.
    Laden({1.0L / 3, 20});
    ASSERT_TRUE(EmpirischeVerteilungBerechnen());
    EXPECT_NEAR(StichEin->fStiGen, 5e-9, 1e-20);

    // All values equal: span 1e-9 and status 6, which the band computation leaves standing.
    Laden({7, 7, 7});
    ASSERT_TRUE(EmpirischeVerteilungBerechnen());
    EXPECT_EQ(RechenStatus, 6);
    EXPECT_NEAR(StichEin->fOGr - StichEin->fUGr, 1e-9, 1e-12);
    EXPECT_EQ(StichEin->fDirektUmfang, 1);
}

TEST_F(EmpirischTest, FalscheZensierungsart) {
    Laden({1, 2, 3});
    AnalyseVorgabe->fZe = 5;
    EXPECT_TRUE(EmpirischeVerteilungBerechnen());
    EXPECT_EQ(RechenStatus, 7);
}

TEST_F(EmpirischTest, MittelwertStreuungUndQuantil) {
    Laden({1, 2, 3, 4});
    ASSERT_TRUE(EmpirischeVerteilungBerechnen());
    // Mean 2.5 and sample variance 5/3 of 1, 2, 3, 4.
    EXPECT_NEAR(EmpirMittelwert, 2.5, 1e-12);
    EXPECT_NEAR(EmpirVarianz, 5.0 / 3, 1e-12);
    EXPECT_NEAR(EmpirStandardabweichung(), std::sqrt(5.0 / 3), 1e-12);
    EXPECT_NEAR(EmpirVariationskoeffizient(), std::sqrt(5.0 / 3) / 2.5, 1e-12);
    EXPECT_EQ(EmpirRech->fGroeM, u' ');
    EXPECT_NEAR(EmpirQuantil(0.5L), 2, 1e-12);
    EXPECT_NEAR(EmpirQuantil(0.3L), 2, 1e-12);
    EXPECT_NEAR(EmpirQuantil(0.9L), 4, 1e-12);
    EXPECT_EQ(EmpirRech->fGroeQ, u' ');
    EXPECT_NEAR(EmpirSpannweite(), 3, 1e-15);
    EXPECT_TRUE(WertUndefiniert(EmpirQuantil(1)));
    EXPECT_EQ(RechenStatus, 96);

    // A right-censored value above the last event makes the mean a lower bound.
    RechenStatus = 0;
    Laden({1, 2, 3}, {5});
    ASSERT_TRUE(EmpirischeVerteilungBerechnen());
    EXPECT_NEAR(EmpirMittelwert, (1 + 2 + 3 + 5) / 4.0, 1e-12);
    EXPECT_EQ(EmpirRech->fGroeM, u'>');
    EXPECT_EQ(EmpirRech->fGroeV, u'>');
    EXPECT_TRUE(WertUndefiniert(EmpirVariationskoeffizient()));
}

TEST_F(EmpirischTest, OhneAusfall) {
    Laden({}, {5, 6});
    ASSERT_TRUE(EmpirischeVerteilungBerechnen());
    EXPECT_EQ(StichEin->fIEnd, 1);
    EXPECT_EQ(StichEin->fReN, 2);
    EXPECT_TRUE(WertUndefiniert(EmpirMittelwert));
    EmpirAktuell = false;
    EXPECT_TRUE(WertUndefiniert(EmpirQuantil(0.5L)));
    EXPECT_EQ(RechenStatus, 99);
    EXPECT_NEAR(EmpirSpannweite(), 1, 1e-15);
}

TEST_F(EmpirischTest, StatusTexte) {
    EXPECT_EQ(EmpirFehlerText(0), QString());
    EXPECT_EQ(EmpirFehlerText(999), QStringLiteral("Fehler bei EmpirVer"));
    RechenStatus = 6;
    EXPECT_TRUE(StatusKontrolle());
    EXPECT_EQ(RechenStatus, 0);
    RechenStatus = 7;
    EXPECT_FALSE(StatusKontrolle());
}

// Every new empirical distribution asks for a fresh location start value and switches the
// empirical bounds request off (its previous state saved).
TEST_F(EmpirischTest, NachDerRechnung) {
    Laden({1, 2, 3});
    AnalyseVorgabe->fEmpKonf = true;
    ParaRech->fP3Erst = false;
    ASSERT_TRUE(EmpirischeVerteilungBerechnen());
    EXPECT_TRUE(EmpirAktuell);
    EXPECT_TRUE(ParaRech->fP3Erst);
    EXPECT_FALSE(AnalyseVorgabe->fEmpKonf);
    EXPECT_EQ(StichEin->fWieder, 0);
    EXPECT_FALSE(AusreisserTestLaeuft);
}
