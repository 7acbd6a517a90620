// The text editor frame offscreen: its rules (sample check, captions, files it leaves to the
// viewer), a new frame per call, find and replace, word wrap, loading and saving with their
// failures, and the settings file that the main window reads again after a save.
#include "dialoglauf.h"
#include "homeordner.h"
#include "meldung.h"
#include "protokoll.h"
#include "sicheredatei.h"
#include "texteditor.h"
#include "textcodec.h"
#include "ui_fixture.h"

#include <QAction>
#include <QFile>
#include <QFileDialog>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Fixture for the editor frame. The editors are children of `behaelter`, and files handed to the
// viewer are only noted in `angezeigt`.
class TextEditorTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        // Object names carry a running number, so "Editframe1" holds only when the counter starts
        // afresh in each test.
        EditFrameZaehlerZuruecksetzen();
        ASSERT_TRUE(ordner.isValid());
        // Takes the place of the desktop's viewer, so a refused file starts no outside program and
        // its path can be checked.
        DateiAnzeigen.installieren([this](const QString& d) { angezeigt << d; });
    }
    void TearDown() override {
        // Lifts the write limit again. It has to happen here, because a failed assertion can leave
        // a test before its own reset, and later tests could then no longer save.
        SichereDateiGrenzeSetzen(-1);
        EditFrameZaehlerZuruecksetzen();
        UiTest::TearDown();
    }
    // A new editor (new document) on its own; `stichprobe` shows the sample layout.
    TEdit_Frame* Editor(bool stichprobe = false) {
        TEdit_Frame* f = nullptr;
        // A new document with an empty name: the constructor then neither loads a file nor opens a
        // file dialog, which would block the test.
        EditFrameAnlegen(true, stichprobe, QString(), f, nullptr, &behaelter);
        behaelter.resize(700, 400);
        behaelter.show();
        return f;
    }
    // Writes the bytes as given. The file is not opened in text mode, so `\r\n` stays as it is on
    // every platform and can be compared byte for byte later.
    QString Datei(const QString& name, const QByteArray& inhalt) {
        const QString pfad = ordner.filePath(name);
        QFile f(pfad);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(inhalt);
        return pfad;
    }
    // An unreadable file and an empty one both give an empty array, so a comparison with real
    // content fails in either case.
    static QByteArray Inhalt(const QString& pfad) {
        QFile f(pfad);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // The texts of the message boxes in the order shown. They pile up over a test until
    // `dienste.boxen` is cleared.
    QStringList Boxen() const {
        QStringList t;
        for (const TMeldungsBox& b : dienste.boxen) t << b.text;
        return t;
    }

    QWidget behaelter;
    QTemporaryDir ordner;
    QStringList angezeigt;
};

TEST_F(TextEditorTest, SampleTextCheckCaptionsAndNotFoundTexts) {
    const QString zuGering = QStringLiteral("Zeilenanzahl für Stichprobe zu gering !");
    const QString art = QStringLiteral("Ungültige Zensierungsart !");
    // One case of the format check: the lines, the least number of values and the expected
    // message, empty for a valid sample.
    struct Fall {
        QStringList zeilen;
        Integer minimum;
        QString fehler;
    };
    // Four lines come before the values, the fourth being the censoring kind. Four lines thus hold
    // no value and fail with a minimum of 1, and six lines hold two values and fail with a minimum
    // of 3. The fourth line may have a leading blank, but no text behind the number, and it may
    // not be empty.
    const Fall faelle[] = {
        {{"Motor", "", "h", "0"}, 1, zuGering},
        {{"Motor", "", "h", "4 rechts", "12"}, 1, art},
        {{"Motor", "", "h", "", "12"}, 1, art},
        {{"Motor", "", "h", " 3", "12"}, 1, QString()},
        {{"Motor", "", "h", "1", "12", "13"}, 3, zuGering},
    };
    for (const Fall& f : faelle) EXPECT_EQ(StichFormatFehler(f.zeilen, f.minimum), f.fehler) << f.zeilen.join(u'|').toStdString();
    EXPECT_EQ(EditorTitel(QString()), QStringLiteral("Text Editor - [Untitled]"));
    EXPECT_EQ(EditorTitel(QStringLiteral("a.txt")), QStringLiteral("Text Editor - a.txt"));
    EXPECT_EQ(SuchtextNichtGefunden(QStringLiteral("xyz")), QStringLiteral("\"xyz\" wurde nicht gefunden."));
    EXPECT_EQ(ErsetzenNichtGefunden(QStringLiteral("xyz")), QStringLiteral("Text xyz wurde nicht gefunden"));
}

