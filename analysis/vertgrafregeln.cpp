/*
 * Turns the inputs of the graphics tab into a list of curves and passes that list to the chart
 * record. GrafikKurveBerechnen leads: it takes the inputs over and appends an entry to
 * TKurvenliste, or loads the last entry back, then evaluates the parameters, assigns the axes and
 * calls VerteilungsGrafikDatenInput. Type, parameters and limits travel between these steps in the
 * shared AnalyseVorgabe, ParaRech and StichEin, so the order of the steps matters. EmpirischeKurve
 * works on the drawing limits left there and needs them set beforehand.
 */
#include "vertgrafregeln.h"

#include "analyseobjekte.h"
#include "ergebnistexte.h"
#include "exponentialweibayes.h"
#include "grafikzustand.h"
#include "modellvorgaben.h"
#include "optionswerte.h"
#include "parameterbereiche.h"
#include "parametertexte.h"
#include "parametervorgabe.h"
#include "rechenstatus.h"
#include "schaetzschalter.h"
#include "stringtabelle.h"
#include "undefiniert.h"
#include "verteilungsgruppen.h"
#include "zahlentext.h"

#include <cmath>

// Numbers 22 to 26 have no list place: index 20 gives 21, index 21 gives 27.
// ListenIndexAusVerteilung is the inverse, so a changed range must be changed in both.
Integer VerteilungAusListenIndex(int index)
{
    if (index >= 0 && index <= 20)
        return index + 1;
    if (index >= 21 && index <= 24)
        return index + 6;
    return 0;
}

int ListenIndexAusVerteilung(Integer verteilung)
{
    if (verteilung >= 1 && verteilung <= 21)
        return int(verteilung - 1);
    if (verteilung >= 27 && verteilung <= 30)
        return int(verteilung - 6);
    return -1;
}

QStringList VerteilungsListenNamen()
{
    QStringList namen;
    for (int i = 0; i <= 24; ++i) {
        const QString n = VerteilungsTypKurztext(VerteilungAusListenIndex(i));
        // A type without a short text is skipped, so row and list index agree only while all 25
        // numbers have one.
        if (!n.isEmpty())
            namen << n;
    }
    return namen;
}

QStringList GrafikAusgabeArten()
{
    return {StringTabellenText("Verteilung"),      StringTabellenText("Dichte"),
            StringTabellenText("Ausfallrate"),     StringTabellenText("Zuverl.Funktion"),
            StringTabellenText("ppm-Rate"),        StringTabellenText("Erneuer.-Fkt."),
            StringTabellenText("Erneuer.-Dichte")};
}

char16_t GrafikAusgabeArt(int ausgabe)
{
    // 'V' and 'D' occur twice: outputs 4 and 6 share the kinds of 0 and 1, and FrageschGrafik
    // separates them with 5 against -1.
    static const char16_t arten[] = {u'V', u'D', u'A', u'Z', u'V', u'F', u'D'};
    return ausgabe >= 0 && ausgabe <= 6 ? arten[ausgabe] : u'V';
}

Integer FrageschGrafik(int ausgabe) { return ausgabe < 4 ? -1 : 5; }

void TKurvenliste::Reset()
{
    // Entry 0 stays unused, so the array needs at least 22 places for 21 curves.
    for (int i = 1; i <= GrafikKurvenHoechstzahl; ++i)
        VELISTE[size_t(i)] = VEPARA{};
    GrafReihen = 0;
}

bool ZweiteAchseNutzen(bool zweiAchsen, char16_t art, const TKurvenliste& liste)
{
    if (!zweiAchsen)
        return false;
    if (art == u'D' || art == u'A')
        return true;
    // Both conditions read the list, so the curve in question must already be counted in
    // GrafReihen. A ppm curve is stored as 'V' and counts as well.
    if (art == u'F' && liste.GrafReihen >= 2)
        for (int i = 1; i <= liste.GrafReihen; ++i)
            if (liste.VELISTE[size_t(i)].VGrafTyp == u'V')
                return true;
    return false;
}

