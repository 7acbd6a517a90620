// Recent-file lists in "Stichproben.ini": free slots, the full list, descriptions, "kill me".
#include "homeordner.h"
#include "inidatei.h"
#include "zuletztliste.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The list file lies in the home folder and not in the temporary one, so it is deleted before and
// after each test. The functions under test take the file from the global ListenDatei, which is
// cleared as well so that no path into a removed folder stays behind.
class ZuletztListeTest : public ::testing::Test {
protected:
    void SetUp() override { StichprobenIniLoeschen(); }
    void TearDown() override {
        StichprobenIniLoeschen();
        ListenDatei.clear();
    }
    // Makes the file on first use, because a path without a file is not entered in the list.
    QString datei(int n) {
        const QString pfad = dir.filePath(QString("probe%1.txt").arg(n));
        QFile f(pfad);
        if (!f.exists() && f.open(QIODevice::WriteOnly)) f.close();
        return pfad;
    }
    void eintragen(int n, const QString& beschreibung = QString()) {
        ListenDatei = datei(n);
        ListenEintragSchreiben(StichprobenSektion(), beschreibung);
    }
    QTemporaryDir dir;
};

TEST_F(ZuletztListeTest, NamesOfFileAndSections) {
    EXPECT_EQ(StichprobenIniDatei(), HomeVerzeichnis() + "Stichproben.ini");
    EXPECT_EQ(StichprobenSektion(), "DUR-MEX/Stichproben");
    EXPECT_EQ(ProjekteSektion(), "DUR-MEX/TLX_PROJEKTE");
    EXPECT_EQ(BeschreibungsSektion(ProjekteSektion()), "DUR-MEX/TLX_PROJEKTE/Beschreibung");
}

// Slots 1, 2 and 4 are taken, so the new file goes into the gap at 3 and not behind the last
// entry; slot 4 must keep its own.
TEST_F(ZuletztListeTest, NewFileTakesTheFirstFreeSlot) {
    TIniDatei ini(StichprobenIniDatei());
    ini.WriteString(StichprobenSektion(), "1", datei(1));
    ini.WriteString(StichprobenSektion(), "2", datei(2));
    ini.WriteString(StichprobenSektion(), "4", datei(4));
    eintragen(9, "neu");
    EXPECT_EQ(ListenEintragLesen(3, StichprobenSektion(), false), datei(9));
    EXPECT_EQ(ListenEintragLesen(3, StichprobenSektion(), true), "neu");
    EXPECT_EQ(ListenEintragLesen(4, StichprobenSektion(), false), datei(4));
}

// The mark reads like a slot that was never written, such as 7, and the next new file may
// overwrite it.
TEST_F(ZuletztListeTest, KillMeIsAFreeSlotAndReadsEmpty) {
    TIniDatei ini(StichprobenIniDatei());
    ini.WriteString(StichprobenSektion(), "1", "kill me");
    EXPECT_EQ(ListenEintragLesen(1, StichprobenSektion(), false), "");
    EXPECT_EQ(ListenEintragLesen(7, StichprobenSektion(), false), "");
    eintragen(1);
    EXPECT_EQ(ListenEintragLesen(1, StichprobenSektion(), false), datei(1));
}

TEST_F(ZuletztListeTest, FullListDropsTheOldest) {
    for (int n = 1; n <= 50; ++n)
        eintragen(n, QString("B%1").arg(n));
    // The list holds 50 entries. The 51st moves the others down by one, descriptions included:
    // slot 1 then holds file 2 with "B2", slot 49 file 50, and slot 50 the new file.
    eintragen(51, "B51");
    EXPECT_EQ(ListenEintragLesen(1, StichprobenSektion(), false), datei(2));
    EXPECT_EQ(ListenEintragLesen(1, StichprobenSektion(), true), "B2");
    EXPECT_EQ(ListenEintragLesen(49, StichprobenSektion(), false), datei(50));
    EXPECT_EQ(ListenEintragLesen(50, StichprobenSektion(), false), datei(51));
    EXPECT_EQ(ListenEintragLesen(50, StichprobenSektion(), true), "B51");
    for (int n = 1; n <= 50; ++n)
        EXPECT_NE(ListenEintragLesen(n, StichprobenSektion(), false), datei(1)) << n;
}

TEST_F(ZuletztListeTest, ListedFileInOtherCaseOnlyChangesItsDescription) {
    eintragen(1, "erst");
    eintragen(2, "zwei");
    // On a case-sensitive file system the other spelling must exist to pass the file test.
    ListenDatei = dir.filePath("PROBE1.TXT");
    QFile f(ListenDatei);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    // The names are compared without regard to case, so this finds slot 1, keeps the spelling
    // stored there and changes its description; the empty slot 3 proves that no second entry was
    // made.
    ListenEintragSchreiben(StichprobenSektion(), "danach");
    EXPECT_EQ(ListenEintragLesen(1, StichprobenSektion(), false), datei(1));
    EXPECT_EQ(ListenEintragLesen(1, StichprobenSektion(), true), "danach");
    EXPECT_EQ(ListenEintragLesen(3, StichprobenSektion(), false), "");
    ListenDatei = datei(2);
    // Entering a listed file this way clears its description, here "zwei".
    ListenEintragMerken(StichprobenSektion());
    EXPECT_EQ(ListenEintragLesen(2, StichprobenSektion(), true), "");
}

TEST_F(ZuletztListeTest, MissingFileIsNeverEntered) {
    ListenDatei = dir.filePath("fehlt.txt");
    ListenEintragMerken(StichprobenSektion());
    // Not even the list file is created; SetUp deleted it, so its absence shows that nothing was
    // written.
    EXPECT_FALSE(QFile::exists(StichprobenIniDatei()));
}

} // namespace
