#include "anpassungstest.h"

#include "analyseobjekte.h"
#include "dynmatrix.h"
#include "kennwerte.h"
#include "parameterbereiche.h"
#include "quantile.h"
#include "rechenstatus.h"
#include "spezialfunktionen.h"
#include "verteilungen.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace {

// The series length sqrt(8) / z grows without bound as z -> 0; beyond this many terms
// the significance is 0 to every digit (the band of half-width z is far too narrow to hold
// a Brownian bridge), so the series is not summed.
constexpr Int64 kKolmogorowTermeMax = 100000;
// Each balancing move lowers the sum of squared class masses and moves a point as a whole,
// so the passes end; the cap only guards against rounding keeping a pass alive.
constexpr int kAusgleichDurchlaeufeMax = 1000;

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

void AbstandBerechnen() {
    if (StichEin->fIEnd <= 0) return;
    const TModellVerteilung modellF;
    // The columns are sized once for all points (as reading them point by point would); the
    // model's functions never touch the data matrix, so the data stay where they are.
    const Integer letzter = std::max<Integer>(1, StichEin->fIEnd - 2);
    DatenMatrix->MatrixKontrolle(7, letzter);
    DatenMatrix->MatrixKontrolle(4, letzter);
    const Extended* lage = DatenMatrix->Spalte(7).data();
    const Extended* massen = DatenMatrix->Spalte(4).data();
    const Extended ug = StichEin->fUGrSchaetz, spanne = StichEin->fOGrSchaetz - ug;
    // The argument as `Punkt` forms it.
    const auto argument = [&](Integer k) { return ug + spanne * 0.01L * lage[k]; };
    Extended maxDiff = UndefiniertWert;
    Extended summe = massen[1];
    const Extended g = StichEin->fStiGen;
    for (Integer k = 2; k <= StichEin->fIEnd - 2; ++k) {
        const Extended x = argument(k), masse = massen[k];
        const Extended fMinus = modellF(x - g), fPlus = modellF(x + g);
        // The model may be shifted by the resolution in its favour, before and after the jump.
        maxDiff = std::max(maxDiff, std::min(std::fabs(fPlus - summe), std::fabs(fMinus - summe)));
        summe += masse;
        maxDiff = std::max(maxDiff, std::min(std::fabs(fPlus - summe), std::fabs(fMinus - summe)));
    }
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
        if (typ == 1 || typ == 3) ++erg.freiheitsgrade;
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
