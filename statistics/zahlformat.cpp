/*
 * Converts between binary floating-point values and decimal text without using the system locale.
 * For writing, Zerlegen rounds a value once into a sign, a digit string and a decimal exponent,
 * and the form functions or the mask code then only place those digits, separators and padding.
 * TextInGleit goes the other way and is strict: it knows one decimal separator and no grouping.
 * The overloads without a separator argument take the separators from the global FormatKopie,
 * while those with one depend on their arguments alone.
 */
#include "zahlformat.h"

#include "formatkopie.h"

#include <QStringList>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

namespace {

constexpr int MaxStellen = 18;      // significant digits of the 80-bit decimal image
// Large enough that exponent + dezimalen stays above 18 even for the smallest 80-bit values, whose
// exponent is near -4950, so only the precision limits the digits.
constexpr int AlleDezimalen = 9999; // no limit on decimals when rounding

// Decimal image of a value: 0.d1d2d3... x 10^exponent, without trailing zeros.
struct TDezimalBild {
    // Stays set when a negative value rounds to zero, so FestForm can write "-0,00".
    bool negativ = false;
    QString sonder; // "NAN", "INF", "-INF"; empty for finite values
    // Position of the decimal point relative to the digits: 123.45 is "12345" with 3, 100 is "1"
    // with 3, 0.05 is "5" with -1. If positive, it is the number of integer digits.
    int exponent = 0;
    std::string ziffern; // empty for zero
};

// The value rounded (half away from zero) to at most `praezision` significant digits and at most
// `dezimalen` decimals.
TDezimalBild Zerlegen(Extended x, int praezision, int dezimalen) {
    TDezimalBild b;
    if (std::isnan(x)) {
        b.sonder = QStringLiteral("NAN");
        return b;
    }
    if (std::isinf(x)) {
        b.sonder = x < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
        return b;
    }
    b.negativ = x < 0;
    if (x == 0) return b;
    char puffer[64];
    // Yields 18 significant digits as "d.ddd...e+XX". Rounding below works on this decimal text
    // and not on the binary value, so an Extended closest to 2.675 gives 2.68 with two decimals.
    const auto r = std::to_chars(puffer, puffer + sizeof puffer, std::fabs(x),
                                 std::chars_format::scientific, MaxStellen - 1);
    const std::string text(puffer, r.ptr);
    const auto e = text.find('e');
    std::string ziffern = text.substr(0, 1) + text.substr(2, e - 2);
    // One is added because the image puts the point before the first digit, whereas scientific
    // notation puts it behind: 1.2345e+02 gets exponent 3.
    int exponent = std::stoi(text.substr(e + 1)) + 1;
    // n is the number of digits kept, by whichever limit is tighter: 123.456 with two decimals
    // keeps 3 + 2 = 5 digits and becomes 123.46. It can be 0, when the first digit alone decides
    // between zero and one unit of the last place.
    const int n = std::min(std::clamp(praezision, 1, MaxStellen), exponent + dezimalen);
    if (n < 0) return b; // rounds to zero, keeps the sign
    if (n < int(ziffern.size())) {
        const bool aufrunden = ziffern[std::size_t(n)] >= '5';
        ziffern.resize(std::size_t(n));
        if (aufrunden) {
            int i = n - 1;
            while (i >= 0 && ziffern[std::size_t(i)] == '9')
                ziffern[std::size_t(i--)] = '0';
            // The carry ran past the first digit, or no digit was kept: 9.99 with one decimal
            // turns "99" into "100" and the exponent from 1 into 2, which reads as 10.0.
            if (i < 0) {
                ziffern.insert(0, "1");
                ++exponent;
            } else {
                ++ziffern[std::size_t(i)];
            }
        }
    }
    while (!ziffern.empty() && ziffern.back() == '0')
        ziffern.pop_back();
    // Zero always has exponent 0, so the forms need no leftover position from the rounded value.
    b.exponent = ziffern.empty() ? 0 : exponent;
    b.ziffern = ziffern;
    return b;
}

QChar DezimalZeichen(const TZahlTrenner& t) {
    return t.Dezimal.isNull() ? QChar(u'.') : t.Dezimal;
}

// Digit k (0-based) of the image, '0' outside the stored digits.
char Ziffer(const TDezimalBild& b, int k) {
    return (k >= 0 && k < int(b.ziffern.size())) ? b.ziffern[std::size_t(k)] : '0';
}

QString ExponentText(int e, int mindestStellen, bool plusZeigen) {
    QString s = e < 0 ? QStringLiteral("-") : (plusZeigen ? QStringLiteral("+") : QString());
    const QString z = QString::number(std::abs(e));
    // Pads with zeros to at most four digits: 5 with a minimum of 2 gives "05". Longer exponents
    // are never cut.
    return s + QString(std::max<qsizetype>(0, std::clamp(mindestStellen, 0, 4) - z.size()), u'0') +
           z;
}

// Integer digits with a separator before every group of three (none when `sep` is null).
QString Gruppieren(const QString& ziffern, QChar sep) {
    if (sep.isNull()) return ziffern;
    QString s;
    for (qsizetype i = 0; i < ziffern.size(); ++i) {
        const qsizetype rest = ziffern.size() - i;
        // A separator goes in wherever the number of digits still to come is a multiple of three,
        // except at the very start: "1234567" gets one before the 2 and one before the 5.
        if (i > 0 && rest % 3 == 0) s += sep;
        s += ziffern.at(i);
    }
    return s;
}

QString Allgemein(const TDezimalBild& b, int praezision, int expStellen, const TZahlTrenner& t) {
    if (!b.sonder.isEmpty()) return b.sonder;
    if (b.ziffern.empty()) return QStringLiteral("0");
    const QString z = QString::fromLatin1(b.ziffern.data(), qsizetype(b.ziffern.size()));
    QString s = b.negativ ? QStringLiteral("-") : QString();
    // Values from 0.0001 up to the given precision in integer digits are written plainly:
    // 0.0001234 has exponent -3 and stays fixed, 0.00001234 has -4 and becomes 1,234E-5.
    if (b.exponent > praezision || b.exponent < -3) {
        s += z.at(0);
        if (z.size() > 1) s += DezimalZeichen(t) + z.mid(1);
        return s + u'E' + ExponentText(b.exponent - 1, expStellen, false);
    }
    if (b.exponent <= 0) return s + u'0' + DezimalZeichen(t) + QString(-b.exponent, u'0') + z;
    // The image has no trailing zeros, so 1200 is stored as "12" with exponent 4 and gets its two
    // zeros back here.
    s += z.left(b.exponent) + QString(std::max<qsizetype>(0, b.exponent - z.size()), u'0');
    if (z.size() > b.exponent) s += DezimalZeichen(t) + z.mid(b.exponent);
    return s;
}

QString ExponentForm(const TDezimalBild& b, int praezision, int expStellen, const TZahlTrenner& t) {
    if (!b.sonder.isEmpty()) return b.sonder;
    QString s = b.negativ ? QStringLiteral("-") : QString();
    s += QChar(u'0' + (Ziffer(b, 0) - '0'));
    if (praezision > 1) {
        s += DezimalZeichen(t);
        // Always writes praezision digits, filling up with zeros: 1234 with seven digits and a
        // two-digit exponent gives 1,234000E+03.
        for (int k = 1; k < praezision; ++k)
            s += QChar(char16_t(Ziffer(b, k)));
    }
    // Without this case zero would show the exponent -1.
    const int e = b.ziffern.empty() ? 0 : b.exponent - 1;
    return s + u'E' + ExponentText(e, expStellen, true);
}

QString FestForm(const TDezimalBild& b, int stellen, bool gruppieren, const TZahlTrenner& t) {
    QString ganz;
    for (int k = 0; k < b.exponent; ++k)
        ganz += QChar(char16_t(Ziffer(b, k)));
    if (ganz.isEmpty()) ganz = QStringLiteral("0");
    QString s = b.negativ ? QStringLiteral("-") : QString();
    s += gruppieren ? Gruppieren(ganz, t.Tausender) : ganz;
    if (stellen > 0) {
        s += DezimalZeichen(t);
        for (int k = 0; k < stellen; ++k)
            s += QChar(char16_t(Ziffer(b, b.exponent + k)));
    }
    return s;
}

// --- format masks ---

// Splits a mask into its sections at ";" outside quotes.
QStringList Abschnitte(const QString& maske) {
    QStringList teile;
    QString aktuell;
    QChar zitat;
    for (QChar c : maske) {
        if (!zitat.isNull()) {
            if (c == zitat) zitat = QChar();
        } else if (c == u'"' || c == u'\'') {
            zitat = c;
        } else if (c == u';') {
            teile << aktuell;
            aktuell.clear();
            continue;
        }
        // The quotes themselves stay in the section, because Analysieren and MaskeAnwenden have to
        // recognise the quoted parts again.
        aktuell += c;
    }
    // Added even when empty, so the list has at least one section and MaskenText can take the
    // first without a check.
    teile << aktuell;
    return teile;
}

// Counts gathered in a first pass over a mask section; MaskeAnwenden needs them before it can
// assign digits to placeholders.
struct TMaskenAnalyse {
    int ganzPlaetze = 0, ganzMindest = 0; // digit placeholders before the point, forced ones
    int bruchPlaetze = 0, bruchMindest = 0;
    bool tausender = false;
    bool wissenschaftlich = false;
    int expStellen = 0;
};

// True at an exponent marker "E+", "E-", "e+" or "e-".
bool IstExponentMarke(const QString& m, qsizetype i) {
    return (m.at(i) == u'E' || m.at(i) == u'e') && i + 1 < m.size() &&
           (m.at(i + 1) == u'+' || m.at(i + 1) == u'-');
}

// For "#,##0.00" this gives four integer places with one forced, two forced decimals, and
// grouping.
TMaskenAnalyse Analysieren(const QString& m) {
    TMaskenAnalyse a;
    bool punkt = false;
    int ersteNull = -1; // index of the first forced integer placeholder
    QChar zitat;
    for (qsizetype i = 0; i < m.size(); ++i) {
        const QChar c = m.at(i);
        if (!zitat.isNull()) {
            if (c == zitat) zitat = QChar();
            continue;
        }
        if (c == u'"' || c == u'\'') {
            zitat = c;
        } else if (c == u'0' || c == u'#') {
            if (punkt) {
                ++a.bruchPlaetze;
                // The last 0 decides, and every place before it is forced too: "0.#0#" forces two
                // decimals.
                if (c == u'0') a.bruchMindest = a.bruchPlaetze;
            } else {
                if (c == u'0' && ersteNull < 0) ersteNull = a.ganzPlaetze;
                ++a.ganzPlaetze;
            }
        } else if (c == u'.') {
            punkt = true;
        } else if (c == u',' && !punkt) {
            a.tausender = true;
        } else if (IstExponentMarke(m, i)) {
            a.wissenschaftlich = true;
            for (i += 2; i < m.size() && m.at(i) == u'0'; ++i)
                ++a.expStellen;
            break;
        }
    }
    // From the first 0 on, all integer places are forced, so "0##" shows at least three digits.
    if (ersteNull >= 0) a.ganzMindest = a.ganzPlaetze - ersteNull;
    return a;
}

// Expects v without a sign; minus tells whether one is to be written. The digits are prepared
// completely first, then the mask is walked a second time to put them out between the literal
// characters.
QString MaskeAnwenden(const QString& m, Extended v, bool minus, const TZahlTrenner& t) {
    const TMaskenAnalyse a = Analysieren(m);
    QString ganz, bruch, expo;
    if (a.wissenschaftlich) {
        const int ganzEff = std::max(1, a.ganzPlaetze);
        // The mask's integer places fix the mantissa: 1234 with "00.0E+0" is rounded to the digits
        // "123", split into "12" and "3", and gets exponent 4 - 2 = 2.
        const TDezimalBild b = Zerlegen(v, std::max(1, ganzEff + a.bruchPlaetze), AlleDezimalen);
        for (int k = 0; k < ganzEff; ++k)
            ganz += QChar(char16_t(Ziffer(b, k)));
        for (int k = 0; k < a.bruchPlaetze; ++k)
            bruch += QChar(char16_t(Ziffer(b, ganzEff + k)));
        expo = QString::number(b.ziffern.empty() ? 0 : b.exponent - ganzEff);
    } else {
        const TDezimalBild b = Zerlegen(v, MaxStellen, a.bruchPlaetze);
        for (int k = 0; k < b.exponent; ++k)
            ganz += QChar(char16_t(Ziffer(b, k)));
        for (int k = 0; k < a.bruchPlaetze; ++k)
            bruch += QChar(char16_t(Ziffer(b, b.exponent + k)));
    }
    // Brings the digits to what the mask demands: surplus zeros go, missing forced ones are added,
    // so 5 under "000" becomes "005" and 1.5 under "0.0##" keeps one decimal.
    while (ganz.size() > a.ganzMindest && ganz.startsWith(u'0'))
        ganz.remove(0, 1);
    if (ganz.size() < a.ganzMindest) ganz.prepend(QString(a.ganzMindest - ganz.size(), u'0'));
    while (bruch.size() > a.bruchMindest && bruch.endsWith(u'0'))
        bruch.chop(1);
    auto nurNullen = [](const QString& z) {
        return std::all_of(z.begin(), z.end(), [](QChar c) { return c == u'0'; });
    };
    // Judged by the digits shown, not by the value, so -0.001 under "0.00" appears without a minus
    // sign.
    const bool null = nurNullen(ganz) && nurNullen(bruch);

    QString s = (minus && !null) ? QStringLiteral("-") : QString();
    const QChar gruppe = a.tausender ? t.Tausender : QChar();
    int ganzIndex = 0, bruchIndex = 0;
    bool punkt = false;
    QChar zitat;
    for (qsizetype i = 0; i < m.size(); ++i) {
        const QChar c = m.at(i);
        if (!zitat.isNull()) {
            if (c == zitat)
                zitat = QChar();
            else
                s += c;
            continue;
        }
        if (c == u'"' || c == u'\'') {
            zitat = c;
        } else if ((c == u'0' || c == u'#') && !punkt) {
            // Placeholder k from the left stands for integer digit position p from the right;
            // surplus leading digits all go out at the first placeholder.
            const int p = a.ganzPlaetze - 1 - ganzIndex++;
            // With "#,##0" and 1234567 the first placeholder writes digits 0 to 3 as "1.234." and
            // the other three write one digit each. For a short number the upper bound is negative
            // and the placeholder writes nothing.
            const qsizetype von = ganzIndex == 1 ? 0 : ganz.size() - 1 - p;
            for (qsizetype j = std::max<qsizetype>(0, von); j <= ganz.size() - 1 - p; ++j) {
                s += ganz.at(j);
                const qsizetype rest = ganz.size() - 1 - j;
                if (!gruppe.isNull() && rest > 0 && rest % 3 == 0) s += gruppe;
            }
        } else if (c == u'0' || c == u'#') {
            if (bruchIndex < bruch.size()) s += bruch.at(bruchIndex);
            ++bruchIndex;
        } else if (c == u'.') {
            // A mask without integer placeholders still shows the integer digits.
            if (!punkt && a.ganzPlaetze == 0) s += Gruppieren(ganz, gruppe);
            // The decimal separator appears only if decimals remain, so 3 under "0.##" gives "3".
            if (!punkt && !bruch.isEmpty()) s += DezimalZeichen(t);
            punkt = true;
        } else if (c == u',') {
            // grouping is placed by digit position, not here
        } else if (IstExponentMarke(m, i)) {
            const int e = expo.toInt();
            s += c;
            s += ExponentText(e, a.expStellen, m.at(i + 1) == u'+');
            for (i += 2; i < m.size() && m.at(i) == u'0'; ++i) {
            }
            // The inner loop stopped on the character after the exponent; stepping back keeps the
            // outer loop from skipping it.
            --i;
        } else {
            s += c;
        }
    }
    return s;
}

} // namespace

