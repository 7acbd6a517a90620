#include "mlschaetzung.h"

#include "analyseobjekte.h"
#include "dynmatrix.h"
#include "empirisch.h"
#include "konstanten.h"
#include "mlvorentscheid.h"
#include "parameterbereiche.h"
#include "rechenstatus.h"
#include "schaetzpunkte.h"
#include "spezialfunktionen.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace {

constexpr Extended kPiQuadrat = 9.869604401089358618L;
// Distinct failure values up to which the Weibull fit uses the raw values.
constexpr Integer kDirektUmfangMax = 1000;

// Caps of the iterations whose stop rule alone does not bound them; reaching one sets status
// 98. Each lies far beyond the steps a well-posed sample needs.
// How near an end of the range a beta I position counts as on it: far above the rounding of
// the positions (a few units of 1e-19), far below any distance a sample value can keep.
constexpr Extended kBetaRandNaehe = 1e-15L;
constexpr int kBisektionMax = 400;     // halvings of a bracket down to extended resolution
constexpr int kFixpunktMax = 100000;   // fixed-point and location iterations
constexpr int kCauchyPassMax = 1000;   // outer passes of the Cauchy estimate
constexpr int kLogistikPassMax = 2000; // scale passes of the logistic estimate

Extended& Par1() {
    return ParaRech->fPar1;
}
Extended& Par2() {
    return ParaRech->fPar2;
}

// Sums of the points: M1 = sum w u, M2 = sum w u^2, L = sum w ln u.
struct TMomente {
    Extended m1 = 0, m2 = 0, l = 0;
};

// M1 and M2 alone, for the types that need no logarithms.
TMomente PotenzMomente(const TSchaetzpunkte& p) {
    TMomente m;
    for (Integer i = 1; i <= p.n; ++i) {
        m.m1 += p.w[i] * p.u[i];
        m.m2 += p.w[i] * p.u[i] * p.u[i];
    }
    return m;
}

// The logarithms ln u(i) of the points, i = 1 .. n, of the last `PunktLogSumme` (per thread,
// like every scratch of a running fit).
thread_local std::vector<Extended> PunktLogs;

// L = sum w ln u; leaves the logarithms in `PunktLogs` for the fit that goes on with them.
Extended PunktLogSumme(const TSchaetzpunkte& p) {
    // The logarithms first, then the sum in its order (same bits, the logarithms overlap).
    PunktLogs.resize(static_cast<size_t>(std::max<Integer>(p.n, 0)) + 1);
    Extended* logs = PunktLogs.data();
    for (Integer i = 1; i <= p.n; ++i)
        logs[i] = Ln(p.u[i]);
    Extended l = 0;
    for (Integer i = 1; i <= p.n; ++i)
        l += p.w[i] * logs[i];
    return l;
}

TMomente MlMomente(const TSchaetzpunkte& p) {
    TMomente m = PotenzMomente(p);
    m.l = PunktLogSumme(p);
    return m;
}

// Raw failure values (column 1) and right-censored values (column 2), ascending.
const Extended* Rohwerte(Integer spalte, Integer anzahl) {
    DatenMatrix->MatrixKontrolle(spalte, anzahl);
    return DatenMatrix->Spalte(spalte).data();
}

// ---- 1 exponential --------------------------------------------------------------------

// The sum of the failure values while `TRohwerteFest` holds (valid for `ausfaelle` values), per
// thread as the fits of the best-distribution search run side by side.
thread_local int RohwerteFestTiefe = 0;
thread_local bool AusfallSummeGueltig = false;
thread_local Integer AusfallSummeAnzahl = 0;
thread_local Extended AusfallSumme = 0;

// Sum of the raw failure values a[1..na], in their order.
Extended Ausfallsumme(const Extended* a, Integer na) {
    if (RohwerteFestTiefe > 0 && AusfallSummeGueltig && AusfallSummeAnzahl == na)
        return AusfallSumme;
    Extended summe = 0;
    for (Integer i = 1; i <= na; ++i)
        summe += a[i];
    if (RohwerteFestTiefe > 0) {
        AusfallSummeGueltig = true;
        AusfallSummeAnzahl = na;
        AusfallSumme = summe;
    }
    return summe;
}

void Exponential(const TSchaetzpunkte& p, Extended k) {
    const Integer na = StichEin->fNa, nr = StichEin->fNr;
    const Extended t0 = ParaRech->fPar3;
    if (StichEin->fUmfang == na + nr) {
        const Extended* a = Rohwerte(1, na);
        const Extended* r = Rohwerte(2, nr);
        Extended summe = Ausfallsumme(a, na);
        Integer m = na;
        for (Integer i = 1; i <= nr; ++i)
            if (r[i] >= t0) {
                summe += r[i];
                ++m;
            }
        Par1() = na / (summe - t0 * m);
    } else {
        Par1() = k / PotenzMomente(p).m1;
    }
    Par2() = UndefiniertWert;
}

