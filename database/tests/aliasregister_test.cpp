// Named connections in the maker-wide store, passwords kept out of texts, the data-link file,
// the dataset defaults and modes, the provider level and the block reading with Esc.

#include "adoobjekt.h"
#include "adovorgaben.h"
#include "aliasregister.h"
#include "dateiverbindung.h"
#include "datenmengenwerkzeuge.h"
#include "dienstattrappen.h"
#include "homeordner.h"
#include "inidatei.h"
#include "optionswerte.h"
#include "rechenstatus.h"
#include "registrierung.h"
#include "registry.h"
#include "statistik_fixture.h"
#include "textbereinigung.h"

#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Gives each case a store file in a temporary folder of its own, so no case reads another's
// aliases. A case fills the store with Eintrag and Anzahl, has it turned into connections by
// AliasListeLaden or AliasRegistrieren, and reads back with Gespeichert what was stored. Messages
// are recorded in `dienste` and can be compared as text.
class AliasTest : public StatistikTest {
protected:
    void SetUp() override {
        StatistikTest::SetUp();
        // A fatal failure here ends SetUp before the store is redirected, and GoogleTest then
        // skips the body of the case, so no case runs without its own store.
        ASSERT_TRUE(ordner.isValid());
        RegistrySpeicherSetzen(ordner.filePath(QStringLiteral("Registrierung.ini")));
        ADOVorgabenZuruecksetzen();
    }
    void TearDown() override {
        // The connections go first, while their files and the store still exist; the folder is
        // deleted later, when the fixture is destroyed. The globals below outlive a case and are
        // put back by hand: the provider case, for one, leaves its level at 6.
        AliasListeFreigeben();
        ADOObjectFreigeben();
        RegistrySpeicherSetzen(QString());
        ADOVorgabenZuruecksetzen();
        ADOFetchNutzen = false;
        OLEProviderStufe = 2;
        DiagnoseText.clear();
        StatistikTest::TearDown();
    }

    // Writes store entry `nr` and, when given, the count.
    static void Eintrag(int nr, const QString& name, const QString& text) {
        RegistryStringWert(true, false, QStringLiteral("ADO_Verbindungsname%1").arg(nr), name);
        RegistryStringWert(true, false, QStringLiteral("ADO_Verbindung%1").arg(nr), text);
    }
    // The count is written apart from the entries, so a case can store one that disagrees with
    // them.
    static void Anzahl(const QString& wert) {
        RegistryStringWert(true, false, QStringLiteral("Anzahl_ADO_Verbindungen"), wert);
    }
    // The fallback text makes a missing value differ from one stored as empty.
    static QString Gespeichert(const QString& wert) {
        return RegistryStringWert(true, true, wert, QStringLiteral("<fehlt>"));
    }
    // The database lies in the case's folder and disappears with it.
    QString Sqlite(const QString& name) const {
        return QStringLiteral("Driver=QSQLITE;Database=") + ordner.filePath(name);
    }
    // The texts of the boxes shown so far, one string.
    QString BoxTexte() const {
        QString t;
        for (const TMeldungsBox& b : dienste.boxen) t += b.text + u'\n';
        return t;
    }

    QTemporaryDir ordner;
    DienstAttrappen dienste;
};

// The list is loaded while the store is empty. The entry and count written afterwards are
// complete, so the second null shows that the lookup keeps to the loaded list and does not read
// the store again. An empty alias gives null too.
TEST_F(AliasTest, AnEmptyStoreAtStartResolvesNothingForTheWholeRun) {
    AliasListeLaden();
    EXPECT_EQ(ADOAliasVerbindung(QStringLiteral("X")), nullptr);
    Eintrag(1, QStringLiteral("X"), Sqlite(QStringLiteral("x.sqlite")));
    Anzahl(QStringLiteral("1"));
    EXPECT_EQ(ADOAliasVerbindung(QStringLiteral("X")), nullptr);
    EXPECT_EQ(ADOAliasVerbindung(QString()), nullptr);
}

