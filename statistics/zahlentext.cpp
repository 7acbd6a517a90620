/*
 * Turns user text into numbers and numbers into text, using the separators held in the global
 * FormatKopie. Reading goes from strict to tolerant: TextInGleit gets the text first, and only
 * after a failure does Normalisieren decide from the number and position of the separators which
 * one is the decimal separator. TextInZahl reports failure as UndefiniertWert, and TextInWert adds
 * dates and the words for undefined values. When writing, ZahlBrauchtExponent helps choose between
 * fixed and exponent form before GleitText produces the digits. The option globals are read at the
 * time of each call, so a change takes effect with the next number formatted.
 */
#include "zahlentext.h"

#include "runden.h"
#include "spezialfunktionen.h"

#include "datumtext.h"
#include "formatkopie.h"
#include "stringtabelle.h"
#include "textbereinigung.h"
#include "undefiniert.h"
#include "zahlformat.h"

#include <algorithm>
#include <cmath>

Integer StiStel = 3;
Integer DezZahl = 6;
bool ExpoAnzeige = false;
Integer ExpoLang = 7;
Integer ExpoHoch = 2;

void ZahlOptionenZuruecksetzen() {
    // These values repeat the initialisers above, so a new default has to be entered in both
    // places.
    StiStel = 3;
    DezZahl = 6;
    ExpoAnzeige = false;
    ExpoLang = 7;
    ExpoHoch = 2;
}

