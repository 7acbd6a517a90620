// The update against a small HTTP server on 127.0.0.1 inside the test: the start-up check, the
// dialog's check, the download with and without a length, cut off or cancelled, and what
// `DownloadEnde` leaves in a temporary installation.
#include "updatelauf.h"
#include "updateserver.h"
#include "zipschreiben.h"

#include "meldung.h"
#include "optionswerte.h"

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QEventLoop>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTimer>
#include <map>

namespace {

// The generator starts from the fixed seed 7, so two calls with the same length return the same
// bytes. Random bytes hardly compress, which keeps the zip of a 1 MiB block above the 1,000,000
// bytes that the install test asserts.
QByteArray Zufall(qsizetype n) {
    QByteArray b(n, Qt::Uninitialized);
    QRandomGenerator g(7);
    for (char& c : b)
        c = char(g.bounded(256));
    return b;
}

class Updatelauf : public ::testing::Test {
protected:
    // The once-per-run flag and the option are globals, so each test starts by putting them back.
    // `TestKontext` writes the program file, and the assertion after it proves that "alt" is
    // really there before a test compares against it. The installed handler answers each question
    // with Ja and keeps its text in `fragen`.
    void SetUp() override {
        UpdateGeprueft = false;
        AutoUpdateKontrolle = true;
        k = TestKontext(server, inst.path());
        ASSERT_EQ(DateiInhalt(inst.filePath("durmex")), "alt");
        MeldungsFenster.installieren([this](const TMeldungsBox& box) -> Word {
            fragen << box.text;
            return MeldungsErgebnis::Ja;
        });
    }
    // The handler holds a pointer to this fixture, so it has to go before the fixture is
    // destroyed. The two globals are put back for tests that run later in the same process.
    void TearDown() override {
        MeldungsFenster.zuruecksetzen();
        UpdateGeprueft = false;
        AutoUpdateKontrolle = true;
    }
    // Runs a download of the archive to its end; `unterwegs` sees each progress call.
    TUpdateEnde Laden(const TVersionsangaben& v, QStringList& meldungen,
                      const std::function<void(TUpdateDownload&)>& unterwegs = {}) {
        // The download and its loop live on this stack frame, and the callbacks refer to both.
        // `beendet` is set before `starten`, so the end of the transfer can stop the loop.
        TUpdateDownload d;
        QEventLoop schleife;
        d.beendet = [&] { schleife.quit(); };
        d.fortschritt = [&](qint64, qint64) {
            if (unterwegs) unterwegs(d);
        };
        // A download that does not start returns here without `DownloadEnde`, so `meldungen` stays
        // empty and the callers' checks on the messages fail too.
        if (!d.starten(UpdateAdressen(k.ordner, "durmex").archiv, ablage.filePath("durmex.zip"), k.zeitlimitMs))
            return TUpdateEnde::Fehlgeschlagen;
        // A limit of 20 s, well above the context's 5000 ms, keeps a download that never ends from
        // hanging the test run. If it strikes, the check on `laeuft` reports it. The loop is the
        // timer's context, so a late shot cannot reach a destroyed loop.
        QTimer::singleShot(20000, &schleife, &QEventLoop::quit);
        schleife.exec();
        EXPECT_FALSE(d.laeuft());
        return DownloadEnde(d, k, v, meldungen);
    }
    TTestServer server;
    QTemporaryDir inst, ablage;
    TUpdateKontext k;
    QStringList fragen;
};

TEST_F(Updatelauf, StartCheckRunsOnceOnlyWithFolderAndOption) {
    // Build 34765 is one above the 34764 of the test context, the smallest step that counts as
    // newer.
    server.pfade["/upd/durmex.bin"] = Antwort(Versionsdatei("34765"));
    int dialoge = 0;
    const auto dialog = [&] { ++dialoge; };

    AutoUpdateKontrolle = false;
    EXPECT_FALSE(UpdateBeimStart(k, dialog));
    AutoUpdateKontrolle = true;
    TUpdateKontext ohne = k;
    ohne.ordner.clear();
    EXPECT_FALSE(UpdateBeimStart(ohne, dialog));
    // Neither refused call reached the server, so option and folder are tested before a request
    // goes out.
    EXPECT_EQ(server.anfragen, 0);

    EXPECT_TRUE(UpdateBeimStart(k, dialog));
    EXPECT_EQ(fragen, QStringList{"Neue Programmversion 7.2/R1/34765 ist verfügbar.\r\nNeue Version installieren ?"});
    EXPECT_EQ(dialoge, 1);
    // The flag is left as the first check set it. The second check therefore returns false and the
    // request count stays at 1.
    EXPECT_FALSE(UpdatePruefen(k, dialog));
    EXPECT_EQ(server.anfragen, 1);

    // Not newer, or not found: no question.
    server.pfade["/upd/durmex.bin"] = Antwort(Versionsdatei("34764"));
    // Without this reset the once-per-run flag would answer, and the test would pass without
    // looking at the older build.
    UpdateGeprueft = false;
    EXPECT_FALSE(UpdatePruefen(k, dialog));
    server.pfade.clear();
    UpdateGeprueft = false;
    EXPECT_FALSE(UpdatePruefen(k, dialog));
    EXPECT_EQ(fragen.size(), 1);
}

TEST_F(Updatelauf, DialogCheckReportsVersionOrMissingConnection) {
    server.pfade["/upd/durmex.bin"] = Antwort(Versionsdatei("34765", QByteArray(64, 'a')));
    TUpdatePruefung p = UpdateDialogPruefen(k);
    EXPECT_TRUE(p.verbunden);
    EXPECT_TRUE(p.neuer);
    EXPECT_EQ(p.angaben.sha256, QString(64, 'a'));
    EXPECT_EQ(p.info, "Aktuelle Build-Nummer=34764\r\nWebversion-Build-Nummer=34765\r\nWebversion 7.2/R1/34765");

    // A redirect to another host is not followed; nothing listening: no connection.
    server.pfade["/upd/anders.bin"] = server.pfade["/upd/durmex.bin"];
    server.pfade["/upd/durmex.bin"] = Weiter(server.ordner().replace("127.0.0.1", "localhost").toUtf8() + "anders.bin");
    EXPECT_FALSE(UpdateDialogPruefen(k).verbunden);
    server.server.close();
    EXPECT_FALSE(UpdateDialogPruefen(k).verbunden);
    EXPECT_EQ(KeineVerbindungText(UpdateAdressen(k.ordner, "durmex").archiv, k.support),
              "Es ist keine Internetverbindung verfügbar\r\n oder Link " + k.ordner +
                  "durmex.zip ist ungültig (ggf. neuen Link unter support@example.org erfragen)");
}

TEST_F(Updatelauf, ArchiveWithoutLengthAndRightChecksumIsInstalled) {
    const QByteArray neu = Zufall(1 << 20);
    ASSERT_TRUE(ZipSchreiben(ablage.filePath("quelle.zip"), {{"durmex", neu, 0100755}, {"hilfe/neu.txt", "h"}}));
    const QByteArray zip = DateiInhalt(ablage.filePath("quelle.zip"));
    // The source archive is removed so that the final check on an empty folder speaks only of what
    // the download left behind.
    QFile::remove(ablage.filePath("quelle.zip"));
    ASSERT_GT(zip.size(), 1000000);
    // Served without a length behind a redirect on the same host.
    server.pfade["/upd/durmex.zip"] = Weiter("/upd/neu/durmex.zip");
    // Without a Content-Length the client learns the end of the body only from the closed
    // connection, so the checksum has to prove that the archive is complete.
    server.pfade["/upd/neu/durmex.zip"] = Antwort(zip, false);
    TVersionsangaben v;
    v.sha256 = QString::fromLatin1(QCryptographicHash::hash(zip, QCryptographicHash::Sha256).toHex());
    QStringList meldungen;
    EXPECT_EQ(Laden(v, meldungen), TUpdateEnde::Installiert);
    EXPECT_EQ(meldungen, QStringList{"Download wurde erfolgreich abgeschlossen\r\nProgramm wird neu gestartet!"});
    EXPECT_EQ(DateiInhalt(inst.filePath("durmex")), neu);
    // The replaced program stays beside the new one under `_OLD`, with its former content.
    EXPECT_EQ(DateiInhalt(inst.filePath("durmex_OLD")), "alt");
    EXPECT_EQ(DateiInhalt(inst.filePath("hilfe/neu.txt")), "h");
    EXPECT_TRUE(QDir(ablage.path()).isEmpty());
}

TEST_F(Updatelauf, FailedDownloadsLeaveTheInstallationAlone) {
    const QByteArray gross = Zufall(1 << 20);
    // Builds an archive in the download folder, reads it back and deletes it, so the folder is
    // empty again before the first case runs.
    const auto archiv = [&](const std::vector<TEintrag>& e) {
        ZipSchreiben(ablage.filePath("q.zip"), e);
        const QByteArray z = DateiInhalt(ablage.filePath("q.zip"));
        QFile::remove(ablage.filePath("q.zip"));
        return z;
    };
    const QByteArray gut = archiv({{"durmex", gross}});
    const QString gutSha = QString::fromLatin1(QCryptographicHash::hash(gut, QCryptographicHash::Sha256).toHex());
    struct Fall {
        const char* name;
        TAntwort antwort;
        QString erste; // first message; empty: any reason
    };
    // The other host would serve the good archive.
    const QString weiter = server.ordner().replace("127.0.0.1", "localhost") + "anders.zip";
    const std::vector<Fall> faelle = {
        {"cut off", Antwort(gut, true, 500 * 1024), "Download wurde vorzeitig beendet!"},
        {"wrong checksum", Antwort(archiv({{"durmex", "boese"}})), "Die Prüfsumme des Archivs stimmt nicht."},
        {"no zip", Antwort("kein zip"), ""},
        {"leaves the folder", Antwort(archiv({{"durmex", "x"}, {"../x", "x"}})), ""},
        {"absolute name", Antwort(archiv({{"durmex", "x"}, {"/x", "x"}})), ""},
        {"symbolic link", Antwort(archiv({{"durmex", "x"}, {"l", "/etc/passwd", 0120777}})), ""},
        {"without the program", Antwort(archiv({{"anderes", "x"}})), ""},
        {"redirect to another host", Weiter(weiter.toUtf8()), ""},
        {"not found", TAntwort(), ""},
    };
    const auto vorher = Abbild(inst.path());
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        server.pfade.clear();
        server.pfade["/upd/anders.zip"] = Antwort(gut);
        // The case "not found" gets no entry for the archive, and the server then answers 404.
        if (QByteArray(f.name) != "not found") server.pfade["/upd/durmex.zip"] = f.antwort;
        TVersionsangaben v;
        // Cases with an empty `erste` get the checksum of what is served, so the checksum cannot
        // be what stops them. The cut, the wrong and the redirected archive get that of the good
        // one. For the redirect this matters: `anders.zip` would pass the checksum if the client
        // followed to the other host.
        v.sha256 = f.erste.isEmpty() && QByteArray(f.name) != "redirect to another host"
                       ? QString::fromLatin1(
                             QCryptographicHash::hash(f.antwort.inhalt, QCryptographicHash::Sha256).toHex())
                       : gutSha;
        QStringList meldungen;
        EXPECT_EQ(Laden(v, meldungen), TUpdateEnde::Fehlgeschlagen);
        // An assertion, not an expectation, because the lines below index both messages.
        ASSERT_EQ(meldungen.size(), 2);
        if (!f.erste.isEmpty()) {
            EXPECT_EQ(meldungen[0], f.erste);
        }
        EXPECT_EQ(meldungen[1], "Download konnte nicht vollständig durchgeführt werden!");
        EXPECT_EQ(Abbild(inst.path()), vorher);
        EXPECT_TRUE(QDir(ablage.path()).isEmpty());
    }
}

TEST_F(Updatelauf, CancelDuringTheDownloadLeavesTheInstallationAlone) {
    const QByteArray zip = Zufall(1 << 20);
    // The server announces 1048576 bytes, sends 102400 and holds the connection open. The transfer
    // thus cannot complete by itself, and the cancel from the first progress call is what ends it.
    server.pfade["/upd/durmex.zip"] = Antwort(zip, true, 100 * 1024, true);
    const auto vorher = Abbild(inst.path());
    TVersionsangaben v;
    v.sha256 = QString::fromLatin1(QCryptographicHash::hash(zip, QCryptographicHash::Sha256).toHex());
    QStringList meldungen;
    EXPECT_EQ(Laden(v, meldungen, [](TUpdateDownload& d) { d.abbrechen(); }), TUpdateEnde::Abgebrochen);
    EXPECT_EQ(meldungen, QStringList{"Abbruch durch Anwender!"});
    EXPECT_EQ(Abbild(inst.path()), vorher);
    EXPECT_TRUE(QDir(ablage.path()).isEmpty());
}

} // namespace
