#pragma once
// The chart dashboard without widgets: a board of at most 16 charts and four single-chart
// slots, what adding, resetting and changing fonts do to them, and the dashboard file (".DASH")
// with one chart file (".TEE") per chart beside it. The window (ui/) shows this model.
//
// Dashboard file, text lines: 1 the dashboard's name "|" date and time "|" computer and user
// prefix; 2 the number N of board charts; 3 the single-chart slot used last, E (0..4). Board
// chart i is "DB_<i>_<name>.TEE", single chart j (1..E) "DBE_<j>_<name>.TEE", <name> the
// dashboard file's name without its extension, always in the dashboard file's own folder.

#include "grafikmodell.h"

#include <QString>
#include <QStringList>
#include <array>
#include <vector>

// Most charts on the board, and the number of single-chart slots.
inline constexpr int DashboardPlaetze = 16;
inline constexpr int DashboardEinzelplaetze = 4;
// Largest dashboard file that is read: its three lines need far less.
inline constexpr qint64 DashboardDateiGroesstens = 64 * 1024;

// One board chart: its name ("Chart" + number) and hint (the name of its source).
struct TBoardGrafik {
    QString Name;
    QString Hinweis;
    TGrafikModell Modell;
};

// The dashboard: the board charts in order, the four slots (empty ones are unset), the number
// of board charts added since the last reset (names the next one) and the slot used last.
struct TDashboard {
    std::vector<TBoardGrafik> Board;
    std::array<TGrafikModell, DashboardEinzelplaetze> Einzel;
    std::array<bool, DashboardEinzelplaetze> EinzelBelegt{};
    int DashBoardNummer = 0;
    int DashBoardNummerEinzel = 0;
};

// Adds a copy of the chart to the board as "Chart" + the next number, hinted by its source;
// false (nothing added) when the board is full.
bool AddGrafik(TDashboard& dashboard, const TGrafikModell& quelle, const QString& quellname);
// The slot after the one used last (1..4, after 4 again 1); it becomes the one used last.
int NaechsterEinzelplatz(TDashboard& dashboard);
// Copies the chart into the next slot; returns the slot (1..4).
int AddEinzelGrafik(TDashboard& dashboard, const TGrafikModell& quelle);
// Removes every board chart and empties the slots; both counters 0.
void DasboardReset(TDashboard& dashboard);
// Changes every chart's fonts by the step (negative: larger), board charts and filled slots.
void DashboardfontAnpassen(TDashboard& dashboard, int abzug);
// Tag of a chart whose axes the dashboard leaves as they are.
inline constexpr int GrafikAchsenFest = 1234;
// Fits a chart's axes to its series: the bottom axis automatic, the left axis (and the right
// one when a series uses it) to the rounded range of its series; the label styles stay. False
// and nothing changed for a chart tagged `GrafikAchsenFest`.
bool GrafikAchsenAnpassen(TGrafikModell& chart, int tag = 0);
// How a chart shows on the dashboard: its title visible.
void ChartAnzeigeAnpassen(TGrafikModell& chart);
// The list entries of the board: each chart's title + " (" + its position from 1 + ")".
QStringList ChartListe(const TDashboard& dashboard);

// The chart file of board chart i (einzel false) or single chart j (einzel true) beside the
// dashboard file.
QString TeeDateiname(const QString& dashDatei, bool einzel, int nummer);
// The first line: name "|" date-time text "|" computer and user prefix.
QString DashKopfzeile(const QString& name, const QString& zeit, const QString& praefix);

// What the first three lines of a dashboard file say.
struct TDashKopf {
    QString Kopf;
    int N = 0;
    int E = 0;
};
// Writes the dashboard file and the chart files (board charts 0..N-1, single charts 1..E);
// false with the reason when a file cannot be written.
bool DashboardSpeichern(const TDashboard& dashboard, const QString& datei, const QString& name,
                        QString& fehler);
// Reads the three lines. N above 16 counts 16 and E outside 0..4 counts 0; false with the
// reason when the file cannot be read, is above `DashboardDateiGroesstens` or the numbers are
// no numbers.
bool DashboardKopfLesen(const QString& datei, TDashKopf& kopf, QString& fehler);
// Resets the dashboard and loads the charts the head names from the dashboard file's folder;
// a missing or damaged chart file is skipped and named in `uebersprungen`.
void DashboardLaden(TDashboard& dashboard, const QString& datei, const TDashKopf& kopf,
                    QStringList& uebersprungen);
