#include "auswertung_fixture.h"

#include "protokoll.h"
#include "zinsinflation.h"

#include <QVector>

namespace {

// A plain table of texts, column-major access like the grid.
class TextTabelle : public TZellenTabelle {
public:
    TextTabelle(int spalten, int zeilen) : zellen_(zeilen, QVector<QString>(spalten)) {}
    int RowCount() const override { return zellen_.size(); }
    int ColCount() const override { return zellen_.isEmpty() ? 0 : zellen_[0].size(); }
    QString Zelle(int s, int z) const override { return zellen_[z][s]; }
    void ZelleSetzen(int s, int z, const QString& t) override { zellen_[z][s] = t; }
    void SpaltenbreitenOptimieren() override { ++optimiert; }
    QVector<QVector<QString>> zellen_;
    int optimiert = 0;
};

// Columns: name, 3 cost columns, total; row 0 header, rows 1-3 costs, row 4 footer.
TextTabelle Kosten() {
    TextTabelle t(5, 5);
    t.zellen_[1] = {QStringLiteral("A"), QStringLiteral("100"), QStringLiteral("200"),
                    QStringLiteral("300"), QString()};
    t.zellen_[2] = {QStringLiteral("B"), QString(), QStringLiteral("0"), QStringLiteral("x"),
                    QString()};
    t.zellen_[3] = {QStringLiteral("C"), QStringLiteral("10"), QString(), QString(), QString()};
    t.zellen_[4] = {QStringLiteral("Summe"), QStringLiteral("9"), QStringLiteral("9"),
                    QStringLiteral("9"), QString()};
    return t;
}

TZinsInflationVorgabe Vorgabe() {
    TZinsInflationVorgabe v;
    v.intervalle = 3;
    v.inflationProzent = 2;
    v.zinsProzent = 5;
    v.fusszeilen = 1;
    v.summeSchreiben = true;
    return v;
}

using ZinsInflationTest = AuswertungTest;

TEST_F(ZinsInflationTest, ZeilenMitKostenWerdenUmgerechnet) {
    // Continuous payment, r = ln(1.02 / 1.05): interval j gets a_j (e^(r(j+1)) - e^(rj)) / r,
    // for 100, 200, 300: 98.56, 191.50, 279.04, total 569.10; for 10: 9.86.
    TextTabelle t = Kosten();
    QStringList memo;
    EXPECT_TRUE(ZinsInflationsRechnung(t, Vorgabe(), &memo));
    EXPECT_TRUE(memo.isEmpty());
    EXPECT_EQ(t.zellen_[1], (QVector<QString>{"A", "98,56", "191,50", "279,04", "569,10"}));
    EXPECT_EQ(t.zellen_[2], (QVector<QString>{"B", "", "0", "x", ""})); // no cost: untouched
    // The row total holds this row only.
    EXPECT_EQ(t.zellen_[3], (QVector<QString>{"C", "9,86", "0,00", "0,00", "9,86"}));
    EXPECT_EQ(t.zellen_[4][1], "9"); // footer
    EXPECT_EQ(t.optimiert, 1);
}

TEST_F(ZinsInflationTest, KuerzereIntervalleLesenDieErstenNWerte) {
    // Half-length intervals without rates, paid at the start: each amount splits in two halves;
    // the six new values do not fit the three columns, the first three are written.
    TZinsInflationVorgabe v = Vorgabe();
    v.lebensdauerProIntervall = 0.5;
    v.inflationProzent = v.zinsProzent = 0;
    v.zeitpunkt = -1;
    v.summeSchreiben = false;
    TextTabelle t = Kosten();
    EXPECT_TRUE(ZinsInflationsRechnung(t, v, nullptr));
    EXPECT_EQ(t.zellen_[1], (QVector<QString>{"A", "50,00", "50,00", "100,00", ""}));
}

TEST_F(ZinsInflationTest, UngueltigeVorgabenAendernNichts) {
    struct Fall {
        void (*aendern)(TZinsInflationVorgabe&);
        QString meldung;
    };
    const Fall faelle[] = {
        {[](TZinsInflationVorgabe& v) { v.startIntervall = 2; }, {}}, // a positive start is valid
        {[](TZinsInflationVorgabe& v) { v.startIntervall = -1; },
         QStringLiteral("Ungültige Intervallvorgabe\r\n")},
        {[](TZinsInflationVorgabe& v) { v.startIntervall = 4; },
         QStringLiteral("Ungültige Intervallvorgabe\r\n")},
        {[](TZinsInflationVorgabe& v) { v.zinsProzent = -100; },
         QStringLiteral("Ungültige Sätze für Inflation und/oder Zins\r\n")},
        {[](TZinsInflationVorgabe& v) { v.inflationProzent = std::nan(""); },
         QStringLiteral("Ungültige Sätze für Inflation und/oder Zins\r\n")},
        {[](TZinsInflationVorgabe& v) { v.lebensdauerProIntervall = 0; },
         QStringLiteral("Lebensdauer pro Intervall\r\n")},
        {[](TZinsInflationVorgabe& v) { v.zeitpunkt = 2; },
         QStringLiteral("Ungültiger Zahlungszeitpunkt\r\n")},
        {[](TZinsInflationVorgabe& v) {
             v.intervalle = 0;
             v.startIntervall = -1;
         },
         QStringLiteral("Ungültige Intervallvorgabe\r\nIntervallanzahl ist ungültig\r\n")},
    };
    for (const Fall& f : faelle) {
        TZinsInflationVorgabe v = Vorgabe();
        f.aendern(v);
        TextTabelle t = Kosten();
        QStringList memo;
        const bool ok = ZinsInflationsRechnung(t, v, &memo);
        if (f.meldung.isEmpty()) {
            EXPECT_TRUE(ok);
            EXPECT_TRUE(memo.isEmpty());
            continue;
        }
        const QString text =
            QStringLiteral("Ungültige Angaben für Zins-/Inflationsrechnung:\r\n") + f.meldung;
        EXPECT_FALSE(ok) << f.meldung.toStdString();
        EXPECT_EQ(memo, QStringList{text});
        EXPECT_EQ(DiagnoseText, text);
        EXPECT_EQ(t.zellen_, Kosten().zellen_);
    }
    // Without a memo the message is shown even in quiet mode.
    TZinsInflationVorgabe v = Vorgabe();
    v.zeitpunkt = 5;
    TextTabelle t = Kosten();
    EXPECT_FALSE(ZinsInflationsRechnung(t, v, nullptr));
    EXPECT_EQ(meldungen.size(), 1);
}

TEST_F(ZinsInflationTest, FehlerhafteZeileBleibtUnveraendert) {
    // A negative amount is an invalid source (code 1): that row stays, the next is converted.
    TextTabelle t = Kosten();
    t.zellen_[1][2] = QStringLiteral("-5");
    const auto vorher = t.zellen_[1];
    QStringList memo;
    EXPECT_FALSE(ZinsInflationsRechnung(t, Vorgabe(), &memo));
    EXPECT_EQ(memo, QStringList{QStringLiteral(
                        "Inflations-/Diskontierungsrechnung fehlerhaft:\r\n\r\nFC = 1")});
    EXPECT_EQ(t.zellen_[1], vorher);
    EXPECT_EQ(t.zellen_[3][1], "9,86");
}

} // namespace
