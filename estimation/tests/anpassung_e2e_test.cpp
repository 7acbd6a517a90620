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

} // namespace
