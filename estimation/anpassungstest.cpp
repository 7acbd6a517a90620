#include "anpassungstest.h"

#include "analyseobjekte.h"
#include "dynmatrix.h"
#include "kennwerte.h"
#include "mlschaetzung.h"
#include "nipaverteilung.h"
#include "parameterbereiche.h"
#include "quantile.h"
#include "rechenstatus.h"
#include "spezialfunktionen.h"
#include "verteilungen.h"
#include "verteilungstypen.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <vector>

namespace {

// The series length sqrt(8) / z grows without bound as z -> 0; beyond this many terms
// the significance is 0 to every digit (the band of half-width z is far too narrow to hold
// a Brownian bridge), so the series is not summed.
constexpr Int64 kKolmogorowTermeMax = 100000;
// Each balancing move lowers the sum of squared class masses and moves a point as a whole,
// so the passes end; the cap only guards against rounding keeping a pass alive.
constexpr int kAusgleichDurchlaeufeMax = 1000;

// Fewer points than this are all compared: bounds would save nothing.
constexpr Integer kGestutztAbPunkte = 8;
// How far F may fall between two ordered arguments without breaking the bounds of the gaps: far
// above rounding and the series tolerances of the gamma functions (below 1e-8).
constexpr Extended kReserve = 1e-5L;
// An evaluated F further than this outside the values of the points around it counts as
// unordered.
constexpr Extended kOrdnungsToleranz = 1e-6L;

// Argument of point k as the distance forms it.
inline Extended AbstandArgument(const TAbstandPunkte& p, Integer k) {
    return p.ug + p.spanne * 0.01L * p.lage[k];
}

// The distance of point k's two model values to the running sum s.
inline Extended PunktAbstand(Extended fMinus, Extended fPlus, Extended s) {
    return std::min(std::fabs(fPlus - s), std::fabs(fMinus - s));
}

// The points strictly between the computed points `erster` and `letzter`, and the largest
// distance any of them can have.
struct TZwischenraum {
    Integer erster = 0, letzter = 0;
    Extended schranke = 0;
    bool operator<(const TZwischenraum& b) const { return schranke < b.schranke; }
};

// Working space of the pruned distance, kept per thread so that a fit allocates nothing.
struct TAbstandSpeicher {
    std::vector<Extended> summe, fMinus, fPlus;
    std::vector<TZwischenraum> haufen;
    // The raw-value hold, masses and last point the sums were formed for (stand 0: none).
    unsigned summenStand = 0;
    const Extended* summenQuelle = nullptr;
    Integer summenLetzter = -1;
};

TAbstandSpeicher& AbstandSpeicher() {
    thread_local TAbstandSpeicher speicher;
    return speicher;
}

// Argument of estimation point k in the units of the sample, and its mass.
void Punkt(Integer k, Extended& x, Extended& masse) {
    const Extended pos = DatenMatrixLesen(7, k);
    masse = DatenMatrixLesen(4, k);
    x = StichEin->fUGrSchaetz + (StichEin->fOGrSchaetz - StichEin->fUGrSchaetz) * 0.01L * pos;
}

Extended F(Extended x) {
    return Funktionswert(u'V', AnalyseVorgabe->fIVert, x);
}

// F of the current model at the points of one test. The model does not change during the test,
// so for the types 1-21 the admissibility of its parameters (which sets no status when they
// pass) is checked once instead of at every point; the status is still read at every point,
// as `ParaFunktionsWert` does, because a failed evaluation ends all later ones.
class TModellVerteilung {
public:
    TModellVerteilung()
        : typ_(AnalyseVorgabe->fIVert), par1_(ParaRech->fPar1), par2_(ParaRech->fPar2),
          t0_(ParaRech->fPar3) {
        if (typ_ < 1 || typ_ > 21 || !RechenStatusZulaessig()) return;
        const Integer status = RechenStatus;
        direkt_ = ParameterZulaessig(typ_, par1_, par2_) && RechenStatus == status;
    }
    // True when F is the type's own distribution function (types 1-21, admissible parameters).
    bool direkt() const { return direkt_; }
    Extended operator()(Extended x) const {
        if (!direkt_) return F(x);
        return RechenStatusZulaessig() ? TypVerteilung(typ_, par1_, par2_, t0_, x)
                                       : UndefiniertWert;
    }

private:
    Integer typ_;
    Extended par1_, par2_, t0_;
    bool direkt_ = false;
};

// The largest distance over every point, the model's values at point k from `werte`.
template <class Werte>
Extended AbstandSchleife(const TAbstandPunkte& p, Werte werte) {
    Extended maxDiff = UndefiniertWert;
    Extended summe = p.massen[1];
    for (Integer k = 2; k <= p.letzter; ++k) {
        Extended fMinus = 0, fPlus = 0;
        werte(k, fMinus, fPlus);
        // The model may be shifted by the resolution in its favour, before and after the jump.
        maxDiff = std::max(maxDiff, PunktAbstand(fMinus, fPlus, summe));
        summe += p.massen[k];
        maxDiff = std::max(maxDiff, PunktAbstand(fMinus, fPlus, summe));
    }
    return maxDiff;
}

// `AbstandAllePunkte` for a series model, whose distribution function is evaluated at all
// arguments at once (the same values, side by side).
Extended AbstandReihe(const TAbstandPunkte& p) {
    thread_local std::vector<Extended> x, f;
    AbstandArgumente(p, x);
    f.resize(x.size());
    NipaFunktionsWerte(u'V', x.data(), f.data(), x.size());
    return AbstandAusWerten(p, f.data());
}

void AbstandBerechnen() {
    if (StichEin->fIEnd <= 0) return;
    const TModellVerteilung modellF;
    const TAbstandPunkte punkte = AbstandPunkteDerStichprobe();
    const TModellFunktion F = [&modellF](Extended x) { return modellF(x); };
    // Only the types 1-21 are sure to be distribution functions; the rest go point by point.
    const Extended maxDiff = modellF.direkt()                           ? AbstandGestutzt(punkte, F)
                             : IstReihentyp(AnalyseVorgabe->fIVert) ? AbstandReihe(punkte)
                                                                    : AbstandAllePunkte(punkte, F);
    ParaRech->fMaxDiff = RechenStatusZulaessig() ? maxDiff : 1;
}

Extended KSKorrekturfaktor(Extended nStrich) {
    if (nStrich < 10) return 1;
    if (nStrich <= 100) return 1 + (nStrich - 10) / 180;
    return 1.5L;
}

void KolmogorowTest() {
    const Extended n = StichEin->fNa + StichEin->fReN + StichEin->fLiN;
    const Extended nStrich = n + std::sqrt(n + 4) / 3.5L;
    Extended d = ParaRech->fMaxDiff;
    if (!StichEin->fSim) d *= KSKorrekturfaktor(nStrich);
    ParaRech->fSicherErg = KolmogorowSignifikanz(d, nStrich, StichEin->fE0, StichEin->fEn);
}

void ChiQuadratTest() {
    const TChiQuadrat t = ChiQuadratStatistik();
    if (!t.gueltig) return;
    ParaRech->fSicherErg = t.chi2 >= 1e300L ? 1 : ChiQuadratVerteilung(t.freiheitsgrade, t.chi2);
}

} // namespace

