#pragma once
// Small helpers shared by the preset, caption and option units of the statistics core.

#include "basistypen.h"
#include "stringtabelle.h"
#include "undefiniert.h"

#include <QString>
#include <cmath>
#include <cstddef>

// The string-table text of entry `nummer` of a list whose first entry has the number `erstes`;
// empty for numbers outside the list.
template <std::size_t N>
QString ListenText(const char* const (&liste)[N], Integer nummer, Integer erstes = 0) {
    const Integer i = nummer - erstes;
    return i >= 0 && i < static_cast<Integer>(N) ? StringTabellenText(liste[i]) : QString();
}
