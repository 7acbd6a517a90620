// Speed and memory of the whole road of one sample: a sample text file read from disk and
// taken into the data matrix, its empirical distribution, and the best-distribution search over
// every parametric type with characteristic values and bounds. Run by hand
// (build/bench/durmex_bench --benchmark_filter=GanzerWeg), never by the tests. The same road
// through an analysis run is `BM_AnalyseLauf`.
#include "analyselauf.h"
#include "analyseobjekte.h"
#include "analysestart.h"
#include "bestesuche.h"
#include "formatkopie.h"
#include "grafikzustand.h"
#include "nipaschaetzung.h"
#include "nipaverteilung.h"
#include "meldung.h"
#include "modellvorgaben.h"
#include "parametertexte.h"
#include "rechenstatus.h"
#include "reportseiten.h"
#include "statistik.h"
#include "stichproben.h"
#include "stichprobendienste.h"
#include "stichprobeneingabe.h"
#include "stichprobenobjekt.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <malloc.h>
#include <random>
#include <string>

namespace {

// A kind-1 sample file of n values, written line by line (no list of lines in memory):
// Weibull values (shape `form`, scale 1000) with one decimal, every tenth value right-censored,
// every fifth line of events a value with the multiplicity 3 ("x:3").
void Stichprobendatei(const QString& pfad, Integer n, double form) {
    std::ofstream aus(pfad.toStdString(), std::ios::binary);
    aus << "Weibull-Lauf\r\nBank 3\r\nBetriebsstunden\r\n1\r\n";
    std::mt19937_64 zufall(4711);
    std::uniform_real_distribution<double> gleich(1e-12, 1.0);
    const auto weibull = [&] { return 1000.0 * std::pow(-std::log(gleich(zufall)), 1 / form); };
    const Integer rechts = n / 10;
    char zeile[64];
    Integer zeilen = 0;
    for (Integer rest = n - rechts; rest > 0; ++zeilen) {
        const int mal = (zeilen % 5 == 4 && rest >= 3) ? 3 : 1;
        if (mal > 1)
            std::snprintf(zeile, sizeof zeile, "%.1f:%d\r\n", weibull(), mal);
        else
            std::snprintf(zeile, sizeof zeile, "%.1f\r\n", weibull());
        aus << zeile;
        rest -= mal;
    }
    aus << "#\r\n";
    for (Integer i = 0; i < rechts; ++i) {
        std::snprintf(zeile, sizeof zeile, "%.1f\r\n", weibull());
        aus << zeile;
    }
}

// A field of /proc/self/status in kB ("VmRSS", "VmHWM").
long SpeicherKB(const std::string& feld) {
    std::ifstream status("/proc/self/status");
    std::string name;
    long wert = 0;
    while (status >> name) {
        if (name == feld + ":") {
            status >> wert;
            return wert;
        }
        status.ignore(1 << 12, '\n');
    }
    return 0;
}

// Starts a new peak of the resident size (Linux: "5" into clear_refs resets VmHWM).
void SpitzeZuruecksetzen() {
    std::ofstream("/proc/self/clear_refs") << "5";
}

// CPU time of the whole process (all threads) so far, in ms.
double ProzessCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) * 1e-6;
}

// Statistics and sample code started quietly with English number formats, a kind-1 sample
// file of n values (Weibull shape `form`) in `ordner`, and the file dialog answering with it.
void LaufVorbereiten(const QTemporaryDir& ordner, Integer n, double form = 1.8) {
    StatistikInitialisieren();
    FormatKopieSetzen(EnglischeFormatEinstellungen());
    StichprobenInitialisieren();
    Ruhemodus = true;
    FensterRuhemodus = true;
    const QString pfad = ordner.filePath(QStringLiteral("weibull.txt"));
    Stichprobendatei(pfad, n, form);
    DateiverweisDialog.installieren([pfad](bool, const QString&, const QString&, const QString&,
                                           const QString&, Integer) { return pfad; });
}

} // namespace

