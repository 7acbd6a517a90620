/*
 * Runs TIniDatei against files in temporary folders and compares both the values read and the
 * exact text left on disk. Outside a batch each write is saved at once, so a second instance or
 * another process on the same path sees it. Saving merges the instance's own changes into the
 * current file instead of writing back its older copy. Files that are too large or damaged make
 * reads return the default and writes return false, with one message per file. The tests for that
 * replace the global message window and clear the record of reported files before and after.
 */
#include "inidatei.h"
#include "meldung.h"
#include "textcodec.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(IniDatei, SchreibtSofortUndLiestOhneGrossKlein) {
    QTemporaryDir dir;
    const QString pfad = dir.filePath(QStringLiteral("p.INI"));
    {
        // The inner block ends this instance before the file is opened again, so the values below
        // come from disk and not from its memory.
        TIniDatei ini(pfad);
        EXPECT_EQ(ini.ReadInteger("Optionen", "Fehlt", 7), 7);
        EXPECT_TRUE(ini.WriteBool("Optionen", "Schalter", true));
        // The section is found despite the lower-case name, and the file keeps the spelling it was
        // first written with.
        EXPECT_TRUE(ini.WriteInteger("optionen", "Zahl", -12));
        // The value contains an equals sign itself, so a line may be split only at its first one.
        EXPECT_TRUE(ini.WriteString("Andere", "Text", QStringLiteral("Grüße = ja")));
    }
    TIniDatei ini(pfad);
    EXPECT_TRUE(ini.ReadBool("OPTIONEN", "schalter", false));
    EXPECT_EQ(ini.ReadInteger("Optionen", "ZAHL", 0), -12);
    EXPECT_EQ(ini.ReadString("Andere", "Text", {}), QStringLiteral("Grüße = ja"));
    EXPECT_EQ(ini.ReadSection("Optionen"), (QStringList{"Schalter", "Zahl"}));
    QString text;
    ASSERT_TRUE(TextDateiLesen(pfad, text));
    EXPECT_EQ(text, QStringLiteral("[Optionen]\r\nSchalter=1\r\nZahl=-12\r\n[Andere]\r\nText=Grüße = ja\r\n"));
}

TEST(IniDatei, BoolUndZahlenToleranz) {
    QTemporaryDir dir;
    const QString pfad = dir.filePath(QStringLiteral("b.ini"));
    ASSERT_TRUE(TextDateiSchreiben(pfad, QStringLiteral("; Kommentar\r\n[S]\r\nA=2\r\nB=x\r\nC=$10\r\n\r\n[T]\r\nD=0\r\n")));
    TIniDatei ini(pfad);
    // Any number but 0 counts as true, so A=2 does. "x" is no number and gives the default, which
    // is true here, and D=0 overrides its default. $10 is hexadecimal for 16.
    EXPECT_TRUE(ini.ReadBool("S", "A", false));
    EXPECT_TRUE(ini.ReadBool("S", "B", true));
    EXPECT_FALSE(ini.ReadBool("T", "D", true));
    EXPECT_EQ(ini.ReadInteger("S", "C", 0), 16);
    // A new key goes to the end of its section, before the blank line; comments stay.
    ini.WriteString("S", "E", "5");
    ini.DeleteKey("S", "B");
    // Erasing the section takes its header and its keys, but the blank line above the header
    // belongs to [S] and stays.
    ini.EraseSection("T");
    QString text;
    ASSERT_TRUE(TextDateiLesen(pfad, text));
    EXPECT_EQ(text, QStringLiteral("; Kommentar\r\n[S]\r\nA=2\r\nC=$10\r\nE=5\r\n\r\n"));
}

TEST(IniDatei, StapelSpeichertEinmal) {
    QTemporaryDir dir;
    const QString pfad = dir.filePath(QStringLiteral("s.ini"));
    TIniDatei ini(pfad);
    // Between BatchBeginn and BatchEnde changes stay in memory, so the file does not exist yet.
    // BatchEnde saves and returns whether that worked.
    ini.BatchBeginn();
    ini.WriteInteger("S", "A", 1);
    EXPECT_FALSE(QFile::exists(pfad));
    EXPECT_TRUE(ini.BatchEnde());
    EXPECT_EQ(TIniDatei(pfad).ReadInteger("S", "A", 0), 1);
}

