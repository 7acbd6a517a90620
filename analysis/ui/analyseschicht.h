#pragma once
// The analysis layer of the program for the run driver: the analysis start's routines of the
// analysis frames behind the driver's interface.

#include "laufschnittstellen.h"

// Calls `AnalyseStichprobenBedarf`, `AnalyseStarten`, `AnalyseVorbereiten`,
// `StichprobenAusgabe` and `AnalyseSchritt` with the run context's fields.
class TAnalyseStartSchicht : public TAnalyseSchicht {
public:
    int AnalyseStichprobenBedarf() override;
    bool AnalyseStarten(int& schritte, int wert, Integer& ofrs, int versuchsplan,
                        TIntAnzFeld& fuMark, TProjektPanel& panel) override;
    void AnalyseVorbereiten(TAnalyseLaufKontext& kontext, bool konfBeiVergleich,
                            TReportSeiten& bericht, TProjektPanel& panel) override;
    void StichprobenAusgabe(TReportSeiten& bericht, TProjektPanel& panel) override;
    bool AnalyseSchritt(int eintrag, TAnalyseLaufKontext& kontext, bool konfBeiVergleich,
                        TReportSeiten& bericht, TProjektPanel& panel) override;
    // The option "DU_Analysemethode" of the analysis unit.
    Integer AnalysemethodeOption() override;
};

// Installs the program's analysis layer for the run driver (start-up); `AnalyseSchichtLoesen`
// takes it back.
void AnalyseSchichtAnschliessen();
void AnalyseSchichtLoesen();
