// Wiring of the planning tabs: their frames on the main window's pages.
#include "anbindung.h"

#include "planungui.h"
#include "rahmenregistry.h"

void PlanungUiAnschliessen() {
    RahmenRegistrieren(QStringLiteral("TRelSysEingabeFrame"), RelSysFrameErzeugen);
    RahmenRegistrieren(QStringLiteral("TErsatzteilDialogFrame"), ErsatzteilFrameReduziertErzeugen);
}
