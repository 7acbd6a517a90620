/*
 * Converts option values between their stored form and their controls, replacing values a control
 * cannot show by a default, and checks the usage presets. The functions keep no state.
 */
#include "optionsregeln.h"

#include "stringtabelle.h"

#include <algorithm>
#include <cmath>

int ZeichenpunkteAnzeige(Integer gespeichert) { return gespeichert + 1; }

Integer ZeichenpunkteSpeichern(int angezeigt) { return angezeigt - 1; }

double KonfidenzniveauAnzeige(Extended gespeichert) {
    const double x = static_cast<double>(gespeichert);
    return std::isfinite(x) && x >= 0 && x <= 1 ? x : 0.9;
}

Integer MindestensHundert(Integer wert) { return std::max<Integer>(wert, 100); }

// Not a lossless pair with the function below: a stored 4 shows as item 3 and is saved back as 9.
int SchaetzverfahrenIndex(Integer verfahren) {
    return verfahren >= 0 && verfahren <= 2 ? verfahren : 3;
}

Integer SchaetzverfahrenAusIndex(int index) { return index >= 0 && index <= 2 ? index : 9; }

int ThemaIndex(Integer gespeichert, int anzahl) {
    // A stored theme beyond the list falls back to item 0.
    const int i = gespeichert + 1;
    return i >= 0 && i < anzahl ? i : 0;
}

bool BetriebsstundenGueltig(double stunden) { return stunden > 0 && stunden <= 24; }

bool NutzungstageGueltig(double tage) { return tage > 0 && tage <= 366; }

// Both checks run, so two bad values give two messages.
QStringList NutzungsvorgabenPruefen(double stundenProTag, double tageProJahr) {
    QStringList fehler;
    if (!BetriebsstundenGueltig(stundenProTag))
        fehler << StringTabellenText("Ungültige Vorgabe für Betriebsstunden pro Tag !");
    if (!NutzungstageGueltig(tageProJahr))
        fehler << StringTabellenText("Ungültige Vorgabe für Nutzungstage pro Jahr !");
    return fehler;
}
