// Program reset in the program's own home folder, the write-rights check and the grids'
// clipboard routines.
#include "appumgebung.h"
#include "datagrid.h"
#include "gridzwischenablage.h"
#include "homeordner.h"
#include "programmreset.h"
#include "protokoll.h"
#include "rechtebericht.h"
#include "textcodec.h"
#include "ui_fixture.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>

namespace {

// Checks routines that touch the user's files and the clipboard: the program reset, the
// write-rights check, copy and paste in grids and the folder report. Tests that need the home
// folder or the log call AppEnv().Starten() first. Questions are answered in advance through
// dienste.antworten, and the boxes shown are read from dienste.boxen. The SchreibPruefung hook and
// the clipboard outlive a test, so TearDown resets both.
class Reset : public UiTest {
protected:
    void TearDown() override {
        SchreibPruefung.zuruecksetzen();
        QApplication::clipboard()->clear();
        UiTest::TearDown();
    }
    // The file is closed when f goes out of scope. A failed ASSERT leaves this helper alone: the
    // test is marked as failed but runs on.
    static void Anlegen(const QString& pfad) {
        QFile f(pfad);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("x");
    }
};

} // namespace

TEST_F(Reset, ProgrammResetFragtUndLoeschtNurEinstellungsdateien) {
    AppEnv().Starten();
    const QString home = HomeVerzeichnis();
    ASSERT_FALSE(home.isEmpty());
    // Holds the link's target outside the home folder, to show that deleting does not reach
    // through a link.
    QTemporaryDir draussen;
    const QString ziel = draussen.filePath("fremd.TMP");
    Anlegen(ziel);
    for (const char* n : {"a.TMP", "x.db3", "_temp.txt", "behalten.txt", "k.GRD"})
        Anlegen(home + QString::fromLatin1(n));
    Anlegen(ProgrammIniDatei());
    QDir(home).mkdir(QStringLiteral("ordner.P1"));
    // The link's name ends in .TMP like a deletable file, so its name alone would not spare it.
    QFile::link(ziel, home + QStringLiteral("verweis.TMP"));

    // 7 is the answer No, 6 further down is Yes.
    dienste.antworten = {7};
    ProgrammReset(true);
    EXPECT_TRUE(QFile::exists(home + QStringLiteral("a.TMP"))) << "No deletes nothing";
    // After No the question stays the sole box; the closing message does not appear.
    EXPECT_EQ(dienste.boxen.size(), 1u);

    dienste.antworten = {6};
    ProgrammReset(true);
    for (const char* n : {"a.TMP", "x.db3", "_temp.txt", "k.GRD"})
        EXPECT_FALSE(QFile::exists(home + QString::fromLatin1(n))) << n;
    EXPECT_FALSE(QFile::exists(ProgrammIniDatei()));
    EXPECT_TRUE(QFile::exists(home + QStringLiteral("behalten.txt")));
    EXPECT_TRUE(QFileInfo(home + QStringLiteral("ordner.P1")).isDir()) << "no subfolders";
    EXPECT_TRUE(QFileInfo(home + QStringLiteral("verweis.TMP")).isSymLink()) << "no links";
    EXPECT_TRUE(QFile::exists(ziel));
    // The last box is the closing message, which comes after the question.
    EXPECT_EQ(dienste.boxen.back().text,
              QStringLiteral("Initialisierungsdateien wurden zurückgesetzt!\nBitte starten Sie "
                             "das Programm neu!"));
    const size_t vorher = dienste.boxen.size();
    ProgrammReset(false);
    EXPECT_EQ(dienste.boxen.size(), vorher) << "without the switch nothing runs";

    QTemporaryDir weg;
    const QString ordner = weg.filePath("alt");
    QDir().mkpath(ordner + QStringLiteral("/innen"));
    // The folder goes together with its subfolder, and the trailing slash is accepted. The second
    // call finds nothing to delete and returns false.
    EXPECT_TRUE(VerzeichnisLoeschen(false, ordner + u'/'));
    EXPECT_FALSE(QFileInfo::exists(ordner));
    EXPECT_FALSE(VerzeichnisLoeschen(false, ordner));
}

TEST_F(Reset, SchreibrechteFehlen) {
    AppEnv().Starten();
    EXPECT_TRUE(VerzeichnisRechtePruefen(false));
    // A text in fehler means that writing failed. The hook sets it for whatever folder it is
    // given, so no real permissions have to change.
    SchreibPruefung.installieren([](const QString& ordner, QString& fehler) { fehler = ordner; });
    EXPECT_FALSE(VerzeichnisRechtePruefen(true));
    ASSERT_FALSE(dienste.boxen.empty());
    const QString text = dienste.boxen.back().text;
    // Start and end are compared separately because the folder path between them differs from
    // machine to machine.
    EXPECT_TRUE(text.startsWith(QStringLiteral("Keine Schreibrechte:\nUser HOME-Verzeichnis: ")))
        << text.toStdString();
    EXPECT_TRUE(text.endsWith(QStringLiteral(
        "\nZugriffsprobleme möglich !\nBitte Schreibrechte durch Administrator freigeben lassen !")));
}

