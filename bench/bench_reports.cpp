// Speed of the RTF writer and reader, and of the editor's exports, on a report of about 20 MB (300 result tables, 50
// pictures); run by hand, never by the tests.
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

// The report, built once (documents need a GUI application for their fonts).
TReportDokument& GrosserBericht() {
    static int argc = 1;
    static char name[] = "durmex_bench";
    static char* argv[] = {name, nullptr};
    static std::unique_ptr<QGuiApplication> app;
    static std::unique_ptr<TReportDokument> dok;
    if (dok) return *dok;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    app = std::make_unique<QGuiApplication>(argc, argv);
    StatistikInitialisieren();
    ReportsInitialisieren();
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

} // namespace
