#include "rechenanbindung.h"

namespace {

// Stand-ins used while no calculation core is linked (environment alone, its tests).
Integer status = 0;
bool anforderung = false;
Integer zaehler = 0;
QString ersatzText;
TRechenAnbindung::Rueckruf rueckruf;

bool AbbruchAbfragenErsatz() {
    if (!anforderung) return false;
    // Without a user to ask, a standing request always ends the calculation.
    status = NutzerAbbruchCode;
    return true;
}

void FortschrittMeldenErsatz(const QString& t, Integer n) {
    if (rueckruf) rueckruf(t, n);
}

TRechenAnbindung ErsatzAnbindung() {
    TRechenAnbindung a;
    a.status = &status;
    a.abbruchAnforderung = &anforderung;
    a.schrittZaehler = &zaehler;
    a.schrittText = &ersatzText;
    a.abbruchAbfragen = AbbruchAbfragenErsatz;
    a.schrittMelden = [] {
        ++zaehler;
        const bool abbruch = AbbruchAbfragenErsatz();
        FortschrittMeldenErsatz(QString(), 1);
        return !abbruch;
    };
    a.fortschrittMelden = FortschrittMeldenErsatz;
    a.rueckrufInstallieren = [](TRechenAnbindung::Rueckruf r) { rueckruf = std::move(r); };
    return a;
}

} // namespace

// Only pointers and functions are set here: the stand-ins above are defined first.
TRechenAnbindung RechenAnbindung = ErsatzAnbindung();

void RechenAnbindungZuruecksetzen() {
    status = 0;
    anforderung = false;
    zaehler = 0;
    ersatzText.clear();
    rueckruf = nullptr;
    RechenAnbindung = ErsatzAnbindung();
}