namespace {

// Accepts ASCII digits only, the same range TextInGleit reads; QChar::isDigit would also accept
// digits of other scripts.
bool IstZiffer(QChar c) {
    return c >= u'0' && c <= u'9';
}

// A lone separator at `pos` is a decimal separator unless it reads as a thousands separator:
// one to three digits before it (not starting with 0), exactly three after, no exponent.
// "1.234" stays a thousands group; "1.5", "0.75", "100.5", "1234.567" are decimals.
bool EinzelnerTrennerIstDezimal(const QString& text, qsizetype pos) {
    // With an exponent the separator is taken as decimal at once, so "1.234e5" means 1.234 times
    // 10^5.
    if (text.contains(u'e', Qt::CaseInsensitive)) return true;
    qsizetype nach = 0;
    while (pos + 1 + nach < text.size() && IstZiffer(text.at(pos + 1 + nach)))
        ++nach;
    if (nach != 3) return true;
    qsizetype vor = 0;
    while (pos - 1 - vor >= 0 && IstZiffer(text.at(pos - 1 - vor)))
        ++vor;
    // No digit in front, as in ".123", or more than three, as in "1234.567", rules out a leading
    // thousands group.
    if (vor == 0 || vor > 3) return true;
    // pos - vor is the first digit of the run: "0.750" is decimal because a grouped number does
    // not start with 0, while "1.750" stays 1750.
    return text.at(pos - vor) == u'0';
}

// True when the separator `t`, repeated in `text`, groups digits as thousands: one to three
// digits before the first, exactly three after each, and none of them after a decimal
// separator or exponent ("1.234.567"). Any other repetition ("1.2.3", "12.05.2023") makes
// the text no number rather than another number.
bool TausenderGruppenGueltig(const QString& text, QChar t) {
    qsizetype i = 0;
    if (i < text.size() && (text.at(i) == u'+' || text.at(i) == u'-')) ++i;
    qsizetype ziffern = 0;
    bool gruppe = false; // a separator has been met
    for (; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (IstZiffer(c)) {
            ++ziffern;
        } else if (c == t) {
            // The first group may be short, later ones may not: "12.05.2023" passes the first
            // separator with two digits and fails at the second, because "05" has two instead of
            // three.
            if (gruppe ? ziffern != 3 : (ziffern < 1 || ziffern > 3)) return false;
            gruppe = true;
            ziffern = 0;
        } else {
            break;
        }
    }
    // The last group has no separator behind it that would trigger the check in the loop, so
    // "1.234.56" is refused here.
    if (gruppe && ziffern != 3) return false;
    // No further separator of that kind behind the integer part.
    return text.indexOf(t, i) < 0;
}

// True for a text made only of a sign, digits, blanks, separators and apostrophes with an
// optional exponent: such a text is a number, never a date.
bool IstZahlenText(const QString& text) {
    const QChar t = FormatKopie.ThousandSeparator, d = FormatKopie.DecimalSeparator;
    qsizetype i = 0;
    if (i < text.size() && (text.at(i) == u'+' || text.at(i) == u'-')) ++i;
    bool ziffer = false;
    for (; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (IstZiffer(c)) {
            ziffer = true;
        } else if (c == u'e' || c == u'E') {
            ++i;
            if (i < text.size() && (text.at(i) == u'+' || text.at(i) == u'-')) ++i;
            // An exponent marker needs digits behind it; "1e" or "1e+" is no number text.
            if (i == text.size()) return false;
            for (; i < text.size(); ++i)
                if (!IstZiffer(text.at(i))) return false;
            break;
        } else if (!(c == u'.' || c == u',' || c == u'\'' || c == u' ' || (!t.isNull() && c == t) ||
                     (!d.isNull() && c == d))) {
            return false;
        }
    }
    // Signs and separators alone do not count; at least one digit must have been seen.
    return ziffer;
}

// Turns a tolerant number text into the plain form of the format copy (one decimal separator,
// no grouping, no blanks or currency symbol).
QString Normalisieren(QString text) {
    const QChar t = FormatKopie.ThousandSeparator, d = FormatKopie.DecimalSeparator;
    // The counts steer everything below: more than one of a kind must be grouping, a single one is
    // judged by its position. A null separator counts as absent.
    const int nT = t.isNull() ? 0 : ZeichenAnzahl(text, t);
    const int nD = d.isNull() ? 0 : ZeichenAnzahl(text, d);
    // A repeated separator that groups no thousands leaves no number; a repeated decimal
    // separator may only group thousands with the roles swapped (1,234,567.8 in German).
    if ((nT > 1 && !TausenderGruppenGueltig(text, t)) ||
        (nD > 1 && (nT > 1 || !TausenderGruppenGueltig(text, d))))
        return QString();
    if (nT > 1) text.remove(t);
    // Reached with at most one thousands separator, which then has to be the decimal one: under
    // German settings "1,234,567.8" becomes "1234567.8" and then "1234567,8".
    if (nD > 1) {
        text.remove(d);
        if (nT == 1) text.replace(t, d);
    } else if (nT == 1) {
        const qsizetype f = text.indexOf(t);
        const qsizetype g = nD == 1 ? text.indexOf(d) : -1;
        if (g >= 0 && g < f) {
            // Decimal separator first: the two roles are swapped (1,234.5 under German settings).
            text.remove(d);
            text.replace(t, d);
        } else if (g < 0 && EinzelnerTrennerIstDezimal(text, f)) {
            text.replace(t, d);
        } else {
            // The remaining cases are true grouping: "1.234" becomes "1234" and "1.234,5" becomes
            // "1234,5" under German settings.
            text.remove(t);
        }
    }
    if (!FormatKopie.CurrencyString.isEmpty())
        text.remove(FormatKopie.CurrencyString, Qt::CaseInsensitive);
    text.remove(u' ');
    // Comparison and percent signs are dropped: read as decimal separators they would turn
    // "<5" into 0.5.
    for (QChar c : {u'%', u'<', u'>', u'='})
        text.remove(c);
    if (!d.isNull()) {
        // Catches a comma or point that is neither of the two current separators, for example when
        // a blank groups thousands. If this leaves two decimal separators, TextInGleit refuses the
        // text, so no wrong number results.
        text.replace(u',', d);
        text.replace(u'.', d);
    }
    return text;
}

} // namespace

bool WertIstNull(Extended x) {
    // The undefined value is tested first so that it never passes for zero.
    return !WertUndefiniert(x) && std::fabs(x) <= 1e-40L;
}

bool WerteGleich(Extended a, Extended b) {
    if (WertUndefiniert(a) || WertUndefiniert(b)) return false;
    // The tolerance is absolute, not relative: 1e-15 and 5e-15 count as equal. An undefined value
    // equals nothing, not even another undefined one.
    return std::fabs(b - a) <= 1e-14L;
}