TEST_F(TextEditorTest, BinaryAndOversizedFilesGoToTheViewer) {
    EXPECT_FALSE(DateiNichtFuerEditor(Datei(QStringLiteral("a.txt"), "Zeile\r\nZeile 2\r\n")));
    // The length is given because the data holds zero bytes, which would end a C string. The
    // literal is split, as `a` would otherwise be read as a further hex digit of `\xFE`. Two bytes
    // of byte order mark and four of text make 6: zero bytes are fine in marked UTF-16.
    EXPECT_FALSE(DateiNichtFuerEditor(Datei(QStringLiteral("u16.txt"), QByteArray("\xFF\xFE" "a\0b\0", 6))));
    EXPECT_TRUE(DateiNichtFuerEditor(Datei(QStringLiteral("b.bin"), QByteArray("MZ\0\0\x90", 5))));
    // A missing file counts as unsuitable too. `Laden` therefore asks first whether the file
    // exists, so that the user gets a read error and not the viewer.
    EXPECT_TRUE(DateiNichtFuerEditor(ordner.filePath(QStringLiteral("fehlt.txt"))));
    const QString gross = ordner.filePath(QStringLiteral("gross.txt"));
    QFile f(gross);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // One byte above the limit, the smallest size that has to be refused.
    ASSERT_TRUE(f.resize(EditorLadeGrenze + 1)); // sparse: no real disk space
    f.close();
    EXPECT_TRUE(DateiNichtFuerEditor(gross));

    TEdit_Frame* e = Editor();
    // Text put in beforehand shows that a refused file leaves the memo, and with it the title,
    // untouched.
    e->Memo1->setPlainText(QStringLiteral("bleibt"));
    const QString binaer = ordner.filePath(QStringLiteral("b.bin"));
    EXPECT_FALSE(e->DateiLesen(binaer, false));
    EXPECT_EQ(angezeigt, QStringList{binaer});
    EXPECT_EQ(e->Memo1->toPlainText(), QStringLiteral("bleibt"));
    EXPECT_EQ(e->windowTitle(), QStringLiteral("Text Editor - [Untitled]"));
}

TEST_F(TextEditorTest, EveryCallMakesANewFrameAndTheLayoutComesWithTheSampleFlag) {
    TEdit_Frame* a = Editor(true);
    TEdit_Frame* b = Editor(false);
    EXPECT_NE(a, b);
    EXPECT_EQ(a->objectName(), QStringLiteral("Editframe1"));
    EXPECT_EQ(b->objectName(), QStringLiteral("Editframe2"));
    EXPECT_EQ(a->windowTitle(), QStringLiteral("Text Editor - [Untitled]"));
    EXPECT_TRUE(a->Memo1->toPlainText().isEmpty());
    // `isVisible` needs the whole chain of parents to be shown, which `Editor` has taken care of.
    EXPECT_TRUE(a->Memo2->isVisible());
    EXPECT_TRUE(a->Memo2->toPlainText().startsWith(QStringLiteral("1. Zeile")));
    EXPECT_TRUE(a->Aktion(QStringLiteral("EinlesenAction"))->isVisible());
    EXPECT_TRUE(a->Aktion(QStringLiteral("StrukturAction"))->isChecked());
    EXPECT_FALSE(b->Memo2->isVisible());
    EXPECT_FALSE(b->Aktion(QStringLiteral("EinlesenAction"))->isVisible());
    EXPECT_FALSE(b->Aktion(QStringLiteral("StrukturAction"))->isVisible());

    // Without the layout any text may be saved; with it, a wrong censoring line stops saving.
    b->Memo1->setPlainText(QStringLiteral("x"));
    EXPECT_TRUE(b->StichFormatOK());
    // The fourth line holds 4, which is no valid censoring kind. Saving stops at the check, before
    // the unnamed document would open a file dialog.
    a->Memo1->setPlainText(QStringLiteral("Motor\nPrüfstand\nh\n4\n12"));
    EXPECT_FALSE(a->Speichern());
    EXPECT_EQ(Boxen(), QStringList{"Ungültige Zensierungsart !"});
    // Turning the layout off from the menu hides it and lets the check pass.
    a->Aktion(QStringLiteral("StrukturAction"))->trigger();
    EXPECT_FALSE(a->Memo2->isVisible());
    EXPECT_TRUE(a->Memo2->toPlainText().isEmpty());
    // The same wrong text passes now, as the check depends on the layout being on.
    EXPECT_TRUE(a->StichFormatOK());
}

