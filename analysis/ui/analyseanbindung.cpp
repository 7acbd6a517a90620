/*
 * Fills the input ports of the analysis code with functions that open real dialogs, and the
 * report's picture port with a function that draws the probability paper. Small lambdas adapt
 * dialogs whose results come back differently from what the port returns. Installing the dialogs
 * also installs the two report ports, and AnalyseBerichtTrennen resets just those two, so the
 * dialogs stay connected.
 */
#include "analyseanbindung.h"

#include "analyseobjekte.h"
#include "erneuerungsausgabe.h"
#include "grafikseiten.h"
#include "stichprobenwahl.h"
#include "weibullframe.h"
#include "kritdialog.h"
#include "listenwahldialog.h"
#include "parametervorgabe.h"
#include "seldialog.h"
#include "stichgrenzdialog.h"
#include "testreihenstichprobe.h"
#include "versuchsplandialog.h"

#include <QVBoxLayout>
#include <algorithm>
#include <memory>

namespace {

// The paper of the current sample as a picture. The paper fits its own Weibull model; the
// run's model, parameters and presets are put back afterwards, so later entries of the run
// report the model of the analysis.
QImage PapierBild(QWidget* seite, int breite, int hoehe) {
    // Both are copied by value before the frame exists, because fitting the paper overwrites the
    // objects behind these global pointers.
    const TAnalyseVorgabe vorgabe = *AnalyseVorgabe;
    const TParaRech parameter = *ParaRech;
    if (seite && !seite->layout()) {
        auto* layout = new QVBoxLayout(seite);
        layout->setContentsMargins(0, 0, 0, 0);
    }
    // Owns the frame only when there is no page, so that a passing frame is deleted on return; a
    // frame on a page is left in place.
    std::unique_ptr<TWeibullFrame> ohneSeite;
    TWeibullFrame* frame = WeibullFrameAnlegen(false, false, false, seite, false);
    if (!seite) ohneSeite.reset(frame);
    QImage bild;
    // Without paper lines nothing is drawn and the caller gets a null image.
    if (!frame->MyWeibullPapierRec.AbsLi.empty()) bild = frame->WeibullBitmap(breite, hoehe);
    *AnalyseVorgabe = vorgabe;
    *ParaRech = parameter;
    return bild;
}

} // namespace

void AnalyseBerichtAnschliessen() {
    WeibullPapierBild.installieren(PapierBild);
    StichprobeWaehlenDienst.installieren(
        [](const QString& kontext, int modus) { return StichprobeWaehlen(kontext, modus); });
}

void AnalyseBerichtTrennen() {
    WeibullPapierBild.zuruecksetzen();
    StichprobeWaehlenDienst.zuruecksetzen();
}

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
    VersuchsplanDialogDienst.installieren(VersuchsplanDialogAusfuehren);
    EinzelwahlDienst.installieren(
        [](const QString& titel, const QStringList& eintraege, Integer vorwahl) -> Integer {
            // A cancelled dialog gives -1. Otherwise the chosen text is looked up in the list, so
            // with duplicate entries the index of the first one is returned. A preselection
            // outside the list becomes an empty text.
            if (!EinzelAuswahlDialog(titel, eintraege.value(vorwahl), true, eintraege)) return -1;
            return static_cast<Integer>(eintraege.indexOf(EinzelwahlText));
        });
    AuswahlFrageDienst.installieren([](const QString& frage, const QStringList& antworten,
                                       const QList<Word>& codes, Word vorwahl) {
        Word ergebnis = vorwahl;
        // value() fills missing answers with empty texts and missing codes with 0, so short lists
        // are allowed. Three answers pass a count of 3 and two empty texts; seven pass a count of
        // 5 and the last two are dropped.
        KritDialogAnzeigen(frage, antworten.value(0), antworten.value(1), antworten.value(2),
                           antworten.value(3), antworten.value(4), codes.value(0),
                           codes.value(1), codes.value(2), codes.value(3), codes.value(4),
                           ergebnis, static_cast<Byte>(std::min<qsizetype>(antworten.size(), 5)));
        return ergebnis;
    });
    ErsatzteilPlanungAnschliessen();
    AnalyseBerichtAnschliessen();
}
