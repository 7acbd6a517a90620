#pragma once
// The system-cost planning of the spare-parts tab without widgets. An element table (name,
// count per object, distribution type and parameters, mean cost per renewal event, results,
// remark, and optionally the stressed variant in columns 10..18) is planned element by element
// with the spare-part demand calculation: over one period ("Periodenplanung") or per interval
// ("Intervallplanung", one column per interval from column 10 on, optionally with interest and
// inflation). The cost matrix repeats the period planning over a grid of period ends and object
// counts. Element tables are kept in system-cost files (*.SSK): one item per line, the cells
// column by column.

#include "basistypen.h"
#include "zellentabelle.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

// The columns of the element table.
namespace SysSpalte {
inline constexpr int Name = 0, Anzahl = 1, VT = 2, P1 = 3, MiKo = 6, Teile = 7, Kosten = 8,
                     Bemerkung = 9, AnzahlS = 10, SF = 11, VTS = 12, P1S = 13, MiKoS = 16,
                     TeileS = 17, KostenS = 18;
inline constexpr int Basis = 10;  // columns without the stressed variant
inline constexpr int Stress = 19; // columns with it
} // namespace SysSpalte

// The name of the sum row at the bottom of the element table.
inline constexpr char SummenZeileName[] = "Gesamtsummen:";
// More intervals than this are refused (each becomes a table column).
inline constexpr int IntervalleHoechstens = 10000;
// More matrix cells than this are refused (each is a whole system planning).
inline constexpr Int64 MatrixZellenHoechstens = 100000;

// The headers of the first `spalten` columns (at most 19) of the element table.
QStringList SystemKopfzeile(int spalten);
// Writes the headers into row 0 for as many columns as the table has (at most 19).
void SystemKopfSetzen(TZellenTabelle& t);
// Rows with elements: all below the header, without a closing sum row.
int SystemDatenzeilen(const TZellenTabelle& t);
// "Elementeanzahl = " + the rows with elements.
QString ElementanzahlText(const TZellenTabelle& t);

// The entries of the system-cost page (texts as typed) and the shared entries of the tab.
struct TSystemVorgabe {
    QString objektanzahl = QStringLiteral("100"); // number of objects
    bool einObjekt = false;                       // values per object ("Ein Objekt")
    bool intervallPlanung = false;                // "Intervallplanung" (else per period)
    bool proLDEinheit = false;                    // values per lifetime unit
    QString planperiodeBis = QStringLiteral("0"); // end of the planning period
    bool intervallweise = false;                  // "Intervallweise" (else cumulative)
    bool stueckzahl = false;                      // plan parts (else costs)
    QString umrechnung = QStringLiteral("100");   // lifetime units per interval unit
    QString bisIntervall = QStringLiteral("15");  // last interval
    QString intervallName = QStringLiteral("Jahr");
    QString intervallBreite = QStringLiteral("1");
    QString zins = QStringLiteral("1"), inflation = QStringLiteral("1"); // percent per interval
    bool zinsAktiv = false;      // interest and inflation applied
    bool runden = false;         // part numbers rounded up to integers
    bool stress = false;         // the stress columns are present
    bool matrixVariante = false; // the matrix takes the stressed sums
    bool mittelwert = false;     // mean spare numbers
    QString sicherheit = QStringLiteral("0,9"), kosten = QStringLiteral("1000");
    QString nutz = QStringLiteral("0"), ih = QStringLiteral("0"); // T and E(Y)
    QString waehrung = QStringLiteral("EURO"), merkmal;           // currency, lifetime term
    QString objektBegriff = QStringLiteral("Betrachtungsobjekte"),
            beschreibung = QStringLiteral("Kostenanalyse");
};

// Number of intervals: round(last interval / interval width); -1 when either is no number,
// the result is below 1 or above `IntervalleHoechstens`.
int IntervallAnzahl(const TSystemVorgabe& v);
// The interval width; a text that is no number is replaced by "1" and gives 1.
Extended Intervallbreite(QString& text);
// "Objekt/" + interval name (or "Intervall") + "[Kost.]" or "[N]".
QString IntervallKopf(const TSystemVorgabe& v);
// Prepares an interval planning: the table cut to 10 columns, the corner header, and one column
// per interval headed width x k. False with "Ungültiges Intervall !" in `fehler` when the
// conversion factor is no number or the interval count is invalid (the table unchanged).
bool IntervallSpaltenAnlegen(TZellenTabelle& t, TSystemVorgabe& v, QString& fehler);

// What one system planning gives.
struct TSystemErgebnis {
    bool gerechnet = false;  // false: the period was invalid, nothing computed
    QString fehler;          // "Ungültiges Intervall !" when nothing was computed
    QString meldung;         // closing message ("Berechnung beendet !" ...)
    Byte meldungsArt = 0;    // 0 information, 1 error
    Extended summeTeile = 0; // parts and costs of the last period planning (for the matrix)
    Extended summeKosten = 0;
    int negative = 0; // negative interval values
    int intervalle = 1;
    QStringList memo; // presets, then interest and stress lines
};

