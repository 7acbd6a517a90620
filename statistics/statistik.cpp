/*
 * Builds up the global state the numeric core works on and takes it down again. The field defaults
 * go through `AnalyseVorgabe` and `ParaRech`, so they have to follow the step that sets up the
 * analysis objects.
 */
#include "statistik.h"

#include "analyseobjekte.h"
#include "dynmatrix.h"
#include "formatkopie.h"
#include "umgebungsanbindung.h"
#include "rechenstatus.h"
#include "schaetzschalter.h"
#include "statistikoptionen.h"
#include "zahlentext.h"
#include "zufall.h"

void StatistikInitialisieren() {
    FormatKopieInitialisieren();
    DatenMatrixInitialisieren();
    AnalyseObjekteInitialisieren();
    ZufallInitialisieren();
    ZahlOptionenZuruecksetzen();
    SchaetzSchalterZuruecksetzen();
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
    StatistikVorgabenInitialisieren();
}

// The analysis objects go before the data matrix, the reverse of their order at start-up.
void StatistikFinalisieren() {
    ZufallFinalisieren();
    UmgebungLoesen();
    AnalyseObjekteFinalisieren();
    DatenMatrixFinalisieren();
}
