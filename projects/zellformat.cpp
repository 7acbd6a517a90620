/*
 * Turns the looks of selected cells into one set of choices and writes choices back to the cells.
 * `ZellformatLesen` keeps a field only while all looks agree, `ZellformatAenderungen` strips the
 * fields that did not change, and `ZellformatAnwenden` writes the fields that are set. An unset
 * optional means "differs" when reading and "keep" when writing, so the result of reading can pass
 * through all three steps.
 */
#include "zellformat.h"

#include <algorithm>

namespace {

// The fields of a look as a choice.
TZellformatWahl AlsWahl(const TExcelStil& s)
{
    TZellformatWahl w;
    w.zahlformat = s.zahlformat;
    w.horizontal = s.horizontal;
    w.vertikal = s.vertikal;
    w.umbrechen = s.umbrechen;
    w.einzug = s.einzug;
    // A look without its own font counts with the default font values, so it can be compared with
    // looks that have one.
    const TZellenSchrift f = s.schrift.value_or(TZellenSchrift{});
    w.schriftName = f.name;
    w.schriftGroesse = f.groesse;
    w.fett = f.fett;
    w.kursiv = f.kursiv;
    w.unterstrichen = f.unterstrichen;
    w.durchgestrichen = s.durchgestrichen;
    w.links = s.rahmenLinks;
    w.rechts = s.rahmenRechts;
    w.oben = s.rahmenOben;
    w.unten = s.rahmenUnten;
    w.fuellung = s.fuellung;
    w.muster = s.muster;
    return w;
}

// Calls `tun(feld of a, feld of b)` for every field of the choice, in the same order.
template <class F> void JedesFeld(TZellformatWahl& a, const TZellformatWahl& b, F tun)
{
    // A new field of `TZellformatWahl` must be added here too; otherwise differing cells would not
    // clear it, and unchanged values would not be stripped from it.
    tun(a.zahlformat, b.zahlformat);
    tun(a.horizontal, b.horizontal);
    tun(a.vertikal, b.vertikal);
    tun(a.umbrechen, b.umbrechen);
    tun(a.einzug, b.einzug);
    tun(a.schriftName, b.schriftName);
    tun(a.schriftGroesse, b.schriftGroesse);
    tun(a.fett, b.fett);
    tun(a.kursiv, b.kursiv);
    tun(a.unterstrichen, b.unterstrichen);
    tun(a.durchgestrichen, b.durchgestrichen);
    tun(a.links, b.links);
    tun(a.rechts, b.rechts);
    tun(a.oben, b.oben);
    tun(a.unten, b.unten);
    tun(a.fuellung, b.fuellung);
    tun(a.muster, b.muster);
}

} // namespace

TZellformatWahl ZellformatLesen(const TExcelBlatt& blatt, const TAuswahl& auswahl)
{
    std::optional<TZellformatWahl> gemeinsam;
    const auto nehmen = [&](const TExcelStil& s) {
        const TZellformatWahl w = AlsWahl(s);
        if (!gemeinsam) {
            gemeinsam = w;
            return;
        }
        // The first look is the candidate and later ones only clear fields. With bold on, off, on,
        // the second look clears the field and the third does not fill it again.
        JedesFeld(*gemeinsam, w, [](auto& a, const auto& b) {
            if (a && a != b)
                a.reset();
        });
    };
    for (const TExcelRechteck& r : AuswahlBegrenzen(blatt, auswahl)) {
        // Cells missing share the standard look: counted once per block, not per cell.
        const long flaeche = long(r.zeileE - r.zeileB + 1) * long(r.spalteE - r.spalteB + 1);
        long vorhanden = 0;
        for (int z = r.zeileB; z <= r.zeileE; ++z) {
            // Relies on keys sorted by row and then column, so the two bounds enclose just the
            // stored cells of this row within the block.
            const auto von = blatt.zellen.lower_bound({z, r.spalteB});
            const auto bis = blatt.zellen.upper_bound({z, r.spalteE});
            for (auto it = von; it != bis; ++it, ++vorhanden)
                nehmen(blatt.stil(it->second));
        }
        if (vorhanden < flaeche)
            nehmen(blatt.stile.front());
    }
    // Without any block to look at, the values of a default look are returned.
    return gemeinsam.value_or(AlsWahl(TExcelStil{}));
}

void ZellformatAnwenden(TExcelBlatt& blatt, const TAuswahl& auswahl, const TZellformatWahl& w)
{
    // A font is written only when one of its fields is chosen, so looks without their own font do
    // not gain one. Strikethrough is left out because it belongs to the look, not to the font.
    const bool schrift = w.schriftName || w.schriftGroesse || w.fett || w.kursiv || w.unterstrichen;
    AuswahlStilAendern(blatt, auswahl, [&](TExcelStil& s) {
        s.zahlformat = w.zahlformat.value_or(s.zahlformat);
        s.horizontal = w.horizontal.value_or(s.horizontal);
        s.vertikal = w.vertikal.value_or(s.vertikal);
        s.umbrechen = w.umbrechen.value_or(s.umbrechen);
        // Limited before the conversion to 8 bits: 300 becomes 250, where the bare conversion
        // would give 44.
        if (w.einzug)
            s.einzug = std::uint8_t(std::clamp(*w.einzug, 0, 250));
        if (schrift) {
            TZellenSchrift f = s.schrift.value_or(TZellenSchrift{});
            f.name = w.schriftName.value_or(f.name);
            f.groesse = w.schriftGroesse.value_or(f.groesse);
            f.fett = w.fett.value_or(f.fett);
            f.kursiv = w.kursiv.value_or(f.kursiv);
            f.unterstrichen = w.unterstrichen.value_or(f.unterstrichen);
            s.schrift = f;
        }
        s.durchgestrichen = w.durchgestrichen.value_or(s.durchgestrichen);
        s.rahmenLinks = w.links.value_or(s.rahmenLinks);
        s.rahmenRechts = w.rechts.value_or(s.rahmenRechts);
        s.rahmenOben = w.oben.value_or(s.rahmenOben);
        s.rahmenUnten = w.unten.value_or(s.rahmenUnten);
        // Unset keeps the cell's fill, while a set choice holding no colour removes it.
        s.fuellung = w.fuellung.value_or(s.fuellung);
        s.muster = w.muster.value_or(s.muster);
    });
}

TZellformatWahl ZellformatAenderungen(const TZellformatWahl& vorher, const TZellformatWahl& neu)
{
    TZellformatWahl w = neu;
    JedesFeld(w, vorher, [](auto& a, const auto& b) {
        // Two unset fields are equal too and stay unset. A field that was mixed and is now set
        // differs, so it is kept.
        if (a == b)
            a.reset();
    });
    return w;
}
