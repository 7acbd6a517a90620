// Copying tables and query results between databases: the statements, the checks of the
// settings, and the copies on the real engines (also across them). SQL Server targets are run
// as the SQLite ODBC source named as SQL Server, so their statements are recorded and run.

#include "adobatchmove.h"
#include "aliasmaschinen.h"
#include "feldtypen.h"
#include "katalog.h"
#include "rechenstatus.h"
#include "sqlnamen.h"

#include <QSqlError>
#include <QSqlQuery>

namespace {

// Shared helpers for the copy tests. A typical test registers aliases, fills a source table with
// Quelle, binds two datasets to a TADOBatchMove and then checks its counters, its recorded
// statements and the rows that arrived.
class BatchMoveTest : public AliasMaschinenTest {
protected:
    void TearDown() override {
        // The status is reset before the base class tears down, so that what a failed run left
        // there does not carry over into the next test.
        StatusZuruecksetzen();
        AliasMaschinenTest::TearDown();
    }

    // The alias on the test database, opened; null (the failure reported) otherwise.
    static TVerbindung* Alias(const QString& name, const QString& text) {
        // ADD_FAILURE is used because the ASSERT macros return without a value and so cannot stand
        // in a function that returns a pointer. Callers have to check for null themselves.
        if (!AliasRegistrieren(name, text)) {
            ADD_FAILURE() << "not registered: " << name.toStdString();
            return nullptr;
        }
        TVerbindung* v = ADOAliasVerbindung(name);
        if (!ADOVerbindungOeffnen(v, name, false)) {
            ADD_FAILURE() << DiagnoseText.toStdString();
            return nullptr;
        }
        return v;
    }

    // Runs the statements; `%T` stands for the quoted name of the table `t`, `%S` for `s`.
    static void Ausfuehren(TVerbindung* v, const QStringList& befehle) {
        QSqlQuery q(v->Datenbank());
        // The loop takes a copy of each statement because the placeholders are replaced in place.
        // The replacement is plain text and also reaches into literals, so a statement must not
        // contain %T or %S for any other purpose.
        for (QString b : befehle) {
            b.replace(QStringLiteral("%T"), NameSQL(v, QStringLiteral("t")));
            b.replace(QStringLiteral("%S"), NameSQL(v, QStringLiteral("s")));
            // A failed ASSERT leaves only this helper. The calling test goes on, so later failures
            // there may merely follow from this one.
            ASSERT_TRUE(q.exec(b)) << b.toStdString() << ": " << q.lastError().text().toStdString();
        }
    }

    static int Anzahl(TVerbindung* v, const QString& tabelle) {
        QSqlQuery q(v->Datenbank());
        // A missing table gives -1 and an empty one 0, which lets a test tell "never created" from
        // "created but not filled".
        if (!q.exec(QStringLiteral("SELECT COUNT(*) FROM ") + NameSQL(v, tabelle)) || !q.next()) return -1;
        return q.value(0).toInt();
    }

    // A source table "s" of `n` rows (id, name) on the connection.
    static void Quelle(TVerbindung* v, int n) {
        // The name column gets the engine's own text type of length 20, so the same helper works
        // on each engine under test.
        const QString text = SQLFeldTypVonTyp(ADOVerbindungsTyp(v), ftString, 20);
        Ausfuehren(v, {QStringLiteral("CREATE TABLE %S (id INTEGER, name %1)").arg(text)});
        QSqlQuery q(v->Datenbank());
        // One transaction spans all the inserts. Without it many engines would commit each row on
        // its own, which is slow for the test with 1000 rows.
        ASSERT_TRUE(v->Datenbank().transaction());
        q.prepare(QStringLiteral("INSERT INTO ") + NameSQL(v, QStringLiteral("s")) + QStringLiteral(" VALUES (?, ?)"));
        // The prepared statement is run again for each row, with the values bound in column order.
        // The rows are predictable: id 4 has the name "Zeile 4", which the single-record test
        // relies on.
        for (int i = 1; i <= n; ++i) {
            q.addBindValue(i);
            q.addBindValue(QStringLiteral("Zeile %1").arg(i));
            ASSERT_TRUE(q.exec()) << q.lastError().text().toStdString();
        }
        ASSERT_TRUE(v->Datenbank().commit());
    }

    // A dataset on the connection: a table's name or a query's one line.
    static void Setzen(TDatenmenge& d, TVerbindung* v, const QString& text) {
        d.Connection = v;
        // Only the table kind takes the text as a name; each other kind gets it as a one-line SQL
        // text.
        if (d.Art == TDatenmengenArt::Tabelle)
            d.TableName = text;
        else
            d.SQL = QStringList{text};
    }
    // The batch component from the source to the target in the mode.
    static void Einrichten(TADOBatchMove& b, TDatenmenge& quelle, TDatenmenge& ziel, TADOBatchMode modus) {
        // SourceZuweisung derives the source mode from the kind of the dataset. The component
        // holds pointers to both datasets, so they have to outlive its runs; the tests declare
        // them before it.
        b.SourceZuweisung(&quelle);
        b.Destination = &ziel;
        b.Mode = modus;
    }

