#include "planungui.h"

#include "planung.h"

void PlanungUiZuruecksetzen() {
    PlanungZuruecksetzen();
}
