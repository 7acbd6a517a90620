#pragma once
// Optimal preventive maintenance of an object with sudden failures: the age-replacement and
// block-replacement optimum (cost rate or availability) and the strategy curve that chooses
// between replacement at failure only, age and block replacement.

#include "basistypen.h"
#include "dichtetabelle.h"
#include "listmatrix.h"

#include <array>
#include <functional>

// What the optimum takes from the renewal calculation after its first pass.
struct TInstandhaltungsEingabe {
    TDichteTabelle zyklus;                // cycle density (the life alone for these questions)
    Extended zyklusmittel = 0;            // mean cycle length mu
    bool mittelUnbekannt = false;         // the mean was computed from the table
    Extended gezeichnetGespeichert = 0;   // the caller's horizon before the run
    Extended obergrenzeLetzteTabelle = 0; // upper limit of the last distribution table built
    Integer erneuerungsSchritte = 0;      // grid points of the block search
    std::function<Extended(Extended)> erneuerungsfunktion; // H(t), 0 before the first renewal
    std::function<bool()> ausfallrateSteigend; // life has a strictly rising failure rate
};

// Points of the strategy curve per unit cost ratio.
inline constexpr Integer KurvenStufen = 500;

// The maintenance optimum; reads the presets of `AnalyseVorgabe` (fKuTy, costs, durations,
// fMethSch2, fOGrZeich) and writes fOptZeit, fOptKost, fKurvLang of `ErneuRech` and fWartArt.
class TInstandhaltung {
public:
    TInstandhaltungsEingabe eingabe;
    // Cycle distribution function F_c and mean operating time M on the cycle step; the
    // renewal calculation may point them at its global lists.
    ListMatrix* ausfallTabelle = &eigeneAusfallTabelle;
    ListMatrix* laufzeitTabelle = &eigeneLaufzeitTabelle;
    // Block cost ratio where block replacement starts to pay, per age cost ratio i/500.
    std::array<Extended, KurvenStufen + 1> strategieKurve{};
    // Tail factor of M, and the same scaled to the caller's horizon (kept between runs).
    Extended laufzeitfaktor = 1;
    Extended laufzeitfaktorHorizont = 1;

    // Age replacement: a, b durations of a preventive and a corrective replacement, c, d costs.
    void AltersersatzRechnen(Extended a, Extended b, Extended c, Extended d);
    // Block replacement with the same arguments (infinite horizon only).
    void BlockersatzRechnen(Extended a, Extended b, Extended c, Extended d);
    // The optimum of the strategy `fWartArt` ('A' age, any other block).
    void InstandhaltungsOptimum();
    // Builds the strategy curve (cost criterion) and chooses `fWartArt`.
    void StrategieKurveRechnen();
    // `fWartArt` from the cost ratios and the strategy curve.
    void WartungsartWaehlen();

private:
    ListMatrix eigeneAusfallTabelle, eigeneLaufzeitTabelle;
    void AltersersatzVorbereiten();
    void AltersersatzOptimum(Extended a, Extended b, Extended c, Extended d);
    Extended Erneuerungen(Extended t) const;
    Extended BlockAusfaelle(Extended tau, Extended a, Extended b) const;
    void AusfallfreieZeit(Extended a, Extended c);
};
