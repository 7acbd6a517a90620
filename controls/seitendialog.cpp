/*
 * Works out what a paged dialog and a check-box dialog have to show, from visibility flags, labels
 * and counts. The page functions skip hidden tabs. The two list functions form a pair: labels
 * start at index 0 and their ticks at index 1, and both need the same labels and count, or ticks
 * would land on other choices.
 */
#include "seitendialog.h"

#include "meldung.h"
#include "runden.h"
#include "stringtabelle.h"

#include <QHash>
#include <algorithm>
#include <cmath>

TSchalterZustand SchalterZustand(const QList<bool>& tabSichtbar, int aktiv) {
    TSchalterZustand z;
    for (int i = 0; i < tabSichtbar.size(); ++i) {
        if (!tabSichtbar[i]) continue;
        ++z.m;
        // Stays 0 when the active page is hidden. Tabs shown, hidden, shown with aktiv 2 give n =
        // 2 and m = 2, so back and OK are on and forward is off.
        if (i == aktiv) z.n = z.m;
    }
    if (z.m == 1) {
        z.ok = true;
    } else {
        z.schritteSichtbar = true;
        z.zurueck = z.n > 1;
        z.vor = z.n < z.m;
        z.ok = z.n == z.m;
    }
    z.text = StringTabellenText("Schritt ") + QString::number(z.n) + StringTabellenText(" von ") +
             QString::number(z.m);
    return z;
}

int NaechsteSeite(const QList<bool>& tabSichtbar, int aktiv, bool vorwaerts) {
    const int schritt = vorwaerts ? 1 : -1;
    // Stops at either end without wrapping round.
    for (int i = aktiv + schritt; i >= 0 && i < tabSichtbar.size(); i += schritt)
        if (tabSichtbar[i]) return i;
    return aktiv;
}

int KreuzDialogKuerzung(int hoehe, int anzahl) {
    if (anzahl >= 6) return 0;
    // With 3 choices at height 300 the share is 150, and half of the other 150 is returned: 75.
    return (hoehe - RundenGeradeInt(anzahl / 6.0 * hoehe)) / 2;
}

bool AuswahlMengePruefen(const QString& text, int anzahl) {
    if (anzahl <= 100) return true;
    Meldung(text.isEmpty() ? StringTabellenText("Auswahlmenge zu groß ") : text, 1);
    return false;
}

void KreuzListenAufteilen(const TKreuzFeld& felder, int anzahl, const QStringList& beschriftungen,
                          QStringList& rechts, QStringList& links) {
    rechts.clear();
    links.clear();
    for (int i = 0; i < anzahl && i < beschriftungen.size() && i < 100; ++i) {
        if (beschriftungen[i].isEmpty()) continue;
        (felder[static_cast<std::size_t>(i + 1)] ? rechts : links) << beschriftungen[i];
    }
}

int KreuzListeUebernehmen(TKreuzFeld& felder, int anzahl, const QStringList& beschriftungen,
                          const QStringList& rechts) {
    QHash<QString, int> uebrig;
    for (const QString& r : rechts) ++uebrig[r];
    const int n = std::min<int>({anzahl, static_cast<int>(beschriftungen.size()), 100});
    TKreuzFeld neu = felder;
    // Two passes: the choices ticked before keep their tick first.
    for (bool vorher : {true, false})
        for (int i = 0; i < n; ++i) {
            const auto k = static_cast<std::size_t>(i + 1);
            if (beschriftungen[i].isEmpty() || felder[k] != vorher) continue;
            // A label not on the right starts at 0 here. With two choices "A", only the second
            // ticked, and one "A" on the right, the first pass gives it to the second choice and
            // the other stays unticked.
            int& rest = uebrig[beschriftungen[i]];
            neu[k] = rest > 0;
            if (rest > 0) --rest;
        }
    int gewaehlt = 0;
    for (int i = 0; i < n; ++i) {
        const auto k = static_cast<std::size_t>(i + 1);
        // Choices without a label keep their old tick and are not counted.
        if (beschriftungen[i].isEmpty()) continue;
        felder[k] = neu[k];
        gewaehlt += neu[k] ? 1 : 0;
    }
    return gewaehlt;
}
