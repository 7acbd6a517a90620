#pragma once
// Routines for tables and texts without widgets: the sound code, the text search of memos and
// edits, the row search of the find dialog, deleting rows and columns after a question, where
// turned texts are drawn, and the layout of a string grid as six number texts.

#include "zellentabelle.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

// The four-character sound code: the first character as it is (upper case), then the digits
// of the letter table (B F P V 1; C G J K Q S X Z 2; D T 3; L 4; M N 5; R 6), a digit written
// only when it differs from the one before; "0000" for an empty text.
QString Soundex(const QString& text);

// The options of a find or replace dialog that the text search reads.
enum TFindOption : unsigned {
    frDown = 1,             // search towards the end
    frFindNext = 2,         // a directed search from the selection first
    frDisableMatchCase = 4, // the dialog hides its match-case box: compared in upper case
    frWholeWord = 8,        // the hit stands between word delimiters
    frMatchCase = 16,       // the match-case box is ticked
};
// A selection in a text: start (0-based) and length.
struct TTextAuswahl {
    int start = 0;
    int laenge = 0;
};
// Finds `suchtext` in `inhalt` from the selection on by the options and selects the hit in
// `auswahl`; false (selection unchanged) without a hit or for an empty search text. Literal
// text, no patterns. With `frFindNext` it goes on behind the selection (downward) or before it
// (upward), else and when that finds nothing from the start of the text. Case counts when the match-case box is ticked and not hidden.
bool MemoTextSuchen(const QString& inhalt, TTextAuswahl& auswahl, const QString& suchtext,
                    unsigned optionen);

// One criterion of the grid find: the text (trimmed, upper case unless case counts) and the
// column it is looked for in.
struct TGridSuchKriterium {
    QString text;
    int spalte = 0;
};
// How the grid find compares: by sound, as part of the cell, with case; AND or OR.
struct TGridSuchArt {
    bool unscharf = false;
    bool teil = true;
    bool schreibweise = false;
    bool und = false;
};
// At most this many criteria are taken.
inline constexpr int GridSuchMaxKriterien = 9;
// The criteria of the query table: row r (from 1) names searched column r - 1, its cells 1 to 3
// hold the search texts; empty cells are skipped, the tenth text and later ones ignored.
std::vector<TGridSuchKriterium> GridSuchKriterien(const TZellenTabelle& abfrage, bool schreibweise);
// The result of a search: the row and the column of the criterion that matched last (-1 when
// nothing matched), and whether Esc ended it.
struct TGridTreffer {
    int zeile = -1;
    int spalte = -1;
    bool abgebrochen = false;
};
// Searches the data rows from row 1 (`neu`), else from the row after `aktuelleZeile` (row 1
// when that lies outside the data rows). With AND every criterion must match the row, with
// OR the first matching criterion ends the search. Every 25th row the user abort is tested.
TGridTreffer ScanDBFields(const TZellenTabelle& tabelle, const std::vector<TGridSuchKriterium>& kriterien,
                          const TGridSuchArt& art, bool neu, int aktuelleZeile);

// The question before a deletion ('A' a row, 'S' a column, any other mode true): a row of 0 or
// less or a column below 0 is refused with an error; while "MemoSichern" is on the user is
// asked, else true.
bool GridZeileLoeschenFrage(QChar modus, const QString& text, const TZellenTabelle& tabelle, int index);
// Removes a row, the rows below moving up.
void GridZeileLoeschen(TZellenTabelle& tabelle, int zeile);
// The deletion command: 'A' a row (refused, with "MemoSichern" on, when only two rows are
// left), 'S' a column, each after the question; 'I' empties the column below row 0 without
// a question. True when the table changed.
bool GridZeilenSpaltenLoeschen(QChar modus, TZellenTabelle& tabelle, int index);

// A rectangle as its four edges (right and bottom just outside, as the painter fills them).
struct TRandRechteck {
    int links = 0, oben = 0, rechts = 0, unten = 0;
};
// Where a text turned by 90 degrees (reading upward) starts so that it stands centred in the
// rectangle; `breite` and `hoehe` are its extent unturned. The point is the turned text's top
// left: x = left + (right - left - h) / 2, y = bottom - (bottom - top - w) / 2.
struct TPunkt {
    int x = 0, y = 0;
};
TPunkt SenkrechterTextPunkt(const TRandRechteck& r, int breite, int hoehe);
// The font size of a turned header cell: at most half the column's width.
int SenkrechteSchriftgroesse(int groesse, int spaltenbreite);
// The base point of a turned cell text by alignment (0 left, 1 right, 2 centre) for the font
// size the cell uses: y = bottom - 2; x = left + 2, right - size - size / 2 - 2, or
// width / 2 + left + size / 3 - size.
TPunkt SenkrechterZellPunkt(const TRandRechteck& r, int ausrichtung, int groesse, int spaltenbreite);

// The layout of a string grid as the layout prompt shows it.
struct TTabellenLayout {
    int festeSpalten = 0, festeZeilen = 0, zeilenhoehe = 0, spaltenbreite = 0, spalten = 0, zeilen = 0;
};
// The six texts of the prompt in its order (fixed columns, fixed rows, row height, column
// width, columns, rows).
QStringList TabellenLayoutTexte(const TTabellenLayout& layout);
// The layout after the prompt: a count above 0 replaces the old one, a fixed count (0 or more)
// below the new count replaces the old one. None when a text is no integer, or when the new
// size passes the caps of a result table (`GrdMaxZeilen`, `GrdMaxZellen`).
std::optional<TTabellenLayout> TabellenLayoutNeu(const TTabellenLayout& alt, const QStringList& texte);
