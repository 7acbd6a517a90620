#pragma once
// The main evaluation of a run: in its report-head form the section heading, presets, options,
// the evaluation of the model of the analysis kind and the sample documentation; for an output
// entry one result block: the tables 'L' (distribution ranking), 'G' (characteristic values),
// 'F' (function values), 'Q' (parameters and quantiles), 'W' (additional function values), a
// chart page, the complex graphic or the probability paper.

#include "analyselauf.h"
#include "basistypen.h"

#include <QString>
#include <vector>

class TReportSeiten;
class TQuantile;

// The main evaluation. `tabellenart` and `titel` (replaces the caption when not empty) go to
// the table; `analyseart` 0..8; `funktionsArten` the function kinds of the value presets
// (1 distribution, 2 reliability, 3 density, 4 failure rate, 5 renewal function,
// 6 exponential estimate), one per entry of `werte`; `mitKopf` the report-head form; the
// result letter, table head and values are those of `kontext`; `werte` the probabilities of
// the quantile presets or the arguments of the value presets, or none. True when a table or
// chart block was handled or the letter is not allowed for the kind; false for the report
// head, a failed head, and 'W' or 'Q' with an empty list.
bool Hauptauswertung(Byte tabellenart, const QString& titel, Integer analyseart,
                     const std::vector<Integer>& funktionsArten, bool mitKopf,
                     TReportSeiten& bericht, TAnalyseLaufKontext& kontext,
                     const TQuantile* werte);
// The same with the table head, values and result letter given one by one.
bool Hauptauswertung(Byte tabellenart, const QString& titel, Integer analyseart,
                     const std::vector<Integer>& funktionsArten, bool mitKopf,
                     TReportSeiten& bericht, KopfRec& kopf, DatMat& matrix, char16_t ergart,
                     const TQuantile* werte);
