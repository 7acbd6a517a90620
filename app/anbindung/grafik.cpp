// Wiring of the charts: the drawing-limits dialog as the chart builders' port.
#include "anbindung.h"

#include "grafikvorgabedlg.h"
#include "grafikzustand.h"

void GrafikVorgabeDialogAnschliessen() {
    GrafikVorgabeDialogAusfuehren.installieren([](Integer liste, bool nurGrenzen) {
        return GrafikVorgabeDialogZeigen(int(liste), nurGrenzen);
    });
}
