// Row charts of tables and charts of data sets, with a scripted preset dialog and SQLite.

#include "zeilengrafik.h"

#include "charts_fixture.h"
#include "dateiwerkzeuge.h"
#include "dienstattrappen.h"
#include "dienstoptionen.h"
#include "grafikmodell.h"
#include "grafzeichnen.h"
#include "grafrec.h"
#include "undefiniert.h"
#include "vorgabeattrappe.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <gtest/gtest.h>

namespace {

// The fixture covers charts whose series are table rows or data set fields. A test queues the
// answers of the preset dialog, calls the function that builds the chart and reads points, labels
// and legends from the global GrafRec; the service doubles record every message box. It is also
// the base of the database tests further down.
class ReihenGrafikTest : public ChartsTest {
protected:
    DienstAttrappen dienste;
    VorgabeAttrappe dialog;
    // Gives the box texts in the order shown, so a test can demand exactly one message.
    QStringList Boxen() const {
        QStringList t;
        for (const TMeldungsBox& b : dienste.boxen) t << b.text;
        return t;
    }
};

// Rows "Name", one per series, with `spalten` value columns "1".."n" holding row * column.
TTextGitter ReihenTabelle(int zeilen, int spalten) {
    TTextGitter g;
    QStringList kopf{"Name"};
    for (int c = 1; c <= spalten; ++c) kopf << QString("K%1").arg(c);
    g.zeilen.push_back(kopf);
    for (int r = 1; r <= zeilen; ++r) {
        QStringList z{QString("R%1").arg(r)};
        // Row times column makes a cell's origin checkable: row 3, column 2 holds 6.
        for (int c = 1; c <= spalten; ++c) z << QString::number(r * c);
        g.zeilen.push_back(z);
    }
    return g;
}

TEST_F(ReihenGrafikTest, RowsBecomeSeriesWithinTheLimits) {
    TReihenGrafikVorgabe v;
    // Counted from 1: column 1 holds the series names, and "K1" in column 2 is the first value
    // column.
    v.ersteSpalte = 2;
    // The start value -1 shows that the function writes the sort order even when no dialog is
    // asked for.
    int sortierung = -1;
    // 6000 value columns exceed the 5000 points a series may have.
    const TTextGitter breit = ReihenTabelle(3, 6000);
    ASSERT_TRUE(TabellenGrafikErstellen(v, breit, sortierung));
    EXPECT_EQ(GrafRec->nPts, 5000);
    EXPECT_EQ(GrafRec->nGroup, 3);
    EXPECT_EQ(GrafRec->Legends[2], "R3");
    EXPECT_EQ(GrafRec->Labels[0], "K1");
    EXPECT_DOUBLE_EQ(double(GrafRec->Data[3 * 1 + 2]), 3 * 2); // point 2 of series 3
    EXPECT_EQ(sortierung, 0);

    // 150 ticked rows give 100 series.
    const TTextGitter hoch = ReihenTabelle(150, 3);
    v.mitWahl = true;
    // Assigning to the whole list ticks every row, however many the dialog offers.
    dialog.schritte.push_back([](TGrafikVorgabe& d) {
        d.kreuze2.assign(d.kreuze2.size(), 1);
        return true;
    });
    ASSERT_TRUE(TabellenGrafikErstellen(v, hoch, sortierung));
    EXPECT_EQ(GrafRec->nGroup, 100);
    EXPECT_EQ(GrafRec->Legends[99], "R100");
}

TEST_F(ReihenGrafikTest, OneSeriesNamesTheYCaptionAndCumulates) {
    const TTextGitter g = ReihenTabelle(3, 3);
    TReihenGrafikVorgabe v;
    v.yTitel = "C";
    v.ersteSpalte = 2;
    v.mitWahl = true;
    int sortierung = 0;
    // The entries of list 2 are the data rows without the head, so entry 1 is "R2".
    dialog.schritte.push_back(VorgabeAttrappe::Waehle({}, {1}));
    ASSERT_TRUE(TabellenGrafikErstellen(v, g, sortierung));
    EXPECT_EQ(GrafRec->TitleY, "C R2");
    dialog.schritte.push_back([](TGrafikVorgabe& d) {
        d.kreuze2 = {0, 1, 0};
        d.kumulativ = true;
        d.sortierung = 3;
        return true;
    });
    ASSERT_TRUE(TabellenGrafikErstellen(v, g, sortierung));
    // With a single series the caption is made of the given Y title, the note on cumulation and
    // the row name.
    EXPECT_EQ(GrafRec->TitleY, "C (kumulativ) R2");
    // The sort order is only handed back to the caller. The record itself stays in column order,
    // as the rising sums below show; sorting 6, 4, 2 first would give 6, 10, 12.
    EXPECT_EQ(sortierung, 3);
    ASSERT_EQ(GrafRec->nPts, 3);
    // Row 2 holds 2, 4, 6: running sums 2, 6, 12.
    EXPECT_DOUBLE_EQ(double(GrafRec->Data[0]), 2);
    EXPECT_DOUBLE_EQ(double(GrafRec->Data[1]), 6);
    EXPECT_DOUBLE_EQ(double(GrafRec->Data[2]), 12);
}

TEST_F(ReihenGrafikTest, NumberingAndClosingRows) {
    TTextGitter g = ReihenTabelle(2, 3);
    g.zeilen.push_back({"Summe", "9", "9", "9"});
    // The blanks around the sign must not keep the row from being recognised as a closing row.
    g.zeilen.push_back({" Ø ", "1", "1", "1"});
    TReihenGrafikVorgabe v;
    v.ersteSpalte = 2;
    v.numerierung = "Nr";
    // Labels are computed as (offset + index) * factor: 3 * 0.5 = 1.5, 4 * 0.5 = 2 and 5 * 0.5 =
    // 2.5, written with a decimal comma and without trailing zeros.
    v.xVersatz = 3;
    v.xFaktor = 0.5;
    int sortierung = 0;
    ASSERT_TRUE(TabellenGrafikErstellen(v, g, sortierung));
    EXPECT_EQ(GrafRec->nGroup, 2); // "Summe" and "Ø" left out
    EXPECT_EQ(GrafRec->Labels[0], "1,5");
    EXPECT_EQ(GrafRec->Labels[1], "2");
    EXPECT_EQ(GrafRec->Labels[2], "2,5");
}

TEST_F(ReihenGrafikTest, UnreadableCellsAreUndefined) {
    const TTextGitter g{{"Name", "K1", "K2", "K3", "K4", "K5"},
                        {"R1", "NaN", "inf", QString(10000, u'9'), "<", "7"}};
    TReihenGrafikVorgabe v;
    v.ersteSpalte = 2;
    int sortierung = 0;
    ASSERT_TRUE(TabellenGrafikErstellen(v, g, sortierung));
    // Unreadable cells keep their place as points, so "7" stays at index 4.
    ASSERT_EQ(GrafRec->nPts, 5);
    for (int p = 0; p < 4; ++p)
        EXPECT_TRUE(WertUndefiniert(GrafRec->Data[std::size_t(p)])) << p;
    EXPECT_DOUBLE_EQ(double(GrafRec->Data[4]), 7);
}

TEST_F(ReihenGrafikTest, NoSeriesIsReportedAlsoInQuietMode) {
    const TTextGitter g = ReihenTabelle(2, 2);
    TReihenGrafikVorgabe v;
    v.mitWahl = true;
    // This step confirms the dialog without a single tick, which is an error and not a cancel.
    dialog.schritte.push_back(VorgabeAttrappe::Waehle({}, {}));
    Ruhemodus = true;
    int sortierung = 0;
    EXPECT_FALSE(TabellenGrafikErstellen(v, g, sortierung));
    EXPECT_EQ(Boxen(), QStringList{"Keine gültige Auswahl für Grafikerstellung vorhanden!"});
    // The queue is empty now. A cancel returns false as well, but the number of boxes stays at
    // one.
    EXPECT_FALSE(TabellenGrafikErstellen(v, g, sortierung)); // cancel: no message
    EXPECT_EQ(dienste.boxen.size(), 1u);
}

// Adds an in-memory SQLite database to the row chart fixture. Table "d" has a text field, a
// numeric field and 120 value fields over four records; table "leer" has a value field without any
// number. SetUp and TearDown call the base versions, and the connection name ties together the
// opening, the queries and the removal.
class DatensatzGrafikTest : public ReihenGrafikTest {
protected:
    void SetUp() override {
        ReihenGrafikTest::SetUp();
        // The connection is registered under its own name, so Satz() and TearDown can reach it
        // after this local handle is gone.
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", verbindung);
        db.setDatabaseName(":memory:");
        ASSERT_TRUE(db.open());
        QStringList spalten{"name TEXT", "t REAL"};
        // 120 value fields are more than the dialog accepts, which the refusal test relies on.
        for (int i = 1; i <= 120; ++i) spalten << QString("y%1 REAL").arg(i);
        QSqlQuery q(db);
        ASSERT_TRUE(q.exec("CREATE TABLE d (" + spalten.join(", ") + ")"));
        ASSERT_TRUE(q.exec("CREATE TABLE leer (name TEXT, w TEXT)"));
        ASSERT_TRUE(q.exec("INSERT INTO leer VALUES ('a', 'x'), ('b', 'NaN')"));
        for (int r = 1; r <= 4; ++r) {
            QStringList werte{QString("'n%1'").arg(r), QString::number(r * 10)};
            // Field y(i) of record r holds r + i, so record 2 has 5 in y3.
            for (int i = 1; i <= 120; ++i) werte << QString::number(r + i);
            ASSERT_TRUE(q.exec("INSERT INTO d VALUES (" + werte.join(", ") + ")"));
        }
    }
    void TearDown() override {
        // Qt wants no handle or query of the connection alive at removal; those of the test are
        // locals and already destroyed.
        QSqlDatabase::removeDatabase(verbindung);
        ReihenGrafikTest::TearDown();
    }
    // Every name other than "d" selects the table "leer". The query is only prepared here and then
    // moved into the data set.
    TSqlDatensatz Satz(const QString& tabelle) {
        QSqlQuery q(QSqlDatabase::database(verbindung));
        q.prepare(tabelle == "d" ? "SELECT * FROM d" : "SELECT * FROM leer");
        return TSqlDatensatz(std::move(q));
    }
    const QString verbindung = "reihengrafik_test";
};

TEST_F(DatensatzGrafikTest, TooManyFieldsThenTenSeriesOverTextLabels) {
    TSqlDatensatz s = Satz("d");
    // Ticks all 120 value fields, from index 2 behind "name" and "t", to provoke the refusal.
    dialog.schritte.push_back([](TGrafikVorgabe& v) {
        v.kreuze1[0] = 1;
        for (std::size_t i = 2; i < v.kreuze2.size(); ++i) v.kreuze2[i] = 1;
        return true;
    });
    dialog.schritte.push_back([](TGrafikVorgabe& v) {
        // The second show offers no limits and the records 1 to 4.
        EXPECT_EQ(v.vorgabeWerte, TVorgabeWerte({0, 0, 1, 4}));
        v.kreuze1[0] = 1;
        // Indices 2 to 11 are y1 to y10. The step clears no ticks, so the ten series below also
        // prove that the 120 ticks of the refused round are gone.
        for (std::size_t i = 2; i < 12; ++i) v.kreuze2[i] = 1;
        v.vorgabeWerte = {5, 0, 1, 4};
        return true;
    });
    ASSERT_TRUE(DatensatzGrafikErstellen("T", s));
    EXPECT_EQ(Boxen(), QStringList{"Zu viele Felder ausgewählt !"});
    const TGrafRec& r = *GrafRec;
    EXPECT_EQ(r.nGroup, 10);
    EXPECT_EQ(r.nPts, 4);
    EXPECT_EQ(r.Legends[0], "y1");
    EXPECT_EQ(r.TitleY, "Ausgabewerte");
    EXPECT_EQ(r.TitleX, "name");
    EXPECT_FALSE(r.XLesen);
    EXPECT_EQ(r.Labels[3], "n4");
    // Minimum 5: record 1 holds 2..11 in y1..y10, so y1..y3 are undefined.
    EXPECT_TRUE(WertUndefiniert(r.Data[0]));
    EXPECT_TRUE(WertUndefiniert(r.Data[2]));
    // y4 of record 1 is 1 + 4 = 5. A value equal to the minimum is kept.
    EXPECT_DOUBLE_EQ(double(r.Data[3]), 5);
    EXPECT_TRUE(WertUndefiniert(r.Data[10 + 1]));   // record 2, y2 = 4
    EXPECT_DOUBLE_EQ(double(r.Data[10 + 2]), 5);     // record 2, y3
}

TEST_F(DatensatzGrafikTest, NumericXGivesTheXRangeAndNoNumbersFail) {
    TSqlDatensatz s = Satz("d");
    // Field 1 is "t" with 10, 20, 30 and 40, field 2 is "y1".
    dialog.schritte.push_back(VorgabeAttrappe::Waehle({1}, {2}));
    ASSERT_TRUE(DatensatzGrafikErstellen("T", s));
    EXPECT_TRUE(GrafRec->XLesen);
    // The X range is taken from the data as it is, from the smallest to the largest "t".
    EXPECT_EQ(GrafRec->XMin, 10);
    EXPECT_EQ(GrafRec->XMax, 40);
    EXPECT_EQ(GrafRec->TitleY, "y1");

    TSqlDatensatz leer = Satz("leer");
    dialog.schritte.push_back(VorgabeAttrappe::Waehle({0}, {1}));
    // The values are 'x' and 'NaN', so no record yields a point and the call fails.
    EXPECT_FALSE(DatensatzGrafikErstellen("T", leer));
    EXPECT_EQ(Boxen(), QStringList{"Keine gültigen Zahlen im Y-Achsenfeld !"});
}

TEST_F(ReihenGrafikTest, FreeChartFootAndTitleLines) {
    DienstOptionen.betreiber = "Betrieb";
    EXPECT_EQ(FreieGrafikFusszeile(), "DUR-MEX Betrieb " + DatumText() + " " + ZeitText());
    // Each switch removes its own part of the line together with its blank, until only the leading
    // name is left.
    DienstOptionen.datumKennung = false;
    DienstOptionen.betreiberKennung = false;
    EXPECT_EQ(FreieGrafikFusszeile(), "DUR-MEX " + ZeitText());
    DienstOptionen.zeitKennung = false;
    EXPECT_EQ(FreieGrafikFusszeile(), "DUR-MEX");

    TGrafikModell chart;
    // Two series and a set rectangle flag are there so that clearing them can be seen.
    chart.Reihen.resize(2);
    TDiaRecord dia;
    dia.Rechteck = true;
    // The blanks are at positions 100 and 121. The search starts at 105 and so passes over the
    // first; the split at 121 leaves 121 characters before it and 108 behind it, and the blank
    // itself is dropped.
    const QString titel = QString(100, u'A') + " " + QString(20, u'B') + " " + QString(108, u'C');
    FreieGrafikVorbereiten(false, chart, dia, titel, "Y~Achse", "X");
    EXPECT_TRUE(chart.Reihen.empty());
    EXPECT_FALSE(dia.Rechteck);
    ASSERT_EQ(chart.Titel.Zeilen.size(), 2);
    EXPECT_EQ(chart.Titel.Zeilen[0].size(), 121); // one split at the first blank from 105 on
    EXPECT_EQ(chart.Titel.Zeilen[1].size(), 108);
    EXPECT_TRUE(chart.Titel.Schrift.Fett);
    // The tilde in a caption stands for a line break.
    EXPECT_EQ(chart.Links.Titel, "Y\nAchse");
    EXPECT_EQ(chart.Unten.LabelWinkel, LabelWinkelVorgabe);
    // All three switches were turned off above, so the foot consists of the name alone.
    EXPECT_EQ(chart.Fuss.Zeilen, QStringList{"DUR-MEX"});
    EXPECT_EQ(chart.Fuss.Ausrichtung, 0);
    FreieGrafikVorbereiten(true, chart, dia, "T", "Y", "X");
    // The first argument decides the label angle: true gives 0, false the default angle.
    EXPECT_EQ(chart.Unten.LabelWinkel, 0);
    EXPECT_EQ(chart.Titel.Zeilen, QStringList{"T"});
}

} // namespace

