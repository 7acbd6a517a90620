// Speed of the renewal calculation: the renewal function on its longest grid (2000 steps,
// a narrow cycle) and the finite recurrence tables; run by hand, never by the tests.
#include "analyseobjekte.h"
#include "erneuerungsrechnung.h"
#include "rechenstatus.h"
#include "statistik.h"

#include <benchmark/benchmark.h>

namespace {

// Constant restoration 0; F uniform on [0, 1] (question 5) or exponential, mean 100.
void Vorgaben(Integer frage) {
    StatistikInitialisieren();
    AnalyseVorgabe->fReSch = true;
    AnalyseVorgabe->fRepSch = true;
    AnalyseVorgabe->fFrageSch = frage;
    AnalyseVorgabe->fOGrZeich = 300;
    AnalyseVorgabe->fRekurZeit = 200;
    ErneuRech->fEWRep = 0;
    ErneuRech->fStreuRep = 0;
    if (frage == 5) {
        AnalyseVorgabe->fIVer2 = 14;
        ErneuRech->fPa21 = 0, ErneuRech->fPa22 = 1;
        ErneuRech->fEWErneu = 0.5L, ErneuRech->fStreuErneu = 1.0L / 12;
    } else {
        AnalyseVorgabe->fIVer2 = 1;
        ErneuRech->fPa21 = 0.01L;
        ErneuRech->fEWErneu = 100, ErneuRech->fStreuErneu = 10000;
    }
}

void BM_ErneuerungsfunktionLangesRaster(benchmark::State& state) {
    Vorgaben(5);
    for (auto _ : state) {
        StatusZuruecksetzen();
        ErneuerungsRechnung();
    }
    StatistikFinalisieren();
}
BENCHMARK(BM_ErneuerungsfunktionLangesRaster);

void BM_RekurrenzzeitenEndlich(benchmark::State& state) {
    Vorgaben(6);
    for (auto _ : state) {
        StatusZuruecksetzen();
        AnalyseVorgabe->fOGrZeich = 300;
        ErneuerungsRechnung();
    }
    StatistikFinalisieren();
}
BENCHMARK(BM_RekurrenzzeitenEndlich);

} // namespace
