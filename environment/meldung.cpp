#include "meldung.h"

#include "dienstoptionen.h"
#include "nachrichten.h"

bool Ruhemodus = false;
bool FensterRuhemodus = false;

namespace E = MeldungsErgebnis;

// Without a user the first button answers, as if Enter were pressed on the box.
Port<Word(const TMeldungsBox&)> MeldungsFenster([](const TMeldungsBox& box) {
    return box.knoepfe.isEmpty() ? E::Ok : box.knoepfe.first();
});

bool MeldungUeberspringbar(Byte art) { return art == 0 || art == 1 || art == 6; }

TMeldungsBox MeldungsBoxFuerArt(const QString& text, Byte art) {
    TMeldungsBox box;
    box.text = text;
    box.art = art;
    switch (art) {
    case 0: box.typ = MeldungsTyp::Information; box.knoepfe = {E::Ok}; box.standard = E::Ok; break;
    case 1: box.typ = MeldungsTyp::Fehler; box.knoepfe = {E::Ok}; box.standard = E::Ok; break;
    case 2:
        box.typ = MeldungsTyp::Bestaetigung;
        box.knoepfe = {E::Ja, E::Nein};
        box.standard = E::Ja;
        break;
    case 3:
        box.typ = MeldungsTyp::Bestaetigung;
        box.knoepfe = {E::Abbruch, E::Wiederholen, E::Ignorieren};
        box.standard = E::Abbruch;
        break;
    case 4:
        box.typ = MeldungsTyp::Bestaetigung;
        box.knoepfe = {E::Ja, E::Nein, E::Abbrechen};
        box.standard = E::Ja;
        break;
    case 5:
        box.typ = MeldungsTyp::Bestaetigung;
        box.knoepfe = {E::Ok, E::Abbrechen};
        box.standard = E::Ok;
        break;
    case 6: box.typ = MeldungsTyp::Warnung; box.knoepfe = {E::Ok}; box.standard = E::Ok; break;
    default: box.typ = MeldungsTyp::Information; box.knoepfe = {E::Ok}; box.standard = 0; break;
    }
    return box;
}

namespace {

// The answer an empty question gets: the refusing button, never Yes or OK.
Word LeereFrageAntwort(Byte art) {
    switch (art) {
    case 2: return E::Nein;
    case 3: return E::Abbruch;
    case 4:
    case 5: return E::Abbrechen;
    default: return E::Ja;
    }
}

} // namespace

Word MeldungZeigen(bool ueberspringbar, const QString& text, Byte art) {
    if (text.isEmpty()) return LeereFrageAntwort(art);
    if (ueberspringbar && (Ruhemodus || !DienstOptionen.dopAnzeige) && MeldungUeberspringbar(art))
        return E::Ja;
    // An hourglass left by a running calculation must not stay over the box.
    CursorSetzen(0);
    TMeldungsBox box = MeldungsBoxFuerArt(text, art);
    if (HauptfensterVorhanden()) {
        box.aufHauptfenster = true;
        HauptformNachricht(Nachricht::MeldungOeffnet);
    } else {
        box.standard = 0;
    }
    return MeldungsFenster(box);
}

Word Meldung(const QString& text, Byte art) { return MeldungZeigen(true, text, art); }

Word MeldungImmer(const QString& text, Byte art) { return MeldungZeigen(false, text, art); }

bool FrageJaNein(const QString& text) {
    if (text.isEmpty()) return false;
    QString frage = text;
    frage.replace(QChar(3), QChar(10));
    return Meldung(frage, 2) == E::Ja;
}

void HinweisMeldung(const QString&) {}
