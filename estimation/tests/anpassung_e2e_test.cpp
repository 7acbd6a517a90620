// The whole road headless: the format example of the sample text file read from disk, the best
// distribution found and its characteristic values and bounds computed, with no window and no
// message box.
#include "stichprobe_fixture.h"

#include "analyseobjekte.h"
#include "bestesuche.h"
#include "meldung.h"
#include "undefiniert.h"

namespace {

class AnpassungEndeZuEndeTest : public StichprobeTest {
protected:
    int fenster = 0;
    void SetUp() override {
        StichprobeTest::SetUp();
        Ruhemodus = true;
        FensterRuhemodus = true;
        // Messages take their real way to the message box, which counts what would be shown.
        StichprobenMeldung.zuruecksetzen();
        MeldungsFenster.installieren([this](const TMeldungsBox&) {
            ++fenster;
            return Word(6);
        });
    }
    void TearDown() override {
        MeldungsFenster.zuruecksetzen();
        Ruhemodus = false;
        FensterRuhemodus = false;
        StichprobeTest::TearDown();
    }
};

TEST_F(AnpassungEndeZuEndeTest, FormatbeispielZurBestenVerteilung) {
    const QString pfad = Datei(QStringLiteral("Motor.txt"),
                               {QString::fromUtf8("Ereignisse am Motorprüfstand"), "Motor XYZ",
                                "Betriebsstunden", "3", "23:5", "56", "38", "99:3", "#", "88:2",
                                "112", "145", "#", "87", "134:2", "91"});
    TStichprobenobjekt objekt;
    ASSERT_TRUE(Lesen(objekt, pfad));
    EXPECT_EQ(StichEin->fNa, 10);
    EXPECT_EQ(StichEin->fNr, 4);
    EXPECT_EQ(StichEin->fNl, 4);

    ParaRech->fFuMark.fill(0);
    for (Integer t = 1; t <= 21; ++t)
        ParaRech->fFuMark[t] = 1;
    AnalyseVorgabe->fPSchaetzVer = 9;
    FunktionsKurvenRecord aus{};
    Verteilungsanpassung(0, 0, aus);
    ASSERT_TRUE(RechenStatusZulaessig()) << RechenStatus;

    const Integer typ = AnalyseVorgabe->fIVert;
    EXPECT_TRUE(typ >= 1 && typ <= 21) << typ;
    EXPECT_EQ(ParaRech->fSortBest[1], typ);
    EXPECT_GE(ParaRech->fSortBest[3], 1) << "more than two usable models are ranked";
    EXPECT_EQ(ParaRech->fBestFolge2[typ], ParaRech->fMaxDiff);
    EXPECT_GT(ParaRech->fEW, 23);
    EXPECT_LT(ParaRech->fEW, 300);
    EXPECT_FALSE(WertUndefiniert(ParaRech->fStreu));
    // The exponential reference was made on the way.
    EXPECT_GT(ExpoReferenz.Quantil, 0);

    Extended q = 0, unten = 0, oben = 0;
    QuantilMitVertrauensgrenzen(aus, true, q, 0.5L, unten, oben);
    EXPECT_LE(unten, q);
    EXPECT_GE(oben, q);
    FunktionsVertrauensgrenzen(aus, StichEin->fUGr, StichEin->fOGr);
    for (Integer k = 1; k <= 100; ++k)
        EXPECT_LE(aus[900 + k], aus[1000 + k] + 1e-12L) << k;

    EXPECT_EQ(fenster, 0);
}

// A complete sample of ten values (test series 4) from a text file, the exponential and the
// Weibull distribution as candidates, maximum likelihood with t0 at zero. References computed
// with mpmath (40 digits) from closed forms: max |F_n - F| is 0.383 for the exponential (rate
// n / sum x) and 0.158 for the Weibull fit, so the Weibull wins; its parameters are the root of
// the Weibull likelihood equation as R 4.2 survival::survreg gives it (shape 3.5209855, scale
// 270.4827265); the median is T ln(2)^(1/b); its bounds are where F -+ qnorm(0.95) sd(F) =
// 0.5, sd by the delta method on the expected information of ten complete values (202.5345,
// 283.4323), searched by the program to 0.02.
TEST_F(AnpassungEndeZuEndeTest, WeibullSiegtMitParameternUndMedianGrenzen) {
    QStringList zeilen = {QString::fromUtf8("Lagerprüfung"), "Lager A", "Stunden", "1"};
    for (int w : {175, 331, 345, 160, 243, 259, 327, 296, 91, 200})
        zeilen << QString::number(w);
    TStichprobenobjekt objekt;
    ASSERT_TRUE(Lesen(objekt, Datei(QStringLiteral("Lager.txt"), zeilen)));
    ASSERT_EQ(StichEin->fNa, 10);

    ParaRech->fFuMark.fill(0);
    ParaRech->fFuMark[1] = ParaRech->fFuMark[2] = 1;
    AnalyseVorgabe->fPSchaetzVer = 0;
    AnalyseVorgabe->fP3Sch = 4; // t0 at zero
    AnalyseVorgabe->fSicherVor = 0.9L;
    AnalyseVorgabe->fBiasKorr = false;
    FunktionsKurvenRecord aus{};
    Verteilungsanpassung(0, 0, aus);
    ASSERT_TRUE(RechenStatusZulaessig()) << RechenStatus;

    EXPECT_EQ(AnalyseVorgabe->fIVert, 2);
    EXPECT_GT(ParaRech->fBestFolge2[1], 2 * ParaRech->fBestFolge2[2]);
    EXPECT_NEAR(ParaRech->fPar1, 3.5209855075847189408L, 1e-7L);
    EXPECT_NEAR(ParaRech->fPar2, 270.4827265083194222L, 1e-5L);
    EXPECT_EQ(ParaRech->fPar3, 0);

    Extended q = 0, unten = 0, oben = 0;
    QuantilMitVertrauensgrenzen(aus, true, q, 0.5L, unten, oben);
    EXPECT_NEAR(q, 243.74300044668430265L, 1e-4L);
    EXPECT_NEAR(unten, 202.534485546389L, 0.02L);
    EXPECT_NEAR(oben, 283.432342174822L, 0.02L);
    EXPECT_EQ(fenster, 0);
}

} // namespace
