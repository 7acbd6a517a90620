#pragma once
// A string grid seen as a cell table, for the table operations, prints and exports that work on
// cell tables.

#include "zellentabelle.h"

class TStringAlignGrid;

// The grid as a cell table.
class TGitterZellen : public TZellenTabelle {
public:
    explicit TGitterZellen(TStringAlignGrid& grid) : grid_(grid) {}
    int RowCount() const override;
    int ColCount() const override;
    QString Zelle(int spalte, int zeile) const override;
    void ZelleSetzen(int spalte, int zeile, const QString& text) override;
    void GroesseSetzen(int spalten, int zeilen) override;
    void FesteZeilenSetzen(int zeilen) override;
    void SpaltenbreitenOptimieren() override;
    int FixedRows() const override;
    int FixedCols() const override;
    std::optional<std::uint32_t> ZellFarbe(int spalte, int zeile) const override;
    std::optional<TZellenSchrift> TabellenSchrift() const override;
    void ZellFarbeSetzen(int spalte, int zeile, std::uint32_t farbe) override;
    void ZeileEntfernen(int zeile) override;
    void SpalteEntfernen(int spalte) override;

private:
    TStringAlignGrid& grid_;
};

