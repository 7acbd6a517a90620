#pragma once
// The project file (".TLXP"): eight lines in Windows-1252 with CR LF: name, description,
// engineer, client, creation time, time of the last change (days since 30 December 1899 in
// the 23-character scientific form " 4.48595000000000E+0004"), number of samples, number of
// analyses. Also its path, the recent projects, writing it for a new or an open project
// (removing only the project's own files of an older project of the same name), and the
// checks of the project and sample configuration the project wizard takes over.

#include "basistypen.h"
#include "port.h"
#include "projektdaten.h"

#include <QString>
#include <QStringList>

// Largest project file that is read: eight short lines need far less.
inline constexpr qint64 ProjektDateiGroesstens = 1024 * 1024;

// The number in the 23-character scientific form: a blank or "-", one digit, ".", 14 digits,
// "E", the exponent's sign and four exponent digits ("." as decimal separator).
QString ProjektZahlText(double wert);
// A number line: the first word as a plain or scientific number ("." as decimal separator);
// an empty line is 0. False when the word is no number.
bool ProjektZahlLesen(const QString& zeile, double& wert);
// The eight lines of the record.
QStringList ProjektDateiZeilen(const TTLX_Projektkonfiguration& p);
// Takes the eight lines into `p` (missing lines: empty text or 0). False, with `p` unchanged,
// when a number line holds no number.
bool ProjektDateiZeilenLesen(const QStringList& zeilen, TTLX_Projektkonfiguration& p);

// The project file of a name in a folder: folder + the name cleaned as a field name + ".TLXP".
QString ProjektPfad(const QString& ordner, const QString& name);
// Reads the project file `Projektdaten.TLX_Projektpfadkomplett` ("&" removed, trimmed) into
// `Projektdaten`; the folder becomes the file's folder with a trailing "/". A missing file gives
// "Projektdatei:" + CR LF + path + CR LF + " existiert nicht !"; a file that cannot be read or
// holds no number where one belongs gives one error and leaves the project unchanged.
bool ProjektDateiLaden();
// Writes `Projektdaten` as the project file (its configuration already taken over). With
// `anlegen` (a new project): an existing project file is replaced after two questions, and
// then only the project's own files are removed (to the trash): the project file, its overall
// and single reports, and the subfolders "Stichproben", "Tabellen" and "Zusatzdokumente"; a
// missing folder is made after a question; creation time now and both counts 0. The last
// change becomes now; the file enters the recent projects; the three subfolders are ensured.
bool ProjektDateiSchreiben(bool anlegen);
// Moves a file or folder to the trash. Default: `QFile::moveToTrash`.
extern Port<bool(const QString& pfad)> InPapierkorb;

// The recent projects: entries 1..50 of the recent-projects list, "&" removed and trimmed,
// those whose file exists, at most 15.
QStringList LetzteProjekte();
// The example project: name "KXV - Beispielprojekt" in the home subfolder "BEISPIELPROJEKT"
// (made), when `erzwingen` or when the project folder or file does not exist.
void BeispielprojektSetzen(bool erzwingen);

// The project page as the user filled it in.
struct TProjektEingabe {
    QString name, beschreibung, bearbeiter, auftraggeber, ordner;
    TDateTime angelegt = 0;
};
// Takes the project page into `Projektdaten`: an empty field is an error, a missing folder is
// made after a question; last change now and the path from name and folder. The errors are
// shown (with `fragen`) under "Projektkonfiguration"; true when there were none.
bool ProjektKonfigurationUebernehmen(const TProjektEingabe& e, bool fragen);

// The sample pages as the user filled them in (texts of the number fields as typed).
struct TStichprobenEingabe {
    Integer zensierung = 0, klassierung = 0, uebergabe = 0, klassenwert = 0;
    Integer ldMerkmal = 0; // period of an object history with dates (transfer kind 2)
    QString ereignis, beschreibung, kommentar, einheit, objekt;
    Integer objekte = 10, ereignisse = 10;
    TDateTime beobachtungsbeginn = 0;
    bool klassenSichtbar = false; // the fixed-width class fields are shown
    QString untereGrenze, obereGrenze, klassenbreite;
    Integer nevadaBasis = 3; // 0 numbers, 1 days .. 6 years
    Integer startzahlVerkauf = 1, periodenVerkauf = 10, intervallVerkauf = 1;
    Integer startzahlAusfall = 1, periodenAusfall = 10, intervallAusfall = 1;
    QString startdatumVerkauf, startdatumAusfall;
};
// Takes the sample pages into `Stichprobendaten` (a sales/returns table is always
// right-censored; its failure interval becomes the class value) and checks the class limits
// and the two start dates or numbers. The errors are shown under "Stichprobenkonfiguration";
// true when there were none.
bool StichprobenKonfigurationUebernehmen(const TStichprobenEingabe& e);
