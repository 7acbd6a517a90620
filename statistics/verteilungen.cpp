#include "verteilungen.h"

#include "analyseobjekte.h"
#include "konstanten.h"
#include "parameterbereiche.h"
#include "rechenstatus.h"
#include "runden.h"
#include "spezialfunktionen.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Status of an argument that is not a number or has no value at infinity: 98, the code of an
// arithmetic fault ("Ungünstige Daten haben Laufzeitfehler hervorgerufen !").
constexpr Integer kStatusUnbrauchbaresArgument = 98;
// More Erlang stages than any admissible gamma or chi-square shape needs; a direct call with
// more would run for minutes.
constexpr Int64 kErlangStufenGrenze = 10000000;

// phi(z), the standard normal density.
Extended Phi0(Extended z) {
    return kEinsDurchWurzel2Pi * ExpBegrenzt(-z * z / 2);
}

// Kolmogorov series: a term below 1e-9 ends them; exp(-2 k^2) makes that happen by k = 4
// (and j = 5 for the small-x form), so the bound of 100 terms never cuts one short.
constexpr int kKolmogorowGlieder = 100;

// The integer nearest to x (degrees of freedom), halves to even.
Extended Naechste(Extended x) {
    return RundenGerade(x);
}

} // namespace

Extended ExpVerteilung(Extended rate, Extended t0, Extended x) {
    const Extended u = x - t0;
    return u > 0 ? 1 - ExpBegrenzt(-rate * u) : 0;
}

Extended ExpDichte(Extended rate, Extended t0, Extended x) {
    const Extended u = x - t0;
    return u >= 0 ? rate * ExpBegrenzt(-rate * u) : 0;
}

Extended WeibullVerteilung(Extended form, Extended skala, Extended t0, Extended x) {
    const Extended u = x - t0;
    if (!(u > 0)) return 0;
    return 1 - ExpBegrenzt(-ExpBegrenzt(form * Ln(u / skala)));
}

Extended WeibullDichte(Extended form, Extended skala, Extended t0, Extended x) {
    const Extended u = x - t0;
    if (u > 0) {
        const Extended e = ExpBegrenzt(form * Ln(u / skala));
        return form * e * ExpBegrenzt(-e) / u;
    }
    if (u == 0) {
        if (form == 1) return 1 / skala;
        if (form > 1) return 0;
        return UndefiniertWert;
    }
    return 0;
}

Extended MaxwellVerteilung(Extended skala, Extended t0, Extended x) {
    const Extended z = (x - t0) / skala;
    if (!(z > 0)) return 0;
    return 2 *
           (StandardNormalVerteilung(z) - kEinsDurchWurzel2Pi * z * ExpBegrenzt(-z * z / 2) - 0.5L);
}

Extended MaxwellDichte(Extended skala, Extended t0, Extended x) {
    const Extended u = x - t0;
    if (!(u > 0)) return 0;
    const Extended z = u / skala;
    return kWurzel2DurchPi * z * z * ExpBegrenzt(-z * z / 2) / skala;
}

namespace {

// ln i! for i = 0, 1, ... summed as ln 1 + ln 2 + ... in this order; kept per thread, since a fit
// evaluates the Erlang sum at every point with the same stages. Longer sums go on from the
// last entry.
constexpr Int64 kLnFakultaetTafelGrenze = Int64(1) << 20;

const std::vector<Extended>& LnFakultaetTafel(Int64 bis) {
    thread_local std::vector<Extended> tafel{0};
    bis = std::min(bis, kLnFakultaetTafelGrenze);
    if (static_cast<Int64>(tafel.size()) <= bis) {
        tafel.reserve(static_cast<std::size_t>(bis + 1));
        Extended lnFakultaet = tafel.back();
        for (auto i = static_cast<Int64>(tafel.size()); i <= bis; ++i) {
            lnFakultaet += Ln(static_cast<Extended>(i));
            tafel.push_back(lnFakultaet);
        }
    }
    return tafel;
}

// The sum of w^i e^-w / i! over i < n, term by term in ascending order; with `mitNaechster`
// also the sum over i <= n in `naechste` (one term more). A term is left out only where adding
// it leaves every bit of the sum as it is: an exponent below the least (the term is 0), or a
// term below 2^-65 of the sum (under half a unit in its last place; e^-46 is below 2^-65).
Extended ErlangSumme(Int64 n, Extended w, bool mitNaechster, Extended& naechste) {
    const Extended lnW = Ln(w);
    const std::vector<Extended>& tafel = LnFakultaetTafel(mitNaechster ? n : n - 1);
    const auto inTafel = static_cast<Int64>(tafel.size());
    Extended summe = 0;
    Extended lnFakultaet = 0;
    // Terms with an exponent below this cannot change the sum; refreshed now and then past the
    // peak of the terms (a stale limit belongs to a smaller sum and leaves out less).
    Extended grenze = -11350;
    const auto exponent = [&](Int64 i) {
        if (i < inTafel)
            lnFakultaet = tafel[static_cast<std::size_t>(i)];
        else
            lnFakultaet += Ln(static_cast<Extended>(i));
        return static_cast<Extended>(i) * lnW - w - lnFakultaet;
    };
    for (Int64 i = 0; i < n; ++i) {
        const Extended e = exponent(i);
        if (e < grenze) continue;
        summe += ExpBegrenzt(e);
        if ((i & 255) == 255 && static_cast<Extended>(i) > w && summe > 0)
            grenze = std::max<Extended>(-11350, Ln(summe) - 46);
    }
    if (mitNaechster) naechste = summe + ExpBegrenzt(exponent(n));
    return summe;
}

} // namespace

