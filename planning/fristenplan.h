#pragma once
// The cost planning of deadline tasks without widgets: periodic maintenance tasks fall due every
// fixed number of lifetime units, a year brings a fixed usage. `FristvorgabenPruefen` checks the
// task table, `FristenPlanen` lays out the due points (a smaller task due within its own interval
// of a point already planned is covered by it), `JahresFristen` counts them by year and
// `FristKostenRechnen` costs them year by year. The deadline-plan file (*.FPL) is one item per
// line: "Fristenplan", columns, rows, the cells column by column, the usage, the years.

#include "basistypen.h"

#include <QString>
#include <QStringList>
#include <vector>

// The task table: rows of cells, row 0 the header; columns "Frist", "Frist-Bezeichnung",
// "Planwert", "Grenzwert", "Plankosten", "Max.Jahre".
using TFristTabelle = std::vector<QStringList>;

// The header of a task table.
QStringList FristKopfzeile();

// What a valid task table gives.
struct TFristVorgaben {
    Integer jahre = 0;      // planning years
    Int64 jll = 0;          // usage per year
    int planArt = 0;        // 0 plan values (column 2), 1 limit values (column 3)
    struct Aufgabe {
        int zeile = 0;      // row in the task table
        Int64 intervall = 0;
        Extended kosten = 0;
        Integer maxJahre = 0; // 0 none
    };
    std::vector<Aufgabe> aufgaben; // the named rows in table order
};

// Checks years, usage and every named task row (rows with an empty name are left out): the
// first failure as "Ungültige Jahresanzahl !", "Ungültige Jahresnutzung !", "Ungültige
// Fristwerte !" (also an interval of 0 or below, or a plan of more than 100000 points),
// "Ungültige Plankosten !" or "Ungültige Max.Jahre !"; empty when valid.
QString FristvorgabenPruefen(const TFristTabelle& tabelle, const QString& jahreText,
                             const QString& nutzungText, int planArt, TFristVorgaben& v);

// The due points of every task (in the order of `v.aufgaben`), in the order they were planned.
std::vector<std::vector<Int64>> FristenPlanen(const TFristVorgaben& v);

// The number of due points of a task, counted from the first, up to the first beyond
// `jahr` x `jll`.
Integer JahresFristen(const std::vector<Int64>& punkte, Integer jahr, Int64 jll);

// The cost table: header "Frist", "Anz.ges.", "Kst.ges." and per year "J<y> Anz." and
// "J<y>[Kost.]"; a row per task, the row "Gesamt" and the row "Nutzung " (y x usage in the
// count column). `jahresweise` gives the values per year, else cumulative; the totals are
// the sums per year, or the last year's values.
TFristTabelle FristKostenRechnen(const TFristVorgaben& v, const std::vector<std::vector<Int64>>& punkte,
                                 const QStringList& namen, bool jahresweise);

// The result tables of a planning as the page shows them: the cost table (header, one row per
// task row, "Gesamt", after the costing also "Nutzung ") and the due-point table (header "Frist"
// and the column numbers, one row per task row, the points from column 1 on).
struct TFristErgebnis {
    TFristTabelle kosten;
    TFristTabelle termine;
};

// Checks the entries and, when they are valid, lays out the due points. Either way the result
// tables are rebuilt empty with the names of all task rows and "Gesamt"; the cost table gets
// 2 x years + 3 columns once the years are valid, else keeps `kostenSpalten`. The message of
// the first failure, empty when planned.
QString FristvorgabenOK(const TFristTabelle& aufgaben, const QString& jahreText,
                        const QString& nutzungText, int planArt, int kostenSpalten,
                        TFristVorgaben& v, std::vector<std::vector<Int64>>& punkte,
                        TFristErgebnis& e);
// Costs a planning of `FristvorgabenOK` year by year into its cost table: the named task rows
// and "Gesamt" get counts and costs (unnamed rows stay empty), the row "Nutzung " is appended.
void FristenKostenplanung(const TFristVorgaben& v, const std::vector<std::vector<Int64>>& punkte,
                          bool jahresweise, TFristErgebnis& e);

// The lines of a deadline-plan file: the table column by column (line breaks in cells become
// blanks), then usage and years.
QStringList FristenplanDateiZeilen(const TFristTabelle& tabelle, const QString& nutzung,
                                   const QString& jahre);
// Reads the lines of a deadline-plan file; false with "Ungültige Dateistruktur !" when the
// counts do not fit the lines present or give no task row. A table of fewer than 6 columns is widened to 6 with
// the header "Max.Jahre".
bool FristenplanDateiLesen(const QStringList& zeilen, TFristTabelle& tabelle, QString& nutzung,
                           QString& jahre, QString& fehler);