TEST_F(AliasTest, AliasesResolveByTheirNormalisedNameAndFreeEntriesAreSkipped) {
    Eintrag(1, QStringLiteral("werk"), Sqlite(QStringLiteral("w.sqlite")));
    // An entry with a text but no name is a free place. It yields no alias, yet it keeps its
    // number, so the one after it is still entry 3.
    Eintrag(2, QString(), Sqlite(QStringLiteral("frei.sqlite")));
    Eintrag(3, QStringLiteral("Lager"), Sqlite(QStringLiteral("l.sqlite")));
    Anzahl(QStringLiteral("3"));
    AliasListeLaden();
    TVerbindung* werk = ADOAliasVerbindung(QStringLiteral("werk"));
    ASSERT_NE(werk, nullptr);
    // Both spellings must lead to the same object, not to two connections with equal texts.
    EXPECT_EQ(ADOAliasVerbindung(QStringLiteral("WERK")), werk);
    EXPECT_EQ(werk->Name, QStringLiteral("WERK"));
    EXPECT_NE(ADOAliasVerbindung(QStringLiteral("lager")), nullptr);
    EXPECT_NE(ADOAliasVerbindung(QStringLiteral("lager")), werk);
    EXPECT_EQ(ADOAliasVerbindung(PlatzhalterText()), nullptr);
    // The list gives the names as they were stored, in store order, while the connection itself
    // bears the normalised name.
    EXPECT_EQ(AliasNamenListe(), (QStringList{QStringLiteral("werk"), QStringLiteral("Lager")}));
    // The search returns the number of the store entry, not the place in the list of names:
    // "Lager" is second in the list but entry 3. 0 means not found.
    EXPECT_EQ(AliasSuchen(QStringLiteral("LAGER")), 3);
    EXPECT_EQ(AliasSuchen(QStringLiteral("frei")), 0);
    // Registered at start-up: the timeouts are tripled.
    EXPECT_EQ(werk->ConnectionTimeout, 45);
    // 90 is three times 30, as 45 is three times 15.
    EXPECT_EQ(werk->CommandTimeout, 90);
}

TEST_F(AliasTest, AStoredChangeCountsForAClosedConnectionOnlyForTheAliasAsStored) {
    const QString alt = Sqlite(QStringLiteral("alt.sqlite"));
    const QString neu = Sqlite(QStringLiteral("neu.sqlite"));
    Eintrag(1, QStringLiteral("Werk"), alt);
    Anzahl(QStringLiteral("1"));
    AliasListeLaden();
    Eintrag(1, QStringLiteral("Werk"), neu);
    // This lookup has to come before the next one. "WERK" differs from the stored spelling and
    // leaves the old text in place; "Werk" matches it and puts the new text into the connection
    // both spellings share.
    EXPECT_EQ(ADOAliasVerbindung(QStringLiteral("WERK"))->ConnectionString, alt);
    EXPECT_EQ(ADOAliasVerbindung(QStringLiteral("Werk"))->ConnectionString, neu);
    // An open connection keeps its text.
    TVerbindung* v = ADOAliasVerbindung(QStringLiteral("Werk"));
    ASSERT_TRUE(ADOVerbindungOeffnen(v, QStringLiteral("Werk"), false));
    // The store goes back to the old text while the connection is open. Even the exact spelling
    // must now leave the new text alone, as the connection was opened with it.
    Eintrag(1, QStringLiteral("Werk"), alt);
    EXPECT_EQ(ADOAliasVerbindung(QStringLiteral("Werk"))->ConnectionString, neu);
}