TEST(IniDatei, GanzzahlTexte) {
    struct Fall {
        const char* text;
        bool ok;
        qint64 wert;
    };
    // Surrounding blanks are allowed, and both "$" and "0x" introduce hex digits. $FFFFFFFF must
    // give 4294967295 and not -1, hence the 64-bit result. A lone "$" or trailing letters make the
    // whole text invalid.
    const Fall faelle[] = {
        {" 42 ", true, 42},  {"-7", true, -7},    {"$1F", true, 31},
        {"0xff", true, 255}, {"0XFF", true, 255}, {"$FFFFFFFF", true, 0xFFFFFFFFLL},
        {"", false, 0},      {"12a", false, 0},   {"$", false, 0}};
    for (const Fall& f : faelle) {
        qint64 wert = 0;
        EXPECT_EQ(GanzzahlTextLesen(QString::fromLatin1(f.text), wert), f.ok) << f.text;
        if (f.ok) {
            EXPECT_EQ(wert, f.wert) << f.text;
        }
    }
    // An INI integer outside the int range is no integer: the default comes back.
    QTemporaryDir dir;
    TIniDatei ini(dir.filePath(QStringLiteral("g.INI")));
    // 4294967295 is above the int maximum of 2147483647. Cutting it down would give -1, so the
    // default 3 proves that the range is checked.
    ASSERT_TRUE(ini.WriteString("S", "Gross", QStringLiteral("$FFFFFFFF")));
    EXPECT_EQ(ini.ReadInteger("S", "Gross", 3), 3);
}