// ---- 2 Weibull ------------------------------------------------------------------------

// The Weibull equation at shape b: S0 = sum x^b, S1 = sum x^b ln x over the raw values (the
// direct mode) or the points; its value e(b) and the sum S0 that gives the scale.
// Logarithms and weights of the values the Weibull equation sums over; kept between fits (one
// pair per thread) so that a fit allocates only when a larger sample than before comes along.
thread_local std::vector<Extended> WeibullLogs, WeibullGewichte;
// Its double copies for the pre-decisions; one per thread like every scratch of a running fit.
thread_local TPotenzQuotient WeibullQuotient;

class TWeibullGleichung {
public:
    TWeibullGleichung(const TSchaetzpunkte& p, Extended k) : k_(k) {
        const Integer na = StichEin->fNa, nr = StichEin->fNr;
        direkt_ = StichEin->fUmfang == na + nr && StichEin->fDirektUmfang <= kDirektUmfangMax &&
                  StichEin->fUmfang <= UmfMax;
        // The logarithms are taken once per fit; the bisection only exponentiates.
        n_ = direkt_ ? na + nr : p.n;
        WeibullLogs.resize(static_cast<size_t>(n_));
        WeibullGewichte.resize(static_cast<size_t>(n_));
        if (direkt_) {
            const Extended* a = Rohwerte(1, na);
            const Extended* r = Rohwerte(2, nr);
            // Values at t0 are lifted to a small floor so no logarithm of 0 is taken.
            const Extended boden = na > 0 ? (a[na] - a[1]) * 1e-11L + 1e-9L : 1e-9L;
            const Extended t0 = ParaRech->fPar3;
            auto lnX = [&](Extended wert) {
                const Extended x = wert - t0;
                return Ln(x > boden ? x : boden);
            };
            Extended summe = 0;
            for (Integer i = 0; i < na; ++i) {
                WeibullLogs[static_cast<size_t>(i)] = lnX(a[i + 1]);
                summe += WeibullLogs[static_cast<size_t>(i)];
            }
            for (Integer i = 0; i < nr; ++i)
                WeibullLogs[static_cast<size_t>(na + i)] = lnX(r[i + 1]);
            std::fill(WeibullGewichte.begin(), WeibullGewichte.end(), Extended(1));
            mittelLog_ = summe / na;
        } else {
            mittelLog_ = PunktLogSumme(p);
            std::copy(PunktLogs.begin() + 1, PunktLogs.begin() + 1 + n_, WeibullLogs.begin());
            std::copy(p.w + 1, p.w + 1 + n_, WeibullGewichte.begin());
        }
        WeibullQuotient.Setzen(WeibullLogs.data(), WeibullGewichte.data(), n_);
    }

    // For the comparisons of e(b) with 0 only: +1 or -1 when the double sums settle the sign of
    // the Extended e(b), else e(b) itself; leaves S0 alone then.
    Extended Vorzeichenwert(Extended b) {
        Extended v = mittelLog_ + 1 / b;
        Extended teile = std::fabs(mittelLog_) + std::fabs(1 / b);
        if (AnalyseVorgabe->fBiasKorr) {
            const Extended korrektur = kPiQuadrat / (6 * StichEin->fUmfang * b);
            v -= korrektur;
            teile += std::fabs(korrektur);
        }
        const int vorzeichen = WeibullQuotient.Vorzeichen(b, v, teile);
        return vorzeichen != 0 ? Extended(vorzeichen) : Wert(b);
    }

    Extended Wert(Extended b) {
        s0Stelle_ = b;
        s0_ = 0;
        Extended s1 = 0;
        // The values are sorted, so repeated values (multiplicities, ties) follow each other:
        // their power is the same number and is taken once.
        Extended lnxVorher = std::numeric_limits<Extended>::quiet_NaN(), potenz = 0;
        // Plain pointers: the per-thread vectors would be looked up again after every call.
        const Extended* logs = WeibullLogs.data();
        const Extended* gewichte = WeibullGewichte.data();
        for (size_t i = 0; i < static_cast<size_t>(n_); ++i) {
            const Extended lnx = logs[i];
            if (!(lnx == lnxVorher)) {
                potenz = ExpBegrenzt(b * lnx);
                lnxVorher = lnx;
            }
            const Extended xb = gewichte[i] * potenz;
            s0_ += xb;
            s1 += xb * lnx;
        }
        Extended e = s1 / s0_ - mittelLog_ - 1 / b;
        // The bias correction of the shape is the only thing the option changes.
        if (AnalyseVorgabe->fBiasKorr) e += kPiQuadrat / (6 * StichEin->fUmfang * b);
        return e;
    }