TZahlTrenner AktuelleZahlTrenner() {
    return TZahlTrenner{FormatKopie.DecimalSeparator, FormatKopie.ThousandSeparator};
}

// The meaning of stellen depends on the format: the minimum number of exponent digits for
// Allgemein and Exponent, the number of decimals for Fest and Zahl.
QString GleitText(Extended x, TGleitFormat format, int praezision, int stellen,
                  const TZahlTrenner& trenner) {
    praezision = std::clamp(praezision, 1, MaxStellen);
    switch (format) {
    case TGleitFormat::Allgemein:
        return Allgemein(Zerlegen(x, praezision, AlleDezimalen), praezision, stellen, trenner);
    case TGleitFormat::Exponent:
        return ExponentForm(Zerlegen(x, praezision, AlleDezimalen), praezision, stellen, trenner);
    case TGleitFormat::Fest:
    case TGleitFormat::Zahl:
        break;
    }
    stellen = std::clamp(stellen, 0, MaxStellen);
    const TDezimalBild b = Zerlegen(x, praezision, stellen);
    if (!b.sonder.isEmpty()) return b.sonder;
    // More integer digits than the precision covers would have to be filled with invented zeros,
    // so the value goes out in general form: 1e17 with 15 digits becomes 1E17.
    if (b.exponent > praezision)
        return Allgemein(Zerlegen(x, praezision, AlleDezimalen), praezision, 0, trenner);
    return FestForm(b, stellen, format == TGleitFormat::Zahl, trenner);
}

