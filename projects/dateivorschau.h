#pragma once
// The rules of the file preview on the explorer tab: which page shows a file of a kind and how,
// the read-only lines of the text page (no file, files the program does not support, a project
// file, a settings header, model presets), the page caption, the bounds a picture must keep,
// and the direct opening of the files the program takes without a preview.

#include "basistypen.h"

#include <QSize>
#include <QString>
#include <QStringList>

// The pages of the preview pane, in their order.
enum class TVorschauSeite { Teechart, XlsDatei, TextDatei, RtfDatei, Datenbank, Grafik, PdfHtml };
// Number of pages.
inline constexpr int VorschauSeitenAnzahl = 7;
// The page's caption: "Teechart", "XLS-Datei", "Text-Datei", "RTF-/RTV-Datei", "Datenbank",
// "Grafik", "PDF/HTML...".
QString VorschauSeitenName(TVorschauSeite seite);

// What the page shows of a file.
enum class TVorschauInhalt {
    Text,             // the file in the text editor, editable
    Kopfzeilen,       // the four header lines of a settings file, read-only
    Modellvorgaben,   // one line per model-preset record, read-only
    Projektzeilen,    // the project file's values, read-only
    Grafikdatei,      // the chart file in the chart frame
    Rtf,              // the RTF file in the report editor
    Bild,             // the picture in the picture viewer
    Arbeitsmappe,     // the workbook in the workbook viewer
    DatenbankDatei,   // the database file in the database explorer
    NichtUnterstuetzt // the three "not supported" lines
};

// Page, content and the sample-structure pane of a file kind.
struct TVorschauArt {
    TVorschauSeite seite = TVorschauSeite::TextDatei;
    TVorschauInhalt inhalt = TVorschauInhalt::NichtUnterstuetzt;
    bool struktur = false; // the sample-structure pane beside the text (kinds 1 and 24)
};
// The preview of a file kind (-1 or any kind outside the table: not supported). The report
// editor's own format (kind 11) has no reader here and is not supported either.
TVorschauArt VorschauArt(Integer dateiArt);

// The single line of the empty selection, and its page caption "Dateiauswahl".
QString KeineDateiZeile();
QString KeineDateiTitel();
// "Vom Programm nicht unterstützter Dateityp", the path and "Geändert am: " with the file's
// modification date text.
QStringList NichtUnterstuetztZeilen(const QString& datei);
// The caption of the active page: the kind's display name + ": " + the file name.
QString VorschauTitel(Integer dateiArt, const QString& datei);

// Largest project file the preview reads (a project file holds eight short lines).
inline constexpr qint64 ProjektVorschauGroesstens = 64 * 1024;
// The lines "Projektname: ", "Projektbeschreibung: ", ... "Projektordner: " of a project file,
// read into a record of its own (the open project stays as it is; dates as date-time texts,
// the folder the file's folder). False with the message when the file is missing, too large,
// holds a NUL byte (no text) or no number where one belongs (the lines then empty).
bool ProjektVorschauZeilen(const QString& datei, QStringList& zeilen, QString& meldung);
// The settings header (four lines) or the model-preset lines of a file as the preview shows
// them; false with the message when the file cannot be read.
bool KopfVorschauZeilen(const QString& datei, QStringList& zeilen, QString& meldung);
bool ModellVorschauZeilen(const QString& datei, QStringList& zeilen, QString& meldung);

// True when a picture of this size may be shown: both sides positive and its pixels within
// what an image may take (`QImageReader::allocationLimit`, 4 bytes a pixel).
bool BildGroesseErlaubt(const QSize& groesse);

// Opens a file without a preview when the program takes it directly; true when it was handled
// (also a missing file: nothing to preview). A sample text file (kind 1) is, with `lesen`,
// checked (its message says why it is no sample) and read as the current sample (the reader's
// success); an OLAP cube file
// (kind 32) is handed over in `NachrichtDateiName` with message 1151 to the main window.
// Every other file: false.
bool DateiDirektOeffnen(const QString& datei, bool lesen);
