/*
 * Holds one start tick for the whole program and reports the distance from it to the present tick
 * as text; before the first lap start it measures from tick 0.
 */
#include "stoppuhr.h"

#include "bildschirm.h"
#include "dateiwerkzeuge.h"
#include "stringtabelle.h"
#include "uhr.h"

#include <cstdlib>

qint64 ZeitStoppStart = 0;

void ZeitStoppZwischenstart() {
    ZeitStoppStart = TickZaehler();
}

QString ZeitStoppBericht(bool) {
    QString text = QStringLiteral("Beendet am ") + DatumZeitLokal(JetztZeit()) + u' ';
    // The absolute value keeps the duration non-negative even when the counter stands below the
    // start.
    const qint64 dauer = std::llabs(TickZaehler() - ZeitStoppStart);
    text += QStringLiteral("\r\nZeit: ") + ZahlMitTausendertrennung(dauer) +
            StringTabellenText(" msek.");
    return text;
}

void ZeitStoppMarke(const QString&) {}
