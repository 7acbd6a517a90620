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

bool ReihenSpanne(const TGrafikReihe& r, double& min, double& max) {
    bool gefunden = false;
    for (const TGrafikPunkt& p : r.Punkte) {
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
