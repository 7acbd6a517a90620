// Kinds of connections read from their texts, quoted names and column types, without a server.

#include "aliasregister.h"
#include "feldtypen.h"
#include "sqlnamen.h"
#include "verbindungsarten.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Shared base of the tests below. Most of them build connections from a text alone and do not open
// them, so the drivers and servers named in the texts need not exist.
class VerbindungsartenTest : public testing::Test {
protected:
    // The alias list is global, so it is emptied after each test; otherwise aliases of one test
    // could be found by the next.
    void TearDown() override { AliasListeFreigeben(); }
    // Lists a connection under an alias.
    TVerbindung* Alias(const QString& alias, const QString& text) {
        // The alias is normalised before it is listed, and the new connection is handed over to
        // the list with the call.
        return VerbindungAnmelden(std::make_unique<TVerbindung>(text, AliasNameNormieren(alias)));
    }
};

// Checks kind, dialect number and display name together for one text after another, because code
// elsewhere may branch on either the kind or the number.
TEST_F(VerbindungsartenTest, TheKindIsReadFromTheTextInTheSpecifiedOrder) {
    // No connection still gets an answer: the unknown kind, the general name and dialect 0.
    EXPECT_EQ(ADOVerbindungsTyp(nullptr), ctDBUnknown);
    EXPECT_EQ(ADOVerbindungsTypName(nullptr), QStringLiteral("Sonstige Datenbank"));
    EXPECT_EQ(SQLDialekt(nullptr), 0);
    struct Fall {
        const char* text;
        TADOConnectionType typ;
        int dialekt;
        const char* name;
    };
    // An unknown provider ends up as Paradox, and a Jet source with empty extended properties as
    // Access. MySQL shares dialect 2 with SQL Server, so the number alone cannot tell the two
    // apart.
    const Fall faelle[] = {
        {"Provider=MSDASQL;Data Source=x", ctMSSqlServer, 2, "MS SQL-Server"},
        {"Provider=Microsoft.ACE.OLEDB.12.0;Data Source=a.xlsx;Extended Properties=\"Excel 12.0 "
         "Xml;HDR=YES\"",
         ctExcel, 4, "MS-Excel"},
        {"Provider=Foo", ctParadox, 7, "Paradox"},
        {"Provider=Microsoft.Jet.OLEDB.4.0;Data Source=c:\\d;Extended Properties=\"dBase IV\"",
         ctDBase, 8, "DBase"},
        {"Driver=QODBC;DRIVER={SQLite3};Database=/tmp/x.db", ctODBC, 0, "ODBC-Verbindung"},
        {"Provider=Microsoft.ACE.OLEDB.12.0;Data Source=c:\\w.accdb;", ctMSAccess, 5, "MS-ACCESS"},
        {"Provider=Microsoft.Jet.OLEDB.4.0;Data Source=c:\\w.mdb;Extended Properties=\"\"",
         ctMSAccess, 5, "MS-ACCESS"},
        {"Provider=OraOLEDB.Oracle;Data Source=xe", ctOracle, 6, "ORACLE"},
        {"Provider=SQLOLEDB;Data Source=srv;Initial Catalog=db", ctMSSqlServer, 2, "MS SQL-Server"},
        // "MYSQLOLEDB" holds "SQLOLEDB", which the SQL Server test before it finds.
        {"Provider=MYSQLOLEDB;Data Source=srv", ctMSSqlServer, 2, "MS SQL-Server"},
        {"Driver=QSQLITE;Database=/tmp/a.sqlite", ctSQLite, 12, "SQLite"},
        {"Driver=QPSQL;Host=127.0.0.1;Database=d", ctPostgreSQL, 13, "PostgreSQL"},
        {"Driver=QMYSQL;Host=127.0.0.1", ctMySQL, 2, "MySQL"},
        {"driver=qmariadb", ctMySQL, 2, "MySQL"},
        {"Driver=QIBASE;Database=/tmp/a.fdb", ctFirebird, 11, "Firebird"},
        {"Driver=QODBC;DRIVER={ODBC Driver 18 for SQL Server};SERVER=s", ctMSSqlServer, 2,
         "MS SQL-Server"},
        {"Driver=QODBC;DRIVER={Microsoft Excel Driver (*.xls)};DBQ=a.xls", ctExcel, 4, "MS-Excel"},
        {"Driver=QODBC;DRIVER={Microsoft Access Driver (*.mdb)};DBQ=a.mdb", ctMSAccess, 5,
         "MS-ACCESS"},
        {"Driver=QODBC;DSN=irgendwas", ctODBC, 0, "ODBC-Verbindung"},
    };
    for (const Fall& f : faelle) {
        // The connection is built from the text and not opened; kind, dialect and name come from
        // the text alone. The text is also the failure message, to find the row.
        const TVerbindung v(QString::fromUtf8(f.text));
        EXPECT_EQ(ADOVerbindungsTyp(&v), f.typ) << f.text;
        EXPECT_EQ(SQLDialekt(&v), f.dialekt) << f.text;
        EXPECT_EQ(ADOVerbindungsTypName(&v), QString::fromUtf8(f.name)) << f.text;
    }
}

