// The update dialog driven through the dialog runner against the test's HTTP server.
#include "updateform.h"
#include "updateserver.h"
#include "zipschreiben.h"

#include "formanpassung.h"
#include "hilfeanbindung.h"
#include "meldung.h"
#include "ui_fixture.h"

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QEventLoop>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QStackedWidget>
#include <QTextEdit>
#include <QTimer>

namespace {

// The dialog works on real files in temporary folders and talks to a local server, while message
// boxes and the restart are caught by handlers. A test arranges the server's answers, passes
// fuehren the steps to carry out in the dialog, and then calls UpdateDialogZeigen.
class UpdateFormTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        k = TestKontext(server, inst.path());
        // Makes sure that the installed program starts out as "alt"; the later comparisons of old
        // and new content rest on it.
        ASSERT_EQ(DateiInhalt(inst.filePath("durmex")), "alt");
        MeldungsFenster.installieren([this](const TMeldungsBox& box) -> Word {
            meldungen << box.text;
            return MeldungsErgebnis::Ja;
        });
        // The restart is only noted, so the test process keeps running and can compare the path.
        Neustart.installieren([this](const QString& programm) { neustart << programm; });
    }
    void TearDown() override {
        Neustart.zuruecksetzen();
        MeldungsFenster.zuruecksetzen();
        UiTest::TearDown();
    }
    // An archive holding the new program, served with its checksum in the version file.
    void Anbieten(const QByteArray& programm) {
        // 0100755 is the octal Unix mode of a regular file that its owner may write and everyone
        // may read and run.
        ZipSchreiben(ablage.filePath("q.zip"), {{"durmex", programm, 0100755}});
        const QByteArray zip = DateiInhalt(ablage.filePath("q.zip"));
        // zurueckhalten is read at this call, so a test has to set it before calling Anbieten.
        server.pfade["/upd/durmex.zip"] = Antwort(zip, true, -1, zurueckhalten);
        server.pfade["/upd/durmex.bin"] =
            Antwort(Versionsdatei("34765", QCryptographicHash::hash(zip, QCryptographicHash::Sha256).toHex()));
    }
    // Clicks "&Download" and waits until the dialog has closed.
    static void LadenBisEnde(TKXVUpdateForm& f) {
        QEventLoop schleife;
        // Connected before the click, because the dialog might finish while the click is still
        // being handled.
        QObject::connect(&f, &QDialog::finished, &schleife, &QEventLoop::quit);
        f.DownloadKnopf->click();
        // Ends the wait after 20 seconds, so a download that never finishes fails the test instead
        // of hanging it.
        QTimer::singleShot(20000, &schleife, &QEventLoop::quit);
        // A quit() sent before exec() is lost. If the dialog has already closed, entering the loop
        // would only wait for the timeout.
        if (f.isVisible()) schleife.exec();
    }
    TTestServer server;
    QTemporaryDir inst, ablage;
    TUpdateKontext k;
    QStringList meldungen, neustart;
    bool zurueckhalten = false;
};

TEST_F(UpdateFormTest, FoundVersionIsDownloadedInstalledAndRestarted) {
    Anbieten("neu");
    fuehren([](QDialog& d) {
        auto& f = static_cast<TKXVUpdateForm&>(d);
        // With true as second argument the dialog has searched by itself, so the result page is in
        // front without a click on PruefenKnopf.
        EXPECT_EQ(f.Seiten->currentIndex(), 1);
        EXPECT_EQ(f.ErgebnisLabel->text(), "Neue Version 7.2/R1/34765 ist verfügbar.");
        EXPECT_TRUE(f.Notizen->toPlainText().contains("Neue Auswertung"));
        LadenBisEnde(f);
    });
    UpdateDialogZeigen(k, true);
    EXPECT_EQ(meldungen, QStringList{"Download wurde erfolgreich abgeschlossen\r\nProgramm wird neu gestartet!"});
    EXPECT_EQ(DateiInhalt(inst.filePath("durmex")), "neu");
    // The replaced program stays beside the new one under the suffix _OLD.
    EXPECT_EQ(DateiInhalt(inst.filePath("durmex_OLD")), "alt");
    EXPECT_EQ(neustart, QStringList{inst.filePath("durmex")});
}

