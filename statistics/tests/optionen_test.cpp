/*
 * Checks how the program options travel from built-in defaults and the INI file into global
 * variables and back. The fixture starts the statistics core and registers the option table;
 * DyndatenInit then reads the file, corrects bad values and fills the globals, and DyndatenEnde
 * writes them out. A table entry carries section, key, read and write flags and a typed pointer to
 * its variable, so the helpers can print or change an option without knowing it by name. Because
 * this state is global, a test that needs a second program start goes through neuStarten, which
 * rebuilds core and table before reading again.
 */
#include "statistik_fixture.h"

#include "datumtext.h"
#include "dienstoptionen.h"
#include "homeordner.h"
#include "inidatei.h"
#include "modellvorgaben.h"
#include "optionstexte.h"
#include "optionswerte.h"
#include "programmoptionen.h"
#include "statistikoptionen.h"
#include "stichvorgaben.h"
#include "textcodec.h"
#include "werkzeuge.h"
#include "zahlentext.h"
#include "zufall.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cmath>

namespace {

// The source kind as the sample loading keeps it.
char16_t quellenArt = u'&';

// A fresh start of the statistics core and the options, without an INI file.
class OptionenTest : public StatistikTest {
protected:
    void SetUp() override {
        StatistikTest::SetUp();
        // A file left behind by an aborted run would otherwise supply values to tests that expect
        // the defaults.
        QFile::remove(ProgrammIniDatei());
        OptionenEinrichten();
        quellenArt = u'&';
        // The options reach the source kind only through this pointer, so the test lends its own
        // variable and can inspect it directly.
        DatenquellenArtOrt = &quellenArt;
    }
    void TearDown() override {
        // Undoes SetUp in reverse: the table and the pointer refer to variables, so both are
        // cleared before the core underneath is finalised.
        OptionenTabelleLeeren();
        DatenquellenArtOrt = nullptr;
        QFile::remove(ProgrammIniDatei());
        StatistikTest::TearDown();
    }
    // A second program start: everything back to start values, then the options are read.
    void neuStarten() {
        // DatenquellenArtOrt is not set again here and quellenArt keeps its last value, since both
        // lie outside the core's start values. The closing DyndatenInit reads whatever INI file
        // exists at that moment.
        StatistikFinalisieren();
        StatistikInitialisieren();
        FormatKopieSetzen(DeutscheFormatEinstellungen());
        OptionenEinrichten();
        DyndatenInit();
    }
    void iniSchreiben(const QString& zeilen) {
        // ASSERT_TRUE leaves only this helper, not the calling test, and it requires a void
        // function. That is why iniText, which returns a value, uses EXPECT_TRUE instead.
        ASSERT_TRUE(
            TextDateiSchreiben(ProgrammIniDatei(), QStringLiteral("[Optionen]\r\n") + zeilen));
    }
    QString iniText() {
        QString text;
        EXPECT_TRUE(TextDateiLesen(ProgrammIniDatei(), text));
        return text;
    }
};

// The value of an option as text, to compare whole tables.
QString wertText(const TOptionsEintrag& e) {
    // The entry yields a variant of pointers, and the lambda is instantiated for each pointer
    // type. Floating-point values become exact text, so even a difference in the last bit shows up
    // as a different string.
    return std::visit(
        [](auto* p) -> QString {
            using T = std::remove_pointer_t<decltype(p)>;
            // char16_t must be caught before the last branch, which would print the character's
            // code as a number. Bool and the integer types do end up there, bool as 0 or 1.
            if constexpr (std::is_same_v<T, QString>)
                return *p;
            else if constexpr (std::is_same_v<T, char16_t>)
                return QString(QChar(*p));
            else if constexpr (std::is_same_v<T, Extended>)
                return ExakterZahlText(*p, u'.');
            else if constexpr (std::is_same_v<T, double>)
                return ExakterZahlText(*p, u'.');
            else
                return QString::number(static_cast<long long>(*p));
        },
        e.ort());
}

// Changes an option to another value of its type.
void aendern(const TOptionsEintrag& e) {
    std::visit(
        [](auto* p) {
            using T = std::remove_pointer_t<decltype(p)>;
            // Bool needs its own branch: adding 3 and casting back gives true for both values, so
            // an option that is already true would stay unchanged. The text suffix brings a
            // non-ASCII letter and a semicolon into the file, and the third added to an Extended
            // has no finite binary form.
            if constexpr (std::is_same_v<T, bool>)
                *p = !*p;
            else if constexpr (std::is_same_v<T, QString>)
                *p += QStringLiteral("ä;x");
            else if constexpr (std::is_same_v<T, char16_t>)
                *p = u'A';
            else if constexpr (std::is_same_v<T, Extended>)
                *p += 1.0L / 3;
            else if constexpr (std::is_same_v<T, double>)
                *p += 1.25;
            else
                *p = static_cast<T>(*p + 3);
        },
        e.ort());
}

} // namespace

