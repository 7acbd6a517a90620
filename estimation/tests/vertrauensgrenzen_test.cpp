#include "schaetz_fixture.h"

#include "vertrauensgrenzen.h"

#include <memory>

namespace {

class VertrauensgrenzenTest : public SchaetzTest {
protected:
    void SetUp() override {
        SchaetzTest::SetUp();
        rec = std::make_unique<FunktionsKurvenRecord>();
        rec->fill(-7);
    }
    // Makes a Weibull or exponential model current without estimating it.
    static void Modell(Integer typ, Extended p1, Extended p2, Extended t0 = 0) {
        AnalyseVorgabe->fIVert = typ;
        AnalyseVorgabe->fPSchaetzVer = 0;
        ParaRech->fPar1 = p1;
        ParaRech->fPar2 = p2;
        ParaRech->fPar3 = t0;
        RechenStatus = 0;
    }
    std::unique_ptr<FunktionsKurvenRecord> rec;
};

// Chi-square bounds of the exponential rate; R 4.2: qchisq(p, df) / (2 r) with the lower tail
// (1 - 0.9) r / (2 n): 10 of 10 qchisq(0.05, 20), qchisq(0.95, 22); 10 of 20 qchisq(0.025, 20),
// qchisq(0.925, 22).
TEST_F(VertrauensgrenzenTest, ExponentialChiQuadratGrenzen) {
    struct Fall {
        std::vector<Extended> rechts;
        Extended unten, oben;
    } faelle[] = {
        {{}, 0.5425406L, 1.6962219L},
        {{400, 400, 420, 450, 450, 500, 510, 520, 560, 600}, 0.4795389L, 1.6071214L},
    };
    for (const Fall& f : faelle) {
        Stichprobe(Reihe(4), f.rechts);
        Modell(1, 0.004L, UndefiniertWert);
        ParameterKovarianz();
        EXPECT_TRUE(KonfGrenzenMoeglich);
        EXPECT_NEAR(ParaRech->fUPar1 / 0.004L, f.unten, 2e-6);
        EXPECT_NEAR(ParaRech->fOPar1 / 0.004L, f.oben, 2e-6);
        EXPECT_TRUE(WertUndefiniert(ParaRech->fUPar2));
        EXPECT_TRUE(WertUndefiniert(ParaRech->fOPar2));
    }
}

// Closed form of the information of a complete Weibull sample of 10 with shape 2, scale 100:
// I11 = -10 * 1.8236806608541756 / 4, I12 = 10 * 0.4227843351 / 100, I22 = -10 * (2/100)^2,
// covariance = inverse of -I, bounds +- qnorm(0.95) * sqrt(variance) (R 4.2).
TEST_F(VertrauensgrenzenTest, WeibullInformationsmatrix) {
    Stichprobe(Reihe(4));
    Modell(2, 2, 100);
    ParameterKovarianz();
    ASSERT_TRUE(KonfGrenzenMoeglich);
    EXPECT_NEAR(ParaRech->fUPar1, 1.188884L, 1e-6);
    EXPECT_NEAR(ParaRech->fOPar1, 2.811116L, 1e-6);
    EXPECT_NEAR(ParaRech->fUPar2, 72.6160L, 1e-4);
    EXPECT_NEAR(ParaRech->fOPar2, 127.3840L, 1e-4);

    // Delta method at t = 80 (R 4.2, the same covariance and derivatives of R, f and the
    // failure rate).
    FunktionsVertrauensgrenzen(*rec, 80, 80);
    EXPECT_NEAR(ParaRech->fUGrVer, 0.2606713965L, 1e-6);
    EXPECT_NEAR(ParaRech->fOGrVer, 0.6847437554L, 1e-6);
    EXPECT_NEAR(ParaRech->fUGrDi, 0.0056041352L, 1e-8);
    EXPECT_NEAR(ParaRech->fOGrDi, 0.0112692224L, 1e-8);
    EXPECT_NEAR(ParaRech->fUGrLam, 0.0076343734L, 1e-8);
    EXPECT_NEAR(ParaRech->fOGrLam, 0.0243656266L, 1e-8);
    EXPECT_EQ((*rec)[601], -7); // a single point writes no curve

    // Median and its bounds where the upper / lower F bound equals 0.5 (R uniroot).
    Extended q = 0, unten = 0, oben = 0;
    EXPECT_EQ(QuantilMitVertrauensgrenzen(*rec, true, q, 0.5L, unten, oben), u' ');
    EXPECT_NEAR(q, 83.25546112L, 1e-6);
    EXPECT_NEAR(unten, 60.09117754L, 0.02);
    EXPECT_NEAR(oben, 108.58138555L, 0.02);

    EXPECT_EQ(QuantilMitVertrauensgrenzen(*rec, false, q, 0.5L, unten, oben), u'&');
    EXPECT_TRUE(WertUndefiniert(unten));
    EXPECT_TRUE(WertUndefiniert(oben));
}

TEST_F(VertrauensgrenzenTest, IntervallFuelltKurvenUndFalscheArgumente) {
    Stichprobe(Reihe(4));
    Modell(2, 2, 100);
    ParameterKovarianz();
    FunktionsVertrauensgrenzen(*rec, 10, 109);
    EXPECT_EQ((*rec)[600], -7);
    EXPECT_NEAR((*rec)[601], 1 - std::exp(-0.01L), 1e-12);         // F(10)
    EXPECT_NEAR((*rec)[700], 1 - std::exp(-1.09L * 1.09L), 1e-12); // F(109)
    EXPECT_NEAR((*rec)[800 + 100], 2 * 109 / 10000.0L, 1e-12);     // failure rate at 109
    for (Integer k = 1; k <= 100; ++k) {
        EXPECT_LE((*rec)[900 + k], (*rec)[600 + k]);
        EXPECT_GE((*rec)[1000 + k], (*rec)[600 + k]);
    }
    EXPECT_EQ(ParaRech->fUGrVer, (*rec)[1000]);

    FunktionsVertrauensgrenzen(*rec, UndefiniertWert, 5);
    EXPECT_EQ(RechenStatus, 18);
    EXPECT_TRUE(WertUndefiniert(ParaRech->fUGrVer));
}

TEST_F(VertrauensgrenzenTest, ExponentialUnterhalbT0AllesNull) {
    Stichprobe(Reihe(4));
    Modell(1, 0.004L, UndefiniertWert, 50);
    ParameterKovarianz();
    FunktionsVertrauensgrenzen(*rec, 20, 20);
    const TParaRech& r = *ParaRech;
    for (Extended w : {r.fUGrVer, r.fOGrVer, r.fUGrDi, r.fOGrDi, r.fUGrLam, r.fOGrLam})
        EXPECT_EQ(w, 0);
}

// The information of a censored sample is taken at the classes' real positions relative to
// t0: the same sample shifted by 1000 with t0 = 1000 gives the same bounds.
TEST_F(VertrauensgrenzenTest, ZensierteGrenzenUnabhaengigVonVerschiebung) {
    const std::vector<Extended> a = Reihe(4);
    const std::vector<Extended> r = {120, 250, 300, 350};
    Stichprobe(a, r);
    Modell(2, 2.5L, 280);
    ParameterKovarianz();
    ASSERT_TRUE(KonfGrenzenMoeglich);
    const Extended u1 = ParaRech->fUPar1, o2 = ParaRech->fOPar2;
    std::vector<Extended> as = a, rs = r;
    for (Extended& x : as)
        x += 1000;
    for (Extended& x : rs)
        x += 1000;
    Stichprobe(as, rs);
    Modell(2, 2.5L, 280, 1000);
    ParameterKovarianz();
    ASSERT_TRUE(KonfGrenzenMoeglich);
    EXPECT_NEAR(ParaRech->fUPar1, u1, 1e-9);
    EXPECT_NEAR(ParaRech->fOPar2, o2, 1e-7);
}

TEST_F(VertrauensgrenzenTest, EmpirischeGrenzenMitMarken) {
    Stichprobe(Reihe(4));
    Modell(2, 2, 100);
    ParameterKovarianz();
    AnalyseVorgabe->fEmpKonf = true;
    Extended q = 0, unten = 0, oben = 0;
    EXPECT_EQ(QuantilMitVertrauensgrenzen(*rec, true, q, 0.1L, unten, oben), u'<');
    EXPECT_EQ(unten, StichEin->fUGr);
    EXPECT_EQ(QuantilMitVertrauensgrenzen(*rec, true, q, 0.9L, unten, oben), u'>');
    EXPECT_EQ(oben, StichEin->fOGr);
    EXPECT_EQ(QuantilMitVertrauensgrenzen(*rec, true, q, 0.5L, unten, oben), u' ');
    EXPECT_LE(unten, q);
    EXPECT_GE(oben, q);
    EXPECT_GT(unten, StichEin->fUGr);
    EXPECT_LT(oben, StichEin->fOGr);

    // Without parametric bounds the parametric quantile gets the bounds of the band too.
    AnalyseVorgabe->fEmpKonf = false;
    KonfGrenzenMoeglich = false;
    EXPECT_EQ(QuantilMitVertrauensgrenzen(*rec, true, q, 0.1L, unten, oben), u'<');
    EXPECT_NEAR(q, 100 * std::sqrt(-std::log(0.9L)), 1e-9);
    EXPECT_EQ(unten, q); // the lower sample limit 91, limited to the quantile
}

TEST_F(VertrauensgrenzenTest, QuantilwertNachTyp) {
    Modell(2, 2, 100);
    EXPECT_NEAR(Quantilwert(2, 0.5L), 83.25546112L, 1e-6);
    EXPECT_TRUE(WertUndefiniert(Quantilwert(25, 0.5L)));
    EXPECT_EQ(RechenStatus, 3);
}

} // namespace
