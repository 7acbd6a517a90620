/*
 * Shows a read-only table whose captions are the first rows of its own model and whose data cells
 * are fetched from a callback. The columns and the data count live in the grid and the model
 * derives its size from them, so the methods that change either one end in a model reset through
 * `Neu`. That reset also drops the current cell and the selection. Model rows and data rows differ
 * by `HeaderRows()`: with 2 header rows, data row 3 is model row 5. Methods that take a data row
 * add this offset, and the data events receive the row with it subtracted.
 */
#include "datagridkxv.h"

#include "datagrid.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>

namespace {

// Writes the captions of vertical columns bottom-up.
class TKopfDelegat : public QStyledItemDelegate {
public:
    TKopfDelegat(TDataGridKXV* grid) : QStyledItemDelegate(grid), grid_(grid) {}
    // The event runs before the cell's own drawing, which then lands on top of what the handler
    // painted with the same painter. Only vertical captions are drawn here; data cells and
    // horizontal captions go to the standard delegate.
    void paint(QPainter* p, const QStyleOptionViewItem& o, const QModelIndex& i) const override {
        if (i.row() < grid_->HeaderRows() && i.column() < grid_->Columns().Count() &&
            grid_->OnDrawHeaderCell)
            grid_->OnDrawHeaderCell(grid_->Columns(), grid_->Columns()[i.column()], i.row(), p);
        if (i.row() >= grid_->HeaderRows() || i.column() >= grid_->Columns().Count() ||
            !grid_->Columns()[i.column()].Vertical)
            return QStyledItemDelegate::paint(p, o, i);
        p->save();
        p->fillRect(o.rect, o.palette.color(QPalette::Button));
        // With the origin at the bottom left corner and a turn of -90 degrees, x runs up the cell
        // and y runs to the right. The text rectangle therefore swaps the sides: a cell 24 wide
        // and 80 high gives one 76 long and 24 high, with 2 pixels free at either end.
        p->translate(o.rect.bottomLeft());
        p->rotate(-90);
        const QRect r(2, 0, o.rect.height() - 4, o.rect.width());
        p->drawText(r, int(AlsQtAusrichtung(grid_->Columns()[i.column()].Alignment)),
                    i.data(Qt::DisplayRole).toString());
        p->restore();
    }

private:
    TDataGridKXV* grid_;
};

} // namespace

TKopfModell::TKopfModell(TDataGridKXV* grid) : QAbstractTableModel(grid), grid_(grid) {}

int TKopfModell::rowCount(const QModelIndex&) const { return grid_->RowCount(); }
int TKopfModell::columnCount(const QModelIndex&) const { return grid_->Columns().Count(); }

QVariant TKopfModell::data(const QModelIndex& index, int rolle) const {
    if (!index.isValid() || index.column() >= grid_->Columns().Count()) return {};
    const TColumn& c = grid_->Columns()[index.column()];
    const int r = index.row();
    if (r < grid_->HeaderRows()) {
        const TKopfZeile& z = c.Captions.value(r);
        switch (rolle) {
        case Qt::DisplayRole:
            return z.text;
        case Qt::DecorationRole:
            return z.bild >= 0 && z.bild < grid_->HeaderImages.size()
                       ? QVariant(grid_->HeaderImages[z.bild])
                       : QVariant();
        case Qt::TextAlignmentRole:
            return int(AlsQtAusrichtung(c.Alignment));
        case Qt::BackgroundRole:
            return grid_->palette().color(QPalette::Button);
        default:
            return {};
        }
    }
    // With a data count of 0 the callback is not asked, even if the model has a row below the
    // header. Alignment is answered without the callback.
    if (!grid_->OnCellData || grid_->DataCount() <= 0 ||
        (rolle != Qt::DisplayRole && rolle != Qt::DecorationRole))
        return rolle == Qt::TextAlignmentRole ? QVariant(int(AlsQtAusrichtung(c.DataAlignment)))
                                              : QVariant();
    QString text;
    int bild = -1;
    // Text and image are separate roles, so drawing one cell calls the handler once for each; it
    // should be quick and give the same answer both times. An image number left at -1 means no
    // image.
    grid_->OnCellData(r - grid_->HeaderRows(), c, text, bild);
    if (rolle == Qt::DecorationRole)
        return bild >= 0 && bild < grid_->DataImages.size() ? QVariant(grid_->DataImages[bild])
                                                            : QVariant();
    return c.DataOnlyImage ? QString() : text;
}

