#include "chiquadrat.h"

#include "konstanten.h"
#include "rechenstatus.h"
#include "spezialfunktionen.h"
#include "undefiniert.h"

#include <cmath>
#include <limits>

namespace {

constexpr Extended kEps = std::numeric_limits<Extended>::epsilon();
constexpr int kGliederMax = 2000000; // terms of a series or continued fraction
constexpr int kNewtonMax = 200;

// ln(y^a e^-y / Gamma(a)). For large a written as -a (t - ln(1 + t)) + ln(a / 2 pi) / 2 - S(a)
// with t = (y - a) / a and S the Stirling remainder of ln Gamma (four terms, below 1e-18 from
// a = 50 on), so that no two large terms cancel.
Extended LogVorfaktor(Extended a, Extended y) {
    if (a < 50) return a * Ln(y) - y - std::lgamma(a);
    const Extended t = (y - a) / a;
    const Extended a2 = a * a;
    const Extended stirling =
        (1 / 12.0L - (1 / 360.0L - (1 / 1260.0L - 1 / (1680.0L * a2)) / a2) / a2) / a;
    return -a * (t - std::log1p(t)) + 0.5L * Ln(a / (2 * kPi)) -
           stirling;
}

// Lower and upper regularized incomplete gamma P(a, y), Q(a, y) = 1 - P.
struct TGammaTeile {
    Extended p = 0, q = 1;
    bool gueltig = true;
};

TGammaTeile UnvollstaendigeGamma(Extended a, Extended y) {
    TGammaTeile r;
    if (!(y > 0)) return r;
    const Extended faktor = ExpRechnen(LogVorfaktor(a, y));
    if (y < a + 1) {
        // P = faktor / a * sum y^n / ((a + 1) ... (a + n))
        Extended glied = 1, summe = 1;
        int n = 1;
        for (; n <= kGliederMax; ++n) {
            glied *= y / (a + n);
            summe += glied;
            if (glied < summe * kEps) break;
        }
        r.gueltig = n <= kGliederMax;
        r.p = faktor * summe / a;
        r.q = 1 - r.p;
        return r;
    }
    // Q = faktor * 1 / (y + 1 - a - 1 (1 - a) / (y + 3 - a - 2 (2 - a) / ...)) (Lentz)
    constexpr Extended winzig = 1e-4000L;
    Extended b = y + 1 - a, c = 1 / winzig, d = 1 / b, h = d;
    int n = 1;
    for (; n <= kGliederMax; ++n) {
        const Extended an = -n * (n - a);
        b += 2;
        d = an * d + b;
        if (std::fabs(d) < winzig) d = winzig;
        c = b + an / c;
        if (std::fabs(c) < winzig) c = winzig;
        d = 1 / d;
        const Extended delta = d * c;
        h *= delta;
        if (std::fabs(delta - 1) < kEps) break;
    }
    r.gueltig = n <= kGliederMax;
    r.q = faktor * h;
    r.p = 1 - r.q;
    return r;
}

// I_x(a, b) and 1 - I_x(a, b) by the continued fraction on the side where it converges fast
// (x below (a + 1) / (a + b + 2)), mirrored otherwise (modified Lentz).
struct TBetaTeile {
    Extended p = 0, q = 1;
    bool gueltig = true;
};

Extended BetaKettenbruch(Extended a, Extended b, Extended x, bool& gueltig) {
    constexpr Extended winzig = 1e-4000L;
    const Extended qab = a + b, qap = a + 1, qam = a - 1;
    Extended c = 1, d = 1 - qab * x / qap;
    if (std::fabs(d) < winzig) d = winzig;
    d = 1 / d;
    Extended h = d;
    int m = 1;
    for (; m <= kGliederMax; ++m) {
        const Extended m2 = 2 * m;
        Extended aa = m * (b - m) * x / ((qam + m2) * (a + m2));
        d = 1 + aa * d;
        if (std::fabs(d) < winzig) d = winzig;
        c = 1 + aa / c;
        if (std::fabs(c) < winzig) c = winzig;
        d = 1 / d;
        h *= d * c;
        aa = -(a + m) * (qab + m) * x / ((a + m2) * (qap + m2));
        d = 1 + aa * d;
        if (std::fabs(d) < winzig) d = winzig;
        c = 1 + aa / c;
        if (std::fabs(c) < winzig) c = winzig;
        d = 1 / d;
        const Extended delta = d * c;
        h *= delta;
        if (std::fabs(delta - 1) < kEps) break;
    }
    gueltig = m <= kGliederMax;
    return h;
}

TBetaTeile UnvollstaendigeBeta(Extended a, Extended b, Extended x, Extended einsMinusX) {
    TBetaTeile r;
    if (!(x > 0)) return r;
    if (!(einsMinusX > 0)) {
        r.p = 1;
        r.q = 0;
        return r;
    }
    const Extended faktor = ExpRechnen(std::lgamma(a + b) - std::lgamma(a) - std::lgamma(b) +
                                     a * Ln(x) + b * Ln(einsMinusX));
    if (x < (a + 1) / (a + b + 2)) {
        r.p = faktor * BetaKettenbruch(a, b, x, r.gueltig) / a;
        r.q = 1 - r.p;
    } else {
        r.q = faktor * BetaKettenbruch(b, a, einsMinusX, r.gueltig) / b;
        r.p = 1 - r.q;
    }
    return r;
}

} // namespace