    // The scale from S0 at b (the last evaluation, b its shape); formed again in Extended when
    // the last step was settled by the double sums.
    Extended Skala(Extended b) {
        if (!(s0Stelle_ == b)) Wert(b);
        const Extended s =
            direkt_ ? ExpBegrenzt(Ln(s0_ / StichEin->fNa) / b) : ExpBegrenzt(Ln(s0_) / b) / k_;
        return s > 1e301L ? 1e301L : s;
    }

private:
    Extended k_;
    bool direkt_ = false;
    Integer n_ = 0;
    Extended mittelLog_ = 0, s0_ = 0;
    Extended s0Stelle_ = std::numeric_limits<Extended>::quiet_NaN(); // the b of S0
};

void Weibull(const TSchaetzpunkte& p, Extended k) {
    TWeibullGleichung gl(p, k);
    Extended b = 1;
    Extended e = gl.Vorzeichenwert(b);
    while (e <= 0) {
        b *= 2;
        if (b > 200) {
            b = 200;
            break;
        }
        e = gl.Vorzeichenwert(b);
    }
    Extended unten = 0, oben = b, mitte = b;
    // The bracket halves each step, so 1e-7 is reached after at most 31 steps. A step that is
    // surely the last one is summed in Extended at once: its S0 gives the scale.
    while (oben - unten >= 1e-7L) {
        mitte = (unten + oben) / 2;
        const bool letzter = oben - mitte < 1e-7L && mitte - unten < 1e-7L;
        if ((letzter ? gl.Wert(mitte) : gl.Vorzeichenwert(mitte)) >= 0)
            oben = mitte;
        else
            unten = mitte;
    }
    Par1() = mitte;
    Par2() = gl.Skala(mitte);
}

// ---- 4, 5 Erlang and gamma ------------------------------------------------------------

void Gamma(const TSchaetzpunkte& p, Extended k, bool erlang) {
    const TMomente m = MlMomente(p);
    const Extended konst = m.l - Ln(m.m1);
    bool ok = true;
    // The equation needs ln a - psi(a) to more digits than the difference of the two.
    auto g = [&](Extended a) {
        ok = a >= 1e-9L;
        return LnMinusPsi(a) + konst;
    };
    Extended unten = 0, oben = 10;
    Extended wert = g(oben);
    while (wert > 0) {
        oben *= 2;
        if (oben > 50000) {
            RechenStatus = erlang ? 23 : 24;
            return;
        }
        wert = g(oben);
    }
    Extended mitte = oben;
    int schritte = 0;
    do {
        if (++schritte > kBisektionMax) {
            RechenStatus = StatusIterationsGrenze;
            return;
        }
        mitte = (unten + oben) / 2;
        ok = true;
        wert = g(mitte);
        if (wert >= 0)
            unten = mitte;
        else
            oben = mitte;
        // g falls like 1/(2a): a bound on |g| would leave large shapes percent-wise wrong, so
        // the bracket stops on its width relative to the shape.
    } while (wert != 0 && oben - unten >= 1e-12L * mitte);
    if (!ok) {
        RechenStatus = 4;
        return;
    }
    Par1() = mitte;
    if (erlang) Par1() = ErlangStufen(Par1());
    Par2() = k * Par1() / m.m1;
}

// ---- 8 normal truncated at 0 ------------------------------------------------------------

void GestutzteNormal(const TSchaetzpunkte& p, Extended k) {
    const TMomente m = PotenzMomente(p);
    Extended mu = m.m1, sigma = std::sqrt(m.m2 - m.m1 * m.m1);
    Extended muNeu = mu, sigmaNeu = sigma;
    for (int iteration = 1;; ++iteration) {
        const Extended z = -mu / sigma;
        const Extended phi = kEinsDurchWurzel2Pi * ExpBegrenzt(-z * z / 2);
        const Extended h = phi / (1 - StandardNormalVerteilung(z));
        muNeu = m.m1 - h * sigma;
        const Extended s2 = m.m2 - m.m1 * muNeu;
        sigmaNeu = s2 >= 0 ? std::sqrt(s2) : 0;
        // The 801st iteration keeps the values of the 800th.
        if (iteration == 801) {
            muNeu = mu;
            sigmaNeu = sigma;
        }
        if (std::fabs(mu - muNeu) < 1e-5L && std::fabs(sigma - sigmaNeu) < 1e-5L) break;
        mu = muNeu;
        sigma = sigmaNeu;
    }
    Par1() = muNeu / k;
    Par2() = sigmaNeu / k;
}

