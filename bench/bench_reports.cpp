// Speed of the RTF writer and reader, and of the editor's exports, on a report of about 20 MB (300 result tables, 50
// pictures), and the reader's growth on hostile files; run by hand, never by the tests.
#include "aktionsmodul.h"
#include "reportdokument.h"
#include "reportexport.h"
#include "reporttext.h"
#include "rtfleser.h"
#include "rtfschreiber.h"
#include "statistik.h"

#include <QGuiApplication>
#include <QImage>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTextCursor>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

// The GUI application documents need for their fonts, made once.
void Anwendung() {
    static int argc = 1;
    static char name[] = "durmex_bench";
    static char* argv[] = {name, nullptr};
    static std::unique_ptr<QGuiApplication> app;
    if (app) return;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    app = std::make_unique<QGuiApplication>(argc, argv);
    StatistikInitialisieren();
    ReportsInitialisieren();
}

// The report, built once.
TReportDokument& GrosserBericht() {
    static std::unique_ptr<TReportDokument> dok;
    if (dok) return *dok;
    Anwendung();
    dok = std::make_unique<TReportDokument>();
    KopfRec kopf;
    kopf.SpaZa = 8;
    kopf.ZZahl = 40;
    for (int i = 1; i <= 8; ++i) {
        kopf.SpaTi[size_t(i)] = QStringLiteral("Spalte %1").arg(i);
        kopf.SpaEi[size_t(i)] = QStringLiteral("[h]");
        kopf.SpaBr[size_t(i)] = 2;
    }
    DatMat matrix{};
    QRandomGenerator zufall(7);
    for (auto& x : matrix)
        x = zufall.generateDouble() * 1000;
    QImage bild(110, 110, QImage::Format_RGB32);
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x)
            bild.setPixel(x, y, zufall.generate());
    for (int i = 0; i < 300; ++i) {
        if (i % 6 == 0) RVAddBild(true, QStringLiteral("Bild %1").arg(i), *dok, bild);
        RVAddUeberschrift(*dok, QStringLiteral("Abschnitt %1").arg(i), i + 1);
        RVAddTabelle(true, QStringLiteral("Tabelle %1").arg(i), kopf, matrix, *dok, false);
    }
    return *dok;
}

void BM_RTFSchreiben(benchmark::State& state) {
    TReportDokument& dok = GrosserBericht();
    qint64 bytes = 0;
    for (auto _ : state) {
        const QByteArray rtf = RTFSchreiben(dok.Dokument(), ReportStile());
        bytes = rtf.size();
        benchmark::DoNotOptimize(rtf.constData());
    }
    state.counters["MB"] = double(bytes) / 1e6;
}
BENCHMARK(BM_RTFSchreiben)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_RTFLesen(benchmark::State& state) {
    const QByteArray rtf = RTFSchreiben(GrosserBericht().Dokument(), ReportStile());
    for (auto _ : state) {
        TReportDokument gelesen;
        QTextCursor c(&gelesen.Dokument());
        QString fehler;
        if (!RTFEinfuegen(c, rtf, ReportStile(), &fehler)) state.SkipWithError("nicht lesbar");
    }
    state.counters["MB"] = double(rtf.size()) / 1e6;
}
BENCHMARK(BM_RTFLesen)->Unit(benchmark::kMillisecond)->Iterations(1);

// The editor's exports of the same report, into a temporary folder.
void BM_ReportExport(benchmark::State& state) {
    const auto art = static_cast<ReportExportArt>(state.range(0));
    QTemporaryDir ordner;
    for (auto _ : state) {
        QString fehler;
        if (!ReportExportieren(GrosserBericht().Dokument(), ordner.filePath(QStringLiteral("bericht")), art,
                               &fehler))
            state.SkipWithError(fehler.toStdString().c_str());
    }
}
BENCHMARK(BM_ReportExport)
    ->Arg(int(ReportExportArt::Pdf))
    ->Arg(int(ReportExportArt::Html))
    ->Arg(int(ReportExportArt::Xhtml))
    ->Arg(int(ReportExportArt::Text))
    ->Arg(int(ReportExportArt::Excel))
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

// Growth of the reader on hostile files (`state.range(0)` their size): many fonts with a run
// in each, and a row of 64 cells followed by rows of one cell. Ten times the input should
// take about ten times as long (the fitted complexity reads "N").
QByteArray FeindlichesRTF(bool schriften, int n) {
    QByteArray rtf = "{\\rtf1";
    if (schriften) {
        rtf += "{\\fonttbl";
        for (int i = 0; i < n; ++i)
            rtf += "{\\f" + QByteArray::number(i) + " F" + QByteArray::number(i) + ";}";
        rtf += '}';
        for (int i = 0; i < n; ++i)
            rtf += "{\\f" + QByteArray::number(i) + " x}";
    } else {
        rtf += "\\intbl " + QByteArray("a\\cell ").repeated(64) + "\\row" + QByteArray("\\cell\\row").repeated(n);
    }
    return rtf + '}';
}

void BM_RTFLeserWachstum(benchmark::State& state) {
    Anwendung();
    const bool schriften = state.range(1) != 0;
    const QByteArray rtf = FeindlichesRTF(schriften, int(state.range(0)));
    const int stile = ReportStile().TextStilAnzahl();
    for (auto _ : state) {
        TReportDokument gelesen;
        QTextCursor c(&gelesen.Dokument());
        QString fehler;
        if (!RTFEinfuegen(c, rtf, ReportStile(), &fehler)) state.SkipWithError("nicht lesbar");
        state.PauseTiming();
        ReportStile().TextStileKuerzen(stile);
        state.ResumeTiming();
    }
    state.SetComplexityN(state.range(0));
    state.counters["MB"] = double(rtf.size()) / 1e6;
}
BENCHMARK(BM_RTFLeserWachstum)
    ->ArgsProduct({{4000, 40000}, {1}})
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RTFLeserWachstum)
    ->ArgsProduct({{10000, 100000}, {0}})
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);

} // namespace
