#include "stichsimulation.h"

#include "analyseobjekte.h"
#include "homeordner.h"
#include "quantile.h"
#include "rechenstatus.h"
#include "stringtabelle.h"
#include "textcodec.h"
#include "verteilungstypen.h"
#include "zahlentext.h"
#include "zahlformat.h"
#include "zufall.h"

namespace {

constexpr int kVersucheMax = 6;
// Values beyond these limits are undefined or overflowing (+-1e301 moved inwards by 1e-11 of
// their distance).
constexpr Extended kGrenzeUnten = -1e301L + 2e290L;
constexpr Extended kGrenzeOben = 1e301L - 2e290L;

// Number of undefined or overflowing values in the file; -1 when it cannot be read.
int UngueltigeWerte(const QString& pfad) {
    QStringList zeilen;
    if (!TextDateiZeilenLesen(pfad, zeilen) || zeilen.size() < 4) return -1;
    int anzahl = 0;
    for (qsizetype i = 4; i < zeilen.size(); ++i) {
        if (zeilen[i].trimmed().isEmpty()) continue;
        Extended x = 0;
        if (!TextInWert(zeilen[i], x) || x < kGrenzeUnten || x > kGrenzeOben) ++anzahl;
    }
    return anzahl;
}

} // namespace

QString SimulationsDatei() {
    // The file lies in the home folder's temporary sample folder, never in the working folder.
    const QString ordner = StichTempOrdner.isEmpty()
                               ? HomeUnterordner(QStringLiteral("StichTemp"), true)
                               : StichTempOrdner;
    return ordner + StringTabellenText("StichSim.txt");
}

bool StichprobeSimulieren(const QString& bezeichnung, const QString& kommentar,
                          const QString& einheit) {
    ZufallStarten();
    TParaRech& r = *ParaRech;
    const Integer typ = AnalyseVorgabe->fIVert;
    if (TypMerkmale(typ).parameterzahl == 1) r.fPar2 = UndefiniertWert;
    const QString pfad = SimulationsDatei();
    const Integer umfang = StichEin->fUmfang;
    bool geschrieben = false;
    for (int versuch = 0; versuch < kVersucheMax; ++versuch) {
        QStringList zeilen{bezeichnung, kommentar, einheit, QStringLiteral("1")};
        zeilen.reserve(umfang + 4);
        for (Integer i = 0; i < umfang; ++i) {
            Extended u = ZufallWert();
            // Probabilities the quantile refuses are drawn again instead of leaving code 96.
            while (u < 1e-9L || u > 0.999999999L)
                u = ZufallWert();
            zeilen << GleitTextAllgemein(ParaQuantil(typ, r.fPar1, r.fPar2, r.fPar3, u));
        }
        if (!TextDateiZeilenSchreiben(pfad, zeilen)) {
            RechenStatus = 99;
            return false;
        }
        const int ungueltig = UngueltigeWerte(pfad);
        if (ungueltig < 0) {
            RechenStatus = 99;
            return false;
        }
        if (ungueltig <= 2) {
            geschrieben = true;
            break;
        }
    }
    if (!geschrieben) RechenStatus = typ + 19;
    return RechenStatus == 0;
}