// ---- 9 inverse Gauss, 10 Birnbaum-Saunders ---------------------------------------------

Extended KehrwertSumme(const TSchaetzpunkte& p) {
    Extended b = 0;
    for (Integer i = 1; i <= p.n; ++i)
        b += p.w[i] / p.u[i];
    return b;
}

void InverseGauss(const TSchaetzpunkte& p, Extended k) {
    const Extended a = PotenzMomente(p).m1;
    const Extended b = KehrwertSumme(p);
    const Extended e = a == 0 ? 0 : b - 1 / a;
    if (a == 0 || e < 1e-9L) {
        RechenStatus = 28;
        return;
    }
    const Extended s = std::sqrt(k);
    Par2() = s * std::sqrt(1 / e) / a;
    Par1() = std::sqrt(1 / e) / s;
}

void BirnbaumSaunders(const TSchaetzpunkte& p, Extended k) {
    const Extended a = PotenzMomente(p).m1;
    const Extended b = KehrwertSumme(p);
    Extended beta = 1, s = 0;
    for (int schritte = 0;; ++schritte) {
        if (schritte >= kFixpunktMax) {
            RechenStatus = StatusIterationsGrenze;
            return;
        }
        s = 0;
        Extended kk = 0;
        for (Integer i = 1; i <= p.n; ++i) {
            s += p.w[i] / (p.u[i] + beta);
            kk += p.w[i] * p.u[i] / (p.u[i] + beta);
        }
        const Extended neu = (a * s + kk) / (b * kk + s);
        if (std::fabs(beta - neu) < 1e-5L) break;
        beta = neu;
    }
    // beta and S of the start of the final iteration.
    const Extended o = std::sqrt(s / (beta * b - 1));
    Par1() = beta * o / std::sqrt(k);
    Par2() = o * std::sqrt(k);
}

// ---- 11, 12 extreme values ------------------------------------------------------------

void ExtremwertI(const TSchaetzpunkte& p, Extended k) {
    const Extended m1 = PotenzMomente(p).m1;
    Extended unten = 0, oben = 1, a = 0.5L, a0 = 0, e = 0;
    int schritte = 0;
    do {
        if (++schritte > kBisektionMax) {
            RechenStatus = StatusIterationsGrenze;
            return;
        }
        a = (unten + oben) / 2;
        const Extended lna = Ln(a);
        a0 = 0;
        Extended a1 = 0;
        for (Integer i = 1; i <= p.n; ++i) {
            const Extended au = p.w[i] * ExpBegrenzt(p.u[i] * lna);
            a0 += au;
            a1 += au * p.u[i];
        }
        e = 1 + lna * (m1 - a1 / a0);
        if (e >= 0)
            oben = a;
        else
            unten = a;
    } while (std::fabs(e) >= 1e-5L);
    Par2() = -1 / (k * Ln(a));
    Par1() = -Par2() * Ln(a0);
}

// Double copies of the points' logarithms for the pre-decisions (per thread).
thread_local TPotenzQuotient ExtremwertQuotient;

void ExtremwertII(const TSchaetzpunkte& p, Extended k) {
    // The points stay fixed during the bisection, so their logarithms are taken once per fit.
    const Extended l = PunktLogSumme(p);
    Extended s0 = 0, s1 = 0;
    const Extended* logs = PunktLogs.data(); // not looked up per thread after every call
    auto summen = [&](Extended c) {
        s0 = s1 = 0;
        for (Integer i = 1; i <= p.n; ++i) {
            const Extended lnu = logs[i];
            const Extended uc = p.w[i] * ExpBegrenzt(c * lnu);
            s0 += uc;
            s1 += uc * lnu;
        }
    };
    // The signs below come from the double sums where they settle them; the last halving is
    // summed in Extended, its S0 gives the scale.
    if (p.n > 0)
        ExtremwertQuotient.Setzen(logs + 1, p.w + 1, p.n);
    else
        ExtremwertQuotient.Setzen(nullptr, nullptr, 0);
    bool ohneWechsel = false;
    if (const int v = ExtremwertQuotient.Vorzeichen(-100, l - 0.01L, std::fabs(l) + 0.01L)) {
        ohneWechsel = v > 0;
    } else {
        summen(-100);
        ohneWechsel = s1 / s0 - l + 0.01L > 0;
    }
    if (ohneWechsel) {
        RechenStatus = 31;
        return;
    }
    Extended null = 0, hundert = -100, c = -50;
    for (int i = 0; i < 15; ++i) {
        c = (null + hundert) / 2;
        const int v =
            i < 14 ? ExtremwertQuotient.Vorzeichen(c, l + 1 / c, std::fabs(l) + std::fabs(1 / c))
                   : 0;
        bool nichtNegativ = v > 0;
        if (v == 0) {
            summen(c);
            nichtNegativ = s1 / s0 - l - 1 / c >= 0;
        }
        if (nichtNegativ)
            null = c;
        else
            hundert = c;
    }
    Par1() = -c;
    Par2() = ExpBegrenzt(Ln(s0) / c) / k;
}

