#pragma once
// The renewal and availability output of a run (analysis kind 6): the report head with the
// renewal settings, the function-value table of the renewal quantities, and the renewal
// charts.

#include "analyselauf.h"

#include <QString>

class TReportDokument;
class TReportSeiten;

// Title of renewal question `frage` (5, 6, 7, 10, 20, 21; "Unbekannter Analysetyp" for
// others); sets `fFrageSch` to `frage`.
QString ErneuerungsTitel(Integer frage);

// The block "Erneuerungsoptionen: " with the three texts of the renewal data basis as bullets,
// the reference time for question 6 and the remaining-life text for question 21.
void ErneuerungsOptionenText(TReportDokument& ansicht, Integer frage);

// Renewal output for question `frage`: with `mitKopf` the heading and the renewal settings;
// letter 'F' the table of both renewal quantities at `fHistKla` + 1 points across the drawing
// limits (into the table head and values of `kontext`); 'D' and 'V' the renewal chart page.
// Other letters write nothing. Always true.
bool ErneuerungsAusgabe(Integer frage, bool mitKopf, TReportSeiten& bericht,
                        TAnalyseLaufKontext& kontext, char16_t ergart);

// Connects the spare-parts planning kernel's parameter input to the analysis
// (`ParametereingabeDialog` on the current parameters, the simulation presets kept) and the
// two-answer question of the kernel and the charts to the radio-answer question
// (`AuswahlFrageDienst`). Start-up.
void ErsatzteilPlanungAnschliessen();
// Both ports back to their headless defaults (tests).
void ErsatzteilPlanungTrennen();
