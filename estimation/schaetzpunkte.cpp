#include "schaetzpunkte.h"

#include "analyseobjekte.h"
#include "dynmatrix.h"

JE_FADEN constinit thread_local Extended Arbeitsskala = 1;

TSchaetzpunkte SchaetzpunkteHolen() {
    TSchaetzpunkte p;
    p.n = StichEin->fIEnd > 0 ? StichEin->fIEnd : 0;
    DatenMatrix->MatrixKontrolle(4, p.n);
    DatenMatrix->MatrixKontrolle(7, p.n);
    p.u = DatenMatrix->Spalte(7).data();
    p.w = DatenMatrix->Spalte(4).data();
    return p;
}
