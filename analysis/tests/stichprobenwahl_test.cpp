// The source choice and a sample from a database table (a real SQLite file, and through an
// alias on every test engine).

#include "analyse_fixture.h"

#include "adovorgaben.h"
#include "aliasregister.h"
#include "analyseobjekte.h"
#include "datenmengenwerkzeuge.h"
#include "dynmatrix.h"
#include "matrixspalte.h"
#include "meldung.h"
#include "parametervorgabe.h"
#include "protokoll.h"
#include "registry.h"
#include "schaetzschalter.h"
#include "stichprobendienste.h"
#include "stichprobeneingabe.h"
#include "ausgabegrenzen.h"
#include "stichprobenwahl.h"
#include "stichvorgaben.h"
#include "testreihenstichprobe.h"
#include "testdatenbanken.h"
#include "textcodec.h"
#include "verbindung.h"

#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>

namespace {

// Drives the choice of a sample source and the reading that follows, with handlers answering the
// dialogs. The choice tests go through StichprobenWahl and StichprobeWaehlen, whose results show
// in globals such as GemerkteDatenquelle, StichDatenGeladen and DatenmatrixArt. The database tests
// share one helper that creates and fills a table, answers the reader's questions and compares the
// three columns of the matrix. They differ in how the connection is made: a SQLite file, an ODBC
// source, or a registered alias on each test engine. The helper must create its table before a
// reading query runs.
class StichprobenWahlTest : public AnalyseTest {
protected:
};

TEST_F(StichprobenWahlTest, TheDialogReopensOnItsLastSourceAndOnlyPresetsTheFirstTwo) {
    // The handler records the source it is shown before it overwrites it, so gezeigt.last() is the
    // preselection of the latest call and not the answer given to it.
    QList<Integer> gezeigt;
    Integer antwortQuelle = 2;
    StichAuswahlDialogDienst.installieren([&](TStichAuswahl& a) {
        gezeigt.append(a.quelle);
        a.quelle = antwortQuelle;
        return 5; // keep the sample read
    });
    ASSERT_TRUE(StichprobenWahl(QString(), 0, 1));
    EXPECT_EQ(GemerkteDatenquelle, 2);
    antwortQuelle = 0;
    ASSERT_TRUE(StichprobenWahl(QString(), 0, 1));
    EXPECT_EQ(gezeigt.last(), 2) << "opens on the simulation again";
    ASSERT_TRUE(StichprobenWahl(QString(), 3, 1));
    // The presets count from one while quelle counts from zero: preset 2 below shows source 1, and
    // preset 3 would mean source 2. Here the dialog shows 0 instead, the source answered in the
    // call before.
    EXPECT_EQ(gezeigt.last(), 0) << "a preset of the simulation does not select it";
    ASSERT_TRUE(StichprobenWahl(QStringLiteral("Weibull"), 2, 1));
    EXPECT_EQ(gezeigt.last(), 1);
    EXPECT_FALSE(StichDatenGeladen) << "keeping the sample read reads nothing";

    StichAuswahlDialogDienst.zuruecksetzen();
    // With the handler removed there is no one to answer, and the call must report failure rather
    // than fall back on the remembered source.
    EXPECT_FALSE(StichprobenWahl(QString(), 0, 0)) << "headless, the dialog is cancelled";
}

TEST_F(StichprobenWahlTest, TheChosenSourceIsReadAndAFailedReadingIsNoSuccess) {
    TStichAuswahl gezeigt;
    // The handler captures gezeigt by reference, so the fields changed further down take effect at
    // the next call without a new installation. Its result 1 leads to a reading, unlike the 5 in
    // the test above.
    StichAuswahlDialogDienst.installieren([&gezeigt](TStichAuswahl& a) {
        a = gezeigt;
        return 1;
    });
    gezeigt.quelle = 0;
    gezeigt.testreihe = 1;
    ASSERT_TRUE(StichprobeWaehlen(QStringLiteral("Analyse"), 0));
    EXPECT_TRUE(StichDatenGeladen);
    EXPECT_EQ(DiagnoseText, QStringLiteral("Nach StichprobenWahl"));

    gezeigt.quelle = 1;
    gezeigt.datei = ordner.filePath(QStringLiteral("kaputt.txt"));
    // The fourth line, where the censoring kind belongs, holds x. The reading therefore fails, and
    // the sample loaded just before must not survive it: the loaded flag drops and the source
    // becomes '&'.
    ASSERT_TRUE(TextDateiZeilenSchreiben(gezeigt.datei, {"a", "b", "c", "x", "y"}));
    EXPECT_FALSE(StichprobeWaehlen(QStringLiteral("Analyse"), 0));
    EXPECT_FALSE(StichDatenGeladen);
    EXPECT_EQ(DatenmatrixArt, u'&');
}

TEST_F(StichprobenWahlTest, TheChoiceIsCheckedAndTheFileShownAsPreview) {
    bool ablehnen = false;
    TStichAuswahl a;
    a.quelle = 0;
    a.testreihe = 13;
    EXPECT_EQ(StichAuswahlPruefen(a, 0, ablehnen),
              QStringLiteral("Keine gültige Testdatenreihe ausgewählt !"));
    // The same missing file is checked twice. With 3 as the second argument the refusal comes as a
    // text; with 0 the text stays empty and only the flag ablehnen tells the caller to refuse. A
    // caller must therefore look at both.
    a.quelle = 1;
    a.datei = ordner.filePath(QStringLiteral("fehlt.txt"));
    EXPECT_EQ(StichAuswahlPruefen(a, 3, ablehnen),
              QStringLiteral("Keine gültige Textstichprobe ausgewählt !"));
    EXPECT_TRUE(StichAuswahlPruefen(a, 0, ablehnen).isEmpty());
    EXPECT_TRUE(ablehnen) << "an empty list refuses without a message";

    const QString pfad = ordner.filePath(QStringLiteral("v.txt"));
    // Four header lines and eight values make 12 lines. The short preview has ten entries, the
    // last of them the notice that more follows; the full one has all 12 and no notice.
    QStringList zeilen{"a", "b", "c", "0"};
    for (int i = 1; i <= 8; ++i)
        zeilen << QString::number(i);
    ASSERT_TRUE(TextDateiZeilenSchreiben(pfad, zeilen));
    const QStringList kurz = StichprobenVorschau(pfad, false);
    EXPECT_EQ(kurz.size(), 10);
    EXPECT_EQ(kurz.last(), QStringLiteral("... weitere Werte folgen"));
    EXPECT_EQ(StichprobenVorschau(pfad, true).size(), 12);
    EXPECT_EQ(StichprobenVorschau(a.datei, false),
              QStringList{a.datei + QStringLiteral(" existiert nicht !")});
}

// A table of values with censoring codes (NULLs, texts, codes outside 0..2 among them) read
// as a sample through the database `db`, by the query `lesen` gives (else a plain one).
void TabellenStichprobePruefen(QSqlDatabase& db, const QString& ordnerPfad, QStringList& boxen,
                               const std::function<QSqlQuery()>& lesen = {}) {
    {
        // The inner block ends the life of the writing query before the reading starts. Fatal
        // assertions in this function leave only the function, so the caller still goes on to its
        // own cleanup.
        QSqlQuery q(db);
        ASSERT_TRUE(q.exec(QStringLiteral("CREATE TABLE t (wert VARCHAR(20), code VARCHAR(20))")))
            << q.lastError().text().toStdString();
        // Of these ten rows five reach the matrix: 12 and 20 by code 0, 30 and 25.5 by code 1, 40
        // by code 2. The value 5 lies below LaufMin, 50 carries the unknown code 7, and the other
        // three rows are invalid. 30 stands before 25.5 here, so the expected column also proves
        // the sorting.
        const char* const zeilen[][2] = {{"5", "0"},   {"12", "0"}, {"20", "0"}, {"abc", "0"},
                                         {"30", "1"},  {"40", "2"}, {"15", "x"}, {nullptr, "0"},
                                         {"50", "7"},  {"25.5", "1"}};
        for (const auto& z : zeilen) {
            q.prepare(QStringLiteral("INSERT INTO t VALUES (?, ?)"));
            // A QVariant built from the type alone is null but still typed as a string, so the
            // driver binds an SQL NULL for a text column.
            q.addBindValue(z[0] ? QVariant(QString::fromLatin1(z[0])) : QVariant(QMetaType::fromType<QString>()));
            q.addBindValue(QString::fromLatin1(z[1]));
            ASSERT_TRUE(q.exec()) << q.lastError().text().toStdString();
        }
    }
    LaufMin = 10;
    // A maximum of 0 sets no upper limit: values up to 40 are still expected in the columns.
    LaufMax = 0;
    FeldAuswahlDienst.installieren([](const QString&, const QStringList&, QStringList& gewaehlt) {
        gewaehlt = {QStringLiteral("wert")};
        return true;
    });
    AuswahlFrageDienst.installieren([](const QString&, const QStringList&, const QList<Word>&,
                                       Word) -> Word { return u'F'; });
    ZensierungsfeldDienst.installieren([](const QStringList&) { return QStringLiteral("code"); });
    const QString datei = ordnerPfad + QStringLiteral("/db.txt");
    // The path is captured by value because the handler stays installed after this function has
    // returned.
    DateiverweisDialog.installieren([datei](bool, const QString&, const QString&, const QString&,
                                            const QString&, Integer) { return datei; });
    // The sample's description goes through the "Stichprobenkennzeichnung" dialog.
    GrenzenEingabeDialog.installieren([](QStringList& werte, const QStringList& texte, int) {
        EXPECT_EQ(texte.value(0), QStringLiteral("Stichprobenkennzeichnung"));
        werte = {QStringLiteral("Feld"), QStringLiteral("aus Tabelle"), QStringLiteral("h")};
        return true;
    });
    QSqlQuery q(db);
    // The query is asked for only now, since it selects from t and the table did not exist when
    // the caller passed the function in.
    if (lesen)
        q = lesen();
    else
        ASSERT_TRUE(q.exec(QStringLiteral("SELECT wert, code FROM t")));
    ASSERT_TRUE(DatenbankStichprobeErstellen(q)) << boxen.join(u'\n').toStdString();
    EXPECT_EQ(AktZensArt, 3);
    EXPECT_EQ(MatrixSpalte(1), (std::vector<Extended>{12, 20}));
    EXPECT_EQ(MatrixSpalte(2), (std::vector<Extended>{25.5L, 30}));
    EXPECT_EQ(MatrixSpalte(3), (std::vector<Extended>{40}));
    QStringList text;
    ASSERT_TRUE(TextDateiZeilenLesen(datei, text));
    // Two separators divide the written file into its three groups, matching censoring kind 3.
    EXPECT_EQ(text.count(QStringLiteral("#")), 2);
    ASSERT_FALSE(boxen.isEmpty());
    EXPECT_TRUE(boxen.last().startsWith(QStringLiteral("Stichprobe mit 6 Werten")));
    // "abc", the NULL and the record whose code is no number.
    EXPECT_TRUE(boxen.last().endsWith(QStringLiteral("Ungültige Werte: 3")));
}

TEST_F(StichprobenWahlTest, ADatabaseTableBecomesASampleWithItsCensoringCodes) {
    {
        // The block destroys the connection handle before removeDatabase is called below. Qt
        // requires that no handle or query still uses a connection when it is removed.
        QSqlDatabase db =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("probe"));
        db.setDatabaseName(ordner.filePath(QStringLiteral("daten.sqlite")));
        ASSERT_TRUE(db.open());
        TabellenStichprobePruefen(db, ordner.path(), boxen);
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("probe"));
}

