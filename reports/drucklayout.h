#pragma once
// Page layouts of the program's prints as pure functions: a print is a list of pages, a page a
// list of draw operations (text at a point, a line, a frame, text in a cell rectangle) in
// printer pixels. The painter of the print routines only replays them; tests read them as they
// are. Layouts of trees, memo lines on a page, the simplified table print in strips, and the
// database-grid print with its text-file form.

#include "zellentabelle.h"

#include <QRect>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

struct TDruckOperation {
    enum class Art { Text, Linie, Rahmen, ZellText } art = Art::Text;
    QRect rechteck;   // Text: the point is the top-left; Linie: from top-left to bottom-right
    QString text;
    Qt::Alignment ausrichtung = Qt::AlignLeft | Qt::AlignVCenter; // ZellText
    int schrift = -1; // -1: the painter's font; else an index into the fonts the replay gets
};
using TDruckSeite = std::vector<TDruckOperation>;

// " (" + date and time + ")" appended to a print title.
QString DruckTitelMitZeit(const QString& titel);
// A grid wider than 90 % of the page prints in landscape.
bool GridQuerformat(int gridBreite, int seitenBreite);

// ---- tree print ----

// Nodes per page of the tree print.
inline constexpr int BaumZeilenJeSeite = 65;
// Pages a tree print fills: the first holds 64 nodes, every further one 65.
int BaumSeitenzahl(int knoten);
// One node: its level (1 for the top) and text.
struct TBaumKnoten {
    int ebene = 1;
    QString text;
};
// What the tree print needs of the printer.
struct TBaumMasse {
    int zeilenhoehe = 0;
    int tabBreite = 0;     // three line heights
    int linkerRand = 0;
    int obererRand = 0;
    int zeichenBreite = 0; // width of one character for the rule under the head
};
// The pages of a tree print. `kopfzeile` builds the head line with page numbering (each call
// is the next page); `abbruch` is asked before each node (true: stop after the node before).
// Pages outside `vonSeite`..`bisSeite` are laid out but left empty by the caller.
std::vector<TDruckSeite> BaumLayout(const std::vector<TBaumKnoten>& knoten, const TBaumMasse& masse,
                                    const std::function<QString()>& kopfzeile,
                                    const std::function<bool()>& abbruch);

// ---- memo lines on the printer canvas ----

// The memo lines the comment of a paper print adds: with `voll` nothing for at most 4 lines
// (else all lines, `neueSeite` tells the caller to start a page first); without it, with
// `neueSeite`, the first 4 lines only; else nothing. `h` is the text height of "M".
struct TMemoDruck {
    bool neueSeite = false;
    TDruckSeite operationen;
};
TMemoDruck MemoDruckLayout(bool voll, bool neueSeite, const QStringList& memo, int seitenBreite,
                           int h, const QString& kopfzeile, const QString& benutzerZeile);

// ---- simplified table print ----

struct TTabellenDruckMasse {
    std::vector<int> spaltenBreiten; // screen pixels
    int zeilenHoehe = 0;             // screen pixels of a row
    int festeZeilen = 0;
    int ursprungX = 0, ursprungY = 0;
    double faktorX = 1, faktorY = 1; // printer / screen
    int seitenBreite = 0, seitenHoehe = 0; // printer pixels
    int untererRand = 0;             // printer pixels
    int textHoehe = 0;               // printer text height of "M"
    int liRandMM = 20, obRandMM = 10;
    int zeilenProSeite = 56;
    int gitterLinie = 1;
};
// The pages of the simplified table print: strips of columns, each strip on new pages; head
// line and title on every page, the fixed rows below them; `abbruch` is asked before each row.
std::vector<TDruckSeite> TabellenDruckLayout(const TZellenTabelle& tabelle, const QString& titel,
                                             const TTabellenDruckMasse& masse,
                                             const std::function<QString()>& kopfzeile,
                                             const std::function<bool()>& abbruch);
