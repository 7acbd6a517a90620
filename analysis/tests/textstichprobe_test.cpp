// Sample text files: the check, the reading with groups, limits and thinning, and the round
// trip through the writer.

#include "analyse_fixture.h"

#include "analyseobjekte.h"
#include "dynmatrix.h"
#include "matrixspalte.h"
#include "meldung.h"
#include "schaetzschalter.h"
#include "stichprobendienste.h"
#include "stichprobeneingabe.h"
#include "stichprobenwahl.h"
#include "stichvorgaben.h"
#include "testdatentraeger.h"
#include "textcodec.h"
#include "textstichprobe.h"

#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <vector>

namespace {

// Writes small sample files, reads them into the shared matrix and checks columns, counters,
// status and messages. A file has three header lines, a line with the censoring kind and then
// values, optionally as value:count, with # between the groups. The helper Datei writes the lines
// and points the global Stichprobenfile at them, which is where TextStichprobeEinlesen looks;
// tests that build their bytes themselves set that global on their own. Column 1 takes the
// failures, column 2 the right-censored and column 3 the left-censored values. A failed reading
// must leave '&' as the source.
class TextStichprobeTest : public AnalyseTest {
protected:
    // The answer is set after the base class has done its setup, so that nothing there can
    // overwrite it.
    void SetUp() override {
        AnalyseTest::SetUp();
        antwort = MeldungsErgebnis::Ja;
    }
    // Writes the lines as a sample file and makes it the current sample file.
    QString Datei(const QStringList& zeilen, const QString& name = QStringLiteral("s.txt")) {
        // A second call with the same name replaces the file. The write is checked with EXPECT
        // because gtest's fatal ASSERT macros cannot be used in a function that returns a value.
        const QString pfad = ordner.filePath(name);
        EXPECT_TRUE(TextDateiZeilenSchreiben(pfad, zeilen));
        Stichprobenfile = pfad;
        return pfad;
    }
};

TEST_F(TextStichprobeTest, CountsAndGroupsFillTheirColumns) {
    // Kind 2 has failures and left-censored values only. The group after the single # therefore
    // goes to column 3, not to column 2, and 5:3 stands for three failures at 5.
    Datei({"Name", "Kommentar", "h", "2", "5:3", "#", "7", "9"});
    ASSERT_TRUE(TextStichprobeEinlesen(false));
    EXPECT_EQ(MatrixSpalte(1), (std::vector<Extended>{5, 5, 5}));
    EXPECT_EQ(MatrixSpalte(3), (std::vector<Extended>{7, 9}));
    EXPECT_EQ(AktZensArt, 2);
    EXPECT_EQ(DatenmatrixArt, u'A');
    EXPECT_EQ(AktStichKopf.KNam, QStringLiteral("Name"));
    EXPECT_TRUE(StichDatenGeladen);
}

// A valid sample file above the bound (its values padded out sparsely to the size) is refused
// before it is read, with its name and size; the preview says the same.
TEST_F(TextStichprobeTest, AFileAboveTheBoundIsRefusedByNameAndSize) {
    const QString pfad =
        Datei({"Name", "Kommentar", "h", "0", "5", "7"}, QStringLiteral("gross.txt"));
    // The first size is one byte above the bound, the smallest that must be refused; the second is
    // 300 MiB, or 314,572,800 bytes.
    for (const qint64 groesse : {StichprobenDateiGroesstens + 1, qint64(300) << 20}) {
        boxen.clear();
        {
            // The block closes the file before the reader opens it. Resizing extends the file
            // behind its valid lines, so size is the only thing wrong with it.
            QFile f(pfad);
            ASSERT_TRUE(f.open(QIODevice::ReadWrite));
            ASSERT_TRUE(f.resize(groesse));
        }
        const QString erwartet = pfad + QStringLiteral(" ist mit ") + QString::number(groesse);
        EXPECT_FALSE(TextStichprobeEinlesen(false));
        EXPECT_EQ(RechenStatus, 17);
        ASSERT_EQ(boxen.size(), 1);
        EXPECT_TRUE(boxen[0].contains(erwartet)) << boxen[0].toStdString();
        EXPECT_TRUE(StichprobenVorschau(pfad, false).value(0).contains(erwartet));
    }
}

TEST_F(TextStichprobeTest, TheCheckRefusesABadCensoringKindAndSixUnreadableCounts) {
    EXPECT_FALSE(StichprobendateiGueltig(Datei({"a", "b", "c", "x", "1", "2"})));
    ASSERT_EQ(boxen.size(), 1);
    EXPECT_FALSE(TextStichprobeEinlesen(false));
    EXPECT_EQ(DatenmatrixArt, u'&');
    EXPECT_EQ(RechenStatus, 17);
    // Index 0 is the message of the check itself, which was already the only one before the
    // reading was tried.
    EXPECT_TRUE(boxen[0].startsWith(QStringLiteral("Ungültige Zensierungsart in \r\n")));

    QStringList sechs{"a", "b", "c", "0"};
    for (int i = 0; i < 6; ++i)
        sechs << QStringLiteral("5:x");
    EXPECT_FALSE(StichprobendateiGueltig(Datei(sechs)));
    EXPECT_TRUE(boxen.last().endsWith(QStringLiteral("ist kein gültiger Integerwert")));
    // Index 9 is the last of the six counts, after four header lines and five more values. Making
    // it readable leaves five bad counts, the largest number shown to pass, while six are refused.
    sechs[9] = QStringLiteral("5:2");
    EXPECT_TRUE(StichprobendateiGueltig(Datei(sechs))) << "five unreadable counts pass";
}

TEST_F(TextStichprobeTest, CountsThatAreNoSmallWholeNumberMakeTheValueInvalid) {
    // The counts 3.5, 0, -1 and 1e20 each drop their whole line, rather than being rounded or
    // taken as 1. What remains is 7 once and 8 twice.
    Datei({"a", "b", "c", "0", "5:3.5", "5:0", "5:-1", "5:1e20", "7", "8:2"});
    ASSERT_TRUE(TextStichprobeEinlesen(false));
    EXPECT_EQ(MatrixSpalte(1), (std::vector<Extended>{7, 8, 8}));
}

TEST_F(TextStichprobeTest, APresetMinimumDropsSmallerValuesSilently) {
    // The minimum is inclusive: 9.5 goes and 10 stays. No message may appear, since leaving out
    // values below a preset limit is not an error of the file.
    LaufMin = 10;
    Datei({"a", "b", "c", "0", "9.5", "10", "12", "20"});
    ASSERT_TRUE(TextStichprobeEinlesen(false));
    EXPECT_EQ(MatrixSpalte(1), (std::vector<Extended>{10, 12, 20}));
    EXPECT_TRUE(boxen.isEmpty());
}

TEST_F(TextStichprobeTest, HugeCountsAreThinnedSoThatSingleValuesStay) {
    // The total is 10,000,000 + 10 = 10,000,010, just above the limit of 10,000,000, so the
    // divisor is 10 and 1,000,001 values stay. Counting runs on across the lines: the last kept
    // position is 10,000,010, which is the tenth of the single 2s.
    QStringList zeilen{"a", "b", "c", "0", "1.5:10000000"};
    for (int i = 0; i < 10; ++i)
        zeilen << QStringLiteral("2");
    Datei(zeilen);
    ASSERT_TRUE(TextStichprobeEinlesen(false));
    EXPECT_EQ(StichReduktionsTeiler, 10);
    EXPECT_EQ(StichUmfangVorReduktion, 10000010);
    EXPECT_EQ(AnzahlAusfaelle, 1000001);
    EXPECT_EQ(DatenMatrixLesen(1, 1000001), 2) << "the ten single values keep one of them";
}

// The size is divided by 10 and rounded, halves to even, until it is at most 10,000,000; each
// step rounds the size the step before left. 100,000,005 / 10 = 10,000,000.5 -> 10,000,000: one
// division. 100,000,015 / 10 = 10,000,001.5 -> 10,000,002: two. 1,000,000,051 / 10 =
// 100,000,005.1 -> 100,000,005, / 10 = 10,000,000.5 -> 10,000,000: two (though
// 1,000,000,051 / 100 would round to 10,000,001).
TEST_F(TextStichprobeTest, TheThinningDivisorRoundsTheSizeStepByStep) {
    // More cases traced: 100,000,006 / 10 = 10,000,000.6 rounds to 10,000,001, still too large, so
    // the divisor becomes 100. 1,000,000,150 gives 100,000,015, then 10,000,002, then 1,000,000,
    // which takes three divisions and makes 1000. Exactly 10,000,000 is within the limit and keeps
    // divisor 1.
    const std::pair<Int64, Int64> faelle[] = {
        {10000000, 1},     {10000010, 10},     {100000000, 10},       {100000005, 10},
        {100000006, 100},  {100000015, 100},   {1000000051, 100},     {1000000050, 100},
        {1000000150, 1000}};
    for (const auto& [umfang, teiler] : faelle)
        EXPECT_EQ(StichReduktionsTeilerFuer(umfang), teiler) << umfang;
}

TEST_F(TextStichprobeTest, WrittenSamplesReadBackWithHeaderKindAndValues) {
    // One case for each censoring kind. With kind 3 the right-censored group comes before the
    // left-censored one, and both need their own separator.
    const struct {
        int art;
        QStringList werte;
    } faelle[] = {{0, {"1", "2", "3"}},
                  {1, {"1", "2", "#", "3", "4"}},
                  {2, {"1", "2", "#", "0.5"}},
                  {3, {"1", "2", "#", "3", "#", "0.5"}}};
    for (const auto& f : faelle) {
        Datei(QStringList{"Bank", "Lauf", "Stunden", QString::number(f.art)} + f.werte);
        ASSERT_TRUE(TextStichprobeEinlesen(false)) << f.art;
        // The columns are copied before the sample is saved, because the second reading fills the
        // same matrix again.
        const std::vector<Extended> a = MatrixSpalte(1), r = MatrixSpalte(2), l = MatrixSpalte(3);
        const QString kopie = ordner.filePath(QStringLiteral("kopie.txt"));
        Stichprobenfile = kopie;
        ASSERT_TRUE(StichprobeSpeichern(true));
        // The header is emptied between writing and reading. Otherwise the old texts would still
        // be there, and the comparison would pass even if the file had lost them.
        AktStichKopf = Kanal_Head{};
        ASSERT_TRUE(TextStichprobeEinlesen(false)) << f.art;
        EXPECT_EQ(AktStichKopf.KNam, QStringLiteral("Bank"));
        EXPECT_EQ(AktStichKopf.Komm, QStringLiteral("Lauf"));
        EXPECT_EQ(AktStichKopf.Dimension, QStringLiteral("Stunden"));
        EXPECT_EQ(AktZensArt, f.art);
        EXPECT_EQ(MatrixSpalte(1), a) << f.art;
        EXPECT_EQ(MatrixSpalte(2), r) << f.art;
        EXPECT_EQ(MatrixSpalte(3), l) << f.art;
    }
}

TEST_F(TextStichprobeTest, ValuesAreConvertedToTheSampleUnitWhileReading) {
    EinheitUmrechnen = true;
    EinheitFaktor = 24;
    Datei({"a", "b", "Tage", "0", "1", "2.5"});
    const bool gelesen = TextStichprobeEinlesen(false);
    // The conversion is global, so it is switched off before the first assertion that could leave
    // the test. The result of the reading is kept in a variable for that reason. Expected are 1 *
    // 24 = 24 and 2.5 * 24 = 60.
    EinheitUmrechnen = false;
    EinheitFaktor = 1;
    ASSERT_TRUE(gelesen);
    EXPECT_EQ(MatrixSpalte(1), (std::vector<Extended>{24, 60}));
}

// Files that are no sample, or whose values cannot all be taken: the reading fails or skips
// the bad lines, never crashes, and a failed reading leaves the matrix empty with source '&'.
TEST_F(TextStichprobeTest, BadInputFailsCleanlyOrSkipsTheBadLines) {
    QByteArray binaer;
    // The step 37 is odd, so the bytes run through all 256 values before repeating; 4096 bytes
    // hold each of them 16 times, zero bytes and control characters included.
    for (int i = 0; i < 4096; ++i)
        binaer.append(static_cast<char>((i * 37 + 11) % 256));
    const QString megazeile = QString(1 << 20, u'7');
    // Each case states whether the reading succeeds and what column 1 then holds. Bad lines alone
    // do not fail a file as long as usable values remain; with none left, the reading fails and
    // the column must be empty. 1e99999 is beyond even an 80-bit extended, whose largest value is
    // about 1.19e4932.
    const struct {
        const char* fall;
        QStringList zeilen;
        bool gelesen;
        std::vector<Extended> werte;
    } faelle[] = {
        {"binary", {}, false, {}},
        {"megabyte number", {"a", "b", "c", "0", megazeile}, false, {}},
        {"megabyte junk line", {"a", "b", "c", "0", QString(1 << 20, u'x'), "4", "5"}, true,
         {4, 5}},
        {"count 1e12", {"a", "b", "c", "0", "5:1e12", "6", "7"}, true, {6, 7}},
        {"count -3", {"a", "b", "c", "0", "5:-3", "6", "7"}, true, {6, 7}},
        {"nan and inf", {"a", "b", "c", "0", "nan", "inf", "1e99999", "6", "7"}, true, {6, 7}},
        {"only bad values", {"a", "b", "c", "0", "nan", "5:0"}, false, {}},
    };
    for (const auto& f : faelle) {
        // An empty list of lines marks the binary case, whose bytes are written directly because
        // the line writer deals in text.
        if (f.zeilen.isEmpty()) {
            QFile d(ordner.filePath(QStringLiteral("bin.dat")));
            ASSERT_TRUE(d.open(QIODevice::WriteOnly));
            d.write(binaer);
            d.close();
            Stichprobenfile = d.fileName();
        } else {
            Datei(f.zeilen);
        }
        EXPECT_EQ(TextStichprobeEinlesen(false), f.gelesen) << f.fall;
        EXPECT_EQ(MatrixSpalte(1), f.werte) << f.fall;
        if (!f.gelesen) {
            EXPECT_EQ(DatenmatrixArt, u'&') << f.fall;
            EXPECT_NE(RechenStatus, 0) << f.fall;
            EXPECT_FALSE(StichDatenGeladen) << f.fall;
        }
    }
}

// The check decodes a file as the reader does: UTF-16 and UTF-32, with or without BOM, read.
TEST_F(TextStichprobeTest, UnicodeFilesAreCheckedAndReadAlike) {
    // The ü shows whether the decoding was right, since plain ASCII letters would survive several
    // wrong ones. Kind 1 puts the 5 twice into column 1 and the 7 into column 2.
    const QString text = QStringLiteral("Prüfstand\r\nLauf\r\nh\r\n1\r\n5:2\r\n#\r\n7\r\n");
    const struct {
        const char* fall;
        QStringConverter::Encoding kodierung;
        bool bom;
    } faelle[] = {{"UTF-16LE mit BOM", QStringConverter::Utf16LE, true},
                  {"UTF-16BE mit BOM", QStringConverter::Utf16BE, true},
                  {"UTF-16LE ohne BOM", QStringConverter::Utf16LE, false},
                  {"UTF-32LE mit BOM", QStringConverter::Utf32LE, true},
                  {"UTF-8 mit BOM", QStringConverter::Utf8, true}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        // Without the mark the encoder writes only the text, so the reader has to recognise
        // UTF-16LE from the content.
        QStringEncoder kodierer(f.kodierung, f.bom ? QStringConverter::Flag::WriteBom
                                                   : QStringConverter::Flag::Default);
        const QString pfad = ordner.filePath(QStringLiteral("u.txt"));
        ASSERT_TRUE(TestDateiAnlegen(pfad, kodierer.encode(text)));
        Stichprobenfile = pfad;
        ASSERT_TRUE(TextStichprobeEinlesen(false)) << boxen.join(u'|').toStdString();
        EXPECT_EQ(AktStichKopf.KNam, QStringLiteral("Prüfstand"));
        EXPECT_EQ(MatrixSpalte(1), (std::vector<Extended>{5, 5}));
        EXPECT_EQ(MatrixSpalte(2), (std::vector<Extended>{7}));
    }
    EXPECT_TRUE(boxen.isEmpty());
}

// Files that end before a value line are refused with a message that names the file and why.
TEST_F(TextStichprobeTest, FilesWithoutValuesAreRefusedWithTheFileAndTheReason) {
    // The binary case with zero bytes is given its length of 12, because a QByteArray built from a
    // plain literal would end at the first zero. In the last case the line after the kind is
    // blank, and a blank line does not count as a value.
    const struct {
        const char* fall;
        QByteArray inhalt;
        const char* grund;
    } faelle[] = {
        {"leer", "", "ist leer"},
        {"nur CR", "\r", "ist leer"},
        {"drei Zeilen", "a\r\nb\r\nc\r\n", "endet vor der Zensierungsart"},
        {"binär", "\x89PNG\x01\x02\xff\x07", "endet vor der Zensierungsart"},
        {"binär mit Nullen", QByteArray("\x89\x00PNG\x00\x00\x01\x02\xff\x00\x07", 12), ""},
        {"nur Kopf", "a\r\nb\r\nc\r\n0\r\n\r\n", "enthält keinen Wert"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        boxen.clear();
        const QString pfad = ordner.filePath(QStringLiteral("k.txt"));
        ASSERT_TRUE(TestDateiAnlegen(pfad, f.inhalt));
        Stichprobenfile = pfad;
        EXPECT_FALSE(TextStichprobeEinlesen(false));
        EXPECT_EQ(RechenStatus, 17);
        // One refusal gives exactly one message, so the check and the reader must not both report
        // the same file.
        ASSERT_EQ(boxen.size(), 1);
        EXPECT_TRUE(boxen[0].contains(pfad)) << boxen[0].toStdString();
        EXPECT_TRUE(boxen[0].contains(QString::fromUtf8(f.grund))) << boxen[0].toStdString();
    }
}

TEST_F(TextStichprobeTest, LinesEndedByCarriageReturnsAloneAreRead) {
    const QString pfad = ordner.filePath(QStringLiteral("cr.txt"));
    // The bytes are written directly so that the line writer cannot put its own line ends in.
    // Unless a lone carriage return ends a line, the whole file would be a single line without a
    // kind.
    ASSERT_TRUE(TestDateiAnlegen(pfad, "a\rb\rc\r0\r4\r5\r"));
    Stichprobenfile = pfad;
    ASSERT_TRUE(TextStichprobeEinlesen(false));
    EXPECT_EQ(MatrixSpalte(1), (std::vector<Extended>{4, 5}));
}

TEST_F(TextStichprobeTest, NanAndInfinityAreCountedAmongTheInvalidValues) {
    Datei({"a", "b", "c", "0", "nan", "-Inf", "infinity:2", "x", "6", "7", "// Kommentar"});
    ASSERT_TRUE(TextStichprobeEinlesen(false));
    EXPECT_EQ(MatrixSpalte(1), (std::vector<Extended>{6, 7}));
    ASSERT_EQ(boxen.size(), 1);
    EXPECT_TRUE(boxen[0].startsWith(QStringLiteral("Anzahl fehlerhafter Werte")));
    // The total is 3 although nan, -Inf, infinity:2, x and the comment line all yield no value.
    // Not every skipped line is therefore counted as faulty.
    EXPECT_TRUE(boxen[0].endsWith(QStringLiteral(" : \r\n3"))) << boxen[0].toStdString();
}

TEST_F(TextStichprobeTest, SavingOnAFullOrReadOnlyDiskShowsTheErrorAndKeepsTheOldFile) {
    // With 2,000 values, the file to be saved comes to roughly 11 KB, far more than the short old
    // file it is to replace.
    QStringList zeilen{"Bank", "Lauf", "h", "0"};
    for (int i = 1; i <= 2000; ++i)
        zeilen << QString::number(i);
    Datei(zeilen);
    ASSERT_TRUE(TextStichprobeEinlesen(false));
    // The callback makes one attempt at saving to the path it is given. It clears the messages
    // first, so that the error text handed back belongs to this attempt alone.
    SchreibStoerungenPruefen(QStringLiteral("alt.txt"), "alte Stichprobe\r\n",
                             [this](const QString& pfad, QString& fehler) {
                                 boxen.clear();
                                 Stichprobenfile = pfad;
                                 const bool ok = StichprobeSpeichern(true);
                                 fehler = boxen.join(u'|');
                                 return ok;
                             });
    SichereDateiGrenzeSetzen(-1);
}

TEST_F(TextStichprobeTest, TotalsBeyondTheMatrixAreThinnedNotStored) {
    // Three groups of 10^8 values: a count pass finds 3·10^8, every 100th running value stays.
    Datei({"a", "b", "c", "0", "2:100000000", "3:100000000", "9:100000000"});
    ASSERT_TRUE(TextStichprobeEinlesen(false));
    // The size goes from 300,000,000 to 30,000,000 and then to 3,000,000, two divisions and so
    // divisor 100. The last kept position is 300,000,000, the end of the third group, hence the 9.
    EXPECT_EQ(StichReduktionsTeiler, 100);
    EXPECT_EQ(AnzahlAusfaelle, 3000000);
    EXPECT_EQ(DatenMatrixLesen(1, 3000000), 9);
}

} // namespace
