#include "statistik.h"

#include "analyseobjekte.h"
#include "dynmatrix.h"
#include "formatkopie.h"
#include "umgebungsanbindung.h"
#include "rechenstatus.h"

void StatistikInitialisieren() {
    FormatKopieInitialisieren();
    DatenMatrixInitialisieren();
    AnalyseObjekteInitialisieren();
    StatusZuruecksetzen();
    SchrittZaehler = 0;
    SchrittText.clear();
    UmgebungAnbinden();
    // Defaults that the presets units set at start-up.
    AnalyseVorgabe->fQuMRest = 2;
    AnalyseVorgabe->fMethSch1 = AnalyseVorgabe->fMethSch2 = AnalyseVorgabe->fMethSch3 = u'P';
    AnalyseVorgabe->fSicherVor = 0.9L;
    ParaRech->fP3Erst = true;
    AnalyseVorgabe->fEmpKonf = false;
}

void StatistikFinalisieren() {
    UmgebungLoesen();
    AnalyseObjekteFinalisieren();
    DatenMatrixFinalisieren();
}
