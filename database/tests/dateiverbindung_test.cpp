// Connection texts for database files, the overwrite question and the stored test connection.

#include "dateiverbindung.h"
#include "dienstattrappen.h"
#include "homeordner.h"
#include "inidatei.h"
#include "statistik_fixture.h"
#include "verbindung.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The tests turn file names into connection texts and take those texts apart again to check that
// values survive quoting. The extension picks the kind number, and the kind decides whether the
// data source is the file itself or its folder and whether user and password parts follow. Dialogs
// are replaced: a callback stands in for the login, and a recording fake answers the message
// boxes. Provider level, login callback and the stored ini option outlive a single test, so they
// have to be put back after use.
class DateiVerbindungTest : public StatistikTest {
protected:
    void TearDown() override {
        DatenbankLoginDialog.zuruecksetzen();
        // Both this level and the login callback are shared by the whole program; a test that
        // stopped halfway would otherwise pass its settings on to the next one.
        OLEProviderStufe = 2;
        StatistikTest::TearDown();
    }
    DienstAttrappen dienste;
};

TEST_F(DateiVerbindungTest, TheKindComesFromTheExtension) {
    struct Fall {
        const char* datei;
        int art;
    };
    // Case does not matter, and only the last dot after the last folder separator counts:
    // "a.b.c.csv" gives 5, while the dot in "C:\Da.ten\ohne" belongs to the folder and gives 0.
    // Kind 0 is both .mdb and the result for names without an extension.
    const Fall faelle[] = {{"a.XLSM", 99}, {"a.xlsx", 8}, {"a.ACCDB", 6}, {"a.csv", 5},
                           {"a.TXT", 5},   {"a.HTM", 4},  {"a.XLS", 3},   {"a.DBF", 2},
                           {"a.MB", 1},    {"a.db", 1},   {"a.MDB", 0},   {"ohne", 0},
                           {"C:\\Da.ten\\ohne", 0}, {"a.b.c.csv", 5}, {"C:\\Daten\\", 0}, {"", 0}};
    for (const Fall& f : faelle) EXPECT_EQ(DateiDatenbankArt(QString::fromLatin1(f.datei)), f.art) << f.datei;
    EXPECT_EQ(DateiEndungGross(QStringLiteral("x/y.Tab.csv")), QStringLiteral(".CSV"));
    // A long name without a dot has no extension at all, and the same length in front of ".dbf"
    // does not hide the extension.
    EXPECT_EQ(DateiEndungGross(QString(10000, u'a')), QString());
    EXPECT_EQ(DateiDatenbankArt(QString(10000, u'a') + QStringLiteral(".dbf")), 2);
}

TEST_F(DateiVerbindungTest, TextsOfTheKinds) {
    // For text files the data source is the folder "C:\Daten"; "liste.csv" appears nowhere in the
    // text, so whoever uses the connection must name the file separately.
    EXPECT_EQ(DateiVerbindungsString(QStringLiteral("C:\\Daten\\liste.csv"), false),
              QStringLiteral("Provider=Microsoft.ACE.OLEDB.12.0;Data Source=\"C:\\Daten\";Extended "
                             "Properties=\"Text;\";User Id=;Jet OLEDB:Database Password=;"));
    EXPECT_EQ(DateiVerbindungsString(QStringLiteral("C:\\Daten\\Werk.accdb"), false),
              QStringLiteral("Provider=Microsoft.ACE.OLEDB.12.0;Data Source=C:\\Daten\\Werk.accdb;"
                             "Persist Security Info=False;User Id=;Jet OLEDB:Database Password=;"));
    EXPECT_EQ(DateiVerbindungsString(QStringLiteral("/d/t.MB"), false),
              QStringLiteral("Provider=Microsoft.ACE.OLEDB.12.0;Data Source=\"/d\";Extended "
                             "Properties=\"Paradox 5.X;\""));
    EXPECT_EQ(DateiVerbindungsString(QStringLiteral("/d/a.dbf"), false),
              QStringLiteral("Provider=Microsoft.ACE.OLEDB.12.0;Data Source=\"/d\";Extended "
                             "Properties=\"dBase IV\";User Id=;Jet OLEDB:Database Password=;"));
    // Level 1 switches the provider to Jet 4.0, whereas the texts above were built with ACE at
    // level 2.
    OLEProviderStufe = 1;
    EXPECT_EQ(DateiVerbindungsString(QStringLiteral("a.xls"), false),
              QStringLiteral("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=a.xls;Extended "
                             "Properties=\"Excel 8.0\";User Id=;Jet OLEDB:Database Password=;"));
    OLEProviderStufe = 2;
    // An .xlsx file has no user or password part, whatever the login flag.
    int gefragt = 0;
    // The callback holds a reference to the local counter, so it must be removed before this test
    // returns.
    DatenbankLoginDialog.installieren([&gefragt](QString& b, QString& p) {
        ++gefragt;
        b = QStringLiteral("ich");
        p = QStringLiteral("geheim");
        return true;
    });
    const QString xlsx = DateiVerbindungsString(QStringLiteral("/d/m.xlsx"), true);
    EXPECT_EQ(xlsx, QStringLiteral("Provider=Microsoft.ACE.OLEDB.12.0;Data Source=/d/m.xlsx;Extended "
                                   "Properties=\"Excel 12.0 Xml;HDR=YES;IMEX=1\";"));
    EXPECT_EQ(DateiVerbindungsString(QStringLiteral("/d/w.mdb"), true),
              QStringLiteral("Provider=Microsoft.ACE.OLEDB.12.0;Data Source=/d/w.mdb;Persist Security "
                             "Info=False;User Id=ich;Jet OLEDB:Database Password=geheim;"));
    // Both calls with the login flag are counted, so the .xlsx file asks as well, although its
    // text has no place for the answers.
    EXPECT_EQ(gefragt, 2);
    DatenbankLoginDialog.zuruecksetzen();
    EXPECT_EQ(DateiVerbindungsString(QStringLiteral("/d/w.mdb"), true), QString())
        << "a cancelled login gives an empty text";
}

