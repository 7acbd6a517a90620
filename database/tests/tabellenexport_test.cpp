// The rows of a result grid into a new table on the real engines: a cell longer than the column
// (101 characters, 1 MB) counts one error and the export goes on; awkward table names stay one
// name; Esc stops it.

#include "aliasmaschinen.h"
#include "tabellenanlage.h"
#include "rechenanbindung.h"
#include "rechenstatus.h"
#include "sqlnamen.h"
#include "tabellenexport.h"
#include "testtabelle.h"

#include <QSqlQuery>
#include <gtest/gtest.h>

namespace {

int TabellenExportZeilenZahl(TVerbindung* v, const QString& tabelle) {
    QSqlQuery q(v->Datenbank());
    if (!q.exec(QStringLiteral("SELECT COUNT(*) FROM ") + NameSQL(v, tabelle)) || !q.next())
        return -1;
    return q.value(0).toInt();
}

class TabellenExportTest : public AliasMaschinenTest {
protected:
    static int Zeilen(TVerbindung* v, const QString& tabelle) {
        return TabellenExportZeilenZahl(v, tabelle);
    }
};

TEST_P(TabellenExportTest, LongCellCountsOneErrorAndTheRestIsWritten) {
    TTestDatenbank db(GetParam());
    DURMEX_TESTDATENBANK_BEREIT(db);
    TVerbindung* v = Werk(db);
    ASSERT_NE(v, nullptr);
    TTabelle gitter({{"Teil", "Anzahl"},
                     {"Welle", "3"},
                     {QString(101, u'x'), "4"},
                     {QString(1 << 20, u'y'), "5"},
                     {"Lager; \"rund\"", ""}});
    const QString tabelle = QStringLiteral("x'; DROP TABLE y; --");
    TTabelle y({{"a"}, {"1"}});
    ASSERT_TRUE(ADOXTabelleAnlegen(y, v, QStringLiteral("y"))) << DiagnoseText.toStdString();
    ASSERT_TRUE(ADOXTabelleAnlegen(gitter, v, tabelle)) << DiagnoseText.toStdString();
    const TTabellenExportErgebnis e = GridZeilenInTabelle(gitter, v, tabelle);
    EXPECT_EQ(e.neu, 2);
    EXPECT_EQ(e.fehler, 2);
    EXPECT_FALSE(e.abgebrochen);
    EXPECT_EQ(Zeilen(v, tabelle), 2);
    EXPECT_EQ(Zeilen(v, QStringLiteral("y")), 0) << "table y is still there";
    QSqlQuery q(v->Datenbank());
    ASSERT_TRUE(q.exec(QStringLiteral("SELECT * FROM ") + NameSQL(v, tabelle) + QStringLiteral(" ORDER BY 1")));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toString(), "Lager; \"rund\"");
    EXPECT_EQ(TabellenExportMeldung("werk", tabelle, e),
              "Tabelle in Datenbanktabelle werk-x'; DROP TABLE y; --"
              " wurde angelegt\r\nNeue Datensätze: 2\r\nFehler: 2");
}

INSTANTIATE_TEST_SUITE_P(Maschinen, TabellenExportTest,
                         testing::Values(TTestMaschine::SQLite, TTestMaschine::MariaDB,
                                         TTestMaschine::PostgreSQL),
                         TestMaschinenParameterName);

TEST(TabellenExport, NamesWithControlCharactersAreRefused) {
    EXPECT_EQ(TabellennameFehler("x'; DROP TABLE y; --"), "");
    EXPECT_EQ(TabellennameFehler("  "), "Kein Tabellenname eingegeben !");
    EXPECT_EQ(TabellennameFehler("a\tb"), "Der Tabellenname darf keine Steuerzeichen enthalten !");
}

TEST(TabellenExport, EscEndsTheExportAtItsRowWithTheRowsWritten) {
    TTestDatenbank db(TTestMaschine::SQLite);
    DURMEX_TESTDATENBANK_BEREIT(db);
    DienstAttrappen dienste;
    TVerbindung v(db.VerbindungsText);
    std::vector<QStringList> zeilen{{"a"}};
    for (int i = 1; i <= 10; ++i)
        zeilen.push_back({QString::number(i)});
    TTabelle gitter(zeilen);
    ASSERT_TRUE(ADOXTabelleAnlegen(gitter, &v, "t"));
    // Esc arrives while row 2 is written: the test before row 3 finds it.
    dienste.tasten = {0, 0, 27};
    const TTabellenExportErgebnis e = GridZeilenInTabelle(gitter, &v, "t");
    EXPECT_TRUE(e.abgebrochen);
    EXPECT_EQ(e.neu, 2);
    EXPECT_EQ(e.fehler, 0);
    EXPECT_EQ(TabellenExportZeilenZahl(&v, "t"), 2);
    EXPECT_EQ(
        TabellenExportMeldung("werk", "t", e),
        "Tabelle in Datenbanktabelle werk-t wurde angelegt\r\nNeue Datensätze: 2\r\nFehler: 0");
    // The abort stays in the status until cleared, whichever calculation status is bound.
    const auto abbruchLoeschen = [] {
        StatusZuruecksetzen();
        *RechenAnbindung.status = 0;
        *RechenAnbindung.abbruchAnforderung = false;
    };
    abbruchLoeschen();

    // Without Esc every row is written.
    ASSERT_TRUE(ADOXTabelleAnlegen(gitter, &v, "u"));
    const TTabellenExportErgebnis ganz = GridZeilenInTabelle(gitter, &v, "u");
    EXPECT_FALSE(ganz.abgebrochen);
    EXPECT_EQ(ganz.neu, 10);
    EXPECT_EQ(TabellenExportZeilenZahl(&v, "u"), 10);
    abbruchLoeschen();
}

} // namespace
