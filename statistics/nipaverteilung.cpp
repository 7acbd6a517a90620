#include "nipaverteilung.h"

#include "konstanten.h"
#include "rechenstatus.h"
#include "spezialfunktionen.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

JE_FADEN constinit thread_local TReihenKoffND NipaDichteKoeff{};
JE_FADEN constinit thread_local TReihenKoffNV NipaVerteilKoeff{};

namespace {

// Series length of type j (1..4), kept inside the coefficient arrays.
int Reihenlaenge(int j) {
    return std::clamp<int>(NipaRech->fReiLang[static_cast<size_t>(j)], 0, 200);
}

const TReihenKoff& DichteZeile(int j) {
    return NipaDichteKoeff[static_cast<size_t>(j - 1)];
}

// Horner value of c_0 + c_1 y + ... + c_n y^n.
Extended Horner(const TReihenKoff& c, int n, Extended y) {
    Extended s = 0;
    for (int k = n; k >= 0; --k)
        s = s * y + c[static_cast<size_t>(k)];
    return s;
}

// Support rule shared by the densities: 0 outside the open interval (a, b).
bool AusserhalbDichte(Extended x) {
    return KleinerGleichTolerant(x, NipaRech->fUGrNop) ||
           KleinerGleichTolerant(NipaRech->fOGrNop, x);
}

// Support rule shared by the distribution functions: below a nothing, above b the value at b.
// Returns false when F is 0 at x; otherwise x is moved to b where needed.
bool VerteilungsArgument(Extended& x) {
    if (KleinerGleichTolerant(x, NipaRech->fUGrNop)) return false;
    if (KleinerGleichTolerant(NipaRech->fOGrNop, x)) x = NipaRech->fOGrNop;
    return true;
}

// Adds the start mass and keeps the result at or below 1.
Extended VerteilungAbschliessen(Extended teil) {
    return std::min<Extended>(1, NipaRech->fAnfVerNop + teil);
}

// The distribution-function row r of `NipaVerteilKoeff` (0 Laguerre, 1 Hermite) as last
// derived, with the power form up to degree n it came from; per thread. The evaluation asks for
// the row at every point while the coefficients stay the same, and its divisions would cost as
// much as the evaluation itself.
struct TZeilenSpeicher {
    int n = -1;
    TReihenKoff quelle{}, zeile{};
};
thread_local std::array<TZeilenSpeicher, 2> ZeilenSpeicher;

// True when the coefficients 0..n of x and y have the same bits: the 64-bit mantissa and the
// sign and exponent, not the padding of the 16-byte slots. Integer compares, much cheaper than
// Extended ones; a value equal only numerically (-0, NaN) merely counts as changed.
bool GleicheBits(const TReihenKoff& x, const TReihenKoff& y, int n) {
    static_assert(sizeof(Extended) == 16);
    for (int k = 0; k <= n; ++k) {
        const auto* a = reinterpret_cast<const unsigned char*>(&x[static_cast<size_t>(k)]);
        const auto* b = reinterpret_cast<const unsigned char*>(&y[static_cast<size_t>(k)]);
        uint64_t ma = 0, mb = 0;
        uint16_t ea = 0, eb = 0;
        std::memcpy(&ma, a, 8);
        std::memcpy(&mb, b, 8);
        std::memcpy(&ea, a + 8, 2);
        std::memcpy(&eb, b + 8, 2);
        if (ma != mb || ea != eb) return false;
    }
    return true;
}

// True when row r still holds what the power form p up to degree n gives.
bool ZeileAktuell(int r, const TReihenKoff& p, int n) {
    const TZeilenSpeicher& z = ZeilenSpeicher[static_cast<size_t>(r)];
    return z.n == n && GleicheBits(z.quelle, p, n) &&
           GleicheBits(z.zeile, NipaVerteilKoeff[static_cast<size_t>(r)], n);
}

void ZeileMerken(int r, const TReihenKoff& p, int n) {
    TZeilenSpeicher& z = ZeilenSpeicher[static_cast<size_t>(r)];
    z.n = n;
    z.quelle = p;
    z.zeile = NipaVerteilKoeff[static_cast<size_t>(r)];
}


// Points whose series run side by side, so the divisions and long chains of one hide the
// latency of the others; each keeps the operations and their order of a single point.
constexpr int kZugleich = 4;

// Horner values of row c up to degree n at N arguments y side by side.
// The sums stay local, so they live in registers rather than going through memory each step.
template <int N>
void HornerN(const TReihenKoff& c, int n, const Extended* y, Extended* s) {
    std::array<Extended, N> t{}, v{};
#pragma GCC unroll 4
    for (int p = 0; p < N; ++p)
        v[p] = y[p];
    for (int k = n; k >= 0; --k) {
        const Extended ck = c[static_cast<size_t>(k)];
#pragma GCC unroll 4
        for (int p = 0; p < N; ++p)
            t[p] = t[p] * v[p] + ck;
    }
#pragma GCC unroll 4
    for (int p = 0; p < N; ++p)
        s[p] = t[p];
}

// Density (`verteilung` false) or distribution function of series type `typ` at N arguments
// that passed the support rule. The trigonometric terms cos(k t), sin(k t) come from rotating
// the unit vector by t: one cos and sin in all, the error grows by a few units of the last place
// per step and, unlike the three-term recurrence, is not amplified near t = 0 or t = pi.
template <int typ, bool verteilung, int N>
void Kern(const Extended* x, Extended* f) {
    const Extended a = NipaRech->fUGrNop, b = NipaRech->fOGrNop;
    std::array<Extended, N> s{}, y{};
    switch (typ) {
    case 37: {
        const TReihenKoff& c = DichteZeile(1);
        const int n = Reihenlaenge(1);
        const Extended w = kPi / (b - a);
        std::array<Extended, N> c1{}, s1{}, cosinus{}, sinus{};
        for (int p = 0; p < N; ++p) {
            const Extended t = w * (x[p] - a);
            y[p] = t;
            c1[p] = std::cos(t);
            s1[p] = std::sin(t);
            cosinus[p] = 1;
            sinus[p] = 0;
            s[p] = verteilung ? c[0] * t : c[0];
        }
        for (int k = 1; k <= n; ++k)
            for (int p = 0; p < N; ++p) {
                const Extended ck = cosinus[p] * c1[p] - sinus[p] * s1[p];
                sinus[p] = sinus[p] * c1[p] + cosinus[p] * s1[p];
                cosinus[p] = ck;
                if (verteilung)
                    s[p] += c[static_cast<size_t>(k)] * sinus[p] / k;
                else
                    s[p] += c[static_cast<size_t>(k)] * cosinus[p];
            }
        for (int p = 0; p < N; ++p)
            f[p] = verteilung ? VerteilungAbschliessen(s[p] / w) : s[p];
        break;
    }
    case 38: {
        const TReihenKoff& c = DichteZeile(2);
        const int n = Reihenlaenge(2);
        // P_(k-1) and P_k (density) or P_k and P_(k+1) (distribution function).
        std::array<Extended, N> p0{}, p1{};
        for (int p = 0; p < N; ++p) {
            y[p] = 2 * (x[p] - a) / (b - a) - 1;
            if (verteilung) {
                s[p] = (y[p] + 1) * c[0] + (y[p] * y[p] - 1) / 2 * c[1];
                p0[p] = y[p];
                p1[p] = (3 * y[p] * y[p] - 1) / 2;
            } else {
                s[p] = c[0] + c[1] * y[p];
                p0[p] = 1;
                p1[p] = y[p];
            }
        }
        for (int k = 2; k <= n; ++k)
            for (int p = 0; p < N; ++p) {
                if (verteilung) {
                    // The integral of P_k from -1 to s is (P_(k+1)(s) - s P_k(s)) / k.
                    const Extended p2 = ((2 * k + 1) * y[p] * p1[p] - k * p0[p]) / (k + 1);
                    s[p] += c[static_cast<size_t>(k)] * (p2 - y[p] * p1[p]) / k;
                    p0[p] = p1[p];
                    p1[p] = p2;
                } else {
                    const Extended p2 = ((2 * k - 1) * y[p] * p1[p] - (k - 1) * p0[p]) / k;
                    p0[p] = p1[p];
                    p1[p] = p2;
                    s[p] += c[static_cast<size_t>(k)] * p1[p];
                }
            }
        for (int p = 0; p < N; ++p)
            f[p] = verteilung ? VerteilungAbschliessen((b - a) / 2 * s[p]) : s[p];
        break;
    }
    case 39: {
        for (int p = 0; p < N; ++p)
            y[p] = (x[p] - a) / (b - a);
        HornerN<N>(verteilung ? NipaVerteilKoeff[0] : DichteZeile(3), Reihenlaenge(3), y.data(),
                   s.data());
        for (int p = 0; p < N; ++p)
            f[p] = verteilung ? VerteilungAbschliessen((b - a) * (1 - s[p] * std::exp(-y[p] / 2)))
                              : std::exp(-y[p] / 2) * s[p];
        break;
    }
    default: {
        for (int p = 0; p < N; ++p)
            y[p] = (x[p] - a) / (b - a) - 0.5L;
        HornerN<N>(verteilung ? NipaVerteilKoeff[1] : DichteZeile(4), Reihenlaenge(4), y.data(),
                   s.data());
        for (int p = 0; p < N; ++p)
            f[p] = verteilung ? VerteilungAbschliessen((b - a) * s[p]) : s[p];
        break;
    }
    }
}

// Kern of the series type `typ` over n arguments: the Horner types N at a time, the others one
// by one (their state per point would leave the eight registers of the floating-point unit).
template <int typ, bool verteilung>
void KernAlle(const Extended* x, Extended* f, std::size_t n) {
    constexpr int N = typ >= 39 ? kZugleich : 1;
    std::size_t i = 0;
    for (; i + N <= n; i += N)
        Kern<typ, verteilung, N>(x + i, f + i);
    for (; i < n; ++i)
        Kern<typ, verteilung, 1>(x + i, f + i);
}

template <bool verteilung>
void Auswerten(int typ, const Extended* x, Extended* f, std::size_t n) {
    switch (typ) {
    case 37:
        return KernAlle<37, verteilung>(x, f, n);
    case 38:
        return KernAlle<38, verteilung>(x, f, n);
    case 39:
        return KernAlle<39, verteilung>(x, f, n);
    default:
        return KernAlle<40, verteilung>(x, f, n);
    }
}

Extended EinPunkt(int typ, bool verteilung, Extended x) {
    Extended f = 0;
    if (verteilung)
        Auswerten<true>(typ, &x, &f, 1);
    else
        Auswerten<false>(typ, &x, &f, 1);
    return f;
}

} // namespace

