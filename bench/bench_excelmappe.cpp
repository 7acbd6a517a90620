// Speed and memory of the workbook layer on a sheet of 1,000,000 cells (10,000 rows of 100
// columns: numbers, a text every tenth column, a formula in the last): written as .xlsx, read
// back; the counter "Bytes/Zelle" is the heap the read workbook holds per cell (target below 150,
// each run below 3 s). Run by hand, never by the tests.
#include "excellesen.h"
#include "excelmappe.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <malloc.h>

namespace {

constexpr int Zeilen = 10000, Spalten = 100;

TExcelMappe GrosseMappe()
{
    TExcelMappe m;
    m.blaetter.resize(1);
    TExcelBlatt& b = m.blaetter[0];
    b.name = QStringLiteral("Daten");
    for (int r = 1; r <= Zeilen; ++r)
        for (int c = 1; c <= Spalten; ++c) {
            TExcelZelle& z = b.zelle(r, c);
            if (c == Spalten) {
                z.art = TExcelZelle::Art::Formel;
                z.text = QStringLiteral("=SUM(A%1:C%1)").arg(r);
                z.ergebnisArt = TExcelZelle::Art::Zahl;
            } else if (c % 10 == 0) {
                z.art = TExcelZelle::Art::Text;
                z.text = QStringLiteral("Text %1").arg(r % 100);
            } else {
                z.art = TExcelZelle::Art::Zahl;
                z.zahl = r * 0.5 + c;
            }
        }
    m.aktiv = 0;
    return m;
}

std::size_t HeapBelegt() { return mallinfo2().uordblks; }

void BM_ExcelSchreiben(benchmark::State& state)
{
    const TExcelMappe m = GrosseMappe();
    QTemporaryDir ordner;
    for (auto _ : state) {
        QString fehler;
        if (!ExcelMappeSchreiben(m, ordner.filePath("gross.xlsx"), fehler))
            state.SkipWithError(fehler.toUtf8().constData());
    }
}
BENCHMARK(BM_ExcelSchreiben)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_ExcelLesen(benchmark::State& state)
{
    QTemporaryDir ordner;
    const QString datei = ordner.filePath("gross.xlsx");
    {
        QString fehler;
        ExcelMappeSchreiben(GrosseMappe(), datei, fehler);
    }
    double proZelle = 0;
    for (auto _ : state) {
        const std::size_t vorher = HeapBelegt();
        TExcelMappe m;
        QString fehler;
        if (!ExcelMappeLesen(datei, m, fehler))
            state.SkipWithError(fehler.toUtf8().constData());
        proZelle = double(HeapBelegt() - vorher) / (double(Zeilen) * Spalten);
    }
    state.counters["Bytes/Zelle"] = proZelle;
}
BENCHMARK(BM_ExcelLesen)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