    static bool Enthaelt(const QStringList& anweisungen, const QString& teil) {
        // The search ignores case, so "drop table" also finds a statement written as "DROP TABLE".
        for (const QString& a : anweisungen)
            if (a.contains(teil, Qt::CaseInsensitive)) return true;
        return false;
    }
};

TEST(BatchMoveTexte, StatementsAndCopyableColumns) {
    // The additional columns go in behind the first regular one: a and b with the extra z give the
    // order a, z, b. The last entry closes the parenthesis instead of ending in a comma.
    EXPECT_EQ(BatchTabellenText(QStringLiteral("t"), {QStringLiteral("a X"), QStringLiteral("b Y")},
                                {QStringLiteral("z Z")}),
              (QStringList{QStringLiteral("create table t ( "), QStringLiteral("a X , "),
                           QStringLiteral("z Z , "), QStringLiteral("b Y ) ")}));
    TVerbindung lite(QStringLiteral("Driver=QSQLITE;Database=x"));
    EXPECT_EQ(BatchIndexText(&lite, QStringLiteral("T1"), QStringLiteral("KXV_PR_INDEX")),
              QStringLiteral("CREATE UNIQUE INDEX \"T1_KXV_IDX\" ON \"T1\"(\"KXV_PR_INDEX\")"));
    // Names with quotes, ";" and blanks are quoted, never pasted.
    EXPECT_EQ(BatchEinfuegeText(&lite, QStringLiteral("Ziel \"1\"; x"), {QStringLiteral("Maß"), QStringLiteral("Mass")}),
              QStringLiteral("INSERT INTO \"Ziel \"\"1\"\"; x\" (\"Maß\",\"Mass\") VALUES (:p1,:p2) "));
    // The user's query stays as it is, "SET", "OFFSET" and "FROMDATE" included.
    const QString sql = QStringLiteral("SELECT FROMDATE, 'RESET ' AS r FROM s\nORDER BY id\nLIMIT 3 OFFSET 2;");
    // With false as the last argument the target exists already: the query is put behind INSERT
    // INTO unchanged, its closing semicolon included.
    EXPECT_EQ(BatchMengenText(ctSQLite, QStringLiteral("\"t\""), sql, false), QStringLiteral("INSERT INTO \"t\"\n") + sql);
    // With true the statement creates the table. SQL Server and Access wrap the query in
    // parentheses, where a semicolon would be a syntax error, so it is cut off. Oracle gets CREATE
    // TABLE AS, also without it.
    const QString ohne = sql.chopped(1);
    EXPECT_EQ(BatchMengenText(ctMSSqlServer, QStringLiteral("[t]"), sql, true),
              QStringLiteral("SELECT * INTO [t] FROM (\n") + ohne + QStringLiteral("\n) q"));
    EXPECT_EQ(BatchMengenText(ctMSAccess, QStringLiteral("[t]"), sql, true),
              QStringLiteral("SELECT * INTO [t] FROM (\n") + ohne + QStringLiteral("\n) q"));
    EXPECT_EQ(BatchMengenText(ctOracle, QStringLiteral("\"t\""), sql, true),
              QStringLiteral("CREATE TABLE \"t\" AS\n") + ohne);

    // Letter case does not matter, and "TimeStamp" within a longer name is enough to exclude a
    // column. The underscore in "Time_Stamp" already makes it an ordinary, copyable name, and an
    // empty name counts as copyable too.
    const struct {
        const char* name;
        bool kopierbar;
    } faelle[] = {{"upsize_ts", false},     {"UPSIZE_TS", false},   {"SSMA_TimeStamp", false},
                  {"LastTimeStamp", false}, {"timestamp", false},   {"Zeitstempel", true},
                  {"Time_Stamp", true},     {"ssma", true},         {"", true}};
    for (const auto& f : faelle) EXPECT_EQ(FeldKopierbar(QString::fromUtf8(f.name)), f.kopierbar) << f.name;

    TADOBatchMove b;
    // ExportEnde counts its own calls, so asking has a side effect. With a count of 3 it answers
    // false three times and true on the fourth call, which fits a loop that asks once before each
    // record.
    b.ExportCount = 3;
    EXPECT_FALSE(b.ExportEnde());
    EXPECT_FALSE(b.ExportEnde());
    EXPECT_FALSE(b.ExportEnde());
    EXPECT_TRUE(b.ExportEnde());
}

TEST(BatchMoveTexte, SourceSettersClearEachOther) {
    TADOBatchMove b;
    TDatenmenge tabelle(TDatenmengenArt::Tabelle), abfrage(TDatenmengenArt::Abfrage), andere(TDatenmengenArt::Datenmenge);
    b.SourceZuweisung(&tabelle);
    EXPECT_EQ(b.SourceMode, dsTable);
    b.SourceZuweisung(&abfrage);
    EXPECT_EQ(b.SourceMode, dsQuery);
    EXPECT_EQ(b.SourceTable(), nullptr);
    // A dataset that is neither table nor query is not taken as a source: the query assigned
    // before stays in place.
    b.SourceZuweisung(&andere);
    EXPECT_EQ(b.SourceQuery(), &abfrage);
    // Setting a table clears the query, so at most one of the two is the source at a time.
    b.SetSourceTable(&tabelle);
    EXPECT_EQ(b.SourceQuery(), nullptr);
}

using BatchVorgabenTest = BatchMoveTest;

// The fixture's second name gives this test a suite of its own in the results. The settings are
// completed step by step, and each step moves the check on to the next complaint.
TEST_F(BatchVorgabenTest, ProblemsAreListedInOneBoxAndValidSettingsBindTheWorkingDatasets) {
    TADOBatchMove b;
    EXPECT_FALSE(b.BatchVorgabenOK());
    ASSERT_EQ(dienste.boxen.size(), 1u);
    EXPECT_EQ(dienste.boxen[0].text, QStringLiteral("Importvorgaben ungültig\r\nKein Quellalias zugewiesen"));
    EXPECT_EQ(dienste.boxen[0].typ, MeldungsTyp::Fehler);
    QStringList memo;
    // With a memo attached, the last entry holds just the problems, without the heading line that
    // the box shows.
    b.ProtokollMemo = &memo;
    b.SourceAlias = QStringLiteral("quelle");
    EXPECT_FALSE(b.BatchVorgabenOK());
    EXPECT_EQ(memo.last(), QStringLiteral("Kein Zielalias zugewiesen"));
    b.DestAlias = QStringLiteral("ziel");
    // Both aliases are named now, but neither is registered. The source is checked first and the
    // check stops there, so the target is not mentioned yet.
    EXPECT_FALSE(b.BatchVorgabenOK());
    EXPECT_EQ(memo.last(), QStringLiteral("Quellalias quelle ist ungültig"));

    TTestDatenbank db(TTestMaschine::SQLite);
    DURMEX_TESTDATENBANK_BEREIT(db);
    // Only the source alias becomes valid, which moves the complaint to the target alias.
    ASSERT_NE(Alias(QStringLiteral("quelle"), db.VerbindungsText), nullptr);
    EXPECT_FALSE(b.BatchVorgabenOK());
    EXPECT_EQ(memo.last(), QStringLiteral("Zielalias ziel ist ungültig"));
    // Alias names are compared without regard to case, so "QUELLE" is the registered alias and
    // source and target count as identical. Once both aliases are valid, the missing settings are
    // collected and reported together, one per line.
    b.DestAlias = QStringLiteral("QUELLE");
    EXPECT_FALSE(b.BatchVorgabenOK());
    EXPECT_TRUE(b.BatchAliasIdentisch);
    EXPECT_EQ(memo.last(), QStringLiteral("Kein Identfeld zugewiesen\r\nKeine Quelltabelle zugewiesen\r\n"
                                          "Keine Zieltabelle zugewiesen"));
    b.ImportIdentFeld = QStringLiteral("id");
    b.SourceTableName = QStringLiteral("s");
    b.DestTableName = QStringLiteral("t");
    // The check looks at the settings alone: neither table exists at this point, yet it succeeds
    // and binds ZielTable to the alias's connection. A missing table shows only when its fields
    // are queried.
    EXPECT_TRUE(b.BatchVorgabenOK());
    EXPECT_EQ(b.ZielTable.TableName, QStringLiteral("t"));
    EXPECT_EQ(b.ZielTable.Connection, ADOAliasVerbindung(QStringLiteral("quelle")));
    EXPECT_FALSE(b.SourceFelderAbfragen());
    EXPECT_EQ(dienste.boxen.back().text, QStringLiteral("Fehler beim Öffnen der Importtabelle\r\n"
                                                        "Tabellenfelder können nicht abgefragt werden"));
    // Creating the source table is all that was needed for its fields to be read. The target "t"
    // is still missing, so the query of its fields keeps failing.
    Quelle(ADOAliasVerbindung(QStringLiteral("quelle")), 2);
    EXPECT_TRUE(b.SourceFelderAbfragen());
    EXPECT_EQ(b.qquelle.FeldNamen(), (QStringList{QStringLiteral("id"), QStringLiteral("name")}));
    EXPECT_FALSE(b.DestFelderAbfragen());
}


using BatchKopieTest = BatchMoveTest;

// Null stays null on the insert path and on the dataset path, "Maß" and "Mass" keep their own
// columns, time-stamp columns are never written, and a record the target refuses is listed
// while the run goes on.
TEST_F(BatchKopieTest, RecordPathKeepsNullsAndColumnsApart) {
    TTestDatenbank qdb(TTestMaschine::SQLite), zdb(TTestMaschine::SQLite);
    DURMEX_TESTDATENBANK_BEREIT(qdb);
    TVerbindung* vq = Alias(QStringLiteral("quelle"), qdb.VerbindungsText);
    TVerbindung* vz = Alias(QStringLiteral("ziel"), zdb.VerbindungsText);
    ASSERT_TRUE(vq && vz);
    // SQLite does not enforce declared types, so the BOOLEAN and DATE columns of record 3 can hold
    // text that does not convert. The values 7, 8 and 9 in the time-stamp columns would show up in
    // the target if they were copied.
    Ausfuehren(vq, {QStringLiteral("CREATE TABLE %S (id INTEGER, flag BOOLEAN, datum DATE, n INTEGER, \"Maß\" VARCHAR(10), "
                                   "\"Mass\" VARCHAR(10), upsize_ts INTEGER, \"SSMA_TimeStamp\" INTEGER, "
                                   "\"LastTimeStamp\" INTEGER)"),
                    QStringLiteral("INSERT INTO %S VALUES (1, NULL, NULL, NULL, 'eszett', 'doppel', 7, 8, 9)"),
                    QStringLiteral("INSERT INTO %S VALUES (2, 1, '2026-12-18', 5, NULL, 'b', 7, 8, 9)"),
                    QStringLiteral("INSERT INTO %S VALUES (3, 'vielleicht', 'kein Datum', 6, 'c', NULL, 7, 8, 9)")});
    TDatenmenge quelle(TDatenmengenArt::Tabelle, QStringLiteral("Quelle"));
    Setzen(quelle, vq, QStringLiteral("s"));
    TDatenmenge ziel(TDatenmengenArt::Tabelle, QStringLiteral("Ziel"));
    ziel.Connection = vz;
    ziel.TableName = QStringLiteral("Ziel \"1\"; x");
    TADOBatchMove b;
    QStringList memo;
    b.ProtokollMemo = &memo;
    b.SetSourceTable(&quelle);
    b.Destination = &ziel;
    b.Mode = batCopy;
    ASSERT_TRUE(b.Execute()) << memo.join(u'\n').toStdString();
    EXPECT_EQ(b.MovedCount, 3);
    EXPECT_EQ(b.ProblemCount, 0);
    // InsertNutzen is still true after the run, so no record made the component give up its
    // prepared insert statement.
    EXPECT_TRUE(b.InsertNutzen);
    // The target did not exist, so the copy creates it, with the counter column KXV_PR_INDEX in
    // front of the source's columns.
    EXPECT_TRUE(b.BatchAnweisungen.first().startsWith(QStringLiteral("create table \"Ziel \"\"1\"\"; x\" ( \nKXV_PR_INDEX ")))
        << b.BatchAnweisungen.first().toStdString();
    EXPECT_TRUE(Enthaelt(b.BatchAnweisungen, QStringLiteral("\"Ziel \"\"1\"\"; x_KXV_IDX\"")));
    // The two values that do not convert are null, each with a protocol line.
    EXPECT_TRUE(memo.contains(QStringLiteral("3|flag = vielleicht"))) << memo.join(u'\n').toStdString();
    QSqlQuery q(vz->Datenbank());
    ASSERT_TRUE(q.exec(QStringLiteral("SELECT id, flag, datum, n, \"Maß\", \"Mass\", upsize_ts, \"SSMA_TimeStamp\", "
                                      "\"LastTimeStamp\" FROM ") + NameSQL(vz, ziel.TableName) + QStringLiteral(" ORDER BY id")));
    ASSERT_TRUE(q.next());
    // These are flag, datum and n of the first record. isNull is asked rather than the value,
    // since a null read as a number would look like 0.
    for (int i : {1, 2, 3}) EXPECT_TRUE(q.value(i).isNull()) << i;
    EXPECT_EQ(q.value(4).toString(), QStringLiteral("eszett"));
    EXPECT_EQ(q.value(5).toString(), QStringLiteral("doppel"));
    // The time-stamp columns are created in the target, as the SELECT can name them, but they stay
    // null instead of taking 7, 8 and 9.
    for (int i : {6, 7, 8}) EXPECT_TRUE(q.value(i).isNull()) << i;
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(1).toInt(), 1);
    EXPECT_EQ(q.value(2).toString(), QStringLiteral("2026-12-18"));
    ASSERT_TRUE(q.next());
    EXPECT_TRUE(q.value(1).isNull());
    // The result is released here because the following statements change the schema on the same
    // connection, where a SELECT that is still open can get in the way.
    q.finish();

