// The dialogs of the database access driven offscreen: the one-line input, the database choice,
// the login and the alias editor on real engines, the grid find and layout from the result
// table, row deletion, the field dialogs on an SQLite table and the turned header cells.

#include "aliasregister.h"
#include "datenbankwahl.h"
#include "datentabellenexport.h"
#include "datenmenge.h"
#include "dateiverbindung.h"
#include "feldauswahl.h"
#include "fortschritt.h"
#include "gridfind.h"
#include "erweiterterexportdialog.h"
#include "excellesen.h"
#include "textcodec.h"
#include "grafikfenster.h"
#include "grafikvorgaben.h"
#include "gridschalterframe.h"
#include "listenwahldialog.h"
#include "nachrichten.h"
#include "optionswerte.h"
#include "protokoll.h"
#include "radiogruppe.h"
#include "rechenanbindung.h"
#include "rechenstatus.h"
#include "registry.h"
#include "seldialog.h"
#include "sortgrid.h"
#include "sqleingabe.h"
#include "sqlnamen.h"
#include "tabellenwerkzeuge.h"
#include "testdatenbanken.h"
#include "ui_fixture.h"

#include <QAction>
#include <QHeaderView>
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Gives each test its own temporary folder, a settings file in it and a parent widget for the grid
// frames. Tests may install dialog hooks, register aliases and change MemoSichern freely, because
// TearDown puts these back.
class DatenbankDialogeTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        ASSERT_TRUE(ordner.isValid());
        // The path is built from the temporary folder, so the folder has to be checked first. The
        // settings then go to a file there and not to the place used in normal operation.
        RegistrySpeicherSetzen(ordner.filePath(QStringLiteral("Registrierung.ini")));
        memoSichern = MemoSichern;
        form = std::make_unique<QWidget>();
        DatenbanktreiberListe.installieren([] { return QSqlDatabase::drivers(); });
    }
    void TearDown() override {
        // The find dialog may be gone already; the guarded pointer is then null, and deleting null
        // does nothing.
        delete GridFindForm.data();
        form.reset();
        MemoSichern = memoSichern;
        AliasListeFreigeben();
        RegistrySpeicherSetzen(QString());
        AliasEditorDialog.zuruecksetzen();
        DatenbankLoginDialog.zuruecksetzen();
        DatenbanktreiberListe.zuruecksetzen();
        UiTest::TearDown();
    }
    QString Sqlite(const QString& name) const {
        return QStringLiteral("Driver=QSQLITE;Database=") + ordner.filePath(name);
    }
    // The texts keep the order in which the boxes came up, so last() is the newest message and
    // value(0) the first of the test.
    QStringList meldungen() const {
        QStringList l;
        for (const TMeldungsBox& b : dienste.boxen) l << b.text;
        return l;
    }
    // Makes a grid frame under the form with one fixed head row and no fixed columns, then copies
    // the given rows into it. The first row sets the column count, so the list must not be empty
    // and the later rows should not be longer than the first.
    TStringGridSchalterFrame* frame(const std::vector<QStringList>& zeilen) {
        TStringGridSchalterFrame* f = nullptr;
        GridSchalterFrameAnlegen(QStringLiteral("T"), f, form.get(), false);
        f->FrameTabelleInitialisieren(int(zeilen[0].size()), int(zeilen.size()), 0, 1);
        for (int r = 0; r < int(zeilen.size()); ++r)
            for (int c = 0; c < zeilen[r].size(); ++c) f->FrameStringGrid->setCells(c, r, zeilen[r][c]);
        return f;
    }
    // Removed with all its files when the fixture object is destroyed, which is after TearDown has
    // run.
    QTemporaryDir ordner;
    bool memoSichern = true;
    std::unique_ptr<QWidget> form;
};

// The steps given to fuehren run on the dialogs that the following call opens. They must therefore
// be set before that call, which does not return until its dialog is closed.
TEST_F(DatenbankDialogeTest, OneLineInputGivesTheTextOnlyOnOk) {
    fuehren([](QDialog& d) {
        auto& e = dynamic_cast<TSQLEingabe&>(d);
        EXPECT_EQ(e.windowTitle(), "Titel");
        // The hint went in with a carriage return and a line feed; the label holds the line feed
        // alone.
        EXPECT_EQ(e.Panel2->text(), "Zeile 1\nZeile 2");
        EXPECT_EQ(e.Label1->text(), "Name");
        EXPECT_EQ(e.Edit1->text(), "vor");
        // isVisibleTo asks whether the button would be shown along with the dialog, so the answer
        // does not depend on the dialog itself being on screen.
        EXPECT_TRUE(e.CancelBtn->isVisibleTo(&e));
        e.Edit1->setText("neu");
        e.OKBtn->click();
    });
    QString text;
    EXPECT_TRUE(EingabeAbfrageMitAbbruch("Titel", "Zeile 1\r\nZeile 2", "vor", text, "Name"));
    EXPECT_EQ(text, "neu");

    // Cancel, the close box and Esc: an empty text whatever was typed.
    const std::vector<std::function<void(TSQLEingabe&)>> abbrueche{
        [](TSQLEingabe& e) { e.CancelBtn->click(); },
        [](TSQLEingabe& e) { e.close(); },
        [](TSQLEingabe& e) { QTest::keyClick(&e, Qt::Key_Escape); }};
    // Each way out gets the same typed text, so that a path which still handed it over would be
    // noticed.
    for (const auto& abbruch : abbrueche) {
        fuehren([&](QDialog& d) {
            auto& e = dynamic_cast<TSQLEingabe&>(d);
            e.Edit1->setText("getippt");
            abbruch(e);
        });
        // The variable starts with a value of its own; finding it empty afterwards proves that the
        // call cleared it and did not just leave it alone.
        text = "alt";
        EXPECT_FALSE(EingabeAbfrageMitAbbruch("T", "", "vor", text, ""));
        EXPECT_EQ(text, "");
    }
    // Without the Cancel button the dialog can still be accepted, and the untouched preset "v"
    // comes back as the entered text.
    fuehren([](QDialog& d) {
        EXPECT_FALSE(dynamic_cast<TSQLEingabe&>(d).CancelBtn->isVisibleTo(&d));
        d.accept();
    });
    EXPECT_TRUE(EingabeAbfrage(false, "T", "", text, "", "v"));
    EXPECT_EQ(text, "v");
}