Extended ErlangVerteilung(Extended k, Extended rate, Extended t0, Extended x) {
    const Int64 n = Floor(k + 0.5L);
    const Extended w = rate * (x - t0);
    if (!(w > 0)) return 0;
    if (n > kErlangStufenGrenze) return StatusFehler(StatusIterationsGrenze);
    Extended unbenutzt = 0;
    return 1 - ErlangSumme(n, w, false, unbenutzt);
}

void ErlangVerteilungPaar(Extended k, Extended rate, Extended t0, Extended x, Extended& f,
                          Extended& fNaechste) {
    const Int64 n = Floor(k + 0.5L);
    const Extended w = rate * (x - t0);
    if (!(w > 0) || n + 1 > kErlangStufenGrenze) {
        f = ErlangVerteilung(k, rate, t0, x);
        fNaechste = ErlangVerteilung(k + 1, rate, t0, x);
        return;
    }
    Extended summeNaechste = 0;
    f = 1 - ErlangSumme(n, w, true, summeNaechste);
    fNaechste = 1 - summeNaechste;
}

Extended ErlangDichte(Extended k, Extended rate, Extended t0, Extended x) {
    const Int64 n = Floor(k + 0.5L);
    const Extended w = rate * (x - t0);
    if (w == 0) return n == 1 ? rate : 0;
    if (!(w > 0)) return 0;
    if (n > kErlangStufenGrenze) return StatusFehler(StatusIterationsGrenze);
    Extended lnFakultaet = 0;
    for (Int64 j = 2; j <= n - 1; ++j)
        lnFakultaet += Ln(static_cast<Extended>(j));
    return ExpBegrenzt(Ln(rate) + static_cast<Extended>(n - 1) * Ln(w) - w -
                       lnFakultaet);
}

Extended NormalVerteilung(Extended m, Extended s, Extended t0, Extended x) {
    return StandardNormalVerteilung((x - t0 - m) / s);
}

Extended NormalDichte(Extended m, Extended s, Extended t0, Extended x) {
    return Phi0((x - t0 - m) / s) / s;
}

Extended LogNormalVerteilung(Extended m, Extended s, Extended t0, Extended x) {
    const Extended u = x - t0;
    return u > 0 ? StandardNormalVerteilung((Ln(u) - m) / s) : 0;
}

Extended LogNormalDichte(Extended m, Extended s, Extended t0, Extended x) {
    const Extended u = x - t0;
    return u > 0 ? Phi0((Ln(u) - m) / s) / (s * u) : 0;
}

// K = 1/(1 - Phi(-m/s)) and 1 - Phi(z) are taken as 1/Phi(m/s) and Phi(-z): the same values
// with the symmetric tail approximation, without cancellation when m/s is near -10.
Extended GestNormalVerteilung(Extended m, Extended s, Extended t0, Extended x) {
    const Extended u = x - t0;
    if (!(u > 0)) return 0;
    return 1 - StandardNormalVerteilung((m - u) / s) / StandardNormalVerteilung(m / s);
}

Extended GestNormalDichte(Extended m, Extended s, Extended t0, Extended x) {
    const Extended u = x - t0;
    if (!(u > 0)) return 0;
    return Phi0((u - m) / s) / (s * StandardNormalVerteilung(m / s));
}

