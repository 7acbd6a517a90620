#include "unvollstaendigegamma.h"

#include "analyseobjekte.h"
#include "konstanten.h"
#include "rechenstatus.h"
#include "spezialfunktionen.h"
#include "verteilungen.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Caps of series that end by tolerance; finite arguments end long before them.
constexpr int kGammaReiheGrenze = 5000;
constexpr int kBetaReiheGrenze = 200000;
constexpr int kBisektionGrenze = 400;

// Gamma(x), also for 0 < x < 1e-9 where the polynomial's own range ends: Gamma(x + 1)/x is
// exactly what `GammaFunktion` computes for 1e-9 <= x < 1.
Extended GammaErweitert(Extended x) {
    bool ok = true;
    if (x > 0 && x < 1e-9L) return GammaFunktion(ok, x + 1) / x;
    return GammaFunktion(ok, x);
}

// ln Gamma(k) for the gamma distribution function: ln(k-1) + ln(k-2) + ... while the argument
// stays above 2, plus ln Gamma of the rest in (1, 2].
Extended LnGammaVerteilungBilden(Extended k) {
    if (k <= 2) return Ln(GammaErweitert(k));
    Extended summe = 0;
    while (k > 2) {
        k -= 1;
        summe += Ln(k);
    }
    return summe + Ln(GammaErweitert(k));
}

// A fit evaluates the gamma functions at every point with the same shape, so the value of the
// pure function `Bilden` for the last shape is kept; a NaN place matches no shape.
template <Extended (*Bilden)(Extended)> Extended LetzteFormMerken(Extended k) {
    thread_local Extended letzteForm = std::numeric_limits<Extended>::quiet_NaN(), letzterWert = 0;
    if (!(k == letzteForm)) {
        letzterWert = Bilden(k);
        letzteForm = k;
    }
    return letzterWert;
}

Extended LnGammaVerteilung(Extended k) {
    return LetzteFormMerken<LnGammaVerteilungBilden>(k);
}

// ln Gamma(k) for the gamma density: ln(k-j) for j = 1 .. Floor(k)-1 plus ln Gamma of the rest.
Extended LnGammaDichteBilden(Extended k) {
    if (k < 1) return Ln(GammaErweitert(k));
    const Int64 g = Floor(k);
    Extended summe = 0;
    for (Int64 j = 1; j <= g - 1; ++j)
        summe += Ln(k - static_cast<Extended>(j));
    return summe + Ln(GammaErweitert(k - static_cast<Extended>(g) + 1));
}

Extended LnGammaDichte(Extended k) {
    return LetzteFormMerken<LnGammaDichteBilden>(k);
}

// Cornish-Fisher quantile of the gamma distribution with shape s and rate L.
Extended CornishFisher(Extended p, Extended s, Extended rate) {
    const Extended z = InNo(p);
    const Extended w = std::sqrt(4 * s);
    return (w * z + 2 * s + 2 * (z * z - 1) / 3 + z * (z * z - 7) / (9 * w)) * 0.5L / rate;
}

// Shapes above 900: the probability whose Cornish-Fisher quantile at shape k matches the mean
// of the quantiles of the two neighbouring Erlang distributions.
Extended GammaVerteilungGross(Extended k, Extended rate, Extended t0, Extended x) {
    const Extended g = static_cast<Extended>(Floor(k));
    Extended p1 = 0, p2 = 0;
    ErlangVerteilungPaar(g, rate, t0, x, p1, p2);
    // Far in the tails both Erlang values round to 0 or 1; the bisection would end between
    // them anyway, and InNo must not see 0 or 1.
    if (!(p1 - p2 >= 1e-9L) || p2 <= 0 || p1 >= 1) return std::fabs((p1 + p2) / 2);
    const Extended y = (CornishFisher(p1, g, rate) + CornishFisher(p2, g + 1, rate)) / 2;
    Extended unten = p2;
    Extended oben = p1;
    Extended mitte = unten;
    for (int schritt = 0; schritt < kBisektionGrenze; ++schritt) {
        mitte = (unten + oben) / 2;
        if (CornishFisher(mitte, k, rate) < y)
            unten = mitte;
        else
            oben = mitte;
        if (oben - unten < 1e-9L) return std::fabs(mitte);
    }
    return StatusFehler(StatusIterationsGrenze);
}

