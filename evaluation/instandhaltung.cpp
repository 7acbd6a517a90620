/*
 * Finds the cheapest or most available interval for preventive replacement by a grid search,
 * refined by a parabola through the best point and its neighbours. The age search first tabulates
 * the distribution function and the mean operating time from the cycle density; the block search
 * takes expected failures from the renewal function. Both write to `ErneuRech`, and when the
 * calculation status forbids a run they leave an older result standing there. The strategy curve
 * runs both searches many times and then picks the maintenance kind, which overwrites the optimum
 * stored before.
 */
#include "instandhaltung.h"

#include "analyseobjekte.h"
#include "rechenstatus.h"
#include "runden.h"
#include "spezialfunktionen.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Limit beyond which a time counts as unbounded. Its negative is the limit for a missing optimum,
// so `UndefiniertWert` has to lie at or below -1e300 for `KeinOptimum` to see it.
constexpr Extended kUnendlich = 1e300L;
constexpr Integer kInstandBisektionsGrenze = 200;

bool HorizontUnendlich() {
    return AnalyseVorgabe->fOGrZeich > kUnendlich;
}

bool KeinOptimum() {
    return ErneuRech->fOptZeit <= -kUnendlich;
}

// Vertex of the parabola through (i-1, vm), (i, v0), (i+1, vp): its offset -D from i and its
// value; false when the three points are not curved (a plateau).
bool ParabelScheitel(Extended vm, Extended v0, Extended vp, Extended& versatz, Extended& wert) {
    // Second difference: for the values 3, 1, 2 it is 3, d becomes -1/6, the vertex lies 1/6 to
    // the right of i and its value is 0.958.
    const Extended kruemmung = vp - 2 * v0 + vm;
    if (!(std::fabs(kruemmung) > 0)) return false;
    const Extended d = (v0 - vm) / kruemmung + 0.5L;
    versatz = -d;
    wert = (d - 1) * d * kruemmung / 2 + vm - (v0 - vm) * (d - 1);
    return true;
}

} // namespace

Extended TInstandhaltung::Erneuerungen(Extended t) const {
    if (!eingabe.erneuerungsfunktion || t <= 0) return 0;
    return eingabe.erneuerungsfunktion(t);
}

// Both tables come from one trapezoid pass, and F at i + 1 has to exist before M at i + 1. With
// step 10 and densities 0.01 and 0.02, F rises from 0 to 0.15 and M grows by 10 * (1 + 0.85) / 2 =
// 9.25.
void TInstandhaltung::AltersersatzVorbereiten() {
    const TDichteTabelle& z = eingabe.zyklus;
    const Integer n = std::max(z.punkte, 0);
    const Extended h = z.schritt;
    ListMatrix& fc = *ausfallTabelle;
    ListMatrix& m = *laufzeitTabelle;
    ListeAnlegen(fc, true, n);
    ListeAnlegen(m, true, n);
    ListeWertSchreiben(fc, 0, 0);
    // Nothing fails before the table's lower limit, so the operating time up to there is that
    // whole limit.
    ListeWertSchreiben(m, 0, z.untergrenze);
    for (Integer i = 0; i < n; ++i) {
        const Extended f0 = ListeWertLesen(fc, i);
        const Extended f1 = f0 + h * (DichtePunkt(z, i) + DichtePunkt(z, i + 1)) / 2;
        ListeWertSchreiben(fc, i + 1, f1);
        ListeWertSchreiben(m, i + 1, ListeWertLesen(m, i) + h * ((1 - f0) + (1 - f1)) / 2);
    }
    const Extended mu = eingabe.zyklusmittel;
    // A run with a finite horizon uses the factor that the last unlimited run stored.
    Extended k = laufzeitfaktorHorizont;
    if (HorizontUnendlich()) {
        const Extended mEnde = ListeWertLesen(m, n);
        // Stretches M so that its last entry reaches mu. A mean computed from the same table needs
        // no correction, and an end value of 0 cannot be divided by.
        k = eingabe.mittelUnbekannt || !(mEnde > 0) ? 1 : mu / mEnde;
        laufzeitfaktor = k;
        const Extended horizont = eingabe.gezeichnetGespeichert;
        laufzeitfaktorHorizont = k;
        // A shorter horizon gets its share of the stretch: k = 1.2, horizon 500 and table length
        // 1000 give 1.1.
        if (horizont < eingabe.obergrenzeLetzteTabelle && n > 0 && h > 0)
            laufzeitfaktorHorizont = (k - 1) * horizont / (static_cast<Extended>(n) * h) + 1;
    }
    if (n == 0) return;
    for (Integer f = 0; f <= n; ++f) {
        const Extended faktor = (k - 1) * static_cast<Extended>(f) / static_cast<Extended>(n) + 1;
        ListeWertSchreiben(m, f, std::min(mu, ListeWertLesen(m, f) * faktor));
    }
}

