#pragma once
// Column layouts of the result tables the analysis steps fill row by row (headers, format
// codes, widths and decimals into `KopfRec`; layout column k is element k of the record), and
// the warning when a table exceeds the rows a report shows.

#include "basistypen.h"
#include "bildschirm.h"

// Rows a result table shows at most.
inline constexpr Integer MaxDarstellbareZeilen = 500;
// Marker of a table whose first shown column is a long text (`KopfRec::SpezialKopfArt`).
inline constexpr Integer LangtextKopfArt = 5555;

// Renewal table of question kind `frage` (1..4 planning texts, 5 renewal function, 6
// recurrence times, 7 availability, 10 task availability, 20 residual-life distribution, 21
// residual useful life). Leaves the summary byte as it is.
void ErneuerungsTabelle(KopfRec& kopf, Integer frage);
// Comparison table of distributions (`ersteSpalte` 0) or samples (1): name and, with
// `mitBemerkung`, its remark, then parameters, moments and the three option quantiles.
void ParameterTabelle(bool mitBemerkung, KopfRec& kopf, Integer ersteSpalte);
// Function-value table: class number, lifetime, distribution, density, failure rate.
void FunktionswerteTabelle(KopfRec& kopf);
// Characteristic values with bounds: lower bound, estimate, upper bound, item (text rows).
void KenngroessenKonfidenzTabelle(KopfRec& kopf);
// Function values with bounds for function kind `art` (1 distribution, 2 reliability,
// 3 density, 4 failure rate); a negative kind adds the column "Fkt.-Art" (text rows).
void FunktionsKonfidenzTabelle(KopfRec& kopf, Integer art);
// The distribution ranking: "MK=" / "MA=" values and the distributions (text rows).
void BesteVerteilungTabelle(KopfRec& kopf);
// True, after the warning (skipped in quiet mode), when `zeilen` exceed the rows shown.
bool MaxZeilenWarnung(Integer zeilen);
