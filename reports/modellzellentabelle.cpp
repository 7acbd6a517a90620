/*
 * Maps the row numbers of a cell table onto an item model, with the model's horizontal header
 * optionally placed in front as row 0. Nothing is cached: each call asks the model, so its changes
 * show at once, and the model must outlive this object. Colours and fonts come from the model's
 * roles, and an empty result means that the model sets none.
 */
#include "modellzellentabelle.h"

#include <QAbstractItemModel>
#include <QBrush>
#include <QColor>
#include <QFont>

namespace {

// $BBGGRR of a colour.
std::uint32_t ProgrammFarbe(const QColor& c)
{
    // Red ends up in the lowest byte: red 255, green 128, blue 0 gives 0x0080FF. The alpha value
    // is dropped.
    return std::uint32_t(c.red()) | (std::uint32_t(c.green()) << 8) | (std::uint32_t(c.blue()) << 16);
}

} // namespace

TModellZellenTabelle::TModellZellenTabelle(QAbstractItemModel& modell, bool mitKopf)
    : modell_(modell), mitKopf_(mitKopf)
{
}

int TModellZellenTabelle::RowCount() const { return modell_.rowCount() + (mitKopf_ ? 1 : 0); }

int TModellZellenTabelle::ColCount() const { return modell_.columnCount(); }

QString TModellZellenTabelle::Zelle(int spalte, int zeile) const
{
    if (mitKopf_ && zeile == 0)
        return modell_.headerData(spalte, Qt::Horizontal, Qt::DisplayRole).toString();
    // With a header, row 3 of the table is row 2 of the model; without one the numbers agree.
    return modell_.index(zeile - (mitKopf_ ? 1 : 0), spalte).data(Qt::DisplayRole).toString();
}

void TModellZellenTabelle::ZelleSetzen(int spalte, int zeile, const QString& text)
{
    // The model may refuse the text, for instance when it is read-only; the result is not passed
    // on.
    if (mitKopf_ && zeile == 0)
        modell_.setHeaderData(spalte, Qt::Horizontal, text);
    else
        modell_.setData(modell_.index(zeile - (mitKopf_ ? 1 : 0), spalte), text);
}

std::optional<std::uint32_t> TModellZellenTabelle::ZellFarbe(int spalte, int zeile) const
{
    if (mitKopf_ && zeile == 0)
        return {};
    const QVariant v = modell_.index(zeile - (mitKopf_ ? 1 : 0), spalte).data(Qt::BackgroundRole);
    // A default brush has the style NoBrush but the colour black, so without the style test such a
    // cell would count as black.
    if (v.canConvert<QBrush>() && v.value<QBrush>().style() != Qt::NoBrush)
        return ProgrammFarbe(v.value<QBrush>().color());
    if (v.canConvert<QColor>() && v.value<QColor>().isValid())
        return ProgrammFarbe(v.value<QColor>());
    return {};
}

std::optional<TZellenSchrift> TModellZellenTabelle::ZellSchrift(int spalte, int zeile) const
{
    if (mitKopf_ && zeile == 0)
        return {};
    const QModelIndex i = modell_.index(zeile - (mitKopf_ ? 1 : 0), spalte);
    const QVariant schrift = i.data(Qt::FontRole);
    const QVariant farbe = i.data(Qt::ForegroundRole);
    if (!schrift.isValid() && !farbe.isValid())
        return {};
    TZellenSchrift s;
    if (schrift.isValid()) {
        const QFont f = schrift.value<QFont>();
        s.name = f.family();
        // pointSize() is -1 for a font sized in pixels; the size is then given as 0.
        s.groesse = f.pointSize() > 0 ? f.pointSize() : 0;
        s.fett = f.bold();
        s.kursiv = f.italic();
        s.unterstrichen = f.underline();
    }
    if (farbe.canConvert<QBrush>())
        s.farbe = ProgrammFarbe(farbe.value<QBrush>().color());
    return s;
}
