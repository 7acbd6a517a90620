// Wiring of the report pages: the frames the report editor places on its program pages.
#include "anbindung.h"

#include "gridschalterframe.h"
#include "kennwerttabellen.h"
#include "richviewframe.h"
#include "zvgrafikframe.h"

void ReportSeitenAnbinden() {
    // The reliability-graphics pages: the frame without points.
    KomplexGrafikFrameAnlegen.installieren([](QWidget* seite) -> QWidget* {
        TZV_GrafikFrame* frame = nullptr;
        return KomplexGrafikFrameErzeugen(false, frame, seite);
    });
    // The characteristic-value page: the result-table frame with its memo pane, its editing
    // buttons hidden, the selected characteristic values in its grid.
    KennwerteFrameAnlegen.installieren([](QWidget* seite, const QString& titel) -> QWidget* {
        TStringGridSchalterFrame* frame = nullptr;
        GridSchalterFrameMitMemoAnlegen(titel, frame, seite);
        if (!frame) return nullptr;
        frame->AnalyseSchalterAusblenden();
        KennwerteSeitenTabelle(frame->Zellen(), true);
        return frame;
    });
}
