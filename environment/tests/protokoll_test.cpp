// The program protocol: its name, the system-information block, timed trace steps, recreation
// of a deleted file and the end of the program.
#include "dienstattrappen.h"
#include "homeordner.h"
#include "protokoll.h"
#include "textcodec.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <gtest/gtest.h>

namespace {

// Every test starts without a protocol file and with the step-timing globals reset, because those
// globals live as long as the process and would carry one test's times into the next. The clock
// and the tick counter come from `fakes`, so the expected times are exact.
class ProtokollTest : public ::testing::Test {
protected:
    void SetUp() override {
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        // The start time is part of the protocol's file name, so it has to be set before
        // `ProgrammprotokollDatei()` is asked which file to remove.
        ProtokollStartZeitSetzen(fakes.jetzt);
        QFile::remove(ProgrammprotokollDatei());
        // With -1 here a step is written as plain text without a duration;
        // `SystemInfoProtokollieren` is what starts the timing in these tests.
        LetzterSchrittTick = -1;
        MaxSchrittDauer = 0;
        MaxSchrittText.clear();
        StartAbgeschlossen = false;
        // The notice about a recreated home folder is given once per process run, so the flag is
        // cleared to let each test see it again.
        HomeNeuAngelegtGemeldet = false;
    }
    void TearDown() override {
        QFile::remove(ProgrammprotokollDatei());
        // The handler installed by a test captures one of its local variables by reference, so it
        // must not stay installed after the test body has ended.
        DateiAnzeigen.zuruecksetzen();
        QLocale::setDefault(QLocale::c());
    }
    // Reads the file back as decoded lines, so the comparisons hold whichever encoding the
    // protocol currently has.
    QStringList zeilen() const {
        QStringList z;
        TextDateiZeilenLesen(ProgrammprotokollDatei(), z);
        return z;
    }
    DienstAttrappen fakes;
};

TEST_F(ProtokollTest, FileNameCarriesTheStartTimeAndTheProgram) {
    EXPECT_EQ(ProgrammprotokollDatei(), HomeVerzeichnis() + "_16_12_2026_06_00_56_durmex.FPK");
}

TEST_F(ProtokollTest, FirstStepAfterTheInformationBlockCarriesItsDelta) {
    SystemInfoProtokollieren();
    const QStringList block = zeilen();
    ASSERT_FALSE(block.isEmpty());
    EXPECT_TRUE(block.contains("Installierte Datenbanktreiber"));
    EXPECT_TRUE(block.contains("Protokolldatei Dateiendung: .FPK"));
    EXPECT_TRUE(
        block.contains("Protokolldatei ohne Pfad und ohne Endung: _16_12_2026_06_00_56_durmex"));
    // The block's own closing step runs at the same tick: 0 ms.
    EXPECT_EQ(block.last(), "*** FehlerdateiInit Ende (0 msek)");
    EXPECT_EQ(block[block.size() - 2], "16.12.2026 06:00:56");

    fakes.tick += 250;
    ProgrammprotokollSchritt("zintool1 initialization");
    EXPECT_EQ(zeilen().last(), "*** zintool1 initialization (250 msek)");
    EXPECT_EQ(MaxSchrittText, "Maximale Zeit bei *** zintool1 initialization (250 msek)");

    // 100 msek leaves the held maximum of 250 untouched, while the following 400 replaces it
    // together with its text.
    fakes.tick += 100;
    ProgrammprotokollSchritt("kurz");
    fakes.tick += 400;
    ProgrammprotokollSchritt("lang");
    EXPECT_EQ(MaxSchrittDauer, 400);
    EXPECT_EQ(MaxSchrittText, "Maximale Zeit bei *** lang (400 msek)");

    StartzeitProtokollieren();
    const QStringList ende = zeilen();
    // The total runs from the information block to the last step: 250 + 100 + 400 = 750 msek.
    EXPECT_EQ(ende[ende.size() - 3], "Gesamtzeit für Programmstart: 750 msek");
    EXPECT_EQ(ende.last(), "Maximale Zeit bei *** lang (400 msek)");
}

TEST_F(ProtokollTest, StepsBeforeTheTimingStartAreWrittenWithoutTimes) {
    ProgrammprotokollSchritt("frueh");
    EXPECT_EQ(zeilen().last(), "frueh");
    EXPECT_TRUE(MaxSchrittText.isEmpty());
}

TEST_F(ProtokollTest, ADeletedProtocolIsRecreatedByTheNextStep) {
    SystemInfoProtokollieren();
    ASSERT_TRUE(QFile::remove(ProgrammprotokollDatei()));
    // Deleting the file does not reset the timing: the step still measures from the information
    // block and shows 5 msek. The new file begins with the date line, but the information block is
    // not repeated.
    fakes.tick += 5;
    ProgrammprotokollSchritt("danach");
    EXPECT_EQ(zeilen(), (QStringList{"16.12.2026 06:00:56", "*** danach (5 msek)"}));
}

TEST_F(ProtokollTest, ListsAndPlainLines) {
    // An empty first argument produces no line at all, not a blank one, so the file starts with
    // "zwei".
    ProtokollZeilen("", "zwei");
    ProtokollListe("Kopf", {"a", "b"});
    ProtokollZeilen("eins", "zwei");
    EXPECT_EQ(zeilen(), (QStringList{"zwei", "Kopf", "a", "b", "eins", "zwei"}));
}

TEST_F(ProtokollTest, EndShowsTheProtocolOnlyWhenTheStartNeverCompleted) {
    QStringList gezeigt;
    DateiAnzeigen.installieren([&](const QString& d) { gezeigt << d; });
    StartAbgeschlossen = true;
    ProgrammEndeProtokollieren();
    EXPECT_TRUE(gezeigt.isEmpty());
    EXPECT_EQ(zeilen().last(), "Programm beendet 16.12.2026 06:00:56");
    // The same call is repeated with only this flag changed. The list was empty before, so the
    // single path expected below comes from this second call.
    StartAbgeschlossen = false;
    ProgrammEndeProtokollieren();
    EXPECT_EQ(gezeigt, QStringList{ProgrammprotokollDatei()});
}

TEST_F(ProtokollTest, KeepsOneEncodingWhenALineNeedsUnicode) {
    ProgrammprotokollSchreiben("Größe", false);
    QFile f(ProgrammprotokollDatei());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // One byte per umlaut shows the Latin-1 form. The literal is split because a hex escape takes
    // in every hex digit that follows, and the "e" would become part of `\xDF`.
    EXPECT_EQ(f.readAll(), QByteArray("Gr\xF6\xDF"
                                      "e\r\n"));
    f.close();
    // Omega has no Latin-1 code, so the whole file changes to UTF-8 with a byte order mark,
    // including the line already written. The next line would fit Latin-1 but still follows the
    // file's new encoding.
    ProgrammprotokollSchreiben("Rechner Ωmega", false);
    ProgrammprotokollSchreiben("Größe", false);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(),
              QByteArray("\xEF\xBB\xBF") + QString("Größe\r\nRechner Ωmega\r\nGröße\r\n").toUtf8());
    EXPECT_EQ(zeilen(), (QStringList{"Größe", "Rechner Ωmega", "Größe"}));
}

