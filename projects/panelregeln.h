#pragma once
// Rules of the project panel without widgets: which output entries each analysis method
// disables, the methods' help contexts, the stored test plan and the taking of the drawing
// limits. (The method and output list texts are the analysis unit's: ausgabelisten.h.)

#include "basistypen.h"

#include <QString>
#include <vector>

// Output entries (0..14) that method 0..8 disables. `ivertVorgabe` is the model-selection
// record's distribution (method 1 disables entry 0 when it is positive), `nipaGewaehlt` the
// model choice "Beste nichtparametrische Verteilung" (method 1 then disables 13 and 14).
std::vector<int> AusgabeSperrliste(int methode, int prozessart, Integer ivertVorgabe,
                                   bool nipaGewaehlt);
// Help context of method 0..8 (0 outside).
int MethodenHilfeKontext(int methode);
// Index (0-based) of a stored test plan 1..anzahl; anything else loads as the first plan.
int VersuchsplanIndexLaden(Integer gespeichert, int anzahl);

// Takes the drawing limits from the two edit texts: empty texts become "0" and "1000"; with
// distribution 19 and no sample the texts become the presets' drawing limits; the values go
// into the remembered and the chart's drawing limits and the presets, the drawing step is
// recomputed, `minKla`/`maxKla` take them. True when upper > lower; a text that is no number
// gives the undefined value and invalid limits.
bool ZeichenGrenzenAusTexten(QString& unten, QString& oben, bool stichprobeGeladen,
                             Extended& minKla, Extended& maxKla);
