#include "nipaschaetzung.h"

#include "analyseobjekte.h"
#include "anpassungstest.h"
#include "konstanten.h"
#include "nipaverteilung.h"
#include "rechenfehler.h"
#include "rechenstatus.h"
#include "schaetzpunkte.h"
#include "spezialfunktionen.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <limits>
#include <vector>

bool NipaSummenDoppelt = true;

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

// ---- sums in double precision ------------------------------------------------------------
// The walk of the support search only compares the distances of its passes. Every pass but the
// first (whose distribution function places the start of the walk) may therefore take its
// coefficient and square sums in double precision, four points per vector: the series length is
// chosen from them only when a rigorous bound of their distance to the Extended sums leaves no
// comparison in doubt (else the pass takes the Extended sums), and each such pass carries a bound
// of its distance error, so a step of the walk is decided there only when it is the Extended one.
// The pass whose results are kept is then made again with the Extended sums.

using TVier = double __attribute__((vector_size(32)));

// Unit roundoff of double and of Extended.
constexpr double kEpsDouble = 0x1p-53;
constexpr Extended kEpsExtended = 0x1p-64L;

// Bound of the distance of a basis value phi_k of series j (all |phi_k| <= 1 on the support) in
// double to the Extended one, with a wide margin: the rotation of the trigonometric terms adds a
// few roundings per step, the three-term recurrences let them grow at most quadratically in k.
Extended BasisFehler(int j, int k) {
    const Extended q = static_cast<Extended>(k + 1) * (k + 1);
    return (j == 1 ? 16 * (k + 1) : 64 * q) * kEpsDouble + 64 * q * kEpsExtended;
}

struct TDoppelSummen {
    std::array<Extended, kBasisAnzahl> c{}, q{};   // the sums, Extended from here on
    std::array<Extended, kBasisAnzahl> fc{}, fq{}; // their bounds
};

