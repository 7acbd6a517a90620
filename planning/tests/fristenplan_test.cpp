// The deadline-task planning, checked by direct re-computation: the due points of one and two
// tasks and of a task with "Max.Jahre", the year counts, the checks and the deadline-plan file.
#include "fristenplan.h"
#include "planung_fixture.h"

#include <gtest/gtest.h>

namespace {

// German number format, as the program shows the costs.
class Fristenplan : public PlanungTest {};

TFristTabelle Tabelle(std::initializer_list<QStringList> zeilen) {
    TFristTabelle t{FristKopfzeile()};
    for (const QStringList& z : zeilen) t.push_back(z);
    return t;
}

std::vector<Int64> Vielfache(Int64 schritt, Int64 bis, Int64 anfang) {
    std::vector<Int64> v;
    for (Int64 x = anfang; x <= bis; x += schritt) v.push_back(x);
    return v;
}

} // namespace

TEST_F(Fristenplan, EineAufgabeUndJahreszaehlung) {
    TFristVorgaben v;
    const TFristTabelle t = Tabelle({{"A", "Inspektion", "40000", "45000", "100", ""}});
    ASSERT_EQ(FristvorgabenPruefen(t, "3", "138000", 0, v), QString());
    const auto punkte = FristenPlanen(v);
    ASSERT_EQ(punkte.size(), 1u);
    EXPECT_EQ(punkte[0], Vielfache(40000, 414000, 40000)); // 40000 .. 400000
    EXPECT_EQ(JahresFristen(punkte[0], 1, 138000), 3);
    EXPECT_EQ(JahresFristen(punkte[0], 2, 138000), 6);
    EXPECT_EQ(JahresFristen(punkte[0], 3, 138000), 10);
    // Per year 3, 3, 4; the totals are the sums, or the last cumulative values.
    TFristTabelle k = FristKostenRechnen(v, punkte, {"A"}, true);
    ASSERT_EQ(k.size(), 4u); // header, A, "Gesamt", "Nutzung "
    EXPECT_EQ(k[0].size(), 2 * 3 + 3);
    EXPECT_EQ(k[1].mid(3), (QStringList{"3", "300", "3", "300", "4", "400"}));
    EXPECT_EQ(k[1].mid(1, 2), (QStringList{"10", "1000"}));
    EXPECT_EQ(k[2].value(0), QStringLiteral("Gesamt"));
    EXPECT_EQ(k[3].value(0), QStringLiteral("Nutzung "));
    EXPECT_EQ(k[3].value(7), QStringLiteral("414000"));
    k = FristKostenRechnen(v, punkte, {"A"}, false);
    EXPECT_EQ(k[1].mid(3), (QStringList{"3", "300", "6", "600", "10", "1000"}));
    EXPECT_EQ(k[1].mid(1, 2), (QStringList{"10", "1000"}));
    // Planned on the limit values.
    ASSERT_EQ(FristvorgabenPruefen(t, "3", "138000", 1, v), QString());
    EXPECT_EQ(FristenPlanen(v)[0].front(), 45000);
}

TEST_F(Fristenplan, KleinereAufgabeWirdMitgenommen) {
    TFristVorgaben v;
    ASSERT_EQ(FristvorgabenPruefen(Tabelle({{"K", "", "20000", "", "10", ""}, {"G", "", "40000", "", "50", ""}}),
                                   "3", "138000", 0, v),
              QString());
    const auto punkte = FristenPlanen(v);
    EXPECT_EQ(punkte[1], Vielfache(40000, 414000, 40000));
    // 20000 apart is not closer than 20000: 20000, 60000, 100000, ... remain.
    EXPECT_EQ(punkte[0], Vielfache(40000, 414000, 20000));
}

TEST_F(Fristenplan, MaxJahre) {
    TFristVorgaben v;
    ASSERT_EQ(FristvorgabenPruefen(Tabelle({{"M", "", "50000", "", "1", "2"}}), "15", "138000", 0, v), QString());
    const auto punkte = FristenPlanen(v);
    EXPECT_EQ(punkte[0], Vielfache(2 * 138000, 14 * 138000, 2 * 138000));
    EXPECT_EQ(punkte[0].size(), 7u);
}

