#pragma once
// Reading a column of the current data matrix in the analysis tests.

#include "dynmatrix.h"

#include <vector>

// Rows 1..count (row 0) of column s.
inline std::vector<Extended> MatrixSpalte(Integer s) {
    std::vector<Extended> v;
    for (Integer i = 1; i <= static_cast<Integer>(DatenMatrixLesen(s, 0) + 0.5L); ++i)
        v.push_back(DatenMatrixLesen(s, i));
    return v;
}