// ---- 13 Laplace, 14 uniform, 15 Pareto, 18 power ------------------------------------------

void Laplace(const TSchaetzpunkte& p, Extended k) {
    Extended summe = 0, m = p.n > 0 ? p.u[p.n] : 0;
    for (Integer j = 1; j <= p.n; ++j) {
        summe += p.w[j];
        if (summe > 0.500000015L) {
            const Extended r = (summe - 0.5L) / p.w[j];
            const Extended vorher = j > 1 ? p.u[j - 1] : 0;
            m = p.u[j] - r * (p.u[j] - vorher);
            break;
        }
    }
    // When the masses never pass one half the median stays at the last point.
    Extended d = 0;
    for (Integer i = 1; i <= p.n; ++i)
        d += p.w[i] * std::fabs(p.u[i] - m);
    Par2() = d / k;
    Par1() = m / k;
}

void Gleich(const TSchaetzpunkte& p, Extended k) {
    Par1() = p.u[1] / k;
    Par2() = p.u[p.n] / k;
}

void Pareto(const TSchaetzpunkte& p, Extended k) {
    Extended x0 = p.u[p.n];
    for (Integer i = 1; i <= p.n; ++i)
        if (p.w[i] > 1.5e-8L) {
            x0 = p.u[i];
            break;
        }
    Par1() = 1 / (PunktLogSumme(p) - Ln(x0));
    Par2() = x0 / k;
}

void Potenz(const TSchaetzpunkte& p, Extended k) {
    const Extended umax = p.u[p.n];
    Par1() = 1 / (Ln(umax) - PunktLogSumme(p));
    Par2() = umax / k;
}

// ---- 16 Cauchy --------------------------------------------------------------------------

void Cauchy(const TSchaetzpunkte& p, Extended k) {
    Extended q = 1, m = 0, s = 0;
    auto summe = [&](Extended qq) {
        Extended t = 0;
        for (Integer i = 1; i <= p.n; ++i) {
            const Extended d = p.u[i] - m;
            t += p.w[i] / (qq + d * d);
        }
        return t;
    };
    for (int pass = 0;; ++pass) {
        if (pass >= kCauchyPassMax) {
            RechenStatus = StatusIterationsGrenze;
            return;
        }
        q = 1;
        int schritte = 0;
        while (q * summe(q) <= 0.5L) {
            q *= 2;
            if (++schritte > kBisektionMax) {
                RechenStatus = StatusIterationsGrenze;
                return;
            }
        }
        Extended unten = q < 1.5L ? 0 : q / 2, oben = q;
        q = (unten + oben) / 2;
        for (schritte = 0;; ++schritte) {
            if (schritte > kBisektionMax) {
                RechenStatus = StatusIterationsGrenze;
                return;
            }
            if (q * summe(q) <= 0.5L)
                unten = q;
            else
                oben = q;
            const Extended neu = (unten + oben) / 2;
            const bool fertig = std::fabs(neu - q) / neu < 1e-5L;
            q = neu;
            if (fertig) break;
        }
        for (schritte = 0;; ++schritte) {
            if (schritte >= kFixpunktMax) {
                RechenStatus = StatusIterationsGrenze;
                return;
            }
            Extended zaehler = 0;
            s = 0;
            for (Integer i = 1; i <= p.n; ++i) {
                const Extended d = p.u[i] - m;
                const Extended g = p.w[i] / (q + d * d);
                s += g;
                zaehler += g * p.u[i];
            }
            const Extended neu = zaehler / s;
            const bool fertig = std::fabs(neu - m) < 1e-5L;
            m = neu;
            if (fertig) break;
        }
        if (std::fabs(0.5L - q * s) < 1e-5L) break;
    }
    Par1() = m / k;
    Par2() = std::sqrt(q) / k;
}

// ---- 17 logistic ------------------------------------------------------------------------