// Sums of series J over the points y (0..100), w in double, four points side by side.
template <int J>
[[gnu::always_inline]] inline void DoppeltSummierenKern(const std::vector<Extended>& y,
                                                        const std::vector<Extended>& w,
                                                        TDoppelSummen& s) {
    std::array<TVier, kBasisAnzahl> cs{}, qs{};
    // Recurrence factors of k: Legendre and Laguerre ((2k - 1) / k, (k - 1) / k, 1 / k), Hermite
    // (sqrt(2 / k), sqrt((k - 1) / k)).
    static const auto faktoren = [] {
        std::array<std::array<double, 3>, kBasisAnzahl> f{};
        for (int k = 1; k < kBasisAnzahl; ++k) {
            if constexpr (J == 4) {
                f[static_cast<size_t>(k)] = {std::sqrt(2.0 / k), std::sqrt((k - 1.0) / k), 0};
            } else {
                f[static_cast<size_t>(k)] = {(2.0 * k - 1) / k, (k - 1.0) / k, 1.0 / k};
            }
        }
        return f;
    }();
    const std::size_t n = y.size();
    for (std::size_t i = 0; i < n; i += 4) {
        TVier yv{}, wv{};
        for (std::size_t l = 0; l < 4 && i + l < n; ++l) {
            yv[l] = static_cast<double>(y[i + l]);
            wv[l] = static_cast<double>(w[i + l]);
        }
        TVier r0{}, r1{}, arg{}, sinus{}, cs1{}, sn1{};
        if constexpr (J == 1) {
            constexpr double pi = 3.14159265358979323846;
            for (int l = 0; l < 4; ++l) {
                const double z = yv[l] * pi / 100;
                cs1[l] = std::cos(z);
                sn1[l] = std::sin(z);
            }
            r0 = TVier{} + 1 / pi;
            r1 = 2 / pi * cs1;
            arg = cs1; // cos(k z), k = 1
            sinus = sn1;
        } else if constexpr (J == 2) {
            arg = 0.02 * yv - 1;
            r0 = TVier{} + 1;
            r1 = arg;
        } else if constexpr (J == 3) {
            arg = 0.01 * yv;
            for (int l = 0; l < 4; ++l)
                r0[l] = std::exp(-arg[l] / 2);
            r1 = (1 - arg) * r0;
        } else {
            arg = 0.01 * yv - 0.5;
            for (int l = 0; l < 4; ++l)
                r0[l] = std::exp(-arg[l] * arg[l] / 2) / 1.3313353638003897;
            r1 = 1.4142135623730951 * arg * r0;
        }
        cs[0] += wv * r0;
        qs[0] += wv * r0 * r0;
        cs[1] += wv * r1;
        qs[1] += wv * r1 * r1;
        for (int k = 2; k < kBasisAnzahl; ++k) {
            const auto& f = faktoren[static_cast<size_t>(k)];
            TVier phi;
            if constexpr (J == 1) {
                const TVier neu = arg * cs1 - sinus * sn1;
                sinus = sinus * cs1 + arg * sn1;
                arg = neu;
                phi = 2 / 3.14159265358979323846 * neu;
            } else {
                if constexpr (J == 2)
                    phi = f[0] * arg * r1 - f[1] * r0;
                else if constexpr (J == 3)
                    phi = (f[0] - f[2] * arg) * r1 - f[1] * r0;
                else
                    phi = f[0] * arg * r1 - f[1] * r0;
                r0 = r1;
                r1 = phi;
            }
            cs[static_cast<size_t>(k)] += wv * phi;
            qs[static_cast<size_t>(k)] += wv * phi * phi;
        }
    }
    // Bounds: the basis values, the conversions and the sums of either precision.
    Extended gewicht = 0;
    for (const Extended x : w)
        gewicht += std::fabs(x);
    const Extended summierung =
        (static_cast<Extended>(n) / 4 + 4) * kEpsDouble + static_cast<Extended>(n) * kEpsExtended;
    for (int k = 0; k < kBasisAnzahl; ++k) {
        const auto kk = static_cast<size_t>(k);
        s.c[kk] = (static_cast<Extended>(cs[kk][0]) + cs[kk][1]) + (cs[kk][2] + cs[kk][3]);
        s.q[kk] = (static_cast<Extended>(qs[kk][0]) + qs[kk][1]) + (qs[kk][2] + qs[kk][3]);
        const Extended e = BasisFehler(J, k) + 2 * kEpsDouble;
        s.fc[kk] = gewicht * (e + 2 * summierung);
        s.fq[kk] = gewicht * (2 * e + e * e + 2 * summierung);
    }
}

// The sums with whole AVX2 vectors where the processor has them, else with SSE2 halves.
template <int J>
[[gnu::target("avx2,fma")]] void DoppeltSummierenAvx2(const std::vector<Extended>& y,
                                                      const std::vector<Extended>& w,
                                                      TDoppelSummen& s) {
    DoppeltSummierenKern<J>(y, w, s);
}

template <int J>
void DoppeltSummieren(const std::vector<Extended>& y, const std::vector<Extended>& w,
                      TDoppelSummen& s) {
    if (ProzessorHatAvx2())
        DoppeltSummierenAvx2<J>(y, w, s);
    else
        DoppeltSummierenKern<J>(y, w, s);
}

thread_local TNipaDoppeltZaehler DoppeltZaehler;
// The divisor of the last density correction: the mass of the uncorrected series on the support
// less the lift times the support length.
thread_local Extended KorrekturNenner = 1;

// True when `KleinerGleichTolerant`(a, b) is the same for every a', b' within fa, fb of a, b.
bool VergleichSicher(Extended a, Extended fa, Extended b, Extended fb) {
    if (fa == 0 && fb == 0) return true;
    if (std::fabs(std::fabs(b) - 1e-14L) <= fb * 2) return false;
    const Extended grenze = ToleranzGrenze(b);
    const Extended fg = fb * 1.00000000000002L + std::fabs(grenze) * 4 * kEpsExtended;
    return std::fabs(a - grenze) > fa + fg + std::fabs(a) * 4 * kEpsExtended;
}