Extended TrigDichte(Extended x) {
    return AusserhalbDichte(x) ? 0 : EinPunkt(37, false, x);
}

Extended TrigVerteilung(Extended x) {
    return VerteilungsArgument(x) ? EinPunkt(37, true, x) : 0;
}

Extended LegendreDichte(Extended x) {
    return AusserhalbDichte(x) ? 0 : EinPunkt(38, false, x);
}

Extended LegendreVerteilung(Extended x) {
    return VerteilungsArgument(x) ? EinPunkt(38, true, x) : 0;
}

Extended LaguerreDichte(Extended x) {
    return AusserhalbDichte(x) ? 0 : EinPunkt(39, false, x);
}

Extended LaguerreVerteilung(Extended x) {
    if (!VerteilungsArgument(x)) return 0;
    if (NipaRech->fVerSch == 3 || NipaRech->fVerSch == 9) NipaKoeffizientenVorbereiten();
    return EinPunkt(39, true, x);
}

Extended HermiteDichte(Extended x) {
    return AusserhalbDichte(x) ? 0 : EinPunkt(40, false, x);
}

Extended HermiteVerteilung(Extended x) {
    if (!VerteilungsArgument(x)) return 0;
    if (NipaRech->fVerSch == 4 || NipaRech->fVerSch == 9) NipaKoeffizientenVorbereiten();
    return EinPunkt(40, true, x);
}

