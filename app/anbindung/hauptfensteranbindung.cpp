/*
 * Hands three caller-supplied actions to the main window's sample ports and can reset them.
 */
#include "hauptfensteranbindung.h"

#include "hauptdienste.h"

void HauptfensterStichprobenAnschliessen(std::function<void(const QString&)> wahl,
                                         std::function<void()> begrenzen,
                                         std::function<void()> speichern) {
    // The actions are taken by value and moved on, so the port owns its callable.
    StichprobenWahl.installieren(std::move(wahl));
    StichprobeBegrenzen.installieren(std::move(begrenzen));
    StichprobeSpeichern.installieren(std::move(speichern));
}

void HauptfensterStichprobenTrennen() {
    StichprobenWahl.zuruecksetzen();
    StichprobeBegrenzen.zuruecksetzen();
    StichprobeSpeichern.zuruecksetzen();
}
