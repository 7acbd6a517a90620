#pragma once
// The chart presets for table data "Vorgaben für grafische Ergebnisausgabe": which columns,
// rows or fields go on which axis, which become series or labels, limits and ranges, and
// cumulation, sorting and Pareto. One description of the dialog (`TGrafikVorgabe`) is filled
// by the entry routines below, shown through the port `GrafikVorgabenZeigen` (the widget is in
// ui/ausgabevorgabedlg) and read back; entry texts and checks are plain functions here.

#include "basistypen.h"
#include "datensatz.h"
#include "port.h"
#include "zellentabelle.h"

#include <QStringList>
#include <functional>
#include <vector>

// Ticks of a list, one per entry (1 ticked, 0 not); values of the value grid, one per label.
using TVorgabeKreuze = std::vector<unsigned char>;
using TVorgabeWerte = std::vector<Extended>;

// What the dialog shows and, after a confirmation, what the user chose.
struct TGrafikVorgabe {
    QString titel;           // caption; empty keeps "Vorgaben für grafische Ergebnisausgabe"
    int kreuzart = 0;        // 0 list 1 and value grid, 2 list 1, 3 both lists and grid, 4 both
    bool mehrfach1 = true;   // multiple selection in list 1
    bool mehrfach2 = true;   // multiple selection in list 2
    QString listenTitel1, listenTitel2;
    QStringList eintraege1, eintraege2;
    TVorgabeKreuze kreuze1, kreuze2;
    QStringList vorgabeTexte; // labels of the value grid
    TVorgabeWerte vorgabeWerte;
    bool kumulativZeigen = false; // the extra panel with the check box "Kumulative Darstellung"
    bool sortierungZeigen = false; // the extra panel with the radio group "Sortierung"
    bool kumulativ = false;
    int sortierung = 0; // 0 none, 1 ascending, 2 descending, 3 Pareto
};

// The check run after a confirmation: empty when the answer is valid, else the error to show.
using TVorgabePruefung = std::function<QString(const TGrafikVorgabe&)>;

// Shows the dialog modally until a cancel or a confirmed answer that the check accepts (a
// value grid entry that is no number or a failed check shows its error and the dialog again,
// with the entries kept); true with the answers in `vorgabe` on a valid confirmation.
// Headless: false (cancel).
extern Port<bool(TGrafikVorgabe& vorgabe, const TVorgabePruefung& pruefung)> GrafikVorgabenZeigen;

// Index of the first ticked entry, -1 when none.
int ErsterHaken(const TVorgabeKreuze& kreuze);
// Indexes of the ticked entries in order.
std::vector<int> GewaehlteEintraege(const TVorgabeKreuze& kreuze);
// The tick of the first entry whose text equals `name` exactly; false when none does.
bool AuswahlVonEintrag(const QStringList& eintraege, const TVorgabeKreuze& kreuze, const QString& name);

// Entry text of column (`spalten`) or row `index` from its header cells (rows 0..tiefe-1 of
// the column, or columns 0..tiefe-1 of the row), joined by "|"; `bereinigt` trims each cell
// and leaves empty ones out.
QString KopfEintrag(const TZellenTabelle& grid, bool spalten, int index, int tiefe, bool bereinigt);
// Entries of every column (row) with the header depth of the grid's fixed rows (columns), at
// least 1; `bereinigt` as above.
QStringList KopfEintraege(const TZellenTabelle& grid, bool spalten, bool bereinigt);
// The columns (rows) a list of `AchsenfelderWahl` covers: `von`..`bis` counted from 1 (column
// 0 is number 1), all of them when `von` < 1 or `bis` < `von`; kept within the grid.
void FeldBereich(const TZellenTabelle& grid, bool spalten, int von, int bis, int& erster, int& letzter);
// The series entry of a row chart: the cell in column 0, followed by "|" and the cell in column
// 1 when the column-0 text is a number in the program's format.
QString ReihenEintrag(const TZellenTabelle& grid, int zeile);
// The check of the axis choice on the first ticked entries: "Ungültige Achsenauswahl !" when an
// empty choice is not allowed and one is missing, then "X- und Y-Achsenfeld sind gleich !"
// when both are equal (also both missing).
QString AchsenwahlFehler(bool leerErlaubt, int x, int y);

// The series choice: value grid with the preset labels and values, list "Ausgabereihen wählen"
// with the series names and ticks; answers values and ticks.
bool AusgabereihenWaehlen(const QString& titel, const QStringList& vorgabeTexte, TVorgabeWerte& werte,
                          const QStringList& reihen, TVorgabeKreuze& kreuze);
// As above; with `pareto` set on entry the sort radio group shows and `pareto` becomes (sort
// index = 3) with the sort index returned, else the sort index is 0.
bool AusgabereihenDialog(const QString& titel, const QStringList& vorgabeTexte, TVorgabeWerte& werte,
                         const QStringList& reihen, TVorgabeKreuze& kreuze, bool& pareto, int& sortierung);
// One X and one Y column (row) of the grid, single selection; no value grid for fewer than two
// labels. X and Y are the first ticked entries (-1 none).
bool AchsenfeldWahl(const QString& titel, bool leerErlaubt, bool spalten, const QString& titel1,
                    const QString& titel2, const TZellenTabelle& grid, const QStringList& vorgabeTexte,
                    TVorgabeWerte& werte, int& x, int& y);
// Ranges of X and Y columns (rows) with their own multiple-selection flags; ticks per entry of
// each range.
struct TAchsenfelderWahl {
    QString titel;
    bool leerErlaubt = false;
    bool spalten = true;
    int xVon = 0, xBis = 0;
    bool xMehrfach = true;
    int yVon = 0, yBis = 0;
    bool yMehrfach = true;
    QString titel1, titel2;
};
bool AchsenfelderWahl(const TAchsenfelderWahl& wahl, const QStringList& vorgabeTexte, TVorgabeWerte& werte,
                      TVorgabeKreuze& kreuzeX, TVorgabeKreuze& kreuzeY, const TZellenTabelle& grid);
// The row chart's choice: series rows `von`..`bis` (1-based, all rows from 1 unless von < bis),
// the entry at `vorwahl` ticked when above 0; label columns: the first `anzahl` column heads
// (all for anzahl < 1), the first ticked. Answers both tick arrays, the sort index, Pareto
// (sort index = 3) and the cumulative flag.
bool ReihenBeschriftungWahl(int vorwahl, const TZellenTabelle& grid, int von, int bis, int anzahl,
                            TVorgabeKreuze& beschriftung, TVorgabeKreuze& reihen, int& sortierung,
                            bool& pareto, bool& kumulativ);
// X and Y fields of a data set: every field in both lists when `alle`, else numeric fields in
// the Y list only and the others in the X list only. The first ticked X and Y must exist
// ("Ungültige Achsenauswahl !") and be different fields ("X- und Y-Achsenauswahl überschneiden
// sich !"). Answers one X and one Y tick per field of the data set.
bool DatensatzAchsenWahl(bool alle, TDatensatz& datensatz, const QStringList& vorgabeTexte,
                         TVorgabeWerte& werte, TVorgabeKreuze& kreuzeX, TVorgabeKreuze& kreuzeY);
// The fields of a data set to show, "Feldauswahl für " + `name`: all fields or the numeric ones,
// ticked when visible; at least one tick ("Keine gültige Feldauswahl !"). Answers one tick per
// field of the data set; false also when the data set does not open.
bool DatensatzFelderWaehlen(bool nurZahlen, const QString& name, TDatensatz& datensatz,
                            TVorgabeKreuze& kreuze);
