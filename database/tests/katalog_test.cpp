// Catalog queries: the statements of SQL Server and Oracle as text (names bound, never pasted),
// and tables, views, fields, indexes and row counts on the real engines.

#include "aliasmaschinen.h"
#include "daobeschreibung.h"
#include "dienstattrappen.h"
#include "feldtypen.h"
#include "katalog.h"
#include "protokoll.h"
#include "registry.h"
#include "sqlnamen.h"
#include "testdatenbanken.h"
#include "textcodec.h"

#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Works on text alone, without a connection: each function returns the statement lines in zeilen
// and the values for the question marks in werte, in matching order.
TEST(KatalogSQL, NamesAreBoundAndTheStatementsStayAsTheyAre) {
    // The part before the dot is dropped from both names and the rest is turned to upper case, so
    // dbo.Kunden is looked up as KUNDEN and Kunden.Name as NAME.
    const TKatalogAbfrage feld = FeldAnzahlSQL(ctMSSqlServer, QStringLiteral("dbo.Kunden"),
                                               QStringLiteral("Kunden.Name"));
    EXPECT_EQ(feld.zeilen, (QStringList{QStringLiteral("Select count(COLUMN_NAME)"),
                                        QStringLiteral("FROM INFORMATION_SCHEMA.Columns"),
                                        QStringLiteral("where (TABLE_NAME = ?)"),
                                        QStringLiteral("and (COLUMN_NAME=?)")}));
    EXPECT_EQ(feld.werte, (QVariantList{QStringLiteral("KUNDEN"), QStringLiteral("NAME")}));
    // The apostrophe ends up in the bound value and the statement text does not change with the
    // name, so it cannot close a string in the SQL.
    const TKatalogAbfrage zeilen = ZeilenStatistikSQL(ctOracle, QStringLiteral("Kosten'; DROP"));
    EXPECT_EQ(zeilen.zeilen, QStringList{QStringLiteral("SELECT NUM_ROWS FROM ALL_TABLES WHERE TABLE_NAME = ?")});
    EXPECT_EQ(zeilen.werte, QVariantList{QStringLiteral("KOSTEN'; DROP")});
    // Here the part after the dot goes, as it is a file ending and no owner prefix: x.dbf becomes
    // X.
    EXPECT_EQ(FeldlisteSQL(ctOracle, QStringLiteral("x.dbf")).werte, QVariantList{QStringLiteral("X")});
    EXPECT_EQ(IndexListeSQL(ctMSSqlServer, QStringLiteral("Teile")).zeilen.last(),
              QStringLiteral("AND i.object_id = OBJECT_ID(?)"));
    EXPECT_EQ(TabellenListeSQL(ctOracle, true).zeilen.size(), 4);
    EXPECT_EQ(OracleFeldBeschreibungSQL(QStringLiteral("Kosten")).werte, QVariantList{QStringLiteral("KOSTEN")});
    EXPECT_EQ(SQLServerFeldBeschreibungSQL(QStringLiteral("Kosten")).zeilen.last(), QStringLiteral("and (T1.Name = ?)"));
    // This value keeps its spelling, whereas the Oracle look-up above turns it to upper case.
    EXPECT_EQ(SQLServerTabellenBeschreibungSQL(QStringLiteral("Kosten")).werte, QVariantList{QStringLiteral("Kosten")});
    // What SQL Server alone has is not asked of MySQL.
    EXPECT_TRUE(ZeilenStatistikSQL(ctMySQL, QStringLiteral("t")).zeilen.isEmpty());
    EXPECT_TRUE(FeldAnzahlSQL(ctMySQL, QStringLiteral("t"), QStringLiteral("f")).zeilen.isEmpty());
    // Joins the lines of both statements and makes sure that the table name appears in none of
    // them as a quoted literal.
    for (const QString& z : TabellenListeSQL(ctMSSqlServer, false).zeilen + FeldlisteSQL(ctMSSqlServer, QStringLiteral("t")).zeilen)
        EXPECT_FALSE(z.contains(QStringLiteral("'t'")));
}

// A grid that must stay untouched.
class TLeeresGitter : public TZellenTabelle {
public:
    int RowCount() const override { return 1; }
    int ColCount() const override { return 1; }
    QString Zelle(int, int) const override { return QStringLiteral("x"); }
    // ADD_FAILURE marks the test as failed without leaving it, so further wrong writes are
    // reported as well.
    void ZelleSetzen(int, int, const QString&) override { ADD_FAILURE() << "written"; }
};

