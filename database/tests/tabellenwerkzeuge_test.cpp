// New tables from column headers, views told from tables, decimals of numeric fields and row
// counts, on the real engines.

#include "aliasmaschinen.h"
#include "datenmengenwerkzeuge.h"
#include "feldtypen.h"
#include "katalog.h"
#include "sqlnamen.h"
#include "tabellenanlage.h"
#include "tabellenwerkzeuge.h"

#include <QSqlError>
#include <QSqlQuery>

namespace {

// Column headers in row 0.
class TKopfzeile : public TZellenTabelle {
public:
    // Takes the headers by value and moves them in, so the table can be built from a temporary
    // list right in the call under test.
    explicit TKopfzeile(QStringList k) : koepfe(std::move(k)) {}
    int RowCount() const override { return 1; }
    int ColCount() const override { return int(koepfe.size()); }
    // The row is ignored because there is just one, and a column past the end gives an empty text
    // through value() instead of an index fault.
    QString Zelle(int spalte, int) const override { return koepfe.value(spalte); }
    void ZelleSetzen(int, int, const QString&) override {}
    QStringList koepfe;
};

using TabellenWerkzeugeTest = AliasMaschinenTest;

// Goes through the refusals first and then creates one table, whose columns and length limit are
// checked by reading the catalog and inserting rows.
TEST_P(TabellenWerkzeugeTest, ANewTableFromHeadersTakesTextsOfAtMostHundredCharacters) {
    TTestDatenbank db(GetParam());
    DURMEX_TESTDATENBANK_BEREIT(db);
    TVerbindung* v = Werk(db);
    ASSERT_NE(v, nullptr);
    // Without a connection nothing can be created; the refusal is told in a message box, and
    // back() reads the one shown last.
    EXPECT_FALSE(ADOXTabelleAnlegen(TKopfzeile({QStringLiteral("a")}), nullptr, QStringLiteral("x")));
    EXPECT_EQ(dienste.boxen.back().text, QStringLiteral("Keine gültige Zieldatenbank zugewiesen !"));
    EXPECT_FALSE(ADOXTabelleAnlegen(TKopfzeile({QStringLiteral("a"), QString()}), v, QStringLiteral("x")));
    // The second header differs from the first just in case and a trailing blank, yet it counts as
    // a duplicate. The diagnosis counts columns from 1, so index 1 is reported as "Spalte 2".
    EXPECT_FALSE(ADOXTabelleAnlegen(TKopfzeile({QStringLiteral("a"), QStringLiteral("A ")}), v, QStringLiteral("x")));
    EXPECT_TRUE(DiagnoseText.startsWith(QStringLiteral("x: Spalte 2"))) << DiagnoseText.toStdString();
    ASSERT_TRUE(ADOXTabelleAnlegen(TKopfzeile({QStringLiteral("Name"), QStringLiteral("Wert"), QStringLiteral("Datum")}),
                                   v, QStringLiteral("Neu")))
        << DiagnoseText.toStdString();
    EXPECT_EQ(ADOFeldliste(QStringLiteral("werk"), QStringLiteral("Neu")),
              (QStringList{QStringLiteral("Name"), QStringLiteral("Wert"), QStringLiteral("Datum")}));
    QSqlQuery q(v->Datenbank());
    // The table name is quoted for the engine at hand, while the values stay placeholders, so the
    // same statement text serves the later inserts.
    const QString einfuegen = QStringLiteral("INSERT INTO %1 VALUES (?, ?, ?)").arg(NameSQL(v, QStringLiteral("Neu")));
    auto zeile = [&](const QString& name) {
        q.prepare(einfuegen);
        q.addBindValue(name);
        // A null QString is bound as SQL NULL and the empty literal after it as an empty text, so
        // the new columns have to accept both.
        q.addBindValue(QString());
        q.addBindValue(QStringLiteral(""));
        return q.exec();
    };
    // 100 times "ä" is 200 bytes in UTF-8, so this row passes just when the limit counts
    // characters and not bytes.
    EXPECT_TRUE(zeile(QString(100, u'ä'))) << q.lastError().text().toStdString();
    EXPECT_TRUE(zeile(QStringLiteral("")));
    // The ODBC driver's kind is not known here: only the known kinds get the length check.
    if (GetParam() != TTestMaschine::ODBC) {
        // One character over the limit has to be refused by SQLite too, which does not enforce a
        // declared VARCHAR length by itself.
        EXPECT_FALSE(zeile(QString(101, u'x')));
    }
}

// One small table and a view on it serve the checks of the catalog, the display formats and the
// counts; the expected values below depend on the three rows inserted here.
TEST_P(TabellenWerkzeugeTest, ViewsDecimalsAndRowCounts) {
    TTestDatenbank db(GetParam());
    DURMEX_TESTDATENBANK_BEREIT(db);
    TVerbindung* v = Werk(db);
    ASSERT_NE(v, nullptr);
    auto n = [v](const char* name) { return NameSQL(v, QString::fromUtf8(name)); };
    // The engine's own name for a floating point column, used for the three columns so that the
    // formats below depend on the stored values and not on differing types.
    const QString zahl = SQLFeldTypVonFeldDef(v, {QStringLiteral("x"), ftFloat, 0});
    {
        QSqlQuery q(v->Datenbank());
        // The order matters, since the view and the inserts need the table. Ganz gets 1, 2, 3,
        // Halb gets 2, 2.5, 1 and the last column 3.5, 4, 5.
        const QStringList befehle = {
            QStringLiteral("CREATE TABLE %1 (%2 %3, %4 %3, %5 %3)").arg(n("T"), n("Ganz"), zahl, n("Halb"), n("Anzahl Ausfälle")),
            QStringLiteral("CREATE VIEW %1 AS SELECT %2 FROM %3").arg(n("V1"), n("Ganz"), n("T")),
            QStringLiteral("INSERT INTO %1 VALUES (1, 2, 3.5)").arg(n("T")),
            QStringLiteral("INSERT INTO %1 VALUES (2, 2.5, 4)").arg(n("T")),
            QStringLiteral("INSERT INTO %1 VALUES (3, 1, 5)").arg(n("T"))};
        for (const QString& b : befehle) ASSERT_TRUE(q.exec(b)) << b.toStdString() << ": " << q.lastError().text().toStdString();
    }
    // Asked in lower case although it was created as V1: the view is found without regard to case.
    EXPECT_TRUE(ADOXIstSicht(v, QStringLiteral("v1")));
    EXPECT_FALSE(ADOXIstSicht(v, QStringLiteral("T")));
    EXPECT_FALSE(ADOXIstSicht(nullptr, QStringLiteral("V1")));
    if (GetParam() == TTestMaschine::SQLite) {
        bool master = false;
        // With a filter of 0 the list includes SQLite's own catalog table.
        for (const TTableItem& e : ADOXTabellenListe(v, 0)) master = master || e.ItemName == QStringLiteral("sqlite_master");
        EXPECT_TRUE(master);
    }
    EXPECT_TRUE(ADOXTabellenListe(v, 4 | 16).isEmpty());

    TDatenmenge t(TDatenmengenArt::Tabelle, QStringLiteral("tT"));
    t.TableName = QStringLiteral("T");
    DataSetAliasZuweisen(&t, QStringLiteral("werk"));
    ASSERT_TRUE(DataSetActive(&t)) << DiagnoseText.toStdString();
    // Two decimals are asked for, but Ganz holds whole numbers and gets none, Halb has 2.5 and
    // gets both, and the last column keeps an empty format in spite of its 3.5.
    DataSetNachkommastellenSetzen(&t, 2);
    EXPECT_EQ(t.Felder.value(QStringLiteral("Ganz")).DisplayFormat, QStringLiteral(",0."));
    EXPECT_EQ(t.Felder.value(QStringLiteral("Halb")).DisplayFormat, QStringLiteral(",0.00"));
    EXPECT_EQ(t.Felder.value(QStringLiteral("Anzahl Ausfälle")).DisplayFormat, QString());
    // A negative number of decimals works like zero, and the new call replaces the format set
    // before.
    DataSetNachkommastellenSetzen(&t, -3);
    EXPECT_EQ(t.Felder.value(QStringLiteral("Halb")).DisplayFormat, QStringLiteral(",0."));
    t.Felder[QStringLiteral("Halb")].Visible = false;
    AlleFelderAnzeigen(&t);
    EXPECT_TRUE(t.Felder.value(QStringLiteral("Halb")).Visible);

    // The table and the view on it have the same three rows, so a view is counted like a table.
    EXPECT_EQ(TabellenSatzAnzahl(&t, QStringLiteral("werk"), QStringLiteral("T")), 3);
    EXPECT_EQ(TabellenSatzAnzahl(&t, QStringLiteral("werk"), QStringLiteral("V1")), 3);
    // The catalog cannot count: the open dataset's records, -1 for a closed one.
    EXPECT_EQ(TabellenSatzAnzahl(&t, QStringLiteral("werk"), QStringLiteral("Weg")), 3);
    t.Close();
    EXPECT_EQ(TabellenSatzAnzahl(&t, QStringLiteral("werk"), QStringLiteral("Weg")), -1);
    EXPECT_TRUE(IstZaehlerFeldname(QStringLiteral("RowCount")));
    EXPECT_FALSE(IstZaehlerFeldname(QStringLiteral("Menge")));
}

INSTANTIATE_TEST_SUITE_P(Maschinen, TabellenWerkzeugeTest, testing::ValuesIn(AlleTestMaschinen()),
                         TestMaschinenParameterName);

} // namespace