// Three aliases are registered, of which two share a word, so that the filter, the order and the
// returned name can each be told apart.
TEST_F(DatenbankDialogeTest, DatabaseChoiceFiltersAndShowsTheTextWithoutPassword) {
    ASSERT_TRUE(AliasRegistrieren("Werk Sued", Sqlite("s.db")));
    ASSERT_TRUE(AliasRegistrieren("Werk Nord", Sqlite("n.db") + ";Password=geheim"));
    ASSERT_TRUE(AliasRegistrieren("Lager", Sqlite("l.db")));

    // A filter no alias contains: an empty list, OK gives "".
    fuehren([](QDialog& d) {
        EXPECT_EQ(dynamic_cast<TFChooseDB&>(d).ListBox1->count(), 0);
        dynamic_cast<TFChooseDB&>(d).BitBtn1->click();
    });
    EXPECT_EQ(DatenbankWaehlen("xyz"), "");

    fuehren([](QDialog& d) {
        auto& w = dynamic_cast<TFChooseDB&>(d);
        EXPECT_EQ(w.windowTitle(), "Datenbank-Auswahl");
        // The filter "werk" ignores case: it keeps "Werk Sued" and "Werk Nord" and drops "Lager".
        ASSERT_EQ(w.ListBox1->count(), 2);
        EXPECT_EQ(w.ListBox1->item(0)->text(), "Werk Nord") << "sorted";
        // Row 0 is the alias registered with a password. The file name must appear and the
        // password must not, so the text shown cannot be the raw connection text.
        w.ListBox1->setCurrentRow(0);
        EXPECT_TRUE(w.Memo1->toPlainText().contains("n.db"));
        EXPECT_FALSE(w.Memo1->toPlainText().contains("geheim"));
        w.ListBox1->setCurrentRow(1);
        EXPECT_TRUE(w.Memo1->toPlainText().contains("s.db"));
        EXPECT_TRUE(w.grab().save(QStringLiteral(DURMEX_TEST_AUSGABE "/datenbankwahl.png")));
        w.BitBtn1->click();
    });
    EXPECT_EQ(DatenbankWaehlen("werk"), "Werk Sued");

    fuehren([](QDialog& d) {
        auto& w = dynamic_cast<TFChooseDB&>(d);
        // A row is selected before Cancel is clicked, so the empty result comes from the button
        // and not from a missing choice.
        w.ListBox1->setCurrentRow(0);
        w.BitBtn2->click();
    });
    EXPECT_EQ(DatenbankWaehlen(""), "") << "cancelled";
}

// Changes just the file of an alias. The Options part has to come through the editor unchanged,
// which the comparison of the whole connection text at the end proves.
TEST_F(DatenbankDialogeTest, AliasEditorTestsAndSavesTheSqliteText) {
    ASSERT_TRUE(AliasRegistrieren("werk", Sqlite("a.db") + ";Options=QSQLITE_BUSY_TIMEOUT=10"));
    // The editor is reached through a hook that has to be filled before AliasBearbeiten can bring
    // up the real dialog; TearDown resets it.
    AliasEditorDialog.installieren(AliasEditorZeigen);
    const QString neu = ordner.filePath("b.db");
    fuehren([&](QDialog& d) {
        auto& e = dynamic_cast<TAliasEditor&>(d);
        EXPECT_EQ(e.Treiber->currentText(), "QSQLITE");
        EXPECT_EQ(e.Felder[TVerbindungsFeld::Datei]->text(), ordner.filePath("a.db"));
        // For a file database the host field is hidden; the server test below expects the port
        // field to be shown instead.
        EXPECT_FALSE(e.Felder[TVerbindungsFeld::Host]->isVisibleTo(&e));
        e.Felder[TVerbindungsFeld::Datei]->setText(neu);
        e.TestBtn->click();
        EXPECT_EQ(e.TestErgebnis->text(), "Verbindung hergestellt.");
        EXPECT_TRUE(e.grab().save(QStringLiteral(DURMEX_TEST_AUSGABE "/aliaseditor.png")));
        e.OKBtn->click();
    });
    ASSERT_TRUE(AliasBearbeiten("werk"));
    EXPECT_EQ(AliasVerbindungsString("werk"),
              "Driver=QSQLITE;Database=" + neu + ";Options=QSQLITE_BUSY_TIMEOUT=10");

    // An empty file field: OK and Test are off and the reason is shown.
    TAliasEditor leer("x");
    // This editor is never run as a dialog. Choosing the driver is enough to make it judge its
    // fields, and the file field is still empty.
    leer.Treiber->setCurrentText("QSQLITE");
    EXPECT_FALSE(leer.OKBtn->isEnabled());
    EXPECT_FALSE(leer.TestBtn->isEnabled());
    EXPECT_EQ(leer.TextAnzeige->text(), "Bitte das Feld \"Datei\" ausfüllen !");
}

