// General tools: progress step widths, write-access test, remembered folder, file creation,
// print header, waiting and the stopwatch.
#include "dienstattrappen.h"
#include "dienstoptionen.h"
#include "homeordner.h"
#include "inidatei.h"
#include "protokoll.h"
#include "stoppuhr.h"
#include "textcodec.h"
#include "werkzeuge.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QSaveFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// GoogleTest builds a new fixture for each test, so the fakes and the temporary folder start
// fresh. DienstOptionen and the default locale are program-wide and outlive the fixture, so
// TearDown has to reset them, or a test that switches to German number format or turns off the
// date would change the ones after it.
class WerkzeugeTest : public ::testing::Test {
protected:
    void TearDown() override {
        DienstOptionen = {};
        QLocale::setDefault(QLocale::c());
    }
    DienstAttrappen fakes;
    QTemporaryDir dir;
};

TEST(FortschrittSchrittweite, Stufen) {
    // Most pairs sit on both sides of a limit, and the limit itself still belongs to the smaller
    // step: 500 gives 25, 501 gives 50. Above 300000 the step grows with the count; both values
    // fit n / 500 in whole numbers, 300001 / 500 = 600 and 1000000 / 500 = 2000.
    const std::pair<int, int> faelle[] = {
        {-1, 10},      {0, 1},          {10, 1},        {11, 2},        {50, 5},
        {51, 10},      {250, 10},       {251, 25},      {500, 25},      {501, 50},
        {700, 50},     {701, 100},      {2500, 100},    {2501, 250},    {25000, 250},
        {25001, 500},  {50001, 1000},   {100000, 1000}, {100001, 1500}, {300000, 1500},
        {300001, 600}, {1000000, 2000},
    };
    for (auto [n, w] : faelle)
        EXPECT_EQ(FortschrittSchrittweite(n), w) << n;
}

