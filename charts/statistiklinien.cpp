/*
 * Computes the points of a statistics line from chart series without changing them. A result
 * starts as null points that take X and label from the longest source; the kind then decides how
 * positions are filled: by one summary number, a polynomial fit, smoothing or relative change.
 * Undefined points are left out of the arithmetic instead of counting as zero, and a value that is
 * missing or not finite leaves its position null.
 */
#include "statistiklinien.h"

#include "stringtabelle.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace {

using Werte = std::vector<double>;

// Infinity and NaN are excluded as well as null points, since a single one would spoil a whole sum
// or fit.
bool LinieDefiniert(const TGrafikPunkt& p) {
    return !p.Null && std::isfinite(p.Y);
}

// Takes its own copy of the values because the median sorts them. Kinds that are not a plain
// summary give no value.
std::optional<double> Zusammenfassen(int art, Werte w) {
    if (w.empty()) return std::nullopt;
    const double n = static_cast<double>(w.size());
    double summe = 0;
    for (double x : w)
        summe += x;
    switch (art) {
    case 1: return summe / n;
    case 2: return *std::max_element(w.begin(), w.end());
    case 3: return *std::min_element(w.begin(), w.end());
    case 4: return summe;
    case 8: {
        std::sort(w.begin(), w.end());
        const std::size_t m = w.size() / 2;
        // For 3, 1, 2, 10 the sorted list is 1, 2, 3, 10 and m is 2, so the median is (2 + 3) / 2
        // = 2.5.
        return w.size() % 2 ? w[m] : (w[m - 1] + w[m]) / 2;
    }
    case 9: {
        // A single value would divide zero by zero below.
        if (w.size() < 2) return std::nullopt;
        const double mittel = summe / n;
        double q = 0;
        for (double x : w)
            q += (x - mittel) * (x - mittel);
        // For 2, 4, 6 the mean is 4 and q is 8, which gives the root of 8 / 2, that is 2.
        return std::sqrt(q / (n - 1));
    }
    default: return std::nullopt;
    }
}

// Least-squares polynomial of degree `grad` (lower when the points do not carry it) through
// the defined points; the coefficients refer to the centred and scaled abscissa u.
struct TPolynom {
    std::array<double, 4> c{};
    double mitte = 0, skala = 1;
    double operator()(double x) const {
        const double u = (x - mitte) / skala;
        return c[0] + u * (c[1] + u * (c[2] + u * c[3]));
    }
};

bool PolynomAnpassen(const std::vector<TGrafikPunkt>& punkte, int grad, TPolynom& poly) {
    Werte xs, ys;
    for (const TGrafikPunkt& p : punkte)
        if (LinieDefiniert(p)) {
            xs.push_back(p.X);
            ys.push_back(p.Y);
        }
    if (xs.empty()) return false;
    const auto [lo, hi] = std::minmax_element(xs.begin(), xs.end());
    poly.mitte = (*lo + *hi) / 2;
    // Maps the abscissas to -1..1 so that their sixth powers stay small: X from 2000 to 2020 gives
    // middle 2010 and scale 10, and 2005 becomes -0.5. When all X are equal, scale 1 avoids a
    // division by zero.
    poly.skala = *hi > *lo ? (*hi - *lo) / 2 : 1;
    // Two points carry at most a straight line, hence the cap. A singular system is retried one
    // degree lower; with all X equal this ends at degree 0, the mean of the Y values.
    for (int g = std::min<int>(grad, static_cast<int>(xs.size()) - 1); g >= 0; --g) {
        const int n = g + 1;
        // Normal equations A c = b, solved by Gaussian elimination with pivoting.
        double a[4][5] = {};
        for (std::size_t i = 0; i < xs.size(); ++i) {
            const double u = (xs[i] - poly.mitte) / poly.skala;
            // A cubic needs the powers up to u^6, because r + s reaches 3 + 3.
            double pz[7] = {1};
            for (int k = 1; k < 7; ++k)
                pz[k] = pz[k - 1] * u;
            for (int r = 0; r < n; ++r) {
                for (int s = 0; s < n; ++s)
                    a[r][s] += pz[r + s];
                a[r][n] += pz[r] * ys[i];
            }
        }
        bool regulaer = true;
        for (int s = 0; s < n && regulaer; ++s) {
            int piv = s;
            for (int r = s + 1; r < n; ++r)
                if (std::fabs(a[r][s]) > std::fabs(a[piv][s])) piv = r;
            // The limit grows with a[0][0], which is the number of points, as the sums in the
            // matrix do.
            if (std::fabs(a[piv][s]) < 1e-12 * std::max(1.0, std::fabs(a[0][0]))) regulaer = false;
            for (int k = 0; k <= n && regulaer; ++k)
                std::swap(a[s][k], a[piv][k]);
            // Clears the column above and below the pivot, so no back substitution is needed and
            // each coefficient is the right side over its diagonal element.
            for (int r = 0; r < n && regulaer; ++r) {
                if (r == s) continue;
                const double f = a[r][s] / a[s][s];
                for (int k = s; k <= n; ++k)
                    a[r][k] -= f * a[s][k];
            }
        }
        if (!regulaer) continue;
        // The evaluation uses all four coefficients, so those above the fitted degree must be
        // zero.
        poly.c = {};
        for (int r = 0; r < n; ++r)
            poly.c[static_cast<std::size_t>(r)] = a[r][n] / a[r][r];
        return true;
    }
    return false;
}

} // namespace

