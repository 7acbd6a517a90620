/*
 * Turns raw axis ranges into readable scales: increments, label masks, rounded limits and
 * intervals, and the choice of labels that fit. The rounding routines refuse unusable values,
 * compute in long double and narrow to double at the end. `AchsenIntervallRunden` takes its unit
 * from `Zehnerexponent` and `Zehnerpotenz`. Increment and mask also depend on global options, so
 * the same range can give another result once an option changes.
 */
#include "achsenregeln.h"

#include "formatkopie.h"
#include "optionswerte.h"
#include "protokoll.h"
#include "runden.h"
#include "undefiniert.h"
#include "zahlentext.h"
#include "zahlformat.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

using L = long double;

// The tolerance is absolute: doubles from 64 upward lie further apart than this, so there only
// identical ones are equal.
bool Gleich(L a, L b) {
    return std::fabs(a - b) <= 1e-14L;
}

// 10^e; the exponents of axis values (|x| <= 1e300 and steps of them) come from a table
// filled on first use, since the power function is the slow part of the interval rounding.
L Zehnerpotenz(int e) {
    constexpr int grenze = 330;
    static const std::array<L, 2 * grenze + 1> tabelle = [] {
        std::array<L, 2 * grenze + 1> t{};
        for (int i = -grenze; i <= grenze; ++i)
            t[static_cast<std::size_t>(i + grenze)] = std::pow(10.0L, static_cast<L>(i));
        return t;
    }();
    if (e < -grenze || e > grenze) return std::pow(10.0L, static_cast<L>(e));
    return tabelle[static_cast<std::size_t>(e + grenze)];
}

// Plain number text with the format copy's decimal separator.
QString Klartext(L x) {
    return GleitTextAllgemein(x);
}

} // namespace

bool AchsenWertUngueltig(double x) {
    return !std::isfinite(x) || WertUndefiniert(x) || std::fabs(x) > 1e300;
}

// `max` comes first here, unlike in the other range routines. With `LinResolution` unset, 0 to 347
// gives q = 34.7, scaled to 3.47 with e = 1 and rounded to 3, so the increment is 30. A reversed
// range gives a negative increment.
double AchsenSchritt(double max, double min) {
    if (AchsenWertUngueltig(max) || AchsenWertUngueltig(min)) {
        DiagnoseText = Klartext(0);
        return 0;
    }
    const int n = LinResolution > 0 ? LinResolution : 10;
    const L spanne = L(max) - L(min);
    L schritt;
    // Empty and reversed ranges must take the plain division: a q of 0 or below would never reach
    // 1 in the scaling loop.
    const bool leer = !(max > min) || Gleich(max, min);
    if (leer || ((Gleich(max, 100) || Gleich(max, 1)) && std::fabs(min) <= 1e-40)) {
        schritt = spanne / n;
    } else if (LinResolution > 0) {
        schritt = spanne / LinResolution;
    } else {
        L q = spanne / 10;
        int e = 0;
        while (q < 1) {
            q *= 10;
            --e;
        }
        while (q > 10) {
            q /= 10;
            ++e;
        }
        // Dividing by a power of ten keeps steps such as 0.005 exact to the last bit.
        schritt = e < 0 ? RundenGerade(q) / Zehnerpotenz(-e) : RundenGerade(q) * Zehnerpotenz(e);
    }
    DiagnoseText = Klartext(schritt);
    return static_cast<double>(schritt);
}

QString ExponentMaske() {
    return QStringLiteral("0.") + QString(std::max(0, ExpoLang - 1), u'0') + QStringLiteral("E+") +
           QString(std::max(0, ExpoHoch), u'0');
}

bool ExponentNoetig(double max) {
    return std::fabs(max) < 0.001;
}

QString AchsenFormat(bool mitGanzzahl, double min, double max, double schritt) {
    const QString tMin = Klartext(min), tMax = Klartext(max);
    const QString tSchritt = std::fabs(schritt) < 1000 ? Klartext(schritt)
                                                        : Klartext(RundenGerade(L(schritt)));
    int h = NachkommastellenAutomatisch(max);
    const int l = NachkommastellenAutomatisch(schritt);
    if (h < l && schritt != 0) h = l;
    if (ExpoAnzeige || tSchritt.contains(u'E', Qt::CaseInsensitive)) return ExponentMaske();
    const QChar trenner = AktuelleZahlTrenner().Dezimal;
    const bool ohneTrenner =
        !tMin.contains(trenner) && !tMax.contains(trenner) && !tSchritt.contains(trenner);
    const bool ganz = Gleich(schritt, RundenGerade(L(schritt)));
    if (ohneTrenner || h < 1 || (mitGanzzahl && ganz && max > 5)) return QStringLiteral("#,##0");
    return QStringLiteral("#,##0.") + QString(std::min(h, 49), u'0');
}

