#pragma once
// The reliability-analysis run of the main window ("Zuverlässigkeitsanalyse"): the check of
// the presets with every problem listed on the protocol page, the start of the analysis layer,
// one analysis step per ticked output entry with progress, the single report appended to the
// overall report and both saved. The driver talks only to interfaces: the project panel, the
// analysis layer, the two report frames, the sample list and data-sheet frames, the options
// frame and the window (pages, progress panel, saving, look); tests hand in recording fakes.

#include "analyselauf.h"
#include "rahmenschnittstellen.h"
#include "reportdokument.h"
#include "statistikoptionen.h"

#include <QString>
#include <memory>

class TReportSeiten;

// The analysis layer as the run driver calls it: the number of samples the current analysis
// kind needs, the start, the report head, the sample documentation and one step per output
// entry. Each step appends its pages to the single report `bericht`.
class TAnalyseSchicht {
public:
    virtual ~TAnalyseSchicht() = default;
    // -1 no sample, 0 the current sample, n > 0 at least n samples ticked in the sample list.
    virtual int AnalyseStichprobenBedarf() = 0;
    // Takes the panel's settings into the presets and sets the running flag; may set `schritte`
    // and `ofrs`; false when the run must not start.
    virtual bool AnalyseStarten(int& schritte, int wert, Integer& ofrs, int versuchsplan,
                                TIntAnzFeld& fuMark, TProjektPanel& panel) = 0;
    // Writes the head of the single report.
    virtual void AnalyseVorbereiten(TAnalyseLaufKontext& kontext, bool konfBeiVergleich,
                                    TReportSeiten& bericht, TProjektPanel& panel) = 0;
    // Writes the sample documentation into the single report.
    virtual void StichprobenAusgabe(TReportSeiten& bericht, TProjektPanel& panel) = 0;
    // Runs output entry `eintrag` (0..14); false when the step failed.
    virtual bool AnalyseSchritt(int eintrag, TAnalyseLaufKontext& kontext, bool konfBeiVergleich,
                                TReportSeiten& bericht, TProjektPanel& panel) = 0;
    // The option "DU_Analysemethode": 1 makes the check ask the model selection first.
    virtual Integer AnalysemethodeOption() { return 1; }
};

// The analysis layer installed at start-up; null while there is none (the check then lists
// that as a problem and no run starts).
TAnalyseSchicht* AnalyseSchichtAktuell();
void AnalyseSchichtSetzen(TAnalyseSchicht* schicht);
// The problem listed while no analysis layer is installed.
inline constexpr const char* AnalyseSchichtFehltText = "Analysemodul nicht verfügbar";
// The problem listed while a report frame is missing.
inline constexpr const char* ReportFehltText = "Reporteditor nicht verfügbar";

// The main window as the run driver sees it. Every routine has a harmless default.
class TLaufFenster {
public:
    virtual ~TLaufFenster() = default;
    // The project panel; null when the window has none.
    virtual TProjektPanel* ProjektPanel() { return nullptr; }
    // The overall and the single report; null while a report frame is missing.
    virtual TReportSeiten* Gesamtreport() { return nullptr; }
    virtual TReportSeiten* Einzelreport() { return nullptr; }
    // The sample list, the data sheets and the options frame (placeholders when missing).
    virtual TStichListenRahmenDienst& StichListe() { return platzhalter_; }
    virtual TDatenblattRahmenDienst& Datenblaetter() { return platzhalter_; }
    virtual TOptionsRahmenDienst& Optionen() { return platzhalter_; }
    // Shows a main page (`Seite::...`) and, when given, its inner page by caption.
    virtual void SeiteZeigen(int /*seite*/, const QString& /*innen*/) {}
    // True while the window is visible.
    virtual bool Sichtbar() { return false; }
    // Shows or hides the progress panel; the bar's percentage.
    virtual void FortschrittAnzeigen(bool /*an*/) {}
    virtual void FortschrittSetzen(int /*prozent*/) {}
    // Saves the overall report, the single report (under a new dated name when asked) and the
    // data sheets.
    virtual void ReportsSpeichern(bool /*neuerEinzelreport*/) {}
    // Applies the skin to the window again.
    virtual void SkinAnwenden() {}
    // Runs the window's page-change handler once for the page shown.
    virtual void SeitenwechselAusfuehren() {}
    // The system beep.
    virtual void Piepen() {}

private:
    TRahmenPlatzhalterDienste platzhalter_;
};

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