TEST_F(Reset, GridZwischenablage) {
    TKXVDataGrid g;
    g.setColCount(2);
    g.setRowCount(2);
    g.setFixedRows(0);
    g.setFixedCols(0);
    // setCells takes the column first, then the row: "b" at (1, 0) is the second cell of the first
    // row, hence "a\tb" in the copied text.
    g.setCells(0, 0, QStringLiteral("a"));
    g.setCells(1, 0, QStringLiteral("b"));
    g.setCells(0, 1, QStringLiteral("c"));
    g.setCells(1, 1, QStringLiteral("d"));
    GridAllesMarkieren(&g);
    GridAuswahlKopieren(&g);
    // A tab stands between cells and a CR LF after every row, the last one included.
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("a\tb\r\nc\td\r\n"));

    // Three values meet two columns. GridZwischenablageEinfuegen keeps the width, while
    // ZwischenablageInGrid adds the third column for the "3".
    QApplication::clipboard()->setText(QStringLiteral("1\t2\t3\r\n"));
    GridZwischenablageEinfuegen(&g);
    EXPECT_EQ(g.ColCount(), 2) << "the grid does not grow";
    EXPECT_EQ(g.Cells(1, 0), QStringLiteral("2"));
    ZwischenablageInGrid(&g, 0, 0);
    EXPECT_EQ(g.ColCount(), 3);
    EXPECT_EQ(g.Cells(2, 0), QStringLiteral("3"));
    QApplication::clipboard()->setText(QStringLiteral("ohne Umbruch"));
    ZwischenablageInGrid(&g, 1, 1);
    EXPECT_EQ(g.Cells(1, 1), QStringLiteral("ohne Umbruch")) << "a last line without break counts";
    // 20000 tabs separate 20001 cells in one row, which is above the 16384 columns named in the
    // message.
    QApplication::clipboard()->setText(QString(20000, u'\t'));
    ZwischenablageInGrid(&g, 0, 0);
    EXPECT_EQ(g.ColCount(), 3) << "beyond the limits nothing is pasted";
    ASSERT_FALSE(dienste.boxen.empty());
    EXPECT_TRUE(dienste.boxen.back().text.contains(QStringLiteral("16384 Spalten")));
    GridNurLesen(&g, true);
    EXPECT_FALSE(g.Editing());
}

TEST_F(Reset, VerzeichnisBerichtUndZugriffsStatus) {
    AppEnv().Starten();
    QTemporaryDir tmp;
    const QString datei = tmp.filePath("a.txt");
    Anlegen(datei);
    // The status is a sum of bits. An existing file gives 15 = 8 + 4 + 2 + 1; without the file the
    // 1 drops out, without its folder also the 2, and without the folder above that also the 4. A
    // folder given as the path has no 1 either.
    EXPECT_EQ(DateiZugriffsStatus(datei), 15);
    EXPECT_EQ(DateiZugriffsStatus(tmp.filePath("b.txt")), 14);
    EXPECT_EQ(DateiZugriffsStatus(tmp.path()), 14);
    EXPECT_EQ(DateiZugriffsStatus(tmp.filePath("x/y.txt")), 12);
    EXPECT_EQ(DateiZugriffsStatus(tmp.filePath("x/y/z.txt")), 8);
    // The leading double slash adds 16 to the 8 that remains when two folder levels are missing.
    EXPECT_EQ(DateiZugriffsStatus(QStringLiteral("//server/teil/x/y/z.txt")), 8 + 16);
    EXPECT_EQ(DateiZugriffsStatus(QString()), 0);
    // A NUL inside names no file, not the existing folder before it.
    EXPECT_EQ(DateiZugriffsStatus(tmp.path() + QChar(u'\0') + QStringLiteral("a.txt")), 0);
    EXPECT_EQ(DateiZugriffsStatus(datei + QChar(u'\0')), 0);

    VerzeichnisrechteAbfragen(true);
    // With an empty path no folder is checked; the log gets the line that no folder was given.
    VerzeichnisPruefen(QStringLiteral("Hilfe-Datei"), QString(), true, false);
    const QString neu = tmp.filePath("neu/unter");
    VerzeichnisPruefen(QStringLiteral("User HOME-Verzeichnis:"), neu, false, true);
    // Both missing levels, neu and unter, are created.
    EXPECT_TRUE(QFileInfo(neu).isDir());
    // Installed after the new folder was made, so the failure concerns the "Daten" check alone.
    SchreibPruefung.installieren([](const QString& o, QString& fehler) { fehler = o; });
    VerzeichnisPruefen(QStringLiteral("Daten"), tmp.path(), false, false);
    QString text;
    ASSERT_TRUE(TextDateiLesen(ProgrammprotokollDatei(), text));
    EXPECT_TRUE(text.contains(QStringLiteral("q/allgemein/HilfeWin -> Abfrage der Verzeichnisrechte")));
    // Either line ending is accepted in the log.
    EXPECT_TRUE(text.contains(QStringLiteral("Hilfe-Datei\r\n\t-> Keine Verzeichnisvorgabe für Hilfe-Datei")) ||
                text.contains(QStringLiteral("Hilfe-Datei\n\t-> Keine Verzeichnisvorgabe für Hilfe-Datei")))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("\t-> ") + neu + QStringLiteral(" wurde angelegt")));
    EXPECT_TRUE(text.contains(QStringLiteral("Daten")));
    // The missing rights must be the last entry; trimmed() removes the line break after it.
    EXPECT_TRUE(text.trimmed().endsWith(QStringLiteral("\t-> keine Schreibrechte vorhanden")));
}
