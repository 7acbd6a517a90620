// Aliases, datasets, posting and batch saving on the real engines: SQLite, ODBC, MariaDB,
// PostgreSQL and Firebird; the login and the question after a wrong password on MariaDB.

#include "aliasmaschinen.h"
#include "dateiverbindung.h"
#include "datenmengenwerkzeuge.h"
#include "dienstattrappen.h"
#include "feldtypen.h"
#include "registry.h"
#include "sqlnamen.h"
#include "statistik_fixture.h"
#include "testdatenbanken.h"
#include "verbindungsarten.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Runs the dataset helpers against real database engines, one engine per test parameter. A test
// creates its database, takes the connection from Werk, builds its tables there and then works on
// them through TDatenmenge objects bound to the alias "werk". Namen reads a table back with a
// query of its own, so it shows what reached the database and not what a dataset still holds.
// Refusals are checked by return value and by the shared texts DiagnoseText and
// DiagnoseZusatzText, whose content changes from call to call, so they are compared right after
// the call. The login test at the end registers a MariaDB alias of its own.
class DatenmengenTest : public AliasMaschinenTest {
protected:
    // Creates a table (nr integer key, name text not null) with the given rows.
    static void TabelleAnlegen(TVerbindung* v, const QString& tabelle,
                               const QList<QPair<int, QString>>& zeilen) {
        QSqlQuery q(v->Datenbank());
        // The column types come from the connection, so the same field definitions give a valid
        // CREATE TABLE on every engine under test.
        const QString nr = SQLFeldTypVonFeldDef(v, {QStringLiteral("nr"), ftInteger, 0});
        const QString name = SQLFeldTypVonFeldDef(v, {QStringLiteral("name"), ftString, 40});
        // A failed ASSERT_TRUE leaves just this helper; the calling test runs on and fails later
        // at the absent table. GoogleTest's fatal assertions also require the helper to return
        // void.
        ASSERT_TRUE(q.exec(QStringLiteral("CREATE TABLE %1 (%2 %3 NOT NULL PRIMARY KEY, %4 %5 NOT NULL)")
                               .arg(NameSQL(v, tabelle), NameSQL(v, QStringLiteral("nr")), nr,
                                    NameSQL(v, QStringLiteral("name")), name)))
            << q.lastError().text().toStdString();
        for (const auto& [n, text] : zeilen) {
            // The values are bound, not pasted into the statement, so a name may contain quotes or
            // semicolons.
            ASSERT_TRUE(q.prepare(QStringLiteral("INSERT INTO %1 VALUES (?, ?)").arg(NameSQL(v, tabelle))));
            q.addBindValue(n);
            q.addBindValue(text);
            ASSERT_TRUE(q.exec()) << q.lastError().text().toStdString();
        }
    }

    // The names of the table ordered by number, "|"-joined.
    static QString Namen(TVerbindung* v, const QString& tabelle) {
        QSqlQuery q(v->Datenbank());
        // A failed query returns its error text as the result, so the comparison in the test fails
        // and prints the database's message.
        if (!q.exec(QStringLiteral("SELECT %1 FROM %2 ORDER BY %3")
                        .arg(NameSQL(v, QStringLiteral("name")), NameSQL(v, tabelle),
                             NameSQL(v, QStringLiteral("nr")))))
            return q.lastError().text();
        // Each value is trimmed before joining, so blanks at either end of a name cannot be
        // checked with this helper.
        QStringList namen;
        while (q.next()) namen.append(q.value(0).toString().trimmed());
        return namen.join(u'|');
    }

    // Moves to the record with the number (the engines keep no order of their own).
    static bool Gehe(TDatenmenge& t, int nr) {
        // On a hit the loop stops with the cursor on that record, so the edit that follows applies
        // to it. If First fails or the number is absent, the result is false.
        for (bool weiter = t.First(); weiter; weiter = t.Next())
            if (t.Wert(QStringLiteral("nr")).toInt() == nr) return true;
        return false;
    }
};

