/*
 * Derives axis limits, steps and label masks from the series of a chart model and writes them back
 * into its bottom, left and right axes. Most paths take the extremes of the active series, round
 * them and pass them to one common setter, which also switches on the clipping of points. A
 * separate path for the left axis compares requested limits with the range now shown and fixes
 * only the ends that need it. The limits can also travel as texts, prefilled from the chart and
 * parsed back before anything is changed.
 */
#include "achsenanpassung.h"

#include "achsenregeln.h"
#include "grafrec.h"
#include "optionswerte.h"
#include "protokoll.h"
#include "undefiniert.h"
#include "zahlentext.h"
#include "zahlformat.h"

#include <cmath>

namespace {

bool Definiert(double x) {
    return !AchsenWertUngueltig(x);
}

// The match is case-sensitive and includes the trailing space. Series found here do not count
// towards the axis extremes.
bool IstParetoReihe(const TGrafikReihe& r) {
    return r.Titel.contains(QStringLiteral("Pareto "));
}

// Value labels as the chart would compute them for the bottom axis.
bool UntenZeigtWerte(const TGrafikAchse& unten) {
    if (unten.Kategorien) return false;
    return unten.LabelStil == TLabelStil::Auto || unten.LabelStil == TLabelStil::Wert ||
           unten.LabelStil == TLabelStil::Marke;
}

// A step of 0 or less means that it is computed from the limits. The mask is formed last because
// it depends on the final step.
void AchseSetzen(TGrafikAchse& achse, double min, double max, double schritt) {
    AchseAutomatisch(achse, false);
    achse.Max = max;
    achse.Min = min;
    achse.Schritt = schritt > 0 ? schritt : AchsenSchritt(max, min);
    achse.Maske = AchsenFormat(true, min, max, achse.Schritt);
}

} // namespace

// Only the maximum decides; the mask chosen before stays if no exponent is needed.
void ExponentFormat(TGrafikAchse& achse, double /*min*/, double max) {
    if (!ExponentNoetig(max)) return;
    achse.Maske = QStringLiteral("0.000E+00");
}

// For art 1 the smallest value, otherwise the largest, over the active series of one side without
// the Pareto series. If no series yields a span, both kinds return the stored Max of that axis.
// Magnitudes up to 1e-40 become exactly 0, so that later comparisons with 0 hold.
double Achsenextrem(const TGrafikModell& chart, int art, bool rechts) {
    bool gefunden = false;
    double wert = 0;
    for (const TGrafikReihe& r : chart.Reihen) {
        if (!r.Aktiv || r.RechteAchse != rechts || IstParetoReihe(r)) continue;
        double lo = 0, hi = 0;
        if (!ReihenSpanne(r, lo, hi)) continue;
        const double v = art == 1 ? lo : hi;
        if (!gefunden || (art == 1 ? v < wert : v > wert)) wert = v;
        gefunden = true;
    }
    if (!gefunden) wert = (rechts ? chart.Rechts : chart.Links).Max;
    return std::fabs(wert) <= 1e-40 ? 0 : wert;
}

double AchsenMaximum(const TGrafikModell& chart) {
    return Achsenextrem(chart, 2, false);
}

// Inactive series count here too, unlike in RechteAchseEinblenden.
bool RechteAchseBenutzt(const TGrafikModell& chart) {
    for (const TGrafikReihe& r : chart.Reihen)
        if (r.RechteAchse) return true;
    return chart.Rechts.Sichtbar;
}

// Only ever shows the axis; it does not hide one that has lost its series.
void RechteAchseEinblenden(TGrafikModell& chart) {
    for (const TGrafikReihe& r : chart.Reihen)
        if (r.Aktiv && r.RechteAchse) chart.Rechts.Sichtbar = true;
}

void RechteAchseAnpassen(TGrafikModell& chart) {
    if (!chart.Rechts.Sichtbar) return;
    double min = 0, max = Achsenextrem(chart, 2, true);
    // Maxima up to 1 stay unrounded: 0.8 gives the range 0 to 0.8.
    if (max > 1) AchsenIntervallRunden(min, max);
    AchsenBereichSetzen(chart, false, true, AchseOhneWert, AchseOhneWert, min, max, -1, -1);
}

