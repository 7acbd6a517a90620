#include "listmatrix.h"

#include "randpruefung.h"
#include "runden.h"
#include "undefiniert.h"

#include <cmath>

bool ListeAnlegen(ListMatrix& liste, bool freeFirst, Integer n, std::source_location ort) {
    if (freeFirst) ListeFreigeben(liste);
    if (!RandPruefen(n <= ListeMaxIndex, "Listenlaenge zu gross", ort)) return false;
    const Integer laenge = n + 1 < 1 ? 1 : n + 1;
    liste.resize(static_cast<size_t>(laenge));
    return true;
}

void ListeFreigeben(ListMatrix& liste) {
    liste.clear();
    liste.shrink_to_fit();
}

Extended ListeWertLesen(const ListMatrix& liste, Integer i, std::source_location ort) {
    if (!RandPruefen(i >= 0 && static_cast<size_t>(i) < liste.size(), "Listenindex beim Lesen",
                     ort))
        return UndefiniertWert;
    return liste[static_cast<size_t>(i)].WeKlaExtended;
}

bool ListeWertSchreiben(ListMatrix& liste, Integer i, Extended wert, std::source_location ort) {
    return ListeTypWertSchreiben(liste, i, 3, wert, ort);
}

namespace {

// True when x rounds to a 64-bit integer; NaN, infinities and the undefined value do not.
bool GanzzahligDarstellbar(Extended x) {
    // -2^63 and 2^63 are exact in Extended; the rounded value must lie in [-2^63, 2^63).
    constexpr Extended grenze = 9223372036854775808.0L;
    if (!(x > -grenze - 1 && x < grenze)) return false;
    const Extended r = RundenGerade(x);
    return r >= -grenze && r < grenze;
}

} // namespace

bool ListeTypWertSchreiben(ListMatrix& liste, Integer i, Byte typ, Extended wert,
                           std::source_location ort) {
    if (!RandPruefen(i >= 0 && i <= ListeMaxIndex, "Listenindex beim Schreiben", ort))
        return false;
    // Only the integer tags convert, and only values a 64-bit integer holds; the tag's width
    // then keeps the low bits, as the stored lists always did.
    if (typ <= 2 && !RandPruefen(GanzzahligDarstellbar(wert), "Listenwert nicht ganzzahlig darstellbar", ort))
        return false;
    const Int64 gerundet = typ <= 2 ? static_cast<Int64>(RundenGerade(wert)) : 0;
    if (liste.size() < static_cast<size_t>(i) + 1) liste.resize(static_cast<size_t>(i) + 1);
    TWeClaRecord& e = liste[static_cast<size_t>(i)];
    e.FeldTyp = typ;
    switch (typ) {
    // Delphi's Round: half to even under the default rounding mode.
    case 0: e.WeKlaByte = static_cast<Byte>(gerundet & 0xFF); break;
    case 1: e.WeKlaInteger = static_cast<Integer>(gerundet); break;
    case 2: e.WeKlaLongInt = static_cast<Integer>(gerundet); break;
    case 3: e.WeKlaExtended = wert; break;
    default: break;
    }
    return true;
}

Extended Aufrunden(Extended x) { return std::ceil(x); }