// The DAO functions answer false or an empty text instead of throwing. The last call also gets a
// grid and must not write a single cell into it.
TEST(KatalogSQL, WithoutDaoEveryOperationAnswersNo) {
    TLeeresGitter gitter;
    EXPECT_FALSE(DAOEngineStarten());
    EXPECT_FALSE(DAOEngineFreigeben());
    EXPECT_FALSE(DAOWorkspace());
    EXPECT_FALSE(DAODatenbankOeffnenMitErsatz(QStringLiteral("/x.mdb"), QString()));
    EXPECT_EQ(DAOTabellenbeschreibungLesen(QStringLiteral("/x.mdb"), QString(), QStringLiteral("t")), QString());
    EXPECT_FALSE(DAOFeldbeschreibungenSchreiben(QStringLiteral("/x.mdb"), QString(), QStringLiteral("t"), {}));
    EXPECT_FALSE(DAOFeldlisteLesen(QStringLiteral("/x.mdb"), QString(), true, QStringLiteral("t"), gitter, 1));
}

using KatalogTest = AliasMaschinenTest;

// Runs once for each engine of the parameter list. It builds a small schema, reads it back through
// the catalog functions and then counts rows, so later checks depend on the tables made at the
// start.
TEST_P(KatalogTest, TablesViewsFieldsIndexesAndRowCounts) {
    TTestDatenbank db(GetParam());
    DURMEX_TESTDATENBANK_BEREIT(db);
    // The same database is reached in two ways below: directly through v, and by the alias name
    // werk.
    TVerbindung* v = Werk(db);
    ASSERT_NE(v, nullptr);
    // The column types come from the connection, so one set of CREATE statements serves engines
    // that name their types differently.
    const QString ganz = SQLFeldTypVonFeldDef(v, {QStringLiteral("a"), ftInteger, 0});
    const QString text = SQLFeldTypVonFeldDef(v, {QStringLiteral("b"), ftString, 20});
    // Puts a name into the form that the SQL of this connection needs. Names in the statements
    // below pass through it.
    auto n = [v](const char* name) { return NameSQL(v, QString::fromLatin1(name)); };
    {
        // The query lives in its own block so that it is destroyed, and its statement released,
        // before the catalog functions use the connection.
        QSqlQuery q(v->Datenbank());
        const QStringList befehle = {
            QStringLiteral("CREATE TABLE %1 (%2 %3 NOT NULL PRIMARY KEY, %4 %5)").arg(n("T"), n("a"), ganz, n("b"), text),
            QStringLiteral("CREATE UNIQUE INDEX %1 ON %2 (%3)").arg(n("ix_b"), n("T"), n("b")),
            QStringLiteral("CREATE VIEW %1 AS SELECT %2 FROM %3").arg(n("V"), n("a"), n("T")),
            QStringLiteral("CREATE TABLE %1 (%2 %3)").arg(n("Order_USER_Log"), n("a"), ganz),
            QStringLiteral("CREATE TABLE %1 (%2 %3)").arg(n("UserList"), n("a"), ganz),
            QStringLiteral("INSERT INTO %1 VALUES (1, 'x')").arg(n("T")),
            QStringLiteral("INSERT INTO %1 VALUES (2, 'y')").arg(n("T")),
            QStringLiteral("INSERT INTO %1 VALUES (3, 'z')").arg(n("T"))};
        // ASSERT stops at the first statement that fails, since the later ones and the checks
        // build on it.
        for (const QString& b : befehle) ASSERT_TRUE(q.exec(b)) << b.toStdString() << ": " << q.lastError().text().toStdString();
    }
    QStringList liste = ADOTabellenListe(v);
    // Names are compared without surrounding blanks, so padding in the list plays no role.
    for (QString& name : liste) name = name.trimmed();
    // A view is marked by a leading bar. The two long names contain the word user and still have
    // to be listed as ordinary tables.
    for (const char* erwartet : {"T", "|V", "Order_USER_Log", "UserList"})
        EXPECT_TRUE(liste.contains(QString::fromLatin1(erwartet))) << erwartet << " in " << liste.join(u',').toStdString();
    // The view must not appear a second time without its bar, as if it were a table.
    EXPECT_FALSE(liste.contains(QStringLiteral("V")));
    // The explorer's tree: both without the bar, the view marked; fields below a table.
    QList<TSchemaKnoten> baum = ADOSchemaBaumFuellen(v);
    bool tabelle = false, sicht = false;
    // The loop takes the nodes by reference, because TabellenFelderInBaum hangs the fields into
    // the node itself.
    for (TSchemaKnoten& k : baum) {
        if (k.Name.trimmed() == QStringLiteral("V")) sicht = k.Sicht;
        if (k.Name.trimmed() == QStringLiteral("T")) {
            tabelle = !k.Sicht;
            ASSERT_TRUE(TabellenFelderInBaum(k, v));
            ASSERT_EQ(k.Kinder.size(), 2);
            EXPECT_EQ(k.Kinder[1].Name, QStringLiteral("b"));
            // The fields are in the tree by now, so a second call answers false and adds nothing
            // twice.
            EXPECT_FALSE(TabellenFelderInBaum(k, v));
        }
    }
    // Both flags start as false, so this also fails when one of the two nodes is missing from the
    // tree.
    EXPECT_TRUE(tabelle && sicht);
    TDatenmenge beschreibung;
    // These three read the catalogs of SQL Server and Oracle, so on each engine tested here they
    // have to answer false.
    EXPECT_FALSE(SQLServer_FeldBeschreibung(QStringLiteral("werk"), &beschreibung, QStringLiteral("T")));
    EXPECT_FALSE(SQLServer_TabellenBeschreibung(QStringLiteral("werk"), &beschreibung, QStringLiteral("T")));
    EXPECT_FALSE(ORACLE_FeldBeschreibung(QStringLiteral("werk"), &beschreibung, QStringLiteral("T")));

    EXPECT_EQ(ADOFeldliste(QStringLiteral("werk"), QStringLiteral("T")), (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
    // A full connection text is accepted in place of the alias name and finds the same two fields.
    EXPECT_EQ(ADOFeldliste(db.VerbindungsText, QStringLiteral("T")).size(), 2);
    EXPECT_TRUE(ADOFeldVorhanden(QStringLiteral("werk"), QStringLiteral("T"), QStringLiteral("b")));
    // A field name with its table in front is taken as well: T.b means b.
    EXPECT_TRUE(ADOFeldVorhanden(QStringLiteral("werk"), QStringLiteral("T"), QStringLiteral("T.b")));
    EXPECT_FALSE(ADOFeldVorhanden(QStringLiteral("werk"), QStringLiteral("T"), QStringLiteral("fehlt")));
    // The field checks above are also expected to leave a message in the program log, which is
    // read back and decoded before the comparison.
    QFile protokoll(ProgrammprotokollDatei());
    ASSERT_TRUE(protokoll.open(QIODevice::ReadOnly));
    EXPECT_TRUE(TextDekodieren(protokoll.readAll()).contains(QStringLiteral("Fehler bei ADOFeldVorhanden ")));

    QStringList index;
    ADOIndexListe(QStringLiteral("werk"), QStringLiteral("T"), index);
    const QString alle = index.join(u'\n');
    // The ODBC case is checked by the column of the primary key, the others by the unique index
    // created above.
    if (GetParam() == TTestMaschine::ODBC)
        EXPECT_TRUE(alle.contains(QStringLiteral("column_name=a|"))) << alle.toStdString();
    else
        EXPECT_TRUE(alle.contains(QStringLiteral("ix_b")) && alle.contains(QStringLiteral("b"))) << alle.toStdString();

    EXPECT_EQ(TabellenZeilenAnzahl(nullptr, QStringLiteral("werk"), QStringLiteral("T")), 3);
    // The view selects from T without a condition and so has the same three rows.
    EXPECT_EQ(ZeilenAnzahl(nullptr, QStringLiteral("werk"), QStringLiteral("V"), -1), 3);
    TDatenmenge gefiltert(TDatenmengenArt::Tabelle, QStringLiteral("tT"));
    gefiltert.Filter = n("b") + QStringLiteral(" <> ?");
    // Bound as one value, this whole text equals none of x, y and z, so all three rows differ from
    // it and are counted.
    gefiltert.FilterWerte = {QStringLiteral("y' OR 'a'='a")};
    EXPECT_EQ(ZeilenAnzahl(&gefiltert, QStringLiteral("werk"), QStringLiteral("T"), 0), 3);
    // Now the row with y drops out and two remain. The filter text is the same, just the bound
    // value has changed.
    gefiltert.FilterWerte = {QStringLiteral("y")};
    EXPECT_EQ(ZeilenAnzahl(&gefiltert, QStringLiteral("werk"), QStringLiteral("T"), 0), 2);
    // A missing table or an unknown alias gives -1, which keeps a failure apart from an empty
    // table with 0 rows.
    EXPECT_EQ(ZeilenAnzahl(nullptr, QStringLiteral("werk"), QStringLiteral("Weg"), 0), -1);
    EXPECT_EQ(ZeilenAnzahl(nullptr, QStringLiteral("fremd"), QStringLiteral("T"), 0), -1);
}

INSTANTIATE_TEST_SUITE_P(Maschinen, KatalogTest, testing::ValuesIn(AlleTestMaschinen()),
                         TestMaschinenParameterName);

} // namespace
