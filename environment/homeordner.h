#pragma once
// The program's home folder and the files and folders below it, the maker's and the system's
// folders, a few system queries and a careful file copy. Paths carry "/" separators; "with
// trailing separator" variants end with "/". The user's standard folders (data, documents,
// public, autostart) come from QStandardPaths, that is the XDG folders.

#include "basistypen.h"

#include <QString>

// The moment the folder unit started (local time); stamps the protocol file name.
extern TDateTime ProgrammStartZeit;
// The home subfolder "StichTemp/" (set at start-up, cleared at shutdown).
extern QString StichTempOrdner;

// Start-up: creates the environment (choosing a home folder on a first start), makes
// "StichTemp" and takes the start time. Shutdown clears `StichTempOrdner`.
void HomeordnerInitialisieren();
void HomeordnerFinalisieren();

// The home folder (no trailing "/"; empty when none is known); true when it exists.
bool HomeDirHolen(QString& path);
// The home folder with a trailing "/"; empty when none is known yet.
QString HomeVerzeichnis();
// The home folder + name (+ "/" when asked); the home folder itself when it cannot be made.
// An empty name gives HomeVerzeichnis().
QString HomeUnterordner(const QString& name, bool mitTrenner);
// The home folder + "/", first letting the user choose a new one (and copying the starting
// files) when it is missing.
QString HomeVerzeichnisSichern();
// "<home>/" + ("_<start time>_" when asked) + name + the executable name, its extension
// replaced by `extension` (with its dot); name and stamp cleaned for file names.
QString HomeDateiName(bool mitStempel, const QString& extension, const QString& name);
// "<home>/<logical program name without extension>.INI".
QString ProgrammIniDatei();
// Every character that is not a letter, digit, "(" or ")" (codes below 191) becomes "_".
QString DateinamenBereinigen(const QString& text);
// StichTempOrdner := HomeUnterordner("StichTemp", true).
void TempOrdnerAnlegen();
// Copies the starting files (*.INI, *.TXT, *.GRD, *.DAT, *.CPK) that the target lacks.
void VorlagenKopieren(const QString& vonOrdner, const QString& nachOrdner);
// The date and time in the user's regional format ("16.12.2026 06:00:56" in German).
QString RegionalDatumZeitText(TDateTime zeit);

// The product folder name: the logical executable name with extension ("durmex.exe").
QString ProduktOrdnerName();
// The logical executable name without extension ("durmex").
QString ProgrammNameOhneEndung();
// "<public documents>/KXV Orlenz/durmex.exe/"; with `anlegen` created (EHomeGeneric on failure).
QString HerstellerProgrammOrdner(bool anlegen);
// "<user data folder>/KXV Orlenz", created when missing (EHomeGeneric on failure).
QString AppDataHerstellerOrdner();
// The all-users data folder + "/KXV Orlenz/durmex"; the executable's folder when it does not
// exist (and cannot be made on request).
QString CommonAppDataOrdner(bool anlegen);
// A shell folder: 1 and 3 documents, 2 autostart, 4 public documents; empty when unknown.
QString SpezialOrdner(int art);
// The documents folder (or the home folder) + name, created on request.
QString DokumenteUnterordner(const QString& name, bool mitTrenner, bool anlegen);
// folder + "/" + name, without a doubled separator.
QString PfadVerbinden(const QString& ordner, const QString& name);
// The folder of path (with "/") when it exists outside the users' home folders; else the
// executable's folder.
QString ArbeitsordnerAusPfad(const QString& pfad);

// True for root or a member of the administrators' group ("sudo", "admin" or "wheel").
bool HatAdministratorrechte(bool anzeigen);
// Creation / last-write time of the first file matching the path (wildcards in the name);
// 0 when none matches or the time is unknown.
TDateTime DateiErstelltAm(const QString& pfad);
TDateTime DateiGeaendertAm(const QString& pfad);
// "<system name> <kernel version> - <processor name>".
QString SystemBeschreibung();
// Available physical memory, "%0.2f GB Free".
QString FreierSpeicherText();
// Copies a file; messages unless silent, an overwrite question unless overwrite or silent.
// False on any failure (nothing half-written stays behind).
bool DateiKopieren(const QString& quelle, const QString& ziel, bool ueberschreiben, bool still);

// Build texts of this program.
extern const char* const BuildDatum;
extern const char* const BuildZeit;
extern const char* const BuildNummer;