// Another alias that only normalises alike never gets the first alias's connection.
TEST_F(AliasTest, AnAliasNormalisingToATakenNameIsRefusedWithBothNamed) {
    Eintrag(1, QStringLiteral("Werk 1"), Sqlite(QStringLiteral("a.sqlite")));
    Eintrag(2, QStringLiteral("Werk_1"), Sqlite(QStringLiteral("b.sqlite")));
    Anzahl(QStringLiteral("2"));
    // Guards the premise: if the two names did not normalise alike, there would be no clash and
    // the checks below would prove nothing.
    ASSERT_EQ(AliasNameNormieren(QStringLiteral("Werk 1")), AliasNameNormieren(QStringLiteral("Werk_1")));
    AliasListeLaden();
    // One box for the one clash, and it has to quote both aliases so that the user can tell which
    // two collide.
    ASSERT_EQ(dienste.boxen.size(), 1u);
    EXPECT_TRUE(BoxTexte().contains(QStringLiteral("\"Werk 1\""))) << BoxTexte().toStdString();
    EXPECT_TRUE(BoxTexte().contains(QStringLiteral("\"Werk_1\"")));
    TVerbindung* erster = ADOAliasVerbindung(QStringLiteral("werk 1"));
    ASSERT_NE(erster, nullptr);
    // The entry with the lower number keeps the name, recognised here by its database file.
    EXPECT_TRUE(erster->ConnectionString.endsWith(QStringLiteral("a.sqlite")));
    // Null matters here: handing out the first alias's connection would run statements on the
    // wrong database.
    EXPECT_EQ(ADOAliasVerbindung(QStringLiteral("Werk_1")), nullptr);
    // At run time too; a name that normalises to nothing is refused.
    EXPECT_FALSE(AliasRegistrieren(QStringLiteral("WERK_1"), Sqlite(QStringLiteral("c.sqlite"))));
    EXPECT_FALSE(AliasRegistrieren(QStringLiteral("   "), Sqlite(QStringLiteral("c.sqlite"))));
    EXPECT_FALSE(AliasRegistrieren(QString(), Sqlite(QStringLiteral("c.sqlite"))));
    // The count is still 2, so none of the three refused registrations was added to it.
    EXPECT_EQ(Gespeichert(QStringLiteral("Anzahl_ADO_Verbindungen")), QStringLiteral("2"));
}

TEST_F(AliasTest, ABadCountReadsTheEntriesPresent) {
    Eintrag(1, QStringLiteral("a"), Sqlite(QStringLiteral("a.sqlite")));
    Eintrag(2, QStringLiteral("b"), Sqlite(QStringLiteral("b.sqlite")));
    struct Fall {
        const char* anzahl;
        qsizetype eintraege;
    };
    // A count that overflows an int, is negative or is no number is ignored, and both entries are
    // read. A usable count is an upper limit: 1 reads one entry and 0 none, while 5 ends at the
    // two that exist.
    for (const Fall& f : {Fall{"2147483647999", 2}, Fall{"-3", 2}, Fall{"zwei", 2}, Fall{"1", 1},
                          Fall{"0", 0}, Fall{"5", 2}}) {
        Anzahl(QString::fromLatin1(f.anzahl));
        EXPECT_EQ(AliasEintraege().size(), f.eintraege) << f.anzahl;
    }
}

TEST_F(AliasTest, PasswordValuesNeverStayInATextThatIsStoredOrShown) {
    struct Fall {
        const char* text;
        const char* ohne;
        const char* passwort;
    };
    // The rows cover the ways a value can be written: plain, in braces or quotes that protect a
    // semicolon, with a doubled quote standing for one, under a longer key that ends in
    // "Password", and with blanks around key and value. The key stays and its value goes. The last
    // row has no password and a semicolon in its path, and must come back unchanged.
    const Fall faelle[] = {
        {"Driver=QMYSQL;Host=h;User=u;Password=geheim", "Driver=QMYSQL;Host=h;User=u;Password=", "geheim"},
        {"DSN=x;PWD={a;b};UID=u", "DSN=x;PWD=;UID=u", "a;b"},
        {"User=a;Password=\"p;w\"\"x\";Host=h", "User=a;Password=;Host=h", "p;w\"x"},
        {"Provider=Microsoft.ACE.OLEDB.12.0;Data Source=a.accdb;Jet OLEDB:Database Password=j;",
         "Provider=Microsoft.ACE.OLEDB.12.0;Data Source=a.accdb;Jet OLEDB:Database Password=;", "j"},
        {"Data Source=x; pwd = z ;Persist Security Info=False", "Data Source=x; pwd =;Persist Security Info=False", "z"},
        {"Driver=QSQLITE;Database=/a;b", "Driver=QSQLITE;Database=/a;b", ""},
    };
    for (const Fall& f : faelle) {
        // The two functions are complements: what one takes out of the text, the other returns
        // without its braces or quotes.
        EXPECT_EQ(VerbindungsTextOhnePasswort(QString::fromUtf8(f.text)), QString::fromUtf8(f.ohne)) << f.text;
        EXPECT_EQ(VerbindungsTextPasswort(QString::fromUtf8(f.text)), QString::fromUtf8(f.passwort)) << f.text;
    }
}

