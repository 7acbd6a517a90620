#pragma once
// The sort engine of the sort grid: kind detection, the stable comparison by text, number or
// date, the row sort with Esc abort, sum rows left in place, and one level of undo.

#include "zellspeicher.h"

#include <QString>
#include <vector>

enum class TSortStyle { ssAutomatic, ssAlphabetic, ssNumeric, ssDate };
enum class TSortDirection { sdAscending, sdDescending };

// Kind, direction and case flag of a sort.
struct TSortOptions {
    TSortStyle SortStyle = TSortStyle::ssAutomatic;
    TSortDirection SortDirection = TSortDirection::sdAscending;
    bool SortCaseSensitive = false;
};

// The comparison options of all sort grids: their owners set kind and case flag, every sort
// writes its direction.
extern TSortOptions SortVergleichsOptionen;

// "ssNumeric|sdDescending|" and the like, plus "SortCaseSensitive" when set.
QString SortArtText(const TSortOptions& optionen);

// The kind the cells of a column allow: date when every non-empty cell is a date, else number
// when every cell is a number, else text.
TSortStyle DetectSortStyle(const TZellSpeicher& z, int spalte, int ersteZeile);

// One sorted row: the sort-column text and the row it came from.
struct TSortedListEntry {
    QString Str;
    int RowNum = 0;
};
using TSortedList = std::vector<TSortedListEntry>;

// Sorts rows `ersteZeile` .. RowCount - `summenZeilen` - 1 by column `spalte`, stable, under
// `art` (automatic and alphabetic compare as texts), the direction and case flag. After every
// collected and every copied row the pending messages are processed; an Esc there leaves the
// rows as they were, the undo list empty, and returns false. `aktuelleZeile` follows its row.
bool SortColumn(TZellSpeicher& z, int spalte, int ersteZeile, int summenZeilen, TSortStyle art,
                TSortDirection richtung, bool grossKlein, TSortedList& rueckgaengig,
                int& aktuelleZeile);
// True when the undo list covers every non-fixed row; otherwise it is emptied.
bool CanUndoSort(TSortedList& rueckgaengig, int nichtFesteZeilen);
// Puts the rows back as they were before the last sort (once); `aktuelleZeile` follows.
bool UndoSort(TZellSpeicher& z, int ersteZeile, TSortedList& rueckgaengig, int& aktuelleZeile);
