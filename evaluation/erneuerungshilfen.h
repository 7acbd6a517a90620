#pragma once
// Small table tools of the renewal calculation: guarded reads, linear interpolation at a
// fractional index, trapezoid sums and rescaling to a probability mass.

#include "basistypen.h"
#include "listmatrix.h"

namespace erneuerung {

// The open horizon of `fOGrZeich`: no limit to the tables.
inline constexpr Extended kOffenerHorizont = 1e301L;

// Last index of the list (-1 when empty).
inline Integer Letzter(const ListMatrix& l) {
    return static_cast<Integer>(l.size()) - 1;
}

// Element i, 0 outside the list.
inline Extended Wert(const ListMatrix& l, Integer i) {
    return (i < 0 || i > Letzter(l)) ? 0 : ListeWertLesen(l, i);
}

// Linear interpolation at the fractional index x; 0 before index 0 and beyond the last index.
Extended Interpoliert(const ListMatrix& l, Extended x);
// Like `Interpoliert`, but the last value beyond the last index.
Extended InterpoliertHaltend(const ListMatrix& l, Extended x);
// p_von/2 + p_von+1 + ... + p_bis-1 + p_bis/2 (the trapezoid sum without the step).
Extended TrapezSumme(const ListMatrix& l, Integer von, Integer bis);
// Scales the points 0 .. `letzter` so that step * trapezoid sum over 0 .. `bis` equals
// `masse`; nothing happens when that sum is not positive.
void AufMasseSkalieren(ListMatrix& l, Integer bis, Integer letzter, Extended schritt,
                       Extended masse);

} // namespace erneuerung
