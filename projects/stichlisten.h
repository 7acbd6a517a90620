#pragma once
// The rules of the sample list frame: the texts of its check list and selection check, the
// nodes of its tree of samples and analyses, and the removal of samples from the project's
// sample list (`Stichprobenliste`).

#include "basistypen.h"
#include "strukturbaum.h"

#include <QString>
#include <vector>

// Check-list entry of sample `index` (from 0): (index + 1) + " = " + the short source name.
QString StichListenEintragText(Integer index, const QString& kurzname);
// "Auswahlanzahl:  " + the number of marked samples.
QString AuswahlAnzahlText(Integer anzahl);
// The check before analyses with several samples: empty when `markiert` of `listenAnzahl`
// samples fit; else "Keine Stichprobenliste vorhanden !" (empty list), "Keine Stichproben aus
// Stichprobenliste ausgewählt" (none marked), or the last failing of the checks minimum,
// maximum and preset count (each only when above 0).
QString AnzahlWahlText(Integer listenAnzahl, Integer markiert, Integer minimum, Integer vorgabe,
                       Integer maximum);

// Images of the tree nodes.
namespace StichBaumBild {
inline constexpr int Stichprobenliste = 10;
inline constexpr int Stichprobe = 12;
inline constexpr int Analyse = 5;
inline constexpr int Analyseliste = 1;
} // namespace StichBaumBild

// One node of the sample tree, in the order the tree adds them.
struct TStichBaumKnoten {
    int eltern = -1;  // position of the parent in the node list, -1 for a root
    QString text;
    int ebene = 1;    // `TreeEbene`
    int intWert = -1; // index in the sample list or the calculation list, -1 for a root
    QString stringWert;
    QString stringWert1;
    int bild = 0;
};

// The tree of the sample list: the root "Stichprobenliste" with one node per sample (short
// name; "Stichprobe: " + source name), and with `analysen` and a calculation list the root
// "Analyseliste", each shown calculation under its sample and every shown calculation under
// "Analyseliste".
std::vector<TStichBaumKnoten> StichBaumKnoten(bool analysen, const TBerechnungsliste* liste);

// True when a shown calculation of the list belongs to sample `stichprobe`.
bool AnalyseZuStichprobe(const TBerechnungsliste& liste, Integer stichprobe);

// Removes every sample (`alle`) or the current one (`AktStichNummer`) from the sample list:
// later samples move one place down and keep their index as their number. The current index
// becomes -1, message 1050 (all) or 1069 (one) goes to all windows, and the data matrix is
// emptied. Nothing with an empty list; with no valid current sample nothing is removed
// either, and the messages still go out.
void StichprobenEntfernen(bool alle);
