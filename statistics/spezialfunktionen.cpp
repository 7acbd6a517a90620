#include "spezialfunktionen.h"

#include "konstanten.h"
#include "rechenstatus.h"
#include "runden.h"
#include "undefiniert.h"

#include <cfenv>
#include <cmath>

namespace {

constexpr Extended kLn510 = 6.23441072571837L;
constexpr Extended kPsi500 = 6.21360782999052L;
// Bisections of the psi inverse halve at most this often; only arguments whose solution lies
// below the gamma range (y below about -1e9) or NaN get there.
constexpr int kPsiBisektionGrenze = 400;

// Bisection of psi between the bounds, stopping at a relative width of 1e-6.
Extended PsiBisektion(Extended y, Extended unten, Extended oben) {
    bool ok = true;
    for (int schritt = 0; schritt < kPsiBisektionGrenze; ++schritt) {
        const Extended mitte = (unten + oben) / 2;
        if (PsiFunktion(ok, mitte) < y)
            unten = mitte;
        else
            oben = mitte;
        if ((oben - unten) / mitte < 1e-6L) return mitte;
    }
    return StatusFehler(4);
}

} // namespace

Extended KleinWertNullen(Extended x) {
    return std::fabs(x) < 1e-8L ? 0 : x;
}

Extended Abgerundet(Extended x) {
    // Rounding in the current mode and stepping back once is the floor (exact below 2^62).
    if (!(std::fabs(x) < 4e18L)) return std::floor(x);
    if (x == 0) return x; // keeps the sign of -0
    const auto r = static_cast<Extended>(std::llrint(x));
    return r > x ? r - 1 : r;
}

Int64 Floor(Extended x) {
    // The tolerant floor: the largest whole number v with KleinerGleichTolerant(v, |x|), taken
    // digit by digit from the top in the reference form. The predicate only compares v with a
    // bound that depends on |x| alone, so that digit search ends at floor(bound); it is formed
    // here at once. Up to 15 digits v is exact in Extended.
    const Extended b = std::fabs(x);
    if (std::isnan(b)) return 0;
    if (KleinerGleichTolerant(1e14L, b)) {
        RechenStatus = 66;
        return 0;
    }
    Extended grenze;
    if (b < 1e-14L)
        grenze = 1e-14L;
    else
        grenze = b * 1.00000000000001L;
    auto summe = static_cast<Int64>(std::llrint(Abgerundet(grenze)));
    if (x >= 0) return summe;
    if (std::fabs(static_cast<Extended>(summe) - b) > 1e-14L) ++summe;
    return -summe;
}

Extended GammaFunktion(bool& ok, Extended x) {
    ok = true;
    if (!(x >= 1e-9L && x <= 500)) {
        x = 1;
        ok = false;
    }
    Extended f = 1;
    while (x < 1) {
        f /= x;
        x += 1;
    }
    while (x >= 2) {
        x -= 1;
        f *= x;
    }
    const Extended t = x - 1;
    return f *
           (1 + t * (-0.577192L +
                     t * (0.988206L +
                          t * (-0.897057L +
                               t * (0.918207L +
                                    t * (-0.756704L +
                                         t * (0.482199L + t * (-0.193528L + 0.0358683L * t))))))));
}

Extended PsiFunktion(bool& ok, Extended x) {
    ok = true;
    if (x >= 510) return Ln(x);
    Extended s = 0;
    Extended y = x;
    // NaN counts as an invalid argument like the values below 1e-9.
    if (std::isnan(y)) y = 0;
    while (y < 0.5L) {
        if (y < 1e-9L) {
            y = 1;
            ok = false;
        } else {
            s = -1 / y;
        }
        y += 1;
    }
    while (y > 1.5L) {
        y -= 1;
        s += 1 / y;
    }
    const Extended t = y - 1;
    Extended rest = 1;
    Extended potenz = 1;
    for (int k = 1; k <= 13; ++k) {
        potenz *= -t;
        rest += potenz;
    }
    const Extended t3 = t * t * t;
    const Extended t9 = t3 * t3 * t3;
    const Extended reihe =
        -0.5772156L +
        t * (1.644934L +
             t * (-1.2020569L +
                  t * (1.0823232L +
                       t * (-1.0369278L +
                            t * (1.0173431L +
                                 t * (-1.0083493L + t * (1.0040774L - 1.0020084L * t))))))) +
        t9 * rest;
    s = s + reihe + (0.5L - 0.25L * t) * t9 * 0.001953125L;
    if (x > 500 && x < 510) s = (Ln(x) * (x - 500) + (510 - x) * s) / 10;
    return s;
}

Extended LnMinusPsi(Extended x) {
    if (!(x > 0)) return UndefiniertWert;
    if (std::isinf(x)) return 0;
    // psi(x) = psi(y) - sum of 1/(x + k) below y, and ln y - psi(y) by its asymptotic series
    // 1/(2y) + sum B_2k/(2k y^2k), whose first left-out term is below 1e-19 of the sum at 16.
    Extended summe = 0;
    Extended y = x;
    while (y < 16) {
        summe += 1 / y;
        y += 1;
    }
    const Extended z = 1 / (y * y);
    const Extended reihe =
        1 / (2 * y) +
        z * (1.0L / 12 -
             z * (1.0L / 120 -
                  z * (1.0L / 252 -
                       z * (1.0L / 240 - z * (1.0L / 132 - z * (691.0L / 32760 - z / 12))))));
    return y == x ? reihe : reihe + summe - Ln(y / x);
}

