/*
 * Computes the reliability of a k-out-of-n system and writes a text report of inputs, method and
 * results. `SystemZuvBerechnen` is the entry: it marks the results undefined, lets `Berechnen`
 * strip elements that surely work or surely fail, and that hands the reduced system to simulation,
 * Markov process, hot reserve or cold reserve. All steps work on the same `TRelsysvorgaben`
 * record, whose k, n and element probabilities are changed for the run and put back before the
 * input block is written. A message code travels alongside and selects the method text.
 */
#include "relsysbasis.h"

#include "analyseobjekte.h"
#include "relsysmarkow.h"
#include "relsyssimulation.h"
#include "spezialfunktionen.h"
#include "undefiniert.h"
#include "verteilungen.h"
#include "zahlentext.h"

#include <QDateTime>
#include <QLocale>
#include <algorithm>
#include <cmath>

namespace {

// Failure probabilities below the first or above the second bound count as exactly 0 or 1 in
// `Berechnen`.
constexpr Extended WktNull = 1e-14L;
constexpr Extended WktEins = 0.99999999999999L;
// Number of grid steps for the convolution. A grid has one point more, index 0 to 200, and the
// step h must be the covered range divided by this number.
constexpr int RasterSchritte = 200;

QString Zahl(Extended x) {
    return VariantZahlKurz(QVariant(static_cast<double>(x)));
}

// Probability of the element i (1-based) of the reduced system.
Extended ElementWkt(const TRelsysvorgaben& v, Integer i) {
    return v.Wkt_Art == 1 ? v.Wkt_Einz[size_t(i)] : v.Wkt_Alle;
}

// Trapezoid sum of a grid from index 0 to `bis` (both halved) with step h.
Extended Trapez(const std::vector<Extended>& f, int bis, Extended h) {
    Extended s = (f[0] + f[size_t(bis)]) / 2;
    for (int i = 1; i < bis; ++i) s += f[size_t(i)];
    return h * s;
}

// Type 1 has no second parameter, so "ohne" is printed whatever `PA2` holds.
void ParameterZeileAnhaengen(QStringList& memo, const QString& vorsatz, const TRelsysParameter_Aus& p) {
    memo << vorsatz + VerteilungsTypText(p.A_vtyp) + QStringLiteral("   Par1=") + Zahl(p.PA1) +
                QStringLiteral("   Par2=") + (p.A_vtyp == 1 ? QStringLiteral("ohne") : Zahl(p.PA2)) +
                QStringLiteral("   Par3=") + Zahl(p.PA3);
}

// The input block of the report (k and n as given).
void VorgabenAnhaengen(const TRelsysvorgaben& v, QStringList& memo) {
    memo << QStringLiteral("Vorgaben:");
    memo << QStringLiteral("k=%1   und   n=%2").arg(v.k_Anz).arg(v.n_Anz);
    memo << (v.Red_Art == 0 ? QStringLiteral("Redundanzart : Heiße Reserve")
                            : QStringLiteral("Redundanzart : Kalte Reserve"));
    memo << QStringLiteral("Ausfallwahrscheinlichkeiten:");
    if (v.Wkt_VorArt == 1) {
        if (v.Par_Art == 1) {
            // The size check lets a list shorter than n end early instead of reading past its end.
            for (Integer i = 1; i <= v.n_Anz && size_t(i) < v.Par_Einz.size(); ++i)
                ParameterZeileAnhaengen(memo, QStringLiteral("Element %1: ").arg(i), v.Par_Einz[size_t(i)]);
        } else {
            ParameterZeileAnhaengen(memo, QString(), v.Par_Aus);
        }
        memo << QStringLiteral("     Elemente-Ausfall-Wkt sind die Funktionswerte dieser");
        memo << QStringLiteral("     ") + (v.Par_Art == 1 ? QString() : QStringLiteral("(gemeinsamen) ")) +
                    QStringLiteral("Verteilungsfunktionen für t = ") + Zahl(v.t_Vor) + QStringLiteral(";");
        memo << QStringLiteral("     LD-Merkmal = ") + v.ld_merkmal_text;
    } else {
        if (v.Wkt_Art == 1) {
            for (Integer i = 1; i <= v.n_Anz && size_t(i) < v.Wkt_Einz.size(); ++i)
                memo << QStringLiteral("Ausfallwahrscheinlichkeit Element %1=").arg(i) + Zahl(v.Wkt_Einz[size_t(i)]);
        } else {
            memo << QStringLiteral("Ausfall-Wkt aller Elemente = ") + Zahl(v.Wkt_Alle);
        }
        memo << QStringLiteral("     Wkt direkt vorgegeben, keine Verteilungsfunktionen");
    }
    if (v.Rep_Art == 0) {
        memo << QStringLiteral("Ohne Reparatur");
    } else {
        memo << (v.Rep_Folg == 0 ? QStringLiteral("Reparaturart: gleichzeitig")
                                 : QStringLiteral("Reparaturart: nacheinander"));
        memo << QStringLiteral("Reparaturzeiten:");
        if (v.Ber_Art == 0) {
            memo << QStringLiteral("     Reparaturzeit T=") + Zahl(v.Rep_Zeit);
        } else {
            const TRelsysParameter_Rep& r = v.Par_Rep;
            memo << QStringLiteral("     Reparaturzeit zufällig aus folgender Verteilung");
            if (r.R_vtyp == 0)
                memo << QStringLiteral("     Einpunktverteilung   Par1=") + Zahl(r.PR1) +
                            QStringLiteral("   Par2=ohne   Par3=ohne");
            else
                memo << QStringLiteral("     ") + VerteilungsTypText(r.R_vtyp) + QStringLiteral("   Par1=") +
                            Zahl(r.PR1) + QStringLiteral("   Par2=") +
                            (r.R_vtyp == 1 ? QStringLiteral("ohne") : Zahl(r.PR2)) + QStringLiteral("   Par3=") +
                            Zahl(r.PR3);
        }
    }
    memo << (v.ccf_Art == 1 ? QStringLiteral("Mit Common Cause Failure, Beta-Faktor = ") + Zahl(v.ccf_Fak)
                            : QStringLiteral("Ohne Common Cause Failure"));
}

// Results still undefined are left out of the report, so a method only has to set what it can
// compute. Mean life and availability also need repair and lifetime distributions, the spare-parts
// demand needs the simulation.
void ErgebnisseAnhaengen(const TRelsysvorgaben& v, Integer code, QStringList& memo) {
    memo << QString() << MethodenText(code);
    if (!WertUndefiniert(v.Zuver)) memo << QStringLiteral("     System-Zuverlässigkeit = ") + Zahl(v.Zuver);
    if (v.Rep_Art == 1 && v.Wkt_VorArt == 1) {
        if (!WertUndefiniert(v.MittLeb)) memo << QStringLiteral("     Mittl System-Lebensdauer = ") + Zahl(v.MittLeb);
        if (!WertUndefiniert(v.Verfueg)) memo << QStringLiteral("     System-Verfügbarkeit = ") + Zahl(v.Verfueg);
    }
    if (v.Ber_Art == 1 && !WertUndefiniert(v.AnzErs))
        memo << QStringLiteral("     Ersatzteilbedarf = ") + Zahl(v.AnzErs);
}

// The calculation proper on the reduced system; returns whether the run was trivial.
bool Berechnen(TRelsysvorgaben& v, Integer& code) {
    const Integer n0 = v.n_Anz, k0 = v.k_Anz;
    Integer z0 = 0, z1 = 0;
    if (v.Wkt_Art == 1) {
        for (Integer i = 1; i <= n0; ++i) {
            z0 += v.Wkt_Einz[size_t(i)] < WktNull;
            z1 += v.Wkt_Einz[size_t(i)] > WktEins;
        }
    } else {
        z0 = v.Wkt_Alle < WktNull ? n0 : 0;
        // With repair a shared probability near 1 does not settle the system, since a failed
        // element can return to service.
        z1 = v.Wkt_Alle > WktEins && v.Rep_Art == 0 ? n0 : 0;
    }
    // A reserve element that waits switched off has not failed by t merely because an element
    // running from the start would have: with lifetime distributions cold reserve drops none.
    if (v.Red_Art == 1 && v.Wkt_VorArt == 1) z1 = 0;
    // Elements that surely work fill places among the required k and leave both counts; those that
    // surely fail only leave n. With probabilities 0, 1, 0.1, 0.2, 0.3 a 3-out-of-5 hot system
    // becomes 2-out-of-3.
    v.n_Anz = n0 - z0 - z1;
    v.k_Anz = k0 - z0;
    bool trivial = false;
    // Enough sure elements give reliability 1, too few remaining ones give 0. Neither case runs a
    // method or the common-cause weighting, and the first test must come first because k may be
    // below 1 while n is 0.
    if (v.k_Anz < 1) {
        v.Zuver = 1;
        trivial = true;
    } else if (v.n_Anz < v.k_Anz) {
        v.Zuver = 0;
        trivial = true;
    }
    std::vector<Extended> kopie;
    if (!trivial) {
        // The methods read the elements 1 to `n_Anz`, so the remaining ones move to the front: 0,
        // 0.1, 0.2 puts 0.1 at index 1 and 0.2 at index 2. The copy restores the full list
        // afterwards.
        if (v.Wkt_Art == 1 && v.n_Anz < n0) {
            kopie = v.Wkt_Einz;
            Integer j = 0;
            for (Integer i = 1; i <= n0; ++i)
                if (kopie[size_t(i)] >= WktNull && kopie[size_t(i)] <= WktEins) v.Wkt_Einz[size_t(++j)] = kopie[size_t(i)];
        }
        // The order decides: a requested simulation goes before the repair model, and the reserve
        // type only counts for a system without repair.
        if (v.Ber_Art == 1)
            SystemSimulieren(v, code);
        else if (v.Rep_Art == 1)
            MarkowModellBerechnen(v, code);
        else if (v.Red_Art == 0)
            HeisseReserveBerechnen(v, code);
        else
            KalteReserveBerechnen(v, code);
        // The factor weights the case that a single failure takes down the system, so all m
        // elements must survive, against the independent case. In hot reserve all n are exposed,
        // in cold reserve the k running ones. For 2-out-of-3 hot with probability 0.1 and factor
        // 0.1: q = 0.729, the independent value is 0.972, and the result 0.0729 + 0.8748 = 0.9477.
        if (v.ccf_Art == 1 && !WertUndefiniert(v.Zuver)) {
            const Integer m = v.Red_Art == 1 ? v.k_Anz : v.n_Anz;
            Extended q = 1;
            if (v.Wkt_Art == 1) {
                for (Integer i = 1; i <= m; ++i) q *= 1 - v.Wkt_Einz[size_t(i)];
            } else {
                // The test keeps the logarithm away from 0 when the element surely fails.
                q = 1 - v.Wkt_Alle > 0 ? std::exp(Extended(m) * std::log(1 - v.Wkt_Alle)) : 0;
            }
            v.Zuver = v.ccf_Fak * q + (1 - v.ccf_Fak) * v.Zuver;
        }
    } else {
        code = RelsysMeldung::NullOderEins;
    }
    if (!kopie.empty()) v.Wkt_Einz = std::move(kopie);
    v.n_Anz = n0;
    v.k_Anz = k0;
    return trivial;
}

} // namespace

