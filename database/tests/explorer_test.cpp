// The database explorer's rules: statement kinds, record limits, parameters, the text output's
// columns, database files by kind (a path cannot extend the connection text); the table
// information's field rows on the real engines, the field-description file and the
// description statements (the column comment also run on PostgreSQL).

#include "dienstattrappen.h"
#include "explorerabfrage.h"
#include "tabelleninfo.h"
#include "testdatenbanken.h"
#include "verbindung.h"
#include "verbindungsarten.h"

#include <QFile>
#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Checks the rules behind the database explorer, mostly on pure functions that take text or
// records and return text, so these cases need no server. Small helpers build records and files in
// memory or in a temporary folder, and expected output is compared character by character because
// column positions and quoting matter. The result files are written from an SQLite database in
// memory. The parameterised tests at the end create a table on each engine and compare the field
// rows and record counts read from it.
TEST(ExplorerAbfrage, StatementKinds) {
    // By these cases a statement counts as an action unless it starts with SELECT, TRANSFORM or
    // SHAPE. Leading blanks and case do not matter. "INTO" turns a SELECT into an action but
    // leaves TRANSFORM alone, and a statement starting with WITH counts as an action.
    struct {
        const char* sql;
        bool aktion;
    } faelle[] = {
        {"SELECT a INTO b FROM c", true},
        {"select * from Zeitpunkte", false},
        {"SELECT * FROM INTOLERANZ", true}, // "INTO" anywhere, also inside a name
        {"  update t set a=1", true},
        {"DELETE FROM t", true},
        {"TRANSFORM Sum(x) SELECT a FROM t PIVOT b", false},
        {"SHAPE {SELECT * FROM t} APPEND ...", false},
        {"transform into", false},
        {"WITH x AS (SELECT 1) SELECT * FROM x", true},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(IstAktionsAnweisung(QString::fromLatin1(f.sql)), f.aktion) << f.sql;
}

TEST(ExplorerAbfrage, RecordLimitAndCursorLists) {
    // 0 stands for all records. A number that is not among the accepted ones, such as 77, is not
    // used as a limit but also becomes 0.
    EXPECT_EQ(MaxRecordsWert(QStringLiteral("-- ALLE --")), 0);
    EXPECT_EQ(MaxRecordsWert(QString()), 0);
    EXPECT_EQ(MaxRecordsWert(QStringLiteral("50")), 50);
    EXPECT_EQ(MaxRecordsWert(QStringLiteral("1000")), 1000);
    EXPECT_EQ(MaxRecordsWert(QStringLiteral("77")), 0);
    EXPECT_EQ(CursorListe().size(), 3);
}

TEST(ExplorerAbfrage, ParametersOncePerNameOutsideQuotesAndComments) {
    // Just :von and :bis remain. :VON is the same name in other case, and the first spelling is
    // kept. Colons in single or double quotes, in brackets, in both kinds of comment and in the
    // "::" cast do not start a parameter. The line comment ends at the line break, so scanning has
    // to resume after it.
    EXPECT_EQ(SQLParameterNamen(QStringLiteral(
                  "SELECT * FROM t WHERE a=:von AND b<:bis AND c>=:VON AND d=':text' "
                  "AND e=\":x\" AND [f:g]=1 -- :kommentar\n AND h = CAST(i AS int)::text "
                  "/* :block */ AND j = '12:30' AND k = :bis")),
              (QStringList{QStringLiteral("von"), QStringLiteral("bis")}));
    // The four quotes are one complete literal holding a single quote. A scanner that lost count
    // there would take ":x" for text outside quotes and report it.
    EXPECT_TRUE(SQLParameterNamen(QStringLiteral("SELECT '''' || ':x' FROM t")).isEmpty());
}

// Builds a record from pairs of field and value. The pairs of an initializer list are constant, so
// each field is copied before its value is set.
QSqlRecord Satz(std::initializer_list<std::pair<QSqlField, QVariant>> felder) {
    QSqlRecord r;
    for (const auto& [f, v] : felder) {
        QSqlField feld = f;
        feld.setValue(v);
        r.append(feld);
    }
    return r;
}

// A length of -1 is Qt's mark for an unknown length. A text field made this way is treated as a
// memo by the text output, while one with a length gets a column of that width.
QSqlField Feld(const char* name, QMetaType::Type typ, int laenge = -1) {
    QSqlField f(QString::fromLatin1(name), QMetaType(typ));
    f.setLength(laenge);
    return f;
}

TEST(ExplorerAbfrage, TextOutputKeepsColumnsAfterAMemo) {
    // The memo holds a line break and the blob raw bytes. Neither may reach the output, or the row
    // would split and the columns after it would shift.
    const QSqlRecord satz =
        Satz({{Feld("Nr", QMetaType::Int), 7},
              {Feld("Bemerkung", QMetaType::QString), QStringLiteral("lang\ntext")},
              {Feld("Bild", QMetaType::QByteArray), QByteArray("\x01\x02", 2)},
              {Feld("Name", QMetaType::QString, 4), QStringLiteral("KATE")},
              {Feld("Ok", QMetaType::Bool), true}});
    const QList<TTextSpalte> spalten = TextSpalten(satz);
    const QString kopf = TextAusgabeKopf(spalten);
    const QString zeile = TextAusgabeZeile(spalten, satz);
    // Nr: 11 + 2; Bemerkung (memo): 10 + 2; Bild (blob): 10 + 2; Name: 4 + 2 ("Name"); Ok: 5 + 2.
    EXPECT_EQ(kopf, QStringLiteral("Nr") + QString(11, u' ') + QStringLiteral("Bemerkung   Bild") +
                        QString(8, u' ') + QStringLiteral("Name  Ok     "));
    // The first three columns take 13 + 12 + 12 = 37 characters. The 7 uses one, and 36 blanks
    // follow because memo and blob are left empty.
    EXPECT_EQ(zeile, u'7' + QString(36, u' ') + QStringLiteral("KATE  TRUE   "));
    EXPECT_EQ(zeile.indexOf(QStringLiteral("KATE")), kopf.indexOf(QStringLiteral("Name")));
    // A name longer than its width stays whole.
    const QSqlRecord lang = Satz({{Feld("Sehr_langer_Feldname", QMetaType::Bool), false}});
    // The name has 20 characters and the column is 7 wide, 5 for the value and 2 as gap. The
    // header is not cut, but the value row keeps its 7.
    EXPECT_EQ(TextAusgabeKopf(TextSpalten(lang)), QStringLiteral("Sehr_langer_Feldname"));
    EXPECT_EQ(TextAusgabeZeile(TextSpalten(lang), lang), QStringLiteral("FALSE  "));
}

TEST(ExplorerAbfrage, ErrorLinesOfTheConnectionPane) {
    EXPECT_EQ(FehlerZeilen(QStringLiteral("19"), QStringLiteral("kaputt")),
              (QStringList{QStringLiteral("Error 19: "), QStringLiteral("    kaputt")}));
}

TEST(ExplorerAbfrage, DatabaseFilesByKind) {
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    // Writes a file and returns its path. The QFile closes when the lambda ends, so the content is
    // complete before the path is used. It uses EXPECT_TRUE because a fatal assertion cannot stand
    // in a function that returns a value.
    const auto datei = [&](const char* name, const QByteArray& inhalt) {
        const QString pfad = ordner.filePath(QString::fromLatin1(name));
        QFile f(pfad);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(inhalt);
        return pfad;
    };
    QString text, fehler;
    // The signature ends with a zero byte, so the length is given: 16 bytes of signature and 5 of
    // " rest" make 21.
    const QString sqlite = datei("werk;x=y.db", QByteArray("SQLite format 3\0 rest", 21));
    ASSERT_TRUE(ExplorerDateiVerbindung(sqlite, text, fehler)) << fehler.toStdString();
    EXPECT_EQ(TVerbindung(text).QtTreiber(), QStringLiteral("QSQLITE"));
    // The path with ";" and "=" stays one value.
    const QList<TEigenschaft> teile = VerbindungsTextTeile(text);
    // If the ";" or "=" in the file name split the text, there would be more than two parts or a
    // shortened path.
    ASSERT_EQ(teile.size(), 2);
    EXPECT_EQ(teile[1].second, sqlite);

    // This file has the same ending as the accepted one, so the content has to decide about a
    // ".db" file.
    EXPECT_FALSE(ExplorerDateiVerbindung(datei("alt.db", "paradox"), text, fehler));
    EXPECT_TRUE(fehler.contains(QStringLiteral("nicht unterstützt")));
    EXPECT_FALSE(ExplorerDateiVerbindung(datei("t.dbf", "dbase"), text, fehler));
    EXPECT_TRUE(fehler.contains(QStringLiteral("nicht unterstützt")));
    EXPECT_FALSE(ExplorerDateiVerbindung(datei("notiz.txt", "kein"), text, fehler));
    EXPECT_TRUE(fehler.contains(QStringLiteral("keine Datenbank")));
    EXPECT_FALSE(ExplorerDateiVerbindung(ordner.filePath(QStringLiteral("fehlt.db")), text, fehler));
    // text was filled by the successful call above. A refusal has to empty it, so that a caller
    // cannot go on with the connection of another file.
    EXPECT_TRUE(text.isEmpty());

    // Access files go through the MDB Tools driver, or are refused with the package named.
    const QString mdb = datei("lager}.mdb", "Standard Jet DB");
    // The driver depends on the machine that runs the tests, so both outcomes are accepted, each
    // with its own check.
    if (MdbToolsTreiberVorhanden()) {
        ASSERT_TRUE(ExplorerDateiVerbindung(mdb, text, fehler));
        // Inside a braced ODBC value a closing brace is written twice; the last single one ends
        // the value.
        EXPECT_TRUE(text.endsWith(QStringLiteral("lager}}.mdb}")));
    } else {
        EXPECT_FALSE(ExplorerDateiVerbindung(mdb, text, fehler));
        EXPECT_TRUE(fehler.contains(QStringLiteral("odbc-mdbtools")));
    }
}

TEST(TabellenInfo, FieldDescriptionFileLines) {
    // Each entry holds number, name, type, length, bytes and description, in that order.
    QList<TFeldInfo> felder{{1, QStringLiteral("ID"), QStringLiteral("AutoWert"), 0, 4, {}},
                            {2, QStringLiteral("Name"), QStringLiteral("Char"), 40, 41,
                             QStringLiteral("Kurzname")}};
    const QStringList z = FbeZeilen(QStringLiteral("DUR-MEX"), QStringLiteral("18.12.2026/07:00"),
                                    QStringLiteral("werk"), QStringLiteral("Teile"), 12, felder);
    // Line n of the file is z[n - 1]; lines 2, 5 and 7 are empty.
    ASSERT_EQ(z.size(), 9);
    EXPECT_EQ(z[0], QStringLiteral("Verfahren:  DUR-MEX"));
    EXPECT_EQ(z[1], QString());
    EXPECT_EQ(z[2], QStringLiteral("Datum:      18.12.2026/07:00"));
    EXPECT_EQ(z[3], QStringLiteral("Struktur von: werk-Teile Sätze: 12"));
    EXPECT_EQ(z[4], QString());
    EXPECT_EQ(z[5], QStringLiteral(" Nr.                       Feldname        Feldtyp     Länge"
                                   "      ByteBemerkung"));
    EXPECT_EQ(z[6], QString());
    // The columns are right-aligned with widths 5, 30, 15, 10 and 10; the description follows
    // after two blanks. "Name" therefore has 26 blanks before it and "Char" 11.
    EXPECT_EQ(z[8], QStringLiteral("    2") + QString(26, u' ') + QStringLiteral("Name") +
                        QString(11, u' ') + QStringLiteral("Char        40        41  Kurzname"));
    // The record length is the sum of the byte sizes, 4 + 41, not of the lengths.
    EXPECT_EQ(SatzLaenge(felder), 45);
}

TEST(TabellenInfo, DescriptionStatementsDoubleTheQuotes) {
    // The connection is not opened in this test; it is there for the builder, which just returns
    // the statement as text.
    TVerbindung oracle(QStringLiteral("Provider=OraOLEDB.Oracle;Data Source=werk"));
    EXPECT_EQ(OracleBeschreibungSQL(&oracle, QStringLiteral("Teile"), QStringLiteral("Name"),
                                    QStringLiteral("it's")),
              QStringLiteral("COMMENT ON COLUMN \"Teile\".\"Name\" IS 'it''s'"));
    // Each kind of quote is doubled inside its own kind: the double quote in the table name, the
    // apostrophe in the description. An empty description gives '' and still a complete statement.
    EXPECT_EQ(OracleBeschreibungSQL(&oracle, QStringLiteral("Te\"il"), QStringLiteral("a"),
                                    QString()),
              QStringLiteral("COMMENT ON COLUMN \"Te\"\"il\".\"a\" IS ''"));
    // The table name is split at the dot into schema and table. All names are passed here as
    // string literals, so an apostrophe in a field name has to be doubled just as in the
    // description.
    EXPECT_EQ(SQLServerBeschreibungSQL(false, QStringLiteral("dbo.Teile"), QStringLiteral("Na'me"),
                                       QStringLiteral("it's")),
              QStringLiteral("EXEC sys.sp_addextendedproperty @name=N'MS_Description', "
                             "@value=N'it''s', @level0type=N'SCHEMA', @level0name=N'dbo', "
                             "@level1type=N'TABLE', @level1name=N'Teile', @level2type=N'COLUMN', "
                             "@level2name=N'Na''me'"));
    // The first argument chooses the procedure: true updates a description that exists, false adds
    // a new one.
    EXPECT_TRUE(SQLServerBeschreibungSQL(true, QStringLiteral("t"), QStringLiteral("f"), {})
                    .startsWith(QStringLiteral("EXEC sys.sp_updateextendedproperty ")));
}

TEST(ExplorerAbfrage, FindCriteriaAndOrAndSound) {
    const QStringList satz{QStringLiteral("KATE"), QStringLiteral("Lager 7"), QStringLiteral("x")};
    // QStringList::value returns an empty text for an index outside the list, so a criterion on a
    // column that does not exist reads an empty cell.
    const auto wert = [&](int i) { return satz.value(i); };
    // "KAT" is part of "KATE", but "9" does not occur in "Lager 7". One hit is enough for the
    // default search, while the search with und set needs both.
    const std::vector<TGridSuchKriterium> zwei{{QStringLiteral("KAT"), 0}, {QStringLiteral("9"), 1}};
    TGridSuchArt oder;
    EXPECT_TRUE(SuchKriterienPassen(zwei, oder, wert));
    TGridSuchArt und;
    und.und = true;
    EXPECT_FALSE(SuchKriterienPassen(zwei, und, wert));
    // "LAGER" finds "Lager 7": without schreibweise case is ignored and a part of the cell is
    // enough.
    EXPECT_TRUE(SuchKriterienPassen({{QStringLiteral("KAT"), 0}, {QStringLiteral("LAGER"), 1}}, und, wert));
    TGridSuchArt unscharf;
    unscharf.unscharf = true;
    // KETTE and KATE share a sound code, since vowels are skipped and the double T counts once.
    // KATZE gets one more digit for its Z and therefore differs.
    EXPECT_TRUE(SuchKriterienPassen({{QStringLiteral("KETTE"), 0}}, unscharf, wert)); // K300
    EXPECT_FALSE(SuchKriterienPassen({{QStringLiteral("KATZE"), 0}}, unscharf, wert)); // K320
    TGridSuchArt schreibweise;
    schreibweise.schreibweise = true;
    // The same word would match without regard to case, so the small "l" alone causes the refusal.
    EXPECT_FALSE(SuchKriterienPassen({{QStringLiteral("lager"), 1}}, schreibweise, wert));
    // Without any criterion no record passes, so an empty search does not hit every row.
    EXPECT_FALSE(SuchKriterienPassen({}, oder, wert));
}

TEST(ExplorerAbfrage, ResultFilesAsXmlRowsetAndCsv) {
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    // A named connection keeps this database apart from Qt's default connection, which other code
    // may use.
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("ergebnis"));
    {
        db.setDatabaseName(QStringLiteral(":memory:"));
        ASSERT_TRUE(db.open());
        QSqlQuery q(db);
        ASSERT_TRUE(q.exec(QStringLiteral("CREATE TABLE t (nr INTEGER, name VARCHAR(20))")));
        // Row 1 holds the separator and quotes, row 2 a NULL and row 3 the characters that XML has
        // to escape.
        ASSERT_TRUE(q.exec(QStringLiteral("INSERT INTO t VALUES (1, 'a;\"b\"'), (2, NULL), (3, 'c<&>')")));
        QString fehler;
        const QString csv = ordner.filePath(QStringLiteral("e.csv"));
        ASSERT_TRUE(q.exec(QStringLiteral("SELECT * FROM t ORDER BY nr")));
        // The limit of 2 leaves out the third row.
        ASSERT_TRUE(AbfrageErgebnisSchreiben(q, csv, true, 2, fehler)) << fehler.toStdString();
        QFile f(csv);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        // The file starts with the UTF-8 byte order mark and its lines end in CR LF. The text with
        // separator and quotes is enclosed and its quotes doubled; the NULL of row 2 is simply
        // nothing after the ";".
        EXPECT_EQ(f.readAll(), QByteArray("\xEF\xBB\xBFnr;name\r\n1;\"a;\"\"b\"\"\"\r\n2;\r\n"));
        const QString xml = ordner.filePath(QStringLiteral("e.xml"));
        // The first export has moved through the result, so the query is run again to start at the
        // first row.
        ASSERT_TRUE(q.exec(QStringLiteral("SELECT * FROM t ORDER BY nr")));
        ASSERT_TRUE(AbfrageErgebnisSchreiben(q, xml, false, 0, fehler));
        QFile x(xml);
        ASSERT_TRUE(x.open(QIODevice::ReadOnly));
        const QString inhalt = QString::fromUtf8(x.readAll());
        EXPECT_TRUE(inhalt.contains(QStringLiteral("<rowset xmlns=\"urn:durmex:rowset:1\">")));
        // In XML a NULL is marked explicitly, which keeps it distinct from an empty text.
        EXPECT_TRUE(inhalt.contains(QStringLiteral("<v null=\"1\"/>")));
        EXPECT_TRUE(inhalt.contains(QStringLiteral("<v>c&lt;&amp;&gt;</v>")));
        // A limit of 0 writes all three rows.
        EXPECT_EQ(inhalt.count(QStringLiteral("<row>")), 3);
        // An action statement has no result: nothing is written.
        ASSERT_TRUE(q.exec(QStringLiteral("UPDATE t SET nr = nr")));
        EXPECT_FALSE(AbfrageErgebnisSchreiben(q, ordner.filePath(QStringLiteral("n.xml")), false, 0, fehler));
        EXPECT_FALSE(QFile::exists(ordner.filePath(QStringLiteral("n.xml"))));
    }
    // Qt expects no query or handle to use a connection when it is removed. The query ended with
    // the block above, and the local handle is cleared here before removeDatabase.
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("ergebnis"));
}

