// The rows of a result grid into a new table on the real engines: a cell longer than the column
// (101 characters, 1 MB) counts one error and the export goes on; a row refused inside a batch
// or at its commit loses only itself; awkward table names stay one name; Esc stops it and keeps
// what was written before.

#include "aliasmaschinen.h"
#include "protokoll.h"
#include "rechenanbindung.h"
#include "rechenstatus.h"
#include "sqlnamen.h"
#include "tabellenanlage.h"
#include "tabellenexport.h"
#include "testtabelle.h"
#include "textcodec.h"

#include <QFile>
#include <QSqlError>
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
    // The first column of the table, in order.
    static QStringList Werte(TVerbindung* v, const QString& tabelle) {
        QSqlQuery q(v->Datenbank());
        QStringList werte;
        if (q.exec(QStringLiteral("SELECT a FROM ") + NameSQL(v, tabelle) +
                   QStringLiteral(" ORDER BY a")))
            while (q.next())
                werte << q.value(0).toString();
        return werte;
    }
    // What the program protocol gained since `vorher` bytes.
    static QString ProtokollSeit(qint64 vorher) {
        QFile f(ProgrammprotokollDatei());
        if (!f.open(QIODevice::ReadOnly)) return {};
        f.seek(vorher);
        return TextDekodieren(f.readAll());
    }
    static qint64 ProtokollGroesse() { return QFile(ProgrammprotokollDatei()).size(); }
};

// Rows "r01".."r10" under the header "a".
TTabelle ExportZehnZeilen() {
    std::vector<QStringList> zeilen{{"a"}};
    for (int i = 1; i <= 10; ++i)
        zeilen.push_back({QStringLiteral("r%1").arg(i, 2, 10, QLatin1Char('0'))});
    return TTabelle(zeilen);
}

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

// A row the table refuses in the middle of a batch loses only itself: the batch's rows before it
// and after it are written (a PostgreSQL transaction ends with the refused row), and the
// protocol names the row.
TEST_P(TabellenExportTest, RefusedRowInABatchLosesOnlyItself) {
    TTestDatenbank db(GetParam());
    DURMEX_TESTDATENBANK_BEREIT(db);
    TVerbindung* v = Werk(db);
    ASSERT_NE(v, nullptr);
    const TTabelle gitter = ExportZehnZeilen();
    for (int stapel : {1, 3, 10000}) {
        SCOPED_TRACE(stapel);
        QSqlQuery q(v->Datenbank());
        ASSERT_TRUE(q.exec(
            QStringLiteral("CREATE TABLE t (a VARCHAR(10) CHECK (a <> 'r04' AND a <> 'r08'))")))
            << q.lastError().text().toStdString();
        const qint64 vorher = ProtokollGroesse();
        const TTabellenExportErgebnis e =
            GridZeilenInTabelle(gitter, v, QStringLiteral("t"), stapel);
        EXPECT_EQ(e.neu, 8);
        EXPECT_EQ(e.fehler, 2);
        EXPECT_EQ(Werte(v, QStringLiteral("t")),
                  (QStringList{"r01", "r02", "r03", "r05", "r06", "r07", "r09", "r10"}));
        const QString protokoll = ProtokollSeit(vorher);
        EXPECT_TRUE(protokoll.contains(QStringLiteral("Zeile 4 nicht geschrieben: ")) &&
                    protokoll.contains(QStringLiteral("Zeile 8 nicht geschrieben: ")))
            << protokoll.toStdString();
        ASSERT_TRUE(q.exec(QStringLiteral("DROP TABLE t")));
    }
}