// A code without an entry, such as 3, gives an empty string, which the report shows as an empty
// line.
QString MethodenText(Integer code) {
    switch (code) {
    case 0:
        return QStringLiteral("Interner Fehler bei der Berechnung. Bitte benachrichtigen Sie den Support "
                              "per E-Mail.");
    case 1: return QStringLiteral("Vorgabe von k und n erlauben exakte Auswertung");
    case 2: return QStringLiteral("Vorgabe von k und n erlauben nur genäherte Auswertung");
    case 4: return QStringLiteral("Methode: n-k Faltungen der jeweils gleichen Weibull-Dichten");
    case 5: return QStringLiteral("Methode: Asymptotische Gesetzmäßigkeiten für Faltung verwendet");
    case 6: return QStringLiteral("Methode: Verwendung der Erlang-Verteilung");
    case 7: return QStringLiteral("Beim Seriensystem beliebige Vorgabe der Ausfall-Wkt der Elemente erlaubt");
    case 8: return QStringLiteral("Modellierung der Ausfall-Wkt durch Markow-Prozess");
    case 10: return QStringLiteral("Markow-Prozess genähert ausgewertet, da Testgrößenüberlauf (kalte Red.)");
    case 11: return QStringLiteral("Ausfall-Wkt der Elemente sind alle entweder 0 oder 1");
    case 12: return QStringLiteral("Reparaturzeit=0, daher Ausfall-Wkt=0");
    case 13: return QStringLiteral("Berechnung der Ausfall-Wkt durch Simulation des Prozesses");
    case 15:
        return QStringLiteral("Unpassende Vorgaben:  Verteilungsparameter ändern oder Versuch mit Simulationsrechnung");
    case 20: return QStringLiteral("Abbruch der Simulation wegen Zeitüberschreitung!");
    default: return QString();
    }
}

