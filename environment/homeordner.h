#pragma once
// The program's home folder and the files and folders below it. Paths carry "/" separators;
// "with trailing separator" variants end with "/".

#include <QString>

// The home folder with a trailing "/"; empty when none is known yet.
QString HomeVerzeichnis();
// The home folder + name (+ "/" when asked); the home folder itself when it cannot be made.
QString HomeUnterordner(const QString& name, bool mitTrenner);
// "<home>/<logical program name without extension>.INI".
QString ProgrammIniDatei();
// The home subfolder "StichTemp/" (set at start-up).
extern QString StichTempOrdner;
