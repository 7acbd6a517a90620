// Speed of the fits on large samples (a Weibull fit with location search, least squares, a
// series estimate and the parameter covariance); run by hand (build/bench/durmex_bench), never
// by the tests.
#include "analyseobjekte.h"
#include "dynmatrix.h"
#include "empirisch.h"
#include "meldung.h"
#include "nipaschaetzung.h"
#include "rechenstatus.h"
#include "statistik.h"
#include "verteilungschaetzen.h"
#include "vertrauensgrenzen.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

// n Weibull values (shape 2, scale 1000, shifted by 50) from evenly spaced probabilities,
// n/10 of them right-censored, with the empirical distribution computed.
void StichprobeAnlegen(Integer n) {
    StatistikInitialisieren();
    Ruhemodus = true;
    const Integer nr = n / 10, na = n - nr;
    auto wert = [&](Integer i) {
        const Extended p = (i - 0.5L) / n;
        return 50 + 1000 * std::sqrt(-std::log(1 - p));
    };
    DatenMatrixSchreiben(1, 0, na);
    DatenMatrixSchreiben(2, 0, nr);
    Integer ia = 0, ir = 0;
    for (Integer i = 1; i <= n; ++i) {
        if (i % 10 == 0)
            DatenMatrixSchreiben(2, ++ir, wert(i));
        else
            DatenMatrixSchreiben(1, ++ia, wert(i));
    }
    StichEin->fNa = na;
    StichEin->fNr = nr;
    StichEin->fUGr = wert(1);
    StichEin->fOGr = wert(n);
    AnalyseVorgabe->fZe = 1;
    AnalyseVorgabe->fSicherVor = 0.9L;
    EmpirischeVerteilungBerechnen();
    StatusZuruecksetzen();
}

void Ende() {
    Ruhemodus = false;
    StatistikFinalisieren();
}

void BM_WeibullMitLagesuche(benchmark::State& state) {
    StichprobeAnlegen(static_cast<Integer>(state.range(0)));
    for (auto _ : state) {
        StatusZuruecksetzen();
        AnalyseVorgabe->fIVert = 2;
        AnalyseVorgabe->fPSchaetzVer = static_cast<Integer>(state.range(1));
        AnalyseVorgabe->fP3Sch = 0;
        Integer verfahren = 0;
        VerteilungSchaetzen(verfahren);
        ParameterKovarianz();
        benchmark::DoNotOptimize(ParaRech->fPar1);
    }
    Ende();
}
BENCHMARK(BM_WeibullMitLagesuche)
    ->Args({1000, 0})
    ->Args({1000000, 0})
    ->Args({1000000, 1})
    ->Unit(benchmark::kMillisecond);

void BM_Reihenschaetzung(benchmark::State& state) {
    StichprobeAnlegen(static_cast<Integer>(state.range(0)));
    for (auto _ : state) {
        StatusZuruecksetzen();
        AnalyseVorgabe->fIVert = 37;
        NichtparametrischeSchaetzung();
        benchmark::DoNotOptimize(NipaRech->fNopEW);
    }
    Ende();
}
BENCHMARK(BM_Reihenschaetzung)->Arg(1000000)->Unit(benchmark::kMillisecond);

} // namespace
