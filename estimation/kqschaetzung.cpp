/*
 * Estimates the parameters of the selected distribution, either by weighted least squares on
 * linearised paper or by matching the first two moments. Both ways take weighted points from
 * SchaetzpunkteHolen, remove the factor Arbeitsskala from the result and write straight into
 * ParaRech. KQSchaetzung gets its ordinates from KQPunkte, which keeps them per thread, and solves
 * two normal equations for a and b. Setting verfahren to 0 hands over to maximum likelihood, while
 * an unsupported type is reported through RechenStatus.
 */
#include "kqschaetzung.h"

#include "analyseobjekte.h"
#include "konstanten.h"
#include "parameterbereiche.h"
#include "rechenstatus.h"
#include "schaetzpunkte.h"
#include "spezialfunktionen.h"
#include "verteilungen.h"

#include <cmath>
#include <vector>

namespace {

// Ordinate of a point at plotting position n on the type's linearised paper.
Extended Ordinate(Integer typ, Extended n) {
    // Each transform makes the distribution function linear in R and X, so a case here must agree
    // with Abszisse and with the back-calculation in KQSchaetzung. The logarithms need n strictly
    // between 0 and 1.
    switch (typ) {
    case 1:
        return -Ln(1 - n);
    case 2:
        return Ln(-Ln(1 - n));
    case 12:
        return Ln(-Ln(n));
    case 6:
    case 7:
    case 10:
        return InNo(n);
    case 11:
        return -Ln(-Ln(n));
    case 13:
        // The branches meet at 0 for n = 0.5; n = 0.25 gives -0.693 and n = 0.75 gives +0.693.
        return n <= 0.5L ? Ln(2 * n) : -Ln(2 * (1 - n));
    case 14:
        return n;
    case 15:
        return Ln(1 - n);
    case 16: {
        // Tangent of the angle, written through its sine: n = 0.75 gives 0.7071 / 0.7071 = 1.
        const Extended s = std::sin((n - 0.5L) * kPi);
        return s / std::sqrt(1 - s * s);
    }
    case 17:
        return -Ln((1 - n) / n) / kLogistikFaktor;
    case 18:
        return Ln(n);
    case 21:
        return n * n;
    default:
        return 0;
    }
}

// Abscissa X and regressor R of a point at plotting position n and position u.
void Abszisse(Integer typ, Extended n, Extended u, Extended& x, Extended& r) {
    // A constant regressor makes a the intercept; types 10 and 21 replace it with a second
    // variable.
    r = 1;
    x = u;
    switch (typ) {
    case 2:
    case 7:
    case 12:
    case 15:
    case 18:
        x = Ln(u);
        break;
    case 10:
        x = 1 / std::sqrt(u);
        r = std::sqrt(u);
        break;
    case 21:
        r = n;
        break;
    default:
        break;
    }
}

// A point of the regression: its mass, plotting position and ordinate; unused points carry
// no ordinate.
struct TKQPunkt {
    Extended w = 0, n = 0, y = 0;
    bool benutzt = false;
};

// The points of the last least-squares estimate on this thread. Plotting positions and
// ordinates depend on the masses only, while the location search moves the positions alone,
// so its many estimates of one type compute the ordinates (normal quantiles, logarithms) once.
struct TKQOrdinaten {
    Integer typ = 0, anzahl = -1;
    Extended start = 0, ende = 0;
    std::vector<TKQPunkt> punkte;
};

// The points 2 .. n-2 of `p` for `typ` with the first plotting position `start`; `ende` gets
// the plotting position after the last point.
const std::vector<TKQPunkt>& KQPunkte(Integer typ, const TSchaetzpunkte& p, Extended start,
                                      Extended& ende) {
    // The returned reference points into this storage, so it holds only until the next call on the
    // same thread.
    thread_local TKQOrdinaten speicher;
    auto& pu = speicher.punkte;
    const std::size_t anzahl = p.n > 3 ? static_cast<std::size_t>(p.n - 3) : 0;
    // Masses are compared only once the count agrees; otherwise pu[j] could lie beyond the stored
    // points.
    bool gleich = speicher.typ == typ && speicher.anzahl == p.n && speicher.start == start;
    for (std::size_t j = 0; gleich && j < anzahl; ++j)
        gleich = pu[j].w == p.w[j + 2];
    if (!gleich) {
        pu.resize(anzahl);
        Extended n = start;
        for (std::size_t j = 0; j < anzahl; ++j) {
            TKQPunkt& q = pu[j];
            q.w = p.w[j + 2];
            // With start 0.1 and mass 0.2 the point sits at 0.2 and the next one begins at 0.3.
            n += q.w / 2; // mid-point plotting position
            q.n = n;
            // Points left out still advance n, otherwise the later plotting positions would shift.
            q.benutzt = q.w > 1.5e-8L && n > 1.5e-8L && n < 1;
            q.y = q.benutzt ? Ordinate(typ, n) : 0;
            n += q.w / 2;
        }
        speicher.typ = typ;
        speicher.anzahl = p.n;
        speicher.start = start;
        speicher.ende = n;
    }
    ende = speicher.ende;
    return pu;
}

// r(b) = Gamma(1 + 1/b)^2 / Gamma(1 + 2/b), increasing in the Weibull shape b.
Extended WeibullVerhaeltnis(Extended b) {
    bool ok = true;
    const Extended g1 = GammaFunktion(ok, 1 + 1 / b);
    return g1 * g1 / GammaFunktion(ok, 1 + 2 / b);
}

// Inverts WeibullVerhaeltnis by bisection, limited to shapes from 0.01 to 50. c = 0.5 leads to
// about 1, since Gamma(2)^2 / Gamma(3) = 1/2.
Extended WeibullMomentenForm(Extended c) {
    if (WeibullVerhaeltnis(50) < c) return 50;
    if (WeibullVerhaeltnis(0.01L) > c) return 0.01L;
    Extended unten = 0.01L, oben = 50, mitte = oben;
    while (oben - unten >= 1e-4L) {
        mitte = (unten + oben) / 2;
        if (WeibullVerhaeltnis(mitte) > c)
            oben = mitte;
        else
            unten = mitte;
    }
    return mitte;
}

} // namespace

