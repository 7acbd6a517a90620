#pragma once
// The texts of the project panel's lists that belong to the analysis: the analysis methods
// (those that need the current sample marked " * ") and the two chart entries of the output
// list that follow the renewal method and process kind.

#include "basistypen.h"

#include <QStringList>

// Methods 0, 1, 2 and 4 (0-based) work on the current sample.
bool MethodeBrauchtStichprobe(int methode);
// Replaces `eintraege` by the captions of the analysis methods 1..`anzahl`; methods that need
// the current sample end in " * ".
void AnalyseartenEintragen(QStringList& eintraege, Integer anzahl);
// Entry 7 (when there are more than 7) takes the title of renewal chart 1, entry 9 (more than
// 9) that of chart 2, for the chart layer's current method and process kind; an entry without
// a title keeps its text.
void AusgabelisteFuellen(QStringList& eintraege);
