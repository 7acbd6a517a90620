/*
 * Turns a frame's series records into one chart record by loading each record in turn into the
 * global presets and sampling its curve on a shared time grid. The small setters write the kind
 * letter, percent switch and parameters as global state, and the caption, quantile and value
 * routines are called without them as arguments. That makes the order binding: kind first, then
 * parameters, then scaling, then evaluation. The chart routine works through the series one after
 * another into one flat value array, and a renewal question takes a second path through spare-part
 * planning. After a run the presets hold the last series loaded, not the caller's values.
 */
#include "reihengrafik.h"

#include "analyseobjekte.h"
#include "auswertungsdienste.h"
#include "erneuerungsgrafik.h"
#include "ersatzteilplanung.h"
#include "funktion.h"
#include "grafikzustand.h"
#include "grafrec.h"
#include "kennwerte.h"
#include "modellvorgaben.h"
#include "optionswerte.h"
#include "parameterbereiche.h"
#include "parametertexte.h"
#include "rechenstatus.h"
#include "undefiniert.h"
#include "verteilungsgruppen.h"
#include "zahlentext.h"

#include <cmath>
#include <exception>

namespace {
// Record numbers count from 1 and the span from 0. There is no range check here, so callers test i
// first.
const VEPARA& Reihe(Integer i, std::span<const VEPARA> reihen) {
    return reihen[static_cast<size_t>(i - 1)];
}
} // namespace

// A number outside 1..size returns before any write, so the presets of the previous series stay in
// force.
void VerteilungsparameterUebernehmen(Integer i, std::span<const VEPARA> reihen) {
    if (i < 1 || i > static_cast<Integer>(reihen.size())) return;
    const VEPARA& r = Reihe(i, reihen);
    TParaRech& p = *ParaRech;
    AnalyseVorgabe->fIVert = r.VEIVERT;
    p.fPar1 = r.VEP1;
    p.fPar2 = r.VEP2;
    // The undefined marker is replaced by 0 so that it cannot enter a formula as a number.
    p.fPar3 = WertUndefiniert(r.VEP3) ? 0 : r.VEP3;
    p.fUPar1 = r.UPar1;
    p.fOPar1 = r.OPar1;
    p.fUPar2 = r.UPar2;
    p.fOPar2 = r.OPar2;
    AnalyseVorgabe->fFrageSch = r.VerFrageSch;
    // A renewal question switches the Weibull-Bayes estimate off even if the record asks for it.
    WeiBayesSetzen(r.VerFrageSch < 1 && r.VWeiBayesAnalyse);
}

void NipaReihenUebernehmen(Integer i, std::span<const VEPARA> reihen) {
    if (i < 1 || i > static_cast<Integer>(reihen.size())) return;
    const VEPARA& r = Reihe(i, reihen);
    TNipaRech& n = *NipaRech;
    n.fUGrNop = r.VEUgrNop;
    n.fOGrNop = r.VEOgrNop;
    n.fUNop = r.VEUNop;
    n.fONop = r.VEONop;
    // Series types 1..4 become distribution types 37..40 in the presets.
    AnalyseVorgabe->fIVert = r.VEIVertNop + 36;
    NipaVerteilKoeff = r.VEVerKoffNeu;
    NipaDichteKoeff = r.VEReiKoffNeu;
    n.fReiLang = r.VEReiLang;
    n.fVerSch = r.VEVerSch;
}

// A record number out of range, or artAusReihe false, keeps the current kind, but percent mode is
// still worked out again from it.
void ReihenGrafikArtSetzen(Integer i, std::span<const VEPARA> reihen, bool artAusReihe) {
    if (artAusReihe && i >= 1 && i <= static_cast<Integer>(reihen.size()))
        AktuelleKurvenart = Reihe(i, reihen).VGrafTyp;
    ProzentDarstellung = Ve_in_pro && (AktuelleKurvenart == u'V' || AktuelleKurvenart == u'Z');
}

// Reads the current kind and percent mode, so ReihenGrafikArtSetzen has to run first for the same
// record. A number out of range is captioned like a plain distribution.
QString ReihenFunktionsName(Integer i, std::span<const VEPARA> reihen) {
    const Integer frage =
        i >= 1 && i <= static_cast<Integer>(reihen.size()) ? Reihe(i, reihen).VerFrageSch : 0;
    if (frage < 1) {
        QString t = FunktionsBezeichnung(AktuelleKurvenart);
        if (ProzentDarstellung) t += QStringLiteral(" [%] ");
        return t;
    }
    return ErneuerungsFunktionsName(frage, AktuelleKurvenart, ErneuerungsKurvenWahl.rekurrenz,
                                    ErneuerungsKurvenWahl.verfuegbarkeit);
}

