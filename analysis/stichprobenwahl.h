#pragma once
// Where the sample of an analysis comes from: the choice "Datenquelle auswählen" between the
// built-in test series, a sample text file and a simulation, the reading of the choice, and a
// sample text file made from the records of a database query.

#include "basistypen.h"
#include "port.h"

#include <QString>
#include <QStringList>

class QSqlQuery;

// What the source dialog shows and returns.
struct TStichAuswahl {
    QString titel;
    Integer quelle = 0;         // 0 test series, 1 text file, 2 simulation
    Integer angebot = 0;        // 0 none, 1 keep the sample read, 2 read a further sample
    QString eingelesen;         // name of the sample read (offer 1)
    Integer testreihe = 8;      // selected test series, from 1
    Integer zensierungsart = 0; // censoring kind of a test series
    QString datei;              // selected sample text file
    bool sprung = false;        // the button frame's jump was chosen
};

// What the dialog shows for a source: the censoring kinds (test series), the file buttons
// (text file) and the list with its preview (both).
struct TQuellenAnsicht {
    bool zensierung = false;
    bool dateiKnoepfe = false;
    bool liste = false;
};
TQuellenAnsicht QuellenAnsicht(Integer quelle);

// The offer part of the dialog: whether the offer button shows, whether and with what caption
// the name of the sample read shows, and the button's caption.
struct TAngebotsAnzeige {
    bool zeigen = false;
    bool eingelesenZeigen = false;
    QString eingelesen;
    QString knopf = QStringLiteral("Mit aktiver Stichprobe rechnen");
};
// Offer 1 shows the button with " Eingelesen: " + name when a sample is read; offer 2 shows
// "Weitere Stichprobe einlesen" without a name; otherwise nothing.
TAngebotsAnzeige AngebotsAnzeige(const TStichAuswahl& auswahl);

// The source dialog; the modal result (1 read, 5 keep the sample read). Headless: 2 (cancel).
extern Port<int(TStichAuswahl& auswahl)> StichAuswahlDialogDienst;
// The field choice of a database sample: caption, all fields, the ticked ones in and out;
// true when confirmed. Headless: false.
extern Port<bool(const QString& titel, const QStringList& felder, QStringList& gewaehlt)>
    FeldAuswahlDienst;
// The censoring field among the fields; empty when cancelled. Headless: empty.
extern Port<QString(const QStringList& felder)> ZensierungsfeldDienst;

// The remembered source of the dialog (initial 0).
extern Integer GemerkteDatenquelle;
// The header texts of the last database sample.
extern QString DatenbankBezeichnung, DatenbankKommentar, DatenbankEinheit;

// Shows the source dialog ("Datenquelle auswählen", with ": " + `kontext` when given) and reads
// the chosen sample; `vorgabe` n > 0 preselects source n - 1 among the first two; `angebot`
// offers to keep (1) or to add to (2) the sample read. False when cancelled or when the chosen
// sample could not be read; true when it was read or the sample read is kept.
bool StichprobenWahl(const QString& kontext, Integer vorgabe, Integer angebot);
// Status 0, then `StichprobenWahl` without a preset.
bool StichprobeWaehlen(const QString& kontext, Integer angebot);
// The test series `nummer` as the current sample (the censoring kind asked with `fragen`).
bool TestreiheEinlesen(bool fragen, Integer nummer);
// A simulated sample through the dialogs, read as the current sample.
bool SimulierteStichprobeErstellen();
// The one-line descriptions of the built-in test series 1..count (list position + 1 is the
// series number).
QStringList TestreihenListe();
// "Stichprobe wählen": the file prompt "Eindimensionale Stichproben-Textdatei"; a chosen file
// becomes the current and last sample file and enters the recent-samples list. False without
// a file.
bool StichprobendateiWaehlen(QString& datei);
// "Liste löschen": deletes the recent-samples list and tells every window (1062).
void StichprobenListeLoeschen();
// The check of the dialog's choice: empty when it may close; else the error to show (an empty
// file list refuses without one: `ablehnen` true with an empty text).
QString StichAuswahlPruefen(const TStichAuswahl& auswahl, qsizetype listenEintraege,
                            bool& ablehnen);
// The preview of a sample file: every line with `komplett`, else the first nine and "...
// weitere Werte folgen"; "Ungültige Stichprobendatei !" below five lines.
QStringList StichprobenVorschau(const QString& datei, bool komplett);
// A sample text file from the ticked fields of the query's records, read as the current
// sample; true when it could be read.
bool DatenbankStichprobeErstellen(QSqlQuery& daten);
// Every port and remembered value back to its start (tests).
void StichprobenWahlZuruecksetzen();