TEST_F(AliasTest, AnAliasRegisteredAtRunTimeIsStoredWithoutItsPassword) {
    const QString text = Sqlite(QStringLiteral("bericht.sqlite")) + QStringLiteral(";Password=geheim");
    Eintrag(1, QStringLiteral("Alt"), Sqlite(QStringLiteral("alt.sqlite")));
    Anzahl(QStringLiteral("1"));
    // The list has not been loaded at this point. The registration has to respect the stored count
    // of 1 and take place 2; starting at 1 would overwrite "Alt".
    ASSERT_TRUE(AliasRegistrieren(QStringLiteral("Bericht"), text));
    EXPECT_EQ(Gespeichert(QStringLiteral("Anzahl_ADO_Verbindungen")), QStringLiteral("2"));
    EXPECT_EQ(Gespeichert(QStringLiteral("ADO_Verbindungsname2")), QStringLiteral("Bericht"));
    EXPECT_EQ(Gespeichert(QStringLiteral("ADO_Verbindung2")),
              Sqlite(QStringLiteral("bericht.sqlite")) + QStringLiteral(";Password="));
    TVerbindung* v = ADOAliasVerbindung(QStringLiteral("bericht"));
    ASSERT_NE(v, nullptr);
    // The password lives on in the connection object, so opening still works although neither the
    // stored text nor ConnectionString holds it.
    EXPECT_EQ(v->Passwort, QStringLiteral("geheim"));
    EXPECT_FALSE(v->ConnectionString.contains(QStringLiteral("geheim")));
    // Once listed, the store's other aliases resolve as well; a second registration is refused.
    EXPECT_NE(ADOAliasVerbindung(QStringLiteral("alt")), nullptr);
    // The upper-case spelling normalises to the same name, so it counts as already registered.
    EXPECT_FALSE(AliasRegistrieren(QStringLiteral("BERICHT"), text));
    // Searches the whole store file, since checking the one entry would miss a password written
    // under some other key.
    QFile lesen(RegistrySpeicherDatei());
    ASSERT_TRUE(lesen.open(QIODevice::ReadOnly));
    EXPECT_FALSE(lesen.readAll().contains("geheim"));
}