void NipaKoeffizientenVorbereiten() {
    TReihenKoff& p = NipaRech->fReiKoff;
    const bool potenzformDa = NipaRech->fVerSch == 9;
    if (AnalyseVorgabe->fIVert == 39) {
        const int n = Reihenlaenge(3);
        if (!potenzformDa) {
            const TReihenKoff& d = DichteZeile(3);
            Extended kehrFakultaet = 1;
            for (int k = 0; k <= n; ++k) {
                if (k > 0) kehrFakultaet /= k;
                if (kehrFakultaet <= 1e-36L) kehrFakultaet = 0;
                Extended binom = 1, summe = 0;
                for (int i = k; i <= n; ++i) {
                    summe += d[static_cast<size_t>(i)] * binom;
                    binom = binom * (i + 1) / (i - k + 1);
                }
                p[static_cast<size_t>(k)] = (k % 2 == 0 ? 1 : -1) * kehrFakultaet * summe;
            }
        }
        if (ZeileAktuell(0, p, n)) return;
        TReihenKoff& m = NipaVerteilKoeff[0];
        m[0] = 1;
        for (int k = 1; k <= n; ++k)
            m[static_cast<size_t>(k)] =
                (m[static_cast<size_t>(k - 1)] / 2 - p[static_cast<size_t>(k - 1)]) / k;
        ZeileMerken(0, p, n);
    } else if (AnalyseVorgabe->fIVert == 40) {
        const int n = Reihenlaenge(4);
        if (!potenzformDa) {
            const TReihenKoff& e = DichteZeile(4);
            TReihenKoff q{};
            Extended g = kPiHochMinusViertel;
            for (int k = 0; k <= n; ++k) {
                Extended h = 1, summe = 0;
                int schritt = 0;
                for (int i = k; i <= n; i += 2) {
                    summe += e[static_cast<size_t>(i)] * h;
                    ++schritt;
                    h *= -0.5L * std::sqrt(static_cast<Extended>(i + 2) * (i + 1)) / schritt;
                }
                q[static_cast<size_t>(k)] = g * summe;
                g = g * kWurzel2 / std::sqrt(static_cast<Extended>(k + 1));
            }
            // Times the power series of the weight exp(-y^2/2), cut at degree n.
            for (int i = 0; i <= n; ++i) {
                Extended r = 0, term = 1;
                const int mMax = std::min(i / 2, 20);
                for (int m = 0; m <= mMax; ++m) {
                    r += q[static_cast<size_t>(i - 2 * m)] * term;
                    term *= -0.5L / (m + 1);
                }
                p[static_cast<size_t>(i)] = r;
            }
        }
        if (ZeileAktuell(1, p, n)) return;
        TReihenKoff& m = NipaVerteilKoeff[1];
        for (int k = 1; k <= n; ++k)
            m[static_cast<size_t>(k)] = p[static_cast<size_t>(k - 1)] / k;
        m[0] = 0;
        m[0] = -Horner(m, n, -0.5L);
        ZeileMerken(1, p, n);
    }
}

