/*
 * Checks that writing a file either replaces it completely or leaves the old content in place. The
 * text writer, the block copy, the stream writer and the settings file are each wrapped in a
 * function that takes a path and an error text and returns success, and `SchreibStoerungenPruefen`
 * runs that function against known old content. The remaining tests call `DateiSicherSchreiben`
 * directly, for a successful write, a writer that gives up halfway and a missing folder. The write
 * limit is shared state, so the fixture sets it back around every test.
 */
#include "dateikopie.h"
#include "inidatei.h"
#include "sicheredatei.h"
#include "testdatentraeger.h"
#include "textcodec.h"

#include <QDataStream>
#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class SichereDateiTest : public ::testing::Test {
protected:
    // The limit is set to -1 both before and after, so a test neither inherits a value from an
    // earlier one nor leaves its own behind.
    void SetUp() override { SichereDateiGrenzeSetzen(-1); }
    void TearDown() override { SichereDateiGrenzeSetzen(-1); }

    // A text of `n` lines, well above a page.
    static QString Text(int n = 1000) {
        QString t;
        // The default of 1000 lines gives 25890 characters: 10 lines of 24, 90 of 25 and 900 of
        // 26, line ends included.
        for (int i = 0; i < n; ++i)
            t += QStringLiteral("Zeile %1 mit etwas Text\r\n").arg(i);
        return t;
    }
    const QByteArray alt = "alter Inhalt, der bleiben muss\r\n";
};

} // namespace

TEST_F(SichereDateiTest, EveryWriterKeepsTheOldFileOnAFullOrReadOnlyDisk) {
    SCOPED_TRACE("Text");
    SchreibStoerungenPruefen(QStringLiteral("text.txt"), alt,
                             [](const QString& pfad, QString& fehler) {
                                 return TextDateiSchreiben(pfad, Text(), &fehler);
                             });
    QTemporaryDir quellen;
    const QString quelle = quellen.filePath(QStringLiteral("quelle.bin"));
    // The source lies in a temporary folder of its own, apart from the target the check works on.
    // The text is plain ASCII, so `toLatin1` loses nothing.
    ASSERT_TRUE(TestDateiAnlegen(quelle, Text().toLatin1()));
    SCOPED_TRACE("Kopie");
    SchreibStoerungenPruefen(QStringLiteral("kopie.bin"), alt,
                             [&quelle](const QString& pfad, QString& fehler) {
                                 return DateiBlockweiseKopieren(quelle, pfad, false, &fehler);
                             });
    SCOPED_TRACE("Datenstrom");
    SchreibStoerungenPruefen(QStringLiteral("strom.bin"), alt,
                             [](const QString& pfad, QString& fehler) {
                                 return DateiSicherSchreiben(
                                     pfad,
                                     [](QIODevice& geraet, QString&) {
                                         QDataStream strom(&geraet);
                                         // 5000 values of four bytes make 20000 bytes, again far
                                         // more than a page.
                                         for (int i = 0; i < 5000; ++i)
                                             strom << qint32(i);
                                         // The stream operators return the stream and not a
                                         // result, so a failed write shows only in the status.
                                         // Returning it is what lets the safe writer give up the
                                         // new content.
                                         return strom.status() == QDataStream::Ok;
                                     },
                                     &fehler);
                             });
}

TEST_F(SichereDateiTest, TheSettingsFileKeepsItsKeysAndWriteStringAnswersFalse) {
    const QByteArray ini = "[Optionen]\r\nA=1\r\nB=zwei\r\n";
    SCOPED_TRACE("einzeln");
    SchreibStoerungenPruefen(QStringLiteral("p.ini"), ini,
                             [](const QString& pfad, QString& fehler) {
                                 TIniDatei datei(pfad);
                                 // The value of 6000 characters makes the file much larger than
                                 // its few old keys, so the write cannot fit in the space of the
                                 // old content.
                                 const bool ok = datei.WriteString(QStringLiteral("Optionen"),
                                                                   QStringLiteral("Lang"),
                                                                   QString(6000, u'x'));
                                 fehler = datei.LetzterFehler();
                                 return ok;
                             });
    SCOPED_TRACE("Stapel");
    SchreibStoerungenPruefen(QStringLiteral("q.ini"), ini,
                             [](const QString& pfad, QString& fehler) {
                                 TIniDatei datei(pfad);
                                 datei.BatchBeginn();
                                 // The results of the single writes are ignored on purpose of the
                                 // batch: success is judged by `BatchEnde`, and the error text is
                                 // read after it while the object still exists.
                                 for (int i = 0; i < 500; ++i)
                                     datei.WriteInteger(QStringLiteral("Viele"),
                                                        QStringLiteral("Schluessel%1").arg(i), i);
                                 const bool ok = datei.BatchEnde();
                                 fehler = datei.LetzterFehler();
                                 return ok;
                             });
}

TEST_F(SichereDateiTest, ASuccessfulWriteReplacesTheFileAndLeavesNoTemporaryFile) {
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(QStringLiteral("a.txt"));
    ASSERT_TRUE(TestDateiAnlegen(pfad, alt));
    // The error text starts out filled, so finding it empty afterwards proves that a successful
    // write clears it.
    QString fehler = QStringLiteral("alt");
    ASSERT_TRUE(DateiSicherSchreiben(pfad, QByteArray("neu"), &fehler));
    EXPECT_TRUE(fehler.isEmpty());
    EXPECT_EQ(DateiInhalt(pfad), "neu");
    // Hidden files are listed too, since a leftover temporary file could have a name that begins
    // with a dot.
    EXPECT_EQ(QDir(ordner.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("a.txt")});
}

TEST_F(SichereDateiTest, AWriterThatFailsOnTopOfTheDeviceKeepsTheOldFile) {
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(QStringLiteral("b.txt"));
    ASSERT_TRUE(TestDateiAnlegen(pfad, alt));
    QString fehler;
    EXPECT_FALSE(DateiSicherSchreiben(
        pfad,
        [](QIODevice& geraet, QString& grund) {
            // Part of the new content has already gone to the device when the writer returns
            // false, so the old file survives only if the target was not touched until then.
            geraet.write("halb");
            grund = QStringLiteral("Bild zu groß");
            return false;
        },
        &fehler));
    // The reason set by the writer is appended to the general message that names the file.
    EXPECT_EQ(fehler, QStringLiteral("Die Datei %1 kann nicht geschrieben werden: Bild zu groß")
                          .arg(pfad));
    EXPECT_EQ(DateiInhalt(pfad), alt);
    EXPECT_EQ(QDir(ordner.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("b.txt")});
}

TEST_F(SichereDateiTest, AMissingFolderIsReportedWithTheFile) {
    QTemporaryDir ordner;
    // The subfolder is never created, so the write must fail and not create it on its own. Only
    // the path is required in the message; the wording of the cause stays open.
    const QString pfad = ordner.filePath(QStringLiteral("fehlt/c.txt"));
    QString fehler;
    EXPECT_FALSE(DateiSicherSchreiben(pfad, QByteArray("x"), &fehler));
    EXPECT_TRUE(fehler.contains(pfad));
}
