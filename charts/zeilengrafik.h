#pragma once
// Charts of whole tables and data sets: the rows of a table become series and its columns
// points, or the records of a data set become points of its chosen fields. The builders fill
// the chart record (point after point, at most 5000 points and 100 series) and answer whether
// a chart is to be shown; the windows that show it are in ui/.

#include "datensatz.h"
#include "zellentabelle.h"

#include <QString>

// What a row chart reads of a table.
struct TReihenGrafikVorgabe {
    QString titel, xTitel, yTitel;
    QString numerierung;      // non-empty: points are numbered instead of named by the heads
    int vorgabeErsteZeile = 1; // first row when `ersteZeile` is not above 0
    int restZeilen = 0;        // trailing rows left out of the default range
    int ersteSpalte = 1;       // 1-based
    int spaltenSchritt = 1;
    int letzteSpalte = 0;      // 1-based; 0 or less: up to the last column
    int ersteZeile = 0, letzteZeile = 0; // 0 or less: the defaults
    double xVersatz = 0, xFaktor = 0;    // numbering: (n + versatz - 1) * faktor
    bool mitWahl = false;      // the rows and label columns are chosen in the presets dialog
};

// Fills the record with one series per row and one point per column; false on a cancel or
// without any series ("Keine gültige Auswahl für Grafikerstellung vorhanden!", always shown).
// `sortierung` answers the chosen sort (0 none, 1 ascending, 2 descending, 3 Pareto).
bool TabellenGrafikErstellen(const TReihenGrafikVorgabe& vorgabe, const TZellenTabelle& grid, int& sortierung);
// Fills the record with one point per record and one series per chosen Y field (at most 99:
// "Zu viele Felder ausgewählt !" and the choice again); false on a cancel, without any value
// ("Keine gültigen Zahlen im Y-Achsenfeld !") or when the captions are not confirmed.
bool DatensatzGrafikErstellen(const QString& titel, TDatensatz& datensatz);

struct TGrafikModell;
struct TDiaRecord;
// The foot line of a free chart: the product name, then the user line, today's date and the
// time, each after a blank while its option ("BetKenn", "DateKenn", "TimeKenn") is on.
QString FreieGrafikFusszeile();
// Makes a chart ready for a caller's own series: record reset, no series, no hatching, flat,
// white; the title in lines of about 105 characters, black and bold; the legend set up; the
// bottom axis captioned `xTitel` with value labels at angle 0 (`werteLabels`) or automatic
// labels at the option's angle; the left axis captioned `yTitel`; the foot line left-aligned.
// Every "~" becomes a line break.
void FreieGrafikVorbereiten(bool werteLabels, TGrafikModell& chart, TDiaRecord& dia, const QString& titel,
                            const QString& yTitel, const QString& xTitel);
