// Settings of the analysis unit: the switches round trip unchanged, wrong values give the
// defaults, and a stored project folder that is gone falls back to the default folder.

#include "analyseoptionen.h"

#include "homeordner.h"
#include "inidatei.h"
#include "statistik_fixture.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

// Removes the ini file and resets the switches both before and after each test, so neither a
// leftover file nor an earlier test can influence the result.
class AnalyseOptionenTest : public StatistikTest {
protected:
    void SetUp() override {
        StatistikTest::SetUp();
        QFile::remove(ProgrammIniDatei());
        AnalyseOptionenZuruecksetzen();
    }
    void TearDown() override {
        AnalyseOptionenZuruecksetzen();
        QFile::remove(ProgrammIniDatei());
        StatistikTest::TearDown();
    }
    QTemporaryDir ordner;
};

TEST_F(AnalyseOptionenTest, WritingThenReadingKeepsEverySwitchAndTheProject) {
    DU_Verteilung = false;
    DU_Weibull = true;
    DU_Kenngroessen = false;
    DU_Analysemethode = 0;
    ProjektOrtSetzen({QStringLiteral("Pumpen"), ordner.path()});
    EXPECT_TRUE(AnalyseOptionen(u'W'));
    // Without this reset the checks below would pass on values still in memory, even if reading
    // did nothing.
    AnalyseOptionenZuruecksetzen();
    EXPECT_TRUE(AnalyseOptionen(u'R'));
    EXPECT_FALSE(DU_Verteilung);
    EXPECT_TRUE(DU_Weibull);
    EXPECT_FALSE(DU_Kenngroessen);
    EXPECT_TRUE(DU_Ausfallrate); // untouched, written with its default
    EXPECT_EQ(DU_Analysemethode, 0);
    EXPECT_EQ(ProjektOrtLesen().name, QStringLiteral("Pumpen"));
    EXPECT_EQ(ProjektOrtLesen().ordner, ordner.path());

    // Looks into the file itself to pin the stored form, the text 1 for true. The empty default
    // makes a missing key fail the comparison.
    TIniDatei ini(ProgrammIniDatei());
    EXPECT_EQ(ini.ReadString("Optionen", "DU_Weibull", ""), QStringLiteral("1"));
    EXPECT_EQ(ini.ReadString("Optionen", "DU_Verteilungsliste", ""), QStringLiteral("1"));
}

TEST_F(AnalyseOptionenTest, ValuesOfTheWrongTypeAndMissingKeysKeepTheCurrentValues) {
    {
        // The inner scope ends this TIniDatei before AnalyseOptionen reads the file.
        TIniDatei ini(ProgrammIniDatei());
        ini.WriteString("Optionen", "DU_Dichte", "ja");
        ini.WriteString("Optionen", "DU_Analysemethode", "1.5");
    }
    DU_Dichte = true;
    // Set before reading, so that an unchanged 7 shows that "1.5" was not taken, not even as 1.
    DU_Analysemethode = 7;
    AnalyseOptionen(u'R');
    EXPECT_TRUE(DU_Dichte);
    EXPECT_EQ(DU_Analysemethode, 7);
    EXPECT_TRUE(DU_Verteilung);
}

TEST_F(AnalyseOptionenTest, AStoredFolderThatIsGoneTakesTheDefaults) {
    int vorgaben = 0;
    // Stands in for the real default and counts its calls through a reference to the local
    // vorgaben.
    ErgebnisOrdnerVorgabe.installieren([&vorgaben] {
        ++vorgaben;
        ProjektOrtSetzen({QStringLiteral("DUR-MEX "), QStringLiteral("/dokumente/RESULTS")});
    });
    {
        TIniDatei ini(ProgrammIniDatei());
        ini.WriteString("Optionen", "TLX_Projektname", "Alt");
        // Nothing creates "weg" inside the temporary folder, so this path does not exist.
        ini.WriteString("Optionen", "TLX_Projektordner", ordner.filePath("weg"));
    }
    AnalyseOptionen(u'R');
    EXPECT_EQ(vorgaben, 1);
    EXPECT_EQ(ProjektOrtLesen().name, QStringLiteral("DUR-MEX "));

    {
        TIniDatei ini(ProgrammIniDatei());
        // Only the folder key is rewritten; the name "Alt" is still in the file and comes back in
        // the next read.
        ini.WriteString("Optionen", "TLX_Projektordner", ordner.path());
    }
    AnalyseOptionen(u'R');
    // The count stays at 1 because an existing folder does not call for the default.
    EXPECT_EQ(vorgaben, 1);
    EXPECT_EQ(ProjektOrtLesen().name, QStringLiteral("Alt"));
    EXPECT_EQ(ProjektOrtLesen().ordner, ordner.path());
}

} // namespace
