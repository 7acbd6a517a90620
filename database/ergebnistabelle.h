#pragma once
// Folder database/: connections and their kinds (`verbindung`, `verbindungsarten`), the named
// connections in the maker-wide store with login and alias editing (`aliasregister`), the
// dataset `TDatenmenge` (`datenmenge`), its defaults and modes (`adovorgaben`), the block reading
// with Esc (`adoobjekt`), the shared dataset routines (`datenmengenwerkzeuge`), the catalog
// (tables, views, fields, indexes, row counts: `katalog`), the no-DAO path of the Access
// descriptions (`daobeschreibung`), new tables from column headers and views told from tables
// (`tabellenanlage`), decimals and row counts (`tabellenwerkzeuge`), quoting of
// names (`sqlnamen`), column types (`feldtypen`), the sound code, memo text search, grid find,
// row and column deletion, turned-text positions and grid layout (`gridroutinen`) and the
// result table without widgets (this header); the result-table frame `TStringGridSchalterFrame`
// is in ui/; tests/ starts private database servers for the tests (`durmex_dbserver`).
//
// More without widgets: the damage database's data module `TDatenBasis` (`schaddatenmodul`, made
// and freed by the "Datenbank" step), the batch copy of tables and query results between
// connections (`adobatchmove`), the rules of the connection dialogs (alias filter, the alias
// editor's fields by driver: `aliaswahl`), a result grid's rows into a new table
// (`tabellenexport`), the database explorer's rules (statement kinds, parameters, record limit,
// text output, database files, find criteria, result files as XML rowset or CSV: `explorerabfrage`)
// and the table information's field rows, field-description (.FBE) files and description statements
// (`tabelleninfo`). Passwords of the named connections stay in memory only; catalog queries bind
// names as values.
//
// In ui/: the result-table frame with its commands that end in other parts (print presets, slides,
// word-processor table, database table, advanced export and charts, one table of command names
// `TabellenBefehle`), the one-line input `TSQLEingabe` and the turned grid texts (`sqleingabe`),
// the grid find `TGridFindForm` (`gridfind`), the grid layout prompt (`tabellenlayout`), the
// database choice, login and alias editor (`datenbankwahl`, behind the ports `AliasEditorDialog`
// and `DatenbankLoginDialog`), the field dialogs of database grids (`feldauswahl`), the
// database-table export (`datentabellenexport`) and the advanced export dialog
// (`erweiterterexportdialog`).
//
// The operations of the result table as plain functions on a cell table: the table text file
// (".GRD"), sum rows, row filter, value search, Pareto shares, row cumulation, rows of zero
// values, column occupancy, the one-dimensional sample file and the frame's naming rule.

#include "basistypen.h"
#include "zellentabelle.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

// Limits of a table text file: rows, cells, and the length of one line.
inline constexpr qint64 GrdMaxZeilen = 2000000;
inline constexpr qint64 GrdMaxZellen = 10000000;
inline constexpr qint64 GrdMaxZeilenlaenge = 1000000;

// The content of a table text file.
struct TGrdInhalt {
    QString titel;
    int spalten = 0;
    int zeilen = 0;
    std::vector<QString> zellen;      // column by column
    std::optional<QString> zusatz;    // the optional last line
};

// A cell text as a line of the file: "&" doubled, every line break written as "&".
QString GrdZelleKodieren(const QString& zelle);
// A line of the file back as a cell text: "&&" is "&", a single "&" a line break (CR LF).
QString GrdZelleDekodieren(const QString& zeile);
// Writes the table (title, column count, row count, the cells column by column, the extra
// line when not empty) by the text-file rule; nothing is replaced on failure.
bool GrdSchreiben(const QString& datei, const TZellenTabelle& tabelle, const QString& titel,
                  const QString& zusatz, QString& fehler);
// Reads a table text file completely and checks it (counts, cell lines, caps) before anything
// is applied; `mitZusatz` reads the extra last line when there is one.
bool GrdLesen(const QString& datei, bool mitZusatz, TGrdInhalt& inhalt, QString& fehler);
// Gives the table the file's size and cells.
void GrdAnwenden(TZellenTabelle& tabelle, const TGrdInhalt& inhalt);

// Appends (or refreshes) the rows "Summe" and "Ø" with the sum and mean of every column right
// of `startSpalte` over the data rows; empty cells stay empty and the mean divides by the
// number of numeric cells.
void GridSummenbildung(TZellenTabelle& tabelle, int startSpalte);
// Removes the data rows whose cell in `spalte` fails the filter list (`TextPasstZuFilterliste`,
// with `teil` also by containment and wildcard pattern; nothing when the list has no non-blank
// line); the sum rows are rebuilt when rows went.
void GridZeilenFiltern(TZellenTabelle& tabelle, const QStringList& liste, bool teil, int spalte,
                       int summenZeilen);
// First data row (below the fixed rows) whose cell in `spalte` equals `wert`
// (case-insensitive); -1 when none.
int WertInSpalteSuchen(const TZellenTabelle& tabelle, const QString& wert, int spalte);

// Pareto shares of column `spalte`: rows 1 .. RowCount - `summenZeilen` - 1 sorted by the
// column descending, two columns "<title> [%]" and "<title> Kum.[%]" appended with share and
// cumulative share (3 decimals) coloured by the Pareto limits; with a sum of 0 the share cells
// stay empty. False when the column does not exist.
bool ParetoAnalyse(TZellenTabelle& tabelle, int spalte, int summenZeilen);
// Cumulates every data row from `startSpalte` to ColCount - `summenSpalten` - 1 (`an`), or
// undoes it (`an` false).
void ZeilenKumulieren(TZellenTabelle& tabelle, int startSpalte, int summenSpalten,
                      int summenZeilen, bool an);
// Deletes every data row whose cells hold only empty texts or numbers of magnitude at most
// 1e-40; stops when two rows are left. The number of rows deleted.
int NullzeilenLoeschen(TZellenTabelle& tabelle);
// Filled and empty cells of a column below the fixed rows; nothing when Esc stopped it.
struct TSpaltenBelegung {
    int belegt = 0;
    int leer = 0;
};
std::optional<TSpaltenBelegung> SpaltenBelegung(const TZellenTabelle& tabelle, int spalte);

// What the one-dimensional sample takes of the table.
struct TStichprobenAuszug {
    std::vector<int> spalten;         // columns in their order
    int vonZeile = 1, bisZeile = 1;   // rows, both included
    Extended minimum = 0, maximum = 0; // limits; 0: none
    QString bezeichnung, kommentar, einheit;
};
struct TStichprobenErgebnis {
    int umfang = 0;
    int ungueltig = 0;
};
// True when 1 <= von <= bis <= RowCount - 1.
bool StichprobenAuszugGueltig(const TZellenTabelle& tabelle, const TStichprobenAuszug& auszug);
// Writes the sample text file (designation, comment, unit, "0", the values); nothing is
// replaced when writing fails (false with the reason).
bool EindimensionaleStichprobeSchreiben(const TZellenTabelle& tabelle,
                                        const TStichprobenAuszug& auszug, const QString& datei,
                                        TStichprobenErgebnis& ergebnis, QString& fehler);
// The five lines of the closing information.
QString StichprobenErgebnisText(const QString& datei, const TStichprobenErgebnis& ergebnis);

// The frame name of an analysis text: "GridSchalterFrame" + the text cleaned for a file name,
// or + the counter when the text is empty or that name is taken.
QString GridSchalterFrameName(const QString& analysetext, int zaehler, const QStringList& vergeben);
