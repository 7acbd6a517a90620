#pragma once
// An item model seen as a cell table, so grids and table views export like the program's own
// tables: the header row (when shown) becomes a fixed row, the cells' display texts, background
// colours and fonts come from the model's roles.

#include "zellentabelle.h"

class QAbstractItemModel;

class TModellZellenTabelle : public TZellenTabelle {
public:
    // `mitKopf`: the horizontal header is row 0 (a fixed row).
    explicit TModellZellenTabelle(QAbstractItemModel& modell, bool mitKopf = true);
    int RowCount() const override;
    int ColCount() const override;
    QString Zelle(int spalte, int zeile) const override;
    void ZelleSetzen(int spalte, int zeile, const QString& text) override;
    int FixedRows() const override { return mitKopf_ ? 1 : 0; }
    std::optional<std::uint32_t> ZellFarbe(int spalte, int zeile) const override;
    std::optional<TZellenSchrift> ZellSchrift(int spalte, int zeile) const override;

private:
    QAbstractItemModel& modell_;
    bool mitKopf_;
};