// range(0) values; range(1) the method (0 maximum likelihood, 9 best method per candidate);
// range(2) 1 adds the series 37-40 to the parametric candidates (the program's default search);
// range(3) ten times the Weibull shape of the values. The narrow small sample (shape 5) takes
// the gamma candidate to thousands of Erlang stages.
static void BM_GanzerWeg(benchmark::State& state) {
    const auto n = static_cast<Integer>(state.range(0));
    const bool reihen = state.range(2) != 0;
    QTemporaryDir ordner;
    LaufVorbereiten(ordner, n, static_cast<double>(state.range(3)) / 10);
    // Counts the progress reports themselves (each may repaint a bar), not the steps they carry.
    Integer meldungen = 0;
    FortschrittRueckruf.installieren([&meldungen](const QString&, Integer) { ++meldungen; });
    double bytesJeWert = 0, cpuGesamt = 0;
    Integer sieger = 0, schritte = 0;
    for (auto _ : state) {
        state.PauseTiming();
        LeereDatenMatrix();
        malloc_trim(0);
        SpitzeZuruecksetzen();
        const long vorher = SpeicherKB("VmRSS");
        meldungen = 0;
        const double cpuVorher = ProzessCpuMs();
        state.ResumeTiming();

        TStichprobenobjekt objekt;
        if (!objekt.StichprobeFromTextFile()) state.SkipWithError("sample not read");
        for (Integer t = 1; t <= 40; ++t)
            ParaRech->fFuMark[t] = (t <= 21 || (reihen && t >= 37)) ? 1 : 0;
        AnalyseVorgabe->fPSchaetzVer = static_cast<Integer>(state.range(1));
        AnalyseVorgabe->fP3Sch = 0;
        FunktionsKurvenRecord aus{};
        // Kind 1 leaves the series out whatever their marks say; kind 0 takes every marked type.
        Verteilungsanpassung(reihen ? 0 : 1, 0, aus);
        FunktionsVertrauensgrenzen(aus, StichEin->fUGr, StichEin->fOGr);
        for (Extended p : {0.1L, 0.5L, 0.9L}) {
            Extended q = 0, unten = 0, oben = 0;
            QuantilMitVertrauensgrenzen(aus, true, q, p, unten, oben);
            benchmark::DoNotOptimize(q);
            // With DURMEX_BENCH_WERTE set, the winner's parameters and median with bounds go
            // to stderr, so two builds can be compared digit by digit.
            if (p == 0.5L && std::getenv("DURMEX_BENCH_WERTE"))
                std::fprintf(
                    stderr,
                    "WERTE n=%d m=%d par=%.17Lg %.17Lg %.17Lg q50=%.17Lg [%.17Lg, %.17Lg]\n", n,
                    int(state.range(1)), ParaRech->fPar1, ParaRech->fPar2, ParaRech->fPar3, q,
                    unten, oben);
        }
        sieger = AnalyseVorgabe->fIVert;
        // The distance and significance of every type, for the same comparison of the ranking.
        if (std::getenv("DURMEX_BENCH_WERTE"))
            for (Integer t = 1; t <= 40; ++t)
                if (t <= 21 || (reihen && t >= 37))
                    std::fprintf(stderr, "TYP n=%d m=%d t=%d abstand=%.17Lg sicher=%.17Lg\n", n,
                                 int(state.range(1)), t, ParaRech->fBestFolge2[t],
                                 ParaRech->fBestFolge1[t]);

        state.PauseTiming();
        cpuGesamt += ProzessCpuMs() - cpuVorher;
        bytesJeWert = (SpeicherKB("VmHWM") - vorher) * 1024.0 / n;
        schritte = meldungen;
        state.ResumeTiming();
    }
    state.counters["Bytes/Wert"] = bytesJeWert;
    // CPU time of every thread (the workers' share too) per search, in ms; on a shared machine
    // steadier than the wall time.
    state.counters["CPU_alle_ms"] =
        benchmark::Counter(cpuGesamt, benchmark::Counter::kAvgIterations);
    state.counters["Sieger"] = sieger;
    state.counters["Fortschrittsmeldungen"] = schritte;
    state.counters["Status"] = RechenStatus;
    FortschrittRueckruf.zuruecksetzen();
    Ruhemodus = false;
    FensterRuhemodus = false;
    StichprobenDiensteZuruecksetzen();
    StichprobenFinalisieren();
    StatistikFinalisieren();
}
BENCHMARK(BM_GanzerWeg)
    ->Args({33, 0, 0, 50})
    ->Args({33, 9, 1, 50})
    ->Args({33, 9, 1, 18})
    ->Args({1000, 0, 0, 18})
    ->Args({100000, 0, 0, 18})
    ->Args({1000000, 0, 0, 18})
    ->Args({1000, 9, 0, 18})
    ->Args({1000000, 9, 0, 18})
    ->Args({1000, 9, 1, 50})
    ->Args({1000, 9, 1, 18})
    ->Args({1000000, 9, 1, 18})
    ->Unit(benchmark::kMillisecond);

