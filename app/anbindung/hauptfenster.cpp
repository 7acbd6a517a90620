// Wiring of the main window's services.
#include "anbindung.h"

#include "hauptdienste.h"
#include "hauptfenster.h"
#include "homemetroframe.h"
#include "programmreset.h"
#include "rahmenregistry.h"
#include "updateform.h"
#include "formanpassung.h"
#include "projektdaten.h"

QString NeustartProgramm;

void HauptfensterAnbinden() {
    // The window keeps the overall report and every single report in the project folder.
    ReportDateiName.installieren(ProjektReportDatei);
    EinzelreportDateiName.installieren(ProjektEinzelreportDatei);
    // "Programm Reset" asks, then resets the settings files.
    ProgrammResetAusfuehren.installieren([] { ProgrammReset(true); });
    // The update check at the start (once, with the option on) and from the command and tile.
    UpdateSuchen.installieren([](bool interaktiv) {
        const auto* fenster = qobject_cast<TDurMexMain*>(HauptFormular.data());
        if (!fenster) return;
        const TUpdateKontext k =
            LaufenderUpdateKontext(fenster->Einstellungen.UpdateOrdner, fenster->Einstellungen.SupportAdresse);
        if (interaktiv) UpdateDialogZeigen(k, false);
        else UpdateBeimStart(k, [k] { UpdateDialogZeigen(k, true); });
    });
    // The window closes without its question and writes the options; main() starts the new
    // program after the single-instance lock is released. Queued, so that a restart found by
    // the check at start-up closes the window once its event loop runs.
    Neustart.installieren([](const QString& programm) {
        NeustartProgramm = programm;
        if (auto* fenster = qobject_cast<TDurMexMain*>(HauptFormular.data()))
            QMetaObject::invokeMethod(fenster, [fenster] { fenster->Beenden(false); }, Qt::QueuedConnection);
    });
    // The tile portal in the centre of Home.
    RahmenRegistrieren(QStringLiteral("THomeMetroFrame"), [](QWidget* eltern) -> QWidget* {
        THomeMetroFrame* frame = nullptr;
        return HomeMetroFrameAnlegen(frame, eltern);
    });
}