// Series length: the index that makes the estimated integrated squared error smallest. With the
// bounds fc, fq of the sums (nullptr: exact sums), -1 when a comparison is left in doubt.
Integer LaengeWaehlen(const TReihenKoff& c, const std::array<Extended, kBasisAnzahl>& q,
                      Extended n, const TDoppelSummen* fehler) {
    Extended summe = 0, bezug = 0, fSumme = 0, fBezug = 0;
    Integer m = 0;
    for (int k = 0; k < kBasisAnzahl; ++k) {
        const auto kk = static_cast<size_t>(k);
        const Extended ck = c[kk];
        summe += 2 * (q[kk] - ck * ck) / (n - 1) - ck * ck;
        if (fehler) {
            const Extended ec = fehler->fc[kk], eq = fehler->fq[kk];
            const Extended eck2 = 2 * std::fabs(ck) * ec + ec * ec;
            fSumme += 2 * (eq + eck2) / std::fabs(n - 1) + eck2 + 8 * kEpsExtended * std::fabs(summe);
        }
        if (k < 4) {
            bezug = summe + 1e-5L;
            fBezug = fSumme;
        }
        if (fehler && !VergleichSicher(summe, fSumme, bezug, fBezug)) return -1;
        if (KleinerGleichTolerant(summe, bezug)) {
            m = k;
            bezug = summe;
            fBezug = fSumme;
        }
    }
    return m;
}

