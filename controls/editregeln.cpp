/*
 * Decides what a key, a paste or a key release does to the text of the number, exponent and time
 * edits, working on a TEditZustand copy instead of a widget. A key function returns a state plus a
 * character still to be inserted; TasteAnwenden completes this through Eintippen. The release
 * functions then tidy the resulting state, cutting surplus decimals or moving the caret over the
 * time separator. Paste and text checks report failure with a message for the user.
 */
#include "editregeln.h"

#include "datumtext.h"
#include "formatkopie.h"
#include "konvertierung.h"
#include "stringtabelle.h"
#include "zahlformat.h"

#include <cmath>

namespace {

constexpr QChar Minus = u'-';
constexpr char16_t Rueck = 8;

bool IstZiffer(QChar c) { return c >= u'0' && c <= u'9'; }

// Puts one '-' in front or removes the first one; the caret follows the text.
TEditZustand VorzeichenUmschalten(TEditZustand z) {
    const qsizetype i = z.text.indexOf(Minus);
    if (i < 0) {
        z.text.prepend(Minus);
        ++z.caret;
        ++z.selStart;
    } else {
        z.text.remove(i, 1);
        // A caret at 0 has no character before it to lose, so it must not go negative.
        z.caret = std::max(0, z.caret - 1);
        z.selStart = std::max(0, z.selStart - 1);
    }
    return z;
}

// The null character marks the key as used up: TasteAnwenden then takes the state as final and
// inserts nothing.
TTastenErgebnis Geschluckt(const TEditZustand& z, bool geaendert = false) {
    return {z, QChar(), geaendert};
}

// The separator key of both number edits: the edit's separator once, never without one.
TTastenErgebnis TrennerTaste(const TEditZustand& z, QChar trenner) {
    if (trenner.isNull() || z.text.contains(trenner)) return Geschluckt(z);
    return {z, trenner, true};
}

} // namespace

// A null result means that the edit has no separator, and callers must test for it before using
// the character. The global kind reads the format copy on each call, so a changed setting applies
// at once.
QChar DezimalTrenner(TDecimalSeparatorKind art) {
    switch (art) {
    case TDecimalSeparatorKind::dsNone:
        return QChar();
    case TDecimalSeparatorKind::dsGlobal:
        return FormatKopie.DecimalSeparator;
    case TDecimalSeparatorKind::dsPoint:
        return u'.';
    case TDecimalSeparatorKind::dsComma:
        return u',';
    }
    return QChar();
}

// Behaves like a plain edit field: a selection is removed first, then the character goes in at the
// caret. "1234" with "23" selected and the key 5 becomes "154" with the caret at 2. Backspace on a
// selection removes just the selection.
TEditZustand Eintippen(TEditZustand z, QChar zeichen) {
    if (z.selLaenge > 0) {
        z.text.remove(z.selStart, z.selLaenge);
        z.caret = z.selStart;
    } else if (zeichen == QChar(Rueck)) {
        if (z.caret > 0) z.text.remove(--z.caret, 1);
        z.selStart = z.caret;
        return z;
    }
    z.selLaenge = 0;
    // Backspace can still arrive here after deleting a selection and must not be inserted as a
    // character.
    if (zeichen != QChar(Rueck)) z.text.insert(z.caret++, zeichen);
    z.selStart = z.caret;
    return z;
}

TEditZustand TasteAnwenden(const TTastenErgebnis& e) {
    return e.zeichen.isNull() ? e.zustand : Eintippen(e.zustand, e.zeichen);
}

TEditZustand NachkommaKuerzen(TEditZustand z, QChar trenner, int nachKomma) {
    if (trenner.isNull() || nachKomma < 0) return z;
    const qsizetype i = z.text.indexOf(trenner);
    if (i < 0 || z.text.size() - i - 1 <= nachKomma) return z;
    // With two decimals "3,14159" has its separator at index 1 and is cut to length 4, "3,14".
    // With nachKomma 0 the separator itself stays. Caret and selection are then pulled back inside
    // the shorter text.
    z.text.truncate(i + 1 + nachKomma);
    const int n = int(z.text.size());
    if (z.caret > n) z.caret = n;
    if (z.selStart > n) z.selStart = n;
    z.selLaenge = std::min(z.selLaenge, n - z.selStart);
    return z;
}

