// Wiring of the charts: the drawing-limits dialog as the chart builders' port, the chart
// presets dialog for table data and the caption dialogs of the table charts.
#include "anbindung.h"

#include "ausgabevorgabedlg.h"
#include "grafikvorgabedlg.h"
#include "grafikzustand.h"
#include "seldialog.h"
#include "tabellengrafik.h"
#include "wertgitterdialog.h"

void GrafikVorgabeDialogAnschliessen() {
    GrafikVorgabeDialogAusfuehren.installieren([](Integer liste, bool nurGrenzen) {
        return GrafikVorgabeDialogZeigen(int(liste), nurGrenzen);
    });
}

void GrafikVorgabenAnschliessen() {
    GrafikVorgabenZeigen.installieren(GrafikVorgabenDialog);
    BeschriftungTextEingabe.installieren(SelDialogTextEingabe);
    BeschriftungListenEingabe.installieren(ListenEingabeDialog);
}
