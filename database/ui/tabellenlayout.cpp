/*
 * Lets the user change the dimensions of a string grid in one prompt and colours its cells by
 * whether they are fixed. The current values go out as texts, come back edited and are turned into
 * a new layout as a whole before the grid is touched. Colouring and width fitting come last, since
 * they depend on the final counts.
 */
#include "tabellenlayout.h"

#include "farben.h"
#include "gridroutinen.h"
#include "sortgrid.h"
#include "stringtabelle.h"
#include "wertabfragen.h"

#include <QHeaderView>

void FesteZellenFaerben(TStringAlignGrid* grid) {
    if (!grid) return;
    const QColor fenster = AlsQColor(SystemFarbe(5)), knopf = AlsQColor(SystemFarbe(15));
    // One fixed row or column is enough: with one of each, (0, 1) and (1, 0) get the button face
    // and (1, 1) the window colour.
    for (int r = 0; r < grid->RowCount(); ++r)
        for (int c = 0; c < grid->ColCount(); ++c)
            grid->setCellColor(c, r, r < grid->FixedRows() || c < grid->FixedCols() ? knopf : fenster);
}

void TabellenLayoutVorgabe(TStringAlignGrid* grid) {
    if (!grid) return;
    TTabellenLayout alt;
    alt.festeSpalten = grid->FixedCols();
    alt.festeZeilen = grid->FixedRows();
    alt.zeilenhoehe = grid->verticalHeader()->defaultSectionSize();
    alt.spaltenbreite = grid->horizontalHeader()->defaultSectionSize();
    alt.spalten = grid->ColCount();
    alt.zeilen = grid->RowCount();
    QStringList werte = TabellenLayoutTexte(alt);
    // The first two entries are the heading; the other six must keep the order of the values.
    const QStringList titel{QStringLiteral("Vorgabe von fixen Zeilen und Spalten"),
                            QStringLiteral("für die Tabelle"),
                            StringTabellenText("Feste Spalten"),
                            StringTabellenText("Feste Zeilen"),
                            QStringLiteral("Zeilenhöhe"),
                            QStringLiteral("Spaltenbreite"),
                            QStringLiteral("Spaltenanzahl"),
                            QStringLiteral("Zeilenanzahl")};
    GanzTyp ganz{};
    // Counted from 1, these are the fixed columns and the fixed rows.
    ganz[1] = ganz[2] = true;
    if (MehrfachEingabe(werte, 6, titel, ganz)) {
        if (const std::optional<TTabellenLayout> neu = TabellenLayoutNeu(alt, werte)) {
            // The counts go first, so that the fixed columns and rows are set on a grid that
            // already has its final size.
            grid->setColCount(neu->spalten);
            grid->setRowCount(neu->zeilen);
            grid->setFixedCols(neu->festeSpalten);
            grid->setFixedRows(neu->festeZeilen);
            // A new default size holds for every row and column, as set by hand or not.
            if (neu->zeilenhoehe != alt.zeilenhoehe) {
                grid->verticalHeader()->setDefaultSectionSize(neu->zeilenhoehe);
                for (int r = 0; r < grid->RowCount(); ++r) grid->setRowHeight(r, neu->zeilenhoehe);
            }
            if (neu->spaltenbreite != alt.spaltenbreite) {
                grid->horizontalHeader()->setDefaultSectionSize(neu->spaltenbreite);
                for (int c = 0; c < grid->ColCount(); ++c) grid->setColumnWidth(c, neu->spaltenbreite);
            }
        }
    }
    FesteZellenFaerben(grid);
    GridSpaltenbreiteOptimieren(grid);
}