// Probability of at most m events when x are expected. Each term comes from the one before by the
// factor x / i, so neither powers nor factorials are formed: x = 2, m = 2 gives (1 + 2 + 2) times
// exp(-2), about 0.677.
Extended PoissonSumme(Extended x, Integer m) {
    Extended glied = 1, summe = 1;
    for (Integer i = 1; i <= m; ++i) {
        glied *= x / i;
        summe += glied;
    }
    return ExpBegrenzt(-x) * summe;
}

// Leaves room for rounding of about 1e-14 at both ends without clipping the value. NaN fails both
// comparisons and so counts as out of range.
bool RelsysWertImBereich(Extended x) {
    return x >= -1e-14L && x <= 1.00000000000001L;
}

Extended SystemZuvBerechnen(TRelsysvorgaben& v, QStringList& memo) {
    memo << QStringLiteral("Analyse begonnen ") +
                QLocale().toString(QDateTime::currentDateTime(), QLocale::ShortFormat)
         << QString();
    v.Zuver = v.MittLeb = v.Verfueg = v.AnzErs = UndefiniertWert;
    if (v.ccf_Art == 0) v.ccf_Fak = 0;
    // Stands until a method sets its own code, so a run that throws before that is reported as an
    // internal error.
    Integer code = RelsysMeldung::InternerFehler;
    // Runs on success and on an exception alike. It empties the per-element lists, so a caller
    // must fill them again before another calculation with the same record.
    const auto abschluss = [&] {
        ErgebnisseAnhaengen(v, code, memo);
        v.Wkt_Einz.clear();
        v.Par_Einz.clear();
    };
    try {
        // The per-element arrays are needed at 1..n.
        if (v.Wkt_Art == 1 && v.Wkt_Einz.size() < size_t(v.n_Anz) + 1) v.Wkt_Einz.resize(size_t(v.n_Anz) + 1, 0);
        Berechnen(v, code);
        // Comes after the calculation but still shows the inputs as given, because `Berechnen` has
        // restored k, n and the probabilities. After an exception this block is missing from the
        // report.
        VorgabenAnhaengen(v, memo);
    } catch (...) {
        abschluss();
        throw;
    }
    abschluss();
    return v.Zuver;
}

