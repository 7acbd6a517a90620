#pragma once
// Connection texts for database files (Access, Excel, Paradox, dBase, HTML, text): the file's
// kind by its extension, the text for the Access file provider with the user's login, the
// overwrite question before a file is written, and the stored SQL Server test connection.

#include "port.h"

#include <QString>

// The provider level of the file texts (1 Jet 4.0, 2 ACE 12.0 .. 6 ACE 16.0); 2 at start.
extern int OLEProviderStufe;
// The provider of the current level ("Microsoft.ACE.OLEDB.12.0"), and "Provider=" + it.
QString OLEProviderName();
QString ProviderString();

// The login dialog "Datenbank Login": false when cancelled, else user name and password.
// Headless: cancelled.
extern Port<bool(QString& benutzer, QString& passwort)> DatenbankLoginDialog;

// The extension with its dot, upper case ("" without one).
QString DateiEndungGross(const QString& datei);
// ".XLSM" 99, ".XLSX" 8, ".ACCDB" 6, ".TXT"/".CSV" 5, ".HTM" 4, ".XLS" 3, ".DBF" 2,
// ".DB"/".MB" 1, any other 0.
int DateiDatenbankArt(const QString& datei);
// A value of a connection text: in double quotes (inner quotes doubled) when it holds ";" or a
// double quote, so it stays one value.
QString VerbindungsTextWertSchreiben(const QString& wert);
// The connection text of a file; with `mitLogin` the login is asked (`loginFragen`) unless a
// password is given. False (empty text) when the login was cancelled.
bool DateiVerbindungsStringBauen(const QString& datei, bool mitLogin, QString& text,
                                 bool loginFragen, const QString& passwort);
// The same with the login asked when `mitLogin`; empty when cancelled.
QString DateiVerbindungsString(const QString& datei, bool mitLogin);
// True when the file does not exist, else the question "Datei existiert ! " CR LF <name>
// " Überschreiben ?" with the name shown without its folder.
bool DateiUeberschreibenAbfrage(const QString& datei);
// The stored connection text of the SQL Server test database ("ADOTestVerbindung" of
// "Optionen"); empty when none. It may hold a password: never logged.
QString SQLServerTestverbindung();
