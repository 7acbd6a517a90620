#pragma once
// The analysis calendar's events and their file form: a subset of iCalendar (RFC 5545) in UTF-8,
// one VEVENT per event with UID, SUMMARY, LOCATION, DESCRIPTION, DTSTART (local time),
// DURATION and the colour and synchronisation identifier as X- properties. The writer folds
// lines at 75 octets, escapes "\", ";", "," and line breaks and leaves out the other control
// characters (iCalendar text has no form for them); the reader unfolds, unescapes and also
// takes foreign files (TZID, UTC times, DTEND, whole days). The layout is described in
// docs/kalenderdatei.md.

#include "basistypen.h"

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <vector>

// Label colour of every calendar entry (a $BBGGRR colour value: red F7, green B0, blue 51).
inline constexpr std::uint32_t KalenderFarbe = 5353719;
// Duration of a calendar entry: 30 minutes, in days.
inline constexpr TDateTime KalenderDauer = 1.0 / 48.0;
// Bounds of a calendar file that is read: the whole file and one line (physical in bytes,
// unfolded in characters).
inline constexpr qint64 ICalMaxDateiGroesse = 100LL * 1024 * 1024;
inline constexpr qint64 ICalMaxZeilenLaenge = 1024LL * 1024;
// Bound of the memory the events read take (their texts and their own size), in bytes, and of
// the depth of nested components: a file within its size can not hold more than that.
inline constexpr qint64 ICalMaxSpeicher = 256LL * 1024 * 1024;
inline constexpr int ICalMaxTiefe = 64;

// One event of the calendar.
struct TKalenderEreignis {
    QString uid;                       // UID, unique in the calendar
    QString titel;                     // caption: the analysis designation (SUMMARY)
    QString ort;                       // location: the report file's path (LOCATION)
    QString bemerkung;                 // message: the description (DESCRIPTION)
    TDateTime start = 0;               // start, local time, whole seconds
    TDateTime dauer = KalenderDauer;   // duration in days
    bool ganzerTag = false;            // an all-day event (foreign files only)
    std::uint32_t farbe = KalenderFarbe; // label colour
    QString syncId;                    // "SyncIDField": the UID of its partner in an .ics file

    bool operator==(const TKalenderEreignis&) const = default;
};

// A new unique identifier for an event.
QString NeueEreignisUid();
// The events as an iCalendar file (CR LF line ends, folded, escaped, UTF-8).
QByteArray ICalSchreiben(const std::vector<TKalenderEreignis>& ereignisse);
// Reads an iCalendar file's events; false with the reason in `fehler` for anything that is not
// a whole iCalendar file within the bounds above (the events are then left empty). Lines are
// taken one by one as they are read, so memory follows the events kept, not the lines;
// `speicher` is the bound of the events' memory.
bool ICalLesen(const QByteArray& daten, std::vector<TKalenderEreignis>& ereignisse, QString& fehler,
               qint64 speicher = ICalMaxSpeicher);
// Reads the file `datei` as above; the size is checked before the file is read.
bool ICalDateiLesen(const QString& datei, std::vector<TKalenderEreignis>& ereignisse,
                    QString& fehler);

// A text value escaped for iCalendar ("\\", "\;", "\,", "\n"; CR LF counts as one line break);
// the other control characters but the tab (NUL, C0 and DEL) are left out.
QString ICalTextMaskieren(const QString& text);
// The text of an escaped value.
QString ICalTextLesen(const QString& wert);
