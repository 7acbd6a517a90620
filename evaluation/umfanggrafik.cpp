/*
 * Fills the shared chart record with one curve per event count, each giving the upper confidence
 * bound over the sample size. Titles, limits and legends are set first, because the number of
 * legends fixes the row width of the data. The last loop then writes one row per sample size, with
 * the bounds for all event counts side by side.
 */
#include "umfanggrafik.h"

#include "analyseobjekte.h"
#include "binomialplanung.h"
#include "ergebnistexte.h"
#include "grafikzustand.h"
#include "grafrec.h"
#include "stichprobeneingabe.h"
#include "zahlformat.h"

#include <algorithm>

bool StichprobenumfangGrafikDaten() {
    GrafikDatenVorhanden = true;
    if (!GrafRec) GrafikObjekteAnlegen();
    TGrafRec& g = *GrafRec;
    TOKG_Record& okg = OKGVorgaben;
    GrafRecInit();
    g.Linien[1] = true;
    g.Balken[1] = false;
    g.Data.fill(0);
    g.NuA = true;
    g.Title = QStringLiteral("Erforderliche Stichprobenumfänge bei Konfidenzniveau =") +
              GleitTextAllgemein(okg.OK_Konfidenz);
    g.TitleX = QStringLiteral("Stichprobenumfang: ");
    g.TitleY = QStringLiteral("Obere Konfidenzfunktion");

    // The chart's range is its own: the loaded sample keeps its limits.
    const Integer kMin = std::max<Integer>(okg.OK_MinEreignisse, 0);
    const Integer kMax = okg.OK_MaxEreignisse;
    const Integer nMax = okg.OK_MaxUmfang;
    g.XMax = LetzteOGrZeich = nMax;
    g.XMin = LetzteUGrZeich = kMax + 1;
    GemerkteZeichenGrenzen = {AnalyseVorgabe->fUGrZeich, AnalyseVorgabe->fOGrZeich};
    GrafikStichprobenKopf();

    g.nGType = 6;
    g.nStyle = 24588;
    g.nstats = 3;
    g.XTicks = g.XLab = 10;
    g.YMode = 0;
    g.YTicks = g.YLab = 10;
    g.YMax = 1;
    g.YMin = 0;
    g.Funk = 0;
    g.nGroup = 0;
    for (Integer k = kMin; k <= kMax && g.nGroup < GrafGruppenAnzahl - 1; ++k)
        g.Legends[g.nGroup++] = QStringLiteral("Ereignisse: ") + QString::number(k);

    g.XLesen = true;
    g.nPts = 0;
    Integer index = 0;
    // Starting at kMax + 1 keeps the sample size above each event count: with a maximum of 2
    // events the first point is n = 3.
    for (Integer n = kMax + 1; n <= nMax && g.nPts < GrafPunkteAnzahl; ++n) {
        // A row is written only if it fits completely, so nPts never counts a partly filled point.
        if (index + g.nGroup > GrafDatenAnzahl) break;
        GrafLabelSetzen(g.nPts, n);
        for (Integer r = 0; r < g.nGroup; ++r) {
            OKGBerechnen(n, kMin + r, okg.OKG, okg.OK_Konfidenz, okg.FehlerString);
            g.Data[index++] = okg.OKG;
        }
        g.DataX[g.nPts++] = n;
    }
    return true;
}
