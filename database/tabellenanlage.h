#pragma once
// A new table from the column headers of a result grid, and the tables of a connection by type
// (telling views from tables). Every column of a new table is a text of at most 100 characters
// that takes empty texts; on SQLite, which keeps any length, a check refuses longer ones.

#include "verbindung.h"
#include "zellentabelle.h"

#include <QList>
#include <QString>

// One object of the connection's schema: name and type ("TABLE", "VIEW", "SYSTEM TABLE"),
// each at most 255 characters.
struct TTableItem {
    QString ItemName;
    QString ItemType;
};
using TTableItems = QList<TTableItem>;

// Creates the table with one text column (100 characters) per column header (row 0) of the
// grid. Without a connection the message "Keine gültige Zieldatenbank zugewiesen !"; an empty
// or repeated header, or a refused statement, gives false with the diagnostic text.
bool ADOXTabelleAnlegen(const TZellenTabelle& gitter, TVerbindung* verbindung, const QString& tabelle);
// The objects of the connection by the type mask: 1 tables, 2 views, 4 synonyms and
// 16 Access tables (none here), 8 system tables; 0 every object.
TTableItems ADOXTabellenListe(TVerbindung* verbindung, int maske);
// True when the first table or view named so (ignoring case) is a view.
bool ADOXIstSicht(TVerbindung* verbindung, const QString& name);