TEST_P(DatenmengenTest, ATableThroughAnAliasIsReadEditedAndSaved) {
    TTestDatenbank db(GetParam());
    DURMEX_TESTDATENBANK_BEREIT(db);
    TVerbindung* v = Werk(db);
    ASSERT_NE(v, nullptr);
    TabelleAnlegen(v, QStringLiteral("Teile"), {{1, QStringLiteral("a")}, {2, QStringLiteral("b")}});

    TDatenmenge t(TDatenmengenArt::Tabelle, QStringLiteral("tTeile"));
    t.TableName = QStringLiteral("Teile");
    DataSetAliasZuweisen(&t, QStringLiteral("werk"));
    // The alias has to lead to the very connection that created the table; the later checks
    // through v depend on it.
    ASSERT_EQ(t.Connection, v);
    ADOVorgabenZuweisen(&t);
    ASSERT_TRUE(DataSetActive(&t)) << DiagnoseText.toStdString();
    EXPECT_EQ(t.RecordCount(), 2);
    EXPECT_TRUE(DataSetFeldVorhanden(&t, QStringLiteral("werk"), QStringLiteral("Teile"), QStringLiteral("nr, name")));
    // The check works without a dataset, from alias, table and field alone. A missing field leaves
    // the three parts joined with "|" in DiagnoseText.
    EXPECT_FALSE(DataSetFeldVorhanden(nullptr, QStringLiteral("werk"), QStringLiteral("Teile"), QStringLiteral("fehlt")));
    EXPECT_EQ(DiagnoseText, QStringLiteral("werk|Teile|fehlt Feld existiert nicht"));
    // With an empty second argument the qualifier is the dataset's own table, and table and field
    // are each put through NameSQL before the dot joins them.
    EXPECT_EQ(QualifizierterFeldnameSQL(&t, QString(), QStringLiteral("name")),
              NameSQL(v, QStringLiteral("Teile")) + u'.' + NameSQL(v, QStringLiteral("name")));

    // Browse: nothing to save. An edit is written at once with optimistic locking.
    EXPECT_TRUE(DataSetSpeichern(&t));
    ASSERT_TRUE(Gehe(t, 1));
    ASSERT_TRUE(DataSetBearbeiten(&t));
    ASSERT_EQ(t.State(), dsEdit);
    // The text carries a second statement. It must arrive as plain data: the check through Namen
    // below finds it stored whole and the table still there.
    t.WertSetzen(QStringLiteral("name"), QStringLiteral("neu; DROP TABLE Teile"));
    EXPECT_TRUE(DataSetSpeichern(&t)) << DiagnoseZusatzText.toStdString();
    EXPECT_EQ(t.State(), dsBrowse);
    EXPECT_EQ(Namen(v, QStringLiteral("Teile")), QStringLiteral("neu; DROP TABLE Teile|b"));

    // A post the database refuses (a key taken): false, the record still in edit.
    ASSERT_TRUE(DataSetBearbeiten(&t));
    // Record 1 is current, and number 2 belongs to "b", so the primary key refuses the change.
    t.WertSetzen(QStringLiteral("nr"), 2);
    EXPECT_FALSE(DataSetSpeichern(&t));
    EXPECT_EQ(t.State(), dsEdit);
    // DiagnoseText names dataset and table, joined by a hyphen; the further text about the refusal
    // is in DiagnoseZusatzText.
    EXPECT_EQ(DiagnoseText, QStringLiteral("tTeile-Teile"));
    EXPECT_FALSE(DiagnoseZusatzText.isEmpty());
    // With these flags the post fails again, but the dataset ends in browse state: the refused
    // number is given up, and the next steps start without an open edit.
    EXPECT_FALSE(DataSetPosten(&t, false, true));
    EXPECT_EQ(t.State(), dsBrowse);

    // Batch-optimistic: the records wait until they are sent, all in one transaction.
    ADOBearbeitungsModusSetzen(&t);
    EXPECT_EQ(t.Modus.LockType, ltBatchOptimistic);
    ASSERT_TRUE(DataSetActive(&t));
    ASSERT_TRUE(Gehe(t, 1));
    ASSERT_TRUE(DataSetBearbeiten(&t));
    t.WertSetzen(QStringLiteral("name"), QStringLiteral("x"));
    // In batch mode Post completes the record in the dataset without writing it to the table.
    t.Post();
    t.Append();
    t.WertSetzen(QStringLiteral("nr"), 3);
    t.WertSetzen(QStringLiteral("name"), QStringLiteral("c"));
    // Posting the appended record does not send it either. Two changes are now pending, the edit
    // of 1 and the new 3, while the table still shows its old content.
    ASSERT_TRUE(DataSetPosten(&t, true, false));
    EXPECT_EQ(t.Ausstehend(), 2);
    EXPECT_EQ(Namen(v, QStringLiteral("Teile")), QStringLiteral("neu; DROP TABLE Teile|b"));
    t.Append();
    // The third pending record takes the number of "b" and makes the batch fail. The edit of 1 and
    // the new 3 would be valid alone, but they must be rolled back with it, so the table is
    // unchanged afterwards.
    t.WertSetzen(QStringLiteral("nr"), 2);
    t.WertSetzen(QStringLiteral("name"), QStringLiteral("doppelt"));
    t.Post();
    EXPECT_FALSE(ADOAenderungenSpeichern(&t));
    // Just the beginning is compared: dataset name, cursor location, cursor type, lock type, cache
    // size and timeout. What follows is left open.
    EXPECT_TRUE(DiagnoseText.startsWith(QStringLiteral("Dataset-Name:tTeile - clUseClient - ctKeyset - "
                                                       "ltBatchOptimistic - Cach 50 - TimeOut 90 - ")))
        << DiagnoseText.toStdString();
    EXPECT_EQ(Namen(v, QStringLiteral("Teile")), QStringLiteral("neu; DROP TABLE Teile|b"));
    // Closing and activating again drops the three pending records; otherwise the duplicate 2
    // would still be in the next batch and refuse it too.
    t.Close();
    ASSERT_TRUE(DataSetActive(&t));
    ASSERT_TRUE(Gehe(t, 1));
    ASSERT_TRUE(DataSetBearbeiten(&t));
    t.WertSetzen(QStringLiteral("name"), QStringLiteral("x"));
    // Record 1 is still in edit here, with no Post before. Append has to post it first, or the "x"
    // missing from the final content would show the loss.
    t.Append();
    t.WertSetzen(QStringLiteral("nr"), 3);
    t.WertSetzen(QStringLiteral("name"), QStringLiteral("c"));
    // DataSetSpeichern does both steps in batch mode: it posts the open record 3 and sends the
    // batch, so nothing is pending afterwards.
    EXPECT_TRUE(DataSetSpeichern(&t)) << DiagnoseText.toStdString();
    EXPECT_EQ(t.Ausstehend(), 0);
    EXPECT_EQ(Namen(v, QStringLiteral("Teile")), QStringLiteral("x|b|c"));
}

