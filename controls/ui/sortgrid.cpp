/*
 * Extends the data grid with sorting and undo, row and column operations, cell validation,
 * automatic widths, delimited files and a look per cell. Most operations change the cell store
 * `modell_->zellen` directly and then have to tell the view, through `Neu` or `dataChanged`.
 * Header clicks and direct calls meet in `SortByColumn`, which shares the undo list with
 * `UndoSort`. Validation works on a remembered cell, which is taken when the grid gets the focus
 * and renewed after each check. The derived grid keeps its colours, fonts and alignments in
 * `modell_->formate`, keyed by column and row.
 */
#include "sortgrid.h"

#include "meldung.h"
#include "nachrichten.h"
#include "schriftpass.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>

TSortGrid::TSortGrid(QWidget* parent) : TKXVDataGrid(parent) {
    setObjectName(QStringLiteral("SortGrid"));
    // The remembered cell and the counts are taken before the signals are connected, so the first
    // size change has correct old values to report.
    StoreCellState();
    alteSpalten_ = ColCount();
    alteZeilen_ = RowCount();
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this] {
        if (OnColumnWidthsChanged) OnColumnWidthsChanged();
    });
    connect(verticalHeader(), &QHeaderView::sectionResized, this, [this] {
        if (OnRowHeightsChanged) OnRowHeightsChanged();
    });
    connect(modell_, &QAbstractItemModel::modelReset, this, &TSortGrid::GroesseGeaendert);
    connect(modell_, &QAbstractItemModel::rowsInserted, this, &TSortGrid::GroesseGeaendert);
    connect(modell_, &QAbstractItemModel::rowsRemoved, this, &TSortGrid::GroesseGeaendert);
}

// Several model signals end here, and a reset may leave the size as it was, so only a real
// difference is reported. The new counts are stored before the event, which lets a handler resize
// the grid again. Going from 5 columns and 10 rows to 11 rows reports (5, 10).
void TSortGrid::GroesseGeaendert() {
    const int s = alteSpalten_, z = alteZeilen_;
    if (s == ColCount() && z == RowCount()) return;
    alteSpalten_ = ColCount();
    alteZeilen_ = RowCount();
    if (OnSizeChanged) OnSizeChanged(s, z);
}

// Always returns a value, with one horizontal and one vertical flag; alignments not tested for
// fall back to left and top.
std::optional<Qt::Alignment> TSortGrid::GridAusrichtung() const {
    Qt::Alignment a = horz_ == TAlignment::taRightJustify ? Qt::AlignRight
                      : horz_ == TAlignment::taCenter     ? Qt::AlignHCenter
                                                          : Qt::AlignLeft;
    a |= vert_ == TVertAlignment::taBottomJustify ? Qt::AlignBottom
         : vert_ == TVertAlignment::taMiddle      ? Qt::AlignVCenter
                                                  : Qt::AlignTop;
    return a;
}

void TSortGrid::ZellFormatAnpassen(int spalte, int zeile, TZellFormat& format) const {
    // The bevel is set before the event, so a handler can still replace it. Fixed cells get no
    // bevel here but do reach the handler.
    if (zeile >= FixedRows() && spalte >= FixedCols()) format.relief = BevelStyle;
    if (OnGetCellFormat) OnGetCellFormat(spalte, zeile, format);
}

void TSortGrid::setAlignmentHorz(TAlignment a) {
    horz_ = a;
    viewport()->update();
}

void TSortGrid::setAlignmentVert(TVertAlignment a) {
    vert_ = a;
    viewport()->update();
}

