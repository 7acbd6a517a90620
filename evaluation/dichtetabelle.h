#pragma once
// A sampled density on an equidistant grid as the renewal calculation hands it to its kernels:
// point i lies at `untergrenze` + i * `schritt`. The kernels only read the values.

#include "basistypen.h"
#include "listmatrix.h"

// View of one density table of the renewal calculation (values are not owned).
struct TDichteTabelle {
    const ListMatrix* werte = nullptr; // density points 0 .. punkte (or more)
    Extended untergrenze = 0;          // time of point 0
    Extended obergrenze = 0;           // upper time limit of the distribution
    Extended schritt = 0;              // grid step
    Integer punkte = 0;                // last index in use
    Extended masse = 0;                // probability mass within the limits
};

// Point i of the table; 0 outside points 0 .. punkte or outside the stored list.
Extended DichtePunkt(const TDichteTabelle& tabelle, Integer i);
// Density at the time u measured from the lower limit, linear between the points; 0 before
// the lower limit and beyond the last point.
Extended DichteBei(const TDichteTabelle& tabelle, Extended u);
// Trapezoid area of the table from its lower limit up to the time u measured from it, the
// last partial step interpolated linearly.
Extended DichteFlaecheBis(const TDichteTabelle& tabelle, Extended u);