TEST_F(AliasTest, EditingAnAliasStoresTheTextAndWritesTheDataLinkFile) {
    Eintrag(1, QStringLiteral("Werk"), Sqlite(QStringLiteral("w.sqlite")));
    Anzahl(QStringLiteral("1"));
    AliasListeLaden();
    QString gezeigt;
    // Stands in for the dialog: it keeps the text it was offered and returns an edited one with
    // outer blanks and a password, as a user might type it.
    AliasEditorDialog.installieren([&gezeigt](const QString&, QString& text) {
        gezeigt = text;
        text = QStringLiteral("  Driver=QSQLITE;Database=/neu.sqlite;Pwd=ganzgeheim  ");
        return true;
    });
    ASSERT_TRUE(AliasBearbeiten(QStringLiteral("Werk")));
    // The dialog has to be offered the current stored text.
    EXPECT_EQ(gezeigt, Sqlite(QStringLiteral("w.sqlite")));
    const QString ohne = QStringLiteral("Driver=QSQLITE;Database=/neu.sqlite;Pwd=");
    // Trimmed before comparing, so the case does not settle whether outer blanks are stored; that
    // the password is gone is what counts.
    EXPECT_EQ(Gespeichert(QStringLiteral("ADO_Verbindung1")).trimmed(), ohne);
    EXPECT_EQ(ADOAliasVerbindung(QStringLiteral("WERK"))->Passwort, QStringLiteral("ganzgeheim"));
    QFile udl(UdlDateiName(QStringLiteral("Werk")));
    ASSERT_TRUE(udl.open(QIODevice::ReadOnly)) << udl.fileName().toStdString();
    const QByteArray bytes = udl.readAll();
    // The byte order mark of UTF-16 with the low byte first. The length is given so that exactly
    // these two bytes are taken.
    QByteArray erwartet("\xFF\xFE", 2);
    const QString text = QStringLiteral("[oledb]\r\n; alles nach dieser Zeile ist ein OLE DB "
                                        "Initialsierungsstring\r\n") + ohne;
    // Writes each character low byte first: "[" (U+005B) becomes 5B 00. The expected bytes are
    // built by hand so that they do not depend on the encoder under test. The connection text in
    // the file is the one without the password.
    for (QChar c : text) {
        erwartet += char(c.unicode() & 0xFF);
        erwartet += char(c.unicode() >> 8);
    }
    EXPECT_EQ(bytes, erwartet);
    EXPECT_TRUE(udl.fileName().startsWith(AppDataHerstellerOrdner()));

    // Cancel changes nothing; an unknown alias is named in a message.
    AliasEditorDialog.installieren([](const QString&, QString&) { return false; });
    // From here on the dialog cancels, and false is expected both for that and for the unknown
    // alias. The message tells the two apart.
    EXPECT_FALSE(AliasBearbeiten(QStringLiteral("Werk")));
    EXPECT_FALSE(AliasBearbeiten(QStringLiteral("Fremd")));
    EXPECT_EQ(dienste.boxen.back().text, QStringLiteral("ADO-Alias Fremd existiert nicht !"));
    // A separator in the alias stays inside the maker's folder.
    EXPECT_EQ(UdlDateiName(QStringLiteral("../x/y")), AppDataHerstellerOrdner() + QStringLiteral("/.._x_y.udl"));
}

TEST_F(AliasTest, MissingDefaultsTakeTheirValuesAndAreWrittenBack) {
    // Both start at values that differ from the expected ones, so the checks show that reading
    // with an empty file really sets them.
    ADOCursorTypeVorgabe = 0;
    ADODISTINCT = true;
    ASSERT_TRUE(ADOVorgabenIni('R'));
    EXPECT_EQ(ADOConnectionSyncTypeVorgabe, 1);
    EXPECT_EQ(ADOCursorTypeVorgabe, 3);
    EXPECT_EQ(ADOCacheSizeVorgabe, 50);
    EXPECT_EQ(ADOLockTypeVorgabe, 2);
    EXPECT_EQ(ADOTimeOutVorgabe, 90);
    EXPECT_FALSE(ADODISTINCT);
    EXPECT_EQ(ADOMaxRecordsVorgabe, 5);
    ADOTimeOutVorgabe = 120;
    ASSERT_TRUE(ADOVorgabenIni('W'));
    // A separate reader goes to the file itself. Its fallback is an empty text, so a key that was
    // not written fails the comparison.
    const TIniDatei ini(ProgrammIniDatei());
    EXPECT_EQ(ini.ReadString(QStringLiteral("Optionen"), QStringLiteral("ADOTimeOutVorgabe"), {}), QStringLiteral("120"));
    EXPECT_EQ(ini.ReadString(QStringLiteral("Optionen"), QStringLiteral("ADODISTINCT"), {}), QStringLiteral("0"));
    EXPECT_EQ(ini.ReadString(QStringLiteral("Optionen"), QStringLiteral("ADOMaxRecordsVorgabe"), {}), QStringLiteral("5"));
    // Spoils the value in memory, so the 120 below can only come from the file.
    ADOTimeOutVorgabe = 1;
    ASSERT_TRUE(ADOVorgabenIni('R'));
    EXPECT_EQ(ADOTimeOutVorgabe, 120);
}

