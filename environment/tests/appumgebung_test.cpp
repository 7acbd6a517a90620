// The environment object: choosing and remembering the home folder, telling children about
// a move, command-line switches.
#include "umgebung_fixture.h"

#include <QFileInfo>
#include <QStandardPaths>

namespace {

// A home-folder-dependent child that records calls and may fail.
class Beobachter : public TNoComInterface, public IHasOpenFileInHomeDir {
public:
    explicit Beobachter(bool wirft = false) : impl(this), wirft_(wirft) {}
    void BeforeChangingHomeDir(const QString&) override { ++vorher; }
    void AfterChangingHomeDir(const QString& neu) override {
        // Count and target are recorded before the throw, so a test can see that the failing child
        // was called as well.
        ++nachher;
        ziel = neu;
        if (wirft_) throw std::runtime_error("Kind defekt");
    }
    TChildImplExt impl;
    int vorher = 0;
    int nachher = 0;
    QString ziel;

protected:
    void* SchnittstelleLiefern(const std::type_info& iid) override {
        // Only IChild is handed out, by way of the impl member; a query for another type gets
        // null.
        return iid == typeid(IChild) ? static_cast<IChild*>(&impl) : nullptr;
    }

private:
    bool wirft_;
};

QString Standard() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/KXV Orlenz/Durmex");
}

} // namespace

// With nothing stored, Starten() must leave the standard folder existing on disk, remembered as
// the Home value and reported by GetHomeDir().
TEST_F(UmgebungTest, ErsterStartWaehltStillDenStandardordner) {
    TKXVAppEnv env;
    env.Starten();
    EXPECT_EQ(env.GetHomeDir(), Standard());
    EXPECT_TRUE(QFileInfo(Standard()).isDir());
    EXPECT_EQ(HomeWert(), Standard());
    EXPECT_EQ(env.GetHomeKey(), QStringLiteral("Software\\KXV Orlenz\\Durmex"));
}

TEST_F(UmgebungTest, UngueltigerHomeWertWirdVerworfenUndNeuGewaehlt) {
    const QString geloescht = Pfad(QStringLiteral("weg"));
    QDir().mkpath(geloescht);
    // Made and then removed, so the path is absolute and well formed but leads nowhere.
    QDir(geloescht).removeRecursively();
    const QString datei = Pfad(QStringLiteral("datei"));
    DateiAnlegen(datei);
    // Three ways in which a stored value cannot serve: a folder that is gone, a relative path, and
    // a plain file.
    for (const QString& wert : {geloescht, QStringLiteral("relativ/home"), datei}) {
        SCOPED_TRACE(wert.toStdString());
        HomeWertSetzen(wert);
        TKXVAppEnv env;
        // Asked before Starten(), so the unusable value must already be rejected and deleted by
        // now; only Starten() then chooses and stores a new folder.
        EXPECT_EQ(env.GetHomeDir(), QString());
        EXPECT_EQ(HomeWert(), QStringLiteral("<none>")); // dropped on reading
        env.Starten();
        EXPECT_EQ(env.GetHomeDir(), Standard());
        EXPECT_EQ(HomeWert(), Standard());
    }
}

// The failing child stands between two good ones. This shows that the calls go on after an
// exception and that only the child that threw loses its registration.
TEST_F(UmgebungTest, KindMitFehlerWirdNachWarnungEntferntAndereWeiterGerufen) {
    TKXVAppEnv env;
    env.Starten();
    // Declared after env, so the children are destroyed first, while the environment they are
    // registered with still exists.
    Beobachter erstes, defekt(true), drittes;
    for (Beobachter* b : {&erstes, &defekt, &drittes})
        env.AddHomeDirDependingObject(b);
    ASSERT_EQ(env.ChildCount(), 3);

    const QString neu = Pfad(QStringLiteral("neues Home"));
    // Stands in for the folder dialog: fills in the new path and answers true for accepted.
    VerzeichnisWaehlenPort.installieren([&](const QString&, QString& pfad) {
        pfad = neu;
        return true;
    });
    // Length of the log before the move, so that only text written from here on is searched for
    // the warning.
    const qsizetype ab = LogFile().Buffer().size();
    // With no flag set the folder comes from the dialog port installed above.
    env.newPath(0);

    EXPECT_EQ(env.GetHomeDir(), neu);
    EXPECT_EQ(HomeWert(), neu);
    for (Beobachter* b : {&erstes, &defekt, &drittes}) {
        EXPECT_EQ(b->vorher, 1);
        EXPECT_EQ(b->nachher, 1);
        EXPECT_EQ(b->ziel, neu);
    }
    EXPECT_EQ(env.ChildCount(), 2);
    // Removal must also clear the child's own link to its parent, not just the parent's list
    // entry.
    EXPECT_EQ(defekt.impl.GetParent(), nullptr);
    EXPECT_TRUE(LogAb(ab).contains(
        QStringLiteral("W: TKXVAppEnv.AfterNewHomePath: Exception durch Objekt")));
}