void Logistisch(const TSchaetzpunkte& p, Extended k) {
    const TMomente mo = PotenzMomente(p);
    const Extended m1 = mo.m1;
    const Extended s0 = std::sqrt(mo.m2 - m1 * m1) / kLogistikFaktor;
    Extended sUnten = s0, sOben = s0, s = s0;
    bool klammerPhase = true;
    int merker = 1, zaehler = 0;
    Extended tau = 0;
    Extended ende1 = 0, ende2 = 0;        // location ends (first, second)
    Extended lageUnten = 0, lageOben = 0; // kept locations of the runs at s_lo and s_hi
    Extended t = 0, fSumme = 0, gSumme = 0;

    // F(t) = sum w E / (E + e^-t) and G = sum w E u / (E + e^-t) with E = exp(-u / s).
    auto summen = [&](Extended tt) {
        fSumme = gSumme = 0;
        const Extended et = ExpBegrenzt(-tt);
        for (Integer i = 1; i <= p.n; ++i) {
            const Extended e = ExpBegrenzt(-p.u[i] / s);
            const Extended g = p.w[i] * e / (e + et);
            fSumme += g;
            gSumme += g * p.u[i];
        }
    };

    for (int pass = 0;; ++pass) {
        if (pass >= kLogistikPassMax) {
            RechenStatus = StatusIterationsGrenze;
            return;
        }
        if (klammerPhase) {
            if (merker == 1) {
                sUnten /= 2;
                sOben *= 2;
                s = sUnten;
                merker = 0;
            } else {
                s = sOben;
                merker = 1;
            }
            tau = 0.001L * (sOben - sUnten);
            const Extended d = m1 / s;
            ende1 = ende2 = m1 / s;
            for (int schritte = 0;; ++schritte) {
                if (schritte > kFixpunktMax) {
                    RechenStatus = StatusIterationsGrenze;
                    return;
                }
                ende1 -= d;
                ende2 += d;
                summen(ende1);
                const Extended f1 = fSumme;
                summen(ende2);
                if (f1 < 0.5L && 0.5L < fSumme) break;
            }
        } else {
            s = (sUnten + sOben) / 2;
        }
        const Extended ziel = (m1 - s) / 2;
        int schritte = 0;
        do {
            t = (ende1 + ende2) / 2;
            summen(t);
            const bool erstesEnde = klammerPhase ? fSumme < 0.5L : fSumme >= 0.5L;
            if (erstesEnde)
                ende1 = t;
            else
                ende2 = t;
            ++schritte;
        } while (schritte < 51 && std::fabs(fSumme - 0.5L) >= tau);
        if (schritte >= 51) zaehler = 50;

        bool bisektion = !klammerPhase;
        if (klammerPhase) {
            if (merker == 1)
                lageOben = t;
            else
                lageUnten = t;
            if (merker == 1 && gSumme > ziel) {
                klammerPhase = false;
                bisektion = true;
            }
        }
        if (bisektion) {
            const Extended delta = sOben - sUnten;
            if (gSumme < ziel) {
                sUnten = s;
                ende1 = lageUnten = t;
                ende2 = lageOben;
            } else {
                sOben = s;
                ende2 = lageOben = t;
                ende1 = lageUnten;
            }
            const Extended breite = sOben - sUnten;
            if (delta > 1.0001e-5L || breite < 1e-5L)
                tau = (breite - 1e-5L) * (tau - 1e-5L) / (delta - 1e-5L) + 1e-5L;
            else
                tau = 1e-5L;
        }
        ++zaehler;
        if (!klammerPhase && (zaehler > 40 || std::fabs(gSumme - ziel) < tau)) break;
    }
    Par1() = s * t / k;
    Par2() = kLogistikFaktor * s / k;
}

} // namespace

// ---- 19, 20 beta ----------------------------------------------------------------------------