// Plans every element row (the sum row "Gesamtsummen:" is added when missing) and fills the
// result columns, the interval columns from `jahresspalte` (interval planning) and the sum row.
// `automatisch` (matrix): the object count alone. An interval planning sets T (`v.nutz`) to "0"
// and drops the stress flag. `fortschritt` gets 0..100 and "Element: r von n <name>" before
// each row.
// Messages of the kernel are suppressed and the global model is restored afterwards.
TSystemErgebnis Systemplanung(TZellenTabelle& t, TSystemVorgabe& v, bool automatisch,
                              bool jahresbezug, int jahresspalte,
                              const std::function<void(int, const QString&)>& fortschritt = {});

// The presets as lines for the memo below the table.
QStringList PlanungsVorgabenText(const TSystemVorgabe& v, bool komplett, bool jahresbezug);
// A line break and "(Werte pro Objekt)" or "(Werte für <n> Objekte)".
QString ZusatzOptionsText(const TSystemVorgabe& v);

// Table commands.
// Inserts the stress columns (19 columns, their data cells emptied, headers rewritten).
void StressSpaltenEinfuegen(TZellenTabelle& t);
// Removes them (10 columns, headers rewritten).
void StressSpaltenLoeschen(TZellenTabelle& t);
// Takes the stressed type, parameters and cost as the base ones and empties columns 11..18;
// false without stress columns.
bool StressParameterUebernehmen(TZellenTabelle& t);
// Deletes every data row with a remark; the number deleted.
int FehlerzeilenLoeschen(TZellenTabelle& t);
// Gives the table `datenzeilen` rows below the header; with `leeren` every data cell emptied.
void ElementzeilenSetzen(TZellenTabelle& t, int datenzeilen, bool leeren);

// The cost matrix.
struct TMatrixVorgabe {
    QString periodeVon = QStringLiteral("100"), periodeBis = QStringLiteral("500"),
            periodeSchritt = QStringLiteral("100");
    QString objekteVon = QStringLiteral("2000"), objekteBis = QStringLiteral("20000"),
            objekteSchritt = QStringLiteral("2000");
    int planungVon = 1; // 0 parts, 1 costs
    int art = 0;        // 0 "Kumulativ", 1 "Lebensdauer-Intervall", 2 "Betriebsjahre"
};
// The checked grid of a matrix.
struct TMatrixRaster {
    Extended periodeVon = 0, periodeSchritt = 0, objekteVon = 0, objekteSchritt = 0;
    int spalten = 0, zeilen = 0; // period columns and object rows
};
// Checks the ranges; empty when valid, else the message ("Ungültige Vorgaben für
// Planungsperiode !", "... für Objektanzahlen !", "Ungültige Vorgaben !"). Steps of 0 or less
// and grids above `MatrixZellenHoechstens` cells are refused.
QString MatrixVorgabenPruefen(const TMatrixVorgabe& m, TMatrixRaster& r);
// The header of period column `spalte` (from 1) for period end `periode`.
QString MatrixSpaltenKopf(int art, Extended periode, int spalte);
// "Kostenmatrix für Planungsvariante" or "Kostenmatrix für Basiswerte".
QString MatrixText(bool stress, bool variante);
// Fills the matrix: a period planning per cell with the element table, the value by kind
// (cumulative, or the growth over the previous period column), and for the kinds 1 and 2 the
// column "Summe ". `weiter(spalte, zeile)` is asked before each cell; false ends the matrix with
// the cells computed so far. `v` keeps the period end it had and the last object count used.
// False after an abort.
bool KostenMatrixRechnen(TZellenTabelle& matrix, TZellenTabelle& elemente, TSystemVorgabe& v,
                         const TMatrixVorgabe& m, const TMatrixRaster& r,
                         const std::function<bool(int spalte, int zeile)>& weiter);

// A system-cost file.
struct TSystemkostenDatei {
    QString beschreibung, zeit, objektLabel, objekt, sicherheit, nutz, ih, waehrung;
    int spalten = 0, zeilen = 0;
    std::vector<QStringList> zellen; // rows of cells
    QStringList memo;
    // The trailing entries; older files end after the cells.
    std::optional<QString> planperiodeBis, objektanzahl, umrechnung, bisIntervall;
};
// The lines of a system-cost file (line breaks in cells and entries become blanks).
QStringList SystemkostenDateiZeilen(const TSystemkostenDatei& d);
// Reads the lines; false with "Ungültige Dateistruktur !" when they cannot be read up to the
// cells (counts that do not fit the lines present included); `d` is then unchanged.
bool SystemkostenDateiLesen(const QStringList& zeilen, TSystemkostenDatei& d, QString& fehler);
// Writes a file (atomically); false with the message.
bool SystemkostenDateiSchreiben(const QString& pfad, const TSystemkostenDatei& d, QString& fehler);
// Reads a file; false with the message (files above 64 MB are refused).
bool SystemkostenDateiLaden(const QString& pfad, TSystemkostenDatei& d, QString& fehler);
// The table's cells into a file record, and a file record's cells into the table.
void TabelleInDatei(const TZellenTabelle& t, TSystemkostenDatei& d);
void DateiInTabelle(const TSystemkostenDatei& d, TZellenTabelle& t);
