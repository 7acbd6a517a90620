#pragma once
// Spare-part count of a renewal process: the distribution of the number of renewals of one
// object within the planning time (exact convolutions of the cycle density, continued by the
// normal approximation), its sum over several objects, and from it the count for a confidence,
// the confidence of a count, or the number of objects that a count serves.

#include "basistypen.h"
#include "dichtetabelle.h"

#include <vector>

// What the count takes from the renewal calculation: the first-life table F1, the cycle
// density (life plus restoration) with the cycle limits, the cycle moments and the tail
// probability of the run. `quantilWkt` and the two masses are read and written back.
struct TErsatzteilEingabe {
    TDichteTabelle erstleben;        // F1, index 0 at its lower limit
    TDichteTabelle zyklus;           // cycle density, limits = lower/upper cycle limit
    Extended zyklusmittel = 0;       // mean of one cycle
    Extended zyklusvarianz = 0;      // variance of one cycle
    Extended quantilWkt = 0.999999L; // tail probability; the count sets it from the confidence
    std::vector<Extended>* ersatzteilReihe =
        nullptr; // spare-part series; gets one element when empty
};

// Distribution of a renewal count: p[i] is the probability of exactly versatz + i renewals.
struct TZaehlVerteilung {
    Integer versatz = 0;
    std::vector<Extended> p;
};

// Count for confidence s: `ganz` the smallest whole count whose cumulative probability reaches
// s, `stueck` the count interpolated inside that count's probability (at least 0).
void AnzahlFuerSicherheit(const TZaehlVerteilung& v, Extended s, Integer& ganz, Extended& stueck);
// Confidence reached by the real count x, linear within the last whole count, at most 1.
Extended SicherheitFuerAnzahl(const TZaehlVerteilung& v, Extended x);

// Answers the spare-part question `AnalyseVorgabe->fFrageSch` (0/1 count, 2 confidence,
// 3 objects) from `ErneuRech` fPlanungsZeit, fAnzObjekt, fSicherErneu, fStuck; writes fStuck and
// fStuckInt, fSicherErneu or fAnzObjekt. Runs only with an acceptable status; sets 58 when the
// tables needed a density correction above 5 %.
void ErsatzteilzahlRechnen(TErsatzteilEingabe& eingabe);
