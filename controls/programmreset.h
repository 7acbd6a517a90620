#pragma once
// Program reset (the settings files of the home folder), deleting files and folders, and the
// start-up check of the home folders' write rights.

#include "port.h"

#include <QString>

// The write test of a folder: `fehler` empty when writable. Default: `SchreibrechtePruefen`.
extern Port<void(const QString& ordner, QString& fehler)> SchreibPruefung;

// Deletes the regular files of one folder that match the mask (no subfolders, no symbolic
// links); each deletion goes to the protocol; failures are skipped.
void DateienLoeschen(const QString& ordner, const QString& maske);
// Moves a folder with its contents to the trash; true on success.
bool VerzeichnisLoeschen(bool bestaetigen, const QString& ordner);
// Resets the settings files, asked (Yes/No) or on the switch "/IR" silently: the masks in the
// program's own home folder (elsewhere only the INI file), then the INI file, then the options
// are read again. Errors are swallowed.
void ProgrammReset(bool fragen);
// Checks the user and the all-users home folders for writing; the finding goes to the
// protocol (and with `zeigen` to a box); false when rights are missing.
bool VerzeichnisRechtePruefen(bool zeigen);
// The start-up of this unit: reset on "/IR", then the rights check, with its trace steps.
void Modul3Initialisieren();