TEST_F(AliasTest, AccessModesAndTheSettingsText) {
    struct Fall {
        int modus;
        TCursorLocation ort;
        TCursorType cursor;
        TLockType sperre;
    };
    // Each mode sets cursor location, cursor type and lock together. Modes 1 and 17 differ in the
    // location alone. Every round takes a new dataset, so no setting carries over from the mode
    // before.
    for (const Fall& f : {Fall{1, clUseServer, ctOpenForwardOnly, ltReadOnly},
                          Fall{17, clUseClient, ctOpenForwardOnly, ltReadOnly},
                          Fall{32, clUseClient, ctStatic, ltBatchOptimistic},
                          Fall{6, clUseServer, ctKeyset, ltPessimistic},
                          Fall{29, clUseClient, ctStatic, ltReadOnly}}) {
        TDatenmenge q;
        ADOZugriffsModusSetzen(&q, f.modus);
        EXPECT_EQ(q.Modus.CursorLocation, f.ort) << f.modus;
        EXPECT_EQ(q.Modus.CursorType, f.cursor) << f.modus;
        EXPECT_EQ(q.Modus.LockType, f.sperre) << f.modus;
    }
    TDatenmenge q(TDatenmengenArt::Abfrage, QStringLiteral("Q1"));
    const TDatenmengeModus vorher = q.Modus;
    // 33 is not a known mode, so the cursor type must stay as it was before the call.
    ADOZugriffsModusSetzen(&q, 33);
    EXPECT_EQ(q.Modus.CursorType, vorher.CursorType);
    // Without a dataset the text is empty, so a caller may pass null.
    EXPECT_EQ(ADOEinstellungenText(nullptr), QString());

    auto v = VerbindungAusText(Sqlite(QStringLiteral("q.sqlite")), QStringLiteral("Q"));
    VerbindungVorbereiten(v.get());
    q.Connection = v.get();
    // Mode 29 sets the client location, static cursor and read-only lock that the text below
    // spells out.
    ADOZugriffsModusSetzen(&q, 29);
    q.Modus.CacheSize = 50;
    EXPECT_EQ(ADOEinstellungenText(&q),
              QStringLiteral("Dataset-Name:Q1 - clUseClient - ctStatic - ltReadOnly - Cach 50 - TimeOut 90"));
    // The asynchronous option is appended only when it is set, after the timeout.
    q.Modus.AsyncFetch = true;
    EXPECT_TRUE(ADOEinstellungenText(&q).endsWith(QStringLiteral(" - TimeOut 90 - eoAsyncFetchNonBlocking")));

    // Mode 0 only raises the query's timeout.
    TDatenmenge z;
    z.Modus.CursorType = ctDynamic;
    // The cursor type was set to dynamic beforehand so that a change by mode 0 would show.
    ADOZugriffsModusMitTimeout(&z, 0);
    EXPECT_EQ(z.Modus.CursorType, ctDynamic);
    EXPECT_EQ(z.Modus.CommandTimeout, 3600);
    // 3600 is a lower limit: a longer timeout of 5000 stays. Mode 17 still has its usual effect on
    // the cursor location.
    z.Modus.CommandTimeout = 5000;
    ADOZugriffsModusMitTimeout(&z, 17);
    EXPECT_EQ(z.Modus.CommandTimeout, 5000);
    EXPECT_EQ(z.Modus.CursorLocation, clUseClient);
}