// Sorts only the rows below the fixed ones. With fewer than two data rows it returns before any
// event; with `SortierungErlaubt` off, `OnBeginSort` and `OnEndSort` still fire around a sort that
// does not take place.
void TSortGrid::SortByColumn(int spalte, TSortOptions optionen) {
    // A sort pumps messages: a second request while one runs is ignored.
    if (laeuft_ || RowCount() - FixedRows() < 2) return;
    if (OnBeginSort) OnBeginSort(spalte, optionen);
    // The kind is detected after `OnBeginSort`, because that handler may change the options,
    // including the kind.
    if (optionen.SortStyle == TSortStyle::ssAutomatic)
        optionen.SortStyle = DetectSortStyle(modell_->zellen, spalte, FixedRows());
    if (SortierungErlaubt) {
        laeuft_ = true;
        SortVergleichsOptionen.SortDirection = optionen.SortDirection;
        // The owners' kind wins; left automatic, the detected kind governs the comparison.
        const TSortStyle art = SortVergleichsOptionen.SortStyle == TSortStyle::ssAutomatic
                                   ? optionen.SortStyle
                                   : SortVergleichsOptionen.SortStyle;
        // The current cell is noted before the rows move. Afterwards the selection is set from the
        // saved column and from `zeile` as it stands after the sort.
        const int aktuelleSpalte = Col();
        int zeile = Row();
        const bool fertig = ::SortColumn(modell_->zellen, spalte, FixedRows(), FixSumRows, art,
                                         optionen.SortDirection,
                                         SortVergleichsOptionen.SortCaseSensitive, rueckgaengig_,
                                         zeile);
        laeuft_ = false;
        if (fertig) {
            // The cells were rearranged in the store without the view knowing. The counts are
            // unchanged, so reporting the whole area as changed is enough.
            emit modell_->dataChanged(modell_->index(0, 0),
                                      modell_->index(RowCount() - 1, ColCount() - 1));
            setCurrentCell(aktuelleSpalte, zeile);
        }
    }
    if (OnEndSort) OnEndSort(spalte);
}

bool TSortGrid::CanUndoSort() { return ::CanUndoSort(rueckgaengig_, RowCount() - FixedRows()); }

// Without a successful undo, neither the view nor the current cell is touched.
void TSortGrid::UndoSort() {
    int zeile = Row();
    const int spalte = Col();
    if (!::UndoSort(modell_->zellen, FixedRows(), rueckgaengig_, zeile)) return;
    emit modell_->dataChanged(modell_->index(0, 0), modell_->index(RowCount() - 1, ColCount() - 1));
    setCurrentCell(spalte, zeile);
}

void TSortGrid::InsertRow(int zeile) {
    TKXVDataGrid::InsertRow(zeile);
    // The new row becomes current before the event, so a handler finds the grid already enlarged
    // and positioned.
    setCurrentCell(Col(), zeile);
    if (OnRowInsert) OnRowInsert(zeile);
}

void TSortGrid::InsertColumn(int spalte) {
    // An index equal to `ColCount` is allowed and appends at the right end.
    spalte = std::clamp(spalte, 0, ColCount());
    modell_->zellen.InsertColumn(spalte);
    // The column description goes in at the same index as the cells, so that both lists stay in
    // step.
    Columns().insert(Columns().begin() + spalte, TColumnDG{});
    modell_->Neu();
    setCurrentCell(spalte, Row());
    if (OnColumnInsert) OnColumnInsert(spalte);
}

void TSortGrid::DeleteRow(int zeile) {
    modell_->zellen.ZeileLeeren(zeile);
    TKXVDataGrid::DeleteRow(zeile);
    // The event carries the index the row had before it was removed.
    if (OnRowDelete) OnRowDelete(zeile);
}

void TSortGrid::DeleteColumn(int spalte) {
    if (spalte < 0 || spalte >= ColCount()) return;
    modell_->zellen.RemoveColumn(spalte);
    // The description list may be shorter than the cell store, hence its own bounds check before
    // erasing.
    if (spalte < int(Columns().size())) Columns().erase(Columns().begin() + spalte);
    modell_->Neu();
    if (OnColumnDelete) OnColumnDelete(spalte);
}