// The logarithm is only a first guess that rounding can put one off near powers of ten; the loops
// correct it against the power table. 1000 gives 2, 1 gives -1 and 0.05 gives -2.
int Zehnerexponent(double x) {
    if (AchsenWertUngueltig(x) || x < 1e-9) return 0;
    const L w = x;
    if (w > 1) {
        int n = static_cast<int>(std::ceil(std::log10(w))) - 1;
        while (n > -1 && !(Zehnerpotenz(n) < w)) --n;
        while (!(w <= Zehnerpotenz(n + 1))) ++n;
        return n;
    }
    int n = static_cast<int>(std::floor(std::log10(w)));
    if (n > -1) n = -1;
    while (Zehnerpotenz(n) > w) --n;
    while (n < -1 && Zehnerpotenz(n + 1) <= w) ++n;
    return n;
}

// Starts at the nearest multiple of `potenz` and corrects in steps of a tenth of it: 347 has
// `potenz` 100, starts at 300 and climbs by 10 to 350. Below 10 the step is 1, so 7.5 starts at 10
// and comes down to 8.
double AchsenGrenzeRunden(double& wert) {
    if (AchsenWertUngueltig(wert)) return wert;
    const L w = wert;
    const L b = std::fabs(w) >= 10 ? 10 : 1;
    const L r = RundenGerade(w / b);
    if (r <= 100 && Gleich(r, w / b)) return wert;
    if (w <= b) return wert;
    int n = 1;
    if (b == 10) {
        n = 0;
        for (L v = w; v > b; v /= b)
            ++n;
    }
    const L potenz = Zehnerpotenz(n);
    L y = RundenWeg(w / potenz) * potenz; // halves away from zero, as `AufZehnerpotenzRunden`
    const L s = b == 10 ? Zehnerpotenz(n - 1) : 1;
    // Every loop below moves y by s = potenz/10 within a few potenz of w: a handful of turns.
    if (y < w)
        while (y < w)
            y += s;
    else if (Gleich(y, w))
        y += s;
    // Takes back an overshoot above 15 percent of y: 15 starts at 20 (25 percent) and goes through
    // 19 and 18 to 17.
    while ((y - w) / y * 100 > 15)
        y -= s;
    // The step back can land below the value: 3.2 climbs to 4, drops to 3 because 4 is 20 percent
    // too high, and is raised to 4 again.
    while (y < w)
        y += s;
    wert = static_cast<double>(y);
    return wert;
}

// Works in units p, the power of ten of the width: 3 to 41 has p = 10, is widened to 0 to 50 and
// then tightened to 45 in steps of a tenth of the upper end.
bool AchsenIntervallRunden(double& min, double& max) {
    if (AchsenWertUngueltig(min) || AchsenWertUngueltig(max)) return false;
    const L d = L(max) - L(min);
    if (d < -1e-14L) return false;
    const double minEingang = min, maxEingang = max;
    L lo = min, hi = max;
    const bool gespiegelt = hi < 0;
    if (gespiegelt) {
        const L t = lo;
        lo = -hi;
        hi = -t;
    }
    const int e = Zehnerexponent(static_cast<double>(d));
    const L p = Zehnerpotenz(e);
    // x / p, multiplied by the whole number 10^-e for small p so that 42 / 0.001 is 42000.
    const auto durch = [e, p](L x) { return e < 0 ? x * Zehnerpotenz(-e) : x / p; };
    L basis;
    if (lo >= 0) {
        basis = std::floor(durch(lo)) * p;
        lo = basis;
    } else {
        basis = lo * p; // the negative lower end times p, as the rule has it
    }
    // An empty interval counts as one unit wide, so 5 to 5 opens to 6 and is then tightened to
    // 5.4.
    const L w0 = (d < 1e-14L ? 1 : std::floor(durch(d))) * p;
    // The smallest w = w0 + k p with hi - w 1e-14 <= basis + w, in closed form; the neighbours
    // are checked so that the result is the multiple that counting up by p reaches.
    const auto weiter = [&](L w) { return hi - w * 1e-14L > basis + w; };
    L k = std::max(L(0), std::ceil(durch((hi - basis) / (1 + 1e-14L) - w0)));
    while (k > 0 && !weiter(w0 + (k - 1) * p))
        k -= 1;
    while (weiter(w0 + k * p))
        k += 1;
    hi = basis + w0 + k * p;
    if (gespiegelt) {
        const L t = lo;
        lo = -hi;
        hi = -t;
    }
    if (hi > 0) {
        const L schritt = hi / 10;
        L t = hi;
        for (int i = 0; i < 20 && t - schritt > maxEingang; ++i)
            t -= schritt;
        hi = t;
    }
    min = static_cast<double>(lo);
    max = static_cast<double>(hi);
    // A negative lower end goes back as entered and only the upper end is rounded: -5 to 23
    // becomes -5 to 24.
    if (minEingang < 0) min = minEingang;
    return true;
}

