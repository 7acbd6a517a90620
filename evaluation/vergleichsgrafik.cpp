/*
 * Builds the data of two comparison charts in the shared chart record. VergleichsGrafikDaten sets
 * several models against the empirical values of the loaded sample, while
 * VerteilungsvergleichDaten draws one curve per parameter record, with confidence bounds and a
 * target line if wanted. Both choose the curve type first, then fix the series and their legends,
 * and finally fill Data row by row, so the column order must match the legend order. Model values
 * come from ModellWert, which loads a record into global state before evaluating it. Failures are
 * reported by a false result with GrafikDatenVorhanden cleared.
 */
#include "vergleichsgrafik.h"

#include "analyseobjekte.h"
#include "auswertungsdienste.h"
#include "ergebnistexte.h"
#include "fortschritt.h"
#include "grafikzustand.h"
#include "grafrec.h"
#include "optionswerte.h"
#include "parametertexte.h"
#include "rechenstatus.h"
#include "schaetzschalter.h"
#include "stichprobeneingabe.h"
#include "stichzugriff.h"
#include "undefiniert.h"
#include "verteilungsgruppen.h"
#include "zahlentext.h"

#include <exception>
#include <optional>
#include <vector>

// The fallback answers false, and VerteilungsvergleichDaten then gives up a chart by months.
Port<bool(const QStringList&, QStringList&)> LebensdauerProJahrDienst{
    "LebensdauerProJahrDienst", PortBedarf::Programm,
    [](const QStringList&, QStringList&) { return false; }};

namespace {

// Decides which types may get confidence bounds in VerteilungsvergleichDaten.
bool VergleichModellTyp(Integer t) { return (t >= 1 && t <= 21) || IstNipaTyp(t); }

// Value of record r's model at t: a distribution-free record with its own estimate.
Extended ModellWert(Integer r, std::span<const VEPARA> reihen, Extended t) {
    // The record number r counts from 1. Its parameters are copied into global state here, and
    // callers rely on this: confidence bounds for the same record are computed directly after this
    // call.
    VerteilungsparameterUebernehmen(r, reihen);
    const Integer typ = reihen[static_cast<size_t>(r - 1)].VEIVERT;
    GrafikPunktwert = t;
    if (IstNipaTyp(typ)) {
        NipaReihenUebernehmen(r, reihen);
        return NipaFunktionswert(typ - 36, t);
    }
    // An undefined value is returned unscaled, so that WertUndefiniert still recognises it;
    // otherwise 0.25 becomes 25 in percent display.
    const Extended v = GrafikFunktionswert(AktuelleKurvenart, t);
    return !WertUndefiniert(v) && ProzentDarstellung ? v * 100 : v;
}

QString TitelY() {
    QString t = FunktionsBezeichnung(AktuelleKurvenart);
    if (ProzentDarstellung) t += QStringLiteral(" [%] ");
    return t;
}

// Shared end of both chart builders after an exception: it shows the text, sets the error status
// and marks the chart as having no data. The caller must still return false itself.
void Ausnahme(const std::exception& ex) {
    AusnahmeAnzeige(QString::fromLocal8Bit(ex.what()));
    RechenStatus = 98;
    GrafikDatenVorhanden = false;
}

} // namespace

// Only the curve types D, V and Z have an empirical counterpart here. Whether sample data are
// loaded is checked by the caller.
bool EmpirischeVergleichswerteGewuenscht() {
    const char16_t k = AktuelleKurvenart;
    return (k == u'D' || k == u'V' || k == u'Z') && EmpWeAnz;
}

QString ReihenNummerText(Integer n) {
    return u'(' + QString::number(n) + QStringLiteral(") ");
}