void TInstandhaltung::AltersersatzOptimum(Extended a, Extended b, Extended c, Extended d) {
    TErneuRech& e = *ErneuRech;
    const TAnalyseVorgabe& v = *AnalyseVorgabe;
    // With a finite horizon the stored optimum is reworked only when it lies before that horizon;
    // otherwise it stands unchanged.
    if (!HorizontUnendlich() && !(e.fOptZeit < v.fOGrZeich)) return;
    const bool kosten = v.fKuTy == 0;
    const Integer n = eingabe.zyklus.punkte;
    const Extended h = eingabe.zyklus.schritt;
    const Extended untergrenze = eingabe.zyklus.untergrenze;
    const Extended mu = eingabe.zyklusmittel;
    std::vector<Extended> kriterium(static_cast<size_t>(std::max(n, 0) + 2), 0);
    Integer beste = 0;
    for (Integer i = 1; i <= n; ++i) {
        const Extended f = ListeWertLesen(*ausfallTabelle, i);
        const Extended mi = ListeWertLesen(*laufzeitTabelle, i);
        if (!(mi > 1e-9L)) continue;
        const Extended zyklus = mi + a * (1 - f) + b * f;
        // Both criteria are minimised: the cost rate, or the cycle length per operating time,
        // which is the inverse of the availability. With mi = 90, a = 5, b = 20 and f = 0.2 the
        // cycle is 98; costs c = 1 and d = 10 give 2.8 / 98, the availability criterion is 98 /
        // 90.
        const Extended wert = kosten ? (c * (1 - f) + d * f) / zyklus : zyklus / mi;
        kriterium[static_cast<size_t>(i)] = wert;
        // equal values go to the later interval
        if (beste == 0 || wert <= kriterium[static_cast<size_t>(beste)]) beste = i;
    }
    const Extended bezug = kosten ? d : mu;
    const Extended ausfallAllein = b + mu > 0 ? bezug / (b + mu) : UndefiniertWert;
    if (beste == 0) beste = n; // no admissible interval: replacement at failure only
    const Extended vBeste = beste > 0 ? kriterium[static_cast<size_t>(beste)] : 0;
    const Extended vStern = kosten ? vBeste : (vBeste > 0 ? 1 / vBeste : 0);
    if (v.fMethSch2 == u'P' && bezug != 0) {
        const bool steigend = eingabe.ausfallrateSteigend && eingabe.ausfallrateSteigend();
        // For 'P' an optimum that gains too little over replacement at failure is dropped. A gain
        // of 3 % falls under the 5 % limit, but is kept with a rising failure rate, where the
        // limit is 1e-5.
        if (std::fabs(1 - vStern * (b + mu) / bezug) < (steigend ? 1e-5L : 0.05L)) beste = n;
    }
    // A best point at the end of the grid, found there or put there above, means that no inner
    // optimum exists.
    if (beste == n || n < 2) {
        e.fOptZeit = UndefiniertWert;
        e.fOptKost = ausfallAllein;
    } else if (beste == 1) {
        e.fOptZeit = untergrenze + h;
        e.fOptKost = vStern;
    } else {
        const auto i = static_cast<size_t>(beste);
        Extended versatz = 0, wert = kriterium[i];
        ParabelScheitel(kriterium[i - 1], kriterium[i], kriterium[i + 1], versatz, wert);
        e.fOptZeit = (static_cast<Extended>(beste) + versatz) * h + untergrenze;
        // the availability criterion is refined on its inverse; report the availability
        e.fOptKost = kosten ? wert : (wert > 0 ? 1 / wert : 0);
    }
    AusfallfreieZeit(a, c);
}