class TabellenInfoTest : public testing::TestWithParam<TTestMaschine> {
protected:
    // GoogleTest calls TearDown after a failed assertion too, so this reset also happens when a
    // test stops early.
    void TearDown() override { AllePortsZuruecksetzen(); }
};

TEST_P(TabellenInfoTest, OneRowPerFieldAndTheRecordCount) {
    TTestDatenbank db(GetParam());
    DURMEX_TESTDATENBANK_BEREIT(db);
    TVerbindung v(db.VerbindungsText, QStringLiteral("explorer"));
    QString fehler;
    ASSERT_TRUE(v.Oeffnen(fehler)) << fehler.toStdString();
    QSqlQuery q(v.Datenbank());
    // Firebird keeps unquoted names in upper case, PostgreSQL in lower case.
    const QString teile = GetParam() == TTestMaschine::Firebird ? QStringLiteral("TEILE")
                                                                 : QStringLiteral("teile");
    // The name is unquoted here, so the engine folds its case; teile holds the folded spelling
    // that the quoted lookups below need.
    ASSERT_TRUE(q.exec(QStringLiteral("CREATE TABLE teile (nr INTEGER, name VARCHAR(40), "
                                      "wert DOUBLE PRECISION)")))
        << q.lastError().text().toStdString();
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(q.exec(QStringLiteral("INSERT INTO teile VALUES (%1, 'x', 1.5)").arg(i)));
    QSqlRecord satz;
    ASSERT_TRUE(TabellenStruktur(&v, teile, satz, fehler)) << fehler.toStdString();
    const QList<TFeldInfo> felder = FeldInfos(satz);
    ASSERT_EQ(felder.size(), 3);
    EXPECT_EQ(felder[0].Nr, 1);
    EXPECT_EQ(felder[1].Name.toLower(), QStringLiteral("name"));
    EXPECT_EQ(felder[1].Typ, QStringLiteral("Char"));
    // Servers count a text column's length in bytes of their character set.
    if (GetParam() == TTestMaschine::SQLite || GetParam() == TTestMaschine::ODBC) {
        EXPECT_EQ(felder[1].Laenge, 40);
        // A text field counts one byte more than its length, 40 + 1.
        EXPECT_EQ(felder[1].Bytes, 41);
    } else {
        EXPECT_GE(felder[1].Laenge, 40);
    }
    EXPECT_EQ(felder[2].Typ, QStringLiteral("Double"));
    EXPECT_EQ(felder[2].Bytes, 8);
    EXPECT_EQ(TabellenSatzanzahl(&v, teile), 3);
    // After one more row the result has to be 4, so the count is taken anew and not remembered
    // from the first call.
    ASSERT_TRUE(q.exec(QStringLiteral("INSERT INTO teile VALUES (9, 'y', 2)")));
    EXPECT_EQ(TabellenSatzanzahl(&v, teile), 4);
    // Hostile names are quoted, never run.
    EXPECT_EQ(TabellenSatzanzahl(&v, QStringLiteral("teile; DROP TABLE teile")), -1);
    // The name contains both a closing bracket and a double quote, so it tests names that carry
    // the quoting characters themselves.
    EXPECT_FALSE(TabellenStruktur(&v, QStringLiteral("te]ile\""), satz, fehler));
    // The count is still 4, so the table outlived the name with DROP TABLE in it.
    EXPECT_EQ(TabellenSatzanzahl(&v, teile), 4);

    // The column comment's form runs unchanged on PostgreSQL.
    if (GetParam() == TTestMaschine::PostgreSQL) {
        const QString sql = OracleBeschreibungSQL(&v, QStringLiteral("teile"),
                                                  QStringLiteral("name"), QStringLiteral("it's"));
        ASSERT_TRUE(q.exec(sql)) << q.lastError().text().toStdString();
        // The 2 is the column's position in the table: name is the second column. Reading the
        // comment back also shows that the doubled apostrophe is stored as one.
        ASSERT_TRUE(q.exec(QStringLiteral("SELECT col_description('teile'::regclass, 2)")));
        ASSERT_TRUE(q.next());
        EXPECT_EQ(q.value(0).toString(), QStringLiteral("it's"));
    }
}

// Each engine in AlleTestMaschinen runs the test as an instance of its own, named by
// TestMaschinenParameterName.
INSTANTIATE_TEST_SUITE_P(Maschinen, TabellenInfoTest, testing::ValuesIn(AlleTestMaschinen()),
                         TestMaschinenParameterName);

} // namespace
