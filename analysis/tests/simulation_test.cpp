// Simulated samples: the lower sample limit after a simulation and the file choice.

#include "analyse_fixture.h"

#include "analyseobjekte.h"
#include "dynmatrix.h"
#include "meldung.h"
#include "parametervorgabe.h"
#include "schaetzschalter.h"
#include "simulation.h"
#include "stichprobendienste.h"
#include "stichprobeneingabe.h"
#include "stichvorgaben.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

// Simulates samples into a file of the test folder and checks which lower limit the loaded sample
// gets, then follows the choice of a file name when the existing file may not be overwritten.
// Simuliere first stores the settings in the preset and SimulationStarten works from there, so the
// order of the two calls matters. Questions are answered with No, which here means that
// overwriting is refused.
class SimulationTest : public AnalyseTest {
protected:
    void SetUp() override {
        AnalyseTest::SetUp();
        antwort = MeldungsErgebnis::Nein;
    }
    // Simulates `umfang` values of type `typ` into a file of the test folder.
    bool Simuliere(Integer typ, Extended p1, Extended p2, Extended p3) {
        // The preset takes the type one lower than the type number used in the tests: Weibull,
        // type 2, is passed as 1.
        SimulationsVorgabeSetzen(ordner.filePath(QStringLiteral("sim.txt")), typ - 1, 50, p1, p2,
                                 p3);
        return SimulationStarten(false, true, true, false);
    }
};

TEST_F(SimulationTest, ALocationTypeStartsTheSampleAtItsLocation) {
    ASSERT_TRUE(Simuliere(2, 2, 100, 10)); // Weibull with location 10
    EXPECT_TRUE(StichDatenGeladen);
    EXPECT_EQ(StichEin->fUGr, 10);
    EXPECT_EQ(StichEin->fNa, 50);
    EXPECT_TRUE(AnalyseAusgewertet);
    EXPECT_EQ(AktStichKopf.KNam, QStringLiteral("Simulation Weibull"));
    EXPECT_TRUE(QFile::exists(ordner.filePath(QStringLiteral("sim.txt"))));
}

TEST_F(SimulationTest, ATypeWithoutLocationKeepsTheLimitItRead) {
    // 55 is a marker that must not turn up as the limit. The limit has to equal row 1 of column 1,
    // where the smallest value stands.
    ASSERT_TRUE(Simuliere(6, 100, 10, 55)); // normal: no location, P3 means nothing
    EXPECT_NE(StichEin->fUGr, 55);
    EXPECT_EQ(StichEin->fUGr, DatenMatrixLesen(1, 1)) << "the smallest value read";
}

TEST_F(SimulationTest, RefusingToOverwriteAsksForAnotherFile) {
    const QString vorhanden = ordner.filePath(QStringLiteral("da.txt"));
    QFile f(vorhanden);
    // The file stays empty, as only its existence matters.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    Integer gefragt = 0;
    DateiverweisDialog.installieren([&](bool, const QString& titel, const QString&,
                                        const QString&, const QString&, Integer) {
        EXPECT_EQ(titel, QStringLiteral("Dateinamen für Datensimulation angeben"));
        // The existing name is offered twice and refused twice, then an empty name ends the loop.
        // That makes three dialogs but only two questions.
        return ++gefragt < 3 ? vorhanden : QString();
    });
    EXPECT_FALSE(SimulationsDateiWaehlen(true));
    EXPECT_EQ(gefragt, 3);
    EXPECT_EQ(boxen.size(), 2);
    EXPECT_TRUE(boxen[0].endsWith(QStringLiteral(" existiert !\r\n Überschreiben ?")));
    EXPECT_TRUE(SimulationsVorgabe.datei.isEmpty());

    // The empty name left by the cancelled choice makes the start fail with its own message.
    EXPECT_FALSE(SimulationStarten(false, true, false, false));
    EXPECT_EQ(boxen.last(), QStringLiteral("Kein gültiger Name für Simulationsdatei vorgegeben !"));
}

} // namespace
