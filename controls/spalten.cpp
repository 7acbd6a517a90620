/*
 * Keeps the display properties of grid columns and stores them as a text file. A bit mask in each
 * column records which properties were set explicitly; getters return the own value where the bit
 * is set and a default otherwise. Setters, `Assign` and the file format all preserve that
 * difference, so an unset property goes on following the grid's defaults after copying or loading.
 * Loading builds a complete new list and replaces the caller's columns only when every line was
 * accepted.
 */
#include "spalten.h"

#include "konvertierung.h"
#include "textcodec.h"

#include <QFile>

// Alignment has no grid-wide default among the presets, so an unset one is left-justified.
TAlignment TColumnDG::Alignment() const {
    return (gesetzt_ & cvAlignment) ? ausrichtung_ : TAlignment::taLeftJustify;
}
TColor TColumnDG::Color(const TSpaltenVorgaben& v) const {
    return (gesetzt_ & cvColor) ? farbe_ : v.farbe;
}
TSchriftDaten TColumnDG::Font(const TSpaltenVorgaben& v) const {
    return (gesetzt_ & cvFont) ? schrift_ : v.schrift;
}
bool TColumnDG::ReadOnly(const TSpaltenVorgaben& v) const {
    return (gesetzt_ & cvReadOnly) ? nurLesen_ : v.nurLesen;
}
// Each part of the title falls back on its own: caption and alignment to the values of a fresh
// `TColumnTitle`, the font to the grid's font.
TColumnTitle TColumnDG::Title(const TSpaltenVorgaben& v) const {
    TColumnTitle t;
    if (gesetzt_ & cvTitleCaption) t.Caption = titel_.Caption;
    if (gesetzt_ & cvTitleAlignment) t.Alignment = titel_.Alignment;
    t.Font = (gesetzt_ & cvTitleFont) ? titel_.Font : v.schrift;
    return t;
}

namespace {

// Writes a property and sets its bit; the value already assigned changes nothing.
template <typename T> bool Zuweisen(int& gesetzt, int bit, T& feld, const T& wert) {
    // Equality alone is not enough to skip the write. Assigning a value that happens to equal the
    // stored one while the bit is off must still set the bit, or the column would go on following
    // the default. The return value tells whether anything changed.
    if ((gesetzt & bit) && feld == wert) return false;
    feld = wert;
    gesetzt |= bit;
    return true;
}

} // namespace

bool TColumnDG::setAlignment(TAlignment a) { return Zuweisen(gesetzt_, cvAlignment, ausrichtung_, a); }
bool TColumnDG::setColor(TColor c) { return Zuweisen(gesetzt_, cvColor, farbe_, c); }
bool TColumnDG::setFont(const TSchriftDaten& s) { return Zuweisen(gesetzt_, cvFont, schrift_, s); }
bool TColumnDG::setReadOnly(bool an) { return Zuweisen(gesetzt_, cvReadOnly, nurLesen_, an); }
bool TColumnDG::setTitleCaption(const QString& t) {
    return Zuweisen(gesetzt_, cvTitleCaption, titel_.Caption, t);
}
bool TColumnDG::setTitleAlignment(TAlignment a) {
    return Zuweisen(gesetzt_, cvTitleAlignment, titel_.Alignment, a);
}
bool TColumnDG::setTitleFont(const TSchriftDaten& s) {
    return Zuweisen(gesetzt_, cvTitleFont, titel_.Font, s);
}

// A changed format discards the display mask, so a mask has to be set after the format. Setting
// the same format again keeps the mask.
void TColumnDG::setFormat(TColumnFormat f) {
    if (f == format_) return;
    format_ = f;
    DisplayMask.clear();
}

// Clearing the bits is enough for colour, font, alignment and read-only: the old values stay in
// their fields, but neither the getters nor the setters regard them while the bit is off. Format,
// masks and maximum length are not touched.
void TColumnDG::RestoreDefaults() {
    gesetzt_ = 0;
    titel_ = TColumnTitle{};
    PickList.clear();
    ButtonStyle = TColumnButtonStyle::cbsAuto;
}

