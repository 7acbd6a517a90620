#pragma once
// The programs' wiring, one plain function per subsystem: each installs the ports of its
// subsystem's lower libraries with the subsystem's widgets and registers its frames with the
// main window. Each may run again (it replaces what it installed), so a test can wire one
// subsystem on its own.

#include "programmablauf.h"

#include <QString>
class TSchalterFrame;

// The database layer's ports (the developer's error list).
void DatenbankAnbinden();
// The "Datenbank" step of the life cycle: start-up and exit of the database layer.
TProgrammSchritt DatenbankSchritt();
// The main window's services: report files, the update, "Programm Reset"; the tile
// portal on Home.
void HauptfensterAnbinden();
// The new executable to start once the program has ended; set by the update's restart.
extern QString NeustartProgramm;
// The report editor's program pages (the reliability-graphics and the result-table frame), the
// text editor frame of "Textformat" and the about box.
void ReportSeitenAnbinden();
// The analysis calendar: its frame "TSchedulerBasisFrame", the main window's calendar entry and
// the input of the designation.
void KalenderAnbinden();
// The drawing-limits dialog "Vorgaben für Grafikausgabe" as the chart builders' port.
void GrafikVorgabeDialogAnschliessen();
// The chart presets dialog for table data and the caption dialogs of the table charts.
void GrafikVorgabenAnschliessen();
// The projects: the main window opens files through the preview's direct opening, and the
// database grid's tool bar gets its slide and extended-export commands.
void ProjekteAnbinden();
// The database grid's commands "Powerpoint" (table slides of the grid with its title and SQL
// text) and "ErweiterterExport" (the dialog "Erweiterter Export"); false for other commands or
// a grid without data. An error ends the export with a message.
bool DatenbankGridBefehl(const QString& befehl, TSchalterFrame& frame);
// The planning tabs: registers their frames with the main window.
void PlanungUiAnschliessen();
