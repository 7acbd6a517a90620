/*
 * Forwards the run driver's virtual calls to the free functions of the analysis start, and
 * installs one program-wide object as the layer the driver uses. The object adds no state of its
 * own; arguments and results pass through unchanged.
 */
#include "analyseschicht.h"

#include "analyseoptionen.h"
#include "analysestart.h"

int TAnalyseStartSchicht::AnalyseStichprobenBedarf() {
    // The leading :: is needed here and in the methods below: without it the name would find the
    // method itself and recurse endlessly.
    return ::AnalyseStichprobenBedarf();
}

bool TAnalyseStartSchicht::AnalyseStarten(int& schritte, int wert, Integer& ofrs, int versuchsplan,
                                          TIntAnzFeld& fuMark, TProjektPanel& panel) {
    return ::AnalyseStarten(schritte, wert, ofrs, versuchsplan, fuMark, panel);
}

void TAnalyseStartSchicht::AnalyseVorbereiten(TAnalyseLaufKontext& k, bool konfBeiVergleich,
                                              TReportSeiten& bericht, TProjektPanel& panel) {
    ::AnalyseVorbereiten(k, konfBeiVergleich, bericht, panel);
}

void TAnalyseStartSchicht::StichprobenAusgabe(TReportSeiten& bericht, TProjektPanel& panel) {
    ::StichprobenAusgabe(bericht, panel);
}

bool TAnalyseStartSchicht::AnalyseSchritt(int eintrag, TAnalyseLaufKontext& k,
                                          bool konfBeiVergleich, TReportSeiten& bericht,
                                          TProjektPanel& panel) {
    return ::AnalyseSchritt(eintrag, k, konfBeiVergleich, bericht, panel);
}

Integer TAnalyseStartSchicht::AnalysemethodeOption() {
    return DU_Analysemethode;
}

namespace {
// Lives as long as the program, so the pointer handed to the driver does not dangle during a run.
TAnalyseStartSchicht ProgrammSchicht;
}

void AnalyseSchichtAnschliessen() {
    AnalyseSchichtSetzen(&ProgrammSchicht);
}

void AnalyseSchichtLoesen() {
    // Clears the layer only while it is still this one; a layer set by someone else in the
    // meantime stays.
    if (AnalyseSchichtAktuell() == &ProgrammSchicht) AnalyseSchichtSetzen(nullptr);
}