void AchsenZuordnen(TKurvenliste& liste, bool zweiAchsen, bool ppm)
{
    // A lone curve keeps the axis it got when it was added.
    if (liste.GrafReihen <= 1 || ppm)
        return;
    bool links = false, rechts = false;
    for (int i = 1; i <= liste.GrafReihen; ++i) {
        VEPARA& r = liste.VELISTE[size_t(i)];
        r.VRechteAchse = ZweiteAchseNutzen(zweiAchsen, r.VGrafTyp, liste);
        (r.VRechteAchse ? rechts : links) = true;
    }
    // 'V' with 'D' gives left and right and stays so; 'D' with 'A' would put both on the right and
    // leave the left axis empty, so both go back to the left.
    if (!(links && rechts && zweiAchsen))
        for (int i = 1; i <= liste.GrafReihen; ++i)
            liste.VELISTE[size_t(i)].VRechteAchse = false;
}

QString GrafikEingabenUebernehmen(const TGrafikEingaben& e)
{
    TAnalyseVorgabe& av = *AnalyseVorgabe;
    // The shared objects are written before the checks, so rejected inputs remain in them.
    av.fIVert = e.verteilung;
    ParaRech->fPar1 = TextInZahl(e.p1);
    ParaRech->fPar2 = TextInZahl(e.p2);
    ParaRech->fPar3 = e.p3Sichtbar ? TextInZahl(e.p3) : 0;
    const Extended unten = TextInZahl(e.unten), oben = TextInZahl(e.oben);
    // Type 19 has its own interval from p3 and ogr, and p3 counts here even when p3Sichtbar is
    // false. For the other types the drawing limits double as sample limits.
    if (e.verteilung == 19) {
        StichEin->fUGrSchaetz = TextInZahl(e.p3);
        ParaRech->fPar3 = StichEin->fUGrSchaetz;
        StichEin->fUGr = StichEin->fUGrSchaetz;
        StichEin->fOGrSchaetz = TextInZahl(e.ogr);
        StichEin->fOGr = StichEin->fOGrSchaetz;
    } else {
        StichEin->fUGr = unten;
        StichEin->fOGr = oben;
    }
    av.fUGrZeich = unten;
    av.fOGrZeich = oben;
    QStringList fehler;
    // Equal limits are refused too; the step width is set only for a valid range.
    if (WertUndefiniert(unten) || WertUndefiniert(oben) || !(unten < oben))
        fehler << QStringLiteral("Ungültige Ausgabegrenzen");
    else
        ZeichenSchrittweiteSetzen();
    // ParameterVorgabenPruefen takes no parameters from here but works on the shared state, and is
    // reached only when all three values are defined.
    if (WertUndefiniert(ParaRech->fPar1) || WertUndefiniert(ParaRech->fPar2) || WertUndefiniert(ParaRech->fPar3)
        || !ParameterVorgabenPruefen(false))
        fehler << QStringLiteral("Ungültige Verteilungsparameter");
    return fehler.join(u'|');
}

bool StressfaktorLesen(QString& text, Extended& faktor)
{
    // Only an unreadable text falls back to 1; a readable 0 or -2 stays in `faktor` and gives
    // false.
    faktor = TextInZahl(text);
    if (WertUndefiniert(faktor)) {
        text = QStringLiteral("1");
        faktor = 1;
    }
    return faktor > 0;
}

namespace {

// Restores the settings a curve computation changes for itself.
class TKurvenKlammer {
public:
    TKurvenKlammer() : p3Sch_(AnalyseVorgabe->fP3Sch), weiBayes_(WeiBayesSchalter) {}
    // Runs on the early returns of GrafikKurveBerechnen too, so none of them has to restore
    // anything.
    ~TKurvenKlammer()
    {
        AnalyseVorgabe->fP3Sch = p3Sch_;
        WeiBayesSetzen(weiBayes_);
    }
    // A copy would restore the settings a second time at its own end.
    TKurvenKlammer(const TKurvenKlammer&) = delete;
    TKurvenKlammer& operator=(const TKurvenKlammer&) = delete;

private:
    Integer p3Sch_;
    bool weiBayes_;
};

QString GrafRegelZahl(Extended x) { return VariantZahlKurz(QVariant(double(x))); }

} // namespace

