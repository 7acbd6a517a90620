#include "planung.h"

#include <gtest/gtest.h>

// The reset runs on a fresh program and again without harm.
TEST(Planung, ZuruecksetzenMehrfach) {
    PlanungZuruecksetzen();
    PlanungZuruecksetzen();
    SUCCEED();
}
