// Wiring of the main window's services.
#include "anbindung.h"

#include "hauptdienste.h"
#include "hauptfenster.h"
#include "homemetroframe.h"
#include "programmreset.h"
#include "rahmenregistry.h"
#include "projektdaten.h"

void HauptfensterAnbinden() {
    // The window keeps the overall report and every single report in the project folder.
    ReportDateiName.installieren(ProjektReportDatei);
    EinzelreportDateiName.installieren(ProjektEinzelreportDatei);
    // "Programm Reset" asks, then resets the settings files.
    ProgrammResetAusfuehren.installieren([] { ProgrammReset(true); });
    HauptfensterDiensteAnschliessen();
    // The tile portal in the centre of Home.
    RahmenRegistrieren(QStringLiteral("THomeMetroFrame"), [](QWidget* eltern) -> QWidget* {
        THomeMetroFrame* frame = nullptr;
        return HomeMetroFrameAnlegen(frame, eltern);
    });
}
