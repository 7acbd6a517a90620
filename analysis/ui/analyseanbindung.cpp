#include "analyseanbindung.h"

#include "parametervorgabe.h"
#include "seldialog.h"
#include "stichgrenzdialog.h"

void AnalyseDialogeAnschliessen() {
    MehrfeldZahlenEingabe.installieren(
        [](QStringList& werte, int anzahl, const QStringList& texte, const TFeldSchalter& ganz,
           const TFeldSchalter& reell, const TFeldSchalter& felder) {
            return SelDialogZahlenEingabe(werte, anzahl, texte, ganz, reell, felder);
        });
    MehrfeldTextEingabe.installieren([](QStringList& werte, int anzahl, const QStringList& texte) {
        return SelDialogTextEingabe(werte, anzahl, texte);
    });
    StichprobenbearbeitungsDialogDienst.installieren(StichGrenzDialogAusfuehren);
}
