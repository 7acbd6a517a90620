#pragma once
// A spreadsheet workbook kept in memory while exports fill it: sheets of typed cells with number
// formats, alignment, fill and font, merged ranges, pictures, page set-up and column widths, and
// its writer into an .xlsx file. Rows and columns are 1-based as in the spreadsheet.

#include "zellentabelle.h"

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <map>
#include <optional>
#include <utility>
#include <vector>

// Most rows and columns of a sheet, and the longest cell text.
inline constexpr int ExcelMaxZeilen = 1048576;
inline constexpr int ExcelMaxSpalten = 16384;
inline constexpr int ExcelMaxTextLaenge = 32767;

enum class TExcelAusrichtung { Standard, Links, Rechts, Zentriert };

// One cell.
struct TExcelZelle {
    enum class Art { Leer, Text, Zahl, Formel } art = Art::Leer;
    QString text;                        // text, or the formula with its "="
    double zahl = 0;
    QString zahlformat;                  // number format code in en-US notation; empty: general
    TExcelAusrichtung horizontal = TExcelAusrichtung::Standard;
    bool obenAusrichten = false;
    bool umbrechen = false;
    std::optional<std::uint32_t> fuellung; // RGB
    std::optional<TZellenSchrift> schrift; // colour as RGB here
};

// A formatted table range: its look (the table-format list entry) and font.
struct TExcelBereich {
    int zeileB = 1, spalteB = 1, zeileE = 1, spalteE = 1;
    int tabellenFormat = 19;             // entry of the table-format list; 19: none
    std::optional<TZellenSchrift> schrift;
};

// A picture placed with its top-left corner on a cell.
struct TExcelBild {
    int zeile = 1, spalte = 1;
    QByteArray png;
};

struct TExcelBlatt {
    QString name;
    std::map<std::pair<int, int>, TExcelZelle> zellen; // (row, column)
    std::vector<TExcelBereich> bereiche;
    std::vector<std::pair<std::pair<int, int>, std::pair<int, int>>> verbunden; // merged ranges
    std::vector<TExcelBild> bilder;
    std::map<int, double> spaltenbreiten; // column -> width in characters
    bool querformat = false;
    bool gitternetzDrucken = false;
    bool aufEineSeite = false;           // fit to one page wide and tall

    // The cell at (row, column), created when missing.
    TExcelZelle& zelle(int zeile, int spalte) { return zellen[{zeile, spalte}]; }
    // The cell, or nullptr.
    const TExcelZelle* finde(int zeile, int spalte) const;
    // Highest used row (0 when empty).
    int letzteZeile() const;
};

struct TExcelMappe {
    std::vector<TExcelBlatt> blaetter;
    int aktiv = -1;                      // index of the active sheet, -1 without sheets
    QString datei;                       // file the workbook is written to

    TExcelBlatt* aktivesBlatt() { return aktiv >= 0 ? &blaetter[aktiv] : nullptr; }
    // A sheet name free in this workbook: the name made valid (no []:*?/\, not empty, at most
    // 31 characters) and, when taken, followed by " (2)", " (3)"....
    QString freierName(const QString& wunsch, int ausser = -1) const;
};

// Writes the workbook as an .xlsx file: first under a temporary name beside it, then renamed,
// so a failed write keeps the previous file. False with the reason in `fehler`.
bool ExcelMappeSchreiben(const TExcelMappe& mappe, const QString& datei, QString& fehler);

// The table look of a table-format list entry: 19 none, 20 thin borders, every other thin
// borders with a bold, shaded head row.
struct TTabellenAussehen {
    bool rahmen = false;
    bool kopfHervorheben = false;
};
TTabellenAussehen TabellenAussehen(int tabellenFormat);
