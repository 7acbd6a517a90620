/*
 * Brings the evaluation units up, takes them down and puts them back to their defaults between
 * tests. Start-up logs its step, creates the chart objects and then sets presets and chart state;
 * exit frees those objects.
 */
#include "auswertungsstart.h"

#include "auswahldialoge.h"
#include "auswertungsdienste.h"
#include "bestesverteilung.h"
#include "erneuerungsvorgaben.h"
#include "ersatzteilplanung.h"
#include "grafikzustand.h"
#include "grafrec.h"
#include "protokoll.h"
#include "vergleichsgrafik.h"

#include <QStringLiteral>

void AuswertungInitialisieren() {
    ProgrammprotokollSchritt(QStringLiteral("Auswertung"));
    GrafikObjekteAnlegen();
    AuswertungsVorgabenSetzen();
    GrafikZustandInitialisieren();
    ErsatzteilPlanungInitialisieren();
}

void AuswertungFinalisieren() {
    GrafikObjekteFreigeben();
}

void AuswertungsDiensteZuruecksetzen() {
    // A default-constructed strategy has only empty `std::function` members, so from here on
    // `WegAufruf` takes the real routines again.
    AuswertungsWeg = {};
    AuswertungsMeldung.zuruecksetzen();
    AusnahmeAnzeige.zuruecksetzen();
    NurEmpirischDienst.zuruecksetzen();
    FunktionsArtFrage.zuruecksetzen();
    ZahlEingabeDienst.zuruecksetzen();
    ListenAuswahlDienst.zuruecksetzen();
    ErneuHilfeDienst.zuruecksetzen();
    AuswahlDialogeZuruecksetzen();
    ErneuerungsVorgabenZuruecksetzen();
    GrafikZustandZuruecksetzen();
    ErsatzteilPlanungZuruecksetzen();
    LebensdauerProJahrDienst.zuruecksetzen();
}
