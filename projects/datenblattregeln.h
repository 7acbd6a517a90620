#pragma once
// Rules of the data-sheet frame without widgets: the references typed into the reference box,
// the selection size shown while dragging, the zoom bounds and steps, the name a workbook is
// saved under, the overwrite question, cell texts shown and typed, the toolbar layout file and
// the page layout of a sheet print.

#include "drucklayout.h"
#include "excelmappe.h"

#include <QString>
#include <optional>
#include <vector>

// What a reference typed into the reference box selects.
struct TBlattBezug {
    enum class Art { Zelle, Spalten, Zeilen, Bereich } art = Art::Zelle;
    TExcelRechteck bereich; // 1-based; whole columns or rows span the whole sheet
};
// Reads "B3", "C", "3", "A1:B2", "C:E", "3:5" (with "$" parts, any case); false for anything
// else or a reference beyond the sheet.
bool BlattBezugLesen(const QString& text, TBlattBezug& bezug);
// The message for a reference that is none.
inline constexpr char UngueltigerBezugText[] = "You must enter a valid reference to go to.";

// The reference box while the mouse selects a block: rows, "R", "x", columns, "C" ("3Rx2C"),
// at most the sheet's size.
QString AuswahlGroesseText(int zeilen, int spalten);

// Zoom of a sheet in percent: the bounds of the zoom bar.
inline constexpr int ZoomMinimum = 45;
inline constexpr int ZoomMaximum = 400;
// A zoom position brought into the bounds (the nearer bound for one outside).
int ZoomBegrenzen(long long position);
// The zoom and the enabled state of the two zoom buttons.
struct TZoomZustand {
    int zoom = 100;
    bool vergroessernAn = true;
    bool verkleinernAn = true;
};
enum class TZoomBefehl { Vergroessern, Verkleinern, Hundert };
// One zoom command: "Vergrößern" +10 (off at the maximum, "Verkleinern" on), "Verkleinern"
// -10 (off at the minimum, "Vergrößern" on), "100%" sets 100 and enables both.
TZoomZustand ZoomBefehlAusfuehren(TZoomZustand zustand, TZoomBefehl befehl);

// The name a workbook is saved under: ".xlsx" kept; any other name, ".xls" too, gets ".xlsx"
// in place of its extension. `xlsUmgeleitet` tells that an ".xls" name was redirected (the old
// format is not written; the ".xls" file stays untouched).
struct TSpeicherName {
    QString datei;
    bool xlsUmgeleitet = false;
};
TSpeicherName SpeicherNameBestimmen(const QString& gewaehlt);
// The message for a redirected ".xls" name.
QString XlsUmgeleitetText(const QString& xls, const QString& xlsx);
// True when saving to `ziel` asks before overwriting: not when it is the file that was opened.
bool UeberschreibenFragen(const QString& geoeffnet, const QString& ziel);

// The messages of a missing file and of a workbook that cannot be read.
QString DateiFehltText(const QString& datei);
QString MappeNichtLesbarText(const QString& datei, const QString& grund);

// The text a cell shows: numbers with the program's decimal separator, a formula's value,
// truth values as "WAHR"/"FALSCH".
QString ZellenAnzeigeText(const TExcelZelle& zelle);
// The text of a cell for editing: a formula's text (an array formula in braces), else the
// shown text.
QString ZellenEingabeText(const TExcelZelle& zelle);
// Writes a typed text into a cell: empty clears the value (the look stays), a number becomes a
// number, "=..." longer than one character a formula when `formelErlaubt`, else text.
void ZelleAusEingabe(TExcelZelle& zelle, const QString& text, bool formelErlaubt);

// The toolbar layout file: "XLS_FRM_" + the executable's name with ".INI" in the home folder.
QString DockingIniDatei();

// Page measures of a sheet print in printer pixels.
struct TBlattDruckMasse {
    int seitenBreite = 0, seitenHoehe = 0; // printable area
    int zeilenHoehe = 0;                   // of a standard row
    int zeichenBreite = 0;                 // of one character of the standard font
};
// The used block of a sheet (rows and columns holding cells), none for an empty sheet.
std::optional<TExcelRechteck> GenutzterBereich(const TExcelBlatt& blatt);
// The pages of a sheet print: the print area (else the used block) in page-high bands of rows
// and page-wide strips of columns, rows first; each cell a grid frame with its text.
std::vector<TDruckSeite> BlattDruckLayout(const TExcelBlatt& blatt,
                                          const std::optional<TExcelRechteck>& bereich,
                                          const TBlattDruckMasse& masse);
