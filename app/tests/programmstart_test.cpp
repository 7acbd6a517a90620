// The programs as processes: a second start of the same program is refused with the message
// and makes no main window; the other edition starts beside it; a killed first instance does
// not block the next start; huge settings files are left alone and named.
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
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

// The protocols below the folder, as one text.
QString ProtokollText(const QString& wurzel) {
    QString text;
    QDirIterator it(wurzel, {"*.FPK"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile f(it.next());
        if (f.open(QIODevice::ReadOnly)) text += QString::fromUtf8(f.readAll());
    }
    return text;
}

TEST(Programmstart, SecondInstanceIsRefusedOtherEditionRunsKilledLockIsTakenOver) {
    QTemporaryDir wurzel;
    ASSERT_TRUE(wurzel.isValid());
    const QString lauf = wurzel.filePath("lauf");
    const QString w1 = wurzel.filePath("1"), w2 = wurzel.filePath("2"),
                  w3 = wurzel.filePath("3"), w4 = wurzel.filePath("4");
    auto erste = std::make_unique<Programm>(DURMEX_PROGRAMM, w1, lauf);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Gestartet(w1) == 1; }, 60000));
    // The start-up check of the ports names none: the wiring installs every needed port.
    EXPECT_FALSE(ProtokollText(w1).contains("Nicht angeschlossene Ports"))
        << ProtokollText(w1).toStdString();
    // The German edition keeps no report database.
    EXPECT_FALSE(QFileInfo::exists(w1 + "/XDG_DATA_HOME/KXV Orlenz/Durmex/rep_kwb"));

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
        EXPECT_FALSE(ProtokollText(w3).contains("Nicht angeschlossene Ports"))
            << ProtokollText(w3).toStdString();
        EXPECT_EQ(englisch.prozess.state(), QProcess::Running);
        // The English edition made its report database on its first start, without a box.
        const QString home = w3 + "/XDG_DATA_HOME/KXV Orlenz/Durmex (english)";
        EXPECT_TRUE(QFileInfo(home + "/rep_kwb/KXV_KWB_REPORT.sqlite").isFile());
        EXPECT_FALSE(ProtokollText(w3).contains("Dozaze-RUZ")) << ProtokollText(w3).toStdString();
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

// Peak resident memory of a running process in MB (-1 when unknown).
qint64 SpitzenSpeicherMB(qint64 pid) {
    QFile f(QStringLiteral("/proc/%1/status").arg(pid));
    if (!f.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& zeile : f.readAll().split('\n'))
        if (zeile.startsWith("VmHWM:")) return zeile.mid(6).trimmed().split(' ').first().toLongLong() >> 10;
    return -1;
}

// A 1 GB (sparse) program settings file and settings store: the program starts with the
// defaults as quickly as ever, stays small, names both files, and leaves them as they were,
// also when it writes its settings back at the end.
TEST(Programmstart, RiesigeEinstellungsdateienWerdenGenanntUndNichtAngeruehrt) {
    QTemporaryDir wurzel;
    ASSERT_TRUE(wurzel.isValid());
    const QString w = wurzel.filePath("w");
    const QString ini = w + "/XDG_DATA_HOME/KXV Orlenz/Durmex/durmex.INI";
    const QString speicher = w + "/XDG_CONFIG_HOME/KXV Orlenz/Registrierung.ini";
    QList<QDateTime> zeiten;
    for (const QString& pfad : {ini, speicher}) {
        ASSERT_TRUE(QDir().mkpath(QFileInfo(pfad).path()));
        QFile f(pfad);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_GT(f.write("[Optionen]\r\nA=1\r\n"), 0);
        ASSERT_TRUE(f.resize(qint64{1} << 30));
        f.close();
        zeiten << QFileInfo(pfad).lastModified();
    }
    Programm p(DURMEX_PROGRAMM, w, wurzel.filePath("lauf"));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return Gestartet(w) == 1 || p.prozess.state() == QProcess::NotRunning; }, 60000));
    ASSERT_EQ(p.prozess.state(), QProcess::Running);
    const qint64 mb = SpitzenSpeicherMB(p.prozess.processId());
    EXPECT_GT(mb, 0);
    EXPECT_LT(mb, 400) << "the files were not read";
    p.prozess.terminate(); // closes like the window: the settings are written back
    ASSERT_TRUE(p.prozess.waitForFinished(60000));
    const QString meldungen = QString::fromLocal8Bit(p.prozess.readAllStandardError());
    for (int i = 0; i < 2; ++i) {
        const QString pfad = i == 0 ? ini : speicher;
        SCOPED_TRACE(pfad.toStdString());
        EXPECT_TRUE(meldungen.contains("Die Einstellungsdatei " + pfad + " ist mit 1024 MB zu groß"))
            << meldungen.toStdString();
        EXPECT_EQ(QFileInfo(pfad).size(), qint64{1} << 30);
        EXPECT_EQ(QFileInfo(pfad).lastModified(), zeiten[i]);
    }
}

} // namespace