void AchsenNachReihenAnpassen(TGrafikModell& chart) {
    RechteAchseEinblenden(chart);
    RechteAchseAnpassen(chart);
}

TGrafikAchse& AchseNachSeite(TGrafikModell& chart, bool rechts) {
    return rechts ? chart.Rechts : chart.Links;
}

// Each direction is set only if both limits are defined and min is below max; otherwise that axis
// keeps its limits. Passing AchseOhneWert for both x limits therefore leaves the bottom axis
// alone, since equal values fail the comparison. With pruefen, an active combined chart gets no
// new limits, but its right axis may already have been shown.
bool AchsenBereichSetzen(TGrafikModell& chart, bool pruefen, bool rechts, double xMin,
                         double xMax, double yMin, double yMax, double xSchritt,
                         double ySchritt) {
    RechteAchseEinblenden(chart);
    if (pruefen && KombiGrafikAktiv()) return true;
    if (Definiert(xMin) && Definiert(xMax) && xMin < xMax) {
        chart.PunkteKappen = true;
        AchseAutomatisch(chart.Unten, false);
        // A bottom axis with categories or other labels is not given numeric limits.
        if (UntenZeigtWerte(chart.Unten)) AchseSetzen(chart.Unten, xMin, xMax, xSchritt);
    }
    if (Definiert(yMin) && Definiert(yMax) && yMin < yMax) {
        chart.PunkteKappen = true;
        AchseSetzen(AchseNachSeite(chart, rechts), yMin, yMax, ySchritt);
    }
    return true;
}

void YGrenzenAnpassenChartAllgemein(TGrafikModell& chart, bool abNull) {
    const QString name = QStringLiteral("YGrenzenAnpassenChartAllgemein");
    if (chart.Reihen.empty()) {
        DiagnoseText = name;
        return;
    }
    for (const bool rechts : {false, true}) {
        if (rechts && !RechteAchseBenutzt(chart)) continue;
        double min = Achsenextrem(chart, 1, rechts), max = Achsenextrem(chart, 2, rechts);
        if (abNull && min >= 0) min = 0;
        // A maximum of exactly 1 skips the rounding, so an axis from 0 to 1 keeps its end.
        if (max != 1) {
            AchsenGrenzeRunden(max);
            if (min < 0) {
                // The rounding is applied to the magnitude, then the sign is restored.
                double betrag = -min;
                min = -AchsenGrenzeRunden(betrag);
            }
            AchsenIntervallRunden(min, max);
        }
        double schritt = AchseNachSeite(chart, rechts).Schritt;
        // LinResolution is the wanted number of steps: max 50 with 10 gives 5. Without it the old
        // step stays unless it exceeds the maximum; an old step of 80 with max 50 becomes 5. A
        // result of 0 or less makes AchseSetzen compute its own.
        if (LinResolution > 0)
            schritt = max / LinResolution;
        else if (schritt > max)
            schritt = max / 10;
        if (max > 1) AchsenGrenzeRunden(schritt);
        AchsenBereichSetzen(chart, false, rechts, AchseOhneWert, AchseOhneWert, min, max, -1,
                            schritt);
    }
    DiagnoseText = name;
}

void YAchseAbNullAnpassen(TGrafikModell& chart) {
    YGrenzenAnpassenChartAllgemein(chart, true);
}

void YAchseAnpassenOhneNull(TGrafikModell& chart) {
    YGrenzenAnpassenChartAllgemein(chart, false);
}

