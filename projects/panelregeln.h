#pragma once
// Rules of the project panel without widgets: which output entries each analysis method
// disables, the chart titles of entries 7 and 9, methods that need a sample, their help
// contexts, the stored test plan and the taking of the drawing limits.

#include "basistypen.h"

#include <QString>
#include <vector>

// Output entries (0..14) that method 0..8 disables. `ivertVorgabe` is the model-selection
// record's distribution (method 1 disables entry 0 when it is positive), `nipaGewaehlt` the
// model choice "Beste nichtparametrische Verteilung" (method 1 then disables 13 and 14).
std::vector<int> AusgabeSperrliste(int methode, int prozessart, Integer ivertVorgabe,
                                   bool nipaGewaehlt);
// Texts of output entries 7 and 9 for the method and process kind.
void AusgabeGrafikTitel(int methode, int prozessart, QString& titel7, QString& titel9);
// Methods 0, 1, 2 and 4 work on the current sample.
bool MethodeBrauchtStichprobe(int methode);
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
