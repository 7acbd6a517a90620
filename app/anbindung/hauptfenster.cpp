// Wiring of the main window's services.
#include "anbindung.h"

#include "hauptdienste.h"
#include "hauptfenster.h"
#include "programmreset.h"
#include "projektdaten.h"

void HauptfensterAnbinden() {
    // The window keeps the overall report and every single report in the project folder.
    ReportDateiName.installieren(ProjektReportDatei);
    EinzelreportDateiName.installieren(ProjektEinzelreportDatei);
    // "Programm Reset" asks, then resets the settings files.
    ProgrammResetAusfuehren.installieren([] { ProgrammReset(true); });
}
