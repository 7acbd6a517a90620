/*
 * Turns the parameters of the selected distribution into mean, variance, skewness and the other
 * characteristic values, and evaluates the density, distribution function or failure rate of a
 * given model. ParKennwerte drives the first task: TypMomente fills NormMomente and Skalenfaktor,
 * raw moments become central ones, the location goes into the mean, and KennwerteAusMomenten
 * writes the results to ParaRech. The moments and their scale are state shared by these steps, so
 * the order matters and two calls must not overlap. Funktionswert uses none of that state but
 * changes the model type in AnalyseVorgabe for the length of one evaluation.
 */
#include "kennwerte.h"

#include "analyseobjekte.h"
#include "konstanten.h"
#include "nipaverteilung.h"
#include "rechenstatus.h"
#include "runden.h"
#include "spezialfunktionen.h"
#include "verteilungen.h"
#include "verteilungstypen.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace {

// Working storage of the last call (overwritten by the next one).
TMomentFeld NormMomente{};
TMomentFeld Kumulanten{};
// Unit of NormMomente: entry k times the kth power of this factor is the moment in the units of
// the data.
Extended Skalenfaktor = 1;

constexpr Extended kUndef = UndefiniertWert;

// The undefined marker has to lie at or below -1e300 to be recognised here; infinities and NaN
// count as undefined too.
bool Definiert(Extended x) {
    return x > -1e300L && std::isfinite(x);
}

// Types whose moments are about zero and are turned into central moments.
bool RohmomentTyp(Integer typ) {
    static constexpr Integer kTypen[] = {1,  2,  3,  4,  5,  7,  9,  10, 12,
                                         15, 18, 20, 21, 27, 28, 29, 30};
    return std::find(std::begin(kTypen), std::end(kTypen), typ) != std::end(kTypen);
}

// Types whose moments are central already and whose mean receives the location afterwards.
bool LageVerschiebungsTyp(Integer typ) {
    // Types 8 and 19 deliver central moments as well but stand in neither list; ParKennwerte names
    // them where the mean receives its location.
    static constexpr Integer kTypen[] = {6, 11, 13, 14, 16, 17};
    return std::find(std::begin(kTypen), std::end(kTypen), typ) != std::end(kTypen);
}

// C(n, k) as a running product that is a whole number after each step: C(5, 2) goes 4 / 1 = 4,
// then 4 * 5 / 2 = 10.
Extended Binomial(int n, int k) {
    Extended c = 1;
    for (int j = 1; j <= k; ++j)
        c = c * (n - k + j) / j;
    return c;
}

// Central moments of a symmetric standardized variable: odd ones 0.
void Symmetrisch(Extended skala, Extended m1, Extended m2, Extended m4, Extended m6) {
    Skalenfaktor = skala;
    NormMomente[1] = m1;
    NormMomente[2] = m2;
    NormMomente[4] = m4;
    NormMomente[6] = m6;
    NormMomente[3] = NormMomente[5] = 0;
}

// The normal distribution truncated at zero (type 8): moments of the standardised variable.
void AbgeschnitteneNormalMomente(Extended p1, Extended p2, TMomentFeld& m, Extended& s,
                                 Extended& modus) {
    s = p2;
    const Extended t = p1 / p2;
    // Normal density over the probability left after truncation; the mean exceeds t by h. For p1 =
    // 0, h is about 0.798 and m[2] = 1 - 0.637 = 0.363.
    const Extended h =
        kEinsDurchWurzel2Pi * ExpBegrenzt(-t * t / 2) / (1 - StandardNormalVerteilung(-t));
    const Extended f = h * h, o = t * t;
    m[1] = t + h;
    m[2] = 1 - (t + h) * h;
    m[3] = h * (o - 1 + 3 * t * h + 2 * f);
    m[4] = 3 - t * h * (o + 3) - f * (4 * o + 2 + 6 * t * h + 3 * f);
    m[5] = h * (o * o + 4 * o - 7) + t * f * (5 * o + 15) +
           (10 * o + 10 + 10 * t * h + 4 * f) * h * f;
    m[6] = 15 - t * h * (o * o + 5 * o + 15) - 3 * f * (2 * o * o + 8 * o + 1) -
           15 * h * f * t * (o + 3) - 5 * f * f * (4 * o + 5 + 3 * t * h + f);
    modus = p1 > 0 ? p1 : kUndef;
}

