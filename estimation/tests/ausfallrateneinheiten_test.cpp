// Failure-rate units: period factors, [fit] and [fid] conversions and their texts.
#include "statistik_fixture.h"

#include "ausfallrateneinheiten.h"
#include "formatkopie.h"
#include "optionswerte.h"
#include "stichprobeneingabe.h"
#include "undefiniert.h"

class AusfallrateTest : public StatistikTest {
protected:
    static void Standard() {
        KM_Mittel = 0;
        STU_proTag = 24;
        STU_Mittel = 1;
        Tage_Pro_Jahr = 365;
        StichZeiteinheit = 0;
    }
    void SetUp() override {
        StatistikTest::SetUp();
        Standard();
    }
    void TearDown() override {
        Standard();
        StatistikTest::TearDown();
    }
};

TEST_F(AusfallrateTest, Periodenfaktoren) {
    const struct {
        Integer art;
        Extended x, faktor;
    } faelle[] = {
        {1, 24, 1.0L / 24},   {2, 24, 1.0L / 720}, {3, 2, 1.0L / 180}, {4, 1, 1.0L / 182},
        {5, 1, 1.0L / 365},   {6, 5, 1},           {0, 5, 1},          {7, 5, 1},
    };
    for (const auto& f : faelle)
        EXPECT_DOUBLE_EQ(double(Periodenfaktor(f.art, f.x)), double(f.faktor)) << f.art;
}

TEST_F(AusfallrateTest, FitUndFid) {
    // 2e-7 per operating hour is 200 failures per 10^9 hours.
    EXPECT_NEAR(double(LambdaInFit(true, 6, 2e-7L)), 200.0, 1e-12);
    EXPECT_EQ(LambdaInFit(false, 6, 2e-7L), 2e-7L);
    EXPECT_EQ(LambdaInFit(true, 6, UndefiniertWert), UndefiniertWert);
    // Per day with 24 hours: 1e-9 per hour per unit day rate 24e-9.
    EXPECT_NEAR(double(LambdaInFit(true, 1, 24e-9L)), 1.0, 1e-15);
    // Kind 0 converts through the use per hour.
    STU_Mittel = 2;
    EXPECT_NEAR(double(LambdaInFit(true, 0, 1e-9L)), 2.0, 1e-15);
    STU_Mittel = -1;
    EXPECT_NEAR(double(LambdaInFit(true, 0, 1e-9L)), 1.0, 1e-15);
    EXPECT_NEAR(double(LambdaInFid(3e-6L)), 3.0, 1e-15);
    EXPECT_EQ(LambdaInFid(UndefiniertWert), UndefiniertWert);

    // Hours per day outside (0, 24] count as 24 in the conversion, as stored in the way back.
    for (double stunden : {0.0, 30.0}) {
        STU_proTag = stunden;
        EXPECT_NEAR(double(LambdaInFit(true, 1, 24e-9L)), 1.0, 1e-15) << stunden;
        EXPECT_NEAR(double(FitInLambda(1e9L)), stunden * 365, 1e-9) << stunden;
    }
    EXPECT_EQ(FitInLambda(UndefiniertWert), UndefiniertWert);

    StichZeiteinheit = 6;
    EXPECT_NEAR(double(AusfallrateUmrechnen(1, 2e-7L)), 200.0, 1e-12);
    EXPECT_NEAR(double(AusfallrateUmrechnen(2, 2e-7L)), 0.2, 1e-15);
    EXPECT_EQ(AusfallrateUmrechnen(0, 2e-7L), 2e-7L);
    EXPECT_EQ(AusfallrateUmrechnen(1, UndefiniertWert), UndefiniertWert);
}

TEST_F(AusfallrateTest, PeriodeUmrechnenOhneMittlereNutzung) {
    StichZeiteinheit = 2; // months
    KM_Mittel = 0;
    EXPECT_TRUE(WertUndefiniert(PeriodeUmrechnen(3)));
    EXPECT_EQ(RechenStatus, 19);
    RechenStatus = 0;
    KM_Mittel = 100;
    EXPECT_DOUBLE_EQ(double(PeriodeUmrechnen(3)), 3.0 / 3000);
    EXPECT_EQ(RechenStatus, 0);
    StichZeiteinheit = 0; // lifetime units need no mean use
    KM_Mittel = 0;
    EXPECT_EQ(PeriodeUmrechnen(3), 3);
    EXPECT_EQ(RechenStatus, 0);
}

TEST_F(AusfallrateTest, Texte) {
    StichZeiteinheit = 6;
    QString text;
    FitText(LambdaInFitAktuell(2e-7L), text);
    EXPECT_EQ(text, QStringLiteral("200,00 [fit] "));
    FormatKopieSetzen(EnglischeFormatEinstellungen());
    // The text shows the value as given; the conversion is the caller's step.
    AusfallrateText(1, AusfallrateUmrechnen(1, 2e-7L), text);
    EXPECT_EQ(text, QStringLiteral("200.00 [fit] "));
    AusfallrateText(2, AusfallrateUmrechnen(2, 1.5e-6L), text);
    EXPECT_EQ(text, QStringLiteral("1.50 [fid] "));
    AusfallrateText(0, 0.25L, text);
    EXPECT_EQ(text, QStringLiteral("0.25"));
    text = QStringLiteral("bleibt");
    AusfallrateText(3, 2e-7L, text);
    EXPECT_EQ(text, QStringLiteral("bleibt"));
    AusfallrateText(1, UndefiniertWert, text);
    EXPECT_TRUE(text.isEmpty());
    // More than ten digits before the point: exponent form.
    FidText(1e14L, text);
    EXPECT_TRUE(text.contains(u'E')) << text.toStdString();
}