QString TextOhne() {
    return StringTabellenText("ohne");
}

QString OhneText() {
    return StringTabellenText("ohne");
}

QString TextVoranstellen(const QString& text, const QString& praefix) {
    QString t = text;
    TextTrimmen(t);
    // The prefix is looked for anywhere in the text, so a second call does not add it again.
    if (!praefix.isEmpty() && !t.contains(QStringLiteral("ohne")) && !t.contains(TextOhne()) && !t.contains(praefix))
        t.prepend(praefix);
    return t;
}

Extended TextInZahlMitVorgabe(const QString& text, Extended vorgabe) {
    QString t = text;
    TextTrimmen(t);
    if (t.isEmpty()) return vorgabe;
    Extended x = 0;
    // A text already in the current format is taken as it stands, before any guessing about
    // separators.
    if (TextInGleit(t, x)) return x;
    // Normalisieren returns an empty text for impossible separators; TextInGleit finds no digit in
    // it and the default is returned.
    if (TextInGleit(Normalisieren(t), x)) return x;
    return vorgabe;
}

Extended TextInZahl(const QString& text) {
    return TextInZahlMitVorgabe(text, UndefiniertWert);
}

bool TextInWert(const QString& text, Extended& wert) {
    // The result stays 0 on every failure except for the undefined words below, so callers must
    // check the return value and not the number.
    wert = 0;
    QString t = text;
    TextTrimmen(t);
    if (t.isEmpty()) return false;
    if (IstNanOderInfText(t)) {
        wert = UndefiniertWert;
        return false;
    }
    const QChar tausender = FormatKopie.ThousandSeparator, dezimal = FormatKopie.DecimalSeparator;
    // Repeated separators must group thousands (either role; see `Normalisieren`).
    for (const QChar trenner : {tausender, dezimal}) {
        if (trenner.isNull() || ZeichenAnzahl(t, trenner) <= 1) continue;
        if (!TausenderGruppenGueltig(t, trenner)) return false;
        // After this, "1,234,567.8" under German settings is "1234567.8", and the single point is
        // resolved by the position rules below.
        t.remove(trenner);
    }
    t.remove(u'\'');
    const qsizetype f = tausender.isNull() ? -1 : t.indexOf(tausender);
    const qsizetype g = dezimal.isNull() ? -1 : t.indexOf(dezimal);
    // The decimal separator stands before the thousands separator, so the roles are swapped:
    // "1,234.5" becomes "1234,5" under German settings.
    if (f >= 0 && g >= 0 && g < f) {
        t.remove(dezimal);
        t.replace(tausender, dezimal);
    } else if (f >= 0 && g < 0 && !dezimal.isNull() && EinzelnerTrennerIstDezimal(t, f)) {
        t.replace(tausender, dezimal);
    }
    Extended x = 0;
    if (TextInGleit(t, x)) {
        wert = x;
        return true;
    }
    TDateTime datum = 0;
    // The number test comes first so that a mistyped number cannot turn into a day number. A text
    // with "/" or an inner "-" is no number text and goes to the date readers.
    if (!IstZahlenText(t) && (TextInDatum(t, datum) || TextInDatumZeit(t, datum))) {
        wert = datum;
        return true;
    }
    // Picks up what the strict reader refused, such as "1.234,5" with regular grouping, a percent
    // sign or the currency symbol.
    x = TextInZahl(t);
    if (WertUndefiniert(x)) return false;
    wert = x;
    return true;
}

bool TextInWertPruefen(const QString& text, Extended& wert) {
    if (text.isEmpty()) return false;
    // Only a truly empty text leaves wert untouched; one that becomes empty by trimming arrives
    // here and sets the undefined value.
    const Extended x = TextInZahl(text);
    if (WertUndefiniert(x)) {
        wert = UndefiniertWert;
        return false;
    }
    wert = x;
    return true;
}