TEST_F(Fristenplan, Pruefungen) {
    const struct {
        QStringList zeile;
        const char *jahre, *nutzung, *fehler;
    } faelle[] = {
        {{"A", "", "40000", "", "1", ""}, "x", "138000", "Ungültige Jahresanzahl !"},
        {{"A", "", "40000", "", "1", ""}, "3", "0", "Ungültige Jahresnutzung !"},
        {{"A", "", "4.5", "", "1", ""}, "3", "138000", "Ungültige Fristwerte !"},
        {{"A", "", "0", "", "1", ""}, "3", "138000", "Ungültige Fristwerte !"},
        {{"A", "", "-5", "", "1", ""}, "3", "138000", "Ungültige Fristwerte !"},
        {{"A", "", "1", "", "1", ""}, "15", "1000000", "Ungültige Fristwerte !"}, // 15 million points
        {{"A", "", "40000", "", "teuer", ""}, "3", "138000", "Ungültige Plankosten !"},
        {{"A", "", "40000", "", "1", "zwei"}, "3", "138000", "Ungültige Max.Jahre !"},
        {{"", "", "", "", "teuer", ""}, "3", "138000", ""}, // unnamed rows are left out
    };
    for (const auto& f : faelle) {
        TFristVorgaben v;
        EXPECT_EQ(FristvorgabenPruefen(Tabelle({f.zeile}), f.jahre, f.nutzung, 0, v), QString::fromUtf8(f.fehler))
            << f.zeile.join(u'|').toStdString();
    }
    TFristVorgaben v;
    ASSERT_EQ(FristvorgabenPruefen(Tabelle({{"", "", "", "", "teuer", ""}, {"A", "", "40000", "", "1", ""}}), "3",
                                   "138000", 0, v),
              QString());
    ASSERT_EQ(v.aufgaben.size(), 1u);
    EXPECT_EQ(v.aufgaben[0].zeile, 2);
}

TEST_F(Fristenplan, Datei) {
    const TFristTabelle t = Tabelle({{"A", "a\r\nb", "40000", "45000", "100", "2"}});
    const QStringList zeilen = FristenplanDateiZeilen(t, "138000", "15");
    EXPECT_EQ(zeilen.mid(0, 3), (QStringList{"Fristenplan", "6", "2"}));
    EXPECT_EQ(zeilen.size(), 3 + 12 + 2);
    TFristTabelle gelesen;
    QString nutzung, jahre, fehler;
    ASSERT_TRUE(FristenplanDateiLesen(zeilen, gelesen, nutzung, jahre, fehler));
    TFristTabelle erwartet = t;
    erwartet[1][1] = QStringLiteral("a b");
    EXPECT_EQ(gelesen, erwartet);
    EXPECT_EQ(nutzung, QStringLiteral("138000"));
    EXPECT_EQ(jahre, QStringLiteral("15"));
    // Five columns are widened to six with "Max.Jahre".
    TFristTabelle fuenf = t;
    for (QStringList& z : fuenf) z.removeLast();
    ASSERT_TRUE(FristenplanDateiLesen(FristenplanDateiZeilen(fuenf, "1", "2"), gelesen, nutzung, jahre, fehler));
    ASSERT_EQ(gelesen[0].size(), 6);
    EXPECT_EQ(gelesen[0][5], QStringLiteral("Max.Jahre"));
    // Cut short, counts beyond the lines, no numbers: refused, the table as it was.
    const TFristTabelle vorher = gelesen;
    for (const QStringList& kaputt :
         {zeilen.mid(0, 10), QStringList{"Fristenplan", "6", "999999999", "x"}, QStringList{"Fristenplan", "a", "b"},
          QStringList{}}) {
        EXPECT_FALSE(FristenplanDateiLesen(kaputt, gelesen, nutzung, jahre, fehler));
        EXPECT_EQ(fehler, QStringLiteral("Ungültige Dateistruktur !"));
        EXPECT_EQ(gelesen, vorher);
    }
}