// The first column whose head cell is fully on screen, -1 when none.
int ErsteSichtbareKopfspalte(const std::vector<bool>& kopfSichtbar);
// The message when no head column is visible.
QString TabelleZuBreitText();

// ---- grid print with the print presets of a result table ----

// The page-number field of a footer as the presets give it.
inline constexpr const char* SeitenFeldVorgabe = "Page [Page # of Pages #]";
// Fonts the grid print names in its operations.
enum TGridDruckSchrift { GridSchriftText = 0, GridSchriftFest = 1, GridSchriftZelle = 2 };
// What the grid print of a result table puts around and into the table.
struct TGridDruckVorgaben {
    QString titel;        // report title on the first page: user line, line break, table title
    QString linkTitel;    // the printed table's caption (document name of the job)
    QString kopfLinks;    // page header, first part: the print header line
    QString fussLinks;    // page footer, left part
    QString fussRechts;   // page footer, right part, with page fields
    bool kopfJedeSeite = true; // the fixed rows head every page
};
// The presets of a table titled `analysetext`: the title is `benutzerZeile`, a line break and
// `analysetext`; the header's first part `kopfzeile`; the footer `analysetext` left and
// `SeitenFeldVorgabe` right.
TGridDruckVorgaben GridDruckVorgabenBilden(const QString& analysetext, const QString& benutzerZeile,
                                           const QString& kopfzeile);
// Fills the page fields of a header or footer text: "[Page # of Pages #]" becomes "<n> of <m>",
// "[Page #]" n and "[Pages #]" m; "Page [Page # of Pages #]" reads "Page 1 of 2".
QString SeitenFelderFuellen(const QString& text, int seite, int seiten);
// What the grid print needs of the printer, all in printer pixels.
struct TGridSeitenMasse {
    int seitenBreite = 0, seitenHoehe = 0; // the printable area
    std::vector<int> spaltenBreiten;       // the grid's columns
    int zeilenHoehe = 0;                   // one text line of a cell row
    int textHoehe = 0;                     // one line of header, footer and title
    int einzug = 0;                        // text inset in a cell
    int festeZeilen = 0;                   // head rows of the grid
};
// The pages of the grid print: the header line on top and the footer at the bottom of every
// page, the title lines on the first; the columns in strips of the page width (each strip over
// all rows, starting on a new page); the fixed rows head every page with `kopfJedeSeite`. A row
// is as high as its cell with the most lines (at most 10, 255 characters each). `abbruch` is
// asked before each row. The page fields are filled with the final page count.
std::vector<TDruckSeite> GridSeitenLayout(const TZellenTabelle& tabelle,
                                          const TGridDruckVorgaben& vorgaben,
                                          const TGridSeitenMasse& masse,
                                          const std::function<bool()>& abbruch = {});

// ---- database-grid print ----

struct TGridDruckSpalte {
    QString titel;
    int rechts = 0; // right edge in printer pixels
    Qt::Alignment ausrichtung = Qt::AlignLeft;
};
struct TGridDruckMasse {
    int linkerRand = 100, obererRand = 100, rechterRand = 100, untererRand = 100;
    int seitenHoehe = 0;
    int titelHoehe = 0;   // title line
    int kopfHoehe = 0;    // head line (0 without)
    int zeilenHoehe = 0;  // record line
    int zeilenProSeite = 56;
    int horizAbstand = 2;
};
// The percentage added to each line height: 0..100.
int VertAbstandBegrenzt(int prozent);
// The pages of records: record indexes per page, a page ending when it holds more than
// "ZeilenProSeite" records or the next line would reach the bottom margin.
std::vector<std::vector<int>> GridDruckSeiten(int saetze, const TGridDruckMasse& masse);
// The text-file form: for each page its records (tab after each text), then the head text and
// the tab-separated labels; lines without their ends.
QStringList GridDruckTextdatei(const std::vector<QStringList>& saetze, const QStringList& titel,
                               const QString& kopfText, const TGridDruckMasse& masse);
