#pragma once
// The rules of the spare-parts tab "Ersatzteile" without widgets: the planning question
// (`ErsatzteilAnArt`, `ErsatzteilFrage`, `ErsatzteilModHi`), the reading and checking of the
// entries, the base planning run around the spare-parts kernel, the result row of the base
// table, the variant planning (`TErsatzteilRechnung::Variantenwert`), the P2 forecast and the
// points of the target-cost chart. The frame (ui/ersatzteilframe.h) gathers the texts of its
// controls, calls these routines and shows what they return.

#include "basistypen.h"
#include "port.h"

#include <QString>
#include <QStringList>
#include <array>
#include <functional>

// One run of the spare-parts kernel as the tab calls it: automatic distributions, planning
// kind ('E', 'Z', 'O', 'S'), question kind, E(Y) and T; 1 when the planning succeeded (the
// answer in `PlanungsVorgaben`, the integer count in `ErneuRech->fStuckInt`). Default: the
// kernel `ErsatzteilPlanung` with output limits and set-up mode 1; tests install a fake.
extern Port<Integer(bool automatisch, char16_t planungsArt, Integer frageArt, Extended repDauer,
                    Extended miNuZeit)>
    ErsatzteilKernLauf;

// The sought value: 4 for the model "Ersatzteilverbrauch" (2), else the item of "Planungsgröße".
int ErsatzteilAnArt(int modell, int planungsGroesse);

// One row of the question table.
struct TErsatzteilFrage {
    char16_t planungsArt = u'E'; // 'E', 'Z', 'O', 'S' ('L' after "Lamda aus N")
    Integer frageSch = 1;        // question kind handed to the kernel
    QString memoZeile;           // first line of the memo
};
// The row of `anArt` (0..4); for 4 the first memo line depends on "Lamda aus N".
TErsatzteilFrage ErsatzteilFrage(int anArt, bool lambdaAusN);

// The lifetime-entry case: 1 no T and no E(Y), 2 T > 0, 3 E(Y) > 0, 4 both.
Integer ErsatzteilModHi(Extended nuZei, Extended repZei);

// The texts of the base planning's entries and the chosen options.
struct TErsatzteilEingabe {
    int modell = 0;          // "Daten/Modell": 0 Weibull, 1 Freie Auswahl, 2 Ersatzteilverbrauch
    int planungsGroesse = 0; // "Planungsgröße": 0 parts, 1 period, 2 objects, 3 safety
    bool lambdaAusN = false; // "Lamda aus N" instead of "N aus lambda"
    QString lambda = QStringLiteral("0,0001");
    QString komponenten = QStringLiteral("1");
    QString stress = QStringLiteral("1");
    QString objekte = QStringLiteral("0");
    QString teile = QStringLiteral("0");
    QString zeit = QStringLiteral("0");
    QString sicherheit = QStringLiteral("0,9");
    QString kosten = QStringLiteral("1000");
    QString nutz = QStringLiteral("0"); // T
    QString ih = QStringLiteral("0");   // E(Y)
    QString objektBegriff = QStringLiteral("Objekte");
};

// The entries as numbers.
struct TErsatzteilWerte {
    Extended komponenten = 1, nuZei = 0, repZei = 0, stauch = 1;
    Extended teile = 0, periodeVon = 0, periodeBis = 0, objekte = 0, sicherheit = 0;
};

// Reads and checks the entries of a planning for `anArt`: one line "<caption> ungültig" per
// refused entry and " Planungszeitraum ungültig" for a period end not above its start (empty
// when all are valid). A text that is no number is refused. The sought entry is neither
// checked nor read; with `p2Prognose` the safety is 0.632.
QStringList ErsatzteilVorgabenLesen(const TErsatzteilEingabe& e, int anArt, bool p2Prognose,
                                    TErsatzteilWerte& w);

// The cost change of a variant in percent: (new - base) / base * 100 when both are above 0;
// 0 when both are 0, -100 when only the new cost is 0, +100 when only the base cost is 0.
Extended KostenAenderungProzent(Extended neu, Extended basis);

// What the result row of the base table is made of.
struct TErsatzteilZeilenDaten {
    int anArt = 0;
    // The entries parts, period, objects, safety, T, E(Y) and whether each is shown.
    std::array<QString, 6> eingaben;
    std::array<bool, 6> sichtbar{true, true, true, true, true, true};
    bool parameterSpalten = false;  // P1, P2, t0 of the current model in columns 6..8
    std::array<Extended, 3> par{};  // the parameters used
    QString planungsGroesse;       // caption of the chosen question
    QString ergText;
    bool mitKosten = false;        // planning kind 'E'
    Extended kostenwert = 0;
    QString datenbasis, bemerkung;
};
// The 14 cells of the row; `festeSpalte` the column showing the sought value (-1 for none).
QStringList ErsatzteilZeileBilden(const TErsatzteilZeilenDaten& d, int& festeSpalte);
// The 14 headers of the base table with the object term.
QStringList ErsatzteilKopfzeile(const QString& objektBegriff);
// The headers of the variant table (13) and of the P2 table (11).
QStringList VariantenKopfzeile();
QStringList P2PrognoseKopfzeile();

