#pragma once
// Charts from the cells of a table: chosen value and label columns become the groups and
// points of the chart record (point after point, at most 5000 points and 100 groups), and the
// caption dialogs that let the user rename title, axes and series before drawing.

#include "grafrec.h"
#include "port.h"
#include "zellentabelle.h"

#include <QStringList>

// The caption dialogs are switched off in this build: both answer "accepted" at once.
inline constexpr bool GrafikBeschriftungAbfragen = false;

// The text-input dialog of the captions (values, number of rows, two title lines and the row
// labels); true on confirmation. Headless: false (cancel).
extern Port<bool(QStringList& werte, int anzahl, const QStringList& texte)> BeschriftungTextEingabe;
// The list dialog of the legends (rows, title, values, row labels); true on confirmation.
// Headless: false (cancel).
extern Port<bool(int anzahl, const QString& titel, QStringList& werte, const QStringList& beschriftungen)>
    BeschriftungListenEingabe;

// The message of a reached limit: "Maximal darstellbare ", line break, `was` (e.g.
// "Werteanzahl von "), the limit, line break, " überschritten !".
QString GrenzeUeberschrittenText(const QString& was, int grenze);

// Starts the record of a chart from table data (the record must exist): reset, new-chart flag,
// `NuA`, kind 3 and then the option's kind, style, statistics and axis fields 0, the title.
void TabellenRecordVorbereiten(const QString& titel);
// Fills the record from value and label columns the user chooses in the column choice, with
// minimum, maximum and row range; false when the user cancels.
bool TabellenGrafik(const TZellenTabelle& grid, const QString& titel);
// Fills the record from one value column against one label column; `zeilen` above 0 limits the
// default row range. False on cancel, without a number in the value column ("Keine gültigen
// Zahlen im Y-Achsenfeld !") or when the caption dialog is cancelled.
bool ZweiSpaltenGrafik(const QString& titel, const TZellenTabelle& grid, int zeilen);

// Title and axis captions, then the legends; true at once while the captions are switched off.
bool GrafikBeschriftungDialog(TGrafRec& rec);
// The legends of a record with more than one group; true at once while switched off.
bool LegendenBeschriften(TGrafRec& rec);
// The two dialogs as they run when switched on.
bool GrafikBeschriftungFragen(TGrafRec& rec);
bool LegendenBeschriftenFragen(TGrafRec& rec);