// Joins up to three parts: sample name, estimation options and model choice. A line break is added
// only when text already stands before it, so a missing part leaves no empty line.
void GrafikFusszeileBilden(bool mitModell, bool mitOptionen, bool mitStichprobe, bool auchSerien,
                           QString& text) {
    text.clear();
    if (StichprobeVorhanden() && mitStichprobe && !BerichtsGrafikModus)
        text = AktuelleStichprobenbezeichnungKurz();
    // For a distribution-free type the options are left out unless auchSerien asks for them.
    if (mitOptionen && !(IstNipaTyp(AnalyseVorgabe->fIVert) && !auchSerien)) {
        if (!text.isEmpty()) text += u'\n';
        if (!ParameterVorgegeben()) text += ErgebnisBezeichnung(-1, false) + QStringLiteral("; ");
        text += ErgebnisBezeichnung(-4, false);
    }
    if (mitModell) {
        if (!text.isEmpty()) text += u'\n';
        text += AktuellerModellwahlText();
    }
    // Cut before it is stored, so the caller's text and the footer in the record are the same and
    // hold at most 255 characters.
    text = text.left(255);
    if (GrafRec) GrafRec->ZeileU2 = text;
}

bool VergleichsGrafikDaten(char16_t kurvenart, bool ausfuehren, std::span<const VEPARA> reihen) {
    // Cleared at the start because the density scaling at the end reads it and must not use a
    // maximum from an earlier chart.
    NipaMaximum = UndefiniertWert;
    ProzentDarstellung = false;
    if (!ausfuehren) {
        GrafikDatenVorhanden = false;
        return false;
    }
    GrafikDatenVorhanden = true;
    AktuelleKurvenart = kurvenart;
    if (!GrafikArtWaehlen(kurvenart)) {
        GrafikDatenVorhanden = false;
        return false;
    }
    const char16_t k = AktuelleKurvenart;
    const bool mitEmp = EmpirischeVergleichswerteGewuenscht() && StichDatenGeladen;
    if (!GrafRec) GrafikObjekteAnlegen();
    TGrafRec& g = *GrafRec;
    TAnalyseVorgabe& av = *AnalyseVorgabe;
    GrafRecInit();
    g.Legends.fill(QString(34, u' '));
    g.Data.fill(0);
    g.NuA = true;
    StichprobenKopftexteBilden();
    g.Title = TextVerteilungsvergleich() + u'\n' + GrafikTexte[1] + u'\n' + GrafikTexte[2];
    g.TitleY = TitelY();
    DichteSkalierung = 0;
    GrafikStichprobenKopf();

    LinienGrafikEinstellen(0);
    const Integer punkte = std::min<Integer>(ZeiKlaZaNeu + 2, GrafPunkteAnzahl);
    g.nPts = punkte;
    g.Funk = 0;
    FunktionsLegendeSetzen();
    ObergrenzenFaktorSetzen();
    ZeichengrenzenUebertragen();
    g.XLesen = true;
    g.DatenLinear = false;
    if ((k == u'V' || k == u'Z') && mitEmp) g.Treppen[0] = true;

    // The series: the empirical values first when wanted, then one per valid record.
    std::vector<Integer> modelle;
    const Integer letzte = std::min<Integer>(ReihenHoechstzahl, static_cast<Integer>(reihen.size()));
    g.nGroup = 0;
    if (mitEmp) {
        g.Legends[0] = QStringLiteral("Empirische Werte");
        if (k == u'D') {
            g.Balken[1] = true;
            g.Linien[1] = false;
        }
        g.nGroup = 1;
    }
    // Records without a valid type are skipped, so the position in modelle differs from the record
    // number. With types 0, 3 and 5, the last two being valid, modelle holds 2 and 3; with
    // empirical values in column 0 they fill columns 1 and 2.
    for (Integer r = 1; r <= letzte && g.nGroup < GrafGruppenAnzahl - 1; ++r) {
        const Integer typ = reihen[static_cast<size_t>(r - 1)].VEIVERT;
        if (typ <= 0 || !VerteilungsTypGueltig(0, typ, false)) continue;
        modelle.push_back(r);
        g.Legends[static_cast<size_t>(g.nGroup++)] = VerteilungsTypKurztext(typ);
    }

    const Extended w = GrafikSchritt();
    EmpirRech->fKleinDif = w;
    // The class run exists only for single-value display and is stepped once per point in rising
    // order; without it the values come from sums over a sample column.
    std::optional<TKlassenLauf> lauf;
    if (mitEmp && EmpVerEinzelwert) lauf.emplace(w);
    Extended eMax = UndefiniertWert, mMax = UndefiniertWert;
    try {
        for (Integer p = 0; p < punkte; ++p) {
            if ((p + 1) * g.nGroup > GrafDatenAnzahl) break;
            const Extended x = av.fUGrZeich + p * w;
            g.DataX[static_cast<size_t>(p)] = x;
            if (AbbruchPruefen()) {
                // An abort keeps the finished points: at p = 10 the points 0 to 9 remain, and the
                // function goes on to the scaling and returns true.
                g.nPts = p;
                break;
            }
            FortschrittSchritt();
            GrafLabelSetzen(p, x);
            Integer reihe = 0;
            if (mitEmp) {
                Extended e;
                if (lauf) {
                    const THistogrammKlasse& kl = lauf->Schritt(p, x);
                    const Integer umfang = StichEin->fUmfang;
                    // For the density the value is the share of the sample that falls into the
                    // class, censored units included: 3 failures and 1 right-censored unit of 20
                    // give 0.2. An empty sample gives an undefined value instead of a division by
                    // zero.
                    e = k != u'D'   ? kl.kumMasse
                        : umfang > 0 ? Extended(kl.anzahlAusfaelle + kl.anzahlRechts +
                                                kl.anzahlLinks) / umfang
                                     : UndefiniertWert;
                } else {
                    e = StichSpalteSummeBis(k == u'D' ? 101 : 1, x);
                }
                if (!WertUndefiniert(e)) {
                    // The maximum is taken from the raw value, before complement and percent; it
                    // serves only the density scaling below.
                    if (WertUndefiniert(eMax) || e > eMax) eMax = e;
                    // For Z the share summed up to x is turned into the remainder: 0.3 becomes
                    // 0.7, and 70 in percent display.
                    if (k == u'Z') e = 1 - e;
                    if (ProzentDarstellung) e *= 100;
                }
                g.Data[static_cast<size_t>(p * g.nGroup + reihe++)] = e;
            }
            for (size_t s = 0; s < modelle.size(); ++s) {
                const Integer r = modelle[s];
                av.fIVert = reihen[static_cast<size_t>(r - 1)].VEIVERT;
                GrafBezugspunktSetzen(p, reihe, static_cast<Integer>(s) + 1,
                                      reihen[static_cast<size_t>(r - 1)].VEEW, UndefiniertWert,
                                      QStringLiteral("EW"), true);
                const Extended v = ModellWert(r, reihen, x);
                if (!WertUndefiniert(v) && (WertUndefiniert(mMax) || v > mMax)) mMax = v;
                g.Data[static_cast<size_t>(p * g.nGroup + reihe++)] = v;
            }
        }
    } catch (const std::exception& ex) {
        Ausnahme(ex);
        return false;
    }
    if (k == u'D' && mitEmp) {
        // If both maxima are known, their mean is the model height, so one tall distribution-free
        // estimate does not set the scale alone.
        if (!WertUndefiniert(NipaMaximum) && !WertUndefiniert(mMax))
            mMax = (mMax + NipaMaximum) / 2;
        if (!WertUndefiniert(mMax) && mMax > 0) {
            // The factor brings the highest empirical bar to the model height: a bar maximum of
            // 0.6 and a model height of 0.3 give 2, and all bars are halved. Without a positive
            // factor 1 is used, which leaves the bars unchanged.
            const Extended f = WertUndefiniert(eMax) ? 0 : eMax / mMax;
            DichteSkalierung = f > 0 ? f : 1;
            g.ZeileU = DichteFaktorText(DichteSkalierung);
            for (Integer p = 0; p < g.nPts; ++p) {
                // The empirical value stands in column 0 of each row, because its series was
                // entered before the models.
                Extended& e = g.Data[static_cast<size_t>(p * g.nGroup)];
                if (!WertUndefiniert(e)) e /= DichteSkalierung;
            }
        }
    } else {
        BewertungsgrenzeSetzen(true);
    }
    return true;
}

