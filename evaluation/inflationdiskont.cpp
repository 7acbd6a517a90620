#include "inflationdiskont.h"

#include <cmath>
#include <limits>

namespace {

// Source check: stops at the first fault; a value the series does not hold is a fault.
bool QuelleGueltig(const LCCArray& q) {
    if (q.IntervallAnzahl < 1 || !(q.IntervallLaenge > 0)) return false;
    if (q.LCCDaten.size() < static_cast<size_t>(q.IntervallAnzahl)) return false;
    for (Integer i = 0; i < q.IntervallAnzahl; ++i) {
        const double wert = q.LCCDaten[static_cast<size_t>(i)];
        if (wert < 0) return false;
        if (q.Kumuliert && i > 0 && wert < q.LCCDaten[static_cast<size_t>(i - 1)]) return false;
    }
    return true;
}

// n * L / new length rounded up; a quotient within a relative 1e-9 above a whole number counts
// as that number (3 * 0.1 / 0.1 is three intervals, not four). 0 when it cannot be formed.
Integer NeueAnzahl(const LCCArray& q, double neueLaenge) {
    if (!(neueLaenge > 0) || q.IntervallAnzahl < 1 || !(q.IntervallLaenge > 0)) return 0;
    const long double x =
        static_cast<long double>(q.IntervallAnzahl) * q.IntervallLaenge / neueLaenge;
    const long double gerundet = std::ceil(x - 1e-9L * std::fmax(1.0L, x));
    if (!(gerundet < std::numeric_limits<Integer>::max())) return 0;
    return static_cast<Integer>(gerundet);
}

} // namespace

void InflationUndDiskontierung(const LCCArray& Quelle, bool KumuliertAus, Integer Zeitpunkt,
                               double NeueLaenge, double Inflation, double Zins, LCCArray& Ziel,
                               Integer& Fehler) {
    Fehler = 0;
    const Integer neu = NeueAnzahl(Quelle, NeueLaenge);
    if (!QuelleGueltig(Quelle)) Fehler += LCCQuelleUngueltig;
    if (!(NeueLaenge > 0)) Fehler += LCCLaengeUngueltig;
    if (!(Inflation > -1)) Fehler += LCCInflationUngueltig;
    if (!(Zins > -1)) Fehler += LCCZinsUngueltig;
    if (Quelle.LCCDaten.size() < static_cast<size_t>(std::max(Quelle.IntervallAnzahl, 0)) ||
        Ziel.LCCDaten.size() < static_cast<size_t>(neu))
        Fehler += LCCDatenZuKurz;
    Ziel.IntervallAnzahl = neu;
    if (Fehler != 0) return;

    Ziel.IntervallLaenge = 1.0;
    Ziel.Kumuliert = KumuliertAus;
    const long double laenge = Quelle.IntervallLaenge;
    const long double rho = NeueLaenge / laenge;
    const long double r = std::log((1.0L + Inflation) / (1.0L + Zins));
    std::vector<long double> summen(static_cast<size_t>(neu), 0);
    long double unten = 0;
    Integer k = 0, j = 0;
    // Each step ends a source or a new interval, so the walk takes at most n + n' steps.
    while (j < neu && k < Quelle.IntervallAnzahl) {
        const long double xk = (k + 1) * laenge / NeueLaenge;
        const long double yj = j + 1;
        const long double oben = std::fmin(xk, yj);
        const long double a =
            Quelle.LCCDaten[static_cast<size_t>(k)] -
            (Quelle.Kumuliert && k > 0 ? Quelle.LCCDaten[static_cast<size_t>(k - 1)] : 0.0);
        const long double betrag = a * rho;
        long double stueck = 0;
        // every piece lies inside new interval j, so its start rounds down to j
        switch (Zeitpunkt) {
        case -1:
            stueck = (oben - unten) * betrag * std::exp(r * j);
            break;
        case 1:
            stueck = (oben - unten) * betrag * std::exp(r * (j + 1));
            break;
        case 0:
            stueck = r == 0 ? (oben - unten) * betrag
                            : betrag * std::exp(r * unten) * std::expm1(r * (oben - unten)) / r;
            break;
        default:
            break;
        }
        summen[static_cast<size_t>(j)] += stueck;
        unten = oben;
        if (xk <= yj) ++k;
        if (yj <= xk) ++j;
    }
    long double laufend = 0;
    for (Integer i = 0; i < neu; ++i) {
        laufend = KumuliertAus ? laufend + summen[static_cast<size_t>(i)]
                               : summen[static_cast<size_t>(i)];
        Ziel.LCCDaten[static_cast<size_t>(i)] = static_cast<double>(laufend);
    }
}
