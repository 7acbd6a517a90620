#pragma once
// Cell references and formulas of a workbook (excelmappe.h): "B3", "$C$7", "A1:B2" read and
// written, a shared formula's text moved to another cell, and the small recalculation (+ - * /,
// parentheses, references, ranges, SUM, AVERAGE, MIN, MAX, COUNT).

#include "excelmappe.h"

#include <QString>
#include <QStringView>

// The column name of a 1-based column ("A", "Z", "AA", ... "XFD").
QString ExcelSpalte(int spalte);
// The address of a cell ("B3").
QString ExcelAdresse(int zeile, int spalte);
// Reads a cell address ("B3", "$B$3"): row and column 1-based; false when it is none or lies
// beyond 1048576 rows or 16384 columns.
bool ExcelAdresseLesen(QStringView text, int& zeile, int& spalte);
// Reads a block ("A1:C3" or a single cell "A1"), corners ordered; false when it is none.
bool ExcelBereichLesen(QStringView text, TExcelRechteck& bereich);

// The formula text of a shared formula's master moved by rows and columns to another cell:
// relative references move, "$" parts and texts in quotes stay. References that would leave
// the sheet become "#REF!".
QString FormelVerschieben(const QString& formel, int zeilen, int spalten);

// Recalculates every formula of the workbook that uses only what the recalculation knows
// (numbers, references on the own or a named sheet, ranges, + - * /, unary minus, parentheses,
// SUM, AVERAGE, MIN, MAX, COUNT); every other formula keeps its cached value. Errors become
// "#DIV/0!", "#VALUE!" or "#REF!"; a circular reference keeps the cached values of its cells.
void MappeNeuBerechnen(TExcelMappe& mappe);
