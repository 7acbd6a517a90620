#pragma once
// Numbered messages to the main window and the open forms, and the message pumps of long
// calculations. Calculations put what the windows are to show into the shared variables
// below and send a number; the windows read the variables while they handle it. The sending
// ports have headless defaults that do nothing; the main window installs the real ones.

#include "basistypen.h"
#include "port.h"

#include <QString>
#include <QStringList>

// Message numbers (WM_USER + n) sent by the environment and the calculations.
namespace Nachricht {
inline constexpr Word StatusGeaendert = 1029;
inline constexpr Word KindFensterWerte = 1030;
inline constexpr Word IniDateiGeaendert = 1033;
inline constexpr Word StichprobenZahlen = 1034;
inline constexpr Word DatenfelderLeer = 1035;
inline constexpr Word KindFensterZustand = 1036;
inline constexpr Word StatusText = 1037;
inline constexpr Word FensterTitel = 1040;
inline constexpr Word Fortschritt = 1047;
inline constexpr Word StichprobeGeaendert = 1048;
inline constexpr Word StichprobenListe = 1051;
inline constexpr Word QuantileNeu = 1053;
inline constexpr Word DatenmatrixLeer = 1069;
inline constexpr Word StichprobeGelesen = 1093;
inline constexpr Word MeldungOeffnet = 1246;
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
extern QString NachrichtZellWert;      // selected index cell of a result table (1199)
extern Byte KindFensterAktion;         // close action a child window reported (1036)
extern Integer KindFensterWert1;       // values a child window reported (1030)
extern Integer KindFensterWert2;
extern QStringList HinweisListe; // error texts for the hint window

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
