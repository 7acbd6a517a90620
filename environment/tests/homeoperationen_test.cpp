// Copy, clean and delete operations inside the home folder, and their refusal outside it.
#include "umgebung_fixture.h"

#include <QFileInfo>

namespace {

// An environment whose home folder is the program's own standard folder.
struct Home {
    // The path is read after Starten and kept as a copy. Tests still need it once the home folder
    // has been deleted, when GetHomeDir answers with an empty string.
    Home() {
        env.Starten();
        pfad = env.GetHomeDir();
    }
    QString operator/(const QString& rel) const { return pfad + u'/' + rel; }
    TKXVAppEnv env;
    QString pfad;
};

// QFileInfo::exists follows links and says false for a link whose target is gone. The second check
// makes such a leftover link count as existing, so a deletion test can't overlook it.
bool Existiert(const QString& pfad) {
    return QFileInfo::exists(pfad) || QFileInfo(pfad).isSymLink();
}

} // namespace

TEST_F(UmgebungTest, CopyDirLaesstVorhandenenUnterordnerUnberuehrt) {
    Home h;
    const QString quelle = h / QStringLiteral("quelle");
    const QString ziel = h / QStringLiteral("ziel");
    DateiAnlegen(quelle + QStringLiteral("/a.txt"), "neu");
    DateiAnlegen(quelle + QStringLiteral("/sub/b.txt"), "neu");
    DateiAnlegen(quelle + QStringLiteral("/frisch/c.txt"), "neu");
    // The target already has a folder "sub" with an older b.txt. CopyDir passes over that folder
    // as a whole, and the skipped file counts neither as copied nor as failed: the two files
    // counted are a.txt and frisch/c.txt.
    DateiAnlegen(ziel + QStringLiteral("/sub/b.txt"), "alt");
    h.env.CopyDir(quelle, ziel, nullptr);
    QFile b(ziel + QStringLiteral("/sub/b.txt"));
    ASSERT_TRUE(b.open(QIODevice::ReadOnly));
    EXPECT_EQ(b.readAll(), QByteArray("alt"));
    EXPECT_TRUE(Existiert(ziel + QStringLiteral("/a.txt")));
    EXPECT_TRUE(Existiert(ziel + QStringLiteral("/frisch/c.txt")));
    EXPECT_EQ(h.env.FilesCount, 2);
    EXPECT_EQ(h.env.FailedFiles, 0);

    // Into itself: refused instead of growing without end.
    h.env.FailedFiles = 0;
    // The target lies inside the source, so a plain recursive copy would keep meeting its own
    // output. The refusal shows up as one failed file, and no nested folder is created.
    h.env.CopyDir(quelle, quelle + QStringLiteral("/sub"), nullptr);
    EXPECT_EQ(h.env.FailedFiles, 1);
    EXPECT_FALSE(Existiert(quelle + QStringLiteral("/sub/sub")));
}

TEST_F(UmgebungTest, DeleteEntrySchreibschutzUndNichtLeererOrdner) {
    Home h;
    const QString datei = h / QStringLiteral("geschuetzt.txt");
    DateiAnlegen(datei);
    // With nothing but the owner's read permission left, the file is reported as read-only.
    // DeleteEntry removes it all the same and counts it.
    QFile::setPermissions(datei, QFile::ReadOwner);
    EXPECT_TRUE(DateiAttribute(QFileInfo(datei)) & faReadOnly);
    h.env.DeleteEntry(datei);
    EXPECT_FALSE(Existiert(datei));
    EXPECT_EQ(h.env.FilesCount, 1);

    const QString ordner = h / QStringLiteral("voll");
    DateiAnlegen(ordner + QStringLiteral("/x"));
    // Remembering the length of the log buffer limits the later search to messages written from
    // here on.
    const qsizetype ab = LogFile().Buffer().size();
    // DeleteEntry does not descend into folders. One that still has content stays in place, raises
    // the failure count and is named in the log.
    h.env.DeleteEntry(ordner);
    EXPECT_TRUE(Existiert(ordner));
    EXPECT_EQ(h.env.FailedFiles, 1);
    EXPECT_TRUE(LogAb(ab).contains(
        QStringLiteral("Das Verzeichnis %1 kann nicht gelöscht werden. Es ist nicht leer.")
            .arg(ordner)));
}

