#include "mlvorentscheid.h"

#include <algorithm>
#include <cmath>
#include <immintrin.h>

TVorentscheidArt VorentscheidArt = TVorentscheidArt::Automatisch;

TVorentscheidZaehler& VorentscheidZaehler() {
    thread_local TVorentscheidZaehler zaehler;
    return zaehler;
}

namespace {

// Unit roundoff of double and of Extended.
constexpr double kU = 0x1p-53;
constexpr double kU80 = 0x1p-64;
// Error of glibc's double exp/log in ulps: at most 4 for the vector versions (libmvec), 1 for
// the scalar ones. The Extended exp/log are budgeted with 64 ulps, so a faster Extended version
// with a different last ulp keeps every bound true.
constexpr double kUlpDouble = 4;
constexpr double kUlpExtended = 64;
// Largest |b l| taken here: below the clamp of `ExpBegrenzt` (11350), and with weights in
// [1e-300, 1e10] every Extended term stays in the normal range.
constexpr Extended kArgumentMax = 10000;
constexpr Extended kGewichtMin = 1e-300L, kGewichtMax = 1e10L;
// A decision needs the double value beyond twice the bound.
constexpr double kSicherheit = 2;

bool VektorMoeglich() {
    static const bool moeglich = __builtin_cpu_supports("avx2") && __builtin_cpu_supports("fma");
    return moeglich;
}

bool Vektor() {
    return VorentscheidArt == TVorentscheidArt::Automatisch && VektorMoeglich();
}

// Length of the double copies: a multiple of 4 for the vector loop.
size_t Aufgerundet(Integer n) {
    return (static_cast<size_t>(n) + 3) / 4 * 4;
}

bool GewichtBrauchbar(Extended w) {
    const Extended a = std::fabs(w);
    return a == 0 || (a >= kGewichtMin && a <= kGewichtMax);
}

void PotenzSummenSkalar(const double* l, const double* w, Integer n, double b, double c, double& s0,
                        double& s1) {
    s0 = s1 = 0;
    for (Integer i = 0; i < n; ++i) {
        const double t = w[i] * std::exp(b * l[i] - c);
        s0 += t;
        s1 += t * l[i];
    }
}

void BadewannenSummenSkalar(const double* w, const double* y, Integer n, double k, double a,
                            double b, double& s, double& t) {
    s = t = 0;
    const double kBetrag = std::fabs(k);
    for (Integer i = 0; i < n; ++i) {
        const double halbLog = 0.5 * std::log(a + b * y[i]);
        s += w[i] * (k - halbLog);
        t += std::fabs(w[i]) * (kBetrag + std::fabs(halbLog));
    }
}

void DifferenzSummenSkalar(const double* w, const double* y, Integer n, double dk, double da,
                           double db, double a2, double b2, double& s, double& v) {
    s = v = 0;
    const double daBetrag = std::fabs(da), dbBetrag = std::fabs(db);
    for (Integer i = 0; i < n; ++i) {
        const double kehr = 1 / (a2 + b2 * y[i]);
        s += w[i] * (dk - 0.5 * std::log1p((da + db * y[i]) * kehr));
        v += std::fabs(w[i]) * ((daBetrag + dbBetrag * y[i]) * kehr);
    }
}

} // namespace

// The vector loops are compiled for AVX2 only and run only after the processor check; no
// header code is expanded inside this region.
#pragma GCC push_options
#pragma GCC target("avx2,fma")
extern "C" __m256d _ZGVdN4v_exp(__m256d);
extern "C" __m256d _ZGVdN4v_log(__m256d);
extern "C" __m256d _ZGVdN4v_log1p(__m256d);