TEST_F(DatenbankDialogeTest, AliasEditorTestOnTheServerAsksTheLogin) {
    TTestDatenbank db(TTestMaschine::MariaDB);
    DURMEX_TESTDATENBANK_BEREIT(db);
    DatenbankLoginDialog.installieren(DatenbankLoginZeigen);
    // Read from the connection text up front, so that the login step can type the right password
    // and the later check knows what must not be shown.
    const QString passwort = VerbindungsTextPasswort(db.VerbindungsText);
    // Counted inside the steps, which run while Testen is still at work; the count is therefore
    // final once Testen returns.
    int logins = 0;
    fuehren([&](QDialog& d) {
        auto& l = dynamic_cast<TDatenbankLogin&>(d);
        ++logins;
        EXPECT_EQ(l.windowTitle(), "Datenbank Login");
        EXPECT_EQ(l.Benutzer->text(), "durmex");
        EXPECT_EQ(l.Passwort->echoMode(), QLineEdit::Password);
        l.Passwort->setText(passwort);
        l.accept();
    });
    TAliasEditor editor("maria");
    // The text handed over contains the password, yet the editor's display leaves it out and the
    // connection test has to ask for it.
    editor.TextSetzen(db.VerbindungsText);
    EXPECT_FALSE(editor.TextAnzeige->text().contains(passwort)) << "no password in the editor";
    EXPECT_TRUE(editor.Felder[TVerbindungsFeld::Port]->isVisibleTo(&editor));
    EXPECT_TRUE(editor.Testen()) << editor.TestErgebnis->text().toStdString();
    EXPECT_EQ(logins, 1);
}

// A refused login leads to a question, then to the alias editor and then to a second login. The
// wrong password is typed first and the right one next, which gives the two logins and the one
// editor counted at the end.
TEST_F(DatenbankDialogeTest, WrongPasswordBringsTheLoginAgain) {
    TTestDatenbank db(TTestMaschine::MariaDB);
    DURMEX_TESTDATENBANK_BEREIT(db);
    const QString passwort = VerbindungsTextPasswort(db.VerbindungsText);
    // The alias is stored without its password, so opening it cannot succeed without the login
    // dialog.
    ASSERT_TRUE(AliasRegistrieren("maria", VerbindungsTextOhnePasswort(db.VerbindungsText)));
    AliasEditorDialog.installieren(AliasEditorZeigen);
    DatenbankLoginDialog.installieren(DatenbankLoginZeigen);
    int logins = 0, editoren = 0;
    fuehren([&](QDialog& d) {
        // One set of steps serves two kinds of dialog. A pointer cast gives null for the other
        // kind, where a cast to a reference would throw.
        if (auto* l = dynamic_cast<TDatenbankLogin*>(&d)) {
            l->Passwort->setText(++logins == 1 ? QStringLiteral("falsch") : passwort);
            l->accept();
        } else if (auto* e = dynamic_cast<TAliasEditor*>(&d)) {
            ++editoren;
            // The editor is confirmed with nothing changed; the second attempt succeeds through
            // the password alone.
            e->OKBtn->click();
        }
    });
    dienste.antworten.push_back(MeldungsErgebnis::Ja); // "ADO-Konfiguration anpassen ?"
    TVerbindung* v = ADOAliasVerbindung("maria");
    ASSERT_NE(v, nullptr);
    EXPECT_TRUE(ADOVerbindungOeffnen(v, "maria", true)) << DiagnoseText.toStdString();
    EXPECT_EQ(logins, 2);
    EXPECT_EQ(editoren, 1);
    // The password typed at the login must not find its way into the stored alias.
    EXPECT_FALSE(AliasVerbindungsString("maria").contains(passwort));
}

