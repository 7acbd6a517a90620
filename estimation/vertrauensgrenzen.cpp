/*
 * Turns the fitted parameters and the loaded sample into confidence bounds for parameters,
 * functions and quantiles. `ParameterKovarianz` has to run first: it sums the information over 100
 * classes, fills the covariance globals and sets `KonfGrenzenMoeglich`.
 * `FunktionsVertrauensgrenzen` reads these globals and leaves its bounds in `ParaRech`, taken from
 * parametric formulas or from the empirical band in the data matrix. `QuantilMitVertrauensgrenzen`
 * calls it repeatedly to find the argument at which a bound of F equals p, so it overwrites those
 * bounds on the way.
 */
#include "vertrauensgrenzen.h"

#include "analyseobjekte.h"
#include "chiquadrat.h"
#include "dynmatrix.h"
#include "empirisch.h"
#include "kennwerte.h"
#include "konstanten.h"
#include "nipaverteilung.h"
#include "quantile.h"
#include "rechenstatus.h"
#include "schaetzschalter.h"
#include "spezialfunktionen.h"
#include "verteilungen.h"
#include "verteilungstypen.h"

#include <algorithm>
#include <cmath>

bool KonfGrenzenMoeglich = false;
Extended KovP1P1 = 0, KovP1P2 = 0, KovP2P2 = 0;
Extended KonfNormQuantil = 0;
std::array<Extended, 3> BezugsParameter{};
Extended ErsatzArgument = 0;