// Two programs writing one file lose none of each other's keys: every save locks the file,
// reads it again and applies its own changes.
TEST(IniDatei, ZweiProgrammeVerlierenKeineSchluessel) {
    QTemporaryDir dir;
    const QString pfad = dir.filePath(QStringLiteral("geteilt.ini"));
    QProcess a, b;
    // Each helper process gets the file, its own key letter and the number of keys. Both run at
    // the same time on one section, so a save that wrote back an old copy would lose keys of the
    // other, and fewer than 600 would remain.
    a.start(QStringLiteral(INISCHREIBER), {pfad, QStringLiteral("A"), QStringLiteral("300")});
    b.start(QStringLiteral(INISCHREIBER), {pfad, QStringLiteral("B"), QStringLiteral("300")});
    for (QProcess* p : {&a, &b}) {
        ASSERT_TRUE(p->waitForFinished(60000));
        EXPECT_EQ(p->exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(p->exitCode(), 0) << "every save reported success";
    }
    const TIniDatei ini(pfad);
    EXPECT_EQ(ini.ReadSection("Optionen").size(), 600);
    for (int i = 0; i < 300; ++i) {
        EXPECT_EQ(ini.ReadInteger("Optionen", "A" + QString::number(i), -1), i);
        EXPECT_EQ(ini.ReadInteger("Optionen", "B" + QString::number(i), -1), i);
    }
    // The lock file must be gone after the last save, or it could stand in the way of the next
    // program.
    EXPECT_FALSE(QFileInfo::exists(pfad + ".lock"));
}

// A deletion and a write of another copy both survive; a section given twice reads as one,
// the first of a repeated key counting, and is saved once.
TEST(IniDatei, AenderungenAnderenStandsUndDoppelteSektionen) {
    QTemporaryDir dir;
    const QString pfad = dir.filePath(QStringLiteral("d.ini"));
    ASSERT_TRUE(TextDateiSchreiben(
        pfad, QStringLiteral("[S]\r\nA=1\r\n[T]\r\nX=0\r\n[s]\r\nB=2\r\nA=9\r\n")));
    // Both instances are opened before either of them changes anything. When "zweite" saves C, it
    // must not bring back the key X that "erste" has deleted meanwhile.
    TIniDatei erste(pfad), zweite(pfad);
    EXPECT_EQ(erste.ReadSections(), (QStringList{"S", "T"}));
    EXPECT_EQ(erste.ReadString("S", "B", {}), QStringLiteral("2"));
    EXPECT_EQ(erste.ReadString("S", "A", {}), QStringLiteral("1"));
    EXPECT_TRUE(erste.DeleteKey("T", "X"));
    EXPECT_TRUE(zweite.WriteString("S", "C", "3"));
    QString text;
    ASSERT_TRUE(TextDateiLesen(pfad, text));
    // The second [s] has been merged into [S]: B moves up, and the repeated A=9 is dropped because
    // A=1 came first. [T] stays as an empty section.
    EXPECT_EQ(text, QStringLiteral("[S]\r\nA=1\r\nB=2\r\nC=3\r\n[T]\r\n"));
}

// Lookups stay right after keys and sections are deleted and written again; new keys go
// before a section's trailing blank lines; case is ignored beyond ASCII.
TEST(IniDatei, SuchenNachLoeschenUndNeuSchreiben) {
    QTemporaryDir dir;
    const QString pfad = dir.filePath(QStringLiteral("l.ini"));
    ASSERT_TRUE(TextDateiSchreiben(
        pfad, QStringLiteral("[S]\r\nA=1\r\n; Notiz\r\nB=2\r\nC=3\r\n\r\n[Größe]\r\nÄ=4\r\n"
                             "[T]\r\nX=0\r\n")));
    TIniDatei ini(pfad);
    EXPECT_EQ(ini.ReadString("GRÖSSE", "ä", {}), QString()) << "no folding of ß to SS";
    EXPECT_EQ(ini.ReadString("GRÖßE", "ä", {}), QStringLiteral("4"));
    // Removing B moves the following lines up. The next reads check that C is still found at its
    // new place and that B is really gone.
    EXPECT_TRUE(ini.DeleteKey("s", "b"));
    EXPECT_EQ(ini.ReadString("S", "C", {}), QStringLiteral("3"));
    EXPECT_FALSE(ini.ValueExists("S", "B"));
    EXPECT_TRUE(ini.WriteString("S", "D", "5"));
    // Writing "c" replaces the value of the existing C in its line and keeps the capital letter,
    // while the new key D goes in before the blank line.
    EXPECT_TRUE(ini.WriteString("S", "c", "6"));
    // The erased section stood between the other two, so [T] moves up. Written again, it is a new
    // section and goes to the end of the file.
    EXPECT_TRUE(ini.EraseSection("größe"));
    EXPECT_EQ(ini.ReadString("T", "X", {}), QStringLiteral("0"));
    EXPECT_TRUE(ini.WriteString("Größe", "Ä", "7"));
    EXPECT_EQ(ini.ReadString("größe", "ä", {}), QStringLiteral("7"));
    EXPECT_EQ(ini.ReadSections(), (QStringList{"S", "T", "Größe"}));
    QString text;
    ASSERT_TRUE(TextDateiLesen(pfad, text));
    EXPECT_EQ(text, QStringLiteral("[S]\r\nA=1\r\n; Notiz\r\nC=6\r\nD=5\r\n\r\n[T]\r\nX=0\r\n"
                                   "[Größe]\r\nÄ=7\r\n"));
}

// A settings file far beyond any real size is neither read nor written; the program goes on
// with the defaults and says once which file it left alone.
TEST(IniDatei, UebergrosseDateiBleibtUnberuehrt) {
    QTemporaryDir dir;
    const QString pfad = dir.filePath(QStringLiteral("riesig.ini"));
    {
        QFile f(pfad);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_TRUE(f.write("[Optionen]\r\nA=1\r\n") > 0);
        // Growing the file to 2^30 = 1073741824 bytes keeps the valid lines at its start. A reader
        // that ignored the size would find A=1 and not return the default 7.
        ASSERT_TRUE(f.resize(qint64{1} << 30)); // sparse: no gigabyte is written
    }
    const QDateTime geaendert = QFileInfo(pfad).lastModified();
    // The record of files already reported is cleared first, so that an earlier report can't
    // swallow the message counted here.
    EinstellungsdateiMeldungenZuruecksetzen();
    QStringList meldungen;
    MeldungsFenster.installieren([&](const TMeldungsBox& box) {
        meldungen << box.text;
        return Word(1);
    });
    // Two instances in turn stand for two starts. Both get the default and fail to write with an
    // error text, but together they produce a single message.
    for (int start = 0; start < 2; ++start) {
        TIniDatei ini(pfad);
        EXPECT_EQ(ini.ReadInteger("Optionen", "A", 7), 7);
        EXPECT_FALSE(ini.WriteInteger("Optionen", "A", 2));
        EXPECT_FALSE(ini.LetzterFehler().isEmpty());
    }
    // The handler refers to the local list, so it has to be taken out before the test ends.
    MeldungsFenster.zuruecksetzen();
    EinstellungsdateiMeldungenZuruecksetzen();
    ASSERT_EQ(meldungen.size(), 1);
    EXPECT_TRUE(meldungen[0].contains(QFileInfo(pfad).absoluteFilePath()));
    EXPECT_EQ(QFileInfo(pfad).size(), qint64{1} << 30);
    EXPECT_EQ(QFileInfo(pfad).lastModified(), geaendert);
}

// A settings file saved as UTF-16 reads as the keys it holds; a damaged one is neither read
// nor written over, and the message names it once.
TEST(IniDatei, Utf16GelesenBeschaedigtUnberuehrt) {
    QTemporaryDir dir;
    const QString gut = dir.filePath(QStringLiteral("gut.ini"));
    const QString kaputt = dir.filePath(QStringLiteral("kaputt.ini"));
    QStringEncoder enc(QStringConverter::Utf16LE, QStringConverter::Flag::WriteBom);
    const QByteArray bytes = enc.encode(QStringLiteral("[Optionen]\r\nName=Müller\r\nA=5\r\n"));
    // UTF-16 uses two bytes per unit, so the single extra 'x' leaves an odd byte count that can't
    // be decoded completely. That is all that separates the damaged file from the good one.
    for (const auto& [pfad, inhalt] : {std::pair{gut, bytes}, std::pair{kaputt, bytes + 'x'}}) {
        QFile f(pfad);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(inhalt);
    }
    EinstellungsdateiMeldungenZuruecksetzen();
    QStringList meldungen;
    MeldungsFenster.installieren([&](const TMeldungsBox& box) {
        meldungen << box.text;
        return Word(1);
    });
    TIniDatei lesbar(gut);
    EXPECT_EQ(lesbar.ReadString("Optionen", "Name", {}), QStringLiteral("Müller"));
    EXPECT_TRUE(lesbar.WriteInteger("Optionen", "B", 6));
    // A new instance reads A from disk, which shows that adding B kept the keys of the UTF-16
    // file.
    EXPECT_EQ(TIniDatei(gut).ReadInteger("Optionen", "A", 0), 5);
    for (int start = 0; start < 2; ++start) {
        TIniDatei ini(kaputt);
        EXPECT_EQ(ini.ReadInteger("Optionen", "A", 7), 7);
        EXPECT_FALSE(ini.WriteInteger("Optionen", "A", 2));
    }
    MeldungsFenster.zuruecksetzen();
    EinstellungsdateiMeldungenZuruecksetzen();
    ASSERT_EQ(meldungen.size(), 1);
    EXPECT_TRUE(meldungen[0].contains(kaputt)) << meldungen[0].toStdString();
    QFile f(kaputt);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Comparing raw bytes, byte order mark included, shows that the failed writes did not even
    // re-encode the damaged file.
    EXPECT_EQ(f.readAll(), bytes + 'x');
}