TEST_F(UmgebungTest, RemoveDirsNachNamen_RemoveFilesNachVollemPfad) {
    Home h;
    DateiAnlegen(h / QStringLiteral("alt_1/x.dat"));
    DateiAnlegen(h / QStringLiteral("tief/alt_2/y.dat"));
    DateiAnlegen(h / QStringLiteral("behalten/z.dat"));
    // Folder names match; "*alt_*" would match the full path of everything below alt_1 too.
    EXPECT_TRUE(h.env.RemoveDirs({QStringLiteral("alt_?")}, true, faDirectory, true));
    // The question mark stands for exactly one character, so alt_1 and alt_2 both match, at
    // different depths, and they go together with the files in them.
    EXPECT_FALSE(Existiert(h / QStringLiteral("alt_1")));
    EXPECT_FALSE(Existiert(h / QStringLiteral("tief/alt_2")));
    EXPECT_TRUE(Existiert(h / QStringLiteral("behalten/z.dat")));

    DateiAnlegen(h / QStringLiteral("a.log"));
    DateiAnlegen(h / QStringLiteral("behalten/b.log"));
    // "a.log" alone does not match a full path; "*/a.log" does.
    EXPECT_TRUE(h.env.RemoveFiles({QStringLiteral("a.log")}, 508, true));
    EXPECT_TRUE(Existiert(h / QStringLiteral("a.log")));
    EXPECT_TRUE(
        h.env.RemoveFiles({QStringLiteral("*/a.log"), QStringLiteral("*/B.LOG")}, 508, true));
    EXPECT_FALSE(Existiert(h / QStringLiteral("a.log")));
    EXPECT_FALSE(Existiert(h / QStringLiteral("behalten/b.log")));
    // An empty mask list is reported as a failure, while a mask that merely matches nothing, like
    // the bare "a.log" above, still gives true.
    EXPECT_FALSE(h.env.RemoveFiles({}, 508, true));
}

TEST_F(UmgebungTest, MaskenMitStern_Fragezeichen_Mengen) {
    struct Fall {
        const char* maske;
        const char* name;
        bool passt;
    };
    // "*.*" matches a name without a dot, as it does on Windows. Letters match in either case,
    // inside sets too: "Bx" fits [a-c]x. A question mark needs exactly one character, and an
    // exclamation mark negates a set. "aXXbY" fails because nothing is left for the final c.
    const Fall faelle[] = {
        {"*.*", "ohnepunkt", true}, {"*.txt", "a.TXT", true},  {"?b", "ab", true},
        {"?b", "abb", false},       {"[a-c]x", "Bx", true},    {"[!a-c]x", "dx", true},
        {"[!a-c]x", "ax", false},   {"a*b*c", "aXXbYc", true}, {"a*b*c", "aXXbY", false},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(MaskePasst(QString::fromLatin1(f.maske), QString::fromLatin1(f.name)), f.passt)
            << f.maske << " / " << f.name;
}

TEST_F(UmgebungTest, ClearHomeDirBehaeltDasHomeFolgtKeinemLinkNachAussen) {
    Home h;
    const QString aussen = Pfad(QStringLiteral("aussen/fremd.txt"));
    DateiAnlegen(aussen);
    DateiAnlegen(h / QStringLiteral("sub/a.txt"));
    DateiAnlegen(h / QStringLiteral(".versteckt"));
    // The link inside the home points to a folder outside it. Clearing must remove the link itself
    // and not walk through it, or fremd.txt would be deleted along with it.
    ASSERT_TRUE(QFile::link(Pfad(QStringLiteral("aussen")), h / QStringLiteral("link")));
    EXPECT_TRUE(h.env.ClearHomeDir());
    EXPECT_TRUE(QFileInfo(h.pfad).isDir());
    // Hidden and System are needed for the check to see .versteckt and dangling links.
    // NoDotAndDotDot keeps the two standard entries from making the folder look filled.
    EXPECT_TRUE(QDir(h.pfad).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System |
                                     QDir::NoDotAndDotDot));
    EXPECT_TRUE(Existiert(aussen));
}

TEST_F(UmgebungTest, DeleteHomeDirEntferntOrdnerUndHomeWert) {
    Home h;
    DateiAnlegen(h / QStringLiteral("sub/a.txt"));
    EXPECT_TRUE(h.env.DeleteHomeDir());
    EXPECT_FALSE(Existiert(h.pfad));
    EXPECT_EQ(HomeWert(), QStringLiteral("<none>"));
    EXPECT_EQ(h.env.GetHomeDir(), QString());
}

TEST_F(UmgebungTest, FremdesHomeWirdNichtGeloescht) {
    // The stored "Home" value names some other folder of the user.
    const QString fremd = Pfad(QStringLiteral("Dokumente"));
    DateiAnlegen(fremd + QStringLiteral("/brief.txt"));
    // The value is stored before the environment is created, so that it picks up this folder as
    // its home.
    HomeWertSetzen(fremd);
    TKXVAppEnv env;
    // If the environment had chosen another home, the refusals below would prove nothing, so the
    // test stops here in that case.
    ASSERT_EQ(env.GetHomeDir(), fremd);
    EXPECT_FALSE(env.ClearHomeDir());
    EXPECT_FALSE(env.DeleteHomeDir());
    EXPECT_FALSE(env.RemoveFiles({QStringLiteral("*.*")}, 508, true));
    EXPECT_FALSE(env.RemoveDirs({QStringLiteral("*.*")}, true, 508, true));
    // DeleteTree is judged by its effect: the letter must still be there afterwards. The stored
    // value stays as well, so a refusal does not detach the user's folder.
    env.DeleteTree(fremd, true);
    EXPECT_TRUE(Existiert(fremd + QStringLiteral("/brief.txt")));
    EXPECT_EQ(HomeWert(), fremd);
}
