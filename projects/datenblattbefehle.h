#pragma once
// The data sheet's commands on a workbook sheet without widgets: looks over a selection,
// borders at its outline, font size steps, merging, inserting and deleting rows and columns,
// clearing, hiding, sizes, freezing and sorting. A selection is a list of blocks (1-based);
// whole rows or columns reach only as far as the sheet's used cells.

#include "excelmappe.h"

#include <functional>
#include <vector>

using TAuswahl = std::vector<TExcelRechteck>;

// The font sizes of the size box.
const std::vector<int>& DatenblattSchriftGroessen();
// The next larger (smaller) size of the list than `groesse`; `groesse` itself beyond the ends.
int SchriftGroesseSchritt(int groesse, bool groesser);

// Changes the look of every cell of the selection (cells are made where missing).
void AuswahlStilAendern(TExcelBlatt& blatt, const TAuswahl& auswahl,
                        const std::function<void(TExcelStil&)>& aendern);

enum class TRahmenBefehl {
    Unten, Oben, Links, Rechts, Kein, Alle, Aussen, DickAussen, DoppeltUnten, DickUnten,
    UntenOben, ObenDickUnten, ObenDoppeltUnten
};
// Borders of the selection: the outline rules ("selected" means the neighbour lies in the
// selection), "Kein Rahmen" clears all four, "Alle Linien" draws all four thin.
void RahmenSetzen(TExcelBlatt& blatt, const TAuswahl& auswahl, TRahmenBefehl befehl);

// Merges the block; "über" merges each row of it; removes the merges lying in the block.
void ZellenVerbinden(TExcelBlatt& blatt, const TExcelRechteck& block);
void ZellenVerbindenUeber(TExcelBlatt& blatt, const TExcelRechteck& block);
void VerbundAufheben(TExcelBlatt& blatt, const TExcelRechteck& block);

// Inserts `anzahl` empty rows (columns) before row (column) `ab`; deletes them. Cells, sizes,
// hidden marks and merges move with them.
void ZeilenEinfuegen(TExcelBlatt& blatt, int ab, int anzahl);
void SpaltenEinfuegen(TExcelBlatt& blatt, int ab, int anzahl);
void ZeilenLoeschen(TExcelBlatt& blatt, int ab, int anzahl);
void SpaltenLoeschen(TExcelBlatt& blatt, int ab, int anzahl);

// Clearing the selection: values and looks, looks only, values only.
enum class TEntfernen { Alles, Format, Inhalt };
void AuswahlEntfernen(TExcelBlatt& blatt, const TAuswahl& auswahl, TEntfernen was);

// Row height (points) of rows `von`..`bis`, at most up to row 1001 (index 1000).
void ZeilenhoeheSetzen(TExcelBlatt& blatt, int von, int bis, double hoehe);
// Column width (characters) of columns `von`..`bis`, at most up to the last used one.
void SpaltenbreiteSetzen(TExcelBlatt& blatt, int von, int bis, double breite);

// Sorts the rows of the block by its first column (numbers before texts, empty last).
void BereichSortieren(TExcelBlatt& blatt, const TExcelRechteck& block, bool aufsteigend);

// The blocks of a selection brought to the used part of the sheet (whole rows or columns end
// at the last used row or column, at least at their start).
TAuswahl AuswahlBegrenzen(const TExcelBlatt& blatt, const TAuswahl& auswahl);

// The standard row height in points: the grid row-height option (pixels), at least 20.
double StandardZeilenhoehe(int optionPixel);
// The standard row height for the first 100 rows, every row holding a cell and every row of
// its own height (the others keep the sheet's default), so a sparse sheet of a million rows
// stays small; the sheet's protection is lifted first.
void StandardZeilenhoeheSetzen(TExcelBlatt& blatt, double hoehe);
// Gives every cell present the font face `name` (left as it is when empty) and size `groesse`;
// cells are not made, so the work follows the cells present.
void ZellenSchriftSetzen(TExcelBlatt& blatt, const QString& name, int groesse);
