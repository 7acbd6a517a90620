/*
 * Collects the header and the labelled result items as rows of text first, then copies them cell
 * by cell into the caller's table.
 */
#include "kennwertbeschreibung.h"

#include "ergebnistexte.h"
#include "kennwerttabellen.h"

#include <QStringList>
#include <vector>

void KennwertBeschreibungsTabelle(TZellenTabelle& tabelle)
{
    std::vector<QStringList> zeilen{{QStringLiteral("Nr. "), QStringLiteral("Kenngröße"),
                                     QStringLiteral("Einheit"), QStringLiteral("Beschreibung:")}};
    for (Integer i = 1; i <= 86; ++i) {
        const QString bezeichnung = ErgebnisBezeichnungMitBezug(i, false);
        if (bezeichnung.isEmpty())
            continue;
        zeilen.push_back({QString::number(i), bezeichnung, ErgebnisEinheitText(i), KennwertBeschreibung(i)});
    }
    // The size is set only here because the number of labelled items is known only after the loop.
    tabelle.GroesseSetzen(4, int(zeilen.size()));
    for (int r = 0; r < int(zeilen.size()); ++r)
        for (int c = 0; c < 4; ++c)
            tabelle.ZelleSetzen(c, r, zeilen[size_t(r)][c]);
}
