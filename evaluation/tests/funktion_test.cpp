#include "funktion.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// F of the exponential distribution with mean 10 on x_i = i * schritt.
TFunktion ExpFunktion(double schritt) {
    TFunktion f;
    f.Caption = QStringLiteral("F");
    for (int i = 0; i <= TFunktion::Letzter; ++i) {
        f.XValues[i] = i * schritt;
        f.YValues[i] = 1 - std::exp(-f.XValues[i] / 10);
    }
    return f;
}

TEST(TFunktion, ErneuerungsfunktionDerExponentialverteilung) {
    // A Poisson process: H(t) = t / mean exactly.
    const TFunktion f = ExpFunktion(0.5);
    TFunktion h;
    Integer fehler = 0;
    f.Erneuerungsfunktion(h, fehler);
    EXPECT_EQ(fehler, 0);
    EXPECT_NEAR(h.YValues[100], 5.0, 0.05);
    EXPECT_NEAR(h.YValues[40], 2.0, 0.02);
    EXPECT_EQ(h.XValues[100], 50);
}

TEST(TFunktion, GrobesGitterMeldetSprungMitVollemErgebnis) {
    const TFunktion f = ExpFunktion(2); // F rises by 0.18 in the first step
    TFunktion h;
    Integer fehler = 0;
    f.Erneuerungsfunktion(h, fehler);
    EXPECT_EQ(fehler, FunktionsFehler::Sprung);
    EXPECT_NEAR(h.YValues[100], 20.0, 0.5);
}

TEST(TFunktion, AbsteigendeAbszisseBrichtAb) {
    TFunktion f = ExpFunktion(0.5);
    f.XValues[60] = 29; // below x_59 = 29.5
    TFunktion h;
    h.YValues.fill(-7);
    Integer fehler = 0;
    f.Erneuerungsfunktion(h, fehler);
    EXPECT_EQ(fehler, FunktionsFehler::NichtSteigend);
    EXPECT_NEAR(h.YValues[59], 2.95, 0.03);
    EXPECT_EQ(h.YValues[60], -7);
}

TEST(TFunktion, GitterNichtAequidistantAbNullAbgelehnt) {
    // The recursion is only valid on x_i = i*h; these grids used to give a wrong H with code 0.
    TFunktion verschoben = ExpFunktion(0.5);
    for (double& x : verschoben.XValues)
        x += 5;
    TFunktion ungleich = ExpFunktion(0.5);
    ungleich.XValues[30] = 15.2;
    TFunktion gleicheNachbarn = ExpFunktion(0.5);
    gleicheNachbarn.XValues[31] = gleicheNachbarn.XValues[30];
    for (const TFunktion& f : {verschoben, ungleich, gleicheNachbarn}) {
        TFunktion h;
        h.YValues.fill(-7);
        Integer fehler = 0;
        f.Erneuerungsfunktion(h, fehler);
        EXPECT_EQ(fehler, FunktionsFehler::NichtAequidistant);
        EXPECT_EQ(h.YValues[1], -7);
    }
}

TEST(TFunktion, FehlerBeimEintrittRechnetNichts) {
    TFunktion h;
    h.YValues.fill(-7);
    Integer fehler = 4;
    ExpFunktion(0.5).Erneuerungsfunktion(h, fehler);
    EXPECT_EQ(fehler, 4);
    EXPECT_EQ(h.YValues[0], -7);
}

TEST(TFunktion, Interpolieren) {
    TFunktion f;
    for (int i = 0; i <= TFunktion::Letzter; ++i) {
        f.XValues[i] = 1 + i;
        f.YValues[i] = 3 * i;
    }
    struct Fall {
        double x, erwartet;
        Integer fehler;
    };
    const Fall faelle[] = {
        {1, 0, 0},      // x_0 exactly
        {2.5, 4.5, 0},  // between x_1 and x_2
        {101, 300, 0},  // x_100 exactly
        {0.5, -1, 0},   // below x_0: unchanged
        {101.5, -1, 0}, // above x_100: unchanged
        {2.5, -1, 1},   // error code set: unchanged
        {std::nan(""), -1, 0},
    };
    for (const Fall& c : faelle) {
        double wert = -1;
        f.Interpolieren(wert, c.fehler, c.x);
        EXPECT_DOUBLE_EQ(wert, c.erwartet) << c.x;
    }
    f.XValues[50] = 0; // not ascending: unchanged
    double wert = -1;
    f.Interpolieren(wert, 0, 2.5);
    EXPECT_EQ(wert, -1);
}

TEST(TFunktion, AssignKopiertAlles) {
    const TFunktion f = ExpFunktion(0.5);
    TFunktion g;
    g.Assign(f);
    EXPECT_EQ(g.Caption, f.Caption);
    EXPECT_EQ(g.XValues, f.XValues);
    EXPECT_EQ(g.YValues, f.YValues);
}

} // namespace
