#pragma once
// The table tools without widgets: decimals of the numeric fields of a dataset (kept as display
// formats in its field record, which the grids apply), showing every field, the row count of a
// table or view with the dataset as fallback, the counter-name test and the maximum column
// width of database grids.

#include "basistypen.h"
#include "datenmenge.h"

#include <QString>

// The maximum column width of database grids in characters (30 at start).
extern Integer MaxSpaltenbreite;

// True when the name, in lower case, contains "count" or "anzahl".
bool IstZaehlerFeldname(const QString& name);
// Numeric fields that are no counters get the display format ",0." + one "0" per decimal
// (a negative count is 0); a field whose first six values are whole gets none. Moves the
// dataset to its first record.
void DataSetNachkommastellenSetzen(TDatenmenge* datenmenge, Integer nachkommastellen);
// Every field visible again.
void AlleFelderAnzeigen(TDatenmenge* datenmenge);
// The rows of the table (a view counted row by row); when that fails, the records of the open
// dataset (-1 when it is missing or closed, 0 without a current record).
Integer TabellenSatzAnzahl(TDatenmenge* datenmenge, const QString& alias, const QString& tabelle);
