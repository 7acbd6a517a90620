#pragma once
// The program's life cycle: the unit start-ups as one ordered table of steps, walked forward at
// the start and backward at the end; the start switch "/ID", the program body's protocol steps
// and the check of the analysis period at both ends.

#include "port.h"

#include <QLockFile>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

// One unit of the life cycle: its name, its start-up and its shutdown (either may be empty).
struct TProgrammSchritt {
    QString name;
    std::function<void()> start;
    std::function<void()> ende;
};

// The unit start-ups in their fixed order: statistics core, sample code, evaluation, base
// environment, home folder, protocol, program options; then `oberflaeche` (the widgets' own
// start-up, which the non-widget half cannot name) and last the tools' start step, which shows
// the start window. Later units insert their steps with `ProgrammSchrittEinfuegen`.
std::vector<TProgrammSchritt> ProgrammSchritte(TProgrammSchritt oberflaeche);
// Inserts `schritt` before the step named `vor` (at the end when there is none).
void ProgrammSchrittEinfuegen(std::vector<TProgrammSchritt>& schritte, const QString& vor,
                              TProgrammSchritt schritt);

// Runs every start step in order.
void ProgrammSchritteStarten(const std::vector<TProgrammSchritt>& schritte);
// Runs the end steps in exactly the reverse order; an error in one is traced to the program
// log and the next step still runs.
void ProgrammSchritteBeenden(const std::vector<TProgrammSchritt>& schritte);

// The program body between the unit start-ups and the main window: lap start, protocol step
// "Verfahrensbeginn", the start switch, the program title, protocol step "rvActionsResource".
// `argumente` are the command-line arguments without the program name.
void ProgrammKoerperStarten(const QStringList& argumente);

// With "/ID" (any case) as first argument the program INI file and "Stichproben.ini" in the
// home folder are deleted (a missing file is no error; the values already read stay in force
// for this run). Then, for every start, the project and analysis periods are checked.
void StartParameterAuswerten(const QStringList& argumente);
// The path named by the first argument when it names an existing file, else empty.
QString StartDatei(const QStringList& argumente);

// Releases the single-instance lock (errors ignored) and checks the analysis period again.
void ProgrammBeenden(std::unique_ptr<QLockFile>& sperre);
// Starts a program on its own (the new executable after an update). Default: a detached process.
extern Port<bool(const QString& programm)> ProgrammStarten;
// At the very end: `ProgrammStarten` with `neustart` when it names a program and the lock has
// been released (`ProgrammBeenden`), so the new program finds it free; false when none started.
bool NeustartNachEnde(const std::unique_ptr<QLockFile>& sperre, const QString& neustart);

// Message 1033 (the settings file was saved from the text editor): the general options read
// again (`Programm_IniFile`), then the period checks of the start.
void ProgrammOptionenNeuLesen();

// Clears the preset analysis-period limits ("Analysestart", "Analyseende") when the lower
// limit is not below a positive upper limit.
void AnalysezeitraumPruefen();
