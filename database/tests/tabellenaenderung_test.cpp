// Table changes by alias: the statements for the kinds we have no engine for, index names that
// never collide across tables, and dropping, adding and indexing on the real engines.

#include "aliasmaschinen.h"
#include "feldtypen.h"
#include "katalog.h"
#include "sqlnamen.h"
#include "tabellenaenderung.h"
#include "testdatenbanken.h"

#include <QSqlError>
#include <QSqlQuery>
#include <gtest/gtest.h>

namespace {

// Checks table changes on two levels. The first cases compare generated SQL and index names as
// text, which covers kinds of database that no test engine stands for. The parameterised case then
// creates, indexes, extends and drops tables on each test engine through the alias "werk", and
// looks at the outcome with direct queries on the connection behind that alias.
TEST(TabellenAenderungSQL, StatementsByKind) {
    const TVerbindung oracle(QStringLiteral("Provider=OraOLEDB.Oracle;Data Source=x"));
    const TVerbindung sqlserver(QStringLiteral("Provider=SQLOLEDB;Data Source=x"));
    const TVerbindung maria(QStringLiteral("Driver=QMYSQL;Database=x"));
    // The provider in the connection text decides the kind, and with it the quoting and types
    // expected below, so a wrong kind ends the case at once.
    ASSERT_EQ(ADOVerbindungsTyp(&oracle), ctOracle);
    ASSERT_EQ(ADOVerbindungsTyp(&sqlserver), ctMSSqlServer);
    const QString t = QStringLiteral("KWB_REPORTE"), f = QStringLiteral("kwb_r_kennung");
    const QString i = QStringLiteral("kwb_report_kennung");
    // Oracle's 30 characters: "I_", table and name cut, ended by a checksum of the whole.
    const QString oracleName = IndexNameFuerArt(ctOracle, t, i);
    // Uncut, "I_KWB_REPORTE_kwb_report_kennung" would have 32 characters. The prefix checked here
    // takes 22 of the 30 allowed, which leaves 8 for the checksum.
    EXPECT_TRUE(oracleName.startsWith(QStringLiteral("I_KWB_REPORTE_kwb_rep_")))
        << oracleName.toStdString();
    EXPECT_EQ(IndexAnlegenSQL(&oracle, t, f, i, true),
              QStringLiteral("CREATE UNIQUE INDEX \"%1\" ON \"KWB_REPORTE\" (\"kwb_r_kennung\")")
                  .arg(oracleName));
    EXPECT_EQ(IndexNameFuerArt(ctOracle, t, i).size(), 30);
    // SQL Server index names belong to their table, so the name stays as given and the statement
    // must say which table is meant.
    EXPECT_EQ(IndexLoeschenSQL(&sqlserver, t, i),
              QStringLiteral("DROP INDEX [kwb_report_kennung] ON [KWB_REPORTE]"));
    EXPECT_EQ(
        IndexAnlegenSQL(&maria, t, f, i, false),
        QStringLiteral("CREATE INDEX `kwb_report_kennung` ON `KWB_REPORTE` (`kwb_r_kennung`)"));
    EXPECT_EQ(FeldHinzufuegenSQL(&oracle, QStringLiteral("KWB_REPORTZELLEN"),
                                 QStringLiteral("kwb_c_zahl"), ZusatzFeldTyp(5)),
              QStringLiteral("ALTER TABLE \"KWB_REPORTZELLEN\" ADD \"kwb_c_zahl\" NUMBER"));
    EXPECT_EQ(FeldHinzufuegenSQL(&sqlserver, QStringLiteral("KWB_KENNWERTE"),
                                 QStringLiteral("kwb_kw_vergleichsfile"), ZusatzFeldTyp(2)),
              QStringLiteral("ALTER TABLE [KWB_KENNWERTE] ADD [kwb_kw_vergleichsfile] TEXT"));
    // A backtick inside the name is doubled; left single, it would end the quoted name early.
    EXPECT_EQ(TabelleLoeschenSQL(&maria, QStringLiteral("a`b")),
              QStringLiteral("DROP TABLE `a``b`"));
}

TEST(TabellenAenderungSQL, IndexNamesAreUniqueAcrossTablesWhereTheDatabaseAsks) {
    const QString i = QStringLiteral("kwb_report_pos_kennung");
    for (TADOConnectionType art : {ctSQLite, ctPostgreSQL, ctOracle, ctFirebird, ctODBC}) {
        const QString a = IndexNameFuerArt(art, QStringLiteral("KWB_REPORTZEILEN"), i);
        const QString b = IndexNameFuerArt(art, QStringLiteral("KWB_REPORTZELLEN"), i);
        EXPECT_NE(a, b) << VerbindungsTypName(art).toStdString();
        // SQLite and PostgreSQL keep tables and indexes in one set of names, so an index called
        // like its table could not be created.
        EXPECT_NE(a, QStringLiteral("KWB_REPORTZEILEN")) << "never the table's own name";
    }
    // Here each table has its own index names, so the name passes through unchanged.
    for (TADOConnectionType art : {ctMySQL, ctMSSqlServer, ctMSAccess})
        EXPECT_EQ(IndexNameFuerArt(art, QStringLiteral("KWB_REPORTZEILEN"), i), i);
    // Table and index name have 20 and 22 characters, already 42 together, so this name has to be
    // cut to fit.
    EXPECT_LE(IndexNameFuerArt(ctFirebird, QStringLiteral("KWB_REPORTPOSITIONEN"), i).size(), 30);
}

using TabellenAenderungTest = AliasMaschinenTest;

TEST_P(TabellenAenderungTest, DropAddColumnAndReplaceIndexes) {
    TTestDatenbank db(GetParam());
    DURMEX_TESTDATENBANK_BEREIT(db);
    TVerbindung* v = Werk(db);
    ASSERT_NE(v, nullptr);
    const QString werk = QStringLiteral("werk");
    // Quotes a name the way the connected engine wants it. Unquoted, PostgreSQL would turn A into
    // a, and the later calls that ask for "A" would miss the table.
    auto n = [v](const char* name) { return NameSQL(v, QString::fromLatin1(name)); };
    const QString text = SQLFeldTypVonFeldDef(v, {QString(), ftString, 20});
    for (const char* t : {"A", "B"}) {
        QSqlQuery q(v->Datenbank());
        ASSERT_TRUE(q.exec(QStringLiteral("CREATE TABLE %1 (%2 %3)").arg(n(t), n("k"), text)))
            << q.lastError().text().toStdString();
    }
    // The same index name on two tables: each keeps its own, both unique.
    for (const char* t : {"A", "B"}) {
        ASSERT_TRUE(ADOIndexAnlegen(werk, QString::fromLatin1(t), QStringLiteral("k"),
                                    QStringLiteral("ix_k"), true));
        // A second call replaces it.
        ASSERT_TRUE(ADOIndexAnlegen(werk, QString::fromLatin1(t), QStringLiteral("k"),
                                    QStringLiteral("ix_k"), true));
    }
    // Runs after both tables have their indexes, so it also shows that replacing the index on B
    // left the one on A in place. The first 'x' goes in, the second must be refused.
    for (const char* t : {"A", "B"}) {
        QSqlQuery q(v->Datenbank());
        ASSERT_TRUE(q.exec(QStringLiteral("INSERT INTO %1 (%2) VALUES ('x')").arg(n(t), n("k"))));
        EXPECT_FALSE(q.exec(QStringLiteral("INSERT INTO %1 (%2) VALUES ('x')").arg(n(t), n("k"))))
            << t << ": the unique index is gone";
    }

    EXPECT_FALSE(ADOFeldVorhanden(werk, QStringLiteral("A"), QStringLiteral("memo")));
    ASSERT_TRUE(ADOFeldHinzufuegen(werk, QStringLiteral("A"), QStringLiteral("memo"), 2));
    ASSERT_TRUE(ADOFeldHinzufuegen(werk, QStringLiteral("A"), QStringLiteral("zahl"), 5));
    {
        // The block ends the query before the table is altered again and dropped, since an open
        // result can keep a table locked.
        QSqlQuery q(v->Datenbank());
        // Needs no WHERE: A holds just the one 'x' row from the loop above, and the SELECT reads
        // that same row back.
        q.prepare(QStringLiteral("UPDATE %1 SET %2 = ?, %3 = ?").arg(n("A"), n("memo"), n("zahl")));
        // 3000 characters show that field type 2 holds long text, and 2.5 that type 5 keeps
        // fractions.
        q.addBindValue(QString(3000, u'm'));
        q.addBindValue(2.5);
        ASSERT_TRUE(q.exec()) << q.lastError().text().toStdString();
        ASSERT_TRUE(
            q.exec(QStringLiteral("SELECT %1, %2 FROM %3").arg(n("memo"), n("zahl"), n("A"))));
        ASSERT_TRUE(q.next());
        EXPECT_EQ(q.value(0).toString().size(), 3000);
        EXPECT_DOUBLE_EQ(q.value(1).toDouble(), 2.5);
    }
    EXPECT_FALSE(ADOFeldHinzufuegen(werk, QStringLiteral("A"), QStringLiteral("memo"), 2))
        << "a column is not added twice";

    ASSERT_TRUE(ADOTabelleLoeschen(werk, QStringLiteral("A")));
    EXPECT_FALSE(ADOTabelleVorhanden(werk, QStringLiteral("A")));
    EXPECT_TRUE(ADOTabelleVorhanden(werk, QStringLiteral("B")));
    // Dropping a table that is already gone reports false rather than success.
    EXPECT_FALSE(ADOTabelleLoeschen(werk, QStringLiteral("A")));
}

INSTANTIATE_TEST_SUITE_P(Maschinen, TabellenAenderungTest, testing::ValuesIn(AlleTestMaschinen()),
                         TestMaschinenParameterName);

} // namespace
