/*
 * Moves cell texts between data grids and the system clipboard. Both paste routines first split
 * the clipboard text into rows of cells and leave the grid untouched when that fails. They differ
 * at the grid's edge: one enlarges the grid, the other drops what does not fit.
 */
#include "gridzwischenablage.h"

#include "datagrid.h"
#include "meldung.h"

#include <QApplication>
#include <QClipboard>
#include <QItemSelectionModel>

namespace {

// The clipboard text as rows of cells; nothing (with the message) beyond the grid limits.
bool Zeilen(QList<QStringList>& zeilen) {
    QString meldung;
    if (TabellenTextZerlegen(QApplication::clipboard()->text(), zeilen, meldung)) return true;
    MeldungImmer(meldung, 1);
    return false;
}

} // namespace

void GridNurLesen(TKXVDataGrid* grid, bool nurLesen) {
    if (grid) grid->setEditing(!nurLesen);
}

void GridAllesMarkieren(TKXVDataGrid* grid) {
    // An empty grid has no last cell, so there would be no valid index to select up to.
    if (!grid || grid->RowCount() == 0 || grid->ColCount() == 0) return;
    const QAbstractItemModel* m = grid->model();
    grid->selectionModel()->select(
        QItemSelection(m->index(0, 0), m->index(grid->RowCount() - 1, grid->ColCount() - 1)),
        QItemSelectionModel::ClearAndSelect);
}

QRect GridAuswahl(const TKXVDataGrid* grid) {
    // Several selected ranges merge into the rectangle around them: cells (0, 0) and (2, 3) give
    // columns 0 to 2 and rows 0 to 3, including cells that are not selected.
    QRect r;
    for (const QItemSelectionRange& b : grid->selectionModel()->selection())
        r = r.united(QRect(QPoint(b.left(), b.top()), QPoint(b.right(), b.bottom())));
    return r.isValid() ? r : QRect(grid->Col(), grid->Row(), 1, 1);
}

void GridAuswahlKopieren(TKXVDataGrid* grid) {
    if (!grid) return;
    const QRect r = GridAuswahl(grid);
    // `right()` and `bottom()` of a QRect are the last column and row inside it, not one past
    // them.
    QApplication::clipboard()->setText(
        TabellenText(grid->Modell()->zellen, r.left(), r.top(), r.right(), r.bottom()));
}

void ZwischenablageInGrid(TKXVDataGrid* grid, int spalte, int zeile) {
    QList<QStringList> zeilen;
    if (!grid || !Zeilen(zeilen)) return;
    for (int i = 0; i < zeilen.size(); ++i) {
        const int r = zeile + i;
        // Grows only as far as needed: two rows pasted at row 2 of a grid with 3 rows make it 4
        // rows.
        if (r >= grid->RowCount()) grid->setRowCount(r + 1);
        for (int k = 0; k < zeilen[i].size(); ++k) {
            const int s = spalte + k;
            if (s >= grid->ColCount()) grid->setColCount(s + 1);
            grid->setCells(s, r, zeilen[i][k]);
        }
    }
}

void GridZwischenablageEinfuegen(TKXVDataGrid* grid) {
    QList<QStringList> zeilen;
    if (!grid || !Zeilen(zeilen)) return;
    // Only the top left corner counts here; the size of the selection does not limit how much is
    // pasted.
    const QRect auswahl = GridAuswahl(grid);
    for (int i = 0; i < zeilen.size(); ++i)
        for (int k = 0; k < zeilen[i].size(); ++k) {
            const int s = auswahl.left() + k, r = auswahl.top() + i;
            if (s < grid->ColCount() && r < grid->RowCount()) grid->setCells(s, r, zeilen[i][k]);
        }
}
