#pragma once
// Maximum-likelihood estimates of Par1 and Par2 of the parametric types 1..21 for the current
// location t0, from the estimation points in the working scale (`schaetzpunkte.h`); the
// exponential and Weibull types use the raw values directly when the sample allows it.
// Results land in `ParaRech->fPar1/fPar2` on the time axis of the sample.

// While one lives, the raw values of the sample stand still (a location search), so sums over
// them that do not depend on t0 are formed once and reused by the fits inside it.
class TRohwerteFest {
public:
    TRohwerteFest();
    ~TRohwerteFest();
    TRohwerteFest(const TRohwerteFest&) = delete;
    TRohwerteFest& operator=(const TRohwerteFest&) = delete;
};
// 0 while no `TRohwerteFest` lives on this thread, else a number that is new for each time one
// starts holding the values (sums cached under one number stay valid while it holds).
unsigned RohwerteFestStand();

// The estimate of `AnalyseVorgabe->fIVert`; status 3 for a type outside 1..21, the type's own
// codes (4, 23, 24, 28, 31, 38, 39) for dead ends, 98 when an open iteration hits its cap.
void MLSchaetzung();
// Beta I (19) and beta II (20): the two digamma equations by bisection on p.
void BetaMLSchaetzung();
// Bathtub (21): the shape by a coarse walk and refined walks on the log-likelihood.
void BadewannenMLSchaetzung();
