#pragma once
// Numbered messages to the main window and the open forms, and the message pumps of long
// calculations. Calculations put what the windows are to show into the shared variables
// below and send a number; the windows read the variables while they handle it. The sending
// ports have headless defaults that do nothing; the main window installs the real ones.

#include "basistypen.h"
#include "port.h"

#include <QString>
#include <QStringList>

// Message numbers (WM_USER + n): the one list used by the senders and by the main window's
// dispatcher (`HauptfensterNachrichtVerteilen`). A new message gets its name here first.
namespace Nachricht {
enum Nummer : Word {
    StatusGeaendert = 1029,           // status text emptied or set with a diagnostic text
    KindFensterWerte = 1030,          // a child window reported two values
    IniDateiGeaendert = 1033,         // the program settings file was written
    StichprobenZahlen = 1034,         // sample counts changed
    DatenfelderLeer = 1035,           // the data fields were emptied
    KindFensterZustand = 1036,        // a child window reported its close action
    StatusText = 1037,                // status-bar text in `StatusZeilenText`
    FensterTitel = 1040,              // window title in `FensterTitel`
    StichprobeAusListe = 1041,        // a sample chosen in the sample tree
    BaumKlick = 1044,                 // a node of a structure tree was clicked (no handler)
    SchieberGeaendert = 1045,         // a parameter slider changed (the spare-parts tab)
    SchieberEingabe = 1046,           // Enter in a parameter slider: plan again
    Fortschritt = 1047,               // progress report
    StichprobeGeaendert = 1048,       // the active sample changed
    OptionenGeaendert = 1049,         // the analysis options were set
    StichprobenAlleEntfernt = 1050,   // every sample was removed from the sample list
    StichprobenListe = 1051,          // the sample list changed
    QuantileNeu = 1053,               // the quantile settings changed
    AnalysenLoeschen = 1054,          // the sample list's "Analyse(n) löschen" (no handler)
    DBGridSpaltenbreiten = 1055,      // the column widths of the database grids changed (no handler)
    KennwertAuswahlGeladen = 1058,    // a choice of characteristic values was loaded
    TabelleGeleert = 1059,            // a result table was emptied
    TabelleAngelegt = 1061,           // a result-table frame was placed on its owner
    StichprobenListeGeloescht = 1062, // the remembered sample list was cleared
    ExplorerStichprobe = 1066,        // the file explorer read a sample (no handler)
    VollbildAn = 1063,                // full screen on
    VollbildAus = 1064,               // full screen off
    TabelleGelesen = 1067,            // a result table was read from its file
    TabelleGespeichert = 1068,        // a result table was written to its file
    DatenmatrixLeer = 1069,           // the data matrix is empty (status bar)
    AnalyseInReport = 1070,           // the sample list's analysis to the report (no handler)
    DateiUebergeben = 1075,           // a file handed over in `NachrichtDateiName`
    ExplorerDoppelklick = 1076,       // a file of the file explorer was double-clicked (no handler)
    ExplorerOrdner = 1085,            // a folder chosen in the file explorer, in `ExplorerVerzeichnis`
    VerteilungGewaehlt = 1089,        // a distribution was clicked on the parameter frame
    StichprobeGelesen = 1093,         // a sample was read
    ExponentialGrafik = 1094,         // the ppm calculator's exponential chart
    DatenblattListe = 1095,           // a data sheet was added or deleted
    DateiMerken = 1096,               // remember the file of the second shared file name
    DatenblattGewechselt = 1097,      // the active data sheet changed
    MethodeGeaendert = 1098,          // the project panel's analysis method changed
    AnalyseStarten = 1099,            // the project panel's start button
    KachelAnalyse = 1125,             // home tiles 1125..1136, as the ribbon commands
    KachelVorgaben = 1126,
    KachelNeuesDatenblatt = 1127,
    KachelUpdate = 1128,
    KachelProtokollSenden = 1129,
    KachelInternet = 1130,
    KachelVerteilungsGrafik = 1131,
    KachelPpm = 1132,
    KachelDichtefunktionen = 1133,
    KachelDichteKennwerte = 1134,
    KachelStandardvorgaben = 1135,
    KachelKalender = 1136,
    KachelLayoutZurueckgesetzt = 1141, // the tile portal's layout file was deleted (no handler)
    GrafikMaximiert = 1149,      // a chart was copied into the full-screen window (no handler)
    OlapDatei = 1151,            // an OLAP cube file handed over in `NachrichtDateiName` (no handler)
    ProgrammReset = 1152,        // "Programm Reset"
    KachelFehlerbaum = 1183,     // tiles of parts not in this build (no handler)
    KachelKwb = 1184,
    KachelLebenszykluskosten = 1186,
    KachelTestversion = 1187,
    KachelOlap = 1189,
    KachelHilfe = 1195,          // the help tile (no handler)
    StichprobeBearbeitet = 1196, // the sample limits were edited
    IndexZelleGewaehlt = 1199,   // a result table's index cell in `NachrichtZellWert`
    GrafikGefiltert = 1220,      // a chart frame filtered or anonymised its chart (no handler)
    GrafikAnDashboard = 1237,    // a chart frame handed over in `DashboardUebergabe` (no handler)
    MeldungOeffnet = 1246,       // a message box opens
    Diagrammfenster = 1251,      // the data-input handlers ask for the chart window
};
} // namespace Nachricht

