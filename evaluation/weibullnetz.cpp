/*
 * Evaluates the current sample for the Weibull paper and records evaluations in a comparison list.
 * The paper evaluation chooses a model, optionally replaces its parameters by the WeiBayes
 * estimate, and derives quantiles and bounds from the shared result objects. The list functions
 * copy whatever those objects hold at the moment of the call, so an entry has to be filled before
 * the next evaluation overwrites them. The common limits of the list live in globals that are only
 * widened between two clearings.
 */
#include "weibullnetz.h"
#include "bestesverteilung.h"
#include "modellauswertung.h"

#include "analyseobjekte.h"
#include "auswertungsdienste.h"
#include "empirisch.h"
#include "exponentialweibayes.h"
#include "kennwerte.h"
#include "modellvorgaben.h"
#include "nachrichten.h"
#include "optionswerte.h"
#include "parameterbereiche.h"
#include "rechenstatus.h"
#include "schaetzschalter.h"
#include "stichprobeneingabe.h"
#include "stichvorgaben.h"
#include "verteilungstypen.h"

FunktionsKurvenRecord KonfidenzRecord{};
bool PlotRecordGueltig = false;
Integer WeibullNetzModell = 0;
Extended VergleichsUntergrenze = UndefiniertWert;
Extended VergleichsObergrenze = UndefiniertWert;
TVerteilungsVorgabe VerteilungsVorgabe;

void WeibullNetzInitialisieren() {
    KonfidenzRecord.fill(0);
    PlotRecordGueltig = false;
    WeibullNetzModell = 0;
    VergleichsUntergrenze = VergleichsObergrenze = UndefiniertWert;
    VerteilungsVorgabe = {};
}

namespace {

bool IstReihenModell(Integer modell) {
    return IstReihentyp(modell);
}

// Slot 0 exists in the list but is not used. For a number outside 1 to 100 the callers return
// without touching the list or the common limits.
bool GueltigerEintrag(Integer n) {
    return n >= 1 && n <= 100;
}

} // namespace

bool WeibullNetzAuswertung(bool mitGrenzen, Integer modell, Integer& gezeigtesModell,
                           TWeibullNetzErgebnis& ergebnis, Integer gruppe) {
    TAnalyseVorgabe& a = *AnalyseVorgabe;
    const TStichEin& s = *StichEin;
    // Cleared before any work, so each early return leaves the record marked as invalid.
    PlotRecordGueltig = false;
    ergebnis = {};
    a.fFrageSch = 0;
    a.fUGrZeich = s.fUGr;
    a.fOGrZeich = s.fOGr;
    // The old status has to go first, since the checks below would otherwise judge this evaluation
    // by an earlier failure.
    StatusZuruecksetzen();

    StichprobeAuswertbar(VerteilungstypHinweis(modell));
    EmpKonfNachModus();
    WegAufruf(AuswertungsWeg.besteVerteilung, BesteVerteilungBestimmen, gruppe, modell);
    // Runs after the model choice because it overwrites the parameters found there. They are
    // replaced only if the status still permits it, and the third parameter becomes 0.
    if (WeiBayesSchalter) {
        QString meldung;
        WeibullBayesSchaetzung(meldung, WeiBayesVorgabe.form);
        if (RechenStatusZulaessig()) {
            ParaRech->fPar1 = WeiBayesVorgabe.form;
            ParaRech->fPar2 = WeiBayesVorgabe.skala;
            ParaRech->fPar3 = 0;
        }
    }
    // Set before the status check, so the caller learns the model even when the result is false.
    gezeigtesModell = a.fIVert;
    if (!RechenStatusZulaessig() || !StichprobeVorhanden()) return false;

    const auto& p = WeibullNetzWahrscheinlichkeiten;
    if (IstReihenModell(a.fIVert)) {
        for (Integer i = 1; i <= 100; ++i) {
            // Point 1 lies at the lower sample limit and point 100 at 99 class widths above it. F
            // goes to entries 601 to 700, the density to 701 to 800.
            const Extended t = s.fUGr + (i - 1) * s.fKlaBr;
            KonfidenzRecord[static_cast<size_t>(600 + i)] = Funktionswert(u'V', a.fIVert, t);
            KonfidenzRecord[static_cast<size_t>(700 + i)] = Funktionswert(u'D', a.fIVert, t);
        }
        for (size_t k = 1; k < p.size(); ++k) {
            ergebnis.quantil[k] = AktuellesQuantil(p[k]);
            // A series model gets quantiles without bounds; undefined keeps them apart from a
            // bound of 0, and the bound characters stay at their zero start value.
            ergebnis.untereGrenze[k] = ergebnis.obereGrenze[k] = UndefiniertWert;
        }
    } else {
        // The bounds are computed only when wanted and when the parameters were not given by the
        // user. A failure is not fatal: the first lower bound becomes undefined, the quantiles are
        // still formed, and the window title reports it only for a call with model 0.
        if (mitGrenzen && !ParameterVorgegeben() &&
            !WegAufruf(AuswertungsWeg.vertrauensgrenzen, ModellVertrauensgrenzen, s.fOGrSchaetz,
                       s.fUGrSchaetz)) {
            ParaRech->fUPar1 = UndefiniertWert;
            if (modell == 0)
                FensterTitelMelden(QStringLiteral("Parakonf: Fehler bei ") +
                                   VerteilungsTypKurztext(a.fIVert));
        }
        for (size_t k = 1; k < p.size(); ++k)
            ergebnis.grenzMarke[k] =
                QuantilMitVertrauensgrenzen(KonfidenzRecord, mitGrenzen, ergebnis.quantil[k], p[k],
                                            ergebnis.untereGrenze[k], ergebnis.obereGrenze[k]);
    }
    PlotRecordGueltig = true;
    WeibullNetzModell = gezeigtesModell;
    return true;
}

