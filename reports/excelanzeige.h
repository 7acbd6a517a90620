#pragma once
// How the cells of a workbook (excelmappe.h) read on screen: numbers by their number format
// code (general, fixed, thousands, percent, scientific, literal texts, sections for negative
// and zero values, dates and times), texts through a text section, truth values and errors;
// the raw value of a cell; the explanation of a cell's value and the header text of a column
// gathered from several header rows. Dates are serial days of the 1900 date system (the reader
// moves 1904 workbooks onto it), with the spreadsheet's leap day 1900-02-29 as serial 60.

#include "excelmappe.h"
#include "zahlformat.h"

#include <QString>
#include <QStringList>

// Width of a general-format number in characters: decimals are cut to fit it, and a number
// whose integer part does not fit is written in exponent form.
inline constexpr int ExcelAllgemeinBreite = 11;

// A number in the general format: at most `ExcelAllgemeinBreite` characters, decimals rounded
// and trailing zeros dropped; exponent form "1.23457E+11" when the integer part does not fit or
// when it shows more significant digits than the decimal form (small numbers).
QString ExcelAllgemeinText(double wert, const TZahlTrenner& trenner);
// A number by a format code in en-US notation (empty or "General": the general format).
// Separators in the code ("." and ",") are written as `trenner` says. A date or time beyond
// 0..9999-12-31 gives "#######".
QString ExcelZahlText(double wert, const QString& code, const TZahlTrenner& trenner);
// A text by a format code: its text section ("@" replaced by the text), else the text itself.
QString ExcelTextMitFormat(const QString& text, const QString& code);
// A date-time text "yyyy-mm-dd" (with " hh:mm:ss" when the serial has a time part).
QString ExcelDatumZeitText(double serial);

// The separators cells are shown with: the program's, with a thousands separator always set.
TZahlTrenner ExcelAnzeigeTrenner();

// The text a cell shows, formatted by its style's number format; a formula shows its cached
// result; truth values "TRUE"/"FALSE".
QString ExcelZellAnzeige(const TExcelBlatt& blatt, const TExcelZelle& zelle,
                         const TZahlTrenner& trenner);
// The raw value of a cell as text: numbers (dates too) as plain numbers with 15 significant
// digits, truth values "True"/"False", texts and errors as they are; a formula its cached value.
QString ExcelZellRohwert(const TExcelZelle& zelle, const TZahlTrenner& trenner);

// The explanation of a cell's value (`zelle` nullptr: an empty cell); a formula cell is
// explained by its cached result:
// "empty", "a double: ...", "a DateTime value: ...", "a string: ...", "a boolean: ...",
// "an error: ...".
QString ExcelWertBeschreibung(const TExcelBlatt& blatt, const TExcelZelle* zelle,
                              const TZahlTrenner& trenner);
// The whole explanation of sheet cell (zeile, spalte), 1-based: the sheet's name, then the
// formula and its result or the value.
QString ExcelZellErklaerung(const TExcelBlatt& blatt, int zeile, int spalte,
                            const TZahlTrenner& trenner);
// The text of a text cell as an HTML document in the cell's font.
QString ExcelZellHtml(const TExcelBlatt& blatt, const TExcelZelle& zelle);

// The header text of a column from the texts of its header rows, top first: the non-empty
// texts joined by one blank.
QString SpaltenKopfText(const QStringList& kopfZeilen);