// The inverse Gaussian (type 9) and its mixture with the reciprocal (type 10), through their
// cumulants; the mode of type 10 is the root of its cubic, found by bisection.
void InversGaussMomente(Integer typ, Extended p1, Extended p2, TMomentFeld& m, Extended& s,
                        Extended& modus) {
    // In units of s the cumulants are multiples of 1 / v, which gives the mean s / v = p1 / p2 and
    // the variance s * s / v = p1 / p2^3.
    const Extended v = 1 / (p1 * p2), u = p1 / p2;
    s = u * v;
    // Type 10 needs one order more, because its sixth moment is mixed from the sixth and seventh
    // of type 9.
    const int n = typ == 9 ? 6 : 7;
    Kumulanten[1] = 1 / v;
    for (int k = 2; k <= n; ++k)
        Kumulanten[k] = (2 * k - 3) * Kumulanten[k - 1];
    MomenteAusKumulanten(n, Kumulanten, m);
    if (typ == 9) {
        modus = u * (std::sqrt(1 + 2.25L * v * v) - 1.5L * v);
    } else {
        // Averages the type 9 law with its size-biased form, whose kth moment is m[k + 1] / m[1] =
        // v * m[k + 1]. The ascending order matters: m[k + 1] must still be unmixed when m[k] is
        // formed.
        for (int k = 1; k <= 6; ++k)
            m[k] = (m[k] + v * m[k + 1]) * 0.5L;
        // For positive parameters the root is bracketed: the cubic is -p1^3 at 0 and 4 * p1^2 / p2
        // at u.
        Extended lo = 0, hi = u, w = 0;
        for (int schritt = 0; schritt < 50; ++schritt) {
            w = (lo + hi) / 2;
            const Extended g = p2 * p2 * p2 * w * w * w + (p1 * p2 * p2 + p2) * w * w +
                               (3 * p1 - p1 * p1 * p2) * w - p1 * p1 * p1;
            if (g >= 0)
                hi = w;
            else
                lo = w;
        }
        modus = w;
    }
}

// The extreme-value distribution (type 11): raw moments from its cumulants, then central ones
// about the mean.
void ExtremwertMomente(Extended p1, Extended p2, TMomentFeld& m, Extended& s, Extended& modus) {
    s = p2;
    // Cumulants of the mirrored standard variable, hence the negative odd entries; the sign is
    // turned back when the central moments are formed.
    static const Extended kKum[7] = {0,          -0.57721567L,  1.64493407L,  -2.40411379L,
                                     6.4939394L, -24.88626612L, 122.08116743L};
    TMomentFeld roh{};
    roh[0] = 1;
    for (int i = 1; i <= 6; ++i) {
        // c runs through C(i - 1, j - 1). For i = 2 the sum is 0.333 + 1.645 = 1.978.
        Extended summe = kKum[1] * roh[i - 1], c = 1;
        for (int j = 2; j <= i; ++j) {
            c = c * (i - j + 1) / (j - 1);
            summe += c * roh[i - j] * kKum[j];
        }
        roh[i] = summe;
    }
    const Extended mw = roh[1];
    // mw is negative, so the mean becomes p1 + 0.577 * p2.
    m[1] = p1 / p2 - mw;
    for (int l = 2; l <= 6; ++l) {
        Extended summe = 0;
        // Expands the mean of (mw - Y)^l rather than (Y - mw)^l, which undoes the mirroring: m[3]
        // comes out as +2.404 although the third cumulant is negative.
        for (int j = 0; j <= l; ++j)
            summe += Binomial(l, j) * (j % 2 == 0 ? 1 : -1) * std::pow(mw, l - j) * roh[j];
        m[l] = summe;
    }
    modus = p1;
}

