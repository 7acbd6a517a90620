/*
 * Keeps the pointer to the installed analysis layer without owning it.
 */
#include "laufschnittstellen.h"

namespace {
TAnalyseSchicht* Schicht = nullptr;
}

TAnalyseSchicht* AnalyseSchichtAktuell() {
    return Schicht;
}
void AnalyseSchichtSetzen(TAnalyseSchicht* schicht) {
    Schicht = schicht;
}
