/*
 * Detects arithmetic faults through the sticky floating-point flags of `<cfenv>` and turns them
 * into a status code.
 */
#include "rechenfehler.h"

#include "rechenstatus.h"

#include <cfenv>

namespace {
constexpr int kFehlerFlags = FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW;
}

TRechenfehlerWache::TRechenfehlerWache() : vorher_(std::fetestexcept(kFehlerFlags)) {
    std::feclearexcept(kFehlerFlags);
}

TRechenfehlerWache::~TRechenfehlerWache() {
    // An outer watch must still see a fault raised inside this one.
    const int jetzt = std::fetestexcept(kFehlerFlags);
    std::feclearexcept(kFehlerFlags);
    if (vorher_ | jetzt) std::feraiseexcept(vorher_ | jetzt);
}

// Tests without clearing, so the flags still stand for the destructor to merge; without a fault
// `RechenStatus` stays untouched.
bool TRechenfehlerWache::Pruefen() {
    if (std::fetestexcept(kFehlerFlags) == 0) return false;
    RechenStatus = StatusRechenfehler;
    return true;
}
