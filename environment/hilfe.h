#pragma once
// Help by context number and the language strings. The help is a folder of HTML pages beside
// the help file: for the help file "<folder>/<name>.CHM" the pages lie in "<folder>/<name>/":
//   "<context number>.htm"   the topic of a context number
//   "index.htm"              the default topic
//   "stichwoerter.htm"       the keyword index page
//   "suche.htm"              the full-text search page
//   "INDEX.TXT"              keyword lines "<keyword>=<page>" (first match, any case)
//   "TARKU.TXT"              popup texts, each headed by a line ".topic <number>"
// Pages open through the desktop (a port); popups show as tool tips at the stored position.

#include "basistypen.h"
#include "port.h"

#include <QString>

// The application's help file (set by the main window; `HilfeDateiWaehlen` falls back).
extern QString HilfeDatei;
// Position of the next popup text (help command 13).
extern int HilfePopupX;
extern int HilfePopupY;
// Error text of the last help call (empty when none).
extern QString HilfeFehlerText;

// Opens a help page (a local file, optionally with "#anchor" or "?query"); false when it could
// not be shown. Headless: false.
extern Port<bool(const QString& seite)> HilfeSeiteOeffnen;
// Shows a popup text at screen position x, y. Headless: nothing.
extern Port<void(const QString& text, int x, int y)> HilfePopupZeigen;
// The selected text of the focused memo (empty when the focus is elsewhere or nothing is
// selected); read without touching the clipboard. Headless: empty.
extern Port<QString()> HilfeMemoAuswahl;
// Hands a command to the platform's own help (help files other than ".CHM"). Headless: opens
// the help file.
extern Port<void(Integer befehl, qint64 daten)> PlattformHilfeBefehl;
// Shows a message of the help with its own title. Headless: `Meldung` kind 0.
extern Port<void(const QString& titel, const QString& text)> HilfeMeldung;

// The help command of the application: 3 contents (data < 1 default topic, else the index),
// 8 popup text number data, 13 popup position (x low 16 bits, y high 16 bits), 261 full-text
// search, any other a context topic (a selected memo word is looked up in the index first).
void HilfeBefehl(Integer befehl, qint64 daten);
// Searches a keyword in the index; an empty text opens the full-text search.
void HilfeIndexSuchen(const QString& text);
// Shows "Hilfe Fehler: " and the last error when there is one.
void HilfeFehlerPruefen();
// True when the help file's extension, in upper case, is ".CHM".
bool IstChmHilfe(const QString& datei);
bool IstChmHilfe();
// Keeps an existing help file; else "<product-variant code>.HLP" from the program's folders.
void HilfeDateiWaehlen();
// The folder of the help pages of a help file.
QString HilfeOrdner(const QString& datei);
// Popup text `nummer` of a popup text file's content; empty when absent.
QString PopupText(const QString& inhalt, int nummer);

// Registers the German wording of a string-table identifier.
void SprachStringRegistrieren(int id, const char* deutsch);
// The edition's text of an identifier, at most 2047 characters; empty when unknown.
void SprachStringLaden(int id, QString& text);
// No separate language library is ever loaded.
bool SprachBibliothekGeladen();
// Clears the help state and popup position (program end, tests).
void HilfeZuruecksetzen();
