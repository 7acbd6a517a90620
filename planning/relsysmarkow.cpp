/*
 * Calculates reliability, mean life and availability of a repairable k-out-of-n system from a
 * small dense rate matrix. `MarkowModellBerechnen` checks the inputs, has `MarkowGenerator` build
 * the rates, solves two linear systems with them and reads the failure probability from one
 * element of a matrix exponential. The solver works on a copy of its matrix, so the same generator
 * or Pade denominator can serve several solves. After an early return the results keep whatever
 * the record held before.
 */
#include "relsysmarkow.h"

#include "undefiniert.h"

#include <algorithm>
#include <cmath>

namespace {

// The scaling bound of 1/2 in `MatrixExponential` belongs to this degree; change the two together.
constexpr int PadeGrad = 8;

// The largest absolute row sum serves as the yardstick for the pivot test and for the number of
// halvings.
Extended ZeilensummenNorm(const TRelMatrix& a) {
    Extended groesste = 0;
    for (int i = 0; i < a.n; ++i) {
        Extended s = 0;
        for (int j = 0; j < a.n; ++j) s += std::fabs(a(i, j));
        groesste = std::max(groesste, s);
    }
    return groesste;
}

} // namespace

TRelMatrix EinheitsMatrix(int n) {
    TRelMatrix e(n);
    for (int i = 0; i < n; ++i) e(i, i) = 1;
    return e;
}

TRelMatrix MatrixProdukt(const TRelMatrix& a, const TRelMatrix& b) {
    TRelMatrix c(a.n);
    for (int i = 0; i < a.n; ++i)
        for (int l = 0; l < a.n; ++l) {
            const Extended x = a(i, l);
            // The generator has just three diagonals, so many factors are zero and skipping them
            // saves the whole inner loop.
            if (x == 0) continue;
            for (int j = 0; j < a.n; ++j) c(i, j) += x * b(l, j);
        }
    return c;
}

// The solution replaces `b`. On false, `b` may already be partly eliminated and is not usable.
bool GleichungssystemLoesen(TRelMatrix a, std::vector<Extended>& b) {
    const int n = a.n;
    const Extended skala = std::max<Extended>(ZeilensummenNorm(a), 1e-300L);
    for (int i = 0; i < n; ++i) {
        int p = i;
        for (int j = i + 1; j < n; ++j)
            if (std::fabs(a(j, i)) > std::fabs(a(p, i))) p = j;
        // The pivot is judged relative to the matrix norm, so a system with uniformly tiny rates
        // is not mistaken for a singular one. The negated comparison also rejects a NaN pivot.
        if (!(std::fabs(a(p, i)) > skala * 1e-18L)) return false;
        if (p != i) {
            for (int l = 0; l < n; ++l) std::swap(a(i, l), a(p, l));
            std::swap(b[size_t(i)], b[size_t(p)]);
        }
        for (int j = i + 1; j < n; ++j) {
            const Extended f = a(j, i) / a(i, i);
            if (f == 0) continue;
            for (int l = i; l < n; ++l) a(j, l) -= f * a(i, l);
            b[size_t(j)] -= f * b[size_t(i)];
        }
    }
    // Back substitution runs upwards because row i needs the solved values of the rows below,
    // which already stand in `b`.
    for (int i = n - 1; i >= 0; --i) {
        Extended s = b[size_t(i)];
        for (int l = i + 1; l < n; ++l) s -= a(i, l) * b[size_t(l)];
        b[size_t(i)] = s / a(i, i);
    }
    return true;
}

TRelMatrix MatrixExponential(const TRelMatrix& a) {
    const int n = a.n;
    // Scale to a norm of at most 1/2, where the degree-8 approximant is exact to the last bit.
    int quadrierungen = 0;
    const Extended norm = ZeilensummenNorm(a);
    // For a norm of 10, log2(20) = 4.32 gives 5 halvings, and 10/32 = 0.3125 is within the bound.
    if (norm > 0.5L) quadrierungen = std::min(2000, int(std::ceil(std::log2(norm / 0.5L))));
    TRelMatrix x = a;
    const Extended faktor = std::ldexp(Extended(1), -quadrierungen);
    for (Extended& w : x.w) w *= faktor;
    // N = sum c_j X^j, D = sum (-1)^j c_j X^j with c_j = (2q-j)! q! / ((2q)! j! (q-j)!).
    TRelMatrix zaehler = EinheitsMatrix(n), nenner = EinheitsMatrix(n), potenz = EinheitsMatrix(n);
    Extended c = 1;
    for (int j = 1; j <= PadeGrad; ++j) {
        // Each coefficient follows from the previous one without factorials: c_1 = 8/16 = 1/2, c_2
        // = 1/2 * 7/(2 * 15) = 7/60.
        c *= Extended(PadeGrad - j + 1) / (Extended(j) * Extended(2 * PadeGrad - j + 1));
        potenz = MatrixProdukt(potenz, x);
        const Extended vorzeichen = j % 2 == 0 ? 1 : -1;
        for (size_t i = 0; i < potenz.w.size(); ++i) {
            zaehler.w[i] += c * potenz.w[i];
            nenner.w[i] += vorzeichen * c * potenz.w[i];
        }
    }
    // R = D^-1 N, column by column.
    TRelMatrix r(n);
    for (int j = 0; j < n; ++j) {
        std::vector<Extended> spalte(static_cast<size_t>(n));
        for (int i = 0; i < n; ++i) spalte[size_t(i)] = zaehler(i, j);
        // With X scaled to a norm of 1/2, D differs from the identity by less than 0.3 in norm and
        // cannot be singular, so the result is not tested.
        GleichungssystemLoesen(nenner, spalte);
        for (int i = 0; i < n; ++i) r(i, j) = spalte[size_t(i)];
    }
    // Each squaring undoes one halving, since exp(2X) = exp(X)^2.
    for (int q = 0; q < quadrierungen; ++q) r = MatrixProdukt(r, r);
    return r;
}