namespace {

// A data set of `saetze` records ("x" text, "y" = record number) whose move fails after
// `bisFehler` records; it counts the records it was asked for.
class TZaehlDatensatz : public TDatensatz {
public:
    // bisFehler is the last record that can be reached; a value of at least saetze means no
    // failure.
    TZaehlDatensatz(int saetze, int bisFehler) : saetze_(saetze), bisFehler_(bisFehler) {}
    bool Oeffnen() override { return true; }
    std::vector<TDatensatzFeld> Felder() const override {
        return {{"x", "x", TFeldArt::Text, true}, {"y", "y", TFeldArt::Gleitkomma, true}};
    }
    // Reports the full number even when moving will fail earlier, so a caller cannot rely on
    // reaching that many.
    int Satzanzahl() override { return saetze_; }
    // Starts the walk and the count anew; an empty set returns false.
    bool Erster() override {
        satz_ = 1;
        gelesen = 1;
        return saetze_ > 0;
    }
    // The end of the data and the failure both return false without moving, so the current record
    // stays readable and the caller cannot tell the two apart.
    bool Naechster() override {
        if (satz_ >= saetze_ || satz_ >= bisFehler_) return false;
        ++satz_;
        ++gelesen;
        return true;
    }
    // Both fields derive from the record number: record 3 gives "s3" and "3".
    QString Wert(int feld) const override {
        return feld == 0 ? QStringLiteral("s%1").arg(satz_) : QString::number(satz_);
    }
    // Public, so that a test can see how far the data set was really read.
    int gelesen = 0;

private:
    // Records count from 1; 0 means that Erster() has not been called yet.
    int saetze_, bisFehler_, satz_ = 0;
};

TEST_F(ReihenGrafikTest, DataSetsStopAtTheLimitAndKeepWhatWasReadBeforeAFailure) {
    // A million records: the walk ends at 5000 points and reads no further.
    TZaehlDatensatz gross(1000000, 1000000);
    dialog.schritte.push_back(VorgabeAttrappe::Waehle({0}, {1}));
    ASSERT_TRUE(DatensatzGrafikErstellen("T", gross));
    EXPECT_EQ(GrafRec->nPts, 5000);
    // One record beyond the limit is allowed, as the reader may need it to notice that there is
    // more.
    EXPECT_LE(gross.gelesen, 5001);

    // Moving fails after three records: the chart holds those three.
    TZaehlDatensatz kaputt(10, 3);
    dialog.schritte.push_back(VorgabeAttrappe::Waehle({0}, {1}));
    ASSERT_TRUE(DatensatzGrafikErstellen("T", kaputt));
    // The set claims ten records, but the move after the third fails; the call still succeeds with
    // what it has.
    EXPECT_EQ(GrafRec->nPts, 3);
    EXPECT_EQ(GrafRec->Labels[2], "s3");
    EXPECT_DOUBLE_EQ(double(GrafRec->Data[2]), 3);
}

} // namespace
