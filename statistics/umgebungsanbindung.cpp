/*
 * Fills one connection record with pointers to the calculation's state and with its step routines,
 * moves it into the global RechenAnbindung, and then installs three separate hooks. Since the
 * state is passed by address, both sides read and write the same variables; the release function
 * resets the record and these three hooks.
 */
#include "umgebungsanbindung.h"

#include "formatkopie.h"
#include "meldung.h"
#include "nachrichten.h"
#include "protokoll.h"
#include "rechenanbindung.h"
#include "rechenstatus.h"

// The status is shared through a pointer without translation, so differing abort codes must stop
// the build.
static_assert(StatusNutzerAbbruch == NutzerAbbruchCode, "one user-abort code on both sides");

void UmgebungAnbinden() {
    TRechenAnbindung a;
    a.status = &RechenStatus;
    a.abbruchAnforderung = &AbbruchAnforderung;
    a.schrittZaehler = &SchrittZaehler;
    a.schrittText = &SchrittText;
    a.abbruchAbfragen = AbbruchAbfragen;
    // The hook carries no text, so a null string is passed on.
    a.schrittMelden = [] { return SchrittMelden(QString()); };
    a.fortschrittMelden = FortschrittMelden;
    a.rueckrufInstallieren = [](TRechenAnbindung::Rueckruf r) {
        FortschrittRueckruf.installieren(std::move(r));
    };
    RechenAnbindung = std::move(a);
    // The hourglass and the abort question of the core are the environment's own.
    SanduhrSetzen.installieren([](bool an) { an ? SanduhrAn() : SanduhrAus(); });
    AbbruchFrage.installieren(FrageJaNein);
    LaenderEinstellungenListe.installieren([] {
        QStringList zeilen;
        LaenderEinstellungenProtokollieren(zeilen);
        return zeilen;
    });
}

void UmgebungLoesen() {
    RechenAnbindungZuruecksetzen();
    SanduhrSetzen.zuruecksetzen();
    AbbruchFrage.zuruecksetzen();
    LaenderEinstellungenListe.zuruecksetzen();
}
