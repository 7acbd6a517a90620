// Home folder names, file-name cleaning, path joining, template copy and the careful copy.
#include "appumgebung.h"
#include "homeordner.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QTemporaryDir>
#include <csignal>
#include <sys/resource.h>

namespace {

QString HomePfad() {
    return AppEnv().GetHomeDir();
}

// ASSERT_TRUE only leaves this helper, not the calling test. After a failed open the test is
// marked as failed but runs on without the file.
void Schreiben(const QString& pfad, const QByteArray& inhalt) {
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(inhalt);
}

// The marker text keeps a file that can't be opened apart from an empty one when contents are
// compared.
QByteArray Lesen(const QString& pfad) {
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<fehlt>");
}

// German regional settings for the duration of a test.
struct DeutschesFormat {
    // The default locale applies to the whole process. The destructor puts back the system's
    // locale, not whatever default was set before.
    DeutschesFormat() { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }
    ~DeutschesFormat() { QLocale::setDefault(QLocale::system()); }
};

} // namespace

TEST(Homeordner, ProgrammIniUndDateinamenMitUndOhneStempel) {
    // An empty home path would make the comparisons below meaningless. HomeVerzeichnis differs
    // from GetHomeDir by the slash at its end.
    ASSERT_FALSE(HomePfad().isEmpty());
    EXPECT_EQ(HomeVerzeichnis(), HomePfad() + u'/');
    EXPECT_EQ(ProgrammIniDatei(), HomePfad() + QStringLiteral("/durmex.INI"));

    DeutschesFormat deutsch;
    // The start time is a global that goes into the stamp, so it is kept here and put back once
    // the stamped name has been checked.
    const TDateTime alt = ProgrammStartZeit;
    // 16.12.2026 06:00:56: 46372 days after 30.12.1899, plus 21656 s of 86400.
    ProgrammStartZeit = 46372.0 + 21656.0 / 86400.0;
    // 21656 s are 6 × 3600 + 56, hence 06:00:56. The stamp has the order of the German date and
    // time, with underscores in place of the dots, the blank and the colons, which is why the
    // German locale must be set first.
    EXPECT_EQ(HomeDateiName(true, QStringLiteral(".FPK"), QString()),
              HomePfad() + QStringLiteral("/_16_12_2026_06_00_56_durmex.FPK"));
    ProgrammStartZeit = alt;
    EXPECT_EQ(HomeDateiName(false, QStringLiteral(".INI"), QStringLiteral("XLS_FRM_")),
              HomePfad() + QStringLiteral("/XLS_FRM_durmex.INI"));
}

TEST(Homeordner, DateinamenBereinigen) {
    // Each unsuitable character becomes one underscore, so the length stays at 13 here. Umlauts,
    // digits and parentheses survive, but the dot does not: an extension has to be added after the
    // cleaning. Slashes are replaced as well, so a cleaned name can't lead into another folder.
    EXPECT_EQ(DateinamenBereinigen(QStringLiteral("(Ä ö.ü:_)9z{~")),
              QStringLiteral("(Ä_ö_ü__)9z__"));
    EXPECT_EQ(DateinamenBereinigen(QStringLiteral("a/b\\c*?")), QStringLiteral("a_b_c__"));
}

TEST(Homeordner, PfadVerbindenUndUnterordner) {
    EXPECT_EQ(PfadVerbinden(QStringLiteral("/a/b"), QStringLiteral("c")), QStringLiteral("/a/b/c"));
    EXPECT_EQ(PfadVerbinden(QStringLiteral("/a/b/"), QStringLiteral("c")),
              QStringLiteral("/a/b/c"));

    EXPECT_EQ(HomeUnterordner(QString(), false), HomeVerzeichnis());
    EXPECT_EQ(HomeUnterordner(QStringLiteral("Neu"), true), HomePfad() + QStringLiteral("/Neu/"));
    EXPECT_TRUE(QFileInfo(HomePfad() + QStringLiteral("/Neu")).isDir());
    // A file in the way: the home folder itself, with "/" only when asked.
    Schreiben(HomePfad() + QStringLiteral("/Sperre"), "x");
    // "Sperre" is a plain file, so no folder can be made below it, and the call falls back to the
    // home folder instead of returning an unusable path.
    EXPECT_EQ(HomeUnterordner(QStringLiteral("Sperre/Sub"), false), HomePfad());
    EXPECT_EQ(HomeUnterordner(QStringLiteral("Sperre/Sub"), true), HomePfad() + u'/');
    // The home folder is shared with other tests in this process, so the blocking file is taken
    // away again.
    QFile::remove(HomePfad() + QStringLiteral("/Sperre"));

    TempOrdnerAnlegen();
    EXPECT_EQ(StichTempOrdner, HomePfad() + QStringLiteral("/StichTemp/"));
}

