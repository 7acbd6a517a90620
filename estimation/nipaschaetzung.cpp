#include "nipaschaetzung.h"

#include "analyseobjekte.h"
#include "anpassungstest.h"
#include "konstanten.h"
#include "nipaverteilung.h"
#include "rechenfehler.h"
#include "rechenstatus.h"
#include "schaetzpunkte.h"
#include "spezialfunktionen.h"

#include <array>
#include <cmath>

namespace {

constexpr int kBasisAnzahl = 100;
// Points whose basis recurrences run side by side.
constexpr int kZugleich = 4;
// Passes of the support search; the walks it makes take a few dozen.
constexpr int kDurchlaeufeMax = 1000;

// Scratch of one series estimate; per thread, as the candidates of the search run side by side.
thread_local std::array<Extended, kBasisAnzahl> Quadratsummen{};
// 0 in the first pass of an estimate, 1 afterwards.
thread_local Integer Phase = 0;
// Distribution function of the last estimate at the upper support end.
thread_local Extended MasseBisOben = 0;

Integer ReihenIndex() {
    return AnalyseVorgabe->fIVert - 36;
}

// sqrt(k) for k = 0 .. 100, the factors of the Hermite recurrence, taken once.
const std::array<Extended, kBasisAnzahl + 1>& Wurzeln() {
    static const std::array<Extended, kBasisAnzahl + 1> w = [] {
        std::array<Extended, kBasisAnzahl + 1> t{};
        for (int k = 0; k <= kBasisAnzahl; ++k)
            t[static_cast<size_t>(k)] = std::sqrt(static_cast<Extended>(k));
        return t;
    }();
    return w;
}

// Adds the weighted basis values phi_0..phi_99 of series J at N positions y (0..100 on the
// support) to the coefficient and square sums, for every k point after point (the order of one
// point at a time). The N recurrences run side by side, so the divisions of one hide the latency
// of the others; each keeps the operations and their order of a single point, and the
// recurrence values stay local instead of going through memory at every step.
template <int J, int N>
void Aufsummieren(const std::array<Extended, N>& y, const std::array<Extended, N>& w,
                  TReihenKoff& c) {
    // Recurrence values of k - 2 and k - 1 (cos(k z) for the trigonometric series), the
    // argument of each point, and the basis value phi_k.
    std::array<Extended, N> r0{}, r1{}, arg{}, phi{};
    const auto addieren = [&](int k) {
        Extended ck = c[static_cast<size_t>(k)];
        Extended qk = Quadratsummen[static_cast<size_t>(k)];
#pragma GCC unroll 4
        for (int p = 0; p < N; ++p) {
            const Extended f = phi[p];
            ck += w[p] * f;
            qk += w[p] * f * f;
        }
        c[static_cast<size_t>(k)] = ck;
        Quadratsummen[static_cast<size_t>(k)] = qk;
    };
#pragma GCC unroll 4
    for (int p = 0; p < N; ++p) {
        if constexpr (J == 1) {
            // cos(k z) by the Chebyshev recurrence: one cosine per point instead of a hundred.
            const Extended z = y[p] * kPi / 100;
            arg[p] = std::cos(z);
            r0[p] = 1 / kPi;
            r1[p] = 2 / kPi * arg[p];
        } else if constexpr (J == 2) {
            arg[p] = 0.02L * y[p] - 1;
            r0[p] = 1;
            r1[p] = arg[p];
        } else if constexpr (J == 3) {
            arg[p] = 0.01L * y[p];
            const Extended e = ExpBegrenzt(-arg[p] / 2);
            r0[p] = e;
            r1[p] = (1 - arg[p]) * e;
        } else {
            arg[p] = 0.01L * y[p] - 0.5L;
            r0[p] = ExpBegrenzt(-arg[p] * arg[p] / 2) / kPiViertelWurzel;
            r1[p] = kWurzel2 * arg[p] * r0[p];
        }
    }
    phi = r0;
    addieren(0);
    phi = r1;
    addieren(1);
    if constexpr (J == 1) {
        // From here on r0, r1 hold cos((k - 2) z) and cos((k - 1) z).
#pragma GCC unroll 4
        for (int p = 0; p < N; ++p) {
            r0[p] = 1;
            r1[p] = arg[p];
        }
    }
    const auto& wurzel = Wurzeln();
    for (int k = 2; k < kBasisAnzahl; ++k) {
#pragma GCC unroll 4
        for (int p = 0; p < N; ++p) {
            Extended neu;
            if constexpr (J == 1) {
                neu = 2 * arg[p] * r1[p] - r0[p];
                phi[p] = 2 / kPi * neu;
            } else if constexpr (J == 2) {
                neu = ((2 * k - 1) * arg[p] * r1[p] - (k - 1) * r0[p]) / k;
                phi[p] = neu;
            } else if constexpr (J == 3) {
                neu = ((2 * k - 1 - arg[p]) * r1[p] - (k - 1) * r0[p]) / k;
                phi[p] = neu;
            } else {
                neu = (kWurzel2 * arg[p] * r1[p] - wurzel[static_cast<size_t>(k - 1)] * r0[p]) /
                      wurzel[static_cast<size_t>(k)];
                phi[p] = neu;
            }
            r0[p] = r1[p];
            r1[p] = neu;
        }
        addieren(k);
    }
}

template <int N>
void BlockSummieren(Integer j, const std::array<Extended, N>& y, const std::array<Extended, N>& w,
                    TReihenKoff& c) {
    switch (j) {
    case 1:
        return Aufsummieren<1, N>(y, w, c);
    case 2:
        return Aufsummieren<2, N>(y, w, c);
    case 3:
        return Aufsummieren<3, N>(y, w, c);
    default:
        return Aufsummieren<4, N>(y, w, c);
    }
}

// One pass: coefficients, series length and correction for the support [a, b]; then the
// distance of the fit.
void Durchlauf(Integer j, Integer erster, Extended a, Extended b) {
    TNipaRech& nr = *NipaRech;
    TReihenKoff& c = nr.fReiKoff;
    c.fill(0);
    Quadratsummen.fill(0);
    nr.fVerSch = j;
    const TSchaetzpunkte p = SchaetzpunkteHolen();
    const TStichEin& s = *StichEin;
    // Points within the support `kZugleich` at a time; the rest at the end one by one.
    std::array<Extended, kZugleich> y2{}, w2{};
    int offen = 0;
    for (Integer i = erster; i <= p.n; ++i) {
        const Extended x = p.u[i] * 0.01L * (s.fOGrSchaetz - s.fUGrSchaetz) + s.fUGrSchaetz;
        if (x > b) continue; // beyond the support: no mass, yet it still counts in n
        y2[static_cast<size_t>(offen)] = (x - a) * 100 / (b - a);
        w2[static_cast<size_t>(offen)] = p.w[i];
        if (++offen < kZugleich) continue;
        BlockSummieren<kZugleich>(j, y2, w2, c);
        offen = 0;
    }
    for (int r = 0; r < offen; ++r)
        BlockSummieren<1>(j, {y2[static_cast<size_t>(r)]}, {w2[static_cast<size_t>(r)]}, c);
    Extended faktor = 1 / (b - a);
    if (j == 1) faktor = kPi / (b - a);
    if (j == 2) {
        faktor = 2 / (b - a);
        for (int k = 0; k < kBasisAnzahl; ++k) {
            c[static_cast<size_t>(k)] *= k + 0.5L;
            Quadratsummen[static_cast<size_t>(k)] *= (k + 0.5L) * (k + 0.5L);
        }
    }
    // Series length: the index that makes the estimated integrated squared error smallest.
    Extended summe = 0, bezug = 0;
    Integer m = 0;
    const Extended n = s.fUmfang;
    for (int k = 0; k < kBasisAnzahl; ++k) {
        const Extended ck = c[static_cast<size_t>(k)];
        summe += 2 * (Quadratsummen[static_cast<size_t>(k)] - ck * ck) / (n - 1) - ck * ck;
        if (k < 4) bezug = summe + 1e-5L;
        if (KleinerGleichTolerant(summe, bezug)) {
            m = k;
            bezug = summe;
        }
    }
    if (m < 10) m = 10;
    for (int k = m + 1; k < kBasisAnzahl; ++k)
        c[static_cast<size_t>(k)] = 0;
    const Integer laenge = m + 1;
    nr.fReiI = laenge;
    nr.fReiLang[static_cast<size_t>(j)] = laenge;
    TReihenKoff& zeile = NipaDichteKoeff[static_cast<size_t>(j - 1)];
    zeile.fill(0);
    for (Integer k = 0; k <= laenge; ++k) {
        c[static_cast<size_t>(k)] *= faktor;
        zeile[static_cast<size_t>(k)] = c[static_cast<size_t>(k)];
    }
    nr.fUGrNop = a;
    nr.fOGrNop = b;
    NipaDichteKorrektur();
    AnpassungsTest(true);
}

// State of the search for the upper support end b.
struct TTraegerSuche {
    Integer zustand = -1;
    bool verfeinern = false, behalten = true;
    Extended vorherAbstand = 2, besteGrenze = 0, schritt = 0, ziel = 0;
};

// The rules after one pass; true when the search has reached its end.
bool TraegerSchritt(TTraegerSuche& t, Extended& b, Extended abstand) {
    const TStichEin& s = *StichEin;
    if (t.zustand == -1) {
        const Extended z = MasseBisOben > 1 ? 1 / MasseBisOben : MasseBisOben;
        const Extended q = NipaQuantil(0.9L * z);
        b = b + 10 * (1 - z) * (b - q) / z;
        t.zustand = 0;
        Phase = 1;
        t.vorherAbstand = 2.0L;
        t.besteGrenze = b;
        const Extended mitte = (s.fUGr + s.fOGr) / 2;
        t.schritt = 0.05L * (b - mitte);
        t.ziel = mitte + t.schritt / 2;
        return false;
    }
    auto besser = [&](Extended d) { return !KleinerGleichTolerant(t.vorherAbstand, d); };
    if (t.zustand == 0 || t.zustand == 1) {
        if (besser(abstand)) {
            if (t.vorherAbstand < 1.5L) t.behalten = false;
            t.vorherAbstand = abstand;
            t.besteGrenze = b;
        }
        b -= t.schritt;
        t.zustand = KleinerGleichTolerant(t.ziel, b) ? 0 : 1;
        if (t.zustand == 1 && t.verfeinern) b = t.besteGrenze;
    }
    ++t.zustand;
    if (t.zustand == 2 && !t.verfeinern && !t.behalten) {
        // The coarse walk passed its target after several improvements: refine around the best.
        b = t.besteGrenze;
        t.schritt *= 0.05L;
        t.ziel = b - 19.5L * t.schritt;
        t.zustand = 0;
        t.verfeinern = true;
    } else if (t.zustand >= 2 && !t.verfeinern && t.behalten) {
        // Only the first estimate improved: walk upwards instead.
        if (t.zustand == 2) {
            ParaRech->fMaxDiff = 0;
            abstand = 0;
            b = t.besteGrenze;
        }
        b += t.schritt;
        if (!besser(abstand)) {
            t.behalten = false;
            b -= 2 * t.schritt;
        } else if (t.zustand == 3) {
            t.vorherAbstand = abstand;
        }
        t.zustand = 2;
    }
    return t.zustand == 3;
}

} // namespace