// Needs a nonzero `Rep_Zeit`. For a hot reserve with n = 4, k = 3 the rows are (-4 lambda, mu) and
// (4 lambda, -3 lambda - mu). The last column sums to -k lambda: this is the flow into system
// failure, which has no state of its own.
TRelMatrix MarkowGenerator(const TRelsysvorgaben& v) {
    const Integer n = v.n_Anz, k = v.k_Anz, s = n - k + 1;
    const Extended lambda = v.Par_Aus.PA1;
    Extended mu = 1 / v.Rep_Zeit;
    TRelMatrix q(s);
    // State i (0-based) means i failed elements.
    if (v.Red_Art == 0) {
        for (Integer i = 0; i < s; ++i) q(i, i) = -lambda * Extended(n - i);
        for (Integer i = 1; i < s; ++i) q(i, i - 1) = lambda * Extended(n - i + 1);
    } else {
        // Exactly k elements run in every state, so the failure rate does not depend on i.
        for (Integer i = 0; i < s; ++i) q(i, i) = -lambda * k;
        for (Integer i = 1; i < s; ++i) q(i, i - 1) = lambda * k;
        if (mu < lambda * 1e-6L) mu = 0;
    }
    for (Integer i = 0; i + 1 < s; ++i) {
        // State i + 1 has i + 1 failed elements; either all are under repair at once or just one
        // is.
        const Extended rate = v.Rep_Folg == 1 ? mu : mu * Extended(i + 1);
        q(i, i + 1) = rate;
        q(i + 1, i + 1) -= rate;
    }
    return q;
}

void MarkowModellBerechnen(TRelsysvorgaben& v, Integer& code) {
    if (v.Rep_Zeit < 1e-14L) {
        code = RelsysMeldung::ReparaturzeitNull;
        return;
    }
    const Integer n = v.n_Anz, k = v.k_Anz, s = n - k + 1;
    const Extended lambda = v.Par_Aus.PA1, t = v.t_Vor, beta = v.ccf_Fak;
    const TRelMatrix q = MarkowGenerator(v);
    // M = [Q^-2]_{s,s}: Q y = e_s, Q x = y.
    std::vector<Extended> m(size_t(s), 0);
    m[size_t(s - 1)] = 1;
    // The first solve turns e_s into Q^-1 e_s, the second turns that into Q^-2 e_s; the short
    // circuit keeps the second from running on a failed first.
    if (!(lambda > 0) || !std::isfinite(lambda) || !GleichungssystemLoesen(q, m) || !GleichungssystemLoesen(q, m)) {
        code = RelsysMeldung::Unpassend;
        return;
    }
    // The integral of exp(Q u) over 0..t is the upper right block of exp([[Q t, I t], [0, 0]]).
    TRelMatrix erweitert(2 * s);
    for (Integer i = 0; i < s; ++i) {
        for (Integer j = 0; j < s; ++j) erweitert(i, j) = q(i, j) * t;
        erweitert(i, s + i) = t;
    }
    const TRelMatrix e = MatrixExponential(erweitert);
    // Row s - 1, column s is the expected time up to t spent in the last working state after a
    // start with nothing failed. Multiplied by the rate k lambda of leaving it for failure, it
    // gives the failure probability.
    Extended F = lambda * k * e(s - 1, s);
    if (!std::isfinite(F)) {
        code = RelsysMeldung::Unpassend;
        return;
    }
    // Rounding can push a tiny probability just below zero.
    F = std::max<Extended>(F, 0);
    code = RelsysMeldung::Markow;
    const Integer r = v.Red_Art == 0 ? n : k;
    v.MittLeb = std::max<Extended>(0, (1 - beta) * lambda * k * m[size_t(s - 1)] +
                                          beta * (v.Par_Aus.PA3 + 1 / (Extended(r) * lambda)));
    if (v.Red_Art == 1) {
        const Extended x = k * lambda * t;
        // Repair cannot make a cold reserve worse, so the closed formula without repair bounds F
        // from above; a larger F is numerical error and is replaced.
        const Extended fOhne = x >= 0 ? 1 - PoissonSumme(x, n - k) : 1;
        if (fOhne < F) {
            F = fOhne;
            code = RelsysMeldung::MarkowGenaehert;
        }
    }
    v.Zuver = 1 - F;
    if (!RelsysWertImBereich(v.Zuver)) code = RelsysMeldung::InternerFehler;
    // When all n - k + 1 failed elements are repaired at once, the first is ready sooner: n = 4, k
    // = 3 and a repair time of 1 give 0.5.
    const Extended rz = v.Rep_Folg == 0 ? v.Rep_Zeit / Extended(n - k + 1) : v.Rep_Zeit;
    v.Verfueg = v.MittLeb / (rz + v.MittLeb);
    if (!RelsysWertImBereich(v.Verfueg)) code = RelsysMeldung::InternerFehler;
}
