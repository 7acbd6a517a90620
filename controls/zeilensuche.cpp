/*
 * Searches a list of lines and remembers where it stopped, so repeated calls step from one
 * matching line to the next. Further matches within the same line are not reported.
 */
#include "zeilensuche.h"

#include "logausnahme.h"
#include "meldung.h"
#include "nachrichten.h"

void TmTSearchKXV::ClearSuchListe() {
    SuchListe.clear();
    SuchListeDouble.clear();
    SuchZeile = 0;
    SuchPosition = 0;
}

void TmTSearchKXV::GotoSuchZeile(int nr) {
    // A negative number is stored too; `ZeilenSuche` raises it to 0.
    if (nr < SuchListe.size()) SuchZeile = nr;
}

bool TmTSearchKXV::ZeilenSuche(bool anzeige, bool anfang, const QString& suchFilter,
                               bool abbruch, bool gleicheLaenge) {
    if (suchFilter.isEmpty()) {
        if (anzeige) MeldungImmer(QStringLiteral("Ungültiger Suchfilter !"), 0);
        return false;
    }
    aPattern = gleicheLaenge ? suchFilter : suchFilter.toUpper();
    const int start = anfang ? 0 : std::max(0, SuchZeile);
    if (start >= SuchListe.size()) {
        SuchZeile = 0;
        SuchPosition = 0;
        return false;
    }
    for (int i = start; i < SuchListe.size(); ++i) {
        if (abbruch && i % 100 == 0 && NachrichtenVerarbeitenTaste(27))
            throw EUserAbort(QStringLiteral("Abbruch der Suche durch Nutzer"));
        const QString& zeile = SuchListe[i];
        if (gleicheLaenge && zeile.size() != aPattern.size()) continue;
        SearchText = gleicheLaenge ? zeile : zeile.toUpper();
        const qsizetype pos = SearchText.indexOf(aPattern);
        if (pos >= 0) {
            SuchPosition = int(pos) + 1;
            // Serves as the 1-based number of the matching line and as the 0-based start of the
            // next search.
            SuchZeile = i + 1;
            return true;
        }
    }
    SuchPosition = 0;
    SuchZeile = int(SuchListe.size());
    return false;
}
