// Wiring of the report pages: the frames the report editor places on its program pages, the
// text editor on "Textformat" and the about box.
#include "anbindung.h"

#include "aboutbox.h"
#include "gridschalterframe.h"
#include "hauptdienste.h"
#include "hauptfenster.h"
#include "fensteranbindung.h"
#include "kennwerttabellen.h"
#include "rahmenregistry.h"
#include "richviewframe.h"
#include "texteditor.h"
#include "zvgrafikframe.h"

void ReportSeitenAnbinden() {
    // "Textformat": a new document with the sample layout beside it.
    RahmenRegistrieren(QStringLiteral("TEdit_Frame"), [](QWidget*) -> QWidget* {
        TEdit_Frame* frame = nullptr;
        return EditFrameAnlegen(true, true, QString(), frame, nullptr, nullptr);
    });
    // The about box with the main window's web and support addresses.
    InfoAnzeigen.installieren([] {
        const auto* fenster = qobject_cast<const TDurMexMain*>(Hauptfenster());
        AboutBoxZeigen(fenster ? fenster->Einstellungen.WebAdresse : QString(),
                       fenster ? fenster->Einstellungen.SupportAdresse : QString());
    });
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