// Row 0 is the head, so the data rows count from 1. "Maier" and "MAIER" differ in case alone, and
// "Hamburg" occurs twice, which lets each search mode find a different row.
TEST_F(DatenbankDialogeTest, GridFindFromTheResultTable) {
    TStringGridSchalterFrame* f = frame({{"Name", "Ort"},
                                         {"Maier", "Berlin"},
                                         {"Schulz", "Hamburg"},
                                         {"MAIER", "Hamburg"},
                                         {"Meyer", "Koeln"}});
    TStringAlignGrid* g = f->FrameStringGrid;
    f->Befehl("ToolButton22")->trigger();
    ASSERT_TRUE(GridFindForm);
    TGridFindForm& s = *GridFindForm;
    EXPECT_TRUE(s.isVisible());
    EXPECT_FALSE(s.isModal());
    EXPECT_TRUE(s.windowFlags() & Qt::WindowStaysOnTopHint);
    // The query grid has its own head row and one row for each column of the result table: 1 + 2 =
    // 3.
    ASSERT_EQ(s.QueryGrid->RowCount(), 3);
    EXPECT_EQ(s.QueryGrid->Cells(0, 1), "Name");
    EXPECT_EQ(s.QueryGrid->Cells(0, 2), "Ort");
    EXPECT_EQ(s.QueryGrid->Cells(1, 0), "Suchstring I");

    s.BitBtn2->click();
    EXPECT_EQ(s.Label1->text(), "Keine Suchfelder eingegeben !");

    // AND: only the row that matches both; the column of the last criterion.
    s.QueryGrid->setCells(1, 1, "maier");
    // Row 1 has the name but not the town, row 2 the town but not the name; row 3 has both. The
    // town was the last criterion, so the current column is 1.
    s.QueryGrid->setCells(2, 2, "hamburg");
    s.RadioGroup1->SetItemIndex(0);
    s.BitBtn2->click();
    EXPECT_EQ(g->Row(), 3);
    EXPECT_EQ(g->Col(), 1);
    EXPECT_TRUE(s.grab().save(QStringLiteral(DURMEX_TEST_AUSGABE "/gridfind.png")));
    // OR: the first row matching either, the matching criterion's column.
    s.RadioGroup1->SetItemIndex(1);
    s.BitBtn2->click();
    // Row 1 fulfils the name criterion alone, which is enough here, and the name stands in column
    // 0.
    EXPECT_EQ(g->Row(), 1);
    EXPECT_EQ(g->Col(), 0);
    // "Weitersuchen" on the last row starts again at row 1.
    s.BitBtn1->click();
    s.QueryGrid->setCells(1, 1, "maier");
    // The column comes before the row in this call: (0, 4) is the first cell of the last row.
    g->setCurrentCell(0, 4);
    s.BitBtn3->click();
    EXPECT_EQ(g->Row(), 1);
    // On a middle row with no match below: the message.
    g->setCurrentCell(0, 3);
    // From row 3 only row 4 is left to look at. The hit in row 1 is not taken, because the search
    // starts over only from the last row, and the current row stays where it was.
    s.BitBtn3->click();
    EXPECT_EQ(s.Label1->text(), "Keine Übereinstimmung !");
    EXPECT_EQ(g->Row(), 3);
    // "Schreibweise" on: "maier" no longer finds "MAIER" or "Maier".
    s.CheckBox3->setChecked(true);
    s.BitBtn2->click();
    EXPECT_EQ(s.Label1->text(), "Keine Übereinstimmung !");
    // With case respected, row 1 with "Maier" is passed over and the exact "MAIER" in row 3 is
    // found.
    s.QueryGrid->setCells(1, 1, "MAIER");
    s.BitBtn2->click();
    EXPECT_EQ(g->Row(), 3);

    // A second opening replaces the first dialog.
    QPointer<TGridFindForm> erster = GridFindForm;
    // The guarded pointer turns null when its dialog is deleted, so the check proves that the
    // first one was destroyed and not merely hidden.
    f->Befehl("ToolButton22")->trigger();
    EXPECT_TRUE(erster.isNull());
    ASSERT_TRUE(GridFindForm);
    GridFindForm->CancelBtn->click();
    // The closed dialog is deleted by a posted event. No event loop is running here, so the event
    // has to be delivered by hand before the pointer can be checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(GridFindForm.isNull());
}

TEST_F(DatenbankDialogeTest, LayoutFromTheResultTable) {
    TStringGridSchalterFrame* f = frame({{"a", "b", "c", "d", "e"}, {"1", "2", "3", "4", "5"}});
    TStringAlignGrid* g = f->FrameStringGrid;
    // Gives the grid a fixed column next to its fixed head row, so that refusing a new value can
    // be told from setting it to 0.
    g->setFixedCols(1);
    // Prepares the answer to the next layout prompt. The inner steps copy the texts and the flag,
    // because they run after this helper has returned and its parameters are gone.
    auto eingeben = [this](QStringList texte, bool ok) {
        fuehren([texte, ok](QDialog& d) {
            auto& s = dynamic_cast<TSelDialog&>(d);
            EXPECT_EQ(s.Label[1]->text(), "Feste Spalten");
            EXPECT_EQ(s.Label[6]->text(), "Zeilenanzahl");
            // The layout has six values, so the seventh field of the shared input dialog stays
            // hidden.
            EXPECT_FALSE(s.PanelE[7]->isVisibleTo(&s));
            EXPECT_TRUE(s.GanzeZahlen[1] && s.GanzeZahlen[2] && !s.GanzeZahlen[3]);
            // The edit fields count from 1 and the texts from 0. An empty list types nothing and
            // leaves the present values standing.
            for (int i = 0; i < texte.size(); ++i) s.EditE[std::size_t(i + 1)]->setText(texte[i]);
            ok ? s.accept() : s.reject();
        });
    };
    // As many fixed columns as the new column count: the fixed columns stay.
    eingeben({"3", "1", "20", "64", "3", "4"}, true);
    f->Befehl("ToolButton1")->trigger();
    EXPECT_EQ(g->ColCount(), 3);
    EXPECT_EQ(g->RowCount(), 4);
    // The 3 fixed columns asked for would fill the whole grid, so the old 1 remains while the new
    // counts of the same entry take effect.
    EXPECT_EQ(g->FixedCols(), 1);
    // A field that is no integer: nothing changes.
    eingeben({"0", "1", "20", "6,5", "2", "9"}, true);
    // The bad value "6,5" is the column width. The valid counts 2 and 9 in the same entry are
    // dropped with it: the layout is taken whole or not at all.
    f->Befehl("ToolButton1")->trigger();
    EXPECT_EQ(g->ColCount(), 3);
    EXPECT_EQ(g->RowCount(), 4);
    // Cancel: the fixed cells recoloured and the widths fitted all the same.
    g->setCellColor(0, 1, Qt::red);
    // (0, 1) lies in the fixed column and (2, 2) among the plain cells, so recolouring is checked
    // for both kinds.
    g->setCellColor(2, 2, Qt::red);
    g->setCells(2, 2, "ein recht langer Zelltext");
    // Five pixels are far too narrow for the long text, so a greater width afterwards shows that
    // the fitting ran.
    g->setColumnWidth(2, 5);
    eingeben({}, false);
    f->Befehl("ToolButton1")->trigger();
    EXPECT_NE(g->CellColor(0, 1), QColor(Qt::red));
    // (1, 0) is fixed by its row and (0, 1) by its column; both must end up with the same colour.
    EXPECT_EQ(g->CellColor(0, 1), g->CellColor(1, 0));
    EXPECT_NE(g->CellColor(2, 2), QColor(Qt::red));
    EXPECT_GT(g->columnWidth(2), 5);
}