    // The dataset path: the first record breaks the target's check, the insert statement is
    // given up, the record is listed and the rest goes through the target dataset.
    Ausfuehren(vz, {QStringLiteral("CREATE TABLE %T (id INTEGER CHECK (id <> 1), flag BOOLEAN, datum DATE, n INTEGER, "
                                   "\"Maß\" VARCHAR(10), \"Mass\" VARCHAR(10))")});
    ziel.TableName = QStringLiteral("t");
    TDatenmenge abfrage(TDatenmengenArt::Abfrage, QStringLiteral("Abfrage"));
    abfrage.Connection = vq;
    abfrage.SQL = QStringList{QStringLiteral("SELECT id, flag, datum, n, \"Maß\", \"Mass\" FROM s")};
    // The component is used again: setting the query clears the table of the first run, while the
    // destination is the same dataset under its new table name.
    b.SetSourceQuery(&abfrage);
    b.Mode = batAppend;
    memo.clear();
    EXPECT_TRUE(b.Execute()) << memo.join(u'\n').toStdString();
    // The dataset path leaves what does not convert null too, said once.
    EXPECT_EQ(memo.count(QStringLiteral("3|flag = vielleicht")), 1)
        << memo.join(u'\n').toStdString();
    // Of three records one is refused: two moved and one problem. A value that became null does
    // not make its record a problem, so record 3 counts as moved.
    EXPECT_FALSE(b.InsertNutzen);
    EXPECT_EQ(b.MovedCount, 2);
    EXPECT_EQ(b.ProblemCount, 1);
    ASSERT_EQ(b.BatchFehlerListe.size(), 1);
    EXPECT_TRUE(b.BatchFehlerListe[0].startsWith(QStringLiteral("Fehler bei 1\r\n"))) << b.BatchFehlerListe[0].toStdString();
    // The refused record leaves no row, so the result starts with id 2. Each of the two rows has a
    // null in a different one of the two similar columns, which would expose a mix-up.
    ASSERT_TRUE(q.exec(QStringLiteral("SELECT id, flag, datum, n, \"Maß\", \"Mass\" FROM t ORDER BY id")));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toInt(), 2);
    EXPECT_EQ(q.value(3).toInt(), 5);
    EXPECT_TRUE(q.value(4).isNull());
    EXPECT_EQ(q.value(5).toString(), QStringLiteral("b"));
    ASSERT_TRUE(q.next());
    EXPECT_TRUE(q.value(1).isNull());
    EXPECT_EQ(q.value(4).toString(), QStringLiteral("c"));
    EXPECT_TRUE(q.value(5).isNull());
}

