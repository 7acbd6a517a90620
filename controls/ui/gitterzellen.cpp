/*
 * Lets table code that knows only the cell-table interface work on a string grid. Calls go
 * straight to the referenced grid, so nothing is cached and changes show there at once. The
 * adapter does not own the grid, which must outlive it.
 */
#include "gitterzellen.h"

#include "datagrid.h"
#include "sortgrid.h"

#include <QFont>

namespace {

// Red goes into the lowest byte: red 255, green 128, blue 0 gives 255 + 128 * 256 = 33023. The
// alpha value is dropped.
std::uint32_t ZuProgrammFarbe(const QColor& c)
{
    return std::uint32_t(c.red()) | (std::uint32_t(c.green()) << 8) | (std::uint32_t(c.blue()) << 16);
}

} // namespace

int TGitterZellen::RowCount() const { return grid_.RowCount(); }
int TGitterZellen::ColCount() const { return grid_.ColCount(); }
QString TGitterZellen::Zelle(int spalte, int zeile) const { return grid_.Cells(spalte, zeile); }
void TGitterZellen::ZelleSetzen(int spalte, int zeile, const QString& text) { grid_.setCells(spalte, zeile, text); }
void TGitterZellen::GroesseSetzen(int spalten, int zeilen)
{
    grid_.setColCount(spalten);
    grid_.setRowCount(zeilen);
}
void TGitterZellen::FesteZeilenSetzen(int zeilen) { grid_.setFixedRows(zeilen); }
void TGitterZellen::SpaltenbreitenOptimieren() { GridSpaltenbreiteOptimieren(&grid_); }
int TGitterZellen::FixedRows() const { return grid_.FixedRows(); }
int TGitterZellen::FixedCols() const { return grid_.FixedCols(); }
std::optional<std::uint32_t> TGitterZellen::ZellFarbe(int spalte, int zeile) const
{
    // An invalid colour means the cell has none; returning 0 instead would read as black.
    const QColor c = grid_.CellColor(spalte, zeile);
    if (!c.isValid())
        return {};
    return ZuProgrammFarbe(c);
}
std::optional<TZellenSchrift> TGitterZellen::TabellenSchrift() const
{
    const QFont f = grid_.font();
    TZellenSchrift s;
    s.name = f.family();
    // Qt reports -1 for a font sized in pixels, which becomes 0 here.
    s.groesse = std::max(0, f.pointSize());
    s.fett = f.bold();
    s.kursiv = f.italic();
    s.unterstrichen = f.underline();
    return s;
}
void TGitterZellen::ZellFarbeSetzen(int spalte, int zeile, std::uint32_t farbe)
{
    grid_.setCellColor(spalte, zeile, AlsQColor(farbe));
    grid_.setCellFontColor(spalte, zeile, Qt::white);
    // Starts from the grid's font, so a font set earlier for this cell is replaced, not merely
    // made bold.
    QFont fett = grid_.font();
    fett.setBold(true);
    grid_.setCellFont(spalte, zeile, fett);
}
void TGitterZellen::ZeileEntfernen(int zeile) { grid_.DeleteRow(zeile); }
void TGitterZellen::SpalteEntfernen(int spalte) { grid_.DeleteColumn(spalte); }

