#pragma once
// The reliability-analysis run of the main window ("Zuverlässigkeitsanalyse"): the check of
// the presets with every problem listed on the protocol page, the start of the analysis layer,
// one analysis step per ticked output entry with progress, the single report appended to the
// overall report and both saved. The driver talks only to interfaces: the project panel, the
// analysis layer, the two report frames, the sample list and data-sheet frames, the options
// frame and the window (pages, progress panel, saving, look); tests hand in recording fakes.

#include "analyselauf.h"
#include "laufschnittstellen.h"
#include "reportdokument.h"
#include "statistikoptionen.h"

#include <QString>
#include <memory>

// The run driver: one per main window.
class AnalyseLaufSteuerung {
public:
    explicit AnalyseLaufSteuerung(TLaufFenster& fenster);
    ~AnalyseLaufSteuerung();
    AnalyseLaufSteuerung(const AnalyseLaufSteuerung&) = delete;
    AnalyseLaufSteuerung& operator=(const AnalyseLaufSteuerung&) = delete;

    // The run: check, start, report head, sample documentation, one step per ticked entry,
    // the single report appended to the overall report; the final part (saving, flags, model
    // selection, progress panel, closing lines) runs on every path, an exception then goes on.
    // Ignored while a run is under way.
    void ActionZuvAnalyseExecute();
    // Takes over the options and the panel's settings and checks them; false when no run is
    // possible.
    bool AnalyseVorgabenOK();
    // The pre-run check: every problem goes to the protocol as a problem line; false when
    // there was one. True at once while the analysis layer runs.
    bool Analysemoeglich(bool mitModellAbfrage);
    // The bar one step further.
    void AnalyseLaufbalken();
    // One bullet line per line of `text` on the protocol page.
    void ProtokollZeile(const QString& text);
    // A non-empty `text` joins `Fetext` and goes to the protocol as one problem line.
    void ProtokollFehler(const QString& text);
    // "Analyseschritt <n> : <text>" to the stopwatch and the protocol, and the bar a step on.
    void AnalyseschrittMelden(const QString& text);
    // True while a run is under way.
    bool Laeuft() const { return laeuft_; }

    // The protocol page's document.
    TReportDokument Protokoll;
    // Progress steps of the run and steps done.
    int ProgressBarSchritte = 0;
    int ProgressBarLauf = 0;
    // The problems of the last check, joined by line breaks.
    QString Fetext;
    // The run context handed to every step.
    TAnalyseLaufKontext& Kontext() { return *kontext_; }
    // The model selection kept around a run.
    TModellMarken MyFumarkMerk{};

private:
    // The run from the check to the copy into the overall report; `gestartet` becomes true
    // once the analysis layer accepted the start.
    void Lauf(bool& gestartet);
    // The final part.
    void Abschluss(bool gestartet);
    TProjektPanel& Panel();

    TLaufFenster& fenster_;
    std::unique_ptr<TAnalyseLaufKontext> kontext_;
    TProjektPanel ohnePanel_;
    int schritt_ = 0;
    bool laeuft_ = false;
};