QString TrennerErsetzen(QString text, QChar alt, QChar neu) {
    if (!alt.isNull() && !neu.isNull()) text.replace(alt, neu);
    return text;
}

QString MinusEntfernen(QString text) {
    const qsizetype i = text.indexOf(Minus);
    if (i >= 0) text.remove(i, 1);
    return text;
}

TTastenErgebnis ZahlEditTaste(const TEditZustand& z, QChar taste, const TZahlEditArt& art) {
    // Digits and backspace are only handed on; the text changes when TasteAnwenden processes the
    // result.
    if (IstZiffer(taste) || taste == QChar(Rueck)) return {z, taste, true};
    if (taste == Minus)
        return art.negativ ? Geschluckt(VorzeichenUmschalten(z), true) : Geschluckt(z);
    const QChar trenner = DezimalTrenner(art.kind);
    // Comma and point both stand for the edit's own separator, whichever of them was pressed.
    if (taste == u',' || taste == u'.' || (!trenner.isNull() && taste == trenner))
        return TrennerTaste(z, trenner);
    return Geschluckt(z);
}

TEditZustand ZahlEditLoslassen(const TEditZustand& z, const TZahlEditArt& art) {
    if (art.nachKomma < 1) return z;
    return NachkommaKuerzen(z, DezimalTrenner(art.kind), art.nachKomma);
}

// Builds the whole text as it would be after the paste and accepts or rejects it as one, leaving
// the given state untouched. The message is set only on rejection.
std::optional<TEditZustand> ZahlEditEinfuegen(const TEditZustand& z, const QString& einfuegen,
                                              const TZahlEditArt& art, QString& meldung) {
    const int start = z.selLaenge > 0 ? z.selStart : z.caret;
    QString neu = z.text.left(start) + einfuegen + z.text.mid(start + z.selLaenge);
    const bool minus = art.negativ && neu.contains(Minus);
    // A minus anywhere counts as the sign: pasting "-5" behind "12" gives "-125", or "125" where
    // negatives are not allowed.
    neu.remove(Minus);
    if (minus) neu.prepend(Minus);
    const QChar trenner = DezimalTrenner(art.kind);
    const bool ganz = art.nachKomma <= 0 || trenner.isNull();
    if (!ganz) {
        neu.replace(u'.', trenner);
        neu.replace(u',', trenner);
    }
    // Only the shapes that typing can produce: digits, a leading sign, the separator.
    bool form = true;
    // This narrows the input before the number is parsed, so "1E5" fails at the E. Repeated
    // separators pass here and are left to TextInGleit.
    for (qsizetype i = 0; i < neu.size() && form; ++i)
        form = IstZiffer(neu.at(i)) || (i == 0 && neu.at(i) == Minus) ||
               (!ganz && neu.at(i) == trenner);
    if (ganz) {
        int wert = 0;
        if (!form || !TextInGanz(neu, wert)) {
            meldung = GanzFehlerText(neu);
            return std::nullopt;
        }
    } else {
        Extended wert = 0;
        if (!form || !TextInGleit(neu, wert, trenner)) {
            meldung = GleitFehlerText(neu);
            return std::nullopt;
        }
    }
    // The caret keeps its old index, limited to the new length, and the selection is closed.
    TEditZustand e{neu, std::min(z.caret, int(neu.size())), 0, 0};
    e.selStart = e.caret;
    return ganz ? e : NachkommaKuerzen(e, trenner, art.nachKomma);
}