// With no file to read, DyndatenInit must supply every value checked here by itself. It only
// reads, so the INI file still does not exist at the end.
TEST_F(OptionenTest, OhneIniDateiGeltenDieVorgaben) {
    DyndatenInit();
    EXPECT_EQ(DezZahl, 6);
    EXPECT_EQ(QW3, 90);
    EXPECT_EQ(PRC2, 16711680);
    EXPECT_EQ(RandomStart, 644);
    EXPECT_EQ(AnalyseVorgabe->fPSchaetzVer, 9);
    // The level is held as Extended, where 0.9L differs from the double 0.9; only after the cast
    // are the two equal.
    EXPECT_EQ(static_cast<double>(AnalyseVorgabe->fSicherVor), 0.9);
    EXPECT_TRUE(AnalyseVorgabe->fBiasKorr);
    EXPECT_TRUE(StichEin->fT0nurAusf);
    EXPECT_EQ(ModellAuswahl.IVertVorgabe, 2);
    // The marks are probed at the edges of their blocks: 1 and 21 are set, 22 and 36 are clear, 37
    // is set again.
    EXPECT_EQ(ParaRech->fFuMark[1], 1);
    EXPECT_EQ(ParaRech->fFuMark[21], 1);
    EXPECT_EQ(ParaRech->fFuMark[22], 0);
    EXPECT_EQ(ParaRech->fFuMark[36], 0);
    EXPECT_EQ(ParaRech->fFuMark[37], 1);
    EXPECT_EQ(quellenArt, u'&');
    EXPECT_TRUE(Stichprobenfile.isEmpty());
    EXPECT_EQ(StichTempOrdner, HomeVerzeichnis());
    EXPECT_EQ(ProgrammOrdner, QCoreApplication::applicationDirPath() + u'/');
    EXPECT_EQ(LD_MERKMAL, QStringLiteral("LD-Merkmal: "));
    EXPECT_EQ(STU_proTag, 24.0);
    // Both period ends are yesterday, which passes the validity test.
    EXPECT_EQ(Analysestart, GesternDatumWert());
    EXPECT_EQ(Analyseende, GesternDatumWert());
    EXPECT_EQ(ProSTART, GesternKurzDatumText());
    EXPECT_EQ(FormatKopie.TwoDigitYearCenturyWindow, 50);
    EXPECT_FALSE(QFile::exists(ProgrammIniDatei()));
}