Extended NipaFunktionsWert(char16_t art, Extended x) {
    if (!RechenStatusZulaessig()) return UndefiniertWert;
    const Integer typ = AnalyseVorgabe->fIVert;
    if (typ < 37 || typ > 40) return StatusFehler(3);
    if (art >= u'a' && art <= u'z') art = static_cast<char16_t>(art - u'a' + u'A');
    if (art != u'D' && art != u'V' && art != u'L') return StatusFehler(3);

    const int j = typ - 36;
    NipaRech->fUGrNop = NipaRech->fUNop[static_cast<size_t>(j)];
    NipaRech->fOGrNop = NipaRech->fONop[static_cast<size_t>(j)];

    auto dichte = [&](Extended t) {
        switch (typ) {
        case 37:
            return TrigDichte(t);
        case 38:
            return LegendreDichte(t);
        case 39:
            return LaguerreDichte(t);
        default:
            return HermiteDichte(t);
        }
    };
    auto verteilung = [&](Extended t) {
        switch (typ) {
        case 37:
            return TrigVerteilung(t);
        case 38:
            return LegendreVerteilung(t);
        case 39:
            return LaguerreVerteilung(t);
        default:
            return HermiteVerteilung(t);
        }
    };
    if (art == u'D') return dichte(x);
    if (art == u'V') return verteilung(x);
    const Extended rest = 1 - verteilung(x);
    if (rest <= 1e-14L) return UndefiniertWert;
    return dichte(x) / rest;
}

