// The record counter on SQLite tables and on a plain model.
#include "satzzaehler.h"
#include "ui_fixture.h"

#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlQuery>
#include <QSqlTableModel>
#include <QStandardItemModel>
#include <QTableView>

namespace {

// Checks the text of the record counter for SQLite tables and for a model without a database.
// SetUp opens a named in-memory database that vanishes with its connection, and Tabelle creates
// and fills the tables in it. The test then binds a TRecordPosition to a model and a view,
// switches tables and compares the label after each update.
class Satzzaehler : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("zaehler"));
        db.setDatabaseName(QStringLiteral(":memory:"));
        ASSERT_TRUE(db.open());
    }
    void TearDown() override {
        db.close();
        // Qt wants no open handle to a connection when it is removed, so the member gives up its
        // own first.
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("zaehler"));
        UiTest::TearDown();
    }
    void Tabelle(const QString& name, int zeilen) {
        QSqlQuery q(db);
        // Escaping doubles a quote within the name, so the table a"b can be created.
        const QString n = db.driver()->escapeIdentifier(name, QSqlDriver::TableName);
        ASSERT_TRUE(q.exec(QStringLiteral("CREATE TABLE %1 (x INTEGER)").arg(n)));
        // One transaction around the rows; otherwise SQLite would commit 1200 inserts one by one.
        db.transaction();
        for (int i = 0; i < zeilen; ++i)
            q.exec(QStringLiteral("INSERT INTO %1 VALUES (%2)").arg(n).arg(i));
        db.commit();
    }
    QSqlDatabase db;
};

} // namespace

TEST_F(Satzzaehler, TabellenUndAndereModelle) {
    Tabelle(QStringLiteral("leer"), 0);
    Tabelle(QStringLiteral("eins"), 1);
    Tabelle(QStringLiteral("gross"), 1200);
    Tabelle(QStringLiteral("a\"b"), 3);
    TRecordPosition z;
    z.show();
    EXPECT_EQ(z.text(), QStringLiteral("Satzzähler durch anklicken aktivieren"));
    QSqlTableModel m(nullptr, db);
    QTableView v;
    v.setModel(&m);
    z.setDataset(&m, &v);
    m.setTable(QStringLiteral("leer"));
    z.UpdateLabel();
    EXPECT_EQ(z.text(), QStringLiteral("Satzzähler durch anklicken aktivieren")) << "not open yet";
    // setTable alone loads no rows. The double click opens the model, and the label changes from
    // the hint to the count.
    z.RPDblClick();
    EXPECT_EQ(z.text(), QStringLiteral("Datensätze: 0 - Tabelle: leer"));
    m.setTable(QStringLiteral("eins"));
    m.select();
    z.UpdateLabel();
    // The test has made no row current, yet the label names record 1.
    EXPECT_EQ(z.text(), QStringLiteral("Datensatz 1 von 1 - Tabelle: eins"));
    m.setTable(QStringLiteral("gross"));
    m.select();
    v.setCurrentIndex(m.index(0, 0));
    z.UpdateLabel();
    // The SQLite model fetches its rows in portions, so its rowCount() right after select() is
    // below 1200; the label must show the full number.
    EXPECT_EQ(z.text(), QStringLiteral("Datensatz 1 von 1.200 - Tabelle: gross"));
    m.setTable(QStringLiteral("a\"b"));
    m.select();
    z.UpdateLabelZusatz(QStringLiteral("(gefiltert)"));
    EXPECT_EQ(z.text(), QStringLiteral("Datensatz 1 von 3 - Tabelle: a\"b (gefiltert)"));

    // A hostile filter fails on its own; the table stays.
    m.setTable(QStringLiteral("eins"));
    m.setFilter(QStringLiteral("x'; DROP TABLE eins; --"));
    m.select();
    // The table counts as filtered although the select with this filter failed.
    EXPECT_TRUE(z.GefilterteTabelle());
    z.UpdateLabel();
    EXPECT_TRUE(db.tables().contains(QStringLiteral("eins")));

    QStandardItemModel s(4, 1);
    z.setDataset(&s);
    z.UpdateLabel();
    // Without a table the label is just the row count; the double and the trailing blank belong to
    // the text.
    EXPECT_EQ(z.text(), QStringLiteral("4  Sätze "));
}
