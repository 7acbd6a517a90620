/*
 * Measures the cell texts of a table view's model and sets column widths and row heights from
 * them. The column pass runs first, because the row pass counts wrapped lines against the widths
 * already set. Both passes clear the view's selection and return a total in pixels that includes a
 * line of 1 per column or row, or 0 without a view or model.
 */
#include "gitteranpassung.h"

#include <QAbstractItemModel>
#include <QFontMetrics>
#include <QHeaderView>
#include <QTableView>
#include <algorithm>
#include <cmath>

namespace {

// A cell without a font of its own is measured with the view's font, so bold or larger cells get
// the room they need.
QFontMetrics Metrik(const QTableView* grid, const QModelIndex& i)
{
    const QVariant f = i.data(Qt::FontRole);
    return QFontMetrics(f.isValid() ? f.value<QFont>() : grid->font());
}

constexpr int GitterLinie = 1;

} // namespace

int GridSpaltenbreiteAnpassen(QTableView* grid, int minBreite, int ersteZeile, int ersteSpalte)
{
    if (!grid || !grid->model())
        return 0;
    QAbstractItemModel* m = grid->model();
    grid->clearSelection();
    // The widths below are the rule's, not the style's smallest section.
    grid->horizontalHeader()->setMinimumSectionSize(1);
    // Only columns from `ersteSpalte` on enter this total; the ones before it keep their width and
    // are not counted.
    int gesamt = 3 * GitterLinie;
    const int mBreite = QFontMetrics(grid->font()).horizontalAdvance(u'M');
    for (int c = std::max(0, ersteSpalte); c < m->columnCount(); ++c) {
        int hoechstens = 15;
        for (int r = std::max(0, ersteZeile); r < m->rowCount(); ++r) {
            const QModelIndex i = m->index(r, c);
            const QString text = i.data(Qt::DisplayRole).toString();
            if (!text.isEmpty())
                hoechstens = std::max(hoechstens, Metrik(grid, i).horizontalAdvance(text));
        }
        int breite = mBreite + hoechstens;
        if (minBreite > 0 && breite < minBreite)
            breite = minBreite;
        // With "M" 10 wide and a text of 400 the width would be 410; word wrap cuts it to 300 and
        // leaves the rest to the row height.
        if (grid->wordWrap() && breite > 300)
            breite = 300;
        grid->setColumnWidth(c, breite);
        gesamt += breite + GitterLinie;
    }
    // Rows above the measured range hold header texts written turned: their height is the
    // widest text.
    for (int r = 0; r < ersteZeile && r < m->rowCount(); ++r) {
        int hoehe = 0;
        for (int c = std::max(0, ersteSpalte - 1); c < m->columnCount(); ++c) {
            const QModelIndex i = m->index(r, c);
            hoehe = std::max(hoehe, Metrik(grid, i).horizontalAdvance(i.data(Qt::DisplayRole).toString()));
        }
        grid->setRowHeight(r, 7 * GitterLinie + hoehe);
    }
    // Row heights are fitted only when there are no turned header rows, since the row pass covers
    // row 0 on and would overwrite the heights set above.
    if (ersteZeile <= 0)
        GridZeilenhoeheAnpassen(grid);
    grid->viewport()->update();
    return gesamt;
}

int GridZeilenhoeheAnpassen(QTableView* grid)
{
    if (!grid || !grid->model())
        return 0;
    QAbstractItemModel* m = grid->model();
    int gesamt = 3 * GitterLinie;
    for (int r = 0; r < m->rowCount(); ++r) {
        int hoechstens = 15;
        int zeilen = 1;
        for (int c = 0; c < m->columnCount(); ++c) {
            const QModelIndex i = m->index(r, c);
            const QString text = i.data(Qt::DisplayRole).toString();
            if (text.isEmpty())
                continue;
            const QFontMetrics fm = Metrik(grid, i);
            hoechstens = std::max(hoechstens, fm.height());
            const int breite = grid->columnWidth(c);
            // A text 250 wide in a column of 100 gives 2.5, rounded up to 3 lines.
            if (grid->wordWrap() && breite > 0 && fm.horizontalAdvance(text) > breite)
                zeilen = std::max(zeilen, int(std::ceil(double(fm.horizontalAdvance(text)) / breite)));
            // Wrapped lines and written line breaks are not added up; the larger count wins.
            zeilen = std::max(zeilen, int(text.count(u'\n')) + 1);
        }
        // Three lines of a font 16 high give 7 + 48 = 55.
        const int hoehe = 7 * GitterLinie + zeilen * hoechstens;
        grid->setRowHeight(r, hoehe);
        gesamt += hoehe + GitterLinie;
    }
    grid->clearSelection();
    grid->viewport()->update();
    return gesamt;
}