// A batch whose commit fails (a deferred check) is rolled back and written again row by row:
// only the row that breaks the check is lost, and the protocol says so.
TEST_P(TabellenExportTest, FailedCommitWritesTheBatchAgainRowByRow) {
    if (GetParam() == TTestMaschine::MariaDB) GTEST_SKIP() << "no deferred checks";
    TTestDatenbank db(GetParam());
    DURMEX_TESTDATENBANK_BEREIT(db);
    TVerbindung* v = Werk(db);
    ASSERT_NE(v, nullptr);
    QSqlQuery q(v->Datenbank());
    for (const char* befehl :
         {"PRAGMA foreign_keys = ON", "CREATE TABLE p (id VARCHAR(10) PRIMARY KEY)",
          "INSERT INTO p VALUES ('r01'), ('r02'), ('r03'), ('r04'), ('r06')",
          "CREATE TABLE t (a VARCHAR(10) REFERENCES p (id) DEFERRABLE INITIALLY DEFERRED)"}) {
        if (GetParam() != TTestMaschine::SQLite && QByteArray(befehl).startsWith("PRAGMA"))
            continue;
        ASSERT_TRUE(q.exec(QString::fromUtf8(befehl)))
            << befehl << ": " << q.lastError().text().toStdString();
    }
    std::vector<QStringList> zeilen{{"a"}};
    for (const char* a : {"r01", "r02", "r03", "r04", "r05", "r06"})
        zeilen.push_back({a});
    const qint64 vorher = ProtokollGroesse();
    const TTabellenExportErgebnis e =
        GridZeilenInTabelle(TTabelle(zeilen), v, QStringLiteral("t"), 4);
    EXPECT_EQ(e.neu, 5);
    EXPECT_EQ(e.fehler, 1);
    EXPECT_EQ(Werte(v, QStringLiteral("t")), (QStringList{"r01", "r02", "r03", "r04", "r06"}));
    const QString protokoll = ProtokollSeit(vorher);
    EXPECT_TRUE(protokoll.contains(QStringLiteral("Zeilen 5 bis 6 nicht übernommen")))
        << protokoll.toStdString();
    EXPECT_TRUE(protokoll.contains(QStringLiteral("Zeile 5 nicht geschrieben: ")))
        << protokoll.toStdString();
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
    // The abort stays in the status until cleared, whichever calculation status is bound.
    const auto abbruchLoeschen = [] {
        StatusZuruecksetzen();
        *RechenAnbindung.status = 0;
        *RechenAnbindung.abbruchAnforderung = false;
    };
    // Esc arrives while row 3 is written: the test before row 4 finds it. The open batch is
    // committed up to there, whether it is the first one or a later one.
    for (int stapel : {10000, 2, 1}) {
        SCOPED_TRACE(stapel);
        abbruchLoeschen(); // an abort another case left set
        const QString tabelle = QStringLiteral("t%1").arg(stapel);
        ASSERT_TRUE(ADOXTabelleAnlegen(gitter, &v, tabelle));
        dienste.tasten = {0, 0, 0, 27};
        const TTabellenExportErgebnis e = GridZeilenInTabelle(gitter, &v, tabelle, stapel);
        EXPECT_TRUE(e.abgebrochen);
        EXPECT_EQ(e.neu, 3);
        EXPECT_EQ(e.fehler, 0);
        EXPECT_EQ(TabellenExportZeilenZahl(&v, tabelle), 3);
        EXPECT_EQ(TabellenExportMeldung("werk", tabelle, e),
                  "Tabelle in Datenbanktabelle werk-" + tabelle +
                      " wurde angelegt\r\nNeue Datensätze: 3\r\nFehler: 0");
        abbruchLoeschen();
    }

    // Without Esc every row is written.
    ASSERT_TRUE(ADOXTabelleAnlegen(gitter, &v, "u"));
    const TTabellenExportErgebnis ganz = GridZeilenInTabelle(gitter, &v, "u");
    EXPECT_FALSE(ganz.abgebrochen);
    EXPECT_EQ(ganz.neu, 10);
    EXPECT_EQ(TabellenExportZeilenZahl(&v, "u"), 10);
    abbruchLoeschen();
}

} // namespace