TEST_F(UmgebungTest, AbbruchDerAuswahlAendertNichts) {
    TKXVAppEnv env;
    env.Starten();
    Beobachter kind;
    env.AddHomeDirDependingObject(&kind);
    env.newPath(0); // the headless dialog cancels
    EXPECT_EQ(env.GetHomeDir(), Standard());
    // Only the call after a change is ruled out; whether the child was told beforehand is left
    // open.
    EXPECT_EQ(kind.nachher, 0);
}

TEST_F(UmgebungTest, KopierenOhneHomeverzeichnisIstUngueltig) {
    // A fresh store knows no home folder.
    TKXVAppEnv env;
    try {
        // Copying needs an old home folder as its source. Starten() was not called, so there is
        // none and newPath() must throw.
        env.newPath(hcpCopy);
        ADD_FAILURE() << "no exception";
    } catch (const EHomeGeneric& e) {
        EXPECT_TRUE(e.Message().startsWith(
            QStringLiteral("Die Funktion NewPath wurde mit ungültgen Argumenten aufgerufen.")));
    }
    // The refusal has to come before a folder is made: the failed call leaves nothing on disk.
    EXPECT_FALSE(QFileInfo::exists(Standard()));
}

// Starten() must return with the standard folder although it cannot be remembered; waiting for the
// value to be stored would never end.
TEST_F(UmgebungTest, NichtSchreibbarerSpeicherHaengtDenStartNicht) {
    // A file where the store's folder should be: the "Home" value can never be saved.
    DateiAnlegen(Pfad(QStringLiteral("blockiert")));
    // The store's path leads through a plain file, so neither its folder nor the file itself can
    // be created.
    RegistrySpeicherSetzen(Pfad(QStringLiteral("blockiert/Registrierung.ini")));
    TKXVAppEnv env;
    env.Starten();
    EXPECT_EQ(env.GetHomeDir(), Standard());
}

TEST_F(UmgebungTest, MisslungenerUmzugLoeschtDasAlteHomeNicht) {
    TKXVAppEnv env;
    env.Starten();
    const QString alt = env.GetHomeDir();
    DateiAnlegen(alt + QStringLiteral("/wichtig.INI"));
    // The preferred folder cannot be made (a file stands in the way) and nobody chooses.
    DateiAnlegen(Pfad(QStringLiteral("datei")));
    env.SetDefaultPath(Pfad(QStringLiteral("datei/neu")));
    // A move ends by deleting the old home. Here no new folder comes about, so that step must not
    // run, and both the path and the file in it have to stay.
    env.newPath(hcpSilent | hcpMove);
    EXPECT_EQ(env.GetHomeDir(), alt);
    EXPECT_TRUE(QFileInfo::exists(alt + QStringLiteral("/wichtig.INI")));
}

TEST_F(UmgebungTest, UmzugKopiertUndLoeschtDasAlteHome) {
    TKXVAppEnv env;
    env.Starten();
    const QString alt = env.GetHomeDir();
    DateiAnlegen(alt + QStringLiteral("/a.INI"), "eins");
    // A file in a subfolder shows that the copy descends and creates folders in the target.
    DateiAnlegen(alt + QStringLiteral("/sub/b.TXT"), "zwei");
    const QString neu = Pfad(QStringLiteral("umgezogen"));
    // With hcpSilent the move takes this default path instead of asking for one.
    env.SetDefaultPath(neu);
    env.newPath(hcpSilent | hcpMove);
    EXPECT_EQ(env.GetHomeDir(), neu);
    EXPECT_EQ(HomeWert(), neu);
    EXPECT_EQ(env.FailedFiles, 0);
    QFile b(neu + QStringLiteral("/sub/b.TXT"));
    ASSERT_TRUE(b.open(QIODevice::ReadOnly));
    EXPECT_EQ(b.readAll(), QByteArray("zwei"));
    // The old folder itself must be gone, not only the files in it.
    EXPECT_FALSE(QFileInfo::exists(alt));
}

