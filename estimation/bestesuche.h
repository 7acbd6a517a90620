#pragma once
// The entry point of the distribution fit: an exponential reference estimate, then either the
// estimate of one requested model or the best-distribution search, which fits every candidate
// with every applicable method, judges each by the fit-test distance `fMaxDiff`, ranks them
// (`fBestFolge1`, `fBestFolge2`, `fSortBest`) and re-estimates the winner. Samples without
// failures and test-plan data take special exponential estimates.

#include "basistypen.h"
#include "jefaden.h"
#include "vertrauensgrenzen.h"

// The method value handed to the one-type estimation: set from `fPSchaetzVer` when an
// estimate starts and cleared to 0 when maximum likelihood takes over; after the search it
// holds the method that produced the winner's parameters.
JE_FADEN extern constinit thread_local Integer SchaetzMethode;

// The exponential reference of the evaluation reports: the quantile of the exponential fit
// at the probability of its mean, its bounds with their kinds ('<', '>' or ' '), and the
// failure-rate bounds at that quantile.
struct TExpoReferenz {
    Extended Quantil = 0;
    Extended UGrenze = 0, OGrenze = 0;
    char16_t UArt = u' ', OArt = u' ';
    Extended UGrLam = 0, OGrLam = 0;
};
extern TExpoReferenz ExpoReferenz;

// The candidate types of the search are fitted side by side on worker threads when this is set
// (default) and the sample is small enough; results and state are those of the one-by-one loop.
extern bool BesteSucheParallel;
// Workers used for the candidates: hardware threads, at most the candidates; 0 = automatic.
extern Integer BesteSucheFaeden;
// Workers the last search fitted its candidates on; 0 when it took them one by one.
extern Integer BesteSucheLetzteFaeden;

// Fits the current sample. `art` 1 parametric candidates only, 2 series candidates only,
// otherwise all marked ones; `modell` the requested model (0 = best distribution). Unless the
// parameters are preset (method 4) the exponential reference is made first.
void Verteilungsanpassung(Integer art, Integer modell, FunktionsKurvenRecord& aus);
// The exponential reference estimate into `ExpoReferenz`; the caller's model, parameters and
// empirical-bounds switch are kept.
void ExpoVorschaetzung(FunktionsKurvenRecord& aus);
// The search (see the file comment). Leaves the winner in `fIVert`, its method in `fBestPS`,
// its final estimate in `fPar1`..`fPar3`; `fPSchaetzVer` is restored. Status 14 when the
// location preset is refused, 54 without candidates, 11 when no candidate could be fitted,
// 97 when the user stopped it.
void BesteVerteilungSuchen(Integer art, Integer modell, FunktionsKurvenRecord& aus);
// Exponential estimate of a sample without failures from its censored values: 0.35 / T with
// only right-censored values, and chi-square bounds with 2 (left-censored + 1) degrees of
// freedom. Status 10 when the sample holds no value at all.
void ExpoOhneAusfaelle();
// Exponential estimate of a test plan (`fVpSch` 1..4: `fPPAus` failures of `fPPAnz` units
// tested `fPPZeit` each) with its chi-square bounds; status 45 without a test plan.
void ExpoVersuchsplan();
// Marks every result of the last fit as not computed, so a report never shows one of an earlier
// run: the characteristic values and bounds of `ParaRech` (not its parameters, which hold the
// presets and start values), the fit test, the ranking (no winner, every candidate at 2 = not
// computed), the series model's values and the exponential reference.
void SchaetzErgebnisseVerwerfen();
// The ranking `fSortBest` from `fBestFolge2`: the winner first, then every model with
// 0 < distance < 1.5 by increasing distance, equal distances by model number.
void BestenRanglisteBilden(Integer sieger);
