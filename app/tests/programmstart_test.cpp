// The programs as processes: a second start of the same program is refused with the message
// and makes no main window; the other edition starts beside it; a killed first instance does
// not block the next start.
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A program run on the offscreen platform in private HOME and XDG folders below `wurzel`
// (its protocol lands there); the runtime folder, which holds the single-instance locks, is
// shared by all.
class Programm {
public:
    Programm(const QString& pfad, const QString& wurzel, const QString& laufzeit) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME",
                                 "XDG_RUNTIME_DIR"}) {
            const QString ordner = QByteArray(name) == "XDG_RUNTIME_DIR" ? laufzeit
                                                                          : wurzel + '/' + name;
            QDir().mkpath(ordner);
            QFile::setPermissions(ordner, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                              QFileDevice::ExeOwner | QFileDevice::ReadUser |
                                              QFileDevice::WriteUser | QFileDevice::ExeUser);
            env.insert(name, ordner);
        }
        env.insert("QT_QPA_PLATFORM", "offscreen");
        prozess.setProcessEnvironment(env);
        prozess.setProgram(pfad);
        prozess.start();
    }
    ~Programm() {
        if (prozess.state() != QProcess::NotRunning) {
            prozess.kill();
            prozess.waitForFinished(10000);
        }
    }
    QProcess prozess;
};

// Protocol files written below the folder.
int Protokolle(const QString& wurzel) {
    int n = 0;
    QDirIterator it(wurzel, {"*.FPK"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        ++n;
    }
    return n;
}

// Protocols of finished starts (they record the total start time).
int Gestartet(const QString& wurzel) {
    int n = 0;
    QDirIterator it(wurzel, {"*.FPK"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile f(it.next());
        if (f.open(QIODevice::ReadOnly) && f.readAll().contains("Gesamtzeit f")) ++n;
    }
    return n;
}

TEST(Programmstart, SecondInstanceIsRefusedOtherEditionRunsKilledLockIsTakenOver) {
    QTemporaryDir wurzel;
    ASSERT_TRUE(wurzel.isValid());
    const QString lauf = wurzel.filePath("lauf");
    const QString w1 = wurzel.filePath("1"), w2 = wurzel.filePath("2"),
                  w3 = wurzel.filePath("3"), w4 = wurzel.filePath("4");
    auto erste = std::make_unique<Programm>(DURMEX_PROGRAMM, w1, lauf);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Gestartet(w1) == 1; }, 60000));

    Programm zweite(DURMEX_PROGRAMM, w2, lauf);
    ASSERT_TRUE(zweite.prozess.waitForFinished(60000));
    EXPECT_EQ(zweite.prozess.exitCode(), 0);
    const QString meldung = QString::fromLocal8Bit(zweite.prozess.readAllStandardError());
    EXPECT_TRUE(meldung.contains("Programm \r\nDUR-MEX: KXV Orlenz\r\nläuft bereits !\r\n"
                                 "Es darf nicht mehrmals gestartet werden !"))
        << meldung.toStdString();
    EXPECT_EQ(Protokolle(w2), 0); // no start-up, so no window either

    {
        Programm englisch(DURMEX_EN_PROGRAMM, w3, lauf);
        EXPECT_TRUE(QTest::qWaitFor([&] { return Gestartet(w3) == 1; }, 60000));
        EXPECT_EQ(englisch.prozess.state(), QProcess::Running);
    }

    erste->prozess.kill(); // SIGKILL: the lock stays behind
    ASSERT_TRUE(erste->prozess.waitForFinished(10000));
    erste.reset();
    Programm neu(DURMEX_PROGRAMM, w4, lauf);
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return Gestartet(w4) == 1 || neu.prozess.state() == QProcess::NotRunning; }, 60000));
    EXPECT_EQ(neu.prozess.state(), QProcess::Running);
    EXPECT_FALSE(neu.prozess.readAllStandardError().contains("bereits"));
}

} // namespace
