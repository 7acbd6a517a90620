// Wiring of the database layer: its ports, and the "Datenbank" step of the program's life cycle
// (the damage-database record, the provider level, the dataset defaults, the named connections,
// the database-layer object, the damage database's data module with its extra tables and the
// import progress object; undone in reverse at the end, the damage-database keys written last).
#include "anbindung.h"

#include "adoobjekt.h"
#include "adovorgaben.h"
#include "aliasregister.h"
#include "schaddatenmodul.h"
#include "datenbankstart.h"
#include "datenbankwahl.h"
#include "dateiverbindung.h"
#include "datenmengenwerkzeuge.h"
#include "wartefenster.h"
#include "werkzeuge.h"

void DatenbankAnbinden() {
    FehlerListeDialog.installieren(
        [](const QString& text) { return FehlerListeAnzeigen(text, QString(), QString()); });
    // The alias editor and the login of the connections.
    AliasEditorDialog.installieren(AliasEditorZeigen);
    DatenbankLoginDialog.installieren(DatenbankLoginZeigen);
}

TProgrammSchritt DatenbankSchritt() {
    return {QStringLiteral("Datenbank"),
            [] {
                DatenbankInitialisieren();
                OLEProviderPruefen(true);
                ADOVorgabenIni('R');
                AliasListeLaden();
                ADOObjectAnlegen();
                DatenBasisAnlegen();
                ZusatzTabellenAnlegen();
                ImportMeldungAnlegen();
            },
            [] {
                ImportMeldungFreigeben();
                DiagnoseTextSetzen(QStringLiteral("finalization"));
                ZusatzTabellenFreigeben();
                DatenBasisFreigeben(true);
                ADOObjectFreigeben();
                AliasListeFreigeben();
                ADOVorgabenIni('W');
                DatenbankFinalisieren();
            }};
}
