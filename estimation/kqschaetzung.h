#pragma once
// The two alternative point estimates of the parametric types: least squares on linearised
// probability paper and the method of moments, on the same estimation points in the working
// scale as maximum likelihood. Both hand over to maximum likelihood by clearing the method
// value passed to them.

#include "basistypen.h"

// True for the types with a least-squares rule (1, 2, 6, 7, 10-18, 21).
bool KQRegelVorhanden(Integer typ);
// True for the types with a moment rule (1-7, 9-11, 13-15, 17, 18, 21).
bool MomentenRegelVorhanden(Integer typ);

// Least-squares estimate of `AnalyseVorgabe->fIVert`; clears `verfahren` when it cannot
// deliver (fewer than five points, masses above 1, a singular system, parameters outside the
// type's range). A type without a rule sets status 3.
void KQSchaetzung(Integer& verfahren);
// Moment estimate; status 95 without spread, 3 for a type without a rule; clears `verfahren`
// for a bathtub shape below -1/3.
void MomentenSchaetzung(Integer& verfahren);