// Writes the defaults first and checks the keys, then changes the options, stores them, spoils the
// memory and restarts. What matches the snapshot afterwards can only have come through the file.
TEST_F(OptionenTest, EndeSchreibtVollstaendigUndZweiterStartLiestAllesZurueck) {
    DyndatenInit();
    ASSERT_TRUE(DyndatenEnde());
    {
        // Every written key of the table is in the file.
        TIniDatei ini(ProgrammIniDatei());
        // The table's keys may carry surrounding blanks, so they are trimmed before the lookup.
        // Entries without the write flag are skipped, as NqWahl below shows: it has no line in the
        // file.
        for (const TOptionsEintrag& e : OptionenTabelle()) {
            if (!e.schreiben) continue;
            EXPECT_TRUE(ini.ValueExists(e.sektion, e.schluessel.trimmed()))
                << e.schluessel.toStdString();
        }
        // The level is stored as a whole number of ten-thousandths: 0.9 * 10000 = 9000.
        EXPECT_EQ(ini.ReadString("Optionen", "Testsicherheit", {}), QStringLiteral("9000"));
        EXPECT_EQ(ini.ReadString("Optionen", "PROG_ALIAS", {}), QStringLiteral("durmex.exe"));
        EXPECT_EQ(ini.ReadString("Optionen", "FIT_Basis", {}), QStringLiteral("9"));
        EXPECT_EQ(ini.ReadString("Datenbankverweis", "ADOCursorTypeVorgabe", {}),
                  QStringLiteral("3"));
        EXPECT_FALSE(ini.ValueExists("Optionen", "NqWahl"));
    }

    // Change every option that is read and written, then store and start again.
    QTemporaryDir programmOrdner;
    // The blanket change can push options out of their permitted range, and reading would then
    // replace them. The assignments that follow therefore give the checked options values that
    // survive a read.
    for (const TOptionsEintrag& e : OptionenTabelle())
        if (e.lesen && e.schreiben) aendern(e);
    // The folder has to exist, because a stored program path that does not exist is replaced by
    // the application's own folder.
    ProgrammOrdner = programmOrdner.path() + u'/';
    Analysestart = DatumZeitInWert(QDate(2020, 2, 29), QTime(13, 14, 15));
    Analyseende = DatumZeitInWert(QDate(2021, 1, 2));
    ProSTART = QStringLiteral("01.02.2020");
    ProENDE = QStringLiteral("31.12.2021");
    AnalyseVorgabe->fSicherVor = 0.95L;
    AnalyseVorgabe->fPSchaetzVer = 2;
    // LaufMin must not exceed a non-zero LaufMax, or reading sets both to 0.
    LaufMin = 1.25;
    LaufMax = 50;
    MinimaleDownTime = 1.0L / 3;
    // The sample file name is kept on reading only together with source kind A, so the two are set
    // as a pair.
    quellenArt = u'A';
    Stichprobenfile = QStringLiteral("/daten/probe 1.txt");
    // Marks 22 to 36 are forced to 0 when read; a 1 left here by the blanket change would not come
    // back.
    for (Integer n = 22; n <= 36; ++n)
        ParaRech->fFuMark[n] = 0;
    ErgebnisAuswahlStandard();
    ErgebnisAuswahl[86] = 1;

    // The snapshot holds one text per table entry in table order, so the index alone links it to
    // the entry after the restart.
    std::vector<QString> vorher;
    for (const TOptionsEintrag& e : OptionenTabelle())
        vorher.push_back(wertText(e));
    ASSERT_TRUE(DyndatenEnde());
    // Numbers and dates are stored in German notation, with a decimal comma and day before month.
    EXPECT_TRUE(iniText().contains(QStringLiteral("\r\nLaufMin=1,25\r\n")));
    EXPECT_TRUE(iniText().contains(QStringLiteral("\r\nAnalysestart=29.02.2020 13:14:15\r\n")));

    // Change everything once more, so that only the reading can bring the values back.
    for (const TOptionsEintrag& e : OptionenTabelle())
        if (e.lesen && e.schreiben) aendern(e);
    neuStarten();
    // The restart builds the table anew, so equal size is a precondition for comparing by index.
    ASSERT_EQ(vorher.size(), OptionenTabelle().size());
    for (std::size_t i = 0; i < vorher.size(); ++i) {
        const TOptionsEintrag& e = OptionenTabelle()[i];
        // An option that is only read or only written cannot make the round trip.
        if (!e.lesen || !e.schreiben) continue;
        EXPECT_EQ(wertText(e), vorher[i]) << e.schluessel.toStdString();
    }
    EXPECT_EQ(MinimaleDownTime, 1.0L / 3); // all 64 bits, not just the double's digits
    // The default of 50 was raised by 3 in the blanket change, and the stored 53 has to reach the
    // format settings as well.
    EXPECT_EQ(FormatKopie.TwoDigitYearCenturyWindow, 53);
}