// The defaults read a file database server-side and static, a server database client-side and
// dynamic; the alias's closed connection takes the cursor location and the timeout.
TEST_F(AliasTest, TheDefaultsAdjustToServerDatabases) {
    // None of these aliases is opened in this case, so the server ones need no running server; the
    // settings follow from the driver named in the text.
    ASSERT_TRUE(AliasRegistrieren(QStringLiteral("datei"), Sqlite(QStringLiteral("d.sqlite"))));
    ASSERT_TRUE(AliasRegistrieren(QStringLiteral("server"),
                                  QStringLiteral("Driver=QMYSQL;Host=127.0.0.1;Database=x")));
    ASSERT_TRUE(AliasRegistrieren(QStringLiteral("fb"), QStringLiteral("Driver=QIBASE;Database=/x.fdb")));
    TDatenmenge d(TDatenmengenArt::Tabelle);
    DataSetAliasZuweisen(&d, QStringLiteral("datei"));
    ADOVorgabenZuweisen(&d);
    EXPECT_EQ(d.Modus.CursorLocation, clUseServer);
    EXPECT_EQ(d.Modus.CursorType, ctStatic);
    EXPECT_EQ(d.Modus.LockType, ltOptimistic);
    EXPECT_EQ(d.Modus.CacheSize, 50);
    EXPECT_EQ(d.Modus.CommandTimeout, 90);
    // The alias's connection is shared by its datasets, so the location chosen for this dataset is
    // expected on the connection too.
    EXPECT_TRUE(ADOAliasVerbindung(QStringLiteral("datei"))->CursorAufServer);
    TDatenmenge s;
    DataSetAliasZuweisen(&s, QStringLiteral("server"));
    EXPECT_EQ(s.Connection, ADOAliasVerbindung(QStringLiteral("server")));
    // The 77 has to reach the connection, not just the dataset; the file database above showed the
    // default of 90.
    ADOVorgabenSetzen(&s, 3, 2, true, 77, 0);
    EXPECT_EQ(s.Modus.CursorLocation, clUseClient);
    EXPECT_EQ(s.Modus.CursorType, ctDynamic);
    EXPECT_EQ(s.Modus.CacheSize, 50);
    EXPECT_EQ(s.Connection->CommandTimeout, 77);
    // A timeout of -1 gives the dataset 0 and leaves the connection at the 77 set by the previous
    // call.
    ADOVorgabenSetzen(&s, 0, 1, true, -1, 10);
    EXPECT_EQ(s.Modus.LockType, ltOptimistic);
    EXPECT_EQ(s.Modus.CommandTimeout, 0);
    EXPECT_EQ(s.Connection->CommandTimeout, 77);
    TDatenmenge f;
    DataSetAliasZuweisen(&f, QStringLiteral("fb"));
    // This location does not put the cursor on the server for the Firebird driver, so the flag
    // stays false.
    VerbindungCursorOrt(f.Connection, 3);
    EXPECT_FALSE(f.Connection->CursorAufServer);
    // An alias that does not resolve becomes the dataset's own connection text.
    TDatenmenge t;
    // The text is no registered alias, so no shared connection is assigned. The name query then
    // returns the text itself, which lets the caller treat both kinds alike.
    DataSetAliasSetzen(&t, Sqlite(QStringLiteral("t.sqlite")));
    EXPECT_EQ(t.Connection, nullptr);
    EXPECT_EQ(DataSetAliasName(&t), Sqlite(QStringLiteral("t.sqlite")));
}

TEST_F(AliasTest, TheProviderLevelFollowsTheDrivers) {
    const QStringList alle = {QStringLiteral("QSQLITE"), QStringLiteral("QODBC")};
    // Each successful result is also kept in the global level, so the checks come in pairs. The
    // calls build on each other: the 6 reached below is what the failed checks must leave in
    // place.
    EXPECT_EQ(OLEProviderPruefenMit(true, false, alle), 2);
    EXPECT_EQ(OLEProviderStufe, 2);
    EXPECT_EQ(OLEProviderPruefenMit(true, false, {}), 1);
    EXPECT_EQ(OLEProviderStufe, 1);
    // The lower level 1 is still usable and must not bring up a message.
    EXPECT_TRUE(dienste.boxen.empty());
    EXPECT_EQ(OLEProviderPruefenMit(true, true, alle), 6);
    EXPECT_EQ(OLEProviderStufe, 6);
    // The same failure comes twice and differs in the first argument alone: with false it is
    // silent, with true it shows one box. The level stays at 6 after both.
    EXPECT_EQ(OLEProviderPruefenMit(false, true, {}), -1);
    EXPECT_TRUE(dienste.boxen.empty());
    EXPECT_EQ(OLEProviderPruefenMit(true, true, {}), -1);
    EXPECT_EQ(OLEProviderStufe, 6);
    ASSERT_EQ(dienste.boxen.size(), 1u);
    // Splitting at the line ends gives five parts, so the message has four line breaks.
    EXPECT_EQ(dienste.boxen[0].text.split(QStringLiteral("\r\n")).size(), 5);
    EXPECT_TRUE(dienste.boxen[0].text.startsWith(
        QStringLiteral("Auf Ihrem Rechner ist kein aktueller MS-OLE-Provider installiert!\r\n")));
}

