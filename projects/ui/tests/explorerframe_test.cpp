// The database explorer offscreen on real SQLite and ODBC databases: opening, the schema tree,
// statements with parameters, limits, text and grid output, action statements after the
// question, errors in the pane, dropped tables with hostile names, the result file, the grid's
// tool bar, the table information and the find dialogs; a password shows nowhere.

#include "projekte_fixture.h"

#include "adoexplorerframe.h"
#include "aliasregister.h"
#include "bemerkungsdatei.h"
#include "ausgabegrenzen.h"
#include "dbfindform.h"
#include "dialoglauf.h"
#include "dienstattrappen.h"
#include "homeordner.h"
#include "protokoll.h"
#include "schalterframe.h"
#include "sortgrid.h"
#include "stichprobendienste.h"
#include "stichprobenwahl.h"
#include "testreihenstichprobe.h"
#include "tabelleninfo.h"
#include "tabelleninfoframe.h"
#include "testdatenbanken.h"
#include "textcodec.h"
#include "verbindung.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QInputDialog>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QToolBar>
#include <QTreeWidget>
#include <memory>

namespace {

// Drives a real explorer frame through its public methods and reads the outcome back from its
// widgets, with each dialog and message box answered by a hook or a recording service. A test
// usually fills a table of known rows, opens the frame on it, runs SQL through one helper that
// sets limit, text and output page, then compares panes, grids or written files with numbers that
// follow from those rows. The fixture holds the parent widget, the recorder, a temporary folder
// and the list of parameter names asked. Set-up and tear-down order matters, because services and
// hooks are global while the frames use them.
class ExplorerFrameTest : public ProjekteTest, public testing::WithParamInterface<TTestMaschine> {
protected:
    // The base set-up runs first because it resets the ports; a recorder installed earlier would
    // be lost. A fatal failure here skips the test body but not TearDown, which copes with
    // pointers that are still empty.
    void SetUp() override {
        ProjekteTest::SetUp();
        ASSERT_TRUE(ordner.isValid());
        Ruhemodus = false;
        attrappen = std::make_unique<DienstAttrappen>();
        eltern = std::make_unique<QWidget>();
        eltern->resize(1100, 700);
    }
    // Widgets go first, while the recording services are still there for whatever the frames do on
    // destruction. The dialog hook is dropped next because it may hold this fixture's pointer, and
    // the base fixture comes last.
    void TearDown() override {
        eltern.reset();
        attrappen.reset();
        DialogLauf.zuruecksetzen();
        AliasListeFreigeben();
        ProjekteTest::TearDown();
    }
    // A table "teile" of 60 parts (nr 1..60, name, wert) in the database.
    static void Fuellen(const QString& text) {
        // This connection has its own name and lives only in this function, so the frame under
        // test later opens the database through a connection of its own. A fatal assertion here
        // leaves only this function; the caller carries on and fails at its own checks.
        TVerbindung v(text, QStringLiteral("fuellen"));
        QString fehler;
        ASSERT_TRUE(v.Oeffnen(fehler)) << fehler.toStdString();
        QSqlQuery q(v.Datenbank());
        ASSERT_TRUE(q.exec(QStringLiteral(
            "CREATE TABLE teile (nr INTEGER, name VARCHAR(20), wert DOUBLE PRECISION)")));
        const char* const namen[] = {"KATE", "KETTE", "Lager", "Welle", "Pumpe"};
        // The name follows from the number modulo 5: 1, 6, 11 are KETTE, 2 is Lager, 3 Welle, 4
        // Pumpe, and 5, 10, 15 are KATE. The value is 1.5 times the number. Counts and search hits
        // in the tests rest on this pattern, so changing the list or the loop changes their
        // expected numbers.
        for (int i = 1; i <= 60; ++i) {
            q.prepare(QStringLiteral("INSERT INTO teile VALUES (?, ?, ?)"));
            q.addBindValue(i);
            q.addBindValue(QString::fromLatin1(namen[i % 5]));
            q.addBindValue(i * 1.5);
            ASSERT_TRUE(q.exec()) << q.lastError().text().toStdString();
        }
    }
    // Answers every parameter box with the value of its name and counts the boxes.
    void ParameterAntworten(const QMap<QString, QString>& werte) {
        // The hook stays installed until TearDown and captures this fixture. The names collect in
        // gefragt in the order asked and are not cleared between queries, so a test comparing the
        // whole list must do so after its first parameter query.
        DialogLauf.installieren([this, werte](QDialog& d) -> int {
            auto* box = qobject_cast<QInputDialog*>(&d);
            // Any other dialog ends with 2, which is neither Accepted nor Rejected, so it cannot
            // pass for an answered parameter box.
            if (!box) return 2;
            EXPECT_EQ(box->windowTitle(), QStringLiteral("Parameter-Eingabe"));
            gefragt << box->labelText();
            // A name absent from the map gives an empty string, so an unexpected parameter is
            // answered with empty text and shows up in gefragt.
            box->setTextValue(werte.value(box->labelText()));
            return QDialog::Accepted;
        });
    }
    // The frame opened on the test database, filled with the parts.
    TADOExplorerFrame* Geoeffnet(const TTestDatenbank& db) {
        // The table has to exist before the frame connects, since the tests look for it in the
        // tree right after opening.
        Fuellen(db.VerbindungsText);
        TADOExplorerFrame* f = Frame();
        f->ADOVerbindungDirekt(db.VerbindungsText);
        return f;
    }
    // The new frame comes back through the reference parameter. Its parent is eltern, so no test
    // deletes the frame; it goes when TearDown resets eltern.
    TADOExplorerFrame* Frame() {
        TADOExplorerFrame* f = nullptr;
        ADOFrameAnlegen(true, f, eltern.get());
        return f;
    }
    // Sets the limit, the statement and the output page, then runs the query. Page 1 is read back
    // through Memo1 as text, page 2 through DBGrid1 as a grid.
    static void Abfrage(TADOExplorerFrame* f, const QString& sql, const QString& max, int seite) {
        f->MaxRecordsBox->setCurrentText(max);
        f->Memo2->setPlainText(sql);
        // The page is switched with signals blocked so that no slot reacts to the change; the
        // statement then runs once, through the explicit call below.
        f->PageControl1->blockSignals(true);
        f->PageControl1->setCurrentIndex(seite);
        f->PageControl1->blockSignals(false);
        f->AbfrageAusfuehren();
    }

