/*
 * Plain linear scans over the chart model that cache nothing, so changed series or points count
 * from the next call on.
 */
#include "grafikmodell.h"

#include <cmath>

int ReiheMitTitel(const TGrafikModell& m, const QString& titel) {
    for (std::size_t i = 0; i < m.Reihen.size(); ++i)
        if (m.Reihen[i].Titel == titel) return static_cast<int>(i);
    return -1;
}

std::size_t PunkteGesamt(const TGrafikModell& m) {
    std::size_t n = 0;
    for (const TGrafikReihe& r : m.Reihen)
        n += r.Punkte.size();
    return n;
}

// Leaves min and max untouched when it returns false, so the caller must test the result or preset
// both.
bool ReihenSpanne(const TGrafikReihe& r, double& min, double& max) {
    bool gefunden = false;
    for (const TGrafikPunkt& p : r.Punkte) {
        // A NaN taken as the first value would stay for good, since every later comparison with it
        // is false.
        if (p.Null || !std::isfinite(p.Y)) continue;
        if (!gefunden || p.Y < min) min = p.Y;
        if (!gefunden || p.Y > max) max = p.Y;
        gefunden = true;
    }
    return gefunden;
}

TGrafikAchse& AchseDerReihe(TGrafikModell& m, const TGrafikReihe& r) {
    return r.RechteAchse ? m.Rechts : m.Links;
}

void AchseAutomatisch(TGrafikAchse& achse, bool automatisch) {
    achse.Automatisch = achse.AutoMin = achse.AutoMax = automatisch;
}

void AchsenBereich(const TGrafikModell& m, const TGrafikAchse& achse, double& min, double& max) {
    min = achse.Min;
    max = achse.Max;
    if (!achse.AutoMin && !achse.AutoMax) return;
    // The axis is recognised by its address inside `m`: a copy would be treated as the left axis,
    // and so is `Tiefe`.
    const bool unten = &achse == &m.Unten || &achse == &m.Oben;
    const bool rechts = &achse == &m.Rechts;
    bool gefunden = false;
    double lo = 0, hi = 0;
    for (const TGrafikReihe& r : m.Reihen) {
        if (!r.Aktiv || (!unten && r.RechteAchse != rechts)) continue;
        for (const TGrafikPunkt& p : r.Punkte) {
            const double v = unten ? p.X : p.Y;
            if (p.Null || !std::isfinite(v)) continue;
            if (!gefunden || v < lo) lo = v;
            if (!gefunden || v > hi) hi = v;
            gefunden = true;
        }
    }
    if (!gefunden) return;
    // Each end is replaced on its own: with Min fixed at 0 and values 5 to 20, the range becomes 0
    // to 20.
    if (achse.AutoMin) min = lo;
    if (achse.AutoMax) max = hi;
}
