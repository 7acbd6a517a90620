// The damage database's data module: its datasets set up when opened, the running-lifetime
// lookup per object, the extra tables, the import progress and the report alias check.

#include "adoobjekt.h"
#include "aliasmaschinen.h"
#include "schaddatenmodul.h"
#include "rechenstatus.h"
#include "schaddatenbank.h"

#include <QSqlError>
#include <QSqlQuery>

namespace {

// Creates the field names before the data module and frees the module before them, because the
// look-ups of the module read StoerFelder.
class DatenBasisTest : public AliasMaschinenTest {
protected:
    void SetUp() override {
        AliasMaschinenTest::SetUp();
        StoerFelderAnlegen();
        ASSERT_TRUE(DatenBasisAnlegen());
    }
    void TearDown() override {
        // Runs even after a test has freed the module itself, so freeing has to cope with
        // DatenBasis being null.
        DatenBasisFreigeben(true);
        ZusatzTabellenFreigeben();
        ImportMeldungFreigeben();
        ADOObjectFreigeben();
        StoerFelderFreigeben();
        // RechenStatus is a global that tests set, and without the reset it would carry over into
        // the next one.
        StatusZuruecksetzen();
        AliasMaschinenTest::TearDown();
    }
};

TEST_F(DatenBasisTest, OneModuleWithItsBatchComponentsAndTheExtraTables) {
    TDatenBasis* erstes = DatenBasis;
    // A second call reports success but keeps the existing object, so pointers taken earlier stay
    // usable.
    EXPECT_TRUE(DatenBasisAnlegen());
    EXPECT_EQ(DatenBasis, erstes);
    EXPECT_TRUE(DatenBasis->BatchMove1 && DatenBasis->ImportBatch);
    EXPECT_EQ(DatenBasis->Datenmengen().size(), 47u);
    ZusatzTabellenAnlegen();
    // The extra tables are numbered from 4 to 30 and have no table name until one is set.
    EXPECT_EQ(ZusatzTabellen.front()->Name, QStringLiteral("Zusatz4"));
    EXPECT_EQ(ZusatzTabellen.back()->Name, QStringLiteral("Zusatz30"));
    EXPECT_TRUE(ZusatzTabellen.back()->TableName.isEmpty());
    EXPECT_EQ(ReportAliasName(), QStringLiteral("KXV_KWB_REPORTING"));
}

TEST_F(DatenBasisTest, OpeningADatasetAppliesTheDefaultsAndSchadenSqlResetsTheStatus) {
    TTestDatenbank db(TTestMaschine::SQLite);
    DURMEX_TESTDATENBANK_BEREIT(db);
    TVerbindung* v = Werk(db);
    ASSERT_NE(v, nullptr);
    ADOObjectAnlegen();
    ADOCacheSizeVorgabe = 77;
    TDatenBasis& m = *DatenBasis;
    for (TDatenmenge* d : {&m.SCHADEN_SQL, &m.Q_Query}) {
        d->Connection = v;
        // The statement needs no table, so opening works on an empty database.
        d->SQL = QStringList{QStringLiteral("SELECT 1 AS eins")};
        // Differs from the default of 77, so a 77 after opening can come from nowhere but the
        // defaults applied on the way.
        d->Modus.CacheSize = 1;
    }
    // Q_Query must leave the 5 alone, while SCHADEN_SQL sets it back to 0. That shows the reset
    // belongs to the one dataset.
    RechenStatus = 5;
    m.Q_Query.Open();
    EXPECT_EQ(m.Q_Query.Modus.CacheSize, 77);
    EXPECT_EQ(RechenStatus, 5);
    // Emptied first, so the text checked below stems from the next Open.
    DiagnoseText.clear();
    m.SCHADEN_SQL.Open();
    EXPECT_EQ(m.SCHADEN_SQL.Modus.CacheSize, 77);
    EXPECT_EQ(RechenStatus, 0);
    EXPECT_EQ(DiagnoseText, QStringLiteral("open"));

    // Freed outside the program end: SCHADEN's alias is named and its connection closed.
    m.SCHADEN.Connection = v;
    DatenBasisFreigeben(false);
    EXPECT_EQ(DatenBasis, nullptr);
    EXPECT_EQ(DiagnoseText, QStringLiteral("WERK"));
    // The connection can still be asked after the module is gone: freeing closes it but does not
    // delete it.
    EXPECT_FALSE(v->Verbunden());
}

TEST_F(DatenBasisTest, RunningLifetimeOfAnObject) {
    TDatenBasis& m = *DatenBasis;
    m.OBJEKTE.TableName = QStringLiteral("OBJ");
    StoerFelder->STRUKTURNR = QStringLiteral("nr");
    // The look-up needs a table name and the name of the lifetime field. Here the field name is
    // missing, further down the table name, and in both cases the answer is false; in the first no
    // SQL is left behind.
    EXPECT_FALSE(m.ObjektLDAbfrageInit(true));
    EXPECT_TRUE(m.ObjektLDQuery.SQL.isEmpty());
    StoerFelder->LD_MI_TAG = QStringLiteral("Lauf Tage");
    m.OBJEKTE.TableName.clear();
    EXPECT_FALSE(m.ObjektLDAbfrageInit(true));

    TTestDatenbank db(TTestMaschine::SQLite);
    DURMEX_TESTDATENBANK_BEREIT(db);
    TVerbindung* v = Werk(db);
    ASSERT_NE(v, nullptr);
    QSqlQuery q(v->Datenbank());
    // The blank in the field name works just with proper quoting. B goes in before A so that the
    // sorting of the list shows later.
    for (const char* b : {"CREATE TABLE OBJ (nr VARCHAR(10), \"Lauf Tage\" REAL)", "INSERT INTO OBJ VALUES ('B', 3)",
                          "INSERT INTO OBJ VALUES ('A', 12.5)"})
        ASSERT_TRUE(q.exec(QString::fromUtf8(b))) << q.lastError().text().toStdString();
    m.OBJEKTE.Connection = v;
    m.OBJEKTE.TableName = QStringLiteral("OBJ");
    // With true the query is prepared for single objects, and each ObjektLDAbfrage then supplies
    // its number.
    ASSERT_TRUE(m.ObjektLDAbfrageInit(true));
    EXPECT_EQ(m.ObjektLDQuery.Connection, v);
    EXPECT_DOUBLE_EQ(m.ObjektLDAbfrage(QStringLiteral("A")), 12.5);
    // An unknown object gives -1. The text with the apostrophes is compared as a whole and matches
    // no row, so one hit and one miss are counted.
    EXPECT_DOUBLE_EQ(m.ObjektLDAbfrage(QStringLiteral("fehlt' OR 'x'='x")), -1);
    EXPECT_EQ(m.LDTreffer, 1);
    EXPECT_EQ(m.LDFehlt, 1);
    // With false the query covers all objects and is open at once, sorted by number: A comes first
    // although B was inserted first.
    ASSERT_TRUE(m.ObjektLDAbfrageInit(false));
    ASSERT_TRUE(m.ObjektLDQuery.Active());
    EXPECT_EQ(m.ObjektLDQuery.RecordCount(), 2);
    EXPECT_EQ(m.ObjektLDQuery.Wert(QStringLiteral("nr")).toString(), QStringLiteral("A"));
}

TEST_F(DatenBasisTest, ImportStopsOnEscAtItsNextReport) {
    ImportMeldungAnlegen();
    bool stopp = false;
    // The module writes through this pointer, so the flag of the caller is set along with
    // ImportAbbruch.
    ImportMeldung->ImportStopp = &stopp;
    // The tenth record brings a report, which pumps messages. Records 11 to 19 bring none, so the
    // call count stays the same.
    for (int i = 0; i < 10; ++i) ImportMeldung->QImport3DataSet1ImportRecord();
    const int vorher = dienste.pumpenAufrufe;
    EXPECT_GE(vorher, 1);
    for (int i = 0; i < 9; ++i) ImportMeldung->QImport3DataSet1ImportRecord();
    EXPECT_EQ(dienste.pumpenAufrufe, vorher);
    EXPECT_FALSE(ImportMeldung->ImportAbbruch);
    // The key waits until record 20, the next report, because keys are read just then. The counter
    // therefore ends at 20.
    dienste.tasten = {27};
    ImportMeldung->QImport3DataSet1ImportRecord();
    EXPECT_TRUE(ImportMeldung->ImportAbbruch);
    EXPECT_TRUE(stopp);
    EXPECT_EQ(ImportMeldung->Satzzaehler, 20);
}

TEST_F(DatenBasisTest, ReportAliasMustExistAndOpen) {
    // The argument decides whether a failure is shown: with false the check answers without a box.
    EXPECT_FALSE(ReportAliasPruefen(false));
    EXPECT_TRUE(dienste.boxen.empty());
    EXPECT_FALSE(ReportAliasPruefen(true));
    ASSERT_EQ(dienste.boxen.size(), 1u);
    EXPECT_EQ(dienste.boxen[0].text, QStringLiteral("Alias KXV_KWB_REPORTING\r\nexistiert nicht oder ist falsch konfiguriert"));
    EXPECT_EQ(dienste.boxen[0].typ, MeldungsTyp::Fehler);
    TTestDatenbank db(TTestMaschine::SQLite);
    DURMEX_TESTDATENBANK_BEREIT(db);
    ASSERT_TRUE(AliasRegistrieren(ReportAliasName(), db.VerbindungsText));
    EXPECT_TRUE(ReportAliasPruefen(true));
    // Still the one box from before, so the successful check adds no message.
    EXPECT_EQ(dienste.boxen.size(), 1u);
}

} // namespace
