/*
 * Presents one borrowed TExcelBlatt as a Qt table and lets the view paint over its cells and step
 * the focus with Enter. Cell contents are not copied: data looks them up in the sheet at the time
 * of the request, so the sheet must outlive its use here or be replaced through BlattSetzen. Qt
 * indexes count from 0 and sheet cells from 1, so the methods add 1 when they cross over. Edits go
 * the other way, through setData to the Eingabe callback, and the view redraws once Aktualisieren
 * reports a change.
 */
#include "datenblattmodell.h"

#include "datenblattregeln.h"
#include "excelanzeige.h"
#include "excelformel.h"

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QKeyEvent>
#include <QPainter>
#include <algorithm>

namespace {

// Rows and columns shown beyond the used cells, and the least shown.
constexpr int RandZeilen = 100, RandSpalten = 26;
constexpr int MindestZeilen = 200, MindestSpalten = 52;

// Splits a 0xRRGGBB value into its channels: 0xFF8000 gives red 255, green 128, blue 0. Bits above
// the lowest 24 are ignored.
QColor Rgb(std::uint32_t rgb) { return QColor(int((rgb >> 16) & 0xFF), int((rgb >> 8) & 0xFF), int(rgb & 0xFF)); }

} // namespace

TBlattModell::TBlattModell(QObject* eltern) : QAbstractTableModel(eltern) {}

// The new size and pointer are set between beginResetModel and endResetModel, so views drop their
// old indexes and never see a new sheet with old dimensions. The formula view and formula cell are
// switched off with each change of sheet; the R1C1 setting stays.
void TBlattModell::BlattSetzen(TExcelBlatt* blatt)
{
    beginResetModel();
    blatt_ = blatt;
    formelZeile_ = formelSpalte_ = 0;
    formeln_ = false;
    int z = 0, s = 0;
    if (blatt) {
        for (const auto& [pos, zelle] : blatt->zellen) {
            z = std::max(z, pos.first);
            s = std::max(s, pos.second);
        }
        // A merged range can reach past the last stored cell, so its end corner counts towards the
        // used area too.
        for (const auto& [a, e] : blatt->verbunden) {
            z = std::max(z, e.first);
            s = std::max(s, e.second);
        }
    }
    // Used cells down to row 150 give 250 rows; an empty sheet gives max(200, 0 + 100) = 200 rows
    // and 52 columns. The sheet format's limits cap both.
    zeilen_ = std::min(ExcelMaxZeilen, std::max(MindestZeilen, z + RandZeilen));
    spalten_ = std::min(ExcelMaxSpalten, std::max(MindestSpalten, s + RandSpalten));
    endResetModel();
}

// Only grows the table; a cell already inside changes nothing, and a target beyond the sheet
// limits is cut to them.
void TBlattModell::Ausdehnen(int zeile, int spalte)
{
    zeile = std::min(zeile, ExcelMaxZeilen);
    spalte = std::min(spalte, ExcelMaxSpalten);
    if (zeile > zeilen_) {
        // Qt wants the first and last new row counted from 0: growing from 200 to 250 rows
        // announces 200 to 249. The count may change only between the begin and end calls.
        beginInsertRows({}, zeilen_, zeile - 1);
        zeilen_ = zeile;
        endInsertRows();
    }
    if (spalte > spalten_) {
        beginInsertColumns({}, spalten_, spalte - 1);
        spalten_ = spalte;
        endInsertColumns();
    }
}

void TBlattModell::FormelnZeigen(bool an)
{
    formeln_ = an;
    Aktualisieren();
}

void TBlattModell::FormelZelleSetzen(int zeile, int spalte)
{
    formelZeile_ = zeile;
    formelSpalte_ = spalte;
    Aktualisieren();
}

void TBlattModell::R1C1Setzen(bool an)
{
    r1c1_ = an;
    if (spalten_ > 0)
        emit headerDataChanged(Qt::Horizontal, 0, spalten_ - 1);
}

// Reports the whole table as changed, whatever the cause. The guard avoids building indexes for an
// empty table, as before the first BlattSetzen.
void TBlattModell::Aktualisieren()
{
    if (zeilen_ > 0 && spalten_ > 0)
        emit dataChanged(index(0, 0), index(zeilen_ - 1, spalten_ - 1));
}

int TBlattModell::rowCount(const QModelIndex& eltern) const { return eltern.isValid() ? 0 : zeilen_; }

int TBlattModell::columnCount(const QModelIndex& eltern) const { return eltern.isValid() ? 0 : spalten_; }