// Sums the shorter tail of the distribution of working elements. For small k, s is the probability
// that at most k - 1 elements work, which is the system failure. For k above n / 2 it counts
// failed elements instead, up to n - k, and s is turned round afterwards. 2-out-of-3 with
// probability 0.1 flips to p = 0.9, m = 1: 0.729 + 0.243 = 0.972.
void HeisseReserveBerechnen(TRelsysvorgaben& v, Integer& code) {
    const Integer n = v.n_Anz, k = v.k_Anz;
    const bool flip = k > n / 2;
    const Integer m = flip ? n - k : k - 1;
    // Limits the effort of the element-by-element sum: it is used for small n or for few events to
    // count. With one shared probability the binomial sum below is exact, so the code reports an
    // approximation only for individual ones.
    const bool genaehert =
        !(n <= 25 || m < 2 || (n <= 40 && m < 9) || (n <= 100 && m < 6) || (n <= 1000 && m < 4));
    code = genaehert && v.Wkt_Art == 1 ? RelsysMeldung::Genaehert : RelsysMeldung::Exakt;
    Extended s = 0;
    if (genaehert || v.Wkt_Art == 0) {
        Extended p = v.Wkt_Alle;
        if (v.Wkt_Art == 1) {
            // The mean of the k largest probabilities.
            std::vector<Extended> sortiert(v.Wkt_Einz.begin() + 1, v.Wkt_Einz.begin() + 1 + n);
            std::sort(sortiert.begin(), sortiert.end());
            p = 0;
            for (Integer i = n - k; i < n; ++i) p += sortiert[size_t(i)];
            p /= k;
        }
        if (flip) p = 1 - p;
        // The term for no event, p to the power n; the loop derives each next binomial term from
        // it. p must not be 0 here, which holds after `Berechnen` has removed the elements at 0
        // and 1.
        Extended glied = std::exp(Extended(n) * std::log(p));
        s = glied;
        for (Integer i = 1; i <= m; ++i) {
            glied *= Extended(n - i + 1) * (1 - p) / (Extended(i) * p);
            s += glied;
        }
    } else {
        // Probability that at most m of the complementary events occur, element by element.
        std::vector<Extended> genau(size_t(m) + 1, 0);
        genau[0] = 1;
        for (Integer i = 1; i <= n; ++i) {
            const Extended a = flip ? 1 - v.Wkt_Einz[size_t(i)] : v.Wkt_Einz[size_t(i)];
            // j runs downwards so that `genau[j - 1]` still holds the value from before element i;
            // upwards, an element would be counted more than once.
            for (Integer j = m; j >= 1; --j) genau[size_t(j)] = genau[size_t(j)] * a + genau[size_t(j - 1)] * (1 - a);
            genau[0] *= a;
        }
        for (Extended g : genau) s += g;
    }
    if (flip) s = 1 - s;
    v.Zuver = 1 - s;
    if (!RelsysWertImBereich(v.Zuver)) code = RelsysMeldung::InternerFehler;
}