// The reset comes first so that a property set here but not in the source does not survive. Only
// properties with a bit in the source go through the setters, which set the same bits here; the
// others stay on the defaults. The drop-down rows, button style and pick list have no bit and are
// copied in any case.
void TColumnDG::Assign(const TColumnDG& q) {
    RestoreDefaults();
    const int bits = q.gesetzt_;
    if (bits & cvColor) setColor(q.farbe_);
    if (bits & cvFont) setFont(q.schrift_);
    if (bits & cvAlignment) setAlignment(q.ausrichtung_);
    if (bits & cvReadOnly) setReadOnly(q.nurLesen_);
    if (bits & cvTitleCaption) setTitleCaption(q.titel_.Caption);
    if (bits & cvTitleAlignment) setTitleAlignment(q.titel_.Alignment);
    if (bits & cvTitleFont) setTitleFont(q.titel_.Font);
    DropDownRows = q.DropDownRows;
    ButtonStyle = q.ButtonStyle;
    PickList = q.PickList;
}

// Columns are removed and added at the end only, so those that remain keep their content and
// `InternalCol`. Growing from 2 to 4 gives the new ones the numbers 2 and 3. A negative count
// empties the list.
void SpaltenAnpassen(TDataGridColumns& spalten, int anzahl) {
    anzahl = std::max(0, anzahl);
    while (int(spalten.size()) > anzahl)
        spalten.pop_back();
    while (int(spalten.size()) < anzahl) {
        spalten.emplace_back();
        spalten.back().InternalCol = int(spalten.size()) - 1;
    }
}

// The target is brought to the same length first, so each index below exists on both sides.
// `Assign` leaves `InternalCol` alone, so the target's numbering stays.
void SpaltenZuweisen(TDataGridColumns& ziel, const TDataGridColumns& quelle) {
    SpaltenAnpassen(ziel, int(quelle.size()));
    for (size_t i = 0; i < quelle.size(); ++i)
        ziel[i].Assign(quelle[i]);
}

void SpaltenRestoreDefaults(TDataGridColumns& spalten) {
    for (TColumnDG& s : spalten)
        s.RestoreDefaults();
}

// ---------------------------------------------------------------------------------------------

namespace {

// Must match the first line of a file exactly; a changed text here makes files written before
// unreadable.
const QString Kennung = QStringLiteral("DURMEX-Spalten 1");

// The file holds one property per line, so line breaks inside a value are written as escapes. The
// backslash is escaped as well, otherwise a typed backslash followed by n would come back as a
// line break.
QString Maskieren(const QString& t) {
    QString s;
    for (QChar c : t) {
        if (c == u'\\')
            s += QStringLiteral("\\\\");
        else if (c == u'\n')
            s += QStringLiteral("\\n");
        else if (c == u'\r')
            s += QStringLiteral("\\r");
        else
            s += c;
    }
    return s;
}

// The exact reverse of `Maskieren`. A lone backslash at the end or an unknown escape gives false,
// and `s` then holds only the part decoded so far.
bool Demaskieren(const QString& t, QString& s) {
    s.clear();
    for (qsizetype i = 0; i < t.size(); ++i) {
        if (t.at(i) != u'\\') {
            s += t.at(i);
            continue;
        }
        // Steps onto the character after the backslash, so the loop does not read it again as
        // plain text.
        if (++i >= t.size()) return false;
        const QChar c = t.at(i);
        if (c == u'\\')
            s += u'\\';
        else if (c == u'n')
            s += u'\n';
        else if (c == u'r')
            s += u'\r';
        else
            return false;
    }
    return true;
}

// Both limits are inclusive. After a false result `n` may already hold the number that was out of
// range.
bool Ganz(const QString& t, int min, int max, int& n) {
    return TextInGanz(t, n) && n >= min && n <= max;
}

// Accepts just the two texts that `B` writes; with anything else `b` keeps its value.
bool Wahr(const QString& t, bool& b) {
    if (t != QStringLiteral("0") && t != QStringLiteral("1")) return false;
    b = t == QStringLiteral("1");
    return true;
}

// Turns the conversion exception into a false result, so that the loader reports a bad font like
// every other bad value, with its line number.
bool Schrift(const QString& t, TSchriftDaten& s) {
    try {
        TextAlsSchrift(t, s);
        return true;
    } catch (const EConvertError&) {
        return false;
    }
}

bool Farbe(const QString& t, TColor& c) {
    try {
        c = TextAlsFarbe(t);
        return true;
    } catch (const EConvertError&) {
        return false;
    }
}

QString B(bool b) { return b ? QStringLiteral("1") : QStringLiteral("0"); }

} // namespace

