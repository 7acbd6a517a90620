#pragma once
// Rules of the data-bound header grid: its columns with one caption and image per header row,
// the row count from data rows and header rows, row numbering, and which event a mouse release
// raises. The grid stores no data cells: it asks for them while drawing.

#include "spalten.h"

#include <QList>
#include <QString>
#include <vector>

// One header line of a column: its text and image index (-1: none).
struct TKopfZeile {
    QString text;
    int bild = -1;
    bool operator==(const TKopfZeile&) const = default;
};

// A column of the header grid.
struct TColumn {
    QList<TKopfZeile> Captions;
    TAlignment Alignment = TAlignment::taCenter;
    bool Vertical = false;
    TAlignment DataAlignment = TAlignment::taLeftJustify;
    bool DataOnlyImage = false;
    int DataIndex = 0;
    QString DataExcelFormat;

    // Line 0's text (empty without lines); writing changes it only when a line exists.
    QString FirstCaption() const { return Captions.isEmpty() ? QString() : Captions[0].text; }
    void setFirstCaption(const QString& t);
    // Line 0's image (0 without lines); writing only when a line exists.
    int FirstImageIndex() const { return Captions.isEmpty() ? 0 : Captions[0].bild; }
    void setFirstImageIndex(int i);
    // Copies alignment, captions, data alignment and data index.
    void Assign(const TColumn& q);
};

// The column collection of the header grid with its header-row count.
class TDataGridKXVColumns {
public:
    int Rows() const { return rows_; }
    // Sets the header-row count and brings every caption list to it.
    void setRows(int n);
    int Count() const { return int(spalten_.size()); }
    TColumn& operator[](int i) { return spalten_[size_t(i)]; }
    const TColumn& operator[](int i) const { return spalten_[size_t(i)]; }
    // Appends (inserts) a column with `Rows` empty caption lines and centred headers.
    TColumn& Add();
    TColumn& Insert(int index);
    TColumn& InsertOrAdd(int index);
    void Delete(int index);
    // The first column showing data field `index`; nullptr when none.
    TColumn* GetColumnByDataIndex(int index);
    // Sets a column's captions from a copy of `liste` fitted to `Rows` lines; the caller's list
    // stays as it is.
    void setCaptions(int spalte, const QList<TKopfZeile>& liste);

private:
    void Anpassen(TColumn& c) const;
    int rows_ = 0;
    std::vector<TColumn> spalten_;
};

// Grid rows: header rows plus the data rows, at least one data row.
int KopfGitterZeilen(int dataCount, int headerRows);

// What a mouse release on cell (column, grid row) raises.
enum class TKopfEreignis { Keins, LinksKopf, RechtsKopf, Daten };
TKopfEreignis KopfKlickZiel(int spalte, int zeile, int headerRows, int spalten, int dataCount,
                            bool rechteTaste, bool rechterKopfZugewiesen);
