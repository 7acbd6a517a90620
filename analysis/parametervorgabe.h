#pragma once
// Models with given parameters: the input of the parameters of a preset or simulated model and
// of a sample's header, the evaluation of a preset model without a sample (its quantile table
// for the probability paper), and the empirical key figures of the current sample.

#include "basistypen.h"
#include "port.h"

#include <QString>
#include <QStringList>
#include <array>

// Presets of a simulated or preset model: distribution index (type - 1), sample size, P1..P3
// and the sample text file of the simulation.
struct TSimulationsVorgabe {
    Integer verteilung = 1;
    Integer umfang = 100;
    Extended p1 = 2, p2 = 250, p3 = 0;
    QString datei;
};
extern TSimulationsVorgabe SimulationsVorgabe;

// The current analysis has been evaluated.
extern bool AnalyseAusgewertet;
// The last error text an evaluation reported.
extern QString LetzterMeldungsText;

// One row of the quantile table of a preset model: the value, its bounds and the code of the
// quantile routine.
struct TQuantilZeile {
    Extended p = 0, wert = 0, unten = 0, oben = 0;
    char16_t code = u' ';
};
// The probabilities of the quantile table, in its order.
inline constexpr std::array<Extended, 10> VorgabeQuantile{0.1L, 0.2L, 0.3L, 0.4L, 0.5L,
                                                          0.6L, 0.7L, 0.8L, 0.9L, 0.9985L};
using TQuantilTabelle = std::array<TQuantilZeile, 10>;

// Row flags 1..7 of a multi-field input (element 0 unused).
using TFeldSchalter = std::array<bool, 8>;
// Multi-field number input: `werte` holds the texts of rows 1..n in and out; `texte` the two
// title lines and one label per row; `ganz`/`reell` mark number rows, `felder` the rows shown.
// True on OK. Headless: false (cancelled).
extern Port<bool(QStringList& werte, int anzahl, const QStringList& texte,
                 const TFeldSchalter& ganz, const TFeldSchalter& reell,
                 const TFeldSchalter& felder)>
    MehrfeldZahlenEingabe;
// Multi-field text input with the same layout. Headless: false (cancelled).
extern Port<bool(QStringList& werte, int anzahl, const QStringList& texte)> MehrfeldTextEingabe;

// " " and the parameters the current model uses ("P1=", " P2=", " P3=") with the WeiBayes or
// bias-correction note.
QString ParameterKurztext();
// Asks P1..P3 of the simulation presets for type `fIVert` and the lifetime characteristic;
// repeats on inadmissible parameters ("Unzulässige Parameter !"); true when confirmed.
bool ParametereingabeDialog(const QString& titelZusatz, const QString& titelZeile);
// Asks the parameters, the sample size and the lifetime characteristic of a simulation (only
// the shape in WeiBayes mode); true when confirmed.
bool SimulationsParameterDialog(const QString& kontext);
// Asks the header of the current sample and, with `mitGrenzen`, its limits; repeats on input
// errors while the user agrees; true when accepted.
bool StichprobenangabenDialog(bool mitGrenzen);
// Evaluates the preset model (`fIVert`, P1..P3) without a sample and fills `tabelle`; a failed
// computation, also one that raised, is reported and gives false.
bool ParameterVorgabeAuswerten(bool fragen, TQuantilTabelle& tabelle, bool mitGrenzen);
// Class counts 1..100 (index 0..99) of the current sample and the empirical key figures of
// `EmpirKennwerte` (5 median, 8 coefficient of variation, 9 range); status 9 and false without
// a sample.
bool EmpirischeKennwerteBerechnen(std::array<Integer, 100>& klassen);
// Mean of the current analysis: empirical in the empirical-only model, the series mean for
// types 37..40, else the parametric mean.
Extended ErwartungswertEmpirOderModell();
// The stored empirical coefficient of variation of the current sample.
Extended EmpirischerVariationskoeffizient();
// Every state above and both ports back to their start (tests).
void ParameterVorgabeZuruecksetzen();