// 1 - Phi(q) is taken as Phi(-q), the same value without cancellation for small u.
Extended InverseGaussVerteilung(Extended a, Extended b, Extended t0, Extended x) {
    const Extended u = x - t0;
    if (!(u > 0)) return 0;
    const Extended w = std::sqrt(u);
    const Extended q = (a - b * u) / w;
    const Extended r = (a + b * u) / w;
    return StandardNormalVerteilung(-q) + NormalSchwanzFaktor(r) * ExpBegrenzt(-q * q / 2);
}

Extended InverseGaussDichte(Extended a, Extended b, Extended t0, Extended x) {
    const Extended u = x - t0;
    if (!(u > 0)) return 0;
    const Extended w = std::sqrt(u);
    const Extended q = (a - b * u) / w;
    return kEinsDurchWurzel2Pi * a * ExpBegrenzt(-q * q / 2) / (u * w);
}

Extended BirnbaumSaundersVerteilung(Extended a, Extended b, Extended t0, Extended x) {
    const Extended u = x - t0;
    if (!(u > 0)) return 0;
    return StandardNormalVerteilung(-(a - b * u) / std::sqrt(u));
}

Extended BirnbaumSaundersDichte(Extended a, Extended b, Extended t0, Extended x) {
    const Extended u = x - t0;
    if (!(u > 0)) return 0;
    const Extended w = std::sqrt(u);
    const Extended q = (a - b * u) / w;
    return 0.5L * kEinsDurchWurzel2Pi * (a + b * u) * ExpBegrenzt(-q * q / 2) / (u * w);
}

Extended ExtremwertTyp1Verteilung(Extended m, Extended s, Extended t0, Extended x) {
    return ExpBegrenzt(-ExpBegrenzt(-(x - t0 - m) / s));
}

Extended ExtremwertTyp1Dichte(Extended m, Extended s, Extended t0, Extended x) {
    const Extended e = ExpBegrenzt(-(x - t0 - m) / s);
    return e * ExpBegrenzt(-e) / s;
}

Extended ExtremwertTyp2Verteilung(Extended c, Extended s, Extended t0, Extended x) {
    const Extended u = x - t0;
    if (!(u > 0)) return 0;
    return ExpBegrenzt(-ExpBegrenzt(-c * Ln(u / s)));
}

Extended ExtremwertTyp2Dichte(Extended c, Extended s, Extended t0, Extended x) {
    const Extended u = x - t0;
    if (!(u > 0)) return 0;
    const Extended e = ExpBegrenzt(-c * Ln(u / s));
    return c * e * ExpBegrenzt(-e) / u;
}

Extended LaplaceVerteilung(Extended m, Extended s, Extended t0, Extended x) {
    const Extended u = x - t0;
    const Extended e = ExpBegrenzt((u - m) / s);
    return u < m ? e / 2 : 1 - 0.5L / e;
}

Extended LaplaceDichte(Extended m, Extended s, Extended t0, Extended x) {
    return ExpBegrenzt(-std::fabs(x - t0 - m) / s) / (2 * s);
}

Extended GleichVerteilung(Extended a, Extended b, Extended t0, Extended x) {
    const Extended u = x - t0;
    if (u <= a) return 0;
    if (u < b) return (u - a) / (b - a);
    return 1;
}

Extended GleichDichte(Extended a, Extended b, Extended t0, Extended x) {
    const Extended u = x - t0;
    return (u > a && u < b) ? 1 / (b - a) : 0;
}

Extended ParetoVerteilung(Extended c, Extended s, Extended t0, Extended x) {
    const Extended u = x - t0;
    return u > s ? 1 - ExpBegrenzt(c * Ln(s / u)) : 0;
}

Extended ParetoDichte(Extended c, Extended s, Extended t0, Extended x) {
    const Extended u = x - t0;
    return u > s ? c * ExpBegrenzt(c * Ln(s / u)) / u : 0;
}

Extended CauchyVerteilung(Extended m, Extended s, Extended t0, Extended x) {
    return std::atan((x - t0 - m) / s) / kPi + 0.5L;
}

Extended CauchyDichte(Extended m, Extended s, Extended t0, Extended x) {
    const Extended z = (x - t0 - m) / s;
    return 1 / (s * kPi * (1 + z * z));
}

Extended LogistischeVerteilung(Extended m, Extended s, Extended t0, Extended x) {
    const Extended k = kLogistikFaktor / s;
    return 1 / (1 + ExpBegrenzt(-k * (x - t0 - m)));
}

