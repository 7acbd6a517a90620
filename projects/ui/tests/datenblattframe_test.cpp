// The data-sheet frame offscreen: creation in both modes, the formula bar, zoom, files (the
// Gnumeric workbook of the reports' test data, a damaged file, the save rules), protection, the
// toolbar layout file, printing a print area to PDF and the sheet services of the main window.
#include "projekte_fixture.h"

#include "datenblattframe.h"
#include "datenblattmodell.h"
#include "dialoglauf.h"
#include "druckwerkzeuge.h"
#include "excellesen.h"
#include "excelanzeige.h"
#include "excelformel.h"
#include "meldung.h"
#include "nachrichten.h"
#include "projektdaten.h"
#include "projektdateien.h"
#include "prowizzard.h"
#include "schaetzschalter.h"
#include "stichprobendienste.h"
#include "stichprobeneingabe.h"
#include "stichprobenblatt.h"
#include "stichprobenliste.h"
#include "fortschritt.h"
#include "rechenstatus.h"
#include "optionswerte.h"
#include "stichvorgaben.h"

#include <QAction>
#include <QApplication>
#include <QBrush>
#include <QComboBox>
#include <QImage>
#include <QColorDialog>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProcess>
#include <QSlider>
#include <QStandardPaths>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QUndoStack>
#include <memory>

namespace {

// The macro comes from the build settings and has to expand to a string literal, because
// QStringLiteral accepts nothing else.
const QString Daten = QStringLiteral(REPORTS_TESTDATEN);

// Replaces the message box, the window messages and the file dialog by recorders, so that a test
// can set the user's answers beforehand and check afterwards what was asked. The tests number
// cells from 1, row first.
class DatenblattFrameTest : public ProjekteTest {
protected:
    // The base class prepares its state first. If the temporary folder cannot be created, the
    // assertion ends the set-up before any handler is installed.
    void SetUp() override
    {
        ProjekteTest::SetUp();
        ASSERT_TRUE(ordner.isValid());
        Ruhemodus = false;
        // Every message box is answered with the current value of antwort, so a test has to set it
        // before it triggers the command that asks.
        MeldungsFenster.installieren([this](const TMeldungsBox& box) -> Word {
            meldungen.append(box.text);
            return antwort;
        });
        AlleFensterPort.installieren([this](Word n) { nachrichten.append(n); });
        // Only the direction (true for opening) and the option are recorded. An empty dateiAntwort
        // acts like a cancelled dialog.
        DateiverweisDialog.installieren([this](bool oeffnen, const QString&, const QString&, const QString&,
                                               const QString&, Integer option) {
            dialoge.append({oeffnen, option});
            return dateiAntwort;
        });
        eltern = std::make_unique<QWidget>();
        eltern->resize(1100, 700);
    }
    // Undoes the set-up in an order that matters: the frame is destroyed while the recorders are
    // still installed, and the base class comes last.
    void TearDown() override
    {
        // Destroying a frame with unsaved edits asks whether to save. Clearing the flag keeps that
        // question out of the clean-up. Tests that delete the frame themselves set the pointer to
        // null for this check.
        if (f)
            f->FEditingFlag = false;
        // Deletes the frame with its parent. This happens before the ports are reset, so messages
        // sent during destruction still reach the recorders.
        eltern.reset();
        AlleFensterPort.zuruecksetzen();
        DateiverweisDialog.zuruecksetzen();
        DruckDialogAusfuehren.zuruecksetzen();
        DialogLauf.zuruecksetzen();
        // The toolbar layout file would otherwise survive and could influence the frames of later
        // tests.
        QFile::remove(DockingIniDatei());
        ProjekteTest::TearDown();
    }
    // The parent widget owns the new frame, and f only points to the latest one. A second call
    // leaves the earlier frame alive in the same parent.
    TFeaturesMainForm* Anlegen(bool editor = false)
    {
        f = TFeaturesMainForm::DatenblattFrameAnlegen(eltern.get(), editor);
        f->resize(eltern->size());
        return f;
    }
    // Converts the 1-based row and column to the model's 0-based index, so Zelle(2, 1) reads
    // index(1, 0), cell A2. It returns the displayed text, which can differ from the stored input,
    // as with formulas.
    QString Zelle(int z, int s) const
    {
        return f->Modell->data(f->Modell->index(z - 1, s - 1), Qt::DisplayRole).toString();
    }
    QString Pfad(const QString& name) const { return ordner.filePath(name); }

