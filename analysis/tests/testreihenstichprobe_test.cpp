// Test series as the current sample, with censored values from the chosen source.

#include "analyse_fixture.h"

#include "analyseobjekte.h"
#include "dynmatrix.h"
#include "parametervorgabe.h"
#include "schaetzschalter.h"
#include "stichprobeneingabe.h"
#include "stichvorgaben.h"
#include "testreihen.h"
#include "testreihenstichprobe.h"

namespace {

// Turns built-in test series into the current sample and adds censored values to them. AktZensArt
// is set before each sample reading, because it decides whether censored values are asked for; the
// handlers then name their source and supply the numbers. The outcome is read from the shared
// matrix and its counters. Two further tests call the simulation of censored values and the
// partial reading directly, with limits and numbers they must refuse.
class TestreihenTest : public AnalyseTest {
protected:
};

TEST_F(TestreihenTest, TheDescriptionFindsItsSeriesInAnyLetterCase) {
    QString name;
    TestreiheText(3, 0, name);
    Kanal_Head kopf;
    TestreihenKopf(3, kopf, false);
    // Kind 0 means failures only, so the series loads without a question about censored values.
    AktZensArt = 0;
    ASSERT_TRUE(ListenStichprobeEinlesen(name.toUpper()));
    EXPECT_EQ(Testreihe, 3);
    EXPECT_EQ(DatenmatrixArt, u'T');
    EXPECT_TRUE(StichDatenGeladen);
    EXPECT_EQ(AnzahlAusfaelle, kopf.Anz);
    EXPECT_EQ(DatenMatrixLesen(1, 1), Testreihenwert(3, 1)) << "the smallest value first";
    EXPECT_FALSE(ListenStichprobeEinlesen(QStringLiteral("keine Testreihe")));
}

TEST_F(TestreihenTest, RightCensoredValuesComeFromTheSourceTheUserNames) {
    AktZensArt = 1;
    EXPECT_FALSE(TestreiheMitZensierung(2)) << "headless, the value input is cancelled";

    // The question handler returns the preselected answer, so the test follows the default source,
    // which leads on to the number input below.
    QStringList fragen;
    AuswahlFrageDienst.installieren([&fragen](const QString& frage, const QStringList&,
                                              const QList<Word>&, Word vorwahl) {
        fragen.append(frage);
        return vorwahl;
    });
    MehrfeldZahlenEingabe.installieren([](QStringList& werte, int, const QStringList& texte,
                                          const TFeldSchalter&, const TFeldSchalter&,
                                          const TFeldSchalter&) {
        EXPECT_EQ(texte.value(0), QStringLiteral("Werte vorgeben für Rechtszensierungen"));
        // The two fields are the count and the time: three right-censored values at 500. They fill
        // rows 1 to 3 of column 2, hence the look at row 3 below.
        werte = {QStringLiteral("3"), QStringLiteral("500")};
        return true;
    });
    // Set afresh so that this run does not depend on what the cancelled call left behind.
    AktZensArt = 1;
    ASSERT_TRUE(TestreiheMitZensierung(2));
    ASSERT_TRUE(TestreiheAlsStichprobe());
    EXPECT_EQ(fragen, QStringList{QStringLiteral("Zensierungsvorgabevorgabe durch")});
    EXPECT_EQ(AnzahlRechtszens, 3);
    EXPECT_EQ(AktZensArt, 1);
    EXPECT_EQ(DatenMatrixLesen(2, 3), 500);
}

TEST_F(TestreihenTest, SimulatedCensoringStaysInsideItsLimitsAndImpossibleLimitsEnd) {
    QList<Extended> werte;
    ASSERT_TRUE(ZensierungswerteSimulieren(200, 100, 500, werte));
    ASSERT_EQ(werte.size(), 200);
    // Both limits count as inside. The loop uses fatal assertions, so one bad draw ends the test
    // instead of reporting up to 200 failures.
    for (Extended v : werte) {
        ASSERT_GE(v, 100);
        ASSERT_LE(v, 500);
    }
    EXPECT_FALSE(ZensierungswerteSimulieren(5, 0, 0, werte)) << "maximum not above 0";
    EXPECT_FALSE(ZensierungswerteSimulieren(5, 600, 500, werte)) << "minimum above maximum";
    // A range no draw meets ends after the capped redraws instead of running on.
    EXPECT_FALSE(ZensierungswerteSimulieren(1, 500, 500, werte));
}

TEST_F(TestreihenTest, ASeriesNumberOutsideTheListIsRefused) {
    // One past the last series is the nearest number outside the list. The refusal shows twice, in
    // the result and as status 10.
    EXPECT_FALSE(TestreihenTeilEinlesen(0, TestreihenAnzahl + 1, Zensierungsquelle::Einheitlich,
                                        false));
    EXPECT_EQ(RechenStatus, 10);
}

} // namespace
