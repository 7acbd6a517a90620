#pragma once
// The rules of the distribution graphics tab without widgets: the distribution list and its
// numbers, the output kinds, the curve list of up to 21 curves with stress factors and axes,
// the check of the inputs, and the computation of one curve into the chart record.

#include "basistypen.h"
#include "reihengrafik.h"

#include <QString>
#include <QStringList>
#include <array>
#include <vector>

// Curves one chart holds; one more starts the list again.
inline constexpr int GrafikKurvenHoechstzahl = 21;

// The distribution number of list index 0..24 (1..21, then 27..30); 0 for other indexes.
Integer VerteilungAusListenIndex(int index);
// The list index of a distribution number, -1 when it is not listed.
int ListenIndexAusVerteilung(Integer verteilung);
// The 25 short names of the list.
QStringList VerteilungsListenNamen();
// The seven output kinds in their order.
QStringList GrafikAusgabeArten();
// The curve kind of output kind 0..6: 'V', 'D', 'A', 'Z', 'V' (ppm), 'F', 'D'.
char16_t GrafikAusgabeArt(int ausgabe);
// The renewal question of an output kind: -1 below 4, else 5.
Integer FrageschGrafik(int ausgabe);

// The curves of the chart: entries 1..`GrafReihen` of `VELISTE`.
struct TKurvenliste {
    std::array<VEPARA, ReihenHoechstzahl> VELISTE{};
    int GrafReihen = 0;
    void Reset();
};

// Whether a curve of kind `art` goes to the right axis: only with "2-Achsen"; density and
// failure rate always, the renewal function when there are at least two curves and one of
// them is a distribution.
bool ZweiteAchseNutzen(bool zweiAchsen, char16_t art, const TKurvenliste& liste);
// Every curve's axis by its kind; unless at least one curve stays on each side (and "2-Achsen"
// is on, and the output is no ppm rate), all on the left.
void AchsenZuordnen(TKurvenliste& liste, bool zweiAchsen, bool ppm);

// What the tab's edits hold for one curve.
struct TGrafikEingaben {
    Integer verteilung = 0;   // 0: none chosen
    QString p1, p2, p3;       // P3 is "UGr." for beta I
    bool p3Sichtbar = true;
    QString ogr;              // "OGr." of beta I
    QString unten, oben;      // drawing limits
    QString stress = QStringLiteral("1");
    QString nutzung, ih;      // T and E(Y) of renewal curves
    QString einheit;          // unit of the x axis
    int ausgabe = 0;          // output kind 0..6
    bool zweiAchsen = true;
    bool kennwerte = false;
};

// Takes the inputs into the analysis objects (type, parameters, limits; beta I's interval as
// estimate limits) and checks them: "Ungültige Ausgabegrenzen" and/or "Ungültige
// Verteilungsparameter" joined by "|"; empty when the inputs are valid.
QString GrafikEingabenUebernehmen(const TGrafikEingaben& e);

// Reads the stress factor; a text that is no number becomes "1" (factor 1). False when the
// factor is not above 0.
bool StressfaktorLesen(QString& text, Extended& faktor);

// What drawing one curve gives besides the chart record.
struct TKurvenErgebnis {
    bool gezeichnet = false;  // the chart record holds the curves
    QString fehler;           // message of a refusal ("" when none)
    QString eingabeFehler;    // the error panel's text
    QString stressZeile;      // the stress line (empty: hidden)
    QString modellTitel;      // the model caption of the curve
};

// Adds a curve from the inputs (`neueReihe`) or redraws the last one, then fills the chart
// record with all curves. The location mode, the WeiBayes switch and the drawing limits'
// percent option stay as they were.
TKurvenErgebnis GrafikKurveBerechnen(TKurvenliste& liste, const TGrafikEingaben& e, bool neueReihe,
                                     bool weiBayes);

// The empirical curve of the current sample over the drawing limits: "ZeiKlaZaNeu" + 2 points;
// kind 0 distribution, 1 density, 2 failure rate, 3 reliability (kinds 0 and 3 in percent with
// "Ve_in_pro"). False without a sample or limits.
bool EmpirischeKurve(int art, std::vector<double>& x, std::vector<double>& y);
