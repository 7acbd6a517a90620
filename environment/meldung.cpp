#include "meldung.h"

#include "dienstoptionen.h"
#include "nachrichten.h"

#include <iterator>

bool Ruhemodus = false;
bool FensterRuhemodus = false;

namespace E = MeldungsErgebnis;

// Without a user the first button answers, as if Enter were pressed on the box.
Port<Word(const TMeldungsBox&)>
    MeldungsFenster("MeldungsFenster", PortBedarf::Programm, [](const TMeldungsBox& box) {
        return box.knoepfe.isEmpty() ? E::Ok : box.knoepfe.first();
    });

bool MeldungUeberspringbar(Byte art) {
    return art == 0 || art == 1 || art == 6;
}

TMeldungsBox MeldungsBoxFuerArt(const QString& text, Byte art) {
    using T = MeldungsTyp;
    struct Zeile {
        T typ;
        QList<Word> knoepfe;
        Word standard;
    };
    static const Zeile kArten[] = {
        {T::Information, {E::Ok}, E::Ok},
        {T::Fehler, {E::Ok}, E::Ok},
        {T::Bestaetigung, {E::Ja, E::Nein}, E::Ja},
        {T::Bestaetigung, {E::Abbruch, E::Wiederholen, E::Ignorieren}, E::Abbruch},
        {T::Bestaetigung, {E::Ja, E::Nein, E::Abbrechen}, E::Ja},
        {T::Bestaetigung, {E::Ok, E::Abbrechen}, E::Ok},
        {T::Warnung, {E::Ok}, E::Ok},
    };
    // Any other kind: an information box with OK and no default button.
    static const Zeile kSonst{T::Information, {E::Ok}, 0};
    const Zeile& z = art < std::size(kArten) ? kArten[art] : kSonst;
    return TMeldungsBox{text, art, z.typ, z.knoepfe, z.standard, false};
}

namespace {

// The answer an empty question gets: the refusing button, never Yes or OK.
Word LeereFrageAntwort(Byte art) {
    switch (art) {
    case 2:
        return E::Nein;
    case 3:
        return E::Abbruch;
    case 4:
    case 5:
        return E::Abbrechen;
    default:
        return E::Ja;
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

Word Meldung(const QString& text, Byte art) {
    return MeldungZeigen(true, text, art);
}

Word MeldungImmer(const QString& text, Byte art) {
    return MeldungZeigen(false, text, art);
}

bool FrageJaNein(const QString& text) {
    if (text.isEmpty()) return false;
    QString frage = text;
    frage.replace(QChar(3), QChar(10));
    return Meldung(frage, 2) == E::Ja;
}

void HinweisMeldung(const QString&) {}
