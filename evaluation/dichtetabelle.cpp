/*
 * Treats a sampled density as a piecewise linear function: points outside the table read as 0, and
 * both value and area build on that.
 */
#include "dichtetabelle.h"

#include <cmath>

Extended DichtePunkt(const TDichteTabelle& tabelle, Integer i) {
    if (tabelle.werte == nullptr || i < 0 || i > tabelle.punkte) return 0;
    if (static_cast<size_t>(i) >= tabelle.werte->size()) return 0;
    return ListeWertLesen(*tabelle.werte, i);
}

Extended DichteBei(const TDichteTabelle& tabelle, Extended u) {
    if (u < 0 || tabelle.schritt <= 0) return 0;
    const Extended x = u / tabelle.schritt;
    if (x > static_cast<Extended>(tabelle.punkte)) return 0;
    const Integer i = static_cast<Integer>(std::floor(x));
    const Extended a = DichtePunkt(tabelle, i);
    // With step 10, u = 25 gives x = 2.5, halfway between points 2 and 3. At the last point i + 1
    // reads 0, but its weight is 0 too.
    return a + (DichtePunkt(tabelle, i + 1) - a) * (x - static_cast<Extended>(i));
}

Extended DichteFlaecheBis(const TDichteTabelle& tabelle, Extended u) {
    if (u <= 0 || tabelle.schritt <= 0) return 0;
    const Extended h = tabelle.schritt;
    // The clamp makes times beyond the grid return the whole area.
    const Extended x = std::fmin(u / h, static_cast<Extended>(tabelle.punkte));
    const Integer ganz = static_cast<Integer>(std::floor(x));
    Extended summe = 0;
    for (Integer i = 0; i < ganz; ++i)
        summe += (DichtePunkt(tabelle, i) + DichtePunkt(tabelle, i + 1)) / 2;
    const Extended rest = x - static_cast<Extended>(ganz);
    // Trapezoid over the partial step; its width is a fraction of h until the final
    // multiplication.
    if (rest > 0) summe += rest * (DichtePunkt(tabelle, ganz) + DichteBei(tabelle, x * h)) / 2;
    return summe * h;
}