namespace {

double Quersumme(__m256d v) {
    alignas(32) double t[4];
    _mm256_store_pd(t, v);
    return (t[0] + t[1]) + (t[2] + t[3]);
}

void PotenzSummenVektor(const double* l, const double* w, size_t n4, double b, double c, double& s0,
                        double& s1) {
    const __m256d vb = _mm256_set1_pd(b), vc = _mm256_set1_pd(c);
    __m256d a0 = _mm256_setzero_pd(), a1 = _mm256_setzero_pd();
    for (size_t i = 0; i < n4; i += 4) {
        const __m256d vl = _mm256_loadu_pd(l + i);
        const __m256d t = _mm256_mul_pd(_mm256_loadu_pd(w + i),
                                        _ZGVdN4v_exp(_mm256_sub_pd(_mm256_mul_pd(vb, vl), vc)));
        a0 = _mm256_add_pd(a0, t);
        a1 = _mm256_add_pd(a1, _mm256_mul_pd(t, vl));
    }
    s0 = Quersumme(a0);
    s1 = Quersumme(a1);
}

void BadewannenSummenVektor(const double* w, const double* y, size_t n4, double k, double a,
                            double b, double& s, double& t) {
    const __m256d va = _mm256_set1_pd(a), vb = _mm256_set1_pd(b), vk = _mm256_set1_pd(k);
    const __m256d halb = _mm256_set1_pd(0.5), minus = _mm256_set1_pd(-0.0);
    const __m256d kBetrag = _mm256_andnot_pd(minus, vk);
    __m256d as = _mm256_setzero_pd(), at = _mm256_setzero_pd();
    for (size_t i = 0; i < n4; i += 4) {
        const __m256d g = _mm256_add_pd(va, _mm256_mul_pd(vb, _mm256_loadu_pd(y + i)));
        const __m256d halbLog = _mm256_mul_pd(halb, _ZGVdN4v_log(g));
        const __m256d vw = _mm256_loadu_pd(w + i);
        as = _mm256_add_pd(as, _mm256_mul_pd(vw, _mm256_sub_pd(vk, halbLog)));
        at = _mm256_add_pd(at,
                           _mm256_mul_pd(_mm256_andnot_pd(minus, vw),
                                         _mm256_add_pd(kBetrag, _mm256_andnot_pd(minus, halbLog))));
    }
    s = Quersumme(as);
    t = Quersumme(at);
}

void DifferenzSummenVektor(const double* w, const double* y, size_t n4, double dk, double da,
                           double db, double a2, double b2, double& s, double& v) {
    const __m256d vdk = _mm256_set1_pd(dk), vda = _mm256_set1_pd(da), vdb = _mm256_set1_pd(db);
    const __m256d va2 = _mm256_set1_pd(a2), vb2 = _mm256_set1_pd(b2);
    const __m256d eins = _mm256_set1_pd(1), halb = _mm256_set1_pd(0.5);
    const __m256d minus = _mm256_set1_pd(-0.0);
    const __m256d daBetrag = _mm256_andnot_pd(minus, vda), dbBetrag = _mm256_andnot_pd(minus, vdb);
    __m256d as = _mm256_setzero_pd(), av = _mm256_setzero_pd();
    for (size_t i = 0; i < n4; i += 4) {
        const __m256d vy = _mm256_loadu_pd(y + i), vw = _mm256_loadu_pd(w + i);
        const __m256d kehr = _mm256_div_pd(eins, _mm256_add_pd(va2, _mm256_mul_pd(vb2, vy)));
        const __m256d delta = _mm256_mul_pd(_mm256_add_pd(vda, _mm256_mul_pd(vdb, vy)), kehr);
        const __m256d lam = _ZGVdN4v_log1p(delta);
        as = _mm256_add_pd(as, _mm256_mul_pd(vw, _mm256_sub_pd(vdk, _mm256_mul_pd(halb, lam))));
        const __m256d nu =
            _mm256_mul_pd(_mm256_add_pd(daBetrag, _mm256_mul_pd(dbBetrag, vy)), kehr);
        av = _mm256_add_pd(av, _mm256_mul_pd(_mm256_andnot_pd(minus, vw), nu));
    }
    s = Quersumme(as);
    v = Quersumme(av);
}

} // namespace
#pragma GCC pop_options