// Tabulates the Weibull density, without its failure-free time, at multiples of h and scales it so
// that its trapezoid sum is F1.
std::vector<Extended> DichteRasterBerechnen(Extended b, Extended T, Extended h, Extended F1) {
    std::vector<Extended> g(RasterSchritte + 1, 0);
    for (int i = 1; i <= RasterSchritte; ++i) g[size_t(i)] = WeibullDichte(b, T, 0, Extended(i) * h);
    // The density can be infinite at 0 for b below 1, so this value is chosen to make the first
    // trapezoid equal the true probability up to h. With b = T = 1 and h = 0.1 it is 2 x 0.9516 -
    // 0.9048 = 0.9984. Negative results are cut to 0.
    g[0] = std::max<Extended>(0, 2 * WeibullVerteilung(b, T, 0, h) / h - g[1]);
    const Extended masse = Trapez(g, RasterSchritte, h);
    if (masse > 0)
        for (Extended& x : g) x *= F1 / masse;
    return g;
}

// Probability that the sum of n equal Weibull lives is at most t. It folds the density with itself
// n - 1 times on the grid and integrates the result. A single life needs no folding and returns
// F1.
Extended FaltungBerechnen(Integer n, Extended b, Extended T, Extended t0, Extended t, Extended h, Extended F1) {
    if (n == 1) return F1;
    const std::vector<Extended> g = DichteRasterBerechnen(b, T, h, F1);
    std::vector<Extended> f = g, neu(g.size(), 0);
    for (Integer z = 1; z < n; ++z) {
        neu[0] = 0;
        for (int i = 1; i <= RasterSchritte; ++i) {
            Extended s = 0;
            for (int j = 1; j < i; ++j) s += f[size_t(i - j)] * g[size_t(j)];
            // Trapezoid rule for the folding integral: the two end products count half, the inner
            // ones in `s` fully.
            neu[size_t(i)] = h / 2 * (f[0] * g[size_t(i)] + f[size_t(i)] * g[0]) + h * s;
        }
        f.swap(neu);
        const Extended masse = Trapez(f, RasterSchritte, h);
        // Grid errors could push the total above 1 and grow with each pass, so it is only ever
        // scaled down; a total below 1 is kept.
        if (masse > 1)
            for (Extended& x : f) x /= masse;
    }
    // The grid leaves out the failure-free times, so all n of them are taken off t here. With t =
    // 10, n = 2, t0 = 1 and h = 0.045 the place is 177.8, and the sum ends at index 177.
    const Extended stelle = (t - Extended(n) * t0) / h;
    if (!(stelle >= 0)) return UndefiniertWert;
    if (stelle >= RasterSchritte + 1) return 1;
    const int idx = int(stelle);
    // f[0] is missing from the trapezoid sum because every folded density is 0 there.
    Extended s = f[size_t(idx)] / 2;
    for (int i = 1; i < idx; ++i) s += f[size_t(i)];
    s *= h;
    return s >= 0 && s <= 1 ? s : UndefiniertWert;
}

