// Kinds, column types and quoted names on the real engines: SQLite, ODBC, MariaDB, PostgreSQL
// and Firebird.

#include "aliasregister.h"
#include "feldtypen.h"
#include "sqlnamen.h"
#include "testdatenbanken.h"
#include "verbindungsarten.h"

#include <QDate>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Each test runs once per engine, on a test database opened through an alias. Column definitions
// and names pass through the program's own SQL helpers, the resulting statements are executed, and
// the alias-based lookups must then agree with what the engine holds. The connection is registered
// under "test" before it is opened, and both the direct queries and the lookups by alias rely on
// that entry. It stays until the alias list is released after the test, so the next engine can use
// the same alias.
class DatenbankMaschinenTest : public testing::TestWithParam<TTestMaschine> {
protected:
    void TearDown() override { AliasListeFreigeben(); }
};

// The open connection of the test database, listed under the alias "test"; null (with the
// failure reported) when it does not open.
TVerbindung* TestVerbindung(const TTestDatenbank& db) {
    // The register takes over the connection; the raw pointer handed back is only borrowed and
    // must not be deleted by the test.
    TVerbindung* v = VerbindungAnmelden(
        std::make_unique<TVerbindung>(db.VerbindungsText, AliasNameNormieren(QStringLiteral("test"))));
    QString fehler;
    if (v->Oeffnen(fehler)) return v;
    ADD_FAILURE() << fehler.toStdString();
    return nullptr;
}

TEST_P(DatenbankMaschinenTest, OneColumnPerFieldTypeIsCreatedAndARowReadsBackEqual) {
    TTestDatenbank db(GetParam());
    DURMEX_TESTDATENBANK_BEREIT(db);
    TVerbindung* v = TestVerbindung(db);
    ASSERT_NE(v, nullptr);
    // The engine parameter is used as an index, so this order has to match the order of the
    // TTestMaschine values.
    const TADOConnectionType erwartet[] = {ctSQLite, ctODBC, ctMySQL, ctPostgreSQL, ctFirebird};
    EXPECT_EQ(ADOVerbindungsTyp(v), erwartet[int(GetParam())]);

    const TFieldType typen[] = {ftString,  ftWideString, ftSmallint, ftInteger, ftLargeint,
                                ftShortint, ftWord,     ftBoolean,  ftFloat,   ftBCD,
                                ftCurrency, ftFMTBcd,   ftDate,     ftTime,    ftDateTime,
                                ftAutoInc, ftBlob,      ftGraphic,  ftMemo,    ftFmtMemo,
                                ftWideMemo, ftGuid,     ftBytes};
    QStringList spalten;
    for (TFieldType t : typen) {
        // The type number keeps the column names distinct, and the space in them forces quoting.
        // Only ftString gets length 300; the others get 40, which matters just for types that use
        // a length.
        const TFeldDef feld{QStringLiteral("Feld %1").arg(int(t)), t,
                            t == ftString ? 300 : 40};
        spalten << NameSQL(v, feld.Name) + u' ' + SQLFeldTypVonFeldDef(v, feld);
    }
    const QString tabelle = QStringLiteral("Alle Typen");
    QSqlQuery q(v->Datenbank());
    ASSERT_TRUE(q.exec(QStringLiteral("CREATE TABLE ") + NameSQL(v, tabelle) + QStringLiteral(" (") +
                       spalten.join(QStringLiteral(", ")) + u')'))
        << q.lastError().text().toStdString() << "\n" << spalten.join(u'\n').toStdString();
    EXPECT_TRUE(ADOTabelleVorhanden(QStringLiteral("test"), tabelle));
    // An owner in front of the table name does not prevent the match, although no such owner is
    // created here.
    EXPECT_TRUE(ADOTabelleVorhanden(QStringLiteral("test"), QStringLiteral("owner.") + tabelle));

    // 291 letters plus 9 special characters fill the column to exactly its 300 characters, with
    // umlauts and quotes at the end where cutting would show.
    const QString text300 = QString(291, u'x') + QStringLiteral("äöü ß\"';,");
    const QString memo = QString(100000, u'm');
    ASSERT_EQ(text300.size(), 300);
    const QString feld = QStringLiteral("Feld %1");
    // Five of the 23 columns get a value. The other 18 are left out, so none of the generated
    // column types may demand one.
    const QString einfuegen =
        QStringLiteral("INSERT INTO %1 (%2, %3, %4, %5, %6) VALUES (?, ?, ?, ?, ?)")
            .arg(NameSQL(v, tabelle), NameSQL(v, feld.arg(int(ftString))),
                 NameSQL(v, feld.arg(int(ftWord))), NameSQL(v, feld.arg(int(ftCurrency))),
                 NameSQL(v, feld.arg(int(ftMemo))), NameSQL(v, feld.arg(int(ftInteger))));
    ASSERT_TRUE(q.prepare(einfuegen)) << q.lastError().text().toStdString();
    q.addBindValue(text300);
    // 65535 is above the signed 16-bit limit of 32767, so a plain SMALLINT would not hold it. The
    // currency value needs four decimals, and the integer is the lowest 32-bit number.
    q.addBindValue(65535);
    q.addBindValue(12345.6789);
    q.addBindValue(memo);
    q.addBindValue(qlonglong(-2147483648LL));
    ASSERT_TRUE(q.exec()) << q.lastError().text().toStdString();
    ASSERT_TRUE(q.exec(QStringLiteral("SELECT %1, %2, %3, %4, %5 FROM %6")
                           .arg(NameSQL(v, feld.arg(int(ftString))),
                                NameSQL(v, feld.arg(int(ftWord))),
                                NameSQL(v, feld.arg(int(ftCurrency))),
                                NameSQL(v, feld.arg(int(ftMemo))),
                                NameSQL(v, feld.arg(int(ftInteger))), NameSQL(v, tabelle))))
        << q.lastError().text().toStdString();
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toString(), text300);
    EXPECT_EQ(q.value(1).toLongLong(), 65535);
    EXPECT_EQ(q.value(2).toDouble(), 12345.6789);
    EXPECT_EQ(q.value(3).toString().size(), memo.size());
    // Comparing inside EXPECT_TRUE keeps 100000 characters out of the failure message; the size
    // check before it already tells of a cut text.
    EXPECT_TRUE(q.value(3).toString() == memo);
    EXPECT_EQ(q.value(4).toLongLong(), -2147483648LL);
    // The SELECT is given up here because an open result can keep the table locked and make the
    // later DROP TABLE fail.
    q.finish();

    {
        QSqlQuery struktur(v->Datenbank());
        EXPECT_TRUE(StrukturAbfrageSetzen(struktur, QStringLiteral("test"), tabelle, true));
        EXPECT_EQ(struktur.record().count(), int(std::size(typen)));
        // The table does hold a row, so the structure query must deliver the columns and no data.
        // Its block ends before the table is dropped.
        EXPECT_FALSE(struktur.next());
    }

    ASSERT_TRUE(q.exec(QStringLiteral("DROP TABLE ") + NameSQL(v, tabelle)))
        << q.lastError().text().toStdString();
    EXPECT_FALSE(ADOTabelleVorhanden(QStringLiteral("test"), tabelle));
    QSqlQuery fehlt(v->Datenbank());
    EXPECT_FALSE(StrukturAbfrageSetzen(fehlt, QStringLiteral("test"), tabelle, true));
}