void TSortGrid::MoveRow(int von, int nach) {
    modell_->zellen.MoveRow(von, nach);
    modell_->Neu();
}

// Any index outside the grid leaves everything unchanged.
void TSortGrid::MoveColumn(int von, int nach) {
    if (von < 0 || nach < 0 || von >= ColCount() || nach >= ColCount()) return;
    modell_->zellen.MoveColumn(von, nach);
    if (von < int(Columns().size()) && nach < int(Columns().size())) {
        TColumnDG c = Columns()[size_t(von)];
        Columns().erase(Columns().begin() + von);
        // `nach` counts after the removal, so the column ends up exactly at that index. Moving 0
        // to 2 in A B C D first leaves B C D and then gives B C A D.
        Columns().insert(Columns().begin() + nach, c);
    }
    modell_->Neu();
}

void TSortGrid::SwapRows(int a, int b) {
    modell_->zellen.SwapRows(a, b);
    modell_->Neu();
}

// A swap made of two moves, so cells and column descriptions travel together. With A B C D, a = 1
// and b = 3, the first move gives A D B C. The old column a now stands at a + 1 = 2, and moving it
// to 3 gives A D C B. The order a < b is needed for that a + 1.
void TSortGrid::SwapColumns(int a, int b) {
    if (a == b) return;
    if (a > b) std::swap(a, b);
    MoveColumn(b, a);
    MoveColumn(a + 1, b);
}

void TSortGrid::MoveTo(int spalte, int zeile) {
    // `std::clamp` needs a lower bound that is not above the upper one. With one fixed column and
    // no others, ColCount - 1 is 0, so `std::max` raises the upper bound to 1.
    spalte = std::clamp(spalte, FixedCols(), std::max(FixedCols(), ColCount() - 1));
    zeile = std::clamp(zeile, FixedRows(), std::max(FixedRows(), RowCount() - 1));
    setCurrentCell(spalte, zeile);
    scrollTo(modell_->index(zeile, spalte));
}

void TSortGrid::Clear() {
    modell_->zellen.Clear();
    modell_->Neu();
}

bool TSortGrid::IsCell(const QString& wert, int& spalte, int& zeile) const {
    return modell_->zellen.IsCell(wert, spalte, zeile);
}

// Measures each text in the font of its own cell, fixed rows included. The extra "x" is measured
// in the font of the last row: a widest text of 80 pixels and an "x" of 7 give 87. Without rows
// only the "x" in the grid font remains.
void TSortGrid::AutoSizeCol(int spalte) {
    int breite = 0;
    QFont letzte = font();
    for (int r = 0; r < RowCount(); ++r) {
        const QModelIndex i = modell_->index(r, spalte);
        const QVariant f = modell_->data(i, Qt::FontRole);
        letzte = f.isValid() ? f.value<QFont>() : font();
        breite = std::max(breite,
                          QFontMetrics(letzte).horizontalAdvance(modell_->data(i, Qt::DisplayRole).toString()));
    }
    setColumnWidth(spalte, breite + QFontMetrics(letzte).horizontalAdvance(u'x'));
}

void TSortGrid::AutoSizeColumns(bool festeAuch, int abstand) {
    for (int s = festeAuch ? 0 : FixedCols(); s < ColCount(); ++s) {
        AutoSizeCol(s);
        // The spacing is added to the width just computed, so repeated calls do not make the
        // columns grow.
        if (abstand != 0) setColumnWidth(s, columnWidth(s) + abstand);
    }
}

void TSortGrid::StoreCellState() {
    gemerkt_.spalte = Col();
    gemerkt_.zeile = Row();
    gemerkt_.text = Cells(gemerkt_.spalte, gemerkt_.zeile);
}

