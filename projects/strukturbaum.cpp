#include "strukturbaum.h"

#include <algorithm>

bool BerechnungAngezeigt(const TBerechnung& b) {
    return b.BSichtbar && !b.BBezeichnung.isEmpty();
}

namespace {

// The number of levels that both arrays and `anzahl` provide.
int Nutzbar(const TEbenenCodierung& c) {
    return std::min({c.anzahl, static_cast<int>(c.codierungen.size()),
                     static_cast<int>(c.bezeichnungen.size())});
}

} // namespace

void TEbenenCodierung::AuswahlInit() {
    if (!aktiv || start < 0) return;
    for (int i = start; i < Nutzbar(*this); ++i) {
        codierungen[i].clear();
        bezeichnungen[i].clear();
    }
}

QString TEbenenCodierung::AuswahlTitel() const {
    if (!aktiv || start < 0) return {};
    QStringList teile;
    for (int i = start; i < Nutzbar(*this); ++i)
        if (!codierungen[i].isEmpty()) teile.append(codierungen[i]);
    return teile.join(u'-');
}

void TEbenenCodierung::Codieren(int ebene, const std::vector<TEbenenWert>& kette) {
    if (!aktiv || start < 0 || ebene <= 0) return;
    AuswahlInit();
    const int n = Nutzbar(*this);
    for (int i = ebene - 1; i >= start; --i) {
        // Entry i holds the node on tree level i + 1: the selected node is `ebene - 1 - i`
        // steps below it.
        const auto schritt = static_cast<size_t>(ebene - 1 - i);
        if (schritt >= kette.size()) break;
        if (i >= n) continue;
        codierungen[i] = kette[schritt].code;
        bezeichnungen[i] = kette[schritt].name;
    }
}
