/*
 * Holds sample values in columns that grow separately, copies samples and finds their last and
 * largest values. Writes pass through MatrixKontrolle, which creates the cell first, while reads
 * grow nothing and answer a bad index with a substitute. The free functions work on the calling
 * thread's own DatenMatrix, so DatenMatrixInitialisieren has to run in that thread before them.
 * Sample columns keep their count in row 0 and values from row 1 on, but StichLetzterWert and
 * StichMaximum take the counts from StichEin, which must therefore match the matrix.
 */
#include "dynmatrix.h"

#include "analyseobjekte.h"
#include "randpruefung.h"
#include "rechenstatus.h"
#include "runden.h"
#include "undefiniert.h"

#include <algorithm>
#include <cmath>

JE_FADEN constinit thread_local TDynMatrix* DatenMatrix = nullptr;
Integer AnzahlAusfaelle = 0, AnzahlRechtszens = 0, AnzahlLinkszens = 0;

TDynMatrix::TDynMatrix(Integer breite) : MatrixBreite(breite) { AnlegenOK = MatrixAnlegen(); }

TDynMatrix::TDynMatrix(Integer breite, Integer hoehe) : MatrixBreite(breite), MatrixHoehe(hoehe) {
    AnlegenOK = MatrixAnlegen();
}

bool TDynMatrix::MatrixAnlegen() {
    WriteFehler = 0;
    ReadFehler = 0;
    // A negative width counts as 0 and gives a matrix without columns.
    spalten_.assign(static_cast<size_t>(std::max<Integer>(MatrixBreite, 0)),
                    std::vector<Extended>(1, 0.0L));
    return true;
}

bool TDynMatrix::MatrixFreigeben() {
    spalten_.clear();
    spalten_.shrink_to_fit();
    return true;
}

// Columns grown beyond MatrixBreite are gone after this, and both error counters start again at 0.
bool TDynMatrix::MatrixReset() { return MatrixFreigeben() && MatrixAnlegen(); }

// Columns skipped on the way get no rows: with 8 columns, a call for (10, 0) leaves 8 and 9 at
// height 0 and gives 10 one row. Growing the column array can move the columns, which ends
// references handed out by Spalte and SpalteBearbeiten.
bool TDynMatrix::MatrixKontrolle(Integer w, Integer h) {
    if (w < 0 || w > MaxSpalten || h < 0 || h > MaxZeilen) return false;
    const auto sw = static_cast<size_t>(w);
    if (sw >= spalten_.size()) {
        spalten_.resize(sw + 1);
        spalten_[sw].assign(1, 0.0L);
    }
    auto& spalte = spalten_[sw];
    const auto sh = static_cast<size_t>(h);
    // std::vector grows geometrically, so appending row by row stays linear; the next row
    // alone (the common case) is a plain append.
    if (sh == spalte.size())
        spalte.push_back(0.0L);
    else if (sh > spalte.size())
        spalte.resize(sh + 1, 0.0L);
    return true;
}

Extended TDynMatrix::WertLesen(Integer w, Integer h, std::source_location ort) {
    // The column test must come before the row test, which already indexes the column.
    const bool drin = w >= 0 && h >= 0 && static_cast<size_t>(w) < spalten_.size() &&
                      static_cast<size_t>(h) < spalten_[static_cast<size_t>(w)].size();
    if (!RandPruefen(drin, "Zelle ausserhalb der Matrix gelesen", ort)) {
        ++ReadFehler;
        return UndefiniertWert;
    }
    return spalten_[static_cast<size_t>(w)][static_cast<size_t>(h)];
}

bool TDynMatrix::WertSchreiben(Integer w, Integer h, Extended wert, std::source_location ort) {
    if (!RandPruefen(MatrixKontrolle(w, h), "Zelle ausserhalb der Matrix geschrieben", ort)) {
        ++WriteFehler;
        return false;
    }
    spalten_[static_cast<size_t>(w)][static_cast<size_t>(h)] = wert;
    return true;
}

const std::vector<Extended>& TDynMatrix::Spalte(Integer w, std::source_location ort) const {
    if (!RandPruefen(w >= 0 && static_cast<size_t>(w) < spalten_.size(),
                     "Spalte ausserhalb der Matrix gelesen", ort)) {
        ++ReadFehler;
        static const std::vector<Extended> leer;
        return leer;
    }
    return spalten_[static_cast<size_t>(w)];
}

std::vector<Extended>& TDynMatrix::SpalteBearbeiten(Integer w, Integer h, std::source_location ort) {
    if (!RandPruefen(MatrixKontrolle(w, h), "Spalte ausserhalb der Matrix bearbeitet", ort)) {
        ++WriteFehler;
        // Per thread, as the matrices of the best-distribution workers are.
        static thread_local std::vector<Extended> abseits;
        // Sized so that a caller who goes on to index row h stays inside the vector. The next
        // refused call in the same thread clears and reuses it.
        abseits.assign(h >= 0 && h <= MaxZeilen ? static_cast<size_t>(h) + 1 : 1, 0.0L);
        return abseits;
    }
    return spalten_[static_cast<size_t>(w)];
}

// Despite its name this keeps the values of the remaining rows, row 0 included; only added rows
// are zero.
bool TDynMatrix::MatrixSpaltenReset(Integer w, Integer l) {
    if (w < 0 || static_cast<size_t>(w) >= spalten_.size()) return false;
    spalten_[static_cast<size_t>(w)].resize(static_cast<size_t>(l < 2 ? 1 : l), 0.0L);
    return true;
}