void YAchseGrenzenSetzen(TGrafikModell& chart, bool pruefen, double min, double max) {
    // GrafRec may be null, so it is tested before the selection of right axes is asked for.
    if (pruefen && ((GrafRec && RechteAchsenGewaehlt()) || chart.Rechts.Sichtbar ||
                    KombiGrafikAktiv()))
        return;
    if (!Definiert(min) || !Definiert(max)) return;
    if (!(max > min) || (std::fabs(min) <= 1e-40 && std::fabs(max) <= 1e-40)) return;
    AchsenGrenzeRunden(max);
    // Rounding can bring max down to min or below. The range is then opened by a tenth on both
    // sides, 50 and 50 becoming 45 to 55, while a min of 0 stays. Min must be computed first, as
    // the next line changes max.
    if (max < min || WerteGleich(max, min)) {
        if (min != 0) min = max - 0.1 * max;
        max = max + 0.1 * max;
    }
    chart.PunkteKappen = true;
    TGrafikAchse& links = chart.Links;
    double jetztMin = 0, jetztMax = 0;
    // The range now shown must be read before the flags and limits below change it.
    AchsenBereich(chart, links, jetztMin, jetztMax);
    // A maximum that already fits leaves the upper end automatic; the shown value replaces it for
    // the step and mask.
    if (max <= jetztMax) {
        links.Automatisch = links.AutoMax = true;
        max = jetztMax;
    } else {
        links.Automatisch = links.AutoMax = false;
        links.Max = max;
    }
    // A minimum of 0 is fixed even if the axis already reaches lower. This branch also takes back
    // an Automatisch set by the maximum above.
    if (min < jetztMin || min == 0) {
        links.AutoMin = false;
        links.Automatisch = false;
        links.Min = min;
    } else {
        links.AutoMin = true;
        min = jetztMin;
    }
    links.Schritt = AchsenSchritt(max, min);
    links.Maske = AchsenFormat(true, min, max, links.Schritt);
    ExponentFormat(links, min, max);
}

// Recognised by the chart title, by the title of the second of exactly two series, or by both
// colours PRC1 and PRC2 occurring among the points of the first series.
bool ParetoGrafik(const TGrafikModell& chart) {
    if (chart.Reihen.empty()) return false;
    if (IstParetoText(chart.Titel.Zeilen.join(u' '))) return true;
    if (chart.Reihen.size() == 2 && IstParetoText(chart.Reihen[1].Titel)) return true;
    bool farbe1 = false, farbe2 = false;
    for (const TGrafikPunkt& p : chart.Reihen[0].Punkte) {
        farbe1 = farbe1 || p.Farbe == static_cast<TFarbe>(PRC1);
        farbe2 = farbe2 || p.Farbe == static_cast<TFarbe>(PRC2);
    }
    return farbe1 && farbe2;
}

TGrafGrenzenTexte GrafGrenzenVorbelegen(const TGrafikModell& chart) {
    TGrafGrenzenTexte t;
    double min = 0, max = 0;
    t.MitX = UntenZeigtWerte(chart.Unten);
    if (t.MitX) {
        AchsenBereich(chart, chart.Unten, min, max);
        t.XMin = GleitTextAllgemein(min);
        t.XMax = GleitTextAllgemein(max);
        t.XSchritt = GleitTextAllgemein(chart.Unten.Schritt);
    } else {
        // Without numeric labels the x texts are only placeholders, for example 0 to 8 for a
        // maximum of 7; GrafGrenzenAnwenden does not read them when MitX is false.
        AchsenBereich(chart, chart.Unten, min, max);
        t.XMin = QStringLiteral("0");
        t.XMax = GleitTextAllgemein(max + 1);
        t.XSchritt = QStringLiteral("1");
    }
    AchsenBereich(chart, chart.Links, min, max);
    t.YMin = GleitTextAllgemein(min);
    t.YMax = GleitTextAllgemein(max);
    t.YSchritt = GleitTextAllgemein(chart.Links.Schritt);
    return t;
}

// All texts are parsed before the chart is touched, so a bad one leaves it unchanged and is quoted
// in fehler.
bool GrafGrenzenAnwenden(TGrafikModell& chart, const TGrafGrenzenTexte& texte, QString& fehler) {
    // Order is min, max, step for x, then for y. Without x the loop starts at 3 and the x limits
    // stay AchseOhneWert.
    double werte[6] = {AchseOhneWert, AchseOhneWert, 0, 0, 0, 0};
    const QString* quellen[6] = {&texte.XMin,  &texte.XMax,  &texte.XSchritt,
                                 &texte.YMin, &texte.YMax, &texte.YSchritt};
    for (int i = texte.MitX ? 0 : 3; i < 6; ++i) {
        Extended w = 0;
        if (!TextInGleit(quellen[i]->trimmed(), w)) {
            fehler = QStringLiteral("'%1' ist kein gültiger Gleitkommawert").arg(*quellen[i]);
            return false;
        }
        werte[i] = static_cast<double>(w);
    }
    fehler.clear();
    return AchsenBereichSetzen(chart, false, false, werte[0], werte[1], werte[3], werte[4],
                               werte[2], werte[5]);
}
