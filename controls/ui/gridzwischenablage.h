#pragma once
// The grids' clipboard routines: copy the selected cells as tab-separated text, paste such
// text (growing the grid or within it), select all, switch a grid to read-only.

class TKXVDataGrid;
class QRect;

// Read-only (no editing) or editable.
void GridNurLesen(TKXVDataGrid* grid, bool nurLesen);
// Selects from column 0, row 0 to the last column and row.
void GridAllesMarkieren(TKXVDataGrid* grid);
// The selected rectangle (x columns, y rows); the current cell when nothing is selected.
QRect GridAuswahl(const TKXVDataGrid* grid);
// Copies the selected cells to the clipboard.
void GridAuswahlKopieren(TKXVDataGrid* grid);
// Pastes the clipboard text from (column, row) on; the grid grows to take every cell.
void ZwischenablageInGrid(TKXVDataGrid* grid, int spalte, int zeile);
// Pastes the clipboard text at the top-left selected cell; cells outside the grid are dropped.
void GridZwischenablageEinfuegen(TKXVDataGrid* grid);
