#pragma once
// The data grid's column descriptions: per column look, format, pick list and read-only flag,
// each property remembered as assigned or following the grid's default; the collection with
// its defaults, assignment and the column file (our own documented text format).

#include "farben.h"
#include "schrifttext.h"

#include <QString>
#include <QStringList>
#include <vector>

// Bits of the properties a column was given explicitly.
enum TColumnValue : int {
    cvColor = 1,
    cvWidth = 2,
    cvFont = 4,
    cvAlignment = 8,
    cvReadOnly = 16,
    cvTitleColor = 32,
    cvTitleCaption = 64,
    cvTitleAlignment = 128,
    cvTitleFont = 256,
};
enum class TColumnButtonStyle { cbsAuto, cbsEllipsis, cbsNone };
enum class TColumnFormat { cfString, cfNumber, cfDate };
// Horizontal alignment of a text.
enum class TAlignment { taLeftJustify, taRightJustify, taCenter };

// What a column falls back to when a property is not assigned: the grid's settings.
struct TSpaltenVorgaben {
    TColor farbe = clWindow;
    TSchriftDaten schrift;
    bool nurLesen = true; // the grid lacks the editing option (or there is no grid)
    int breite = 64;
};

// The header appearance of a column.
struct TColumnTitle {
    QString Caption;
    TAlignment Alignment = TAlignment::taLeftJustify;
    TSchriftDaten Font;
};

class TColumnDG {
public:
    QString EditMask;
    int MaxLength = 0;
    bool LimitToList = false;
    TColumnButtonStyle ButtonStyle = TColumnButtonStyle::cbsAuto;
    unsigned DropDownRows = 7;
    QStringList PickList;
    QString DisplayMask;
    int InternalCol = 0;

    // Value, or the grid's default while unassigned.
    TAlignment Alignment() const;
    TColor Color(const TSpaltenVorgaben& v) const;
    TSchriftDaten Font(const TSpaltenVorgaben& v) const;
    bool ReadOnly(const TSpaltenVorgaben& v) const;
    TColumnTitle Title(const TSpaltenVorgaben& v) const;
    // Writing assigns; the value already assigned changes nothing (false).
    bool setAlignment(TAlignment a);
    bool setColor(TColor c);
    bool setFont(const TSchriftDaten& s);
    bool setReadOnly(bool an);
    bool setTitleCaption(const QString& t);
    bool setTitleAlignment(TAlignment a);
    bool setTitleFont(const TSchriftDaten& s);
    // A different format clears the display mask.
    TColumnFormat Format() const { return format_; }
    void setFormat(TColumnFormat f);
    int AssignedValues() const { return gesetzt_; }
    // Back to the defaults: bits cleared, title emptied, pick list freed, `cbsAuto`.
    void RestoreDefaults();
    // Copies what the column exchange copies: look where assigned, title, drop-down rows,
    // button style and pick list (mask, length, list limit, format and display mask stay).
    void Assign(const TColumnDG& quelle);

private:
    int gesetzt_ = 0;
    TAlignment ausrichtung_ = TAlignment::taLeftJustify;
    TColor farbe_ = clWindow;
    TSchriftDaten schrift_;
    bool nurLesen_ = false;
    TColumnTitle titel_;
    TColumnFormat format_ = TColumnFormat::cfString;
};

// The column collection of a data grid.
using TDataGridColumns = std::vector<TColumnDG>;

// Brings the collection to `anzahl` items (missing items appended with `InternalCol`).
void SpaltenAnpassen(TDataGridColumns& spalten, int anzahl);
// Assigns a collection item by item (`TColumnDG::Assign`), bringing the count to the source's.
void SpaltenZuweisen(TDataGridColumns& ziel, const TDataGridColumns& quelle);
// Every column back to its defaults.
void SpaltenRestoreDefaults(TDataGridColumns& spalten);

// The column file: a first line "DURMEX-Spalten 1", then per column a line "[Spalte n]" and
// "Key=Value" lines (backslash escapes for backslash, line feed and carriage return; lists
// joined by line feeds). Every stored property is restored.
QString SpaltenText(const TDataGridColumns& spalten);
// Reads a column file text; false with a message for a damaged text (`spalten` unchanged).
bool SpaltenAusText(const QString& text, TDataGridColumns& spalten, QString& meldung);
// File forms (atomic write; UTF-8 or Windows-1252 read).
bool SpaltenSpeichern(const QString& pfad, const TDataGridColumns& spalten, QString& meldung);
bool SpaltenLaden(const QString& pfad, TDataGridColumns& spalten, QString& meldung);