// MemoSichern decides whether a deletion asks and protects the last data row, so the test runs
// both settings. TearDown restores the value found at the start.
TEST_F(DatenbankDialogeTest, RowDeletionOfTheResultTableAsksAndKeepsTheLastRow) {
    MemoSichern = true;
    TStringGridSchalterFrame* f = frame({{"a", "b"}, {"1", "2"}});
    // Row 1 is the only data row; with the head row the count of 2 must not go down.
    f->WahlRowF = 1;
    f->Befehl("ToolButton4")->trigger();
    EXPECT_EQ(meldungen().value(0), "Alle möglichen Zeilen\r\nwurden bereits gelöscht !");
    EXPECT_EQ(f->FrameStringGrid->RowCount(), 2);
    // Off: the row goes (a grid keeps one data row, emptied).
    MemoSichern = false;
    f->Befehl("ToolButton4")->trigger();
    // The cell held "2" before the deletion; the row is still there but empty.
    EXPECT_EQ(f->FrameStringGrid->Cells(1, 1), "");

    MemoSichern = true;
    TStringGridSchalterFrame* g = frame({{"K", "b"}, {"x", "2"}, {"y", "3"}});
    // Row 2 holds "y" in its first column. The question quotes it with the head "K" of that
    // column, so that the user sees which row is meant.
    g->WahlRowF = 2;
    dienste.antworten.push_back(MeldungsErgebnis::Ja);
    g->Befehl("ToolButton4")->trigger();
    EXPECT_EQ(meldungen().last(), "Ausgewählte Zeile: \r\nK -> y\r\n löschen ?");
    EXPECT_EQ(g->FrameStringGrid->RowCount(), 2);
    // Columns count from 0, so 1 is the one headed "b". The answer is no this time, and both
    // columns have to remain.
    g->WahlColF = 1;
    dienste.antworten.push_back(MeldungsErgebnis::Nein);
    g->Befehl("ToolButton5")->trigger();
    EXPECT_EQ(meldungen().last(), "Spalte: b löschen ?");
    EXPECT_EQ(g->FrameStringGrid->ColCount(), 2);
}

// Runs the field dialogs in turn on one small table with a number, a text and a decimal field. The
// order matters: the first choice works before Open is called, and the later parts build on the
// opened dataset.
TEST_F(DatenbankDialogeTest, FieldDialogsOnAnSqliteTable) {
    TTestDatenbank db(TTestMaschine::SQLite);
    DURMEX_TESTDATENBANK_BEREIT(db);
    TDatenmenge t(TDatenmengenArt::Tabelle, "t");
    t.ConnectionString = db.VerbindungsText;
    t.TableName = "teile";
    {
        // The connection is needed just for creating the table and closes at the end of the block.
        // The query is declared after it and so is destroyed first, as it must not outlive its
        // connection.
        TVerbindung v(db.VerbindungsText);
        QString fehler;
        ASSERT_TRUE(v.Oeffnen(fehler)) << fehler.toStdString();
        QSqlQuery q(v.Datenbank());
        ASSERT_TRUE(q.exec("create table teile (nr integer, name text, preis real)"));
        ASSERT_TRUE(q.exec("insert into teile values (1, 'Welle', 2.5)"));
    }
    // A label that differs from the field name makes visible which of the two a dialog shows or
    // returns.
    t.Felder["name"].DisplayLabel = "Bezeichnung";

    // Choosing a field: label and type per entry, the preset preselected.
    QStringList gezeigt;
    fuehren([&](QDialog& d) {
        auto& w = dynamic_cast<TEinzelwahl&>(d);
        EXPECT_EQ(w.windowTitle(), "Feld Preis wählen");
        for (int i = 0; i < w.Einzelbox->count(); ++i) gezeigt << w.Einzelbox->item(i)->text();
        // The preset is passed as the field name "name", but the entry it selects is shown under
        // its label.
        EXPECT_TRUE(w.Einzelbox->currentItem()->text().startsWith("Bezeichnung-"));
        w.Einzelbox->setCurrentRow(2);
        w.accept();
    });
    QString vorgabe = "name", feld;
    ASSERT_TRUE(GeeignetesDatenfeldWaehlen("Preis", vorgabe, &t, feld));
    // The result is the bare field name, without the label and type shown in the list.
    EXPECT_EQ(feld, "preis");
    ASSERT_EQ(gezeigt.size(), 3);
    EXPECT_TRUE(gezeigt[0].startsWith("nr-"));
    // The preset is changed by the call: it went in as "name" and comes back as the full text of
    // that field's list entry.
    EXPECT_EQ(vorgabe, gezeigt[1]);

    // The fields of a closed dataset: none, with the message.
    TDatenmenge zu(TDatenmengenArt::Abfrage);
    // This dataset was never opened. Both selection functions refuse it, each with its own
    // message.
    EXPECT_FALSE(DatenfeldWaehlen("x", vorgabe, &zu, feld));
    EXPECT_EQ(meldungen().last(), "Datentabelle enthält keine Zahlen- oder Textfelder für die Bearbeitung!");
    EXPECT_EQ(FelderAuswaehlen("x", &zu, nullptr), 0);
    EXPECT_EQ(meldungen().last(), "Datenmenge ist nicht aktiv");

    t.Open();
    // A plain model with the same three columns in the same order takes the place of a bound grid;
    // its heads are the display labels.
    QStandardItemModel modell(1, 3);
    modell.setHorizontalHeaderLabels({"nr", "Bezeichnung", "preis"});
    QTableView grid;
    grid.setModel(&modell);
    // Every field excluded: the message, nothing hidden.
    fuehren([](QDialog& d) {
        auto& l = dynamic_cast<TListenauswahl&>(d);
        EXPECT_EQ(l.DstList->count(), 3);
        // DstList holds the chosen fields and starts with all three. The last argument true moves
        // the whole list, so nothing remains chosen.
        l.Verschieben(l.DstList, l.SrcList, true);
        l.accept();
    });
    EXPECT_EQ(FelderAuswaehlen("Felder", &t, &grid), 0);
    EXPECT_EQ(meldungen().last(), "Es wurden keine Felder ausgewählt !");
    for (int c = 0; c < 3; ++c) EXPECT_FALSE(grid.isColumnHidden(c));
    EXPECT_TRUE(t.Felder.value("nr").Visible);
    // One field excluded: hidden in the field record and the grid.
    fuehren([](QDialog& d) {
        auto& l = dynamic_cast<TListenauswahl&>(d);
        // Entry 1 is the field "name". With false only the selected entry moves, which leaves two
        // chosen fields, the number returned.
        l.DstList->setCurrentRow(1);
        l.Verschieben(l.DstList, l.SrcList, false);
        l.accept();
    });
    EXPECT_EQ(FelderAuswaehlen("Felder", &t, &grid), 2);
    EXPECT_TRUE(grid.isColumnHidden(1));
    EXPECT_FALSE(t.Felder.value("name").Visible);
    EXPECT_TRUE(t.Felder.value("preis").Visible);

    // The maximum column width: asked, kept, the columns cut, the windows told.
    const Integer maxVorher = MaxSpaltenbreite;
    // Both 900 and 40 pixels are wider than four digits, so both columns are cut and end up
    // equally wide.
    grid.setColumnWidth(0, 900);
    grid.setColumnWidth(2, 40);
    fuehren([](QDialog& d) {
        auto edits = d.findChildren<QLineEdit*>();
        ASSERT_FALSE(edits.isEmpty());
        edits.first()->setText("4");
        d.accept();
    });
    DBGridMaxSpaltenbreite(&grid);
    EXPECT_EQ(MaxSpaltenbreite, 4);
    EXPECT_LT(grid.columnWidth(0), 40) << "four digits and the margin";
    EXPECT_EQ(grid.columnWidth(0), grid.columnWidth(2));
    // The newest message sent to all windows has to be the one about column widths.
    EXPECT_EQ(dienste.alleFenster.back(), Word(Nachricht::DBGridSpaltenbreiten));
    DBGridStandardSpaltenbreite(&grid);
    EXPECT_EQ(grid.columnWidth(2), grid.horizontalHeader()->defaultSectionSize());
    MaxSpaltenbreite = maxVorher;
}