Integer TDynMatrix::GetMatrixheight(Integer w, std::source_location ort) const {
    if (!RandPruefen(w >= 0 && static_cast<size_t>(w) < spalten_.size(), "Spalte ausserhalb der Matrix",
                     ort))
        return 0;
    return static_cast<Integer>(spalten_[static_cast<size_t>(w)].size());
}

// The smaller of both widths is used because after MatrixFreigeben there are no columns, although
// MatrixBreite keeps its value.
Integer TDynMatrix::GetMatrixheightMax() const {
    Integer hoehe = 1;
    const Integer n = std::min<Integer>(MatrixBreite, GetMatrixWidth());
    for (Integer w = 0; w < n; ++w) hoehe = std::max(hoehe, GetMatrixheight(w));
    return hoehe;
}

// n includes row 0, hence the limit of MaxZeilen + 1. The column itself is created if needed, but
// its height does not grow to n.
void TDynMatrix::SpalteReservieren(Integer w, Integer n) {
    if (!MatrixKontrolle(w, 0) || n < 0 || n > MaxZeilen + 1) return;
    spalten_[static_cast<size_t>(w)].reserve(static_cast<size_t>(n));
}

void DatenMatrixInitialisieren() {
    delete DatenMatrix;
    DatenMatrix = new TDynMatrix(8);
}

void DatenMatrixFinalisieren() {
    delete DatenMatrix;
    DatenMatrix = nullptr;
}

// Passing `ort` on makes the log name the place that called this function, not this line.
Extended DatenMatrixLesen(Integer w, Integer h, std::source_location ort) {
    return DatenMatrix->WertLesen(w, h, ort);
}
bool DatenMatrixSchreiben(Integer w, Integer h, Extended wert, std::source_location ort) {
    return DatenMatrix->WertSchreiben(w, h, wert, ort);
}
Integer DatenMatrixHoehe(Integer w, std::source_location ort) {
    return DatenMatrix->GetMatrixheight(w, ort);
}
Integer DatenMatrixHoeheMax() { return DatenMatrix->GetMatrixheightMax(); }
Integer DatenMatrixSchreibFehler() { return DatenMatrix->WriteFehler; }
bool DatenMatrixReset() { return DatenMatrix->MatrixReset(); }
bool DatenMatrixSpaltenReset(Integer w, Integer l) { return DatenMatrix->MatrixSpaltenReset(w, l); }

Extended StichLetzterWert(Integer spalte, Integer index) {
    switch (spalte) {
    case 1: index = StichEin->fNa; break;
    case 2: index = StichEin->fNr; break;
    case 3: index = StichEin->fNl; break;
    default: break;
    }
    // Stops a negative index before the read, so it does not count in ReadFehler.
    if (index < 0) return UndefiniertWert;
    return DatenMatrixLesen(spalte, index);
}

// Looks only at the last row of each column, so the values must be in ascending order. With last
// values 100 (failures) and 120 (right-censored) the result is 120 with the flag and 100 without.
Extended StichMaximum(bool mitZensierten) {
    Extended ergebnis = StichEin->fNa >= 1 ? DatenMatrixLesen(1, StichEin->fNa) : UndefiniertWert;
    if (mitZensierten) {
        if (StichEin->fNr > 0) {
            const Extended r = DatenMatrixLesen(2, StichEin->fNr);
            // Testing for undefined first lets a sample without failures take the censored value,
            // whatever number stands for undefined.
            if (WertUndefiniert(ergebnis) || ergebnis < r) ergebnis = r;
        }
        if (StichEin->fNl > 0) {
            const Extended l = DatenMatrixLesen(3, StichEin->fNl);
            if (WertUndefiniert(ergebnis) || ergebnis < l) ergebnis = l;
        }
    }
    return ergebnis;
}

// Both matrices must be different objects, since the reset of `ziel` comes before the first read
// of `quelle`.
void StichMatrixKopieren(TDynMatrix& quelle, TDynMatrix& ziel) {
    ziel.MatrixReset();
    RechenStatus = 0;
    Integer anzahl[4] = {0, 0, 0, 0};
    for (Integer w = 1; w <= 3; ++w) {
        const Integer n = RundenGeradeInt(quelle.WertLesen(w, 0));
        anzahl[w] = n;
        ziel.WertSchreiben(w, 0, n);
        ziel.SpalteReservieren(w, n + 1);
        // Rows the source holds are taken at once; otherwise cell by cell, so a short source
        // column reads (and counts) its missing rows as before.
        if (n >= 1 && n <= TDynMatrix::MaxZeilen && w < quelle.GetMatrixWidth() &&
            n < quelle.GetMatrixheight(w)) {
            const std::vector<Extended>& von = quelle.Spalte(w);
            std::vector<Extended>& nach = ziel.SpalteBearbeiten(w, 0);
            // Keeps only row 0, the count just written, so that the source rows 1..n land at the
            // same row numbers; for n = 3 the range covers rows 1, 2 and 3.
            nach.resize(1);
            nach.insert(nach.end(), von.begin() + 1, von.begin() + 1 + n);
            continue;
        }
        for (Integer h = 1; h <= n; ++h) ziel.WertSchreiben(w, h, quelle.WertLesen(w, h));
    }
    AnzahlAusfaelle = anzahl[1];
    AnzahlRechtszens = anzahl[2];
    AnzahlLinkszens = anzahl[3];
}