// Names that would end the statement or open a quote stay one name.
TEST_P(DatenbankMaschinenTest, AwkwardNamesStayOneQuotedName) {
    TTestDatenbank db(GetParam());
    DURMEX_TESTDATENBANK_BEREIT(db);
    TVerbindung* v = TestVerbindung(db);
    ASSERT_NE(v, nullptr);
    QSqlQuery q(v->Datenbank());
    // This table is the target of the DROP hidden in the first name below; it has to survive the
    // loop.
    ASSERT_TRUE(q.exec(QStringLiteral("CREATE TABLE ") + NameSQL(v, QStringLiteral("t")) +
                       QStringLiteral(" (a INTEGER)")))
        << q.lastError().text().toStdString();
    // The names contain the closing characters of the usual quoting styles: double quote, backtick
    // and square bracket. Each is used for a table and for its column.
    for (const QString& name : {QStringLiteral("\"x; DROP TABLE t; --"), QStringLiteral("a`b"),
                                QStringLiteral("x\"]"), QStringLiteral("[a]b")}) {
        const QString sql = NameSQL(v, name);
        ASSERT_FALSE(sql.isEmpty());
        EXPECT_TRUE(q.exec(QStringLiteral("CREATE TABLE ") + sql + QStringLiteral(" (") +
                           NameSQL(v, name) + QStringLiteral(" INTEGER)")))
            << name.toStdString() << " as " << sql.toStdString() << ": "
            << q.lastError().text().toStdString();
        EXPECT_TRUE(ADOTabelleVorhanden(QStringLiteral("test"), name)) << name.toStdString();
    }
    EXPECT_TRUE(ADOTabelleVorhanden(QStringLiteral("test"), QStringLiteral("t")))
        << "no name dropped the table t";
    // The leading quote is part of the stored name, so the same text without it must not be found.
    EXPECT_FALSE(ADOTabelleVorhanden(QStringLiteral("test"), QStringLiteral("x; DROP TABLE t; --")));
}

INSTANTIATE_TEST_SUITE_P(Maschinen, DatenbankMaschinenTest, testing::ValuesIn(AlleTestMaschinen()),
                         TestMaschinenParameterName);

} // namespace