QString GleitText(Extended x, TGleitFormat format, int praezision, int stellen) {
    return GleitText(x, format, praezision, stellen, AktuelleZahlTrenner());
}

QString GleitTextAllgemein(Extended x) {
    return GleitText(x, TGleitFormat::Allgemein, 15, 0);
}

QString MaskenText(const QString& maske, Extended x, const TZahlTrenner& trenner) {
    if (maske.isEmpty()) return GleitText(x, TGleitFormat::Allgemein, 15, 0, trenner);
    if (std::isnan(x) || std::isinf(x)) return Zerlegen(x, 1, 0).sonder;
    const QStringList teile = Abschnitte(maske);
    // Sections two and three serve negative values and zero. The choice uses the unrounded value,
    // so a tiny number that displays as zero still takes the first or second section.
    if (x == 0 && teile.size() >= 3 && !teile.at(2).isEmpty())
        return MaskeAnwenden(teile.at(2), 0, false, trenner);
    // The negative section gets the magnitude and no minus sign, since it brings its own marking:
    // -2.5 under "0.0;(0.0)" gives "(2,5)" with a decimal comma.
    if (x < 0 && teile.size() >= 2 && !teile.at(1).isEmpty())
        return MaskeAnwenden(teile.at(1), -x, false, trenner);
    return MaskeAnwenden(teile.at(0), std::fabs(x), x < 0, trenner);
}

