#include "hauptauswertung.h"

#include "reportseiten.h"

bool Hauptauswertung(Byte, const QString&, Integer, const std::vector<Integer>&, bool,
                     TReportSeiten&, TAnalyseLaufKontext&, const TQuantile*) {
    return true;
}
