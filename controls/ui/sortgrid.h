#pragma once
// The sort grid: the data grid sorted by any column (header click or call) with one level of
// undo and Esc abort, row and column operations, validation of edited cells, automatic column
// widths and delimited files; and the aligned string grid on it, with per-cell colour, font,
// alignment and word wrap.

#include "datagrid.h"
#include "sortierung.h"

// Vertical alignment of a cell text.
enum class TVertAlignment { taTopJustify, taBottomJustify, taMiddle };

class TSortGrid : public TKXVDataGrid {
    Q_OBJECT
public:
    explicit TSortGrid(QWidget* parent = nullptr);

    bool SortierungErlaubt = true;
    int FixSumRows = 0;
    bool aufsteigend = true;
    bool ClickSorting = true;
    bool ExtendedKeys = false;
    // Alignment of every cell before the format event.
    TAlignment AlignmentHorz() const { return horz_; }
    void setAlignmentHorz(TAlignment a);
    TVertAlignment AlignmentVert() const { return vert_; }
    void setAlignmentVert(TVertAlignment a);

    // Sorts the rows by a column; ignored while a sort runs.
    void SortByColumn(int spalte, TSortOptions optionen);
    bool CanUndoSort();
    void UndoSort();
    bool Sortiert() const { return laeuft_; }
    void InsertRow(int zeile);
    void InsertColumn(int spalte);
    void DeleteRow(int zeile);
    void DeleteColumn(int spalte);
    void MoveRow(int von, int nach);
    void MoveColumn(int von, int nach);
    void SwapRows(int a, int b);
    void SwapColumns(int a, int b);
    // Clamps the cell into the non-fixed area and makes it current.
    void MoveTo(int spalte, int zeile);
    // Empties every cell; the counts stay.
    void Clear();
    bool IsCell(const QString& wert, int& spalte, int& zeile) const;
    // Width of the widest text plus one "x".
    void AutoSizeCol(int spalte);
    void AutoSizeColumns(bool festeAuch, int abstand);
    // Checks the remembered cell through `OnCellValidate`.
    void ValidateCell();
    // Delimited files; a file that cannot be read or passes the limits gives a message and the
    // cells stay.
    bool SaveToFile(const QString& pfad, QChar trenner);
    bool LoadFromFile(const QString& pfad, QChar trenner);

    std::function<void(int spalte, int zeile, TSortOptions&)> OnClickSort;
    std::function<void(int spalte, TSortOptions&)> OnBeginSort;
    std::function<void(int spalte)> OnEndSort;
    std::function<void(int)> OnRowInsert, OnRowDelete, OnColumnInsert, OnColumnDelete;
    std::function<void(int spalte, int zeile, QString& wert, bool& gueltig)> OnCellValidate;
    std::function<void()> OnColumnWidthsChanged, OnRowHeightsChanged;
    // After the column or row count changed, with the counts before.
    std::function<void(int alteSpalten, int alteZeilen)> OnSizeChanged;

    std::optional<Qt::Alignment> GridAusrichtung() const override;
    // Bevel of the data cells.
    TCellBevelStyle BevelStyle = TCellBevelStyle::cbNone;
    // Adjusts the look of one cell (colours, font, alignment, bevel, hidden text).
    std::function<void(int spalte, int zeile, TZellFormat&)> OnGetCellFormat;
    void ZellFormatAnpassen(int spalte, int zeile, TZellFormat& format) const override;

protected:
    void mouseReleaseEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void currentChanged(const QModelIndex& aktuell, const QModelIndex& vorher) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

private:
    void StoreCellState();
    void GroesseGeaendert();
    TSortedList rueckgaengig_;
    int alteSpalten_ = 0, alteZeilen_ = 0;
    bool laeuft_ = false;
    bool betreten_ = false;
    TAlignment horz_ = TAlignment::taLeftJustify;
    TVertAlignment vert_ = TVertAlignment::taTopJustify;
    struct {
        int spalte = -1, zeile = -1;
        QString text;
    } gemerkt_;
};

// The aligned string grid: a sort grid whose cells carry their own colour, font and alignment;
// the fixed cells may be coloured and texts may wrap.
class TStringAlignGrid : public TSortGrid {
    Q_OBJECT
public:
    explicit TStringAlignGrid(QWidget* parent = nullptr);
    void setCellColor(int spalte, int zeile, const QColor& farbe);
    void setCellFontColor(int spalte, int zeile, const QColor& farbe);
    void setCellFont(int spalte, int zeile, const QFont& schrift);
    void setCellAlignment(int spalte, int zeile, Qt::Alignment ausrichtung);
    QColor CellColor(int spalte, int zeile) const;
    QColor CellFontColor(int spalte, int zeile) const;
    // Colours every fixed cell.
    void FixedColor(const QColor& farbe);
    // Texts wrap at the cell's width; row heights follow.
    void setWordWrapAn(bool an);
    // Sets the grid font and the font of every cell that has its own.
    void SchriftSetzen(const QFont& schrift);

private:
    TZellFormat& Format(int spalte, int zeile);
};
