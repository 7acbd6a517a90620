#pragma once
// Small shared utilities: file paths, size and date, the Excel format code, date and time
// texts, print margins in printer pixels, diagnostic steps, the exception text and the start
// switches.

#include "port.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QtGlobal>

// Trace mode: the first command-line argument is "/IF" or "/T"; set by `DateiwerkzeugeStart`.
extern bool Ablaufverfolgung;

// Splits a path into folder (with trailing "/"), name without extension and extension with its
// dot; the extension is only cut when it is longer than the dot alone.
void DateiPfadZerlegen(const QString& pfad, QString& ordner, QString& name, QString& endung);
// The folder when it exists, else empty (there are no drive letters to swap here).
QString OrdnerAufProgrammLaufwerk(const QString& ordner);
// Size in bytes; -1 when the file is missing.
qint64 DateiGroesse(const QString& datei);
// Modification date-time.
QDateTime DateiDatum(const QString& datei);
// Excel workbook format by extension: .xlsb 50, .xlsx 51, .xlsm 52, .xls 56, else 51.
int ExcelDateiFormat(const QString& datei);

// Date-time in the user's short date and long time format (no time zone).
QString DatumZeitLokal(const QDateTime& zeit);
// Today's date, the current time, and both joined by "/".
QString DatumText();
QString ZeitText();
QString DatumZeitText();

// Printer pixels per inch along an axis (72 horizontal, else vertical). Headless: 0.
extern Port<int(int achse)> DruckerPunkteJeZoll;
// Printer pixels per 100 mm; 100 when the printer reports less than 1 dpi horizontally.
int DruckerPunkteJe100mm(int achse);
// Pixels of a margin: pixels per 100 mm × (mm − 5) / 100; negative results become 5.
int DruckRandPixel(int achse, int millimeter);
int DruckRandLinks();
int DruckRandRechts();
int DruckRandOben();
int DruckRandUnten();
// value × 2.54, to the nearest integer (ties to even).
int ZollNachMetrisch(double wert);
// 11 / font size × 60, to the nearest integer (ties to even).
int SchriftFaktor(double schriftGroesse);
int GroessererWert(int a, int b);
int KleinererWert(int a, int b);

// Sets `DiagnoseText` and writes a trace step.
void DiagnoseSchritt(const QString& text);
// Sets `DiagnoseText`; writes the trace step only in trace mode.
void DiagnoseSchrittOptional(const QString& text);
// Description of the exception being handled (type and message), at most 8192 characters;
// empty outside a handler.
QString AusnahmeText();

// True when the first command-line argument is "/IR" (any case).
bool ImportSchalterIR();
bool ImportSchalterIR(const QStringList& argumente);
// The product-variant code: the logical program name with its extension.
QString ProduktVarianteCode();
QString ProduktVariante();

// Start step: sets `Ablaufverfolgung` from the command line.
void DateiwerkzeugeStart();
