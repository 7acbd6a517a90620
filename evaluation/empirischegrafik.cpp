/*
 * Fills the global chart record with an empirical chart of the current sample.
 * `EmpirischeGrafikDaten` resets the record, settles kind, limits and titles, sets the legends and
 * then picks one of three data builders: by classes, by drawing steps or for the sample
 * composition. The legends fix the number of series, which in turn fixes the layout of the data
 * array, so they must come before the data. Several global switches, such as `ProzentDarstellung`
 * and `KonfidenzAnzeige`, carry decisions from the preparation to the builders.
 */
#include "empirischegrafik.h"

#include "analyseobjekte.h"
#include "dynmatrix.h"
#include "empirisch.h"
#include "ergebnistexte.h"
#include "grafikzustand.h"
#include "grafrec.h"
#include "kennwertberechnung.h"
#include "optionswerte.h"
#include "parametertexte.h"
#include "runden.h"
#include "schaetzschalter.h"
#include "stichprobeneingabe.h"
#include "stichzugriff.h"
#include "undefiniert.h"
#include "verteilungsgruppen.h"

#include <QStringView>
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace {

// Value 3 of `fZe` counts as right- and left-censored at once, so both predicates hold.
bool Rechts() { return AnalyseVorgabe->fZe == 1 || AnalyseVorgabe->fZe == 3; }
bool Links() { return AnalyseVorgabe->fZe == 2 || AnalyseVorgabe->fZe == 3; }
Integer Stichprobenwerte() { return StichEin->fNa + StichEin->fNr + StichEin->fNl; }

// Kind, limits and titles; false when the kind dialog was cancelled.
bool EmpirischeGrafikVorbereiten(char16_t& k, bool konfidenzErlaubt) {
    TGrafRec& g = *GrafRec;
    TAnalyseVorgabe& av = *AnalyseVorgabe;
    QString merkmal;
    LDMerkmalGrafik(merkmal);
    g.TitleX = merkmal;
    ObergrenzenFaktor = 1;
    // These kinds come ready from the caller and use the remembered limits. Any other letter, R
    // included, opens the preset dialog, whose answer replaces the kind.
    if (QStringView(u"ABDEOSUW").contains(QChar(k))) {
        av.fUGrZeich = GemerkteZeichenGrenzen[0];
        av.fOGrZeich = ObergrenzenFaktor * GemerkteZeichenGrenzen[1];
        // Remembered limits that form no range give no grid: the sample's range serves.
        if (!(av.fUGrZeich < av.fOGrZeich)) {
            av.fUGrZeich = StichEin->fUGr;
            av.fOGrZeich = StichEin->fOGr;
        }
    } else {
        k = GrafikVorgabeDialogAusfuehren(1, false);
        // The dialog may return R but not W; a letter outside this set ends the preparation, and
        // the caller then clears `GrafikDatenVorhanden`.
        if (!QStringView(u"SEUODBAR").contains(QChar(k))) return false;
    }
    AktuelleKurvenart = k;
    ZeichengrenzenUebertragen();
    // Percent applies to E, U and W only. It must be settled before the axis titles here and
    // before the marks and values later, which all read it.
    ProzentDarstellung = Ve_in_pro && (k == u'E' || k == u'U' || k == u'W');
    if (k == u'E' || k == u'U') {
        EmpWerteAnzeige = u'N';
        KonfidenzSchalterSetzen(konfidenzErlaubt);
        KonfidenzAnzeige = KonFiAnz ? u'J' : u'N';
    } else {
        KonfidenzAnzeige = u'N';
    }
    // Builds the head texts that the title on the next line is put together from.
    StichprobenKopftexteBilden();
    g.Title = GrafikTexte[1] + QStringLiteral("; ") + GrafikTexte[2];
    const QString prozent = ProzentDarstellung ? QStringLiteral(" [%] ") : QString();
    bool balken = false;
    switch (k) {
    case u'S': g.TitleY = QStringLiteral("Summenhäufigkeit"); break;
    case u'E': g.TitleY = QStringLiteral("Emp.Verteilung") + prozent; break;
    case u'U': g.TitleY = QStringLiteral("Emp.Zuverl.-Fkt.") + prozent; break;
    case u'O':
        // Kind O turns every series into bars. E, U and W keep the styles the record already has,
        // and the remaining kinds switch only entry 1 between line and bar below.
        g.TitleY = QStringLiteral("Häufigkeiten");
        g.Linien.fill(false);
        g.Balken.fill(true);
        break;
    // B shares the title of D, and R that of A; the flag is all that tells bars from lines.
    case u'B': balken = true; [[fallthrough]];
    case u'D': g.TitleY = QStringLiteral("Emp.Dichte"); break;
    case u'R': balken = true; [[fallthrough]];
    case u'A': g.TitleY = QStringLiteral("Emp.Ausfallrate"); break;
    case u'W':
        g.TitleY = QStringLiteral("Stichproben-Zusammensetzung") +
                   (ProzentDarstellung ? prozent : QStringLiteral(" [Anzahl]"));
        break;
    default: break;
    }
    if (k != u'O' && k != u'E' && k != u'U' && k != u'W') {
        g.Linien[1] = !balken;
        g.Balken[1] = balken;
    }
    return true;
}

// Each legend raises `nGroup`, so the number of legends is the number of series. The data builders
// must write their series in the same order, or a curve gets the wrong name.
void LegendenSetzen(char16_t k, bool mitWeibullZweiPunkt) {
    TGrafRec& g = *GrafRec;
    g.nGroup = 0;
    auto neu = [&g](const QString& t) { g.Legends[g.nGroup++] = t; };
    const QString unten = QStringLiteral("Untere Konfidenzfunktion");
    const QString oben = QStringLiteral("Obere  Konfidenzfunktion");
    switch (k) {
    case u'E':
    case u'U':
        neu(QStringLiteral("Emp.Verteilung"));
        if (KonfidenzAnzeige == u'J') {
            // For U the values are shown as 1 - F, which swaps the bounds: a lower bound of 0.2
            // becomes an upper one of 0.8. The data keep their order, so the names change places
            // instead.
            neu(k == u'E' ? unten : oben);
            neu(k == u'E' ? oben : unten);
        }
        if (mitWeibullZweiPunkt) {
            QString parameter;
            ParameterText(parameter);
            neu(QStringLiteral("Weibull 2-Punktschätzung ") + parameter);
        }
        break;
    case u'S': neu(QStringLiteral("Summenhäufigkeit")); break;
    case u'O':
    case u'W':
        neu(QStringLiteral("Unzens.Werte"));
        if (Rechts()) neu(QStringLiteral("Rechtszensierte Werte:"));
        if (Links()) neu(QStringLiteral("Linkszensierte Werte:"));
        break;
    default: neu(QStringLiteral("Emp.Verteilung")); break;
    }
}

// Mean and standard quantiles of the sample that are exact, with their mark heights.
struct TEmpirMarken {
    Extended ew = UndefiniertWert;
    std::array<Extended, 3> q{UndefiniertWert, UndefiniertWert, UndefiniertWert};
    std::array<Extended, 3> hoehe{UndefiniertWert, UndefiniertWert, UndefiniertWert};
    std::array<Integer, 3> qw{};

    // The exactness marks in `EmpirRech` are read right after the call they belong to. Only a
    // blank lets the value through; otherwise the entry stays undefined and `Setzen` leaves it
    // out. Heights exist for E and U only: a 10 % quantile sits at 0.1 or 10 for E and at 0.9 or
    // 90 for U.
    explicit TEmpirMarken(char16_t k) {
        qw = {QW1, QW2, QW3};
        const Extended m = EmpirErwartungswert();
        if (EmpirRech->fGroeM == u' ') ew = m;
        for (size_t j = 0; j < 3; ++j) {
            const Extended p = qw[j] / 100.0L;
            const Extended v = EmpirQuantil(p);
            if (EmpirRech->fGroeQ == u' ') q[j] = v;
            if (k == u'E') hoehe[j] = ProzentDarstellung ? qw[j] : p;
            if (k == u'U') hoehe[j] = ProzentDarstellung ? 100 - qw[j] : 1 - p;
        }
    }
    // Marks at point p, numbered in the order in which they are present.
    void Setzen(Integer p) const {
        // The number rises only for marks that are set, so a missing quantile leaves no gap:
        // without the first one, EW is 1 and the second quantile 2.
        Integer platz = 0;
        if (!WertUndefiniert(ew))
            GrafBezugspunktSetzen(p, 0, ++platz, ew, UndefiniertWert, QStringLiteral("EW"), true);
        for (Integer j = 0; j < 3; ++j)
            if (!WertUndefiniert(q[j]))
                GrafBezugspunktSetzen(p, 0, ++platz, q[j], hoehe[j],
                                      QString::number(qw[j]) + QStringLiteral("%-Q"), j == 2);
    }
};

// Writes the values of point p in the point-major layout, inside the record.
void Wert(Integer p, Integer reihe, Extended v) {
    // With three series, series 1 of point 2 goes to index 2 * 3 + 1 = 7. An index outside the
    // array is dropped.
    const Integer i = p * GrafRec->nGroup + reihe;
    if (i >= 0 && i < GrafDatenAnzahl) GrafRec->Data[i] = v;
}

Extended Umkehr(char16_t k, Extended v) {
    // The undefined marker must pass unchanged, as complement or scaling would turn it into an
    // ordinary number. For defined values the complement comes before the percent: 0.25 becomes
    // 0.75 and then 75 for U.
    if (WertUndefiniert(v)) return v;
    if (k == u'U') v = 1 - v;
    return ProzentDarstellung ? v * 100 : v;
}

// Points on the grid; the first point starts the class walk one class below.
bool EmpirischeKlassenDaten(char16_t k, bool mitWeibullZweiPunkt) {
    TGrafRec& g = *GrafRec;
    const TAnalyseVorgabe& av = *AnalyseVorgabe;
    g.nPts = 0;
    const TEmpirMarken marken(k);
    // n intervals need n + 1 points, both limits included. If `ZeiKlaZaNeu` is 9 and the limits
    // are 0 and 500, the width is 50 and the points run 0, 50 .. 500.
    const Integer n = ZeiKlaZaNeu + 1;
    const Extended w = n > 0 ? (av.fOGrZeich - av.fUGrZeich) / n : 0;
    TKlassenLauf lauf(w);
    for (Integer i = 0; i <= n && i < GrafPunkteAnzahl; ++i) {
        // Stops before a point whose series would not all fit, so `nPts` counts complete points
        // only.
        if ((i + 1) * g.nGroup > GrafDatenAnzahl) break;
        ++g.nPts;
        const Extended x = av.fUGrZeich + i * w;
        GrafLabelSetzen(i, x);
        g.DataX[i] = x;
        marken.Setzen(i);
        // The walk carries state from point to point, so it is stepped exactly once per point and
        // in rising order.
        const THistogrammKlasse& kl = lauf.Schritt(i, x);
        Integer r = 0;
        switch (k) {
        case u'A':
        case u'R': Wert(i, r++, kl.klassenRate); break;
        case u'B':
        case u'D': Wert(i, r++, kl.klassenMasse); break;
        // The cumulated share times the sample size gives the cumulated count.
        case u'S': Wert(i, r++, kl.kumMasse * Stichprobenwerte()); break;
        case u'E':
        case u'U':
            Wert(i, r++, Umkehr(k, kl.kumMasse));
            if (KonfidenzAnzeige == u'J') {
                Wert(i, r++, Umkehr(k, kl.wert5));
                Wert(i, r++, Umkehr(k, kl.wert6));
            }
            if (mitWeibullZweiPunkt) Wert(i, r++, Umkehr(k, GrafikFunktionswert(u'V', x)));
            break;
        case u'O':
            Wert(i, r++, kl.anzahlAusfaelle);
            if (Rechts()) Wert(i, r++, kl.anzahlRechts);
            if (Links()) Wert(i, r++, kl.anzahlLinks);
            break;
        default: break;
        }
    }
    g.Funk = 0;
    return g.nPts > 0;
}

// E, S and U by the column sums, stepped by the drawing step one step beyond the upper limit.
bool EmpirischeRasterDaten(char16_t k, bool mitWeibullZweiPunkt) {
    TGrafRec& g = *GrafRec;
    const TAnalyseVorgabe& av = *AnalyseVorgabe;
    const TEmpirMarken marken(k);
    const Extended s = GrafikSchritt();
    g.nPts = 0;
    for (Integer j = 0; j < GrafPunkteAnzahl; ++j) {
        const Extended x = av.fUGrZeich + j * s;
        // A step that is not positive ends the loop after the first point, as x would never pass
        // the limit. With limits 0 and 500 and step 50 the last point is 550, provided the record
        // has room.
        if (x > av.fOGrZeich + s || (j > 0 && !(s > 0))) break;
        if ((j + 1) * g.nGroup > GrafDatenAnzahl) break;
        ++g.nPts;
        GrafLabelSetzen(j, x);
        g.DataX[j] = x;
        marken.Setzen(j);
        const Extended e = StichSpalteSummeBis(1, x);
        Integer r = 0;
        if (k == u'S') {
            // S has a single series, and an undefined sum is kept undefined instead of being
            // multiplied.
            Wert(j, r++, WertUndefiniert(e) ? e : e * Stichprobenwerte());
            continue;
        }
        Wert(j, r++, Umkehr(k, e));
        if (KonfidenzAnzeige == u'J') {
            Wert(j, r++, Umkehr(k, StichSpalteSummeBis(201, x)));
            Wert(j, r++, Umkehr(k, StichSpalteSummeBis(301, x)));
        }
        if (mitWeibullZweiPunkt) Wert(j, r++, Umkehr(k, GrafikFunktionswert(u'V', x)));
    }
    g.Funk = 0;
    return true;
}

// Cumulative share of failures, right- and left-censored values over at most 500 classes.
void StichprobenZusammensetzungDaten() {
    TGrafRec& g = *GrafRec;
    const TStichEin& se = *StichEin;
    const Integer gesamt = Stichprobenwerte();
    const std::array<Integer, 3> anzahl{se.fNa, se.fNr, se.fNl};
    const std::array<bool, 3> vorhanden{true, Rechts(), Links()};
    const Integer m = std::max({se.fNa, se.fNr, se.fNl});
    // No more classes than the largest of the three counts: 120 failures and 40 right-censored
    // values give 120 classes.
    g.nPts = std::min<Integer>(m, 500);
    g.XMin = static_cast<double>(se.fUGr);
    g.XMax = static_cast<double>(se.fOGr);
    g.XLesen = true;
    g.Funk = 0;
    // Limits and flags are already set here, so an empty sample leaves a record with no points but
    // a defined range.
    if (g.nPts <= 0 || gesamt <= 0) return;
    const Extended w = (se.fOGr - se.fUGr) / g.nPts;
    for (Integer i = 0; i < g.nPts; ++i) {
        g.DataX[i] = se.fUGr + i * w;
        GrafLabelSetzen(i, g.DataX[i]);
    }
    // Columns 1..3 of the data matrix hold failures, right- and left-censored values; the
    // series of a column is its position among the series present.
    std::vector<Extended> zaehler(static_cast<size_t>(g.nPts * g.nGroup), 0);
    Integer reihe = 0;
    for (Integer spalte = 1; spalte <= 3; ++spalte) {
        // An absent kind must not advance `reihe`; with left-censored values only, column 3 fills
        // series 1, as the legends expect.
        if (!vorhanden[spalte - 1]) continue;
        for (Integer k = 1; k <= anzahl[spalte - 1]; ++k) {
            const Integer c = RasterIndex(g.nPts, se.fUGr, se.fOGr, w, DatenMatrixLesen(spalte, k));
            // A negative index means no class; the value is left out of the curve but still counts
            // in `gesamt`.
            if (c >= 0) zaehler[static_cast<size_t>(c * g.nGroup + reihe)] += 1;
        }
        ++reihe;
    }
    g.XMax = static_cast<double>(se.fOGr + w);
    for (Integer r = 0; r < g.nGroup; ++r) {
        Extended summe = 0;
        for (Integer p = 0; p < g.nPts; ++p) {
            summe += RundenGerade(zaehler[static_cast<size_t>(p * g.nGroup + r)]);
            // All series share the total of the whole sample as divisor, so their end heights add
            // up to 1 if every value found a class: 60 failures and 40 right-censored values end
            // at 0.6 and 0.4.
            const Extended v = summe / gesamt;
            Wert(p, r, ProzentDarstellung ? v * 100 : v);
        }
    }
}

} // namespace