TEST_F(VerbindungsartenTest, GarbageTextsGetAKindAndNeverACrash) {
    // Empty texts, lone separators, keys without values, quotes and braces left open, an unknown
    // driver and control characters.
    const char* const texte[] = {"", ";;;", "=", "==;=", "Driver=", "Driver=;", "Driver=QFOO;x=1",
                                 "\"offen", "x=\"offen", "x={offen", "Data Source=",
                                 ";Data Source=x", "\x01\x02\x7f"};
    for (const char* t : texte) {
        TVerbindung v(QString::fromLatin1(t));
        const TADOConnectionType typ = ADOVerbindungsTyp(&v);
        // Such texts fall through to the last kinds tested, so an unreadable text is not told from
        // these two by its kind.
        EXPECT_TRUE(typ == ctParadox || typ == ctDBase) << t;
        // The results of these two calls are not looked at; they just have to come back from a
        // broken text.
        DatenquelleText(&v);
        VerbindungsEigenschaftWert(&v, QStringLiteral("Data Source"));
        QString fehler;
        // Opening has to fail with a reason in the text, not merely return false.
        EXPECT_FALSE(v.Oeffnen(fehler)) << t;
        EXPECT_FALSE(fehler.isEmpty()) << t;
    }
}

// Points ODBCINI at a file of its own, because the kind of an ODBC source can depend on the entry
// the data source name leads to.
TEST_F(VerbindungsartenTest, AnOdbcSourceOfAnOldFirebirdFileIsFirebirdAndAnUnreadableIniIsNot) {
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    const QString ini = ordner.filePath(QStringLiteral("odbc.ini"));
    QFile f(ini);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The first entry has blanks around the equals sign and a database file in capitals ending in
    // GDB; the second ends in fdb and names no driver.
    f.write("[Lager]\nDriver=Firebird\nDbname = /daten/LAGER.GDB\n[Andere]\nDbname=/x.fdb\n");
    f.close();
    // Kept to be put back at the end, as the temporary folder is gone once the test returns.
    const QByteArray vorher = qgetenv("ODBCINI");
    qputenv("ODBCINI", QFile::encodeName(ini));
    // Written in lower case although the section is "Lager", so the section is found without
    // regard to case.
    const TVerbindung ado(QStringLiteral("Provider=MSDASQL;Data Source=lager"));
    const TVerbindung unsere(QStringLiteral("Driver=QODBC;DSN=Lager"));
    const TVerbindung andere(QStringLiteral("Driver=QODBC;DSN=Andere"));
    EXPECT_EQ(ADOVerbindungsTyp(&ado), ctFirebird);
    EXPECT_TRUE(IstFirebird(&ado));
    EXPECT_FALSE(IstSQLServer(&ado)) << "the stand-alone test answers no for Firebird first";
    EXPECT_EQ(ADOVerbindungsTyp(&unsere), ctFirebird);
    // The ending fdb does not make the source Firebird here, so it stays a plain ODBC connection.
    EXPECT_EQ(ADOVerbindungsTyp(&andere), ctODBC);
    // A folder in place of the file cannot be read.
    qputenv("ODBCINI", QFile::encodeName(ordner.path()));
    // The same object was Firebird a moment ago, so the kind is worked out anew on this call and
    // not kept from the first one. Without a readable entry the provider alone decides.
    EXPECT_EQ(ADOVerbindungsTyp(&ado), ctMSSqlServer);
    // A null array means the variable was not set, and it is then removed instead of being set to
    // an empty text.
    vorher.isNull() ? qunsetenv("ODBCINI") : qputenv("ODBCINI", vorher);
}

