#pragma once
// The choice and check of a project folder: the folder dialog until a folder is accepted, and
// the check before a project's files are written into a folder.

#include "basistypen.h"

#include <QString>

// True when the folder holds no entry (hidden ones count), also when it cannot be listed.
bool VerzeichnisLeer(const QString& ordner);
// Checks a folder for a project. A leftover "dummy.dat" inside it is deleted first. An empty
// folder is accepted when a test file can be written there (a failure is shown). A non-empty
// folder is accepted after a Yes: with modus 1 to using it as it is (nothing is deleted), with
// any other modus to using it with the project's own files replaced (nothing else is touched).
bool ProjektordnerPruefen(const QString& ordner, Integer modus);
// Shows the folder dialog "Projektordner wählen" from `start` until the user cancels or
// `ProjektordnerPruefen` (modus 1) accepts the folder; the accepted folder, empty on cancel.
QString ProjektordnerWaehlen(const QString& start);
