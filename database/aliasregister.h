#pragma once
// The program's named connections (aliases). The user names a connection once; its text lives in
// the maker-wide store ("Anzahl_ADO_Verbindungen", and per entry i "ADO_Verbindungsname" + i,
// "ADO_Verbindung" + i, "ADO_UDL" + i), shared with the maker's other programs, and every part of
// the program reaches the one shared connection of an alias through `ADOAliasVerbindung`.
// Connections are listed and found by the normalised alias only: two aliases that normalise to
// one name never share a connection (the later one is refused). Passwords never reach the store,
// a data-link file or a message: they stay in the connection's memory for the program run.
// Here too: opening with the login and the question to edit the alias, and the provider level.

#include "basistypen.h"
#include "port.h"
#include "verbindung.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <memory>

// The alias editor: shows the connection text of the alias for editing; true with the new text
// on OK. Headless: cancelled.
extern Port<bool(const QString& alias, QString& text)> AliasEditorDialog;

// One entry of the store: its number (1..N), the alias as typed, the connection text and the
// data-link file name.
struct TAliasEintrag {
    Integer Nummer = 0;
    QString Name;
    QString Verbindung;
    QString Udl;
};
// The entries the store holds: numbers 1 up to "Anzahl_ADO_Verbindungen" and up to the first
// number without a name value (a count that is no number, negative or huge reads the entries
// present). Free entries (empty name) are included.
QList<TAliasEintrag> AliasEintraege();

// The name of an alias as the name of its connection: the column-name cleaning, upper case.
QString AliasNameNormieren(const QString& alias);
// Adds a connection to the program's list under its `Name` (a connection of the same name is
// replaced), without touching the store; returns it.
TVerbindung* VerbindungAnmelden(std::unique_ptr<TVerbindung> verbindung);
// Start-up: registers every store entry with a non-empty name, in store order.
void AliasListeLaden();
// The shared connection of an alias: none for an empty alias, the placeholder text or an empty
// list. A listed connection that is closed takes the store's text for the alias passed exactly
// as stored; an alias the list lacks is registered from the store entry of its normalised name.
// An alias that normalises to a name another alias holds gives none.
TVerbindung* ADOAliasVerbindung(const QString& alias);
// The number (1..N) of the first store entry whose name normalises as the alias does; 0 none.
Integer AliasSuchen(const QString& alias);
// True when the store holds the alias (`AliasSuchen` above 0).
bool AliasVorhanden(const QString& alias);
// The connection text of the first store entry named exactly (case-sensitive) as the alias.
QString AliasVerbindungsString(const QString& alias);
// Every non-empty alias name of the store, in store order.
QStringList AliasNamenListe();
// True when a connection is listed under the normalised name `schluessel`.
bool AliasRegistriert(const QString& schluessel);
// Lists a connection for the alias with the text (its password kept in memory only) and, when
// the store lacks the alias, writes a new entry (or the text of the entry it has). False when
// the alias normalises to an empty name or to one that another alias holds (both named in a
// message), or when the alias is listed already.
bool AliasRegistrieren(const QString& name, const QString& text);
// The alias editor on the alias's connection: on OK the new text (without password) goes to
// the store and to the data-link file; false when the alias does not exist or on Cancel.
bool AliasBearbeiten(const QString& alias);
// Closes and removes every listed connection (exit, and tests).
void AliasListeFreigeben();

// "<maker folder>/<alias>.udl" (separators in the alias become "_").
QString UdlDateiName(const QString& alias);
// The data-link file: FF FE, then in UTF-16LE "[oledb]" CR LF, the comment line CR LF and the
// trimmed text without password value and without a line end. False when it was not written.
bool UdlDateiSchreiben(const QString& datei, const QString& text);

// A connection for a text: the text without password, its password in memory.
std::unique_ptr<TVerbindung> VerbindungAusText(const QString& text, const QString& name);
// Triples the connection's connection timeout and command timeout.
void VerbindungVorbereiten(TVerbindung* verbindung);
// Opens a closed connection; on failure once more after the login, a second failure shown as
// an error. True when connected.
bool VerbindungOeffnenMitAnmeldung(TVerbindung* verbindung);
// Opens with retry: without login first; with `fragen` then after the login, and on a second
// failure the question to edit the alias (Yes edits and tries again). The reason of a failure
// is the diagnostic text and a protocol line.
bool ADOVerbindungOeffnen(TVerbindung* verbindung, const QString& alias, bool fragen);
// `ADOVerbindungOeffnen` on the alias's shared connection, or on a temporary connection when
// the text is no alias of the store.
bool AliasVerbindungTesten(const QString& aliasOderText, bool fragen);
// Closes the connection and sets its cursor location: server for the cursor options 2 and 3,
// client otherwise and always for Firebird.
void VerbindungCursorOrt(TVerbindung* verbindung, Integer cursorOption);

// True when the provider level reaches file databases here: the Qt drivers QSQLITE and QODBC
// are among `treiber`.
bool OLEProviderInstalliert(int stufe, const QStringList& treiber);
// The provider level: with "ADOProviderSuchen" the first present of 6 down to 1 (-1 when none,
// with the message when asked for), else 2, or 1 when 2 is missing. On the installed drivers.
int OLEProviderPruefen(bool meldung);
int OLEProviderPruefenMit(bool meldung, bool suchen, const QStringList& treiber);

// What escapes a database routine: logged, and shown as an error message (skipped in quiet
// mode).
void DatenbankFehlerZeigen(const QString& text);
