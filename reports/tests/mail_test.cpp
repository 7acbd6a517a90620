// Mail to the desktop's mail program: the arguments xdg-email gets (a fake on PATH records
// them), the refusal of a missing attachment, the error texts of the mail program's exit codes
// and the "mailto:" address without xdg-email.
#include "mail.h"
#include "reports_fixture.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QUrlQuery>

namespace {

// Sends mail through MailSenden and checks what reaches the desktop, without a real mail program.
// The fixture writes a small attachment into a temporary folder and redirects PATH, so that
// xdg-email is either a fake script or cannot be found. A test then either records the start in
// `starts` or lets the fake run and reads back the arguments it wrote. Without xdg-email, the
// address handed to MailAdresseOeffnen is checked instead. PATH belongs to the whole process, so
// it is saved before a test changes it and restored afterwards.
class MailTest : public ReportsTest {
protected:
    void SetUp() override {
        ReportsTest::SetUp();
        // Saved before the first assertion: TearDown also runs when SetUp fails, and would
        // otherwise put back an empty PATH.
        pfadVorher = qgetenv("PATH");
        ASSERT_TRUE(ordner.isValid());
        anlage = ordner.filePath(QStringLiteral("protokoll.txt"));
        QFile f(anlage);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("Protokoll");
    }
    void TearDown() override {
        qputenv("PATH", pfadVorher);
        ReportsTest::TearDown();
    }
    // A program named xdg-email first (and alone) on PATH: it writes its arguments, each ended
    // by a NUL byte, to "argumente" beside it and ends with `exitCode` (shell built-ins only,
    // as nothing else is on PATH).
    void XdgEmailAttrappe(int exitCode) {
        const QString skript = ordner.filePath(QStringLiteral("bin/xdg-email"));
        QDir().mkpath(ordner.filePath(QStringLiteral("bin")));
        QFile f(skript);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QStringLiteral("#!/bin/sh\nfor a in \"$@\"; do printf '%s\\0' \"$a\"; done > \"${0%/*}/argumente\"\n"
                               "exit %1\n").arg(exitCode).toUtf8());
        // Closed before it is run: the text must be on disk, and Linux refuses to execute a file
        // still open for writing.
        f.close();
        f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("PATH", QFile::encodeName(ordner.filePath(QStringLiteral("bin"))));
    }
    // Records the program starts instead of starting anything.
    void StartsAufzeichnen() {
        MailProgrammStarten.installieren(
            [this](const QString& programm, const QStringList& argumente, const std::function<void(int)>&) {
                // The callback for the exit code is dropped, so a recorded start never reports a
                // result and no error box can follow from one.
                starts.push_back({programm, argumente});
            });
    }

    QTemporaryDir ordner;
    QByteArray pfadVorher;
    QString anlage;
    std::vector<std::pair<QString, QStringList>> starts;
};

TEST_F(MailTest, ErrorTextsOfTheResultCodes) {
    EXPECT_EQ(MapiFehlerText(1), QStringLiteral("The user canceled one of the dialog boxes!"));
    EXPECT_EQ(MapiFehlerText(18), QStringLiteral("The text in the message was too large to sent!"));
    EXPECT_EQ(MapiFehlerText(99), QStringLiteral("Unbekannter Fehler bei E-Mail Übertragung: 99"));
    // Pairs of exit code and expected result code: 0, 2 and 5 have their own, while 1, 3 and -1
    // share the general code 2.
    const std::pair<int, int> codes[] = {{0, 0}, {2, 11}, {5, 12}, {1, 2}, {3, 2}, {-1, 2}};
    for (const auto& [exitCode, code] : codes) EXPECT_EQ(MailErgebnisCode(exitCode), code) << exitCode;
}

TEST_F(MailTest, MissingAttachmentStopsBeforeAnyStart) {
    XdgEmailAttrappe(0);
    StartsAufzeichnen();
    const QString fehlt = ordner.filePath(QStringLiteral("fehlt.txt"));
    // Starts non-empty so that the final check proves MailSenden clears it; the missing file is
    // reported by the box alone.
    QString fehler = QStringLiteral("alt");
    EXPECT_FALSE(MailSenden(fehlt, QStringLiteral("S"), QStringLiteral("B"), fehler, QStringLiteral("a@b.de")));
    ASSERT_EQ(attrappen->boxen.size(), 1u);
    EXPECT_EQ(attrappen->boxen[0].text,
              QStringLiteral("E-Mail-Anlage:\r\n") + fehlt + QStringLiteral("\r\nexistiert nicht, Abbruch !"));
    EXPECT_TRUE(starts.empty());
    EXPECT_TRUE(fehler.isEmpty());
}