    QTemporaryDir ordner;
    std::unique_ptr<QWidget> eltern;
    // The recording services, installed after the fixture reset the ports.
    std::unique_ptr<DienstAttrappen> attrappen;
    // Valid only between SetUp and TearDown, while attrappen holds an object.
    DienstAttrappen& dienste() { return *attrappen; }
    QStringList gefragt;
};

TEST_P(ExplorerFrameTest, OpensRunsAndShowsResultsWithoutThePassword) {
    TTestDatenbank db(GetParam());
    DURMEX_TESTDATENBANK_BEREIT(db);
    Fuellen(db.VerbindungsText);
    TADOExplorerFrame* f = Frame();
    // Only the first eight characters are compared, so the name may carry a suffix.
    EXPECT_EQ(f->objectName().left(8), QStringLiteral("Adoframe"));
    EXPECT_FALSE(f->MySchalterFrame->Befehl(QStringLiteral("ToolButton14"))->isVisible());
    EXPECT_FALSE(f->MySchalterFrame->Befehl(QStringLiteral("ToolButton10"))->isVisible());
    // A password in the text stays in memory: the pane shows the text without it.
    f->ADOVerbindungDirekt(db.VerbindungsText + QStringLiteral(";Pwd=Geheim42"));
    ASSERT_TRUE(f->Verbindung() && f->Verbindung()->Verbunden()) << f->Memo3->toPlainText().toStdString();
    EXPECT_FALSE(f->Memo3->toPlainText().contains(QStringLiteral("Geheim42")));
    EXPECT_TRUE(f->findChild<QAction*>(QStringLiteral("AbfrageAusfuehren1"))->isEnabled());
    // MatchFixedString ignores case, so an engine that reports table names in another case still
    // matches. Without the recursive flag only top-level items are searched, which also fixes
    // where tables stand in the tree.
    const auto teile = f->TreeView1->findItems(QStringLiteral("teile"), Qt::MatchFixedString);
    ASSERT_EQ(teile.size(), 1);

    // The table: its fields join the tree, the grid shows it, the tool bar offers its structure.
    f->TabelleZeigen(teile[0]);
    // One child for each column of the filled table: nr, name and wert.
    EXPECT_EQ(teile[0]->childCount(), 3);
    ASSERT_NE(f->DBGrid2->model(), nullptr);
    EXPECT_GT(f->DBGrid2->model()->rowCount(), 0);
    EXPECT_TRUE(f->MySchalterFrame->Befehl(QStringLiteral("ToolButton11"))->isVisible());

    // Parameters are asked once each; the text output shows the records and the time.
    ParameterAntworten({{QStringLiteral("von"), QStringLiteral("2")},
                        {QStringLiteral("bis"), QStringLiteral("8")}});
    Abfrage(f, QStringLiteral("SELECT nr, name FROM teile WHERE nr > :von AND nr < :bis "
                              "AND nr <> :von ORDER BY nr"),
            QStringLiteral("-- ALLE --"), 1);
    // The statement uses von twice, yet the list holds it once: one box serves every place of the
    // same name, and the boxes follow the first appearance in the text.
    EXPECT_EQ(gefragt, (QStringList{QStringLiteral("von"), QStringLiteral("bis")}));
    const QStringList zeilen = f->Memo1->toPlainText().split(u'\n');
    // Above 2 and below 8 leaves 3, 4, 5, 6 and 7. With the heading and the dashed line that makes
    // seven lines, so the text must not end in a line break, which would add an empty eighth.
    ASSERT_EQ(zeilen.size(), 7) << f->Memo3->toPlainText().toStdString();
    EXPECT_TRUE(zeilen[0].startsWith(QStringLiteral("nr")));
    // The rule is exactly as long as the heading, including the blanks that pad the columns.
    EXPECT_EQ(zeilen[1], QString(zeilen[0].size(), u'-'));
    EXPECT_TRUE(zeilen[2].startsWith(QStringLiteral("3 ")));
    EXPECT_TRUE(f->StatusBar1->text().startsWith(QStringLiteral("Zeit: ")));
    EXPECT_TRUE(f->StatusBar1->text().endsWith(QStringLiteral(" ms für 5 Record(s)")));

    // The grid: a limit counts, "-- ALLE --" sends none.
    Abfrage(f, QStringLiteral("SELECT * FROM teile"), QStringLiteral("50"), 2);
    EXPECT_TRUE(f->StatusBar1->text().endsWith(QStringLiteral(" für 50 Record(s)")));
    // The XML button is checked after a grid query that returned records.
    EXPECT_TRUE(f->XmlButton->isEnabled());
    Abfrage(f, QStringLiteral("SELECT * FROM teile"), QStringLiteral("-- ALLE --"), 2);
    EXPECT_TRUE(f->StatusBar1->text().endsWith(QStringLiteral(" für 60 Record(s)")));
    const QString csv = ordner.filePath(QStringLiteral("ergebnis.csv"));
    ASSERT_TRUE(f->ErgebnisSpeichern(csv));
    QStringList csvZeilen;
    ASSERT_TRUE(TextDateiZeilenLesen(csv, csvZeilen));
    // One heading line and 60 records. The file is written from the result of the last query, the
    // one without a limit; after the query before it there would be 51 lines.
    EXPECT_EQ(csvZeilen.size(), 61);
    // The picture is for looking at; nothing is asserted about it.
    f->grab().save(QStringLiteral(DURMEX_TEST_AUSGABE "/adoexplorerframe.png"));

    // The grid's tool bar on a query: no structure button; the query find dialog.
    TSchalterFrame* s = nullptr;
    // The panel is a child of eltern and goes with it, so the tool bar made on it needs no
    // clean-up here.
    auto* panel = new QWidget(eltern.get());
    SchalterFrameAnlegen(false, QStringLiteral("Abfrage"), f->DBGrid1, s, panel);
    EXPECT_FALSE(s->Befehl(QStringLiteral("ToolButton11"))->isVisible());
    EXPECT_NE(s->GridQuery, nullptr);

    // An action statement runs only after the question.
    dienste().antworten = {MeldungsErgebnis::Nein};
    // The grid page is chosen on purpose: the accepted run further down has to move to the text
    // page by itself.
    Abfrage(f, QStringLiteral("UPDATE teile SET wert = 0 WHERE nr < 4"), QStringLiteral("-- ALLE --"), 2);
    EXPECT_TRUE(f->Memo1->toPlainText().isEmpty() ||
                !f->Memo1->toPlainText().contains(QStringLiteral("bearbeitet")));
    dienste().antworten = {MeldungsErgebnis::Ja};
    Abfrage(f, QStringLiteral("UPDATE teile SET wert = 0 WHERE nr < 4"), QStringLiteral("-- ALLE --"), 2);
    // An action statement has no records to show, so its report goes to the text page although
    // page 2 was selected. The condition nr < 4 touches records 1, 2 and 3, hence the three in the
    // message.
    EXPECT_EQ(f->PageControl1->currentIndex(), 1);
    EXPECT_TRUE(f->Memo1->toPlainText().startsWith(QStringLiteral("Abfrage in ")));
    EXPECT_TRUE(f->Memo1->toPlainText().contains(QStringLiteral(" ms ausgeführt.\n3 Datensätze bearbeitet")))
        << f->Memo1->toPlainText().toStdString();
    EXPECT_EQ(f->StatusBar1->text().left(6), QStringLiteral("Zeit: "));

    // A failing statement: the error list in the pane, no box.
    const auto boxenVorher = dienste().boxen.size();
    Abfrage(f, QStringLiteral("SELECT * FROM gibtsnicht"), QStringLiteral("-- ALLE --"), 1);
    EXPECT_TRUE(f->Memo3->toPlainText().startsWith(QStringLiteral("Error ")));
    EXPECT_EQ(dienste().boxen.size(), boxenVorher);
    // A dropped table is quoted, never run as written.
    f->KnotenAblegen(QStringLiteral("teile\"; DROP TABLE teile; --"), true);
    // The drop only writes a statement into the editor. The count of 60 that follows shows that
    // the table survived a name carrying a quote and a second statement.
    EXPECT_TRUE(f->Memo2->toPlainText().startsWith(QStringLiteral("SELECT * FROM ")));
    Abfrage(f, QStringLiteral("SELECT COUNT(*) FROM teile"), QStringLiteral("-- ALLE --"), 1);
    EXPECT_TRUE(f->Memo1->toPlainText().contains(QStringLiteral("60")));
    // A dropped field goes in with blanks, not at the start.
    f->Memo2->setPlainText(QStringLiteral("SELECT"));
    // Setting the text leaves the cursor at the start, so it is moved to the end first. There the
    // field gets a blank on each side: SELECT becomes SELECT, blank, name, blank.
    f->Memo2->moveCursor(QTextCursor::End);
    f->KnotenAblegen(QStringLiteral("name"), false);
    EXPECT_EQ(f->Memo2->toPlainText(), QStringLiteral("SELECT name "));

    // Nothing written anywhere holds the password.
    QString protokoll;
    // The log need not exist; in that case the string stays empty.
    if (QFile::exists(ProgrammprotokollDatei())) TextDateiLesen(ProgrammprotokollDatei(), protokoll);
    EXPECT_FALSE(protokoll.contains(QStringLiteral("Geheim42")));
    for (const auto& b : dienste().boxen) EXPECT_FALSE(b.text.contains(QStringLiteral("Geheim42")));
}

TEST_P(ExplorerFrameTest, TableInformationRowsFilesAndIndexes) {
    TTestDatenbank db(GetParam());
    DURMEX_TESTDATENBANK_BEREIT(db);
    TADOExplorerFrame* f = Geoeffnet(db);
    // The same database name is used for the remarks file and for the information window, since
    // remarks are found by database and table name together.
    f->DatenbankName = QStringLiteral("werk");
    ASSERT_FALSE(HomeVerzeichnis().isEmpty());
    // A remarks file with more lines than fields.
    ASSERT_TRUE(BemWrite(BemName(QStringLiteral("werk"), QStringLiteral("teile")),
                         {QStringLiteral("Nummer"), QStringLiteral("it's"), QStringLiteral("Wert"),
                          QStringLiteral("zu viel")}));
    QWidget* fenster = TabellenInfoAnzeigen(f->Verbindung(), QStringLiteral("werk"),
                                            QStringLiteral("teile"), false);
    // The window is returned without an owner in this test, so the holder deletes it at the end.
    // Being declared after the database, it is destroyed before it.
    std::unique_ptr<QWidget> halter(fenster);
    EXPECT_EQ(fenster->windowTitle(), QStringLiteral("Struktur: teile"));
    auto* info = fenster->findChild<TTabellenInfoFrame*>();
    ASSERT_NE(info, nullptr);
    // The result table (a sort grid) of the frame.
    auto* grid = info->findChild<TStringAlignGrid*>();
    ASSERT_NE(grid, nullptr);
    // A heading and three fields. The fourth remark has no field to belong to and must not add a
    // row.
    ASSERT_EQ(grid->RowCount(), 4);
    EXPECT_EQ(grid->Cells(1, 0), QStringLiteral("Feldname"));
    // Cells takes the column first and then the row, so row 2 is the second field, name. Its
    // length of 20 comes from VARCHAR(20) in the table definition, and its remark is the second
    // line of the remarks file.
    EXPECT_EQ(grid->Cells(0, 2), QStringLiteral("2"));
    EXPECT_EQ(grid->Cells(1, 2).toLower(), QStringLiteral("name"));
    EXPECT_EQ(grid->Cells(2, 2), QStringLiteral("Char"));
    EXPECT_EQ(grid->Cells(3, 2), QStringLiteral("20"));
    EXPECT_EQ(grid->Cells(4, 2), QStringLiteral("21"));
    EXPECT_EQ(grid->Cells(5, 2), QStringLiteral("it's"));
    EXPECT_FALSE(info->ExportPanel->isVisibleTo(info));
    EXPECT_EQ(info->DBFileName->text(), QStringLiteral("werk-teile-Sätze: 60"));
    // The field-description file with the count of the moment.
    QStringList fbe;
    ASSERT_TRUE(TextDateiZeilenLesen(FbeName(QStringLiteral("teile")), fbe));
    // Using value instead of an index gives an empty string when the file is too short, so the
    // test fails on the comparison rather than on a bad access.
    EXPECT_EQ(fbe.value(3), QStringLiteral("Struktur von: werk-teile Sätze: 60"));
    EXPECT_TRUE(fbe.value(8).endsWith(QStringLiteral("  it's")));
    {
        // The changes go through the frame's own connection, and the block ends the query before
        // the information is rebuilt. The extra row makes the count 61, so a count kept from the
        // first build would be noticed.
        QSqlQuery q(f->Verbindung()->Datenbank());
        ASSERT_TRUE(q.exec(QStringLiteral("INSERT INTO teile VALUES (61, 'x', 1)")));
        ASSERT_TRUE(q.exec(QStringLiteral("CREATE INDEX teile_nr ON teile (nr)")));
    }
    info->Aufbauen();
    ASSERT_TRUE(TextDateiZeilenLesen(FbeName(QStringLiteral("teile")), fbe));
    EXPECT_EQ(fbe.value(3), QStringLiteral("Struktur von: werk-teile Sätze: 61"));
    info->IndizesAbfragen();
    EXPECT_TRUE(info->IndexMemo->toPlainText().startsWith(QStringLiteral("Liste der Indizees:")));
    // The index name is only required with SQLite; for ODBC the heading alone is checked.
    if (GetParam() == TTestMaschine::SQLite) {
        EXPECT_TRUE(info->IndexMemo->toPlainText().contains(QStringLiteral("teile_nr")));
    }
    // The call is a toggle: the first puts quotes around the field names, the second takes them
    // away again.
    info->KlammernSetzen();
    EXPECT_EQ(grid->Cells(1, 2), QStringLiteral("\"name\""));
    info->KlammernSetzen();
    EXPECT_EQ(grid->Cells(1, 2), QStringLiteral("name"));
}

TEST_P(ExplorerFrameTest, FindDialogsByCriteriaAndSound) {
    TTestDatenbank db(GetParam());
    DURMEX_TESTDATENBANK_BEREIT(db);
    TADOExplorerFrame* f = Geoeffnet(db);
    Abfrage(f, QStringLiteral("SELECT nr, name FROM teile ORDER BY nr"), QStringLiteral("-- ALLE --"), 2);
    auto* modell = qobject_cast<QSqlQueryModel*>(f->DBGrid1->model());
    ASSERT_NE(modell, nullptr);
    // A closed query is refused.
    QSqlQueryModel leer;
    EXPECT_EQ(QuerySuchen(&leer, f->DBGrid1), nullptr);
    ASSERT_FALSE(dienste().boxen.empty());
    EXPECT_EQ(dienste().boxen.back().text, QStringLiteral("Query ist nicht aktiv !"));

    TDBFindForm* d = QuerySuchen(modell, f->DBGrid1);
    ASSERT_NE(d, nullptr);
    // One row for each field of the query below the heading: row 1 is nr, row 2 is name. The
    // columns from 1 onwards hold the search texts.
    EXPECT_EQ(d->QueryGrid->RowCount(), 3);
    EXPECT_EQ(d->QueryGrid->Cells(1, 0), QStringLiteral("Suchstring I"));
    const auto zeile = [&] { return f->DBGrid1->currentIndex().row(); };
    // The hit is read from the grid's current row, and nr is column 0 of the query. Without a
    // current row this yields 0, which no record has, so a missing selection cannot look like a
    // hit.
    const auto nr = [&] { return modell->index(zeile(), 0).data().toInt(); };
    // One text: the whole value (KATE are the records 5, 10, ...).
    d->QueryGrid->setCells(1, 2, QStringLiteral("kate"));
    ASSERT_TRUE(d->Suchen(false));
    EXPECT_EQ(nr(), 5);
    // Two texts in one row are two criteria: OR needs one match.
    d->QueryGrid->setCells(2, 2, QStringLiteral("PUMP"));
    d->OderButton->setChecked(true);
    ASSERT_TRUE(d->Suchen(false));
    EXPECT_EQ(nr(), 4);
    // AND with "Weitersuchen": the next record matching all (nr contains 1, name contains E).
    d->TabelleLoeschen();
    d->UndButton->setChecked(true);
    d->QueryGrid->setCells(1, 1, QStringLiteral("1"));
    d->QueryGrid->setCells(1, 2, QStringLiteral("E"));
    ASSERT_TRUE(d->Suchen(false));
    EXPECT_EQ(nr(), 1);
    ASSERT_TRUE(d->Suchen(true));
    // After KETTE at record 1, the next number containing a 1 is 10, and KATE there contains an E.
    // Records 2 to 9 fail on the number alone.
    EXPECT_EQ(nr(), 10);
    // By sound: KETTE finds itself (record 1) and then KATE (record 5; both K300).
    d->TabelleLoeschen();
    d->UnscharfBox->setChecked(true);
    d->QueryGrid->setCells(1, 2, QStringLiteral("KETTE"));
    ASSERT_TRUE(d->Suchen(false));
    EXPECT_EQ(nr(), 1);
    ASSERT_TRUE(d->Suchen(true));
    // Continuing from record 1 passes Lager (L260), Welle (W400) and Pumpe (P510), whose codes
    // differ from K300.
    EXPECT_EQ(modell->index(zeile(), 1).data().toString(), QStringLiteral("KATE"));
    EXPECT_EQ(nr(), 5);
    // Nothing matching: the message line.
    d->UnscharfBox->setChecked(false);
    d->QueryGrid->setCells(1, 2, QStringLiteral("GIBTSNICHT"));
    // This replaces the text in the same cell, so the sound search's word is gone. The record
    // number is printed if something is found after all.
    EXPECT_FALSE(d->Suchen(false)) << nr();
    EXPECT_EQ(d->Label1->text(), QStringLiteral("Keine Übereinstimmung !"));
    d->TabelleLoeschen();
    // A search without any text is also refused with false, and only the message line tells it
    // from a search without a hit.
    EXPECT_FALSE(d->Suchen(false));
    EXPECT_EQ(d->Label1->text(), QStringLiteral("Keine Suchfelder eingegeben !"));
    d->close();
    // Lets the events that closing the dialog has queued run before the fixture takes the widgets
    // down.
    QApplication::processEvents();
}

TEST_P(ExplorerFrameTest, SampleFromAQueryOfTenNumbers) {
    TTestDatenbank db(GetParam());
    DURMEX_TESTDATENBANK_BEREIT(db);
    TADOExplorerFrame* f = Geoeffnet(db);
    // A single numeric column with ten records, 1.5 to 15, so choosing every field below still
    // gives exactly one sample.
    Abfrage(f, QStringLiteral("SELECT wert FROM teile WHERE nr <= 10"), QStringLiteral("-- ALLE --"), 2);
    TSchalterFrame* s = nullptr;
    auto* panel = new QWidget(eltern.get());
    SchalterFrameAnlegen(false, QStringLiteral("Abfrage"), f->DBGrid1, s, panel);
    const QString datei = ordner.filePath(QStringLiteral("stichprobe.txt"));
    // The four services stand in for the dialogs the sample export asks in turn; here every
    // offered field is chosen.
    FeldAuswahlDienst.installieren([](const QString&, const QStringList& felder, QStringList& gewaehlt) {
        gewaehlt = felder;
        return true;
    });
    AuswahlFrageDienst.installieren([](const QString&, const QStringList&, const QList<Word>&,
                                       Word) -> Word { return u'E'; });
    DateiverweisDialog.installieren([datei](bool, const QString&, const QString&, const QString&,
                                            const QString&, Integer) { return datei; });
    QStringList gefragteTexte;
    // Captures the local list by reference, which is fine only because the export runs within this
    // function while the list is alive.
    GrenzenEingabeDialog.installieren([&](QStringList& werte, const QStringList& texte, int) {
        gefragteTexte = texte;
        werte = {QStringLiteral("Werte"), QString(), QStringLiteral("h")};
        return true;
    });
    s->Stichprobe();
    EXPECT_EQ(gefragteTexte.value(0), QStringLiteral("Stichprobenkennzeichnung"));
    QStringList zeilen;
    ASSERT_TRUE(TextDateiZeilenLesen(datei, zeilen));
    EXPECT_EQ(zeilen.value(0), QStringLiteral("Werte"));
    // Description, comment, unit, the censoring line, then the ten values.
    EXPECT_EQ(zeilen.size(), 4 + 10) << zeilen.join(u'|').toStdString();
    EXPECT_EQ(zeilen.value(2), QStringLiteral("h"));
}

TEST_P(ExplorerFrameTest, LargeBlobsAndTextsShowTheirSizeOnly) {
    TTestDatenbank db(GetParam());
    DURMEX_TESTDATENBANK_BEREIT(db);
    TADOExplorerFrame* f = Geoeffnet(db);
    {
        QSqlQuery q(f->Verbindung()->Datenbank());
        ASSERT_TRUE(q.exec(QStringLiteral("CREATE TABLE gross (b BLOB, t TEXT)")));
        q.prepare(QStringLiteral("INSERT INTO gross VALUES (?, ?)"));
        // 4 << 20 is 4194304, the number expected in the grid's placeholder.
        q.addBindValue(QByteArray(4 << 20, 'x'));
        q.addBindValue(QString(5000, u'y'));
        ASSERT_TRUE(q.exec()) << q.lastError().text().toStdString();
    }
    Abfrage(f, QStringLiteral("SELECT b, t FROM gross"), QStringLiteral("-- ALLE --"), 2);
    ASSERT_NE(f->DBGrid1->model(), nullptr);
    // The cell's own text is the placeholder, in bytes for the blob and in characters for the
    // text, so the grid never has to lay out the contents.
    EXPECT_EQ(f->DBGrid1->model()->index(0, 0).data().toString(), QStringLiteral("(4194304 Bytes)"));
    EXPECT_EQ(f->DBGrid1->model()->index(0, 1).data().toString(), QStringLiteral("(5000 Zeichen)"));
    // The text output gives the blob blanks of its width.
    Abfrage(f, QStringLiteral("SELECT b, t FROM gross"), QStringLiteral("-- ALLE --"), 1);
    // Heading, rule and one record have to fit; printing either the blob or the 5000 characters
    // would go far beyond the limit.
    EXPECT_LT(f->Memo1->toPlainText().size(), 200);
}

TEST_P(ExplorerFrameTest, FilesThatAreNoDatabasesAreRefused) {
    if (GetParam() != TTestMaschine::SQLite) GTEST_SKIP() << "the files are the same for every engine";
    TADOExplorerFrame* f = Frame();
    const QString text = ordner.filePath(QStringLiteral("notiz.db"));
    // The ending promises a database but the contents are plain text, so the refusal must come
    // from the contents.
    ASSERT_TRUE(TextDateiSchreiben(text, QStringLiteral("kein SQLite")));
    f->DatenbankOeffnen(text);
    ASSERT_FALSE(dienste().boxen.empty());
    EXPECT_TRUE(dienste().boxen.back().text.contains(QStringLiteral("nicht unterstützt")));
    EXPECT_FALSE(f->Memo3->toPlainText().isEmpty());
    // After a refusal the frame holds no connection at all, so users of Verbindung have to expect
    // null.
    EXPECT_EQ(f->Verbindung(), nullptr);
    const auto boxen = dienste().boxen.size();
    f->DatenbankOeffnen(ordner.filePath(QStringLiteral("fehlt.db")));
    // A missing file adds no further box, unlike a file of the wrong kind.
    EXPECT_EQ(dienste().boxen.size(), boxen);
    // A real SQLite file opens.
    const QString datei = ordner.filePath(QStringLiteral("werk;x=y.sqlite"));
    Fuellen(QStringLiteral("Driver=QSQLITE;Database=\"") + datei + u'"');
    f->DatenbankOeffnen(datei);
    ASSERT_NE(f->Verbindung(), nullptr);
    EXPECT_TRUE(f->Verbindung()->Verbunden());
    // The file holds just the table made by Fuellen, so the tree has one top-level item.
    EXPECT_EQ(f->TreeView1->topLevelItemCount(), 1);
    EXPECT_EQ(f->DatenbankName, QStringLiteral("werk;x=y"));
    // "Verbindung konfigurieren": the connection editor's text is opened.
    AliasEditorDialog.installieren([datei](const QString&, QString& t) {
        t = QStringLiteral("Driver=QSQLITE;Database=\"") + datei + u'"';
        return true;
    });
    f->VerbindungKonfigurieren();
    ASSERT_NE(f->Verbindung(), nullptr);
    EXPECT_TRUE(f->Verbindung()->Verbunden());
    EXPECT_EQ(f->DatenbankName, QStringLiteral("werk;x=y"));
}

// Each test above runs once for every engine, and the name function makes the engine part of the
// test's name.
INSTANTIATE_TEST_SUITE_P(Maschinen, ExplorerFrameTest,
                         testing::Values(TTestMaschine::SQLite, TTestMaschine::ODBC),
                         TestMaschinenParameterName);

} // namespace
