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
    // The fake doubles every value; the rates reach it as fractions.
    std::vector<std::vector<double>> aufrufe;
    InflationUndDiskontierungDienst.installieren(
        [&](const std::vector<double>& q, bool, Integer zeitpunkt, double laenge, double inflation,
            double zins, std::vector<double>& z, QString&) {
            EXPECT_EQ(zeitpunkt, 0);
            EXPECT_EQ(laenge, 1);
            EXPECT_DOUBLE_EQ(inflation, 0.02);
            EXPECT_DOUBLE_EQ(zins, 0.05);
            aufrufe.push_back(q);
            for (size_t i = 0; i < q.size(); ++i)
                z[i] = 2 * q[i];
            return Integer{0};
        });
    TextTabelle t = Kosten();
    QStringList memo;
    EXPECT_TRUE(ZinsInflationsRechnung(t, Vorgabe(), &memo));
    EXPECT_TRUE(memo.isEmpty());
    ASSERT_EQ(aufrufe.size(), 2u); // row B holds no cost, the footer is skipped
    EXPECT_EQ(aufrufe[0], (std::vector<double>{100, 200, 300}));
    EXPECT_EQ(t.zellen_[1], (QVector<QString>{"A", "200,00", "400,00", "600,00", "1200,00"}));
    EXPECT_EQ(t.zellen_[2], (QVector<QString>{"B", "", "0", "x", ""}));
    // The row total holds this row only.
    EXPECT_EQ(t.zellen_[3], (QVector<QString>{"C", "20,00", "0,00", "0,00", "20,00"}));
    EXPECT_EQ(t.zellen_[4][1], "9");
    EXPECT_EQ(t.optimiert, 1);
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
    InflationUndDiskontierungDienst.installieren([](const std::vector<double>& q, bool, Integer,
                                                    double, double, double, std::vector<double>& z,
                                                    QString&) {
        z = q;
        return Integer{0};
    });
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
    InflationUndDiskontierungDienst.installieren([](const std::vector<double>& q, bool, Integer,
                                                    double, double, double, std::vector<double>& z,
                                                    QString& meldung) -> Integer {
        if (q[0] == 100) {
            meldung = QStringLiteral("kaputt");
            return 8;
        }
        z = q;
        return 0;
    });
    TextTabelle t = Kosten();
    QStringList memo;
    EXPECT_FALSE(ZinsInflationsRechnung(t, Vorgabe(), &memo));
    EXPECT_EQ(memo, QStringList{QStringLiteral(
                        "Inflations-/Diskontierungsrechnung fehlerhaft:\r\nkaputt\r\nFC = 8")});
    EXPECT_EQ(t.zellen_[1], Kosten().zellen_[1]);
    EXPECT_EQ(t.zellen_[3][1], "10,00");
}

} // namespace
