#pragma once
// Columns of extended values whose heights differ and grow on access. `DatenMatrix` holds the
// current sample: column 1 failures, 2 right-censored, 3 left-censored (row 0 the count),
// 4 point masses, 5/6 confidence band, 7 positions in percent, 0 a copy of 7.

#include "basistypen.h"
#include "jefaden.h"

#include <cstddef>
#include <source_location>
#include <vector>

class TDynMatrix {
public:
    explicit TDynMatrix(Integer breite);
    TDynMatrix(Integer breite, Integer hoehe);

    bool AnlegenOK = false;
    bool FreigebenOK = false;
    Integer MatrixBreite = 0; // columns allocated at creation and reset
    Integer MatrixHoehe = 0;  // stored only
    mutable Integer ReadFehler = 0; // reads outside the matrix since the last allocation
    Integer WriteFehler = 0; // writes refused since the last allocation

    // `MatrixBreite` columns of one zero row each.
    bool MatrixAnlegen();
    bool MatrixFreigeben();
    bool MatrixReset();
    // Makes sure cell (w, h) exists; new cells hold 0. False (nothing grown) for a negative
    // index, a column beyond `MaxSpalten` or a row beyond `MaxZeilen`.
    bool MatrixKontrolle(Integer w, Integer h);
    // Reads a cell; a cell outside the matrix is the caller's fault: nothing grows, `ReadFehler`
    // counts it, the caller's place is logged and the undefined value returned.
    Extended WertLesen(Integer w, Integer h,
                       std::source_location ort = std::source_location::current());
    // Writes a cell, growing the column (or the column array) as needed; a negative index or a
    // row beyond `MaxZeilen` writes nothing, counts in `WriteFehler`, is logged, returns false.
    bool WertSchreiben(Integer w, Integer h, Extended wert,
                       std::source_location ort = std::source_location::current());
    // Highest row a column may grow to (the largest sample the program reads).
    static constexpr Integer MaxZeilen = 100000000;
    // Highest column a matrix may grow to (the program's matrices have a few).
    static constexpr Integer MaxSpalten = 10000;
    // Sets the height of an existing column w to l (at least 1).
    bool MatrixSpaltenReset(Integer w, Integer l);
    // Rows of column w; 0 (logged) for a column that does not exist.
    Integer GetMatrixheight(Integer w,
                            std::source_location ort = std::source_location::current()) const;
    // Greatest height over columns 0..MatrixBreite-1, at least 1.
    Integer GetMatrixheightMax() const;
    Integer GetMatrixWidth() const { return static_cast<Integer>(spalten_.size()); }

    // Direct read-only access to a column (no growth), for hot loops. A column outside the
    // matrix is the caller's fault: `ReadFehler` counts it, the caller's place is logged and
    // an empty column is returned.
    const std::vector<Extended>& Spalte(Integer w,
                                        std::source_location ort = std::source_location::current()) const;
    // Direct writable access to column w (grown to row h first), for sorting in place. A
    // column or row the matrix cannot have is the caller's fault: `WriteFehler` counts it, the
    // caller's place is logged and a detached scratch column is returned (one row, or h + 1
    // rows for a valid h), so nothing reaches the matrix.
    std::vector<Extended>& SpalteBearbeiten(Integer w, Integer h,
                                            std::source_location ort = std::source_location::current());
    // Reserves room for `n` rows in column w, so appends do not reallocate.
    void SpalteReservieren(Integer w, Integer n);

private:
    std::vector<std::vector<Extended>> spalten_;
};

// The global sample data matrix (8 columns).
JE_FADEN extern constinit thread_local TDynMatrix* DatenMatrix;
// Counts of the sample last copied between matrices.
extern Integer AnzahlAusfaelle, AnzahlRechtszens, AnzahlLinkszens;

void DatenMatrixInitialisieren();
void DatenMatrixFinalisieren();

Extended DatenMatrixLesen(Integer w, Integer h,
                         std::source_location ort = std::source_location::current());
bool DatenMatrixSchreiben(Integer w, Integer h, Extended wert,
                          std::source_location ort = std::source_location::current());
Integer DatenMatrixHoehe(Integer w, std::source_location ort = std::source_location::current());
Integer DatenMatrixHoeheMax();
Integer DatenMatrixSchreibFehler();
bool DatenMatrixReset();
bool DatenMatrixSpaltenReset(Integer w, Integer l);
// The last value of column 1, 2 or 3 (index replaced by the count); other columns at `index`.
Extended StichLetzterWert(Integer spalte, Integer index);
// Largest failure, with the flag also the last censored values; undefined without values.
Extended StichMaximum(bool mitZensierten);
// Copies columns 1..3 (count and values) from `quelle` to `ziel` after resetting `ziel`.
void StichMatrixKopieren(TDynMatrix& quelle, TDynMatrix& ziel);
