#pragma once
// A sample in a data sheet: the header block (source, designation, comment, unit and the four
// configuration kinds in rows 1..8), the column heads in row 9 and the data from row 10 on
// (1-based rows). Samples are written as single values with counts (layout B); empty sheets are
// laid out for classes (A), single values (B), objects with readings or dates (C) and sales and
// returns (D), and all four are read back; cells that do not read are painted red.

#include "excelmappe.h"

#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <vector>

// Row of the column heads (1-based); data follow below.
inline constexpr int StichKopfZeile = 9;
// Fill of a cell that did not read.
inline constexpr std::uint32_t UngueltigFarbe = 0xFF0000;

// The header block of a sample sheet.
struct TStichKopf {
    QString quelle, bezeichnung, kommentar, merkmal;
    int zensArt = 0;     // 0 failures, 1 + right-censored, 2 + left-censored, 3 both
    int klassArt = 0;    // 0 single values, 1 and 2 classes
    int uebergabe = 0;   // with single values: 0 values with counts, 1 and 2 objects, 3 sales/returns
    int klassenwert = 0; // with classes: 0 midpoint, 1 lower, 2 upper limit
    // Objects with readings or dates (layout C): names, counts, start date and today.
    QString objektName = QStringLiteral("Objekt"), ereignisName = QStringLiteral("Ausfall");
    int objekte = 0, ereignisse = 0;
    double beginn = 0, heute = 0;
    // Sales and returns (layout D): period kind, starts (dates), intervals and counts.
    int periodenart = 0;
    double startVerkauf = 0, startAusfall = 0;
    int intervallVerkauf = 1, intervallAusfall = 1, verkaufsperioden = 0, ausfallperioden = 0;
};

// The values of a sample: failures, right-censored, left-censored.
using TStichWerte = std::array<std::vector<double>, 3>;

// A progress run of a long write or read: `starten` opens one of `gesamt` steps with its
// caption, `schritt` reports steps done and is false when the user stopped (Esc), `beenden`
// closes it. Parts left empty do nothing; an empty `schritt` never stops.
struct TBlattFortschritt {
    std::function<void(int gesamt, const QString& text)> starten;
    std::function<bool(int schritte)> schritt;
    std::function<void()> beenden;
};
// The program's progress run: the progress panel, Esc or the cancel button stop.
TBlattFortschritt StandardBlattFortschritt();
// Columns of more values than this show a progress run while they are written.
inline constexpr int BlattFortschrittAb = 1000;

// Writes the header block, the heads of layout B and the values (equal neighbouring values,
// differing by at most 1e-14, share one row with their count) into an emptied sheet. A column
// of more than `BlattFortschrittAb` values shows a progress run; a stop ends that column.
void StichprobenblattSchreiben(TExcelBlatt& blatt, const TStichKopf& kopf, const TStichWerte& werte,
                               const TBlattFortschritt& fortschritt = {});
// Writes only the header block and the heads of the layout of the configuration (A, B, C: one
// column per object with its start, current value and event rows, or D: the parameter block,
// the sales and return periods, the return cells before a row's sales period cross-hatched);
// with classes, their limits from row 10 on. The unit in row 4 is the operating-time unit of
// the class-value kind for objects with dates, the period unit for sales and returns.
void StichprobenkopfSchreiben(TExcelBlatt& blatt, const TStichKopf& kopf,
                              const std::vector<std::pair<double, double>>& klassen = {});
// Classes from `unten` in steps of `breite` until an upper limit reaches `oben` (that class is
// the last); none for a width that is not positive, at most 10000.
std::vector<std::pair<double, double>> KlassenGrenzen(double unten, double oben, double breite);

// What reading a sheet gave: the header, the values, the collected errors and the number of
// cells painted red.
struct TBlattLesung {
    TStichKopf kopf;
    TStichWerte werte;
    QStringList kopfFehler;  // errors of the header (nothing is read then)
    QStringList fehler;      // errors of the data
    int ungueltig = 0;
    bool abgebrochen = false; // the user stopped the read
};
// Reads the sample of a sheet (C gives the events as failures and the rest of each object up to
// its current value as right-censored; D the returns as failures and the units not returned
// as right-censored, each row measured from its own sales period). False when the header has
// errors, a cell did not read or the user stopped reading single values (a progress run over
// their rows); the cells read are painted (valid: the fill of B2, invalid: red) and an empty
// count cell of a value gets 1.
bool StichprobenblattLesen(TExcelBlatt& blatt, TBlattLesung& lesung,
                           const TBlattFortschritt& fortschritt = {});
// The lines of the sample text format for a reading: name, comment, unit, censoring kind, the
// failures, "#", the right-censored, "#", the left-censored ("value:count").
QStringList StichprobenTextZeilen(const TBlattLesung& lesung);
