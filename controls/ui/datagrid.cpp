/*
 * Implements an editable grid on QTableView whose texts live in the model's cell store, while the
 * column definitions belong to the grid. For painting, the model merges cell format, column
 * settings and grid defaults. For editing, the delegate creates the in-place editor, places it on
 * a cell, and on commit normalises the text by the column's format before storing it. Keys for
 * appending, inserting and deleting rows go through one grid method, called by both the editor and
 * the grid. Changes to the row count must be announced by the model around the change in the
 * store.
 */
#include "datagrid.h"
#include "gitteranpassung.h"

#include "datumtext.h"
#include "meldung.h"
#include "schriftpass.h"
#include "uhr.h"
#include "undefiniert.h"
#include "zahlentext.h"
#include "zahlformat.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QStyle>
#include <QToolButton>

namespace {

// The text a column's display mask shows; the raw text when it does not convert.
QString AnzeigeText(const QString& text, const TColumnDG& s) {
    // An empty cell stays empty and is not shown as a masked zero. Masks act on number and date
    // columns; text in other formats passes through unchanged.
    if (s.DisplayMask.isEmpty() || text.isEmpty()) return text;
    if (s.Format() == TColumnFormat::cfNumber) {
        const Extended x = TextInZahl(text);
        return WertUndefiniert(x) ? text : MaskenText(s.DisplayMask, x);
    }
    if (s.Format() == TColumnFormat::cfDate) {
        TDateTime d = 0;
        if (!TextInDatumZeit(text, d)) return text;
        const QString t = WertInDatumZeit(d).toString(s.DisplayMask);
        return t.isEmpty() ? text : t;
    }
    return text;
}

// Cell editor factory: the grid's in-place editor and its commit step.
class TZellDelegatImpl : public QStyledItemDelegate {
public:
    explicit TZellDelegatImpl(TKXVDataGrid* grid) : QStyledItemDelegate(grid), grid_(grid) {}

    // Draws the bevel over the finished cell. The bottom and right lines come first, so the two
    // corners they share with the left and top lines end in the top-left colour. A style other
    // than none or raised is drawn as lowered, with dark on top.
    void paint(QPainter* p, const QStyleOptionViewItem& o, const QModelIndex& i) const override {
        QStyledItemDelegate::paint(p, o, i);
        const auto relief = TCellBevelStyle(i.data(ReliefRolle).toInt());
        if (relief == TCellBevelStyle::cbNone) return;
        const QColor hell = o.palette.color(QPalette::Light), dunkel = o.palette.color(QPalette::Dark);
        const QColor& obenLinks = relief == TCellBevelStyle::cbRaised ? hell : dunkel;
        const QColor& untenRechts = relief == TCellBevelStyle::cbRaised ? dunkel : hell;
        const QRect& r = o.rect;
        p->save();
        p->setPen(untenRechts);
        p->drawLine(r.topRight(), r.bottomRight());
        p->drawLine(r.bottomLeft(), r.bottomRight());
        p->setPen(obenLinks);
        p->drawLine(r.topLeft(), r.bottomLeft());
        p->drawLine(r.topLeft(), r.topRight());
        p->restore();
    }
    QWidget* createEditor(QWidget* eltern, const QStyleOptionViewItem&,
                          const QModelIndex&) const override {
        return new TDataGridInplaceEdit(grid_, eltern);
    }
    // Qt calls this when editing starts and again when the model reports a change of the single
    // cell being edited, so a setCells on that cell reloads the open editor and replaces text not
    // yet committed.
    void setEditorData(QWidget* editor, const QModelIndex& index) const override {
        static_cast<TDataGridInplaceEdit*>(editor)->Platzieren(index.column(), index.row());
    }
    void setModelData(QWidget* editor, QAbstractItemModel* modell,
                      const QModelIndex& index) const override {
        auto* e = static_cast<TDataGridInplaceEdit*>(editor);
        // QLineEdit clears its modified flag on setText, so the comparison with LetzterText also
        // catches text that was set by code.
        if (!e->isModified() && e->text() == e->LetzterText) return;
        QString text = e->text();
        if (const TColumnDG* s = grid_->Spalte(index.column())) {
            // Text that does not fit the column's format is refused with a beep: the editor goes
            // back to its last text and the cell keeps its value.
            if (!ZellTextNormalisieren(e->text(), s->Format(), text)) {
                QApplication::beep();
                e->setText(e->LetzterText);
                e->setModified(false);
                return;
            }
        }
        modell->setData(index, text, Qt::EditRole);
        e->setModified(false);
        e->LetzterText = text;
        // Reports a commit by the user, even when normalising led back to the stored text. Writing
        // through setCells goes straight to the model and does not come past here.
        if (grid_->OnUserChanged) grid_->OnUserChanged();
    }

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override {
        // While the pick list is open, its keys belong to the editor, not to the commit.
        auto* e = qobject_cast<TDataGridInplaceEdit*>(objekt);
        if (e && e->ListVisible() && ereignis->type() == QEvent::KeyPress) return false;
        return QStyledItemDelegate::eventFilter(objekt, ereignis);
    }

private:
    TKXVDataGrid* grid_;
};

} // namespace