// A type listed here needs its case in Ordinate and in the switch of KQSchaetzung; without them
// its ordinates are 0 and its parameters stay unset.
bool KQRegelVorhanden(Integer typ) {
    switch (typ) {
    case 1:
    case 2:
    case 6:
    case 7:
    case 10:
    case 11:
    case 12:
    case 13:
    case 14:
    case 15:
    case 16:
    case 17:
    case 18:
    case 21:
        return true;
    default:
        return false;
    }
}

// Must match the cases of MomentenSchaetzung, which does not ask this function itself.
bool MomentenRegelVorhanden(Integer typ) {
    switch (typ) {
    case 1:
    case 2:
    case 3:
    case 4:
    case 5:
    case 6:
    case 7:
    case 9:
    case 10:
    case 11:
    case 13:
    case 14:
    case 15:
    case 17:
    case 18:
    case 21:
        return true;
    default:
        return false;
    }
}

void KQSchaetzung(Integer& verfahren) {
    const Integer typ = AnalyseVorgabe->fIVert;
    if (!KQRegelVorhanden(typ)) {
        RechenStatus = 3;
        return;
    }
    const TSchaetzpunkte p = SchaetzpunkteHolen();
    const Extended k = Arbeitsskala;
    // With fewer than five points no point qualifies and the masses test below fails.
    Extended n = 0;
    const std::vector<TKQPunkt>& punkte = KQPunkte(typ, p, p.n < 5 ? 2 : StichEin->fE0, n);
    Extended srr = 0, srx = 0, sxx = 0, sry = 0, sxy = 0;
    for (std::size_t j = 0; j < punkte.size(); ++j) {
        const TKQPunkt& q = punkte[j];
        if (!q.benutzt) continue;
        const Extended w = q.w, y = q.y;
        Extended x = 0, r = 1;
        // Positions are read afresh, as the stored points cover masses only; the offset 2 matches
        // KQPunkte.
        Abszisse(typ, q.n, p.u[j + 2], x, r);
        srr += w * r * r;
        srx += w * r * x;
        sxx += w * x * x;
        sry += w * r * y;
        sxy += w * x * y;
    }
    if (n > 1.000000001L) {
        verfahren = 0;
        return;
    }
    const Extended det = srr * sxx - srx * srx;
    // A singular system (no spread among the used points) hands over to maximum likelihood.
    if (!(std::fabs(det) > 0) || !std::isfinite(det)) {
        verfahren = 0;
        return;
    }
    // Solution of y = a * r + b * x by Cramer's rule.
    const Extended a = (sxx * sry - srx * sxy) / det;
    const Extended b = (srr * sxy - srx * sry) / det;
    Extended& par1 = ParaRech->fPar1;
    Extended& par2 = ParaRech->fPar2;
    switch (typ) {
    case 1:
        // The line runs through the origin, so a and b are not used; positions carry the factor k,
        // hence the multiplication.
        par1 = k * sxy / sxx;
        par2 = UndefiniertWert;
        break;
    case 2:
        // Only the shape is capped; the scale still comes from the fitted line with the uncapped
        // b.
        par1 = b > 200 ? 200 : b;
        par2 = ExpBegrenzt(-a / b) / k;
        break;
    case 6:
    case 11:
    case 13:
    case 16:
    case 17:
        // The line is (x - par1) / par2, so b = 1 / (k * par2) and a = -par1 / par2; par2 must
        // come first.
        par2 = 1 / (b * k);
        par1 = -a * par2;
        break;
    case 7:
        par2 = 1 / b;
        // On a logarithmic axis the factor k is a shift by Ln(k).
        par1 = -a * par2 - Ln(k);
        break;
    case 10:
        par1 = -b / std::sqrt(k);
        par2 = a * std::sqrt(k);
        break;
    case 12:
    case 15:
        par1 = -b;
        par2 = ExpBegrenzt(-a / b) / k;
        break;
    case 14: {
        const Extended d = 1 / (b * k);
        par1 = -a * d;
        par2 = par1 + d;
        break;
    }
    case 18:
        par1 = b;
        par2 = ExpRechnen(-a / b) / k;
        break;
    case 21:
        // The fitted relation is n^2 = -2 * par1 * n + (2 * par1 + 1) * u / (k * par2).
        par1 = -a / 2;
        par2 = (1 - a) / (b * k);
        break;
    }
    // Rejected estimates remain in ParaRech; only verfahren shows that they do not count.
    if (!ParameterZulaessig(typ, par1, par2)) verfahren = 0;
}

