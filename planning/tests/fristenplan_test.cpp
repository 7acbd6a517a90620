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
