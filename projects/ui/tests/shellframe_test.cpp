// The file explorer frame and the project-folder dialog offscreen, on temporary folders with
// real sample text files.
#include "projekte_fixture.h"

#include "dialoglauf.h"
#include "fensteranbindung.h"
#include "meldung.h"
#include "nachrichten.h"
#include "protokoll.h"
#include "shellframe.h"
#include "stichvorgaben.h"
#include "textcodec.h"
#include "verzeichniswahl.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTreeView>
#include <memory>

namespace {

// Message boxes, both message ports and the opening of files are replaced by recorders, so a test
// reads what the frame sent from boxen, alle, aktiv and angezeigt.
class ShellFrameTest : public ProjekteTest {
protected:
    void SetUp() override {
        ProjekteTest::SetUp();
        // A failed assertion here leaves SetUp at once, and GoogleTest then skips the test body,
        // so no test runs without its folder.
        ASSERT_TRUE(ordner.isValid());
        NachrichtenZuruecksetzen();
        Ruhemodus = false;
        // The answer is read when a box appears, so a test can switch antwort between two steps
        // without installing the hook again.
        MeldungsFenster.installieren([this](const TMeldungsBox& box) -> Word {
            boxen.append(box.text);
            return antwort;
        });
        AlleFensterPort.installieren([this](Word n) { alle.append(n); });
        AktivesFormularPort.installieren([this](Word n) { aktiv.append(n); });
        DateiAnzeigen.installieren([this](const QString& d) { angezeigt.append(d); });
        eltern = std::make_unique<QWidget>();
    }
    void TearDown() override {
        // The widgets go first, while the recorders are still installed; anything sent during
        // their destruction still meets a valid receiver.
        eltern.reset();
        AlleFensterPort.zuruecksetzen();
        AktivesFormularPort.zuruecksetzen();
        DateiAnzeigen.zuruecksetzen();
        DialogLauf.zuruecksetzen();
        NachrichtenZuruecksetzen();
        // These are globals that outlast the fixture. A sample read in one test would otherwise
        // still count as loaded in the next.
        Stichprobenfile.clear();
        StichDatenGeladen = false;
        ProjekteTest::TearDown();
    }
    QString Datei(const QString& name, const QStringList& zeilen) const {
        const QString pfad = ordner.filePath(name);
        // EXPECT is used because an ASSERT macro cannot return from a function that has a return
        // value.
        EXPECT_TRUE(TextDateiZeilenSchreiben(pfad, zeilen));
        return pfad;
    }
    TShellBasisFrame* Frame(const QString& start, bool liste = true) {
        return ShellFrameAnlegen(start, eltern.get(), QStringLiteral("*.TXT"), liste);
    }
    QTemporaryDir ordner;
    std::unique_ptr<QWidget> eltern;
    QStringList boxen, angezeigt;
    QList<Word> alle, aktiv;
    // Questions are answered with no by default; a test that wants an action to go through has to
    // set Ja first.
    Word antwort = MeldungsErgebnis::Nein;
};

TEST_F(ShellFrameTest, StartordnerUndNamen) {
    TShellBasisFrame* a = Frame(ordner.path());
    EXPECT_EQ(a->AusgewaehlterPfad(), ordner.path());
    EXPECT_TRUE(a->objectName().startsWith(QStringLiteral("Shellframe")));
    TShellBasisFrame* b = Frame(QStringLiteral("/./"));
    EXPECT_NE(a->objectName(), b->objectName());
    EXPECT_EQ(b->AusgewaehlterPfad(), QDir::homePath()) << "three characters are not applied";
    // The trailing slash is dropped from the stored path, and the missing folder set next leaves
    // the last valid one in place.
    b->SetDir(ordner.path() + u'/');
    EXPECT_EQ(b->AusgewaehlterPfad(), ordner.path());
    b->SetDir(ordner.filePath(QStringLiteral("fehlt")));
    EXPECT_EQ(b->AusgewaehlterPfad(), ordner.path());
    // Neither x nor a.txt exists. The file name is cut off and "x/.." resolves back to the folder
    // itself. Canonical paths are compared because the same folder may be spelled differently, for
    // example through a symbolic link.
    b->Verzeichnisaufrufen(ordner.filePath(QStringLiteral("x/../a.txt")));
    EXPECT_EQ(QFileInfo(b->AusgewaehlterPfad()).canonicalFilePath(), QFileInfo(ordner.path()).canonicalFilePath());
}

TEST_F(ShellFrameTest, DateiWirdEinmalAngekuendigtOrdnerLeertDieAuswahl) {
    TShellBasisFrame* f = Frame(ordner.path());
    const QString datei = Datei(QStringLiteral("a.rtf"), {QStringLiteral("x")});
    f->ListenAuswahl(datei, true);
    f->ListenAuswahl(datei, true);
    EXPECT_EQ(alle, (QList<Word>{Nachricht::DateiUebergeben}));
    EXPECT_EQ(NachrichtDateiName, datei);
    EXPECT_EQ(f->AusgewaehlteDatei, datei);
    EXPECT_EQ(f->StatusBar2->text(), QStringLiteral("a.rtf"));
    EXPECT_EQ(f->AuswahlDateiArt(), 5);
    QDir(ordner.path()).mkdir(QStringLiteral("sub"));
    f->ListenAuswahl(ordner.filePath(QStringLiteral("sub")), true);
    EXPECT_TRUE(f->AusgewaehlteDatei.isEmpty());
    EXPECT_EQ(f->AuswahlDateiArt(), -1);
    // Selecting the folder adds no file message: the single entry is still the one for a.rtf.
    EXPECT_EQ(alle.size(), 1);
    // Clicks publish the folder to the active form.
    f->ListenKlick(ordner.filePath(QStringLiteral("sub")));
    EXPECT_EQ(ExplorerVerzeichnis, ordner.filePath(QStringLiteral("sub")));
    f->BaumKlick(ordner.path());
    EXPECT_EQ(ExplorerVerzeichnis, ordner.path());
    // Two entries for two clicks, one in the list and one in the tree. The selections further up
    // sent nothing to the active form.
    EXPECT_EQ(aktiv, (QList<Word>{Nachricht::ExplorerOrdner, Nachricht::ExplorerOrdner}));
}

TEST_F(ShellFrameTest, DoppelklickLiestStichprobeOderFragtVorDemOeffnen) {
    TShellBasisFrame* f = Frame(ordner.path());
    const QString schlecht = Datei(QStringLiteral("kein.txt"), {QStringLiteral("a"), QStringLiteral("b")});
    f->ListenAuswahl(schlecht, true);
    // The selection itself announces the file, so that message is cleared to leave only what the
    // double click sends.
    alle.clear();
    f->ListenDoppelklick(schlecht);
    EXPECT_EQ(alle, (QList<Word>{Nachricht::ExplorerDoppelklick}));
    EXPECT_FALSE(StichDatenGeladen);
    ASSERT_EQ(boxen.size(), 1) << "only the question to open it outside";
    EXPECT_TRUE(boxen[0].endsWith(QStringLiteral("mit dem verknüpften Programm öffnen ?")));
    EXPECT_TRUE(angezeigt.isEmpty());

    // From here on each question would be answered with yes. An empty boxen and an unchanged
    // angezeigt for script and program below therefore mean that nothing was asked, not that it
    // was declined.
    antwort = MeldungsErgebnis::Ja;
    const QString pdf = Datei(QStringLiteral("b.pdf"), {QStringLiteral("x")});
    f->ListenAuswahl(pdf, true);
    f->ListenDoppelklick(pdf);
    EXPECT_EQ(angezeigt, QStringList{pdf});
    // Programs and scripts are never handed on, and not even asked about.
    const QString skript = Datei(QStringLiteral("c.sh"), {QStringLiteral("echo")});
    const QString programm = Datei(QStringLiteral("d.dat"), {QStringLiteral("x")});
    // The name d.dat gives nothing away; the owner's execute bit alone marks it as a program. So
    // the check has to look at permissions as well as at the ending.
    QFile::setPermissions(programm, QFile::permissions(programm) | QFile::ExeOwner);
    boxen.clear();
    for (const QString& d : {skript, programm}) {
        f->ListenAuswahl(d, true);
        f->ListenDoppelklick(d);
    }
    EXPECT_TRUE(boxen.isEmpty());
    EXPECT_EQ(angezeigt.size(), 1);

    // Six lines that are accepted as a sample, unlike the two lines of kein.txt. That difference
    // decides between reading the file and asking to open it outside.
    const QString gut = Datei(QStringLiteral("gut.TXT"), {QStringLiteral("Motor"), QStringLiteral("k"),
                                                          QStringLiteral("h"), QStringLiteral("0"),
                                                          QStringLiteral("5"), QStringLiteral("7")});
    f->ListenAuswahl(gut, true);
    aktiv.clear();
    f->ListenDoppelklick(gut);
    EXPECT_TRUE(StichDatenGeladen);
    EXPECT_EQ(Stichprobenfile, gut);
    EXPECT_EQ(ExplorerVerzeichnis, ordner.path());
    // alle was not cleared before this double click and still holds earlier entries, so the
    // message is searched for; aktiv was cleared and can be compared as a whole.
    EXPECT_TRUE(alle.contains(Nachricht::StichprobeGeaendert));
    EXPECT_EQ(aktiv, (QList<Word>{Nachricht::ExplorerStichprobe}));
}

TEST_F(ShellFrameTest, LeseknopfOhneGueltigeStichprobeMeldetFehler) {
    TShellBasisFrame* f = Frame(ordner.path());
    f->StichToolButton->click();
    ASSERT_EQ(boxen.size(), 1);
    EXPECT_EQ(boxen[0], QStringLiteral("Keine gültige Stichprobendatei ausgewählt !"));
    // The view is moved to 0 first so that the change to 3 by the button is visible.
    f->AnsichtSetzen(0);
    EXPECT_EQ(f->Ansicht(), 0);
    f->btnReport->click();
    EXPECT_EQ(f->Ansicht(), 3);
    f->ZusatzAktionenDeaktivieren();
    EXPECT_TRUE(f->StichToolButton->isHidden());
    EXPECT_FALSE(f->StShellListView->dragEnabled());
}

TEST_F(ShellFrameTest, OhneListeTunAnsichtLesenUndListeNichts) {
    TShellBasisFrame* f = Frame(ordner.path(), false);
    const QString datei = Datei(QStringLiteral("a.rtf"), {QStringLiteral("x")});
    // Without a list the requested view 3 is not taken and Ansicht reports 2. The selection, the
    // double click and the sample call below must leave no trace either: no file, no message, no
    // box.
    f->AnsichtSetzen(3);
    EXPECT_EQ(f->Ansicht(), 2);
    f->ListenAuswahl(datei, true);
    f->ListenDoppelklick(datei);
    f->StichprobenVerrwaltung(true, true);
    EXPECT_TRUE(f->AusgewaehlteDatei.isEmpty());
    EXPECT_TRUE(alle.isEmpty());
    EXPECT_TRUE(boxen.isEmpty());
    EXPECT_TRUE(f->Panel3->isHidden());
}

TEST_F(ShellFrameTest, OrdnerdialogLegtUnterordnerAnUndPrueftBeimSchliessen) {
    TTLX_Verzeichniswahl d;
    d.SetPfad(ordner.path());
    EXPECT_EQ(d.AusgewaehlterOrdner, ordner.path());
    EXPECT_EQ(d.Panel4->text(), ordner.path());
    d.Edit1->clear();
    d.UnterordnerAnlegen();
    EXPECT_EQ(boxen.last(), QStringLiteral("Bezeichnung für neuen Ordner ungültig"));
    d.Edit1->setText(QStringLiteral("Projekt"));
    antwort = MeldungsErgebnis::Ja;
    d.UnterordnerAnlegen();
    const QString neu = ordner.path() + QStringLiteral("/Projekt");
    EXPECT_TRUE(QFileInfo(neu).isDir());
    EXPECT_EQ(d.AusgewaehlterOrdner, neu);
    // The dialog had moved into the new folder. Going back to the parent makes the same name in
    // Edit1 collide; otherwise the target would be Projekt/Projekt.
    d.SetPfad(ordner.path());
    d.UnterordnerAnlegen();
    EXPECT_EQ(boxen.last(), QStringLiteral("Ordner\r\n") + neu + QStringLiteral("\r\nexistiert bereits"));
    // The field is set directly, so the next attempt starts from a folder that does not exist.
    d.AusgewaehlterOrdner = ordner.filePath(QStringLiteral("fehlt"));
    d.UnterordnerAnlegen();
    EXPECT_EQ(boxen.last(), QStringLiteral("Kein gültiges Verzeichnis ausgewählt!"));

    // The tree's click reaches the dialog as message 1085.
    ExplorerVerzeichnis = neu;
    // The event carries just the message number; the folder travels in the global
    // ExplorerVerzeichnis, which must be set beforehand. sendEvent delivers at once and takes no
    // ownership, so an event on the stack is fine.
    TNachrichtEvent e(Nachricht::ExplorerOrdner);
    QApplication::sendEvent(&d, &e);
    EXPECT_EQ(d.AusgewaehlterOrdner, neu);
    // The unchecked cast holds because the folder dialog is the one dialog opened while this
    // handler is installed. Clicking OK closes it, and its result decides whether
    // ProjektverzeichnisDialog returns the folder.
    DialogLauf.installieren([](QDialog& dlg) {
        dlg.show();
        static_cast<TTLX_Verzeichniswahl&>(dlg).BitBtn1->click();
        return dlg.result();
    });
    EXPECT_EQ(ProjektverzeichnisDialog(neu), neu);
}

} // namespace
