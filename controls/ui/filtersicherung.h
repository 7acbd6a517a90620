#pragma once
// Settings files of forms and frames: `FilterSicherung` writes or reads one file for a form or
// frame (header "FORMULARKOPF", then one section per control), `ControlZustandSichern` keeps
// one control's state. Qt classes take the rows by role: check box, checkable action, date and
// time edit, non-editable and editable combo box, spin boxes, check tree, check list, list,
// table, memo, radio group box and line edit; widgets of our own add their row with
// `ControlZustandRegelRegistrieren`.

#include "basistypen.h"

#include <QString>
#include <functional>

class QObject;
class QWidget;
class TIniDatei;

// Saves (`laden` false) or loads one component into or from `sektion`.
using TZustandRegel = std::function<void(QObject* komponente, const QString& sektion, bool laden,
                                         TIniDatei& ini)>;
// Adds a row for a class (matched with `inherits`), tested before the built-in rows.
void ControlZustandRegelRegistrieren(const char* klasse, TZustandRegel regel);
// Removes the rows added (tests).
void ControlZustandRegelnZuruecksetzen();

// True when the component takes part in settings files: named, a saving Tag, a control or a
// checkable action, and no button, splitter, tool bar, label, frame or scroll area.
bool NimmtTeil(const QObject* komponente);
// The section of a component: "<frame>-<name>" when a frame owns it, else its bare name.
QString ControlSektion(const QObject* komponente);
// Saves or loads one component; errors are caught per control.
void ControlZustandSichern(QObject* komponente, bool laden, TIniDatei& ini);
// The walk: the component itself, then everything below it, depth first.
void ControlsSichern(QObject* wurzel, bool laden, TIniDatei& ini);

// Writes or reads the settings file of a form or frame. `direkt` takes the file name as given
// (no dialog, no questions); a load of a missing file, a cancelled dialog or a declined
// question give false. Saving writes the new file whole and replaces the old one only when
// everything was written.
bool FilterSicherung(Integer art, bool direkt, const QString& dateiName, const QString& testName,
                     QWidget* komponente, bool laden, QString& beschreibung,
                     const QString& titel);
// Layout file "<name>" of a window (kind 1), with the timing text in `DiagnoseText`.
bool FensterEinstellungSichern(bool direkt, bool laden, const QString& beschreibung,
                               QWidget* komponente, const QString& name);
// The filter file of a form named after it (kind 1, direct).
bool FilterLaden(QWidget* form, bool laden);