// The confidence level is written as ten-thousandths rounded with halves to even: 29/32 is
// 9062.5 (to the even 9062), 31/32 is 9687.5 (to 9688); both levels are exact in binary.
TEST_F(OptionenTest, SicherheitAlsZehntausendstelGerundet) {
    DyndatenInit();
    const struct {
        Extended stufe;
        const char* text;
    } faelle[] = {{29.0L / 32, "9062"}, {31.0L / 32, "9688"}};
    for (const auto& f : faelle) {
        AnalyseVorgabe->fSicherVor = f.stufe;
        ASSERT_TRUE(DyndatenEnde());
        // The reader is opened after each write, so it sees the level of the current round.
        TIniDatei ini(ProgrammIniDatei());
        EXPECT_EQ(ini.ReadString("Optionen", "Testsicherheit", {}), QString::fromLatin1(f.text));
    }
}

// Each case gives the lines of an INI file and a check of the globals after reading. Bad values
// are replaced or cut down silently rather than reported.
TEST_F(OptionenTest, GespeicherteWerteWerdenBeimLesenGeprueft) {
    struct Fall {
        const char* zeilen;
        std::function<void()> pruefen;
    };
    const std::vector<Fall> faelle = {
        {"Schaetzverfahren=4\r\n", [] { EXPECT_EQ(AnalyseVorgabe->fPSchaetzVer, 0); }},
        {"Schaetzverfahren=9\r\n", [] { EXPECT_EQ(AnalyseVorgabe->fPSchaetzVer, 9); }},
        {"Testsicherheit=9500\r\n",
         [] { EXPECT_DOUBLE_EQ(static_cast<double>(AnalyseVorgabe->fSicherVor), 0.95); }},
        // A level outside (0, 1) would make every bound meaningless: the default holds.
        {"Testsicherheit=20000\r\n",
         [] { EXPECT_DOUBLE_EQ(static_cast<double>(AnalyseVorgabe->fSicherVor), 0.9); }},
        {"RandomStart=70000\r\nZensierungsart=65537\r\nTwoDigitYearCenturyWindowVorgabe=65566\r\n",
         [] {
             // The stored numbers are reduced to 16 bits: 70000 - 65536 = 4464, 65537 becomes 1
             // and 65566 becomes 30.
             EXPECT_EQ(RandomStart, 4464);
             EXPECT_EQ(Zensierungsart, 1);
             EXPECT_EQ(TwoDigitYearCenturyWindowVorgabe, 30);
         }},
        {"LaufMin=100\r\nLaufMax=50\r\n",
         [] {
             // A lower limit above the upper one discards both. In the next case LaufMax is 0,
             // which is not compared, so LaufMin keeps its 100.
             EXPECT_EQ(LaufMin, 0);
             EXPECT_EQ(LaufMax, 0);
         }},
        {"LaufMin=100\r\nLaufMax=0\r\n",
         [] {
             EXPECT_EQ(LaufMin, 100);
             EXPECT_EQ(LaufMax, 0);
         }},
        {"V1=0\r\nV22=1\r\nV28=1\r\nV36=1\r\nV40=0\r\n",
         [] {
             // Marks 1 and 40 follow the file, while 22, 28 and 36 stay 0 although the file says
             // 1.
             EXPECT_EQ(ParaRech->fFuMark[1], 0);
             EXPECT_EQ(ParaRech->fFuMark[22], 0);
             EXPECT_EQ(ParaRech->fFuMark[28], 0);
             EXPECT_EQ(ParaRech->fFuMark[36], 0);
             EXPECT_EQ(ParaRech->fFuMark[40], 0);
         }},
        {"Datenquelle=\r\nStichprobenfile=a.txt\r\n",
         [] {
             EXPECT_EQ(quellenArt, u'&');
             EXPECT_TRUE(Stichprobenfile.isEmpty());
         }},
        {"Datenquelle=A\r\nStichprobenfile=a.txt\r\n",
         [] {
             EXPECT_EQ(quellenArt, u'A');
             EXPECT_EQ(Stichprobenfile, QStringLiteral("a.txt"));
         }},
        {"ProgrammPfad=/gibt/es/nicht/\r\n",
         [] { EXPECT_EQ(ProgrammOrdner, QCoreApplication::applicationDirPath() + u'/'); }},
        {"Analysestart=30.12.1899\r\nAnalyseende=01.01.2000\r\n",
         [] {
             // An unusable start becomes the present moment less 7300 days. The tolerance of 0.001
             // days, about 86 seconds, covers the time that passes between reading and checking.
             EXPECT_NEAR(Analysestart, JetztWert() - 7300, 1e-3);
             EXPECT_EQ(Analyseende, DatumZeitInWert(QDate(2000, 1, 1)));
         }},
        {"ProSTART=\r\nProENDE=kein Datum\r\n",
         [] {
             EXPECT_EQ(ProSTART, HeuteKurzDatumText());
             EXPECT_EQ(ProENDE, HeuteKurzDatumText());
         }},
        {"SystemProzentStellen=-2\r\nCurrencyString=DM\r\n",
         [] {
             EXPECT_EQ(SystemProzentStellen, 0);
             EXPECT_EQ(FormatKopie.CurrencyString, QStringLiteral("DM"));
         }},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.zeilen);
        // The restart still reads the previous case's file, and only then is the new one written
        // and read. An option without a fixed default can keep the earlier value, so a new case
        // should name in its lines the keys it checks.
        neuStarten();
        iniSchreiben(QString::fromUtf8(f.zeilen));
        DyndatenInit();
        f.pruefen();
    }
}