// Checks the remembered cell, not the current one, because the current cell has already moved on
// when `currentChanged` calls this. The handler is asked only if the text differs from the
// remembered one.
void TSortGrid::ValidateCell() {
    const int s = gemerkt_.spalte, r = gemerkt_.zeile;
    const QString jetzt = Cells(s, r);
    if (jetzt != gemerkt_.text && OnCellValidate) {
        QString wert = jetzt;
        bool gueltig = true;
        OnCellValidate(s, r, wert, gueltig);
        // A valid text is written back only if the handler rewrote it. For an invalid one the
        // handler's replacement wins, otherwise the old text returns: with "12" remembered and
        // "ab" entered, a plain refusal restores "12", while a refusal that sets "0" stores "0".
        if (gueltig && wert != jetzt) setCells(s, r, wert);
        if (!gueltig) setCells(s, r, wert != jetzt ? wert : gemerkt_.text);
    }
    // Must come last, since it replaces the cell and text the check has just used.
    StoreCellState();
}

void TSortGrid::currentChanged(const QModelIndex& aktuell, const QModelIndex& vorher) {
    TKXVDataGrid::currentChanged(aktuell, vorher);
    // Before the grid has had the focus there is no entered cell to check, so moves made by the
    // program pass without validation.
    if (betreten_) ValidateCell();
}

void TSortGrid::focusInEvent(QFocusEvent* e) {
    TKXVDataGrid::focusInEvent(e);
    betreten_ = true;
    StoreCellState();
}

void TSortGrid::focusOutEvent(QFocusEvent* e) {
    TKXVDataGrid::focusOutEvent(e);
    // The editor taking the focus is no leaving.
    if (InplaceEditor() && InplaceEditor()->hasFocus()) return;
    if (betreten_) ValidateCell();
    betreten_ = false;
}

void TSortGrid::mouseReleaseEvent(QMouseEvent* e) {
    const QModelIndex i = indexAt(e->position().toPoint());
    // Only a click on a fixed row without Shift, Ctrl or Alt sorts.
    const bool klick = ClickSorting && FixedRows() > 0 && i.isValid() && i.row() < FixedRows() &&
                       !(e->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier |
                                           Qt::AltModifier));
    if (klick) {
        TSortOptions o;
        o.SortDirection = aufsteigend ? TSortDirection::sdAscending : TSortDirection::sdDescending;
        // The direction flips with each sorting click, whichever column is hit: the first click
        // sorts ascending, the next descending, even on another column.
        aufsteigend = !aufsteigend;
        o.SortCaseSensitive = true;
        // The handler receives the options by reference and can change them before the sort uses
        // them.
        if (OnClickSort) OnClickSort(i.column(), i.row(), o);
        SanduhrAn();
        try {
            SortByColumn(i.column(), o);
        } catch (...) {
            // The wait cursor call needs its counterpart on the error path too, before the
            // exception goes on to the caller.
            SanduhrAus();
            throw;
        }
        SanduhrAus();
    }
    TKXVDataGrid::mouseReleaseEvent(e);
}

void TSortGrid::keyPressEvent(QKeyEvent* e) {
    if (ZeilenTaste(e)) return;
    const Qt::KeyboardModifiers m = e->modifiers();
    // Ctrl+Insert and Ctrl+Delete work on rows, with Shift added on columns. During editing these
    // keys go on to the base class.
    if (ExtendedKeys && state() != QAbstractItemView::EditingState && (m & Qt::ControlModifier)) {
        const bool umschalt = m & Qt::ShiftModifier;
        if (e->key() == Qt::Key_Insert) {
            umschalt ? InsertColumn(Col()) : InsertRow(Row());
            return;
        }
        if (e->key() == Qt::Key_Delete) {
            // At least one data row or column has to remain. With one fixed row and two rows in
            // all, 2 > 2 is false and nothing is deleted, but the key still counts as handled.
            if (!umschalt && RowCount() > FixedRows() + 1) DeleteRow(Row());
            if (umschalt && ColCount() > FixedCols() + 1) DeleteColumn(Col());
            return;
        }
    }
    TKXVDataGrid::keyPressEvent(e);
}