namespace {

constexpr Extended kEulerGamma = 0.4227843351L;            // 1 - Euler's constant
constexpr Extended kWeibullFormInfo = 1.8236806608541756L; // (pi^2 / 6 + (1 - gamma)^2)
// Doublings of a bracket and halvings of a quantile bisection. The bisections stop at 1e-5 in
// the argument, which extended precision cannot resolve for arguments beyond about 1e14; the
// cap then ends them at the resolution reached.
constexpr int kKlammerMax = 2000;
constexpr int kBisektionMax = 400;

bool GrenzenTyp(Integer typ) {
    return IstParametrischerTyp(typ) || IstReihentyp(typ);
}

// Second-derivative terms of one class for the right- (dr) and left-censored values (dl).
void KlassenTerme(Integer typ, Integer pass, Extended t, Extended t1, Extended t2, Extended& dr,
                  Extended& dl) {
    // Pass 0 is the second derivative by t1, pass 1 the mixed one, pass 2 that by t2. Types 1 and
    // 3 leave passes 1 and 2 at zero. For type 1 dr stays zero as well, because ln(1 - F) = -t1 *
    // t is linear in t1.
    dr = dl = 0;
    if (typ == 1) {
        if (pass != 0) return;
        const Extended f = 1 - ExpRechnen(-t1 * t);
        // Second derivative of ln(1 - exp(-t1 * t)). For tiny F the quotient loses its digits; F
        // is then about t1 * t, and the limit -1 / t1^2 takes over.
        dl = f < 1e-5L ? -(1 - f) / (t1 * t1) : -t * t * (1 - f) / (f * f);
    } else if (typ == 2) {
        const Extended b = t1, eta = t2;
        const Extended z = Ln(t / eta), u = ExpRechnen(b * z), f = 1 - ExpRechnen(-u);
        if (pass == 0) {
            dr = -z * z * u;
            dl = f < 0.001L ? 0 : -(1 - f) * dr * (1 - u / f) / f;
        } else if (pass == 1) {
            dr = u * (z * b + 1) / eta;
            dl = -(1 - f) / eta;
            if (f > 1e-5L) dl = ((1 - f) / eta) * (z * u * u * b / f - eta * dr) / f;
        } else {
            dr = -u * b * (b + 1) / (eta * eta);
            dl = (1 - f) * b / (eta * eta);
            // The small-F limit set just before is also a factor of the full formula, so the two
            // statements cannot change places.
            if (f > 1e-5L) dl = u * dl * (b + 1 - u * b / f) / f;
        }
    } else {
        if (pass != 0) return;
        const Extended a = t1, x = t / a, s = x * x, c = 1 / (a * a);
        const Extended e = ExpRechnen(-s / 2);
        const Extended g = 2 * kEinsDurchWurzel2Pi * s * e / a;
        const Extended f = 2 * (StandardNormalVerteilung(x) - 0.5L - kEinsDurchWurzel2Pi * x * e);
        // f and 1 - f enter as squared divisors, so separate expressions take over in both tails.
        // dr is built from dl and has to follow it.
        dl = f < 1e-9L ? c * (18 * s - 21) : g * (c * t * f * (s - 4) - s * g) / (f * f);
        dr = 1 - f < 1e-9L ? 2 * c * s * s * (4 - s - 2 * s * s)
                           : (f * f * dl + c * t * g * (4 - s)) / ((1 - f) * (1 - f));
    }
}

// Expected failure term A of a pass.
Extended FehlerTerm(Integer typ, Integer pass, Extended t1, Extended t2) {
    if (pass == 0) {
        if (typ == 1) return -1 / (t1 * t1);
        if (typ == 2) return -kWeibullFormInfo / (t1 * t1);
        return -6 / (t1 * t1);
    }
    if (pass == 1) return typ == 2 ? kEulerGamma / t2 : 0;
    if (typ == 2) return -(t1 / t2) * (t1 / t2);
    // Types 1 and 3 have no second parameter. The -1 keeps the 2x2 matrix invertible, and with the
    // mixed term at zero KovP1P1 reduces to -1 / info[0].
    return -1;
}

// Observed information of the working model (types 1-3) into `KovP..`; false when it does not
// give a positive-definite covariance.
bool Kovarianz(Integer typ, Extended t1, Extended t2, Extended t0) {
    const TStichEin& s = *StichEin;
    const Extended h = (s.fOGr - s.fUGr) * 0.01L;
    std::array<Extended, 3> info{};
    bool moeglich = true;
    for (Integer pass = 0; pass < 3; ++pass) {
        Extended b = 0, c = 0, dr = 0, dl = 0;
        for (Integer j = 0; j < 100; ++j) {
            // The class mid-points are taken on the time axis of the model: from the lower
            // sample limit and relative to the location, never below a small positive floor.
            Extended t = s.fUGr + (j + 0.5L) * h - t0;
            // A location above the class mid-point would give t <= 0, and the Weibull terms take
            // the logarithm of t / eta.
            if (t < 1e-9L * h) t = 1e-9L * h;
            KlassenTerme(typ, pass, t, t1, t2, dr, dl);
            if (s.fNl > 0) b += dl * (KlassenLinksAnteil[j + 1] - KlassenLinksAnteil[j]);
            if (s.fNr > 0) c += dr * (KlassenRechtsAnteil[j + 1] - KlassenRechtsAnteil[j]);
        }
        // Right-censored values beyond the last class are weighted with dr of class 100, which is
        // still in the variable after the loop.
        if (s.fNr > 0 && s.fReZens[100] > 0) c += dr * (1 - KlassenRechtsAnteil[100]);
        const Extended a = FehlerTerm(typ, pass, t1, t2);
        if (a >= 0 && pass != 1) moeglich = false;
        info[pass] = s.fNa * a + s.fNl * b + s.fNr * c;
    }
    // Without failures there are no bounds. The covariance globals then keep their earlier values,
    // so the result has to be checked before they are used.
    if (s.fNa <= 0) return false;
    // Example for type 1 with t1 = 0.5, 25 failures and no censoring: info is -100, 0, -25, the
    // determinant 2500 and KovP1P1 = 25 / 2500 = 0.01.
    const Extended o = 1 / (info[0] * info[2] - info[1] * info[1]);
    KovP1P1 = -info[2] * o;
    KovP1P2 = info[1] * o;
    KovP2P2 = -info[0] * o;
    KonfNormQuantil = InNo((AnalyseVorgabe->fSicherVor + 1) * 0.5L);
    // A positive determinant together with two positive variances is what makes the 2x2 covariance
    // positive definite.
    return moeglich && o > 0 && KovP1P1 > 0 && KovP2P2 > 0;
}

void SechsGrenzenSetzen(Extended wert) {
    TParaRech& r = *ParaRech;
    r.fUGrVer = r.fOGrVer = r.fUGrDi = r.fOGrDi = r.fUGrLam = r.fOGrLam = wert;
}

// Bounds from the empirical band at the argument x (columns 5 and 6).
void EmpirischeGrenzen(Extended x) {
    const TStichEin& s = *StichEin;
    Integer c = 0;
    // Column 0 holds positions in percent of the range from `fUgrSch1` to `fOGrSchaetz`. Past row
    // `fIEnd` a huge value serves as end mark.
    auto wert = [&](Integer i) {
        if (i > s.fIEnd) return Extended(1e301L);
        return s.fUgrSch1 + (s.fOGrSchaetz - s.fUgrSch1) * DatenMatrixLesen(0, i) * 0.01L;
    };
    if (!(x < wert(1))) {
        c = 1;
        while (c <= s.fIEnd && KleinerGleichTolerant(wert(c), x))
            ++c;
        // c is the first row above x, and the band is read two rows earlier: if row 4 is the first
        // above x, row 2 is used. The cap keeps the row within `fDirektUmfang`; an x below row 1
        // reads row 0.
        c = std::min(c, s.fDirektUmfang + 2) - 2;
        if (c < 0) c = 0;
    }
    ParaRech->fUGrVer = DatenMatrixLesen(5, c);
    ParaRech->fOGrVer = DatenMatrixLesen(6, c);
}

// Lower (U) and upper (O) bounds of F, f and the failure rate, in this order. A bound that the
// formulas do not set stays undefined.
struct TGrenzen {
    Extended fU = UndefiniertWert, fO = UndefiniertWert;
    Extended dU = UndefiniertWert, dO = UndefiniertWert;
    Extended lU = UndefiniertWert, lO = UndefiniertWert;
};

// Parametric bounds at t; false when a negative variance stops them for the rest of the call.
bool ParametrischeGrenzen(Integer typ, Extended t, TGrenzen& g, Extended& fw, Extended& dw,
                          Extended& lw) {
    const TParaRech& r = *ParaRech;
    const Extended p1 = BezugsParameter[0], p2 = BezugsParameter[1], p3 = BezugsParameter[2];
    Extended f = Funktionswert(u'V', typ, t);
    dw = Funktionswert(u'D', typ, t);
    lw = Funktionswert(u'L', typ, t);
    fw = f;
    Extended x = t;
    // The value F of the model is carried over to the Weibull substitute by solving its
    // distribution function for the argument. F = 0.6321 gives -ln(1 - F) = 1 and so x = p2 + p3.
    if (typ > 3) {
        if (f < 1e-9L) {
            ErsatzArgument = p3;
        } else if (1 - f < 1e-9L) {
            f = 0.999999999L;
        } else {
            ErsatzArgument = p2 * ExpRechnen(Ln(-Ln(1 - f)) / p1) + p3;
        }
        x = ErsatzArgument;
    }
    const Extended w = x - p3;
    const Extended u = KonfNormQuantil;
    if (typ == 1) {
        if (w < 0) {
            g = TGrenzen{0, 0, 0, 0, 0, 0};
            return true;
        }
        // F and the failure rate rise with the parameter, so its bounds carry over directly. The
        // density does not: for fixed w it peaks where parameter * w = 1. With w = 2 and bounds
        // 0.3 and 0.8 the ends give 0.165 and 0.162, which are swapped; since 1 lies between 0.6
        // and 1.6, the upper bound becomes the peak 0.368 / 2 = 0.184.
        const Extended a1 = w * r.fUPar1, a2 = w * r.fOPar1;
        const Extended e1 = ExpRechnen(-a1), e2 = ExpRechnen(-a2);
        g.fU = 1 - e1;
        g.fO = 1 - e2;
        g.dU = r.fUPar1 * e1;
        g.dO = r.fOPar1 * e2;
        if (g.dU > g.dO) std::swap(g.dU, g.dO);
        if (a1 <= 1 && 1 <= a2) g.dO = ExpRechnen(-1.0L) / w;
        g.lU = r.fUPar1;
        g.lO = r.fOPar1;
        return true;
    }
    if (typ == 3) {
        if (w <= 0) {
            g = TGrenzen{0, 0, 0, 0, 0, 0};
            return true;
        }
        // F falls as the scale grows, so the upper scale bound yields the lower bound of F. For
        // fixed w the density peaks where w / scale = sqrt(3); if that ratio lies between a2 and
        // a1, the peak replaces the larger end value.
        const Extended a1 = w / r.fUPar1, a2 = w / r.fOPar1;
        auto vert = [](Extended a) {
            return 2 * (StandardNormalVerteilung(a) -
                        kEinsDurchWurzel2Pi * a * ExpRechnen(-a * a / 2) - 0.5L);
        };
        g.fU = vert(a2);
        g.fO = vert(a1);
        g.dU = ExpRechnen(-a1 * a1 / 2) * kWurzel2DurchPi * a1 * a1 / r.fUPar1;
        g.dO = ExpRechnen(-a2 * a2 / 2) * kWurzel2DurchPi * a2 * a2 / r.fOPar1;
        if (g.dU > g.dO) std::swap(g.dU, g.dO);
        const Extended w3 = std::sqrt(3.0L);
        if (a1 >= w3 && w3 >= a2) g.dO = ExpRechnen(-1.5L) * 4.145929793641136925L / w;
        // Above F = 0.99 the failure rate bounds of this type stay undefined.
        if (fw <= 0.99L) {
            g.lU = g.fU >= 1 ? 0 : g.dU / (1 - g.fU);
            g.lO = g.fO >= 1 ? 0 : g.dO / (1 - g.fO);
        }
        return true;
    }
    Extended dRb = 0, dRe = 0, dLb = 0, dLe = 0, dFb = 0, dFe = 0;
    // Derivatives by shape (b) and scale (e): dR of the survival probability, dL of the failure
    // rate b * gg, and dF of the density by the product rule. Up to the location they stay zero,
    // so the variances vanish and the interval has no width.
    if (w >= 1e-9L) {
        const Extended b = p1, eta = p2;
        const Extended z = Ln(w / eta);
        const Extended gg = ExpRechnen((b - 1) * z) / eta;
        const Extended rr = 1 - f;
        dRe = w * gg * rr * b / eta;
        dRb = -w * gg * rr * z;
        dLb = (b * z + 1) * gg;
        dLe = -gg * b * b / eta;
        dFb = rr * dLb + b * gg * dRb;
        dFe = rr * dLe + b * gg * dRe;
    }
    // Delta method: first-order variance of a function of both parameters, including their
    // covariance.
    auto varianz = [](Extended db, Extended de) {
        return db * db * KovP1P1 + 2 * db * de * KovP1P2 + de * de * KovP2P2;
    };
    const Extended vF = varianz(dRb, dRe), vD = varianz(dFb, dFe), vL = varianz(dLb, dLe);
    if (vF < 0 || vD < 0 || vL < 0) return false;
    const Extended sF = u * std::sqrt(vF), sD = u * std::sqrt(vD), sL = u * std::sqrt(vL);
    const TAnalyseVorgabe& v = *AnalyseVorgabe;
    // The symmetric interval can leave the possible range, so it is cut off. F = 0.03 with half
    // width 0.05 gives 0 and 0.08.
    g.fU = std::max<Extended>(f - sF, 0);
    if (v.fVpSch > 0 && v.fPPAus == 0) g.fU = 0;
    g.fO = std::min<Extended>(f + sF, 1);
    g.dU = std::max<Extended>(dw - sD, 0);
    g.dO = dw + sD;
    // Only type 2 can exceed this limit, since higher types had F capped above. Its failure rate
    // bounds then stay undefined.
    if (f <= 0.99999999999999L) {
        g.lU = std::max<Extended>(lw - sL, 0);
        g.lO = std::max<Extended>(lw + sL, 0);
    }
    return true;
}

// Restores `KonfGrenzenMoeglich` on every way out of `FunktionsVertrauensgrenzen`.
struct TFlagWiederherstellen {
    bool wert;
    // Without this, a call with `fEmpKonf` or one negative variance would switch off the
    // parametric bounds of the fit until `ParameterKovarianz` runs again.
    ~TFlagWiederherstellen() { KonfGrenzenMoeglich = wert; }
};

} // namespace

