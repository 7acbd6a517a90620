/*
 * Fills the list of analysis methods and refreshes the two chart entries of the output list.
 */
#include "ausgabelisten.h"

#include "erneuerungstitel.h"
#include "ergebnistexte.h"

bool MethodeBrauchtStichprobe(int methode) {
    return methode == 0 || methode == 1 || methode == 2 || methode == 4;
}

void AnalyseartenEintragen(QStringList& eintraege, Integer anzahl) {
    eintraege.clear();
    for (Integer i = 0; i < anzahl; ++i) {
        // Methods count from 0, captions from 1: i = 4 asks for caption 5 and gets the mark.
        QString text = AnalyseMethodeText(i + 1, false);
        if (MethodeBrauchtStichprobe(i)) text += QStringLiteral(" * ");
        eintraege.append(text);
    }
}

void AusgabelisteFuellen(QStringList& eintraege) {
    if (eintraege.size() > 7) ErneuerungsGrafikTitel(1, eintraege[7]);
    if (eintraege.size() > 9) ErneuerungsGrafikTitel(2, eintraege[9]);
}