TKurvenErgebnis GrafikKurveBerechnen(TKurvenliste& liste, const TGrafikEingaben& e, bool neueReihe, bool weiBayes)
{
    TKurvenErgebnis erg;
    if (e.verteilung <= 0) {
        erg.fehler = StringTabellenText("Es wurde noch kein Verteilungstyp ausgewählt !");
        return erg;
    }
    TKurvenKlammer klammer;
    AnalyseVorgabe->fP3Sch = 2;
    char16_t art = GrafikAusgabeArt(e.ausgabe);
    Extended stauch = 1;

    // The curve to draw: the last one again, or a new one from the inputs.
    if (!neueReihe && liste.GrafReihen > 0) {
        // Parameters, type, factor and kind come from the stored entry; the edited parameters and
        // limits are not read, so the drawing limits last taken over still apply.
        const VEPARA& r = liste.VELISTE[size_t(liste.GrafReihen)];
        ParaRech->fPar1 = r.VEP1;
        ParaRech->fPar2 = r.VEP2;
        ParaRech->fPar3 = r.VEP3;
        AnalyseVorgabe->fIVert = r.VEIVERT;
        stauch = r.VE_Stauchfaktor;
        art = r.VGrafTyp;
        WeiBayesSetzen(r.VWeiBayesAnalyse);
        AnalyseVorgabe->fFrageSch = FrageschGrafik(e.ausgabe);
    } else {
        // Beyond 20 curves the list starts again.
        if (liste.GrafReihen > GrafikKurvenHoechstzahl - 1)
            liste.Reset();
        LDMerkmalGrafikSetzen(e.einheit, false);
        // A copy, so a text corrected to "1" does not reach the caller's inputs.
        QString stress = e.stress;
        if (!StressfaktorLesen(stress, stauch)) {
            erg.fehler = StringTabellenText("Ungültiger Stressfaktor ! (SF muss > 0 sein)");
            return erg;
        }
        erg.eingabeFehler = GrafikEingabenUebernehmen(e);
        if (!erg.eingabeFehler.isEmpty())
            return erg;
        // fPar1 is kept as given and the estimate from the sample replaces fPar2. A message or an
        // undefined estimate ends the call before an entry is added.
        if (weiBayes && StichprobeVorhanden()) {
            WeiBayesSetzen(true);
            QString meldung;
            const Extended eta = WeibullBayesSchaetzung(meldung, ParaRech->fPar1);
            if (!meldung.isEmpty() || WertUndefiniert(eta)) {
                erg.fehler = meldung.isEmpty() ? QStringLiteral("WeiBayes-Schätzung nicht möglich") : meldung;
                return erg;
            }
            ParaRech->fPar2 = eta;
            ParaRech->fPar3 = 0;
        }
        // Counted up first because entries start at 1 and ZweiteAchseNutzen below must find this
        // curve, with its kind already set, in the list.
        VEPARA& r = liste.VELISTE[size_t(++liste.GrafReihen)];
        r = VEPARA{};
        r.VEP1 = ParaRech->fPar1;
        r.VEP2 = ParaRech->fPar2;
        r.VEP3 = ParaRech->fPar3;
        r.VEIVERT = AnalyseVorgabe->fIVert;
        r.VE_Stauchfaktor = stauch;
        r.VGrafTyp = art;
        r.VRechteAchse = ZweiteAchseNutzen(e.zweiAchsen, art, liste);
        r.VerFrageSch = FrageschGrafik(e.ausgabe);
        // Kept so that a redraw sets the same switch; it reuses the stored VEP2 instead of
        // estimating again.
        r.VWeiBayesAnalyse = weiBayes && StichprobeVorhanden();
        r.VEMinuzeit = WertUndefiniert(TextInZahl(e.nutzung)) ? 0 : TextInZahl(e.nutzung);
        r.VERepdauer = WertUndefiniert(TextInZahl(e.ih)) ? 0 : TextInZahl(e.ih);
    }
    RechenStatus = 0;
    if (!ParameterVorgabenPruefen(false)) {
        RechenStatus = 97;
        erg.eingabeFehler = QStringLiteral("Ungültige Verteilungsparameter");
        return erg;
    }
    TQuantilTabelle quantile{};
    // A failure here sets neither message text; the caller sees it by `gezeichnet` being false and
    // by RechenStatus 97.
    if (!ParameterVorgabeAuswerten(false, quantile, false)) {
        RechenStatus = 97;
        return erg;
    }
    // The stress line: the parameters on the time axis divided by the factor.
    if (std::fabs(double(stauch - 1)) > 1e-14) {
        // ParameterSkalieren changes ParaRech itself. Factor 2 scales by 0.5, so 1000 on the time
        // axis is shown as 500; afterwards the unscaled values return, since the list entry
        // carries the factor separately.
        const Extended p1 = ParaRech->fPar1, p2 = ParaRech->fPar2, p3 = ParaRech->fPar3;
        erg.stressZeile = QStringLiteral(" SF = ") + GrafRegelZahl(stauch);
        if (ParameterSkalieren(1 / stauch)) {
            QString text;
            ParameterText(text);
            erg.stressZeile += StringTabellenText(" Parameter gestresst: ") + text;
        }
        ParaRech->fPar1 = p1;
        ParaRech->fPar2 = p2;
        ParaRech->fPar3 = p3;
    }
    const bool ppm = e.ausgabe == 4;
    AchsenZuordnen(liste, e.zweiAchsen, ppm);
    if (e.ausgabe >= 4) {
        AnalyseVorgabe->fFrageSch = 5;
        // Replaces the stored kind for this call only: the ppm rate is kept in the list as 'V' but
        // requested as 'P'.
        art = e.ausgabe == 4 ? u'P' : e.ausgabe == 5 ? u'F' : u'D';
    } else {
        AnalyseVorgabe->fFrageSch = -1;
        QString genau;
        ParameterTextGenau(genau);
        erg.modellTitel = VerteilungsTypText(AnalyseVorgabe->fIVert) + u' ' + genau;
        if (std::fabs(double(stauch - 1)) > 1e-14)
            erg.modellTitel += QStringLiteral(" SF:") + GrafRegelZahl(stauch);
        GrafikTexte[3] = erg.modellTitel;
    }
    // These two presets exist once per call, so the values of the last curve are the ones set.
    AnalyseVorgabe->fMiNuZeit = liste.VELISTE[size_t(liste.GrafReihen)].VEMinuzeit;
    AnalyseVorgabe->fRepDauer = liste.VELISTE[size_t(liste.GrafReihen)].VERepdauer;
    // Changes from counting at 1 to counting at 0: element 0 of the span is curve 1, and
    // GrafReihen tells how many are filled.
    erg.gezeichnet = VerteilungsGrafikDatenInput(e.kennwerte, e.zweiAchsen, ppm,
                                                 std::span<const VEPARA>(liste.VELISTE.data() + 1, liste.VELISTE.size() - 1),
                                                 art, liste.GrafReihen);
    return erg;
}