Extended LogistischeDichte(Extended m, Extended s, Extended t0, Extended x) {
    const Extended k = kLogistikFaktor / s;
    const Extended e = ExpBegrenzt(-k * (x - t0 - m));
    return k * e / ((1 + e) * (1 + e));
}

Extended PotenzVerteilung(Extended c, Extended s, Extended t0, Extended x) {
    const Extended u = x - t0;
    if (u <= 0) return 0;
    if (u < s) return ExpBegrenzt(c * Ln(u / s));
    return 1;
}

Extended PotenzDichte(Extended c, Extended s, Extended t0, Extended x) {
    const Extended u = x - t0;
    return (u > 0 && u < s) ? c * ExpBegrenzt(c * Ln(u / s)) / u : 0;
}

Extended BadewannenVerteilung(Extended c, Extended laenge, Extended t0, Extended x) {
    const Extended u = x - t0;
    if (u <= 0) return 0;
    if (!(u < laenge)) return 1;
    const Extended m = c + 1 - std::fabs(c);
    const Extended r = std::sqrt(c * c + (2 * c + 1) * u / laenge);
    return (r - std::fabs(c)) / m;
}

Extended BadewannenDichte(Extended c, Extended laenge, Extended t0, Extended x) {
    const Extended u = x - t0;
    if (!(u > 0 && u < laenge)) return 0;
    const Extended m = c + 1 - std::fabs(c);
    const Extended r = std::sqrt(c * c + (2 * c + 1) * u / laenge);
    return (2 * c + 1) / (2 * laenge * m * r);
}

namespace {

// Sum of the terms glied(k) for k = erster, erster + schritt, ... up to the first term whose
// magnitude is below 1e-9.
template <class Glied>
Extended KolmogorowReihe(Extended summe, int erster, int schritt, Glied glied) {
    for (int i = 0; i < kKolmogorowGlieder; ++i) {
        const Extended g = glied(static_cast<Extended>(erster + i * schritt));
        summe += g;
        if (std::fabs(g) < 1e-9L) break;
    }
    return summe;
}

} // namespace

Extended KolmogorowVerteilung(Extended x) {
    if (x >= 1) {
        return KolmogorowReihe(1, 1, 1, [x](Extended k) {
            return (std::fmod(k, 2) == 1 ? -2 : 2) * ExpBegrenzt(-2 * k * k * x * x);
        });
    }
    if (!(x > 0)) return 0;
    const Extended summe = KolmogorowReihe(
        0, 1, 2, [x](Extended j) { return ExpBegrenzt(-j * j * kPi * kPi / (8 * x * x)); });
    return summe / (kEinsDurchWurzel2Pi * x);
}

Extended KolmogorowDichte(Extended x) {
    if (x >= 1) {
        return KolmogorowReihe(0, 1, 1, [x](Extended k) {
            return (std::fmod(k, 2) == 1 ? 8 : -8) * k * k * x * ExpBegrenzt(-2 * k * k * x * x);
        });
    }
    if (!(x > 0)) return 0;
    const Extended summe = KolmogorowReihe(0, 1, 2, [x](Extended j) {
        const Extended a = j * j * kPi * kPi / (8 * x * x);
        return ExpBegrenzt(-a) * (2 * a - 1);
    });
    return summe / (kEinsDurchWurzel2Pi * x * x);
}

Extended ChiQuadratVerteilung(Extended n, Extended x) {
    return GammaVerteilung(n / 2, 0.5L, 0, x);
}

Extended ChiQuadratDichte(Extended n, Extended x) {
    return GammaDichte(n / 2, 0.5L, 0, x);
}

Extended FisherVerteilung(Extended d1, Extended d2, Extended x) {
    return Beta2Verteilung(d1 / 2, d2 / 2, 0, x * d1 / d2);
}

Extended FisherDichte(Extended d1, Extended d2, Extended x) {
    return d1 / d2 * Beta2Dichte(d1 / 2, d2 / 2, 0, x * d1 / d2);
}