TEST_F(UmgebungTest, ProgrammnameUndSchalter) {
    EXPECT_EQ(ProgrammNameZuDatei(QStringLiteral("durmex.exe")), QStringLiteral("Durmex"));
    EXPECT_EQ(ProgrammNameZuDatei(QStringLiteral("durmex_en.exe")),
              QStringLiteral("Durmex (english)"));
    // A name other than the two above falls back to the file name without its extension.
    EXPECT_EQ(ProgrammNameZuDatei(QStringLiteral("tool.exe")), QStringLiteral("tool"));

    TKXVAppEnv env;
    const QStringList par{QStringLiteral("/NewPath"), QStringLiteral("-newpath"),
                          QStringLiteral("-NewPath"), QStringLiteral("\"C:\\a b\""),
                          QStringLiteral("-Leer"),    QStringLiteral("-X"),
                          QStringLiteral("-Letzter")};
    // Only entry 2 matches: the slash form at 0 and the lower-case form at 1 do not count. The
    // result 3 is one past the switch, which is the index of its value.
    EXPECT_EQ(env.getSwitchIndex(QStringLiteral("NewPath"), par), 3);
    EXPECT_EQ(env.getSwitchIndex(QStringLiteral("Fehlt"), par), -1);
    // The quotes around the value are stripped.
    EXPECT_EQ(env.getPrgParam(QStringLiteral("NewPath"), par), QStringLiteral("C:\\a b"));
    // What follows -Leer is itself a switch and so no value; after -Letzter the list ends. Both
    // cases give an empty string.
    EXPECT_EQ(env.getPrgParam(QStringLiteral("Leer"), par), QString());
    EXPECT_EQ(env.getPrgParam(QStringLiteral("Letzter"), par), QString());
}

TEST_F(UmgebungTest, KonfigurationsdateiOhneVorlage) {
    TKXVAppEnv env;
    env.Starten();
    try {
        env.GetConfigFile(QStringLiteral("gibtsnicht.cfg"));
        ADD_FAILURE() << "no exception";
    } catch (const ELogException& e) {
        e.SetWriteOnDestroy(false);
        EXPECT_EQ(e.Message(), QStringLiteral("Die Datei-Vorlage %1templates/gibtsnicht.cfg "
                                              "konnte nicht gefunden werden.")
                                   .arg(env.GetInstallDir()));
    }
    QString benutzer, system;
    // Unlike GetConfigFile(), this call does not throw without a template: it returns an empty
    // string, leaves a user file in the home folder and reports no system file.
    EXPECT_EQ(env.GetConfigFile2(QStringLiteral("eigen.cfg"), benutzer, system), QString());
    EXPECT_EQ(benutzer, Standard() + QStringLiteral("/eigen.cfg"));
    EXPECT_TRUE(QFileInfo::exists(benutzer));
    EXPECT_EQ(system, QString());
}

TEST(Basis, LogMeldetSichBeimHomeAnUndAbUndNeustartGeht) {
    BasisInitialisieren();
    // Compares object identity through AsObject(), since GetChild() delivers the child interface
    // and not the log object.
    auto logIstKind = [] {
        for (Integer i = 0; i < AppEnv().ChildCount(); ++i)
            if (AppEnv().GetChild(i)->AsObject() == &LogFile()) return true;
        return false;
    };
    EXPECT_TRUE(logIstKind());
    const QString home = AppEnv().GetHomeDir();
    BasisFinalisieren();
    BasisInitialisieren(); // the remembered home folder is found again
    EXPECT_EQ(AppEnv().GetHomeDir(), home);
    EXPECT_TRUE(logIstKind());
    // Exactly one child after the second start: finalizing took the log's first registration back,
    // so it is not listed twice.
    EXPECT_EQ(AppEnv().ChildCount(), 1);
}