void VergleichslisteLeeren(TVergleichsliste& liste) {
    liste.fill(TVergleichsEintrag{});
    // The limits must be reset with the list, because entering only widens them and old samples
    // would otherwise keep stretching the range.
    VergleichsUntergrenze = VergleichsObergrenze = UndefiniertWert;
}

void VergleichslisteKopf(TVergleichsliste& liste, Integer n, const QString& bezeichnung) {
    if (!GueltigerEintrag(n)) return;
    TVergleichsEintrag& e = liste[static_cast<size_t>(n)];
    e.stichprobe = KanalText(AktStichKopf.KNam);
    e.kommentar = KanalText(AktStichKopf.Komm);
    e.einheit = KanalText(AktStichKopf.Dimension);
    const bool eigene = !bezeichnung.isEmpty() && bezeichnung != AktuelleStichprobenbezeichnung();
    e.bezeichnung = KanalText(eigene ? bezeichnung : e.stichprobe);
}

void VergleichslisteEintragen(bool mitName, Integer n, TVergleichsliste& liste) {
    if (!GueltigerEintrag(n)) return;
    TVergleichsEintrag& e = liste[static_cast<size_t>(n)];
    // Also wipes the names written by VergleichslisteKopf, so for the same n that function has to
    // be called after this one. It then replaces the label set here as well.
    e = {};
    const TStichEin& s = *StichEin;
    // Done before the status check, so a failed evaluation widens the common range too. Samples of
    // 10 to 500 and 5 to 300 together give 5 to 500.
    if (WertUndefiniert(VergleichsUntergrenze) || VergleichsUntergrenze > s.fUGr)
        VergleichsUntergrenze = s.fUGr;
    if (WertUndefiniert(VergleichsObergrenze) || VergleichsObergrenze < s.fOGr)
        VergleichsObergrenze = s.fOGr;

    const Integer modell = AnalyseVorgabe->fIVert;
    e.modell = modell;
    // The entry's own start value is 0, which could pass for a result; undefined marks what the
    // early returns below leave unfilled.
    for (Extended* feld : {&e.par1,
                           &e.par2,
                           &e.par3,
                           &e.par1Unten,
                           &e.par1Oben,
                           &e.par2Unten,
                           &e.par2Oben,
                           &e.uGr,
                           &e.oGr,
                           &e.uGrSchaetz,
                           &e.oGrSchaetz,
                           &e.erwartungswert,
                           &e.quantil[0],
                           &e.quantil[1],
                           &e.quantil[2],
                           &e.standardabweichung,
                           &e.variationskoeffizient,
                           &e.modalwert,
                           &e.anpassungsniveau,
                           &e.uGrReihe,
                           &e.oGrReihe})
        *feld = UndefiniertWert;
    const QString kurz = VerteilungsTypKurztext(modell);
    e.bezeichnung = KanalText(mitName ? KanalText(AktStichKopf.KNam) + "|" + kurz : kurz);
    if (!RechenStatusZulaessig()) {
        e.urteil = KanalText(" (" + EmpirFehlerText(RechenStatus) + ")");
        return;
    }
    e.uGr = s.fUGr;
    e.oGr = s.fOGr;
    e.uGrSchaetz = s.fUGrSchaetz;
    e.oGrSchaetz = s.fOGrSchaetz;
    const std::array<Integer, 3> prozente{QW1, QW2, QW3};
    for (size_t i = 0; i < prozente.size(); ++i)
        e.quantil[i] = AktuellesQuantil(prozente[i] / 100.0L);

    if (IstReihenModell(modell)) {
        const TNipaRech& r = *NipaRech;
        e.uGrReihe = r.fUGrNop;
        e.oGrReihe = r.fOGrNop;
        for (size_t i = 0; i < 4; ++i) {
            // The result arrays count from 1, the entry from 0: fUNop[1] to fUNop[4] become
            // uNop[0] to uNop[3].
            e.uNop[i] = r.fUNop[i + 1];
            e.oNop[i] = r.fONop[i + 1];
            e.reihenLaengen[i] = r.fReiLang[i + 1];
        }
        e.reihenTyp = modell - 36;
        e.reihenKoeffizienten = r.fReiKoff;
        e.reihenKoeffizienten2 = ReihenKoeffizienten2;
        e.reihenArt = r.fVerSch;
        e.erwartungswert = r.fNopEW;
        e.standardabweichung = r.fNopStandAb;
        e.variationskoeffizient = r.fNopVariaKoeff;
        // Series models leave before the goodness-of-fit test, so their verdict stays empty and
        // `angenommen` false.
        return;
    }
    // Parameters the model does not use are cleared in the results themselves.
    bool p1 = false, p2 = false, p3 = false;
    ParameterBelegung(p1, p2, p3);
    TParaRech& pr = *ParaRech;
    // This changes the shared results, not just the entry, so later readers see the cleared values
    // too. An unused third parameter becomes 0, the other two become undefined.
    if (!p1) pr.fPar1 = UndefiniertWert;
    if (!p2) pr.fPar2 = UndefiniertWert;
    if (!p3) pr.fPar3 = 0;
    e.par1 = pr.fPar1;
    e.par2 = pr.fPar2;
    e.par3 = pr.fPar3;
    if (IstParametrischerTyp(modell)) {
        e.par1Unten = pr.fUPar1;
        e.par1Oben = pr.fOPar1;
        e.par2Unten = pr.fUPar2;
        e.par2Oben = pr.fOPar2;
        e.erwartungswert = pr.fEW;
        e.standardabweichung = pr.fStandAb;
        e.anpassungsniveau = pr.fSicherErg;
        e.variationskoeffizient = pr.fVariaKoeff;
        e.modalwert = pr.fModal;
    } else {
        // Takes back the quantiles entered above; they are kept for series and parametric models
        // only.
        e.quantil.fill(UndefiniertWert);
    }
    e.angenommen = WegAufruf(AuswertungsWeg.anpassungstest, AnpassungstestAngenommen);
    e.urteil = e.angenommen ? QStringLiteral(" angenommen") : QStringLiteral(" abgelehnt");
}

bool ModellVertrauensgrenzen(Extended oben, Extended unten) {
    const Integer vorher = RechenStatus;
    // The order of the limits turns round here: this function receives the upper one first, the
    // bound routine the lower one. The earlier status is restored on failure so that the
    // evaluation can go on to its quantiles.
    AktuelleVertrauensgrenzen(KonfidenzRecord, unten, oben);
    if (RechenStatusZulaessig()) return true;
    RechenStatus = vorher;
    return false;
}
