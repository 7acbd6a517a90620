#pragma once
// Text, name and key-input cleaning. The same text must always yield the same name: table,
// field and file names that the program created earlier are looked up again by these rules.
// Routines that depend on the decimal separator take it as a parameter; the statistics layer
// adds forms that pass the separator of the program's format copy.

#include "basistypen.h"

#include <QChar>
#include <QString>

class QObject;

// Removes leading and trailing blanks, tabs and NUL characters; returns the result too.
QString TextTrimmen(QString& text);
// Outside input quoted in a message: at most `laenge` characters, a longer text cut and
// ended with " …" (line breaks become blanks), so a damaged line never floods a message.
QString ZitatKuerzen(const QString& text, int laenge = 80);
// Trims, then deletes every occurrence of `zeichen`.
void ZeichenEntfernen(QChar zeichen, QString& text);
// How often `zeichen` occurs in `text`.
int ZeichenAnzahl(const QString& text, QChar zeichen);
// The text without the digits 0-9 and without "_".
QString ZiffernEntfernen(const QString& text);
// Every "|" becomes a lone carriage return.
QString SenkrechtstrichZuZeilenumbruch(const QString& text);
// Every "~" becomes CR LF.
void TildeZuZeilenumbruch(QString& text);
// `anzahl` tab characters (0..255).
QString TabulatorKette(int anzahl);
// n + 3 copies of `zeichen`.
QString ZeichenWiederholen(int n, QChar zeichen);
// n + 3 macrons (code 175): the rule line of text reports.
QString UeberstrichLinie(int n);
// Twelve "¤": the placeholder value of empty database cells.
QString PlatzhalterText();
// The decimal number left-padded with "0" to `breite` (zeros go after a minus sign).
QString NullenAuffuellen(Int64 zahl, int breite);
// Every caption and status text passes through here; returns it unchanged.
QString AnzeigeText(const QString& text);

// Surrogates without their partner become U+FFFD; the rest stays as it is.
QString SurrogatePaaren(const QString& text);
// The text as XML 1.0 allows it (every XML file the program writes passes its texts through
// here): surrogates without their partner become U+FFFD; control characters other than tab,
// line feed and carriage return, and U+FFFE and U+FFFF are dropped.
QString XmlZeichenBereinigen(const QString& text);

// True for a non-empty text of digits with at most one leading sign.
bool IstGanzzahlText(const QString& text);
// True when |wert| > 1e10 or the value is not a number.
bool ZahlZuGross(Extended wert);

// Replaces the FIRST occurrence of each of Ä ä Ö ö Ü ü ß by Ae ae Oe oe Ue ue ss (only the
// first: names created earlier depend on it).
void UmlauteErsetzen(QString& text);
// The common name cleaner. Mode 0 keeps digits, ASCII letters and codes above 255; mode 1 also
// keeps "(", ")" and codes from 191 up. Cleans `text` in place and returns it.
QString BezeichnerBereinigen(bool umlaute, bool praefix, bool kurz, int modus, QString& text);
// Database field and table names.
QString FeldnameBereinigen(const QString& text);
// Grid column names.
QString SpaltennameBereinigen(const QString& text);
// Identifiers of the database copy.
QString BezeichnerBereinigenStandard(const QString& text);
// Short identifiers of at most 25 characters.
QString KurzBezeichnerBereinigen(const QString& text);
// File names that keep parentheses and accented letters.
QString DateinamenTextBereinigen(const QString& text);
// Trimmed; with `kurz` umlauts replaced and cleaned to a short identifier, else a general text.
QString TextBereinigen(const QString& text, bool kurz);
// `TextBereinigen` with the short flag (at most 25 characters).
QString DateinameBereinigen(const QString& text);
// Keeps codes 32-57, ";", ASCII letters and ÄÖÜßäöü in `behalten`; returns the dropped
// characters as "<c>= #<code>" entries joined by "|".
QString UnzulaessigeZeichenEntfernen(const QString& text, QString& behalten);
// Trimmed text with the characters kept by `UnzulaessigeZeichenEntfernen`.
QString NamensTextBereinigen(const QString& text);
// Keeps "+" to "9", "E", "e", the decimal separator, ":" and "#"; cuts from the first "//";
// removes blanks, NUL and tabs.
void ZahlTextBereinigen(QString& text, QChar dezimaltrenner);
// Converts a DOS (code page 437) text that was read as Windows text back to its characters.
void OemZeichenWandeln(const QString& text, QString& ergebnis);

// Key filters: the key is passed in and out, a null character meaning "no key".
// Date fields: control codes 1-27, 33-40, "+", "-", "/" and digits.
void DatumTasteFiltern(QChar& taste);
// Number fields: control codes 1-27, 33-40, "+" to "9", "E", "e" and the decimal separator;
// "," and "." become the decimal separator.
void GleitkommaTasteFiltern(QChar& taste, QChar dezimaltrenner);
// Same effect as `GleitkommaTasteFiltern`.
void GleitkommaZeichenFiltern(QChar& taste, QChar dezimaltrenner);
// `GleitkommaTasteFiltern`, and a second decimal separator in `feldText` is refused.
void ZahlTasteFiltern(QChar& taste, const QString& feldText, QChar dezimaltrenner);
// For a plain line edit `ZahlTasteFiltern` with its text, otherwise `GleitkommaTasteFiltern`.
void ZahlTasteFuerControl(const QObject* sender, QChar& taste, QChar dezimaltrenner);
