#pragma once
// The cells of a string grid and the grid rules that work on them alone: row and column
// operations, the data grid's delete rule and keyboard row operations, typed cell access and
// delimited text files.

#include "basistypen.h"

#include <QList>
#include <QString>
#include <QStringList>

// Texts of a grid, addressed (column, row) as the grids address them.
class TZellSpeicher {
public:
    TZellSpeicher(int spalten = 0, int zeilen = 0) { setGroesse(spalten, zeilen); }

    int ColCount() const { return spalten_; }
    int RowCount() const { return int(zeilen_.size()); }
    // New cells are empty; cells beyond the new size are dropped.
    void setGroesse(int spalten, int zeilen);
    void setColCount(int n) { setGroesse(n, RowCount()); }
    void setRowCount(int n) { setGroesse(spalten_, n); }
    // The text of a cell; empty outside the grid.
    const QString& Cell(int spalte, int zeile) const;
    // Writes a cell; nothing outside the grid.
    void setCell(int spalte, int zeile, const QString& text);
    // All texts of a row (one per column).
    const QStringList& Row(int zeile) const { return zeilen_.at(zeile); }
    void setRow(int zeile, QStringList texte);
    // Adds an empty row at `zeile`; later rows move down by one.
    void InsertRow(int zeile);
    // Removes a row; later rows move up by one.
    void RemoveRow(int zeile);
    void InsertColumn(int spalte);
    void RemoveColumn(int spalte);
    // The platform's moves: the row (column) leaves `von` and lands at `nach`.
    void MoveRow(int von, int nach);
    void MoveColumn(int von, int nach);
    // Exchanges two rows (columns); equal indices do nothing.
    void SwapRows(int a, int b);
    void SwapColumns(int a, int b);
    // Empties every cell; the size stays.
    void Clear();
    // Empties the cells of one row from column `abSpalte` on.
    void ZeileLeeren(int zeile, int abSpalte = 0);
    // The first cell, column by column from the left, whose text equals `wert` ignoring case.
    bool IsCell(const QString& wert, int& spalte, int& zeile) const;

private:
    int spalten_ = 0;
    QList<QStringList> zeilen_;
};

// The data grid's delete rule: with at most one row below the fixed rows, or while the row
// count does not exceed a positive minimum, the row's non-fixed cells are emptied (false);
// otherwise the row is removed (true).
bool DatenZeileLoeschen(TZellSpeicher& z, int zeile, int festeZeilen, int festeSpalten,
                        int zeilenMin);

// Keyboard row operations of the data grid.
enum class TZeilenAktion { Keine, Anhaengen, Einfuegen, Loeschen };
// Which row operation a key triggers (`tab` with `umschalt` never appends).
enum TDataGridOption : int { dgoAppendRow = 1, dgoInsertRow = 2, dgoDeleteRow = 4 };
struct TGridTaste {
    enum Art { Runter, Tab, Einfg, Entf, Andere } art = Andere;
    bool umschalt = false, strg = false;
};
TZeilenAktion DatenGridTastenAktion(const TGridTaste& taste, int zeile, int spalte,
                                    int zeilen, int spalten, int optionen);

// The cell as an integer; 0 when empty or no integer.
Integer ZellGanzzahl(const QString& text);
// The cell as a number with the format copy's separator; 0 when empty or no number.
Extended ZellZahl(const QString& text);
// The shortest text of a number with the format copy's separator.
QString ZahlZellText(Extended wert);

// Cells (left..right, top..bottom) as clipboard table text: tab between cells, CR LF after
// each row.
QString TabellenText(const TZellSpeicher& z, int links, int oben, int rechts, int unten);
// Clipboard table text as rows of cells: rows end at CR (a following LF dropped) or LF, a
// last row without line end counts too; false with a message beyond the grid limits.
bool TabellenTextZerlegen(const QString& text, QList<QStringList>& zeilen, QString& meldung);

// Largest delimited file the grids take.
inline constexpr int MaxDateiZeilen = 1048576;
inline constexpr int MaxDateiSpalten = 16384;
// Reads a delimited file (UTF-8, else Windows-1252): one row per line, fields split at every
// delimiter (no quoting), `festeSpalten` + 1 columns at least. False with a message for a file
// that cannot be read or passes the limits; `z` is then unchanged.
bool TrennDateiLesen(const QString& pfad, QChar trenner, int festeSpalten, TZellSpeicher& z,
                     QString& meldung);
// Writes every row as one line, cells joined by the delimiter (atomic replace).
bool TrennDateiSchreiben(const QString& pfad, QChar trenner, const TZellSpeicher& z,
                         QString& meldung);