void NipaDichteKorrektur() {
    TNipaRech& nr = *NipaRech;
    const Integer j = ReihenIndex();
    const Extended a = nr.fUGrNop, b = nr.fOGrNop;
    nr.fUNop[static_cast<size_t>(j)] = a;
    nr.fONop[static_cast<size_t>(j)] = b;
    const Extended f0 = nr.fAnfVerNop;
    nr.fAnfVerNop = 0;
    // With fVerSch = j this turns the Laguerre and Hermite basis coefficients into power form.
    const Extended t = NipaFunktionsWert(u'V', b);
    const Integer laenge = nr.fReiLang[static_cast<size_t>(j)];
    TReihenKoff& zeile = NipaDichteKoeff[static_cast<size_t>(j - 1)];
    TReihenKoff& c = nr.fReiKoff;
    for (Integer k = 0; k <= laenge; ++k)
        zeile[static_cast<size_t>(k)] = c[static_cast<size_t>(k)];
    std::array<Extended, 301> xs, ds;
    for (Integer i = 0; i <= 300; ++i)
        xs[static_cast<size_t>(i)] = a + i * (b - a) / 300;
    NipaFunktionsWerte(u'D', xs.data(), ds.data(), xs.size());
    Extended m = 1e301L;
    for (const Extended d : ds)
        if (d < m) m = d;
    if (m > 0) m = 0;
    const Extended g = ((1 - f0) * Phase + (1 - Phase) * t) / (t - m * (b - a));
    Extended d = 1;
    c[0] = (c[0] - m) * g;
    for (Integer k = 1; k <= laenge; ++k) {
        Extended dk = 0;
        if (j == 3) {
            d *= 0.5L / k;
            dk = d;
        }
        c[static_cast<size_t>(k)] = (c[static_cast<size_t>(k)] - m * dk) * g;
    }
    for (Integer k = 0; k <= laenge; ++k)
        zeile[static_cast<size_t>(k)] = c[static_cast<size_t>(k)];
    nr.fVerSch = 9;
    nr.fAnfVerNop = f0;
    MasseBisOben = NipaFunktionsWert(u'V', b);
}