namespace {

// The arguments of the last `PunkteInnen` that pass the support rule, packed, with their places.
thread_local std::vector<Extended> innen;
thread_local std::vector<std::size_t> stelle;

// Sets the support of series type `typ`, puts 0 at every place of f[0..n), packs the arguments
// x that pass the support rule of the density or (`verteilung`) distribution function into
// `innen` with their places in `stelle`, and prepares the distribution-function rows. False when
// no argument passes.
bool PunkteInnen(int typ, bool verteilung, const Extended* x, Extended* f, std::size_t n) {
    const int j = typ - 36;
    NipaRech->fUGrNop = NipaRech->fUNop[static_cast<size_t>(j)];
    NipaRech->fOGrNop = NipaRech->fONop[static_cast<size_t>(j)];
    innen.clear();
    stelle.clear();
    // The rules of `VerteilungsArgument` and `AusserhalbDichte`, the lower end's limit taken once.
    const Extended a = NipaRech->fUGrNop, b = NipaRech->fOGrNop;
    const Extended untenGrenze = ToleranzGrenze(a);
    for (std::size_t i = 0; i < n; ++i) {
        Extended t = x[i];
        f[i] = 0;
        if (t <= untenGrenze) continue;
        if (KleinerGleichTolerant(b, t)) {
            if (!verteilung) continue;
            t = b;
        }
        innen.push_back(t);
        stelle.push_back(i);
    }
    if (innen.empty()) return false;
    if (verteilung && (typ == 39 || typ == 40) &&
        (NipaRech->fVerSch == j || NipaRech->fVerSch == 9))
        NipaKoeffizientenVorbereiten();
    return true;
}

} // namespace

void NipaFunktionsWerte(char16_t art, const Extended* x, Extended* f, std::size_t n) {
    const Integer typ = AnalyseVorgabe->fIVert;
    if (art >= u'a' && art <= u'z') art = static_cast<char16_t>(art - u'a' + u'A');
    if (!RechenStatusZulaessig() || typ < 37 || typ > 40 || (art != u'D' && art != u'V')) {
        for (std::size_t i = 0; i < n; ++i)
            f[i] = NipaFunktionsWert(art, x[i]);
        return;
    }
    const bool verteilung = art == u'V';
    if (!PunkteInnen(static_cast<int>(typ), verteilung, x, f, n)) return;
    thread_local std::vector<Extended> werte;
    werte.resize(innen.size());
    if (verteilung)
        Auswerten<true>(static_cast<int>(typ), innen.data(), werte.data(), innen.size());
    else
        Auswerten<false>(static_cast<int>(typ), innen.data(), werte.data(), innen.size());
    for (std::size_t k = 0; k < stelle.size(); ++k)
        f[stelle[k]] = werte[k];
}

