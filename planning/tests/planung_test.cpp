#include "planung.h"
#include "rechenausdruck.h"
#include "relsyssimulation.h"

#include <gtest/gtest.h>

// The reset gives the simulation back its time limit, its clock seed and its real clock.
TEST(Planung, ZuruecksetzenStelltDieSimulationWiederHer) {
    SimulationsZeitlimit = 5;
    SimulationsSaat = 1;
    SimulationsUhr = [] { return Int64{42}; };
    PlanungZuruecksetzen();
    EXPECT_EQ(SimulationsZeitlimit, 120);
    EXPECT_FALSE(SimulationsSaat.has_value());
    EXPECT_NE(SimulationsUhr(), 42);
}

TEST(Planung, RechenAusdruck) {
    const struct {
        const char* text;
        bool ok;
        double wert;
    } faelle[] = {
        {"(1,5 + 2) * 2 ^ 2 / 7", true, 2},
        {"2 ^ 3 ^ 2", true, 512},
        {"-(2) - -3", true, 1},
        {"1e3 + 0.5", true, 1000.5},
        {"", false, 0},
        {"1 / 0", false, 0},
        {"((1)", false, 0},
        {"1,5.3", false, 0},
        {"2 3", false, 0},
        {"10 ^ 5000", false, 0},
    };
    for (const auto& f : faelle) {
        Extended wert = 0;
        EXPECT_EQ(RechenAusdruckAuswerten(QString::fromUtf8(f.text), wert), f.ok) << f.text;
        if (f.ok) {
            EXPECT_DOUBLE_EQ(double(wert), f.wert) << f.text;
        }
    }
    // Deep nesting is refused, not recursed into without end.
    Extended wert = 0;
    EXPECT_FALSE(RechenAusdruckAuswerten(QString(100000, u'(') + u'1', wert));
}
