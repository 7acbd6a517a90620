#pragma once
// The start-up report on machine, rights and the folders the program needs, written to the
// program protocol; and the location code of a path.

#include "port.h"

#include <QString>

// How much of a path exists: 15 the file, 14 its folder (or the path as an existing folder),
// 12 the folder above, 8 the root, 0 nothing; +16 for a network path ("//" or "\\").
int DateiZugriffsStatus(const QString& pfad);
// The program's help file (empty: none given).
extern QString HilfeDateiName;
// Writes the lines for one folder (or a file's folder): existence, write rights, creation.
void VerzeichnisPruefen(const QString& bezeichnung, const QString& pfad, bool istDatei,
                        bool anlegen);
// Writes the whole report (with `insProtokoll`; the start calls it so).
void VerzeichnisrechteAbfragen(bool insProtokoll);