void TextEindeutigAnhaengen(QString& liste, const QString& text) {
    // Whole entries are compared, not substrings: "F" is still appended to a list holding "F(t)".
    // An empty text on an empty list counts as already present.
    if (liste.split(u'|').contains(text)) return;
    if (!liste.isEmpty()) liste += u'|';
    liste += text;
}

bool VerteilungsGrafikDatenInput(bool mitKennwerten, bool zweiteAchse, bool ppm,
                                 std::span<const VEPARA> reihen, char16_t kurvenart,
                                 Integer anzahl) {
    if (!GrafRec) GrafikObjekteAnlegen();
    TGrafRec& g = *GrafRec;
    TAnalyseVorgabe& av = *AnalyseVorgabe;
    // Clipping to the span's size keeps the unchecked Reihe calls below in range.
    anzahl = std::min<Integer>(anzahl, static_cast<Integer>(reihen.size()));
    GrafRecInit();
    SchrittText = QStringLiteral("VerteilungsGrafikDatenInput 1");
    AktuelleKurvenart = kurvenart;
    ProzentDarstellung = Ve_in_pro && (kurvenart == u'V' || kurvenart == u'Z');
    g.Linien[1] = true;
    g.Balken[1] = false;
    g.DatenLinear = true;
    if (zweiteAchse)
        for (Integer i = 1; i <= anzahl && i <= GrafGruppenAnzahl; ++i)
            g.RechteGrafAchsen[static_cast<size_t>(i - 1)] = Reihe(i, reihen).VRechteAchse;
    for (QString& t : g.Labels)
        t.clear();
    g.Legends.fill(QString(34, u' '));
    g.Data.fill(0);
    g.NuA = true;
    g.Title.clear();
    g.TitleY.clear();
    QString merkmal;
    LDMerkmalGrafik(merkmal);
    g.TitleX = merkmal;

    // Captions depend on the current kind, so each record's kind is set before its name is asked
    // for. Series with equal captions share one entry on their axis.
    if (zweiteAchse) {
        QString links, rechts;
        for (Integer i = 1; i <= anzahl; ++i) {
            ReihenGrafikArtSetzen(i, reihen, true);
            TextEindeutigAnhaengen(Reihe(i, reihen).VRechteAchse ? rechts : links,
                                   ReihenFunktionsName(i, reihen));
        }
        g.TitleY = links;
        g.TitleYRechts = rechts;
        // The caption loop leaves the last record's kind behind; the axis setup that follows needs
        // the chart's own kind again.
        AktuelleKurvenart = kurvenart;
        ProzentDarstellung = Ve_in_pro && (kurvenart == u'V' || kurvenart == u'Z');
    } else if (anzahl >= 1) {
        g.TitleY = ReihenFunktionsName(1, reihen);
    }

    const Integer punkte = std::min<Integer>(ZeiKlaZaNeu + 2, GrafPunkteAnzahl);
    LinienGrafikEinstellen(0);
    // Provisional counts for the setup calls below. Both are counted up afresh in the series loop.
    g.nPts = punkte;
    g.nGroup = 1;
    YAchsenMaximumSetzen();
    g.Funk = 0;
    FunktionsLegendeSetzen();
    ZeichengrenzenUebertragen();
    g.XLesen = true;
    SchrittText = QStringLiteral("VerteilungsGrafikDatenInput 2");

    // The renewal table is built once, before the series, and a failure ends the chart before a
    // value is written.
    if (ppm) {
        AktuelleKurvenart = u'V';
        g.TitleY = QStringLiteral("ppm-Rate");
        TFunktion h;
        Integer fehler = 0;
        if (!PpmErneuerungsTabelle(h, fehler)) return false;
    }

    RechenStatus = 0;
    SchrittText = QStringLiteral("VerteilungsGrafikDatenInput 3");
    g.nGroup = 0;
    Integer index = 0;
    // Stays undefined if no series is drawn, and the closing hint then reports that.
    Extended letzter = UndefiniertWert;
    const Extended untenChart = av.fUGrZeich, obenChart = av.fOGrZeich;
    try {
        for (Integer i = 1; i <= anzahl; ++i) {
            // Series after series: one that would not fit whole is not begun.
            if (g.nGroup >= GrafGruppenAnzahl - 1 || index + punkte > GrafDatenAnzahl) break;
            g.nPts = 0;
            ++g.nGroup;
            const VEPARA& r = Reihe(i, reihen);
            ReihenGrafikArtSetzen(i, reihen, zweiteAchse);
            VerteilungsparameterUebernehmen(i, reihen);
            const Extended sf = r.VE_Stauchfaktor;

            QString legende = r.VerFrageSch > 0 ? QStringLiteral("F: ") : QString();
            QString parameter;
            ParameterText(parameter);
            legende += VerteilungsTypKurztext(r.VEIVERT) + u' ' + parameter;
            if (r.VerFrageSch > 0)
                legende += QStringLiteral(" T=") + VariantZahlKurz(static_cast<double>(r.VEMinuzeit)) +
                           QStringLiteral(" E(Y) =") + VariantZahlKurz(static_cast<double>(r.VERepdauer));
            // A factor of 1 needs no scaling, and 0 is left out because of the division. The
            // legend text was taken beforehand, so it shows the unscaled parameters with SF beside
            // them: SF 2 scales by 0.5.
            if (std::fabs(sf - 1) > 1e-14L && sf != 0) {
                legende += QStringLiteral("  SF = ") + VariantZahlKurz(static_cast<double>(sf));
                ParameterSkalieren(1 / sf);
            }
            if (zweiteAchse) legende += u' ' + ReihenFunktionsName(i, reihen);
            g.Legends[static_cast<size_t>(g.nGroup - 1)] = legende;
            g.Title = anzahl == 1 ? legende : QStringLiteral("Parametervorgabe");
            GrafikTitelZusatz();

            std::array<Extended, 3> q{};
            // The options are per cent, so 10 asks for the quantile at 0.1. This comes after the
            // scaling, which puts the marks on the same time axis as the curve.
            const std::array<Integer, 3> qw{QW1, QW2, QW3};
            for (size_t j = 0; j < 3; ++j)
                q[j] = AktuellesQuantil(qw[j] / 100.0L);
            ParKennwerte();
            const Extended ew = ErwartungswertAktuell();
            if (r.VerFrageSch > 0) {
                const bool ok = ErsatzteilPlanung(true, true, false, 1, 0, r.VerFrageSch,
                                                  r.VERepdauer, r.VEMinuzeit) == 1;
                // The planning may move the drawing limits; every series keeps the chart's grid.
                av.fUGrZeich = untenChart;
                av.fOGrZeich = obenChart;
                if (!ok) return false;
            }
            // Taken after the limits are restored, so that all series share the abscissas stored
            // once from the first one.
            const Extended schritt = GrafikSchritt();
            for (Integer p = 0; p < punkte; ++p) {
                const Extended x = av.fUGrZeich + p * schritt;
                GrafLabelSetzen(p, x);
                ++g.nPts;
                if (i == 1) g.DataX[static_cast<size_t>(p)] = x;
                // Carries the time into ErneuerungsGrafikwert and the function value back out, so
                // it is set anew for each point.
                GrafikPunktwert = x;
                Extended v;
                if (r.VerFrageSch < 1) {
                    v = GrafikFunktionswert(AktuelleKurvenart, x);
                } else {
                    ErneuerungsGrafikwert();
                    v = WertUndefiniert(GrafikPunktwert) ? UndefiniertWert : GrafikPunktwert;
                }
                // The undefined marker must not be scaled, or it would no longer be recognised.
                // Otherwise 0.00002 becomes 20 for question 5 in ppm mode, and 0.25 becomes 25 in
                // percent mode; ppm mode excludes the percent factor.
                if (!WertUndefiniert(v)) {
                    if (r.VerFrageSch == 5 && ppm)
                        v *= 1e6L;
                    else if (!ppm && ProzentDarstellung)
                        v *= 100;
                }
                // Values lie series after series: with 102 points each, the second series begins
                // at index 102.
                g.Data[static_cast<size_t>(index)] = v;
                letzter = v;
                if (mitKennwerten) {
                    // Four marks per series: the first uses numbers 1 to 4, the second 5 to 8,
                    // with the mean last.
                    const Integer basis = 4 * (i - 1);
                    for (Integer j = 0; j < 3; ++j)
                        GrafBezugspunktSetzen(p, g.nGroup - 1, basis + j + 1, q[j], v,
                                              QString::number(qw[j]) + QStringLiteral("%-Q"),
                                              j == 2);
                    GrafBezugspunktSetzen(p, g.nGroup - 1, basis + 4, ew, v, QStringLiteral("EW"),
                                          true);
                }
                ++index;
            }
        }
    } catch (const std::exception& ex) {
        AusnahmeAnzeige(QString::fromLocal8Bit(ex.what()));
        RechenStatus = 98;
        GrafikDatenVorhanden = false;
        return false;
    }
    // Reports the last value written and the point count of the last series, since nPts restarts
    // with each one.
    GrafikHinweisText = QStringLiteral("Endwert: ") + ZahlFormatieren(letzter) + u' ' +
                        QString::number(g.nPts);
    GrafikDatenVorhanden = true;
    return true;
}