bool TSortGrid::SaveToFile(const QString& pfad, QChar trenner) {
    QString meldung;
    if (TrennDateiSchreiben(pfad, trenner, modell_->zellen, meldung)) return true;
    MeldungImmer(meldung, 1);
    return false;
}

bool TSortGrid::LoadFromFile(const QString& pfad, QChar trenner) {
    // Reading into a separate store leaves the current cells untouched when the file cannot be
    // read.
    TZellSpeicher neu;
    QString meldung;
    if (!TrennDateiLesen(pfad, trenner, FixedCols(), neu, meldung)) {
        MeldungImmer(meldung, 1);
        return false;
    }
    modell_->zellen = std::move(neu);
    // Formats and undo list refer to positions in the old content and would be wrong for the new
    // cells.
    modell_->formate.clear();
    rueckgaengig_.clear();
    modell_->Neu();
    SpaltenAngleichen();
    return true;
}

// ---------------------------------------------------------------------------------------------

TStringAlignGrid::TStringAlignGrid(QWidget* parent) : TSortGrid(parent) {
    setObjectName(QStringLiteral("StringAlignGrid"));
}

// A missing entry is created on access. The setters therefore change one property and leave the
// cell's others as they were.
TZellFormat& TStringAlignGrid::Format(int spalte, int zeile) {
    return modell_->formate[GridZellSchluessel(spalte, zeile)];
}

void TStringAlignGrid::setCellColor(int spalte, int zeile, const QColor& farbe) {
    Format(spalte, zeile).farbe = farbe;
    update(modell_->index(zeile, spalte));
}

void TStringAlignGrid::setCellFontColor(int spalte, int zeile, const QColor& farbe) {
    Format(spalte, zeile).schriftFarbe = farbe;
    update(modell_->index(zeile, spalte));
}

void TStringAlignGrid::setCellFont(int spalte, int zeile, const QFont& schrift) {
    Format(spalte, zeile).schrift = schrift;
    update(modell_->index(zeile, spalte));
}

void TStringAlignGrid::setCellAlignment(int spalte, int zeile, Qt::Alignment ausrichtung) {
    Format(spalte, zeile).ausrichtung = ausrichtung;
    update(modell_->index(zeile, spalte));
}

QColor TStringAlignGrid::CellColor(int spalte, int zeile) const {
    // A cell without a background yields an invalid QColor, which callers can test with `isValid`.
    return modell_->data(modell_->index(zeile, spalte), Qt::BackgroundRole).value<QColor>();
}

QColor TStringAlignGrid::CellFontColor(int spalte, int zeile) const {
    const QVariant v = modell_->data(modell_->index(zeile, spalte), Qt::ForegroundRole);
    // Without a colour of its own, the cell reports the text colour of the grid's palette.
    return v.isValid() ? v.value<QColor>() : palette().color(QPalette::Text);
}

// A cell is fixed if its row or its column is. With one fixed row and one fixed column in a grid
// of 4 columns and 3 rows, that makes 4 + 2 = 6 cells.
void TStringAlignGrid::FixedColor(const QColor& farbe) {
    for (int r = 0; r < RowCount(); ++r)
        for (int s = 0; s < ColCount(); ++s)
            if (r < FixedRows() || s < FixedCols()) Format(s, r).farbe = farbe;
    viewport()->update();
}

void TStringAlignGrid::setWordWrapAn(bool an) {
    setWordWrap(an);
    // Heights are recomputed only when wrapping is switched on; switching it off leaves them as
    // they are.
    if (an) resizeRowsToContents();
}

void TStringAlignGrid::SchriftSetzen(const QFont& schrift) {
    setFont(schrift);
    for (TZellFormat& f : modell_->formate)
        if (f.schrift) f.schrift = schrift;
    viewport()->update();
}
