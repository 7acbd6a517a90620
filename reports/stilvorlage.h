#pragma once
// The report style sheet: numbered text styles (font, colour, hyperlink) and paragraph styles.
// Every run of a report carries its text style number in a property of its character format,
// every paragraph its paragraph style number, so a change of a style re-applies to every open
// report and the RTF writer can name the style of each run.

#include "farben.h"
#include "schrifttext.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextDocument>
#include <unordered_map>
#include <vector>

// Properties of the report formats.
inline constexpr int TextStilEigenschaft = QTextFormat::UserProperty + 1;  // text style number
inline constexpr int AbsatzStilEigenschaft = QTextFormat::UserProperty + 2; // paragraph style
inline constexpr int RegelFarbeEigenschaft = QTextFormat::UserProperty + 3; // rule colour (TColor)
inline constexpr int RegelBreiteEigenschaft = QTextFormat::UserProperty + 4; // rule width (pixels)

// The text styles the report builder writes with.
namespace TextStil {
inline constexpr int Normal = 0;       // "Normal text": body, bullet lines, table cells
inline constexpr int Heading = 1;      // "Heading": labels, captions, table heads
inline constexpr int Subheading = 2;   // "Subheading": values, user line, model choice
inline constexpr int Ueberschrift = 6; // "Ueberschrift": section heading
inline constexpr int ErrorText = 7;    // "ErrorText": error bullet lines
} // namespace TextStil

// The colour as a QColor (system colours resolved).
QColor TColorAlsQColor(TColor farbe);
// The QColor as a program colour value.
TColor QColorAlsTColor(const QColor& farbe);

// One text style.
struct TTextStil {
    QString name;
    TSchriftDaten schrift;          // face, size in points, bold/italic/underline, colour
    bool hyperlink = false;         // runs of this style are link texts
    TColor unterstrichFarbe = clNone; // colour of the underline; clNone: the text colour
    TColor hoverFarbe = clNone;     // link colour under the mouse; clNone: unchanged
    bool standard = true;           // false for styles added while reading or editing
    TColor hintergrund = clNone;    // text background; clNone: none
    bool ueberstrichen = false;     // line above the text
    bool versalien = false;         // shown in capitals

    // Same look and kind (the name and the standard mark are not compared).
    bool GleichesAussehen(const TTextStil& b) const;
    bool operator==(const TTextStil&) const = default;
};

// One paragraph style.
struct TAbsatzStil {
    QString name;
    Qt::Alignment ausrichtung = Qt::AlignLeft;
};

// The style sheet shared by every report.
class TRVStyle {
public:
    // The eight designed text styles and the paragraph styles 0 (left) and 1 "Centered".
    TRVStyle();
    ~TRVStyle();
    TRVStyle(const TRVStyle&) = delete;
    TRVStyle& operator=(const TRVStyle&) = delete;

    // Number of text styles.
    int TextStilAnzahl() const { return static_cast<int>(textStile_.size()); }
    // Text style `nr`; style 0 for a number out of range.
    const TTextStil& Text(int nr) const;
    // Replaces text style `nr` (ignored out of range) and re-applies it in every open report.
    void TextSetzen(int nr, const TTextStil& stil);
    // Replaces several styles and re-applies once.
    void TextStileSetzen(const std::vector<std::pair<int, TTextStil>>& stile);
    // The number of a style with the same name and look, else of one with the same look whose
    // name is empty in `stil`, else -1. `bevorzugt` is taken when it fits.
    int TextSuchen(const TTextStil& stil, int bevorzugt = -1) const;
    // `TextSuchen`, else the style appended after the last one (non-standard); its number.
    int TextSuchenOderAnhaengen(const TTextStil& stil, int bevorzugt = -1);
    // Drops the styles from number `anzahl` on, but never one of the eight designed styles.
    void TextStileKuerzen(int anzahl);
    // Number of paragraph styles.
    int AbsatzStilAnzahl() const { return static_cast<int>(absatzStile_.size()); }
    // Paragraph style `nr`; style 0 for a number out of range.
    const TAbsatzStil& Absatz(int nr) const;

    // The character format of text style `nr`, carrying its number.
    QTextCharFormat Zeichenformat(int nr) const;
    // The character format of a look that has no number in the sheet (it carries none).
    static QTextCharFormat Zeichenformat(const TTextStil& stil);
    // The block format of paragraph style `nr`, carrying its number.
    QTextBlockFormat Absatzformat(int nr) const;

    // Open reports follow every change of the styles until they are signed off or destroyed.
    void DokumentAnmelden(QTextDocument* dokument);
    void DokumentAbmelden(QTextDocument* dokument);
    // Puts the current look of every run's style onto the runs of `dokument`.
    void Anwenden(QTextDocument& dokument) const;

private:
    void AlleAnwenden();
    void IndexAufbauen();
    void IndexEintragen(int nr);
    std::vector<TTextStil> textStile_;
    // Style numbers by the hash of their look, and of their look and name (ascending): a
    // search looks at the few styles of one hash instead of the whole sheet.
    std::unordered_map<size_t, std::vector<int>> nachAussehen_, nachAussehenUndName_;
    std::vector<TAbsatzStil> absatzStile_;
    QList<QPointer<QTextDocument>> dokumente_;
};

// The designed text styles 0..7.
std::vector<TTextStil> EntworfeneTextStile();