// Moments and mode of one type before the location; false when the branch stopped the call.
bool TypMomente(Integer typ, Extended p1, Extended p2, Extended& modus) {
    TMomentFeld& m = NormMomente;
    Extended& s = Skalenfaktor;
    bool ok = true;
    switch (typ) {
    case 1:
        s = 1 / p1;
        for (int k = 1; k <= 6; ++k)
            m[k] = m[k - 1] * k;
        modus = 0;
        break;
    case 2:
        s = p2;
        for (int k = 1; k <= 6; ++k) {
            m[k] = GammaFunktion(ok, 1 + k / p1);
            if (!ok) {
                RechenStatus = 4;
                return false;
            }
        }
        // Up to shape 1 the mode is at the origin; the formula would need the logarithm of zero or
        // of a negative number there.
        modus = p1 > 1 ? p2 * ExpRechnen(Ln((p1 - 1) / p1) / p1) : 0;
        break;
    case 3:
        s = 2 * p1;
        m[1] = m[3] = kWurzel2DurchPi;
        m[2] = 0.75L;
        m[4] = m[2] * 5 / 4;
        m[5] = 1.1968268412L;
        m[6] = m[4] * 7 / 4;
        modus = p1 * std::sqrt(2.0L);
        break;
    case 4:
    case 5:
        s = 1 / p2;
        for (int k = 1; k <= 6; ++k)
            m[k] = (k + p1 - 1) * m[k - 1];
        modus = p1 > 1 ? (p1 - 1) / p2 : 0;
        break;
    case 6:
        Symmetrisch(p2, p1 / p2, 1, 3, 15);
        modus = p1;
        break;
    case 7: {
        // The scale is the sixth root of the sixth raw moment, so m[6] = 1 and the other entries
        // stay at or below 1 even for a large p2. Entry k is exp(p2^2 * (k^2 / 2 - 3k)), symmetric
        // about k = 3, which is why entries 1 and 5 and entries 2 and 4 coincide.
        s = ExpRechnen(p1 + 3 * p2 * p2);
        const Extended a = ExpRechnen(-1.5L * p2 * p2), b = ExpRechnen(-p2 * p2);
        m[1] = m[5] = a * b;
        m[2] = m[4] = a * a * b;
        m[3] = a * a * a;
        m[6] = 1;
        modus = ExpRechnen(p1) * b;
        break;
    }
    case 8:
        AbgeschnitteneNormalMomente(p1, p2, m, s, modus);
        break;
    case 9:
    case 10:
        InversGaussMomente(typ, p1, p2, m, s, modus);
        break;
    case 11:
        ExtremwertMomente(p1, p2, m, s, modus);
        break;
    case 12:
        s = p2;
        for (int k = 1; k <= 6; ++k) {
            bool gueltig = true;
            // The kth moment exists only for p1 > k: with p1 = 2.5 the first two are computed and
            // the rest stay undefined.
            const Extended arg = 1 - k / p1;
            const Extended g = arg > 0 ? GammaFunktion(gueltig, arg) : kUndef;
            m[k] = arg > 0 && gueltig ? g : kUndef;
        }
        modus = p2 * ExpRechnen(Ln(p1 / (p1 + 1)) / p1);
        break;
    case 13:
        Symmetrisch(p2, p1 / p2, 2, 24, 720);
        modus = p1;
        break;
    case 14:
        // The unit is half the width, so the variable runs from -1 to 1 about its centre and the
        // even moments are 1 / (k + 1).
        Symmetrisch((p2 - p1) / 2, (p1 + p2) / (p2 - p1), 1.0L / 3, 0.2L, 1.0L / 7);
        modus = kUndef;
        break;
    case 15:
        s = p2;
        for (int k = 1; k <= 6; ++k)
            m[k] = p1 > k ? p1 / (p1 - k) : kUndef;
        modus = p2;
        break;
    case 16:
        s = 1;
        for (int k = 1; k <= 6; ++k)
            m[k] = kUndef;
        modus = p1;
        break;
    case 17:
        // The factor is the root of 3, so a second moment of 1/3 makes p2 itself the standard
        // deviation.
        Symmetrisch(1.7320508L * p2, p1 / (1.7320508L * p2), 0.333333333L, 0.466666666L,
                    1.4761905L);
        modus = p1;
        break;
    case 18:
        s = p2;
        for (int k = 1; k <= 6; ++k)
            m[k] = p1 / (k + p1);
        modus = p1 >= 1 ? p2 : 0;
        break;
    case 19: {
        // The beta I distribution lives on the estimation range, whatever t0 says: the scale is
        // its width and the caller adds its lower end as the location.
        s = StichEin->fOGrSchaetz - StichEin->fUGrSchaetz;
        const Extended l = -p1 / (p1 + p2);
        m[1] = p1 / (p1 + p2);
        // Binomial expansion about the mean, with produkt holding the jth raw moment. For p1 = p2
        // = 1 and k = 2 it adds 1/4 - 1/2 + 1/3 = 1/12.
        for (int k = 2; k <= 6; ++k) {
            Extended summe = 0, produkt = 1;
            for (int j = 0; j <= k; ++j) {
                summe += Binomial(k, j) * std::pow(l, k - j) * produkt;
                produkt *= (p1 + j) / (p1 + p2 + j);
            }
            m[k] = summe;
        }
        modus = p1 > 1 && p2 > 1 ? (p1 - 1) * s / (p1 + p2 - 2) : kUndef;
        break;
    }
    case 20:
        s = 1;
        for (int k = 1; k <= 6; ++k)
            m[k] = p2 > k && Definiert(m[k - 1]) ? (k + p1 - 1) * m[k - 1] / (p2 - k) : kUndef;
        modus = p1 > 1 ? (p1 - 1) / (p2 + 1) : kUndef;
        break;
    case 21: {
        // X / S = q^2 U^2 + 2 q |c| U for a uniform U, q = c + 1 - |c| (q = 1 for c >= 0), so
        // E (X/S)^k = sum over j of C(k, j) q^(2j) (2 q |c|)^(k-j) / (k + j + 1).
        s = p2 / (2 * p1 + 1);
        // For p1 = 0, lin is 0 and only j = k contributes, since pow(0, 0) is 1; then m[k] = 1 /
        // (2k + 1).
        const Extended q = p1 + 1 - std::fabs(p1);
        const Extended lin = 2 * q * std::fabs(p1);
        for (int k = 1; k <= 6; ++k) {
            Extended summe = 0;
            for (int j = 0; j <= k; ++j)
                summe += Binomial(k, j) * std::pow(q, 2 * j) * std::pow(lin, k - j) / (k + j + 1);
            m[k] = summe;
        }
        modus = 0;
        break;
    }
    case 27: {
        static const Extended kZeta[7] = {0,
                                          0,
                                          1.64493406684823L,
                                          1.20205690315959L,
                                          1.08232323371114L,
                                          1.03692775514337L,
                                          1.01734306198445L};
        s = 1;
        // Set apart from the loop because zeta(1) diverges; the value is sqrt(pi / 2) * ln 2.
        m[1] = 0.8687311606361592L;
        for (int k = 2; k <= 6; ++k) {
            bool gueltig = true;
            m[k] = GammaFunktion(gueltig, k / 2.0L + 1) * kZeta[k] *
                   std::pow(1 / std::sqrt(2.0L), k - 2) * (1 - std::pow(0.5L, k - 1));
        }
        modus = 0.7355L;
        break;
    }
    case 28:
        s = 2;
        for (int k = 1; k <= 6; ++k)
            m[k] = (p1 / 2 + k - 1) * m[k - 1];
        modus = p1 > 2 ? 2 * (p1 / 2 - 1) : 0;
        break;
    case 29: {
        s = p2 / p1;
        // Same recursion as type 20 with both parameters halved, so the mean needs p2 > 2.
        const Extended u = p1 / 2, v = p2 / 2;
        for (int k = 1; k <= 6; ++k)
            m[k] = v > k && Definiert(m[k - 1]) ? (u + k - 1) * m[k - 1] / (v - k) : kUndef;
        modus = u > 1 ? (u - 1) / (v + 1) * s : kUndef;
        break;
    }
    case 30: {
        s = 1;
        const Extended n = RundenGerade(p1);
        m[1] = m[3] = m[5] = 0;
        m[2] = p1 / (n - 2);
        m[4] = 3 * p1 * m[2] / (n - 4);
        m[6] = 5 * p1 * m[4] / (n - 6);
        // Has to follow the formulas: for n = 2, 4 or 6 one divisor is zero, and this step
        // replaces the result. For n = 5, m[4] = 3 * 5 * (5 / 3) / 1 = 25 stays, while entries 5
        // and 6 become undefined.
        for (int k = 1; k <= 6; ++k)
            if (k >= n) m[k] = kUndef;
        modus = 0;
        break;
    }
    default:
        RechenStatus = 3;
        return false;
    }
    return true;
}

} // namespace