// The share of one type (range(0), parametric or series) in the search over 1,000 values: the
// sample is read once, then only that type is fitted with its characteristic values and bounds.
static void BM_EinTyp1000(benchmark::State& state) {
    QTemporaryDir ordner;
    LaufVorbereiten(ordner, 1000);
    TStichprobenobjekt objekt;
    if (!objekt.StichprobeFromTextFile()) state.SkipWithError("sample not read");
    const auto typ = static_cast<Integer>(state.range(0));
    for (auto _ : state) {
        for (Integer t = 1; t <= 40; ++t)
            ParaRech->fFuMark[t] = t == typ ? 1 : 0;
        AnalyseVorgabe->fPSchaetzVer = 0;
        AnalyseVorgabe->fP3Sch = 0;
        FunktionsKurvenRecord aus{};
        Verteilungsanpassung(0, 0, aus);
        benchmark::DoNotOptimize(aus);
    }
    // With DURMEX_BENCH_WERTE set, a series type's support, length, distance, mean and density
    // coefficients go to stderr, so two builds can be compared digit by digit.
    if (typ >= 37 && std::getenv("DURMEX_BENCH_WERTE")) {
        const auto j = static_cast<std::size_t>(typ - 36);
        std::fprintf(stderr, "REIHE t=%d b=%.21Lg m=%d abstand=%.21Lg ew=%.21Lg c=", int(typ),
                     NipaRech->fONop[j], int(NipaRech->fReiLang[j]), ParaRech->fMaxDiff,
                     NipaRech->fNopEW);
        for (Integer k = 0; k <= NipaRech->fReiLang[j]; ++k)
            std::fprintf(stderr, " %.21Lg", NipaDichteKoeff[j - 1][static_cast<std::size_t>(k)]);
        const TNipaDoppeltZaehler& z = NipaDoppeltZaehler();
        std::fprintf(stderr, "\nDOPPELT t=%d laenge=%ld suche=%ld fehler=%Lg\n", int(typ),
                     z.laengeGenau, z.genauNachgerechnet, z.fehlerMax);
    }
    state.counters["Status"] = RechenStatus;
    Ruhemodus = false;
    FensterRuhemodus = false;
    StichprobenDiensteZuruecksetzen();
    StichprobenFinalisieren();
    StatistikFinalisieren();
}
BENCHMARK(BM_EinTyp1000)->DenseRange(1, 21)->DenseRange(37, 40)->Unit(benchmark::kMillisecond);

// A sample file of range(0) values read into the data matrix (with its empirical distribution)
// and the Weibull model fitted by maximum likelihood: the road of a single fit, where the
// reading is most of the time.
static void BM_LesenUndWeibull(benchmark::State& state) {
    const auto n = static_cast<Integer>(state.range(0));
    QTemporaryDir ordner;
    LaufVorbereiten(ordner, n);
    for (auto _ : state) {
        state.PauseTiming();
        LeereDatenMatrix();
        malloc_trim(0);
        state.ResumeTiming();
        TStichprobenobjekt objekt;
        if (!objekt.StichprobeFromTextFile()) state.SkipWithError("sample not read");
        for (Integer t = 1; t <= 40; ++t)
            ParaRech->fFuMark[t] = t == 2 ? 1 : 0;
        AnalyseVorgabe->fPSchaetzVer = 0;
        AnalyseVorgabe->fP3Sch = 0;
        FunktionsKurvenRecord aus{};
        Verteilungsanpassung(0, 0, aus);
        benchmark::DoNotOptimize(aus);
    }
    if (std::getenv("DURMEX_BENCH_WERTE"))
        std::fprintf(stderr, "WEIBULL n=%d par=%.17Lg %.17Lg %.17Lg\n", n, ParaRech->fPar1,
                     ParaRech->fPar2, ParaRech->fPar3);
    state.counters["Status"] = RechenStatus;
    Ruhemodus = false;
    FensterRuhemodus = false;
    StichprobenDiensteZuruecksetzen();
    StichprobenFinalisieren();
    StatistikFinalisieren();
}
BENCHMARK(BM_LesenUndWeibull)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

