#pragma once
// The advanced export of a cell table: delimited text (semicolons or tabs, cells quoted where
// they hold the separator, a quote or a line break) or an xlsx workbook, written whole or not
// at all.

#include "zellentabelle.h"

#include <QString>

// The formats of the advanced export.
enum class TExportFormat { Csv, Tabulator, Xlsx };
// The file filter and the default extension of a format.
QString ExportFormatFilter(TExportFormat format);
QString ExportFormatEndung(TExportFormat format);
// The table as delimited text: cells separated by `trenner`, rows ended by CR LF; a cell holding
// the separator, a double quote, CR or LF stands in double quotes with its quotes doubled.
QString ZellenTabelleAlsText(const TZellenTabelle& tabelle, QChar trenner);
// Writes every cell of the table to the file in the format (texts in the sheet named `blatt`
// for xlsx); false with the reason in `fehler`, the file then as it was.
bool ZellenTabelleExportieren(const TZellenTabelle& tabelle, TExportFormat format,
                              const QString& datei, const QString& blatt, QString& fehler);
