/*
 * Checks the switches that steer an estimation: storing and bringing back the presets, the
 * coupling between fEmpKonf, the location parameter and the best-distribution mode, and the
 * yes-or-no queries on sample and messages. The tests work on the global AnalyseVorgabe and
 * ParaRech, so the fixture resets the switches on both sides of each test. Within a test the steps
 * build on each other and their order matters.
 */
#include "schaetzschalter.h"

#include "meldung.h"
#include "statistik_fixture.h"

namespace {

class SchaetzSchalterTest : public StatistikTest {
protected:
    void SetUp() override {
        StatistikTest::SetUp();
        SchaetzSchalterZuruecksetzen();
    }
    void TearDown() override {
        SchaetzSchalterZuruecksetzen();
        // SchalterAbfragen turns FensterRuhemodus on; left on, it would keep suppressing messages
        // in later tests.
        Ruhemodus = FensterRuhemodus = false;
        StatistikTest::TearDown();
    }
};

} // namespace

TEST_F(SchaetzSchalterTest, VorgabenMerkenUndZurueckholen) {
    TAnalyseVorgabe& a = *AnalyseVorgabe;
    a.fPSchaetzVer = 1, a.fVpSch = 2, a.fP3Sch = 3, a.fEmpKonf = true, a.fIAnp = 1;
    SchaetzVorgabenMerken(true);
    ParameterVorgabeEinstellen();
    EXPECT_TRUE(ParameterVorgegeben());
    EXPECT_EQ(a.fP3Sch, 2);
    EXPECT_FALSE(a.fEmpKonf); // not in best-distribution mode
    // Overwrites two more fields, so that their return proves the stored copy was used.
    a.fVpSch = 0, a.fIAnp = 0;
    SchaetzVorgabenMerken(false);
    EXPECT_EQ(a.fPSchaetzVer, 1);
    EXPECT_EQ(a.fVpSch, 2);
    EXPECT_EQ(a.fP3Sch, 3);
    EXPECT_TRUE(a.fEmpKonf);
    EXPECT_EQ(a.fIAnp, 1);
}

TEST_F(SchaetzSchalterTest, ZurueckholenOhneMerkenGibtStartwerte) {
    TAnalyseVorgabe& a = *AnalyseVorgabe;
    a.fPSchaetzVer = 9, a.fEmpKonf = true;
    // Nothing was stored since SetUp, so bringing back gives the start values and not the 9 set
    // above.
    SchaetzVorgabenMerken(false);
    EXPECT_EQ(a.fPSchaetzVer, 0);
    EXPECT_FALSE(a.fEmpKonf);
}

TEST_F(SchaetzSchalterTest, EmpKonfUndLageparameter) {
    AnalyseVorgabe->fEmpKonf = true;
    ParaRech->fP3Erst = false;
    P3ErstSetzen();
    EXPECT_TRUE(ParaRech->fP3Erst);
    EXPECT_FALSE(AnalyseVorgabe->fEmpKonf);
    EmpKonfSetzen(false, false);
    EXPECT_TRUE(AnalyseVorgabe->fEmpKonf);
    BesteVerteilungModus = true;
    AnalyseVorgabe->fEmpKonf = false;
    EmpKonfNachModus();
    EXPECT_TRUE(AnalyseVorgabe->fEmpKonf);
}

TEST_F(SchaetzSchalterTest, SchalterAbfragen) {
    AnalyseVorgabe->fIVert = 0;
    EXPECT_TRUE(BesteVerteilungGewaehlt());
    AnalyseVorgabe->fIVert = 5;
    EXPECT_FALSE(BesteVerteilungGewaehlt());
    BesteVerteilungModus = true;
    EXPECT_TRUE(BesteVerteilungGewaehlt());

    EXPECT_FALSE(StichprobeVorhanden());
    StichDatenGeladen = true;
    EXPECT_TRUE(StichprobeFuerSchaetzung());
    // Given parameters leave the sample in place but take it out of estimation.
    ParameterVorgabeEinstellen();
    EXPECT_TRUE(StichprobeVorhanden());
    EXPECT_FALSE(StichprobeFuerSchaetzung());

    EXPECT_FALSE(MeldungenUnterdrueckt());
    FensterRuhemodus = true;
    EXPECT_TRUE(MeldungenUnterdrueckt());

    StichReduktionsTeiler = 4, StichUmfangVorReduktion = 1000;
    StichReduktionZuruecksetzen();
    EXPECT_EQ(StichReduktionsTeiler, 1);
    EXPECT_EQ(StichUmfangVorReduktion, 0);
}
