/*
 * Treats a table as a piecewise linear curve over a fractional index, for lookup, trapezoid sums
 * and rescaling to a given mass.
 */
#include "erneuerungshilfen.h"

#include <cmath>

namespace erneuerung {

Extended Interpoliert(const ListMatrix& l, Extended x) {
    const Integer n = Letzter(l);
    if (n < 0 || !(x >= 0) || x > n) return 0;
    const Integer i = static_cast<Integer>(std::floor(x));
    if (i >= n) return Wert(l, n);
    const Extended a = Wert(l, i);
    return a + (Wert(l, i + 1) - a) * (x - i);
}

Extended InterpoliertHaltend(const ListMatrix& l, Extended x) {
    const Integer n = Letzter(l);
    if (n < 0) return 0;
    if (x >= n) return Wert(l, n);
    return Interpoliert(l, x);
}

Extended TrapezSumme(const ListMatrix& l, Integer von, Integer bis) {
    if (bis <= von) return 0;
    // The end points count half: 2, 4, 6 gives (2 + 6) / 2 + 4 = 8.
    Extended s = (Wert(l, von) + Wert(l, bis)) / 2;
    for (Integer i = von + 1; i < bis; ++i)
        s += Wert(l, i);
    return s;
}

void AufMasseSkalieren(ListMatrix& l, Integer bis, Integer letzter, Extended schritt,
                       Extended masse) {
    const Extended flaeche = schritt * TrapezSumme(l, 0, bis);
    // A NaN area also fails this test, so the list stays unscaled.
    if (!(flaeche > 0) || !std::isfinite(masse)) return;
    const Extended c = masse / flaeche;
    for (Integer i = 0; i <= letzter && i <= Letzter(l); ++i)
        ListeWertSchreiben(l, i, ListeWertLesen(l, i) * c);
}

} // namespace erneuerung
