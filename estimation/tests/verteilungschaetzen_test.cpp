#include "schaetz_fixture.h"

#include "dynmatrix.h"
#include "parameterbereiche.h"

namespace {

using VerteilungSchaetzenTest = SchaetzTest;

// References of R 4.2 on test series 4 with t0 = 0. Least squares: lm(log(-log(1 - N)) ~
// log(x)) with N = (i - 0.5)/10, shape = slope, scale = exp(-intercept/slope). Moments: the
// shape solves gamma(1 + 1/b)^2 / gamma(1 + 2/b) = mean(x)^2 / mean(x^2) (uniroot), scale =
// mean(x) / gamma(1 + 1/b); gamma: shape mean^2 / v, rate mean / v with v = mean(x^2) - mean^2.
TEST_F(VerteilungSchaetzenTest, KleinsteQuadrateUndMomenteAufTestreihe4) {
    struct Fall {
        Integer typ, methode;
        Extended par1, par2, tol1, tol2;
    } faelle[] = {
        {2, 1, 2.86232871L, 274.43585371L, 1e-6L, 1e-4L},
        {2, 2, 3.32375120L, 270.46611643L, 2e-4L, 2e-2L},
        {5, 2, 9.09926762L, 0.03749183L, 1e-6L, 1e-8L},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.typ << "/" << f.methode);
        Stichprobe(Reihe(4));
        EXPECT_EQ(Schaetzen(f.typ, f.methode), f.methode);
        EXPECT_NEAR(ParaRech->fPar1, f.par1, f.tol1);
        EXPECT_NEAR(ParaRech->fPar2, f.par2, f.tol2);
    }
}

// The parameter check takes (type, Par1, Par2): a Weibull scale above 200 and a uniform fit
// (lower end below upper end) are admissible, so the location walk goes on and least squares
// keeps its estimate.
TEST_F(VerteilungSchaetzenTest, ParameterpruefungMitParametern1Und2) {
    Stichprobe(Reihe(4));
    Schaetzen(2, 0, 0);
    EXPECT_TRUE(RechenStatusZulaessig()) << RechenStatus;
    EXPECT_GT(ParaRech->fPar2, 200);
    // With the walk stopped at its first step t0 would lie between 91 and 92.5.
    EXPECT_LT(ParaRech->fPar3, 90);
    EXPECT_EQ(StichEin->fUGrSchaetz, ParaRech->fPar3);

    Stichprobe(Reihe(5));
    EXPECT_EQ(Schaetzen(14, 1, 0), 1);
    EXPECT_TRUE(ParameterZulaessig(14, ParaRech->fPar1, ParaRech->fPar2));
    EXPECT_LT(ParaRech->fPar1, 8);
    EXPECT_GT(ParaRech->fPar2, 300);
}

TEST_F(VerteilungSchaetzenTest, KleinsteQuadrateMitWenigerAlsFuenfPunktenNimmtML) {
    Stichprobe({10, 10, 10}); // one distinct value: four estimation points
    ASSERT_EQ(StichEin->fIEnd, 4);
    EXPECT_EQ(Schaetzen(1, 0), 0);
    const Extended ml = ParaRech->fPar1;
    EXPECT_EQ(Schaetzen(1, 1), 0);
    EXPECT_EQ(ParaRech->fPar1, ml);
}

TEST_F(VerteilungSchaetzenTest, LageBeiFP3Sch1NieNegativ) {
    const std::vector<Extended> werte = {0.5L, 1, 1.2L, 3, 5, 8, 13, 21, 30, 44};
    Stichprobe(werte);
    Schaetzen(2, 0, 0);
    EXPECT_LT(ParaRech->fPar3, 0); // the free search goes below 0 on this sample
    for (Integer typ : {1, 2, 3, 5, 7, 9, 10, 12}) {
        for (Integer methode : {0, 1, 2}) {
            SCOPED_TRACE(testing::Message() << typ << "/" << methode);
            Stichprobe(werte);
            Schaetzen(typ, methode, 1);
            EXPECT_GE(ParaRech->fPar3, 0);
        }
    }
}

TEST_F(VerteilungSchaetzenTest, TypenOhneLageBleibenBeiNull) {
    for (Integer typ : {6, 11, 13, 14, 16, 17}) {
        SCOPED_TRACE(typ);
        Stichprobe(Reihe(5));
        ParaRech->fPar3 = 33;
        Schaetzen(typ, 0, 0, 33);
        EXPECT_EQ(ParaRech->fPar3, 0);
        EXPECT_TRUE(RechenStatusZulaessig()) << RechenStatus;
    }
}

TEST_F(VerteilungSchaetzenTest, VerfahrenOhneSchaetzungUndFalscheVorgabe) {
    Stichprobe(Reihe(4));
    for (Integer methode : {3, 9}) {
        Schaetzen(2, methode);
        EXPECT_EQ(ParaRech->fPar1, 0);
        EXPECT_EQ(ParaRech->fPar2, 0);
    }
    RechenStatus = 0;
    Schaetzen(2, 7);
    EXPECT_EQ(RechenStatus, 19);
}

// Parameters given by the user (method 4): only the fit test runs, on the positions of the
// estimation range even after an earlier fit left the working scale in column 7.
TEST_F(VerteilungSchaetzenTest, VorgegebeneParameterNurAnpassungstest) {
    Stichprobe(Reihe(4));
    Schaetzen(2, 0, 0);
    AnalyseVorgabe->fPSchaetzVer = 4;
    ParaRech->fPar1 = 3.5209855L;
    ParaRech->fPar2 = 270.4827265L;
    ParaRech->fPar3 = 0;
    Integer verfahren = -1;
    VerteilungSchaetzen(verfahren);
    const Extended abstandNachFit = ParaRech->fMaxDiff;
    Stichprobe(Reihe(4));
    VerteilungSchaetzen(verfahren);
    EXPECT_EQ(ParaRech->fMaxDiff, abstandNachFit);
}

} // namespace
