#pragma once
// The one message box of the program. Kinds: 0 information, 1 error, 6 warning (skippable);
// 2 Yes/No, 3 Abort/Retry/Ignore, 4 Yes/No/Cancel, 5 OK/Cancel (questions); any other kind
// an information box with OK. Results: 1 OK, 2 Cancel, 3 Abort, 4 Retry, 5 Ignore, 6 Yes, 7 No.
// While `Ruhemodus` is set (or the option "DopAnzeige" is off) `Meldung` skips the skippable
// kinds and returns 6; `MeldungImmer` always shows.

#include "basistypen.h"
#include "port.h"

#include <QList>
#include <QString>

// Quiet flag of unattended work: skippable kinds are not shown by `Meldung`.
extern bool Ruhemodus;
// Keeps the counter window and the progress panel closed; boxes are not affected.
extern bool FensterRuhemodus;

// Modal results of the box.
namespace MeldungsErgebnis {
inline constexpr Word Ok = 1;
inline constexpr Word Abbrechen = 2;
inline constexpr Word Abbruch = 3;
inline constexpr Word Wiederholen = 4;
inline constexpr Word Ignorieren = 5;
inline constexpr Word Ja = 6;
inline constexpr Word Nein = 7;
} // namespace MeldungsErgebnis

// Box types and their standard captions ("Informationen", "Fehler", "Bestätigen", "Warnung").
enum class MeldungsTyp { Information, Fehler, Bestaetigung, Warnung };

// What a box shows; the port that shows it returns the pressed button's result.
struct TMeldungsBox {
    QString text;
    Byte art = 0;
    MeldungsTyp typ = MeldungsTyp::Information;
    QList<Word> knoepfe;          // button results in display order
    Word standard = 0;            // default button's result; 0 none
    bool aufHauptfenster = false; // centred on the main window (else on the screen)
};

// Shows a box modally. Headless: nothing shown, the first button's result.
extern Port<Word(const TMeldungsBox&)> MeldungsFenster;

// The box a kind shows (type, buttons, default button) for the text.
TMeldungsBox MeldungsBoxFuerArt(const QString& text, Byte art);
// True for the kinds that quiet mode skips (0, 1, 6).
bool MeldungUeberspringbar(Byte art);
// The central routine: skip rules, cursor reset, announcement 1246, the box.
Word MeldungZeigen(bool ueberspringbar, const QString& text, Byte art);
// Skipped in quiet mode (or with "DopAnzeige" off) for the kinds 0, 1 and 6.
Word Meldung(const QString& text, Byte art);
// Always shown.
Word MeldungImmer(const QString& text, Byte art);
// Asks a Yes/No question (character 3 becomes a line feed); true for Yes; empty text: false.
bool FrageJaNein(const QString& text);
// Shows nothing.
void HinweisMeldung(const QString& text);
