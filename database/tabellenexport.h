#pragma once
// The rows of a result grid into a new database table: the name checks, the records written in
// batches with bound values (a record the database refuses is counted and the export goes on),
// progress with Esc, and the summary.

#include "verbindung.h"
#include "zellentabelle.h"

#include <QString>

// What an export wrote: new records, refused records, and whether Esc ended it.
struct TTabellenExportErgebnis {
    int neu = 0;
    int fehler = 0;
    bool abgebrochen = false;
};
// Empty when the text can name a new table, else why not (empty, or a control character).
QString TabellennameFehler(const QString& name);
// Writes rows 1 to the last of the grid into the table (created from the grid's headers), column
// i into the table's column i, with a progress step and the abort test before every row. The
// rows go in transactions of `stapel` rows; after an abort the rows before it are committed. A
// row the database refuses is counted as an error and written to the protocol, the rows around
// it are kept; a batch whose commit fails is written again row by row. `neu` counts exactly the
// rows committed.
TTabellenExportErgebnis GridZeilenInTabelle(const TZellenTabelle& gitter, TVerbindung* verbindung,
                                            const QString& tabelle, int stapel = 10000);
// "Tabelle in Datenbanktabelle <alias>-<table> wurde angelegt" CR LF "Neue Datensätze: <n>"
// CR LF "Fehler: <e>".
QString TabellenExportMeldung(const QString& alias, const QString& tabelle,
                              const TTabellenExportErgebnis& ergebnis);
