// Statistics lines over source series; expected values are worked by hand or closed forms.

#include "statistiklinien.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TGrafikReihe Reihe(std::vector<double> ys, std::vector<int> nullen = {}) {
    TGrafikReihe r;
    for (std::size_t i = 0; i < ys.size(); ++i) {
        TGrafikPunkt p;
        p.X = static_cast<double>(i + 1);
        p.Y = ys[i];
        p.Label = QString::number(i + 1);
        r.Punkte.push_back(p);
    }
    for (int i : nullen)
        r.Punkte[static_cast<std::size_t>(i)].Null = true;
    return r;
}

// The Y values, NaN for null points.
std::vector<double> Ys(const std::vector<TGrafikPunkt>& punkte) {
    std::vector<double> y;
    for (const TGrafikPunkt& p : punkte)
        y.push_back(p.Null ? NAN : p.Y);
    return y;
}

void ErwarteWerte(const std::vector<TGrafikPunkt>& punkte, const std::vector<double>& soll) {
    const std::vector<double> ist = Ys(punkte);
    ASSERT_EQ(ist.size(), soll.size());
    for (std::size_t i = 0; i < soll.size(); ++i) {
        if (std::isnan(soll[i]))
            EXPECT_TRUE(std::isnan(ist[i])) << i;
        else
            EXPECT_NEAR(ist[i], soll[i], 1e-9) << i;
    }
}

TEST(StatistikLinien, JePunktUeberMehrereReihen) {
    const TGrafikReihe a = Reihe({1, 2, 3}), b = Reihe({3, 4, 5}), c = Reihe({5, 9, 0}, {2});
    struct Fall {
        int art;
        std::vector<double> soll;
    };
    const Fall faelle[] = {{1, {2, 3, 4}},           {4, {4, 6, 8}}, {2, {3, 4, 5}},
                           {3, {1, 2, 3}},           {8, {2, 3, 4}},
                           {9, {std::sqrt(2.0), std::sqrt(2.0), std::sqrt(2.0)}}};
    for (const Fall& f : faelle)
        ErwarteWerte(StatistikPunkte(f.art, {&a, &b}), f.soll);
    // Null points are not counted: position 3 averages only 3 and 5.
    ErwarteWerte(StatistikPunkte(1, {&a, &b, &c}), {3, 5, 4});
    ErwarteWerte(StatistikPunkte(8, {&a, &b, &c}), {3, 4, 4});
    EXPECT_EQ(StatistikPunkte(1, {&a, &b})[1].Label, QStringLiteral("2"));
}

TEST(StatistikLinien, EineReiheGibtWaagrechteLinie) {
    const TGrafikReihe a = Reihe({2, 4, 9, 1}, {3});
    ErwarteWerte(StatistikPunkte(1, {&a}), {5, 5, 5, 5});
    ErwarteWerte(StatistikPunkte(4, {&a}), {15, 15, 15, 15});
    ErwarteWerte(StatistikPunkte(9, {&a}), {std::sqrt(13.0), std::sqrt(13.0), std::sqrt(13.0),
                                            std::sqrt(13.0)});
    const TGrafikReihe eins = Reihe({7});
    ErwarteWerte(StatistikPunkte(9, {&eins}), {NAN}); // no deviation of a single value
}

TEST(StatistikLinien, ProzentualeAenderung) {
    const TGrafikReihe r = Reihe({100, 110, 99});
    ErwarteWerte(StatistikPunkte(10, {&r}), {NAN, 10, -10});
    const TGrafikReihe null = Reihe({0, 5, 10});
    ErwarteWerte(StatistikPunkte(10, {&null}), {NAN, NAN, 100});
}

TEST(StatistikLinien, TrendAusgleichUndGlaettung) {
    // y = 2x + 1 with symmetric noise +-1: the least-squares line is 2x + 1 again.
    const TGrafikReihe linie = Reihe({4, 4, 6, 10});
    ErwarteWerte(StatistikPunkte(6, {&linie}), {3, 5, 7, 9});
    // A cubic y = x^3 - 2x is reproduced exactly by the cubic fit; a null point is skipped.
    const TGrafikReihe kubik = Reihe({-1, 4, 21, 56, 115, 0}, {5});
    ErwarteWerte(StatistikPunkte(5, {&kubik}), {-1, 4, 21, 56, 115, 204});
    // Two points: the cubic fit falls back to the line through them.
    const TGrafikReihe zwei = Reihe({1, 3});
    ErwarteWerte(StatistikPunkte(5, {&zwei}), {1, 3});
    const TGrafikReihe glatt = Reihe({3, 6, 9, 0, 30}, {3});
    ErwarteWerte(StatistikPunkte(7, {&glatt}), {4.5, 6, 7.5, NAN, 30});
}

TEST(StatistikLinien, TitelUndUnbekannteArt) {
    EXPECT_EQ(StatistikTitel(1), QStringLiteral("Mittelwert"));
    EXPECT_EQ(StatistikTitel(4), QStringLiteral("Summe "));
    EXPECT_EQ(StatistikTitel(10), QStringLiteral("Prozentuale_Aenderung"));
    const TGrafikReihe a = Reihe({1});
    EXPECT_TRUE(StatistikPunkte(11, {&a}).empty());
    EXPECT_TRUE(StatistikPunkte(1, {}).empty());
}

} // namespace