TAbstandPunkte AbstandPunkteDerStichprobe() {
    // The columns are sized once for all points (as reading them point by point would); the
    // model's functions never touch the data matrix, so the data stay where they are.
    const Integer letzter = std::max<Integer>(1, StichEin->fIEnd - 2);
    DatenMatrix->MatrixKontrolle(7, letzter);
    DatenMatrix->MatrixKontrolle(4, letzter);
    TAbstandPunkte p;
    p.lage = DatenMatrix->Spalte(7).data();
    p.massen = DatenMatrix->Spalte(4).data();
    p.letzter = StichEin->fIEnd - 2;
    p.ug = StichEin->fUGrSchaetz;
    p.spanne = StichEin->fOGrSchaetz - p.ug;
    p.g = StichEin->fStiGen;
    return p;
}

void AbstandArgumente(const TAbstandPunkte& p, std::vector<Extended>& x) {
    const std::size_t n = p.letzter >= 2 ? static_cast<std::size_t>(p.letzter - 1) : 0;
    x.resize(2 * n);
    for (std::size_t i = 0; i < n; ++i) {
        const Extended xk = AbstandArgument(p, static_cast<Integer>(i) + 2);
        x[2 * i] = xk - p.g;
        x[2 * i + 1] = xk + p.g;
    }
}

Extended AbstandAusWerten(const TAbstandPunkte& p, const Extended* f) {
    return AbstandSchleife(p, [&](Integer k, Extended& fMinus, Extended& fPlus) {
        fMinus = f[2 * static_cast<std::size_t>(k - 2)];
        fPlus = f[2 * static_cast<std::size_t>(k - 2) + 1];
    });
}

Extended AbstandAllePunkte(const TAbstandPunkte& p, const TModellFunktion& F) {
    return AbstandSchleife(p, [&](Integer k, Extended& fMinus, Extended& fPlus) {
        const Extended x = AbstandArgument(p, k);
        fMinus = F(x - p.g);
        fPlus = F(x + p.g);
    });
}

