#include "inflationdiskont.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

LCCArray Reihe(std::vector<double> werte, double laenge = 1, bool kumuliert = false) {
    LCCArray r;
    r.IntervallAnzahl = static_cast<Integer>(werte.size());
    r.IntervallLaenge = laenge;
    r.Kumuliert = kumuliert;
    r.LCCDaten = std::move(werte);
    return r;
}

struct Ergebnis {
    LCCArray ziel;
    Integer fehler = -1;
};

Ergebnis Umrechnen(const LCCArray& quelle, Integer zeitpunkt, double neueLaenge, double inflation,
                   double zins, bool kumuliertAus = false, size_t zielPlatz = 8) {
    Ergebnis e;
    e.ziel.LCCDaten.assign(zielPlatz, -1);
    InflationUndDiskontierung(quelle, kumuliertAus, zeitpunkt, neueLaenge, inflation, zins, e.ziel,
                              e.fehler);
    return e;
}

TEST(InflationUndDiskontierung, EinBetragJeBewertungszeitpunkt) {
    // 100 over one interval, inflation 2 %, interest 5 %, r = ln(1.02 / 1.05):
    // start 100, end 100 e^r = 97.142857, continuous 100 (e^r - 1) / r = 98.564527 (python math).
    struct Fall {
        Integer zeitpunkt;
        double wert;
    };
    for (const Fall f :
         {Fall{-1, 100.0}, Fall{1, 97.142857142857}, Fall{0, 98.564526873590}, Fall{7, 0.0}}) {
        const Ergebnis e = Umrechnen(Reihe({100}), f.zeitpunkt, 1, 0.02, 0.05);
        ASSERT_EQ(e.fehler, 0);
        EXPECT_EQ(e.ziel.IntervallAnzahl, 1);
        EXPECT_NEAR(e.ziel.LCCDaten[0], f.wert, 1e-9) << f.zeitpunkt;
    }
}

TEST(InflationUndDiskontierung, OhneZinsenGleicheLaengeIstIdentitaet) {
    const Ergebnis e = Umrechnen(Reihe({10, 0, 25.5, 7}), 0, 1, 0, 0);
    ASSERT_EQ(e.fehler, 0);
    EXPECT_EQ(e.ziel.IntervallAnzahl, 4);
    EXPECT_EQ(e.ziel.IntervallLaenge, 1.0);
    for (size_t i = 0; i < 4; ++i)
        EXPECT_DOUBLE_EQ(e.ziel.LCCDaten[i], (std::vector<double>{10, 0, 25.5, 7})[i]);
    EXPECT_EQ(e.ziel.LCCDaten[4], -1); // nothing written beyond the new count
}

TEST(InflationUndDiskontierung, ZusammenfassenTeilenUndKumulieren) {
    // a0 + a1 and a2 in intervals of length 2; nothing is added beyond the source
    Ergebnis e = Umrechnen(Reihe({1, 2, 4}), -1, 2, 0, 0);
    ASSERT_EQ(e.fehler, 0);
    EXPECT_EQ(e.ziel.IntervallAnzahl, 2);
    EXPECT_DOUBLE_EQ(e.ziel.LCCDaten[0], 3);
    EXPECT_DOUBLE_EQ(e.ziel.LCCDaten[1], 4);
    // a cumulative source read as amounts, written as running totals, split into halves
    e = Umrechnen(Reihe({4, 10}, 1, true), -1, 0.5, 0, 0, true);
    ASSERT_EQ(e.fehler, 0);
    EXPECT_EQ(e.ziel.IntervallAnzahl, 4);
    for (size_t i = 0; i < 4; ++i)
        EXPECT_DOUBLE_EQ(e.ziel.LCCDaten[i], (std::vector<double>{2, 4, 7, 10})[i]);
    // 3 x 0.1 into 0.1 stays three intervals although 0.3 / 0.1 is just above 3 in binary
    e = Umrechnen(Reihe({1, 1, 1}, 0.1), 0, 0.1, 0, 0, false, 3);
    EXPECT_EQ(e.fehler, 0);
    EXPECT_EQ(e.ziel.IntervallAnzahl, 3);
}

TEST(InflationUndDiskontierung, GleicheRatenHebenSichInJedemModusAuf) {
    for (Integer zeitpunkt : {-1, 0, 1}) {
        const Ergebnis e = Umrechnen(Reihe({5, 6}), zeitpunkt, 1, 0.03, 0.03);
        ASSERT_EQ(e.fehler, 0);
        EXPECT_DOUBLE_EQ(e.ziel.LCCDaten[0], 5);
        EXPECT_DOUBLE_EQ(e.ziel.LCCDaten[1], 6);
    }
}

TEST(InflationUndDiskontierung, FehlerbitsLassenDasZielUnberuehrt) {
    struct Fall {
        LCCArray quelle;
        double laenge, inflation, zins;
        size_t platz;
        Integer fehler;
    };
    const Fall faelle[] = {
        {Reihe({100}), 1, 0.02, -1, 8, 8},
        {Reihe({100}), 0, -1, 0.05, 8, 6},
        {Reihe({100, -1}), 1, 0, 0, 8, 1},
        {Reihe({5, 4}, 1, true), 1, 0, 0, 8, 1}, // falling running total
        {Reihe({}, 1), 1, 0, 0, 8, 1},
        {Reihe({1}, 0), 1, 0, 0, 8, 1},
        {Reihe({1, 2, 3}), 1, 0, 0, 2, 32}, // result holds too few values
    };
    for (const Fall& f : faelle) {
        const Ergebnis e = Umrechnen(f.quelle, 0, f.laenge, f.inflation, f.zins, false, f.platz);
        EXPECT_EQ(e.fehler, f.fehler);
        EXPECT_EQ(e.ziel.LCCDaten[0], -1);
    }
    // a source that holds fewer values than it counts fails its own check and the size check
    LCCArray kurz = Reihe({1, 2});
    kurz.IntervallAnzahl = 3;
    const Ergebnis e = Umrechnen(kurz, 0, 1, 0, 0);
    EXPECT_EQ(e.fehler, 33);
    EXPECT_EQ(e.ziel.IntervallAnzahl, 3);
}

} // namespace
