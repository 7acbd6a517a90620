#pragma once
// The rules of the text editor frame without widgets: its captions, the check of a sample text
// before it is saved or read in, the texts of a search without a hit, and the files it hands to
// the desktop's viewer instead of loading them.

#include "basistypen.h"

#include <QString>
#include <QStringList>

// The editor's caption: "Text Editor - " and the name, "Text Editor - [Untitled]" without one.
QString EditorTitel(const QString& name);
// Why the lines are no sample text: "Zeilenanzahl für Stichprobe zu gering !" with fewer than
// `minimum` + 4 lines, "Ungültige Zensierungsart !" when line 4, trimmed, does not begin with a
// digit 0 to 3; empty when neither.
QString StichFormatFehler(const QStringList& zeilen, Integer minimum);
// A search without a hit: the text in quotation marks and " wurde nicht gefunden.".
QString SuchtextNichtGefunden(const QString& suchtext);
// A replacement whose last search found nothing: "Text ", the text, " wurde nicht gefunden".
QString ErsetzenNichtGefunden(const QString& suchtext);

// Files the editor does not load itself: above this many bytes, or with a NUL byte among their
// first `EditorBinaerPruefung` bytes (no text file), they go to the desktop's viewer.
inline constexpr qint64 EditorLadeGrenze = 16 * 1024 * 1024;
inline constexpr qint64 EditorBinaerPruefung = 8192;
// True when the file is too large for the editor, unreadable, or binary by the rule above.
bool DateiNichtFuerEditor(const QString& datei);

// Options of a search: direction, letter case, whole words.
struct TSuchOptionen {
    bool abwaerts = true;
    bool grossKlein = false;
    bool ganzesWort = false;
};