QString EditRundenText(const QString& text) {
    const Extended x = TextInZahl(text);
    if (WertUndefiniert(x)) return text;
    double w = static_cast<double>(x);
    AchsenGrenzeRunden(w);
    return Klartext(w);
}

// With 12 labels of 40 pixels on 300 pixels 7 fit, and 12 / 7 rounded up shows every second one.
// The length check keeps `passen` at 1 or more, so the division cannot be by 0.
int BeschriftungsSchritt(int anzahl, double laenge, double labelBreite) {
    if (anzahl <= 1 || !(labelBreite > 0)) return 1;
    if (!(laenge > labelBreite)) return anzahl;
    const int passen = static_cast<int>(laenge / labelBreite);
    return std::max(1, (anzahl + passen - 1) / passen);
}

// For 0 to 10 in steps of 1 on 200 pixels with 30 needed, all eleven labels and the six multiples
// of 2 are too tight (200 / 7 is below 30); 0, 5 and 10 get 50 each and are taken.
QList<qsizetype> LesbareLabels(const QList<double>& werte, double schritt, double laenge,
                               double bedarf) {
    QList<qsizetype> alle;
    for (qsizetype i = 0; i < werte.size(); ++i)
        alle << i;
    const auto passt = [&](qsizetype anzahl) {
        return !(bedarf > 0) || laenge / double(anzahl + 1) >= bedarf;
    };
    if (werte.size() <= 1 || passt(werte.size()) || !(schritt > 0)) return alle;
    // Multipliers 2, 5, 10, 20, 50, ... keep the labels on readable values.
    for (qsizetype zehner = 1; zehner < werte.size(); zehner *= 10) {
        for (const qsizetype m : {2, 5, 10}) {
            const qsizetype faktor = m * zehner;
            const double weite = schritt * double(faktor);
            QList<qsizetype> auswahl;
            for (qsizetype i = 0; i < werte.size(); ++i) {
                const double q = werte[i] / weite;
                if (std::fabs(q - std::round(q)) < 1e-6) auswahl << i;
            }
            // An axis that starts off the grid, such as 1.3, 2.3, 3.3, may hit no multiple, so
            // labels are then picked by position.
            if (auswahl.size() < 2) {
                auswahl.clear();
                for (qsizetype i = 0; i < werte.size(); i += faktor)
                    auswahl << i;
            }
            if (passt(auswahl.size())) return auswahl;
        }
    }
    return {0};
}

// Counting comes first and changes nothing, so an early return leaves the list whole. "1.50" and
// "2.00" share one zero and become "1.5" and "2.0".
void GemeinsameNullenKuerzen(QStringList& labels, QChar dezimal) {
    if (labels.isEmpty()) return;
    qsizetype kuerzbar = -1;
    for (const QString& l : labels) {
        const qsizetype punkt = l.indexOf(dezimal);
        if (punkt < 0 || l.contains(u'E', Qt::CaseInsensitive)) return;
        qsizetype nullen = 0;
        while (nullen < l.size() - punkt - 1 && l[l.size() - 1 - nullen] == u'0') ++nullen;
        kuerzbar = kuerzbar < 0 ? nullen : std::min(kuerzbar, nullen);
    }
    for (QString& l : labels) {
        l.chop(kuerzbar);
        if (l.endsWith(dezimal)) l.chop(1);
    }
}

bool KombiGrafikAktiv() {
    return false;
}
