/*
 * Picks the title of a renewal graphic from the global method and process kind, which must be set
 * before the call. The German texts serve as keys for the string table, so changing one here also
 * changes the lookup.
 */
#include "erneuerungstitel.h"

#include "stringtabelle.h"

Integer ErneuerungsMethode = 1;
Integer ProzessArt = 0;
Integer VersuchsplanNr = 0;
Integer StichprobenAusgabe = 0;
bool ErneuerungLaeuft = false;

void ErneuerungsGrafikTitel(Integer art, QString& titel) {
    // Tested before `art`, so this combination gives the same title for every graphic number.
    if (ErneuerungsMethode == 6 && ProzessArt == 2) {
        titel = StringTabellenText("Aufgabenverfügbarkeit");
        return;
    }
    if (art != 1 && art != 2) return;
    const bool erste = art == 1;
    // Outside method 6 the process kind plays no part.
    if (ErneuerungsMethode != 6) {
        titel = erste ? StringTabellenText("Grafik Verteilung F(t)")
                      : StringTabellenText("Grafik Dichte f(t)");
        return;
    }
    switch (ProzessArt) {
    case 0:
        titel = erste ? StringTabellenText("Grafik Ern.-Fkt. H(t)")
                      : StringTabellenText("Grafik Ern.-Dichte h(t)");
        break;
    case 1:
        titel = erste ? StringTabellenText("Momentanverfügbarkeit")
                      : StringTabellenText("Intervallverfügbarkeit");
        break;
    case 3:
        titel = erste ? StringTabellenText("Vorwärtsrek.") : StringTabellenText("Rückwärtsrek.");
        break;
    case 5:
        // Graphic 2 has no title for this process kind and keeps the one passed in.
        if (erste) titel = StringTabellenText("Mittl.Restnutzungsd.");
        break;
    default:
        break;
    }
}

bool ErneuerungMitStichprobe() {
    return ErneuerungLaeuft && ErneuerungsMethode == 2;
}

// `ErneuerungLaeuft` is left alone, so a reset does not end a running evaluation's mark.
void ErneuerungsEinstellungenZuruecksetzen() {
    ErneuerungsMethode = 1;
    ProzessArt = 0;
    VersuchsplanNr = 0;
    StichprobenAusgabe = 0;
}
