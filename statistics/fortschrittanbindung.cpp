/*
 * Connects the calculation core to the environment by filling one TRechenAnbindung and moving it
 * into the global RechenAnbindung.
 */
#include "fortschrittanbindung.h"

#include "rechenanbindung.h"
#include "rechenstatus.h"

static_assert(StatusNutzerAbbruch == NutzerAbbruchCode, "one user-abort code on both sides");

void FortschrittAnbindungHerstellen() {
    TRechenAnbindung a;
    // These are addresses, not copies, so both sides work on the same variables.
    a.status = &RechenStatus;
    a.abbruchAnforderung = &AbbruchAnforderung;
    a.schrittZaehler = &SchrittZaehler;
    a.schrittText = &SchrittText;
    a.abbruchAbfragen = AbbruchAbfragen;
    // The link's callback passes no text, so an empty one is supplied.
    a.schrittMelden = [] { return SchrittMelden(QString()); };
    a.fortschrittMelden = FortschrittMelden;
    a.rueckrufInstallieren = [](TRechenAnbindung::Rueckruf r) {
        FortschrittRueckruf.installieren(std::move(r));
    };
    RechenAnbindung = std::move(a);
}

void FortschrittAnbindungLoesen() { RechenAnbindungZuruecksetzen(); }