Extended Quantilwert(Integer typ, Extended p) {
    if (TypHatFunktionen(typ))
        return ParaQuantil(typ, ParaRech->fPar1, ParaRech->fPar2, ParaRech->fPar3, p);
    if (IstReihentyp(typ)) return NipaQuantil(p);
    return StatusFehler(3);
}

void ParameterKovarianz() {
    if (!RechenStatusZulaessig()) return;
    TParaRech& r = *ParaRech;
    const TAnalyseVorgabe& v = *AnalyseVorgabe;
    const TStichEin& s = *StichEin;
    const Integer typ = v.fIVert;
    KonfGrenzenMoeglich = GrenzenTyp(typ) && (v.fPSchaetzVer != 4 || StichDatenGeladen);
    if (KonfGrenzenMoeglich) {
        // Types without their own information borrow that of their Weibull substitute.
        const bool eigen = typ >= 1 && typ <= 3;
        const Integer arbeitsTyp = eigen ? typ : 2;
        const Extended t1 = eigen ? r.fPar1 : r.fP1Weib;
        const Extended t2 = eigen ? r.fPar2 : r.fP2Weib;
        const Extended t0 = eigen ? r.fPar3 : r.fP3Weib;
        KonfGrenzenMoeglich = Kovarianz(arbeitsTyp, t1, t2, t0);
    }
    if (KonfGrenzenMoeglich) {
        const Extended u = KonfNormQuantil;
        // A parameter of 0.5 with variance 0.01 at level 0.9 gives 0.5 -/+ 1.645 * 0.1, that is
        // 0.336 and 0.664.
        r.fUPar1 = r.fPar1 - u * std::sqrt(KovP1P1);
        r.fOPar1 = r.fPar1 + u * std::sqrt(KovP1P1);
        r.fUPar2 = r.fPar2 - u * std::sqrt(KovP2P2);
        r.fOPar2 = r.fPar2 + u * std::sqrt(KovP2P2);
        if (r.fUPar1 < 0) r.fUPar1 = 0;
        if (TypMerkmale(typ).parameterzahl == 1) r.fUPar2 = r.fOPar2 = UndefiniertWert;
        // These replace the normal bounds of the first parameter; right-censored values are
        // admitted. n is above zero here because `Kovarianz` rejects a sample without failures.
        // With n = size = 10 and level 0.9, pu is 0.05, and the quantiles 10.85 (20 degrees of
        // freedom) and 33.92 (22) give 0.54 and 1.70 times the estimate.
        if (typ == 1 && s.fNl == 0) {
            // Exact chi-square bounds; the tails are split in the ratio of failures to size.
            const Integer n = s.fNa;
            const Extended g = v.fSicherVor;
            const Extended pu = (1 - g) * n / (2 * static_cast<Extended>(s.fUmfang));
            r.fUPar1 = r.fPar1 * 0.5L / n * ChiQuadratQuantilGenau(2 * n, pu);
            r.fOPar1 = r.fPar1 * 0.5L / n * ChiQuadratQuantilGenau(2 * n + 2, g + pu);
        }
    } else {
        r.fUPar1 = r.fOPar1 = r.fUPar2 = r.fOPar2 = UndefiniertWert;
    }
    if (TypHatFunktionen(typ)) ParKennwerte();
}