namespace {

using TVier = double __attribute__((vector_size(32)));

// Unit roundoff of double plus that of Extended: the bounds below hold for the distance of the
// double value to the exact one and of the Extended value to the exact one together.
constexpr Extended kEpsBeide = 0x1p-53L + 0x1p-64L;

// The row of the current series as the double evaluation takes it: the terms' factors in double
// (trigonometric c_k / k, Legendre c_k / k, Horner types the power-form distribution row), the
// series length, and the part of the error bound that is the same at every point.
struct TDoppeltZeile {
    std::array<double, 202> g{};
    int n = 0;
    Extended grenze = 0;
};

// The row of series `typ`. Every basis value is at most 1 in size on the support.
TDoppeltZeile DoppeltZeile(int typ) {
    const Extended a = NipaRech->fUGrNop, b = NipaRech->fOGrNop;
    TDoppeltZeile z;
    const int j = typ - 36;
    z.n = Reihenlaenge(j);
    if (typ == 37 || typ == 38) {
        const TReihenKoff& c = DichteZeile(j);
        // Sum of the terms' sizes (for the rounding of the sums and of the factors) and of their
        // basis errors: the rotation by an angle a few units off puts sin(k t) at most
        // 16 (k + 1) units off; the Legendre three-term recurrence lets the roundings grow at
        // most quadratically.
        Extended betrag = typ == 37 ? std::fabs(c[0]) * kPi : 2 * std::fabs(c[0]) + std::fabs(c[1]);
        Extended basis = 0;
        z.g[0] = static_cast<double>(c[0]);
        z.g[1] = static_cast<double>(c[1]);
        for (int k = typ == 37 ? 1 : 2; k <= z.n; ++k) {
            const Extended gk = c[static_cast<size_t>(k)] / k;
            z.g[static_cast<size_t>(k)] = static_cast<double>(gk);
            betrag += 2 * std::fabs(gk);
            basis += std::fabs(gk) * (typ == 37 ? 16 * (k + 1) : 128 * static_cast<Extended>(k + 2) * (k + 2));
        }
        const Extended einheit = (basis + betrag * 2 * (z.n + 4)) * kEpsBeide;
        z.grenze = typ == 37 ? einheit * (b - a) / kPi : einheit * (b - a) / 2;
    } else {
        const TReihenKoff& m = NipaVerteilKoeff[static_cast<size_t>(typ == 39 ? 0 : 1)];
        // |y| is at most 1 (Laguerre) or 1/2 (Hermite): Horner's rounding bound
        // sum |m_k| |y|^k (twice the degree units, and as many for the rounding of y).
        const Extended yMax = typ == 39 ? 1 : 0.5L;
        Extended betrag = 0;
        for (int k = z.n; k >= 0; --k) {
            z.g[static_cast<size_t>(k)] = static_cast<double>(m[static_cast<size_t>(k)]);
            betrag = betrag * yMax + std::fabs(m[static_cast<size_t>(k)]);
        }
        z.grenze = (b - a) * betrag * 2 * (2 * z.n + 4) * kEpsBeide;
    }
    return z;
}

// The distribution function of series `typ` at 4 arguments that passed the support rule, in
// double, into f with the bound of its distance to `Kern` in e.
template <int typ>
[[gnu::always_inline]] inline void KernDoppelt(const TDoppeltZeile& z, const Extended* x,
                                               Extended* f, Extended* e) {
    const Extended a = NipaRech->fUGrNop, b = NipaRech->fOGrNop;
    const int n = z.n;
    TVier s{};
    if constexpr (typ == 37) {
        const Extended w = kPi / (b - a);
        TVier cs1{}, sn1{}, cosinus{}, sinus{};
        for (int p = 0; p < 4; ++p) {
            const Extended t = w * (x[p] - a);
            cs1[p] = std::cos(static_cast<double>(t));
            sn1[p] = std::sin(static_cast<double>(t));
            s[p] = static_cast<double>(DichteZeile(1)[0] * t);
        }
        cosinus += 1;
        for (int k = 1; k <= n; ++k) {
            const TVier ck = cosinus * cs1 - sinus * sn1;
            sinus = sinus * cs1 + cosinus * sn1;
            cosinus = ck;
            s += z.g[static_cast<size_t>(k)] * sinus;
        }
        for (int p = 0; p < 4; ++p)
            f[p] = VerteilungAbschliessen(s[p] / w);
    } else if constexpr (typ == 38) {
        TVier y{};
        for (int p = 0; p < 4; ++p)
            y[p] = static_cast<double>(2 * (x[p] - a) / (b - a) - 1);
        s = (y + 1) * z.g[0] + (y * y - 1) / 2 * z.g[1];
        TVier p0 = y, p1 = (3 * y * y - 1) / 2;
        for (int k = 2; k <= n; ++k) {
            const TVier p2 = ((2.0 * k + 1) / (k + 1)) * y * p1 - (static_cast<double>(k) / (k + 1)) * p0;
            s += z.g[static_cast<size_t>(k)] * (p2 - y * p1);
            p0 = p1;
            p1 = p2;
        }
        for (int p = 0; p < 4; ++p)
            f[p] = VerteilungAbschliessen((b - a) / 2 * s[p]);
    } else {
        TVier y{};
        for (int p = 0; p < 4; ++p)
            y[p] = static_cast<double>(typ == 39 ? (x[p] - a) / (b - a) : (x[p] - a) / (b - a) - 0.5L);
        for (int k = n; k >= 0; --k)
            s = s * y + z.g[static_cast<size_t>(k)];
        for (int p = 0; p < 4; ++p) {
            if constexpr (typ == 39) {
                const Extended ex = std::exp(-static_cast<Extended>(y[p]) / 2);
                f[p] = VerteilungAbschliessen((b - a) * (1 - s[p] * ex));
                e[p] = (b - a) * std::fabs(s[p]) * 8 * kEpsBeide;
            } else {
                f[p] = VerteilungAbschliessen((b - a) * s[p]);
            }
        }
    }
    for (int p = 0; p < 4; ++p)
        e[p] = (typ == 39 ? e[p] : 0) + z.grenze + std::fabs(f[p]) * 4 * kEpsBeide;
}

template <int typ>
[[gnu::always_inline]] inline void AlleDoppeltKern(const TDoppeltZeile& z, const Extended* x,
                                                   Extended* f, Extended* e, std::size_t n) {
    std::array<Extended, 4> xr{}, fr{}, er{};
    for (std::size_t i = 0; i < n; i += 4) {
        const std::size_t m = std::min<std::size_t>(4, n - i);
        xr.fill(x[i]);
        std::copy_n(x + i, m, xr.begin());
        KernDoppelt<typ>(z, xr.data(), fr.data(), er.data());
        std::copy_n(fr.begin(), m, f + i);
        std::copy_n(er.begin(), m, e + i);
    }
}

// The points with whole AVX2 vectors where the processor has them, else with SSE2 halves.
template <int typ>
[[gnu::target("avx2,fma")]] void AlleDoppeltAvx2(const TDoppeltZeile& z, const Extended* x,
                                                 Extended* f, Extended* e, std::size_t n) {
    AlleDoppeltKern<typ>(z, x, f, e, n);
}

template <int typ>
void AlleDoppelt(const Extended* x, Extended* f, Extended* e, std::size_t n) {
    const TDoppeltZeile z = DoppeltZeile(typ);
    if (ProzessorHatAvx2())
        AlleDoppeltAvx2<typ>(z, x, f, e, n);
    else
        AlleDoppeltKern<typ>(z, x, f, e, n);
}

} // namespace