TEST(Homeordner, VorlagenKopierenNurFehlendeMitBekannterEndung) {
    QTemporaryDir von, nach;
    // The files cover one case each: a.ini is missing in the target and gets copied, b.TXT is
    // already there and keeps the user's content, and c.exe has an extension that is not copied.
    // The folder "ordner.INI" has a suitable extension but is no file.
    Schreiben(von.filePath(QStringLiteral("a.ini")), "vorlage");
    Schreiben(von.filePath(QStringLiteral("b.TXT")), "vorlage");
    Schreiben(von.filePath(QStringLiteral("c.exe")), "vorlage");
    Schreiben(nach.filePath(QStringLiteral("b.TXT")), "eigen");
    QDir().mkpath(von.filePath(QStringLiteral("ordner.INI")));
    VorlagenKopieren(von.path(), nach.path());
    EXPECT_EQ(Lesen(nach.filePath(QStringLiteral("a.ini"))), QByteArray("vorlage"));
    EXPECT_EQ(Lesen(nach.filePath(QStringLiteral("b.TXT"))), QByteArray("eigen"));
    EXPECT_FALSE(QFileInfo::exists(nach.filePath(QStringLiteral("c.exe"))));
    EXPECT_FALSE(QFileInfo::exists(nach.filePath(QStringLiteral("ordner.INI"))));
}

TEST(Homeordner, DateiKopierenFehlerfaelle) {
    QTemporaryDir d;
    const QString quelle = d.filePath(QStringLiteral("q.txt"));
    Schreiben(quelle, "inhalt");
    struct Fall {
        const char* name;
        QString von, nach;
    };
    // The second case names the source by another spelling, "/./q.txt", so comparing the path
    // strings would not notice that both are the same file. Copying a file onto itself could empty
    // it, which is why the content is read again after the loop.
    const Fall faelle[] = {
        {"Quelle fehlt", d.filePath(QStringLiteral("fehlt")), d.filePath(QStringLiteral("z"))},
        {"identisch", quelle, d.path() + QStringLiteral("/./q.txt")},
        {"kein Ziel", quelle, QString()},
        {"Zielordner fehlt", quelle, d.filePath(QStringLiteral("nichtda/z.txt"))},
    };
    for (const Fall& f : faelle)
        EXPECT_FALSE(DateiKopieren(f.von, f.nach, true, true)) << f.name;
    EXPECT_EQ(Lesen(quelle), QByteArray("inhalt"));

    // On a file system that tells case apart, Q.txt is not q.txt, so the check for identical files
    // must not ignore case.
    const QString ziel = d.filePath(QStringLiteral("Q.txt")); // another file here
    EXPECT_TRUE(DateiKopieren(quelle, ziel, false, true));
    EXPECT_EQ(Lesen(ziel), QByteArray("inhalt"));
}

TEST(Homeordner, DateiKopierenVollePlatteGibtFalseUndKeinenRest) {
    QTemporaryDir d;
    const QString quelle = d.filePath(QStringLiteral("gross.bin"));
    const QString ziel = d.filePath(QStringLiteral("ziel.bin"));
    // 65536 bytes are well above the limit of 20000, so the copy starts normally and breaks off
    // part of the way through.
    Schreiben(quelle, QByteArray(64 * 1024, 'q'));
    Schreiben(ziel, "altes Ziel");

    // A file-size limit makes every write past 20000 bytes short, as a full disk does.
    rlimit alt{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &alt), 0);
    // Writing past the limit raises SIGXFSZ, which ends the process by default. With the signal
    // ignored the write just fails, and that is the error the copy has to handle.
    auto altSignal = std::signal(SIGXFSZ, SIG_IGN);
    // Only the soft limit is lowered. The hard limit stays, so the process may raise the soft one
    // again afterwards.
    rlimit eng = alt;
    eng.rlim_cur = 20000;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &eng), 0);
    // The result is held until the limit and the signal handling are back, so that the checks and
    // their output don't run under the tight limit.
    const bool ok = DateiKopieren(quelle, ziel, true, true);
    setrlimit(RLIMIT_FSIZE, &alt);
    std::signal(SIGXFSZ, altSignal);

    EXPECT_FALSE(ok);
    // The old target is intact after the failure, so new content may take its place only once it
    // is complete. The two files counted next are the source and this target.
    EXPECT_EQ(Lesen(ziel), QByteArray("altes Ziel"));
    EXPECT_EQ(QDir(d.path()).entryList(QDir::Files).size(), 2); // no temporary left over
}