    QTemporaryDir ordner;
    std::unique_ptr<QWidget> eltern;
    TFeaturesMainForm* f = nullptr;
    QStringList meldungen;
    // With this default, questions are confirmed with Ok unless a test chooses another answer.
    Word antwort = MeldungsErgebnis::Ok;
    QList<Word> nachrichten;
    // One pair per file dialog: true for opening or false for saving, then the option passed
    // along. An empty list proves that no dialog came up.
    QList<std::pair<bool, Integer>> dialoge;
    QString dateiAntwort;
};

// Checks the defaults of the program mode first and then creates an editor frame beside it, to
// show where the two modes differ.
TEST_F(DatenblattFrameTest, CreationInTheProgramAndAsEditor)
{
    Anlegen();
    EXPECT_TRUE(f->objectName().startsWith("SpreadBookFrameNeu"));
    EXPECT_EQ(f->property("HelpContext").toInt(), 14);
    EXPECT_EQ(f->BlattNamen(), QStringList{"Blatt 1"});
    EXPECT_EQ(f->AktivesBlatt(), 0);
    EXPECT_EQ(f->AktiveSeitennummer, 0);
    // Several tests address toolbars by index, so the order compared below is a fixed reference: 0
    // is "Speichern/Drucken...", 8 is "Funktionen", 10 is "Zoom" and 12 is "Sortierung".
    const auto& leisten = f->Schalterleisten();
    QStringList titel;
    for (QToolBar* tb : leisten)
        titel << tb->windowTitle();
    EXPECT_EQ(titel, QStringList({"Speichern/Drucken...", "Fenster", "Zwischenablage", "Schriftart", "Ausrichtung",
                                  "Zellen", "Bearbeiten", "Illustrationen", "Funktionen", "Anzeigen", "Zoom",
                                  "Ausrichten", "Sortierung"}));
    // Rows of three: the fourth toolbar starts a new row.
    EXPECT_TRUE(f->toolBarBreak(leisten[3]));
    // Index 2 is the third toolbar and still belongs to the first row, so no break may come before
    // it.
    EXPECT_FALSE(f->toolBarBreak(leisten[2]));
    EXPECT_TRUE(leisten[0]->isHidden());
    EXPECT_TRUE(leisten[8]->isHidden());
    EXPECT_FALSE(leisten[10]->isHidden());
    EXPECT_FALSE(f->Aktion("Menü:Eingabebereich und Schalter anzeigen")->isChecked());
    EXPECT_TRUE(f->pmSheetPopup->actions().contains(f->Aktion("Menü:Neues Datenblatt anlegen")));
    // The set-up is over: the view handlers follow the workbook (two sheets: deleting allowed).
    EXPECT_FALSE(f->FIsUpdate);
    // The workbook has a single sheet at this point, so deleting is disabled. The second sheet
    // added next enables it.
    EXPECT_FALSE(f->Aktion("Tabellenblatt löschen")->isEnabled());
    f->NeueExcelSeite("Zwei");
    EXPECT_TRUE(f->Aktion("Tabellenblatt löschen")->isEnabled());
    // "Schalter einblenden" shows them all but "Funktionen".
    f->cxButton2->click();
    EXPECT_FALSE(leisten[0]->isHidden());
    EXPECT_TRUE(leisten[8]->isHidden());
    EXPECT_TRUE(f->Aktion("Menü:Eingabebereich und Schalter anzeigen")->isChecked());

    // The editor gets a parent of its own, so both frames exist at the same time and their object
    // names can be compared.
    auto* andererEltern = new QWidget(eltern.get());
    auto* editor = TFeaturesMainForm::DatenblattFrameAnlegen(andererEltern, true);
    EXPECT_NE(editor->objectName(), f->objectName());
    EXPECT_TRUE(editor->XLSEditorAktiv);
    EXPECT_FALSE(editor->FIsUpdate);
    // The editor starts with its toolbars shown and hides the button that would show them; the
    // command for a new data sheet is missing from its popup.
    EXPECT_TRUE(editor->cxButton2->isHidden());
    EXPECT_FALSE(editor->pmSheetPopup->actions().contains(editor->Aktion("Menü:Neues Datenblatt anlegen")));
    EXPECT_TRUE(editor->Aktion("Menü:Eingabebereich und Schalter anzeigen")->isChecked());
    EXPECT_FALSE(editor->Schalterleisten()[0]->isHidden());
}

// Covers each form the reference box accepts (cell, column, row, block), then a far cell, invalid
// entries and typing with Enter.
TEST_F(DatenblattFrameTest, ReferenceBoxGoesToCellsColumnsRowsAndBlocks)
{
    Anlegen();
    QItemSelectionModel* auswahl = f->cxSpreadBook->selectionModel();
    // Takes 1-based coordinates like Zelle and asks the selection model, so it reports the
    // selection and not the focused cell.
    const auto gewaehlt = [&](int z, int s) { return auswahl->isSelected(f->Modell->index(z - 1, s - 1)); };

    ASSERT_TRUE(f->ReferenzGehe("B3"));
    EXPECT_EQ(f->FokusZeile(), 3);
    EXPECT_EQ(f->FokusSpalte(), 2);
    EXPECT_EQ(f->cbCellReference->currentText(), "B3");

    ASSERT_TRUE(f->ReferenzGehe("C"));
    EXPECT_TRUE(gewaehlt(1, 3));
    // Checking the first and the last row shows that the letter alone selects the whole column and
    // not just its first cell.
    EXPECT_TRUE(gewaehlt(f->Modell->rowCount(), 3));
    EXPECT_FALSE(gewaehlt(1, 2));

    ASSERT_TRUE(f->ReferenzGehe("3"));
    EXPECT_TRUE(gewaehlt(3, 1));
    EXPECT_TRUE(gewaehlt(3, f->Modell->columnCount()));
    EXPECT_FALSE(gewaehlt(2, 1));

    ASSERT_TRUE(f->ReferenzGehe("A1:B2"));
    // Two rows by two columns give exactly four indexes, so nothing from the earlier row selection
    // is left.
    EXPECT_EQ(auswahl->selectedIndexes().size(), 4);
    EXPECT_TRUE(gewaehlt(2, 2));
    EXPECT_FALSE(gewaehlt(3, 3));

    // A far cell extends the table and scrolls it to the top left.
    ASSERT_TRUE(f->ReferenzGehe("AB5000"));
    // The column AB is 1 * 26 + 2 = 28 and the row 5000 has the 0-based index 4999, which must
    // then be the topmost visible row.
    EXPECT_GE(f->Modell->rowCount(), 5000);
    EXPECT_EQ(f->cxSpreadBook->rowAt(0), 4999);

    // Trailing characters, a negative row, a column beyond the sheet, row 0, one row past the xlsx
    // limit of 1048576 and a block without its end: all are refused with the same text.
    for (const char* falsch : {"A1x", "A-3", "ZZZZ1", "A0", "A1048577", "B2:"}) {
        meldungen.clear();
        EXPECT_FALSE(f->ReferenzGehe(falsch)) << falsch;
        EXPECT_EQ(meldungen, QStringList{"You must enter a valid reference to go to."}) << falsch;
    }
    // The last valid target was AB5000, so the six refused entries must not have moved the focus.
    EXPECT_EQ(f->FokusZeile(), 5000);

    // Typed into the box with Enter.
    f->cbCellReference->setEditText("D7");
    // The key goes to the line edit inside the combo box, since that is the widget that receives
    // typing.
    QTest::keyClick(f->cbCellReference->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(f->FokusZeile(), 7);
    EXPECT_EQ(f->FokusSpalte(), 4);
}

// While the mouse button is held the reference box shows the size of the selection; on release it
// returns to the address of the focused cell.
TEST_F(DatenblattFrameTest, DraggingShowsTheSelectionSize)
{
    Anlegen();
    // The widgets have to be shown so that the view has laid out its cells before visualRect is
    // used to aim the mouse.
    eltern->show();
    QWidget* flaeche = f->cxSpreadBook->viewport();
    const QRect b2 = f->cxSpreadBook->visualRect(f->Modell->index(1, 1));
    // Pressed without a release: the selection set next then happens during a drag as far as the
    // frame can tell.
    QTest::mousePress(flaeche, Qt::LeftButton, {}, b2.center());
    // B2:D6, five rows and three columns.
    f->cxSpreadBook->selectionModel()->select(
        QItemSelection(f->Modell->index(1, 1), f->Modell->index(5, 3)),
        QItemSelectionModel::ClearAndSelect);
    // Rows 1 to 5 and columns 1 to 3 of the 0-based index range make five rows and three columns.
    EXPECT_EQ(f->cbCellReference->currentText(), "5Rx3C");
    QTest::mouseRelease(flaeche, Qt::LeftButton, {}, b2.center());
    EXPECT_EQ(f->cbCellReference->currentText(), "B2");
}

// Follows one stay in the formula bar: every key goes into the cell at once, leaving the bar turns
// the text into a formula, and the whole stay is a single undo step.
TEST_F(DatenblattFrameTest, FormulaBarWritesThroughAndMakesFormulas)
{
    Anlegen();
    eltern->show();
    eltern->activateWindow();
    // Keyboard focus is only given within an active window, so the test waits for it before
    // relying on setFocus and hasFocus.
    ASSERT_TRUE(QTest::qWaitForWindowActive(eltern.get()));
    f->ReferenzGehe("B2");
    f->memCellText->setFocus();
    ASSERT_TRUE(f->memCellText->hasFocus());
    QTest::keyClicks(f->memCellText, "Hallo");
    EXPECT_EQ(Zelle(2, 2), "Hallo") << "written at once";
    EXPECT_TRUE(f->FEditingFlag);
    f->memCellText->selectAll();
    QTest::keyClicks(f->memCellText, "=1+2");
    // Still the raw text: during the stay in the bar nothing is calculated.
    EXPECT_EQ(Zelle(2, 2), "=1+2");
    // Moving the focus to the grid ends the entry. Only now is "=1+2" taken as a formula, and the
    // cell shows 3.
    f->cxSpreadBook->setFocus();
    EXPECT_EQ(Zelle(2, 2), "3");
    EXPECT_EQ(f->Mappe.blaetter[0].finde(2, 2)->art, TExcelZelle::Art::Formel);
    // The stay in the bar is one undo step.
    f->Historie->undo();
    // A single undo passes over both "Hallo" and "=1+2" and returns to the empty cell from before
    // the stay.
    EXPECT_EQ(Zelle(2, 2), "");
    f->Historie->redo();
    EXPECT_EQ(Zelle(2, 2), "3");
    // Back in the bar the cell shows its formula; "Letzte Eingabe verwerfen" restores the text.
    f->memCellText->setFocus();
    EXPECT_EQ(f->memCellText->toPlainText(), "=1+2");
    EXPECT_EQ(Zelle(2, 2), "=1+2");
    QTest::keyClicks(f->memCellText, "*5");
    // Cancelling gives back the state from before this stay, so the formula still yields 3, and
    // the focus returns to the grid.
    f->btnCancel->click();
    EXPECT_EQ(Zelle(2, 2), "3");
    EXPECT_TRUE(f->cxSpreadBook->hasFocus());
    // The in-place editor takes formulas too.
    f->Modell->setData(f->Modell->index(0, 0), "=2*4", Qt::EditRole);
    EXPECT_EQ(Zelle(1, 1), "8");
}

// Slider, sheet value and view font must agree, and values outside 45 to 400 percent are moved to
// the nearer bound.
TEST_F(DatenblattFrameTest, ZoomStaysInItsBounds)
{
    Anlegen();
    EXPECT_TRUE(f->IsContentZoomSupport());
    f->dxZoomTrackBar1->setValue(-5);
    EXPECT_EQ(f->dxZoomTrackBar1->value(), 45);
    // A very large 64-bit position checks that the value is limited and does not wrap around when
    // it is narrowed to the slider's range.
    f->ZoomPositionSetzen(1000000000LL);
    EXPECT_EQ(f->dxZoomTrackBar1->value(), 400);
    EXPECT_EQ(f->Mappe.blaetter[0].zoom, 400);
    EXPECT_EQ(f->GetContentZoomPosition(), 400);
    // At 400 percent the font measures 52 pixels, which is four times 13.
    EXPECT_EQ(f->cxSpreadBook->font().pixelSize(), 52);
    f->Aktion("100%")->trigger();
    // One step up from 390 would reach or pass the upper bound, so the zoom ends at exactly 400
    // and the action for enlarging is disabled.
    f->ZoomPositionSetzen(390);
    f->Aktion("Vergrößern")->trigger();
    EXPECT_EQ(f->Mappe.blaetter[0].zoom, 400);
    EXPECT_FALSE(f->Aktion("Vergrößern")->isEnabled());
    f->Aktion("100%")->trigger();
    EXPECT_EQ(f->Mappe.blaetter[0].zoom, 100);
    EXPECT_EQ(f->dxZoomTrackBar1->value(), 100);
    EXPECT_TRUE(f->Aktion("Vergrößern")->isEnabled());
    EXPECT_EQ(f->GetContentZoomPosition(), 100);
    // Each sheet keeps its zoom.
    f->Aktion("Verkleinern")->trigger();
    f->NeueExcelSeite("Zwei");
    EXPECT_EQ(f->dxZoomTrackBar1->value(), 100);
    f->Blattsuche("Blatt 1");
    // The first sheet was reduced by one step from 100 to 90. The new sheet started at 100, and
    // switching back brings the slider to 90 again.
    EXPECT_EQ(f->dxZoomTrackBar1->value(), 90);
}

// Runs through the life of a file: missing, opened, cancelled, damaged, edited, saved under a
// changed ending, and saved over another file's name.
TEST_F(DatenblattFrameTest, OpenEditAndSaveTheGnumericWorkbook)
{
    Anlegen();
    // A missing file: the message, nothing else changes.
    EXPECT_FALSE(f->SheetLaden(Pfad("fehlt.xlsx")));
    EXPECT_EQ(meldungen, QStringList{"Datei:\r\n" + Pfad("fehlt.xlsx") + "\r\nexistiert nicht!"});

    dateiAntwort = Daten + "/gnumeric_mappe.xlsx";
    f->Aktion("Öffnen")->trigger();
    ASSERT_EQ(f->ExcelFileName, dateiAntwort);
    EXPECT_EQ(f->Panel1->text(), dateiAntwort);
    // A cancelled open changes nothing: the file name stays for a later save.
    const QString geoeffnet = dateiAntwort;
    // The empty answer is the cancelled dialog. The name of the open file has to survive it, or a
    // later save would have no target.
    dateiAntwort.clear();
    f->Aktion("Öffnen")->trigger();
    EXPECT_EQ(f->ExcelFileName, geoeffnet);
    EXPECT_EQ(f->Panel1->text(), geoeffnet);
    dateiAntwort = geoeffnet;
    EXPECT_EQ(f->BlattNamen(), QStringList({"Daten", "Zweites Blatt"}));
    EXPECT_EQ(Zelle(2, 1), "alpha");
    // The model index is 0-based, so row 5 and column 0 mean A6.
    EXPECT_EQ(f->cxSpreadBook->columnSpan(5, 0), 3) << "A6:C6 merged";
    nachrichten.clear();
    ASSERT_TRUE(f->Blattsuche("Zweites Blatt"));
    // Switching sheets sends message 1097 exactly once. The list was cleared just before, so the
    // messages of opening do not count.
    EXPECT_EQ(nachrichten, QList<Word>{1097});
    EXPECT_EQ(Zelle(1, 1), "42");
    f->Blattsuche("Daten");

    // Damaged files, opened as the user opens them: the reason naming the file; the workbook
    // and its file name stay.
    const QByteArray zufall =
        QByteArray::fromHex("9c3e01f7a24b88d05e6a13c7f0b2d4e1") + QByteArray(300, '\xa7');
    // Three kinds of damage: a file that begins like a zip archive but is none, arbitrary bytes,
    // and an empty file.
    for (const QByteArray& inhalt : {QByteArray("PK\x03\x04 kein Archiv"), zufall, QByteArray()}) {
        const QString kaputt = Pfad("kaputt.xlsx");
        {
            // The inner block closes the file before the frame opens it; otherwise the written
            // bytes could still sit in the buffer.
            QFile d(kaputt);
            ASSERT_TRUE(d.open(QIODevice::WriteOnly));
            d.write(inhalt);
        }
        meldungen.clear();
        dateiAntwort = kaputt;
        f->Aktion("Öffnen")->trigger();
        ASSERT_EQ(meldungen.size(), 1) << inhalt.toHex().toStdString();
        const QString kopf = "Excel-Datei: \r\n" + kaputt + "\r\nkann nicht geöffnet werden!\r\n";
        EXPECT_TRUE(meldungen[0].startsWith(kopf)) << meldungen[0].toStdString();
        // The message must be longer than its fixed beginning, so a reason has been appended,
        // whatever its wording.
        EXPECT_GT(meldungen[0].size(), kopf.size()) << "the reason follows";
        EXPECT_EQ(f->ExcelFileName, Daten + "/gnumeric_mappe.xlsx");
        EXPECT_EQ(f->BlattNamen(), QStringList({"Daten", "Zweites Blatt"}));
    }

    // Edit B2 and save under "Mappe.XLS": written as "Mappe.xlsx", the .XLS file untouched.
    f->ZelleSchreiben(2, 2, "7,5", true);
    // The edit just made has to enable saving.
    EXPECT_TRUE(f->Aktion("Speichern")->isEnabled());
    const QString xls = Pfad("Mappe.XLS");
    {
        QFile d(xls);
        ASSERT_TRUE(d.open(QIODevice::WriteOnly));
        d.write("alt");
    }
    meldungen.clear();
    dialoge.clear();
    dateiAntwort = xls;
    ASSERT_TRUE(f->SaveSpreadSheet());
    // The dialog is told not to ask about overwriting. The frame does that itself, because the
    // name finally written can differ from the one chosen.
    EXPECT_EQ(dialoge, (QList<std::pair<bool, Integer>>{{false, DateiDialogOhneUeberschreibfrage}}));
    ASSERT_EQ(meldungen.size(), 1);
    EXPECT_TRUE(meldungen[0].contains(Pfad("Mappe.xlsx")));
    EXPECT_EQ(f->ExcelFileName, Pfad("Mappe.xlsx"));
    QFile alt(xls);
    ASSERT_TRUE(alt.open(QIODevice::ReadOnly));
    // The file chosen in the dialog keeps its old content, because the workbook went to the name
    // ending in .xlsx.
    EXPECT_EQ(alt.readAll(), "alt");
    // The saved file is read into a separate workbook, so the checks see what is on disk and not
    // what the frame holds in memory.
    TExcelMappe gelesen;
    QString fehler;
    ASSERT_TRUE(ExcelMappeLesen(Pfad("Mappe.xlsx"), gelesen, fehler)) << fehler.toStdString();
    ASSERT_NE(gelesen.blaetter[0].finde(2, 2), nullptr);
    // "7,5" was entered with a comma and must be stored as the number 7.5, not as text.
    EXPECT_DOUBLE_EQ(gelesen.blaetter[0].finde(2, 2)->zahl, 7.5);
    EXPECT_EQ(gelesen.blaetter[1].name, "Zweites Blatt");

    // Saving over the opened file asks nothing; another existing name asks (No: nothing written).
    meldungen.clear();
    // This is the file the frame now has open, so writing over it needs no question.
    dateiAntwort = Pfad("Mappe.xlsx");
    EXPECT_TRUE(f->SaveSpreadSheet());
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join('|').toStdString();
    // Creates an existing target. Choosing anders.csv leads to anders.xlsx, which is this copy, so
    // the question must come although no file named anders.csv exists.
    QFile::copy(xls, Pfad("anders.xlsx"));
    dateiAntwort = Pfad("anders.csv");
    antwort = MeldungsErgebnis::Nein;
    EXPECT_FALSE(f->SaveSpreadSheet());
    ASSERT_EQ(meldungen.size(), 1);
    QFile anders(Pfad("anders.xlsx"));
    ASSERT_TRUE(anders.open(QIODevice::ReadOnly));
    // After the answer No the target still holds the three letters copied into it, so nothing was
    // written before the question.
    EXPECT_EQ(anders.readAll(), "alt");
}

// Destroying an edited frame asks to save, while the same edit under the project flag closes
// without a question.
TEST_F(DatenblattFrameTest, ClosingAfterAnEditAsksOutsideTheProjectWorkbook)
{
    Anlegen();
    f->ZelleSchreiben(1, 1, "x", true);
    antwort = MeldungsErgebnis::Nein;
    delete f;
    // The pointer has to be emptied after the delete, because TearDown writes to the frame
    // whenever f is not null.
    f = nullptr;
    EXPECT_EQ(meldungen, QStringList{"Änderungen speichern ?"});
    // With the answer No the frame must not go on to ask for a file name.
    EXPECT_TRUE(dialoge.isEmpty());
    meldungen.clear();
    Anlegen();
    f->ZelleSchreiben(1, 1, "x", true);
    // Set after the edit, so the only difference from the first half of the test is this flag at
    // the moment of closing.
    f->ZuvProjektIsAktiv = true;
    delete f;
    f = nullptr;
    EXPECT_TRUE(meldungen.isEmpty());
}

// Moving the focus must load the cell's style into the font boxes and the buttons, and an unstyled
// cell must reset them.
TEST_F(DatenblattFrameTest, ToolbarsTakeTheFocusedCellsLook)
{
    Anlegen();
    TExcelBlatt& b = f->Mappe.blaetter[0];
    TExcelStil s;
    // Bold and underlined are on and italic is off, as the button checks below confirm.
    s.schrift = TZellenSchrift{"Arial", 14, true, false, true, 0};
    s.horizontal = TExcelAusrichtung::Rechts;
    s.umbrechen = true;
    // A cell stores only the index of a style held by its sheet, so the style has to be registered
    // with the sheet first.
    b.zelle(2, 2).stil = b.stilIndex(s);
    // The style was written past the frame, so the toolbars learn of it only through this change
    // of focus.
    f->ReferenzGehe("B2");
    EXPECT_EQ(f->SchriftName->currentText(), "Arial");
    EXPECT_EQ(f->SchriftGroesse->currentText(), "14");
    EXPECT_TRUE(f->Aktion("Fett")->isChecked());
    EXPECT_FALSE(f->Aktion("Kursiv")->isChecked());
    EXPECT_TRUE(f->Aktion("Unterstrichen")->isChecked());
    EXPECT_TRUE(f->Aktion("Rechtsbündig")->isChecked());
    EXPECT_TRUE(f->Aktion("Zeilenumbruch")->isChecked());
    f->ReferenzGehe("C3");
    // C3 has no style of its own. The boxes must show the default font here and not keep Arial
    // from B2.
    EXPECT_EQ(f->SchriftName->currentText(), "Tahoma");
    EXPECT_FALSE(f->Aktion("Fett")->isChecked());
    EXPECT_FALSE(f->Aktion("Rechtsbündig")->isChecked());
}

// Goes through formatting, row heights, the clipboard, sorting and the sheet commands. One command
// is one undo step, even over several cells.
TEST_F(DatenblattFrameTest, CommandsActOnTheSelectionInOneUndoStep)
{
    Anlegen();
    // This points into the workbook's list of sheets. It is not used after the first
    // NeueExcelSeite call below, since adding a sheet may move the elements.
    TExcelBlatt* b = &f->Mappe.blaetter[0];
    // A cell that does not exist yet is reported with the default style, so checks on untouched
    // cells need no special case.
    const auto stil = [&](int z, int s) { return b->finde(z, s) ? b->stil(*b->finde(z, s)) : TExcelStil{}; };
    f->ReferenzGehe("B2:D4");
    f->Aktion("Rahmen unten")->trigger();
    // Only the last row of B2:D4 gets the line. Row 3 stays without one, so the command draws the
    // edge of the block and not of each cell.
    EXPECT_EQ(stil(4, 3).rahmenUnten, TExcelLinie::Duenn);
    EXPECT_EQ(stil(3, 3).rahmenUnten, TExcelLinie::Keine);
    f->Aktion("Fett")->trigger();
    EXPECT_TRUE(stil(2, 2).schrift && stil(2, 2).schrift->fett);
    f->Historie->undo();
    // The font is optional in a style, so its presence is tested before the bold flag is read.
    EXPECT_FALSE(stil(2, 2).schrift && stil(2, 2).schrift->fett);
    EXPECT_EQ(stil(4, 3).rahmenUnten, TExcelLinie::Duenn) << "one step per command";

    // Grow font: 72 stays, 13 becomes 14, and the size reaches the selection.
    f->SchriftGroesse->setEditText("72");
    // 72 is not raised any further, whereas 13 goes up to 14 below.
    f->Aktion("Schrift vergrößern")->trigger();
    EXPECT_EQ(f->SchriftGroesse->currentText(), "72");
    f->ReferenzGehe("B2");
    f->SchriftGroesse->setEditText("13");
    f->Aktion("Schrift vergrößern")->trigger();
    EXPECT_EQ(f->SchriftGroesse->currentText(), "14");
    EXPECT_EQ(stil(2, 2).schrift->groesse, 14);
    // Decrease indent: 1 gives 0.
    b->stilAendern(b->zelle(2, 2), [](TExcelStil& s) { s.einzug = 1; });
    f->Aktion("Einzug verkleinern")->trigger();
    EXPECT_EQ(stil(2, 2).einzug, 0);

    // Row heights for rows 996..1006 stop at row 1001.
    DialogLauf.installieren([](QDialog& d) {
        // Only an input dialog receives the height 30; any other dialog would simply be accepted.
        if (auto* e = qobject_cast<QInputDialog*>(&d))
            e->setTextValue("30");
        return int(QDialog::Accepted);
    });
    f->ReferenzGehe("996:1006");
    f->Aktion("Menü:Zeilenhöhe für Auswahl vorgeben")->trigger();
    // Eleven rows are selected, 996 to 1006, but only 996 to 1001 get a height, which makes six
    // entries.
    EXPECT_EQ(b->zeilenhoehen.size(), 6u);
    // The heights are ordered by row, so the last entry shows the highest row that was reached.
    EXPECT_EQ(b->zeilenhoehen.rbegin()->first, 1001);

    // Copy and paste a block; sort it.
    f->ZelleSchreiben(1, 1, "b", true);
    f->ZelleSchreiben(2, 1, "a", true);
    f->ReferenzGehe("A1:A2");
    f->Aktion("Kopieren")->trigger();
    f->ReferenzGehe("F1");
    f->Aktion("Einfügen")->trigger();
    // Column 6 is F. The copied A2 lands in F2, one row below the target cell F1.
    EXPECT_EQ(Zelle(2, 6), "a");
    f->ReferenzGehe("F1:F2");
    f->Aktion("Sortieren von A bis Z")->trigger();
    // The pasted order was b, a, so finding a on top shows that the block itself was sorted.
    EXPECT_EQ(Zelle(1, 6), "a");
    EXPECT_EQ(Zelle(2, 6), "b");

    // Sheets: the first cannot be deleted; a protected one is not deleted by the toolbar.
    meldungen.clear();
    f->Aktion("Menü:Seite löschen")->trigger();
    EXPECT_EQ(meldungen, QStringList{"Seite kann nicht gelöscht werden !"});
    f->NeueExcelSeite("Zwei");
    f->Aktion("Menü:Seite schützen")->trigger();
    f->Aktion("Tabellenblatt löschen")->trigger();
    // The new sheet is the active one and protected, so the delete command must leave both sheets
    // in place.
    EXPECT_EQ(f->BlattNamen(), QStringList({"Blatt 1", "Zwei"}));
    f->Aktion("Menü:Seitenschutz aufheben")->trigger();
    f->Aktion("Tabellenblatt ausblenden")->trigger();
    EXPECT_EQ(f->AktivesBlatt(), 0);
    // The tab disappears but the sheet stays in the workbook, which is why showing it again is
    // possible.
    EXPECT_EQ(f->BlattReiter->count(), 1);
    EXPECT_TRUE(f->Aktion("Tabellenblatt einblenden")->isEnabled());
    DialogLauf.installieren([](QDialog& d) {
        // The hidden sheet has to be selected in the list before the dialog is accepted; it is the
        // only one hidden.
        d.findChild<QListWidget*>("UnhideListe")->item(0)->setSelected(true);
        return int(QDialog::Accepted);
    });
    f->Aktion("Tabellenblatt einblenden")->trigger();
    EXPECT_EQ(f->AktivesBlatt(), 1);
    EXPECT_EQ(f->BlattReiter->count(), 2);
    f->Aktion("Tabellenblatt löschen")->trigger();
    EXPECT_EQ(f->BlattNamen(), QStringList{"Blatt 1"});
    // All sheets: after the question one empty sheet is left.
    antwort = MeldungsErgebnis::Ja;
    f->NeueExcelSeite("Drei");
    f->Aktion("Menü:Alle Seiten (außer 1.) löschen")->trigger();
    EXPECT_EQ(f->BlattNamen(), QStringList{"Blatt 1"});
    // The remaining sheet has no cells left, although A1, F1 and others had been filled: the
    // command clears the first sheet too.
    EXPECT_TRUE(f->Mappe.blaetter[0].zellen.empty());
}

// The format-cells dialog from both entries: "Mehr..." opens the border page, "Zellen
// formatieren" the first; OK changes the selection in one undo step, Cancel nothing.
TEST_F(DatenblattFrameTest, FormatCellsDialogFromBothEntries)
{
    Anlegen();
    TExcelBlatt* b = &f->Mappe.blaetter[0];
    const auto stil = [&](int z, int s) { return b->finde(z, s) ? b->stil(*b->finde(z, s)) : TExcelStil{}; };
    // Only B2 gets the double line. In the selection B2:C3 the lower border is therefore mixed,
    // and the dialog has to show that field empty.
    b->stilAendern(b->zelle(2, 2), [](TExcelStil& s) { s.rahmenUnten = TExcelLinie::Doppelt; });
    ASSERT_TRUE(f->Aktion("Mehr...")->isEnabled());
    ASSERT_TRUE(f->Aktion("Menü:Zellen formatieren")->isEnabled());
    int seite = -1;
    // Plays the user inside the dialog: notes the opened page, sets only the upper border and
    // accepts. The picture it saves is for looking at and is not compared.
    DialogLauf.installieren([&seite](QDialog& d) {
        seite = d.findChild<QTabWidget*>("Seiten")->currentIndex();
        auto* oben = d.findChild<QComboBox*>("RahmenOben");
        oben->setCurrentIndex(oben->findText("Dick"));
        EXPECT_EQ(d.findChild<QComboBox*>("RahmenUnten")->currentText(), "") << "mixed";
        d.grab().save(QStringLiteral(DURMEX_TEST_AUSGABE) + "/zellformatdialog.png");
        return int(QDialog::Accepted);
    });
    f->ReferenzGehe("B2:C3");
    f->Aktion("Mehr...")->trigger();
    // Page index 3 is the border page. The other entry opens the dialog on index 0.
    EXPECT_EQ(seite, 3);
    EXPECT_EQ(stil(2, 2).rahmenOben, TExcelLinie::Dick);
    EXPECT_EQ(stil(3, 3).rahmenOben, TExcelLinie::Dick);
    // An empty mixed field means "leave as it is". Writing it back as no line would erase B2's
    // double border.
    EXPECT_EQ(stil(2, 2).rahmenUnten, TExcelLinie::Doppelt) << "the mixed field stays";
    EXPECT_EQ(stil(2, 3).rahmenUnten, TExcelLinie::Keine);

    DialogLauf.installieren([&seite](QDialog& d) {
        seite = d.findChild<QTabWidget*>("Seiten")->currentIndex();
        d.findChild<QComboBox*>("Zahlenformat")->setEditText("0.00");
        return int(QDialog::Accepted);
    });
    const int schritte = f->Historie->count();
    // The block runs from row 2, column 2 to row 3, column 3, which is B2:C3. The second dialog
    // relies on it because the test does not select again.
    EXPECT_EQ(f->AuswahlBloecke(), TAuswahl({{2, 2, 3, 3}})) << "the selection stays after a command";
    f->Aktion("Menü:Zellen formatieren")->trigger();
    EXPECT_EQ(seite, 0);
    EXPECT_EQ(stil(3, 2).zahlformat, "0.00");
    EXPECT_EQ(stil(3, 2).rahmenOben, TExcelLinie::Dick);
    EXPECT_EQ(f->Historie->count(), schritte + 1);
    // The first undo takes back only the number format, the second only the border, so each dialog
    // run has its own step.
    f->Historie->undo();
    EXPECT_EQ(stil(3, 2).zahlformat, "");
    EXPECT_EQ(stil(3, 2).rahmenOben, TExcelLinie::Dick);
    f->Historie->undo();
    EXPECT_EQ(stil(3, 2).rahmenOben, TExcelLinie::Keine);
    // The double line was set past the history, so it must survive both undo steps.
    EXPECT_EQ(stil(2, 2).rahmenUnten, TExcelLinie::Doppelt);

    // Cancel changes nothing and adds no step.
    DialogLauf.installieren([](QDialog& d) {
        d.findChild<QComboBox*>("Zahlenformat")->setEditText("0%");
        return int(QDialog::Rejected);
    });
    // After two undo steps the redo entries are still there, so the position in the history is
    // compared; it must not move on Cancel.
    const int vorCancel = f->Historie->index();
    f->Aktion("Menü:Zellen formatieren")->trigger();
    EXPECT_EQ(stil(2, 2).zahlformat, "");
    EXPECT_EQ(f->Historie->index(), vorCancel);
}

// Protection must hold for filled and for empty cells, and lifting it must allow edits again.
TEST_F(DatenblattFrameTest, ProtectedSheetRefusesEdits)
{
    Anlegen();
    f->ZelleSchreiben(1, 1, "frei", true);
    f->Aktion("Menü:Seite schützen")->trigger();
    EXPECT_TRUE(f->Mappe.blaetter[0].geschuetzt);
    f->ZelleSchreiben(1, 1, "geschützt", true);
    f->ZelleSchreiben(3, 3, "neu", true);
    EXPECT_EQ(Zelle(1, 1), "frei");
    EXPECT_EQ(Zelle(3, 3), "");
    // Without the editable flag the view does not open its in-place editor, so this way of editing
    // is closed too.
    EXPECT_FALSE(f->Modell->flags(f->Modell->index(0, 0)) & Qt::ItemIsEditable);
    f->Aktion("Menü:Seitenschutz aufheben")->trigger();
    f->ZelleSchreiben(1, 1, "wieder", true);
    EXPECT_EQ(Zelle(1, 1), "wieder");
}

// Saves an arrangement, changes it, loads it back, and then checks that unusable layout files are
// refused without any effect.
TEST_F(DatenblattFrameTest, ToolbarLayoutSavedAndLoaded)
{
    Anlegen();
    const auto& leisten = f->Schalterleisten();
    f->SchalterAnzeige(true);
    leisten[2]->hide();
    leisten[6]->hide();
    ASSERT_TRUE(f->SchalterSpeichern());
    // Shows the toolbars again after saving. Otherwise the later checks would pass even if loading
    // did nothing.
    f->SchalterAnzeige(true);
    EXPECT_FALSE(leisten[2]->isHidden());
    f->Aktion("Menü:Schaltereinstellungen laden")->trigger();
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join('|').toStdString();
    EXPECT_TRUE(leisten[2]->isHidden());
    EXPECT_TRUE(leisten[6]->isHidden());
    EXPECT_FALSE(leisten[0]->isHidden());
    EXPECT_FALSE(leisten[12]->isHidden());
    // Toolbar 8, "Funktionen", is hidden although the test did not hide it, because showing all
    // toolbars leaves it out.
    EXPECT_TRUE(leisten[8]->isHidden());

    // A damaged or foreign layout file: the message, the toolbars stay as they are.
    f->SchalterAnzeige(true);
    for (const QByteArray& inhalt :
         {QByteArray("[Schalter]\r\nAnordnung=bm90IGEgc3RhdGU=\r\nSichtbar=Schalter_1\r\n"),
          QByteArray("[Schalter]\r\nAnordnung=") + f->saveState(1).toBase64() + "\r\nSichtbar=Fremd_3\r\n",
          QByteArray("[Etwas]\r\nx=1\r\n")}) {
        // Each content replaces the file completely. The second one has a real window state but
        // names a toolbar that does not exist; the third lacks the expected section.
        QFile d(DockingIniDatei());
        ASSERT_TRUE(d.open(QIODevice::WriteOnly | QIODevice::Truncate));
        d.write(inhalt);
        // Closed before loading, so the whole content is on disk when the frame reads it.
        d.close();
        meldungen.clear();
        EXPECT_FALSE(f->SchalterLaden());
        ASSERT_EQ(meldungen.size(), 1);
        EXPECT_TRUE(meldungen[0].contains(DockingIniDatei()));
        // Toolbar 2 was visible before the attempt, so a refused file must not have hidden it.
        EXPECT_FALSE(leisten[2]->isHidden());
    }
}

// Prints a 3 by 3 block of a larger table to PDF and extracts the text, to show that cells outside
// the print area stay out.
TEST_F(DatenblattFrameTest, PrintAreaPrintsToPdf)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    Anlegen();
    // Each cell contains Z and its own address, ZA1 to ZE4, so the extracted text tells which
    // cells were printed.
    for (int z = 1; z <= 4; ++z)
        for (int s = 1; s <= 5; ++s)
            f->ZelleSchreiben(z, s, "Z" + ExcelAdresse(z, s), false);
    const QString pdf = Pfad("bereich.pdf");
    // Takes the place of the print dialog: it directs the printer to a PDF file, and returning
    // true counts as confirmation.
    DruckDialogAusfuehren.installieren([pdf](QPrinter& p, int, int) {
        p.setOutputFormat(QPrinter::PdfFormat);
        p.setOutputFileName(pdf);
        return true;
    });
    f->ReferenzGehe("A1:C3");
    f->Aktion("Menü:Druckbereich festlegen")->trigger();
    ASSERT_TRUE(f->Druckbereich.has_value());
    EXPECT_EQ(*f->Druckbereich, (TExcelRechteck{1, 1, 3, 3}));
    f->Aktion("Drucken")->trigger();
    QProcess p;
    // With -layout the cells of one row stay on one text line, and the final hyphen sends the text
    // to standard output, where it is read below.
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    ASSERT_TRUE(p.waitForFinished(30000));
    const QString text = QString::fromUtf8(p.readAllStandardOutput());
    const QStringList zeilen = text.split('\n', Qt::SkipEmptyParts);
    ASSERT_GE(zeilen.size(), 3) << text.toStdString();
    // simplified() reduces the gaps between the columns to single blanks, so the comparison does
    // not depend on column widths.
    EXPECT_EQ(zeilen[0].simplified(), "ZA1 ZB1 ZC1");
    EXPECT_EQ(zeilen[2].simplified(), "ZA3 ZB3 ZC3");
    // D1 lies one column and A4 one row outside the area, so both of its edges are checked.
    EXPECT_FALSE(text.contains("ZD1"));
    EXPECT_FALSE(text.contains("ZA4"));

    // A single cell clears the print area; "Druckbereich löschen" too.
    f->ReferenzGehe("B2");
    // Called with a single selected cell, which removes the area and does not set a new one of one
    // cell.
    f->DruckbereichFestlegen();
    EXPECT_FALSE(f->Druckbereich.has_value());
    f->ReferenzGehe("A1:B2");
    f->DruckbereichFestlegen();
    f->Aktion("Menü:Druckbereich löschen")->trigger();
    EXPECT_FALSE(f->Druckbereich.has_value());
}

// Covers how sheet names are cleaned and compared, the proposed name of a new sheet, and the
// clicks on the tabs.
TEST_F(DatenblattFrameTest, SheetServicesAndTabPopup)
{
    Anlegen();
    eltern->show();
    nachrichten.clear();
    f->NeueExcelSeite("Daten");
    // Apart from the blank and the capital letter this is the existing name "Daten", so no third
    // sheet is created for it.
    f->NeueExcelSeite(" daten");
    f->NeueExcelSeite("a/b:c");
    EXPECT_EQ(f->BlattNamen(), QStringList({"Blatt 1", "Daten", "a_b_c"}));
    EXPECT_EQ(f->AktivesBlatt(), 2);
    EXPECT_EQ(f->BlattReiter->count(), 3);
    // Two sheets were really created, and each sent 1097 and then 1095. The repeated name sent
    // nothing.
    EXPECT_EQ(nachrichten, (QList<Word>{1097, 1095, 1097, 1095}));
    EXPECT_TRUE(f->Blattsuche(" DATEN "));
    EXPECT_EQ(f->AktivesBlatt(), 1);
    // The search cleans the name as creation does, so "a:b/c" also becomes a_b_c and finds the
    // sheet created from "a/b:c".
    EXPECT_TRUE(f->Blattsuche("a:b/c"));
    EXPECT_EQ(f->AktivesBlatt(), 2);
    // Without a name the name is asked, "Seite 4" proposed.
    QStringList vorschlaege;
    DialogLauf.installieren([&](QDialog& d) {
        auto* e = qobject_cast<QInputDialog*>(&d);
        // Notes the title and the proposed text before replacing it, so both can be checked in one
        // comparison afterwards.
        vorschlaege << d.windowTitle() + "|" + (e ? e->textValue() : QString());
        if (e)
            e->setTextValue("Neu");
        return int(QDialog::Accepted);
    });
    f->Aktion("Menü:Seite einfügen")->trigger();
    // Three sheets exist at this moment, so the proposal counts on to "Seite 4".
    EXPECT_EQ(vorschlaege, QStringList{"Neue Seite|Seite 4"});
    EXPECT_EQ(f->BlattNamen().last(), "Neu");
    EXPECT_TRUE(f->Blattsuche("Blatt 1"));
    EXPECT_EQ(f->AktivesBlatt(), 0);
    EXPECT_EQ(f->BlattReiter->currentIndex(), 0);
    EXPECT_FALSE(f->Blattsuche("Fehlt"));
    // A failed search must leave the active sheet as it was.
    EXPECT_EQ(f->AktivesBlatt(), 0);
    // A click on a tab activates its sheet.
    emit f->BlattReiter->tabBarClicked(1);
    EXPECT_EQ(f->AktivesBlatt(), 1);
    f->Blattsuche("Neu");
    f->SeiteEntfernen();
    f->Blattsuche("a_b_c");
    f->SeiteEntfernen();
    f->Blattsuche("Daten");
    // A right click on the tabs opens the popup menu.
    emit f->BlattReiter->customContextMenuRequested(QPoint(5, 5));
    // This line is reached only if the menu opens without waiting for a choice; a blocking menu
    // would stop the test at the signal.
    EXPECT_TRUE(f->pmSheetPopup->isVisible());
    f->pmSheetPopup->hide();
    f->ReferenzGehe("A1:C3");
    // Lets pending paint and layout events run, so the saved picture shows the selection. The
    // picture itself is not checked.
    QApplication::processEvents();
    f->grab().save(QStringLiteral(DURMEX_BAUORDNER "/datenblatt.png"));
}

// The current sample goes into the protected active-sample sheet and into a sheet of its own;
// an edited sheet is read back as the current sample; the first sheet is never read.
TEST_F(DatenblattFrameTest, SamplesGoIntoSheetsAndComeBack)
{
    Anlegen();
    nachrichten.clear();
    f->KontrolleAktivesDatenblatt();
    // The active-sample sheet is put in front of the existing one, so index 0 means this sheet for
    // the rest of the test.
    EXPECT_EQ(f->BlattNamen(), QStringList({"Aktive Stichprobe", "Blatt 1"}));
    EXPECT_EQ(Zelle(1, 1), "Keine aktive Stichprobe");
    EXPECT_TRUE(f->Mappe.blaetter[0].geschuetzt);

    // The sample as the main window has it: read from a memo and kept in the sample list.
    ASSERT_TRUE(StichprobeAusStringliste({"Lager", "Serie 7", "h", "1", "10", "20:2", "#", "30", ""}, "Lagerprobe"));
    // The result 0 is the index of the new list entry; this sample is the first one remembered.
    ASSERT_EQ(AktuelleStichprobeMerken(), 0);
    // A deliberately different value: the check for 0 below then proves that showing the sample
    // sets the configuration.
    Stichprobendaten.TLX_WertUebergabe = 3;
    f->StichprobeToExcelBlatt();
    EXPECT_EQ(Stichprobendaten.TLX_WertUebergabe, 0) << "the configuration follows the sample shown";
    EXPECT_EQ(Stichprobendaten.TLX_Zensierungsart, 1);
    EXPECT_EQ(f->AktivesBlatt(), 0);
    EXPECT_EQ(Zelle(1, 2), "Lagerprobe") << "the source name of the sample-list entry";
    EXPECT_EQ(Zelle(2, 2), "Lager");
    EXPECT_EQ(Zelle(5, 2), "1");
    EXPECT_EQ(Zelle(10, 1), "10");
    // The input "20:2" is split into the value 20 in column A and its count 2 in column B.
    EXPECT_EQ(Zelle(11, 1), "20");
    EXPECT_EQ(Zelle(11, 2), "2");
    // The 30 follows the "#" in the input and therefore stands in the third column, apart from the
    // values before it.
    EXPECT_EQ(Zelle(10, 3), "30");
    EXPECT_TRUE(f->Mappe.blaetter[0].geschuetzt);
    // The first sheet refuses to be read, quietly here; no cell takes the refusal.
    meldungen.clear();
    const QString a4 = Zelle(4, 1);
    // The false argument asks for a quiet refusal, so neither a message nor a changed cell may
    // result.
    EXPECT_FALSE(f->StichAusDatenblattLesen(false));
    EXPECT_EQ(Zelle(4, 1), a4);
    EXPECT_TRUE(meldungen.isEmpty());

    f->NeueExcelSeite("Lager");
    f->StichprobeInAktivesBlatt();
    // The same sample written into a sheet of its own stays editable, unlike the active-sample
    // sheet.
    EXPECT_FALSE(f->Mappe.aktivesBlatt()->geschuetzt);
    f->ZelleSchreiben(10, 1, "12", true);
    nachrichten.clear();
    ASSERT_TRUE(f->StichAusDatenblattLesen(true)) << meldungen.join('|').toStdString();
    // After the edit there are 12, 20 counted twice, and the 30 of the third column: 1 + 2 + 1 =
    // 4.
    EXPECT_EQ(NutzAnzahl, 4);
    EXPECT_EQ(DatenmatrixArt, u'X');
    EXPECT_EQ(AktStichKopf.KNam, "Lager");
    EXPECT_TRUE(nachrichten.contains(1048));
    EXPECT_TRUE(nachrichten.contains(1227) && !nachrichten.contains(1093)) << "no project: 1227, not 1093";
    EXPECT_EQ(f->MerkStichprobenName, "Lager");
    EXPECT_FALSE(f->StichprobeIstBearbeitet());
    // Counted, kept in the sample list under its name, shown by the sheet's source name.
    EXPECT_EQ(f->Lesezaehler, 1);
    // The edited sheet becomes a second list entry beside the original sample and does not replace
    // it.
    ASSERT_EQ(StichprobenlisteAnzahl, 2);
    EXPECT_EQ(AktStichNummer, 1);
    EXPECT_EQ(Stichprobenliste[1]->ReadDatenQuelle(), "Lager");
    // The failures are 12 and the two 20s; the 30 from the third column is not among them.
    EXPECT_EQ(Stichprobenliste[1]->InternMatrix->WertLesen(1, 0), 3) << "three failures";
    EXPECT_EQ(AktuelleStichprobenbezeichnung(), "Lagerprobe");
    EXPECT_EQ(AktBlattName, "Lager");
    // Without a project the sheet read stays shown, in the standard font and row height.
    EXPECT_EQ(f->Mappe.aktivesBlatt()->name, "Lager");
    {
        // The reference lives only in this block, because the calls that follow can change the
        // workbook's sheets.
        const TExcelBlatt& g = *f->Mappe.aktivesBlatt();
        const TExcelStil& st = g.stil(*g.finde(10, 1));
        ASSERT_TRUE(st.schrift.has_value());
        EXPECT_EQ(st.schrift->groesse, 10);
        // Row 50 lies well below the data, so the standard height applies beyond the filled rows.
        EXPECT_EQ(g.zeilenhoehen.at(50), StandardZeilenhoehe(cxGridRowHeightDefaultX));
        EXPECT_FALSE(g.geschuetzt);
    }
    // Edited after the read: read again where it is.
    f->ZelleSchreiben(12, 1, "40", true);
    EXPECT_TRUE(f->StichprobeIstBearbeitet());
    f->Blattsuche("Aktive Stichprobe");
    // Another sheet is active here. The call has to find the edited sheet by itself, and 40 as an
    // additional value raises the total from 4 to 5.
    f->BearbeiteteStichprobeEinlesen();
    EXPECT_EQ(NutzAnzahl, 5);
    EXPECT_EQ(f->BearbeitungsNummer, 1);
    EXPECT_FALSE(f->StichprobeIstBearbeitet());
    // A read while one runs changes nothing.
    f->DateneinlesenAktiv = true;
    EXPECT_TRUE(f->StichAusDatenblattLesen(true));
    EXPECT_EQ(NutzAnzahl, 5);
    f->DateneinlesenAktiv = false;

    // A sheet with a bad value: red cell, the message, the sample unchanged.
    f->ZelleSchreiben(13, 1, "viel", true);
    meldungen.clear();
    EXPECT_FALSE(f->StichAusDatenblattLesen(true));
    ASSERT_EQ(meldungen.size(), 1);
    EXPECT_TRUE(meldungen[0].contains("Ungültige Stichprobenwerte vorhanden"));
    // A failed read must leave the sample of the last successful one in force.
    EXPECT_EQ(NutzAnzahl, 5);
    EXPECT_EQ(f->AnzahlLesefehler, 1);
    const TExcelBlatt& b = *f->Mappe.aktivesBlatt();
    // The offending cell A13 is marked by its fill, so the user can find the value that was
    // refused.
    EXPECT_EQ(b.stil(*b.finde(13, 1)).fuellung, UngueltigFarbe);

    // In the project's workbook a read ends on the protected active-sample sheet showing it.
    f->ZelleSchreiben(13, 1, "50", true);
    f->ZuvProjektIsAktiv = true;
    nachrichten.clear();
    ASSERT_TRUE(f->StichAusDatenblattLesen(true)) << meldungen.join('|').toStdString();
    EXPECT_TRUE(nachrichten.contains(1093) && !nachrichten.contains(1227));
    EXPECT_EQ(f->AktivesBlatt(), 0);
    EXPECT_EQ(f->Mappe.blaetter[0].name, "Aktive Stichprobe");
    EXPECT_TRUE(f->Mappe.blaetter[0].geschuetzt);
    // Three successful reads: the first, the edited sheet and this one. The refused, the nested
    // and the failed calls are not counted.
    EXPECT_EQ(f->Lesezaehler, 3);
    EXPECT_EQ(StichprobenlisteAnzahl, 2) << "read again: its entry is refreshed";
    // The failures are now 12, 20, 20, 40 and 50.
    EXPECT_EQ(Stichprobenliste[1]->InternMatrix->WertLesen(1, 0), 5) << "five failures";
    // The sample list and the two variables below are global, so the test empties them to keep
    // later tests independent.
    StichprobenlisteFreigeben();
    AktStichNummer = -1;
    StichDatenGeladen = false;
}

// The project wizard's sheet for objects with readings: laid out, in the standard font; read
// back, its kinds become the configuration's and the history choice goes back to all events.
TEST_F(DatenblattFrameTest, WizardSheetOfObjectsReadBack)
{
    // The configuration is global and has to be complete before the sheet is built, because names,
    // heads and layout are taken from it.
    Stichprobendaten.TLX_Stichprobenbeschreibung = "Pumpen";
    Stichprobendaten.TLX_StichprobenbeschreibungKurz = "Pumpen";
    Stichprobendaten.TLX_Stichprobenkommentar = "Feld";
    Stichprobendaten.TLX_LDMerkmal = "h";
    Stichprobendaten.TLX_WertUebergabe = 1;
    Stichprobendaten.TLX_Objektanzahl = 2;
    Stichprobendaten.TLX_Ereignisanzahl = 1;
    Anlegen();
    ASSERT_TRUE(StichprobenblattPruefen(*f, true));
    EXPECT_EQ(f->Mappe.aktivesBlatt()->name, "Pumpen");
    // Creating, filling and styling the sheet counts as one step, so a single undo removes it
    // again.
    EXPECT_EQ(f->Historie->count(), 1) << "one undo step";
    EXPECT_EQ(Zelle(9, 2), "Objekt 1");
    {
        const TExcelBlatt& b = *f->Mappe.aktivesBlatt();
        const TExcelStil& st = b.stil(*b.finde(1, 1));
        ASSERT_TRUE(st.schrift.has_value());
        EXPECT_EQ(st.schrift->groesse, 10);
        EXPECT_TRUE(st.schrift->fett) << "the source row stays bold";
        EXPECT_TRUE(b.stil(*b.finde(9, 2)).fuellung.has_value()) << "the heads are filled";
    }
    // Enters two values for the first object and one for the second, three in all, which is the
    // total expected after reading.
    f->ZelleSchreiben(12, 2, "100", true);
    f->ZelleSchreiben(13, 2, "40", true);
    f->ZelleSchreiben(12, 3, "80", true);
    // Both settings are moved away from the expected result on purpose, so that the checks show
    // the read sets them.
    StichprobenHistorieWahl = 2;
    Stichprobendaten.TLX_WertUebergabe = 0;
    ASSERT_TRUE(f->StichAusDatenblattLesen(true)) << meldungen.join('|').toStdString();
    EXPECT_EQ(StichprobenHistorieWahl, 0);
    EXPECT_EQ(Stichprobendaten.TLX_WertUebergabe, 1);
    EXPECT_EQ(Stichprobendaten.TLX_Zensierungsart, 1) << "objects still running are right-censored";
    EXPECT_EQ(NutzAnzahl, 3);
    StichprobenlisteFreigeben();
    AktStichNummer = -1;
    StichDatenGeladen = false;
}

// A sales/returns sheet from the wizard: the return cells before each sales period are
// cross-hatched on screen.
TEST_F(DatenblattFrameTest, WizardSheetOfSalesAndReturnsShowsTheHatch)
{
    // The configuration describes six sales and six return periods of equal length, both starting
    // from the same value, so the two period scales run in parallel.
    Stichprobendaten.TLX_Stichprobenbeschreibung = "Verkauf";
    Stichprobendaten.TLX_Stichprobenkommentar = "2024";
    Stichprobendaten.TLX_LDMerkmal = "Monate";
    Stichprobendaten.TLX_WertUebergabe = 3;
    Stichprobendaten.TLX_Nevada_Periodenart = 3;
    Stichprobendaten.TLX_Nevada_Startdatum_Verkauf = 45292;
    Stichprobendaten.TLX_Nevada_Startdatum_Ausfall = 45292;
    Stichprobendaten.TLX_Nevada_Periodenintervall_Verkauf = 1;
    Stichprobendaten.TLX_Nevada_Periodenintervall_Ausfall = 1;
    Stichprobendaten.TLX_Nevada_Periodenanzahl_Verkauf = 6;
    Stichprobendaten.TLX_Nevada_Periodenanzahl_Ausfall = 6;
    Anlegen();
    f->show();
    ASSERT_TRUE(StichprobenblattPruefen(*f, true));
    EXPECT_EQ(Zelle(4, 2), "Monate");
    // The 0-based index 13, 3 is row 14, column 4. The hatch is supplied by the model as a
    // background brush.
    const QVariant hatch = f->Modell->data(f->Modell->index(13, 3), Qt::BackgroundRole);
    ASSERT_TRUE(hatch.canConvert<QBrush>());
    EXPECT_EQ(hatch.value<QBrush>().style(), Qt::DiagCrossPattern);
    // An invalid variant means that no background is set. Column 6 of the same row is open for
    // entries.
    EXPECT_FALSE(f->Modell->data(f->Modell->index(13, 5), Qt::BackgroundRole).isValid())
        << "the return period of the row's own sales period is open";
    QApplication::processEvents();
    f->grab().save(QStringLiteral(DURMEX_BAUORDNER "/datenblatt_nevada.png"));
}

// Pictures and shapes: placed at the focused cell and focused, a click focuses the topmost,
// front and back change the order, a shape is refilled through the colour dialog, a picture
// file is checked; each is one undo step, and a protected sheet takes none.
TEST_F(DatenblattFrameTest, PicturesAndShapesOnTheSheet)
{
    Anlegen();
    // Clicks are sent to the view below, so it has to be shown and laid out first.
    eltern->show();
    ASSERT_TRUE(f->ReferenzGehe("B3"));
    f->Aktion("Rect")->trigger();
    ASSERT_TRUE(f->ReferenzGehe("C4"));
    f->Aktion("Ellipse")->trigger();
    TExcelBlatt* b = f->Mappe.aktivesBlatt();
    ASSERT_EQ(b->bilder.size(), 2u);
    // FokusBild is an index into the sheet's list of pictures. The list order is also the stacking
    // order, with the last entry on top.
    EXPECT_EQ(f->FokusBild, 1);
    EXPECT_EQ(b->bilder[0].zeile, 3);
    EXPECT_EQ(b->bilder[0].spalte, 2);
    EXPECT_EQ(b->bilder[1].form, 3);
    // Shapes are 200 by 200 at 100 percent, and the zoom factor scales the rectangle on screen.
    EXPECT_EQ(f->BildRechteck(0).size(), QSize(200, 200) * (f->GetContentZoomPosition() / 100.0));
    // A click where both lie focuses the ellipse on top; beside them, the cells again.
    const QPoint beide = f->BildRechteck(1).topLeft() + QPoint(5, 5);
    // The point lies just inside the corner of the ellipse's rectangle. The test depends on it
    // also lying in the first rectangle, so this is asserted before clicking.
    ASSERT_TRUE(f->BildRechteck(0).contains(beide));
    // Clears the focus, so the next check can only pass through the click.
    f->FokusBild = -1;
    QTest::mouseClick(f->cxSpreadBook->viewport(), Qt::LeftButton, {}, beide);
    EXPECT_EQ(f->FokusBild, 1);
    f->Aktion("Nach hinten")->trigger();
    // The ellipse moves to index 0 and keeps the focus, so the focus index has to change along
    // with the order.
    EXPECT_EQ(f->FokusBild, 0);
    EXPECT_EQ(b->bilder[0].form, 3);
    QTest::mouseClick(f->cxSpreadBook->viewport(), Qt::LeftButton, {}, beide);
    EXPECT_EQ(f->FokusBild, 1) << "the rectangle now lies on top";
    f->Aktion("Nach vorn")->trigger();
    // The rectangle is already the topmost shape, so bringing it to the front changes neither the
    // order nor the focus.
    EXPECT_EQ(f->FokusBild, 1);

    // Refilling the focused shape starts from its fill; undo gives it back.
    f->FokusBild = 0;
    QString vorher;
    DialogLauf.installieren([&vorher](QDialog& d) {
        auto* farbe = qobject_cast<QColorDialog*>(&d);
        // Only a colour dialog is answered; any other dialog is rejected, and then the recorded
        // colour would stay empty.
        if (!farbe)
            return int(QDialog::Rejected);
        vorher = farbe->currentColor().name();
        farbe->setCurrentColor(Qt::red);
        return int(QDialog::Accepted);
    });
    f->Aktion("Form füllen")->trigger();
    EXPECT_EQ(vorher, "#a6caf0");
    EXPECT_EQ(b->bilder[0].formFuellung, 0xFF0000u);
    const int schritte = f->Historie->count();
    f->Historie->undo();
    // The sheet is fetched again after the undo and is not read through the pointer taken at the
    // beginning.
    EXPECT_EQ(f->Mappe.aktivesBlatt()->bilder[0].formFuellung, FormFuellFarbe);
    f->Historie->redo();
    EXPECT_EQ(f->Historie->count(), schritte);

    // A picture file: placed in its own size; a file that is no picture is refused.
    QImage bild(40, 30, QImage::Format_RGB32);
    bild.fill(Qt::darkGreen);
    ASSERT_TRUE(bild.save(Pfad("gruen.png")));
    dateiAntwort = Pfad("gruen.png");
    f->Aktion("Grafik einfügen")->trigger();
    ASSERT_EQ(f->Mappe.aktivesBlatt()->bilder.size(), 3u);
    EXPECT_EQ(f->FokusBild, 2);
    // A picture file keeps its own size, 40 by 30, and not the 200 by 200 of the shapes.
    EXPECT_EQ(f->BildRechteck(2).size(), QSize(40, 30) * (f->GetContentZoomPosition() / 100.0));
    QFile text(Pfad("text.png"));
    // The name ends in .png but the content is plain text, so the refusal has to come from the
    // content.
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("kein Bild");
    text.close();
    dateiAntwort = text.fileName();
    meldungen.clear();
    f->Aktion("Grafik einfügen")->trigger();
    EXPECT_EQ(f->Mappe.aktivesBlatt()->bilder.size(), 3u);
    ASSERT_EQ(meldungen.size(), 1);
    EXPECT_TRUE(meldungen[0].contains("keine Grafik"));
    QApplication::processEvents();
    f->grab().save(QStringLiteral(DURMEX_BAUORDNER "/datenblatt_bilder.png"));

    f->SeiteSchuetzen(true);
    f->Aktion("Rect")->trigger();
    // Still three pictures: on a protected sheet the command adds nothing.
    EXPECT_EQ(f->Mappe.aktivesBlatt()->bilder.size(), 3u);
    DialogLauf.zuruecksetzen();
}

// "Alle Seiten (außer 1.) löschen" leaves one empty sheet and, in the program, no current
// sample; the free editor keeps the sample.
TEST_F(DatenblattFrameTest, DeletingAllSheetsEmptiesTheCurrentSample)
{
    // Runs the same steps in both modes, with the second frame placed beside the first in the same
    // parent.
    for (const bool editor : {false, true}) {
        Anlegen(editor);
        ASSERT_TRUE(StichprobeAusStringliste({"Lager", "Serie 7", "h", "0", "10", "20", "", ""}, "Lager"));
        f->NeueExcelSeite("Zwei");
        // With No both sheets and the sample must remain; only Yes, below, carries the command
        // out.
        antwort = MeldungsErgebnis::Nein;
        f->AlleSeitenEntfernen();
        EXPECT_EQ(f->BlattNamen().size(), 2);
        EXPECT_TRUE(StichDatenGeladen);
        antwort = MeldungsErgebnis::Ja;
        f->AlleSeitenEntfernen();
        EXPECT_EQ(f->BlattNamen(), QStringList{"Blatt 1"});
        // The sample remains loaded only in the editor, so the expected value is the mode itself.
        EXPECT_EQ(StichDatenGeladen, editor) << editor;
        EXPECT_EQ(DatenmatrixArt, editor ? u'M' : u'&');
        // Resets the global flag, because the editor pass leaves a sample loaded and later tests
        // start without one.
        StichDatenGeladen = false;
    }
}

// A long sheet of single values is read under a progress run; Esc stops it without a message
// and the current sample stays as it was.
TEST_F(DatenblattFrameTest, EscStopsReadingALongSheet)
{
    Anlegen();
    // A small sample of two values is loaded first. The stopped read has to leave exactly this one
    // in force.
    ASSERT_TRUE(StichprobeAusStringliste({"Alt", "", "h", "0", "1", "2", "", ""}, "Alt"));
    f->NeueExcelSeite("Lang");
    TStichKopf kopf;
    kopf.bezeichnung = "Lang";
    kopf.kommentar = "viele";
    kopf.merkmal = "h";
    TStichWerte werte;
    // Writes the values 1 to 5000, enough for the read to ask for Esc more than once.
    for (int i = 1; i <= 5000; ++i)
        werte[0].push_back(i);
    // Fills the sheet directly and not through the frame, so no edit commands take part in the
    // preparation.
    StichprobenblattSchreiben(*f->Mappe.aktivesBlatt(), kopf, werte);
    RechenStatus = 5; // the current sample's status survives the stopped read
    int abfragen = 0;
    // Commands given while the read lets input through change nothing.
    int versuche = 0;
    // Called whenever the running read lets input through. While sheet work is flagged, it tries
    // to delete the sheet, change a cell and refresh the active-sample sheet.
    NachrichtenPumpe.installieren([&](bool, int taste) {
        if (f->BlattArbeitLaeuft) {
            ++versuche;
            f->Aktion("Tabellenblatt löschen")->trigger();
            f->ZelleSchreiben(10, 1, "99", true);
            f->KontrolleAktivesDatenblatt();
        }
        // Only queries for key code 27, Esc, are counted. The first is answered with no and the
        // second with yes, so the read stops while it is running.
        return taste == 27 && ++abfragen == 2;
    });
    meldungen.clear();
    EXPECT_FALSE(f->StichAusDatenblattLesen(true));
    NachrichtenPumpe.zuruecksetzen();
    // Exactly two queries: after the positive answer the read does not ask again.
    EXPECT_EQ(abfragen, 2);
    EXPECT_GT(versuche, 1);
    EXPECT_EQ(f->BlattNamen(), QStringList({"Blatt 1", "Lang"}));
    // The cell still holds its first value, so the attempted entry of 99 during the read had no
    // effect.
    EXPECT_EQ(Zelle(10, 1), "1");
    // The view has to be usable again after a stopped read, and the progress flag below must be
    // cleared.
    EXPECT_TRUE(f->cxSpreadBook->isEnabled());
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join('|').toStdString();
    EXPECT_EQ(AktStichKopf.KNam, "Alt");
    EXPECT_EQ(NutzAnzahl, 2);
    EXPECT_FALSE(FortschrittLaeuft);
    EXPECT_EQ(RechenStatus, 5);
    // Without Esc the whole sheet is read.
    ASSERT_TRUE(f->StichAusDatenblattLesen(true));
    // The same sheet can be read in full afterwards, so the stop left nothing behind that blocks a
    // new read.
    EXPECT_EQ(NutzAnzahl, 5000);
    StichprobenlisteFreigeben();
    AktStichNummer = -1;
    StichDatenGeladen = false;
}

TEST_F(DatenblattFrameTest, LargeSamplesAskBeforeTheyAreShown)
{
    Anlegen();
    QStringList zeilen{"Gross", "viele", "h", "0"};
    // Builds a sample of 40001 values, and the question has to name this number.
    for (int i = 0; i < 40001; ++i)
        zeilen << QString::number(i + 1);
    ASSERT_TRUE(StichprobeAusStringliste(zeilen, "Gross"));
    ASSERT_EQ(AktuelleStichprobeMerken(), 0);
    // With No only the head of the sample appears. A note replaces the values in row 10, and
    // nothing stands below it.
    antwort = MeldungsErgebnis::Nein;
    f->StichprobeToExcelBlatt();
    ASSERT_EQ(meldungen.size(), 1);
    EXPECT_TRUE(meldungen[0].startsWith("Stichprobenumfang = 40001\r\n"));
    EXPECT_EQ(Zelle(2, 2), "Gross");
    EXPECT_EQ(Zelle(10, 2), "Stichprobe zu groß für Anzeige in Datenblättern");
    EXPECT_EQ(Zelle(11, 1), "");
    StichprobenlisteFreigeben();
    AktStichNummer = -1;
    StichDatenGeladen = false;
}

// Builds the project's configured sheet, refuses to build it twice, saves the workbook and loads
// it into a second frame.
TEST_F(DatenblattFrameTest, ProjectWorkbookSavedAndLoadedWithTheConfiguredSheet)
{
    Projektdaten.TLX_Projektname = "Motor";
    Projektdaten.TLX_Projektordner = Pfad("Projekt");
    Stichprobendaten.TLX_Stichprobenbeschreibung = "Lager/Welle";
    // The sheet is named after the short form, which has no slash.
    Stichprobendaten.TLX_StichprobenbeschreibungKurz = "Lager_Welle";
    Stichprobendaten.TLX_Stichprobenkommentar = "Serie";
    Stichprobendaten.TLX_LDMerkmal = "km";
    Stichprobendaten.TLX_Klassierungsart = 1;
    // Classes of width 10 from 0 up to 25 need three steps, because two reach only 20. The last
    // upper bound is therefore 30 and stands in row 12.
    Stichprobendaten.TLX_UntereKlassenGrenze = 0;
    Stichprobendaten.TLX_ObereKlassenGrenze = 25;
    Stichprobendaten.TLX_KlassenBreite = 10;
    Anlegen();
    f->ProjektTabellenLaden();
    EXPECT_TRUE(f->ZuvProjektIsAktiv);
    f->StichprobenblattPruefen();
    EXPECT_EQ(f->BlattNamen(), QStringList({"Blatt 1", "Lager_Welle"}));
    EXPECT_EQ(Stichprobendaten.TLX_KlassenAnzahl, 3);
    EXPECT_EQ(Zelle(12, 2), "30");
    // The second call meets the existing sheet and must report it, without overwriting the sheet.
    f->StichprobenblattPruefen();
    ASSERT_EQ(meldungen.size(), 1);
    EXPECT_TRUE(meldungen[0].contains("existiert bereits, bitte andere Stichprobenbeschreibung wählen !"));
    f->ProjektTabellenSpeichern();
    EXPECT_EQ(f->ExcelFileName, DatenblaetterDateiXlsx());
    ASSERT_TRUE(QFileInfo(f->ProjektTabelleName()).isFile());

    // A second frame with its own parent starts empty, so the sheets it shows can only come from
    // the saved file.
    auto* zweiter = TFeaturesMainForm::DatenblattFrameAnlegen(new QWidget(eltern.get()), false);
    zweiter->ProjektTabellenLaden();
    EXPECT_EQ(zweiter->BlattNamen(), QStringList({"Blatt 1", "Lager_Welle"}));
    // Project and sample settings are global and are reset to their defaults for the tests that
    // follow.
    Projektdaten = {};
    Stichprobendaten = {};
}

// A workbook file of the user's own: sheet "Messung" with 1, 2, 3 in A2:A4 under the title
// "Zeit" and a second sheet "Notiz".
QString EigeneMappeSchreiben(const QString& datei)
{
    TExcelMappe m;
    m.blaetter.resize(2);
    m.blaetter[0].name = "Messung";
    ZelleAusEingabe(m.blaetter[0].zelle(1, 1), "Zeit", false);
    // Row 2 gets 1, row 3 gets 2 and row 4 gets 3. Cell A5 stays empty and serves the tests as the
    // place for an unsaved edit.
    for (int z = 2; z <= 4; ++z)
        ZelleAusEingabe(m.blaetter[0].zelle(z, 1), QString::number(z - 1), false);
    m.blaetter[1].name = "Notiz";
    ZelleAusEingabe(m.blaetter[1].zelle(1, 1), "frei", false);
    m.aktiv = 0;
    QString fehler;
    // The function returns a value, so only EXPECT can be used here; the ASSERT macros need a
    // function without a result.
    EXPECT_TRUE(ExcelMappeSchreiben(m, datei, fehler)) << fehler.toStdString();
    return datei;
}

// Every cell of a sheet as "row,column=input text", in order.
QStringList BlattInhalt(const TExcelBlatt& b)
{
    QStringList t;
    // Cell A2 of the workbook written above appears as "2,1=1". Two such lists can be compared to
    // prove that no cell changed.
    for (const auto& [pos, z] : b.zellen)
        t << QStringLiteral("%1,%2=%3").arg(pos.first).arg(pos.second).arg(ZellenEingabeText(z));
    return t;
}

// The sheet names and cell A5 of the first sheet of a workbook file, read back.
std::pair<QStringList, QString> MappeLesen(const QString& datei)
{
    TExcelMappe m;
    QString fehler;
    EXPECT_TRUE(ExcelMappeLesen(datei, m, fehler)) << fehler.toStdString();
    QStringList namen;
    for (const TExcelBlatt& b : m.blaetter)
        namen << b.name;
    // A workbook without sheets or without cell A5 gives an empty text, which the tests read as
    // "the edit is not in the file".
    const TExcelZelle* a5 = m.blaetter.empty() ? nullptr : m.blaetter[0].finde(5, 1);
    return {namen, a5 ? ZellenEingabeText(*a5) : QString()};
}

// A file the user opens in the project's data sheet is its own document: a run and closing
// save the project's workbook kept aside, the file keeps its edit only in itself, and the
// project's sheets never enter it.
TEST_F(DatenblattFrameTest, AnOpenedFileNeverReplacesTheProjectWorkbook)
{
    Projektdaten.TLX_Projektname = "Motor";
    Projektdaten.TLX_Projektordner = Pfad("Projekt");
    Anlegen();
    f->ProjektTabellenLaden();
    f->NeueExcelSeite("Lager");
    f->ZelleSchreiben(10, 1, "17", true);
    // Adds the protected sheet to the project's workbook before it is saved, so three sheets are
    // the reference for all later checks.
    f->KontrolleAktivesDatenblatt();
    f->ProjektTabellenSpeichern();
    const QStringList projektBlaetter{"Aktive Stichprobe", "Blatt 1", "Lager"};
    ASSERT_EQ(MappeLesen(f->ProjektTabelleName()).first, projektBlaetter);

    const QString eigene = EigeneMappeSchreiben(Pfad("daten.xlsx"));
    dateiAntwort = eigene;
    nachrichten.clear();
    f->Aktion("Menü:Öffnen")->trigger();
    ASSERT_EQ(f->BlattNamen(), QStringList({"Messung", "Notiz"}));
    // This flag marks the workbook shown as the user's own and not the project's.
    EXPECT_TRUE(f->FremdeMappe);
    EXPECT_EQ(f->ExcelFileName, eigene);
    EXPECT_TRUE(nachrichten.contains(1095)) << "the ribbon's sheet list follows the workbook shown";
    EXPECT_TRUE(meldungen.isEmpty()) << "the project's workbook is kept, nothing to ask";
    // This edit belongs to the opened file and must never turn up in the project's workbook.
    f->ZelleSchreiben(5, 1, "99", true);

    // The run's save and a refresh of the active-sample sheet reach the project's workbook only.
    f->LetzteStichprobentabelleBearbeiten(false, false);
    f->KontrolleAktivesDatenblatt();
    EXPECT_EQ(f->BlattNamen(), QStringList({"Messung", "Notiz"}));
    EXPECT_EQ(f->ExcelFileName, eigene);
    EXPECT_EQ(MappeLesen(f->ProjektTabelleName()).first, projektBlaetter);
    // The 99 is so far only in memory, so A5 of the file on disk has to be empty.
    EXPECT_EQ(MappeLesen(eigene).second, "") << "not saved without the question";

    // Closing asks for the file's edit and saves it to the file itself, without a dialog.
    antwort = MeldungsErgebnis::Ja;
    dialoge.clear();
    // Saves the project's workbook although the user's file is on display; deleting the frame then
    // deals with that file.
    f->ProjektTabellenSpeichern();
    delete f;
    f = nullptr;
    EXPECT_EQ(meldungen, QStringList{"Änderungen speichern ?"});
    // The opened file already has a name, so the answer Yes saves to it without asking for one.
    EXPECT_TRUE(dialoge.isEmpty());
    EXPECT_EQ(MappeLesen(eigene), std::make_pair(QStringList({"Messung", "Notiz"}), QString("99")));
    const auto projekt = MappeLesen(DatenblaetterDateiXlsx());
    EXPECT_EQ(projekt.first, projektBlaetter);

    // The next start finds the project's sheets.
    Anlegen();
    // A new frame shows the project's three sheets and not the file opened last.
    f->LetzteStichprobentabelleBearbeiten(true, false);
    EXPECT_EQ(f->BlattNamen(), projektBlaetter);
    EXPECT_FALSE(f->FremdeMappe);
    Projektdaten = {};
}

// Writing a new sample brings the project's workbook back; the file's unsaved edit is asked
// for first, and the sample never lands in the file. Emptying the file keeps the sample.
TEST_F(DatenblattFrameTest, ANewSampleGoesIntoTheProjectWorkbookNotTheOpenedFile)
{
    Projektdaten.TLX_Projektname = "Motor";
    Projektdaten.TLX_Projektordner = Pfad("Projekt");
    Anlegen();
    f->ProjektTabellenLaden();
    f->KontrolleAktivesDatenblatt();
    const QString eigene = EigeneMappeSchreiben(Pfad("daten.xlsx"));
    ASSERT_TRUE(f->SheetLaden(eigene));
    // An unsaved edit, so that switching back to the project's workbook has something to ask
    // about.
    f->ZelleSchreiben(5, 1, "99", true);
    const QStringList werte{"Lager", "Serie 7", "h", "0", "10", "20", "30", ""};
    ASSERT_TRUE(StichprobeAusStringliste(werte, "Lagerprobe"));
    ASSERT_EQ(AktuelleStichprobeMerken(), 0);
    // Emptying the file's sheets leaves the sample, whose sheets wait in the project's workbook.
    antwort = MeldungsErgebnis::Ja;
    // Acts on the sheets of the opened file. In the project's own workbook the same command would
    // also drop the current sample.
    f->AlleSeitenEntfernen();
    EXPECT_TRUE(StichprobeEingelesen());
    meldungen.clear();
    antwort = MeldungsErgebnis::Nein;
    f->StichprobeToExcelBlatt();
    EXPECT_EQ(meldungen, QStringList{"Änderungen speichern ?"});
    // Writing the sample has replaced the user's file by the project's workbook, and the sample's
    // first value stands in its first sheet.
    EXPECT_FALSE(f->FremdeMappe);
    EXPECT_EQ(f->BlattNamen(), QStringList({"Aktive Stichprobe", "Blatt 1"}));
    EXPECT_EQ(Zelle(10, 1), "10");
    // The file on disk has both its sheets and an empty A5: neither the emptying nor the edit was
    // saved after the answer No.
    EXPECT_EQ(MappeLesen(eigene), std::make_pair(QStringList({"Messung", "Notiz"}), QString()));
    StichprobenlisteFreigeben();
    AktStichNummer = -1;
    StichDatenGeladen = false;
    Projektdaten = {};
}

// "Aktuelles Datenblatt als Stichprobe einlesen" on the first sheet is refused with a message;
// on a file of the user's every cell stays as it was and there is nothing to undo or save.
TEST_F(DatenblattFrameTest, ReadingTheFirstSheetIsRefusedWithAMessageOnly)
{
    Anlegen();
    f->ZuvProjektIsAktiv = true;
    ASSERT_TRUE(f->SheetLaden(EigeneMappeSchreiben(Pfad("daten.xlsx"))));
    const QStringList vorher = BlattInhalt(f->Mappe.blaetter[0]);
    // The title and the three values make four cells. This also guards against comparing two empty
    // lists below.
    ASSERT_EQ(vorher.size(), 4);
    f->Aktion("Menü:Aktuelles Datenblatt als Stichprobe einlesen")->trigger();
    EXPECT_EQ(meldungen, QStringList{"Aktive Stichprobe kann nicht nochmals eingelesen werden!"});
    EXPECT_EQ(BlattInhalt(f->Mappe.blaetter[0]), vorher);
    EXPECT_EQ(Zelle(4, 1), "3");
    // A refusal must not count as a change: nothing can be undone, and no question to save may
    // follow later.
    EXPECT_FALSE(f->Historie->canUndo());
    EXPECT_FALSE(f->FEditingFlag);
    EXPECT_EQ(f->AktivesBlatt(), 0);
}

// Opening another workbook over unsaved edits asks first: Cancel changes nothing, No goes on
// (and a cancelled dialog still changes nothing), Yes saves the edits to their file first.
TEST_F(DatenblattFrameTest, OpeningAnotherWorkbookAsksForUnsavedEdits)
{
    Anlegen();
    const QString erste = EigeneMappeSchreiben(Pfad("erste.xlsx"));
    const QString zweite = EigeneMappeSchreiben(Pfad("zweite.xlsx"));
    ASSERT_TRUE(f->SheetLaden(erste));
    f->ZelleSchreiben(5, 1, "99", true);

    antwort = MeldungsErgebnis::Abbrechen;
    dateiAntwort = zweite;
    f->Aktion("Öffnen")->trigger();
    EXPECT_EQ(meldungen, QStringList{"Änderungen speichern ?"});
    // Cancel ends the command before the file dialog is even opened.
    EXPECT_TRUE(dialoge.isEmpty());
    EXPECT_EQ(f->ExcelFileName, erste);
    EXPECT_EQ(Zelle(5, 1), "99");

    meldungen.clear();
    antwort = MeldungsErgebnis::Nein;
    // The answer No followed by a cancelled file dialog: the edit must not be thrown away before a
    // new file is really chosen.
    dateiAntwort.clear();
    f->Aktion("Öffnen")->trigger();
    EXPECT_EQ(dialoge.size(), 1);
    EXPECT_EQ(f->ExcelFileName, erste) << "a cancelled dialog keeps the file name";
    EXPECT_EQ(f->Panel1->text(), erste);
    EXPECT_EQ(Zelle(5, 1), "99");
    // The change still counts as unsaved, so the third attempt has to ask again.
    EXPECT_TRUE(f->FEditingFlag);

    meldungen.clear();
    antwort = MeldungsErgebnis::Ja;
    dateiAntwort = zweite;
    f->Aktion("Öffnen")->trigger();
    EXPECT_EQ(meldungen, QStringList{"Änderungen speichern ?"});
    EXPECT_EQ(f->ExcelFileName, zweite);
    // The second workbook has nothing in A5, which shows that its sheet replaced the first one.
    EXPECT_EQ(Zelle(5, 1), "");
    EXPECT_FALSE(f->FEditingFlag);
    // The answer Yes wrote the edit to the first file before the second one was loaded.
    EXPECT_EQ(MappeLesen(erste).second, "99");
}

// The dialogs offer workbooks of today's format first, and saving proposes the opened file.
TEST_F(DatenblattFrameTest, DialogsOfferXlsxFirstAndKeepTheOpenedName)
{
    Anlegen();
    QStringList filter, start;
    // Replaces the fixture's recorder for this test, because the filter and the start name are
    // needed here. TearDown resets the port.
    DateiverweisDialog.installieren([&](bool, const QString&, const QString& fi, const QString&,
                                        const QString& st, Integer) {
        filter << fi;
        start << st;
        return dateiAntwort;
    });
    const QString eigene = EigeneMappeSchreiben(Pfad("daten.xlsx"));
    dateiAntwort = eigene;
    f->Aktion("Öffnen")->trigger();
    ASSERT_EQ(f->ExcelFileName, eigene);
    f->ZelleSchreiben(5, 1, "99", true);
    ASSERT_TRUE(f->SaveSpreadSheet());
    // One dialog for opening and one for saving, so index 1 below belongs to the save dialog.
    ASSERT_EQ(filter.size(), 2);
    for (const QString& fi : filter)
        EXPECT_TRUE(fi.startsWith("Excel-Arbeitsmappe|*.xlsx|")) << fi.toStdString();
    EXPECT_EQ(start[1], eigene);
    EXPECT_EQ(f->ExcelFileName, eigene);
    // The proposed name is the file already open, so saving over it needs no question.
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join('|').toStdString();
    EXPECT_EQ(MappeLesen(eigene).second, "99");
}

// Cells show through their number formats as the preview shows them, and formulas written
// without a value show their result at once.
TEST_F(DatenblattFrameTest, CellsShowThroughTheirNumberFormatsAndFormulasAreCalculated)
{
    TExcelMappe m;
    m.blaetter.resize(1);
    TExcelBlatt& b = m.blaetter[0];
    b.name = "Werte";
    // Puts a number in column A of the given row and registers a style that carries only the
    // number format.
    const auto mitFormat = [&](int z, double wert, const QString& code) {
        TExcelZelle& c = b.zelle(z, 1);
        c.art = TExcelZelle::Art::Zahl;
        c.zahl = wert;
        TExcelStil st;
        st.zahlformat = code;
        c.stil = b.stilIndex(st);
    };
    mitFormat(1, 44931, "dd.mm.yyyy");
    mitFormat(2, 12.345, "0.00%");
    mitFormat(3, 2.5, "");
    TExcelZelle& formel = b.zelle(4, 1);
    formel.art = TExcelZelle::Art::Formel;
    // The cell is saved as a formula without a result, so the displayed 10 has to be calculated on
    // loading: 2.5 * 4.
    formel.text = "=A3*4";
    m.aktiv = 0;
    QString fehler;
    ASSERT_TRUE(ExcelMappeSchreiben(m, Pfad("formate.xlsx"), fehler)) << fehler.toStdString();

    Anlegen();
    ASSERT_TRUE(f->SheetLaden(Pfad("formate.xlsx")));
    // The decimal sign depends on the display settings, so the expected text is put together with
    // it.
    const QChar dezimal = ExcelAnzeigeTrenner().Dezimal;
    EXPECT_EQ(Zelle(1, 1), "05.01.2023") << "serial 44931 is 2023-01-05";
    // The percent format multiplies by 100: 12.345 becomes 1234.5, shown with two decimals.
    EXPECT_EQ(Zelle(2, 1), QString("1234") + dezimal + "50%");
    EXPECT_EQ(Zelle(4, 1), "10");
    // The formula bar and the editor keep the value itself.
    f->ReferenzGehe("A1");
    // The bar shows the stored number, so editing does not start from the formatted date.
    EXPECT_EQ(f->memCellText->toPlainText(), "44931");
}

// Enter takes an entry and moves down (Shift+Enter up), Tab moves right: a column of values is
// typed as in a spreadsheet.
TEST_F(DatenblattFrameTest, EnterMovesDownAndTabMovesRight)
{
    Anlegen();
    eltern->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(eltern.get()));
    f->ReferenzGehe("A1");
    QWidget* ansicht = f->cxSpreadBook;
    // Opens the editor on the current cell, types and presses the closing key. The target is taken
    // afresh on each call, so the calls follow the focus.
    const auto tippen = [&](const QString& text, Qt::Key taste,
                            Qt::KeyboardModifiers mod = Qt::NoModifier) {
        const QModelIndex zelle = f->cxSpreadBook->currentIndex();
        f->cxSpreadBook->edit(zelle);
        QWidget* editor = f->cxSpreadBook->indexWidget(zelle);
        ASSERT_NE(editor, nullptr);
        QTest::keyClicks(editor, text);
        QTest::keyClick(editor, taste, mod);
        // Qt's item delegates can finish an entry through a queued call, so the events are
        // processed before cell and focus are checked.
        QApplication::processEvents();
    };
    tippen("12", Qt::Key_Return);
    tippen("15", Qt::Key_Enter);
    tippen("18", Qt::Key_Return);
    EXPECT_EQ(Zelle(1, 1), "12");
    EXPECT_EQ(Zelle(2, 1), "15");
    EXPECT_EQ(Zelle(3, 1), "18");
    // Three entries from row 1 move the focus to row 4. The keypad's Enter in the second call
    // counts like Return.
    EXPECT_EQ(f->FokusZeile(), 4);
    tippen("7", Qt::Key_Return, Qt::ShiftModifier);
    EXPECT_EQ(Zelle(4, 1), "7");
    // Shift reverses the direction: the entry is stored in row 4 and the focus goes up to row 3.
    EXPECT_EQ(f->FokusZeile(), 3);
    tippen("x", Qt::Key_Tab);
    // Typing replaces the 18 entered earlier in this cell. Tab then keeps the row and moves to
    // column 2.
    EXPECT_EQ(Zelle(3, 1), "x");
    EXPECT_EQ(f->FokusZeile(), 3);
    EXPECT_EQ(f->FokusSpalte(), 2);
    // Without an editor open, Enter and Shift+Enter move too.
    f->cxSpreadBook->setFocus();
    QTest::keyClick(ansicht, Qt::Key_Return);
    EXPECT_EQ(f->FokusZeile(), 4);
    QTest::keyClick(ansicht, Qt::Key_Return, Qt::ShiftModifier);
    QTest::keyClick(ansicht, Qt::Key_Return, Qt::ShiftModifier);
    // From row 3 one Return leads to row 4 and two with Shift lead back to row 2, while the column
    // stays the same.
    EXPECT_EQ(f->FokusZeile(), 2);
    EXPECT_EQ(f->FokusSpalte(), 2);
}

} // namespace