void FunktionsVertrauensgrenzen(FunktionsKurvenRecord& rec, Extended von, Extended bis) {
    SechsGrenzenSetzen(UndefiniertWert);
    if (von < -1e300L || bis < -1e300L) {
        RechenStatus = 18;
        return;
    }
    TFlagWiederherstellen wiederherstellen{KonfGrenzenMoeglich};
    const TAnalyseVorgabe& v = *AnalyseVorgabe;
    const Integer typ = v.fIVert;
    if (!GrenzenTyp(typ) || v.fEmpKonf) KonfGrenzenMoeglich = false;
    const Integer st = RechenStatus;
    // With any other status, or with neither failures nor right-censored values, the bounds stay
    // undefined and the status is cleared.
    if (!(st == 0 || st == 5 || st == 55) || StichEin->fNa + StichEin->fNr <= 0) {
        RechenStatus = 0;
        return;
    }
    const bool einzeln = bis - von < 1e-9L;
    // 99 steps make 100 points, so both ends belong to the curve: from 0 to 990 the step is 10.
    const Extended schritt = einzeln ? 0 : (bis - von) / 99;
    const TParaRech& r = *ParaRech;
    if (typ >= 1 && typ <= 3)
        BezugsParameter = {r.fPar1, r.fPar2, r.fPar3};
    else
        BezugsParameter = {r.fP1Weib, r.fP2Weib, r.fP3Weib};
    const Integer punkte = einzeln ? 1 : 100;
    for (Integer k = 1; k <= punkte; ++k) {
        if (!KonfGrenzenMoeglich || v.fEmpKonf) {
            // The empirical band does not depend on the point: one evaluation at `bis`.
            SechsGrenzenSetzen(UndefiniertWert);
            EmpirischeGrenzen(bis);
            break;
        }
        const Extended t = von + (k - 1) * schritt;
        TGrenzen g;
        Extended fw = 0, dw = 0, lw = 0;
        const bool weiter = ParametrischeGrenzen(typ, t, g, fw, dw, lw);
        if (!einzeln) {
            rec[static_cast<size_t>(600 + k)] = fw;
            rec[static_cast<size_t>(700 + k)] = dw;
            rec[static_cast<size_t>(800 + k)] = lw;
        }
        if (!weiter) {
            // A negative variance ends the parametric bounds for the rest of the call.
            KonfGrenzenMoeglich = false;
            SechsGrenzenSetzen(UndefiniertWert);
            // The next pass takes the empirical branch and leaves the loop, so later points write
            // nothing to `rec`. After the last point no pass follows and the six bounds stay
            // undefined.
            continue;
        }
        TParaRech& ziel = *ParaRech;
        ziel.fUGrVer = g.fU;
        ziel.fOGrVer = g.fO;
        ziel.fUGrDi = g.dU;
        ziel.fOGrDi = g.dO;
        ziel.fUGrLam = g.lU;
        ziel.fOGrLam = g.lO;
        if (!einzeln) {
            // The order must match the blocks of the table: b = 2 and k = 7 address entry 1107,
            // the lower bound of f.
            const Extended werte[6] = {g.fU, g.fO, g.dU, g.dO, g.lU, g.lO};
            for (Integer b = 0; b < 6; ++b)
                rec[static_cast<size_t>(900 + 100 * b + k)] = werte[b];
        }
    }
}

