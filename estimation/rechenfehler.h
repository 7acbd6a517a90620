#pragma once
// Arithmetic faults of the fits. IEEE arithmetic does not trap: a square root or logarithm of a
// negative number, a division by zero or an overflow only raises a floating-point exception
// flag and goes on with NaN or infinity. Every fit clears these flags before it starts and
// tests them when it ends; a raised flag turns into status 98, so the caller sees a failed
// step (the best-distribution search marks the candidate as failed and goes on).

#include "basistypen.h"

// Status code of an arithmetic fault inside a fit ("Ungünstige Daten haben Laufzeitfehler
// hervorgerufen !").
inline constexpr Integer StatusRechenfehler = 98;

// Watches one fit: the constructor clears the invalid, division-by-zero and overflow flags,
// `Pruefen` sets status 98 when one of them was raised since (and reports whether it was).
// The flags of the surrounding code are saved and put back by the destructor, so watches nest.
class TRechenfehlerWache {
public:
    TRechenfehlerWache();
    ~TRechenfehlerWache();
    TRechenfehlerWache(const TRechenfehlerWache&) = delete;
    TRechenfehlerWache& operator=(const TRechenfehlerWache&) = delete;

    // True (and status 98) when an arithmetic fault happened since the watch began.
    bool Pruefen();

private:
    int vorher_ = 0; // flags that stood before the watch
};