TEST_F(OptionenTest, SchreibenNachVorgabenUndNurGeschriebeneSchluessel) {
    // V22 is stored as 1 but read as 0, so the later write turns the line into V22=0.
    iniSchreiben(QStringLiteral("V22=1\r\nStiMinimum=5\r\nNqWahl=1\r\n"));
    DyndatenInit();
    EXPECT_EQ(StiMinimum, 1); // written only, never read back
    EXPECT_TRUE(NqWahl);
    AnalyseVorgabe->fSicherVor = 0.9L;
    KlassierungsWahl = false;
    ASSERT_TRUE(DyndatenEnde());
    const QString text = iniText();
    EXPECT_TRUE(text.contains(QStringLiteral("\r\nTestsicherheit=9000\r\n")));
    EXPECT_TRUE(text.contains(QStringLiteral("\r\nV22=0\r\n")));
    EXPECT_TRUE(
        text.contains(QStringLiteral("\r\nNqWahl=1\r\n"))); // the stored line stays as it was
    EXPECT_TRUE(text.contains(QStringLiteral("\r\nKlassierungsWahl=0\r\n")));
    EXPECT_TRUE(KlassierungsWahl); // set again after writing
}

// Options fall into two groups when their key is absent. DezZahl and fP3Sch fall back on their
// current value and so keep the change, whereas dopAnzeige and fPSchaetzVer return to a fixed
// default.
TEST_F(OptionenTest, ErneutesLesenOhneDateiAendertNurLiteraleVorgaben) {
    DyndatenInit();
    DezZahl = 3;
    DienstOptionen.dopAnzeige = false;
    AnalyseVorgabe->fPSchaetzVer = 1;
    AnalyseVorgabe->fP3Sch = 2;
    QFile::remove(ProgrammIniDatei());
    DyndatenInit();
    EXPECT_EQ(DezZahl, 3);
    EXPECT_EQ(AnalyseVorgabe->fP3Sch, 2);
    EXPECT_TRUE(DienstOptionen.dopAnzeige);
    EXPECT_EQ(AnalyseVorgabe->fPSchaetzVer, 9);
}