Extended StudentVerteilung(Extended n, Extended x) {
    const Extended fg = Naechste(n);
    if (!(fg >= 1)) return UndefiniertWert;
    const Int64 stufen = static_cast<Int64>(fg);
    const Extended v = std::sqrt(x * x / fg);
    const Extended theta = std::atan(v);
    const Extended d = 1 / (x * x / fg + 1);
    const Extended cosinus = std::sqrt(d);
    const Extended sinus = v * cosinus;
    Extended summe = 0;
    Extended faktor = 1;
    Extended a;
    if (stufen % 2 == 1) {
        Extended potenz = cosinus;
        for (Int64 j = 1; j <= (stufen - 1) / 2; ++j) {
            summe += faktor * potenz;
            faktor *= static_cast<Extended>(2 * j) / static_cast<Extended>(2 * j + 1);
            potenz *= d;
        }
        a = (sinus * summe + theta) * 2 / kPi;
    } else {
        Extended potenz = 1;
        for (Int64 j = 1; j <= stufen / 2; ++j) {
            summe += faktor * potenz;
            faktor *= static_cast<Extended>(2 * j - 1) / static_cast<Extended>(2 * j);
            potenz *= d;
        }
        a = sinus * summe;
    }
    return x > 0 ? 0.5L + 0.5L * a : 0.5L - 0.5L * a;
}

Extended StudentDichte(Extended n, Extended x) {
    const Extended fg = Naechste(n);
    if (!(fg >= 1)) return UndefiniertWert;
    Extended h = fg / 2;
    Extended r = 1;
    while (h > 20) {
        h -= 1;
        r *= (h + 0.5L) / h;
    }
    bool ok = true;
    r = GammaFunktion(ok, h + 0.5L) * r /
        (std::sqrt(fg) * kWurzelPi * GammaFunktion(ok, h));
    return ExpBegrenzt(-(fg + 1) / 2 * Ln(x * x / fg + 1)) * r;
}

Extended TypVerteilung(Integer typ, Extended par1, Extended par2, Extended t0, Extended x) {
    switch (typ) {
    case 1:
        return ExpVerteilung(par1, t0, x);
    case 2:
        return WeibullVerteilung(par1, par2, t0, x);
    case 3:
        return MaxwellVerteilung(par1, t0, x);
    case 4:
        return ErlangVerteilung(par1, par2, t0, x);
    case 5:
        return GammaVerteilung(par1, par2, t0, x);
    case 6:
        return NormalVerteilung(par1, par2, t0, x);
    case 7:
        return LogNormalVerteilung(par1, par2, t0, x);
    case 8:
        return GestNormalVerteilung(par1, par2, t0, x);
    case 9:
        return InverseGaussVerteilung(par1, par2, t0, x);
    case 10:
        return BirnbaumSaundersVerteilung(par1, par2, t0, x);
    case 11:
        return ExtremwertTyp1Verteilung(par1, par2, t0, x);
    case 12:
        return ExtremwertTyp2Verteilung(par1, par2, t0, x);
    case 13:
        return LaplaceVerteilung(par1, par2, t0, x);
    case 14:
        return GleichVerteilung(par1, par2, t0, x);
    case 15:
        return ParetoVerteilung(par1, par2, t0, x);
    case 16:
        return CauchyVerteilung(par1, par2, t0, x);
    case 17:
        return LogistischeVerteilung(par1, par2, t0, x);
    case 18:
        return PotenzVerteilung(par1, par2, t0, x);
    case 19:
        return Beta1Verteilung(par1, par2, x);
    case 20:
        return Beta2Verteilung(par1, par2, t0, x);
    case 21:
        return BadewannenVerteilung(par1, par2, t0, x);
    case 27:
        return KolmogorowVerteilung(x);
    case 28:
        return ChiQuadratVerteilung(par1, x);
    case 29:
        return FisherVerteilung(par1, par2, x);
    case 30:
        return StudentVerteilung(par1, x);
    default:
        return UndefiniertWert;
    }
}

Extended TypDichte(Integer typ, Extended par1, Extended par2, Extended t0, Extended x) {
    switch (typ) {
    case 1:
        return ExpDichte(par1, t0, x);
    case 2:
        return WeibullDichte(par1, par2, t0, x);
    case 3:
        return MaxwellDichte(par1, t0, x);
    case 4:
        return ErlangDichte(par1, par2, t0, x);
    case 5:
        return GammaDichte(par1, par2, t0, x);
    case 6:
        return NormalDichte(par1, par2, t0, x);
    case 7:
        return LogNormalDichte(par1, par2, t0, x);
    case 8:
        return GestNormalDichte(par1, par2, t0, x);
    case 9:
        return InverseGaussDichte(par1, par2, t0, x);
    case 10:
        return BirnbaumSaundersDichte(par1, par2, t0, x);
    case 11:
        return ExtremwertTyp1Dichte(par1, par2, t0, x);
    case 12:
        return ExtremwertTyp2Dichte(par1, par2, t0, x);
    case 13:
        return LaplaceDichte(par1, par2, t0, x);
    case 14:
        return GleichDichte(par1, par2, t0, x);
    case 15:
        return ParetoDichte(par1, par2, t0, x);
    case 16:
        return CauchyDichte(par1, par2, t0, x);
    case 17:
        return LogistischeDichte(par1, par2, t0, x);
    case 18:
        return PotenzDichte(par1, par2, t0, x);
    case 19:
        return Beta1Dichte(par1, par2, x);
    case 20:
        return Beta2Dichte(par1, par2, t0, x);
    case 21:
        return BadewannenDichte(par1, par2, t0, x);
    case 27:
        return KolmogorowDichte(x);
    case 28:
        return ChiQuadratDichte(par1, x);
    case 29:
        return FisherDichte(par1, par2, x);
    case 30:
        return StudentDichte(par1, x);
    default:
        return UndefiniertWert;
    }
}