// Best first: the gap between two computed points whose bound is largest gets its middle point
// computed, until no gap left can beat the largest distance found (bounds from a non-decreasing
// F). The distances are the loop's own terms, and their largest does not depend on the order in
// which they are taken, so the result is the loop's to the bit.
Extended AbstandGestutzt(const TAbstandPunkte& p, const TModellFunktion& F) {
    const Integer erster = 2, letzter = p.letzter;
    if (letzter - erster + 1 < kGestutztAbPunkte || !std::isfinite(p.g) || !(p.g >= 0) ||
        !std::isfinite(p.massen[1]) || !RechenStatusZulaessig())
        return AbstandAllePunkte(p, F);
    TAbstandSpeicher& sp = AbstandSpeicher();
    const auto groesse = static_cast<size_t>(letzter + 2);
    sp.summe.resize(groesse);
    sp.fMinus.resize(groesse);
    sp.fPlus.resize(groesse);
    sp.haufen.clear();
    const auto i = [](Integer k) { return static_cast<size_t>(k); };

    // Sorted arguments and masses that only raise the running sum (summed as the loop sums).
    // Then every x -+ g lies between the first x - g and the last x + g, and every sum below
    // the last: checking those for finiteness covers all.
    // The masses and their sums stay while the raw values are held (a location search moves
    // the arguments alone): they are checked and summed once for all its steps.
    const unsigned stand = RohwerteFestStand();
    if (stand == 0 || stand != sp.summenStand || p.massen != sp.summenQuelle ||
        letzter != sp.summenLetzter) {
        sp.summenStand = 0;
        Extended summe = p.massen[1];
        for (Integer k = erster; k <= letzter; ++k) {
            const Extended masse = p.massen[k];
            if (!(masse >= 0)) return AbstandAllePunkte(p, F);
            sp.summe[i(k)] = summe;
            summe += masse;
        }
        if (!std::isfinite(summe)) return AbstandAllePunkte(p, F);
        sp.summe[i(letzter + 1)] = summe;
        sp.summenStand = stand;
        sp.summenQuelle = p.massen;
        sp.summenLetzter = letzter;
    }
    // `AbstandArgument`, its factors taken once; computed where F is needed only.
    const Extended ug = p.ug, schrittweite = p.spanne * 0.01L;
    const Extended* const lage = p.lage;
    const auto argument = [&](Integer k) { return ug + schrittweite * lage[k]; };
    // With a positive finite factor and a finite ug, rounding keeps the order of the positions
    // in the arguments, so sorted positions are sorted arguments.
    const bool lageReicht = schrittweite > 0 && std::isfinite(schrittweite) && std::isfinite(ug);
    Extended vorige = -std::numeric_limits<Extended>::infinity();
    for (Integer k = erster; k <= letzter; ++k) {
        const Extended x = lageReicht ? lage[k] : argument(k);
        if (!(x >= vorige)) return AbstandAllePunkte(p, F);
        vorige = x;
    }
    if (!std::isfinite(argument(erster) - p.g) || !std::isfinite(argument(letzter) + p.g))
        return AbstandAllePunkte(p, F);

    const Integer status = RechenStatus;
    bool verworfen = false;
    Extended maxDiff = UndefiniertWert;
    // F at x_k - g and x_k + g, and the point's distances to the sums before and after it.
    const auto punktRechnen = [&](Integer k) {
        const Extended x = argument(k), fMinus = F(x - p.g), fPlus = F(x + p.g);
        sp.fMinus[i(k)] = fMinus;
        sp.fPlus[i(k)] = fPlus;
        if (RechenStatus != status || !std::isfinite(fMinus) || !std::isfinite(fPlus) ||
            WertUndefiniert(fMinus) || WertUndefiniert(fPlus) ||
            !(fMinus <= fPlus + kOrdnungsToleranz))
            verworfen = true;
        maxDiff = std::max(maxDiff, PunktAbstand(fMinus, fPlus, sp.summe[i(k)]));
        maxDiff = std::max(maxDiff, PunktAbstand(fMinus, fPlus, sp.summe[i(k + 1)]));
    };
    // The points strictly between the computed points a and b: each F within the values of a
    // and b, each running sum from the one after a to the one before b. A sum above both F is
    // at most S_hi - F+(a) away, one below both at most F-(b) - S_lo, and one between them at
    // most the smaller of F+(b) - S_lo and S_hi - F-(a).
    const auto zwischenraumAufnehmen = [&](Integer a, Integer b) {
        if (b - a < 2) return;
        const Extended sUnten = sp.summe[i(a + 1)], sOben = sp.summe[i(b)];
        const Extended schranke =
            std::max({sOben - sp.fPlus[i(a)], sp.fMinus[i(b)] - sUnten,
                      std::min(sp.fPlus[i(b)] - sUnten, sOben - sp.fMinus[i(a)])});
        sp.haufen.push_back({a, b, schranke});
        std::push_heap(sp.haufen.begin(), sp.haufen.end());
    };
    // An F value within the values at the same side of the points around it, as order demands.
    const auto geordnet = [](Extended f, Extended unten, Extended oben) {
        return f >= unten - kOrdnungsToleranz && f <= oben + kOrdnungsToleranz;
    };

    punktRechnen(erster);
    punktRechnen(letzter);
    zwischenraumAufnehmen(erster, letzter);
    while (!verworfen && !sp.haufen.empty()) {
        std::pop_heap(sp.haufen.begin(), sp.haufen.end());
        const TZwischenraum luecke = sp.haufen.back();
        sp.haufen.pop_back();
        if (luecke.schranke + kReserve < maxDiff) break;
        const Integer a = luecke.erster, b = luecke.letzter, m = a + (b - a) / 2;
        punktRechnen(m);
        if (!geordnet(sp.fMinus[i(m)], sp.fMinus[i(a)], sp.fMinus[i(b)]) ||
            !geordnet(sp.fPlus[i(m)], sp.fPlus[i(a)], sp.fPlus[i(b)]))
            verworfen = true;
        zwischenraumAufnehmen(a, m);
        zwischenraumAufnehmen(m, b);
    }
    if (!verworfen) return maxDiff;
    // F did something a distribution function does not: the loop decides, from the status
    // it found.
    RechenStatus = status;
    return AbstandAllePunkte(p, F);
}