void NipaVerteilungenDoppelt(const Extended* x, Extended* f, std::size_t n, Extended& fehler) {
    fehler = 0;
    const Integer typ = AnalyseVorgabe->fIVert;
    if (!RechenStatusZulaessig() || typ < 37 || typ > 40) {
        NipaFunktionsWerte(u'V', x, f, n);
        return;
    }
    if (!PunkteInnen(static_cast<int>(typ), true, x, f, n)) return;
    thread_local std::vector<Extended> werte, grenzen;
    werte.resize(innen.size());
    grenzen.resize(innen.size());
    switch (typ) {
    case 37:
        AlleDoppelt<37>(innen.data(), werte.data(), grenzen.data(), innen.size());
        break;
    case 38:
        AlleDoppelt<38>(innen.data(), werte.data(), grenzen.data(), innen.size());
        break;
    case 39:
        AlleDoppelt<39>(innen.data(), werte.data(), grenzen.data(), innen.size());
        break;
    default:
        AlleDoppelt<40>(innen.data(), werte.data(), grenzen.data(), innen.size());
        break;
    }
    for (std::size_t k = 0; k < stelle.size(); ++k) {
        f[stelle[k]] = werte[k];
        fehler = std::max(fehler, grenzen[k]);
    }
}

Extended NipaQuantil(Extended p) {
    if (p <= 1e-14L || p >= 0.99999999999999L) return StatusFehler(96);
    const Integer typ = AnalyseVorgabe->fIVert;
    if (typ < 37 || typ > 40) return StatusFehler(3);
    p = std::max<Extended>(p, 1e-4L);
    if (p < NipaRech->fAnfVerNop) return UndefiniertWert;

    Extended unten = NipaRech->fUNop[static_cast<size_t>(typ - 36)];
    Extended oben = NipaRech->fONop[static_cast<size_t>(typ - 36)];
    Extended mitte = unten;
    for (int schritt = 0; schritt < 499; ++schritt) {
        mitte = (unten + oben) / 2;
        const Extended f = NipaFunktionsWert(u'V', mitte);
        if (!RechenStatusZulaessig()) return UndefiniertWert;
        if (std::fabs(f - p) < 1e-4L) break;
        if (f < p)
            unten = mitte;
        else
            oben = mitte;
    }
    return mitte;
}
