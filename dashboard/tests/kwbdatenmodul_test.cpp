// The data module's row operations on the report database (SQLite): deleting a report with
// everything below it, cells saved and read back into a growing table, look-ups with bound
// values, identifiers for Oracle, memo columns and files, the transfer database, emptying.

#include "formatkopie.h"
#include "kwb_fixture.h"
#include "kwbtabellen.h"
#include "stichprobendienste.h"
#include "testtabelle.h"
#include "textcodec.h"

#include <QFileInfo>

namespace {

// Starts each case from a finished, empty report database and keeps its open connection in v. An
// ASSERT that fails in SetUp keeps the test body from running, so the cases use v without checking
// it.
class KWBZeilenTest : public KWBTest {
protected:
    void SetUp() override {
        KWBTest::SetUp();
        // Cell texts are read as numbers in the German format; the 2.5 expected in the cell test
        // depends on the decimal comma in its text.
        FormatKopieSetzen(DeutscheFormatEinstellungen());
        KWBStart();
        ASSERT_TRUE(KWBBereit);
        v = KWB();
        ASSERT_NE(v, nullptr);
    }
    // A report with positions; each position with two lines and two cells.
    void Report(const QString& report, const QStringList& positionen) {
        // The 0 leaves the number of the row to the database. Values travel as name and value
        // pairs, so a key with a quote such as r'1 needs no treatment by the caller.
        ASSERT_TRUE(
            KWBZeileEinfuegen(v, 0, QStringLiteral("KWB_REPORTE"), QStringLiteral("kwb_r_ident"),
                              {{QStringLiteral("kwb_r_kennung"), report}}, QStringLiteral("test")));
        for (const QString& p : positionen) {
            // The positions share one characteristic value, kw'1; the look-up test later moves and
            // deletes them by it.
            ASSERT_TRUE(KWBZeileEinfuegen(
                v, 0, QStringLiteral("KWB_REPORTPOSITIONEN"), QStringLiteral("kwb_rp_ident"),
                {{QStringLiteral("kwb_rp_kennung"), p},
                 {QStringLiteral("kwb_r_kennung"), report},
                 {QStringLiteral("kwb_kw_kennung"), QStringLiteral("kw'1")}},
                QStringLiteral("test")));
            // The counter is also the cell's column, giving the cells (0,0) and (1,0). A report
            // with two positions thus has four lines and four cells.
            for (int i = 0; i < 2; ++i) {
                ASSERT_TRUE(KWBZeileEinfuegen(
                    v, 0, QStringLiteral("KWB_REPORTZEILEN"), QStringLiteral("kwb_z_ident"),
                    {{QStringLiteral("kwb_z_kennung"), QStringLiteral("z")},
                     {QStringLiteral("kwb_rp_kennung"), p}},
                    QStringLiteral("test")));
                ASSERT_TRUE(KWBZeileEinfuegen(
                    v, 0, QStringLiteral("KWB_REPORTZELLEN"), QStringLiteral("kwb_c_ident"),
                    {{QStringLiteral("kwb_c_kennung"), QStringLiteral("g")},
                     {QStringLiteral("kwb_rp_kennung"), p},
                     {QStringLiteral("kwb_c_col"), i},
                     {QStringLiteral("kwb_c_row"), 0}},
                    QStringLiteral("test")));
            }
        }
    }
    void Kennwert(const QString& code, double soll) {
        // The defaults fill the columns a row needs, and the pairs for this case are appended to
        // them. The description holds a CR LF so that splitting it into lines can be tested.
        QList<QPair<QString, QVariant>> werte = KWBKennwertVorgaben(45000.5);
        werte << QPair<QString, QVariant>{QStringLiteral("kwb_kw_kennung"), code}
              << QPair<QString, QVariant>{QStringLiteral("kwb_kw_bezeichnung"),
                                          QStringLiteral("Bez ") + code}
              << QPair<QString, QVariant>{QStringLiteral("kwb_kw_beschreibung"),
                                          QStringLiteral("Zeile 1\r\nZeile 2")}
              << QPair<QString, QVariant>{QStringLiteral("kwb_kw_sollwert"), soll};
        ASSERT_TRUE(KWBZeileEinfuegen(v, 0, QStringLiteral("KWB_KENNWERTE"),
                                      QStringLiteral("kwb_kw_ident"), werte,
                                      QStringLiteral("test")));
    }
    // Borrowed from the alias look-up in SetUp; the fixture does not delete it.
    TVerbindung* v = nullptr;
};

// Before the deletion there are three positions with six lines and six cells. Removing r'1 takes
// p1 and p2 with four of each, so the two left of each must belong to p3.
TEST_F(KWBZeilenTest, DeletingAReportRemovesItsPositionsLinesAndCellsOnly) {
    ASSERT_NO_FATAL_FAILURE(
        Report(QStringLiteral("r'1"), {QStringLiteral("p1"), QStringLiteral("p2")}));
    ASSERT_NO_FATAL_FAILURE(Report(QStringLiteral("r2"), {QStringLiteral("p3")}));
    EXPECT_EQ(KWBReportPositionen(v, QStringLiteral("r'1")),
              (QStringList{QStringLiteral("p1"), QStringLiteral("p2")}));
    // An empty report name lifts the restriction and returns the positions of both reports.
    EXPECT_EQ(KWBReportPositionen(v, QString()).size(), 3);
    ASSERT_TRUE(KWBReportLoeschen(v, QStringLiteral("r'1")));
    EXPECT_EQ(Anzahl(v, KWB_REPORTE), 1);
    EXPECT_EQ(KWBReportPositionen(v, QString()), QStringList{QStringLiteral("p3")});
    EXPECT_EQ(Anzahl(v, KWB_REPORTZEILEN), 2);
    EXPECT_EQ(Anzahl(v, KWB_REPORTZELLEN), 2);
    // The status line has to be empty again once the deletion is over.
    EXPECT_EQ(StatusZeilenText, QString());
}

// Checks the round trip of a table through the cell rows, then the size of the target table when
// stored cells lie outside it, when nothing is found, and when saving fails.
TEST_F(KWBZeilenTest, CellsAreSavedAndReadBackIntoAGrowingTable) {
    TTabelle ergebnis({{QStringLiteral("Kopf"), QStringLiteral("Wert")},
                       {QStringLiteral("a"), QStringLiteral("2,5")},
                       {QStringLiteral("b"), QStringLiteral("kein")}});
    ASSERT_TRUE(KWBGridWerteSpeichern(v, 0, ergebnis, QStringLiteral("tab"), QStringLiteral("p1")));
    QSqlQuery q(v->Datenbank());
    // Sorting by row and then column gives a fixed order: Kopf, Wert, a, 2,5, b, kein. The fourth
    // value is therefore the 2.5 in row 1, column 1.
    ASSERT_TRUE(q.exec(QStringLiteral("SELECT kwb_c_col, kwb_c_row, kwb_c_zahl FROM "
                                      "KWB_REPORTZELLEN ORDER BY kwb_c_row, kwb_c_col")));
    QList<double> zahlen;
    while (q.next())
        zahlen << q.value(2).toDouble();
    // Row 0, column 0 and texts that are no number count 1.
    EXPECT_EQ(zahlen, (QList<double>{1, 1, 1, 2.5, 1, 1}));

    TTabelle zurueck;
    // The target starts without content, so its size comes from the stored cells alone and must
    // match the original.
    ASSERT_TRUE(ReportPositionToGrid(v, zurueck, QStringLiteral("tab"), QStringLiteral("p1")));
    EXPECT_EQ(zurueck.zeilen, ergebnis.zeilen);

    // A cell at row 5 in a table of one row: it grows to six rows.
    ASSERT_TRUE(KWBZeileEinfuegen(v, 0, QStringLiteral("KWB_REPORTZELLEN"),
                                  QStringLiteral("kwb_c_ident"),
                                  {{QStringLiteral("kwb_c_kennung"), QStringLiteral("einzeln")},
                                   {QStringLiteral("kwb_rp_kennung"), QStringLiteral("p1")},
                                   {QStringLiteral("kwb_c_col"), 1},
                                   {QStringLiteral("kwb_c_row"), 5},
                                   {QStringLiteral("kwb_c_wert"), QStringLiteral("x")}},
                                  QStringLiteral("test")));
    TTabelle eine({{QStringLiteral("alt"), QStringLiteral("alt")}});
    ASSERT_TRUE(ReportPositionToGrid(v, eine, QStringLiteral("einzeln"), QStringLiteral("p1")));
    // Rows count from 0, so row 5 needs six of them. The width stays at two, because column 1
    // already exists. Zelle takes the column first and the row second.
    EXPECT_EQ(eine.RowCount(), 6);
    EXPECT_EQ(eine.ColCount(), 2);
    EXPECT_EQ(eine.Zelle(1, 5), QStringLiteral("x"));
    EXPECT_FALSE(ReportPositionToGrid(v, eine, QStringLiteral("fehlt"), QStringLiteral("p1")));
    // When no cell is found the table shrinks back to one row, so the six rows of the previous
    // read are not mistaken for a result.
    EXPECT_EQ(eine.RowCount(), 1);

    // An empty name is stored as "Leer"; a failure switches saving off for the run.
    TTabelle klein({{QStringLiteral("1")}});
    ASSERT_TRUE(KWBGridWerteSpeichern(v, 0, klein, QString(), QStringLiteral("p2")));
    EXPECT_TRUE(ReportPositionToGrid(v, eine, QStringLiteral("Leer"), QStringLiteral("p2")));
    // Removing the table makes the next save fail. The switch it sets is a global, and Aufraeumen
    // resets it, or the following cases could not save cells.
    ASSERT_NO_FATAL_FAILURE(Ausfuehren(v, {QStringLiteral("DROP TABLE KWB_REPORTZELLEN")}));
    EXPECT_FALSE(KWBGridWerteSpeichern(v, 0, klein, QString(), QStringLiteral("p2")));
    EXPECT_TRUE(KWBZellenSpeichernAus);
    EXPECT_FALSE(dienste.boxen.empty());
}

// Mode 0 gives 0 and leaves numbering to the database; mode 1 takes the highest number plus one.
// The Oracle statement is checked as text, and the arithmetic runs on SQLite.
TEST_F(KWBZeilenTest, OracleNumbersRowsItselfAndOtherKindsLeaveItToTheDatabase) {
    const TVerbindung oracle(QStringLiteral("Provider=OraOLEDB.Oracle;Data Source=x"));
    EXPECT_EQ(
        KWBAutoIdentSQL(&oracle, QStringLiteral("KWB_REPORTZELLEN"), QStringLiteral("kwb_c_ident")),
        QStringLiteral("SELECT MAX(\"kwb_c_ident\") FROM \"KWB_REPORTZELLEN\""));
    EXPECT_EQ(KWBAutoIdent(v, 0, QStringLiteral("KWB_REPORTE"), QStringLiteral("kwb_r_ident")), 0);
    // The maximum + 1 on the real table (1 while it is empty, 1 when the query fails).
    EXPECT_EQ(KWBAutoIdent(v, 1, QStringLiteral("KWB_REPORTE"), QStringLiteral("kwb_r_ident")), 1);
    ASSERT_NO_FATAL_FAILURE(Ausfuehren(
        v,
        {QStringLiteral("INSERT INTO KWB_REPORTE (kwb_r_ident, kwb_r_kennung) VALUES (41, 'a')")}));
    // The highest number is 41, so the next is 42. Asking does not reserve it: the insert below
    // works it out again and gets the same 42.
    EXPECT_EQ(KWBAutoIdent(v, 1, QStringLiteral("KWB_REPORTE"), QStringLiteral("kwb_r_ident")), 42);
    EXPECT_EQ(KWBAutoIdent(v, 1, QStringLiteral("FEHLT"), QStringLiteral("x")), 1);
    ASSERT_TRUE(KWBZeileEinfuegen(
        v, 1, QStringLiteral("KWB_REPORTE"), QStringLiteral("kwb_r_ident"),
        {{QStringLiteral("kwb_r_kennung"), QStringLiteral("b")}}, QStringLiteral("test")));
    QSqlQuery q(v->Datenbank());
    ASSERT_TRUE(
        q.exec(QStringLiteral("SELECT kwb_r_ident FROM KWB_REPORTE WHERE kwb_r_kennung = 'b'")) &&
        q.next());
    EXPECT_EQ(q.value(0).toInt(), 42);
}

// Follows one characteristic value through the look-ups, then through the positions that refer to
// it, and finally asks again with its table gone. The quote in kw'1 runs through the whole case.
TEST_F(KWBZeilenTest, LookUpsAndPositionsOfACharacteristicValue) {
    ASSERT_NO_FATAL_FAILURE(Kennwert(QStringLiteral("kw'1"), 7.25));
    EXPECT_EQ(KWBezeichnungAbfragen(v, QStringLiteral("kw'1")), QStringLiteral("Bez kw'1"));
    // The text is compared as a plain value, so its quotes and its OR have no effect; no code
    // equals it and the answer is empty.
    EXPECT_EQ(KWBezeichnungAbfragen(v, QStringLiteral("' OR '1'='1")), QString());
    // The CR LF in the stored description becomes the border between two list entries.
    EXPECT_EQ(KWBeschreibungAbfragen(v, QStringLiteral("kw'1")),
              (QStringList{QStringLiteral("Zeile 1"), QStringLiteral("Zeile 2")}));
    EXPECT_DOUBLE_EQ(double(KWSollwert(v, QStringLiteral("kw'1"))), 7.25);
    // An unknown code gives 0, the same answer as the failed query at the end of this case.
    EXPECT_DOUBLE_EQ(double(KWSollwert(v, QStringLiteral("fehlt"))), 0.0);
    // With 0 as the last argument, outer blanks and case are ignored. With 1 the search succeeds
    // even for a code that does not exist, and with 99 it gives false for that same code.
    EXPECT_TRUE(KWB_KennwertSuchen(v, QStringLiteral("  KW'1 "), 0));
    EXPECT_TRUE(KWB_KennwertSuchen(v, QStringLiteral("fehlt"), 1));
    EXPECT_FALSE(KWB_KennwertSuchen(v, QStringLiteral("fehlt"), 99));
    ASSERT_TRUE(SelectAllKW(v, false));
    EXPECT_TRUE(SuchQueryAbfrage(v, QStringLiteral("KWB_KENNWERTE"), QStringLiteral("kwb_kw_aktiv"),
                                 false));

    // No position exists yet; the value alone does not count. Report then creates two positions
    // that carry it.
    EXPECT_FALSE(KWBPositionZUKennwertVorhanden(v, QStringLiteral("kw'1")));
    ASSERT_NO_FATAL_FAILURE(
        Report(QStringLiteral("r1"), {QStringLiteral("p1"), QStringLiteral("p2")}));
    EXPECT_TRUE(KWBPositionZUKennwertVorhanden(v, QStringLiteral("kw'1")));
    // The first call moves both positions to kw2. The second finds none left under the old code
    // and returns false, so the result tells whether rows were changed.
    EXPECT_TRUE(KWBPositionZUKennwertUpdate(v, QStringLiteral("kw'1"), QStringLiteral("kw2")));
    EXPECT_FALSE(KWBPositionZUKennwertUpdate(v, QStringLiteral("kw'1"), QStringLiteral("kw3")));
    EXPECT_TRUE(KWBPositionZUKennwertLoeschen(v, QStringLiteral("kw2")));
    EXPECT_FALSE(KWBPositionZUKennwertVorhanden(v, QStringLiteral("kw2")));

    // A missing table: the neutral answers and the statement in the protocol.
    ASSERT_NO_FATAL_FAILURE(Ausfuehren(v, {QStringLiteral("DROP TABLE KWB_KENNWERTE")}));
    // A failed query gives this fixed text, unlike a code that is not found, which gave an empty
    // string above.
    EXPECT_EQ(KWBezeichnungAbfragen(v, QStringLiteral("kw'1")),
              QStringLiteral("Unbekannter Kennwert"));
    EXPECT_DOUBLE_EQ(double(KWSollwert(v, QStringLiteral("kw'1"))), 0.0);
}

// Sends a text with an umlaut and two lines from a file into the memo column and out to another
// file, then tries a missing source and a missing target folder.
TEST_F(KWBZeilenTest, MemoColumnsFromAndToFiles) {
    ASSERT_NO_FATAL_FAILURE(Kennwert(QStringLiteral("k1"), 0));
    const QString ein = ordner.filePath(QStringLiteral("ein.txt")),
                  aus = ordner.filePath(QStringLiteral("aus.txt"));
    ASSERT_TRUE(TextDateiZeilenSchreiben(
        ein, {QStringLiteral("Gültig ab 1.1."), QStringLiteral("Zweite Zeile")}));
    const QString feld = QStringLiteral("kwb_kw_gueltig"),
                  schluessel = QStringLiteral("kwb_kw_kennung");
    ASSERT_TRUE(DBMemoAusDateiLesen(v, ein, QStringLiteral("KWB_KENNWERTE"), feld, schluessel,
                                    QStringLiteral("k1")));
    ASSERT_TRUE(DBMemoInDateiSchreiben(v, aus, QStringLiteral("KWB_KENNWERTE"), feld, schluessel,
                                       QStringLiteral("k1")));
    // The files are opened without the text flag, so Qt does not convert line ends and the
    // comparison covers encoding and line ends byte by byte.
    QFile a(ein), b(aus);
    ASSERT_TRUE(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
    EXPECT_EQ(b.readAll(), a.readAll());

    EXPECT_FALSE(DBMemoAusDateiLesen(v, ordner.filePath(QStringLiteral("fehlt.txt")),
                                     QStringLiteral("KWB_KENNWERTE"), feld, schluessel,
                                     QStringLiteral("k1")));
    EXPECT_TRUE(DiagnoseText.endsWith(QStringLiteral("fehlt.txt existiert nicht!")));
    // The folder kein does not exist, so the target file cannot be created. The diagnosis then
    // ends with the name of the column, not of the file.
    EXPECT_FALSE(DBMemoInDateiSchreiben(v, ordner.filePath(QStringLiteral("kein/ordner.txt")),
                                        QStringLiteral("KWB_KENNWERTE"), feld, schluessel,
                                        QStringLiteral("k1")));
    EXPECT_TRUE(DiagnoseText.endsWith(QStringLiteral("|kwb_kw_gueltig")));
    EXPECT_TRUE(DBMemoAusListeLesen(v, {QStringLiteral("a"), QStringLiteral("b")},
                                    QStringLiteral("KWB_KENNWERTE"), feld, schluessel,
                                    QStringLiteral("k1")));
}

TEST_F(KWBZeilenTest, TheTransferDatabaseIsAnSqliteFileWithoutLogin) {
    // The module object has to exist first, because the choice stores its path and its connection
    // in kwb_DataModule.
    ASSERT_TRUE(KWBDatenmodulAnlegen());
    QStringList titel;
    QString antwort;
    // The answer is captured by reference, so the case changes what the dialog returns by
    // assigning antwort between calls. It is still empty at the first call, which counts as
    // cancelled.
    DateiverweisDialog.installieren([&](bool, const QString& t, const QString& filter,
                                        const QString&, const QString&, Integer) {
        titel << t;
        EXPECT_EQ(filter, TransferDateiFilter());
        return antwort;
    });
    EXPECT_FALSE(TransferDatenbankAuswahl(true)) << "cancelled";
    antwort = ordner.filePath(QStringLiteral("kein.sqlite"));
    // The extension fits but the content lacks the SQLite header. The file must not be empty,
    // since SQLite would accept that as a new database.
    ASSERT_TRUE(TextDateiSchreiben(antwort, QString(3000, u'x')));
    EXPECT_FALSE(TransferDatenbankAuswahl(true)) << "no database";
    EXPECT_FALSE(dienste.boxen.empty());
    antwort = KWBAliasDatei();
    ASSERT_TRUE(TransferDatenbankAuswahl(false));
    // ImportQuelle receives the chosen path for an export too; the flag changes the title, as the
    // list below shows.
    EXPECT_EQ(kwb_DataModule->ImportQuelle, antwort);
    ASSERT_TRUE(kwb_DataModule->ExportVerbindung);
    EXPECT_TRUE(kwb_DataModule->ExportVerbindung->Verbunden());
    EXPECT_FALSE(kwb_DataModule->ExportVerbindung->ConnectionString.contains(
        QStringLiteral("Password"), Qt::CaseInsensitive));
    // Three entries for three calls: the cancelled and the rejected choice asked for an import,
    // the successful one for an export.
    EXPECT_EQ(titel, (QStringList{QStringLiteral("KWB-Datenbank auswählen für Import"),
                                  QStringLiteral("KWB-Datenbank auswählen für Import"),
                                  QStringLiteral("KWB-Datenbank auswählen für Export")}));
}

TEST_F(KWBZeilenTest, DeletingAllReportsAsksTwiceAndKeepsTheValues) {
    ASSERT_NO_FATAL_FAILURE(Kennwert(QStringLiteral("k1"), 0));
    ASSERT_NO_FATAL_FAILURE(Report(QStringLiteral("r1"), {QStringLiteral("p1")}));
    // The answers are used in order. Yes followed by No must stop before anything is deleted, so
    // the report is still counted.
    dienste.antworten = {MeldungsErgebnis::Ja, MeldungsErgebnis::Nein};
    EXPECT_FALSE(KWB_Reporte_loeschen());
    EXPECT_EQ(Anzahl(v, KWB_REPORTE), 1);
    dienste.antworten = {MeldungsErgebnis::Ja, MeldungsErgebnis::Ja};
    EXPECT_TRUE(KWB_Reporte_loeschen());
    // Anzahl gives 0 for an empty table and -1 for a missing one, so this shows that the four
    // tables were emptied and not dropped.
    for (const char* t : {KWB_REPORTE, KWB_REPORTPOSITIONEN, KWB_REPORTZEILEN, KWB_REPORTZELLEN})
        EXPECT_EQ(Anzahl(v, t), 0) << t;
    EXPECT_EQ(Anzahl(v, KWB_KENNWERTE), 1);
    EXPECT_EQ(dienste.boxen.back().text,
              QStringLiteral("Alle in KWB gespeicherten Reporte wurden gelöscht!"));
    // A table that cannot be emptied: false and the two error boxes.
    const size_t vorher = dienste.boxen.size();
    // The table FEHLT does not exist, so emptying it fails; the number of boxes is noted before to
    // show that the failure was reported.
    EXPECT_FALSE(TabelleLeeren(KWBAliasName(), QStringLiteral("FEHLT"), true));
    EXPECT_GE(dienste.boxen.size(), vorher + 1);
    EXPECT_TRUE(
        dienste.boxen.back().text.startsWith(QStringLiteral("Fehler kann auf defekte Datenbank")));
}

} // namespace
