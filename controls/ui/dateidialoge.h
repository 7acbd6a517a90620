#pragma once
// The shared file dialogs and the number prompts: open and save dialogs over the main window
// starting in the folder used last, the file-reference dialog that remembers the last file per
// extension, and prompts that repeat until a number within the limits or the user gives up.

#include "basistypen.h"

#include <QString>

// Open dialog: start folder as given, else the remembered one; the default extension is the
// filter's last three characters. True (name in `datei`, folder remembered) when confirmed.
bool DateiOeffnenDialog(const QString& titel, const QString& filter, QString& datei,
                        const QString& startordner);
// Open (`oeffnen`) or save dialog with the program's data-file filter (an extra filter in
// front), default extension "TXT", starting in the remembered folder.
bool DateiSpeichernDialog(bool oeffnen, const QString& zusatzFilter, const QString& titel,
                          QString& datei, const QString& ordner);
// The file-reference dialog: starts at the preset file or the file remembered under
// "Dateiverweis<extension>"; remembers the chosen name and gives it when the file exists,
// else empty (also on cancel).
QString DateiverweisDialogAusfuehren(const QString& titel, const QString& filter,
                                     const QString& endung, const QString& vorgabe,
                                     bool standardFilter);
// A temporary open or save dialog with caption, filter, default extension and start folder (the
// remembered folder when empty; a file in it is preselected); the chosen name or empty. A save
// dialog asks before overwriting unless `ohneUeberschreibfrage`.
QString DateiDialogMitModus(bool oeffnen, const QString& titel, const QString& filter,
                            const QString& endung, const QString& startordner,
                            bool ohneUeberschreibfrage = false);
// A folder dialog; the chosen path or empty.
QString OrdnerDialogAusfuehren(const QString& titel, const QString& startordner);

// Number prompts (a limit of 0 means none); false when the user gives up, `wert` unchanged.
bool ZahlEingabeDialog(const QString& titel, const QString& prompt, Extended& wert,
                       int praezision, int stellen, Extended unten, Extended oben);
bool ZahlEingabeDialogDouble(const QString& titel, const QString& prompt, double& wert,
                             int praezision, int stellen, double unten, double oben);
bool GanzzahlEingabeDialog(const QString& titel, const QString& prompt, Integer& wert,
                           Integer unten, Integer oben);
bool GanzzahlEingabeDialogTabelle(const QString& titel, const QString& prompt, Integer& wert,
                                  Integer unten, Integer oben);
// Does nothing (called when the about box closes).
void LeereInfoProzedur(int);
