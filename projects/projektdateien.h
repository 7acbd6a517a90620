#pragma once
// The project's file kinds, its subfolders and workbook paths, the collector of configuration
// errors, worksheet names, and the two small readers of the file preview: the header of a
// settings file and the lines of a model-preset record file.

#include "basistypen.h"

#include <QString>
#include <QStringList>

// Number of project file kinds (1..35).
inline constexpr Integer DateiArtAnzahl = 35;

// Display name of a file kind; "Nicht unterstützter Dateityp" outside 1..35.
QString DateiArtName(Integer art);
// Extension of a file kind without the dot ("TXT"); empty outside 1..35.
QString DateiArtErweiterung(Integer art);
// "." + the extension; empty outside 1..35.
QString DateiArtEndung(Integer art);
// Base name of the project's files of kinds 1..12 ("_Stichprobe"); empty for the others.
QString DateiArtBasisname(Integer art);
// The kind of an existing file by its extension (first kind in table order, so ".BMP" is 6);
// -1 for an empty path, a missing file or an extension outside the table.
Integer DateiArtErmitteln(const QString& datei);

// Project subfolders "Stichproben", "Tabellen" and "Zusatzdokumente", each created when missing
// (with a trailing "/"). (`StichprobenOrdner` is the remembered sample folder of estimation/.)
QString ProjektStichprobenOrdner();
QString TabellenOrdner();
QString ZusatzdokumenteOrdner();
// The project's data-sheet workbook "Tabellen/<project>_Datenblaetter.XLS" (old format) and
// ".XLSX"; the subfolder is created when missing.
QString DatenblaetterDatei();
QString DatenblaetterDateiXlsx();

// Collected configuration errors, one per line (CR LF between).
extern QString Projektfehlertext;
// Appends the text as a line unless the collection already holds it.
void ProjektFehlerMerken(const QString& text);
// True when nothing was collected. Otherwise, with `anzeigen`, shows titel + " Fehlerhaft: " and
// the lines in a plain box; empties the collection and returns false.
bool ProjektFehlerMelden(bool anzeigen, const QString& titel);

// A worksheet name: "*", "/", ":" and "\" become "_", then cut to 25 characters.
QString BlattnameBereinigen(const QString& text);

// The header of a settings file as the four lines "Formular:", "Programm: ", "Beschreibung:"
// and "Zusatztext:" with their values (CR LF between); empty when the file does not exist.
QString FormularKopfText(const QString& datei);

// Size of one model-preset record in a record file and the longest text it holds.
inline constexpr qint64 ModellDatensatzGroesse = 520;
inline constexpr int ModellDatensatzTextMax = 150;
// One line "description|engineer|comment|date" per whole 520-byte record of a model-preset
// record file; a partial record at the end is not read. False when the file cannot be opened
// (the list is empty then).
bool DatensatzDateiLesen(QStringList& liste, const QString& datei);

// True when the file may be handed to the desktop's program on a double click: an existing
// file that is neither executable nor a script, program or installer by its extension.
bool ExternOeffnenErlaubt(const QString& datei);
