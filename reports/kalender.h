#pragma once
// The analysis calendar without widgets: the event store and its storage file
// "<program name>.BIN" in the home folder, the search, opening an event's report inside the
// program, the exchange with .ics files matched by the synchronisation identifier, the exports
// (xlsx, txt, html, xml, ics) and the status text. The calendar frame (`TSchedulerBasisFrame`,
// reports/ui/schedulerframe.h) shows it.

#include "ical.h"

#include <QString>
#include <functional>
#include <vector>

// The events of one calendar, in the order they were entered.
class TKalenderSpeicher {
public:
    // Called after every change of the events (the frame's status text follows it).
    std::function<void()> Geaendert;

    const std::vector<TKalenderEreignis>& Ereignisse() const { return ereignisse_; }
    int Anzahl() const { return static_cast<int>(ereignisse_.size()); }
    // Adds one calendar entry: the caption, the report path as location, the description, the
    // start (rounded to the second), 30 minutes, the label colour, a new UID.
    const TKalenderEreignis& EventAnlegen(const QString& titel, const QString& ort,
                                          const QString& bemerkung, TDateTime start);
    // Adds or replaces events as a block: `Geaendert` is called once at the end.
    void Hinzufuegen(const TKalenderEreignis& e);
    void Ersetzen(int index, const TKalenderEreignis& e);
    void Setzen(std::vector<TKalenderEreignis> ereignisse);
    void Leeren() { Setzen({}); }
    // Holds `Geaendert` back until the matching `UpdateEnde`.
    void UpdateBeginn() { ++sperre_; }
    void UpdateEnde();

private:
    void melden();

    std::vector<TKalenderEreignis> ereignisse_;
    int sperre_ = 0;
    bool offen_ = false;
};

// "<home>/<program name>.BIN".
QString KalenderSpeicherPfad();
// Loads the storage file into `speicher`: false (store unchanged) when the file is missing. A
// damaged, foreign or too large file gives a message and an empty calendar, and is kept as
// "<name>.defekt" beside it (true: the file was dealt with).
bool KalenderDateiLaden(TKalenderSpeicher& speicher, const QString& datei);
// Writes the storage file whole or not at all; false with the message shown.
bool KalenderDateiSpeichern(const TKalenderSpeicher& speicher, const QString& datei);

// "Data Storage contains %d events".
QString KalenderStatusText(int anzahl);

// Index of the first event from `ab` on whose caption, location or message contains `text`
// (case-insensitive, in that order for each event); -1 when none.
int EreignisFinden(const std::vector<TKalenderEreignis>& ereignisse, const QString& text, int ab);
// "Neue Suche" (`neu`) and "Weiter suchen": the last hit `suchIndex` (-1: none) becomes the
// new hit. An empty text or no hit gives an error box and false; `suchIndex` is kept then.
bool KalenderSuchen(const std::vector<TKalenderEreignis>& ereignisse, const QString& text, bool neu,
                    int& suchIndex);

// Opens an event's report inside the program: the path goes to `NachrichtDateiName` and every
// window gets message 1075; the path is never handed to the desktop. With `fragen` (a click on
// the calendar) the user is asked first and a missing file is passed over silently; without
// (the command "Analysereport anzeigen") no event and a missing file give error boxes.
bool EreignisReportOeffnen(const TKalenderEreignis* ereignis, bool fragen);

// What a synchronisation did.
struct TKalenderAbgleich {
    int neu = 0;            // events added
    int geaendert = 0;      // events replaced by their partners
    bool abgebrochen = false; // stopped by the user (status 97)
};
// Takes foreign events into the store, matched by their UID against each event's
// "SyncIDField" (or UID): a partner replaces the event, a new one is added; nothing is deleted.
// Progress "Termine werden importiert", one step per event; Esc stops with what was taken.
TKalenderAbgleich KalenderUebernehmen(TKalenderSpeicher& speicher,
                                      const std::vector<TKalenderEreignis>& fremde);
// "Kalender mit Outlook": the events of an .ics file into the store. A file that fails the
// checks is refused whole with a message (false).
bool KalenderMitIcs(TKalenderSpeicher& speicher, const QString& datei, TKalenderAbgleich* ergebnis = nullptr);
// "Outlook mit Kalender": the store's events into an .ics file (read first when it exists),
// matched the same way, deleting nothing; each event keeps its partner's UID as "SyncIDField".
bool IcsMitKalender(TKalenderSpeicher& speicher, const QString& datei, TKalenderAbgleich* ergebnis = nullptr);

// Export kinds of the calendar.
enum class TKalenderExportArt { Excel, Text, Html, Xml, Ics };
// The export kind of a file extension ("xlsx", "txt", "html"/"htm", "xml", "ics"); false for
// others.
bool KalenderExportArtAusEndung(const QString& datei, TKalenderExportArt& art);
// Writes every event, one row or record each named "Event %d", whole or not at all; false with
// the reason in `fehler`.
bool KalenderExportieren(const std::vector<TKalenderEreignis>& ereignisse, const QString& datei,
                         TKalenderExportArt art, QString& fehler);