Extended PsiUmkehr(Extended y) {
    if (y > kLn510) return ExpRechnen(y);
    bool ok = true;
    Extended c = 0;
    Extended vorher = 0;
    Extended schritt = 1;
    // psi(c) grows like ln c, so c passes 511 (psi above ln 510) after ten doublings.
    do {
        vorher = c;
        c += schritt;
        schritt *= 2;
    } while (PsiFunktion(ok, c) <= y);
    const Extended mitte = PsiBisektion(y, vorher, c);
    if (WertUndefiniert(mitte) || y <= kPsi500) return mitte;
    return (ExpRechnen(y) * (y - kPsi500) + mitte * (kLn510 - y)) / 0.02080289572785L;
}

Extended PsiUmkehrIntervall(Extended y, Extended unten, Extended oben) {
    return PsiBisektion(y, unten, oben);
}

Extended NormalSchwanzFaktor(Extended x) {
    const Extended k = 1 / (1 + 0.2316419L * std::fabs(x));
    return kEinsDurchWurzel2Pi * k *
           (0.31938153L +
            k * (-0.356563782L + k * (1.781477937L + k * (-1.821255978L + 1.330274429L * k))));
}

Extended StandardNormalVerteilung(Extended x) {
    const Extended q = NormalSchwanzFaktor(x) * ExpBegrenzt(-x * x / 2);
    return x >= 0 ? 1 - q : q;
}

Extended InNo(Extended p) {
    if (!(p > 0 && p < 1)) {
        RechenStatus = 59;
        return 0;
    }
    const Extended q = p >= 0.5L ? p : 1 - p;
    // r = 1 - q, exact: it is p itself below 0.5, so tiny probabilities keep their digits.
    const Extended r = p >= 0.5L ? 1 - p : p;
    const Extended t = std::sqrt(-2 * Ln(r));
    Extended z = t - (2.515517L + 0.802853L * t + 0.010328L * t * t) /
                         (1 + 1.432788L * t + 0.189269L * t * t + 0.001308L * t * t * t);
    Extended fehler = 0;
    int schritte = 0;
    do {
        // Phi(z) - q, formed from the tail so that it does not cancel for q near 1.
        const Extended schwanz = NormalSchwanzFaktor(z) * ExpBegrenzt(-z * z / 2);
        const Extended differenz = z >= 0 ? r - schwanz : schwanz - q;
        fehler = std::fabs(differenz);
        z -= differenz * ExpBegrenzt(z * z / 2) / kEinsDurchWurzel2Pi;
        ++schritte;
    } while (fehler >= 1e-9L && schritte < 51);
    return p >= 0.5L ? z : -z;
}

Extended AufStellenRunden(Integer a, Extended x) {
    if (a >= 0) return 0;
    const Extended b = ExpRechnen(-a * Ln(10.0L));
    const Extended q = RundenGerade(x / b);
    // Beyond the 64-bit integer range the value has no digits left to round away.
    if (!std::isfinite(q) || std::fabs(q) > 9.2e18L) return x;
    return RundenGerade(b * q);
}

Integer AutoNachkommastellen(Extended x) {
    const Extended a = std::fabs(x);
    if (a >= 100000) return 0;
    if (a >= 10000) return 1;
    if (a >= 1000) return 2;
    Extended grenze = 0.1L;
    for (Integer stellen = 3; stellen < 12; ++stellen) {
        if (a >= grenze) return stellen;
        grenze /= 10;
    }
    return 12;
}

Extended AufZehnerpotenzRunden(std::int8_t e, Extended x) {
    if (x == 0) return 0;
    const int vorher = std::fegetround();
    std::fesetround(FE_UPWARD);
    // volatile keeps the compiler from moving the arithmetic out of the upward-rounding window
    volatile Extended p = std::pow(10.0L, static_cast<Extended>(e));
    volatile Extended quotient = (std::fabs(x) + 1e-16L) / p + 0.5L;
    volatile Extended ergebnis = p * std::trunc(quotient);
    std::fesetround(vorher);
    return x < 0 ? -ergebnis : ergebnis;
}

void WeibullSkalaSuchen(Extended& g, Extended q, Extended p) {
    if (!(q > 0 && p > 0)) {
        g = StatusFehler(StatusIterationsGrenze);
        return;
    }
    auto summe = [q, p](Extended gg) {
        Extended s = 0;
        for (int i = 1; i <= 1000; ++i) {
            const Extended h = 0.02L * i;
            s += h * ExpBegrenzt(-h - std::pow(h / (p * gg), q));
        }
        return 0.02L * s;
    };
    const Extended l = q < 1 ? Ln(1.01L) : Ln(100.0L);
    Extended unten = 0;
    Extended oben = std::pow(l, 1 - 1 / q) / p;
    if (!std::isfinite(oben)) {
        g = StatusFehler(StatusIterationsGrenze);
        return;
    }
    Extended mitte = oben;
    // Halving any finite interval to 1e-7 takes fewer steps than this cap.
    for (int schritt = 0; schritt < 20000; ++schritt) {
        mitte = (unten + oben) / 2;
        if (summe(mitte) >= 0.25L)
            oben = mitte;
        else
            unten = mitte;
        if (oben - unten < 1e-7L) {
            g = mitte;
            return;
        }
    }
    g = StatusFehler(StatusIterationsGrenze);
}

bool ProzessorHatAvx2() {
    static const bool da = __builtin_cpu_supports("avx2") && __builtin_cpu_supports("fma");
    return da;
}