// A product of many factors kept as mantissa and power of two, so it neither overflows nor
// underflows however many factors it takes.
struct TSkalierterWert {
    Extended mantisse = 1;
    long zweierPotenz = 0;
    void mal(Extended f) {
        mantisse *= f;
        if (mantisse > 1e300L || mantisse < 1e-300L) {
            int e = 0;
            mantisse = std::frexp(mantisse, &e);
            zweierPotenz += e;
        }
    }
    Extended logarithmus() const {
        return Ln(mantisse) + static_cast<Extended>(zweierPotenz) * kLn2;
    }
};

// The parts of Gamma(a + b)/(Gamma(a) Gamma(b)) that depend on the shapes alone: the shapes
// are reduced to at most `grenze` step by step (ln of the product of the steps' ratios) and
// the gamma values of the rests. A fit evaluates the same shapes at every point, so the last
// few shape pairs are kept; the steps cost time in proportion to the shapes.
struct TBetaKonstante {
    // An empty place matches no shapes (NaN equals nothing).
    Extended a = std::numeric_limits<Extended>::quiet_NaN(), b = a;
    Extended lnProdukt = 0; // ln of the step ratios
    Extended sRest = 0, aRest = 0, bRest = 0;
    // Gamma values of the rests; pure functions of the shapes, so they are kept with them.
    Extended gammaS = 0, gammaA = 0, gammaB = 0;
};

TBetaKonstante BetaKonstanteBilden(Extended a, Extended b, Extended grenze) {
    TBetaKonstante k;
    k.a = a;
    k.b = b;
    TSkalierterWert produkt;
    Extended s = a + b, bRest = b, aRest = a;
    while (bRest > grenze || aRest > grenze) {
        if (bRest > grenze) {
            bRest -= 1;
            s -= 1;
            produkt.mal(s / bRest);
        }
        if (aRest > grenze) {
            aRest -= 1;
            s -= 1;
            produkt.mal(s / aRest);
        }
    }
    k.lnProdukt = produkt.logarithmus();
    k.sRest = s;
    k.aRest = aRest;
    k.bRest = bRest;
    k.gammaS = GammaErweitert(s);
    k.gammaA = GammaErweitert(aRest);
    k.gammaB = GammaErweitert(bRest);
    return k;
}

// The shape constants for (a, b) reduced to `grenze` (2 for the density, 1 for the series),
// from a small cache of the last pairs.
const TBetaKonstante& BetaKonstante(Extended a, Extended b, int grenze) {
    constexpr int kPlaetze = 4;
    thread_local TBetaKonstante speicher[2][kPlaetze];
    thread_local int naechster[2] = {0, 0};
    auto& plaetze = speicher[grenze == 2 ? 0 : 1];
    for (const auto& k : plaetze)
        if (k.a == a && k.b == b) return k;
    int& i = naechster[grenze == 2 ? 0 : 1];
    TBetaKonstante& platz = plaetze[i];
    i = (i + 1) % kPlaetze;
    platz = BetaKonstanteBilden(a, b, grenze);
    return platz;
}

// exp(lp) Gamma(a + b)/(Gamma(a) Gamma(b)) with lp the logarithm of the power terms: the
// product of the reduction steps (from the shape cache) joins lp in the exponent, times the
// gamma values of the rests.
Extended BetaSkaliert(Extended a, Extended b, Extended lp) {
    const TBetaKonstante& k = BetaKonstante(a, b, 2);
    return ExpBegrenzt(lp + k.lnProdukt) * k.gammaS / (k.gammaA * k.gammaB);
}

// Beta density at z on the unit interval (z and 1 - z given separately for accuracy).
Extended BetaEinheitsDichte(Extended a, Extended b, Extended z, Extended einsMinusZ) {
    const Extended d = BetaSkaliert(a, b, (a - 1) * Ln(z) + (b - 1) * Ln(einsMinusZ));
    return d == 0 ? 1e-36L : d;
}