TEST_F(OptionenTest, ModellAuswahlUebertragenBehaeltOptionenImSpeicher) {
    iniSchreiben(QStringLiteral("Testsicherheit=9500\r\nV5=0\r\n"));
    DyndatenInit();
    // Changed only in memory since start-up: a run must not bring back the stored values.
    AnalyseVorgabe->fSicherVor = 0.8L;
    ParaRech->fFuMark[5] = 1;
    ParaRech->fFuMark[28] = 1;
    Ve_in_pro = false;
    TModellMarken marken{};
    // With true the marks go from ParaRech into the array, with false from the array into
    // ParaRech. Mark 28 passes as 1 here, since the forcing to 0 belongs to reading the file.
    ModellAuswahlUebertragen(marken, true);
    EXPECT_EQ(static_cast<double>(AnalyseVorgabe->fSicherVor), static_cast<double>(0.8L));
    EXPECT_FALSE(Ve_in_pro);
    EXPECT_EQ(marken[5], 1);
    EXPECT_EQ(marken[28], 1);

    marken.fill(0);
    marken[0] = 7;
    marken[3] = 1;
    ParaRech->fFuMark[0] = 2;
    ModellAuswahlUebertragen(marken, false);
    EXPECT_EQ(ParaRech->fFuMark[3], 1);
    EXPECT_EQ(ParaRech->fFuMark[5], 0);
    EXPECT_EQ(ParaRech->fFuMark[0], 2); // entry 0 is not taken from the array ...
    EXPECT_EQ(marken[0], 2);            // ... but copied back
}

TEST_F(OptionenTest, KenngroessenAuswahlInEigenerDatei) {
    QTemporaryDir dir;
    const QString datei = dir.filePath(QStringLiteral("auswahl.ini"));
    ErgebnisAuswahlStandard();
    ErgebnisAuswahl[-7] = 0;
    ErgebnisAuswahl[86] = 1;
    ASSERT_TRUE(KenngroessenAuswahlSichern(u'W', datei));
    TIniDatei ini(datei);
    // The indices run from -7 to 86 with 0 included, which makes 86 + 7 + 1 = 94 keys.
    EXPECT_EQ(ini.ReadSection("Optionen").size(), 94);
    EXPECT_EQ(ini.ReadSection("Optionen").first(), QStringLiteral("DEWE-7"));
    EXPECT_EQ(ini.ReadString("Optionen", "DEWE-7", {}), QStringLiteral("0"));
    EXPECT_EQ(ini.ReadString("Optionen", "DEWE40", {}), QStringLiteral("1"));
    // Clearing everything first ensures that a 1 found after reading comes from the file.
    ErgebnisAuswahl.fill(0);
    ASSERT_TRUE(KenngroessenAuswahlSichern(u'R', datei));
    EXPECT_EQ(ErgebnisAuswahl[-7], 0);
    EXPECT_EQ(ErgebnisAuswahl[-6], 1);
    EXPECT_EQ(ErgebnisAuswahl[41], 0);
    EXPECT_EQ(ErgebnisAuswahl[86], 1);
    // A file that cannot be written is reported, not passed over.
    EXPECT_FALSE(KenngroessenAuswahlSichern(u'W', dir.filePath(QStringLiteral("fehlt/x.ini"))));
}

// Start and end are judged separately: zero, negative, NaN and far-future values are replaced, the
// start by now less 7300 days and the end by now. An end equal to now is still valid, and 1e-41
// counts as no date.
TEST_F(OptionenTest, UngueltigerAnalysezeitraumWirdErsetzt) {
    const double jetzt = JetztWert();
    struct Fall {
        double start, ende;
        bool startErsetzt, endeErsetzt;
    };
    for (const Fall& f :
         {Fall{0, jetzt - 1, true, false}, Fall{-5, jetzt, true, false},
          Fall{2.5 * jetzt, 1e-41, true, true}, Fall{std::nan(""), 45000, true, false},
          Fall{40000, 3 * jetzt, false, true}}) {
        Analysestart = f.start;
        Analyseende = f.ende;
        AnalysezeitraumKorrigieren();
        if (f.startErsetzt)
            EXPECT_NEAR(Analysestart, jetzt - 7300, 1e-3) << f.start;
        else
            EXPECT_EQ(Analysestart, f.start);
        // Kept values are compared exactly. That works because NaN, which is unequal even to
        // itself, occurs only where a replacement is expected.
        if (f.endeErsetzt)
            EXPECT_NEAR(Analyseende, jetzt, 1e-3) << f.ende;
        else
            EXPECT_EQ(Analyseende, f.ende);
    }
}