Extended BetaVerhaeltnisGenau(Extended a, Extended b, Extended x, Extended einsMinusX) {
    const TBetaTeile t = UnvollstaendigeBeta(a, b, x, einsMinusX);
    return t.gueltig ? t.p : StatusFehler(StatusIterationsGrenze);
}

Extended FVerteilungGenau(Extended d1, Extended d2, Extended x) {
    if (!(x > 0)) return 0;
    const Extended nenner = d1 * x + d2;
    return BetaVerhaeltnisGenau(d1 / 2, d2 / 2, d1 * x / nenner, d2 / nenner);
}

Extended FQuantilGenau(Extended d1, Extended d2, Extended p) {
    if (!(p > 0 && p < 1) || !(d1 > 0) || !(d2 > 0)) return StatusFehler(96);
    // Bisection on the smaller tail of I_x(d1/2, d2/2) in the F value, bracketed by doubling.
    const bool oberesEnde = p > 0.5L;
    bool gueltig = true;
    const auto unterhalb = [&](Extended f) { // F(f) < p
        const Extended nenner = d1 * f + d2;
        const TBetaTeile t = UnvollstaendigeBeta(d1 / 2, d2 / 2, d1 * f / nenner, d2 / nenner);
        gueltig = gueltig && t.gueltig;
        return oberesEnde ? t.q > 1 - p : t.p < p;
    };
    Extended unten = 0, oben = 1;
    for (int k = 0; k < 16000 && unterhalb(oben); ++k) {
        unten = oben;
        oben *= 2;
    }
    for (int k = 0; k < 20000 && oben - unten > 2 * kEps * oben; ++k) {
        const Extended mitte = (unten + oben) / 2;
        if (unterhalb(mitte))
            unten = mitte;
        else
            oben = mitte;
    }
    return gueltig ? (unten + oben) / 2 : StatusFehler(StatusIterationsGrenze);
}

Extended ChiQuadratVerteilungGenau(Extended nu, Extended x) {
    if (!(x > 0)) return 0;
    const TGammaTeile g = UnvollstaendigeGamma(nu / 2, x / 2);
    return g.gueltig ? g.p : StatusFehler(StatusIterationsGrenze);
}

Extended ChiQuadratQuantilGenau(Extended nu, Extended p) {
    if (!(p > 0 && p < 1)) return StatusFehler(96);
    if (!(nu > 0)) return 0;
    const Extended a = nu / 2;
    // Wilson-Hilferty start, then Newton steps on the smaller tail inside a shrinking bracket.
    const Extended s = 2 / (9 * nu);
    const Extended z = InNo(p);
    Extended x = nu * std::pow(std::max<Extended>(1 - s + z * std::sqrt(s), 0.01L), 3);
    Extended unten = 0, oben = std::numeric_limits<Extended>::infinity();
    const bool oberesEnde = p > 0.5L;
    for (int i = 0; i < kNewtonMax; ++i) {
        const TGammaTeile g = UnvollstaendigeGamma(a, x / 2);
        if (!g.gueltig) break;
        const Extended f = oberesEnde ? (1 - p) - g.q : g.p - p; // F(x) - p
        if (f < 0) unten = x;
        else oben = x;
        const Extended dichte = ExpRechnen(LogVorfaktor(a, x / 2)) / x;
        Extended neu = dichte > 0 ? x - f / dichte : x;
        if (!(neu > unten && neu < oben)) neu = std::isinf(oben) ? 2 * x : (unten + oben) / 2;
        if (std::fabs(neu - x) <= 4 * kEps * x) return neu;
        if (!std::isinf(oben) && oben - unten <= 4 * kEps * oben) return neu;
        x = neu;
    }
    return StatusFehler(StatusIterationsGrenze);
}
