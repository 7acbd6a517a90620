#pragma once
// The layout prompt of a string grid (fixed columns and rows, row height, column width, column
// and row count) and the colouring of its fixed cells.

class TStringAlignGrid;

// Asks for the grid's layout and applies it when every field holds an integer and the size
// fits a result table; confirmed or not, the fixed cells are coloured afresh and the column
// widths fitted to the texts.
void TabellenLayoutVorgabe(TStringAlignGrid* grid);
// Every cell the window colour, then the cells of the fixed columns and rows the button face.
void FesteZellenFaerben(TStringAlignGrid* grid);
