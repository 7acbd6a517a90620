#pragma once
// The choices of the format-cells dialog on a selection of a workbook sheet: what all selected
// cells share is shown, and only what the user set is changed.

#include "datenblattbefehle.h"

#include <QString>
#include <cstdint>
#include <optional>

// One field per choice of the dialog; an empty field is "mixed" (shown) or "leave as it is"
// (applied).
struct TZellformatWahl {
    std::optional<QString> zahlformat;             // empty text: general
    std::optional<TExcelAusrichtung> horizontal;
    std::optional<TExcelVertikal> vertikal;
    std::optional<bool> umbrechen;
    std::optional<int> einzug;
    std::optional<QString> schriftName;            // empty text: the standard font
    std::optional<int> schriftGroesse;             // 0: the standard size
    std::optional<bool> fett, kursiv, unterstrichen, durchgestrichen;
    std::optional<TExcelLinie> links, rechts, oben, unten;
    std::optional<std::optional<std::uint32_t>> fuellung; // set to none: no fill
    std::optional<TExcelMuster> muster;
};

// What every cell of the selection shares (cells missing count with the standard look); a
// field where the cells differ stays empty.
TZellformatWahl ZellformatLesen(const TExcelBlatt& blatt, const TAuswahl& auswahl);

// Sets the chosen fields on every cell of the selection (cells are made where missing); the
// other fields of each cell stay.
void ZellformatAnwenden(TExcelBlatt& blatt, const TAuswahl& auswahl, const TZellformatWahl& wahl);

// The choice to apply: the fields of `neu` that differ from `vorher` (what the dialog showed),
// so a field left alone never overwrites mixed cells.
TZellformatWahl ZellformatAenderungen(const TZellformatWahl& vorher, const TZellformatWahl& neu);
