#pragma once
// Folder projects/: the project records, the project file and the rules of the project panel
// and the options (this header and `panelregeln`, `optionsregeln`, `modellregeln`); the file
// kinds, project subfolders and preview readers (`projektdateien`), the sales/returns periods
// (`nevada`), the project-folder check (`projektordner`). ui/ holds the project panel, the
// options frame and dialog, the model and parameter frames, the file explorer (`shellframe`)
// and the project-folder dialog (`verzeichniswahl`).
//
// More without widgets: the data sheet's rules (`datenblattregeln`: references, zoom, save name,
// print layout), its commands on a sheet (`datenblattbefehle`), pictures and drawn shapes
// (`datenblattbilder`) and sample sheets (`stichprobenblatt`); the sample list's check texts, tree
// nodes and removal (`stichlisten`), the ".SLI" file and the reading of a folder
// (`stichlistendatei`); the structure tree's level coding and calculation record (`strukturbaum`);
// the project file, the recent projects and the project wizard's checks (`projektdatei`; a new
// project over an old one moves only the project's own files to the trash); the file preview's
// pages, read-only lines, picture bounds and direct opening of files (`dateivorschau`).
//
// More in ui/: the data-sheet frame on "Excelformat" (`datenblattframe`, its sheet model
// `datenblattmodell`), the sample list frame (`stichlistenframe`), the structure tree frame with
// its page routines (`strukframe`), the project wizard with the new-sample-sheet check
// (`prowizzard`); the database explorer (`adoexplorerframe`), the database grid's tool bar
// (`schalterframe`, its read-only table model `TTabellenModell`), the table information
// (`tabelleninfoframe`) and the find dialogs of database grids (`dbfindform`); the read-only
// workbook viewer with its column analysis (`kxvflexelframe`); the explorer tab's file preview pane
// (`tlxdateiframe`) and its picture viewer (`grafikanzeigeframe`).
//
// The open project and the way its samples are entered: the two global records, their
// defaults, the folder of results without a project and the remembered project-file path.

#include "basistypen.h"

#include <QString>

// The open project.
struct TTLX_Projektkonfiguration {
    QString TLX_Projektname;          // project name, prefix of the project's file names
    QString TLX_Projektbeschreibung;  // description
    QString TLX_Projektbearbeiter;    // engineer in charge
    QString TLX_Projektauftraggeber;  // client
    QString TLX_Projektordner;        // folder every project file lies below
    QString TLX_Projektpfadkomplett;  // full path of the project file
    TDateTime TLX_Projektstartdatum = 0; // creation time
    TDateTime TLX_Projektstand = 0;      // time of the last save of the project file
    Integer TLX_Stichprobenanzahl = 0;   // samples of the project
    Integer TLX_Analyseanzahl = 0;       // analyses of the project
};

// How new samples of the project are described, censored, classed and handed over.
struct TTLX_Stichprobenkonfiguration {
    QString TLX_Ereignisbeschreibung;        // name of the events
    QString TLX_Stichprobenbeschreibung;     // sample description
    QString TLX_StichprobenbeschreibungKurz; // the description as a worksheet name
    QString TLX_Stichprobenkommentar;        // comment
    QString TLX_LDMerkmal;                   // lifetime unit
    QString TLX_Objektbeschreibung;          // name of the observed objects
    Integer TLX_Zensierungsart = 0;   // 0 none, 1 right, 2 left, 3 both sides
    Integer TLX_Klassierungsart = 0;  // 0 unclassed, 1 fixed width, 2 variable width
    Integer TLX_WertUebergabe = 0;    // 0 lifetimes, 1/2 object history, 3 sales/returns table
    Integer TLX_Klassenwertart = 0;   // 0 middle, 1 left, 2 right class limit (or period)
    Extended TLX_UntereKlassenGrenze = 0;
    Extended TLX_ObereKlassenGrenze = 0;
    Extended TLX_KlassenBreite = 0;
    Extended TLX_KlassenSchrittbreite = 0;
    Integer TLX_KlassenAnzahl = 0;
    Integer TLX_Objektanzahl = 0;     // objects of an object history
    Integer TLX_Ereignisanzahl = 0;   // events per object at most
    TDateTime TLX_Beobachtungsbeginn = 0;
    Integer TLX_Nevada_Periodenart = 0; // 0 numbers, 1 days .. 6 years
    Integer TLX_Nevada_Startzahl_Verkauf = 0;
    TDateTime TLX_Nevada_Startdatum_Verkauf = 0;
    Integer TLX_Nevada_Periodenanzahl_Verkauf = 0;
    Integer TLX_Nevada_Periodenintervall_Verkauf = 0;
    Integer TLX_Nevada_Startzahl_Ausfall = 0;
    TDateTime TLX_Nevada_Startdatum_Ausfall = 0;
    Integer TLX_Nevada_Periodenanzahl_Ausfall = 0;
    Integer TLX_Nevada_Periodenintervall_Ausfall = 0;
};

extern TTLX_Projektkonfiguration Projektdaten;
extern TTLX_Stichprobenkonfiguration Stichprobendaten;
// The sample-history choice the data sheet reads: 0 all, 1 first, 2 following events.
extern int StichprobenHistorieWahl;

// Both records to their defaults; the full project-file path stays.
void ProjektVorgabenSetzen();
// Project name "DUR-MEX " and folder "RESULTS" under the user's documents (not created).
void ErgebnisOrdnerSetzen();
// A path in the project folder: the subfolder (may be empty), the name (with `mitProjektname`
// "<project name>_" in front), cleaned to letters, digits and "_", and the extension. With
// `anlegen` a missing folder is made; when that fails the project folder itself is taken, with
// a message. An empty name and extension give the folder with a trailing "/".
QString ProjektDateiPfad(const QString& unterordner, const QString& name, const QString& endung,
                         bool mitProjektname, bool anlegen);
// The project's overall result report "<project name>_Ergebnisreport.RTF".
QString ProjektReportDatei();
// A new single report "<project name>_<yyyyMMddhhmmss now>_Einzelreport.RTF".
QString ProjektEinzelreportDatei();
// 'R' reads the project-file path from the program INI file, 'W' writes it.
void ProjektpfadSichern(QChar modus);
// Start-up: defaults, then the remembered project-file path.
void ProjekteInitialisieren();
// Exit: writes the project-file path back.
void ProjekteFinalisieren();
