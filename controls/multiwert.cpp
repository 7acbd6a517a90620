/*
 * Works out positions, sizes and texts for a dialog of stacked value fields as plain arithmetic on
 * pixel counts, without touching a widget; the functions share no state.
 */
#include "multiwert.h"

#include "stringtabelle.h"

#include <algorithm>
#include <numeric>

int MultiWertSpalte(const QList<int>& beschriftungsBreiten) {
    int breiteste = 0;
    for (int b : beschriftungsBreiten) breiteste = std::max(breiteste, b);
    return std::max(breiteste + 20, 100);
}

int MultiWertZeile(int i) {
    return 10 + 50 * i;
}

int MultiWertBreite(int rechterRand) {
    return std::max(rechterRand + 10, 250);
}

int MultiWertHoehe(int felder, int panelHoehe) {
    return 10 + 50 * felder + panelHoehe + 20;
}

int LookupListenHoehe(int eintraege, int eintragHoehe) {
    // Both branches meet: at item height 20, 8 items give 9 × 22 = 198 and 9 or more give 180 + 18
    // = 198, so the list stops growing at 8 items.
    return eintraege < 9 ? (eintraege + 1) * (eintragHoehe + 2) : 9 * eintragHoehe + 18;
}

QString PflichtfeldMeldung(const QString& beschriftung) {
    return StringTabellenText(3924, "Sie müssen in das Feld »%s« einen Wert eingeben!")
        .replace(QStringLiteral("%s"), beschriftung);
}

QString UndefiniertMeldung(const QString& beschriftung) {
    return StringTabellenText(3872, "Feld %s ist nicht definiert!").replace(QStringLiteral("%s"), beschriftung);
}

QString KontrollkaestchenText(int zustand) {
    return zustand == 2 ? QStringLiteral("-1") : zustand == 0 ? QStringLiteral("0") : QStringLiteral("1");
}

QList<int> SelbstAusrichten(const QList<int>& breiten, int clientBreite) {
    const int summe = std::accumulate(breiten.begin(), breiten.end(), 0);
    // There is one gap more than controls, so an empty list divides by 1. Widths 50 and 30 in 200
    // leave 120, which gives gaps of 40 and left edges 40 and 130.
    const int luecke = std::max(clientBreite - summe, 0) / (static_cast<int>(breiten.size()) + 1);
    QList<int> links;
    int x = luecke;
    for (int b : breiten) {
        links << x;
        x += b + luecke;
    }
    return links;
}
