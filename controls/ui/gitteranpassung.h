#pragma once
// Column widths and row heights of table views fitted to their texts, with the font metrics of
// the view's font (a cell's own font where it has one).

class QTableView;

// Each column from `ersteSpalte` on as wide as "M" plus its widest cell text from `ersteZeile`
// on (at least 15), never narrower than `minBreite` (> 0); the rows above `ersteZeile` (header
// texts written turned) as high as their widest text; then the row heights. The total width.
int GridSpaltenbreiteAnpassen(QTableView* grid, int minBreite, int ersteZeile, int ersteSpalte);
// Every row as high as its tallest cell text, wrapped texts counting their lines. The total
// height.
int GridZeilenhoeheAnpassen(QTableView* grid);
