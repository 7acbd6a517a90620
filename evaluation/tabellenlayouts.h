#pragma once
// Column layouts of the result tables the analysis steps fill row by row (headers and widths
// into `KopfRec`; layout column k is element k + 1 of the record), and the warning when a table
// exceeds the rows a report shows.

#include "basistypen.h"
#include "bildschirm.h"

// Rows a result table shows at most.
inline constexpr Integer MaxDarstellbareZeilen = 500;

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
