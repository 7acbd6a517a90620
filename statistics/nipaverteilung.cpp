#include "nipaverteilung.h"

#include "konstanten.h"
#include "rechenstatus.h"
#include "spezialfunktionen.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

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

// cos(k t) and sin(k t) for k = 1, 2, ... by rotating the unit vector by t: one cos and sin
// in all, the error grows by a few units of the last place per step and, unlike the
// three-term recurrence, is not amplified near t = 0 or t = pi.
struct Drehung {
    explicit Drehung(Extended t) : c1(std::cos(t)), s1(std::sin(t)) {}
    // Advances from angle k t to (k + 1) t.
    void Weiter() {
        const Extended c = cosinus * c1 - sinus * s1;
        sinus = sinus * c1 + cosinus * s1;
        cosinus = c;
    }
    Extended c1, s1;
    Extended cosinus = 1, sinus = 0;
};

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

Extended Legendre(int k, Extended s, Extended& vorher) {
    // Returns P_k(s) and P_(k-1)(s) in `vorher` (k >= 1).
    Extended p0 = 1, p1 = s;
    for (int i = 2; i <= k; ++i) {
        const Extended p2 = ((2 * i - 1) * s * p1 - (i - 1) * p0) / i;
        p0 = p1;
        p1 = p2;
    }
    vorher = p0;
    return p1;
}

} // namespace

Extended TrigDichte(Extended x) {
    if (AusserhalbDichte(x)) return 0;
    const Extended a = NipaRech->fUGrNop, b = NipaRech->fOGrNop;
    const Extended t = kPi / (b - a) * (x - a);
    const TReihenKoff& c = DichteZeile(1);
    const int n = Reihenlaenge(1);
    Drehung d(t);
    Extended s = c[0];
    for (int k = 1; k <= n; ++k) {
        d.Weiter();
        s += c[static_cast<size_t>(k)] * d.cosinus;
    }
    return s;
}

Extended TrigVerteilung(Extended x) {
    if (!VerteilungsArgument(x)) return 0;
    const Extended a = NipaRech->fUGrNop, b = NipaRech->fOGrNop;
    const Extended w = kPi / (b - a);
    const Extended t = w * (x - a);
    const TReihenKoff& c = DichteZeile(1);
    Extended s = c[0] * t;
    const int n = Reihenlaenge(1);
    Drehung d(t);
    for (int k = 1; k <= n; ++k) {
        d.Weiter();
        s += c[static_cast<size_t>(k)] * d.sinus / k;
    }
    return VerteilungAbschliessen(s / w);
}

Extended LegendreDichte(Extended x) {
    if (AusserhalbDichte(x)) return 0;
    const Extended a = NipaRech->fUGrNop, b = NipaRech->fOGrNop;
    const Extended s = 2 * (x - a) / (b - a) - 1;
    const TReihenKoff& c = DichteZeile(2);
    const int n = Reihenlaenge(2);
    Extended f = c[0] + c[1] * s;
    Extended p0 = 1, p1 = s;
    for (int k = 2; k <= n; ++k) {
        const Extended p2 = ((2 * k - 1) * s * p1 - (k - 1) * p0) / k;
        p0 = p1;
        p1 = p2;
        f += c[static_cast<size_t>(k)] * p1;
    }
    return f;
}

Extended LegendreVerteilung(Extended x) {
    if (!VerteilungsArgument(x)) return 0;
    const Extended a = NipaRech->fUGrNop, b = NipaRech->fOGrNop;
    const Extended s = 2 * (x - a) / (b - a) - 1;
    const TReihenKoff& c = DichteZeile(2);
    const int n = Reihenlaenge(2);
    Extended summe = (s + 1) * c[0] + (s * s - 1) / 2 * c[1];
    if (n >= 2) {
        // The integral of P_k from -1 to s is (P_(k+1)(s) - s P_k(s)) / k.
        Extended pkm1 = 0;
        Extended pk = Legendre(2, s, pkm1);
        for (int k = 2; k <= n; ++k) {
            const Extended pk1 = ((2 * k + 1) * s * pk - k * pkm1) / (k + 1);
            summe += c[static_cast<size_t>(k)] * (pk1 - s * pk) / k;
            pkm1 = pk;
            pk = pk1;
        }
    }
    return VerteilungAbschliessen((b - a) / 2 * summe);
}

Extended LaguerreDichte(Extended x) {
    if (AusserhalbDichte(x)) return 0;
    const Extended a = NipaRech->fUGrNop, b = NipaRech->fOGrNop;
    const Extended v = (x - a) / (b - a);
    return std::exp(-v / 2) * Horner(DichteZeile(3), Reihenlaenge(3), v);
}

Extended LaguerreVerteilung(Extended x) {
    if (!VerteilungsArgument(x)) return 0;
    if (NipaRech->fVerSch == 3 || NipaRech->fVerSch == 9) NipaKoeffizientenVorbereiten();
    const Extended a = NipaRech->fUGrNop, b = NipaRech->fOGrNop;
    const Extended v = (x - a) / (b - a);
    const Extended m = Horner(NipaVerteilKoeff[0], Reihenlaenge(3), v);
    return VerteilungAbschliessen((b - a) * (1 - m * std::exp(-v / 2)));
}

Extended HermiteDichte(Extended x) {
    if (AusserhalbDichte(x)) return 0;
    const Extended a = NipaRech->fUGrNop, b = NipaRech->fOGrNop;
    const Extended y = (x - a) / (b - a) - 0.5L;
    return Horner(DichteZeile(4), Reihenlaenge(4), y);
}

Extended HermiteVerteilung(Extended x) {
    if (!VerteilungsArgument(x)) return 0;
    if (NipaRech->fVerSch == 4 || NipaRech->fVerSch == 9) NipaKoeffizientenVorbereiten();
    const Extended a = NipaRech->fUGrNop, b = NipaRech->fOGrNop;
    const Extended y = (x - a) / (b - a) - 0.5L;
    return VerteilungAbschliessen((b - a) * Horner(NipaVerteilKoeff[1], Reihenlaenge(4), y));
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