void TPotenzQuotient::Setzen(const Extended* logs, const Extended* gewichte, Integer n) {
    n_ = n;
    brauchbar_ = n >= 1 && n <= 1000000000;
    if (!brauchbar_) return;
    const size_t laenge = Aufgerundet(n);
    logs_.resize(laenge);
    gewichte_.resize(laenge);
    Extended lMin = logs[0], lMax = logs[0];
    for (Integer i = 0; i < n; ++i) {
        const Extended l = logs[i], w = gewichte ? gewichte[i] : 1;
        brauchbar_ = brauchbar_ && std::isfinite(l) && GewichtBrauchbar(w) && w >= 0;
        lMin = std::min(lMin, l);
        lMax = std::max(lMax, l);
        logs_[static_cast<size_t>(i)] = static_cast<double>(l);
        gewichte_[static_cast<size_t>(i)] = static_cast<double>(w);
    }
    // The padding adds 0 * e^(b l - c) with l inside the range, a finite power.
    for (size_t i = static_cast<size_t>(n); i < laenge; ++i) {
        logs_[i] = logs_[0];
        gewichte_[i] = 0;
    }
    lMin_ = static_cast<double>(lMin);
    lMax_ = static_cast<double>(lMax);
    lBetrag_ = std::max(std::fabs(lMin), std::fabs(lMax));
}

// The exact reference is E = R - v with R = sum w e^(b l - c) l / sum w e^(b l - c) for the
// double shift c (any constant cancels in R; c keeps the double powers at most about 1). With
// Y = |b| max|l| and L = max|l|, every term of S0 and S1 carries a relative error of at most
//   double:   (6 Y + 9) u     (b, l and their product rounded, minus c: 5.1 u Y in the
//                              argument; exp 4 ulps; weight and l conversions and products),
//   Extended: (2.1 Y + 70) u80 (product rounded; exp budgeted as (64 + Y) ulps; products),
// the sums (n + 4) u times the sum of |terms| (S0: S0 itself, S1: at most L S0), and terms
// below the double range an absolute 1e-312 each, under 1e-40 S0 for S0 >= 1e-250. With theta
// the sum of these, |R~ - R| <= (|R| + L)(theta + u) / (1 - theta) <= 2.03 L (theta + u) since
// |R| <= L. The last operations with v add a few roundings of |R| + |summands of v|.
int TPotenzQuotient::Vorzeichen(Extended b, Extended v, Extended teile) const {
    if (!brauchbar_ || VorentscheidArt == TVorentscheidArt::Aus) return 0;
    TVorentscheidZaehler& zaehler = VorentscheidZaehler();
    const Extended y = std::fabs(b) * lBetrag_;
    if (!(y <= kArgumentMax) || !std::isfinite(v) || !std::isfinite(teile)) {
        ++zaehler.genau;
        return 0;
    }
    const double bd = static_cast<double>(b);
    const double c = std::max(bd * lMin_, bd * lMax_);
    double s0 = 0, s1 = 0;
    if (Vektor())
        PotenzSummenVektor(logs_.data(), gewichte_.data(), logs_.size(), bd, c, s0, s1);
    else
        PotenzSummenSkalar(logs_.data(), gewichte_.data(), n_, bd, c, s0, s1);
    const double yd = static_cast<double>(y), n = n_, l = static_cast<double>(lBetrag_);
    const double thetaD = (6 * yd + 5 + kUlpDouble) * kU + (n + 4) * kU + 1e-40;
    const double theta80 = (2.1 * yd + 6 + kUlpExtended) * kU80 + (n + 4) * kU80;
    if (!(s0 >= 1e-250) || !std::isfinite(s0) || !std::isfinite(s1) || !(thetaD <= 0.01)) {
        ++zaehler.genau;
        return 0;
    }
    const double r = s1 / s0;
    const double fehlerR = 2.03 * l * (thetaD + kU + theta80 + kU80);
    const double e = r - static_cast<double>(v);
    const double schranke =
        fehlerR + (2.1 * kU + 12 * kU80) * (std::fabs(r) + fehlerR + static_cast<double>(teile));
    if (!std::isfinite(e) || !(std::fabs(e) > kSicherheit * schranke + 1e-300)) {
        ++zaehler.genau;
        return 0;
    }
    ++zaehler.schnell;
    return e > 0 ? 1 : -1;
}