// A failure-free period L: replacing at L may beat the optimum found.
void TInstandhaltung::AusfallfreieZeit(Extended a, Extended c) {
    TErneuRech& e = *ErneuRech;
    const Extended l = eingabe.zyklus.untergrenze;
    // At age L no failure has occurred, so a cycle is a + L with one preventive cost: L = 100, a =
    // 5, c = 2 give a cost rate of 2 / 105 or an availability of 100 / 105. An undefined optimum
    // is replaced outright, an equal one is kept.
    if (!(l > 0) || !(a + l > 0)) return;
    if (AnalyseVorgabe->fKuTy == 0) {
        const Extended kosten = c / (a + l);
        if (WertUndefiniert(e.fOptKost) || kosten < e.fOptKost) {
            e.fOptKost = kosten;
            e.fOptZeit = l;
        }
    } else if (AnalyseVorgabe->fKuTy == 1) {
        const Extended verfuegbar = l / (a + l);
        if (WertUndefiniert(e.fOptKost) || verfuegbar > e.fOptKost) {
            e.fOptKost = verfuegbar;
            e.fOptZeit = l;
        }
    }
}

void TInstandhaltung::AltersersatzRechnen(Extended a, Extended b, Extended c, Extended d) {
    if (!RechenStatusZulaessig()) return;
    AltersersatzVorbereiten();
    AltersersatzOptimum(a, b, c, d);
}

// Expected failures in one block of length tau: x = H(tau - a - b x) when failures take time.
Extended TInstandhaltung::BlockAusfaelle(Extended tau, Extended a, Extended b) const {
    // H(tau - a - b x) falls as x grows, so there is one root, and it lies between 0 and H(tau).
    // With H(t) = t / 100, tau = 210, a = 10 and b = 100 the equation x = 2 - x gives 1, inside
    // the bracket 0 to 2.1.
    const Extended oben0 = Erneuerungen(tau);
    if (b < 1e-9L) return oben0;
    Extended unten = 0, oben = oben0;
    for (Integer i = 0; oben - unten >= 1e-4L && i < kInstandBisektionsGrenze; ++i) {
        const Extended t = (unten + oben) / 2;
        (Erneuerungen(tau - a - b * t) < t ? oben : unten) = t;
    }
    return (unten + oben) / 2;
}

void TInstandhaltung::BlockersatzRechnen(Extended a, Extended b, Extended c, Extended d) {
    if (!RechenStatusZulaessig() || !HorizontUnendlich()) return;
    TErneuRech& e = *ErneuRech;
    const bool kosten = AnalyseVorgabe->fKuTy == 0;
    const Extended h = eingabe.zyklus.schritt;
    const Extended mu = eingabe.zyklusmittel;
    const Integer n = eingabe.erneuerungsSchritte;
    auto kriterium = [&](Extended tau, Extended x) {
        return kosten ? (c + d * x) / tau : (tau - a - b * x) / tau;
    };
    auto kriteriumBei = [&](Integer j) {
        const Extended tau = static_cast<Extended>(j) * h;
        return kriterium(tau, BlockAusfaelle(tau, a, b));
    };
    Integer beste = 0;
    Extended besterWert = 0;
    for (Integer j = 1; j <= n; ++j) {
        const Extended wert = kriteriumBei(j);
        if (!kosten && !(wert > 0)) continue; // never a block without availability
        // The sign change lets one minimum search serve both criteria, and ties go to the longer
        // block.
        const Extended such = kosten ? wert : -wert;
        if (beste == 0 || such <= besterWert) {
            beste = j;
            besterWert = such;
        }
    }
    const Extended ausfallAllein = b + mu > 0 ? (kosten ? d : mu) / (b + mu) : UndefiniertWert;
    if (beste == 0 || beste == n) {
        e.fOptZeit = UndefiniertWert;
        e.fOptKost = ausfallAllein;
    } else if (beste == 1) {
        // The left neighbour would be a block of length 0 and divide by zero, so half a step is
        // used in place of the parabola.
        e.fOptZeit = h / 2;
        e.fOptKost = kriterium(h / 2, Erneuerungen(h / 2));
    } else {
        Extended versatz = 0, wert = kriteriumBei(beste);
        ParabelScheitel(kriteriumBei(beste - 1), wert, kriteriumBei(beste + 1), versatz, wert);
        e.fOptZeit = (static_cast<Extended>(beste) + versatz) * h;
        e.fOptKost = wert;
        const Extended l = eingabe.zyklus.untergrenze;
        if (l > e.fOptZeit) {
            // No failure falls into a block as long as the failure-free period, so x is 0 in both
            // formulas.
            e.fOptZeit = l;
            e.fOptKost = kosten ? c / l : (l - a) / l;
        }
    }
    AusfallfreieZeit(a, c);
}

