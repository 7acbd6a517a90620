#include "planungui.h"

#include <gtest/gtest.h>

// The reset runs on a fresh program and again without harm.
TEST(PlanungUi, ZuruecksetzenMehrfach) {
    PlanungUiZuruecksetzen();
    PlanungUiZuruecksetzen();
    SUCCEED();
}
