// Models with given parameters: the quantile table of a preset Weibull model against its closed
// form, the failure report, the parameter and sample-header inputs and the empirical figures.

#include "kennwert_fixture.h"

#include "analyseobjekte.h"
#include "parametervorgabe.h"
#include "stichprobeneingabe.h"
#include "stichvorgaben.h"

#include <cmath>

namespace {

// Evaluates models whose parameters are given directly and drives the dialogs that supply such
// parameters. Input and results travel largely through globals such as AnalyseVorgabe,
// SimulationsVorgabe, AktStichKopf and RechenStatus, so a test picks a model, makes the call and
// then checks both the returned table and these globals. The fixture resets the presets and
// empties the current sample header before each test, and puts the saved header back afterwards.
// Message boxes end in a handler that records their text in boxen and returns antwort.
class ParameterVorgabeTest : public KennwertTest {
protected:
    void SetUp() override {
        KennwertTest::SetUp();
        ParameterVorgabeZuruecksetzen();
        kopf_ = AktStichKopf;
        AktStichKopf = Kanal_Head{};
        MeldungsFenster.installieren([this](const TMeldungsBox& box) -> Word {
            boxen.append(box.text);
            return antwort;
        });
    }
    void TearDown() override {
        AktStichKopf = kopf_;
        ParameterVorgabeZuruecksetzen();
        KennwertTest::TearDown();
    }
    QStringList boxen;
    // The default answer No declines every question to repeat, so a dialog that asks one returns
    // false instead of opening again.
    Word antwort = MeldungsErgebnis::Nein;

private:
    Kanal_Head kopf_;
};

TEST_F(ParameterVorgabeTest, WeibullPresetFillsTheQuantileTableWithTheClosedForm) {
    StichDatenGeladen = false;
    Modell(2, 2, 250);
    TQuantilTabelle tabelle{};
    // The loop below takes p from the table itself and would accept a wrong p column. The four
    // fixed figures close that gap: row 4 is 250 * sqrt(ln 2) = 208.13865, so p = 0.5, while rows
    // 0, 8 and 9 match p = 0.1, 0.9 and 0.9985.
    ASSERT_TRUE(ParameterVorgabeAuswerten(false, tabelle, false));
    EXPECT_TRUE(AnalyseAusgewertet);
    EXPECT_EQ(RechenStatus, 0);
    // q(p) = 250 (-ln(1 - p))^(1/2)
    for (const TQuantilZeile& z : tabelle)
        EXPECT_NEAR(static_cast<double>(z.wert),
                    250 * std::sqrt(-std::log(1 - static_cast<double>(z.p))), 1e-6)
            << static_cast<double>(z.p);
    EXPECT_NEAR(static_cast<double>(tabelle[0].wert), 81.14821, 1e-5);
    EXPECT_NEAR(static_cast<double>(tabelle[4].wert), 208.13865, 1e-5);
    EXPECT_NEAR(static_cast<double>(tabelle[8].wert), 379.35678, 1e-5);
    EXPECT_NEAR(static_cast<double>(tabelle[9].wert), 637.48971, 1e-5);
    EXPECT_EQ(AktStichKopf.KNam, VerteilungsTypText(2));
    EXPECT_TRUE(AktStichKopf.Komm.startsWith(QStringLiteral("Parametervorgabe:  P1=2 P2=250")));
}

TEST_F(ParameterVorgabeTest, UnknownPresetTypeIsTheExponentialDistribution) {
    StichDatenGeladen = false;
    Modell(35, 0.01L);
    TQuantilTabelle tabelle{};
    ASSERT_TRUE(ParameterVorgabeAuswerten(false, tabelle, false));
    // The unknown type 35 is replaced in the preset itself, not only during the computation. The
    // median is then ln 2 / 0.01 = 69.31, the same as 100 * ln 2.
    EXPECT_EQ(AnalyseVorgabe->fIVert, 1);
    EXPECT_NEAR(static_cast<double>(tabelle[4].wert), 100 * std::log(2.0), 1e-6);
}

TEST_F(ParameterVorgabeTest, AFailedComputationIsReportedAndNeverTaken) {
    StichDatenGeladen = false;
    Modell(2, -1, 250); // no Weibull with a negative shape
    TQuantilTabelle tabelle{};
    EXPECT_FALSE(ParameterVorgabeAuswerten(false, tabelle, false));
    EXPECT_FALSE(AnalyseAusgewertet);
    ASSERT_FALSE(boxen.isEmpty());
    // Only the start and the end of the message are pinned; the text between them may change
    // freely.
    EXPECT_TRUE(boxen.last().startsWith(QStringLiteral("Vorgabefehler bei Berechnung !\r\n")));
    EXPECT_TRUE(boxen.last().endsWith(QStringLiteral("\r\nAbbruch !")));
    EXPECT_EQ(LetzterMeldungsText, boxen.last());
}

TEST_F(ParameterVorgabeTest, EmpiricalFiguresNeedASampleAndCountEveryClass) {
    std::array<Integer, 100> klassen{};
    StichDatenGeladen = false;
    EXPECT_FALSE(EmpirischeKennwerteBerechnen(klassen));
    // Without a loaded sample the call fails with status 9, which stays set until someone clears
    // it.
    EXPECT_EQ(RechenStatus, 9);

    Stichprobe({10, 20, 30, 40, 50, 60, 70, 80, 90, 100}, {55, 65});
    AnzahlAusfaelle = 10, AnzahlRechtszens = 2, AnzahlLinkszens = 0;
    AktZensArt = 1;
    const bool aufbereitet = StichprobeAufbereiten();
    // The counts and the censoring kind go back to zero before the assertion, because a failing
    // ASSERT leaves the test at once. That is why the result is held in a variable first.
    AnzahlAusfaelle = AnzahlRechtszens = 0, AktZensArt = 0;
    ASSERT_TRUE(aufbereitet);
    // Clears the 9 left by the refused call above, so the second call starts without an error.
    RechenStatus = 0;
    ASSERT_TRUE(EmpirischeKennwerteBerechnen(klassen));
    Integer summe = 0;
    for (Integer k : klassen)
        summe += k;
    // 10 events and 2 right-censored values make 12, so censored values are counted in the classes
    // too.
    EXPECT_EQ(summe, 12);
    EXPECT_EQ(EmpirKennwerte.wert[9], 90);
    EXPECT_TRUE(AnalyseAusgewertet);
}

TEST_F(ParameterVorgabeTest, ParameterInputRepeatsUntilTheParametersAreAdmissible) {
    AnalyseVorgabe->fIVert = 1; // exponential: P1 only
    QList<TFeldSchalter> gezeigt;
    // The first entry is inadmissible and the second is accepted, with a decimal comma. The list
    // holds just these two, so the dialog must not open a third time.
    QStringList eingaben{QStringLiteral("-1"), QStringLiteral("0,02")};
    MehrfeldZahlenEingabe.installieren(
        [&](QStringList& werte, int anzahl, const QStringList& texte, const TFeldSchalter&,
            const TFeldSchalter&, const TFeldSchalter& felder) {
            EXPECT_EQ(anzahl, 4);
            EXPECT_EQ(texte.value(1), QStringLiteral("Parametereingabe Vorgabe"));
            gezeigt.append(felder);
            werte[0] = eingaben.takeFirst();
            // The fourth field carries the unit and must arrive in LD_MERKMAL.
            werte[3] = QStringLiteral("Stunden");
            return true;
        });
    ASSERT_TRUE(ParametereingabeDialog(QStringLiteral("Vorgabe"), QStringLiteral("Titel")));
    EXPECT_EQ(boxen, QStringList{QStringLiteral("Unzulässige Parameter !")});
    // Two openings mean one refusal and one success. The size is asserted first because the checks
    // below index into the list.
    ASSERT_EQ(gezeigt.size(), 2);
    EXPECT_TRUE(gezeigt[0][1]);
    EXPECT_FALSE(gezeigt[0][2]) << "the exponential distribution has no P2";
    EXPECT_NEAR(static_cast<double>(SimulationsVorgabe.p1), 0.02, 1e-15);
    EXPECT_EQ(LD_MERKMAL, QStringLiteral("Stunden"));
    // Removes the handler, which refers to local variables of this test, and brings back the
    // headless behaviour for the last check.
    MehrfeldZahlenEingabe.zuruecksetzen();
    EXPECT_FALSE(ParametereingabeDialog(QString(), QString())) << "headless: cancelled";
}

TEST_F(ParameterVorgabeTest, SampleDetailsKeepTheLowerLimitBeforeTheUpperOneIsRefused) {
    Stichprobe({10, 20, 30});
    MehrfeldTextEingabe.installieren([](QStringList& werte, int anzahl, const QStringList&) {
        EXPECT_EQ(anzahl, 5);
        // Both limits are 10, and an upper limit that does not exceed the lower one is refused.
        // The fields are taken over one by one, so a return value of false does not mean that
        // nothing changed: the name is already in the header, while fOGr keeps 30.
        werte = {QStringLiteral("Name"), QStringLiteral("K"), QStringLiteral("h"),
                 QStringLiteral("10"), QStringLiteral("10")};
        return true;
    });
    EXPECT_FALSE(StichprobenangabenDialog(true));
    EXPECT_EQ(boxen, QStringList{QStringLiteral("Eingabefehler ! Wiederholen ?")});
    EXPECT_EQ(StichEin->fUGr, 10);
    EXPECT_EQ(StichEin->fOGr, 30);
    EXPECT_EQ(AktStichKopf.KNam, QStringLiteral("Name"));
}

TEST_F(ParameterVorgabeTest, SimulationSizeBelowTheMinimumAsksToRepeat) {
    AnalyseVorgabe->fIVert = 2;
    const Integer minimum = StiMinimum;
    // Fixes the minimum at 1, since the number appears in the expected message. The entered size 0
    // lies below it, and the answer No ends the dialog after a single box.
    StiMinimum = 1;
    MehrfeldZahlenEingabe.installieren([](QStringList& werte, int, const QStringList&,
                                          const TFeldSchalter&, const TFeldSchalter&,
                                          const TFeldSchalter&) {
        werte[3] = QStringLiteral("0");
        return true;
    });
    EXPECT_FALSE(SimulationsParameterDialog(QStringLiteral("Simulation")));
    ASSERT_EQ(boxen.size(), 1);
    EXPECT_TRUE(boxen[0].startsWith(QStringLiteral("Stichprobenumfang muss > 1 sein ")));
    StiMinimum = minimum;
}

} // namespace
