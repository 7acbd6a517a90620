#include "quantile.h"

#include "analyseobjekte.h"
#include "konstanten.h"
#include "parameterbereiche.h"
#include "rechenstatus.h"
#include "spezialfunktionen.h"
#include "verteilungen.h"
#include "verteilungstypen.h"

#include <cmath>

namespace {

// Doubling a bracket more often than this leaves the range of Extended; halving stops by
// itself once the midpoint no longer differs from an end (see `Bisektion`).
constexpr int kKlammerGrenze = 17000;
constexpr int kQuantilBisektionGrenze = 20000;

// Stop tolerance of the bisections: 0.001 without known failures, otherwise 0.01/10^i for the
// number i of decimals of p (1e-9 beyond seven decimals).
Extended Toleranz(Extended p) {
    if (StichEin->fNa < 1) return 0.001L;
    Extended zehnHochI = 1;
    for (int i = 1; i <= 7; ++i) {
        zehnHochI *= 10;
        const Extended a = p * zehnHochI;
        if (a - static_cast<Extended>(Floor(a)) <= 1e-9L * zehnHochI) return 0.01L / zehnHochI;
    }
    return 1e-9L;
}

// Stop rule of one bisection: |F(mid) - target| below `toleranz`, the width below `breite`
// (none when 0) measured in units of `bezug`, or `zusatz(mid)`.
struct Abbruch {
    Extended toleranz;
    Extended breite;
    Extended bezug = 1;
};

// Bisection on a non-decreasing function between `unten` and `oben` for `ziel`; the result is
// the last midpoint. It also ends once the midpoint equals an end (the interval cannot shrink
// further in this precision), so the cap is only a guard against NaN.
template <class Funktion, class Zusatz>
Extended Bisektion(Funktion&& f, Extended unten, Extended oben, Extended ziel, Abbruch regel,
                   Zusatz&& zusatz) {
    for (int schritt = 0; schritt < kQuantilBisektionGrenze; ++schritt) {
        const Extended mitte = (unten + oben) / 2;
        if (std::isnan(mitte)) break;
        const bool stillstand = !(mitte > unten && mitte < oben);
        const Extended wert = f(mitte);
        if (wert < ziel)
            unten = mitte;
        else
            oben = mitte;
        if (std::fabs(wert - ziel) < regel.toleranz) return mitte;
        if (regel.breite > 0 && (oben - unten) / regel.bezug < regel.breite) return mitte;
        if (zusatz(mitte) || stillstand) return mitte;
    }
    return StatusFehler(StatusIterationsGrenze);
}

template <class Funktion>
Extended Bisektion(Funktion&& f, Extended unten, Extended oben, Extended ziel, Abbruch regel) {
    return Bisektion(f, unten, oben, ziel, regel, [](Extended) { return false; });
}

// Upper end U = 2, 4, 8, ... of the first bracket [0, U] with F(U) > p, and the value of F
// there; false when the doubling runs out of range or F is undefined.
template <class Funktion>
bool KlammerVerdoppeln(Funktion&& f, Extended p, Extended& oben, Extended& wertOben) {
    oben = 1;
    for (int schritt = 0; schritt < kKlammerGrenze; ++schritt) {
        oben *= 2;
        wertOben = f(oben);
        if (!(p >= wertOben)) return !WertUndefiniert(wertOben);
    }
    return false;
}

// Bracket by doubling from U = 2, then bisection on u in [0, U] (types 4, 5 and 28).
template <class Funktion> Extended KlammerUndBisektion(Funktion&& f, Extended p, Extended m) {
    Extended oben = 0;
    Extended wertOben = 0;
    if (!KlammerVerdoppeln(f, p, oben, wertOben)) return StatusFehler(StatusIterationsGrenze);
    return Bisektion(f, 0, oben, p, Abbruch{m, 1e-9L});
}

// Bracket by doubling h = 1, 2, 4, ... while F(h) <= p, lower end h/2 (0 below 0.7), then
// bisection (Kolmogorov and F distribution).
template <class Funktion> Extended VerdoppelnAbEins(Funktion&& f, Extended p, Extended m) {
    Extended h = 1;
    int schritt = 0;
    while (f(h) <= p) {
        if (++schritt > kKlammerGrenze) return StatusFehler(StatusIterationsGrenze);
        h *= 2;
    }
    const Extended unten = h / 2 < 0.7L ? 0 : h / 2;
    return Bisektion(f, unten, h, p, Abbruch{m, 1e-9L});
}

// Cornish-Fisher quantile of the gamma distribution with shape k and rate L (shapes above 900).
Extended GammaQuantilGross(Extended k, Extended rate, Extended p) {
    const Extended z = InNo(p);
    const Extended w = std::sqrt(4 * k);
    return (w * z + 2 * k + 2 * (z * z - 1) / 3 + z * (z * z - 7) / (9 * w)) * 0.5L / rate;
}

Extended MaxwellQuantil(Extended p, Extended m) {
    const Extended ziel = (p + 1) / 2;
    auto g = [](Extended h) {
        return StandardNormalVerteilung(h) - kEinsDurchWurzel2Pi * h * ExpBegrenzt(-h * h / 2);
    };
    Extended h = 1;
    int schritt = 0;
    while (g(h) <= ziel) {
        if (++schritt > kKlammerGrenze) return StatusFehler(StatusIterationsGrenze);
        h *= 2;
    }
    return Bisektion(g, 0, h, ziel, Abbruch{m, 1e-9L});
}

Extended StudentQuantil(Extended n, Extended p, Extended m) {
    auto f = [n](Extended x) { return StudentVerteilung(n, x); };
    Extended unten = 0;
    Extended oben = 0;
    Extended schritt = 1;
    int zaehler = 0;
    if (p <= 0.5L) {
        unten = -1;
        while (f(unten) >= p) {
            if (++zaehler > kKlammerGrenze) return StatusFehler(StatusIterationsGrenze);
            schritt *= 2;
            unten -= schritt;
        }
    } else {
        oben = 1;
        while (f(oben) <= p) {
            if (++zaehler > kKlammerGrenze) return StatusFehler(StatusIterationsGrenze);
            schritt *= 2;
            oben += schritt;
        }
    }
    return Bisektion(f, unten, oben, p, Abbruch{m, 1e-9L});
}

} // namespace

