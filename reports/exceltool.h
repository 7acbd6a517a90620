#pragma once
// Exports of tables, grids, lists, memos, lines and pictures into a spreadsheet workbook. The
// workbook is kept in memory for the program run (`TOleExcel`, one instance); after each export
// it is written as an .xlsx file in the home folder and handed to the desktop's spreadsheet
// program. The unit procedures take the last used row r (0 when nothing has been written yet)
// and write from row r + 1 on; rows and columns are 1-based.

#include "basistypen.h"
#include "excelmappe.h"
#include "port.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstdint>

class QSqlQuery;

// Hands a written workbook file to the desktop. Default: `DateiAnzeigen` (environment).
extern Port<void(const QString& datei)> ExcelDateiZeigen;

// The kind of a trimmed cell text when cells are typed, with the separators and currency of the
// running program: 'T' text (a leading zero not followed by the decimal separator, a date or
// time, no number), 'F' formula, 'G' currency, 'X' exponent form, 'E' decimal, 'I' integer.
char16_t ExcelZellArt(const QString& t);
// Writes the text `s` into a cell as kind `art`: 'D'/'T' text after the text-mark rule (whole
// numbers become numbers), 'E' decimal, 'G' currency, 'X' exponent (numbers right-aligned with
// their format code, undefined ones as "ohne"), 'I' integer without thousands separators, 'F'
// a formula kept for an empty text, else text. False for other kinds, which write nothing.
bool ExcelZelleSetzen(TExcelBlatt& b, TExcelZelle& z, const QString& s, char16_t art);

// The workbook of the program run and the cell operations on its active sheet.
class TOleExcel {
public:
    TOleExcel();

    // Always true: the workbook lives in memory.
    bool ExcelInit(bool vis);
    // Alerts have no counterpart; kept for callers.
    void ExcelMessagesInit(bool) {}
    // 1 while a workbook is open, else 0.
    int BooksAnzahl() const;
    // A new workbook (none open, or `ExportMappeNeu`) or a new sheet after the last one; the
    // sheet is named by `BlattTitel`.
    bool StartTableFrageTitel(const QString& BlattTitel);
    bool StartTableFrage() { return StartTableFrageTitel({}); }
    // Names the active sheet: the first 25 characters of the title cleaned as an identifier,
    // made valid and unique in the workbook.
    void ExcelBlattTitelVorgeben(const QString& BlattTitel);
    bool LeeresBlatt(bool) { return true; }
    // Visibility has no counterpart; the end of an export outside the unit procedures (a
    // caller writing cells one by one) writes and shows the workbook.
    void StartTable() { EndTable(); }
    void EndTable();
    void HideTable() {}
    // Selects the first sheet whose name contains the caption (case-insensitive); its 1-based
    // index, -1 when none.
    int SheetSuchen(const QString& CaptionVorgabe);
    // A foreign workbook cannot be read: the file is handed to the desktop.
    bool workbook_oeffnen(const QString& Dateiname);
    // Writes the workbook as .xlsx (other extensions: a message and false).
    bool workbook_SaveAs(const QString& Dateiname);
    bool workbook_Save(const QString& Dateiname, bool Speicherung);
    // Closes the workbook without writing it; the next export starts a new one.
    bool workbook_Close(const QString& Dateiname, bool ExcelBeenden);

    QString GetStrAt(int Row, int Col) const;
    QString GetFormelAt(int Row, int Col) const;
    void PutStrAt(int Row, int Col, const QString& s);
    void PutColorStrAt(int Row, int Col, std::uint32_t MyColor, const QString& s);
    // Kinds: 'D'/'T' text, 'E' decimal, 'F' formula kept or text, 'G' currency, 'I' integer,
    // 'X' exponent; others write nothing.
    void PutColorStrAtFormat(int Row, int Col, const QString& s, std::uint32_t MyColor, char16_t Art);
    // Undefined values as "ohne".
    void PutExtAt(int Row, int Col, Extended e, int Dezi);
    void PutIntAt(int Row, int Col, Integer i);
    void PutDateAt(int Row, int Col, bool MitZeit, const QString& s);
    void PutStrAtLK(int Row, int Col, const QString& s);
    void PutStrAtWW(int Row, int Col, bool Zeilenumbruch, const QString& s);
    void PutWordwrap(int Row, int Col, bool Zeilenumbruch, const QString& s);
    // Fill colour ($BBGGRR; system colours resolved); white and black leave the cell as it is.
    void PutColorAt(int Row, int Col, std::uint32_t MyColor);
    void PutFontColorAt(int Row, int Col, const TZellenSchrift* MyFont);
    void PutFontAt(int Row, int Col, const TZellenSchrift* MyFont);
    void PutFormelAt(int Row, int Col, const QString& MyFormel);
    void PutDataAt(int, int, const QString&, std::uint32_t) {}
    // Formats a table range: font, page set-up, table look, column widths, top alignment and
    // the alignment of the listed columns.
    void PutFormatAt(int RowB, int ColB, int RowE, int ColE, const TZellenSchrift* MyFont,
                     const QList<int>& LinkeSpalten, const QList<int>& RechteSpalten);
    // Pastes tab-separated lines at the cell (and puts the text on the clipboard).
    void PasteStrFromClipboard(int Row, int Col, const QString& MyString);
    // Copies a block as values (blank cells skipped) between two sheets found by caption.
    void Sheet_Copy_and_Paste(const QString& Quelle, const QString& Ziel, int FirstRow,
                              int FirstCol, int LastRow, int LastCol, int ZRow, int ZCol);
    // True: the number-format setting is set aside and typed cells are off; false: restored.
    void ExportFormatInit(bool Autoformat);
    // Decimal separators in cell texts are written as "." while on.
    void EnglischesZahlenFormatAnpassen(bool Aktivieren);