Extended KolmogorowSignifikanz(Extended d, Extended nStrich, Extended e0, Extended en) {
    const Extended z = std::sqrt(nStrich) * d;
    if (z < 1e-14L) return 1e-14L;
    // Tail masses of 1 would leave no observed range; keep the square roots finite.
    e0 = std::clamp<Extended>(e0, 0, 1 - 1e-12L);
    en = std::clamp<Extended>(en, 0, 1 - 1e-12L);
    const Int64 m = static_cast<Int64>(std::floor(std::sqrt(8 / (z * z))));
    if (m > kKolmogorowTermeMax) return 0;
    const Extended a = 2 * z * std::sqrt(e0 / (1 - e0));
    const Extended b = 2 * z * std::sqrt(en / (1 - en));
    const Extended c1 = e0 < 0.0001L ? 100 : z / std::sqrt(e0 * (1 - e0));
    const Extended c2 = en < 0.0001L ? 100 : z / std::sqrt(en * (1 - en));
    Extended q = (2 * StandardNormalVerteilung(c1) - 1) * (2 * StandardNormalVerteilung(c2) - 1);
    for (Int64 j = 1; j <= m; ++j) {
        const Extended jl = static_cast<Extended>(j);
        const Extended klammer1 =
            StandardNormalVerteilung(jl * a + c1) - StandardNormalVerteilung(jl * a - c1);
        const Extended klammer2 =
            StandardNormalVerteilung(jl * b + c2) - StandardNormalVerteilung(jl * b - c2);
        q += 2 * (j % 2 == 0 ? 1 : -1) * ExpBegrenzt(-2 * jl * jl * z * z) * klammer1 * klammer2;
    }
    return std::max<Extended>(q, 0);
}

Integer ChiQuadratKlassenzahl(Integer na) {
    if (na < 6) return 3;
    if (na < 11) return 4;
    if (na < 16) return 5;
    if (na < 21) return 6;
    if (na < 51) return na / 10 + 5;
    if (na < 100) return 10;
    return 20;
}