// Unlike DezimalTrenner this never returns null, because formatting and reading need some
// separator even for dsNone.
QChar ExpoTrenner(TDecimalSeparatorKind art) {
    const QChar t = DezimalTrenner(art);
    if (!t.isNull()) return t;
    return FormatKopie.DecimalSeparator.isNull() ? QChar(u'.') : FormatKopie.DecimalSeparator;
}

QString FormatExtend(Extended wert, const TExpoEditArt& art) {
    const TZahlTrenner trenner{ExpoTrenner(art.kind), QChar()};
    // Beyond 18 integer digits fixed notation gives way to the general form.
    if (!art.mitExpo && std::isfinite(double(wert)) && std::fabs(double(wert)) >= 1e18)
        return GleitText(wert, TGleitFormat::Allgemein, 15, 0, trenner);
    // Two decimals with exponent give the mask "0.##E+"; a negative nachKomma leaves out the point
    // and the decimals. The mask is written with a point, and the edit's separator travels in
    // trenner.
    QString maske = QStringLiteral("0");
    if (art.nachKomma >= 0) maske += u'.';
    if (art.nachKomma > 0) maske += QString(art.nachKomma, u'#');
    if (art.mitExpo) maske += QStringLiteral("E+");
    return MaskenText(maske, wert, trenner);
}

TTastenErgebnis ExpoEditTaste(const TEditZustand& z, QChar taste, const TExpoEditArt& art) {
    if (IstZiffer(taste) || taste == QChar(Rueck)) return {z, taste, true};
    const QChar trenner = DezimalTrenner(art.kind);
    if (taste == u',' || taste == u'.' || (!trenner.isNull() && taste == trenner))
        return TrennerTaste(z, trenner);
    const bool e = taste == u'E' || taste == u'e';
    if (!e && taste != u'+' && taste != Minus) return Geschluckt(z);
    auto mantisseUmschalten = [&]() {
        return art.negativ ? Geschluckt(VorzeichenUmschalten(z), true) : Geschluckt(z);
    };
    if (!art.mitExpo) return taste == Minus ? mantisseUmschalten() : Geschluckt(z, true);
    // A typed e is stored as capital E, so looking for the capital is enough to keep a second one
    // out.
    if (e) return z.text.contains(u'E') ? Geschluckt(z) : TTastenErgebnis{z, u'E', true};
    // A sign key belongs to the exponent only directly behind the E; elsewhere minus switches the
    // sign of the number and plus is ignored.
    const bool hinterE = z.caret > 0 && z.text.at(z.caret - 1) == u'E';
    if (!hinterE) return taste == Minus ? mantisseUmschalten() : Geschluckt(z);
    const QChar anderes = taste == Minus ? QChar(u'+') : Minus;
    const QChar danach = z.caret < z.text.size() ? z.text.at(z.caret) : QChar();
    if (danach == taste) return Geschluckt(z);
    TEditZustand neu = z;
    // Replaces an opposite exponent sign: in "1E+5" with the caret at 2, minus first removes the
    // plus and is then inserted, giving "1E-5". The selection is cleared so that Eintippen does
    // not delete further characters.
    if (danach == anderes) neu.text.remove(z.caret, 1);
    neu.selLaenge = 0;
    neu.selStart = neu.caret;
    return {neu, taste, true};
}

TEditZustand ExpoEditLoslassen(const TEditZustand& z, const TExpoEditArt& art) {
    // Cutting behind the separator would also cut off an exponent: "1,234E+5" with two decimals
    // would end as "1,23".
    if (art.mitExpo || art.nachKomma < 0) return z;
    return NachkommaKuerzen(z, ExpoTrenner(art.kind), art.nachKomma);
}

bool ExpoTextLesen(const QString& text, const TExpoEditArt& art, Extended& wert,
                   QString& meldung) {
    // An empty edit reads as 0. On failure wert keeps its previous value.
    const QString t = text.isEmpty() ? QStringLiteral("0") : text;
    Extended x = 0;
    if (!TextInGleit(t, x, ExpoTrenner(art.kind))) {
        meldung = GleitFehlerText(t);
        return false;
    }
    wert = x;
    return true;
}