TEST_F(ProtokollTest, ZeileErgaenzenSkipsEmptyAndKnownLines) {
    QString text;
    ZeileErgaenzen("a", text);
    ZeileErgaenzen("", text);
    ZeileErgaenzen("b", text);
    // "a" is already in the text and is dropped, as was the empty line, so the separator stands
    // only between the two lines kept.
    ZeileErgaenzen("a", text);
    EXPECT_EQ(text, "a\r\nb");
}

TEST_F(ProtokollTest, DiagnosticModeComesFromOneExplicitSetting) {
    qputenv("DURMEX_DIAGNOSE", "1");
    EntwicklerPruefen();
    EXPECT_TRUE(Entwicklerbetrieb);
    // The variable is still set here, so it is its value that decides and not its mere presence.
    qputenv("DURMEX_DIAGNOSE", "0");
    EntwicklerPruefen();
    EXPECT_FALSE(Entwicklerbetrieb);
    qunsetenv("DURMEX_DIAGNOSE");
}

TEST_F(ProtokollTest, NamesFallBackWhenUnknown) {
    // Both variables are kept so they can be put back at the end. With both unset the name falls
    // back to "NoName"; `USER` alone is enough to give the prefix its name.
    const QByteArray user = qgetenv("USER"), logname = qgetenv("LOGNAME");
    qunsetenv("USER");
    qunsetenv("LOGNAME");
    EXPECT_EQ(BenutzerName(), "NoName");
    qputenv("USER", "anna");
    EXPECT_EQ(RechnerBenutzerPraefix(), ComputerName() + "_anna_");
    qputenv("USER", user);
    qputenv("LOGNAME", logname);
}

TEST_F(ProtokollTest, EnvironmentVariablesAreExpanded) {
    qputenv("DURMEX_TESTORDNER", "/daten");
    // Without braces the name ends at the slash; with braces it can stand directly before the "b".
    // A dollar sign with no name after it is left in the text.
    EXPECT_EQ(UmgebungsvariablenErsetzen("$DURMEX_TESTORDNER/a and ${DURMEX_TESTORDNER}b $"),
              "/daten/a and /datenb $");
    qunsetenv("DURMEX_TESTORDNER");
    EXPECT_EQ(UmgebungsvariablenErsetzen("x$DURMEX_TESTORDNER"), "x");
}

} // namespace

// When the home folder has gone, the protocol comes back with it and says so once; the lines
// written before in a new protocol are kept.
TEST_F(ProtokollTest, AGoneHomeFolderIsRecreatedAndReportedOnce) {
    ProgrammprotokollSchreiben("vorher", false);
    const QString home = HomeVerzeichnis();
    // "vorher" disappears with the folder and is therefore missing from the expected lines. Three
    // calls follow the removal, yet the notice appears once and stands before the lines they
    // wrote.
    ASSERT_TRUE(QDir(home).removeRecursively());
    ProgrammprotokollSchreiben("eins", false);
    ProgrammprotokollSchreiben("zwei", false);
    ProgrammprotokollAnlegen();
    EXPECT_EQ(zeilen(), (QStringList{"Programmverzeichnis fehlte und wurde neu angelegt: " +
                                         QDir::cleanPath(home),
                                     "eins", "zwei"}));
}