TEST_F(BatchKopieTest, TableAppendNeedsTheSameColumnTypes) {
    TTestDatenbank db(TTestMaschine::SQLite);
    DURMEX_TESTDATENBANK_BEREIT(db);
    TVerbindung* v = Alias(QStringLiteral("werk"), db.VerbindungsText);
    ASSERT_NE(v, nullptr);
    Quelle(v, 4);
    // Both targets have the same column names as the source, and only the type of name differs in
    // "t". SQLite itself would store "Zeile 1" in a REAL column, so the refusal has to come from
    // the component.
    Ausfuehren(v, {QStringLiteral("CREATE TABLE %T (id INTEGER, name REAL)"),
                   QStringLiteral("CREATE TABLE u (id INTEGER, name VARCHAR(20))")});
    TDatenmenge quelle(TDatenmengenArt::Tabelle), ziel(TDatenmengenArt::Tabelle);
    quelle.Connection = ziel.Connection = v;
    quelle.TableName = QStringLiteral("s");
    ziel.TableName = QStringLiteral("t");
    TADOBatchMove b;
    Einrichten(b, quelle, ziel, batAppend);
    EXPECT_FALSE(b.Execute());
    ASSERT_FALSE(dienste.boxen.empty());
    EXPECT_EQ(dienste.boxen.back().text, QStringLiteral("Fehler bei ADObatchmoveTabletoTable"));
    // The run is refused before anything is written, so the table stays empty and nothing counts
    // as moved.
    EXPECT_EQ(Anzahl(v, QStringLiteral("t")), 0);
    EXPECT_EQ(b.MovedCount, 0);
    ziel.TableName = QStringLiteral("u");
    EXPECT_TRUE(b.Execute());
    EXPECT_EQ(Anzahl(v, QStringLiteral("u")), 4);
    EXPECT_EQ(b.MovedCount, 4);
    // StartCount is the number of rows the target had before the run: 0 here, and 5 in the next
    // test.
    EXPECT_EQ(b.StartCount, 0);
    EXPECT_EQ(b.WorkCount, 4);
}