TEST_P(DatenmengenTest, EmptyAndMissingTablesAndTheForwardOnlyCursor) {
    TTestDatenbank db(GetParam());
    DURMEX_TESTDATENBANK_BEREIT(db);
    TVerbindung* v = Werk(db);
    ASSERT_NE(v, nullptr);
    TabelleAnlegen(v, QStringLiteral("Leer"), {});
    TabelleAnlegen(v, QStringLiteral("Drei"), {{3, QStringLiteral("c")}, {1, QStringLiteral("a")}, {2, QStringLiteral("b")}});

    // An empty table that cannot be edited gets a new record.
    TDatenmenge leer(TDatenmengenArt::Tabelle, QStringLiteral("tLeer"));
    leer.TableName = QStringLiteral("Leer");
    DataSetAliasZuweisen(&leer, QStringLiteral("werk"));
    // Nothing has activated this dataset yet, so DataSetBearbeiten has to open it before it can
    // find it empty and switch to inserting.
    ASSERT_TRUE(DataSetBearbeiten(&leer));
    EXPECT_EQ(leer.State(), dsInsert);
    leer.WertSetzen(QStringLiteral("nr"), 7);
    leer.WertSetzen(QStringLiteral("name"), QStringLiteral("neu"));
    EXPECT_TRUE(DataSetSpeichern(&leer)) << DiagnoseZusatzText.toStdString();
    EXPECT_EQ(Namen(v, QStringLiteral("Leer")), QStringLiteral("neu"));
    // Read-only: neither edit nor append.
    TDatenmenge nurLesen(TDatenmengenArt::Tabelle, QStringLiteral("tNur"));
    nurLesen.TableName = QStringLiteral("Drei");
    DataSetAliasZuweisen(&nurLesen, QStringLiteral("werk"));
    ADOZugriffsModusSetzen(&nurLesen, 29);
    EXPECT_FALSE(DataSetBearbeiten(&nurLesen));

    // A missing table: false, and the recovery does not try again.
    TDatenmenge fehlt(TDatenmengenArt::Tabelle, QStringLiteral("tFehlt"));
    fehlt.TableName = QStringLiteral("Fehlt");
    DataSetAliasZuweisen(&fehlt, QStringLiteral("werk"));
    EXPECT_FALSE(DataSetActive(&fehlt));
    EXPECT_EQ(DiagnoseText, QStringLiteral("tFehlt"));
    // A query without SQL: false, no error.
    TDatenmenge ohne(TDatenmengenArt::Abfrage, QStringLiteral("qOhne"));
    ADOQueryAliasZuweisen(&ohne, QStringLiteral("werk"));
    EXPECT_FALSE(DataSetActive(&ohne));
    // This covers the missing table as well as the query without SQL: neither may raise a message
    // box.
    EXPECT_TRUE(dienste.boxen.empty());

    // A forward-only query counts nothing and cannot go back; the reader's query can.
    TDatenmenge q(TDatenmengenArt::Abfrage, QStringLiteral("qDrei"));
    ADOQueryAliasZuweisen(&q, QStringLiteral("werk"));
    // The statement is given as a list of lines. The filter is kept apart from it, and its "?"
    // takes its value from FilterWerte.
    q.SQL = {QStringLiteral("SELECT %1").arg(NameSQL(v, QStringLiteral("name"))),
             QStringLiteral("FROM ") + NameSQL(v, QStringLiteral("Drei"))};
    q.Filter = NameSQL(v, QStringLiteral("name")) + QStringLiteral(" <> ?");
    // Bound as one value, this text equals none of a, b and c, so "<>" lets all three rows
    // through.
    q.FilterWerte = {QStringLiteral("b' OR 'x'='x")};
    ADOZugriffsModusMitTimeout(&q, 1);
    ASSERT_TRUE(DataSetActive(&q)) << DiagnoseText.toStdString();
    EXPECT_EQ(q.RecordCount(), -1);
    // Counting starts at 1 because activation already stands on the first row: 1 plus two
    // successful Next calls gives 3.
    int gelesen = 1;
    while (q.Next()) ++gelesen;
    EXPECT_EQ(gelesen, 3);
    EXPECT_THROW(q.First(), EDatenbankFehler);
    // The new value is set while the dataset is open; LeseAbfrage runs a query of its own with it,
    // which leaves out "b" and returns a and c.
    q.FilterWerte = {QStringLiteral("b")};
    QSqlQuery lesen = q.LeseAbfrage();
    ASSERT_TRUE(lesen.isActive()) << lesen.lastError().text().toStdString();
    int n = 0;
    // The second pass has to jump back to the first row. Two rows read twice give 4; a query that
    // could not go back would stop at 2.
    for (int mal = 0; mal < 2; ++mal)
        for (bool weiter = lesen.first(); weiter; weiter = lesen.next()) ++n;
    EXPECT_EQ(n, 4);
}