    // The workbook (tests, the writer).
    TExcelMappe& Mappe() { return mappe_; }
    // True when a cell address lay beyond the sheet's limits since the last check.
    bool GrenzeUeberschritten();
    // Writes the workbook into its file and shows it; false with a message when that failed.
    // The file is "Mappe<n>.xlsx" with the first free n in the home folder (the temporary
    // folder without one); a file that changed on disk since the last write is never
    // replaced: the workbook then takes the next free name.
    bool MappeAusgeben();

private:
    TExcelBlatt* blatt();
    bool zelleGueltig(int Row, int Col);
    void textSetzen(TExcelZelle& z, const QString& t);
    void markiertSetzen(TExcelZelle& z, const QString& t);

    TExcelMappe mappe_;
    bool mappeOffen_ = false;
    bool typisiert_ = true;
    bool englisch_ = false;
    QString zahlFormatTemp_;
    bool grenze_ = false;
    int dateiNummer_ = 0;
    qint64 dateiGroesse_ = -1;   // of the file as written last
    QByteArray dateiPruefsumme_; // SHA-256 of the file as written last
};

// The instance of the program run (created at start-up, or on first use).
TOleExcel& OleExcel();
// Start-up step and end of the run.
void ExelOleAnlegen();
void ExelOleFreigeben();

// Makes sure the instance exists; always true.
bool ExcelVerbindungHerstellen();
// Row r ≥ 1 with an open workbook continues on the active sheet (named by `Titel` when given);
// otherwise a new sheet or workbook.
bool ExcelBlattVorbereiten(int r, const QString& Titel);
// Writes the text into column 1 of row r + 1; returns r + 1.
int ZeileToExcel(int r, const QString& text);
// With "SQLScriptExport" the program header line and the user line, then a non-empty title;
// the number of rows written.
int ExcelKopfzeilenSchreiben(const QString& Titel);
// Merges row r + 1 from column A to column c + 1.
void ExcelZeileVerbinden(int r, int c);
// Lines cut at tabs into the columns of the next rows; empty lines and lines beginning "¯",
// "$$$" or "###" skipped. The last written row.
int StringsToExcel(int r, const QStringList& zeilen);
int MemoToExcel(int r, const QStringList& memo);
// Title, memo (when given), an empty row, then the grid (when given).
int TitelMemoGridToExcel(int r, const QString& titel, const QStringList* memo,
                         const TZellenTabelle* grid);
int GridToExcel(int r, const TZellenTabelle& grid);
int GridToExcelMitTitel(int r, const TZellenTabelle& grid, const QString& titel);
// All rows of the grid from row r + 1 on; with a key column only rows whose key cell is not
// empty (and the fixed rows). -1 after an abort (Esc), else a positive row number.
int GridToExcelKern(int schluesselSpalte, int r, const TZellenTabelle& grid, bool farbig,
                    const QString& titel);
// The records of a query: a row of column titles (`titel`, else the field names), then one row
// per record. The last written row.
int DBGridToExcel(int r, QSqlQuery& abfrage, const QStringList& titel = {},
                  const TZellenSchrift* schrift = nullptr);
class TGrafikModell;
// The chart's data on a new sheet "Grafik" in the layout of `GrafikDatenBlatt` (charts): titles
// in A1..A3, per series "Label", "X-Wert" and its title in row 5, the points from row 6 with
// numbers of `DezZahl` decimals; the table range formatted with `schrift` (the standard font
// when null). False when no sheet could be made or the data do not fit on a sheet.
bool GrafikDatenToExcel(const TGrafikModell& chart, const TZellenSchrift* schrift);
// Inserts a picture file (its content decides the format) at column A of row r + 1; r + 1, or
// r with a message when the file is no picture.
int BildToExcel(const QString& datei, int r);
// The column letters and the row: 1 → "A", 27 → "AA", 703 → "AAA".
QString ExcelSpaltenName(int spalte);
QString ExcelZellName(int spalte, int zeile);
// The 21 table formats and the 15 word-processor table formats.
void ExcelAutoFormatListe(QStringList& liste);
void WordTabellenFormatListe(QStringList& liste);

// The number-format codes for the current options, in the file's (en-US) notation.
QString GanzzahlFormatCode(bool gruppiert);
QString DezimalFormatCode(bool gruppiert);
QString WaehrungsFormatCode(bool gruppiert);
QString ExponentFormatCode();
