#pragma once
// The program protocol: a plain text file in the home folder, named after the start time, that
// records the system information, every start-up step with its duration, the total start time
// and the end of the program. Writing it never throws; a line that cannot be written is dropped.

#include "port.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <stdexcept>

// The step or component being processed; carried into error reports.
extern QString DiagnoseText;
// Companion text of `DiagnoseText`, cleared together with it.
extern QString DiagnoseZusatzText;
// Tick (ms) when the system information was written: start of the total start time.
extern qint64 StartTick;
// Tick of the previous trace step; zero or below means the step timing has not started.
extern qint64 LetzterSchrittTick;
// Longest step so far in ms, and "Maximale Zeit bei " + its protocol line.
extern qint64 MaxSchrittDauer;
extern QString MaxSchrittText;
// Set when the start-up wait window closes; a program that ends without it shows its protocol.
extern bool StartAbgeschlossen;
// Developer, test and diagnostic mode: on when the environment variable DURMEX_DIAGNOSE is "1".
extern bool Entwicklerbetrieb;
// Set once the protocol has reported a home folder it had to create again.
extern bool HomeNeuAngelegtGemeldet;

// Raised by a long operation that the user aborted.
class EProgressAbort : public std::runtime_error {
public:
    explicit EProgressAbort(const QString& text) : std::runtime_error(text.toStdString()) {}
};

// Opens a file in the desktop's viewer. Headless: nothing.
extern Port<void(const QString&)> DateiAnzeigen;
// Names of the installed database drivers for the protocol. Headless: none.
extern Port<QStringList()> DatenbanktreiberListe;
// Lines of the regional settings for the protocol. Headless: none.
extern Port<QStringList()> LaenderEinstellungenListe;

// The start time that names the protocol file; taken at the first use unless set before.
QDateTime ProtokollStartZeit();
void ProtokollStartZeitSetzen(const QDateTime& zeit);
// "<home>/_dd_mm_yyyy_hh_nn_ss_<program>.FPK".
QString ProgrammprotokollDatei();

// Appends text; with `datiert` a line with the current date-time comes first. A missing
// protocol is created (a missing home folder too, said once in the protocol and the log); a
// line an existing protocol does not take is dropped, the protocol left as it is.
void ProgrammprotokollSchreiben(const QString& text, bool datiert);
// A dated line.
void ProgrammprotokollZeile(const QString& text);
// `erste` (when not empty) and `zweite` as plain lines.
void ProtokollZeilen(const QString& erste, const QString& zweite);
// The heading (when not empty) and every line as plain lines.
void ProtokollListe(const QString& ueberschrift, const QStringList& zeilen);
// Creates an empty protocol when none exists.
void ProgrammprotokollPruefen();
// Creates an empty protocol where none exists; an existing one is never emptied.
void ProgrammprotokollAnlegen();
// Opens the protocol in the desktop's text viewer.
void ProgrammprotokollAnzeigen();
// One start-up trace step: "*** text (d msek)" with the time since the previous step.
void ProgrammprotokollSchritt(const QString& text);
// "Gesamtzeit für Programmstart: " and the slowest step, as dated lines.
void StartzeitProtokollieren();
// The system-information block at the start; starts the step timing.
void SystemInfoProtokollieren();
// "Programm beendet" and, when the start never completed, shows the protocol.
void ProgrammEndeProtokollieren();
// Appends `zeile` to `text` (CR LF between) unless it is empty or already contained.
void ZeileErgaenzen(const QString& zeile, QString& text);
// The dated line "<program>  <build>".
void ProgrammVersionSchreiben();
// The regional-settings lines as plain lines.
void LaenderEinstellungenSchreiben();
// Sets `DiagnoseText` to "Testfehler erzeugen", traces it and throws (crash-report test).
[[noreturn]] void TestfehlerErzeugen();

// Host name ("Namenlos" when unknown), user name ("NoName"), and "<host>_<user>_".
QString ComputerName();
QString BenutzerName();
QString RechnerBenutzerPraefix();
// Sets `Entwicklerbetrieb` from the diagnostic setting.
void EntwicklerPruefen();
// True when the environment variable DURMEX_DIAGNOSE is "1" (developer and test modes).
bool DiagnoseEinstellung();
// Name and version of the operating system + " " + short language name; with the flag also
// CR LF "Systemverzeichnis: " and the system folder.
QString BetriebssystemText(bool mitSystemverzeichnis);
// Abbreviated language name of the user's locale ("DEU", "ENU", ...).
QString SpracheKurz();
// True when the user's locale is German (Germany).
bool DeutschesGebietsschema();
// The text with $VAR and ${VAR} environment variables expanded.
QString UmgebungsvariablenErsetzen(const QString& text);