INSTANTIATE_TEST_SUITE_P(Maschinen, DatenmengenTest, testing::ValuesIn(AlleTestMaschinen()),
                         TestMaschinenParameterName);

// A fixture of its own for a test that runs once and names its engine itself. Under TEST_F there
// is no parameter, so GetParam must not be called in it.
class AnmeldungTest : public DatenmengenTest {};

// A wrong password asks the login once, then offers to edit the alias (the text without its
// password); the password of the login stays for the run.
TEST_F(AnmeldungTest, AWrongPasswordAsksTheLoginOnceThenOffersToEditTheAlias) {
    TTestDatenbank db(TTestMaschine::MariaDB);
    DURMEX_TESTDATENBANK_BEREIT(db);
    const QString richtig = VerbindungsTextPasswort(db.VerbindungsText);
    // An empty password would leave no difference between right and wrong, and the rest of the
    // test would show nothing.
    ASSERT_FALSE(richtig.isEmpty());
    QString text = VerbindungsTextOhnePasswort(db.VerbindungsText);
    // The text without password still has the key "Password=" with nothing after it, and the wrong
    // password is put in there.
    text.replace(QStringLiteral("Password="), QStringLiteral("Password=falsch"));
    ASSERT_TRUE(AliasRegistrieren(QStringLiteral("mdb"), text));
    TVerbindung* v = ADOAliasVerbindung(QStringLiteral("mdb"));
    ASSERT_NE(v, nullptr);
    int gefragt = 0;
    QString antwort = QStringLiteral("auch falsch");
    // The lambda holds antwort and gefragt by reference, so assigning antwort later changes the
    // answer without installing the dialog again.
    DatenbankLoginDialog.installieren([&](QString&, QString& passwort) {
        ++gefragt;
        passwort = antwort;
        return true;
    });
    dienste.antworten = {MeldungsErgebnis::Nein};
    // The registered password fails, the login is asked once and gives another wrong one, and then
    // the box appears, answered with Nein.
    EXPECT_FALSE(ADOVerbindungOeffnen(v, QStringLiteral("mdb"), true));
    EXPECT_EQ(gefragt, 1);
    ASSERT_EQ(dienste.boxen.size(), 1u);
    EXPECT_EQ(dienste.boxen[0].text,
              QStringLiteral("Verbindung zur Datenbank: mdb\r\nkann nicht hergestellt werden!\r\n"
                             "ADO-Konfiguration anpassen ?\r\n") +
                  VerbindungsTextOhnePasswort(db.VerbindungsText));
    // "falsch" is also part of "auch falsch", so this one check covers the registered password and
    // the one from the login.
    EXPECT_FALSE(dienste.boxen[0].text.contains(QStringLiteral("falsch")));
    // With false as the last argument the connection fails without asking: the counter stays at 1.
    EXPECT_FALSE(ADOVerbindungOeffnen(v, QStringLiteral("mdb"), false));
    EXPECT_EQ(gefragt, 1);

    antwort = richtig;
    EXPECT_TRUE(ADOVerbindungOeffnen(v, QStringLiteral("mdb"), true)) << DiagnoseText.toStdString();
    EXPECT_EQ(gefragt, 2);
    // Closing forces the next call to log in afresh. The alias text still holds the wrong
    // password, so success without another question proves that the one from the login was kept;
    // "MDB" also shows that case does not matter in alias names.
    v->Schliessen();
    EXPECT_TRUE(AliasVerbindungTesten(QStringLiteral("MDB"), false));
    EXPECT_EQ(gefragt, 2);
}

} // namespace