void TInstandhaltung::InstandhaltungsOptimum() {
    const TAnalyseVorgabe& v = *AnalyseVorgabe;
    if (v.fWartArt == u'A')
        AltersersatzRechnen(v.fARepZet, v.fHRepZet, v.fAKosten, v.fHKosten);
    else
        BlockersatzRechnen(v.fBRepZet, v.fHRepZet, v.fBKosten, v.fHKosten);
}

void TInstandhaltung::StrategieKurveRechnen() {
    if (!RechenStatusZulaessig()) return;
    TAnalyseVorgabe& v = *AnalyseVorgabe;
    TErneuRech& e = *ErneuRech;
    const Extended mu = eingabe.zyklusmittel;
    const Extended stufe = 1.0L / KurvenStufen;
    // The switch to cost stays after the return, and fOptZeit and fOptKost then belong to the last
    // trial. A caller who needs the optimum for the real costs has to run `InstandhaltungsOptimum`
    // afterwards.
    v.fKuTy = 0;
    strategieKurve.fill(0);

    // Cost ratio up to which age replacement still pays.
    Extended unten = 0, oben = 1;
    // Ten halvings bring the bracket from 1 to 1/1024. The corrective cost is 1 in each trial, so
    // g is the cost ratio itself.
    while (oben - unten >= 0.001L) {
        const Extended g = (unten + oben) / 2;
        AltersersatzRechnen(v.fARepZet, v.fHRepZet, g, 1);
        const bool lohntNicht =
            KeinOptimum() || e.fOptZeit >= 3 * mu || 1 - e.fOptKost / mu <= 0.001L;
        (lohntNicht ? oben : unten) = g;
    }
    const Extended rA = RundenGerade(KurvenStufen * (unten + oben) / 2) / KurvenStufen;
    // The same for block replacement.
    unten = 0;
    oben = 1;
    while (oben - unten >= 0.001L) {
        const Extended g = (unten + oben) / 2;
        BlockersatzRechnen(v.fBRepZet, v.fHRepZet, g, 1);
        (KeinOptimum() ? oben : unten) = g;
    }
    const Extended w = RundenGerade(KurvenStufen * (unten + oben) / 2);
    // The tiny addition keeps a product just below a whole number, say 166.9999999999, from losing
    // a curve point.
    const Integer lang =
        std::clamp(static_cast<Integer>(std::floor(KurvenStufen * rA + 1e-9L)), 0, KurvenStufen);
    e.fKurvLang = lang;
    strategieKurve[0] = 0;
    strategieKurve[static_cast<size_t>(lang)] = w * stufe;

    // Per age cost ratio the block cost ratio where block replacement becomes as cheap;
    // block optima are cached by their ratio index.
    std::array<Extended, KurvenStufen + 1> blockKosten{};
    std::array<bool, KurvenStufen + 1> berechnet{};
    auto blockBei = [&](Integer k) {
        if (!berechnet[static_cast<size_t>(k)]) {
            BlockersatzRechnen(v.fBRepZet, v.fHRepZet, static_cast<Extended>(k) * stufe, 1);
            blockKosten[static_cast<size_t>(k)] = e.fOptKost;
            berechnet[static_cast<size_t>(k)] = true;
        }
        return blockKosten[static_cast<size_t>(k)];
    };
    // k is not reset for each i: the search goes on from the last crossing, which relies on the
    // age optimum costing no less as its ratio grows.
    Integer k = 1;
    for (Integer i = 1; i <= lang; ++i) {
        AltersersatzRechnen(v.fARepZet, v.fHRepZet, static_cast<Extended>(i) * stufe, 1);
        // Copied before `blockBei`, whose block runs overwrite fOptKost.
        const Extended bezug = e.fOptKost;
        Extended& punkt = strategieKurve[static_cast<size_t>(i)];
        punkt = w * stufe;
        while (k <= KurvenStufen && blockBei(k) < bezug)
            ++k;
        if (k > KurvenStufen) continue;
        const Extended kostenK = blockBei(k);
        const Extended vorher = k > 1 && berechnet[static_cast<size_t>(k - 1)]
                                    ? blockKosten[static_cast<size_t>(k - 1)]
                                    : 0;
        Extended x = static_cast<Extended>(k) * stufe;
        // Linear interpolation between k - 1 and k: k = 50, block costs 0.010 and 0.012 and a
        // reference of 0.011 give 0.1 - 0.001 = 0.099.
        if (kostenK - vorher != 0) x += stufe * (bezug - kostenK) / (kostenK - vorher);
        punkt = std::max(x, strategieKurve[static_cast<size_t>(i - 1)]);
    }

    // Smoothing: a difference that is a strict local extreme gives a third of its excess over
    // its neighbours' mean to each neighbour.
    std::vector<Extended> diff(static_cast<size_t>(lang) + 1, 0);
    for (Integer i = lang; i >= 1; --i)
        diff[static_cast<size_t>(i)] =
            strategieKurve[static_cast<size_t>(i)] - strategieKurve[static_cast<size_t>(i - 1)];
    for (Integer i = 2; i <= lang - 1; ++i) {
        Extended& links = diff[static_cast<size_t>(i - 1)];
        Extended& mitte = diff[static_cast<size_t>(i)];
        Extended& rechts = diff[static_cast<size_t>(i + 1)];
        if ((mitte < links && mitte < rechts) || (mitte > links && mitte > rechts)) {
            // Differences 1, 4, 1 become 2, 2, 2. The sum is kept, so the end of the curve stays
            // in place; the next i already sees the changed values.
            const Extended drittel = (mitte - (links + rechts) / 2) / 3;
            links += drittel;
            rechts += drittel;
            mitte -= 2 * drittel;
        }
    }
    for (Integer i = 1; i <= lang; ++i)
        strategieKurve[static_cast<size_t>(i)] =
            strategieKurve[static_cast<size_t>(i - 1)] + diff[static_cast<size_t>(i)];
    WartungsartWaehlen();
}

