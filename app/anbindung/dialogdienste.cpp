/*
 * Puts the file, folder, number and list dialogs behind ports, with lambdas where the port's
 * signature differs from the dialog's.
 */
#include "dialogdienste.h"

#include "auswertungsdienste.h"
#include "dateidialoge.h"
#include "listenwahldialog.h"
#include "stichprobendienste.h"

void DialogDiensteAnschliessen() {
    DateiverweisDialog.installieren([](bool oeffnen, const QString& titel, const QString& filter,
                                       const QString& endung, const QString& startordner, Integer option) {
        // Only this one bit of option counts; it becomes a plain bool, and other bits set by the
        // caller have no effect.
        return DateiDialogMitModus(oeffnen, titel, filter, endung, startordner,
                                   (option & DateiDialogOhneUeberschreibfrage) != 0);
    });
    OrdnerDialog.installieren(OrdnerDialogAusfuehren);
    ZahlEingabeDienst.installieren([](const QString& titel, const QString& prompt, Extended& wert) {
        return ZahlEingabeDialog(titel, prompt, wert, 0, 0, 0, 0);
    });
    ListenAuswahlDienst.installieren(ListenAuswahlDialog);
}