// Writes the identifier, then a numbered section per column. Properties without a bit are written
// for every column, those with a bit only when it is set, so a missing line means "follows the
// default" on loading. The presets `v` merely satisfy the getters; their values do not reach the
// text.
QString SpaltenText(const TDataGridColumns& spalten) {
    QStringList z{Kennung};
    const TSpaltenVorgaben v;
    for (size_t i = 0; i < spalten.size(); ++i) {
        const TColumnDG& s = spalten[i];
        const int bits = s.AssignedValues();
        z << QStringLiteral("[Spalte %1]").arg(i);
        // `Format` has to stand before `DisplayMask`: the loader applies lines in order, and
        // `setFormat` clears the mask when the format changes. The pick list is joined with line
        // breaks and then escaped, which puts it on a single line.
        z << QStringLiteral("EditMask=") + Maskieren(s.EditMask)
          << QStringLiteral("MaxLength=") + QString::number(s.MaxLength)
          << QStringLiteral("LimitToList=") + B(s.LimitToList)
          << QStringLiteral("ButtonStyle=") + QString::number(int(s.ButtonStyle))
          << QStringLiteral("Format=") + QString::number(int(s.Format()))
          << QStringLiteral("DropDownRows=") + QString::number(s.DropDownRows)
          << QStringLiteral("PickList=") + Maskieren(s.PickList.join(u'\n'))
          << QStringLiteral("DisplayMask=") + Maskieren(s.DisplayMask);
        if (bits & cvAlignment)
            z << QStringLiteral("Alignment=") + QString::number(int(s.Alignment()));
        if (bits & cvColor) z << QStringLiteral("Color=") + FarbeAlsText(s.Color(v));
        if (bits & cvFont) z << QStringLiteral("Font=") + Maskieren(SchriftAlsText(s.Font(v)));
        if (bits & cvReadOnly) z << QStringLiteral("ReadOnly=") + B(s.ReadOnly(v));
        const TColumnTitle t = s.Title(v);
        if (bits & cvTitleCaption) z << QStringLiteral("TitleCaption=") + Maskieren(t.Caption);
        if (bits & cvTitleAlignment)
            z << QStringLiteral("TitleAlignment=") + QString::number(int(t.Alignment));
        if (bits & cvTitleFont)
            z << QStringLiteral("TitleFont=") + Maskieren(SchriftAlsText(t.Font));
    }
    return z.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}

