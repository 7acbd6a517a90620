#pragma once
// The program options that are fields of the statistics objects and presets, and the
// start-up and exit of all program options: reading them once before the main window exists
// and writing them back at exit.

#include "basistypen.h"

#include <QChar>
#include <QString>
#include <array>

class TIniDatei;

// Model marks 0..40 as the model-selection frame keeps them around a run.
using TModellMarken = std::array<Integer, 41>;

// Start values of the preset units: model selection, renewal memory, result-item selection,
// usage presets and the remembered parameters. Part of `StatistikInitialisieren`.
void StatistikVorgabenInitialisieren();

// Sets up the options table: the plain options with their start values, then the options of
// the statistics core, and installs the number and date texts of the format settings. Once
// at start-up, after `StatistikInitialisieren`.
void OptionenEinrichten();

// Reads ('R') or writes ('W') every option in the fixed order; false when writing failed.
bool Einstellungsabfrage(QChar modus);
bool Einstellungsabfrage(QChar modus, TIniDatei& ini);
// Runs the project period check; true.
bool VorgabeGrenzenAnalysezeitraum();
// Reads ('R') or writes ('W') the result-item selection as keys "DEWE-7".."DEWE86" in section
// "Optionen" of the given INI file; a failed write is shown as an error.
bool KenngroessenAuswahlSichern(QChar modus, const QString& dateiname);
// The same on the program INI file.
bool KenngroessenAuswahlProgrammIni(QChar modus);
// `inMarken`: copies the marks in memory (`FuMark` 0..40) into `marken`; otherwise sets
// `FuMark` 1..40 from `marken` and copies all 41 back. The options in memory are kept.
void ModellAuswahlUebertragen(TModellMarken& marken, bool inMarken);
// Corrects an invalid analysis period: a start below 0, above twice the current date-time,
// not a number or of magnitude at most 1e-40 becomes now minus 7300 days; the same test on
// the end gives now.
void AnalysezeitraumKorrigieren();
// No sample limits (both 0) when `LaufMax` is above 0 and `LaufMin` is not below it.
void StichprobengrenzenPruefen();
// The variable of the source kind of the current sample (key "Datenquelle"), handed over by the
// sample loading at its start-up; until then the option is kept here.
extern char16_t* DatenquellenArtOrt;
// Called when the main window is created; does nothing.
void OptionenStartHaken();

// Start-up step of the options: reads all options, sets the program subfolders and reads the
// result-item selection (also run by the program reset after the INI files were deleted).
void DyndatenInit();
// Exit step: writes all options and the result-item selection in one save; false when the
// file could not be written.
bool DyndatenEnde();