// Builds M_i as K_i plus the sum of C(i - 1, j - 1) * M_(i-j) * K_j, so the lower moments must be
// finished first; i = 3 gives K3 + M2 * K1 + 2 * M1 * K2. An n below 1 changes nothing, and one
// above 10 is cut to the size of the field.
void MomenteAusKumulanten(Integer n, TMomentFeld k, TMomentFeld& m) {
    if (n < 1) return;
    n = std::min<Integer>(n, 10);
    m[1] = k[1];
    for (Integer i = 2; i <= n; ++i) {
        Extended summe = k[static_cast<size_t>(i)], c = 1;
        for (Integer j = 1; j <= i - 1; ++j) {
            summe += c * m[static_cast<size_t>(i - j)] * k[static_cast<size_t>(j)];
            c = c * (i - j) / j;
        }
        m[static_cast<size_t>(i)] = summe;
    }
}

void KennwerteAusMomenten() {
    const TMomentFeld& m = NormMomente;
    const Extended s = Skalenfaktor;
    TParaRech& r = *ParaRech;
    // A variance of zero leaves the standardised values undefined instead of dividing by zero;
    // mean, variance and standard deviation are still given.
    const bool m2 = Definiert(m[2]) && m[2] > 0;
    r.fEW = Definiert(m[1]) ? s * m[1] : kUndef;
    r.fStreu = Definiert(m[2]) ? s * s * m[2] : kUndef;
    Extended standAb = Definiert(m[2]) ? std::sqrt(std::max<Extended>(m[2], 0)) : kUndef;
    r.fSchiefe = m2 && Definiert(m[3]) ? m[3] / (m[2] * std::sqrt(m[2])) : kUndef;
    r.fExzess = m2 && Definiert(m[4]) ? m[4] / (m[2] * m[2]) - 3 : kUndef;
    r.fEta3 = m2 && Definiert(m[5]) && Definiert(r.fSchiefe)
                  ? m[5] / (m[2] * m[2] * std::sqrt(m[2])) - 10 * r.fSchiefe
                  : kUndef;
    // Sixth cumulant written with the excess, where -15 * (excess + 3) + 30 leaves the constant
    // -15. The normal distribution gives 15 - 0 - 0 - 15 = 0.
    r.fEta4 = m2 && Definiert(m[6]) && Definiert(r.fExzess) && Definiert(r.fSchiefe)
                  ? m[6] / (m[2] * m[2] * m[2]) - 15 * r.fExzess - 10 * r.fSchiefe * r.fSchiefe - 15
                  : kUndef;
    if (Definiert(standAb)) standAb *= s;
    r.fStandAb = standAb;
    // With a mean this close to zero the ratio would say nothing, so it stays undefined.
    r.fVariaKoeff = Definiert(m[2]) && Definiert(r.fEW) && std::fabs(r.fEW) > 1e-9L
                        ? r.fStandAb / r.fEW
                        : kUndef;
    // The mode is rounded here but not computed here, so ParKennwerte must have stored it before
    // the call.
    for (Extended* wert :
         {&r.fEW, &r.fStreu, &r.fStandAb, &r.fSchiefe, &r.fExzess, &r.fEta3, &r.fEta4, &r.fModal})
        if (Definiert(*wert)) *wert = KleinWertNullen(*wert);
}

