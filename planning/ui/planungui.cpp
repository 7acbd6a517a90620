/*
 * Creates the planning frames for the main window's pages and resets the state they share.
 */
#include "planungui.h"

#include "ersatzteilframe.h"
#include "ersatzteilteilframes.h"
#include "formanpassung.h"
#include "planung.h"
#include "relsysframe.h"

#include <QTabWidget>

void PlanungUiZuruecksetzen() {
    PlanungZuruecksetzen();
    VertListFrameZaehlerZuruecksetzen();
}

QWidget* ErsatzteilFrameReduziertErzeugen(QWidget* eltern) {
    return ErsatzteilFrameErzeugen(eltern, true);
}

QWidget* RelSysFrameErzeugen(QWidget* eltern) {
    auto* f = new TRelSysEingabeFrame(eltern);
    f->PageControl1->setCurrentWidget(f->TabSheet1);
    // This picks the visible panels and fills the lists, before FrameAnpassen gets the frame.
    f->InitSysFrame();
    FrameAnpassen(f);
    return f;
}