bool TextInDouble(const QString& text, double& wert) {
    wert = 0;
    const Extended x = TextInZahl(text);
    if (WertUndefiniert(x)) return false;
    wert = double(x);
    return true;
}

Extended TextInWertUndefiniert(const QString& text) {
    Extended x = 0;
    return TextInWert(text, x) ? x : UndefiniertWert;
}

bool IstNanOderInfText(const QString& text) {
    // The edition's own word for an undefined value counts as well as the German one.
    return text == QStringLiteral("ohne") || text == TextOhne() || text.contains(QStringLiteral("NAN")) ||
           text.contains(QStringLiteral("INF"));
}

bool AlleZeichenInMenge(const QString& text, const QString& menge) {
    // An empty text gives true, since no character violates the condition.
    return std::all_of(text.begin(), text.end(),
                       [&](QChar c) { return c.unicode() <= 255 && menge.contains(c); });
}

QString VergleichsZeichen(const QString& text) {
    for (QChar c : text)
        if (c == u'<' || c == u'=' || c == u'>') return QString(c);
    return QString();
}

QString ProzentAufschlag(const QString& text, Extended prozent) {
    Extended x = 0;
    // Uses the strict reader, so a text with thousands separators gives an empty result. "200"
    // with 5 percent gives "210".
    if (!TextInGleit(text, x)) return QString();
    return GleitTextAllgemein(x + x * prozent / 100);
}

Extended ProzentAbweichung(const QString& a, const QString& b) {
    Extended x = 0, y = 0;
    if (!TextInGleit(a, x) || !TextInGleit(b, y) || y == 0) return 0;
    const Extended r = RundenGerade((x - y) / y * 100);
    // Dividing by a tiny y can overflow; such a result is reported as 0 like the other failures.
    return std::isfinite(r) ? r : 0;
}

Integer NachkommastellenAutomatisch(Extended x) {
    return WertIstNull(x) ? 0 : AutoNachkommastellen(x);
}

Integer StichNachkommastellen(Extended x) {
    if (StiStel < 1) return 0;
    if (StiStel <= 16) return StiStel;
    return NachkommastellenAutomatisch(x);
}

Integer NachkommastellenNachGroesse(Extended x) {
    const Extended a = std::fabs(x);
    if (a > 1) {
        // n counts the powers of ten, from 1 upwards, that lie below a: 50 exceeds 1 and 10, so n
        // is 2 and five decimals result. The limit of 7 also ends the loop for huge values.
        int n = 0;
        for (Extended p = 1; a > p && n < 7; p *= 10)
            ++n;
        return n >= 7 ? 0 : 7 - n;
    }
    if (a < 1e-50L) return 2;
    static const Extended grenzen[] = {1, 1e-1L, 1e-2L, 1e-3L, 1e-4L};
    // The first bound not above a decides: 0.05 misses 1 and 0.1 but reaches 0.01 at m = 2, which
    // gives 7.
    for (int m = 0; m < 5; ++m)
        if (a >= grenzen[m]) return 5 + m;
    return 10;
}

QString GanzzahlMitTausendern(Int64 n) {
    return GleitText(Extended(n), TGleitFormat::Zahl, 18, 0);
}

QString ZahlFormatierenMitStellen(int praezision, int stellen, Extended x) {
    if (WertUndefiniert(x)) return TextOhne();
    QString s = ((ExpoAnzeige && stellen > 0) || ZahlBrauchtExponent(x))
                    ? GleitText(x, TGleitFormat::Exponent, ExpoLang, ExpoHoch)
                    : GleitText(x, TGleitFormat::Zahl, praezision, stellen);
    // If a blank is the thousands separator, this removes the grouping as well.
    s.remove(u' ');
    return TextTrimmen(s);
}

Extended ExponentSchwelle() {
    if (DezZahl == 8) return 1e-8L;
    if (DezZahl == 9) return 1e-9L;
    return 1e-7L;
}