// G R of the incomplete beta ratio I_y(B, A): the prefactor y^B Gamma(A+B)/(Gamma(A) Gamma(B))
// built without overflow, times the series in y.
Extended BetaReihe(Extended a, Extended b, Extended y) {
    // The steps of b bring y^(b - bRest), the pow the rest: y^b in all, with the shape
    // constants from the cache (the b steps all come before the a steps).
    const TBetaKonstante& k = BetaKonstante(a, b, 1);
    const Extended g =
        ExpRechnen(b * Ln(y) + k.lnProdukt) / k.gammaB * (k.gammaS / k.gammaA);

    const Extended toleranz = g >= 1 ? 1e-5L / g : 1e-5L;
    Extended r = 1 / b;
    Extended cy = 1; // C_n y^n with its sign (-1)^n
    for (int n = 1; n <= kBetaReiheGrenze; ++n) {
        cy *= -(a - n) / n * y;
        const Extended glied = cy / (b + n);
        r += glied;
        if (std::fabs(glied) < toleranz) return g * r;
    }
    return StatusFehler(StatusIterationsGrenze);
}

// Steps of one unit that need no rounding are taken at once: below 2^62 the unit is a whole
// multiple of the last place, so x - 1 and x + j stay exact while x + j keeps x's binade.
constexpr Extended kGanzzahligExakt = 0x1p62L;

// Ends the reduction by additions alone: gross -= 1, klein += 1 while gross > 20, to the bit
// as the single steps would end. Steps of gross are exact and run ceil(gross - 20) times;
// klein jumps to the end of its binade at once, and only the step into the next binade is
// rounded, as a single step is.
void RestSchritteNachholen(Extended& gross, Extended& klein) {
    if (!(gross > 20)) return;
    if (!(gross < kGanzzahligExakt)) {
        while (gross > 20) {
            gross -= 1;
            klein += 1;
        }
        return;
    }
    Extended schritte = std::ceil(gross - 20);
    gross -= schritte;
    while (schritte > 0) {
        Extended sprung = 0;
        if (klein > 0 && klein < kGanzzahligExakt) {
            int e = 0;
            std::frexp(klein, &e);
            const Extended frei = std::ldexp(Extended(1), e) - klein; // exact: same binade
            sprung = std::min(schritte, std::ceil(frei) - 1);
        }
        if (sprung > 0) {
            klein += sprung;
            schritte -= sprung;
        } else {
            klein += 1;
            schritte -= 1;
        }
    }
}

// I_z(a, b) for 0 < z < 1 (1 - z given separately). Beta II differs in two points: the
// reduced sum is not cut to 1, and a reduced sum that runs away makes it evaluate the
// unreduced series instead. The upper tail 1 - F is about y^b, which for b < 1 is far from 0
// even at 1 - z = 1e-14, so only 1 - z = 0 (infinite u) gives 1 at once.
Extended BetaVerhaeltnis(Extended a, Extended b, Extended z, Extended einsMinusZ, bool betaZwei) {
    const bool gespiegelt = z >= 0.5L;
    const Extended y = gespiegelt ? einsMinusZ : z;
    if (betaZwei && gespiegelt && !(y > 0)) return 1;
    Extended gross = gespiegelt ? a : b; // A: exponent of 1 - y
    Extended klein = gespiegelt ? b : a; // B: exponent of y
    const Extended gross0 = gross;
    const Extended klein0 = klein;
    Extended glied = BetaEinheitsDichte(a, b, z, einsMinusZ) * y / klein;
    Extended summe = 0;
    bool verworfen = false;
    const Extended verhaeltnis = y / (1 - y);
    while (gross > 20) {
        if (betaZwei && summe > 1e35L - glied) {
            verworfen = true;
            break;
        }
        summe += glied;
        gross -= 1;
        klein += 1;
        const Extended faktor = gross * verhaeltnis / klein;
        glied = glied * gross * y / ((1 - y) * klein);
        // The factors only shrink from here (gross falls, klein grows); once a term is below
        // half a unit in the last place of the sum, no later one changes it. The shapes still
        // take their remaining steps, by additions alone, so they end where the full walk ends.
        if (faktor <= 1 && glied < summe * 0x1p-65L) {
            RestSchritteNachholen(gross, klein);
            break;
        }
    }
    if (!betaZwei && summe > 1) summe = 1;
    if (betaZwei && summe > 1.00001L) verworfen = true;
    if (verworfen) {
        // The reduction has run away; the unreduced series keeps the orientation of this
        // branch so that the reflection below still applies.
        summe = 0;
        gross = gross0;
        klein = klein0;
    }
    const Extended reihe = BetaReihe(gross, klein, y);
    if (WertUndefiniert(reihe)) return reihe;
    const Extended f = summe + reihe;
    return gespiegelt ? 1 - f : f;
}

} // namespace