// 2,500 blocks of one record: the status at blocks 1, 1000 and 2000; Esc at block 1500 stops
// with the records so far and the user-abort status.
TEST_F(AliasTest, ABlockReadShowsItsProgressAndStopsOnEsc) {
    auto v = VerbindungAusText(Sqlite(QStringLiteral("b.sqlite")), QStringLiteral("B"));
    QString fehler;
    ASSERT_TRUE(v->Oeffnen(fehler)) << fehler.toStdString();
    {
        // The inner block ends this query before the reads begin, so no statement of its own is
        // left open on the connection.
        QSqlQuery q(v->Datenbank());
        ASSERT_TRUE(q.exec(QStringLiteral("CREATE TABLE z (n INTEGER)")));
        // The recursive query counts up from 1 and stops at 2500, which fills the table with one
        // statement.
        ASSERT_TRUE(q.exec(QStringLiteral("WITH RECURSIVE r(n) AS (SELECT 1 UNION ALL SELECT n + 1 "
                                          "FROM r WHERE n < 2500) INSERT INTO z SELECT n FROM r")));
    }
    ADOObjectAnlegen();
    // escBei is the number of the key test at which Esc is reported. 0 means not at all, since the
    // counter is already 1 at its first comparison.
    int escBei = 0, pumpen = 0;
    NachrichtenPumpe.installieren([&](bool alle, int taste) {
        // The conditions are tested from left to right, so the counter moves only for calls that
        // ask for key 27 with `alle` set. Other calls to the pump do not shift the block at which
        // Esc strikes.
        return alle && taste == 27 && ++pumpen == escBei;
    });
    auto lesen = [&](int esc) {
        escBei = esc;
        pumpen = 0;
        // Clears the recorded status texts, so that the second read is not compared with those of
        // the first.
        dienste.hauptform.clear();
        TDatenmenge q(TDatenmengenArt::Abfrage, QStringLiteral("Q"));
        q.Connection = v.get();
        q.SQL = {QStringLiteral("SELECT n FROM z ORDER BY n")};
        q.Modus.AsyncFetch = true;
        // The ADO object is shared by both reads. A record number or cancel flag left over from
        // the last one would change the progress texts or stop the new read.
        ADOObject->SatzNummer = 0;
        ADOObject->FCancelAsyncLoad = false;
        // Set before Open, because the blocks are read while the dataset opens; the record count
        // is taken right afterwards.
        q.OnFetchProgress = [](TDatenmenge& d) { return ADOObject->Query1FetchProgress(d); };
        q.Open();
        QStringList texte;
        for (const auto& g : dienste.hauptform)
            if (g.nummer == 1037) texte.append(g.statusText);
        return std::make_pair(q.RecordCount(), texte);
    };
    RechenStatus = 0;
    const auto [alle, texte] = lesen(0);
    EXPECT_EQ(alle, 2500);
    const QString muster = QStringLiteral("Abfrage läuft  - %1 Sätze geladen <ESC=Abbruch>");
    EXPECT_EQ(texte, (QStringList{muster.arg(1), muster.arg(1000), muster.arg(2000)}));
    EXPECT_EQ(RechenStatus, 0);

    // Esc comes after the status at 1000 and before the one at 2000, so the third text is the
    // abort notice. The 1500 records read by then stay in the dataset.
    const auto [teil, abbruch] = lesen(1500);
    EXPECT_EQ(teil, 1500);
    EXPECT_EQ(abbruch, (QStringList{muster.arg(1), muster.arg(1000),
                                    QStringLiteral("Abfrage wird abgebrochen, bitte warten ...")}));
    EXPECT_EQ(RechenStatus, StatusNutzerAbbruch);
    EXPECT_TRUE(ADOObject->FCancelAsyncLoad);
    // The status is global; left at the user abort, it could make later code believe it had been
    // cancelled.
    RechenStatus = 0;
}

} // namespace
