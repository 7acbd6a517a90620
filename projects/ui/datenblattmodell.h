#pragma once
// The table model of the data sheet's active sheet: cell texts and looks of a workbook sheet
// (excelmappe.h) for a QTableView, formulas shown on request, edits handed to the frame.

#include "excelmappe.h"

#include <QAbstractTableModel>
#include <QTableView>
#include <functional>

class TBlattModell : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit TBlattModell(QObject* eltern = nullptr);

    // Shows a sheet (nullptr: none); the table covers its used cells and a margin.
    void BlattSetzen(TExcelBlatt* blatt);
    TExcelBlatt* Blatt() const { return blatt_; }
    // Extends the table so that the 1-based cell lies inside.
    void Ausdehnen(int zeile, int spalte);
    // Every cell shows its formula text (the sheet's formula view).
    void FormelnZeigen(bool an);
    // This 1-based cell shows its formula text while the formula bar edits it (0, 0: none).
    void FormelZelleSetzen(int zeile, int spalte);
    // Column heads as numbers (R1C1 style).
    void R1C1Setzen(bool an);
    // Tells the view that cells changed.
    void Aktualisieren();

    // Receives an edit of the in-place editor: 1-based cell and the text typed.
    std::function<void(int zeile, int spalte, const QString& text)> Eingabe;

    int rowCount(const QModelIndex& eltern = {}) const override;
    int columnCount(const QModelIndex& eltern = {}) const override;
    QVariant data(const QModelIndex& index, int rolle) const override;
    bool setData(const QModelIndex& index, const QVariant& wert, int rolle) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int abschnitt, Qt::Orientation richtung, int rolle) const override;

private:
    TExcelBlatt* blatt_ = nullptr;
    int zeilen_ = 0, spalten_ = 0;
    bool formeln_ = false;
    bool r1c1_ = false;
    int formelZeile_ = 0, formelSpalte_ = 0;
};

// The table view of the data sheet: the cells, then the sheet's pictures and shapes on top.
// Enter moves the focus one row down and Shift+Enter one row up, as in a spreadsheet.
class TBlattAnsicht : public QTableView {
public:
    using QTableView::QTableView;
    // Paints over the cells (pictures and shapes).
    std::function<void(QPainter&)> Darueber;
    // Moves the focused cell by rows and columns, kept inside the table.
    void FokusVerschieben(int zeilen, int spalten);

protected:
    void paintEvent(QPaintEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
};
