#pragma once
// Rules of the settings files of forms and frames: file kinds and their extensions, the fixed
// file names, the header section "FORMULARKOPF", the questions a load asks, and the section
// and key names of the control walk. The walk over the widgets and the file driver live with
// the widgets (controls/ui/filtersicherung.h).

#include "basistypen.h"

#include <QString>

class TIniDatei;

// The header section and its keys.
inline const QString FormularKopf = QStringLiteral("FORMULARKOPF");
inline const QString SchluesselFormularname = QStringLiteral("Formularname");
inline const QString SchluesselZusatzTestName = QStringLiteral("ZusatzTestName");
inline const QString SchluesselMonitor = QStringLiteral("MonitorAngabenKurz");
// Grids with more rows keep only their column and row counts.
inline constexpr int GridZeilenGrenze = 1500;

// The program-wide description text that window layouts and dialogs pass on (initially empty).
extern QString EinstellungsBeschreibung;
// Set by a load when the file was written on a monitor like the current one.
extern bool GleicherMonitor;

// The three-letter extension of a file kind; any other kind leaves `endung` as it is.
void DateiArtKuerzel(Integer art, QString& endung);
// "<home>/<name><executable>.OPT": the settings file of a window.
QString EinstellungsDateiName(const QString& name);

// What the header holds when a file is saved.
struct TFormularKopf {
    QString formularname;
    QString erstellungsdatum;
    QString beschreibung;
    QString testName;      // written only when given
    QString verbunddatei;  // damage database path and alias (empty while not connected)
    QString verbundalias;
};
// Writes the header keys in their fixed order (without the size keys).
void FormularKopfSchreiben(TIniDatei& ini, const TFormularKopf& kopf);
// Writes the four size keys of the form (written, never read).
void FormularGroesseSchreiben(TIniDatei& ini, int breite, int hoehe, int links, int oben);

// Form names compare equal without digits and "_" ("Form2" loads into "Form1").
bool FormularnamenGleich(const QString& gespeichert, const QString& aktuell);
// Test names compare upper-cased and trimmed.
bool TestNamenGleich(const QString& gespeichert, const QString& aktuell);
// "Einstellungen für: <stored>\nEinstellungen gehören nicht zu:\n<current>\nTrotzdem laden ?"
QString FremdesFormularFrage(const QString& gespeichert, const QString& aktuell);
// The question before loading a file of this program: description, non-empty link and date
// lines, the file name and "einlesen ?".
QString EinlesenFrage(const QString& beschreibung, const QString& verbunddatei,
                      const QString& verbundbeschreibung, const QString& datum,
                      const QString& datei);
// "Einstellungen wurden mit: <program>\n erstellt und sollten deshalb nicht genutzt werden !\n
// Trotzdem laden ?"
QString FremdesProgrammFrage(const QString& programm);

// The section of a component: "<owner frame>-<name>" inside a frame, else the bare name.
QString SicherungsSektion(const QString& rahmenName, const QString& name);
// "Cells" + column + row, each from 1 with five digits.
QString ZellSchluessel(int spalte, int zeile);
