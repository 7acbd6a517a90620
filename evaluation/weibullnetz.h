#pragma once
// The Weibull-paper evaluation of the current sample (best or chosen model, or the WeiBayes
// estimate, with ten quantiles and their confidence bounds) and the comparison list of the
// comparison evaluation: one entry per evaluated sample or model.

#include "basistypen.h"
#include "vertrauensgrenzen.h"

#include <QString>
#include <array>

// Probabilities of the ten quantiles of the paper (index 1..10).
inline constexpr std::array<Extended, 11> WeibullNetzWahrscheinlichkeiten = {
    0, 0.1L, 0.2L, 0.3L, 0.4L, 0.5L, 0.6L, 0.7L, 0.8L, 0.9L, 0.9985L};

// Result of one Weibull-paper evaluation; entries 1..10.
struct TWeibullNetzErgebnis {
    std::array<Extended, 11> quantil{};
    std::array<Extended, 11> untereGrenze{};
    std::array<Extended, 11> obereGrenze{};
    std::array<char16_t, 11> grenzMarke{}; // bound character of each quantile
};

// The result record of the bound routines that the evaluation passes through; a series model
// leaves its F and f at the points 1..100 of the paper in entries 600 + i and 700 + i.
extern FunktionsKurvenRecord KonfidenzRecord;

// True once an evaluation has succeeded; false at start-up and when an evaluation begins.
extern bool PlotRecordGueltig;
// The model shown on the paper after the last successful evaluation.
extern Integer WeibullNetzModell;
// Smallest lower and largest upper sample limit over the comparison list; undefined after
// clearing.
extern Extended VergleichsUntergrenze, VergleichsObergrenze;

// Preset of the distribution-parameter input of the analysis frames.
struct TVerteilungsVorgabe {
    Integer modell = 2;
    Extended par1 = 2.0L, par2 = 200.0L, par3 = 0;
    Integer anzahl = 1000;
};
extern TVerteilungsVorgabe VerteilungsVorgabe;

// Start-up state of the globals above.
void WeibullNetzInitialisieren();

// Evaluates the current sample for the paper: drawing limits from the sample, best or
// requested model of the candidate group (0 all, 1 parametric, 2 series), with the WeiBayes
// switch the WeiBayes estimate; fills `ergebnis` (bounds with `mitGrenzen`). False when the
// status does not let the analysis go on or no sample is loaded.
bool WeibullNetzAuswertung(bool mitGrenzen, Integer modell, Integer& gezeigtesModell,
                           TWeibullNetzErgebnis& ergebnis, Integer gruppe);

// One entry of the comparison list.
struct TVergleichsEintrag {
    QString stichprobe, bezeichnung, kommentar, einheit;
    Extended par1 = 0, par2 = 0, par3 = 0;
    Extended par1Unten = 0, par1Oben = 0, par2Unten = 0, par2Oben = 0;
    Extended uGr = 0, oGr = 0, uGrSchaetz = 0, oGrSchaetz = 0;
    Extended erwartungswert = 0;
    std::array<Extended, 3> quantil{};
    Extended standardabweichung = 0, variationskoeffizient = 0, modalwert = 0;
    Extended anpassungsniveau = 0;
    bool angenommen = false;
    Integer modell = 0;
    QString urteil; // " angenommen", " abgelehnt" or the status text in parentheses
    // Series models only.
    Extended uGrReihe = 0, oGrReihe = 0;
    std::array<Extended, 4> uNop{}, oNop{};
    Integer reihenTyp = 0; // model number - 36
    std::array<Extended, 201> reihenKoeffizienten{};
    std::array<Extended, 100> reihenKoeffizienten2{};
    std::array<Integer, 4> reihenLaengen{};
    Integer reihenArt = 0;
};
// Entries 1..100 (entry 0 unused).
using TVergleichsliste = std::array<TVergleichsEintrag, 101>;

// Zeroes every entry; both common limits become undefined.
void VergleichslisteLeeren(TVergleichsliste& liste);
// Names entry n after the current sample header; its label is `bezeichnung` when that is set
// and differs from the current sample designation, else the sample name.
void VergleichslisteKopf(TVergleichsliste& liste, Integer n, const QString& bezeichnung);
// Fills entry n from the current evaluation (a failed one carries the status text).
void VergleichslisteEintragen(bool mitName, Integer n, TVergleichsliste& liste);

// Confidence bounds of the function values between the estimate limits (upper, lower) into
// `KonfidenzRecord`, from the lower to the upper limit; false when their computation failed,
// and then the failure status is taken back.
bool ModellVertrauensgrenzen(Extended oben, Extended unten);