bool ZahlBrauchtExponent(Extended x) {
    if (WertUndefiniert(x) || WertIstNull(x)) return false;
    const Extended a = std::fabs(x);
    if (a >= 1) return ZahlZuGross(x);
    if (a < ExponentSchwelle()) return true;
    // Covers values above the threshold that still round away: with six decimals 4e-7 would show
    // as 0,000000 and needs the exponent, while 6e-7 shows as 0,000001 and does not.
    const QString fest = GleitText(x, TGleitFormat::Fest, 18, DezZahl);
    const QChar d = FormatKopie.DecimalSeparator;
    return std::all_of(fest.begin(), fest.end(), [&](QChar c) { return c == u'0' || c == d; });
}

QString VariantUndefiniertText(const QVariant& v) {
    if (!v.isValid() || v.isNull()) return TextOhne();
    bool ok = false;
    // A text variant that does not convert to a number, including an empty one, counts as
    // undefined.
    const double x = v.toDouble(&ok);
    return (!ok || WertUndefiniert(x)) ? TextOhne() : QString();
}

QString VariantZahlFormatieren(const QVariant& v, bool gruppieren, bool nullenKuerzen,
                               bool expoErlaubt, int stellen) {
    const QString undefiniert = VariantUndefiniertText(v);
    if (!undefiniert.isEmpty()) return undefiniert;
    const Extended x = v.toDouble();
    if ((ExpoAnzeige && expoErlaubt) || ZahlBrauchtExponent(x))
        return GleitText(x, TGleitFormat::Exponent, ExpoLang, ExpoHoch);
    QString s = GleitText(x, gruppieren ? TGleitFormat::Zahl : TGleitFormat::Fest, 20, stellen);
    const QChar d = FormatKopie.DecimalSeparator;
    // Zeros are cut only behind a decimal separator, otherwise "100" would shrink to "1". "1,500"
    // becomes "1,5", and "2,000" becomes "2," and then "2".
    if (nullenKuerzen && !d.isNull() && s.contains(d)) {
        while (s.size() > 1 && s.endsWith(u'0'))
            s.chop(1);
        if (s.endsWith(d)) s.chop(1);
    }
    return s;
}

QString VariantZahlKurz(const QVariant& v) {
    return VariantZahlFormatieren(v, false, true, true, DezZahl);
}

QString ParameterZahlKurz(const QVariant& v) {
    return VariantZahlKurz(v);
}

QString VariantZahlFest(const QVariant& v, int stellen) {
    return VariantZahlFormatieren(v, false, false, false, stellen);
}

QString ZahlFormatieren(Extended x) {
    if (WertUndefiniert(x)) return TextOhne();
    int d = StiStel;
    if (d < 0) {
        // GleitText clamps negative decimals to 0, so rounding to tens or hundreds has to happen
        // on the value beforehand.
        x = AufStellenRunden(d, x);
        d = 0;
    } else if (d > 16) {
        d = AutoNachkommastellen(x);
    }
    return GleitText(x, TGleitFormat::Zahl, 18, d);
}

Extended ZahlAufAnzeigeRunden(Extended x) {
    if (WertUndefiniert(x)) return x;
    // Goes through the text so that the result matches the display exactly: with three decimals
    // 1234.5678 becomes "1.234,568" and is read back as 1234.568. This relies on TextInZahl
    // undoing the grouping that ZahlFormatieren writes.
    return TextInZahl(ZahlFormatieren(x));
}

void ZahlTextBereinigen(QString& text) {
    // Calls the overload with the extra separator argument, so there is no recursion; the four
    // wrappers below work the same way.
    ZahlTextBereinigen(text, FormatKopie.DecimalSeparator);
}

void GleitkommaTasteFiltern(QChar& taste) {
    GleitkommaTasteFiltern(taste, FormatKopie.DecimalSeparator);
}

void GleitkommaZeichenFiltern(QChar& taste) {
    GleitkommaZeichenFiltern(taste, FormatKopie.DecimalSeparator);
}

void ZahlTasteFiltern(QChar& taste, const QString& feldText) {
    ZahlTasteFiltern(taste, feldText, FormatKopie.DecimalSeparator);
}

void ZahlTasteFuerControl(const QObject* sender, QChar& taste) {
    ZahlTasteFuerControl(sender, taste, FormatKopie.DecimalSeparator);
}