// An append of a query on the same connection is one INSERT of the query as written, and
// keeps the rows already there.
TEST_F(BatchKopieTest, AppendOfAQueryOnTheSameConnectionKeepsTheTarget) {
    TTestDatenbank db(TTestMaschine::SQLite);
    DURMEX_TESTDATENBANK_BEREIT(db);
    TVerbindung* v = Alias(QStringLiteral("werk"), db.VerbindungsText);
    ASSERT_NE(v, nullptr);
    Quelle(v, 10);
    // Ids 1 to 5 are already there. The query below delivers ids 3 to 5, which are added a second
    // time, as the target has no key: 5 + 3 = 8.
    Ausfuehren(v, {QStringLiteral("CREATE TABLE %T (id INTEGER, name VARCHAR(20))"),
                   QStringLiteral("INSERT INTO %T SELECT * FROM %S WHERE id <= 5")});
    TDatenmenge abfrage(TDatenmengenArt::Abfrage), ziel(TDatenmengenArt::Tabelle);
    abfrage.Connection = ziel.Connection = v;
    // The lines are joined with line breaks. LIMIT and OFFSET have to survive literally, since
    // without them ten rows instead of three would be appended.
    abfrage.SQL = QStringList{QStringLiteral("SELECT * FROM s"), QStringLiteral("ORDER BY id"),
                              QStringLiteral("LIMIT 3 OFFSET 2")};
    ziel.TableName = QStringLiteral("t");
    TADOBatchMove b;
    Einrichten(b, abfrage, ziel, batAppend);
    EXPECT_TRUE(b.Execute());
    EXPECT_EQ(Anzahl(v, QStringLiteral("t")), 8);
    EXPECT_EQ(b.MovedCount, 3);
    EXPECT_EQ(b.StartCount, 5);
    EXPECT_EQ(b.BatchAnweisungen, QStringList{QStringLiteral("INSERT INTO \"t\"\nSELECT * FROM s\nORDER BY id\nLIMIT 3 OFFSET 2")});
}

// A SQL Server target: the statements are recorded on the SQLite ODBC source named as one.
TEST_F(BatchKopieTest, SqlServerAppendNeitherDropsNorEmpties) {
    TTestDatenbank db(TTestMaschine::ODBC);
    DURMEX_TESTDATENBANK_BEREIT(db);
    // The Description entry is what makes ADOVerbindungsTyp report SQL Server for this source. The
    // assertion below guards that, because otherwise the test would exercise another branch.
    TVerbindung* v = Alias(QStringLiteral("server"), db.VerbindungsText + QStringLiteral(";Description=SQL Server"));
    ASSERT_NE(v, nullptr);
    ASSERT_EQ(ADOVerbindungsTyp(v), ctMSSqlServer);
    Quelle(v, 6);
    Ausfuehren(v, {QStringLiteral("CREATE TABLE %T (id INTEGER, name VARCHAR(20))"),
                   QStringLiteral("INSERT INTO %T VALUES (0, 'alt')")});
    TDatenmenge abfrage(TDatenmengenArt::Abfrage), ziel(TDatenmengenArt::Tabelle);
    abfrage.Connection = ziel.Connection = v;
    // The brackets are SQL Server's way of quoting, which SQLite accepts as well. Of the ids 1 to
    // 6 the condition leaves 3 to 6, hence four moved rows per run.
    abfrage.SQL = QStringList{QStringLiteral("SELECT * FROM [s] WHERE id > 2")};
    ziel.TableName = QStringLiteral("t");
    TADOBatchMove b;
    Einrichten(b, abfrage, ziel, batAppend);
    // All three modes append here, so each run adds its four rows to the ones before.
    for (TADOBatchMode modus : {batAppend, batUpdate, batAppendUpdate}) {
        b.Mode = modus;
        EXPECT_TRUE(b.Execute());
        EXPECT_FALSE(Enthaelt(b.BatchAnweisungen, QStringLiteral("drop table")));
        EXPECT_FALSE(Enthaelt(b.BatchAnweisungen, QStringLiteral("DELETE FROM")));
        EXPECT_EQ(b.MovedCount, 4);
    }
    // The old row and three runs of four rows: 1 + 3 * 4 = 13. A drop or delete in between would
    // leave fewer.
    EXPECT_EQ(Anzahl(v, QStringLiteral("t")), 13);
    // A new target: created without a counter column and index, then filled.
    ziel.TableName = QStringLiteral("neu");
    b.Mode = batCopy;
    EXPECT_TRUE(b.Execute());
    // The list of statements starts anew with each run, so first() is the CREATE of this one. The
    // id column directly behind the parenthesis shows that no counter column was put before it.
    EXPECT_TRUE(b.BatchAnweisungen.first().startsWith(QStringLiteral("create table [neu] ( \n[id] ")))
        << b.BatchAnweisungen.first().toStdString();
    EXPECT_FALSE(Enthaelt(b.BatchAnweisungen, QStringLiteral("KXV")));
    EXPECT_EQ(Anzahl(v, QStringLiteral("neu")), 4);
}

