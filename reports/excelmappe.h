#pragma once
// A spreadsheet workbook kept in memory, filled by the exports and by the workbook reader
// (excellesen.h): sheets of typed cells (number, text, Boolean, error, formula with its cached
// value) with a style table, merged ranges, pictures, row heights and column widths, hidden
// rows, columns and sheets, frozen panes, zoom, protection, print area and page set-up; and its
// writer into an .xlsx file. Rows and columns are 1-based as in the spreadsheet.

#include "zellentabelle.h"

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <utility>
#include <vector>

// Most rows and columns of a sheet, and the longest cell text.
inline constexpr int ExcelMaxZeilen = 1048576;
inline constexpr int ExcelMaxSpalten = 16384;
inline constexpr int ExcelMaxTextLaenge = 32767;

enum class TExcelAusrichtung : std::uint8_t { Standard, Links, Rechts, Zentriert };
enum class TExcelVertikal : std::uint8_t { Standard, Oben, Mitte, Unten };
// Line kinds of a cell border (none, thin, medium, thick, dashed, dotted, double).
enum class TExcelLinie : std::uint8_t { Keine, Duenn, Mittel, Dick, Gestrichelt, Gepunktet, Doppelt };
// How a fill covers the cell: solid, or a thin diagonal cross-hatch in the fill colour.
enum class TExcelMuster : std::uint8_t { Voll, DiagonalGitter };

// The look of cells: font, fill, borders, alignment and number format. Cells refer to an entry
// of their sheet's style table by index; entry 0 is the standard look.
struct TExcelStil {
    QString zahlformat;                  // number format code in en-US notation; empty: general
    TExcelAusrichtung horizontal = TExcelAusrichtung::Standard;
    TExcelVertikal vertikal = TExcelVertikal::Standard;
    bool umbrechen = false;
    std::uint8_t einzug = 0;             // indent in steps of one character width
    bool gesperrt = true;                // locked while the sheet is protected
    std::optional<std::uint32_t> fuellung; // RGB
    TExcelMuster muster = TExcelMuster::Voll; // how the fill covers the cell
    std::optional<TZellenSchrift> schrift; // colour as RGB here
    bool durchgestrichen = false;
    TExcelLinie rahmenLinks = TExcelLinie::Keine, rahmenRechts = TExcelLinie::Keine,
                rahmenOben = TExcelLinie::Keine, rahmenUnten = TExcelLinie::Keine;

    // A text naming every field, equal for equal looks (the style table's key).
    QString schluessel() const;
    bool operator==(const TExcelStil& b) const { return schluessel() == b.schluessel(); }
};

// One cell: 72 bytes, its look an index into the sheet's style table and texts shared with
// equal texts (Qt's implicit sharing), so a million cells stay well below 150 MB. A formula
// shared by a block of cells keeps the text of the block's first cell once; each cell holds
// how far it lies from that cell, and `formel()` moves the references when the formula is
// shown, calculated or written.
struct TExcelZelle {
    enum class Art : std::uint8_t { Leer, Text, Zahl, Formel, Wahr, Fehler } art = Art::Leer;
    // The cached value of a formula: Zahl (in `zahl`), Text (in `ergebnis`), Wahr (`zahl` 0 or
    // 1), Fehler ("#DIV/0!" in `ergebnis`) or Leer when never calculated.
    Art ergebnisArt = Art::Leer;
    bool matrix = false;                 // an array formula (shown in braces)
    std::int32_t stil = 0;               // index into the sheet's style table
    double zahl = 0;                     // number, Boolean (0/1) or a formula's cached number
    QString text;                        // text, error text ("#N/A"), or the formula with "="
    QString ergebnis;                    // a formula's cached text or error
    std::int32_t formelZeilen = 0; // rows and columns `text`'s references move by
    std::int32_t formelSpalten = 0;

    // The formula of this cell (with "="): `text` with its references moved.
    QString formel() const;
};

// A formatted table range: its look (the table-format list entry) and font.
struct TExcelBereich {
    int zeileB = 1, spalteB = 1, zeileE = 1, spalteE = 1;
    int tabellenFormat = 19;             // entry of the table-format list; 19: none
    std::optional<TZellenSchrift> schrift;
};

// A block of cells, 1-based and inclusive.
struct TExcelRechteck {
    int zeileB = 1, spalteB = 1, zeileE = 1, spalteE = 1;
    bool operator==(const TExcelRechteck&) const = default;
};

// A picture anchored with its top-left corner on a cell and, when `bisZeile` is set, its
// bottom-right corner in another: it then covers the block and stretches with its cells.
struct TExcelBild {
    int zeile = 1, spalte = 1;
    int bisZeile = 0, bisSpalte = 0;     // 0: anchored on one cell only
    QByteArray png;                      // the picture file's bytes (PNG, JPEG, GIF or BMP)
    // A shape drawn by the data sheet (1 rectangle, 2 rounded rectangle, 3 ellipse; 0 a
    // picture) and its fill; written and read as its picture.
    std::uint8_t form = 0;
    std::uint32_t formFuellung = 0;
};

enum class TExcelSichtbarkeit : std::uint8_t { Sichtbar, Verborgen, SehrVerborgen };

struct TExcelBlatt {
    QString name;
    std::map<std::pair<int, int>, TExcelZelle> zellen; // (row, column)
    std::vector<TExcelStil> stile{TExcelStil{}};      // entry 0: the standard look
    std::vector<TExcelBereich> bereiche;
    std::vector<std::pair<std::pair<int, int>, std::pair<int, int>>> verbunden; // merged ranges
    std::vector<TExcelBild> bilder;
    std::map<int, double> spaltenbreiten; // column -> width in characters
    std::map<int, double> zeilenhoehen;   // row -> height in points
    std::set<int> verborgeneZeilen, verborgeneSpalten;
    TExcelSichtbarkeit sichtbarkeit = TExcelSichtbarkeit::Sichtbar;
    int fixZeilen = 0, fixSpalten = 0;   // frozen rows above and columns left of the pane
    int zoom = 100;                      // percent, 10..400
    bool geschuetzt = false;             // sheet protection (without password)
    std::optional<TExcelRechteck> druckbereich;
    bool querformat = false;
    bool gitternetzDrucken = false;
    bool aufEineSeite = false;           // fit to one page wide and tall

    // The cell at (row, column), created when missing.
    TExcelZelle& zelle(int zeile, int spalte) { return zellen[{zeile, spalte}]; }
    // The cell, or nullptr.
    const TExcelZelle* finde(int zeile, int spalte) const;
    // Highest used row (0 when empty).
    int letzteZeile() const;
    // The look of a cell (the standard look for an index out of the table).
    const TExcelStil& stil(const TExcelZelle& z) const;
    // The index of a look in the style table, added when new.
    std::int32_t stilIndex(const TExcelStil& s);
    // Changes the look of one cell through a copy of its style.
    template <class F> void stilAendern(TExcelZelle& z, F aendern)
    {
        TExcelStil s = stil(z);
        aendern(s);
        z.stil = stilIndex(s);
    }

private:
    std::map<QString, std::int32_t> stilSchluessel_; // style key -> index (built on demand)
    std::size_t stileBekannt_ = 0;                   // entries of `stile` in that index
};

struct TExcelMappe {
    std::vector<TExcelBlatt> blaetter;
    int aktiv = -1;                      // index of the active sheet, -1 without sheets
    QString datei;                       // file the workbook is written to
    bool datum1904 = false;              // dates count from 1904-01-01 (read files only)
    bool gekuerzt = false; // the reader stopped at its cell limit (read files only)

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