TEST_F(TextEditorTest, SearchFollowsCaseAndWholeWordsAndSaysWhatItMissed) {
    TEdit_Frame* e = Editor();
    // Positions used below: ABC at 0, abcdef at 4, (abc) with its word at 12, a*b at 17.
    e->Memo1->setPlainText(QStringLiteral("ABC abcdef (abc) a*b"));
    TSuchOptionen o;
    EXPECT_TRUE(e->Suchen(QStringLiteral("abc"), o));
    EXPECT_EQ(e->Memo1->textCursor().selectionStart(), 0) << "case ignored: ABC is a hit";
    // A search runs on from the selection, so the caret goes back to get a result that doesn't
    // depend on the hit before.
    e->Memo1->moveCursor(QTextCursor::Start);
    o.grossKlein = true;
    o.ganzesWort = true;
    EXPECT_TRUE(e->Suchen(QStringLiteral("abc"), o));
    EXPECT_EQ(e->Memo1->textCursor().selectionStart(), 12) << "whole word: not inside abcdef";
    EXPECT_TRUE(e->Suchen(QStringLiteral("a*b"), TSuchOptionen{})) << "a star is a character";
    EXPECT_TRUE(Boxen().isEmpty());
    EXPECT_FALSE(e->Suchen(QStringLiteral("xyz"), TSuchOptionen{}));
    EXPECT_EQ(Boxen(), QStringList{"\"xyz\" wurde nicht gefunden."});
    // Ctrl+L repeats the last search.
    e->Memo1->moveCursor(QTextCursor::Start);
    e->Suchen(QStringLiteral("abc"), TSuchOptionen{});
    // The action is off until a search dialog has been opened, and the key handling passes over
    // disabled actions. The test has opened no dialog, so it switches the action on itself.
    e->Aktion(QStringLiteral("SucheWiederholenAction"))->setEnabled(true);
    e->Memo1->setFocus();
    QTest::keyClick(e->Memo1, Qt::Key_L, Qt::ControlModifier);
    // The first search selected ABC at 0. The repeat goes on behind it and, without the whole-word
    // option, stops at 4 inside abcdef.
    EXPECT_EQ(e->Memo1->textCursor().selectionStart(), 4);
}

TEST_F(TextEditorTest, ReplaceAllEndsEvenWhenTheReplacementHoldsTheText) {
    TEdit_Frame* e = Editor();
    e->Memo1->setPlainText(QStringLiteral("a b A"));
    e->Memo1->moveCursor(QTextCursor::Start);
    // The first a becomes aa and the caret stands behind it at 2. The A at 5 is next, giving "aa b
    // aa". The search after that would start over at the top, which is refused, and the run ends.
    e->Ersetzen(QStringLiteral("a"), QStringLiteral("aa"), TSuchOptionen{}, true);
    EXPECT_EQ(e->Memo1->toPlainText(), QStringLiteral("aa b aa"));
    // The message closes a successful run as well, since replacing all stops only when a search
    // finds no more.
    EXPECT_EQ(Boxen(), QStringList{"Text a wurde nicht gefunden"});

    // One step: the selected hit is replaced, the next one selected.
    e->Memo1->setPlainText(QStringLiteral("x1 x2"));
    e->Memo1->moveCursor(QTextCursor::Start);
    ASSERT_TRUE(e->Suchen(QStringLiteral("x"), TSuchOptionen{}));
    // The x at 0 is already selected by the search, so it is replaced at once and the x at 3
    // becomes the new selection.
    e->Ersetzen(QStringLiteral("x"), QStringLiteral("y"), TSuchOptionen{}, false);
    EXPECT_EQ(e->Memo1->toPlainText(), QStringLiteral("y1 x2"));
    EXPECT_EQ(e->Memo1->textCursor().selectedText(), QStringLiteral("x"));

    // The replace dialog runs the same commands.
    e->Aktion(QStringLiteral("ErsetzenAction"))->trigger();
    // The dialog is a child of the editor and can be found through it.
    auto* dialog = e->findChild<TEditSuchDialog*>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    dialog->SuchText->setText(QStringLiteral("x"));
    dialog->ErsatzText->setText(QStringLiteral("z"));
    // The x selected in the step before is replaced first, without a new search.
    dialog->AlleErsetzen->click();
    EXPECT_EQ(e->Memo1->toPlainText(), QStringLiteral("y1 z2"));
}