TEST_F(VerbindungsartenTest, SingleTestsPropertiesAndDataSource) {
    // The blanks around srv are there on purpose: the data source comes back trimmed.
    const TVerbindung sql(QStringLiteral("Provider=SQLOLEDB;Data Source= srv ;Initial Catalog=db"));
    EXPECT_TRUE(IstSQLServer(&sql));
    EXPECT_TRUE(IstServerDatenbank(&sql));
    EXPECT_FALSE(IstParadox(&sql));
    EXPECT_EQ(DatenquelleText(&sql), QStringLiteral("srv"));
    // Part of a property name is enough, as "Catalog" finds "Initial Catalog".
    EXPECT_EQ(VerbindungsEigenschaftWert(&sql, QStringLiteral("Catalog")), QStringLiteral("db"));
    // The search goes over the values and ignores case: SRV is found in srv.
    EXPECT_TRUE(VerbindungsEigenschaftEnthaelt(&sql, QStringLiteral("SRV")));
    TVerbindung odbc(QStringLiteral("Provider=MSDASQL.1;Persist Security Info=False"));
    // The text of this connection has no data source, so source and catalogue are taken from the
    // additional properties and joined with a bar.
    odbc.ZusatzEigenschaften = {{QStringLiteral("Data Source Name"), QStringLiteral("quelle")},
                                {QStringLiteral("Initial Catalog"), QStringLiteral("kat")}};
    EXPECT_EQ(DatenquelleText(&odbc), QStringLiteral("quelle|kat"));
    const TVerbindung ohne(QStringLiteral("Provider=x;Data Source=y"));
    EXPECT_EQ(DatenquelleText(&ohne), QStringLiteral("")) << "no ';' after the data source";
    // The semicolon inside the quotes belongs to the path. A plain split at semicolons would cut
    // the value to "/a".
    const TVerbindung datei(QStringLiteral("Driver=QSQLITE;Database=\"/a;b/c.sqlite\""));
    EXPECT_EQ(DatenquelleText(&datei), QStringLiteral("/a;b/c.sqlite"));
    EXPECT_TRUE(IstDateiDatenbank(&datei));
    EXPECT_FALSE(IstServerDatenbank(&datei));
    // The provider is the one used for dBase and Access as well, so here the extended properties
    // decide the kind.
    const TVerbindung paradox(QStringLiteral("Provider=Microsoft.Jet.OLEDB.4.0;Extended "
                                             "Properties=\"Paradox 5.X;\""));
    EXPECT_TRUE(IstParadox(&paradox));
    EXPECT_FALSE(IstDBase(&paradox));
    EXPECT_FALSE(IstOracle(nullptr));
    EXPECT_EQ(SQLServerSpracheText(&paradox), QString());
}

TEST_F(VerbindungsartenTest, OracleSystemNamesAndFieldTypeNames) {
    // A name counts as a system name when it holds USER between underscores, or begins like the
    // recycle bin names, in any case; "UserList" has no underscores and stays an ordinary name.
    EXPECT_TRUE(IstOracleSystemname(QStringLiteral("ORDER_USER_DATA")));
    EXPECT_TRUE(IstOracleSystemname(QStringLiteral("bin$abc")));
    EXPECT_FALSE(IstOracleSystemname(QStringLiteral("UserList")));
    QStringList liste = {QStringLiteral("A"), QStringLiteral("SYS.X"), QStringLiteral("Order_USER_Log"),
                         QStringLiteral("B"), QStringLiteral("XML_1")};
    // Works on the list itself and keeps the order of what remains. "Order_USER_Log" goes for its
    // middle part, the other two for their beginnings.
    OracleSystemnamenEntfernen(liste);
    EXPECT_EQ(liste, (QStringList{QStringLiteral("A"), QStringLiteral("B")}));

    EXPECT_EQ(FeldTypName(7), QStringLiteral("Währung"));
    // Number 0 has a name of its own with a capital letter, while numbers without a name give the
    // same word in lower case.
    EXPECT_EQ(FeldTypName(0), QStringLiteral("Unbekannt"));
    EXPECT_EQ(FeldTypName(21), QStringLiteral("Typ.Binär"));
    EXPECT_EQ(FeldTypName(48), QStringLiteral("Stream"));
    // 26 lies between numbers that have names but has none itself; 49, -1 and 1000 lie outside the
    // named range.
    for (int n : {26, 49, -1, 1000}) EXPECT_EQ(FeldTypName(n), QStringLiteral("unbekannt")) << n;
}