void BetaMLSchaetzung() {
    const TSchaetzpunkte p = SchaetzpunkteHolen();
    const Extended k = Arbeitsskala;
    const bool beta1 = AnalyseVorgabe->fIVert == 19;
    Extended a = 0, b = 0;
    for (Integer i = 1; i <= p.n; ++i) {
        const Extended y = p.u[i] * 0.01L;
        const Extended z = p.u[i] / k;
        if (beta1) {
            // A point within rounding of an end of the range sits on that end: its logarithm
            // is the -100 of the end, not what the last bits of its position make of it.
            a -= p.w[i] * (y <= kBetaRandNaehe ? -100 : Ln(y));
            b -= p.w[i] * (y >= 1 - kBetaRandNaehe ? -100 : Ln(1 - y));
        } else {
            a += p.w[i] * Ln(1 + 1 / z);
            b += p.w[i] * Ln(1 + z);
        }
    }
    bool ok = true;
    auto psi = [&](Extended x) { return PsiFunktion(ok, x); };
    // For a given p: p + q from the first equation, and the left side of the second
    // (undefined when the digamma inverse fails, which leaves status 4 standing).
    Extended pq = 0;
    auto g = [&](Extended pp) {
        pq = PsiUmkehr(psi(pp) + a);
        return WertUndefiniert(pq) ? UndefiniertWert : psi(pq) - psi(pq - pp);
    };

    Extended pp = 2;
    Extended wert = g(pp);
    Extended unten = 0, oben = 0;
    int schritte = 0;
    if (wert <= b) {
        while (wert <= b) {
            if (WertUndefiniert(wert)) return;
            if (++schritte > kBisektionMax) {
                RechenStatus = StatusIterationsGrenze;
                return;
            }
            pp /= 2;
            wert = g(pp);
        }
        unten = pp;
        oben = 2 * pp;
    } else {
        do {
            pp *= 2;
            if (pp > 10000) {
                // The bracket has left every useful range: stop at the limit, for both types.
                Par1() = 10000;
                g(10000);
                Par2() = pq - 10000;
                RechenStatus = 39;
                return;
            }
            wert = g(pp);
            if (WertUndefiniert(wert)) return;
        } while (!(wert < b || pp > 9000));
        unten = pp / 2;
        oben = pp;
    }
    g(unten);
    Extended cUnten = pq;
    g(oben);
    Extended cOben = pq;
    if (WertUndefiniert(cUnten) || WertUndefiniert(cOben)) return;
    Extended q = cOben - oben;
    for (schritte = 0; oben - unten >= 1e-5L * pp; ++schritte) {
        if (schritte > kBisektionMax) {
            RechenStatus = StatusIterationsGrenze;
            return;
        }
        pp = (unten + oben) / 2;
        const Extended summe = PsiUmkehrIntervall(psi(pp) + a, cUnten, cOben);
        if (WertUndefiniert(summe)) return;
        q = summe - pp;
        if (psi(summe) - psi(q) < b) {
            oben = pp;
            cOben = summe;
        } else {
            unten = pp;
            cUnten = summe;
        }
    }
    if (!ok) {
        RechenStatus = 4;
        return;
    }
    Par1() = pp;
    Par2() = q;
    if (Par1() > 10000 || Par2() > 10000) RechenStatus = beta1 ? 38 : 39;
}

// ---- 21 bathtub -----------------------------------------------------------------------------

namespace {
// Relative positions u / length of the points for the bathtub walk, kept between fits (per
// thread), and their double copies for the pre-decisions.
thread_local std::vector<Extended> BadewannenAnteile;
// The logarithms of one Extended log-likelihood (scratch, per thread).
thread_local std::vector<Extended> BadewannenLogs;
thread_local TBadewannenSumme BadewannenSumme;

// One step of a walk: its shape with the terms of its log-likelihood, and the Extended
// log-likelihood once a comparison needs it. `anfang` stands for the start value -1e301 of a
// walk.
struct TWanderPunkt {
    Extended pp = 0;
    bool anfang = true;
    TBadewannenStelle stelle;
    bool genau = false;
    Extended genauWert = 0;
};
} // namespace

