// Wiring of the database layer: its ports, and the "Datenbank" step of the program's life cycle
// (the damage-database record, the provider level, the dataset defaults, the named connections
// and the database-layer object; undone in reverse at the end).
#include "anbindung.h"

#include "adoobjekt.h"
#include "adovorgaben.h"
#include "aliasregister.h"
#include "datenbankstart.h"
#include "datenmengenwerkzeuge.h"
#include "wartefenster.h"

void DatenbankAnbinden() {
    FehlerListeDialog.installieren(
        [](const QString& text) { return FehlerListeAnzeigen(text, QString(), QString()); });
}

TProgrammSchritt DatenbankSchritt() {
    return {QStringLiteral("Datenbank"),
            [] {
                DatenbankInitialisieren();
                OLEProviderPruefen(true);
                ADOVorgabenIni('R');
                AliasListeLaden();
                ADOObjectAnlegen();
            },
            [] {
                ADOObjectFreigeben();
                AliasListeFreigeben();
                ADOVorgabenIni('W');
                DatenbankFinalisieren();
            }};
}
