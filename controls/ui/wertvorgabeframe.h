#pragma once
// The value-entry frame: a grid of additional quantiles (in percent) or function values at
// given times (with their function kind), with buttons to add, delete and clear entries. The
// rules live in wertvorgabe.h; the frame shows them.

#include "quantilliste.h"

#include <QAbstractTableModel>
#include <QWidget>

class QGroupBox;
class QTableView;
class QToolButton;
class TWertVorgabeFrame;

// The grid's rows and columns: each column has a data index (0 row number, 1 value,
// 2 function kind); the text of a cell comes from the frame.
class TWertVorgabeModell : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit TWertVorgabeModell(TWertVorgabeFrame& frame) : frame_(frame) {}
    struct Spalte {
        int datenIndex;
        QString titel;
    };
    std::vector<Spalte> Spalten;
    // Sets the number of data rows.
    void SetDataCount(int n);

    int rowCount(const QModelIndex& = {}) const override { return zeilen_; }
    int columnCount(const QModelIndex& = {}) const override { return static_cast<int>(Spalten.size()); }
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation o, int role) const override;

private:
    TWertVorgabeFrame& frame_;
    int zeilen_ = 0;
};

class TWertVorgabeFrame : public QWidget {
    Q_OBJECT
public:
    explicit TWertVorgabeFrame(QWidget* parent = nullptr);

    QWidget* Panel1;
    QGroupBox* GroupBox1;
    QTableView* DataGridKXV;
    TWertVorgabeModell* Modell;
    QWidget* Panel2;
    QToolButton* cxButton1; // delete the selected value
    QToolButton* cxButton2; // add a value
    QToolButton* cxButton3; // clear all

    TQuantile FQuantile;
    const TQuantile* QuantileOld = nullptr; // reference for undo
    TIntegerArray FW_Typen;
    QString funktionstext;
    QString WertText;
    Integer WertArt = 0; // 0 function values at given times, 1 quantiles in percent
    bool MitFunktionsauswahlIntern = false;

    void TBAddQuantilClick();
    void TBDeleteQuantilClick();
    void TBClearClick();
    void TBUndoClick();
    // Adds a value text (see `WertVorgabeAddieren`), refills the grid, remembers the list.
    void WertAddieren(const QString& WertZeile, Integer FunktionsVorgabe, bool Normieren);
    // Sets the grid's row count and tells the active form the values changed (1053).
    void QuantilwerteEinlesen(const TQuantile& aQuantile);
    void SetQuantile(const TQuantile& Value) { QuantileOld = &Value; }
    void DeleteTypenAdPos(Integer index);
    // Text of a cell (row from 0, the column's data index).
    QString DataGridKXVCellData(int ARow, int datenIndex);
};

// Creates the frame on the container ("WertFrame" + the container's name), with the value
// caption and kind; a third column "Fkt." for function values.
TWertVorgabeFrame* WertVorgabeFrameAnlegen(bool mitFunktionsauswahl, const QString& wertText,
                                           Integer wertArt, TWertVorgabeFrame*& frame,
                                           QWidget* behaelter);
