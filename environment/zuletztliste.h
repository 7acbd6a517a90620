#pragma once
// Recent-file lists: the sample files and project files the user worked with, each entry with
// an optional description, in "<home>/Stichproben.ini". Keys 1..50 per list; a missing key or
// the value "kill me" is a free slot.

#include <QString>

// The file that the next `ListenEintragMerken`/`ListenEintragSchreiben` enters.
extern QString ListenDatei;

// "<home>/Stichproben.ini".
QString StichprobenIniDatei();
// Deletes the list file when it exists.
void StichprobenIniLoeschen();
// "DUR-MEX/Stichproben" and "DUR-MEX/TLX_PROJEKTE".
QString StichprobenSektion();
QString ProjekteSektion();
// The section + "/Beschreibung".
QString BeschreibungsSektion(const QString& sektion);
// Entry n of the section (or of its description section); empty for a free slot.
QString ListenEintragLesen(int n, const QString& sektion, bool beschreibung);
// `ListenEintragSchreiben` with an empty description.
void ListenEintragMerken(const QString& sektion);
// Enters `ListenDatei`: a listed file (any letter case) only gets the description; else the
// first free slot; with all 50 taken the oldest entry drops and the file becomes entry 50.
// False when the list could not be saved (shown and logged).
bool ListenEintragSchreiben(const QString& sektion, const QString& beschreibung);