Extended GammaVerteilung(Extended k, Extended rate, Extended t0, Extended x) {
    const Extended w = rate * (x - t0);
    if (!(w > 0)) return 0;
    if (k > 900) return GammaVerteilungGross(k, rate, t0, x);
    const Extended lnGamma = LnGammaVerteilung(k);
    if (w < 15) {
        const Extended h = k * Ln(w) - lnGamma;
        if (h < -1000) return 0;
        const Extended faktor = ExpBegrenzt(h);
        Extended summe = 1 / k;
        Extended c = 1;
        for (int i = 1; i <= kGammaReiheGrenze; ++i) {
            c = -w * c / i;
            const Extended glied = c / (k + i);
            summe += glied;
            if (!(i < w || faktor * std::fabs(glied) > 1e-9L)) return faktor * std::fabs(summe);
        }
        return StatusFehler(StatusIterationsGrenze);
    }
    const Extended h = (k - 1) * Ln(w) - w;
    if (h < -1000) return 1;
    const Extended l = ExpBegrenzt(h);
    // Term i of the tail is glied/gammaLauf = (k-1)...(k-i)/(w^i Gamma(k)); factors above 1
    // shrink the running Gamma(k) instead of growing the term.
    Extended gammaLauf = ExpBegrenzt(lnGamma);
    Extended glied = 1;
    Extended summe = glied / gammaLauf;
    for (int i = 1; i <= kGammaReiheGrenze; ++i) {
        const Extended f = k - i;
        if (f > 1)
            gammaLauf /= f;
        else
            glied *= f;
        glied /= w;
        summe += glied / gammaLauf;
        if (i >= k && l * std::fabs(glied) <= 1e-9L * gammaLauf) return 1 - l * summe;
    }
    return StatusFehler(StatusIterationsGrenze);
}

Extended GammaDichte(Extended k, Extended rate, Extended t0, Extended x) {
    const Extended u = x - t0;
    if (!(u > 0)) return 0;
    return ExpBegrenzt(Ln(rate) + (k - 1) * Ln(rate * u) - rate * u - LnGammaDichte(k));
}

Extended Beta1Verteilung(Extended a, Extended b, Extended x) {
    const Extended ug = StichEin->fUGrSchaetz;
    const Extended og = StichEin->fOGrSchaetz;
    const Extended z = (x - ug) / (og - ug);
    if (!(z > 0)) return 0;
    if (z >= 1) return 1;
    return BetaVerhaeltnis(a, b, z, (og - x) / (og - ug), false);
}

Extended Beta1Dichte(Extended a, Extended b, Extended x) {
    const Extended ug = StichEin->fUGrSchaetz;
    const Extended og = StichEin->fOGrSchaetz;
    const Extended z = (x - ug) / (og - ug);
    if (!(z > 0 && z < 1)) return 0;
    const Extended einsMinusZ = (og - x) / (og - ug);
    const Extended d =
        BetaSkaliert(a, b, (a - 1) * Ln(z) + (b - 1) * Ln(einsMinusZ)) / (og - ug);
    return d == 0 ? 1e-36L : d;
}

Extended Beta2Verteilung(Extended a, Extended b, Extended t0, Extended x) {
    const Extended u = x - t0;
    if (!(u > 0)) return 0;
    return BetaVerhaeltnis(a, b, u / (1 + u), 1 / (1 + u), true);
}

Extended Beta2Dichte(Extended a, Extended b, Extended t0, Extended x) {
    const Extended u = x - t0;
    if (!(u > 0)) return 0;
    const Extended ln1u = std::log1p(u);
    return BetaSkaliert(a, b, -(b + 1) * ln1u + (a - 1) * (Ln(u) - ln1u));
}
