#include "planung.h"

void PlanungZuruecksetzen() {
}
