#pragma once
// The cells of a table as calculations and exports see them: the system-cost table, the
// characteristic-value page, the result grids. Grids and item models adapt to it.

#include <QString>
#include <cstdint>
#include <optional>

// The font of a cell as exports take it over.
struct TZellenSchrift {
    QString name;             // empty: the target's standard font
    int groesse = 0;          // points; 0: standard size
    bool fett = false;
    bool kursiv = false;
    bool unterstrichen = false;
    std::uint32_t farbe = 0;  // colour as $BBGGRR (system colours have the top byte set)
};

class TZellenTabelle {
public:
    virtual ~TZellenTabelle() = default;
    virtual int RowCount() const = 0;
    virtual int ColCount() const = 0;
    virtual QString Zelle(int spalte, int zeile) const = 0;
    virtual void ZelleSetzen(int spalte, int zeile, const QString& text) = 0;
    // Gives the table this many columns and rows (nothing for a table of fixed size).
    virtual void GroesseSetzen(int /*spalten*/, int /*zeilen*/) {}
    // Keeps the first `zeilen` rows in view as a header (nothing for a table without display).
    virtual void FesteZeilenSetzen(int /*zeilen*/) {}
    // Fits the column widths to their contents (nothing for a table without display).
    virtual void SpaltenbreitenOptimieren() {}
    // Header rows and columns (fixed, not scrolled).
    virtual int FixedRows() const { return 0; }
    virtual int FixedCols() const { return 0; }
    // Background colour ($BBGGRR) of a cell, when it has one of its own.
    virtual std::optional<std::uint32_t> ZellFarbe(int /*spalte*/, int /*zeile*/) const { return {}; }
    // Font of a cell, when it has one of its own.
    virtual std::optional<TZellenSchrift> ZellSchrift(int /*spalte*/, int /*zeile*/) const { return {}; }
    // The table's font, when it has one.
    virtual std::optional<TZellenSchrift> TabellenSchrift() const { return {}; }
    // Gives a cell a background colour ($BBGGRR; nothing for a table without display).
    virtual void ZellFarbeSetzen(int /*spalte*/, int /*zeile*/, std::uint32_t /*farbe*/) {}
    // Removes a row, the rows below moving up.
    virtual void ZeileEntfernen(int zeile)
    {
        const int zeilen = RowCount(), spalten = ColCount();
        if (zeile < 0 || zeile >= zeilen)
            return;
        for (int r = zeile; r + 1 < zeilen; ++r)
            for (int c = 0; c < spalten; ++c)
                ZelleSetzen(c, r, Zelle(c, r + 1));
        GroesseSetzen(spalten, zeilen - 1);
    }
    // Removes a column, the columns right of it moving left.
    virtual void SpalteEntfernen(int spalte)
    {
        const int zeilen = RowCount(), spalten = ColCount();
        if (spalte < 0 || spalte >= spalten)
            return;
        for (int c = spalte; c + 1 < spalten; ++c)
            for (int r = 0; r < zeilen; ++r)
                ZelleSetzen(c, r, Zelle(c + 1, r));
        GroesseSetzen(spalten - 1, zeilen);
    }
};
