/*
 * Keeps the header grid's columns and turns a clicked cell into an event. Adding columns, setting
 * captions through the collection and changing the row count all pass through Anpassen, which
 * gives a column exactly one caption line per header row.
 */
#include "kopfgitter.h"

void TColumn::setFirstCaption(const QString& t) {
    if (!Captions.isEmpty()) Captions[0].text = t;
}

void TColumn::setFirstImageIndex(int i) {
    if (!Captions.isEmpty()) Captions[0].bild = i;
}

void TColumn::Assign(const TColumn& q) {
    // Vertical, DataOnlyImage and DataExcelFormat keep the target's values. The caption list comes
    // over with the source's length, not fitted to a row count.
    Alignment = q.Alignment;
    Captions = q.Captions;
    DataAlignment = q.DataAlignment;
    DataIndex = q.DataIndex;
}

void TDataGridKXVColumns::Anpassen(TColumn& c) const {
    // Surplus lines go from the bottom, so the upper captions survive; added lines are empty with
    // image -1.
    while (c.Captions.size() > rows_)
        c.Captions.removeLast();
    while (c.Captions.size() < rows_)
        c.Captions.append(TKopfZeile{});
}

void TDataGridKXVColumns::setRows(int n) {
    rows_ = std::max(0, n);
    for (TColumn& c : spalten_)
        Anpassen(c);
}

TColumn& TDataGridKXVColumns::Add() { return Insert(Count()); }

TColumn& TDataGridKXVColumns::Insert(int index) {
    index = std::clamp(index, 0, Count());
    TColumn c;
    Anpassen(c);
    // The reference points into the vector and is valid only until the next insertion or deletion.
    return *spalten_.insert(spalten_.begin() + index, std::move(c));
}

TColumn& TDataGridKXVColumns::InsertOrAdd(int index) {
    return index < Count() ? Insert(index) : Add();
}

void TDataGridKXVColumns::Delete(int index) {
    if (index >= 0 && index < Count()) spalten_.erase(spalten_.begin() + index);
}

TColumn* TDataGridKXVColumns::GetColumnByDataIndex(int index) {
    for (TColumn& c : spalten_)
        if (c.DataIndex == index) return &c;
    return nullptr;
}

void TDataGridKXVColumns::setCaptions(int spalte, const QList<TKopfZeile>& liste) {
    if (spalte < 0 || spalte >= Count()) return;
    TColumn& c = spalten_[size_t(spalte)];
    c.Captions = liste;
    Anpassen(c);
}

int KopfGitterZeilen(int dataCount, int headerRows) {
    // Two header rows without data give 3 rows, the last one a blank data row.
    return headerRows + std::max(1, dataCount);
}

TKopfEreignis KopfKlickZiel(int spalte, int zeile, int headerRows, int spalten, int dataCount,
                            bool rechteTaste, bool rechterKopfZugewiesen) {
    if (spalte < 0 || zeile < 0) return TKopfEreignis::Keins;
    // A right click without an assigned right-click handler counts as a left header click.
    if (zeile < headerRows)
        return rechteTaste && rechterKopfZugewiesen ? TKopfEreignis::RechtsKopf
                                                    : TKopfEreignis::LinksKopf;
    // The blank row shown for zero records raises nothing.
    return spalten > 0 && dataCount != 0 ? TKopfEreignis::Daten : TKopfEreignis::Keins;
}