// Packs a cell position into one key for the format table, column in the upper 32 bits and row in
// the lower. Column 2, row 5 gives 2 * 4294967296 + 5 = 8589934597. The casts to quint32 stop a
// negative row from spilling its sign bits into the column half.
quint64 GridZellSchluessel(int spalte, int zeile) {
    return (quint64(quint32(spalte)) << 32) | quint32(zeile);
}

Qt::Alignment AlsQtAusrichtung(TAlignment a) {
    switch (a) {
    case TAlignment::taRightJustify:
        return Qt::AlignRight | Qt::AlignVCenter;
    case TAlignment::taCenter:
        return Qt::AlignHCenter | Qt::AlignVCenter;
    case TAlignment::taLeftJustify:
        break;
    }
    return Qt::AlignLeft | Qt::AlignVCenter;
}

QColor AlsQColor(TColor farbe) {
    std::uint8_t r, g, b;
    FarbeZerlegen(farbe, r, g, b);
    return QColor(r, g, b);
}

// ---------------------------------------------------------------------------------------------

TZellModell::TZellModell(TKXVDataGrid* grid) : QAbstractTableModel(grid), grid_(grid) {}

QVariant TZellModell::data(const QModelIndex& index, int rolle) const {
    if (!index.isValid()) return {};
    const int s = index.column(), r = index.row();
    const bool fest = r < grid_->FixedRows() || s < grid_->FixedCols();
    const TColumnDG* spalte = grid_->Spalte(s);
    // A copy of the stored format, which the grid may adjust for this one query without changing
    // the table. This happens for every role Qt asks for, so the adjustment runs many times per
    // paint and should stay cheap.
    TZellFormat zf = formate.value(GridZellSchluessel(s, r));
    grid_->ZellFormatAnpassen(s, r, zf);
    const TZellFormat* f = &zf;
    const TSpaltenVorgaben v = spalte ? grid_->Vorgaben() : TSpaltenVorgaben{};
    switch (rolle) {
    case ReliefRolle:
        return int(zf.relief);
    case Qt::DisplayRole: {
        // Hides the text from display alone; the edit role below still returns it.
        if (zf.textVerbergen) return QString();
        const QString& text = zellen.Cell(s, r);
        if (!spalte) return text;
        // Each fixed row shows the column title, and the cell's own text appears there when the
        // title is empty.
        if (r < grid_->FixedRows()) {
            const QString titel = spalte->Title(v).Caption;
            return titel.isEmpty() ? text : titel;
        }
        return fest ? text : AnzeigeText(text, *spalte);
    }
    case Qt::EditRole:
        return zellen.Cell(s, r);
    case Qt::TextAlignmentRole:
        if (f && f->ausrichtung) return int(*f->ausrichtung);
        // A cell's own alignment wins, then the grid-wide one, then the column's. The grid-wide
        // value is skipped as soon as the column sets either alignment, so a column that sets just
        // its title alignment also takes its data cells out of the grid-wide rule.
        if (!spalte || !(spalte->AssignedValues() & (cvAlignment | cvTitleAlignment))) {
            const auto a = grid_->GridAusrichtung();
            if (a) return int(*a);
        }
        if (!spalte) return {};
        return int(AlsQtAusrichtung(r < grid_->FixedRows() ? spalte->Title(v).Alignment
                                                           : spalte->Alignment()));
    case Qt::BackgroundRole:
        // Order of precedence: cell colour, button colour for fixed cells, then a colour
        // explicitly assigned to the column. A column's default colour is left out on purpose of
        // the picture behind the cells.
        if (f && f->farbe.isValid()) return f->farbe;
        if (fest) return grid_->palette().color(QPalette::Button);
        if (spalte && (spalte->AssignedValues() & cvColor)) return AlsQColor(spalte->Color(v));
        // Over a background picture the cells stay transparent.
        return {};
    case Qt::ForegroundRole:
        if (f && f->schriftFarbe.isValid()) return f->schriftFarbe;
        return {};
    case Qt::FontRole:
        if (f && f->schrift) return *f->schrift;
        if (spalte && r < grid_->FixedRows() && (spalte->AssignedValues() & cvTitleFont))
            return SchriftAlsQFont(spalte->Title(v).Font);
        if (spalte && !fest && (spalte->AssignedValues() & cvFont))
            return SchriftAlsQFont(spalte->Font(v));
        return {};
    default:
        return {};
    }
}