void TInstandhaltung::WartungsartWaehlen() {
    TAnalyseVorgabe& v = *AnalyseVorgabe;
    const Integer lang = ErneuRech->fKurvLang;
    if (!(v.fHKosten > 0)) { // failures cost nothing: no preventive replacement pays
        v.fWartArt = u'E';
        return;
    }
    const Extended rA = v.fAKosten / v.fHKosten;
    const Extended rB = v.fBKosten / v.fHKosten;
    const Extended l = KurvenStufen * rA;
    // rA = 0.101 gives l = 50.5, midway between points 50 and 51. As l is below `lang`, point i +
    // 1 still belongs to the curve; past its end age replacement no longer pays and only 'E' or
    // 'B' remain.
    if (l < static_cast<Extended>(lang)) {
        const auto i = static_cast<size_t>(std::max<Extended>(std::floor(l), 0));
        const Extended w = strategieKurve[i] + (strategieKurve[i + 1] - strategieKurve[i]) *
                                                   (l - static_cast<Extended>(i));
        v.fWartArt = w <= rB ? u'A' : u'B';
    } else {
        v.fWartArt = strategieKurve[static_cast<size_t>(std::clamp(lang, 0, KurvenStufen))] <= rB
                         ? u'E'
                         : u'B';
    }
}
