#pragma once
// What the run driver of the main window (`AnalyseLaufSteuerung`) asks of the others: the
// analysis layer the analysis frames install, and the window itself. Below every frame
// library, so a frame implements its side without linking the main window.

#include "analyselauf.h"
#include "rahmenschnittstellen.h"

#include <QString>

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
