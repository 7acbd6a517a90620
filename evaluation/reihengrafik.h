#pragma once
// The series records of the distribution-graphics frame (one distribution with parameters and
// bounds, its distribution-free estimate, a renewal question, kind letter, axis and caption),
// the routines that load one record into the analysis, and the chart of all records of a frame.

#include "basistypen.h"
#include "nipaverteilung.h"
#include "port.h"

#include <QString>
#include <span>

// Most series records a frame keeps.
inline constexpr Integer ReihenHoechstzahl = 100;

// One chart series of the distribution graphics.
struct VEPARA {
    QString KNam;                     // name of the series (sample or model)
    QString KQuelle;                  // source caption of sample comparisons
    QString KTitel;                   // title caption of distribution comparisons
    Extended VE_Stauchfaktor = 1;     // time-axis compression factor; 1 none
    Extended VEP1 = 0, VEP2 = 0, VEP3 = 0;                  // parameters P1, P2, P3
    Extended UPar1 = 0, OPar1 = 0, UPar2 = 0, OPar2 = 0;    // bounds of P1 and P2
    Extended VEEW = 0;                // mean of the distribution (mark "EW")
    Integer VEIVERT = 0;              // distribution type; 0 or less: no series
    Extended kmprojahr = 0;           // lifetime per year (months mode)
    Extended VEUgrNop = 0, VEOgrNop = 0; // limits of the distribution-free estimate
    TNop VEUNop{}, VEONop{};          // lower and upper limit per series type 1..4
    Integer VEIVertNop = 0;           // distribution-free series type 1..4
    TReihenKoffNV VEVerKoffNeu{};     // distribution-function coefficients of the estimate
    TReihenKoffND VEReiKoffNeu{};     // density coefficients of the estimate
    TReiLang VEReiLang{};             // series lengths 1..4
    Integer VEVerSch = 0;             // estimate variant
    Extended VEMinuzeit = 0;          // mean useful life T of a renewal question
    Extended VERepdauer = 0;          // repair duration E(Y) of a renewal question
    char16_t VGrafTyp = u'V';         // function kind letter of the series
    bool VRechteAchse = false;        // drawn against the right Y axis
    Integer VerFrageSch = 0;          // renewal question; below 1 a plain distribution
    QString VYtitel;                  // Y caption of the series
    bool VWeiBayesAnalyse = false;    // Weibull-Bayes estimate
    Extended VEST = 0;                // standard deviation of the distribution
    Extended VEQ1 = 0, VEQ2 = 0, VEQ3 = 0; // quantiles at the options QW1, QW2, QW3 per cent
    Extended VEVAR = 0;               // coefficient of variation
    Extended VEMOD = 0;               // mode
    Extended VESI = 0;                // significance reached by the fit test
    Extended VEUGR = 0, VEOGR = 0;    // limits of the sample the model was fitted to
    QString VEBEMERKUNG;              // remark shown under the name in comparison tables
};

// Loads record i (from 1) into the presets: type, parameters (P3 0 when undefined), bounds,
// renewal question and the Weibull-Bayes switch.
void VerteilungsparameterUebernehmen(Integer i, std::span<const VEPARA> reihen);
// Loads the distribution-free estimate of record i (from 1) into the series results.
void NipaReihenUebernehmen(Integer i, std::span<const VEPARA> reihen);
// With `artAusReihe` the kind becomes the record's letter; percent mode follows the kind.
void ReihenGrafikArtSetzen(Integer i, std::span<const VEPARA> reihen, bool artAusReihe);
// Axis caption of record i: the function caption (with " [%] ") or its renewal caption.
QString ReihenFunktionsName(Integer i, std::span<const VEPARA> reihen);
// Appends `text` to `liste` with "|" unless the list already holds it.
void TextEindeutigAnhaengen(QString& liste, const QString& text);
// Chart of the first `anzahl` records of kind `kurvenart` (series after series): with
// `mitKennwerten` the quantile and mean marks of every series, with `zweiteAchse` each record's
// kind and axis, with `ppm` renewal functions per million. The drawing limits are the chart's
// for every series. True when the record holds the chart.
bool VerteilungsGrafikDatenInput(bool mitKennwerten, bool zweiteAchse, bool ppm,
                                 std::span<const VEPARA> reihen, char16_t kurvenart,
                                 Integer anzahl);
