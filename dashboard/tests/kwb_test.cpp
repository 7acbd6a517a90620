// The report database's life: the statements for the kinds we have no engine for, the first and
// the second start on the SQLite default, the upgrade of an older database, dropping tables by
// the user's choice, the indexes, bad input, and the same creation on every engine.

#include "bemerkungsdatei.h"
#include "inidatei.h"
#include "katalog.h"
#include "kwb_fixture.h"
#include "kwbtabellen.h"
#include "textcodec.h"

#include <QFileInfo>
#include <QSqlRecord>

namespace {

// Used as extra output when a start fails, and as the text searched in the case of the unreachable
// server.
QStringList ProtokollZeilen() {
    QStringList zeilen;
    TextDateiZeilenLesen(ProgrammprotokollDatei(), zeilen);
    return zeilen;
}

// Every table's name, columns, types, NOT NULL flags and indexes, as SQLite describes them.
QStringList SqliteSchema(TVerbindung* v) {
    // The fixed order by name lets two snapshots be compared with ==. The SQL text is part of each
    // entry, so a table recreated with a different statement shows up even if its name is the
    // same. Indexes SQLite makes by itself have a NULL text, which becomes an empty last part.
    QStringList schema;
    QSqlQuery q(v->Datenbank());
    EXPECT_TRUE(q.exec(
        QStringLiteral("SELECT type, name, tbl_name, sql FROM sqlite_master ORDER BY name")));
    while (q.next())
        schema << q.value(0).toString() + u'|' + q.value(1).toString() + u'|' +
                      q.value(2).toString() + u'|' + q.value(3).toString();
    return schema;
}

// Runs without the fixture: the two connections are built from text and are not opened here. The
// Provider name in the text is enough to choose the dialect, so the statements can be checked
// without a server of either kind.
TEST(KWBSQL, CreateAndDescriptionStatementsForOracleAndSqlServer) {
    const TVerbindung oracle(QStringLiteral("Provider=OraOLEDB.Oracle;Data Source=x"));
    const TVerbindung sqlserver(QStringLiteral("Provider=SQLOLEDB;Data Source=x"));
    // The name is in lower case here and in upper case for the positions below. Both results are
    // dereferenced directly, so the look-up has to ignore case; the spelling in the created
    // statement comes from the separate name argument.
    const TKWBTabelle& zellen = *KWBTabellenDefinition(QStringLiteral("kwb_reportzellen"));
    // The comparison is exact, including the double blanks the builder leaves between type, NULL
    // clause and comma. SQL Server numbers the key column itself through IDENTITY, and NOT NULL
    // appears on the two required columns.
    EXPECT_EQ(
        KWBTabelleSQL(&sqlserver, QStringLiteral("KWB_REPORTZELLEN"), zellen),
        QStringLiteral(
            "create table [KWB_REPORTZELLEN] ( [kwb_c_ident] INT IDENTITY , "
            "[kwb_c_kennung] VARCHAR(50) NOT NULL  , [kwb_rp_kennung] VARCHAR(50) NOT NULL  , "
            "[kwb_c_col] NUMERIC NULL  , [kwb_c_row] NUMERIC NULL  , [kwb_c_wert] VARCHAR(200) "
            "NULL  , "
            "[kwb_c_zahl] FLOAT NULL  ) "));
    // The same definition for Oracle: quoted names, other types, and no NULL or NOT NULL clause.
    // The key column is a plain NUMBER(10,0) without automatic numbering, which is why rows there
    // need a number worked out by KWBAutoIdent.
    EXPECT_EQ(
        KWBTabelleSQL(&oracle, QStringLiteral("KWB_REPORTZELLEN"), zellen),
        QStringLiteral(
            "create table \"KWB_REPORTZELLEN\" ( \"kwb_c_ident\" NUMBER(10,0) , "
            "\"kwb_c_kennung\" VARCHAR2(50) , \"kwb_rp_kennung\" VARCHAR2(50) , "
            "\"kwb_c_col\" NUMBER(38) , \"kwb_c_row\" NUMBER(38) , \"kwb_c_wert\" VARCHAR2(200) , "
            "\"kwb_c_zahl\" NUMBER ) "));
    // A blob type that names NULL itself gets nothing more.
    const QString positionen =
        KWBTabelleSQL(&sqlserver, QStringLiteral("KWB_REPORTPOSITIONEN"),
                      *KWBTabellenDefinition(QStringLiteral("KWB_REPORTPOSITIONEN")));
    EXPECT_TRUE(positionen.contains(QStringLiteral("[kwb_rp_rtf] [varbinary](max) NULL ,")));

    // The table name arrives in lower case and is written in upper case, matching the quoted name
    // used when the table is created; quoted Oracle names are case-sensitive. The single quote in
    // the text is doubled, while the double quotes stay as they are because they have no meaning
    // inside a string literal.
    EXPECT_EQ(KWBBeschreibungSQL(&oracle, 1, QStringLiteral("kwb_reporte"),
                                 QStringLiteral("kwb_r_kennung"),
                                 QStringLiteral("Kunde's \"Kennung\""), false),
              QStringLiteral(
                  "COMMENT ON COLUMN \"KWB_REPORTE\".\"kwb_r_kennung\" IS 'Kunde''s \"Kennung\"'"));
    // The last argument tells whether a description exists already: true gives the update
    // procedure, false the add procedure checked next. SQL Server needs the distinction, since
    // adding a property that exists fails. The text ends in one quote, which is doubled and then
    // followed by the closing quote, hence three in a row.
    EXPECT_EQ(KWBBeschreibungSQL(&sqlserver, 2, QStringLiteral("KWB_REPORTE"),
                                 QStringLiteral("kwb_r_kennung"),
                                 QStringLiteral("Werte <=0 ausschließen'"), true),
              QStringLiteral(
                  "EXEC sys.sp_updateextendedproperty @name=N'MS_Description', "
                  "@value=N'Werte <=0 ausschließen''', @level0type=N'SCHEMA', @level0name=N'dbo', "
                  "@level1type=N'TABLE', @level1name=N'KWB_REPORTE', @level2type=N'COLUMN', "
                  "@level2name=N'kwb_r_kennung'"));
    EXPECT_TRUE(KWBBeschreibungSQL(&sqlserver, 2, QStringLiteral("t"), QStringLiteral("c"),
                                   QString(), false)
                    .startsWith(QStringLiteral("EXEC sys.sp_addextendedproperty ")));
    // With 0 as the second argument there is no statement at all; the same kind of connection gave
    // one for 2.
    EXPECT_EQ(KWBBeschreibungSQL(&sqlserver, 0, QStringLiteral("t"), QStringLiteral("c"), QString(),
                                 false),
              QString());
}

// Walks through two program runs on one home folder. The first must create file, alias, option,
// tables, indexes and remarks without a box or question; the second must find them and leave the
// schema as it was.
TEST_F(KWBTest, FirstStartCreatesEverythingSilentlyAndASecondStartChangesNothing) {
    KWBStart();
    // The flag alone does not tell why a start failed, so diagnosis, protocol and first box go
    // into the message. The box list may be empty when this fails, therefore front() is guarded.
    ASSERT_TRUE(KWBBereit) << DiagnoseText.toStdString()
                           << ProtokollZeilen().join(u'\n').toStdString()
                           << (dienste.boxen.empty() ? std::string()
                                                     : dienste.boxen.front().text.toStdString());
    const QString repKwb = HomeVerzeichnis() + QStringLiteral("rep_kwb");
    const QString datei = repKwb + QStringLiteral("/KXV_KWB_REPORT.sqlite");
    EXPECT_TRUE(QFileInfo(datei).isFile());
    EXPECT_TRUE(AliasVorhanden(QStringLiteral("KXV_KWB_REPORTING")));
    EXPECT_EQ(KWBAliasDatei(), datei);
    EXPECT_EQ(TIniDatei(ProgrammIniDatei())
                  .ReadString(QStringLiteral("Optionen"), QStringLiteral("KWB_Verweis_Report"), {}),
              repKwb);
    // The streamed part is evaluated only if the expectation fails, and then the list has at least
    // one box, so front() needs no guard here.
    EXPECT_TRUE(dienste.boxen.empty()) << dienste.boxen.front().text.toStdString();
    EXPECT_TRUE(fragen.isEmpty());

    TVerbindung* v = KWB();
    ASSERT_NE(v, nullptr);
    // Counts the columns that define an index name; the total is compared below with the indexes
    // SQLite really has.
    int indizes = 0;
    for (const TKWBTabelle& t : KWBTabellenDefinitionen()) {
        const QString name = QString::fromLatin1(t.Name);
        QSqlQuery q(v->Datenbank());
        // In the rows of table_info, value 1 is the column name, 2 the type, 3 the NOT NULL flag
        // and 5 the place in the primary key. For the key column, type and place are joined below,
        // so INTEGER and 1 give INTEGER1.
        ASSERT_TRUE(q.exec(QStringLiteral("PRAGMA table_info(") + NameSQL(v, name) + u')'));
        QStringList beschreibungen;
        int k = 0;
        for (const TFieldRecord& f : t.Felder) {
            // The rows are read in step with the definition, so a column in the wrong place fails
            // as well as a missing one.
            ASSERT_TRUE(q.next()) << f.Name;
            EXPECT_EQ(q.value(1).toString(), QString::fromLatin1(f.Name));
            // SQLite names the key column's type alone and marks it as the key.
            if (f.FTyp == ftAutoInc)
                EXPECT_EQ(q.value(2).toString() + q.value(5).toString(), QStringLiteral("INTEGER1"))
                    << f.Name;
            else
                EXPECT_EQ(q.value(2).toString(), SQLFeldTypVonTyp(ctSQLite, f.FTyp, f.FLang))
                    << f.Name;
            EXPECT_EQ(q.value(3).toBool(), f.FPflicht) << f.Name;
            beschreibungen << QString::fromUtf8(f.FBez);
            // FIndexBez is a C string; a first character other than the terminator means that this
            // column gets an index.
            indizes += *f.FIndexBez ? 1 : 0;
            ++k;
        }
        EXPECT_FALSE(q.next()) << name.toStdString() << " has more columns";
        // The descriptions in the remarks file, one line per column.
        QStringList bem;
        EXPECT_TRUE(BemRead(BemName(KWBAliasName(), name), k + 1, bem));
        EXPECT_EQ(bem.mid(0, k), beschreibungen);
        EXPECT_EQ(bem[k], QString());
    }
    // Every index on its own table, named after table and index.
    QSqlQuery q(v->Datenbank());
    // The condition on sql leaves out the indexes SQLite creates itself for keys and UNIQUE
    // constraints; they have no statement and would spoil the count.
    ASSERT_TRUE(q.exec(QStringLiteral(
        "SELECT name, tbl_name FROM sqlite_master WHERE type='index' AND sql IS NOT NULL")));
    int gefunden = 0;
    while (q.next()) {
        ++gefunden;
        // SQLite keeps index names unique within the whole database, not per table. The table name
        // in front keeps two tables with the same index name in their definitions from colliding.
        EXPECT_TRUE(q.value(0).toString().startsWith(q.value(1).toString() + u'_'))
            << q.value(0).toString().toStdString();
    }
    EXPECT_EQ(gefunden, indizes);
    // The snapshot is taken before closing, as the state the second start has to reproduce.
    const QStringList schema = SqliteSchema(v);
    v->Schliessen();

    KWBEnde();
    // Dropping the list in memory and loading it again imitates a new program run: the alias must
    // come back from the registry store, not from what the first start left in memory.
    AliasListeFreigeben();
    AliasListeLaden();
    KWBStart();
    ASSERT_TRUE(KWBBereit);
    v = KWB();
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(SqliteSchema(v), schema);
    EXPECT_TRUE(dienste.boxen.empty());
    // Exactly one file may be left, so the second start has neither made another database nor left
    // a journal file behind.
    EXPECT_EQ(QDir(repKwb).entryList(QDir::Files),
              QStringList{QStringLiteral("KXV_KWB_REPORT.sqlite")});
}

// Builds an older database by hand at a place of its own, registers it under the alias and lets
// the start upgrade it. Adding the missing columns must not touch existing rows or foreign
// columns.
TEST_F(KWBTest, AnOlderDatabaseGetsTheNewColumnsAndKeepsItsRowsAndOwnColumns) {
    const QString datei = ordner.filePath(QStringLiteral("alt/kwb.sqlite"));
    ASSERT_TRUE(QDir().mkpath(ordner.filePath(QStringLiteral("alt"))));
    // The alias is registered before the start, so the start has to work with this file instead of
    // creating its default one.
    ASSERT_TRUE(
        AliasRegistrieren(KWBAliasName(), QStringLiteral("Driver=QSQLITE;Database=") + datei));
    TVerbindung* v = KWB();
    ASSERT_NE(v, nullptr);
    // Every table as an older version made it: without the two later columns, and one with a
    // column of its own.
    for (const TKWBTabelle& t : KWBTabellenDefinitionen()) {
        const QString name = QString::fromLatin1(t.Name);
        // These are the two tables whose last column came later: kwb_kw_vergleichsfile in the
        // first and kwb_c_zahl in the second. Cutting one field off the end of the definition
        // gives the older form.
        const bool ohneLetzte =
            name == QStringLiteral("KWB_KENNWERTE") || name == QStringLiteral("KWB_REPORTZELLEN");
        const TKWBTabelle alt{t.Name, ohneLetzte ? t.Felder.first(t.Felder.size() - 1) : t.Felder};
        ASSERT_NO_FATAL_FAILURE(Ausfuehren(v, {KWBTabelleSQL(v, name, alt)}));
    }
    // The additional column and the row are the evidence for the checks below: a table dropped and
    // created anew would lose both.
    ASSERT_NO_FATAL_FAILURE(Ausfuehren(
        v, {QStringLiteral("ALTER TABLE KWB_REPORTE ADD eigene TEXT"),
            QStringLiteral("INSERT INTO KWB_KENNWERTE (kwb_kw_kennung, kwb_kw_bezeichnung, "
                           "kwb_kw_beschreibung) VALUES ('k1', 'b', 'x')")}));
    v->Schliessen();

    KWBStart();
    ASSERT_TRUE(KWBBereit) << DiagnoseText.toStdString()
                           << ProtokollZeilen().join(u'\n').toStdString()
                           << (dienste.boxen.empty() ? std::string()
                                                     : dienste.boxen.front().text.toStdString());
    v = KWB();
    ASSERT_NE(v, nullptr);
    QSqlQuery q(v->Datenbank());
    ASSERT_TRUE(q.exec(QStringLiteral("SELECT type FROM pragma_table_info('KWB_KENNWERTE') WHERE "
                                      "name='kwb_kw_vergleichsfile'")) &&
                q.next());
    EXPECT_EQ(q.value(0).toString(), QStringLiteral("TEXT"));
    ASSERT_TRUE(
        q.exec(QStringLiteral(
            "SELECT type FROM pragma_table_info('KWB_REPORTZELLEN') WHERE name='kwb_c_zahl'")) &&
        q.next());
    EXPECT_EQ(q.value(0).toString(), QStringLiteral("REAL"));
    EXPECT_TRUE(
        ADOFeldVorhanden(KWBAliasName(), QStringLiteral("KWB_REPORTE"), QStringLiteral("eigene")));
    EXPECT_EQ(Anzahl(v, KWB_KENNWERTE), 1);
    // The file of the alias stays where it is; no second database appears.
    EXPECT_FALSE(
        QFileInfo::exists(HomeVerzeichnis() + QStringLiteral("rep_kwb/KXV_KWB_REPORT.sqlite")));
    // The start only creates; mode 2 writes the descriptions of existing tables and says so.
    // They follow the columns by name: the table's own column has none.
    EXPECT_FALSE(QFileInfo::exists(BemName(KWBAliasName(), QStringLiteral("KWB_REPORTE"))));
    ASSERT_TRUE(KWBAlleTabellenPruefen(2));
    ASSERT_EQ(dienste.boxen.size(), 1u);
    EXPECT_EQ(dienste.boxen[0].text,
              QStringLiteral("Feldbeschreibungen in Datenbank wurden angepasst!"));
    QStringList bem;
    // Thirteen lines reach up to the column eigene at index 12, because ALTER TABLE appends a new
    // column at the end. Index 1 is the second column, with its description taken from the
    // definition.
    ASSERT_TRUE(BemRead(BemName(KWBAliasName(), QStringLiteral("KWB_REPORTE")), 13, bem));
    EXPECT_EQ(bem[1], QStringLiteral("Kennung"));
    EXPECT_EQ(bem[12], QString());
}

// A database whose six tables are views over tables of other names: the start says which are
// views and the database is not ready; with the tables themselves it is.
TEST_F(KWBTest, ADatabaseOfViewsIsNotReadyAndTheMessageNamesThem) {
    // This database also sits outside the default folder, so the alias decides which one the start
    // examines.
    const QString datei = ordner.filePath(QStringLiteral("sichten/kwb.sqlite"));
    ASSERT_TRUE(QDir().mkpath(ordner.filePath(QStringLiteral("sichten"))));
    ASSERT_TRUE(
        AliasRegistrieren(KWBAliasName(), QStringLiteral("Driver=QSQLITE;Database=") + datei));
    TVerbindung* v = KWB();
    ASSERT_NE(v, nullptr);
    for (const TKWBTabelle& t : KWBTabellenDefinitionen()) {
        const QString name = QString::fromLatin1(t.Name);
        // The number marker is replaced in both places: for KWB_REPORTE this gives a view
        // KWB_REPORTE that selects from the table basis_KWB_REPORTE. The columns are therefore
        // right, and just the kind of object is wrong.
        ASSERT_NO_FATAL_FAILURE(
            Ausfuehren(v, {KWBTabelleSQL(v, QStringLiteral("basis_") + name, t),
                           QStringLiteral("CREATE VIEW %1 AS SELECT * FROM basis_%1").arg(name)}));
    }
    v->Schliessen();
    KWBStart();
    EXPECT_FALSE(KWBBereit);
    // One box for the whole database, not one per view; the loop below looks for the six names in
    // its text.
    ASSERT_EQ(dienste.boxen.size(), 1u);
    const QString text = dienste.boxen[0].text;
    EXPECT_TRUE(text.contains(QStringLiteral("Sichten (Views)"))) << text.toStdString();
    for (const TKWBTabelle& t : KWBTabellenDefinitionen())
        EXPECT_TRUE(text.contains(QString::fromLatin1(t.Name))) << t.Name;

    // One view left among tables is named alone.
    v = KWB();
    ASSERT_NE(v, nullptr);
    for (const TKWBTabelle& t : KWBTabellenDefinitionen()) {
        const QString name = QString::fromLatin1(t.Name);
        if (name == QLatin1String(KWB_REPORTZELLEN)) continue;
        // The view goes first, because tables and views share one set of names in SQLite and the
        // table could not be created beside it. The data stays in the basis_ table and is not
        // copied.
        ASSERT_NO_FATAL_FAILURE(
            Ausfuehren(v, {QStringLiteral("DROP VIEW ") + name, KWBTabelleSQL(v, name, t)}));
    }
    EXPECT_EQ(KWBSichtenStattTabellen(), QStringList{QLatin1String(KWB_REPORTZELLEN)});
    ASSERT_NO_FATAL_FAILURE(
        Ausfuehren(v, {QStringLiteral("DROP VIEW KWB_REPORTZELLEN"),
                       KWBTabelleSQL(v, QLatin1String(KWB_REPORTZELLEN),
                                     *KWBTabellenDefinition(QLatin1String(KWB_REPORTZELLEN)))}));
    v->Schliessen();
    // Without clearing, the box of the first start would still be in the list and the final check
    // for no boxes would fail.
    dienste.boxen.clear();
    KWBStart();
    EXPECT_TRUE(KWBBereit) << (dienste.boxen.empty() ? std::string()
                                                     : dienste.boxen.front().text.toStdString());
    EXPECT_TRUE(dienste.boxen.empty());
}

// Takes the choices of the question dialog in turn, cancel, 2 and 1, then drops without a
// question. Counts tell the outcomes apart: 0 means an empty table, -1 would mean that it is gone.
TEST_F(KWBTest, DroppingTablesFollowsTheUsersChoice) {
    KWBStart();
    ASSERT_TRUE(KWBBereit);
    // Puts one row with the key k into a table that survives the deletion of reports twice over,
    // values and recipients, and one into the reports. The connection is fetched on each call,
    // since the choice to delete everything replaces the file behind it.
    auto fuellen = [this](const char* k) {
        TVerbindung* v = KWB();
        ASSERT_NE(v, nullptr);
        Ausfuehren(
            v, {QStringLiteral("INSERT INTO KWB_KENNWERTE (kwb_kw_kennung, kwb_kw_bezeichnung, "
                               "kwb_kw_beschreibung) "
                               "VALUES ('%1', 'b', 'x')")
                    .arg(QLatin1String(k)),
                QStringLiteral(
                    "INSERT INTO KWB_EMPFAENGER (kwb_empf_kennung, kwb_empf_firma, kwb_empf_name) "
                    "VALUES ('%1', 'f', 'n')")
                    .arg(QLatin1String(k)),
                QStringLiteral("INSERT INTO KWB_REPORTE (kwb_r_kennung) VALUES ('%1')")
                    .arg(QLatin1String(k))});
    };
    ASSERT_NO_FATAL_FAILURE(fuellen("1"));
    const QString datei = KWBAliasDatei();

    // Cancel: nothing changes.
    EXPECT_FALSE(KWBTabellenAnlegen(true, true));
    // The queue is still empty, so the handler gave its cancel answer; the recorded question
    // proves that the dialog was really reached.
    ASSERT_EQ(fragen.size(), 1);
    EXPECT_EQ(fragen[0], QStringLiteral("Vorhandene KWB:") + datei);
    TVerbindung* v = KWB();
    EXPECT_EQ(Anzahl(v, KWB_REPORTE), 1);

    // "Nur Reporte löschen": values and recipients keep their rows.
    loeschWahl = {2};
    EXPECT_TRUE(KWBTabellenAnlegen(true, true));
    v = KWB();
    EXPECT_EQ(Anzahl(v, KWB_KENNWERTE), 1);
    EXPECT_EQ(Anzahl(v, KWB_EMPFAENGER), 1);
    EXPECT_EQ(Anzahl(v, KWB_REPORTE), 0);
    EXPECT_EQ(Anzahl(v, KWB_REPORTZELLEN), 0);
    ASSERT_FALSE(dienste.boxen.empty());
    EXPECT_TRUE(dienste.boxen.back().text.endsWith(QStringLiteral("wurde neu angelegt!")));

    // "Komplett löschen": a new file with all six tables, empty.
    ASSERT_NO_FATAL_FAILURE(fuellen("2"));
    // At this point values and recipients hold the keys 1 and 2, so a count of 0 in those tables
    // shows that they were not spared this time.
    loeschWahl = {1};
    EXPECT_TRUE(KWBTabellenAnlegen(true, true));
    v = KWB();
    for (const TKWBTabelle& t : KWBTabellenDefinitionen())
        EXPECT_EQ(Anzahl(v, t.Name), 0) << t.Name;

    // Dropping without a question: only the report tables, or all six.
    EXPECT_TRUE(KWBTabellenLoeschen(false));
    EXPECT_TRUE(ADOTabelleVorhanden(KWBAliasName(), QStringLiteral("KWB_EMPFAENGER")));
    EXPECT_FALSE(ADOTabelleVorhanden(KWBAliasName(), QStringLiteral("KWB_REPORTE")));
    EXPECT_TRUE(KWBTabellenLoeschen(true)) << "missing tables count as dropped";
    // The report tables were already gone before the second call, so its true result covers both
    // dropping what is there and passing over what is not.
    for (const TKWBTabelle& t : KWBTabellenDefinitionen())
        EXPECT_FALSE(ADOTabelleVorhanden(KWBAliasName(), QString::fromLatin1(t.Name))) << t.Name;
}

// Three faulty set-ups one after the other: a folder option that names a file, an alias on a file
// with foreign content, and an alias on an unreachable server. The start must give up without
// damaging or creating files.
TEST_F(KWBTest, BadFilesFoldersAndServersGiveMessagesAndKeepData) {
    // A report folder option naming a file: the folder below the home folder is used.
    const QString dateiStattOrdner = ordner.filePath(QStringLiteral("datei"));
    ASSERT_TRUE(TextDateiSchreiben(dateiStattOrdner, QStringLiteral("x")));
    // The INI object is a temporary and ends with this statement, before KWBOptionen reads the
    // option from the same file.
    TIniDatei(ProgrammIniDatei())
        .WriteString(QStringLiteral("Optionen"), QStringLiteral("KWB_Verweis_Report"),
                     dateiStattOrdner);
    KWBOptionen('R');
    EXPECT_EQ(KWBVerweisReport, HomeVerzeichnis() + QStringLiteral("rep_kwb"));
    EXPECT_TRUE(QFileInfo(KWBVerweisReport).isDir());

    // A database file that is no database: boxes, the file untouched, not ready.
    const QString kaputt = ordner.filePath(QStringLiteral("kaputt.sqlite"));
    // The content matters: SQLite takes an empty file for a new database and would fill it. The
    // text is kept in a variable so the file can be compared with it in full after the start.
    const QString inhalt =
        QStringLiteral("Das ist keine Datenbank, aber sie gehört jemandem.\n").repeated(200);
    ASSERT_TRUE(TextDateiSchreiben(kaputt, inhalt));
    ASSERT_TRUE(
        AliasRegistrieren(KWBAliasName(), QStringLiteral("Driver=QSQLITE;Database=") + kaputt));
    KWBStart();
    EXPECT_FALSE(KWBBereit);
    EXPECT_FALSE(dienste.boxen.empty());
    QString gelesen;
    ASSERT_TRUE(TextDateiLesen(kaputt, gelesen));
    EXPECT_EQ(gelesen, inhalt);
    // The alias name is already taken by the broken file in the first store. Releasing the list
    // and switching to a second INI file lets the same name be registered for the server.
    AliasListeFreigeben();
    RegistrySpeicherSetzen(ordner.filePath(QStringLiteral("Registrierung2.ini")));

    // An alias naming a server nobody answers: the protocol line, no file made, no crash.
    dienste.boxen.clear();
    // Port 1 on the local machine normally has no listener, so the connection is refused at once
    // instead of waiting for a timeout.
    ASSERT_TRUE(AliasRegistrieren(
        KWBAliasName(),
        QStringLiteral("Driver=QPSQL;Host=127.0.0.1;Port=1;Database=kwb;User=niemand")));
    KWBStart();
    EXPECT_FALSE(KWBBereit);
    EXPECT_TRUE(ProtokollZeilen().join(u'\n').contains(
        QStringLiteral("Fehler beim Anlegen des Aliases für Dozaze-RUZ")));
    // A failing server must not make the start fall back to a local SQLite file, or reports would
    // go to a database the user did not choose.
    EXPECT_FALSE(
        QFileInfo::exists(HomeVerzeichnis() + QStringLiteral("rep_kwb/KXV_KWB_REPORT.sqlite")));
}

// Runs once per test engine and checks by behaviour instead of by schema text: columns by name,
// unique indexes and required columns by inserts that must be refused.
TEST_P(KWBMaschinenTest, TheTablesAreCreatedWithUniqueIndexesOnEveryEngine) {
    TTestDatenbank db(GetParam());
    DURMEX_TESTDATENBANK_BEREIT(db);
    // Registering the alias first directs the following calls, which know just the alias name, to
    // the engine under test.
    ASSERT_TRUE(AliasRegistrieren(KWBAliasName(), db.VerbindungsText));
    ASSERT_TRUE(KWBTabellenAnlegen(false, false)) << ProtokollZeilen().join(u'\n').toStdString();
    TVerbindung* v = KWB();
    ASSERT_NE(v, nullptr);
    for (const TKWBTabelle& t : KWBTabellenDefinitionen()) {
        const QStringList spalten = ADOFeldliste(KWBAliasName(), QString::fromLatin1(t.Name));
        // An ASSERT, because the loop below indexes spalten by the size of the definition and
        // would run past the end of a shorter list.
        ASSERT_EQ(spalten.size(), qsizetype(t.Felder.size()))
            << t.Name << ": " << spalten.join(u',').toStdString();
        for (size_t i = 0; i < t.Felder.size(); ++i)
            EXPECT_EQ(spalten[qsizetype(i)].compare(QString::fromLatin1(t.Felder[i].Name),
                                                    Qt::CaseInsensitive),
                      0);
    }
    // Quotes a name the way the connected engine expects it, so one statement pattern serves them
    // all.
    auto n = [v](const char* name) { return NameSQL(v, QString::fromLatin1(name)); };
    QSqlQuery q(v->Datenbank());
    const QString einfuegen =
        QStringLiteral("INSERT INTO %1 (%2) VALUES ('r1')").arg(n(KWB_REPORTE), n("kwb_r_kennung"));
    // The same insert runs twice and the unique index on the key must refuse the second. No
    // transaction is opened here, so the refused statement does not block the ones that follow, as
    // it would inside a PostgreSQL transaction.
    ASSERT_TRUE(q.exec(einfuegen)) << q.lastError().text().toStdString();
    EXPECT_FALSE(q.exec(einfuegen)) << "a second report r1";
    // The same index name on positions and cells: both tables keep their own.
    const QString position = QStringLiteral("INSERT INTO %1 (%2, %3, %4) VALUES ('p1', 'r1', 'k1')")
                                 .arg(n(KWB_REPORTPOSITIONEN), n("kwb_rp_kennung"),
                                      n("kwb_r_kennung"), n("kwb_kw_kennung"));
    ASSERT_TRUE(q.exec(position)) << q.lastError().text().toStdString();
    EXPECT_FALSE(q.exec(position)) << "a second position p1";
    // Required columns are required.
    EXPECT_FALSE(q.exec(QStringLiteral("INSERT INTO %1 (%2) VALUES ('k')")
                            .arg(n(KWB_KENNWERTE), n("kwb_kw_kennung"))));
    // Checking again changes nothing and loses nothing.
    v->Schliessen();
    EXPECT_TRUE(KWBAlleTabellenPruefen(0));
    v = KWB();
    // One row is the first insert of r1: the refused duplicate added none, and the repeated check
    // did not recreate the table.
    EXPECT_EQ(Anzahl(v, KWB_REPORTE), 1);
    EXPECT_TRUE(KWBTabellenLoeschen(false));
    EXPECT_TRUE(ADOTabelleVorhanden(KWBAliasName(), QStringLiteral("KWB_KENNWERTE")));
    EXPECT_FALSE(ADOTabelleVorhanden(KWBAliasName(), QStringLiteral("KWB_REPORTE")));
}

INSTANTIATE_TEST_SUITE_P(Maschinen, KWBMaschinenTest, testing::ValuesIn(AlleTestMaschinen()),
                         TestMaschinenParameterName);

} // namespace
