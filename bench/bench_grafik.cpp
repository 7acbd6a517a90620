// A full chart record (100 groups of 5000 points) drawn into the chart model, and the model
// drawn with Qt Charts into an 800 x 600 picture offscreen.

#include "grafikzeichner.h"
#include "grafrec.h"
#include "grafzeichnen.h"

#include <QApplication>
#include <QChart>
#include <benchmark/benchmark.h>
#include <cmath>

namespace {

// Builds the shared GrafRec anew, so each caller ends with GrafikObjekteFreigeben. Data lies point
// by point: group k of point p sits at p * nGroup + k. Each group is a Weibull curve of shape 1.5;
// group 0 has scale 1000, so p = 999 gives 1 - exp(-1), about 0.632.
void VollerRecord() {
    GrafikObjekteAnlegen();
    TGrafRec& g = *GrafRec;
    g.nPts = 5000;
    g.nGroup = 100;
    g.XLesen = true;
    g.XMin = 0;
    g.XMax = 5000;
    g.nGType = 6;
    for (Integer p = 0; p < g.nPts; ++p) {
        g.DataX[p] = p + 1;
        for (Integer k = 0; k < g.nGroup; ++k)
            g.Data[p * g.nGroup + k] = 1 - std::exp(-std::pow((p + 1.0) / (1000.0 + 20 * k), 1.5));
    }
}

// QApplication keeps references to argc and argv, so they are static like the application itself.
// The platform variable must be set before the constructor reads it.
QApplication& GrafikAnwendung() {
    static int argc = 1;
    static char name[] = "durmex_bench";
    static char* argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication app(argc, argv);
    return app;
}

} // namespace

static void BM_GrafRecInModell(benchmark::State& state) {
    VollerRecord();
    for (auto _ : state) {
        TGrafikModell m;
        TDiaRecord dia;
        GrafRecZeichnen(dia, m);
        benchmark::DoNotOptimize(m.Reihen.data());
    }
    GrafikObjekteFreigeben();
}
BENCHMARK(BM_GrafRecInModell)->Unit(benchmark::kMillisecond);

static void BM_ModellInChartUndBild(benchmark::State& state) {
    // QChart and its fonts need a running application, so this comes before any chart is made.
    GrafikAnwendung();
    VollerRecord();
    TGrafikModell m;
    TDiaRecord dia;
    // Built once outside the loop, so that only chart and picture are timed.
    GrafRecZeichnen(dia, m);
    for (auto _ : state) {
        QChart chart;
        ModellInChart(m, chart);
        const QImage bild = ModellBild(m, 800, 600);
        benchmark::DoNotOptimize(bild.constBits());
    }
    GrafikObjekteFreigeben();
}
BENCHMARK(BM_ModellInChartUndBild)->Unit(benchmark::kMillisecond)->Iterations(2);