void MomentenSchaetzung(Integer& verfahren) {
    const Integer typ = AnalyseVorgabe->fIVert;
    const TSchaetzpunkte p = SchaetzpunkteHolen();
    const Extended k = Arbeitsskala;
    Extended m1 = 0, m2 = 0;
    for (Integer i = 1; i <= p.n; ++i) {
        m1 += p.w[i] * p.u[i];
        m2 += p.w[i] * p.u[i] * p.u[i];
    }
    m1 /= k;
    m2 /= k * k;
    const Extended v = m2 - m1 * m1;
    Extended c = m1 * m1 / m2;
    // Without spread c is 1; the negated test also catches NaN.
    if (!(c < 1)) {
        RechenStatus = 95;
        return;
    }
    Extended& par1 = ParaRech->fPar1;
    Extended& par2 = ParaRech->fPar2;
    switch (typ) {
    case 1:
        par1 = 1 / m1;
        par2 = UndefiniertWert;
        break;
    case 2: {
        par1 = WeibullMomentenForm(c);
        bool ok = true;
        par2 = m1 / GammaFunktion(ok, 1 + 1 / par1);
        break;
    }
    case 3:
        par1 = m1 * 0.25L / kEinsDurchWurzel2Pi;
        par2 = UndefiniertWert;
        break;
    case 4:
        par2 = m1 / v;
        par1 = ErlangStufen(m1 * par2);
        break;
    case 5:
        par2 = m1 / v;
        par1 = m1 * par2;
        break;
    case 6:
        par1 = m1;
        par2 = std::sqrt(v);
        break;
    case 7: {
        // For this type c equals exp(-par2^2).
        const Extended s2 = -Ln(c);
        par1 = 0.5L * Ln(m2) - s2;
        par2 = std::sqrt(s2);
        break;
    }
    case 9:
        par2 = std::sqrt(m1 / v);
        par1 = m1 * par2;
        break;
    case 10: {
        // q is 1 / par2^2, the positive root of 0.75 * q^2 + m1 * q - v = 0; m1 = v = 1 gives q =
        // 2/3.
        const Extended q = (std::sqrt(3 * v + m1 * m1) - m1) * 2 / 3;
        par2 = std::sqrt(1 / q);
        par1 = (m1 - q / 2) * par2;
        break;
    }
    case 11:
        par2 = std::sqrt(6 * v) / kPi;
        par1 = m1 - kEuler * par2;
        break;
    case 13:
        par1 = m1;
        par2 = std::sqrt(v / 2);
        break;
    case 14:
        par1 = m1 - std::sqrt(3 * v);
        par2 = 2 * m1 - par1;
        break;
    case 15:
        // Follows from 1 - c = 1 / (par1 - 1)^2: c = 0.75 gives par1 = 3 and par2 = 2 * m1 / 3.
        par1 = 1 / std::sqrt(1 - c) + 1;
        par2 = (par1 - 1) * m1 / par1;
        break;
    case 17:
        par1 = m1;
        par2 = std::sqrt(v);
        break;
    case 18:
        par1 = 1 / std::sqrt(1 - c) - 1;
        par2 = (par1 + 1) * m1 / par1;
        break;
    case 21: {
        // The divisor 4 * c - 3 vanishes at 0.75, so c is kept below it. c = 5/9 gives a = -3/14,
        // form = 0 and par2 = 3 * m1.
        if (!(c < 0.75L)) c = 0.7499L;
        const Extended a = -0.5L * (3 * c - 2) / (4 * c - 3);
        const Extended form = a + std::sqrt(a * a - (9 * c - 5) / (15 * (4 * c - 3)));
        // Near -1/3 the divisor 3 * form + 1 of par2 reaches zero.
        if (form < -0.333333L) {
            verfahren = 0;
            return;
        }
        par1 = form;
        par2 = 3 * m1 * (2 * form + 1) / (3 * form + 1);
        break;
    }
    default:
        RechenStatus = 3;
        break;
    }
}