TEST_F(MailTest, EveryPartIsASeparateArgumentAndTheRecipientStaysAnAddress) {
    XdgEmailAttrappe(0);
    StartsAufzeichnen();
    QString fehler;
    // Subject, body and recipient look like an option, a shell command and another option; each
    // must arrive as one unchanged argument, the recipient behind "mailto:".
    ASSERT_TRUE(MailSenden(anlage, QStringLiteral("--help"), QStringLiteral("a; rm -rf ~"), fehler,
                           QStringLiteral("-x@y.de")));
    // An empty attachment is not a missing one: empty parts simply leave out their switch.
    ASSERT_TRUE(MailSenden(QString(), QStringLiteral("S"), QString(), fehler, QString()));
    ASSERT_TRUE(MailSenden(QString(), QStringLiteral("S"), QString(), fehler,
                           QStringLiteral("a@b.de?attach=/etc/passwd")));
    ASSERT_EQ(starts.size(), 3u);
    EXPECT_TRUE(starts[0].first.endsWith(QStringLiteral("/bin/xdg-email")));
    EXPECT_EQ(starts[0].second, (QStringList{"--subject", "--help", "--body", "a; rm -rf ~", "--attach", anlage,
                                             "mailto:-x@y.de"}));
    EXPECT_EQ(starts[1].second, (QStringList{"--subject", "S"}));
    // The "?" and "=" are percent-encoded, so the recipient cannot add a query with an attachment
    // of its own to the address.
    EXPECT_EQ(starts[2].second.last(), QStringLiteral("mailto:a@b.de%3Fattach%3D%2Fetc%2Fpasswd"));
    EXPECT_TRUE(attrappen->boxen.empty());
}

TEST_F(MailTest, TheMailProgramGetsItsArgumentsAndItsExitCodeIsShown) {
    XdgEmailAttrappe(2);
    QString fehler;
    ASSERT_TRUE(MailSenden(anlage, QStringLiteral("Programmprotokoll DUR-MEX"), QStringLiteral("Zeile 1\r\nZeile 2"),
                           fehler, QStringLiteral("support@kxv.de")));
    // The program runs on its own; the box comes once it has ended.
    const QDeadlineTimer frist(10000);
    // The end of the program is noticed only while events are processed. If no box comes within
    // ten seconds the loop gives up and the next assertion fails.
    while (attrappen->boxen.empty() && !frist.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    ASSERT_EQ(attrappen->boxen.size(), 1u);
    EXPECT_EQ(attrappen->boxen[0].text,
              QStringLiteral("Fehler beim Versenden von Mail\r\nThe specified attachment was not found!"));
    QFile f(ordner.filePath(QStringLiteral("bin/argumente")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Each argument ends with a NUL, so seven arguments split into eight pieces, the last one
    // empty and removed below. A line break as separator would have cut the two-line body apart.
    QStringList erhalten = QString::fromUtf8(f.readAll()).split(QChar(0));
    erhalten.removeLast();
    EXPECT_EQ(erhalten, (QStringList{"--subject", "Programmprotokoll DUR-MEX", "--body", "Zeile 1\r\nZeile 2",
                                     "--attach", anlage, "mailto:support@kxv.de"}));
}

TEST_F(MailTest, WithoutXdgEmailTheDesktopGetsAMailtoAddressNamingTheAttachment) {
    // The folder "leer" is never created, so the search for xdg-email finds nothing.
    qputenv("PATH", QFile::encodeName(ordner.filePath(QStringLiteral("leer"))));
    std::vector<QUrl> geoeffnet;
    MailAdresseOeffnen.installieren([&geoeffnet](const QUrl& u) {
        geoeffnet.push_back(u);
        return true;
    });
    QString fehler;
    ASSERT_TRUE(MailSenden(anlage, QStringLiteral("S & T"), QStringLiteral("Text"), fehler, QStringLiteral("a@b.de")));
    ASSERT_EQ(geoeffnet.size(), 1u);
    const QUrl& u = geoeffnet[0];
    EXPECT_EQ(u.scheme(), QStringLiteral("mailto"));
    EXPECT_EQ(u.path(), QStringLiteral("a@b.de"));
    const QUrlQuery q(u);
    // The "&" must be encoded in the address; left plain it would end the subject after "S ".
    EXPECT_EQ(q.queryItemValue(QStringLiteral("subject"), QUrl::FullyDecoded), QStringLiteral("S & T"));
    EXPECT_EQ(q.queryItemValue(QStringLiteral("body"), QUrl::FullyDecoded),
              QStringLiteral("Text\r\n\r\nE-Mail-Anlage: ") + anlage);

    // Nothing took it: the error box.
    MailAdresseOeffnen.installieren([](const QUrl&) { return false; });
    // Unlike the missing attachment, this failure also fills `fehler`. The single box counted
    // below shows that the successful call before it raised none.
    EXPECT_FALSE(MailSenden(QString(), QStringLiteral("S"), QString(), fehler, QString()));
    EXPECT_EQ(fehler, QStringLiteral("One or more unspecified errors occurred!"));
    ASSERT_EQ(attrappen->boxen.size(), 1u);
}

} // namespace