void TBadewannenSumme::Setzen(const Extended* gewichte, const Extended* anteile, Integer n) {
    n_ = n;
    brauchbar_ = n >= 1 && n <= 1000000000;
    if (!brauchbar_) return;
    const size_t laenge = Aufgerundet(n);
    gewichte_.resize(laenge);
    anteile_.resize(laenge);
    yMin_ = yMax_ = anteile[0];
    Extended summe = 0;
    for (Integer i = 0; i < n; ++i) {
        const Extended w = gewichte[i], y = anteile[i];
        brauchbar_ = brauchbar_ && GewichtBrauchbar(w) && y >= 1e-300L && y <= 1e300L;
        yMin_ = std::min(yMin_, y);
        yMax_ = std::max(yMax_, y);
        summe += std::fabs(w);
        gewichte_[static_cast<size_t>(i)] = static_cast<double>(w);
        anteile_[static_cast<size_t>(i)] = static_cast<double>(y);
    }
    for (size_t i = static_cast<size_t>(n); i < laenge; ++i) {
        gewichte_[i] = 0;
        anteile_[i] = static_cast<double>(yMax_);
    }
    gewichtBetrag_ = static_cast<double>(summe);
}

bool TBadewannenSumme::Zulaessig(const TBadewannenStelle& s) const {
    if (!brauchbar_ || VorentscheidArt == TVorentscheidArt::Aus) return false;
    if (!(s.b > 0) || !(s.a >= 0) || !(std::fabs(s.k) <= 1e10L)) return false;
    const Extended gMin = s.a + s.b * yMin_, gMax = s.a + s.b * yMax_;
    return gMin >= 1e-300L && gMax <= 1e300L;
}

// A bound of T = sum |w| (|k| + |ln(a + b y)| / 2) from the ends of the positions (a + b y
// grows with y).
double TBadewannenSumme::Betragssumme(const TBadewannenStelle& s) const {
    const double lnMin = std::log(static_cast<double>(s.a + s.b * yMin_));
    const double lnMax = std::log(static_cast<double>(s.a + s.b * yMax_));
    const double l = std::max(std::fabs(lnMin), std::fabs(lnMax));
    return 1.01 * gewichtBetrag_ * (std::fabs(static_cast<double>(s.k)) + 0.5 * l) + 1e-300;
}

// The Extended sum is off its exact value by at most 1.1 u80 W + (n + 70) u80 T: a + b y with
// two roundings, the logarithm budgeted with 64 ulps, the term, the product and the sum.
double TBadewannenSumme::ExtendedFehler(double betragssumme) const {
    return 1.1 * kU80 * gewichtBetrag_ +
           1.02 * betragssumme * (static_cast<double>(n_) + 6 + kUlpExtended) * kU80;
}

bool TBadewannenSumme::UeberAnfang(const TBadewannenStelle& s) const {
    if (!Zulaessig(s)) return false;
    const double t = Betragssumme(s);
    return t + ExtendedFehler(t) <= 1e299;
}