TEST_F(UpdateFormTest, CancelKeepsTheDialogOpenAndTheInstallation) {
    // Set before Anbieten, so the server holds the archive back and the download cannot finish
    // before the cancel.
    zurueckhalten = true;
    Anbieten("neu");
    bool offen = false;
    fuehren([&](QDialog& d) {
        auto& f = static_cast<TKXVUpdateForm&>(d);
        f.DownloadKnopf->click();
        f.AbbruchKnopf->click();
        QEventLoop schleife;
        // Waits until the download button is enabled again, which marks the end of the cancel; the
        // second condition leaves the loop if the dialog closes instead.
        while (f.DownloadKnopf->isEnabled() == false && f.isVisible())
            schleife.processEvents(QEventLoop::WaitForMoreEvents);
        // Noted while the steps still run, because the dialog is no longer open once
        // UpdateDialogZeigen has returned.
        offen = f.isVisible();
    });
    UpdateDialogZeigen(k, true);
    EXPECT_TRUE(offen);
    EXPECT_EQ(meldungen, QStringList{"Abbruch durch Anwender!"});
    EXPECT_EQ(DateiInhalt(inst.filePath("durmex")), "alt");
    EXPECT_TRUE(neustart.isEmpty());
}

TEST_F(UpdateFormTest, NoConnectionShowsTheLinkInRed) {
    // The context already holds the server's address, so the dialog asks at a place where nobody
    // listens any more.
    server.server.close();
    fuehren([&](QDialog& d) {
        auto& f = static_cast<TKXVUpdateForm&>(d);
        f.PruefenKnopf->click();
        EXPECT_EQ(f.ErgebnisLabel->text(), KeineVerbindungText(QUrl(k.ordner + "durmex.zip"), k.support));
        EXPECT_TRUE(f.ErgebnisLabel->styleSheet().contains("red"));
        // After the failed check the button stays disabled.
        EXPECT_FALSE(f.PruefenKnopf->isEnabled());
    });
    UpdateDialogZeigen(k, false);
    EXPECT_EQ(DateiInhalt(inst.filePath("durmex")), "alt");
}

TEST_F(UpdateFormTest, NoUpdateFolderIsNamedAsSuch) {
    // Without a folder there is no address to ask, so the dialog must name the missing setting
    // instead of reporting a lost connection.
    k.ordner.clear();
    fuehren([&](QDialog& d) {
        auto& f = static_cast<TKXVUpdateForm&>(d);
        f.PruefenKnopf->click();
        EXPECT_EQ(f.ErgebnisLabel->text(),
                  QStringLiteral("Es ist kein Update-Ordner eingestellt "
                                 "(Einstellung \"UpdateOrdner\")."));
        EXPECT_FALSE(f.PruefenKnopf->isEnabled());
    });
    UpdateDialogZeigen(k, false);
}

TEST_F(UpdateFormTest, DialogSitsOnTheMainWindowWithItsOwnHelpContext) {
    QMainWindow haupt;
    HauptFormular = &haupt;
    QWidget* eltern = nullptr;
    int kontext = -1;
    fuehren([&](QDialog& d) {
        // Parent and help context are copied here, while the dialog exists, and compared after it
        // has gone.
        eltern = d.parentWidget();
        kontext = HilfeKontextVon(&d); // what F1 on the dialog asks for
    });
    UpdateDialogZeigen(k, false);
    // The global pointer refers to a local window, so it is cleared before that window is
    // destroyed.
    HauptFormular = nullptr;
    EXPECT_EQ(eltern, &haupt);
    EXPECT_EQ(kontext, 24);
}

} // namespace