// Exports the table to a database where the first name typed is already taken. The name prompt
// must then come a second time, and the export goes on with the free name.
TEST_F(DatenbankDialogeTest, ResultTableBecomesADatabaseTableUnderAFreeName) {
    ASSERT_TRUE(AliasRegistrieren("werk", Sqlite("export.db")));
    TVerbindung* v = ADOAliasVerbindung("werk");
    QString fehler;
    ASSERT_TRUE(v && v->Oeffnen(fehler)) << fehler.toStdString();
    QSqlQuery(v->Datenbank()).exec("create table vorhanden (a text)");
    TStringGridSchalterFrame* f = frame({{"Teil", "Anzahl"}, {"Welle", "3"}, {"Lager", "4"}});
    // Each prompt takes one name from the front. The list being empty afterwards proves that the
    // prompt came exactly twice.
    QStringList namen{"vorhanden", "neu"};
    fuehren([&](QDialog& d) {
        if (auto* w = dynamic_cast<TFChooseDB*>(&d)) {
            w->ListBox1->setCurrentRow(0);
            w->BitBtn1->click();
        } else if (auto* e = dynamic_cast<TSQLEingabe*>(&d)) {
            EXPECT_EQ(e->windowTitle(), "Tabellenexport");
            e->Edit1->setText(namen.takeFirst());
            e->OKBtn->click();
        }
    });
    // The answers are used in the order of the boxes: Ok for the message about the taken name,
    // then Ja once the name is free.
    dienste.antworten.push_back(MeldungsErgebnis::Ok);
    dienste.antworten.push_back(MeldungsErgebnis::Ja);
    f->Befehl("ToolButton13")->trigger();
    EXPECT_TRUE(namen.isEmpty());
    EXPECT_TRUE(meldungen().contains(
        "Tabelle: vorhanden ist bereits vorhanden !\r\nBitte wählen Sie einen anderen Namen"));
    EXPECT_EQ(meldungen().last(),
              "Tabelle in Datenbanktabelle werk-neu wurde angelegt\r\nNeue Datensätze: 2\r\nFehler: 0");
    QSqlQuery q(v->Datenbank());
    ASSERT_TRUE(q.exec("select count(*) from neu") && q.next());
    // The head row became the column names and is not counted, so two data rows arrive.
    EXPECT_EQ(q.value(0).toInt(), 2);
}

