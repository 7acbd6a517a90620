// The update's rules: the version file, the addresses, the checksum, the archive checks while
// unpacking and the swap into the installation with its way back.
#include "programmupdate.h"
#include "zipschreiben.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <map>
#include <sys/stat.h>
#include <zip.h>

namespace {

bool Schreiben(const QString& pfad, const QByteArray& inhalt) {
    QDir().mkpath(QFileInfo(pfad).absolutePath());
    QFile f(pfad);
    return f.open(QIODevice::WriteOnly) && f.write(inhalt) == inhalt.size();
}

TEST(Programmupdate, VersionFileSaysWhetherItIsNewer) {
    struct Fall {
        const char* text;
        bool neuer;
    };
    const Fall faelle[] = {
        {"IFOB\r\n5.2\r\nRelease\r\n34765\r\nNeu\r\n", true},
        {"IFOB-xyz\n5.2\nRelease\n34765\n", true},
        {"IFOB\r\n5.2\r\nRelease\r\n34764\r\n", false},
        {"IFOA\r\n5.2\r\nRelease\r\n99999\r\n", false},
        {"IFOB\r\n5.2\r\nRelease\r\n34x\r\n", false},
        {"IFOB\r\n5.2\r\n", false},
        {"\x89PNG\r\n\x1a\n\x00\x01", false},
        {"", false},
    };
    for (const Fall& f : faelle) {
        TVersionsangaben v;
        EXPECT_EQ(VersionsdateiLesen(QByteArray(f.text), 34764, v), f.neuer) << f.text;
    }
    TVersionsangaben v;
    ASSERT_TRUE(VersionsdateiLesen("IFOB\r\n5.2\r\nRelease 7\r\n34765\r\nEins\r\nZwei\r\n#Ende\r\nDrei\r\n#SHA256 "
                                   "BA7816BF8F01CFEA414140DE5DAE2223B00361A396177A9CB410FF61F20015AD\r\n",
                                   34764, v));
    EXPECT_EQ(v.notizen, "Eins\r\nZwei");
    EXPECT_EQ(VersionsText(v), "5.2/Release 7/34765");
    EXPECT_EQ(v.sha256, "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    ASSERT_TRUE(VersionsdateiLesen("IFOB\n1\n2\n34765\n#SHA256 zu-kurz\n", 34764, v));
    EXPECT_EQ(v.notizen, "Detailverbesserungen und Beseitigung kleinerer Fehler");
    EXPECT_TRUE(v.sha256.isEmpty());
    // Endless notes: 100 lines at most, and only the file's start is read.
    QByteArray lang = "IFOB\n1\n2\n34765\n";
    while (lang.size() < 4 * VersionsdateiMaxBytes)
        lang += "Eine Zeile der Notizen\n";
    ASSERT_TRUE(VersionsdateiLesen(lang, 34764, v));
    EXPECT_EQ(v.notizen.count("\r\n"), VersionsnotizenMaxZeilen - 1);
}

TEST(Programmupdate, AddressesAreHttpsOrLocal) {
    for (const char* gut : {"https://updates.example.org/durmex/durmex.bin", "http://127.0.0.1:8080/a.zip",
                            "http://localhost/a.bin", "HTTPS://Example.org/x"})
        EXPECT_TRUE(UpdateAdresseErlaubt(QUrl(gut))) << gut;
    for (const char* schlecht : {"http://updates.example.org/durmex.bin", "ftp://example.org/a", "file:///etc/passwd",
                                 "https:///ohne-host", "https://nutzer:kennwort@example.org/a", "", "http://127.0.0.2/a"})
        EXPECT_FALSE(UpdateAdresseErlaubt(QUrl(schlecht))) << schlecht;
    const TUpdateAdressen a = UpdateAdressen("https://example.org/update", "Durmex_EN");
    EXPECT_EQ(a.versionsdatei.toString(), "https://example.org/update/durmex_en.bin");
    EXPECT_EQ(a.archiv.toString(), "https://example.org/update/Durmex_EN.zip");
}

TEST(Programmupdate, ChecksumOfTheArchive) {
    QTemporaryDir ordner;
    const QString datei = ordner.filePath("a.zip");
    ASSERT_TRUE(Schreiben(datei, "abc"));
    // SHA-256("abc"), FIPS 180-2, appendix B.1.
    EXPECT_TRUE(Sha256Gleich(datei, "BA7816BF8F01CFEA414140DE5DAE2223B00361A396177A9CB410FF61F20015AD"));
    EXPECT_FALSE(Sha256Gleich(datei, "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ae"));
    EXPECT_FALSE(Sha256Gleich(datei, ""));
    EXPECT_FALSE(Sha256Gleich(ordner.filePath("fehlt"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"));
}

TEST(Programmupdate, ArchiveEntriesAreCheckedBeforeAnythingIsWritten) {
    QTemporaryDir ordner;
    const QString zip = ordner.filePath("durmex.zip"), staging = ordner.filePath("staging");
    ASSERT_TRUE(QDir().mkpath(staging));
    QString fehler;
    ASSERT_TRUE(ZipSchreiben(zip, {{"durmex", "neues Programm", 0100755}, {"hilfe/liesmich.txt", "Text"}}));
    ASSERT_TRUE(ArchivEntpacken(zip, staging, "durmex", fehler)) << fehler.toStdString();
    EXPECT_EQ(Abbild(staging), (std::map<QString, QByteArray>{
                                   {"durmex", "neues Programm"}, {"hilfe", "<ordner>"}, {"hilfe/liesmich.txt", "Text"}}));
    EXPECT_TRUE(QFileInfo(staging + "/durmex").isExecutable());
    QDir(staging).removeRecursively();
    QDir().mkpath(staging);

    std::vector<TEintrag> viele{{"durmex", "x"}};
    for (int i = 0; i < ArchivMaxEintraege; ++i)
        viele.push_back({QString("d/%1").arg(i), ""});
    struct Fall {
        const char* was;
        std::vector<TEintrag> eintraege;
        const char* grund;
    };
    const Fall schlecht[] = {
        {"parent", {{"durmex", "x"}, {"../x", "böse"}}, "unzulässigen Namen: ../x"},
        {"parent inside", {{"durmex", "x"}, {"a/../../x", "böse"}}, "unzulässigen Namen: a/../../x"},
        {"absolute", {{"durmex", "x"}, {"/x", "böse"}}, "unzulässigen Namen: /x"},
        {"link", {{"durmex", "x"}, {"lib", "/etc", S_IFLNK | 0777}}, "symbolischen Link: lib"},
        {"no program", {{"durmex_en", "x"}, {"a.txt", "y"}}, "Programm durmex nicht"},
        {"program below", {{"bin/durmex", "x"}}, "Programm durmex nicht"},
        {"too many", viele, "zu viele Einträge"},
    };
    for (const Fall& f : schlecht) {
        ASSERT_TRUE(ZipSchreiben(zip, f.eintraege)) << f.was;
        EXPECT_FALSE(ArchivEntpacken(zip, staging, "durmex", fehler)) << f.was;
        EXPECT_TRUE(fehler.contains(QString::fromUtf8(f.grund))) << f.was << ": " << fehler.toStdString();
        EXPECT_TRUE(Abbild(staging).empty()) << f.was;
        EXPECT_FALSE(QFile::exists(ordner.filePath("x"))) << f.was;
    }
    ASSERT_TRUE(Schreiben(zip, "PK\x03\x04 kein Archiv"));
    EXPECT_FALSE(ArchivEntpacken(zip, staging, "durmex", fehler));
    EXPECT_TRUE(Abbild(staging).empty());
}

TEST(Programmupdate, SwapKeepsTheOldProgramAndGoesBackOnFailure) {
    QTemporaryDir ordner;
    const QString inst = ordner.filePath("inst"), staging = ordner.filePath("staging");
    ASSERT_TRUE(Schreiben(inst + "/durmex", "altes Programm"));
    ASSERT_TRUE(Schreiben(inst + "/durmex_OLD", "ganz altes Programm"));
    ASSERT_TRUE(Schreiben(inst + "/hilfe/liesmich.txt", "alter Text"));
    ASSERT_TRUE(Schreiben(inst + "/daten.ini", "bleibt"));
    const auto vorher = Abbild(inst);

    // A staged file whose folder is a file in the installation cannot go in: everything back.
    ASSERT_TRUE(Schreiben(staging + "/durmex", "neues Programm"));
    ASSERT_TRUE(Schreiben(staging + "/hilfe/liesmich.txt", "neuer Text"));
    ASSERT_TRUE(Schreiben(staging + "/daten.ini/x", "geht nicht"));
    ASSERT_TRUE(Schreiben(staging + "/neu/a.txt", "neu"));
    QString fehler;
    EXPECT_FALSE(InstallationTauschen(inst, staging, "durmex", fehler));
    EXPECT_FALSE(fehler.isEmpty());
    EXPECT_EQ(Abbild(inst), vorher);

    // Without the bad file it goes in; the old program stays as "durmex_OLD".
    QDir(staging + "/daten.ini").removeRecursively();
    ASSERT_TRUE(InstallationTauschen(inst, staging, "durmex", fehler)) << fehler.toStdString();
    EXPECT_EQ(Abbild(inst), (std::map<QString, QByteArray>{{"durmex", "neues Programm"},
                                                            {"durmex_OLD", "altes Programm"},
                                                            {"hilfe", "<ordner>"},
                                                            {"hilfe/liesmich.txt", "neuer Text"},
                                                            {"daten.ini", "bleibt"},
                                                            {"neu", "<ordner>"},
                                                            {"neu/a.txt", "neu"}}));
    EXPECT_FALSE(QDir(staging).exists());
}

} // namespace
