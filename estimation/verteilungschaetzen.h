#pragma once
// Estimation of one parametric distribution type (`AnalyseVorgabe->fIVert` 1..21) with one
// point-estimation method, including the search for the location parameter t0 (`fPar3`)
// that minimises the goodness-of-fit distance `fMaxDiff`.

#include "basistypen.h"

// One estimate at the current t0: rewrites data-matrix column 7 into the working scale, runs
// moments (2), least squares (1) or maximum likelihood (0, also when another method hands
// over) and the fit test (distance only when `testModus` is 1). `verfahren` is set from
// `fPSchaetzVer` and tells afterwards which method produced the parameters. An arithmetic
// fault inside sets status 98.
void ParameterSchaetzen(Integer testModus, Integer& verfahren);
// The estimate of one type as the best-distribution search uses it: location search unless
// t0 is given (`fP3Sch` >= 2) or the type has none, then the final estimate. Status 19 for a
// method other than 0, 1, 2, 3, 4 and 9.
void VerteilungSchaetzen(Integer& verfahren);