TEST(Homeordner, OrdnerNamenUndSystemabfragen) {
    EXPECT_EQ(ProduktOrdnerName(), QStringLiteral("durmex.exe"));
    EXPECT_EQ(ProgrammNameOhneEndung(), QStringLiteral("durmex"));
    EXPECT_TRUE(
        HerstellerProgrammOrdner(false).endsWith(QStringLiteral("/KXV Orlenz/durmex.exe/")));
    EXPECT_TRUE(AppDataHerstellerOrdner().endsWith(QStringLiteral("/KXV Orlenz")));
    EXPECT_TRUE(QFileInfo(AppDataHerstellerOrdner()).isDir());
    EXPECT_TRUE(FreierSpeicherText().endsWith(QStringLiteral(" GB Free")));
    EXPECT_TRUE(SystemBeschreibung().contains(QStringLiteral(" - ")));

    QTemporaryDir d;
    const QString datei = d.filePath(QStringLiteral("alt.txt"));
    Schreiben(datei, "x");
    // 2001-02-03 04:05:06 local: 36925 days after 30.12.1899, plus 14706 s.
    const QDateTime zeit(QDate(2001, 2, 3), QTime(4, 5, 6));
    QFile f(datei);
    // Qt sets a file time only on an open file. The content was written beforehand, since a later
    // write would renew the modification time.
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.setFileTime(zeit, QFileDevice::FileModificationTime));
    f.close();
    // The path may hold a wildcard, and "a*.txt" finds alt.txt. 14706 s are 4 × 3600 + 5 × 60 + 6,
    // and the tolerance of 1e-8 days is just under a millisecond. Without a match the result is
    // 0.0.
    EXPECT_NEAR(DateiGeaendertAm(d.filePath(QStringLiteral("a*.txt"))), 36925.0 + 14706.0 / 86400.0,
                1e-8);
    EXPECT_EQ(DateiGeaendertAm(d.filePath(QStringLiteral("nichts*"))), 0.0);
}

TEST(Homeordner, ArbeitsordnerUndDokumente) {
    QTemporaryDir d;
    const QString datei = d.filePath(QStringLiteral("probe.txt"));
    Schreiben(datei, "x");
    EXPECT_EQ(ArbeitsordnerAusPfad(datei), d.path() + u'/');
    // Inside the user's own home folder, missing or empty: the program's folder.
    const QString install = AppEnv().GetInstallDir();
    // The home folder itself exists, so it is its location that rules it out here. In the next
    // line the folder is missing altogether.
    EXPECT_EQ(ArbeitsordnerAusPfad(QDir::homePath() + QStringLiteral("/x.txt")), install);
    EXPECT_EQ(ArbeitsordnerAusPfad(d.filePath(QStringLiteral("fehlt/x.txt"))), install);
    EXPECT_EQ(ArbeitsordnerAusPfad(QString()), install);

    const QString dokumente = SpezialOrdner(1);
    ASSERT_FALSE(dokumente.isEmpty());
    // An empty name stands for the documents folder itself, with a slash added. With a name and
    // both flags set, the subfolder also exists after the call.
    EXPECT_EQ(DokumenteUnterordner(QString(), true, false), dokumente + u'/');
    EXPECT_EQ(DokumenteUnterordner(QStringLiteral("Berichte"), true, true),
              dokumente + QStringLiteral("/Berichte/"));
    EXPECT_TRUE(QFileInfo(dokumente + QStringLiteral("/Berichte")).isDir());
}