QString MaskenText(const QString& maske, Extended x) {
    return MaskenText(maske, x, AktuelleZahlTrenner());
}

bool TextInGleit(const QString& text, Extended& wert, QChar dezimal) {
    // Collects the text in the form std::from_chars expects: ASCII digits, a point as decimal
    // separator, and no leading plus, which it would reject.
    std::string a;
    qsizetype i = 0;
    const qsizetype n = text.size();
    auto ziffernLesen = [&]() {
        int anzahl = 0;
        for (; i < n && text.at(i) >= u'0' && text.at(i) <= u'9'; ++i, ++anzahl)
            a += char(text.at(i).unicode());
        return anzahl;
    };
    while (i < n && text.at(i) == u' ')
        ++i;
    if (i < n && (text.at(i) == u'+' || text.at(i) == u'-')) {
        if (text.at(i) == u'-') a += '-';
        ++i;
    }
    int ziffern = ziffernLesen();
    if (i < n && !dezimal.isNull() && text.at(i) == dezimal) {
        a += '.';
        ++i;
        ziffern += ziffernLesen();
    }
    // Digits on one side of the separator are enough, so ",5" and "5," are valid, but a separator
    // alone is not.
    if (ziffern == 0) return false;
    bool expNegativ = false;
    if (i < n && (text.at(i) == u'e' || text.at(i) == u'E')) {
        a += 'e';
        ++i;
        if (i < n && (text.at(i) == u'+' || text.at(i) == u'-')) {
            expNegativ = text.at(i) == u'-';
            a += char(text.at(i).unicode());
            ++i;
        }
        if (ziffernLesen() == 0) return false;
    }
    while (i < n && text.at(i) == u' ')
        ++i;
    // Any leftover character, a thousands separator included, makes the text no number. wert is
    // written only on success, so callers keep their old value otherwise.
    if (i != n) return false;
    Extended x = 0;
    const auto r = std::from_chars(a.data(), a.data() + a.size(), x);
    if (r.ec == std::errc::result_out_of_range) {
        // Out of range with a negative exponent means too small and becomes 0, as for "1e-6000";
        // otherwise the number is too large and is refused.
        if (!expNegativ) return false;
        x = 0;
    } else if (r.ec != std::errc() || r.ptr != a.data() + a.size()) {
        return false;
    }
    wert = x;
    return true;
}

bool TextInGleit(const QString& text, Extended& wert) {
    return TextInGleit(text, wert, FormatKopie.DecimalSeparator);
}

// Meant for texts without grouping: both separators become the decimal one, so "1.5" fits the
// current format, but "1.234,5" would end up with two decimal separators.
QString VorgabeZahlText(const QString& text) {
    const QChar dezimal = FormatKopie.DecimalSeparator.isNull() ? QChar(u'.')
                                                                 : FormatKopie.DecimalSeparator;
    QString t = text;
    for (QChar& c : t)
        if (c == u',' || c == u'.') c = dezimal;
    return t;
}
