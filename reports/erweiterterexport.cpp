/*
 * Writes a cell table out either as delimited text or as a workbook with one sheet.
 * ZellenTabelleExportieren chooses the path: for the two text formats ZellenTabelleAlsText builds
 * the complete text in memory and TextDateiSchreiben stores it, while xlsx first copies the cells
 * into a TExcelMappe. The result of the writer is handed straight back, with the reason for a
 * failure in `fehler`.
 */
#include "erweiterterexport.h"

#include "excelmappe.h"
#include "textcodec.h"

QString ExportFormatFilter(TExportFormat format) {
    switch (format) {
    case TExportFormat::Csv: return QStringLiteral("CSV-Dateien (*.csv)");
    case TExportFormat::Tabulator: return QStringLiteral("Textdateien (*.txt)");
    case TExportFormat::Xlsx: return QStringLiteral("Excel-Arbeitsmappen (*.xlsx)");
    }
    return {};
}

QString ExportFormatEndung(TExportFormat format) {
    switch (format) {
    case TExportFormat::Csv: return QStringLiteral("csv");
    case TExportFormat::Tabulator: return QStringLiteral("txt");
    case TExportFormat::Xlsx: return QStringLiteral("xlsx");
    }
    return {};
}

QString ZellenTabelleAlsText(const TZellenTabelle& tabelle, QChar trenner) {
    QString text;
    for (int r = 0; r < tabelle.RowCount(); ++r) {
        for (int s = 0; s < tabelle.ColCount(); ++s) {
            if (s > 0) text += trenner;
            QString zelle = tabelle.Zelle(s, r);
            // With ';' as separator the cell a;"b" is written as "a;""b""".
            if (zelle.contains(trenner) || zelle.contains(u'"') || zelle.contains(u'\r') ||
                zelle.contains(u'\n'))
                zelle = u'"' + zelle.replace(QStringLiteral("\""), QStringLiteral("\"\"")) + u'"';
            text += zelle;
        }
        text += QStringLiteral("\r\n");
    }
    return text;
}

bool ZellenTabelleExportieren(const TZellenTabelle& tabelle, TExportFormat format,
                              const QString& datei, const QString& blatt, QString& fehler) {
    fehler.clear();
    if (format != TExportFormat::Xlsx)
        return TextDateiSchreiben(
            datei, ZellenTabelleAlsText(tabelle, format == TExportFormat::Csv ? u';' : u'\t'), &fehler);
    TExcelMappe mappe;
    mappe.blaetter.emplace_back();
    TExcelBlatt& b = mappe.blaetter.back();
    b.name = mappe.freierName(blatt.isEmpty() ? QStringLiteral("Tabelle1") : blatt);
    mappe.aktiv = 0;
    for (int r = 0; r < tabelle.RowCount(); ++r)
        for (int s = 0; s < tabelle.ColCount(); ++s) {
            const QString text = tabelle.Zelle(s, r);
            // Skipped before b.zelle is called, so an empty cell puts no entry into the sheet.
            // Table indexes start at 0, sheet indexes at 1.
            if (text.isEmpty()) continue;
            TExcelZelle& z = b.zelle(r + 1, s + 1);
            // Cells go in as text, so 0042 keeps its leading zeros.
            z.art = TExcelZelle::Art::Text;
            z.text = text;
        }
    b.fixZeilen = tabelle.FixedRows();
    return ExcelMappeSchreiben(mappe, datei, fehler);
}