// Reference: the exact sum of w (k - ln(a + b y) / 2) for the given Extended k, a, b. With
// a >= 0 and b > 0 both parts of a + b y are non-negative, so its double value is off by at
// most 4.01 u relative and its logarithm by 4.03 u + 4 ulps; with T = sum |w| (|k| + |L| / 2)
// and W = sum |w| the double sum is off by at most 2.2 u W + (n + 12) u T.
bool TBadewannenSumme::Wert(TBadewannenStelle& s) const {
    if (s.summeDa) return s.summeGueltig;
    s.summeDa = true;
    s.summeGueltig = false;
    if (!Zulaessig(s)) return false;
    const double kd = static_cast<double>(s.k), ad = static_cast<double>(s.a),
                 bd = static_cast<double>(s.b);
    double summe = 0, t = 0;
    if (Vektor())
        BadewannenSummenVektor(gewichte_.data(), anteile_.data(), gewichte_.size(), kd, ad, bd,
                               summe, t);
    else
        BadewannenSummenSkalar(gewichte_.data(), anteile_.data(), n_, kd, ad, bd, summe, t);
    if (!std::isfinite(summe) || !std::isfinite(t)) return false;
    s.fehler = 2.2 * kU * gewichtBetrag_ +
               1.02 * t * (static_cast<double>(n_) + 8 + kUlpDouble) * kU + ExtendedFehler(t);
    s.summe = summe;
    s.summeGueltig = true;
    return true;
}

// Reference: the exact difference sum w ((k1 - k2) - ln(g1 / g2) / 2) with g = a + b y and
// g1 / g2 = 1 + d, d = ((a1 - a2) + (b1 - b2) y) / g2, which keeps the double error at the
// size of the difference. With nu = (|a1 - a2| + |b1 - b2| y) / g2 <= 1/4 the double d is off
// by at most 10.2 u nu and log1p(d) by 19 u nu (4 ulps), so the double sum is off by at most
// (n + 20) u (|k1 - k2| W + V), V = sum |w| nu; the two Extended sums add their own bounds.
bool TBadewannenSumme::Differenz(const TBadewannenStelle& neu, const TBadewannenStelle& alt,
                                 double& wert, double& fehler) const {
    if (!Zulaessig(neu) || !Zulaessig(alt)) return false;
    const Extended da = neu.a - alt.a, db = neu.b - alt.b, dk = neu.k - alt.k;
    const auto nu = [&](Extended y) {
        return (std::fabs(da) + std::fabs(db) * y) / (alt.a + alt.b * y);
    };
    if (!(std::max(nu(yMin_), nu(yMax_)) <= 0.25L)) return false;
    const double dkd = static_cast<double>(dk), dad = static_cast<double>(da),
                 dbd = static_cast<double>(db), a2 = static_cast<double>(alt.a),
                 b2 = static_cast<double>(alt.b);
    double summe = 0, v = 0;
    if (Vektor())
        DifferenzSummenVektor(gewichte_.data(), anteile_.data(), gewichte_.size(), dkd, dad, dbd,
                              a2, b2, summe, v);
    else
        DifferenzSummenSkalar(gewichte_.data(), anteile_.data(), n_, dkd, dad, dbd, a2, b2, summe,
                              v);
    if (!std::isfinite(summe) || !std::isfinite(v)) return false;
    const double n = n_;
    fehler = 1.02 * (n + 12 + 2 * kUlpDouble) * kU * (std::fabs(dkd) * gewichtBetrag_ + v) +
             ExtendedFehler(Betragssumme(neu)) + ExtendedFehler(Betragssumme(alt)) +
             n * 1e-300; // log1p of a result below the double range: an absolute error
    wert = summe;
    return true;
}

int TBadewannenSumme::Vergleich(TBadewannenStelle& neu, TBadewannenStelle& alt) const {
    TVorentscheidZaehler& zaehler = VorentscheidZaehler();
    double d = 0, fehler = 0;
    bool da = Differenz(neu, alt, d, fehler);
    if (!da && Wert(neu) && Wert(alt)) {
        d = neu.summe - alt.summe;
        fehler = neu.fehler + alt.fehler;
        da = true;
    }
    // The subtraction of the two sums rounds once more.
    if (!da || !(std::fabs(d) * (1 - 2 * kU) > kSicherheit * fehler)) {
        ++zaehler.genau;
        return 0;
    }
    ++zaehler.schnell;
    return d > 0 ? 1 : -1;
}
