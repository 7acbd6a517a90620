#pragma once
// Distribution comparison (analysis kind 4: every ticked distribution fitted to the current
// sample) and sample comparison (kind 7: a model fitted to every selected sample of the sample
// list, possibly several times). Each fitted model becomes an entry of the run's comparison
// list, from which the comparison table and charts are written.

#include "analyselauf.h"
#include "port.h"

#include <QString>
#include <span>

class TReportSeiten;

// "Stichproben" for samples, "Verteilungs" for distributions; with "vergleich" it names the
// comparison.
QString VergleichsArtText(bool stichproben);

// Drawing limits of the comparison (lower, upper): undefined when a comparison starts, widened
// to the limits of every sample taken into the list.
extern std::array<Extended, 2> VergleichsZeichenGrenzen;

// Stores the results of the current model into entry `n` (from 1) of `liste` and, for
// samples, widens the comparison limits to the current sample's limits.
void HomogenitaetstestText(bool stichproben, Integer n, std::span<VEPARA> liste);

// The homogeneity test of sample comparisons is wanted ("HG-Test" of the model selection).
extern bool HomogenitaetsTestAn;

// The model-selection dialog of a sample in a comparison; false when cancelled. Headless:
// cancelled.
extern Port<bool()> ModellAuswahlDialogDienst;

// The comparison of distributions (`stichproben` false, candidates by `fuMark`) or of the
// selected samples. With `mitKopf` the report head, and every model fitted into the comparison
// list of `kontext`; otherwise the output of letter `ergart`: 'Q' the table, '4', 'A', 'D',
// 'V', 'Z' the comparison chart. False when a sample query or model choice was cancelled or
// its empirical distribution could not be computed; true also when there was nothing to
// compare.
bool Vergleich(bool stichproben, bool konfBeiVergleich, const TIntAnzFeld& fuMark, bool mitKopf,
               TReportSeiten& bericht, TAnalyseLaufKontext& kontext, char16_t ergart);
// `Vergleich` of the samples with the function marks of the parametric results.
bool StichprobenVergleich(bool konfBeiVergleich, bool mitKopf, TReportSeiten& bericht,
                          TAnalyseLaufKontext& kontext, char16_t ergart);

// Dialog port headless, limits undefined (tests).
void VergleichZuruecksetzen();