// One pass: coefficients, series length and correction for the support [a, b]; then the
// distance of the fit. `doppelt` takes the sums in double where their bound allows it.
struct TDurchlauf {
    bool doppelt = false; // the sums were taken in double
    Extended fehler = 0;  // bound of the distance error
};
TDurchlauf Durchlauf(Integer j, Integer erster, Extended a, Extended b, bool doppelt) {
    TNipaRech& nr = *NipaRech;
    TReihenKoff& c = nr.fReiKoff;
    c.fill(0);
    Quadratsummen.fill(0);
    nr.fVerSch = j;
    const TSchaetzpunkte p = SchaetzpunkteHolen();
    const TStichEin& s = *StichEin;
    // The points within the support (the others carry no mass, yet still count in n).
    thread_local std::vector<Extended> ys, ws;
    ys.clear();
    ws.clear();
    bool imBereich = true;
    for (Integer i = erster; i <= p.n; ++i) {
        const Extended x = p.u[i] * 0.01L * (s.fOGrSchaetz - s.fUGrSchaetz) + s.fUGrSchaetz;
        if (x > b) continue;
        const Extended yi = (x - a) * 100 / (b - a);
        imBereich = imBereich && yi >= 0 && yi <= 100 && std::isfinite(p.w[i]);
        ys.push_back(yi);
        ws.push_back(p.w[i]);
    }
    const Extended n = s.fUmfang;
    Extended faktor = 1 / (b - a);
    if (j == 1) faktor = kPi / (b - a);
    if (j == 2) faktor = 2 / (b - a);
    // Legendre sums are scaled by k + 1/2.
    const auto skala = [j](int k) { return j == 2 ? k + 0.5L : 1.0L; };

    Integer m = -1;
    TDurchlauf ergebnis;
    Extended empfindlichkeit = 0;
    if (doppelt && imBereich && n > 1) {
        TDoppelSummen d;
        switch (j) {
        case 1:
            DoppeltSummieren<1>(ys, ws, d);
            break;
        case 2:
            DoppeltSummieren<2>(ys, ws, d);
            break;
        case 3:
            DoppeltSummieren<3>(ys, ws, d);
            break;
        default:
            DoppeltSummieren<4>(ys, ws, d);
            break;
        }
        std::array<Extended, kBasisAnzahl> fcRoh = d.fc;
        for (int k = 0; k < kBasisAnzahl; ++k) {
            const auto kk = static_cast<size_t>(k);
            const Extended f = skala(k);
            c[kk] = d.c[kk] * f;
            Quadratsummen[kk] = d.q[kk] * f * f;
            d.fc[kk] *= f;
            d.fq[kk] *= f * f;
        }
        m = LaengeWaehlen(c, Quadratsummen, n, &d);
        if (m >= 0) {
            // The uncorrected distribution function and the lowest density times the support
            // length are sums of the coefficients times basis integrals and values of at most
            // pi in the units of the sums: each moves by at most S = pi sum fc. The correction
            // divides by their difference D, so the corrected F moves by at most 4 S / D
            // (taken twice below).
            ergebnis.doppelt = true;
            ++DoppeltZaehler.doppelt;
            for (Integer k = 0; k <= std::max<Integer>(m, 10); ++k)
                empfindlichkeit += fcRoh[static_cast<size_t>(k)];
            empfindlichkeit *= kPi;
        } else {
            ++DoppeltZaehler.laengeGenau;
        }
    }
    if (m < 0) {
        c.fill(0);
        Quadratsummen.fill(0);
        // Points `kZugleich` at a time; the rest at the end one by one.
        std::array<Extended, kZugleich> y2{}, w2{};
        const std::size_t voll = ys.size() / kZugleich * kZugleich;
        for (std::size_t i = 0; i < voll; i += kZugleich) {
            std::copy_n(ys.begin() + static_cast<std::ptrdiff_t>(i), kZugleich, y2.begin());
            std::copy_n(ws.begin() + static_cast<std::ptrdiff_t>(i), kZugleich, w2.begin());
            BlockSummieren<kZugleich>(j, y2, w2, c);
        }
        for (std::size_t r = voll; r < ys.size(); ++r)
            BlockSummieren<1>(j, {ys[r]}, {ws[r]}, c);
        if (j == 2)
            for (int k = 0; k < kBasisAnzahl; ++k) {
                c[static_cast<size_t>(k)] *= skala(k);
                Quadratsummen[static_cast<size_t>(k)] *= skala(k) * skala(k);
            }
        m = LaengeWaehlen(c, Quadratsummen, n, nullptr);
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
    if (ergebnis.doppelt && RechenStatusZulaessig() && s.fIEnd > 0) {
        // The distance from the distribution function in double, its bound added.
        thread_local std::vector<Extended> xs, fs;
        const TAbstandPunkte punkte = AbstandPunkteDerStichprobe();
        AbstandArgumente(punkte, xs);
        fs.resize(xs.size());
        Extended auswertung = 0;
        NipaVerteilungenDoppelt(xs.data(), fs.data(), xs.size(), auswertung);
        const Extended abstand = AbstandAusWerten(punkte, fs.data());
        ParaRech->fMaxDiff = RechenStatusZulaessig() ? abstand : 1;
        const Extended nenner = std::fabs(KorrekturNenner);
        // A divisor within the bounds of zero leaves the distance without a bound.
        ergebnis.fehler = nenner > 4 * empfindlichkeit
                              ? 8 * empfindlichkeit / nenner + auswertung
                              : std::numeric_limits<Extended>::infinity();
    } else {
        AnpassungsTest(true);
        ergebnis.doppelt = false;
    }
    DoppeltZaehler.fehlerMax = std::max(DoppeltZaehler.fehlerMax, ergebnis.fehler);
    return ergebnis;
}

// State of the search for the upper support end b. A distance of a pass in double comes with
// the bound of its error and the support end of its pass; a step those bounds leave in doubt
// takes the distances of the Extended passes instead.
struct TTraegerSuche {
    Integer zustand = -1;
    bool verfeinern = false, behalten = true;
    Extended vorherAbstand = 2, vorherFehler = 0, vorherGrenze = 0;
    Extended besteGrenze = 0, schritt = 0, ziel = 0;
};

// The distance of the pass with the Extended sums for the support end b.
using TGenauerAbstand = std::function<Extended(Extended b)>;

// The rules after the pass for the support end b with the distance `abstand` (error bound
// `fehler`); true when the search has reached its end.
bool TraegerSchritt(TTraegerSuche& t, Extended& b, Extended abstand, Extended fehler,
                    const TGenauerAbstand& genau) {
    const TStichEin& s = *StichEin;
    const Extended grenze = b;
    if (t.zustand == -1) {
        const Extended z = MasseBisOben > 1 ? 1 / MasseBisOben : MasseBisOben;
        const Extended q = NipaQuantil(0.9L * z);
        b = b + 10 * (1 - z) * (b - q) / z;
        t.zustand = 0;
        Phase = 1;
        t.vorherAbstand = 2.0L;
        t.vorherFehler = 0;
        t.besteGrenze = b;
        const Extended mitte = (s.fUGr + s.fOGr) / 2;
        t.schritt = 0.05L * (b - mitte);
        t.ziel = mitte + t.schritt / 2;
        return false;
    }
    const auto vorherGenau = [&] {
        ++DoppeltZaehler.genauNachgerechnet;
        t.vorherAbstand = genau(t.vorherGrenze);
        t.vorherFehler = 0;
    };
    const auto besser = [&](Extended d, Extended fd) {
        if (!VergleichSicher(t.vorherAbstand, t.vorherFehler, d, fd)) {
            if (t.vorherFehler > 0) vorherGenau();
            if (fd > 0) {
                ++DoppeltZaehler.genauNachgerechnet;
                abstand = genau(grenze);
                fehler = 0;
            }
        }
        return !KleinerGleichTolerant(t.vorherAbstand, abstand);
    };
    const auto merken = [&] {
        t.vorherAbstand = abstand;
        t.vorherFehler = fehler;
        t.vorherGrenze = grenze;
    };
    if (t.zustand == 0 || t.zustand == 1) {
        if (besser(abstand, fehler)) {
            if (std::fabs(t.vorherAbstand - 1.5L) <= t.vorherFehler) vorherGenau();
            if (t.vorherAbstand < 1.5L) t.behalten = false;
            merken();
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
            fehler = 0;
            b = t.besteGrenze;
        }
        b += t.schritt;
        if (!besser(abstand, fehler)) {
            t.behalten = false;
            b -= 2 * t.schritt;
        } else if (t.zustand == 3) {
            merken();
        }
        t.zustand = 2;
    }
    return t.zustand == 3;
}

} // namespace