// Runs two tables: first types chosen by dialect number, then types chosen by the kind of
// connection.
TEST_F(VerbindungsartenTest, ColumnTypesByDialectAndByKind) {
    struct Fall {
        int dialekt;
        TFieldType typ;
        Integer groesse;
        const char* erwartet;
    };
    // A size of 0 stands for the default of 250 characters. Long texts change the type at a limit
    // that depends on the dialect: 300 is still a VARCHAR in dialect 2 but a MEMO in dialect 5,
    // and 9000 is a TEXT in dialect 2.
    const Fall faelle[] = {
        {2, ftString, 0, "VARCHAR(250)"},     {8, ftString, 0, "TEXT(250)"},
        {2, ftAutoInc, 0, "INT IDENTITY"},    {5, ftAutoInc, 0, "AUTOINCREMENT"},
        {6, ftAutoInc, 0, "NUMBER(10,0)"},    {0, ftAutoInc, 0, "COUNTER"},
        {2, ftString, 300, "VARCHAR(300)"},   {2, ftString, 9000, "TEXT"},
        {5, ftString, 300, "MEMO"},           {6, ftWideString, 40, "NVARCHAR2(40)"},
        {8, ftWideString, 10, "CHAR(10)"},    {5, ftBytes, 20, "TEXT(20)"},
        {2, ftWord, 0, "NUMERIC"},            {5, ftWord, 0, "INTEGER"},
        {2, ftBoolean, 0, "BIT"},             {5, ftFMTBcd, 0, "decimal(18,10)"},
        {2, ftBlob, 0, "[varbinary](max) NULL"}, {6, ftMemo, 0, "NCLOB"},
        {7, ftGuid, 0, "GUID"},               {2, ftCurrency, 0, "MONEY"},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(SQLFeldTyp(f.dialekt, f.typ, f.groesse), QString::fromLatin1(f.erwartet))
            << f.dialekt << " " << int(f.typ) << " " << f.groesse;

    struct Art {
        TADOConnectionType art;
        TFieldType typ;
        Integer groesse;
        const char* erwartet;
    };
    // The kind is needed as well, since MySQL has dialect 2 but must not get that dialect's INT
    // IDENTITY for a counter. Limits differ here too: 5000 characters become LONGTEXT in MySQL,
    // while SQLite keeps VARCHAR even for 100000.
    const Art arten[] = {
        {ctMySQL, ftString, 300, "VARCHAR(300)"},    {ctMySQL, ftMemo, 0, "LONGTEXT"},
        {ctMySQL, ftString, 5000, "LONGTEXT"},       {ctMySQL, ftCurrency, 0, "DECIMAL(19,4)"},
        {ctMySQL, ftAutoInc, 0, "INT AUTO_INCREMENT UNIQUE"},
        {ctPostgreSQL, ftString, 0, "VARCHAR(250)"}, {ctPostgreSQL, ftMemo, 0, "TEXT"},
        {ctPostgreSQL, ftWord, 0, "INTEGER"},        {ctPostgreSQL, ftBlob, 0, "BYTEA"},
        {ctFirebird, ftString, 250, "VARCHAR(250)"}, {ctFirebird, ftMemo, 0, "BLOB SUB_TYPE TEXT"},
        {ctSQLite, ftAutoInc, 0, "INTEGER PRIMARY KEY AUTOINCREMENT"},
        {ctSQLite, ftString, 100000, "VARCHAR(100000)"},
        {ctMSSqlServer, ftWord, 0, "NUMERIC"},       {ctODBC, ftString, 300, "TEXT"},
        {ctODBC, ftString, 100, "TEXT(100)"},
    };
    for (const Art& a : arten)
        EXPECT_EQ(SQLFeldTypVonTyp(a.art, a.typ, a.groesse), QString::fromLatin1(a.erwartet))
            << VerbindungsTypName(a.art).toStdString() << " " << int(a.typ);
    // Without a connection there is no kind to choose by, so the result is an empty text and not a
    // default type.
    EXPECT_EQ(SQLFeldTypVonFeldDef(nullptr, {QStringLiteral("a"), ftString, 10}), QString());
    const TVerbindung pg(QStringLiteral("Driver=QPSQL;Host=h"));
    // The result is the type alone; the column name from the definition is not part of it and has
    // to be written by the caller.
    EXPECT_EQ(SQLFeldTypVonFeldDef(&pg, {QStringLiteral("a"), ftString, 10}),
              QStringLiteral("VARCHAR(10)"));
}

// Lists one alias for each way of quoting, then checks names that are already quoted, made of
// several parts or meant to break out of the quotes.
TEST_F(VerbindungsartenTest, NamesAreQuotedByTheKindWithInnerClosingCharactersDoubled) {
    Alias(QStringLiteral("xl"), QStringLiteral("Provider=Microsoft.ACE.OLEDB.12.0;Data "
                                               "Source=a.xlsx;Extended Properties=\"Excel 12.0\""));
    Alias(QStringLiteral("sql"), QStringLiteral("Provider=SQLOLEDB;Data Source=s;"));
    Alias(QStringLiteral("ora"), QStringLiteral("Provider=OraOLEDB.Oracle;Data Source=xe"));
    Alias(QStringLiteral("lite"), QStringLiteral("Driver=QSQLITE;Database=/tmp/x"));
    Alias(QStringLiteral("maria"), QStringLiteral("Driver=QMYSQL;Host=127.0.0.1"));
    Alias(QStringLiteral("dbf"), QStringLiteral("Provider=Microsoft.Jet.OLEDB.4.0;Extended "
                                                "Properties=\"dBase IV\""));
    Alias(QStringLiteral("fb"), QStringLiteral("Driver=QIBASE;Database=/tmp/x.fdb"));
    struct Fall {
        const char* alias;
        const char* name;
        const char* erwartet;
    };
    // Just the closing character is doubled, so "[a]b" becomes "[[a]]b]", while a name already in
    // brackets stays as it is. "dbo." is dropped, another schema is quoted as a part of its own,
    // and a comma separates names. Line breaks and tabs are cut at the ends but refuse the name
    // when inside, as does an empty part. An unknown alias gives the name back unquoted, and a
    // connection text works in place of an alias.
    const Fall faelle[] = {
        {"xl", "Sheet1$", "[Sheet1$]"},
        {"sql", "dbo.Tab", "[Tab]"},
        {"sql", "schema.tab", "[schema].[tab]"},
        {"sql", "[Tab]", "[Tab]"},
        {"sql", "[a]b", "[[a]]b]"},
        {"sql", " a , b ", "[a] , [b]"},
        {"ora", "Tab", "\"Tab\""},
        {"lite", "a\"b", "\"a\"\"b\""},
        {"lite", "\"x; DROP TABLE t; --", "\"\"\"x; DROP TABLE t; --\""},
        {"lite", "a`b", "\"a`b\""},
        {"lite", "\"a.b\".c", "\"a.b\".\"c\""},
        {"maria", "\"x; DROP TABLE t; --", "`\"x; DROP TABLE t; --`"},
        {"maria", "a`b", "`a``b`"},
        {"dbf", "x;DROP TABLE t", "[x;DROP TABLE t]"},
        {"fb", "x;DROP TABLE t", "\"x;DROP TABLE t\""},
        {"WERK_UNBEKANNT", "x y", "x y"},
        {"lite", "", ""},
        {"lite", "a\nb", ""},
        {"lite", "a..b", ""},
        {"lite", "a.", ""},
        {"lite", "\tTab\r\n", "\"Tab\""},
        {"Driver=QMYSQL;Host=h", "T", "`T`"},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(AliasNameSQL(QString::fromUtf8(f.alias), QString::fromUtf8(f.name)),
                  QString::fromUtf8(f.erwartet))
            << f.alias << " " << f.name;
    EXPECT_EQ(AliasNameSQL(QStringLiteral("lite"), QString(300, u'a')), QString())
        << "a name that does not fit 255 characters is refused, not cut";
    // 253 characters and the two quotes make exactly 255, the longest result allowed. The alias is
    // written with a capital here and is still found.
    EXPECT_EQ(AliasNameSQL(QStringLiteral("Lite"), QString(253, u'a')).size(), 255);

    const TVerbindung sql(QStringLiteral("Provider=SQLOLEDB;Data Source=s;"));
    const TVerbindung ora(QStringLiteral("Provider=OraOLEDB.Oracle;Data Source=xe"));
    const TVerbindung maria(QStringLiteral("Driver=QMYSQL;Host=h"));
    // Unlike AliasNameSQL, which drops it, this keeps the "dbo" part and quotes it.
    EXPECT_EQ(TabellennameKlammern(&sql, QStringLiteral("dbo.Tab")), QStringLiteral("[dbo].[Tab]"));
    EXPECT_EQ(TabellennameKlammern(&sql, QStringLiteral("[Tab]")), QStringLiteral("[Tab]"));
    // For Oracle the name comes back unchanged, without quotes.
    EXPECT_EQ(TabellennameKlammern(&ora, QStringLiteral("dbo.Tab")), QStringLiteral("dbo.Tab"));
    EXPECT_EQ(TabellennameKlammern(&maria, QStringLiteral("a.b")), QStringLiteral("`a`.`b`"));
    EXPECT_EQ(VerbindungsNameSQL(nullptr, QStringLiteral("T")), QString());

    EXPECT_EQ(DboPraefixEntfernen(QStringLiteral("DBO.Kunden")), QStringLiteral("Kunden"));
    // The prefix has to match as a whole part at the start; "turbo." merely ends in similar
    // letters and is kept.
    EXPECT_EQ(DboPraefixEntfernen(QStringLiteral("turbo.Kunden")), QStringLiteral("turbo.Kunden"));
    // Keeps the last part and removes the brackets and the apostrophe, so the result is a bare
    // name and may differ from the real one.
    EXPECT_EQ(TabellennameOhneSchema(QStringLiteral("srv.[dbo].[Tab's]")), QStringLiteral("Tabs"));
    EXPECT_EQ(TabellennameOhneSchema(QStringLiteral("\"T\"")), QStringLiteral("T"));
}

TEST_F(VerbindungsartenTest, ExistenceAndStructureQueryWithoutAConnection) {
    // With an empty alias or an empty table name the answer is yes, as there is nothing to check;
    // an alias that is not listed gives no. Callers must not read yes as proof that a table
    // exists.
    EXPECT_TRUE(ADOTabelleVorhanden(QString(), QStringLiteral("T")));
    EXPECT_TRUE(ADOTabelleVorhanden(QStringLiteral("a"), QString()));
    EXPECT_FALSE(ADOTabelleVorhanden(QStringLiteral("unbekannt"), QStringLiteral("T")));
    // This text is read as Paradox, a kind that gets a quoting style but no driver to open it.
    Alias(QStringLiteral("paradox"), QStringLiteral("Provider=Foo"));
    EXPECT_FALSE(ADOTabelleVorhanden(QStringLiteral("paradox"), QStringLiteral("T")))
        << "no driver opens it";
    // The query text is built without opening the connection. Its condition is false for any row,
    // so running it would deliver the columns and no records.
    EXPECT_EQ(StrukturAbfrageText(QStringLiteral("paradox"), QStringLiteral("T")),
              (QStringList{QStringLiteral("Select * FROM [T]"), QStringLiteral("WHERE  (1=2) ")}));
    QSqlQuery ohne;
    // Setting up the query needs an open connection, so here it fails where building the text
    // alone worked.
    EXPECT_FALSE(StrukturAbfrageSetzen(ohne, QStringLiteral("paradox"), QStringLiteral("T"), true));
}

} // namespace