// Header cells are enabled but not selectable, so they can be clicked without joining the
// selection.
Qt::ItemFlags TKopfModell::flags(const QModelIndex& index) const {
    if (!index.isValid() || index.row() < grid_->HeaderRows()) return Qt::ItemIsEnabled;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

TDataGridKXV::TDataGridKXV(QWidget* parent) : QTableView(parent) {
    setObjectName(QStringLiteral("DataGridKXV"));
    // The collection gets its header row and first column before the model is attached, because
    // the view takes its counts from there.
    spalten_.setRows(1);
    spalten_.Add();
    modell_ = new TKopfModell(this);
    setModel(modell_);
    setItemDelegate(new TKopfDelegat(this));
    // The captions are model rows, so the view's own headers are hidden. They still hold the
    // column widths and row heights.
    horizontalHeader()->hide();
    verticalHeader()->hide();
    horizontalHeader()->setDefaultSectionSize(64);
    verticalHeader()->setDefaultSectionSize(24);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    setTabKeyNavigation(true);
}

void TDataGridKXV::SpaltenGeaendert() {
    modell_->Neu();
}

// An index out of range is clamped, so a too large one appends. Widths belong to positions, not to
// columns, so they are saved, shifted and set again after the reset: 50 and 80 with an insertion
// at 1 become 50, 64 and 80 at the initial default width.
TColumn& TDataGridKXV::InsertColumn(int index) {
    index = std::clamp(index, 0, spalten_.Count());
    QList<int> breiten;
    for (int s = 0; s < spalten_.Count(); ++s)
        breiten.append(columnWidth(s));
    spalten_.Insert(index);
    breiten.insert(index, horizontalHeader()->defaultSectionSize());
    modell_->Neu();
    for (int s = 0; s < breiten.size(); ++s)
        setColumnWidth(s, breiten[s]);
    return spalten_[index];
}

// An index out of range is ignored. The remaining widths move along with their columns, as in
// `InsertColumn`.
void TDataGridKXV::DeleteColumn(int index) {
    if (index < 0 || index >= spalten_.Count()) return;
    QList<int> breiten;
    for (int s = 0; s < spalten_.Count(); ++s)
        breiten.append(columnWidth(s));
    breiten.removeAt(index);
    spalten_.Delete(index);
    modell_->Neu();
    for (int s = 0; s < breiten.size(); ++s)
        setColumnWidth(s, breiten[s]);
}

void TDataGridKXV::setDataCount(int n) {
    anzahl_ = std::max(0, n);
    modell_->Neu();
}

// The height of the first header row is read before the change and then given to all header rows,
// including new ones.
void TDataGridKXV::setHeaderRows(int n) {
    const int hoehe = HeaderRowHeight();
    spalten_.setRows(n);
    modell_->Neu();
    setHeaderRowHeight(hoehe);
}

int TDataGridKXV::HeaderRowHeight() const {
    return HeaderRows() > 0 ? rowHeight(0) : verticalHeader()->defaultSectionSize();
}

void TDataGridKXV::setHeaderRowHeight(int h) {
    for (int r = 0; r < HeaderRows(); ++r)
        setRowHeight(r, h);
}

// Calls may be nested; only the outermost pair switches drawing off and on. A surplus `EndUpdate`
// has no effect, since the counter does not go below 0.
void TDataGridKXV::BeginUpdate() {
    if (aktualisierung_++ == 0) setUpdatesEnabled(false);
}

void TDataGridKXV::EndUpdate() {
    if (aktualisierung_ > 0 && --aktualisierung_ == 0) {
        setUpdatesEnabled(true);
        viewport()->update();
    }
}

// Keeps the current column, or takes column 0 when there is no current cell.
void TDataGridKXV::setDataRow(int zeile) {
    setCurrentIndex(modell_->index(zeile + HeaderRows(), std::max(0, currentIndex().column())));
}

// The topmost visible row can be a header row, which gives a negative result: -1 for an unscrolled
// grid with one header row.
int TDataGridKXV::TopRow() const { return rowAt(0) - HeaderRows(); }

void TDataGridKXV::setTopRow(int zeile) {
    scrollTo(modell_->index(zeile + HeaderRows(), 0), QAbstractItemView::PositionAtTop);
}

void TDataGridKXV::SetDataRowTop(int zeile) {
    setTopRow(zeile);
    setDataRow(zeile);
}

// Gives the bounding rectangle of the selected cells, or the current cell as a 1 by 1 rectangle
// when nothing is selected.
QRect TDataGridKXV::Selection() const {
    const QModelIndexList z = selectionModel()->selectedIndexes();
    if (z.isEmpty()) {
        const QModelIndex i = currentIndex();
        return QRect(QPoint(i.column(), i.row() - HeaderRows()), QSize(1, 1));
    }
    int l = INT_MAX, o = INT_MAX, r = -1, u = -1;
    for (const QModelIndex& i : z) {
        l = std::min(l, i.column());
        r = std::max(r, i.column());
        o = std::min(o, i.row());
        u = std::max(u, i.row());
    }
    // Both corners are inclusive: model rows 3 to 5 under one header row give top 2, bottom 4 and
    // height 3. `setSelection` reads the corners the same way.
    return QRect(QPoint(l, o - HeaderRows()), QPoint(r, u - HeaderRows()));
}

// Selects exactly the given cells, so the result can be narrower than the whole rows a mouse click
// selects.
void TDataGridKXV::setSelection(const QRect& r) {
    const QItemSelection s(modell_->index(r.top() + HeaderRows(), r.left()),
                           modell_->index(r.bottom() + HeaderRows(), r.right()));
    selectionModel()->select(s, QItemSelectionModel::ClearAndSelect);
}

void TDataGridKXV::MouseToCell(QPoint p, int& spalte, int& zeile) const {
    spalte = columnAt(p.x());
    zeile = rowAt(p.y());
}

// A partly visible cell counts as visible.
bool TDataGridKXV::CellIsVisible(int spalte, int datenZeile) const {
    const QRect r = visualRect(modell_->index(datenZeile + HeaderRows(), spalte));
    return r.isValid() && viewport()->rect().intersects(r);
}

void TDataGridKXV::VerticalAdapt(int min) {
    const QFontMetrics fm(font());
    for (int r = 0; r < HeaderRows(); ++r) {
        // The value -1 marks a row without vertical columns, whose height stays as it is.
        // Otherwise a widest caption of 90 gives 95, which covers the 4 pixels of margin the
        // delegate leaves; a `min` of 100 would win.
        int hoehe = -1;
        for (int s = 0; s < spalten_.Count(); ++s)
            if (spalten_[s].Vertical)
                hoehe = std::max(hoehe, fm.horizontalAdvance(spalten_[s].Captions.value(r).text) + 5);
        if (hoehe >= 0) setRowHeight(r, std::max(min, hoehe));
    }
}

void TDataGridKXV::mouseReleaseEvent(QMouseEvent* e) {
    int s, r;
    MouseToCell(e->position().toPoint(), s, r);
    const bool rechts = e->button() == Qt::RightButton;
    // The right header branch calls its handler without testing it and relies on `KopfKlickZiel`,
    // which is told whether that handler exists.
    switch (KopfKlickZiel(s, r, HeaderRows(), spalten_.Count(), anzahl_, rechts,
                          bool(OnRightHeaderClick))) {
    case TKopfEreignis::LinksKopf:
        if (OnLeftHeaderClick) OnLeftHeaderClick(spalten_, spalten_[s], r);
        break;
    case TKopfEreignis::RechtsKopf:
        OnRightHeaderClick(spalten_, spalten_[s], r);
        break;
    case TKopfEreignis::Daten: {
        TColumn& c = spalten_[s];
        const int d = r - HeaderRows();
        const auto& bildEreignis = rechts ? OnRightCellBmpClick : OnLeftCellBmpClick;
        if (bildEreignis && !DataImages.isEmpty()) {
            const QRect zelle = visualRect(modell_->index(r, s));
            const QSize g = iconSize().isValid() ? iconSize() : QSize(16, 16);
            const QPoint p = e->position().toPoint() - zelle.topLeft();
            // The hit area must match where the image is drawn. In a cell 64 wide with a 16 pixel
            // image it starts at 2, at 24 when centred and at 46 when right-aligned; alignment
            // matters only for columns that show nothing but the image.
            int links = 2;
            if (c.DataOnlyImage && c.DataAlignment == TAlignment::taCenter)
                links = zelle.width() / 2 - g.width() / 2;
            else if (c.DataOnlyImage && c.DataAlignment == TAlignment::taRightJustify)
                links = zelle.width() - 2 - g.width();
            if (p.y() >= 2 && p.y() <= g.height() + 2 && p.x() >= links &&
                p.x() <= links + g.width())
                bildEreignis(d, c);
        }
        // A click on the image raises the image event first and then this one as well.
        const auto& datenEreignis = rechts ? OnRightDataClick : OnLeftDataClick;
        if (datenEreignis) datenEreignis(spalten_, c, d);
        break;
    }
    case TKopfEreignis::Keins:
        break;
    }
    QTableView::mouseReleaseEvent(e);
}

// Lets `OnSelectCell` refuse a new current cell. Header cells can become current too, so the
// handler may get a negative data row.
void TDataGridKXV::currentChanged(const QModelIndex& aktuell, const QModelIndex& vorher) {
    if (!zurueck_ && OnSelectCell && anzahl_ > 0 && aktuell.isValid() &&
        aktuell.column() < spalten_.Count()) {
        bool erlaubt = true;
        OnSelectCell(spalten_[aktuell.column()], aktuell.row() - HeaderRows(), erlaubt);
        // A refusal needs a previous cell to return to; without one the new cell stays current.
        if (!erlaubt && vorher.isValid()) {
            // Going back triggers this method again. The flag keeps that nested call from asking
            // the handler, and it does the base class's work for the restored cell.
            zurueck_ = true;
            setCurrentIndex(vorher);
            zurueck_ = false;
            return;
        }
    }
    QTableView::currentChanged(aktuell, vorher);
}