// The three slider parameters.
using TSchieberWerte = std::array<Extended, 3>;
// Converts the slider texts and stores them as a Weibull model (simulation presets, current
// parameters, type 2). A text that is no number gives false with "Ungültige Parametervorgaben";
// otherwise the parameter check with its message.
bool WeibullParameterUebernehmen(const QString& p1, const QString& p2, const QString& p3);

// The result of a base planning run.
struct TErsatzteilLauf {
    bool gerechnet = false;     // the kernel ran and succeeded
    QStringList fehler;         // refused entries (nothing computed)
    QString statusText;         // the status text of a failed kernel run
    QString ergText;            // the result text
    QString lambdaText;         // new "Lambda" text (exponential estimate), else empty
    QStringList memo;           // lines for the memo after its first line
    QString stressParameter;    // caption of the stressed parameters used (with stress)
};

// The planning state of the tab and its runs.
class TErsatzteilRechnung {
public:
    bool ErgDa = false;         // a base result exists
    bool ErsteRechnung = true;  // no successful planning yet
    bool NeueDaten = true;
    bool MitStress = false, MitIntervall = false;
    bool Auto = true;           // lifetime model without the set-up dialog
    Integer ModHi = 1, AnalyseType = 1, OFRS = 1;
    char16_t PlaArt = u'E';
    char16_t ErgMed = 66;
    Extended NuZei = 0, RepZei = 0, Stauchfaktor = 1;
    Extended NutzungsdauerVorgabe = 0; // T asked for in the last run
    QString ErgText;
    Extended Kostenwert = -1, Ersatzteilwert = -1; // of the last spare-part planning
    Extended KostenwertNeu = 0, ProzentKosten = 0; // of the last variant
    Integer KernLaeufe = 0;     // kernel runs so far (counts every call)

    // The base planning from the entries (sliders already read for the models 0 and 2): check,
    // the exponential estimate, stress, the kernel run and its texts. The cost per event is
    // `kosten`, the currency `waehrung`.
    TErsatzteilLauf Planungsrechnung(const TErsatzteilEingabe& e, bool p2Prognose,
                                     const QString& waehrung);

    // The check before a variant run: empty when it may run; else the message lines. Sets
    // T, E(Y), the planning inputs and the Weibull shape and location of the sliders.
    QStringList VarianteOK(const TErsatzteilEingabe& e, const TSchieberWerte& schieber);
    // One variant run at the slider P2 changed by `p2Zuwachs` percent (`prozent`) or at
    // `p2Zuwachs` itself; the cost per event of the variant is `kostenNeu`. Returns the cost
    // change in percent; `ErgDa` tells whether it ran.
    Extended Variantenwert(bool prozent, Extended p2Zuwachs, const TSchieberWerte& schieber,
                           Extended kostenNeu);

private:
    Integer Kern();
};

// The P2 forecast: doubling or halving from `start` until the demand crosses the target
// `ziel` (at most 15 runs), then bisection (at most 15 runs) until the demand is within 1 %.
// `bedarf` returns the demand at a P2 (undefined when it failed). False when no bracket was
// found; `p2` the forecast and `laeufe` the runs used.
bool P2PrognoseSuchen(Extended ziel, Extended start, const std::function<Extended(Extended)>& bedarf,
                      Extended& p2, Integer& laeufe);

// The P2 values of the target-cost chart: 101 points evenly from `unten` to `oben`.
std::array<Extended, 101> ZielkostenStellen(Extended unten, Extended oben);

// What the target-cost chart shows: 'Z' target costs, 'E' parts, 'K' cost change.
struct TZielkostenVorgabe {
    char16_t art = u'Z';
    Extended unten = 0, oben = 0;  // P2 range
    TSchieberWerte schieber{};
    Extended kostenNeu = 0;        // cost per event of the variant
    QString ldMerkmal, waehrung;
    QString kostenText;            // cost per event as entered
};
// Resets the chart record and writes title, axes and text lines.
void ZielkostenGrafikVorbereiten(const TErsatzteilRechnung& r, const TZielkostenVorgabe& v);
// Computes the points into the prepared record: one group "Zielkosten" with a point per P2
// (every 5th point updates the counter window and checks the user abort, which ends the loop)
// and the reference point "P2-Basis". Returns the points drawn.
Integer ZielkostenPunkteRechnen(TErsatzteilRechnung& r, const TZielkostenVorgabe& v);
// Both: fills the chart record: title, axes, text lines, one group "Zielkosten" with a point per P2
// (every 5th point updates the counter window and checks the user abort, which ends the loop)
// and the reference point "P2-Basis". Returns the points drawn.
Integer ZielkostenGrafikFuellen(TErsatzteilRechnung& r, const TZielkostenVorgabe& v);