// A result table of a head row and a million data rows, made up when read; the user presses Esc
// while row 10 is read (and again on every row past 100, should the first not stop the export).
class TMillionenTabelle : public TZellenTabelle {
public:
    // The service object is held by reference and has to outlive the table. Cell reading is const
    // but may still press keys on it, since the reference itself does not change.
    TMillionenTabelle(QStringList kopf, DienstAttrappen& dienste)
        : kopf_(std::move(kopf)), dienste_(dienste) {}
    // One head row and 1000000 data rows; no cell is stored, so the size costs no memory.
    int RowCount() const override { return 1000001; }
    int ColCount() const override { return int(kopf_.size()); }
    QString Zelle(int s, int z) const override {
        // 27 is the key code of Esc. The assignment replaces the waiting keys, so reading several
        // cells of row 10 still leaves just one key press.
        if (z == 10 || z > 100) dienste_.tasten = {27};
        // Row 3, column 1 reads "3/1", which makes each data cell unique.
        return z == 0 ? kopf_.value(s) : QString::number(z) + u'/' + QString::number(s);
    }
    // Writing is ignored, as the contents are computed from the position.
    void ZelleSetzen(int, int, const QString&) override {}

private:
    QStringList kopf_;
    DienstAttrappen& dienste_;
};

TEST_F(DatenbankDialogeTest, AMillionRowsStopOnEscWithTheSummaryAndBadHeadsCreateNoTable) {
    // The abort status of the run stays behind it: cleared at the end whatever happens.
    struct TStatusRuecksetzer {
        // A failed ASSERT leaves the test by returning, and this destructor still runs then. Both
        // connections may be unset, so each pointer is tested before the value behind it is
        // cleared.
        ~TStatusRuecksetzer() {
            StatusZuruecksetzen();
            if (RechenAnbindung.status) *RechenAnbindung.status = 0;
            if (RechenAnbindung.abbruchAnforderung) *RechenAnbindung.abbruchAnforderung = false;
        }
    } ruecksetzer;
    ASSERT_TRUE(AliasRegistrieren("werk", Sqlite("million.db")));
    // The first name belongs to the aborted export, the second to the one whose head cells are
    // refused.
    QStringList namen{"gross", "doppelt"};
    fuehren([&](QDialog& d) {
        if (auto* w = dynamic_cast<TFChooseDB*>(&d)) {
            w->ListBox1->setCurrentRow(0);
            w->BitBtn1->click();
        } else if (auto* e = dynamic_cast<TSQLEingabe*>(&d)) {
            e->Edit1->setText(namen.takeFirst());
            e->OKBtn->click();
        }
    });
    dienste.antworten.push_back(MeldungsErgebnis::Ja);
    GridInDatenbanktabelle(TMillionenTabelle({"Nr", "Wert"}, dienste));
    EXPECT_EQ(FortschrittGesamt, 1000001) << "the progress counts the rows";
    // Esc comes while row 10 is written: the test before row 11 finds it, and the rows before
    // are kept.
    EXPECT_EQ(meldungen().last(),
              "Tabelle in Datenbanktabelle werk-gross wurde angelegt\r\n"
              "Neue Datensätze: 10\r\nFehler: 0")
        << "the summary after the abort: the export stops at the row after the key";
    QSqlQuery q(ADOAliasVerbindung("werk")->Datenbank());
    ASSERT_TRUE(q.exec("select count(*) from gross") && q.next());
    // Counted in the database itself, so the summary's 10 is confirmed by rows that were really
    // kept.
    EXPECT_EQ(q.value(0).toInt(), 10);

    // Head cells that cannot name columns: the message, and no table.
    dienste.antworten.push_back(MeldungsErgebnis::Ja);
    // "Wert" and "wert " differ only in case and a trailing blank, which is not enough for two
    // column names.
    GridInDatenbanktabelle(TMillionenTabelle({"Wert", "wert "}, dienste));
    EXPECT_EQ(meldungen().last(), "Datenbanktabelle kann nicht angelegt werden !");
    EXPECT_FALSE(ADOTabelleVorhanden("werk", "doppelt"));
}

TEST_F(DatenbankDialogeTest, RowChartTakesItsAxisCaptionsFromTheTable) {
    TStringGridSchalterFrame* f = frame({{"Teil", "K1", "K2"}, {"Welle", "1", "2"}});
    f->Analysetext = "Kennwerte";
    // The hook answers in place of the settings dialog and declines with false. The captions are
    // still filled in, so they must be set before the answer counts.
    GrafikVorgabenZeigen.installieren([](TGrafikVorgabe&, const TVorgabePruefung&) { return false; });
    f->ZeilenGrafikErstellen(false, 1, 2);
    // The x caption is the head cell of the first column, the y caption the analysis text of the
    // frame.
    EXPECT_EQ(f->XAchsenBez, "Teil");
    EXPECT_EQ(f->YAchsenBez, "Kennwerte");
    // A caption that is already set must survive the next call; only an empty one is filled from
    // the table.
    f->XAchsenBez = "X";
    f->ZeilenGrafikErstellen(false, 1, 2);
    EXPECT_EQ(f->XAchsenBez, "X");
    // Without a head row: a message, no chart.
    f->FrameStringGrid->setFixedRows(0);
    // Cleared first, so that a chart found afterwards could only come from this command.
    f->InternChart = nullptr;
    f->Befehl("ToolButton8")->trigger();
    EXPECT_EQ(meldungen().last(), "Für eine Tabellengrafik braucht die Tabelle eine feste Kopfzeile !");
    EXPECT_TRUE(f->InternChart.isNull());
    // TearDown does not reset this hook, so the test does it itself; otherwise later tests would
    // get the declining answer.
    GrafikVorgabenZeigen.zuruecksetzen();
    delete DiagrammFenster.data();
}

