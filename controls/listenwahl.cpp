/*
 * Does the list dialogs' work on plain string lists and numbers: moving entries, counting,
 * preselecting and sizing. The only state is the remembered help context, which lasts from one
 * dialog to the next.
 */
#include "listenwahl.h"

#include "bildschirm.h"
#include "stringtabelle.h"

#include <algorithm>

namespace {
int GemerkterHilfeKontext = 0;
}

int EintraegeVerschieben(QStringList& quelle, QStringList& ziel, const QList<int>& ausgewaehlt) {
    QList<int> reihe = ausgewaehlt;
    std::sort(reihe.begin(), reihe.end());
    // A repeated index would otherwise take a second entry, the one that moved up into the gap.
    reihe.erase(std::unique(reihe.begin(), reihe.end()), reihe.end());
    const int erster = reihe.isEmpty() ? 0 : reihe.first();
    // Going backwards keeps the smaller indexes valid after each removal. From A, B, C, D with 1
    // and 3 selected, D then B are appended; A and C remain and index 1 is returned.
    for (auto it = reihe.rbegin(); it != reihe.rend(); ++it) {
        if (*it < 0 || *it >= quelle.size()) continue;
        ziel.append(quelle.takeAt(*it));
    }
    if (quelle.isEmpty()) return -1;
    return std::min<int>(erster, static_cast<int>(quelle.size()) - 1);
}

void AlleVerschieben(QStringList& quelle, QStringList& ziel) {
    ziel.append(quelle);
    quelle.clear();
}

QString ListenZaehlerText(int rechts, int links) {
    return StringTabellenText("Ausgewählt ") + QString::number(rechts) + StringTabellenText(" von ") +
           QString::number(rechts + links);
}

int VorauswahlIndex(const QStringList& liste, const QString& vorauswahl) {
    if (liste.isEmpty()) return -1;
    const auto i = vorauswahl.isEmpty() ? -1 : liste.indexOf(vorauswahl);
    return i < 0 ? 0 : static_cast<int>(i);
}

int EinzelwahlHoehe(int anzahl, int bildschirmHoehe, int aktuelleHoehe) {
    // Ten entries need 270 before scaling.
    const int hoehe = SkaliertAufrunden(anzahl * 16 + 110);
    return hoehe < bildschirmHoehe ? hoehe : aktuelleHoehe;
}

int EinzelwahlBreite(int breitesterEintrag) {
    return std::max(breitesterEintrag, 500) + 20;
}

int HilfeContextErmitteln(bool formAktiv, int aktiverKontext) {
    // A context of 0 never replaces the remembered one.
    if (formAktiv && aktiverKontext != 0) GemerkterHilfeKontext = aktiverKontext;
    return GemerkterHilfeKontext;
}

void HilfeContextZuruecksetzen() {
    GemerkterHilfeKontext = 0;
}
