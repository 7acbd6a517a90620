// Single instance: a second lock for the same logical program name is refused with the
// message; another name runs; a released lock can be taken again.
#include "dienstattrappen.h"
#include "einzelinstanz.h"

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <gtest/gtest.h>

#include <cstdio>

namespace {

TEST(Einzelinstanz, SecondInstanceOfTheSameNameIsRefusedAnotherNameRuns) {
    DienstAttrappen fakes;
    const QString name = "durmex_einzeltest.exe";
    std::unique_ptr<QLockFile> erste, zweite, andere;
    ASSERT_TRUE(ErsterAufrufPruefen(erste, true, name));
    ASSERT_TRUE(erste);
    EXPECT_TRUE(fakes.boxen.empty());

    EXPECT_FALSE(ErsterAufrufPruefen(zweite, true, name));
    EXPECT_FALSE(zweite);
    ASSERT_EQ(fakes.boxen.size(), 1u);
    EXPECT_EQ(fakes.boxen[0].text, "Programm \r\nDUR-MEX: KXV Orlenz\r\nläuft bereits !\r\n"
                                   "Es darf nicht mehrmals gestartet werden !");

    EXPECT_TRUE(ErsterAufrufPruefen(andere, true, "durmex_en_einzeltest.exe"));

    // Without the show flag nothing is shown; after the first ends, a new start succeeds.
    EXPECT_FALSE(ErsterAufrufPruefen(zweite, false, name));
    EXPECT_EQ(fakes.boxen.size(), 1u);
    erste.reset();
    EXPECT_TRUE(ErsterAufrufPruefen(zweite, false, name));
}

TEST(Einzelinstanz, LockNameComesFromProductTitleAndLogicalName) {
    EXPECT_EQ(EinzelinstanzName("durmex.exe"), "DUR-MEX: KXV Orlenz_durmex.exe");
    EXPECT_TRUE(EinzelinstanzDatei("durmex.exe").endsWith("/DUR-MEX: KXV Orlenz_durmex.exe.lock"));
}

// Runs this test binary once more as a second process that tries to start as `name` in the same
// runtime folder; returns its answer, "1" for first instance, "0" for refused.
QString ZweiterProzess(const QString& name) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("DURMEX_HELFER_NAME", name);
    env.insert("DURMEX_HELFER_RUNTIME", qEnvironmentVariable("XDG_RUNTIME_DIR"));
    p.setProcessEnvironment(env);
    p.start(QCoreApplication::applicationFilePath(),
            {"--gtest_filter=Einzelinstanz.DISABLED_Helfer", "--gtest_also_run_disabled_tests"});
    if (!p.waitForFinished(60000)) return "timeout";
    const QString aus = QString::fromUtf8(p.readAllStandardOutput());
    const qsizetype i = aus.indexOf("ERSTER=");
    return i < 0 ? aus : aus.mid(i + 7, 1);
}

TEST(Einzelinstanz, ASecondProcessWithTheSameNameIsRefused) {
    std::unique_ptr<QLockFile> sperre;
    ASSERT_TRUE(ErsterAufrufPruefen(sperre, false, "durmex_prozesstest.exe"));
    EXPECT_EQ(ZweiterProzess("durmex_prozesstest.exe"), "0");
    EXPECT_EQ(ZweiterProzess("durmex_en_prozesstest.exe"), "1");
    sperre.reset();
    EXPECT_EQ(ZweiterProzess("durmex_prozesstest.exe"), "1");
}

// The second process of the test above; does nothing when run on its own.
TEST(Einzelinstanz, DISABLED_Helfer) {
    const QString name = qEnvironmentVariable("DURMEX_HELFER_NAME");
    if (name.isEmpty()) GTEST_SKIP();
    // The test main gave this process a runtime folder of its own: use the first one's.
    qputenv("XDG_RUNTIME_DIR", qgetenv("DURMEX_HELFER_RUNTIME"));
    std::unique_ptr<QLockFile> sperre;
    const bool erster = ErsterAufrufPruefen(sperre, false, name);
    std::printf("ERSTER=%d\n", erster ? 1 : 0);
    std::fflush(stdout);
}

} // namespace