Extended ParaQuantil(Integer typ, Extended par1, Extended par2, Extended t0, Extended p) {
    const bool zulaessig = ParameterZulaessig(typ, par1, par2);
    if (!(p >= 1e-9L && p <= 0.999999999L)) return StatusFehler(96);
    // The tolerance of the iterative quantiles; the closed forms of types 1 and 2 need none.
    const Extended m = typ == 1 || typ == 2 ? 0 : Toleranz(p);
    if (!zulaessig) {
        if (const Integer status = ParameterFehlerStatus(typ)) RechenStatus = status;
        return 0;
    }
    const Extended q = 1 - p;
    switch (typ) {
    case 1:
        return t0 - Ln(q) / par1;
    case 2:
        return t0 + ExpRechnen(Ln(par2) + Ln(-Ln(q)) / par1);
    case 3: {
        const Extended h = MaxwellQuantil(p, m);
        return WertUndefiniert(h) ? h : t0 + par1 * h;
    }
    case 4: {
        const Extended u = KlammerUndBisektion(
            [&](Extended v) { return ErlangVerteilung(par1, par2, t0, t0 + v); }, p, m);
        return WertUndefiniert(u) ? u : t0 + u;
    }
    case 5: {
        if (par1 > 900) return t0 + GammaQuantilGross(par1, par2, p);
        const Extended u = KlammerUndBisektion(
            [&](Extended v) { return GammaVerteilung(par1, par2, t0, t0 + v); }, p, m);
        return WertUndefiniert(u) ? u : t0 + u;
    }
    case 6:
        return t0 + par1 + par2 * InNo(p);
    case 7:
        return t0 + ExpRechnen(par1 + par2 * InNo(p));
    case 8:
        // Phi(z) = Q0 + p (1 - Q0) solved in the upper tail, 1 - Phi(z) = q Phi(m/s): near
        // m/s = -10 the sum Q0 + p (1 - Q0) rounds to 1.
        return t0 + par1 - par2 * InNo(q * StandardNormalVerteilung(par1 / par2));
    case 9:
    case 10: {
        const Extended r = InNo(q) * 0.5L / par2;
        const Extended w = std::sqrt(par1 / par2 + r * r) - r;
        const Extended grenze = w * w;
        if (typ == 10) return t0 + grenze;
        const Extended u =
            Bisektion([&](Extended v) { return InverseGaussVerteilung(par1, par2, 0, v); }, 0,
                      grenze, p, Abbruch{1e-4L, 0});
        return WertUndefiniert(u) ? u : t0 + u;
    }
    case 11:
        return t0 + par1 - par2 * Ln(-Ln(p));
    case 12:
        return t0 + par2 * ExpRechnen(-Ln(-Ln(p)) / par1);
    case 13:
        return p <= 0.5L ? t0 + par1 + par2 * Ln(2 * p) : t0 + par1 - par2 * Ln(2 * q);
    case 14:
        return t0 + par1 + p * (par2 - par1);
    case 15:
        return t0 + par2 * ExpRechnen(-Ln(q) / par1);
    case 16: {
        const Extended winkel = (p - 0.5L) * kPi;
        return t0 + par1 + par2 * std::sin(winkel) / std::cos(winkel);
    }
    case 17:
        return t0 + par1 - kLogistikKehrwert * par2 * Ln(1 / p - 1);
    case 18:
        return t0 + par2 * ExpRechnen(Ln(p) / par1);
    case 19: {
        const Extended og = StichEin->fOGrSchaetz;
        // The width relative to the upper limit, taken by magnitude so that a negative limit
        // does not end the search at once.
        return Bisektion([&](Extended x) { return Beta1Verteilung(par1, par2, x); }, t0, og, p,
                         Abbruch{m, 1e-9L},
                         [og](Extended mitte) { return og - mitte < 1e-9L * std::fabs(og); });
    }
    case 20: {
        auto f = [&](Extended v) { return Beta2Verteilung(par1, par2, t0, t0 + v); };
        Extended oben = 0;
        Extended wertOben = 0;
        if (!KlammerVerdoppeln(f, p, oben, wertOben)) return StatusFehler(StatusIterationsGrenze);
        // A distribution function above 1 means the series broke down for these parameters.
        if (wertOben > 1) return StatusFehler(40);
        const Extended u =
            Bisektion(f, 0, oben, p, Abbruch{m, 1e-9L, std::max(oben / 2, Extended(1))});
        return WertUndefiniert(u) ? u : t0 + u;
    }
    case 21: {
        const Extended c = par1;
        const Extended mm = c + 1 - std::fabs(c);
        const Extended a = p * mm + std::fabs(c);
        return t0 + par2 * (a * a - c * c) / (2 * c + 1);
    }
    case 27:
        return VerdoppelnAbEins([](Extended h) { return KolmogorowVerteilung(h); }, p, m);
    case 28: {
        if (par1 / 2 > 900) return GammaQuantilGross(par1 / 2, 0.5L, p);
        return KlammerUndBisektion(
            [&](Extended v) { return GammaVerteilung(par1 / 2, 0.5L, 0, v); }, p, m);
    }
    case 29:
        return VerdoppelnAbEins([&](Extended h) { return FisherVerteilung(par1, par2, h); }, p, m);
    case 30:
        return StudentQuantil(par1, p, m);
    default:
        RechenStatus = 3;
        return 0;
    }
}