void NichtparametrischeSchaetzung() {
    if (!RechenStatusZulaessig()) return;
    const Integer typ = AnalyseVorgabe->fIVert;
    if (typ < 37 || typ > 40) {
        RechenStatus = 3;
        return;
    }
    TRechenfehlerWache wache;
    const Integer j = typ - 36;
    const TStichEin& s = *StichEin;
    TNipaRech& nr = *NipaRech;
    const Extended a = s.fUgrSch1;
    Extended b = s.fOGrSchaetz > 100 * s.fOGr ? s.fOGr : s.fOGrSchaetz;
    Integer erster = 1;
    if (s.fE0 == 0) ++erster;
    if (nr.fAnfVerNop > 0) ++erster;
    Phase = 0;
    TTraegerSuche suche;
    for (int durchlauf = 0;; ++durchlauf) {
        if (durchlauf >= kDurchlaeufeMax) {
            RechenStatus = StatusIterationsGrenze;
            return;
        }
        Durchlauf(j, erster, a, b);
        if (wache.Pruefen() || !RechenStatusZulaessig()) return;
        if (TraegerSchritt(suche, b, ParaRech->fMaxDiff)) break;
    }
    nr.fVerSch = 9;

    // Mode, mean and spread from a scan of the density over the support.
    const Extended bb = nr.fONop[static_cast<size_t>(j)];
    const Extended h = 0.005L * (bb - a);
    Extended groesste = 0, ew = 0, m2 = 0;
    std::array<Extended, 201> xs, fs;
    for (Integer i = 0; i <= 200; ++i)
        xs[static_cast<size_t>(i)] = a + i * h;
    NipaFunktionsWerte(u'D', xs.data(), fs.data(), xs.size());
    for (Integer i = 0; i <= 200; ++i) {
        const Extended x = xs[static_cast<size_t>(i)];
        const Extended f = fs[static_cast<size_t>(i)];
        if (i == 0 || f > groesste) {
            groesste = f;
            ParaRech->fModal = i == 0 ? x : x - h / 2;
        }
        ew += x * f;
        m2 += x * x * f;
    }
    nr.fNopEW = h * ew;
    nr.fNopStreu = h * m2 - nr.fNopEW * nr.fNopEW;
    nr.fNopStandAb = std::sqrt(nr.fNopStreu);
    nr.fNopVariaKoeff = nr.fNopStandAb / nr.fNopEW;
    wache.Pruefen();
}
