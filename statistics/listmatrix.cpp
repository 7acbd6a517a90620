#include "listmatrix.h"

#include <cmath>
#include <cstring>

bool ListeAnlegen(ListMatrix& liste, bool freeFirst, Integer n) {
    if (freeFirst) ListeFreigeben(liste);
    const Integer laenge = n + 1 < 1 ? 1 : n + 1;
    liste.resize(static_cast<size_t>(laenge));
    return true;
}

void ListeFreigeben(ListMatrix& liste) {
    liste.clear();
    liste.shrink_to_fit();
}

Extended ListeWertLesen(const ListMatrix& liste, Integer i) {
    return liste[static_cast<size_t>(i)].WeKlaExtended;
}

bool ListeWertSchreiben(ListMatrix& liste, Integer i, Extended wert) {
    return ListeTypWertSchreiben(liste, i, 3, wert);
}

bool ListeTypWertSchreiben(ListMatrix& liste, Integer i, Byte typ, Extended wert) {
    if (static_cast<Integer>(liste.size()) < i + 1) liste.resize(static_cast<size_t>(i + 1 < 1 ? 1 : i + 1));
    TWeClaRecord& e = liste[static_cast<size_t>(i)];
    e.FeldTyp = typ;
    // Delphi's Round: half to even under the default rounding mode.
    const auto gerundet = static_cast<Int64>(std::nearbyint(wert));
    switch (typ) {
    case 0: e.WeKlaByte = static_cast<Byte>(gerundet & 0xFF); break;
    case 1: e.WeKlaInteger = static_cast<Integer>(gerundet); break;
    case 2: e.WeKlaLongInt = static_cast<Integer>(gerundet); break;
    case 3: e.WeKlaExtended = wert; break;
    default: break;
    }
    return true;
}

Extended Aufrunden(Extended x) { return std::ceil(x); }