bool EmpirischeGrafikDaten(char16_t kurvenart, bool mitWeibullZweiPunkt, bool ausfuehren,
                           bool konfidenzErlaubt) {
    // Without execution the call only marks the chart data as absent.
    if (!ausfuehren) {
        GrafikDatenVorhanden = false;
        return false;
    }
    GrafikDatenVorhanden = true;
    if (StichprobeAuswertbar(QStringLiteral("Empirische Grafik kann nicht erstellt werden ")) <= 0) {
        GrafikDatenVorhanden = false;
        return false;
    }
    // The record may not exist yet, and everything below writes into it.
    if (!GrafRec) GrafikObjekteAnlegen();
    TGrafRec& g = *GrafRec;
    ProzentDarstellung = false;
    // The reset has to precede the preparation, which already stores titles and styles in the
    // record.
    GrafRecInit();
    g.Data.fill(0);
    g.NuA = true;
    g.Title.clear();
    g.TitleY.clear();
    GrafikStichprobenKopf();
    char16_t k = kurvenart;
    if (!EmpirischeGrafikVorbereiten(k, konfidenzErlaubt)) {
        GrafikDatenVorhanden = false;
        return false;
    }
    const bool balken = k == u'O' || k == u'B' || k == u'R';
    g.nGType = balken ? 3 : 6;
    g.nStyle = balken ? 5 : 24588;
    g.nstats = balken ? 0 : 3;
    g.XLesen = true;
    g.XTicks = g.XLab = 10;
    g.YMode = g.YTicks = g.YLab = 0;
    g.YMax = g.YMin = 0;
    // Tests k rather than `kurvenart`, because the dialog may have changed the kind. The extra
    // Weibull series exists for E and U only, and the same condition is formed again for the
    // builders so that legends and data agree.
    LegendenSetzen(k, mitWeibullZweiPunkt && (k == u'E' || k == u'U'));
    if (QStringView(u"ADESUW").contains(QChar(k))) g.Treppen[0] = g.Treppen[1] = g.Treppen[2] = true;
    // Leaves before the confidence switch is touched, so nothing needs restoring on this path.
    if (k == u'W') {
        StichprobenZusammensetzungDaten();
        return true;
    }
    // The series use the empirical confidence band; the analysis gets its switch back.
    EmpKonfSetzen(true, true);
    const bool mitWeibull = mitWeibullZweiPunkt && (k == u'E' || k == u'U');
    // `EmpVerEinzelwert` sends E, S and U through the class builder too; otherwise they are summed
    // from the matrix columns at each drawing step.
    const bool ergebnis = EmpVerEinzelwert || QStringView(u"ABDOR").contains(QChar(k))
                              ? EmpirischeKlassenDaten(k, mitWeibull)
                              : EmpirischeRasterDaten(k, mitWeibull);
    // Counterpart of the call before the builders; a return added between the two would leave the
    // switch changed for the analysis.
    EmpKonfSetzen(false, false);
    if (!ergebnis) GrafikDatenVorhanden = false;
    return ergebnis;
}