TEST_F(TextEditorTest, WordWrapLeavesOnlyTheVerticalScrollBar) {
    TEdit_Frame* e = Editor();
    EXPECT_EQ(e->Memo1->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    // Triggering flips the action, and its change of state sets the wrap mode and the scroll bars
    // together.
    e->Aktion(QStringLiteral("WortUmbruchAction"))->trigger();
    EXPECT_EQ(e->Memo1->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    EXPECT_EQ(e->Memo1->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(e->Memo1->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
}

TEST_F(TextEditorTest, LoadAndSaveKeepTheFileWholeAndReportFailures) {
    const QString pfad = Datei(QStringLiteral("probe.txt"), "Zeile 1\r\nZeile 2\r\n");
    TEdit_Frame* e = Editor();
    ASSERT_TRUE(e->DateiLesen(pfad, false));
    // `DateiLesen` shows the name as it was passed, here the full path. Saving under a new name
    // shows the bare file name.
    EXPECT_EQ(e->windowTitle(), QStringLiteral("Text Editor - ") + pfad);
    // The line end that closes the file does not turn into an empty third line.
    EXPECT_EQ(e->Memo1->toPlainText(), QStringLiteral("Zeile 1\nZeile 2"));
    EXPECT_FALSE(e->ini_lesen);
    // The status text while reading, cleared at the end.
    EXPECT_EQ(statusTexte(), (QStringList{pfad + " wird eingelesen, bitte warten....", ""}));

    e->Memo1->appendPlainText(QStringLiteral("Zeile 3 äß"));
    // A full disk: the message names the file, which stays as it was.
    SichereDateiGrenzeSetzen(0);
    EXPECT_FALSE(e->Speichern());
    ASSERT_EQ(dienste.boxen.size(), 1u);
    EXPECT_TRUE(dienste.boxen[0].text.contains(pfad));
    EXPECT_EQ(Inhalt(pfad), QByteArray("Zeile 1\r\nZeile 2\r\n"));
    // The document still counts as modified, since the flag is cleared only after a successful
    // write.
    EXPECT_TRUE(e->Memo1->document()->isModified());
    SichereDateiGrenzeSetzen(-1);
    ASSERT_TRUE(e->Speichern());
    // Lines are written with `\r\n`, the last one included, and ä and ß as one byte each.
    EXPECT_EQ(Inhalt(pfad), QByteArray("Zeile 1\r\nZeile 2\r\nZeile 3 \xE4\xDF\r\n"));
    EXPECT_FALSE(e->Memo1->document()->isModified());

    // A file that cannot be read: the message, the document unchanged.
    dienste.boxen.clear();
    EXPECT_FALSE(e->DateiLesen(ordner.filePath(QStringLiteral("fehlt.txt")), false));
    EXPECT_EQ(dienste.boxen.size(), 1u);
    // Name and title follow a successful load only, so the editor still belongs to the earlier
    // file and saving would go there.
    EXPECT_EQ(e->DokumentName(), pfad);

    // Read-only: no pop-up menu.
    ASSERT_TRUE(e->DateiLesen(pfad, true));
    EXPECT_TRUE(e->Memo1->isReadOnly());
    EXPECT_EQ(e->Memo1->contextMenuPolicy(), Qt::NoContextMenu);
}

TEST_F(TextEditorTest, SavingTheSettingsFileTellsTheMainWindow) {
    const QString ini = ProgrammIniDatei();
    ASSERT_TRUE(TextDateiSchreiben(ini, QStringLiteral("[Optionen]\r\nTestreihe=1\r\n")));
    TEdit_Frame* e = Editor();
    ASSERT_TRUE(e->DateiLesen(ini, false));
    // The flag comes from comparing the loaded path with that of the settings file, and it decides
    // whether a save informs the main window.
    EXPECT_TRUE(e->ini_lesen);
    e->Memo1->setPlainText(QStringLiteral("[Optionen]\nTestreihe=7"));
    // F2 in the memo saves, also where the main window has a key of its own.
    dienste.hauptform.clear();
    e->Memo1->setFocus();
    QTest::keyClick(e->Memo1, Qt::Key_F2);
    EXPECT_EQ(Inhalt(ini), QByteArray("[Optionen]\r\nTestreihe=7\r\n"));
    EXPECT_EQ(dienste.hauptformNummern(), std::vector<Word>{Nachricht::IniDateiGeaendert});
    QFile::remove(ini);
}

TEST_F(TextEditorTest, SaveAsAsksBeforeOverwriting) {
    const QString ziel = Datei(QStringLiteral("ziel.txt"), "alt\r\n");
    TEdit_Frame* e = Editor();
    e->Memo1->setPlainText(QStringLiteral("neu"));
    // Installed once, it answers the file dialogs of both calls below with the same target.
    fuehren([ziel](QDialog& d) {
        if (auto* f = qobject_cast<QFileDialog*>(&d)) {
            f->selectFile(ziel);
            static_cast<QDialog*>(f)->done(QDialog::Accepted);
        }
    });
    // With No the file is left alone and the document stays marked as unsaved.
    dienste.antworten = {MeldungsErgebnis::Nein};
    EXPECT_FALSE(e->SpeichernUnter());
    EXPECT_EQ(Inhalt(ziel), QByteArray("alt\r\n"));
    EXPECT_TRUE(e->Memo1->document()->isModified());
    dienste.antworten = {MeldungsErgebnis::Ja};
    EXPECT_TRUE(e->SpeichernUnter());
    EXPECT_EQ(Inhalt(ziel), QByteArray("neu\r\n"));
    // The title has the bare name, while the document name keeps the full path for the next save.
    EXPECT_EQ(e->windowTitle(), QStringLiteral("Text Editor - ziel.txt"));
    EXPECT_EQ(e->DokumentName(), ziel);
}

} // namespace