TChiQuadrat ChiQuadratStatistik() {
    TChiQuadrat erg;
    const Integer kl = ChiQuadratKlassenzahl(StichEin->fNa);
    erg.freiheitsgrade = kl;
    const Integer typ = AnalyseVorgabe->fIVert;
    const Extended fLo = StichEin->fLiN > 0 ? F(DatenMatrixLesen(3, StichEin->fLiN)) : 0;
    const Extended fHi =
        StichEin->fReN > 0 ? F(DatenMatrixLesen(2, StichEin->fNr - StichEin->fReN + 1)) : 1;
    if (!RechenStatusZulaessig()) return erg;
    const Extended w = (fHi - fLo) / kl;

    // Class limits L_0..L_K (at most 20 classes) and observed masses O_1..O_K.
    std::array<Extended, 21> grenze{};
    std::array<Extended, 21> o{};
    grenze[0] = StichEin->fUGrSchaetz;
    for (Integer j = 1; j < kl; ++j) {
        grenze[static_cast<size_t>(j)] =
            ParaQuantil(typ, ParaRech->fPar1, ParaRech->fPar2, ParaRech->fPar3, fLo + j * w);
        if (!RechenStatusZulaessig()) return erg;
    }
    grenze[static_cast<size_t>(kl)] = 1e301L;
    if (StichEin->fLiN > 0) ++erg.freiheitsgrade;
    if (StichEin->fReN > 0) ++erg.freiheitsgrade;

    const Integer erster = 2, letzter = StichEin->fIEnd - 2;
    // Current class of every point: a point changes sides at most as a whole.
    std::vector<Integer> klasse(static_cast<size_t>(std::max<Integer>(letzter + 1, 1)), 0);
    Integer c = 1;
    Extended x = 0, masse = 0;
    for (Integer k = erster; k <= letzter; ++k) {
        Punkt(k, x, masse);
        while (c < kl && !(x < grenze[static_cast<size_t>(c)]))
            ++c;
        o[static_cast<size_t>(c)] += masse;
        klasse[static_cast<size_t>(k)] = c;
    }

    // Balancing: a point within the resolution of a class limit may count on either side,
    // always from the fuller class to the emptier one.
    const Extended g = StichEin->fStiGen;
    auto L = [&](Integer j) { return grenze[static_cast<size_t>(j)]; };
    auto O = [&](Integer j) -> Extended& { return o[static_cast<size_t>(j)]; };
    bool bewegt = true;
    while (bewegt && erg.durchlaeufe < kAusgleichDurchlaeufeMax) {
        ++erg.durchlaeufe;
        bewegt = false;
        Integer iMin = 1, iMax = 1;
        for (Integer j = 2; j <= kl; ++j) {
            if (!KleinerGleichTolerant(O(iMin), O(j))) iMin = j;
            if (!KleinerGleichTolerant(O(j), O(iMax))) iMax = j;
        }
        for (Integer k = erster; k <= letzter; ++k) {
            Punkt(k, x, masse);
            if (!(masse > 0)) continue; // moving nothing would keep the pass alive forever
            Integer& eigene = klasse[static_cast<size_t>(k)];
            // Moves the point from class `von` to `nach` when it still counts in `von` and the
            // move evens the two out.
            auto verschieben = [&](bool lage, Integer von, Integer nach) {
                if (!lage || eigene != von || !(O(von) - masse > O(nach) + masse)) return;
                O(von) -= masse;
                O(nach) += masse;
                eigene = nach;
                bewegt = true;
            };
            if (iMin > 1) verschieben(x < L(iMin - 1) && x >= L(iMin - 1) - g, iMin - 1, iMin);
            if (iMin < kl) verschieben(x >= L(iMin) && x < L(iMin) + g, iMin + 1, iMin);
            if (iMax > 1) verschieben(x >= L(iMax - 1) && x < L(iMax - 1) + g, iMax, iMax - 1);
            if (iMax < kl) verschieben(x < L(iMax) && x >= L(iMax) - g, iMax, iMax + 1);
        }
    }

    const Extended n = StichEin->fNa + StichEin->fReN + StichEin->fLiN;
    if (w > 0) {
        Extended summe = 0;
        for (Integer j = 1; j <= kl; ++j)
            summe += (O(j) - w) * (O(j) - w) / w;
        erg.chi2 = n * summe;
    } else {
        // The model puts no mass on the observed range: as far from the sample as it gets.
        erg.chi2 = 1e301L;
    }
    if (!StichEin->fSim) {
        erg.freiheitsgrade -= 2;
        if (TypMerkmale(typ).parameterzahl == 1) ++erg.freiheitsgrade;
    }
    erg.gueltig = true;
    return erg;
}

void AnpassungsTest(bool nurAbstand) {
    if (!RechenStatusZulaessig()) return;
    AbstandBerechnen();
    if (nurAbstand || AnalyseVorgabe->fIVert > 36) return;
    if (AnalyseVorgabe->fIAnp == 0)
        KolmogorowTest();
    else if (AnalyseVorgabe->fIAnp == 1)
        ChiQuadratTest();
    if (!RechenStatusZulaessig()) return;
    if (ParaRech->fSicherErg > AnalyseVorgabe->fSicherVor) RechenStatus = 5;
}