QString NullZeit(QChar trenner) { return QStringLiteral("00") + trenner + QStringLiteral("00"); }
QString LeerZeit(QChar trenner) { return QStringLiteral("  ") + trenner + QStringLiteral("  "); }

// Works in overwrite mode on five fixed places: hours at 0 and 1, the separator at 2, minutes at 3
// and 4. The character at the caret is selected, so Eintippen replaces it: "12:30" with the caret
// at 0 and the key 2 becomes "22:30".
TTastenErgebnis ZeitEditTaste(const TEditZustand& z, QChar taste, bool mitLeer, QChar trenner) {
    TEditZustand neu = z;
    if (mitLeer && taste == QChar(Rueck)) {
        // More than one selected character clears the whole time; otherwise backspace blanks one
        // place. Place 2 gets its separator back so that the layout survives.
        if (neu.selLaenge > 1) neu.text = LeerZeit(trenner);
        if (neu.caret > 0) {
            const int p = neu.caret - 1;
            if (p < neu.text.size()) neu.text[p] = p == 2 ? trenner : QChar(u' ');
            neu.caret = p;
        }
        neu.selStart = neu.caret;
        neu.selLaenge = 0;
        return Geschluckt(neu, true);
    }
    neu.selStart = neu.caret;
    neu.selLaenge = neu.caret < neu.text.size() ? 1 : 0;
    bool ok = false;
    switch (neu.caret) {
    case 0:
        ok = taste >= u'0' && taste <= u'2';
        break;
    case 1:
    case 4:
        // The second hour digit is not compared with the first, so "29" can be typed and is left
        // to ZeitTextPruefen.
        ok = IstZiffer(taste);
        break;
    case 2:
        // Whatever key arrives at the separator writes the separator again, which moves the caret
        // on to the minutes.
        return {neu, trenner, true};
    case 3:
        ok = taste >= u'0' && taste <= u'5';
        break;
    default:
        break;
    }
    return ok ? TTastenErgebnis{neu, taste, true} : Geschluckt(neu);
}

TEditZustand ZeitEditLoslassen(const TEditZustand& z, bool zurueck) {
    TEditZustand neu = z;
    // Skips the separator in the direction of travel, then selects the next character ready for
    // overwriting.
    if (zurueck && neu.caret == 3) neu.caret = 2;
    if (!zurueck && neu.caret == 2) neu.caret = 3;
    neu.selStart = neu.caret;
    neu.selLaenge = neu.caret < neu.text.size() ? 1 : 0;
    return neu;
}

bool ZeitTextPruefen(const QString& text, QChar trenner, QString& meldung) {
    // A blank time counts as valid, so callers must expect a text without a time after success.
    if (text == LeerZeit(trenner)) return true;
    TDateTime wert = 0;
    // The parser expects the global time separator, so the edit's own one is exchanged first; the
    // message still quotes the text as entered.
    if (TextInZeit(TrennerErsetzen(text, trenner, FormatKopie.TimeSeparator), wert)) return true;
    const QString bereich = QStringLiteral("00") + trenner + QStringLiteral("00 - 23") + trenner +
                            QStringLiteral("59");
    meldung = ZeitFehlerText(text) + u'\n' +
              StringTabellenText(4470, "Gültiger Bereich %s").replace(QStringLiteral("%s"), bereich);
    return false;
}

QString ZeitEditText(TDateTime wert, QChar trenner) {
    const QTime t = WertInDatumZeit(wert).time();
    if (!t.isValid()) return NullZeit(trenner);
    // Seconds are dropped, not rounded: 23:59:59 shows as 23 and 59.
    return QStringLiteral("%1%2%3")
        .arg(t.hour(), 2, 10, QChar(u'0'))
        .arg(trenner)
        .arg(t.minute(), 2, 10, QChar(u'0'));
}
