#pragma once
// The rows of a result grid into a new database table: the name checks, the records written one
// by one with bound values (a record the database refuses is counted and the export goes on),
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
// i into the table's column i, with a progress step and the abort test before every row.
TTabellenExportErgebnis GridZeilenInTabelle(const TZellenTabelle& gitter, TVerbindung* verbindung,
                                            const QString& tabelle);
// "Tabelle in Datenbanktabelle <alias>-<table> wurde angelegt" CR LF "Neue Datensätze: <n>"
// CR LF "Fehler: <e>".
QString TabellenExportMeldung(const QString& alias, const QString& tabelle,
                              const TTabellenExportErgebnis& ergebnis);
