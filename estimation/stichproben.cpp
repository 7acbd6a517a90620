#include "stichproben.h"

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
}

void StichprobenFinalisieren() {
    StichprobenlisteFreigeben();
}