// An ODBC target gets the counter column and the index named after the table, and a source
// that cannot be opened ends the run with the protocol text.
TEST_F(BatchKopieTest, OdbcTargetGetsCounterColumnAndIndex) {
    TTestDatenbank qdb(TTestMaschine::SQLite), zdb(TTestMaschine::ODBC);
    DURMEX_TESTDATENBANK_BEREIT(qdb);
    DURMEX_TESTDATENBANK_BEREIT(zdb);
    TVerbindung* vq = Alias(QStringLiteral("quelle"), qdb.VerbindungsText);
    TVerbindung* vz = Alias(QStringLiteral("ziel"), zdb.VerbindungsText);
    ASSERT_TRUE(vq && vz);
    Quelle(vq, 3);
    TDatenmenge abfrage(TDatenmengenArt::Abfrage), ziel(TDatenmengenArt::Tabelle);
    Setzen(abfrage, vq, QStringLiteral("SELECT * FROM s"));
    Setzen(ziel, vz, QStringLiteral("T1"));
    TADOBatchMove b;
    Einrichten(b, abfrage, ziel, batCopy);
    ASSERT_TRUE(b.Execute());
    const QString t = NameSQL(vz, QStringLiteral("T1"));
    // The expected name is built with NameSQL because the quoting depends on the connection.
    // SQLite accepts COUNTER as a column type, so the statement really runs.
    EXPECT_TRUE(b.BatchAnweisungen.first().startsWith(QStringLiteral("create table ") + t +
                                                      QStringLiteral(" ( \nKXV_PR_INDEX COUNTER , ")))
        << b.BatchAnweisungen.first().toStdString();
    // The index is the second statement, directly after the table it belongs to.
    EXPECT_EQ(b.BatchAnweisungen.value(1), BatchIndexText(vz, QStringLiteral("T1"), QStringLiteral("KXV_PR_INDEX")));
    EXPECT_TRUE(b.BatchAnweisungen.value(1).contains(QStringLiteral("T1_KXV_IDX")));
    EXPECT_EQ(Anzahl(vz, QStringLiteral("T1")), 3);
    EXPECT_EQ(b.MovedCount, 3);

    QStringList memo;
    b.ProtokollMemo = &memo;
    abfrage.SQL = QStringList{QStringLiteral("SELECT * FROM fehlt")};
    ziel.TableName = QStringLiteral("T2");
    EXPECT_FALSE(b.Execute());
    // The -1 means that T2 was never created: a source that cannot be opened ends the run before
    // the target is touched.
    EXPECT_EQ(Anzahl(vz, QStringLiteral("T2")), -1);
}

// The class only adds a suite name of its own, to which the list of engines below is bound;
// GoogleTest does not allow TEST_F and TEST_P to share a suite.
class BatchServerTest : public BatchMoveTest {};

// A table a view depends on cannot be dropped (PostgreSQL, Firebird): it is emptied and keeps
// its structure, and no table is created.
TEST_P(BatchServerTest, CopyOntoATableAViewDependsOnEmptiesIt) {
    TTestDatenbank db(GetParam());
    DURMEX_TESTDATENBANK_BEREIT(db);
    TVerbindung* v = Alias(QStringLiteral("werk"), db.VerbindungsText);
    ASSERT_NE(v, nullptr);
    Quelle(v, 3);
    const QString text = SQLFeldTypVonTyp(ADOVerbindungsTyp(v), ftString, 20);
    // The column extra exists only in the target, so it would be lost if the table were rebuilt
    // from the source. The view is created last, since it needs the table and is what blocks the
    // drop.
    Ausfuehren(v, {QStringLiteral("CREATE TABLE %T (id INTEGER, name %1, extra INTEGER)").arg(text),
                   QStringLiteral("INSERT INTO %T VALUES (9, 'alt', 1)"),
                   QStringLiteral("CREATE VIEW ") + NameSQL(v, QStringLiteral("v")) + QStringLiteral(" AS SELECT * FROM %T")});
    TDatenmenge quelle(TDatenmengenArt::Tabelle), ziel(TDatenmengenArt::Tabelle);
    quelle.Connection = ziel.Connection = v;
    quelle.TableName = QStringLiteral("s");
    ziel.TableName = QStringLiteral("t");
    TADOBatchMove b;
    Einrichten(b, quelle, ziel, batCopy);
    EXPECT_TRUE(b.Execute());
    // The flag is set although the table still exists, so emptying counts as well. The refused
    // drop stays in the list of statements, followed by the DELETE that took its place.
    EXPECT_TRUE(b.TabelleGeloescht);
    EXPECT_TRUE(b.BatchAnweisungen.value(0).startsWith(QStringLiteral("drop table"))) << b.BatchAnweisungen.join(u'\n').toStdString();
    EXPECT_TRUE(b.BatchAnweisungen.value(1).startsWith(QStringLiteral("DELETE FROM")));
    EXPECT_FALSE(Enthaelt(b.BatchAnweisungen, QStringLiteral("create table")));
    // The old row 9 is gone and the three source rows are in; without the emptying there would be
    // four.
    EXPECT_EQ(Anzahl(v, QStringLiteral("t")), 3);
    EXPECT_EQ(b.MovedCount, 3);
    EXPECT_EQ(ADOFeldliste(QStringLiteral("werk"), QStringLiteral("t")).size(), 3);
}

INSTANTIATE_TEST_SUITE_P(Maschinen, BatchServerTest,
                         testing::Values(TTestMaschine::PostgreSQL, TTestMaschine::Firebird),
                         TestMaschinenParameterName);