// Inverts the bounds of F. The upper bound of F reaches p at a smaller argument than F itself, so
// it yields the lower quantile bound, and the lower bound of F yields the upper one.
char16_t QuantilMitVertrauensgrenzen(FunktionsKurvenRecord& rec, bool mitGrenzen, Extended& q,
                                     Extended p, Extended& unten, Extended& oben) {
    const TAnalyseVorgabe& v = *AnalyseVorgabe;
    TParaRech& r = *ParaRech;
    q = v.fEmpKonf ? EmpirQuantil(p) : Quantilwert(v.fIVert, p);
    unten = oben = UndefiniertWert;
    if (!mitGrenzen || !RechenStatusZulaessig() || std::fabs(p) > 1e300L) return u'&';
    auto grenzenBei = [&](Extended x) { FunktionsVertrauensgrenzen(rec, x, x); };

    // Bisection for the argument where `band` (the upper or lower F bound) equals p.
    auto bisektion = [&](Extended& lo, Extended& hi, const Extended& band, bool tolerant,
                         int maxSchritte, bool nurParametrisch) {
        // `band` refers to a field of `ParaRech` that each `grenzenBei` call rewrites, so it has
        // to be passed by reference. lo and hi are references too: the caller sees the narrowed
        // bracket.
        Extended mitte = (lo + hi) / 2;
        for (int i = 0; i < maxSchritte; ++i) {
            if (nurParametrisch && !KonfGrenzenMoeglich) break;
            mitte = (lo + hi) / 2;
            grenzenBei(mitte);
            const bool tiefer = tolerant ? KleinerGleichTolerant(band, p) : p > band;
            if (tiefer)
                lo = mitte;
            else
                hi = mitte;
            if (std::fabs(band - p) < 1e-4L || hi - lo < 1e-5L) break;
        }
        return mitte;
    };

    if (!v.fEmpKonf && KonfGrenzenMoeglich) {
        Extended lo = 0, hi = q;
        // For q <= 0 no bound is computed at 0; the preset 2 * p then makes the next test succeed
        // for positive p and sends the bracket below zero.
        r.fOGrVer = 2 * p;
        if (q > 0) grenzenBei(0);
        if (p < r.fOGrVer && KonfGrenzenMoeglich) {
            // The upper bound of F still exceeds p at 0, so the lower end moves out by doubling: q
            // = 50 tries -50, -100, -200 until the bound falls below p.
            Extended s = std::fabs(q) < 1e-5L ? -1 : -std::fabs(q);
            for (int i = 0; i < kKlammerMax; ++i) {
                grenzenBei(s);
                if (p > r.fOGrVer || !KonfGrenzenMoeglich) break;
                s *= 2;
            }
            lo = s;
            hi = 0;
        }
        unten = bisektion(lo, hi, r.fOGrVer, false, kBisektionMax, true);
        // The narrowed lower end also serves as the start for the upper quantile bound, which lies
        // further right.
        const Extended untenEnde = lo;
        Extended d = std::fabs(q);
        if (d < 1e-5L) d += 1;
        Extended s = d;
        for (int i = 0; i < kKlammerMax; ++i) {
            s *= 2;
            grenzenBei(s);
            if (!(p >= r.fUGrVer && KonfGrenzenMoeglich)) break;
        }
        lo = untenEnde;
        hi = s;
        oben = bisektion(lo, hi, r.fUGrVer, false, kBisektionMax, true);
        if (KonfGrenzenMoeglich) return u' ';
    }

    // The empirical band: bounds inside the sample limits, marks where they leave them.
    const TStichEin& st = *StichEin;
    char16_t marke = u' ';
    // Column 6 is the upper band of F at its first and last row. If p lies outside these two
    // values, no crossing exists and a sample limit stands in. With a band from 0.2 to 1, p = 0.1
    // gives the lower sample limit and '<'.
    const Extended d = DatenMatrixLesen(6, 0), e = DatenMatrixLesen(6, st.fDirektUmfang);
    if (p > e) {
        unten = st.fOGr;
        marke = u'-';
    } else if (p < d) {
        unten = st.fUGr;
        marke = u'<';
    } else {
        Extended lo = st.fUGr, hi = st.fOGr;
        unten = bisektion(lo, hi, r.fOGrVer, true, 99, false);
    }
    // Unless `fEmpKonf` is set, q comes from the model and the band from the data, so the bound is
    // pulled back to keep q inside the interval.
    if (unten > q) unten = q;
    const Extended f = DatenMatrixLesen(5, 0), g = DatenMatrixLesen(5, st.fDirektUmfang);
    if (p > g) {
        oben = st.fOGr;
        // '<' from the lower bound turns into '#', while '-' stays as it is.
        if (marke == u' ')
            marke = u'>';
        else if (marke == u'<')
            marke = u'#';
    } else if (p < f) {
        oben = st.fUGr;
        marke = u'+';
    } else {
        Extended lo = st.fUGr, hi = st.fOGr;
        oben = bisektion(lo, hi, r.fUGrVer, true, 99, false);
    }
    if (oben < q) oben = q;
    return marke;
}