void ParKennwerte() {
    // The recursions in TypMomente start from m[0] = 1 and would otherwise build on entries of the
    // previous call.
    NormMomente.fill(0);
    NormMomente[0] = 1;
    const Integer typ = AnalyseVorgabe->fIVert;
    const Extended p1 = ParaRech->fPar1, p2 = ParaRech->fPar2, t0 = ParaRech->fPar3;
    if (typ < 1 || (typ > 21 && typ < 27) || typ > 30) {
        RechenStatus = 3;
        return;
    }
    Extended modus = kUndef;
    // A stopped branch has set RechenStatus; the values in ParaRech then stay as they were before
    // the call.
    if (!TypMomente(typ, p1, p2, modus)) return;
    ParaRech->fModal = modus;
    if (!RechenStatusZulaessig()) return;

    // The beta I model is located at the lower end of the estimation range, every other one
    // at t0.
    const Extended lage = typ == 19 ? StichEin->fUGrSchaetz : t0;
    if (Definiert(modus)) ParaRech->fModal = modus + lage;

    TMomentFeld& m = NormMomente;
    const Extended s = Skalenfaktor;
    // Moments that overflowed or came from a zero scale do not exist.
    for (int k = 1; k <= 6; ++k)
        if (!std::isfinite(m[k])) m[k] = kUndef;
    const bool skalaGut = std::isfinite(s) && s != 0;
    if (RohmomentTyp(typ)) {
        const Extended mw = m[1];
        // Descending order, because each central moment needs the raw moments of lower order,
        // which an ascending pass would already have replaced.
        for (int k = 6; k >= 2; --k) {
            if (!Definiert(m[k]) || !Definiert(mw)) continue;
            Extended c = 1, vz = -1, p = mw;
            for (int j = 1; j <= k - 2; ++j) {
                c = c * (k - j + 1) / j;
                m[k] += m[k - j] * p * vz * c;
                p *= mw;
                vz = -vz;
            }
            // Joins the last two terms of the expansion; the bracket equals k - 1. For k = 3, c is
            // 3 and the result is m3 - 3 * mw * m2 + 2 * mw^3.
            m[k] += mw * p * vz * (2 * c / (k - 1) - 1);
        }
    }
    // The location is divided by s because KennwerteAusMomenten multiplies by it, and it comes
    // after the conversion, which needs the unshifted mean. Type 1 with p1 = 0.5 and t0 = 3 has s
    // = 2, m[1] = 1 + 1.5 = 2.5 and thus the mean 5.
    if ((RohmomentTyp(typ) || LageVerschiebungsTyp(typ) || typ == 8 || typ == 19) &&
        Definiert(m[1]))
        m[1] = skalaGut ? m[1] + lage / s : kUndef;

    // The location is folded into the centre and cleared, so a repeated call does not add it
    // twice; the mode was shifted above.
    if (typ == 16) {
        ParaRech->fPar1 = p1 + t0;
        ParaRech->fPar3 = 0;
    }
    KennwerteAusMomenten();
}

Extended Funktionswert(char16_t art, Integer typ, Extended x) {
    const bool parametrisch = TypHatFunktionen(typ);
    const bool reihe = IstReihentyp(typ);
    if (!parametrisch && !reihe) return StatusFehler(3);
    // The dispatchers evaluate the model of the presets; borrow it for `typ` and give it back.
    const Integer vorher = AnalyseVorgabe->fIVert;
    // ParKennwerte and the estimators read the same field, so the old type must be back before
    // returning.
    AnalyseVorgabe->fIVert = typ;
    const Extended wert = parametrisch ? ParaFunktionsWert(art, x) : NipaFunktionsWert(art, x);
    AnalyseVorgabe->fIVert = vorher;
    return wert;
}