// Splits delimited text as a spreadsheet program reads it: quoted cells may hold the separator,
// doubled quotes and line breaks.
std::vector<QStringList> CsvLesen(const QString& text, QChar trenner) {
    // Starts with one open row. A cell is added when a separator or a line end closes it, and a
    // line end also opens the next row.
    std::vector<QStringList> zeilen{{}};
    QString zelle;
    bool zitat = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (zitat) {
            // Inside quotes a doubled quote stands for one: the cell "a;""b""" is read as a;"b".
            // The second of the pair is skipped, so it cannot end the quoted part.
            if (c == u'"' && i + 1 < text.size() && text.at(i + 1) == u'"') {
                zelle += c;
                ++i;
            } else if (c == u'"') {
                zitat = false;
            } else {
                zelle += c;
            }
        } else if (c == u'"') {
            zitat = true;
        } else if (c == trenner) {
            zeilen.back() << zelle;
            zelle.clear();
        } else if (c == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n') {
            // A carriage return with a line feed ends a row only outside quotes; inside them both
            // characters belong to the cell.
            zeilen.back() << zelle;
            zelle.clear();
            zeilen.push_back({});
            ++i;
        } else {
            zelle += c;
        }
    }
    // A line end after the last row leaves one more open row without cells. It is dropped, so a
    // text of two closed lines gives two rows.
    if (zeilen.back().isEmpty() && zelle.isEmpty()) zeilen.pop_back();
    return zeilen;
}

// The note cell holds the separator, quotes and a line break at once, which are the characters
// that need care in delimited text. Both formats have to give it back unchanged.
TEST_F(DatenbankDialogeTest, AdvancedExportWritesCsvAndXlsxThatReadBack) {
    TStringGridSchalterFrame* f = frame({{"Teil", "Notiz"}, {"Welle", "a;\"b\"\r\nzweite Zeile"}});
    f->ExcelBlattTitelVorgabe = "Teile";
    // The second path has no extension; the workbook is later looked for with ".xlsx" added, so
    // the export has to append it.
    const QString csv = ordner.filePath("t.csv"), xlsx = ordner.filePath("t");
    QStringList dateien{csv, xlsx};
    // Captured by reference: the same steps serve both exports, and changing this value between
    // them selects the other format.
    int format = 0;
    fuehren([&](QDialog& d) {
        auto& e = dynamic_cast<TErweiterterExportDialog&>(d);
        EXPECT_EQ(e.windowTitle(), "Erweiterter Export");
        // OK stays off until a file is named, so the path has to be entered before the click.
        EXPECT_FALSE(e.OKBtn->isEnabled());
        e.Format->SetItemIndex(format);
        e.Datei->setText(dateien.takeFirst());
        e.OKBtn->click();
    });
    f->Befehl("ToolButton20")->trigger();
    QString text;
    ASSERT_TRUE(TextDateiLesen(csv, text));
    const std::vector<QStringList> zeilen = CsvLesen(text, u';');
    ASSERT_EQ(zeilen.size(), 2u);
    EXPECT_EQ(zeilen[1], (QStringList{"Welle", "a;\"b\"\r\nzweite Zeile"}));

    format = 2;
    f->Befehl("ToolButton20")->trigger();
    TExcelMappe mappe;
    QString fehler;
    ASSERT_TRUE(ExcelMappeLesen(xlsx + ".xlsx", mappe, fehler)) << fehler.toStdString();
    ASSERT_EQ(mappe.blaetter.size(), 1u);
    EXPECT_EQ(mappe.blaetter[0].name, "Teile");
    // Rows and columns count from 1 here and the head is row 1, so (2, 2) is the note. The cell is
    // checked to exist before its text is read.
    ASSERT_TRUE(mappe.blaetter[0].finde(2, 2));
    EXPECT_EQ(mappe.blaetter[0].finde(2, 2)->text, "a;\"b\"\r\nzweite Zeile");
}

TEST_F(DatenbankDialogeTest, TurnedHeaderCellUsesAtMostHalfTheColumnWidth) {
    QImage bild(40, 80, QImage::Format_ARGB32);
    // A new image has undefined contents. The white ground makes sure that a dark pixel found
    // later was drawn by the code under test.
    bild.fill(Qt::white);
    QPainter p(&bild);
    p.setBrush(Qt::white);
    // Half of the column width 20 is 10, so the wish of 12 is cut to 10, while the 8 in the next
    // cell fits and is kept.
    EXPECT_EQ(GridZelleSenkrechtZeichnen(p, "Kopf", 0, Qt::black, 12, "DejaVu Sans", QRect(0, 0, 20, 80), 20), 10);
    EXPECT_EQ(GridZelleSenkrechtZeichnen(p, "Kopf", 0, Qt::black, 8, "DejaVu Sans", QRect(20, 0, 20, 80), 20), 8);
    // An empty text returns before the painter is touched; the call covers the whole image and
    // must not disturb the two cells.
    SenkrechtenTextZeichnen(p, QFont("DejaVu Sans", 8), QRect(0, 0, 40, 80), "");
    // The painter has to let go of the image before its pixels are read.
    p.end();
    // Something dark was drawn inside the first cell.
    bool dunkel = false;
    // Only x below 20 is searched, so the text of the second cell cannot satisfy the check. Both
    // loops stop at the first dark pixel.
    for (int y = 0; y < 80 && !dunkel; ++y)
        for (int x = 0; x < 20 && !dunkel; ++x) dunkel = qGray(bild.pixel(x, y)) < 128;
    EXPECT_TRUE(dunkel);
}

} // namespace