// One failure more than the n - k reserves ends the system, so s is the number of failures it
// takes. F is the probability that this happens by `t_Vor`.
void KalteReserveBerechnen(TRelsysvorgaben& v, Integer& code) {
    const Integer n = v.n_Anz, k = v.k_Anz, s = n - k + 1;
    const TRelsysParameter_Aus& par = v.Par_Aus;
    Extended F = 0;
    // k = n leaves no reserve: the first failure ends the system, and individual probabilities can
    // be multiplied.
    if (s == 1) {
        Extended q = 1;
        for (Integer i = 1; i <= n; ++i) q *= 1 - ElementWkt(v, i);
        F = 1 - q;
        code = RelsysMeldung::Seriensystem;
    } else if (k > 1 || par.A_vtyp == 1) {
        // Expected failures while k elements run at rate `PA1`, each failure shifting the start by
        // `PA3`. The system survives at most n - k of them. Rate 0.001, t = 1000, k = 2, n = 4 and
        // no shift give x = 2 and F of about 0.323. A negative x leaves F at 0.
        const Extended x = (v.t_Vor - par.PA3 * s) * par.PA1 * k;
        if (x >= 0) F = 1 - PoissonSumme(x, n - k);
        code = RelsysMeldung::Erlang;
    } else {
        // k = 1 with Weibull lives: the system life is the sum of the n element lives.
        const Extended b = par.PA1, T = par.PA2, t0 = par.PA3, t = v.t_Vor;
        code = n <= 100 ? RelsysMeldung::Faltung : RelsysMeldung::Asymptotisch;
        const Extended tMax = t0 + T * ExpBegrenzt(2.4434703L / b);
        // t can lie within the n failure-free times, where no system failure is possible, or
        // beyond n times the upper life bound, where it counts as certain. Only the range between
        // needs the grid.
        if (t <= n * t0) {
            F = 0;
        } else if (t >= n * tMax) {
            F = 1;
        } else {
            // The grid ends at t at the latest, since a single life longer than t cannot be part
            // of a sum up to t.
            const Extended h = (std::min(t, tMax) - t0) / RasterSchritte;
            const Extended F1 = WeibullVerteilung(b, T, t0, t);
            if (n <= 100) {
                F = FaltungBerechnen(n, b, T, t0, t, h, F1);
            } else {
                // Above 100 lives the folding stops at 100, and its result is scaled by the ratio
                // of the normal approximations for n and for 100 lives. `mu` and `var` are mean
                // and variance of a life with scale 1.
                const Extended F100 = FaltungBerechnen(100, b, T, t0, t, h, F1);
                bool ok1 = true, ok2 = true;
                const Extended mu = GammaFunktion(ok1, 1 + 1 / b);
                const Extended var = GammaFunktion(ok2, 1 + 2 / b) - mu * mu;
                const auto z = [&](Extended m) { return (t - m * (t0 + T * mu)) / (T * std::sqrt(m * var)); };
                const Extended phi100 = StandardNormalVerteilung(z(100));
                // An undefined input is passed on, and a normal value of 0 for 100 lives gives 0
                // instead of a division by zero.
                F = WertUndefiniert(F100) || !ok1 || !ok2 ? UndefiniertWert
                    : phi100 == 0                         ? 0
                                                          : F100 * StandardNormalVerteilung(z(n)) / phi100;
            }
        }
    }
    // The undefined marker must not enter the subtraction, or it would turn into an ordinary
    // number.
    v.Zuver = WertUndefiniert(F) ? UndefiniertWert : 1 - F;
    if (WertUndefiniert(v.Zuver) || !RelsysWertImBereich(v.Zuver)) code = RelsysMeldung::InternerFehler;
}