// The same table through an ODBC data source (the database tests' ODBC engine).
TEST_F(StichprobenWahlTest, ADatabaseTableThroughOdbcBecomesASample) {
    TTestDatenbank odbc(TTestMaschine::ODBC);
    DURMEX_TESTDATENBANK_BEREIT(odbc);
    TVerbindung verbindung(odbc.VerbindungsText);
    QString fehler;
    ASSERT_TRUE(verbindung.Oeffnen(fehler)) << fehler.toStdString();
    QSqlDatabase db = verbindung.Datenbank();
    TabellenStichprobePruefen(db, ordner.path(), boxen);
}

// Runs the table check once for each test engine, with the connection found through an alias name
// instead of being opened directly.
class StichprobeAliasTest : public StichprobenWahlTest,
                            public testing::WithParamInterface<TTestMaschine> {
protected:
    // The test body has ended by now, so its local dataset is already destroyed when the alias
    // list is freed. The base class comes last, as usual for a derived teardown.
    void TearDown() override {
        AliasListeFreigeben();
        RegistrySpeicherSetzen(QString());
        ADOVorgabenZuruecksetzen();
        StichprobenWahlTest::TearDown();
    }
};

// The query of a forward-only dataset on an alias: the sample reader still walks it twice.
TEST_P(StichprobeAliasTest, ATableReadThroughAnAliasBecomesASample) {
    TTestDatenbank test(GetParam());
    DURMEX_TESTDATENBANK_BEREIT(test);
    // The registry store is moved into the temporary folder before the alias is registered, so the
    // entry lands in a file of this test.
    RegistrySpeicherSetzen(ordner.filePath(QStringLiteral("Registrierung.ini")));
    ASSERT_TRUE(AliasRegistrieren(QStringLiteral("Proben"), test.VerbindungsText));
    // The alias is registered as Proben and looked up as proben: the letter case of the name must
    // not matter.
    TVerbindung* v = ADOAliasVerbindung(QStringLiteral("proben"));
    ASSERT_TRUE(ADOVerbindungOeffnen(v, QStringLiteral("Proben"), false)) << DiagnoseText.toStdString();
    TDatenmenge abfrage(TDatenmengenArt::Abfrage, QStringLiteral("qProben"));
    ADOQueryAliasZuweisen(&abfrage, QStringLiteral("Proben"));
    ADOZugriffsModusSetzen(&abfrage, 1);
    abfrage.SQL = {QStringLiteral("SELECT wert, code FROM t")};
    // The table is created through the connection of the alias itself, the one the dataset reads
    // by.
    QSqlDatabase db = v->Datenbank();
    TabellenStichprobePruefen(db, ordner.path(), boxen, [&abfrage] { return abfrage.LeseAbfrage(); });
}

INSTANTIATE_TEST_SUITE_P(Maschinen, StichprobeAliasTest, testing::ValuesIn(AlleTestMaschinen()),
                         TestMaschinenParameterName);

} // namespace