// Shared variables that travel with the messages.
extern QString StatusZeilenText;       // status-bar text (1037)
extern Integer FortschrittProzent;     // percentage of the running progress (1047)
extern Integer FortschrittGesamt;      // total steps of the running progress
extern Integer FortschrittErledigt;    // steps done so far
extern QString FortschrittZaehlerText; // "<done> von <total>" or empty (1047)
extern bool FortschrittLaeuft;         // a progress run is open
extern QString FensterTitel;           // title reported with 1040
extern bool FensterTitelNeu;           // set by every title report
extern QString NachrichtDateiName;     // file handed over with 1075, 1112, 1151
extern QString NachrichtDateiName2;    // last file the file explorer handed over
extern QString ExplorerVerzeichnis;    // current folder of the file explorer (1085)
extern QString NachrichtZellWert;      // selected index cell of a result table (1199)
extern Byte KindFensterAktion;         // close action a child window reported (1036)
extern Integer KindFensterWert1;       // values a child window reported (1030)
extern Integer KindFensterWert2;
extern QStringList HinweisListe; // error texts for the hint window
// What the ppm calculator leaves for the exponential graphic (1094): the parameter text and,
// when given, the upper drawing limit.
extern QString PpmParameterText;
extern QString PpmGrenzeText;

// Sends a number to the main window; does nothing while there is none. Headless: nothing.
extern Port<void(Word)> HauptformNachrichtPort;
// Sends a number to the active form and its frames. Headless: nothing.
extern Port<void(Word)> AktivesFormularPort;
// Sends a number to the active form, the main window and every child window, each once.
extern Port<void(Word)> AlleFensterPort;
// True while a main window exists. Headless: false.
extern Port<bool()> HauptfensterVorhanden;
// Caption of the main window's active child window; empty when none. Headless: empty.
extern Port<QString()> AktivesKindFensterTitel;
// Processes pending window messages; with `alle` all of them, else at most one. Returns true
// when one carried `taste` in its key parameter (0: no key looked for). Headless: false.
extern Port<bool(bool alle, int taste)> NachrichtenPumpe;
// Sets the screen cursor: 0 default, 1 hourglass, 2 database wait. Headless: nothing.
extern Port<void(Byte)> CursorPort;

// Processes every pending message; true when one carried `taste` (27 = Esc).
bool NachrichtenVerarbeitenTaste(int taste);
// Processes at most one pending message; always true.
bool NachrichtVerarbeiten();

// The cursor kind last set through `CursorSetzen`.
extern Byte AktuellerCursor;
// 0 default, 1 hourglass, 2 database wait; other kinds change nothing.
void CursorSetzen(Byte art);
// Hourglass, but only while the default cursor is shown.
void SanduhrAn();
// Default cursor.
void SanduhrAus();

void HauptformNachricht(Word nummer);
void HauptformSenden(Word nummer);
void AktivesFormularNachricht(Word nummer);
void AlleFensterNachricht(Word nummer);
void HauptformBefehl1033();
void HauptformBefehl1034();
void HauptformBefehl1035();
// Stores the two values and sends 1030.
void HauptformWerteMelden(Integer wert1, Integer wert2);
// Stores the close action, sends 1036 and sets the action to 2 (free on close).
void HauptformZustandMelden(Byte& aktion);

// Status-bar text: sends 1037 when it changed (and 1029 when it became empty).
void StatusTextSetzen(const QString& text);
void StatusAnzeigen(const QString& text);
void StatusMeldung(const QString& text);
// Stores the text as status and diagnostic text, then sends 1029.
void StatusTextNeu(const QString& text);

// Progress report of `erledigt` of `gesamt` steps (message 1047); with the counter flag the
// counter text "<erledigt> von <gesamt>" is sent only while erledigt <= gesamt.
void FortschrittAnzeigeMelden(Integer gesamt, Integer erledigt, const QString& titel, bool zaehler);
// Reports a window title (1040); an empty title takes the active child window's caption.
void FensterTitelMelden(const QString& titel);
// True when the first command-line argument is "/IF" or "/T" (any case).
bool AblaufverfolgungSchalter();
// The same test on a given argument list (without the program name).
bool AblaufverfolgungSchalter(const QStringList& argumente);

// Clears the shared texts and numbers (program end, tests).
void NachrichtenZuruecksetzen();
