#pragma once
// The program's editable string grid: cells in a `TZellSpeicher` shown through a table model
// (fixed rows and columns are the grid's first rows and columns, drawn in the button colour),
// column descriptions with their own look, format and pick list, keyboard row operations and
// the in-place editor with ellipsis button or drop-down pick list.

#include "spalten.h"
#include "zelleditor.h"
#include "zellspeicher.h"

#include <QAbstractTableModel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QStyledItemDelegate>
#include <QTableView>
#include <functional>
#include <optional>

class QMenu;
class QToolButton;
class TKXVDataGrid;

// Bevel of a data cell.
enum class TCellBevelStyle { cbNone, cbRaised, cbLowered };
// Per-cell look of a grid (colour, font, alignment, bevel, hidden text); unset parts follow
// the column and the grid.
struct TZellFormat {
    QColor farbe;
    QColor schriftFarbe;
    std::optional<QFont> schrift;
    std::optional<Qt::Alignment> ausrichtung;
    TCellBevelStyle relief = TCellBevelStyle::cbNone;
    bool textVerbergen = false;
};
// Model role of a cell's bevel (`TCellBevelStyle` as int).
inline constexpr int ReliefRolle = Qt::UserRole + 1;

// The table model over a grid's cells.
class TZellModell : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit TZellModell(TKXVDataGrid* grid);
    int rowCount(const QModelIndex& = {}) const override { return zellen.RowCount(); }
    int columnCount(const QModelIndex& = {}) const override { return zellen.ColCount(); }
    QVariant data(const QModelIndex& index, int rolle) const override;
    bool setData(const QModelIndex& index, const QVariant& wert, int rolle) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // Announces a change of the cells' layout (rows or columns added, removed or moved).
    void Neu() {
        beginResetModel();
        endResetModel();
    }
    // Announces changed texts of a whole row.
    void ZeileGeaendert(int zeile);
    TZellSpeicher zellen;
    QHash<quint64, TZellFormat> formate;

private:
    friend class TKXVDataGrid;
    TKXVDataGrid* grid_;
};

// The drop-down list of the in-place editor: a borderless top-most list that never takes the
// focus; the editor passes its keys.
class TPopupListbox : public QListWidget {
    Q_OBJECT
public:
    explicit TPopupListbox(QWidget* editor);
    TInkrementSuche Suche;

signals:
    // A mouse release: inside the list (take the entry) or outside.
    void Losgelassen(bool innen);

protected:
    void mouseReleaseEvent(QMouseEvent* e) override;
};

// The in-place editor of the data grid.
class TDataGridInplaceEdit : public QLineEdit {
    Q_OBJECT
public:
    TDataGridInplaceEdit(TKXVDataGrid* grid, QWidget* parent);
    // Takes style, read-only state and length from the cell's column and loads the text.
    void Platzieren(int spalte, int zeile);
    TEditStyle EditStyle() const { return stil_; }
    QToolButton* Knopf() const { return knopf_; }
    TPopupListbox* Liste() const { return liste_; }
    bool ListVisible() const { return liste_ && liste_->isVisible(); }
    void ListeOeffnen();
    // Closes the list; `annehmen` takes the selected entry.
    void ListeSchliessen(bool annehmen);
    // The text the cell had when the editor was placed on it.
    QString LetzterText;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;

private:
    void KnopfGedrueckt();
    TKXVDataGrid* grid_;
    QToolButton* knopf_;
    TPopupListbox* liste_ = nullptr;
    TEditStyle stil_ = TEditStyle::esSimple;
    const TColumnDG* spalte_ = nullptr;
};

class TKXVDataGrid : public QTableView {
    Q_OBJECT
public:
    explicit TKXVDataGrid(QWidget* parent = nullptr);

    int RowCount() const { return modell_->zellen.RowCount(); }
    void setRowCount(int n);
    int ColCount() const { return modell_->zellen.ColCount(); }
    // Sets the column count; the column collection follows.
    void setColCount(int n);
    int FixedRows() const { return festeZeilen_; }
    void setFixedRows(int n);
    int FixedCols() const { return festeSpalten_; }
    void setFixedCols(int n);
    QString Cells(int spalte, int zeile) const { return modell_->zellen.Cell(spalte, zeile); }
    void setCells(int spalte, int zeile, const QString& text);
    // The current cell.
    int Col() const { return currentIndex().isValid() ? currentIndex().column() : festeSpalten_; }
    int Row() const { return currentIndex().isValid() ? currentIndex().row() : festeZeilen_; }
    void setCurrentCell(int spalte, int zeile);
    int SelectedIndex() const { return std::max(0, Col()); }
    void setSelectedIndex(int spalte) { setCurrentCell(spalte, Row()); }
    QString Version() const { return QStringLiteral("2.0"); }
    // Cells may be edited (the grid's editing option).
    bool Editing() const { return editing_; }
    void setEditing(bool an);
    int DataGridOptions = 0;
    int RowCountMin() const { return zeilenMin_; }
    // Negative values store 0; the row count is raised to the minimum.
    void setRowCountMin(int n);

