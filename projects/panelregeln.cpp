/*
 * Supplies the project panel with the entries to disable, help contexts and list indexes, and
 * takes over the drawing limits. The limits are the one part with side effects: they go into the
 * global presets and both remembered limit pairs.
 */
#include "panelregeln.h"

#include "analyseobjekte.h"
#include "ergebnistexte.h"
#include "undefiniert.h"
#include "zahlentext.h"
#include "zahlformat.h"


std::vector<int> AusgabeSperrliste(int methode, int prozessart, Integer ivertVorgabe,
                                   bool nipaGewaehlt) {
    switch (methode) {
    case 0:
    case 3:
    case 5: return {0, 12, 13, 14};
    case 1: {
        std::vector<int> l;
        if (ivertVorgabe > 0) l.push_back(0);
        if (nipaGewaehlt) l.insert(l.end(), {13, 14});
        return l;
    }
    case 2: return {0, 12};
    case 4:
    case 7: return {0, 1, 2, 4, 5, 6, 12, 13, 14};
    case 6: {
        std::vector<int> l;
        // Entry 9 stays open unless the process kind has no second chart (2 and 5).
        const bool ohneNeun = prozessart == 2 || prozessart == 5;
        // Entries 2 and 7 stay open for each process kind; kinds 2 and 5 leave just these two, the
        // others 9 as well.
        for (int i = 0; i < 15; ++i)
            if (i != 2 && i != 7 && (ohneNeun || i != 9)) l.push_back(i);
        return l;
    }
    case 8: {
        std::vector<int> l(15);
        for (int i = 0; i < 15; ++i) l[static_cast<size_t>(i)] = i;
        return l;
    }
    default: return {};
    }
}

int MethodenHilfeKontext(int methode) {
    // Indexed by method, so the table and the bound 9 below must change together.
    static constexpr int kontexte[] = {21, 22, 7, 24, 25, 26, 27, 28, 33};
    return methode >= 0 && methode < 9 ? kontexte[methode] : 0;
}

int VersuchsplanIndexLaden(Integer gespeichert, int anzahl) {
    return gespeichert >= 1 && gespeichert <= anzahl ? gespeichert - 1 : 0;
}

bool ZeichenGrenzenAusTexten(QString& unten, QString& oben, bool stichprobeGeladen,
                             Extended& minKla, Extended& maxKla) {
    if (unten.trimmed().isEmpty()) unten = QStringLiteral("0");
    if (oben.trimmed().isEmpty()) oben = QStringLiteral("1000");
    TAnalyseVorgabe& av = *AnalyseVorgabe;
    // The presets replace whatever was typed, and the texts are read back below, so the edit
    // fields and the stored limits agree.
    if (av.fIVert == 19 && !stichprobeGeladen) {
        unten = GleitTextAllgemein(av.fUGrZeich);
        oben = GleitTextAllgemein(av.fOGrZeich);
    }
    const Extended u = TextInZahl(unten), o = TextInZahl(oben);
    GemerkteZeichenGrenzen = {u, o};
    GrafikZeichenGrenzen = {u, o};
    av.fUGrZeich = u;
    av.fOGrZeich = o;
    // Takes no arguments, so it has to follow the assignments of the new limits above.
    ZeichenSchrittweiteSetzen();
    minKla = u;
    maxKla = o;
    // By now the limits are stored even when the result is false; the caller has to check it
    // before using them.
    return !WertUndefiniert(u) && !WertUndefiniert(o) && o > u;
}