TNipaDoppeltZaehler& NipaDoppeltZaehler() {
    return DoppeltZaehler;
}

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
    KorrekturNenner = t - m * (b - a);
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
    // The series take the points where the sample has them, not in the working scale of the
    // fit before, so no other fit moves them.
    SchaetzpunkteZuruecksetzen();
    const Integer j = typ - 36;
    const TStichEin& s = *StichEin;
    TNipaRech& nr = *NipaRech;
    const Extended a = s.fUgrSch1;
    Extended b = s.fOGrSchaetz > 100 * s.fOGr ? s.fOGr : s.fOGrSchaetz;
    Integer erster = 1;
    if (s.fE0 == 0) ++erster;
    if (nr.fAnfVerNop > 0) ++erster;
    // The walk with passes in double after the first; the kept pass is one with the Extended
    // sums. `genauDa`: the state is that of the Extended pass for `letzteGrenze`.
    const bool doppelt = NipaSummenDoppelt;
    Extended letzteGrenze = b;
    bool genauDa = false, fehlschlag = false;
    const auto durchlaufen = [&](Extended grenze, bool inDoppelt) {
        const TDurchlauf d = Durchlauf(j, erster, a, grenze, inDoppelt);
        fehlschlag = fehlschlag || wache.Pruefen() || !RechenStatusZulaessig();
        genauDa = !d.doppelt;
        return d;
    };
    const TGenauerAbstand genau = [&](Extended grenze) {
        if (fehlschlag) return ParaRech->fMaxDiff;
        durchlaufen(grenze, false);
        genauDa = genauDa && grenze == letzteGrenze;
        return ParaRech->fMaxDiff;
    };
    Phase = 0;
    TTraegerSuche suche;
    for (int durchlauf = 0;; ++durchlauf) {
        if (durchlauf >= kDurchlaeufeMax) {
            RechenStatus = StatusIterationsGrenze;
            return;
        }
        const TDurchlauf d = durchlaufen(b, doppelt && durchlauf > 0);
        if (fehlschlag) return;
        letzteGrenze = b;
        const bool ende = TraegerSchritt(suche, b, ParaRech->fMaxDiff, d.fehler, genau);
        if (fehlschlag) return;
        if (ende) break;
    }
    if (!genauDa) {
        durchlaufen(letzteGrenze, false);
        if (fehlschlag) return;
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
