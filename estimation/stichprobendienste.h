#pragma once
// Upward services of the sample code: file and folder dialogs, messages, main-window
// notifications, the recent-samples list and the empirical distribution. Each is a port with a
// headless default; the UI (or the subsystem that owns the service) installs the real one.

#include "basistypen.h"
#include "port.h"

#include <QString>

// Open (true) or save file dialog: caption, filter, default extension, start folder, option;
// gives the chosen file name, empty on cancel. Headless: empty.
extern Port<QString(bool oeffnen, const QString& titel, const QString& filter,
                    const QString& endung, const QString& startordner, Integer option)>
    DateiverweisDialog;
// Option of `DateiverweisDialog`: the save dialog asks no overwrite question (the caller asks
// for the name it really writes).
inline constexpr Integer DateiDialogOhneUeberschreibfrage = 1;

// Folder dialog: caption and start folder; gives the chosen path, empty on cancel.
// Headless: empty.
extern Port<QString(const QString& titel, const QString& startordner)> OrdnerDialog;

// Every message of the sample code: text, kind (0 information, 1 error, 6 warning) and whether
// it is shown even in quiet mode. Headless: the program's message box (`Meldung`,
// `MeldungImmer`).
extern Port<Word(const QString& text, Byte art, bool immer)> StichprobenMeldung;

// A numbered main-window message (1034, 1035, 1048, 1051, 1069, 1093); `alleFenster` false
// sends it to the main form only. Default: the environment's window messages
// (`AlleFensterNachricht`, `HauptformNachricht`).
extern Port<void(Integer nummer, bool alleFenster)> HauptfensterNachricht;

// Enters a source name into the recent-samples list. Default: the recent list of the home
// folder (`ListenEintragMerken` on `StichprobenSektion`).
extern Port<void(const QString& name)> StichprobeZuletztVerwendet;

// Resets every port above to its headless default.
void StichprobenDiensteZuruecksetzen();
