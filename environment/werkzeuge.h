#pragma once
// General tools: the product's names, the program folder and its working folders, the
// remembered folder of file dialogs, file tools, version and print-header texts, waiting, the
// step width of progress reports and the developer switches.

#include "port.h"
#include "textbereinigung.h"

#include <QDateTime>
#include <QSaveFile>
#include <QString>

// "DUR-MEX", "DUR-MEX: KXV Orlenz" and the maker named in the print header.
extern const QString ProduktName;
extern const QString ProduktTitel;
extern const QString HerstellerText;

// The program folder (with trailing "/"): the option "ProgrammPfad", or the executable's folder
// when that folder does not exist. "/NQ/" until the options are read.
extern QString ProgrammOrdner;
// "<ProgrammOrdner>BILD/", "RESUL/" and "TEXT/".
extern QString BildOrdner;
extern QString ErgebnisOrdner;
extern QString TextOrdner;
// Page counter of the print header; the print routines set it to 1 when a job starts.
extern int DruckSeitenZaehler;
// Developer mode (extra error detail) and its companion; set from the diagnostic setting.
extern bool Entwicklungsumgebung;
extern bool EntwicklerFehlerAnzeigen;
// Test-user mode; set from the diagnostic setting.
extern bool Testbenutzermodus;
// Defaults of the analysis period ("Analysestart", "Analyseende"): 365 days before the start,
// and the start.
extern QDateTime AnalyseStartVorgabe;
extern QDateTime AnalyseEndeVorgabe;

// The program's date text (with build details when asked). Headless: the executable's date.
extern Port<QString(bool mitBuild)> ProgrammDatumQuelle;
// Shows the start-up wait window. Headless: nothing.
extern Port<void()> StartFensterZeigen;

// When `ProgrammOrdner` does not exist, the executable's folder.
void ProgrammOrdnerPruefen();
// `ProgrammOrdnerPruefen`, then the three working folders.
void ArbeitsOrdnerSetzen();
// With a path: remembers its folder and writes it to "Optionen"/"MerkInitialDir". Without: the
// remembered folder while it exists, else the INI value. Returns the remembered folder.
QString InitialDirMerken(const QString& pfad);
// The folder a file dialog starts in: the remembered one (`InitialDirMerken`) while it exists,
// else the result folder "RESULTS" below the user's documents when it exists, else the
// documents folder itself; never the program's own folder.
QString DialogStartOrdner();

// True when the file exists (a regular file in an existing folder).
bool DateiVorhanden(const QString& datei);
// True when the file does not exist or the user agrees to overwrite it.
bool UeberschreibenBestaetigen(const QString& datei);
// The same, naming the file in the question as `anzeige`.
bool UeberschreibenBestaetigen(const QString& datei, const QString& anzeige);
// Opens `datei` for writing through `ausgabe` (commit to keep it), creating a missing folder;
// with `frage` an existing file is only overwritten after a Yes. False on refusal or failure.
bool TextdateiAnlegen(bool frage, const QString& name, QSaveFile& ausgabe);
// Tests write access to `ordner` with a temporary file of its own (no existing file is
// touched). `fehler` is empty when writable, else the folder; the message is traced and,
// with `zeigen`, shown as an error.
void SchreibrechtePruefen(const QString& ordner, bool zeigen, QString& fehler);
// True when `SchreibrechtePruefen` reports a problem.
bool KeineSchreibrechte(const QString& ordner, bool zeigen);
// Folder of `pfad` + `praefix` + file name.
QString DateinamenPraefixEinfuegen(const QString& pfad, const QString& praefix);
// The file as a database table name (extension cut for .DBF, .DB and existing files; an Excel
// sheet name in square brackets).
QString TabellenNameAusDatei(const QString& datei);
// Holds "$" and no "[".
bool IstExcelBlattName(const QString& name);
// "Textdateien|*.TXT|Alle Dateien|*.*".
QString TextDateiFilter();

// The program's date text (for the executable) or the file's modification date-time; with
// `zeigen` as "<prefix> CR LF <date>" shown as information, else "<prefix><date>".
QString DateiVersionsText(bool mitBuild, bool zeigen, const QString& datei, const QString& praefix);
// `DateiVersionsText` of the executable with the prefix "Version: ".
QString ProgrammVersionsText(bool mitBuild, bool zeigen);
// Advances the page counter and builds the print-header line.
QString DruckKopfzeile(bool mitSeite);
// "Operator-Abteilung-Unternehmen" (non-empty parts) while "BetKenn" is on.
QString BenutzerAngabenText();

// Waits more than `ms` milliseconds; with `pumpen` processing one message per turn.
void Warten(qint64 ms, bool pumpen);
void WartenOhneNachrichten(qint64 ms);
// Items between two progress reports for `n` items.
int FortschrittSchrittweite(int n);

// 1 for integer field types, 2 for floating-point ones, 0 for the rest (QMetaType ids).
int FeldtypZahlArt(int metaTyp);
// Column width for `ziffern` digits: ziffern × (zero width − overhang) + overhang + 5, at least 20.
int DBGridSpaltenbreite(int ziffern, int nullBreite, int ueberhang);
// Sets `DiagnoseText` and clears its companion.
void DiagnoseTextSetzen(const QString& text);

// Developer mode from the diagnostic setting.
void EntwicklungsumgebungPruefen();
// Test-user mode: developer mode and the diagnostic setting.
void TestbenutzerPruefen();
// True unless test-user mode is on.
bool KeinTestbenutzer();

// Start step of the tools: wait window, trace steps, developer switches, period defaults.
void ZintoolStart();
