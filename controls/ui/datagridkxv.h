#pragma once
// The data-bound header grid: read-only, stores no cell texts, asks its owner for the text and
// image of every data cell while drawing; header rows above the data rows carry one caption and
// image per column, written horizontally or bottom-up.

#include "kopfgitter.h"

#include <QAbstractTableModel>
#include <QIcon>
#include <QTableView>
#include <functional>

class QPainter;
class TDataGridKXV;

// The model of the header grid: counts only, cells come from the grid's events.
class TKopfModell : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit TKopfModell(TDataGridKXV* grid);
    int rowCount(const QModelIndex& = {}) const override;
    int columnCount(const QModelIndex& = {}) const override;
    QVariant data(const QModelIndex& index, int rolle) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    void Neu() {
        beginResetModel();
        endResetModel();
    }

private:
    TDataGridKXV* grid_;
};

class TDataGridKXV : public QTableView {
    Q_OBJECT
public:
    explicit TDataGridKXV(QWidget* parent = nullptr);

    // The columns; call `SpaltenGeaendert` after changing captions or alignments.
    TDataGridKXVColumns& Columns() { return spalten_; }
    void SpaltenGeaendert();
    TColumn& AddColumn() { return InsertColumn(spalten_.Count()); }
    // Inserts a column; the existing columns keep their widths.
    TColumn& InsertColumn(int index);
    void DeleteColumn(int index);
    int DataCount() const { return anzahl_; }
    void setDataCount(int n);
    int HeaderRows() const { return spalten_.Rows(); }
    void setHeaderRows(int n);
    int RowCount() const { return KopfGitterZeilen(anzahl_, HeaderRows()); }
    int HeaderRowHeight() const;
    void setHeaderRowHeight(int h);
    QList<QIcon> HeaderImages, DataImages;
    // Update counter: drawing waits until it is back at 0.
    void BeginUpdate();
    void EndUpdate();
    // Current data row (grid row minus header rows); writing selects it.
    int DataRow() const { return currentIndex().row() - HeaderRows(); }
    void setDataRow(int zeile);
    int TopRow() const;
    void setTopRow(int zeile);
    void SetDataRowTop(int zeile);
    // The selected rectangle in data-row numbering (x: columns, y: rows).
    QRect Selection() const;
    void setSelection(const QRect& r);
    // The grid cell under a client point; -1 outside the cells.
    void MouseToCell(QPoint p, int& spalte, int& zeile) const;
    bool CellIsVisible(int spalte, int datenZeile) const;
    // Sets the header-row heights for vertical captions: the widest caption plus 5, at least
    // `min`.
    void VerticalAdapt(int min);
    void DoTestMessage(const QString& s) {
        if (OnTestMessage) OnTestMessage(s);
    }

    std::function<void(int datenZeile, const TColumn& spalte, QString& text, int& bild)> OnCellData;
    std::function<void(TDataGridKXVColumns&, TColumn&, int zeile)> OnLeftHeaderClick,
        OnRightHeaderClick, OnLeftDataClick, OnRightDataClick;
    std::function<void(int datenZeile, TColumn&)> OnLeftCellBmpClick, OnRightCellBmpClick;
    std::function<void(TColumn&)> OnColumnMove;
    std::function<void(TColumn&, int datenZeile, bool& erlaubt)> OnSelectCell;
    std::function<void(const QString&)> OnTestMessage;
    // Raised before a header cell is drawn.
    std::function<void(TDataGridKXVColumns&, TColumn&, int zeile, QPainter*)> OnDrawHeaderCell;

protected:
    void mouseReleaseEvent(QMouseEvent* e) override;
    void currentChanged(const QModelIndex& aktuell, const QModelIndex& vorher) override;

private:
    TKopfModell* modell_;
    TDataGridKXVColumns spalten_;
    int anzahl_ = 0;
    int aktualisierung_ = 0;
    bool zurueck_ = false;
};