TEST_F(Fristenplan, ErgebnistabellenJeAufgabenzeile) {
    // Tasks 20000 (cost 10) and 40000 (cost 50) over 3 years of 138000, an unnamed row with a
    // cost that is no number between them. Re-computed: the 40000 task falls due at 40000 ..
    // 400000 (per year 3, 3, 4); the 20000 task at the odd multiples 20000 .. 380000 (3, 4, 3).
    const TFristTabelle t = Tabelle({{"K", "", "20000", "", "10", ""},
                                     {"", "", "", "", "teuer", ""},
                                     {"G", "", "40000", "", "50", ""}});
    TFristVorgaben v;
    std::vector<std::vector<Int64>> punkte;
    TFristErgebnis e;
    ASSERT_EQ(FristvorgabenOK(t, "3", "138000", 0, 3, v, punkte, e), QString());
    ASSERT_EQ(e.termine.size(), 4u);
    EXPECT_EQ(e.termine[0].mid(0, 3), (QStringList{"Frist", "1", "2"}));
    EXPECT_EQ(e.termine[0].size(), 11); // the ten points of the 20000 task
    EXPECT_EQ(e.termine[1].mid(0, 4), (QStringList{"K", "20000", "60000", "100000"}));
    EXPECT_EQ(e.termine[2], QStringList(11));
    EXPECT_EQ(e.termine[3].mid(0, 2), (QStringList{"G", "40000"}));
    EXPECT_EQ(e.termine[3].value(10), QStringLiteral("400000"));

    FristenKostenplanung(v, punkte, true, e);
    ASSERT_EQ(e.kosten.size(), 6u); // header, 3 task rows, "Gesamt", "Nutzung "
    EXPECT_EQ(e.kosten[0].mid(3, 2), (QStringList{"J1 Anz.", "J1[Kost.]"}));
    EXPECT_EQ(e.kosten[1], (QStringList{"K", "10", "100", "3", "30", "4", "40", "3", "30"}));
    EXPECT_EQ(e.kosten[2], QStringList(9)); // left out of the costing
    EXPECT_EQ(e.kosten[3], (QStringList{"G", "10", "500", "3", "150", "3", "150", "4", "200"}));
    EXPECT_EQ(e.kosten[4], (QStringList{"Gesamt", "20", "600", "6", "180", "7", "190", "7", "230"}));
    EXPECT_EQ(e.kosten[5], (QStringList{"Nutzung ", "", "", "138000", "", "276000", "", "414000", ""}));

    // A failure: the tables are rebuilt empty with the names, nothing is planned.
    ASSERT_EQ(FristvorgabenOK(t, "x", "138000", 0, 9, v, punkte, e), QStringLiteral("Ungültige Jahresanzahl !"));
    EXPECT_TRUE(punkte.empty());
    ASSERT_EQ(e.kosten.size(), 5u);
    EXPECT_EQ(e.kosten[3], (QStringList{"G", "", "", "", "", "", "", "", ""}));
    EXPECT_EQ(e.kosten[4].value(0), QStringLiteral("Gesamt"));
    EXPECT_EQ(e.termine[1], (QStringList{"K", ""}));
}

TEST_F(Fristenplan, MaxJahreJedesJahrUeberVieleJahre) {
    // "Max.Jahre" 1 over 10000 years with an interval of 2: the task falls due once a year;
    // its points are laid out once, not again at each of the 50000 interval steps.
    TFristVorgaben v;
    ASSERT_EQ(FristvorgabenPruefen(Tabelle({{"J", "", "2", "", "1", "1"}}), "10000", "10", 0, v), QString());
    const auto punkte = FristenPlanen(v);
    EXPECT_EQ(punkte[0], Vielfache(10, 100000, 10));
}