bool TZellModell::setData(const QModelIndex& index, const QVariant& wert, int rolle) {
    if (!index.isValid() || rolle != Qt::EditRole) return false;
    const QString text = wert.toString();
    // Writing the same text counts as success but sends no signal, which saves repaints and leaves
    // an open editor alone.
    if (zellen.Cell(index.column(), index.row()) == text) return true;
    zellen.setCell(index.column(), index.row(), text);
    emit dataChanged(index, index);
    return true;
}

Qt::ItemFlags TZellModell::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    // Fixed cells stay enabled but can be neither selected nor edited.
    if (index.row() < grid_->FixedRows() || index.column() < grid_->FixedCols())
        return Qt::ItemIsEnabled;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (grid_->Editing()) f |= Qt::ItemIsEditable;
    return f;
}

void TZellModell::ZeileGeaendert(int zeile) {
    emit dataChanged(index(zeile, 0), index(zeile, std::max(0, zellen.ColCount() - 1)));
}

// ---------------------------------------------------------------------------------------------

TPopupListbox::TPopupListbox(QWidget* editor)
    : QListWidget(editor) {
    setObjectName(QStringLiteral("PopupListbox"));
    // The list is a tool-tip window that takes no focus. If it took the focus, the editor would
    // get a focusOutEvent and close the list at once. Keys therefore reach the list by being
    // passed on from the editor.
    setWindowFlags(Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
    setUniformItemSizes(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

// Tells the editor whether the button was released over the list; a release outside closes it
// without taking an entry.
void TPopupListbox::mouseReleaseEvent(QMouseEvent* e) {
    QListWidget::mouseReleaseEvent(e);
    emit Losgelassen(rect().contains(e->position().toPoint()));
}

TDataGridInplaceEdit::TDataGridInplaceEdit(TKXVDataGrid* grid, QWidget* parent)
    : QLineEdit(parent), grid_(grid) {
    setObjectName(QStringLiteral("InplaceEdit"));
    setFrame(false);
    knopf_ = new QToolButton(this);
    knopf_->setObjectName(QStringLiteral("InplaceButton"));
    knopf_->setCursor(Qt::ArrowCursor);
    // The click must leave the focus in the editor. Otherwise focusOutEvent would close an open
    // list first, and KnopfGedrueckt would find it closed and open it again.
    knopf_->setFocusPolicy(Qt::NoFocus);
    knopf_->hide();
    connect(knopf_, &QToolButton::clicked, this, &TDataGridInplaceEdit::KnopfGedrueckt);
    grid->editor_ = this;
}

// Binds the editor to a cell. Mask and maximum length are set before the text, because both affect
// which text the line edit accepts.
void TDataGridInplaceEdit::Platzieren(int spalte, int zeile) {
    spalte_ = grid_->Spalte(spalte);
    const TSpaltenVorgaben v = grid_->Vorgaben();
    stil_ = EditStilFuer(spalte_, v);
    if (stil_ != TEditStyle::esPickList && liste_) liste_->hide();
    knopf_->setVisible(stil_ != TEditStyle::esSimple);
    knopf_->setText(stil_ == TEditStyle::esEllipsis ? QStringLiteral("…") : QStringLiteral("▾"));
    setReadOnly(EditorNurLesen(spalte_, v));
    setInputMask(QtEingabeMaske(grid_->EditMaskFuer(spalte, zeile)));
    // A limit of 0 or less means the column sets none; 32767 is QLineEdit's own default.
    setMaxLength(spalte_ && spalte_->MaxLength > 0 ? spalte_->MaxLength : 32767);
    setText(grid_->Cells(spalte, zeile));
    setModified(false);
    // Taken from the editor and not from the cell, so that text shortened or reshaped by mask and
    // length does not look like a change made by the user.
    LetzterText = text();
    resizeEvent(nullptr);
}

// Platzieren calls this with a null event to redo the button and margins alone, since the button
// may have appeared or gone without a change of size.
void TDataGridInplaceEdit::resizeEvent(QResizeEvent* e) {
    if (e) QLineEdit::resizeEvent(e);
    const int b = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    knopf_->setGeometry(width() - b, 0, b, height());
    setTextMargins(2, 0, knopf_->isVisible() ? b + 2 : 2, 0);
}

void TDataGridInplaceEdit::KnopfGedrueckt() {
    if (stil_ == TEditStyle::esEllipsis) return grid_->EditButtonClick();
    if (ListVisible())
        ListeSchliessen(false);
    else
        ListeOeffnen();
}

void TDataGridInplaceEdit::mouseDoubleClickEvent(QMouseEvent* e) {
    // In a read-only editor with a button, a double click acts as the button; an editable one
    // keeps the usual word selection.
    if (isReadOnly() && stil_ != TEditStyle::esSimple) return KnopfGedrueckt();
    QLineEdit::mouseDoubleClickEvent(e);
}

void TDataGridInplaceEdit::ListeOeffnen() {
    if (stil_ != TEditStyle::esPickList || !spalte_) return;
    // Created on first use and then reused for later openings; as a child of the editor it is
    // destroyed with it.
    if (!liste_) {
        liste_ = new TPopupListbox(this);
        connect(liste_, &TPopupListbox::Losgelassen, this,
                [this](bool innen) { ListeSchliessen(innen); });
    }
    liste_->clear();
    liste_->addItems(spalte_->PickList);
    liste_->setFont(font());
    // sizeHintForRow gives -1 for an empty list, so the height is held at 1 or more.
    const int zeilenHoehe = std::max(1, liste_->sizeHintForRow(0));
    int breite = width();
    for (int i = 0; i < liste_->count(); ++i)
        breite = std::max(breite, liste_->fontMetrics().horizontalAdvance(liste_->item(i)->text()) + 8);
    const int hoehe = ListenHoehe(liste_->count(), spalte_->DropDownRows, zeilenHoehe);
    liste_->resize(breite, hoehe);
    // Preselects the entry equal to the current text, ignoring case, or else the first one.
    int gewaehlt = 0;
    for (int i = 0; i < liste_->count(); ++i)
        if (liste_->item(i)->text().compare(text(), Qt::CaseInsensitive) == 0) {
            gewaehlt = i;
            break;
        }
    liste_->setCurrentRow(gewaehlt);
    QPoint ort = mapToGlobal(QPoint(0, height()));
    const QScreen* schirm = screen();
    // Flips the list above the editor when it would run off the screen. With the editor's top at
    // 980, its height 20, a list of 100 and a screen bottom of 1079, 1000 + 100 is too far down,
    // so the list moves up by 120 to 880 and ends right above the editor.
    if (schirm && ort.y() + hoehe > schirm->geometry().bottom()) ort.ry() -= height() + hoehe;
    liste_->move(ort);
    // Letters typed during an earlier opening must not count towards the new search.
    liste_->Suche.Leeren();
    liste_->show();
}

void TDataGridInplaceEdit::ListeSchliessen(bool annehmen) {
    if (!ListVisible()) return;
    const QListWidgetItem* eintrag = liste_->currentItem();
    const QString wert = eintrag ? eintrag->text() : QString();
    liste_->hide();
    // A column limited to its entries has a read-only editor, yet its list may still set the text
    // while the grid is in editing mode. The modified flag is set again because setText clears it,
    // so picking the entry already shown also counts as a change on commit.
    if (annehmen && eintrag && (grid_->Editing() || !isReadOnly())) {
        setText(wert);
        setModified(true);
    }
}

void TDataGridInplaceEdit::focusOutEvent(QFocusEvent* e) {
    ListeSchliessen(false);
    QLineEdit::focusOutEvent(e);
}

// Tries the keys in order: editor button, pick list, row keys of the grid, and last the line edit
// itself. Each step that handles a key returns, so later steps do not see it.
void TDataGridInplaceEdit::keyPressEvent(QKeyEvent* e) {
    const int k = e->key();
    const bool strg = e->modifiers() & Qt::ControlModifier;
    const bool alt = e->modifiers() & Qt::AltModifier;
    if (stil_ == TEditStyle::esEllipsis && strg && (k == Qt::Key_Return || k == Qt::Key_Enter))
        return grid_->EditButtonClick();
    if (stil_ == TEditStyle::esPickList) {
        // With an open list Enter takes the entry and Escape drops it. With a closed list both
        // keys go on to the steps below.
        if ((k == Qt::Key_Return || k == Qt::Key_Enter || k == Qt::Key_Escape) && ListVisible() &&
            !alt)
            return ListeSchliessen(k != Qt::Key_Escape);
        if (alt && (k == Qt::Key_Up || k == Qt::Key_Down))
            return ListVisible() ? ListeSchliessen(true) : ListeOeffnen();
        // While the list is open, every remaining key ends in this block: printable letters
        // search, Backspace restarts the search, and others such as the arrows go to the list as a
        // copy. Insert and Delete therefore cannot change grid rows meanwhile.
        if (ListVisible()) {
            const QString t = e->text();
            if (k == Qt::Key_Backspace || k == Qt::Key_Escape) {
                liste_->Suche.Leeren();
            } else if (t.size() == 1 && t.at(0).isPrint()) {
                const int i = liste_->Suche.Taste(t.at(0), TickZaehler(), spalte_->PickList);
                if (i >= 0) liste_->setCurrentRow(i);
            } else {
                QKeyEvent kopie(e->type(), k, e->modifiers(), e->text());
                QCoreApplication::sendEvent(liste_, &kopie);
            }
            return;
        }
        // A list limited to its entries picks the first entry with the typed letter.
        const QString t = e->text();
        if (isReadOnly() && spalte_ && t.size() == 1 && t.at(0).isPrint()) {
            const int i = ErsterEintragMit(spalte_->PickList, t.at(0));
            if (i >= 0) {
                setText(spalte_->PickList[i]);
                setModified(true);
                return;
            }
        }
    }
    if (grid_->ZeilenTaste(e)) return;
    QLineEdit::keyPressEvent(e);
}

// ---------------------------------------------------------------------------------------------

TKXVDataGrid::TKXVDataGrid(QWidget* parent) : QTableView(parent) {
    setObjectName(QStringLiteral("KXVDataGrid"));
    // Model and delegate are created as children of the grid, because the view itself takes
    // ownership of neither. The store gets its size before the view is attached.
    modell_ = new TZellModell(this);
    modell_->zellen.setGroesse(5, 5);
    setModel(modell_);
    setItemDelegate(new TZellDelegatImpl(this));
    // Titles are drawn by the fixed rows of the model, so both Qt headers are hidden; they still
    // hold the row heights and column widths.
    horizontalHeader()->hide();
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(20);
    horizontalHeader()->setDefaultSectionSize(64);
    horizontalHeader()->setMinimumSectionSize(0);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setTabKeyNavigation(true);
    setEditing(true);
    SpaltenAngleichen();
}

void TKXVDataGrid::setBGImage(const QPixmap& bild) {
    hintergrund_ = bild;
    QPalette p = palette();
    // A texture brush tiles from the viewport's origin; the tiles stay while the cells scroll.
    p.setBrush(QPalette::Base, bild.isNull() ? QApplication::palette().base() : QBrush(bild));
    setPalette(p);
    viewport()->update();
}

void TKXVDataGrid::setRowCount(int n) {
    // The minimum wins over the request: with a minimum of 10, asking for 3 rows gives 10.
    n = std::max({n, zeilenMin_, 0});
    if (n == RowCount()) return;
    modell_->zellen.setRowCount(n);
    modell_->Neu();
}

void TKXVDataGrid::setColCount(int n) {
    n = std::max(0, n);
    if (n == ColCount()) return;
    modell_->zellen.setColCount(n);
    modell_->Neu();
    SpaltenAngleichen();
}

void TKXVDataGrid::SpaltenAngleichen() { SpaltenAnpassen(spalten_, ColCount()); }

void TKXVDataGrid::setFixedRows(int n) {
    festeZeilen_ = std::max(0, n);
    modell_->Neu();
}

void TKXVDataGrid::setFixedCols(int n) {
    festeSpalten_ = std::max(0, n);
    modell_->Neu();
}

void TKXVDataGrid::setCells(int spalte, int zeile, const QString& text) {
    // The grid's methods take column before row, the model's index the other way round. A position
    // outside the grid gives an invalid index, and setData then writes nothing.
    modell_->setData(modell_->index(zeile, spalte), text, Qt::EditRole);
}

void TKXVDataGrid::setCurrentCell(int spalte, int zeile) {
    setCurrentIndex(modell_->index(zeile, spalte));
}

// The flag works in three places: the triggers here, the editable flag in the model, and the
// read-only default that Vorgaben passes to the columns.
void TKXVDataGrid::setEditing(bool an) {
    editing_ = an;
    setEditTriggers(an ? QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                             QAbstractItemView::AnyKeyPressed
                       : QAbstractItemView::NoEditTriggers);
}

void TKXVDataGrid::setRowCountMin(int n) {
    // Stored first, because setRowCount applies the minimum too. Lowering it does not remove rows.
    zeilenMin_ = std::max(0, n);
    if (RowCount() < zeilenMin_) setRowCount(zeilenMin_);
}

void TKXVDataGrid::setColumns(const TDataGridColumns& spalten) {
    SpaltenZuweisen(spalten_, spalten);
    setColCount(int(spalten_.size()));
    // Called separately because setColCount returns early when the number of columns stays the
    // same, although their settings may differ.
    SpaltenGeaendert();
}

// Built afresh from palette, font and editing state on each call, so columns without values of
// their own follow later changes to the grid.
TSpaltenVorgaben TKXVDataGrid::Vorgaben() const {
    TSpaltenVorgaben v;
    const QColor c = palette().color(QPalette::Base);
    v.farbe = FarbeRGB(std::uint8_t(c.red()), std::uint8_t(c.green()), std::uint8_t(c.blue()));
    v.schrift = SchriftDatenAusQFont(font());
    v.nurLesen = !editing_;
    v.breite = horizontalHeader()->defaultSectionSize();
    return v;
}

const TColumnDG* TKXVDataGrid::Spalte(int spalte) const {
    // Null for an index outside the definitions; callers have to check before use.
    return spalte >= 0 && spalte < int(spalten_.size()) ? &spalten_[size_t(spalte)] : nullptr;
}

void TKXVDataGrid::setSpaltenMenue(int spalte, QMenu* menue) {
    menues_[spalte] = menue;
    // The grid does not own the menu and drops its entry when the menu is destroyed. The
    // comparison protects a newer menu set for the same column in the meantime; the old pointer is
    // compared but not followed.
    if (menue)
        connect(menue, &QObject::destroyed, this, [this, spalte, menue] {
            if (menues_.value(spalte) == menue) menues_.remove(spalte);
        });
}

bool TKXVDataGrid::ColumnsSaveToFile(const QString& pfad) {
    QString meldung;
    if (SpaltenSpeichern(pfad, spalten_, meldung)) return true;
    MeldungImmer(meldung, 1);
    return false;
}

bool TKXVDataGrid::ColumnsLoadFromFile(const QString& pfad) {
    // Loads into a separate list, so a failed read leaves the current columns as they are.
    TDataGridColumns neu;
    QString meldung;
    if (!SpaltenLaden(pfad, neu, meldung)) {
        MeldungImmer(meldung, 1);
        return false;
    }
    spalten_ = std::move(neu);
    setColCount(int(spalten_.size()));
    SpaltenGeaendert();
    return true;
}

void TKXVDataGrid::AppendRow() {
    if (BeforeInsert) BeforeInsert();
    // Counted after BeforeInsert, so rows the hook adds or removes are included. The begin and end
    // calls must enclose the change of the store, or the view's row count goes out of step.
    const int n = RowCount();
    modell_->beginInsertRows({}, n, n);
    modell_->zellen.setRowCount(n + 1);
    modell_->endInsertRows();
}

void TKXVDataGrid::InsertRow(int zeile) {
    if (BeforeInsert) BeforeInsert();
    // The row count itself is allowed and appends at the end.
    zeile = std::clamp(zeile, 0, RowCount());
    modell_->beginInsertRows({}, zeile, zeile);
    modell_->zellen.InsertRow(zeile);
    modell_->endInsertRows();
}

void TKXVDataGrid::DeleteRow(int zeile) {
    if (BeforeDelete) BeforeDelete();
    // Checked after BeforeDelete, which may have changed the rows; the hook therefore runs even
    // for a row that is then rejected.
    if (zeile < 0 || zeile >= RowCount()) return;
    const int spalte = Col();
    TZellSpeicher& z = modell_->zellen;
    // Decides whether the row is reported as changed or as removed, and has to agree with what
    // DatenZeileLoeschen does to the row count. With one fixed row and two rows in all, 2 <= 1 + 1
    // holds, so the row counts as changed. The same goes for a grid at its minimum.
    if (z.RowCount() <= festeZeilen_ + 1 || (zeilenMin_ > 0 && zeilenMin_ >= z.RowCount())) {
        DatenZeileLoeschen(z, zeile, festeZeilen_, festeSpalten_, zeilenMin_);
        modell_->ZeileGeaendert(zeile);
    } else {
        modell_->beginRemoveRows({}, zeile, zeile);
        DatenZeileLoeschen(z, zeile, festeZeilen_, festeSpalten_, zeilenMin_);
        modell_->endRemoveRows();
        // Keeps the column and moves to the row that slid up, or to the new last one: deleting row
        // 4 of 5 leads to row 3.
        setCurrentCell(spalte, std::min(zeile, RowCount() - 1));
    }
}

QString TKXVDataGrid::EditMaskFuer(int spalte, int zeile) const {
    const TColumnDG* s = Spalte(spalte);
    QString maske = s ? s->EditMask : QString();
    // The hook receives the column's mask and can replace it for a single cell, also where no
    // column is defined.
    if (OnGetEditMask) OnGetEditMask(spalte, zeile, maske);
    return maske;
}

void TKXVDataGrid::EditButtonClick() {
    if (OnEditButtonClick) OnEditButtonClick();
}

// Returns true when the key is used up. False lets the caller handle it further, which is also the
// case after a row was appended.
bool TKXVDataGrid::ZeilenTaste(QKeyEvent* e) {
    TGridTaste t;
    t.umschalt = e->modifiers() & Qt::ShiftModifier;
    t.strg = e->modifiers() & Qt::ControlModifier;
    switch (e->key()) {
    case Qt::Key_Down:
        t.art = TGridTaste::Runter;
        break;
    case Qt::Key_Tab:
        t.art = TGridTaste::Tab;
        break;
    case Qt::Key_Insert:
        t.art = TGridTaste::Einfg;
        break;
    case Qt::Key_Delete:
        t.art = TGridTaste::Entf;
        break;
    default:
        return false;
    }
    switch (DatenGridTastenAktion(t, Row(), Col(), RowCount(), ColCount(), DataGridOptions)) {
    case TZeilenAktion::Anhaengen:
        AppendRow();
        return false; // the key then moves into the new row
    case TZeilenAktion::Einfuegen:
        InsertRow(Row());
        return true;
    case TZeilenAktion::Loeschen:
        DeleteRow(Row());
        return true;
    case TZeilenAktion::Keine:
        break;
    }
    return false;
}

bool TKXVDataGrid::event(QEvent* e) {
    // Tab reaches the key handling (row append, cell moves) before the focus chain.
    if (e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        // Shift+Tab arrives from Qt as Key_Backtab and so takes the normal path.
        if (k->key() == Qt::Key_Tab && !(k->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            keyPressEvent(k);
            return true;
        }
    }
    return QTableView::event(e);
}

void TKXVDataGrid::keyPressEvent(QKeyEvent* e) {
    if (ZeilenTaste(e)) return;
    if (e->key() == Qt::Key_Tab) {
        // Past the last column, Tab goes on in the next row behind the fixed columns: with 5
        // columns and 1 fixed, column 4 leads to column 1. Positions are read after ZeilenTaste,
        // so a row just appended can be entered; without one, Tab in the last cell stays put.
        const int s = Col() + 1 < ColCount() ? Col() + 1 : festeSpalten_;
        const int r = Col() + 1 < ColCount() ? Row() : Row() + 1;
        if (r < RowCount()) setCurrentCell(s, r);
        return;
    }
    QTableView::keyPressEvent(e);
}

void TKXVDataGrid::contextMenuEvent(QContextMenuEvent* e) {
    const QModelIndex i = indexAt(e->pos());
    // A click outside the cells, or in a column without a menu, goes to the standard handling.
    QMenu* m = i.isValid() ? menues_.value(i.column()) : nullptr;
    if (!m) return QTableView::contextMenuEvent(e);
    m->popup(e->globalPos());
    e->accept();
}

void TKXVDataGrid::currentChanged(const QModelIndex& aktuell, const QModelIndex& vorher) {
    QTableView::currentChanged(aktuell, vorher);
}

void GridSpaltenbreiteOptimieren(TKXVDataGrid* grid) { GridSpaltenbreiteAnpassen(grid, 0, 0, 0); }
