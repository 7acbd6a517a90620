#pragma once
// The chart state that every chart-series builder shares (current kind letter, percent mode,
// the confidence and empirical switches, density factor, upper-limit factor, running minimum
// and maximum of the series values), the small routines that make captions, legends, limits
// and marks, the class walk over the drawing grid, and the ports of the dialogs the builders
// open. The remembered drawing limits are `GemerkteZeichenGrenzen` of the statistics core.

#include "basistypen.h"
#include "port.h"
#include "stichzugriff.h"

#include <QString>
#include <array>

// Kind letter of the current chart; 27 means the selection was cancelled.
extern char16_t AktuelleKurvenart;
// F, R and their bounds are shown in percent.
extern bool ProzentDarstellung;
// Draw the confidence functions ('J' or 'N').
extern char16_t KonfidenzAnzeige;
// Draw the empirical values of the sample ('J' or 'N').
extern char16_t EmpWerteAnzeige;
// Drawing limits used by the last chart.
extern Extended LetzteUGrZeich, LetzteOGrZeich;
// Factor dividing the empirical density values; 0 when none was computed.
extern Extended DichteSkalierung;
// Factor of the remembered upper limit in the output-limit dialogs (1, or 0.98).
extern Extended ObergrenzenFaktor;
// Smallest and largest series value since `NipaGrenzenZuruecksetzen`.
extern Extended NipaMinimum, NipaMaximum;
// Abscissa handed to, and value returned by, the chart function values.
extern Extended GrafikPunktwert;
// Scratch captions 1..3 (index 0 unused): sample header, its second line, type name.
extern std::array<QString, 4> GrafikTexte;

// Analysis settings the chart builders read (set by the analysis start): an extra title line
// and the target failure rate.
extern bool GrafikZusatztextAn;
extern QString GrafikZusatztext;
extern bool SollAusfallrateAn;
extern Extended SollAusfallrate;

// The drawing-limits dialog: list 0 offers V, D, A, Z, list 1 the empirical kinds; with
// `nurGrenzen` only the limits (OK gives 'V'). Returns the kind letter or 27. Headless: 27.
extern Port<char16_t(Integer liste, bool nurGrenzen)> GrafikVorgabeDialogAusfuehren;
// The output-limit dialog (scale factor of the upper limit); true when confirmed and the
// drawing limits were taken. Headless: false.
extern Port<bool(Extended faktor)> AusgabegrenzenDialogDienst;
// The output-limit dialog in months; true when confirmed. Headless: false.
extern Port<bool(Extended faktor)> AusgabegrenzenMonateDienst;
// A question with two answers (caption, code) and a preselected code; the chosen code or 27.
// Headless: the preselected code.
extern Port<char16_t(const QString& frage, const QString& antwort1, char16_t code1,
                     const QString& antwort2, char16_t code2, char16_t vorwahl)>
    GrafikAuswahlFrage;

// Start values: both switches 'J' and the histogram classes 50.
void GrafikZustandInitialisieren();
// Every state above and every port back to its start (tests).
void GrafikZustandZuruecksetzen();

// Sets the kind for a parametric chart (V, D, A, Z directly, else through the dialog); false
// when cancelled.
bool GrafikArtWaehlen(char16_t kurvenart);
// Confidence switch 'J' for estimated parameters, "KonFiAnz", `erlaubt` and a sample; the
// empirical switch 'J' for "EmpWeAnz" and a sample.
void KonfidenzSchalterSetzen(bool erlaubt);
// Drawing limits from the sample when the presets or the remembered limits form no range;
// the result is remembered.
void ZeichengrenzenAnpassen();
// Header texts 1 and 2 from the sample header of the charts.
void StichprobenKopftexteBilden();
// Function caption of a parametric kind letter; empty for others.
QString FunktionsBezeichnung(char16_t kurvenart);
// Legend of the model series (element 0) by `AktuelleKurvenart`.
void FunktionsLegendeSetzen();
// YMax 100 (percent) or 1 for V and Z, else 0.
void YAchsenMaximumSetzen();
// 0.98 for failure-rate charts of series types, else 1.
void ObergrenzenFaktorSetzen();
// The vertical assessment-limit line when that limit lies below the upper drawing limit.
void BewertungsgrenzeSetzen(bool mitStichprobe);
// Appends the extra title line of the analysis settings.
void GrafikTitelZusatz();
// True for types 1..21 and 37..40 outside the empirical-only model.
bool KonfidenzBerechenbar();
// Confidence bound (1 lower, 2 upper) of the model function of kind `art` at x; side 1
// computes the bounds, side 2 reads the same computation.
Extended KonfidenzFunktionswert(Integer seite, char16_t art, Extended x);
// `NipaMinimum` and `NipaMaximum` undefined.
void NipaGrenzenZuruecksetzen();
// Value of series type `reihe` + 36 at x of the current kind, percent applied, tracked.
Extended NipaFunktionswert(Integer reihe, Extended x);
// Density factor 1 when the empirical density has its own axis.
void DichteFaktorVorgabe();
// The chart function value of kind `art` at x; undefined when it is not finite.
Extended GrafikFunktionswert(char16_t art, Extended x);
// The drawing step (upper - lower drawing limit) / ("ZeiKlaZaNeu" + 1).
Extended GrafikSchritt();
// Line chart settings: type 6, style 24588, statistics `nstats`, ten X ticks and labels, the
// Y axis automatic.
void LinienGrafikEinstellen(Integer nstats);
// `XMin`, `XMax` and the last drawing limits from the current drawing limits.
void ZeichengrenzenUebertragen();
// "(Fakt.emp.Werte: <factor>)" and eight blanks.
QString DichteFaktorText(Extended faktor);

// The classes of the sample along a drawing grid of width w: point x stands for the class
// (x - w, x], the first point also for everything below it. Each step gives the empirical
// distribution and its bounds at x, the mass of the class, its failure rate (undefined once
// the distribution reaches 0.99) and the failures, right- and left-censored values in it.
// Steps go upwards along the grid.
class TKlassenLauf {
public:
    explicit TKlassenLauf(Extended w);
    // The class of point i at x.
    const THistogrammKlasse& Schritt(Integer i, Extended x);

private:
    Extended w_;
    std::array<Integer, 3> index_{1, 1, 1};
    THistogrammKlasse k_;
    // The walks at x and at x - w, each going on from the previous step.
    THistogrammLauf obenLauf_, untenLauf_;
};