namespace {

// Weibull failure rate (b/T) (u/T)^(b-1). Near u = 0 the power is replaced by its limit:
// 1/T for shape 1 (constant rate), 0 above 1; below 1 the rate grows without bound, so the
// formula stays in use for u > 0 and u = 0 itself is undefined like the density there.
Extended WeibullAusfallrate(Extended form, Extended skala, Extended u) {
    if (u >= 1e-14L) return form / skala * ExpBegrenzt((form - 1) * Ln(u / skala));
    if (u < 0) return 0;
    if (form == 1) return 1 / skala;
    if (form > 1) return 0;
    if (u > 0) return form / skala * ExpBegrenzt((form - 1) * Ln(u / skala));
    return UndefiniertWert;
}

// f, F or the failure rate (art 'D', 'V', 'L') of type `typ` at a finite x.
Extended WertBeiEndlichemX(char16_t art, Integer typ, Extended par1, Extended par2, Extended t0,
                           Extended x) {
    Extended f = 0;
    Extended vf = 0;
    if (art != u'V') f = TypDichte(typ, par1, par2, t0, x);
    if (art != u'D') vf = TypVerteilung(typ, par1, par2, t0, x);
    if (art == u'D') return f;
    if (art == u'V') return vf;
    switch (typ) {
    case 1:
        return par1;
    case 2:
        return WeibullAusfallrate(par1, par2, x - t0);
    case 17:
        return kLogistikFaktor /
               (par2 * (1 + ExpBegrenzt(-kLogistikFaktor * (x - t0 - par1) / par2)));
    default:
        if (1 - vf <= 1e-14L || WertUndefiniert(f) || WertUndefiniert(vf)) return UndefiniertWert;
        return f / (1 - vf);
    }
}

} // namespace

Extended ParaFunktionsWert(char16_t art, Extended x) {
    if (!RechenStatusZulaessig()) return UndefiniertWert;
    const Integer typ = AnalyseVorgabe->fIVert;
    Extended par1 = ParaRech->fPar1;
    Extended par2 = ParaRech->fPar2;
    const Extended t0 = ParaRech->fPar3;
    // The location counts as a parameter of the types 1-21.
    if (!ParameterZulaessig(typ, par1, par2) ||
        (IstParametrischerTyp(typ) && !std::isfinite(t0))) {
        const Integer status = ParameterFehlerStatus(typ);
        return status != 0 ? StatusFehler(status) : UndefiniertWert;
    }
    if (art >= u'a' && art <= u'z') art = static_cast<char16_t>(art - u'a' + u'A');
    if ((art != u'D' && art != u'V' && art != u'L') || !TypHatFunktionen(typ))
        return UndefiniertWert;
    // Non-finite arguments, here for every type: no value at NaN; at the ends of the axis the
    // limits F = 0 and 1, f = 0 and a failure rate of 0 on the left. On the right the failure
    // rate has a limit of its own per type: only the exponential's constant rate is given.
    if (std::isnan(x)) return StatusFehler(kStatusUnbrauchbaresArgument);
    if (std::isinf(x)) {
        if (art == u'V') return x > 0 ? 1 : 0;
        if (art == u'D' || x < 0) return 0;
        return typ == 1 ? par1 : StatusFehler(kStatusUnbrauchbaresArgument);
    }
    if (IstTestverteilung(typ)) {
        par1 = Naechste(par1);
        par2 = Naechste(par2);
    }
    const Extended wert = WertBeiEndlichemX(art, typ, par1, par2, t0, x);
    // Admissible but extreme inputs may still run a formula into NaN: no value, not NaN.
    return std::isnan(wert) ? StatusFehler(kStatusUnbrauchbaresArgument) : wert;
}
