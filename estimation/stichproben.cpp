#include "stichproben.h"

#include "statistikoptionen.h"
#include "stichprobeneingabe.h"
#include "stichprobenliste.h"
#include "stichvorgaben.h"
#include "zensuranpassung.h"

void StichprobenInitialisieren() {
    StichVorgabenZuruecksetzen();
    StichprobeEingabeInitialisieren();
    ZensuranpassungInitialisieren();
    StichprobenlisteFreigeben();
    AktBlattName.clear();
    // The option "Datenquelle" is the source kind of the current sample.
    DatenquellenArtOrt = &DatenmatrixArt;
}

void StichprobenFinalisieren() {
    DatenquellenArtOrt = nullptr;
    StichprobenlisteFreigeben();
}
