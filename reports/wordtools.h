#pragma once
// Grids as tables in a word-processor document. The program run keeps one open document: every
// export appends to it and rewrites its file "Dokument<n>.docx" in the home folder (the first
// free n), which is then handed to the desktop. Once the user saved over that file (or moved
// it), the next export starts a new document and file.

#include "port.h"
#include "worddokument.h"

#include <QString>

class TZellenTabelle;

// Hands a written document to the desktop. Default: `DateiAnzeigen` (environment).
extern Port<void(const QString& datei)> WordDateiZeigen;

// Appends the grid to the open document (a new one, beginning with an empty paragraph, when
// none is open): with `Ebene` > 0 and a `Gliederung` first that text as a paragraph of the
// level's style (`WordAbsatzformat`), then a table of all rows and the first ColCount −
// `ausgelasseneSpalten` columns (grid cell (c, r) in table cell (r + 1, c + 1); the grid's
// fixed rows, at least the first, repeated as head rows), with `Ebene` 0 below it the caption
// "Tabelle <n>: <Gliederung>", then an empty paragraph. A `Dateiname` other than the open
// document's file starts a new document under that name; an existing file of another origin is
// not overwritten (message, false). The file is written whole or not at all; on a failure the
// message is shown, the open document stays as it was and the result is false. `Dokument`
// returns the document used (nullptr on failure).
bool GridToWordTabelle(const QString& Dateiname, const TZellenTabelle& grid, int ausgelasseneSpalten,
                       TWordDokument*& Dokument, int Ebene, const QString& Gliederung);
// The file of the open document (empty before the first export).
QString WordDokumentDatei();

// Start-up step (trace step "Wordtools initialization") and end of the run: no open document.
void WordToolsInitialisieren();
void WordToolsFinalisieren();