QString StatistikTitel(int art) {
    switch (art) {
    case 1: return StringTabellenText("Mittelwert");
    case 2: return StringTabellenText("Maximalwert");
    case 3: return StringTabellenText("Minimalwert");
    case 4: return QStringLiteral("Summe ");
    case 5: return StringTabellenText("Ausgleichsfunktion");
    case 6: return StringTabellenText("Trend");
    case 7: return StringTabellenText("Glaettung");
    case 8: return StringTabellenText("Median");
    case 9: return StringTabellenText("Standardabweichung: ");
    case 10: return QStringLiteral("Prozentuale_Aenderung");
    default: return QString();
    }
}

// The source pointers must not be null; an empty list or an unknown kind gives an empty result.
std::vector<TGrafikPunkt> StatistikPunkte(int art, const std::vector<const TGrafikReihe*>& quellen) {
    std::vector<TGrafikPunkt> ergebnis;
    if (quellen.empty() || art < 1 || art > 10) return ergebnis;
    const TGrafikReihe* laengste = quellen.front();
    for (const TGrafikReihe* q : quellen)
        if (q->Punkte.size() > laengste->Punkte.size()) laengste = q;
    for (const TGrafikPunkt& p : laengste->Punkte) {
        TGrafikPunkt neu;
        neu.X = p.X;
        neu.Label = p.Label;
        neu.Null = true;
        ergebnis.push_back(neu);
    }
    const auto setzen = [&](std::size_t i, std::optional<double> w) {
        if (w && std::isfinite(*w)) {
            ergebnis[i].Y = *w;
            ergebnis[i].Null = false;
        }
    };
    // No longer than the result, so its indexes are valid there too.
    const std::vector<TGrafikPunkt>& erste = quellen.front()->Punkte;
    switch (art) {
    case 5:
    case 6: {
        TPolynom poly;
        if (!PolynomAnpassen(erste, art == 5 ? 3 : 1, poly)) break;
        // Positions whose source point is undefined also get a value, so the fitted line bridges
        // gaps.
        for (std::size_t i = 0; i < erste.size(); ++i)
            setzen(i, poly(erste[i].X));
        break;
    }
    case 7:
        for (std::size_t i = 0; i < erste.size(); ++i) {
            Werte w;
            // At both ends the window shrinks to two points: 2, 4, 9 becomes 3, 5, 6.5. Undefined
            // neighbours are left out, but an undefined centre stays null.
            for (std::size_t j = i ? i - 1 : 0; j <= i + 1 && j < erste.size(); ++j)
                if (LinieDefiniert(erste[j])) w.push_back(erste[j].Y);
            if (LinieDefiniert(erste[i])) setzen(i, Zusammenfassen(1, w));
        }
        break;
    case 10:
        for (std::size_t i = 1; i < erste.size(); ++i) {
            const TGrafikPunkt &a = erste[i - 1], &b = erste[i];
            // From 50 to 60 the result is 20. One undefined point leaves two positions empty, its
            // own and the next.
            if (LinieDefiniert(a) && LinieDefiniert(b) && a.Y != 0) setzen(i, 100 * (b.Y - a.Y) / a.Y);
        }
        break;
    default:
        if (quellen.size() == 1) {
            Werte w;
            for (const TGrafikPunkt& p : erste)
                if (LinieDefiniert(p)) w.push_back(p.Y);
            const std::optional<double> wert = Zusammenfassen(art, w);
            for (std::size_t i = 0; i < ergebnis.size(); ++i)
                setzen(i, wert);
        } else {
            for (std::size_t i = 0; i < ergebnis.size(); ++i) {
                Werte w;
                // Sources are matched by position, not by X. With lengths 5 and 3, the last two
                // positions rest on the longer series alone.
                for (const TGrafikReihe* q : quellen)
                    if (i < q->Punkte.size() && LinieDefiniert(q->Punkte[i]))
                        w.push_back(q->Punkte[i].Y);
                setzen(i, Zusammenfassen(art, w));
            }
        }
        break;
    }
    return ergebnis;
}