void BadewannenMLSchaetzung() {
    const TSchaetzpunkte p = SchaetzpunkteHolen();
    const Extended laenge = p.u[p.n];
    // The points and their length stay fixed during the walk: ln(2 laenge) and the relative
    // positions u / laenge are taken once per fit instead of once per step.
    const Extended lnZweiLaenge = Ln(2 * laenge);
    BadewannenAnteile.resize(static_cast<size_t>(std::max<Integer>(p.n, 0)) + 1);
    for (Integer i = 1; i <= p.n; ++i)
        BadewannenAnteile[static_cast<size_t>(i)] = p.u[i] / laenge;
    if (p.n > 0)
        BadewannenSumme.Setzen(p.w + 1, &BadewannenAnteile[1], p.n);
    else
        BadewannenSumme.Setzen(nullptr, nullptr, 0);
    auto punkt = [&](Extended pp) {
        TWanderPunkt q;
        q.pp = pp;
        q.anfang = false;
        q.stelle.k = Ln(2 * pp + 1) - lnZweiLaenge;
        q.stelle.a = pp * pp;
        q.stelle.b = 2 * pp + 1;
        return q;
    };
    auto genau = [&](TWanderPunkt& q) {
        if (!q.genau) {
            const TBadewannenStelle& s = q.stelle;
            const Extended* anteile = BadewannenAnteile.data(); // one per-thread lookup
            // The logarithms first, then the sum in its order: the logarithms do not wait for
            // one another, and the sum is the same to the bit.
            BadewannenLogs.resize(BadewannenAnteile.size());
            Extended* logs = BadewannenLogs.data();
            for (Integer i = 1; i <= p.n; ++i)
                logs[i] = Ln(s.a + s.b * anteile[i]);
            Extended summe = 0;
            for (Integer i = 1; i <= p.n; ++i)
                summe += p.w[i] * (s.k - 0.5L * logs[i]);
            q.genauWert = summe;
            q.genau = true;
        }
        return q.genauWert;
    };
    // `wert >= vorher` of the Extended log-likelihoods; the double sums settle it where their
    // bounds leave no doubt (near the optimum the Extended sums decide).
    auto nichtKleiner = [&](TWanderPunkt& wert, TWanderPunkt& vorher) {
        if (vorher.anfang)
            return BadewannenSumme.UeberAnfang(wert.stelle) || genau(wert) >= UndefiniertWert;
        if (const int v = BadewannenSumme.Vergleich(wert.stelle, vorher.stelle)) return v > 0;
        return genau(wert) >= genau(vorher);
    };
    // A walk ends at the first step whose log-likelihood is lower than the step before.
    Extended pp = -0.5L, h = 0.001L;
    TWanderPunkt vorher;
    for (bool weiter = true; weiter;) {
        pp += h;
        h *= 2;
        TWanderPunkt wert = punkt(pp);
        weiter = nichtKleiner(wert, vorher) && pp <= 100000;
        vorher = wert;
    }
    h = h * 3 / 8;
    if (pp < 99999.5L) {
        do {
            const Extended grossH = 2 * h;
            h = 0.1L * grossH;
            const Extended obereGrenze = pp + h;
            pp = pp - grossH - h;
            vorher = TWanderPunkt();
            for (bool weiter = true; weiter;) {
                pp += h;
                TWanderPunkt wert = punkt(pp);
                weiter = nichtKleiner(wert, vorher) && pp <= obereGrenze;
                vorher = wert;
            }
        } while (h >= 1.5e-8L);
    }
    Par1() = pp;
    Par2() = laenge / Arbeitsskala;
}

// Counts the times the values were first held on this thread; never 0 while they are held.
thread_local unsigned RohwerteFestZaehler = 0;

TRohwerteFest::TRohwerteFest() {
    if (RohwerteFestTiefe++ == 0) {
        AusfallSummeGueltig = false;
        if (++RohwerteFestZaehler == 0) RohwerteFestZaehler = 1;
    }
}

unsigned RohwerteFestStand() {
    return RohwerteFestTiefe > 0 ? RohwerteFestZaehler : 0;
}

TRohwerteFest::~TRohwerteFest() {
    if (--RohwerteFestTiefe == 0) AusfallSummeGueltig = false;
}

void MLSchaetzung() {
    const Integer typ = AnalyseVorgabe->fIVert;
    if (typ < 1 || typ > 21) {
        RechenStatus = 3;
        return;
    }
    const TSchaetzpunkte p = SchaetzpunkteHolen();
    const Extended k = Arbeitsskala;
    switch (typ) {
    case 1:
        Exponential(p, k);
        break;
    case 2:
        Weibull(p, k);
        break;
    case 3:
        Par1() = std::sqrt(PotenzMomente(p).m2 / 3) / k;
        Par2() = UndefiniertWert;
        break;
    case 4:
    case 5:
        Gamma(p, k, typ == 4);
        break;
    case 6: {
        const TMomente m = PotenzMomente(p);
        Par1() = m.m1 / k;
        Par2() = std::sqrt(m.m2 - m.m1 * m.m1) / k;
        break;
    }
    case 7: {
        const Extended m = PunktLogSumme(p);
        const Extended* logs = PunktLogs.data();
        Extended q = 0;
        for (Integer i = 1; i <= p.n; ++i)
            q += p.w[i] * logs[i] * logs[i];
        Par2() = std::sqrt(q - m * m);
        Par1() = m - Ln(k);
        break;
    }
    case 8:
        GestutzteNormal(p, k);
        break;
    case 9:
        InverseGauss(p, k);
        break;
    case 10:
        BirnbaumSaunders(p, k);
        break;
    case 11:
        ExtremwertI(p, k);
        break;
    case 12:
        ExtremwertII(p, k);
        break;
    case 13:
        Laplace(p, k);
        break;
    case 14:
        Gleich(p, k);
        break;
    case 15:
        Pareto(p, k);
        break;
    case 16:
        Cauchy(p, k);
        break;
    case 17:
        Logistisch(p, k);
        break;
    case 18:
        Potenz(p, k);
        break;
    case 19:
    case 20:
        BetaMLSchaetzung();
        break;
    case 21:
        BadewannenMLSchaetzung();
        break;
    }
}
