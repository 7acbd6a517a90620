// The rules of the connection dialogs: the alias filter of the database choice and the alias
// editor's fields, texts and checks by driver.

#include "aliaswahl.h"
#include "verbindung.h"

#include <gtest/gtest.h>

namespace {

TEST(AliasWahl, FilterComparesInUpperCase) {
    const QStringList namen{"Werk Nord", "lager", "WERKSTATT"};
    EXPECT_EQ(AliasNamenGefiltert(namen, ""), namen);
    // Matching folds case only for the comparison: "werk" finds "Werk Nord" and "WERKSTATT", and
    // both come back in their original spelling and order.
    EXPECT_EQ(AliasNamenGefiltert(namen, "werk"), (QStringList{"Werk Nord", "WERKSTATT"}));
    EXPECT_TRUE(AliasNamenGefiltert(namen, "xyz").isEmpty());
    // As a regular expression "*B(" would be invalid. It is found in "a*b(c" only because the
    // filter takes it as plain text.
    EXPECT_EQ(AliasNamenGefiltert({"a*b(c"}, "*B("), QStringList{"a*b(c"}) << "literal";
}

TEST(AliasWahl, EditorFieldsMakeOurTextAndReadItBack) {
    using F = TVerbindungsFeld;
    EXPECT_EQ(VerbindungsFelder("QSQLITE"), (QList<F>{F::Datei}));
    EXPECT_EQ(VerbindungsFelder("QODBC"), (QList<F>{F::Datenquelle, F::Benutzer}));
    EXPECT_EQ(VerbindungsFelder("QPSQL"), (QList<F>{F::Host, F::Port, F::Datenbank, F::Benutzer}));

    TVerbindungsAngaben a;
    a.treiber = "QMYSQL";
    a.host = "db.local";
    a.port = "3307";
    // The semicolon would end the value in a connection text, so the writer has to quote it and
    // the reader has to strip the quotes again.
    a.datenbank = "werk;1";
    a.benutzer = "anna";
    a.datei = "ignored.db"; // not a field of the driver
    // The old text contributes only what the fields do not cover: Options is carried over behind
    // them, Host=alt gives way to the new host, and the password is dropped.
    const QString text = VerbindungsTextAusAngaben(a, "Driver=QMYSQL;Host=alt;Password=geheim;Options=X=1");
    EXPECT_EQ(text, "Driver=QMYSQL;Host=db.local;Port=3307;Database=\"werk;1\";User=anna;Options=X=1");
    const TVerbindungsAngaben zurueck = VerbindungsAngabenAusText(text + ";Password=geheim");
    EXPECT_EQ(zurueck.treiber, "QMYSQL");
    EXPECT_EQ(zurueck.datenbank, "werk;1");
    EXPECT_EQ(zurueck.port, "3307");
    EXPECT_EQ(zurueck.benutzer, "anna");
    // A text of the maker's other programs with a data source: ODBC.
    const TVerbindungsAngaben odbc = VerbindungsAngabenAusText("Provider=MSDASQL;DSN=Lager;UID=x");
    EXPECT_EQ(odbc.treiber, "QODBC");
    EXPECT_EQ(odbc.datenquelle, "Lager");
    EXPECT_EQ(odbc.benutzer, "x");
}

TEST(AliasWahl, EditorChecksTheNeededFieldsAndThePort) {
    struct Fall {
        TVerbindungsAngaben angaben;
        QString fehler;
    };
    // The texts fill the struct by position: driver first, file second, host fourth, port fifth,
    // database sixth. An empty port passes, but a given one must be a number in range, so "70000"
    // and "x" get the same message.
    const std::vector<Fall> faelle{
        {{"", "", "", "", "", "", ""}, "Kein Datenbanktreiber gewählt !"},
        {{"QSQLITE", "", "", "", "", "", ""}, "Bitte das Feld \"Datei\" ausfüllen !"},
        {{"QSQLITE", "/tmp/a.db", "", "", "", "", ""}, ""},
        {{"QIBASE", "/tmp/a.fdb", "", "", "", "", ""}, ""},
        {{"QODBC", "", "", "", "", "", ""}, "Bitte das Feld \"Datenquelle (DSN)\" ausfüllen !"},
        {{"QPSQL", "", "", "h", "", "d", ""}, ""},
        {{"QPSQL", "", "", "", "", "d", ""}, "Bitte das Feld \"Server\" ausfüllen !"},
        {{"QPSQL", "", "", "h", "70000", "d", ""}, "Der Port muss eine ganze Zahl von 1 bis 65535 sein !"},
        {{"QPSQL", "", "", "h", "x", "d", ""}, "Der Port muss eine ganze Zahl von 1 bis 65535 sein !"},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(VerbindungsAngabenFehler(f.angaben), f.fehler) << f.angaben.treiber.toStdString();
}

} // namespace