    // The column descriptions (one per grid column); call `SpaltenGeaendert` after writing.
    TDataGridColumns& Columns() { return spalten_; }
    const TDataGridColumns& Columns() const { return spalten_; }
    void setColumns(const TDataGridColumns& spalten);
    void SpaltenGeaendert() { viewport()->update(); }
    // The defaults unassigned column properties follow.
    TSpaltenVorgaben Vorgaben() const;
    // The column of a grid column; nullptr when none.
    const TColumnDG* Spalte(int spalte) const;
    // Popup menu per column (a destroyed menu is dropped).
    void setSpaltenMenue(int spalte, QMenu* menue);
    // The column file; a damaged or unreadable file gives a message and the columns stay.
    bool ColumnsSaveToFile(const QString& pfad);
    bool ColumnsLoadFromFile(const QString& pfad);

    void AppendRow();
    void InsertRow(int zeile);
    void DeleteRow(int zeile);
    void SetIntValue(int spalte, int zeile, int wert) { setCells(spalte, zeile, QString::number(wert)); }
    Integer GetIntValue(int spalte, int zeile) const { return ZellGanzzahl(Cells(spalte, zeile)); }
    void SetNumValue(int spalte, int zeile, Extended wert) { setCells(spalte, zeile, ZahlZellText(wert)); }
    Extended GetNumValue(int spalte, int zeile) const { return ZellZahl(Cells(spalte, zeile)); }
    // The edit mask of a cell: its column's, then `OnGetEditMask`.
    QString EditMaskFuer(int spalte, int zeile) const;
    // Applies the keyboard row operations for a key; true when one ran.
    bool ZeilenTaste(QKeyEvent* e);
    // The editor's button: raises `OnEditButtonClick`.
    void EditButtonClick();
    TDataGridInplaceEdit* InplaceEditor() const { return editor_; }
    TZellModell* Modell() const { return modell_; }

    // The alignment of every cell without its own or its column's (none: the view's default).
    virtual std::optional<Qt::Alignment> GridAusrichtung() const { return std::nullopt; }
    // Adjusts the look of one cell before it is drawn (the sort grid's format event).
    virtual void ZellFormatAnpassen(int spalte, int zeile, TZellFormat& format) const {
        Q_UNUSED(spalte);
        Q_UNUSED(zeile);
        Q_UNUSED(format);
    }
    // Background picture, tiled from the client origin under the data cells.
    QPixmap BGImage() const { return hintergrund_; }
    void setBGImage(const QPixmap& bild);

    std::function<void()> BeforeInsert, BeforeDelete, OnEditButtonClick, OnUserChanged;
    std::function<void(int spalte, int zeile, QString& maske)> OnGetEditMask;

protected:
    bool event(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;
    void currentChanged(const QModelIndex& aktuell, const QModelIndex& vorher) override;
    // Brings the collection to the column count.
    void SpaltenAngleichen();
    TZellModell* modell_;

private:
    friend class TDataGridInplaceEdit;
    friend class TZellDelegat;
    TDataGridColumns spalten_;
    QHash<int, QMenu*> menues_;
    TDataGridInplaceEdit* editor_ = nullptr;
    int festeZeilen_ = 1, festeSpalten_ = 1;
    int zeilenMin_ = 0;
    bool editing_ = false;
    QPixmap hintergrund_;
};

// The key of a cell in per-cell maps.
quint64 GridZellSchluessel(int spalte, int zeile);
// A text alignment as Qt's, vertically centred.
Qt::Alignment AlsQtAusrichtung(TAlignment a);
// The colour of a stored colour value.
QColor AlsQColor(TColor farbe);
// Fits every column to its widest text plus one "M", then the row heights.
void GridSpaltenbreiteOptimieren(TKXVDataGrid* grid);