// Across engines: an Esc in the middle keeps what was written and reports the run as stopped.
TEST_F(BatchKopieTest, EscStopsACopyToMariaDBAndKeepsTheRowsWritten) {
    TTestDatenbank qdb(TTestMaschine::SQLite), zdb(TTestMaschine::MariaDB);
    DURMEX_TESTDATENBANK_BEREIT(qdb);
    DURMEX_TESTDATENBANK_BEREIT(zdb);
    TVerbindung* vq = Alias(QStringLiteral("quelle"), qdb.VerbindungsText);
    TVerbindung* vz = Alias(QStringLiteral("ziel"), zdb.VerbindungsText);
    ASSERT_TRUE(vq && vz);
    Quelle(vq, 1000);
    TDatenmenge quelle(TDatenmengenArt::Tabelle), ziel(TDatenmengenArt::Tabelle);
    Setzen(quelle, vq, QStringLiteral("s"));
    Setzen(ziel, vz, QStringLiteral("t"));
    TADOBatchMove b;
    Einrichten(b, quelle, ziel, batCopy);
    // The handler simulates the key: it answers true for code 27, Esc, once the run has reached
    // record 500. This ties the stop to the progress and not to a time, so the test does not
    // depend on the speed of the server.
    NachrichtenPumpe.installieren([&b](bool, int taste) { return taste == 27 && b.LaufendeImportNummer >= 500; });
    EXPECT_FALSE(b.Execute());
    EXPECT_FALSE(b.ADOBatchErfolgreich);
    const int zeilen = Anzahl(vz, QStringLiteral("t"));
    // The counter has to match what is really in the table, so rows still pending at the stop must
    // be either written or left uncounted.
    EXPECT_EQ(b.MovedCount, zeilen);
    // Esc shows from record 500 on, so at most 499 rows may be there. The lower bound leaves some
    // room for how the run writes and asks for keys, but proves that the earlier rows were not
    // rolled back.
    EXPECT_GE(zeilen, 400);
    EXPECT_LT(zeilen, 500);
    // ExportCount is the size of the source and stays at 1000 even though the run stopped halfway.
    EXPECT_EQ(b.ExportCount, 1000);
}

TEST_F(BatchKopieTest, PostgreSQLToSQLiteCopiesEveryRow) {
    TTestDatenbank qdb(TTestMaschine::PostgreSQL), zdb(TTestMaschine::SQLite);
    DURMEX_TESTDATENBANK_BEREIT(qdb);
    DURMEX_TESTDATENBANK_BEREIT(zdb);
    TVerbindung* vq = Alias(QStringLiteral("quelle"), qdb.VerbindungsText);
    TVerbindung* vz = Alias(QStringLiteral("ziel"), zdb.VerbindungsText);
    ASSERT_TRUE(vq && vz);
    Quelle(vq, 250);
    // Only record 2 gets a date and a truth value. Records 1 and 2 together then show that nulls
    // stay null and that values arrive in the same columns.
    Ausfuehren(vq, {QStringLiteral("ALTER TABLE %S ADD COLUMN datum DATE"), QStringLiteral("ALTER TABLE %S ADD COLUMN ok BOOLEAN"),
                    QStringLiteral("UPDATE %S SET datum = DATE '2026-12-18', ok = TRUE WHERE id = 2")});
    TDatenmenge abfrage(TDatenmengenArt::Abfrage), ziel(TDatenmengenArt::Tabelle);
    Setzen(abfrage, vq, QStringLiteral("SELECT * FROM s ORDER BY id"));
    Setzen(ziel, vz, QStringLiteral("t"));
    TADOBatchMove b;
    Einrichten(b, abfrage, ziel, batCopy);
    ASSERT_TRUE(b.Execute());
    EXPECT_EQ(b.MovedCount, 250);
    EXPECT_EQ(Anzahl(vz, QStringLiteral("t")), 250);
    QSqlQuery q(vz->Datenbank());
    ASSERT_TRUE(q.exec(QStringLiteral("SELECT datum, ok FROM t WHERE id IN (1, 2) ORDER BY id")));
    ASSERT_TRUE(q.next());
    EXPECT_TRUE(q.value(0).isNull());
    EXPECT_TRUE(q.value(1).isNull());
    ASSERT_TRUE(q.next());
    // SQLite has no date type, so the date is compared as the ISO text that was stored.
    EXPECT_EQ(q.value(0).toString(), QStringLiteral("2026-12-18"));
    EXPECT_TRUE(q.value(1).toBool());
}

class BatchUmwandlungTest : public BatchMoveTest {};

