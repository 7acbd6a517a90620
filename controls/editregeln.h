#pragma once
// Key, key-release and paste rules of the number, exponent and time edits, as pure functions
// over the edit's state (text, caret, selection). Each edit keeps its own decimal separator;
// the program-wide settings are only read.

#include "basistypen.h"

#include <QChar>
#include <QString>
#include <optional>

// How an edit chooses its decimal separator.
enum class TDecimalSeparatorKind { dsNone, dsGlobal, dsPoint, dsComma };

// Text, caret and selection of a single-line edit.
struct TEditZustand {
    QString text;
    int caret = 0;
    int selStart = 0;
    int selLaenge = 0;
    bool operator==(const TEditZustand&) const = default;
};

// Outcome of a key press: the state after any rewrite and the character then typed into it
// (null: the key was swallowed).
struct TTastenErgebnis {
    TEditZustand zustand;
    QChar zeichen;
    bool geaendert = false; // the exponent edit's `Change` flag is to be set
};

// The separator of a kind: none, the format copy's, '.' or ','.
QChar DezimalTrenner(TDecimalSeparatorKind art);
// What a typed character does to the state: it replaces the selection, the caret follows.
TEditZustand Eintippen(TEditZustand z, QChar zeichen);
// Applies a key result (rewrite, then the typed character).
TEditZustand TasteAnwenden(const TTastenErgebnis& e);
// Cuts characters after `trenner` beyond `nachKomma` (no rounding); the caret stays or goes
// to the end when the text got shorter. Nothing happens for a null separator.
TEditZustand NachkommaKuerzen(TEditZustand z, QChar trenner, int nachKomma);
// Replaces every `alt` separator by `neu` (both non-null).
QString TrennerErsetzen(QString text, QChar alt, QChar neu);

// Settings of a number edit.
struct TZahlEditArt {
    TDecimalSeparatorKind kind = TDecimalSeparatorKind::dsNone;
    int nachKomma = -1;
    bool negativ = false;
};
// Key press of the number edit (digits, sign toggle, one separator).
TTastenErgebnis ZahlEditTaste(const TEditZustand& z, QChar taste, const TZahlEditArt& art);
// Key release: surplus decimals cut.
TEditZustand ZahlEditLoslassen(const TEditZustand& z, const TZahlEditArt& art);
// Paste of `einfuegen`: the new state, or nothing with `meldung` set to the conversion message.
std::optional<TEditZustand> ZahlEditEinfuegen(const TEditZustand& z, const QString& einfuegen,
                                              const TZahlEditArt& art, QString& meldung);
// The text after removing one '-' when negative numbers are switched off.
QString MinusEntfernen(QString text);

// Settings of the exponent edit.
struct TExpoEditArt {
    TDecimalSeparatorKind kind = TDecimalSeparatorKind::dsNone;
    int nachKomma = 9;
    bool negativ = true;
    bool mitExpo = false;
};
// The separator the exponent edit shows and reads: its own, else the format copy's.
QChar ExpoTrenner(TDecimalSeparatorKind art);
// Display text: mask "0" ["." "#"...] ["E+"] applied to the value.
QString FormatExtend(Extended wert, const TExpoEditArt& art);
// Key press of the exponent edit.
TTastenErgebnis ExpoEditTaste(const TEditZustand& z, QChar taste, const TExpoEditArt& art);
// Key release: surplus decimals cut in fixed notation.
TEditZustand ExpoEditLoslassen(const TEditZustand& z, const TExpoEditArt& art);
// Reads the text (empty reads 0); false with `meldung` when it is no number.
bool ExpoTextLesen(const QString& text, const TExpoEditArt& art, Extended& wert, QString& meldung);

// The zero time "00:00" and the blank time "  :  " with a separator.
QString NullZeit(QChar trenner);
QString LeerZeit(QChar trenner);
// Key press of the time edit (overwrite mode on five characters).
TTastenErgebnis ZeitEditTaste(const TEditZustand& z, QChar taste, bool mitLeer, QChar trenner);
// Key release: the caret skips the separator (backwards for Left/Up) and one character is
// selected.
TEditZustand ZeitEditLoslassen(const TEditZustand& z, bool zurueck);
// Validation on leaving: true for a time or the blank time; otherwise the message
// (conversion text, line feed, "Gültiger Bereich 00:00 - 23:59").
bool ZeitTextPruefen(const QString& text, QChar trenner, QString& meldung);
// "hh:mm" of a time with the separator.
QString ZeitEditText(TDateTime wert, QChar trenner);