TEST_F(WerkzeugeTest, WriteAccessTestNeverTouchesUserFiles) {
    // Files that happen to carry the names of an older write test must survive it.
    for (const char* name : {"dummy.dat", "dummy_old.dat"}) {
        QFile f(dir.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("Nutzerdaten");
    }
    // Starts non-empty, so the check below proves that a successful test clears the text and does
    // not just leave it alone.
    QString fehler = "alt";
    SchreibrechtePruefen(dir.path(), true, fehler);
    EXPECT_TRUE(fehler.isEmpty());
    EXPECT_TRUE(fakes.boxen.empty());
    // The exact listing also shows that the write test leaves no probe file of its own behind.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), (QStringList{"dummy.dat", "dummy_old.dat"}));
    QFile f(dir.filePath("dummy.dat"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), "Nutzerdaten");
}

TEST_F(WerkzeugeTest, UnwritableFolderGivesTheFolderAndTheMessage) {
    // A folder below a regular file cannot be written, not even by root.
    QFile datei(dir.filePath("datei"));
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    datei.close();
    const QString ordner = dir.filePath("datei/unter");
    QString fehler;
    SchreibrechtePruefen(ordner, true, fehler);
    // The caller gets the bare folder in the text argument; the worded message goes to the box.
    EXPECT_EQ(fehler, ordner);
    ASSERT_EQ(fakes.boxen.size(), 1u);
    EXPECT_EQ(fakes.boxen[0].text, "Keine Schreibrechte für Verzeichnis:: " + ordner);
    EXPECT_EQ(fakes.boxen[0].art, 1);
    // With false the answer is the same but no box opens, so the count below stays at one.
    EXPECT_TRUE(KeineSchreibrechte(ordner, false));
    EXPECT_EQ(fakes.boxen.size(), 1u);
}

// Three sources are tried in turn: a given path sets the folder, an empty path asks for the
// remembered one, and the ini value counts once that folder no longer exists.
TEST_F(WerkzeugeTest, InitialDirFallsBackToTheIniValueWhenTheFolderIsGone) {
    const QString ordner = dir.filePath("proben/");
    QDir().mkpath(ordner);
    EXPECT_EQ(InitialDirMerken(ordner + "a.txt"), ordner);
    EXPECT_EQ(InitialDirMerken(""), ordner);
    // Changes just the stored value behind the function's back; the folder it remembers is still
    // there and wins.
    TIniDatei(ProgrammIniDatei()).WriteString("Optionen", "MerkInitialDir", "/anderswo/");
    EXPECT_EQ(InitialDirMerken(""), ordner); // still exists: kept
    QDir(ordner).removeRecursively();
    EXPECT_EQ(InitialDirMerken(""), "/anderswo/");
}

// A file dialog starts in the remembered folder; with none it starts in "RESULTS" below the
// user's documents when that exists, else in the documents folder, never in the program's.
TEST_F(WerkzeugeTest, DialogStartsInTheUsersDocumentsWhenNoFolderIsRemembered) {
    // Both variables are saved because they belong to the whole process and the test points them
    // at its own folder.
    const QByteArray home = qgetenv("HOME"), konfig = qgetenv("XDG_CONFIG_HOME");
    qputenv("HOME", dir.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", dir.filePath("konfig").toUtf8());
    const QString dokumente = dir.filePath("Documents");
    QDir().mkpath(dokumente);
    // Empties the stored value, so that no remembered folder stands in the way of the documents
    // folder.
    TIniDatei(ProgrammIniDatei()).WriteString("Optionen", "MerkInitialDir", "");
    EXPECT_EQ(DialogStartOrdner(), dokumente + "/");
    QDir().mkpath(dokumente + "/RESULTS");
    EXPECT_EQ(DialogStartOrdner(), dokumente + "/RESULTS/");
    const QString gemerkt = dir.filePath("proben/");
    QDir().mkpath(gemerkt);
    InitialDirMerken(gemerkt + "a.txt");
    EXPECT_EQ(DialogStartOrdner(), gemerkt);
    // A remembered folder that is gone gives the documents again.
    QDir(gemerkt).removeRecursively();
    // The stored value has to go as well as the folder, since it is what the function falls back
    // to when the folder is gone.
    TIniDatei(ProgrammIniDatei()).WriteString("Optionen", "MerkInitialDir", "");
    EXPECT_EQ(DialogStartOrdner(), dokumente + "/RESULTS/");
    qputenv("HOME", home);
    // A variable that was not set before is removed again; qputenv with the null value would leave
    // it set but empty, which is a different state.
    if (konfig.isNull())
        qunsetenv("XDG_CONFIG_HOME");
    else
        qputenv("XDG_CONFIG_HOME", konfig);
}

TEST_F(WerkzeugeTest, TextdateiAnlegenAsksBeforeOverwritingAndCreatesFolders) {
    const QString datei = dir.filePath("neu/unter/x.txt");
    {
        // QSaveFile writes to a temporary file and puts it at the target name on commit(). Without
        // the commit the file would not exist and the second call would have nothing to ask about.
        QSaveFile f;
        ASSERT_TRUE(TextdateiAnlegen(true, datei, f));
        f.write("eins");
        ASSERT_TRUE(f.commit());
    }
    EXPECT_TRUE(fakes.boxen.empty());
    // The answer is queued before the call because the question is asked inside it; "no" makes the
    // function return false.
    fakes.antworten = {MeldungsErgebnis::Nein};
    QSaveFile f;
    EXPECT_FALSE(TextdateiAnlegen(true, datei, f));
    ASSERT_EQ(fakes.boxen.size(), 1u);
    EXPECT_EQ(fakes.boxen[0].text, "Datei existiert ! \r\n" + datei + " Überschreiben ?");
    EXPECT_EQ(fakes.boxen[0].art, 2);
}

// "block" is a regular file, so no folder of that name can be made. The message names the folder
// with its closing slash, not the file that was wanted.
TEST_F(WerkzeugeTest, TextdateiAnlegenReportsAFolderThatCannotBeMade) {
    QFile sperre(dir.filePath("block"));
    ASSERT_TRUE(sperre.open(QIODevice::WriteOnly));
    sperre.close();
    QSaveFile f;
    EXPECT_FALSE(TextdateiAnlegen(false, dir.filePath("block/x.txt"), f));
    ASSERT_EQ(fakes.boxen.size(), 1u);
    EXPECT_EQ(fakes.boxen[0].text,
              "Ordner: " + dir.filePath("block/") + " kann nicht angelegt werden !");
}

TEST_F(WerkzeugeTest, PrintHeaderAdvancesThePageCounterAlsoWithoutPageFlag) {
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    ProgrammDatumQuelle.installieren([](bool) { return QString("1.2.3"); });
    // The counter is raised before the page number is printed: the first call takes it from 1 to 2
    // without showing it, the second to 3 and prints "S. 3".
    DruckSeitenZaehler = 1;
    DienstOptionen.zeitKennung = false;
    EXPECT_EQ(DruckKopfzeile(false), "DUR-MEX(KXV Orlenz-1.2.3) 16.12.2026");
    EXPECT_EQ(DruckSeitenZaehler, 2);
    DienstOptionen.datumKennung = false;
    EXPECT_EQ(DruckKopfzeile(true), "DUR-MEX(KXV Orlenz-1.2.3) S. 3");
    // The installed source is program-wide, so it is put back before the test ends.
    ProgrammDatumQuelle.zuruecksetzen();
}

TEST_F(WerkzeugeTest, UserLineJoinsTheNonEmptyTexts) {
    DienstOptionen.betreiber = "Meier";
    DienstOptionen.unternehmen = "KXV";
    EXPECT_EQ(BenutzerAngabenText(), "Meier-KXV");
    // Turning off this one flag empties the whole line, although the company text is still set.
    DienstOptionen.betreiberKennung = false;
    EXPECT_EQ(BenutzerAngabenText(), "");
}

TEST_F(WerkzeugeTest, SmallFileAndNameTools) {
    EXPECT_EQ(DateinamenPraefixEinfuegen("/a/b/c.txt", "X_"), "/a/b/X_c.txt");
    EXPECT_EQ(TabellenNameAusDatei("/a/kunden.dbf"), "/a/kunden");
    // A name ending in "$" gets square brackets, but one that already stands in brackets or quotes
    // is left as it is, so the function can be applied twice.
    EXPECT_EQ(TabellenNameAusDatei("Blatt1$"), "[Blatt1$]");
    EXPECT_EQ(TabellenNameAusDatei("[Blatt1$]"), "[Blatt1$]");
    EXPECT_EQ(TabellenNameAusDatei("\"Bl$\""), "\"Bl$\"");
    EXPECT_EQ(TabellenNameAusDatei("tabelle.csv"), "tabelle.csv");
    EXPECT_EQ(ZeichenAnzahl("a$b$c", u'$'), 2);
    EXPECT_EQ(TextDateiFilter(), "Textdateien|*.TXT|Alle Dateien|*.*");
    EXPECT_EQ(DBGridSpaltenbreite(0, 7, 1), 20);
    EXPECT_EQ(DBGridSpaltenbreite(10, 7, 1), 66);
    // Whole-number types give 1, floating-point types 2 and a text type 0.
    EXPECT_EQ(FeldtypZahlArt(QMetaType::LongLong), 1);
    EXPECT_EQ(FeldtypZahlArt(QMetaType::Double), 2);
    EXPECT_EQ(FeldtypZahlArt(QMetaType::QString), 0);
}

// The fake clock moves on by 10 with each reading, so runden counts the readings. The pump runs
// after the readings 10 to 50, five times; the reading of 60 ends the loop before another pump
// call.
TEST_F(WerkzeugeTest, WaitingEndsAfterMoreThanTheGivenTime) {
    int runden = 0;
    TickZaehler.installieren([&] { return qint64(runden++) * 10; });
    Warten(50, true);
    EXPECT_EQ(runden, 7); // start 0, then 10..60; 60 - 0 > 50 ends it
    EXPECT_EQ(fakes.pumpenAufrufe, 5);
}

TEST_F(WerkzeugeTest, StopwatchReportUsesTheThousandsSeparator) {
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    ZeitStoppZwischenstart();
    // Time passes only by moving the fake tick, which makes the reported duration exact.
    fakes.tick += 90000;
    const QString bericht = ZeitStoppBericht(true);
    EXPECT_EQ(bericht, "Beendet am 16.12.2026 06:00:56 \r\nZeit: 90.000 msek.");
    // A report does not restart the stopwatch.
    fakes.tick += 1000;
    // Measured from the same start as before: 90000 + 1000 = 91000.
    EXPECT_TRUE(ZeitStoppBericht(true).endsWith("Zeit: 91.000 msek."));
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_TRUE(ZeitStoppBericht(true).endsWith("Zeit: 91,000 msek."));
}

// The variable is read when the two check functions run, so both have to be called again after it
// changes; setting it alone does not move the flags.
TEST_F(WerkzeugeTest, DeveloperAndTestModesFollowTheDiagnosticSetting) {
    qputenv("DURMEX_DIAGNOSE", "1");
    EntwicklungsumgebungPruefen();
    TestbenutzerPruefen();
    EXPECT_TRUE(Entwicklungsumgebung);
    EXPECT_TRUE(EntwicklerFehlerAnzeigen);
    EXPECT_FALSE(KeinTestbenutzer());
    qunsetenv("DURMEX_DIAGNOSE");
    EntwicklungsumgebungPruefen();
    TestbenutzerPruefen();
    EXPECT_FALSE(Entwicklungsumgebung);
    EXPECT_TRUE(KeinTestbenutzer());
}

TEST_F(WerkzeugeTest, StartStepSetsTheAnalysisPeriodAndTraces) {
    ProtokollStartZeitSetzen(fakes.jetzt);
    ZintoolStart();
    EXPECT_EQ(AnalyseEndeVorgabe, fakes.jetzt);
    // The period is a fixed 365 days and not a calendar year, so across a leap day it does not
    // begin on the same day of the month.
    EXPECT_EQ(AnalyseStartVorgabe, fakes.jetzt.addDays(-365));
    QStringList zeilen;
    TextDateiZeilenLesen(ProgrammprotokollDatei(), zeilen);
    EXPECT_EQ(zeilen.last(), "initialization zintool1 - Ende");
    // The log is not in the temporary folder, so the fixture would not remove it.
    QFile::remove(ProgrammprotokollDatei());
}

TEST_F(WerkzeugeTest, WorkingFoldersFollowAnExistingProgramFolder) {
    ProgrammOrdner = dir.path() + "/";
    ArbeitsOrdnerSetzen();
    EXPECT_EQ(BildOrdner, dir.path() + "/BILD/");
    EXPECT_EQ(TextOrdner, dir.path() + "/TEXT/");
    ProgrammOrdner = "/gibt/es/nicht/";
    ArbeitsOrdnerSetzen();
    // A program folder that does not exist is replaced by one that does, and the working folders
    // are then built from the replacement.
    EXPECT_NE(ProgrammOrdner, "/gibt/es/nicht/");
    EXPECT_TRUE(QDir(ProgrammOrdner).exists());
    EXPECT_EQ(ErgebnisOrdner, ProgrammOrdner + "RESUL/");
}

} // namespace
