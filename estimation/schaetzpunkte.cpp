/*
 * Restores and hands out the estimation points, which are kept in columns 4 and 7 of the data
 * matrix.
 */
#include "schaetzpunkte.h"

#include "analyseobjekte.h"
#include "dynmatrix.h"

JE_FADEN constinit thread_local Extended Arbeitsskala = 1;

void SchaetzpunkteZuruecksetzen() {
    StichEin->fUGrSchaetz = StichEin->fUgrSch1;
    const Integer n = StichEin->fIEnd;
    // The lower limit is reset even without rows.
    if (n <= 0) return;
    DatenMatrix->MatrixKontrolle(0, n);
    const Extended* lage = DatenMatrix->Spalte(0).data();
    Extended* punkte = DatenMatrix->SpalteBearbeiten(7, n).data();
    for (Integer i = 1; i <= n; ++i)
        punkte[i] = lage[i];
}

TSchaetzpunkte SchaetzpunkteHolen() {
    TSchaetzpunkte p;
    // A negative row count becomes 0, so loops over 1 .. n do nothing.
    p.n = StichEin->fIEnd > 0 ? StichEin->fIEnd : 0;
    DatenMatrix->MatrixKontrolle(4, p.n);
    DatenMatrix->MatrixKontrolle(7, p.n);
    p.u = DatenMatrix->Spalte(7).data();
    p.w = DatenMatrix->Spalte(4).data();
    return p;
}