// A text that does not convert to its target column (Boolean, whole number, date) becomes null
// with one protocol line naming record, column and value, whether the copy runs within one
// connection (one statement where every value converts) or between two; the rest is copied.
TEST_P(BatchUmwandlungTest, ValueThatDoesNotConvertBecomesNullWithOneLine) {
    // The engine under test is the target. The second database is SQLite in each case, so for the
    // SQLite parameter there are two separate SQLite databases.
    TTestDatenbank zdb(GetParam()), qdb(TTestMaschine::SQLite);
    DURMEX_TESTDATENBANK_BEREIT(zdb);
    DURMEX_TESTDATENBANK_BEREIT(qdb);
    TVerbindung* vz = Alias(QStringLiteral("ziel"), zdb.VerbindungsText);
    TVerbindung* vq = Alias(QStringLiteral("quelle"), qdb.VerbindungsText);
    ASSERT_TRUE(vq && vz);
    // Both databases get the same source table, so the two rounds below differ only in the
    // connection the query runs on. Record 1 converts after trimming " 12 ", record 2 fails in
    // each text column, and record 3 has a decimal comma and a real null.
    for (TVerbindung* v : {vz, vq})
        Ausfuehren(
            v, {QStringLiteral("CREATE TABLE %S (id INTEGER, flag VARCHAR(20), n VARCHAR(20), "
                               "datum VARCHAR(20))"),
                QStringLiteral("INSERT INTO %S VALUES (1, 'ja', ' 12 ', '2026-12-18')"),
                QStringLiteral("INSERT INTO %S VALUES (2, 'vielleicht', 'zwölf', 'kein Datum')"),
                QStringLiteral("INSERT INTO %S VALUES (3, 'nein', '3,0', NULL)")});
    // SQLite keeps a date as text: only the engines with a date type refuse "kein Datum".
    const bool datumstyp = GetParam() != TTestMaschine::SQLite;
    QStringList erwartet{QStringLiteral("2|flag = vielleicht"), QStringLiteral("2|n = zwölf")};
    if (datumstyp) erwartet << QStringLiteral("2|datum = kein Datum");
    // The first round copies within the target's connection, the second from the other database.
    // Both have to give the same rows and the same protocol.
    for (TVerbindung* quellVerbindung : {vz, vq}) {
        SCOPED_TRACE(quellVerbindung == vz ? "one connection" : "two connections");
        Ausfuehren(vz, {QStringLiteral(
                           "CREATE TABLE %T (id INTEGER, flag BOOLEAN, n INTEGER, datum DATE)")});
        TDatenmenge abfrage(TDatenmengenArt::Abfrage), ziel(TDatenmengenArt::Tabelle);
        Setzen(abfrage, quellVerbindung,
               QStringLiteral("SELECT id, flag, n, datum FROM s ORDER BY id"));
        Setzen(ziel, vz, QStringLiteral("t"));
        TADOBatchMove b;
        QStringList memo;
        b.ProtokollMemo = &memo;
        // Append is needed here: the target already has the stricter column types, and a copy
        // would replace the table and its types.
        Einrichten(b, abfrage, ziel, batAppend);
        EXPECT_TRUE(b.Execute()) << memo.join(u'\n').toStdString();
        // Record 2 counts as moved although its values were lost, since a failed conversion costs
        // the value and not the record.
        EXPECT_EQ(b.MovedCount, 3);
        for (const QString& zeile : erwartet)
            EXPECT_EQ(memo.count(zeile), 1) << zeile.toStdString();
        // Conversion lines are recognised by " = ". Comparing their total rules out extra ones,
        // for example for the null date of record 3: two are expected on SQLite and three on the
        // others.
        EXPECT_EQ(memo.filter(QStringLiteral(" = ")).size(), erwartet.size())
            << memo.join(u'\n').toStdString();
        QSqlQuery q(vz->Datenbank());
        ASSERT_TRUE(q.exec(QStringLiteral("SELECT flag, n, datum FROM ") +
                           NameSQL(vz, QStringLiteral("t")) + QStringLiteral(" ORDER BY id")));
        ASSERT_TRUE(q.next());
        EXPECT_TRUE(q.value(0).toBool());
        EXPECT_EQ(q.value(1).toInt(), 12);
        EXPECT_EQ(q.value(2).toDate(), QDate(2026, 12, 18));
        ASSERT_TRUE(q.next());
        for (int i : {0, 1})
            EXPECT_TRUE(q.value(i).isNull()) << i << ": " << q.value(i).toString().toStdString();
        // On SQLite the text "kein Datum" stays in the column as it is; on the engines with a date
        // type it has become null.
        EXPECT_EQ(q.value(2).isNull(), datumstyp) << q.value(2).toString().toStdString();
        ASSERT_TRUE(q.next());
        // "nein" has to be a real false. The null is ruled out first because toBool also gives
        // false for a null value.
        EXPECT_FALSE(q.value(0).isNull());
        EXPECT_FALSE(q.value(0).toBool());
        // "3,0" is accepted as the whole number 3: the comma is read as a decimal sign and the
        // fraction is zero.
        EXPECT_EQ(q.value(1).toInt(), 3);
        // The open result has to go before the DROP, since SQLite refuses to drop a table while a
        // SELECT on the connection is still active. The next round then creates its target afresh.
        q.finish();
        Ausfuehren(vz, {QStringLiteral("DROP TABLE %T")});
    }
}

INSTANTIATE_TEST_SUITE_P(Maschinen, BatchUmwandlungTest,
                         testing::Values(TTestMaschine::SQLite, TTestMaschine::PostgreSQL,
                                         TTestMaschine::MariaDB),
                         TestMaschinenParameterName);

// Single-record import: every key of the source query is looked up in the source table and
// that record copied.
TEST_F(BatchKopieTest, SingleRecordImportCopiesTheRecordsOfTheKeys) {
    TTestDatenbank qdb(TTestMaschine::SQLite), zdb(TTestMaschine::SQLite);
    DURMEX_TESTDATENBANK_BEREIT(qdb);
    TVerbindung* vq = Alias(QStringLiteral("quelle"), qdb.VerbindungsText);
    TVerbindung* vz = Alias(QStringLiteral("ziel"), zdb.VerbindungsText);
    ASSERT_TRUE(vq && vz);
    Quelle(vq, 5);
    TDatenmenge abfrage(TDatenmengenArt::Abfrage), ziel(TDatenmengenArt::Tabelle);
    // This query is only a starting point: the run replaces it with one that selects the key field
    // from the source table.
    Setzen(abfrage, vq, QStringLiteral("SELECT name FROM s"));
    Setzen(ziel, vz, QStringLiteral("t"));
    TADOBatchMove b;
    Einrichten(b, abfrage, ziel, batCopy);
    // The single-record mode needs the three settings below: the key field, and the alias and
    // table in which each key is looked up.
    b.BatchEinzelSatzImport = true;
    b.ImportIdentFeld = QStringLiteral("id");
    b.SourceAlias = QStringLiteral("quelle");
    b.SourceTableName = QStringLiteral("s");
    ASSERT_TRUE(b.Execute());
    EXPECT_TRUE(b.BatchEinzelSatzImportOK);
    // The dataset's own SQL is overwritten with the key query built from the settings, so a caller
    // must not expect its text to be unchanged afterwards.
    EXPECT_EQ(abfrage.SQL, QStringList{QStringLiteral("SELECT \"id\" FROM \"s\"")});
    EXPECT_EQ(b.MovedCount, 5);
    QSqlQuery q(vz->Datenbank());
    // The original query asked for name alone, yet id can be used here: the whole record comes
    // from the source table and not just the columns of a query.
    ASSERT_TRUE(q.exec(QStringLiteral("SELECT name FROM t WHERE id = 4")));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toString(), QStringLiteral("Zeile 4"));
}

} // namespace