bool EmpirischeKurve(int art, std::vector<double>& x, std::vector<double>& y)
{
    // Emptied before the check, so a false result leaves no points of an earlier call.
    x.clear();
    y.clear();
    const TAnalyseVorgabe& av = *AnalyseVorgabe;
    if (!StichprobeVorhanden() || !(av.fUGrZeich < av.fOGrZeich))
        return false;
    const int n = int(ZeiKlaZaNeu) + 2;
    // Both limits are points, so there is one step fewer than points: ZeiKlaZaNeu 9 gives 11
    // points and, from 0 to 100, a step of 10.
    const Extended schritt = (av.fOGrZeich - av.fUGrZeich) / (n - 1);
    EmpirRech->fZeiBrei = schritt;
    TKlassenLauf lauf(schritt);
    for (int i = 0; i < n; ++i) {
        const Extended xi = av.fUGrZeich + i * schritt;
        const THistogrammKlasse& k = lauf.Schritt(i, xi);
        Extended wert = 0;
        switch (art) {
        case 0:
            wert = k.kumMasse;
            break;
        case 1:
            // Mass per width: 0.2 in a class of width 10 is a density of 0.02.
            wert = k.klassenMasse / schritt;
            break;
        case 2:
            wert = k.klassenRate;
            break;
        default:
            wert = 1 - k.kumMasse;
            break;
        }
        if ((art == 0 || art == 3) && Ve_in_pro)
            wert *= 100;
        x.push_back(double(xi));
        // An undefined value becomes 0 so that x and y keep the same length.
        y.push_back(WertUndefiniert(wert) ? 0.0 : double(wert));
    }
    return true;
}