// The histogram classes of a sample of range(0) values along 100 classes, as the function
// table walks them (range(1) 0: continued steps) and as the charts do (1: a fresh step at
// each class end and one below it). Linear in the values when each point is passed once.
static void BM_HistogrammKlassen(benchmark::State& state) {
    const auto n = static_cast<Integer>(state.range(0));
    QTemporaryDir ordner;
    LaufVorbereiten(ordner, n);
    TStichprobenobjekt objekt;
    if (!objekt.StichprobeFromTextFile()) state.SkipWithError("sample not read");
    constexpr Integer kKlassen = 100;
    AnalyseVorgabe->fHistKla = kKlassen;
    AnalyseVorgabe->fUGrZeich = StichEin->fUGr;
    AnalyseVorgabe->fOGrZeich = StichEin->fOGr;
    const Extended schritt = (StichEin->fOGr - StichEin->fUGr) / kKlassen;
    EmpirRech->fZeiBrei = schritt;
    Extended summe = 0;
    for (auto _ : state) {
        summe = 0;
        if (state.range(1) == 0) {
            for (Integer i = 0; i <= kKlassen; ++i) {
                THistogrammKlasse klasse;
                Extended x = StichEin->fUGr + (i == 0 ? -1 : i) * schritt;
                KlassenEinteilen(i > 0, x, klasse);
                summe += klasse.kumMasse + klasse.klassenMasse;
            }
        } else {
            TKlassenLauf lauf(schritt);
            for (Integer i = 0; i <= kKlassen; ++i) {
                const THistogrammKlasse& klasse = lauf.Schritt(i, StichEin->fUGr + i * schritt);
                summe += klasse.kumMasse + klasse.klassenMasse;
            }
        }
        benchmark::DoNotOptimize(summe);
    }
    if (std::getenv("DURMEX_BENCH_WERTE"))
        std::fprintf(stderr, "KLASSEN n=%d art=%d summe=%.21Lg\n", n, int(state.range(1)), summe);
    state.SetComplexityN(n);
    Ruhemodus = false;
    FensterRuhemodus = false;
    StichprobenDiensteZuruecksetzen();
    StichprobenFinalisieren();
    StatistikFinalisieren();
}
BENCHMARK(BM_HistogrammKlassen)
    ->ArgsProduct({{10000, 100000, 1000000}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

// The same road as a reliability analysis run takes it: the sample read, then the start of a
// fit run (best parametric model, maximum likelihood), the report head with the fit, and the
// output entries 1, 2 and 3 (characteristic values, function values, quantiles) into a report
// without window, no pictures. Compare with BM_GanzerWeg of the same size and method.
static void BM_AnalyseLauf(benchmark::State& state) {
    const auto n = static_cast<Integer>(state.range(0));
    QTemporaryDir ordner;
    LaufVorbereiten(ordner, n);
    bool ok = true;
    for (auto _ : state) {
        state.PauseTiming();
        LeereDatenMatrix();
        malloc_trim(0);
        state.ResumeTiming();

        TStichprobenobjekt objekt;
        if (!objekt.StichprobeFromTextFile()) state.SkipWithError("sample not read");
        for (Integer t = 1; t <= 40; ++t)
            ParaRech->fFuMark[t] = t <= 21 ? 1 : 0;
        AnalyseVorgabe->fPSchaetzVer = 0;
        AnalyseVorgabe->fP3Sch = 0;
        ModellAuswahl.VertKlasVorgabe = 1;
        ModellAuswahl.IVertVorgabe = 0;
        Analyseart = 1;
        TProjektPanel panel;
        TAnalyseLaufKontext kontext;
        TReportSeitenOhneFenster bericht;
        Integer schritte = 0;
        ok = AnalyseStarten(schritte, 1, kontext.OFRS, 0, kontext.MyFuMark, panel);
        AnalyseVorbereiten(kontext, false, bericht, panel);
        StichprobenAusgabe(bericht, panel);
        for (Integer eintrag : {1, 2, 3})
            ok = AnalyseSchritt(eintrag, kontext, false, bericht, panel) && ok;
        benchmark::DoNotOptimize(kontext.BMatrix.data());
    }
    state.counters["Schritte_ok"] = ok ? 1 : 0;
    LaufEinstellungenZuruecksetzen();
    Ruhemodus = false;
    FensterRuhemodus = false;
    StichprobenDiensteZuruecksetzen();
    StichprobenFinalisieren();
    StatistikFinalisieren();
}
BENCHMARK(BM_AnalyseLauf)->Args({1000})->Args({1000000})->Unit(benchmark::kMillisecond);