// Strict reader for the text of `SpaltenText`: the first line that does not fit ends it with a
// message naming line and cause, and `spalten` keeps its old content. Empty lines are skipped, and
// properties without a line keep the values of a new column.
bool SpaltenAusText(const QString& text, TDataGridColumns& spalten, QString& meldung) {
    const QStringList zeilen = TextInZeilen(text);
    auto fehler = [&](int zeile, const QString& was) {
        // The index counts from 0, the message from 1.
        meldung = QStringLiteral("Spaltendatei beschädigt (Zeile %1): %2").arg(zeile + 1).arg(was);
        return false;
    };
    if (zeilen.isEmpty() || zeilen.first() != Kennung) return fehler(0, QStringLiteral("Kennung fehlt"));
    TDataGridColumns neu;
    for (int i = 1; i < zeilen.size(); ++i) {
        const QString& z = zeilen[i];
        if (z.isEmpty()) continue;
        // The section number must equal the count of columns read so far, so sections run 0, 1, 2
        // without gaps or repeats. Any other section line has no equals sign and is refused below.
        if (z == QStringLiteral("[Spalte %1]").arg(neu.size())) {
            neu.emplace_back();
            neu.back().InternalCol = int(neu.size()) - 1;
            continue;
        }
        const qsizetype gl = z.indexOf(u'=');
        // Also refuses a property that comes before the first section, since there is no column to
        // receive it.
        if (neu.empty() || gl < 0) return fehler(i, z.left(64));
        const QString schluessel = z.left(gl);
        QString wert;
        // The line is split at the first equals sign and unescaped afterwards, so a value may
        // itself contain equals signs.
        if (!Demaskieren(z.mid(gl + 1), wert)) return fehler(i, schluessel);
        TColumnDG& s = neu.back();
        int n = 0;
        bool b = false, ok = true;
        TSchriftDaten schrift;
        TColor farbe = 0;
        // Where a check stands in the condition, a bad value makes that branch false and clears
        // `ok`. No later key matches, and the last branch is skipped because it requires `ok`. So
        // `Format=7` reaches the test after the chain and is reported as `Format`, while an
        // unknown key leaves `ok` true and gets its own message. Numbers are checked against 0 to
        // 2 before the cast to an enum. An empty pick list is handled separately because splitting
        // an empty text would give one empty entry.
        if (schluessel == QStringLiteral("EditMask"))
            s.EditMask = wert;
        else if (schluessel == QStringLiteral("MaxLength"))
            ok = Ganz(wert, 0, INT32_MAX, s.MaxLength);
        else if (schluessel == QStringLiteral("LimitToList"))
            ok = Wahr(wert, s.LimitToList);
        else if (schluessel == QStringLiteral("ButtonStyle") && (ok = Ganz(wert, 0, 2, n)))
            s.ButtonStyle = TColumnButtonStyle(n);
        else if (schluessel == QStringLiteral("Format") && (ok = Ganz(wert, 0, 2, n)))
            s.setFormat(TColumnFormat(n));
        else if (schluessel == QStringLiteral("DropDownRows") && (ok = Ganz(wert, 0, INT32_MAX, n)))
            s.DropDownRows = unsigned(n);
        else if (schluessel == QStringLiteral("PickList"))
            s.PickList = wert.isEmpty() ? QStringList() : wert.split(u'\n');
        else if (schluessel == QStringLiteral("DisplayMask"))
            s.DisplayMask = wert;
        else if (schluessel == QStringLiteral("Alignment") && (ok = Ganz(wert, 0, 2, n)))
            s.setAlignment(TAlignment(n));
        else if (schluessel == QStringLiteral("Color") && (ok = Farbe(wert, farbe)))
            s.setColor(farbe);
        else if (schluessel == QStringLiteral("Font") && (ok = Schrift(wert, schrift)))
            s.setFont(schrift);
        else if (schluessel == QStringLiteral("ReadOnly") && (ok = Wahr(wert, b)))
            s.setReadOnly(b);
        else if (schluessel == QStringLiteral("TitleCaption"))
            s.setTitleCaption(wert);
        else if (schluessel == QStringLiteral("TitleAlignment") && (ok = Ganz(wert, 0, 2, n)))
            s.setTitleAlignment(TAlignment(n));
        else if (schluessel == QStringLiteral("TitleFont") && (ok = Schrift(wert, schrift)))
            s.setTitleFont(schrift);
        else if (ok)
            return fehler(i, QStringLiteral("unbekannter Schlüssel ") + schluessel.left(64));
        if (!ok) return fehler(i, schluessel);
    }
    // Reached only when all lines were accepted; the former columns are replaced as a whole.
    spalten = std::move(neu);
    return true;
}

bool SpaltenSpeichern(const QString& pfad, const TDataGridColumns& spalten, QString& meldung) {
    return TextDateiSchreiben(pfad, SpaltenText(spalten), &meldung);
}

// Reading and parsing errors arrive through the same `meldung`, and in both cases the caller's
// columns stay as they were.
bool SpaltenLaden(const QString& pfad, TDataGridColumns& spalten, QString& meldung) {
    QString text;
    if (!TextDateiLesen(pfad, text, &meldung)) return false;
    return SpaltenAusText(text, spalten, meldung);
}