// A cell the sheet does not store returns nothing for any role, so the view draws it blank with
// its own defaults.
QVariant TBlattModell::data(const QModelIndex& index, int rolle) const
{
    if (!blatt_ || !index.isValid())
        return {};
    const int z = index.row() + 1, s = index.column() + 1;
    const TExcelZelle* zelle = blatt_->finde(z, s);
    if (!zelle)
        return {};
    switch (rolle) {
    case Qt::DisplayRole: {
        const bool formel = formeln_ || (z == formelZeile_ && s == formelSpalte_);
        if (formel)
            return ZellenEingabeText(*zelle);
        // A number shows through its number format (dates, percentages, decimals) as the
        // workbook preview shows it; a general number in full.
        using A = TExcelZelle::Art;
        const bool zahl =
            zelle->art == A::Zahl || (zelle->art == A::Formel && zelle->ergebnisArt == A::Zahl);
        // compare returns 0 for equal texts, so the condition holds for any format other than
        // General, in any letter case.
        const QString& code = blatt_->stil(*zelle).zahlformat;
        if (zahl && !code.isEmpty() && code.compare(QStringLiteral("General"), Qt::CaseInsensitive))
            return ExcelZellAnzeige(*blatt_, *zelle, ExcelAnzeigeTrenner());
        return ZellenAnzeigeText(*zelle);
    }
    case Qt::EditRole: return ZellenEingabeText(*zelle);
    case Qt::TextAlignmentRole: {
        const TExcelStil& st = blatt_->stil(*zelle);
        Qt::Alignment a = st.vertikal == TExcelVertikal::Oben    ? Qt::AlignTop
                          : st.vertikal == TExcelVertikal::Mitte ? Qt::AlignVCenter
                                                                 : Qt::AlignBottom;
        switch (st.horizontal) {
        case TExcelAusrichtung::Links: return QVariant::fromValue(a | Qt::AlignLeft);
        case TExcelAusrichtung::Rechts: return QVariant::fromValue(a | Qt::AlignRight);
        case TExcelAusrichtung::Zentriert: return QVariant::fromValue(a | Qt::AlignHCenter);
        case TExcelAusrichtung::Standard: break;
        }
        // Without an explicit alignment numbers go right and everything else left; a formula is
        // judged by the kind of its result.
        const bool zahl = zelle->art == TExcelZelle::Art::Zahl ||
                          (zelle->art == TExcelZelle::Art::Formel && zelle->ergebnisArt == TExcelZelle::Art::Zahl);
        return QVariant::fromValue(a | (zahl ? Qt::AlignRight : Qt::AlignLeft));
    }
    case Qt::FontRole: {
        const TExcelStil& st = blatt_->stil(*zelle);
        // Returning nothing keeps the view's own font. Otherwise only a given name and a positive
        // size replace the defaults of QFont.
        if (!st.schrift && !st.durchgestrichen)
            return {};
        QFont f;
        if (st.schrift) {
            if (!st.schrift->name.isEmpty())
                f.setFamily(st.schrift->name);
            if (st.schrift->groesse > 0)
                f.setPointSize(st.schrift->groesse);
            f.setBold(st.schrift->fett);
            f.setItalic(st.schrift->kursiv);
            f.setUnderline(st.schrift->unterstrichen);
        }
        f.setStrikeOut(st.durchgestrichen);
        return f;
    }
    case Qt::BackgroundRole: {
        const TExcelStil& st = blatt_->stil(*zelle);
        if (!st.fuellung)
            return {};
        return QBrush(Rgb(*st.fuellung), st.muster == TExcelMuster::DiagonalGitter ? Qt::DiagCrossPattern : Qt::SolidPattern);
    }
    case Qt::ForegroundRole: {
        const TExcelStil& st = blatt_->stil(*zelle);
        // A font colour of 0 counts as not set and leaves the text to the view's palette, whereas
        // a fill is optional and may be 0, which is black.
        return st.schrift && st.schrift->farbe ? QVariant(QBrush(Rgb(st.schrift->farbe))) : QVariant();
    }
    default: return {};
    }
}

// Writes nothing into the sheet and emits no dataChanged; the true result only means that the text
// was handed to Eingabe. Without a receiver the edit is refused.
bool TBlattModell::setData(const QModelIndex& index, const QVariant& wert, int rolle)
{
    if (!blatt_ || !index.isValid() || rolle != Qt::EditRole || !Eingabe)
        return false;
    Eingabe(index.row() + 1, index.column() + 1, wert.toString());
    return true;
}

Qt::ItemFlags TBlattModell::flags(const QModelIndex& index) const
{
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    if (!blatt_ || !index.isValid())
        return f;
    // On a protected sheet only a stored cell whose style is unlocked can be edited; a cell
    // without an entry counts as locked.
    if (blatt_->geschuetzt) {
        const TExcelZelle* z = blatt_->finde(index.row() + 1, index.column() + 1);
        if (!z || blatt_->stil(*z).gesperrt)
            return f;
    }
    return f | Qt::ItemIsEditable;
}

QVariant TBlattModell::headerData(int abschnitt, Qt::Orientation richtung, int rolle) const
{
    if (rolle != Qt::DisplayRole)
        return {};
    return richtung == Qt::Horizontal && !r1c1_ ? QVariant(ExcelSpalte(abschnitt + 1)) : QVariant(abschnitt + 1);
}

void TBlattAnsicht::paintEvent(QPaintEvent* e)
{
    // The cells are painted first so that the overlay lies on top. The painter must open on the
    // viewport, the widget a scroll area draws its contents on.
    QTableView::paintEvent(e);
    if (!Darueber)
        return;
    QPainter p(viewport());
    Darueber(p);
}

void TBlattAnsicht::FokusVerschieben(int zeilen, int spalten)
{
    const QModelIndex jetzt = currentIndex();
    if (!model() || !jetzt.isValid())
        return;
    // A valid current index means at least one row and column, so the upper bound of clamp cannot
    // fall below 0. From row 0, a step of -1 stays at 0.
    const int z = std::clamp(jetzt.row() + zeilen, 0, model()->rowCount() - 1);
    const int s = std::clamp(jetzt.column() + spalten, 0, model()->columnCount() - 1);
    setCurrentIndex(model()->index(z, s));
}

void TBlattAnsicht::keyPressEvent(QKeyEvent* e)
{
    const bool enter = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
    // While a cell editor is open the key goes to the base class. The keypad modifier is masked
    // out because the numeric Enter key carries it; with Ctrl or Alt the key also takes the base
    // path.
    if (enter && state() != QAbstractItemView::EditingState &&
        (e->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier)) == 0) {
        FokusVerschieben(e->modifiers() & Qt::ShiftModifier ? -1 : 1, 0);
        e->accept();
        return;
    }
    QTableView::keyPressEvent(e);
}
