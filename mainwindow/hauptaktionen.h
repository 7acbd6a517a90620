#pragma once
// What the main window can be asked to do, by its commands and by the numbered messages of
// the rest of the program: one list of actions, the table of commands (caption, hint, key) and
// the ribbon's layout, and the one dispatch of the message numbers.

#include "basistypen.h"

#include <QString>
#include <QStringList>
#include <vector>

// The main window's actions. The data an action needs travel in the shared variables of the
// sending layer (status text, file-name texts, chart record, sample state).
enum class THauptAktion {
    // commands
    Analyse,              // the analysis run
    Vorgaben,             // shows the Vorgaben page
    Standardvorgaben,     // the options frame takes its standard values
    Home,                 // shows Home
    VerteilungsGrafik,    // shows the Grafik page
    Ppm,                  // shows the Kennwerte page
    Dichtefunktionen,     // Dichtefunktion/Kennwerte with "Dichtefunktionen"
    Internet,             // the maker's web site
    Ende,                 // closes the main window
    StichprobeEinlesen,   // the sample selection dialog
    DatenblattEinlesen,   // reads the sample of the chosen data sheet
    NeuesDatenblatt,      // a new sample sheet
    DatenblattEntfernen,  // deletes the active sheet
    AlleDatenblaetterWeg, // deletes all sheets but the first
    Begrenzen,  // limits the current sample
    StichprobeSichern,  // saves the current sample as a text file
    ArbeitsmappeLaden,    // loads the project's workbook
    ArbeitsmappeSpeichern, // saves the data sheets to the workbook
    ReportLoeschen,       // clears the overall report
    ReportLaden,          // opens a report into the overall report
    ReportSpeichern,      // saves the overall report
    Arbeitspfad,          // chooses the working folder
    DateilisteLoeschen,   // empties the recent-file list
    Info,                 // the about box
    Update,               // the update dialog
    ProtokollSenden,      // hands the program protocol to the mail program
    Hilfe,                // help topic 5
    KalenderGesamtreport, // calendar entry of the overall report
    KalenderEinzelreport, // calendar entry of the single report
    Testfehler,           // raises a test error
    ProgrammReset,        // resets the initialisation files after asking
    MinimaleGroesse,     // 1024 x 746
    Ersatzteilplanung,    // shows the Ersatzteile page
    Standardansicht,      // resets the project panel's layout
    StandardansichtPanels, // panel widths 200/245, then the project panel's layout
    Programmprotokoll,    // the protocol file in the explorer
    // messages only
    StatusText,           // shows or hides the status text (already trimmed)
    StichAusListe,        // reads the sample chosen in the sample-list tree
    Statusleiste,         // refreshes the status bar
    DateiAusNachricht,    // puts the shared file name on the recent list and opens it
    StichprobeGelesen,    // a new current sample was read
    ExponentialGrafik,    // the ppm calculator's exponential graphic
    DatenblattListe,      // refreshes the data-sheet list
    DateiMerken,          // puts the second shared file name on the recent list
    DatenblattAbgleichen, // selects the active sheet in the data-sheet list
    DokumentnameZeigen,         // shows the document name of the page
    DichteKennwerte,      // Dichtefunktion/Kennwerte with "Kennwerte"
    Kalender,             // shows the Kalender page
    Diagrammfenster,      // the separate chart window of the chart record
    OptionenNeuLesen,     // the program options read again from the settings file
};

// The main window as the dispatch sees it; the window implements it, tests record it.
class THauptfensterAktionen {
public:
    virtual ~THauptfensterAktionen() = default;
    // Carries out one action; errors stay inside.
    virtual void Ausfuehren(THauptAktion aktion) = 0;
};

// Handles one message number: the numbers the main window knows become their action (1037
// trims the shared status text first); every other number does nothing. Returns true when
// the number was handled. Runs synchronously on the caller's thread.
bool HauptfensterNachrichtVerteilen(Word nummer, THauptfensterAktionen& aktionen);

// One command of the ribbon, the menus and the keys.
struct TBefehl {
    QString name;    // action name ("ActionZuvAnalyse")
    QString caption; // caption with its line breaks ("\r\n")
    QString hinweis; // hint, empty when none
    QString taste;   // shortcut in QKeySequence notation ("F9"), empty when none
    THauptAktion aktion;
    bool gross = false; // shown as a large button
};
// Every command in table order.
const std::vector<TBefehl>& Befehle();
// The command of an action name; null when none.
const TBefehl* BefehlNachName(const QString& name);
// A caption on one line: line breaks become blanks, runs of blanks one, ends trimmed.
QString EinzeiligerText(const QString& text);

// One group of the ribbon: its tab, caption and the command names in order ("|Layout" is the
// skin list, "|Datenblatt auswählen" the data-sheet list).
struct TRibbonGruppe {
    QString tab;
    QString caption;
    QStringList befehle;
};
// The ribbon's groups in order (tabs "Analyse", "Stichprobe", "Sonstiges").
const std::vector<TRibbonGruppe>& RibbonGruppen();
// The quick-access bar, the status bar's toolbar "Arbeitsumgebung" and the application menu.
QStringList SchnellzugriffBefehle();
QStringList ArbeitsumgebungBefehle();
QStringList AnwendungsmenueBefehle();
