#include "analyseanbindung.h"

#include "analyseobjekte.h"
#include "auswahldialoge.h"
#include "erneuerungsausgabe.h"
#include "ersatzteilplanung.h"
#include "grafikseiten.h"
#include "hauptfensteranbindung.h"
#include "kritdialog.h"
#include "listenwahldialog.h"
#include "parametervorgabe.h"
#include "schaetzschalter.h"
#include "seldialog.h"
#include "simulation.h"
#include "stichauswahldialog.h"
#include "stichgrenzdialog.h"
#include "stichprobenbegrenzung.h"
#include "stichprobenwahl.h"
#include "stichvorgaben.h"
#include "testreihenstichprobe.h"
#include "textstichprobe.h"
#include "versuchsplandialog.h"
#include "weibullframe.h"
#include "wertgitterdialog.h"

#include <QPointer>
#include <QVBoxLayout>
#include <algorithm>
#include <memory>

namespace {

// The paper of the current sample as a picture. The paper fits its own Weibull model; the
// run's model, parameters and presets are put back afterwards, so later entries of the run
// report the model of the analysis.
QImage PapierBild(QWidget* seite, int breite, int hoehe) {
    const TAnalyseVorgabe vorgabe = *AnalyseVorgabe;
    const TParaRech parameter = *ParaRech;
    if (seite && !seite->layout()) {
        auto* layout = new QVBoxLayout(seite);
        layout->setContentsMargins(0, 0, 0, 0);
    }
    std::unique_ptr<TWeibullFrame> ohneSeite;
    TWeibullFrame* frame = WeibullFrameAnlegen(false, false, false, seite, false);
    if (!seite) ohneSeite.reset(frame);
    QImage bild;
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
    MehrfeldZahlenEingabe.installieren([](QStringList& werte, int anzahl, const QStringList& texte,
                                          const TFeldSchalter& ganz, const TFeldSchalter& reell,
                                          const TFeldSchalter& felder) {
        return SelDialogZahlenEingabe(werte, anzahl, texte, ganz, reell, felder);
    });
    MehrfeldTextEingabe.installieren([](QStringList& werte, int anzahl, const QStringList& texte) {
        return SelDialogTextEingabe(werte, anzahl, texte);
    });
    StichprobenbearbeitungsDialogDienst.installieren(StichGrenzDialogAusfuehren);
    VersuchsplanDialogDienst.installieren(VersuchsplanDialogAusfuehren);
    EinzelwahlDienst.installieren(
        [](const QString& titel, const QStringList& eintraege, Integer vorwahl) -> Integer {
            if (!EinzelAuswahlDialog(titel, eintraege.value(vorwahl), true, eintraege)) return -1;
            return static_cast<Integer>(eintraege.indexOf(EinzelwahlText));
        });
    AuswahlFrageDienst.installieren([](const QString& frage, const QStringList& antworten,
                                       const QList<Word>& codes, Word vorwahl) {
        Word ergebnis = vorwahl;
        KritDialogAnzeigen(frage, antworten.value(0), antworten.value(1), antworten.value(2),
                           antworten.value(3), antworten.value(4), codes.value(0), codes.value(1),
                           codes.value(2), codes.value(3), codes.value(4), ergebnis,
                           static_cast<Byte>(std::min<qsizetype>(antworten.size(), 5)));
        return ergebnis;
    });
    StichAuswahlDialogDienst.installieren(StichAuswahlDialogAusfuehren);
    // The value fields of a database sample: the ticked ones are on the right of the
    // include/exclude list.
    FeldAuswahlDienst.installieren(
        [](const QString& titel, const QStringList& felder, QStringList& gewaehlt) {
            QStringList links;
            for (const QString& f : felder)
                if (!gewaehlt.contains(f)) links.append(f);
            QStringList rechts = gewaehlt;
            if (!ListenAuswahlDialog(titel, QStringLiteral("Felder"),
                                     QStringLiteral("Gewählte Felder"), links, rechts))
                return false;
            gewaehlt = rechts;
            return true;
        });
    ZensierungsfeldDienst.installieren([](const QStringList& felder) {
        if (!EinzelAuswahlDialog(QStringLiteral("Feld für Zensierungskennzeichen auswählen"),
                                 QString(), true, felder))
            return QString();
        return EinzelwahlText;
    });
    // As many value rows as the values asked for; the typed texts come back.
    MehrwertEingabeDienst.installieren(
        [](const QString& titel, const QString& spalte, QStringList& werte) {
            if (!MultiEingabeDialog(static_cast<int>(std::max<qsizetype>(werte.size(), 1)), titel,
                                    QStringLiteral("Wert"), spalte, 0))
                return false;
            werte = MultiEingabeFenster->Werte();
            delete MultiEingabeFenster.data();
            return true;
        });
    // A simulation draws from the model types of the type choice (no test distributions, no
    // best entries, no series).
    VerteilungsWahlDienst.installieren([](const QString& kontext) {
        return VerteilungstypWaehlen(kontext, false, false, true, false);
    });
    // The spare-parts planning asks its samples through the source dialog, offering the one
    // read, and reads a named sample file with the sample-file reader.
    ErneuerungsDatenquelleDialog.installieren(
        [](const QString& kontext) { return StichprobeWaehlen(kontext, 1) && StichDatenGeladen; });
    ErneuerungsStichprobeLesen.installieren([](const QString& datei) {
        Stichprobenfile = datei;
        return TextStichprobeEinlesen(false);
    });
    // The main window reads a sample through the source dialog, opened on the test series.
    HauptfensterStichprobenAnschliessen(
        [](const QString& kontext) { StichprobenWahl(kontext, 1, 0); },
        [] { StichprobeBegrenzen(); }, [] { StichprobeSpeichern(false); });
    ErsatzteilPlanungAnschliessen();
    AnalyseBerichtAnschliessen();
}

void AnalyseDialogeTrennen() {
    MehrfeldZahlenEingabe.zuruecksetzen();
    MehrfeldTextEingabe.zuruecksetzen();
    StichprobenbearbeitungsDialogDienst.zuruecksetzen();
    VersuchsplanDialogDienst.zuruecksetzen();
    EinzelwahlDienst.zuruecksetzen();
    AuswahlFrageDienst.zuruecksetzen();
    StichAuswahlDialogDienst.zuruecksetzen();
    FeldAuswahlDienst.zuruecksetzen();
    ZensierungsfeldDienst.zuruecksetzen();
    MehrwertEingabeDienst.zuruecksetzen();
    VerteilungsWahlDienst.zuruecksetzen();
    ErneuerungsDatenquelleDialog.zuruecksetzen();
    ErneuerungsStichprobeLesen.zuruecksetzen();
    ErsatzteilPlanungTrennen();
    HauptfensterStichprobenTrennen();
    AnalyseBerichtTrennen();
}
