#pragma once
// Fonts as the program keeps them without a widget: face, size in points, four style flags
// and a colour; and the font text "face,size,BIUS,colour" (e.g. "Arial,10,1010,clBlack")
// in which fonts are stored in the INI file.

#include "farben.h"

#include <QString>

// A font: face name, size in points, style and colour.
struct TSchriftDaten {
    QString name;
    int groesse = 8;
    bool fett = false;
    bool kursiv = false;
    bool unterstrichen = false;
    bool durchgestrichen = false;
    TColor farbe = clWindowText;
    bool operator==(const TSchriftDaten&) const = default;
};

// The font text of a font: "%s,%d,%d%d%d%d,%s".
QString SchriftAlsText(const TSchriftDaten& schrift);

// Sets a font from a font text. A text without "," leaves the font unchanged. The face is
// taken at once, then the size; a missing size separator, or a style field that is not four
// characters, raises EConvertError "Invalid string to font conversion" with face and size
// already set. A bad colour text raises EConvertError too (style set, colour kept).
void TextAlsSchrift(const QString& text, TSchriftDaten& schrift);

// Makes a font follow a user font: face and size from it, but only the size for a face that
// contains "Euro Collection" (case-insensitive); style and colour stay.
void SchriftAnpassen(TSchriftDaten& schrift, const TSchriftDaten& benutzerSchrift);

// Sets style (bold, italic, underline, strike-out), colour and size of a font.
void SchriftStilFarbeGroesse(TSchriftDaten& schrift, bool fett, bool kursiv, bool unterstrichen,
                             bool durchgestrichen, TColor farbe, int groesse);
