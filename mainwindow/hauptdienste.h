#pragma once
// Services of other subsystems that the main window's commands call: each a port whose
// headless default does what can be done without that subsystem (often nothing); the owning
// subsystem installs its routine at start-up. Also the rules of the sample-read message, the
// status bar, the web address check and the protocol mail.

#include "port.h"
#include "rahmenschnittstellen.h"

#include "basistypen.h"

#include <QObject>
#include <QString>
#include <functional>

struct THauptfensterEinstellungen;

// The sample selection dialog with its context text. Headless: a sample text file chosen in
// the file dialog is read as the current sample (`DateiNachArtOeffnen`).
extern Port<void(const QString& kontext)> StichprobenWahl;
// Opens a file by its project kind: with `lesen` a sample text file (kind 1) is read as the
// current sample; true when the file was taken. Headless: only that.
extern Port<bool(const QString& datei, bool lesen)> DateiNachArtOeffnen;
// Limits the current sample to the preset limits; saves it as a text file. Headless: nothing.
extern Port<void()> StichprobeBegrenzen;
extern Port<void()> StichprobeSpeichern;
// The separate chart window of the chart record. Headless: nothing.
extern Port<void()> DiagrammFensterZeigen;
// The about box. Headless: the version text shown as information.
extern Port<void()> InfoAnzeigen;
// The update dialog (interactive or at the start). Headless: nothing.
extern Port<void(bool interaktiv)> UpdateSuchen;
// Opens the help topic of a context number. Default: the program's help (`HilfeBefehl`).
extern Port<void(int kontext)> HilfeAufrufen;
// Resets the program's initialisation files after asking (`ProgrammReset`, installed by the
// programs). Headless: nothing.
extern Port<void()> ProgrammResetAusfuehren;

// Path of the current single report; empty until the first analysis run.
extern QString ProEinzelReportNameIntern;
// The project's report file and a new single-report path. Headless: empty (no file).
extern Port<QString()> ReportDateiName;
extern Port<QString()> EinzelreportDateiName;
// Enters a report in the analysis calendar (`KalendereintragAnlegen`): the calendar frame (or
// nullptr: a hidden one), subject, report file, whether to ask for the designation, description
// and date. Headless: nothing.
extern Port<void(QObject* kalender, const QString& betreff, const QString& datei, bool fragen,
                 const QString& beschreibung, TDateTime datum)>
    KalendereintragPort;
// "Kalendereintrag Gesamtreport" (`einzel` false: the project's report file, "Gesamtreport
// DURMEX", its last-write time) or "Kalendereintrag Einzelreport" (`ProEinzelReportNameIntern`,
// "Einzelreport DURMEX", its creation time, else its last-write time), described as
// "Gesamtreport: " and the project's report file; a missing file gives the error box
// "Reportdatei existiert nicht!" with its name. True when the calendar was called.
bool KalenderEintragen(bool einzel, QObject* kalender);
// True when the chart record holds at least one point and one group.
bool DiagrammDatenVorhanden();

// Reads a sample text file as the current sample and tells the main window (1093); false
// (after the reader's message) when it could not be read.
bool StichprobeTextLesen(const QString& datei);

// True when a sample is active: it is in the project's sample list and has been read.
bool StichprobeAktiv();
// Status-bar panel 0: the current sample's designation, or "Keine aktive Stichprobe".
QString StatusStichprobenText();

// The main window's part after a new current sample was read: limits into the project panel,
// the sample into the sample list (unless it came from a data sheet, origin 'X') and into the
// active-sample sheet, `statusleiste` refreshes the status bar; then, for a sample not from a
// data sheet that is active, its file goes on the recent list and it gets a data sheet of its
// name; the sample list frame is refreshed in every case.
void StichprobeGelesenVerarbeiten(THauptfensterEinstellungen& e, TProjektRahmenDienst& projekt,
                                  TDatenblattRahmenDienst& datenblatt,
                                  TStichListenRahmenDienst& liste,
                                  const std::function<void()>& statusleiste);

// Only http and https addresses with a host may be opened in the browser.
bool WebAdresseErlaubt(const QString& adresse);
// The refusal of an address that is not a web address; an empty one is named as not set.
QString WebAdresseAbgelehntText(const QString& adresse);

// The program protocol as mail (`MailSenden`, reports/mail.h): subject, body and attachment.
struct TProtokollMail {
    QString betreff;
    QString text;
    QString anhang;
};
TProtokollMail ProtokollMail();