TEST_F(DateiVerbindungTest, SemicolonsAndQuotesInValuesStayOneValue) {
    QString text;
    ASSERT_TRUE(DateiVerbindungsStringBauen(QStringLiteral("/a;b/\"x\".accdb"), true, text, false,
                                            QStringLiteral("a;b\"c")));
    // A value with a semicolon or quote is wrapped in quotes and its inner quotes are doubled:
    // a;b"c becomes "a;b""c".
    EXPECT_TRUE(text.contains(QStringLiteral("Jet OLEDB:Database Password=\"a;b\"\"c\";")));
    const QList<TEigenschaft> teile = VerbindungsTextTeile(text);
    EXPECT_EQ(VerbindungsTextWert(teile, QStringLiteral("Jet OLEDB:Database Password")),
              QStringLiteral("a;b\"c"));
    EXPECT_EQ(VerbindungsTextWert(teile, QStringLiteral("Data Source")),
              QStringLiteral("/a;b/\"x\".accdb"));
    // The five parts are provider, data source, security info, user and password. Splitting at
    // each semicolon would give seven, as the path and the password contain one each.
    EXPECT_EQ(teile.size(), 5) << text.toStdString();
    ASSERT_TRUE(DateiVerbindungsStringBauen(QStringLiteral("/a\"b/t.csv"), false, text, false, {}));
    EXPECT_EQ(VerbindungsTextWert(VerbindungsTextTeile(text), QStringLiteral("Data Source")),
              QStringLiteral("/a\"b"));
}

TEST_F(DateiVerbindungTest, OverwriteQuestionNamesTheFileWithoutItsFolder) {
    QTemporaryDir ordner;
    const QString datei = ordner.filePath(QStringLiteral("x.txt"));
    EXPECT_TRUE(DateiUeberschreibenAbfrage(datei));
    EXPECT_TRUE(dienste.boxen.empty()) << "a missing file asks nothing";
    QFile f(datei);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    // The answer has to be queued before the call, because the question is answered while the
    // function runs.
    dienste.antworten.push_back(MeldungsErgebnis::Nein);
    EXPECT_FALSE(DateiUeberschreibenAbfrage(datei));
    ASSERT_EQ(dienste.boxen.size(), 1u);
    EXPECT_EQ(dienste.boxen[0].text, QStringLiteral("Datei existiert ! \r\nx.txt Überschreiben ?"));
    dienste.antworten.push_back(MeldungsErgebnis::Ja);
    EXPECT_TRUE(DateiUeberschreibenAbfrage(datei));
}

TEST_F(DateiVerbindungTest, TheTestConnectionIsReadFromTheOptions) {
    EXPECT_EQ(SQLServerTestverbindung(), QString());
    {
        // The block ends the ini object's life before the option is read. The read below must see
        // the new value, so the empty result from the first call may not be remembered.
        TIniDatei ini(ProgrammIniDatei());
        ini.WriteString(QStringLiteral("Optionen"), QStringLiteral("ADOTestVerbindung"),
                        QStringLiteral("Provider=SQLOLEDB;Data Source=s;Password=x"));
    }
    EXPECT_EQ(SQLServerTestverbindung(), QStringLiteral("Provider=SQLOLEDB;Data Source=s;Password=x"));
    TIniDatei ini(ProgrammIniDatei());
    // The ini file belongs to the program, not to a temporary folder; a key left behind would
    // break the empty result expected at the start of this test.
    ini.DeleteKey(QStringLiteral("Optionen"), QStringLiteral("ADOTestVerbindung"));
}

} // namespace