// The span is writable because a chart by months stores the yearly values in the records.
bool VerteilungsvergleichDaten(bool verschiedeneModelle, bool stichprobenvergleich,
                               char16_t kurvenart, bool mitKonfidenz, bool monatsweise,
                               Integer anzahl, Integer modellvorgabe, Extended untergrenze,
                               Extended obergrenze, bool ausfuehren, std::span<VEPARA> reihen) {
    TAnalyseVorgabe& av = *AnalyseVorgabe;
    // Limits and step width are set before ausfuehren is tested, so a call with false still
    // prepares them.
    av.fUGrZeich = untergrenze;
    av.fOGrZeich = obergrenze;
    GemerkteZeichenGrenzen = {untergrenze, obergrenze};
    ZeichenSchrittweiteSetzen();
    if (!ausfuehren) return false;
    GrafikDatenVorhanden = true;
    if (!GrafikArtWaehlen(kurvenart)) {
        GrafikDatenVorhanden = false;
        return false;
    }
    const char16_t k = AktuelleKurvenart;
    const Integer letzte = std::min<Integer>(ReihenHoechstzahl, static_cast<Integer>(reihen.size()));
    // Keeps the loops over the names and answers within the records passed.
    anzahl = std::min(anzahl, letzte);

    if (monatsweise) {
        QStringList namen, werte;
        for (Integer r = 1; r <= anzahl; ++r)
            namen.append(reihen[static_cast<size_t>(r - 1)].KNam);
        if (!LebensdauerProJahrDienst(namen, werte)) {
            GrafikDatenVorhanden = false;
            return false;
        }
        for (Integer r = 1; r <= anzahl && r <= werte.size(); ++r) {
            // An unreadable answer leaves the record's earlier value in place, as does an answer
            // list that is too short.
            const Extended v = TextInZahl(werte[r - 1]);
            if (!WertUndefiniert(v)) reihen[static_cast<size_t>(r - 1)].kmprojahr = v;
        }
    }

    if (!GrafRec) GrafikObjekteAnlegen();
    TGrafRec& g = *GrafRec;
    GrafRecInit();
    GrafRecDatenInit();
    g.Funk = 0;
    if (stichprobenvergleich) {
        g.Title = TextStichprobenvergleich() +
                  (verschiedeneModelle ? QStringLiteral("Verschiedene Modellvorgaben")
                                       : AktuellerModellwahlText());
    } else {
        StichprobenKopftexteBilden();
        g.Title = QStringLiteral("Verteilungsvergleich\n") + GrafikTexte[1] + u'\n' + GrafikTexte[2];
    }
    GrafikTitelZusatz();
    if (monatsweise)
        g.TitleX = QStringLiteral("Einsatzmonate");
    else
        LDMerkmalGrafik(g.TitleX);
    g.TitleY = TitelY();
    FunktionsLegendeSetzen();
    DichteSkalierung = 0;
    ObergrenzenFaktorSetzen();
    if (monatsweise && !AusgabegrenzenMonateDienst(ObergrenzenFaktor)) {
        GrafikDatenVorhanden = false;
        return false;
    }
    // Read after the month port has run, so that limits it may have set in the preset count for
    // the axis.
    const Extended unten = av.fUGrZeich, oben = av.fOGrZeich;
    ZeichengrenzenUebertragen();
    RechenStatus = 0;
    const Integer punkte = std::min<Integer>(ZeiKlaZaNeu + 2, GrafPunkteAnzahl);
    g.nPts = punkte;
    if (!stichprobenvergleich) {
        QString text;
        GrafikFusszeileBilden(GrafikMitModell, GrafikMitOptionen, true, false, text);
    }

    // One series per record with a model, two more for its bounds where it has them.
    struct TPlan {
        // Here r is the record number from 1 and reihe its first column in a data row; with
        // konfidenz set, the next two columns hold the lower and upper bound.
        Integer r, reihe;
        bool konfidenz;
    };
    std::vector<TPlan> plan;
    g.nGroup = 0;
    const Integer grenze = GrafGruppenAnzahl - 1;
    for (Integer r = 1; r <= letzte && g.nGroup < grenze; ++r) {
        const VEPARA& v = reihen[static_cast<size_t>(r - 1)];
        if (v.VEIVERT <= 0) continue;
        QString legende = stichprobenvergleich ? ReihenNummerText(r) + v.KQuelle : v.KTitel;
        if (modellvorgabe == 0 || verschiedeneModelle)
            legende += u' ' + VerteilungsTypKurztext(v.VEIVERT);
        // Bounds are planned only if all three columns fit: with a limit of 10 and 8 columns
        // taken, 8 + 3 exceeds it and the record gets its model curve alone.
        const bool konfidenz = mitKonfidenz && VergleichModellTyp(v.VEIVERT) && g.nGroup + 3 <= grenze;
        plan.push_back({r, g.nGroup, konfidenz});
        g.Legends[static_cast<size_t>(g.nGroup++)] = legende;
        if (konfidenz) {
            g.Legends[static_cast<size_t>(g.nGroup++)] = legende + QStringLiteral(" UKG");
            g.Legends[static_cast<size_t>(g.nGroup++)] = legende + QStringLiteral(" OKG");
        }
    }
    // The target line takes the last column, after all records, and is dropped when no column is
    // free.
    const bool mitSoll = k == u'A' && SollAusfallrateAn && g.nGroup < grenze;
    if (mitSoll) g.Legends[static_cast<size_t>(g.nGroup++)] = QStringLiteral("Sollwert");

    try {
        // One interval fewer than points, so the uncapped series ends exactly at the upper limit:
        // with ZeiKlaZaNeu = 9 and limits 0 to 100, 11 points lie 10 apart.
        const Extended schritt = (oben - unten) / (ZeiKlaZaNeu + 1);
        for (Integer p = 0; p < punkte; ++p) {
            if ((p + 1) * g.nGroup > GrafDatenAnzahl) break;
            const Extended x = unten + p * schritt;
            g.DataX[static_cast<size_t>(p)] = x;
            GrafLabelSetzen(p, x);
            Integer reihe = 0;
            // The columns are filled in the order of the plan, so reihe meets pl.reihe at the
            // start of each record.
            for (const TPlan& pl : plan) {
                const VEPARA& v = reihen[static_cast<size_t>(pl.r - 1)];
                GrafBezugspunktSetzen(p, pl.reihe, pl.r, v.VEEW, UndefiniertWert,
                                      QStringLiteral("EW"), true);
                // The axis keeps months while the model is evaluated at the usage reached by then:
                // 24000 per year at month 6 gives 12000.
                const Extended t = monatsweise ? v.kmprojahr / 12 * x : x;
                g.Data[static_cast<size_t>(p * g.nGroup + reihe++)] = ModellWert(pl.r, reihen, t);
                if (pl.konfidenz) {
                    av.fVpSch = 0;
                    // Must follow ModellWert, which has just loaded this record's parameters.
                    g.Data[static_cast<size_t>(p * g.nGroup + reihe++)] =
                        KonfidenzFunktionswert(1, k, t);
                    g.Data[static_cast<size_t>(p * g.nGroup + reihe++)] =
                        KonfidenzFunktionswert(2, k, t);
                }
            }
            if (mitSoll) g.Data[static_cast<size_t>(p * g.nGroup + reihe++)] = SollAusfallrate;
        }
    } catch (const std::exception& ex) {
        Ausnahme(ex);
        return false;
    }
    if (!stichprobenvergleich) BewertungsgrenzeSetzen(true);
    return true;
}
