/*
 * Turns cell values into the text shown for them, driven by number format codes. A number runs
 * through ExcelZahlText, which splits the code into sections, picks one by the sign of the value
 * and hands it to the general format, the date code or a number mask. Dates are first parsed into
 * symbols and then written symbol by symbol. The cell functions on top resolve a formula to its
 * cached result and add the raw value, the HTML form and the spoken-out explanation. Nothing here
 * changes a sheet or a cell.
 */
#include "excelanzeige.h"

#include "excelformel.h"
#include "excellesen.h"

#include <QColor>
#include <QDate>
#include <QFont>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <array>
#include <cmath>

namespace {

using Art = TExcelZelle::Art;

// The last serial day a date can show. DatumText tests against it before rounding and again
// afterwards.
constexpr double LetzterSerialTag = 2958465; // 9999-12-31
const QString Rauten = QStringLiteral("#######");

const std::array<const char*, 12> Monate = {"January", "February", "March",     "April",
                                            "May",     "June",     "July",      "August",
                                            "September", "October", "November", "December"};
const std::array<const char*, 7> Tage = {"Monday", "Tuesday",  "Wednesday", "Thursday",
                                         "Friday", "Saturday", "Sunday"};

// The sections of a format code, split at ';' outside quotes, brackets and escapes.
QStringList CodeAbschnitte(const QString& code)
{
    // Starting with one empty section keeps last() valid and makes an empty code give one section.
    // "0;-0;;@" gives four, and the empty third one makes zeros show nothing.
    QStringList teile{QString()};
    bool zitat = false, klammer = false;
    for (qsizetype i = 0; i < code.size(); ++i) {
        const QChar c = code.at(i);
        // The escape is copied together with the character behind it: an escaped ';' does not
        // split, and the later parsers still find the pair intact.
        if (!zitat && !klammer && (c == u'\\' || c == u'_' || c == u'*') && i + 1 < code.size()) {
            teile.last() += c;
            teile.last() += code.at(++i);
            continue;
        }
        if (c == u'"' && !klammer)
            zitat = !zitat;
        else if (c == u'[' && !zitat)
            klammer = true;
        else if (c == u']' && !zitat)
            klammer = false;
        else if (c == u';' && !zitat && !klammer) {
            teile.append(QString());
            continue;
        }
        teile.last() += c;
    }
    return teile;
}

bool IstAllgemein(const QString& abschnitt)
{
    // "[Red]General" counts as general. A currency tag ends the stripping, because its symbol
    // would be lost in the general format.
    QString ohne = abschnitt;
    // colours and conditions in front do not change the general format
    while (ohne.startsWith(u'[') && ohne.indexOf(u']') > 0 && !ohne.startsWith(QLatin1String("[$")))
        ohne.remove(0, ohne.indexOf(u']') + 1);
    return ohne.trimmed().compare(QLatin1String("General"), Qt::CaseInsensitive) == 0;
}

// The symbol of a "[$€-407]" or "[$USD]" tag.
QString WaehrungsSymbol(const QString& tag)
{
    // Expects the tag with its leading "[$" but without the closing bracket. "[$€-407" gives "€",
    // and "[$-409" gives an empty text.
    QString s = tag.mid(2);
    const qsizetype minus = s.indexOf(u'-');
    return minus >= 0 ? s.left(minus) : s;
}

// Wraps literal text for the number mask; text that holds a double quote goes between apostrophes
// instead.
QString Zitiert(const QString& s)
{
    if (s.contains(u'"'))
        return u'\'' + s + u'\'';
    return u'"' + s + u'"';
}

// A number section in the spreadsheet's notation turned into the program's number mask
// (zahlformat.h), with the factor percent signs and scaling commas put on the value.
QString NummernMaske(const QString& a, double& faktor)
{
    QString m;
    auto platzhalter = [](QChar c) { return c == u'0' || c == u'#' || c == u'?'; };
    for (qsizetype i = 0; i < a.size(); ++i) {
        const QChar c = a.at(i);
        if (c == u'"') {
            const qsizetype ende = a.indexOf(u'"', i + 1);
            const QString text = a.mid(i + 1, (ende < 0 ? a.size() : ende) - i - 1);
            m += Zitiert(text);
            // The loop's own increment steps over the closing quote. Without one, the rest of the
            // section is literal and the loop ends.
            i = ende < 0 ? a.size() : ende;
        } else if (c == u'\\' && i + 1 < a.size()) {
            m += Zitiert(a.at(++i));
        } else if (c == u'_' && i + 1 < a.size()) {
            ++i;
            // The code asks for a gap as wide as the next character; one blank stands in for it.
            m += Zitiert(QStringLiteral(" "));
        } else if (c == u'*' && i + 1 < a.size()) {
            // A fill character has no width to fill here, so it is dropped with its star.
            ++i;
        } else if (c == u'[') {
            const qsizetype ende = a.indexOf(u']', i);
            const QString tag = a.mid(i, (ende < 0 ? a.size() : ende + 1) - i);
            if (tag.startsWith(QLatin1String("[$")))
                m += Zitiert(WaehrungsSymbol(tag.chopped(tag.endsWith(u']') ? 1 : 0)));
            i = ende < 0 ? a.size() : ende;
        } else if (c == u'%') {
            // 0.25 under "0%" gets the factor 100, so the caller masks 25 and the percent sign is
            // plain literal text.
            faktor *= 100;
            m += Zitiert(QStringLiteral("%"));
        } else if (c == u',') {
            // a comma behind the last digit placeholder divides by a thousand
            if (i + 1 < a.size() && platzhalter(a.at(i + 1)))
                m += c;
            else
                faktor /= 1000;
        } else if (c == u'?') {
            m += u'#';
        } else if (c == u'\'' || c == u'@') {
            // A bare apostrophe would act as a quote in the mask, so it is passed on as a literal.
            // An '@' adds nothing to a number and is dropped.
            if (c == u'\'')
                m += Zitiert(QStringLiteral("'"));
        } else if ((c == u'e' || c == u'E') && i + 1 < a.size()
                   && (a.at(i + 1) == u'+' || a.at(i + 1) == u'-')) {
            // The sign is not consumed here: it is no letter, so the next round copies it behind
            // the E.
            m += u'E';
        } else if (platzhalter(c) || !c.isLetter()) {
            m += c;
        } else {
            // Other letters are quoted so that the mask cannot take them for characters of its
            // own.
            m += Zitiert(c);
        }
    }
    return m;
}

// True for a fraction section ("# ?/?"): a slash outside quotes and escapes.
bool IstBruchFormat(const QString& a)
{
    bool zitat = false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        const QChar c = a.at(i);
        if (c == u'"')
            zitat = !zitat;
        else if (!zitat && (c == u'\\' || c == u'_' || c == u'*'))
            ++i;
        else if (!zitat && c == u'/')
            return true;
    }
    return false;
}

// ---- dates and times ----

struct TDatumTeile {
    // The default weekday 0 is no valid index: DatumSymbolText reads Tage[wochentag - 1], so
    // TagSetzen has to run before any day name is written.
    int jahr = 1900, monat = 1, tag = 0, wochentag = 0; // wochentag 1 Monday .. 7 Sunday
    long long sekunden = 0;                             // of the day, in 10^-k units
    long long ganzeSekunden = 0;                        // from serial 0, for elapsed times
    int bruch = 0;                                      // fraction digits' value
};

// The calendar date of a serial day: days before the invented leap day count from 1899-12-31.
void TagSetzen(long long tage, TDatumTeile& t)
{
    // Serial 0 shows as day 0 of January 1900, which QDate cannot represent, so the fields are
    // filled by hand.
    if (tage == 0) {
        t.jahr = 1900, t.monat = 1, t.tag = 0, t.wochentag = 6;
        return;
    }
    // 1900 had no February 29 in the real calendar, so QDate cannot supply this day either.
    if (tage == 60) {
        t.jahr = 1900, t.monat = 2, t.tag = 29, t.wochentag = 3;
        return;
    }
    // Serial 59 is 1899-12-31 plus 59 days, 1900-02-28; serial 61 is 1899-12-30 plus 61 days,
    // 1900-03-01. The base moves back by one day because serial 60 uses up a number without a real
    // date.
    const QDate d = tage < 60 ? QDate(1899, 12, 31).addDays(tage) : QDate(1899, 12, 30).addDays(tage);
    t.jahr = d.year(), t.monat = d.month(), t.tag = d.day(), t.wochentag = d.dayOfWeek();
}

// One piece of a date section. `laenge` is the number of letters written, which selects the
// spelling (m, mm, mmm); for Bruch it is the number of digits shown, for AmPm the length of the
// token, and for Text it stays 0.
struct TDatumSymbol {
    enum class Art { Text, Jahr, Monat, Tag, Stunde, Minute, Sekunde, Bruch, AmPm, StundenGesamt,
                     MinutenGesamt, SekundenGesamt } art = Art::Text;
    int laenge = 0;
    QString text; // literal text, or the AM/PM token as written
};

// Near the end of `a` the cut piece is shorter than `was`, so the comparison simply fails.
bool Beginnt(const QString& a, qsizetype i, const char* was)
{
    return a.mid(i, qsizetype(qstrlen(was))).compare(QLatin1String(was), Qt::CaseInsensitive) == 0;
}

// Case is ignored, so "Mm" is a run of 2. For an index inside the text the result is at least 1,
// which keeps DatumSymbole moving forward.
qsizetype Lauf(const QString& a, qsizetype i)
{
    qsizetype j = i;
    while (j < a.size() && a.at(j).toLower() == a.at(i).toLower())
        ++j;
    return j - i;
}

// Splits a date section into its symbols; "m" becomes minutes after hours or before seconds.
std::vector<TDatumSymbol> DatumSymbole(const QString& a)
{
    using S = TDatumSymbol::Art;
    std::vector<TDatumSymbol> s;
    auto text = [&s](const QString& t) { s.push_back({S::Text, 0, t}); };
    // Each branch advances `i` itself. An unclosed quote or bracket takes everything up to the
    // end.
    for (qsizetype i = 0; i < a.size();) {
        const QChar c = a.at(i).toLower();
        if (c == u'"') {
            const qsizetype ende = a.indexOf(u'"', i + 1);
            text(a.mid(i + 1, (ende < 0 ? a.size() : ende) - i - 1));
            i = ende < 0 ? a.size() : ende + 1;
        } else if ((c == u'\\') && i + 1 < a.size()) {
            text(a.at(i + 1));
            i += 2;
        } else if (c == u'_' && i + 1 < a.size()) {
            text(QStringLiteral(" "));
            i += 2;
        } else if (c == u'*' && i + 1 < a.size()) {
            i += 2;
        } else if (c == u'[') {
            const qsizetype ende = a.indexOf(u']', i);
            const QString tag = a.mid(i + 1, (ende < 0 ? a.size() : ende) - i - 1).toLower();
            // A tag made of one repeated letter h, m or s asks for elapsed time, as in "[hh]". A
            // currency tag leaves its symbol as text; others, such as colours, vanish.
            if (!tag.isEmpty() && tag.count(tag.at(0)) == tag.size() && QStringLiteral("hms").contains(tag.at(0)))
                s.push_back({tag.at(0) == u'h' ? S::StundenGesamt : tag.at(0) == u'm' ? S::MinutenGesamt
                                                                                      : S::SekundenGesamt,
                             int(tag.size()), {}});
            else if (tag.startsWith(u'$'))
                text(WaehrungsSymbol(u'[' + tag));
            i = ende < 0 ? a.size() : ende + 1;
        } else if (Beginnt(a, i, "am/pm") || Beginnt(a, i, "a/p")) {
            // The token is taken whole; read letter by letter, its m would become a month.
            const int n = Beginnt(a, i, "am/pm") ? 5 : 3;
            s.push_back({S::AmPm, n, a.mid(i, n)});
            i += n;
        } else if (c == u'.' && i + 1 < a.size() && a.at(i + 1) == u'0') {
            const qsizetype n = Lauf(a, i + 1);
            // Shows at most three fraction digits, yet the whole run of zeros is skipped, so
            // ".0000" still gives three.
            s.push_back({S::Bruch, int(std::min<qsizetype>(n, 3)), {}});
            i += 1 + n;
        } else if (QStringLiteral("ymdhs").contains(c)) {
            const qsizetype n = Lauf(a, i);
            const S art = c == u'y' ? S::Jahr : c == u'm' ? S::Monat : c == u'd' ? S::Tag
                        : c == u'h' ? S::Stunde : S::Sekunde;
            s.push_back({art, int(n), {}});
            i += n;
        } else {
            text(a.at(i));
            ++i;
        }
    }
    // "m" right after an hour or right before a second is a minute
    for (std::size_t k = 0; k < s.size(); ++k) {
        // Three or more letters name a month, whatever stands beside them.
        if (s[k].art != S::Monat || s[k].laenge > 2)
            continue;
        // Walks back over literals to the nearest real symbol: in "hh:mm" the ':' is passed and
        // the hour decides. The test before the decrement lets the unsigned index stop at 0.
        for (std::size_t v = k; v-- > 0;) {
            if (s[v].art == S::Text)
                continue;
            if (s[v].art == S::Stunde || s[v].art == S::StundenGesamt)
                s[k].art = S::Minute;
            break;
        }
        // Runs only while the symbol is still a month. "mm:ss" becomes minutes here, while in
        // "yyyy-mm-dd" the year and the day leave it a month.
        for (std::size_t n = k + 1; n < s.size() && s[k].art == S::Monat; ++n) {
            if (s[n].art == S::Text)
                continue;
            if (s[n].art == S::Sekunde || s[n].art == S::SekundenGesamt)
                s[k].art = S::Minute;
            break;
        }
    }
    return s;
}

// Pads to two digits at most and cuts nothing, so 136 elapsed hours stay "136".
QString Zweistellig(long long z, int laenge)
{
    return QString::number(z).rightJustified(laenge >= 2 ? 2 : 1, u'0');
}

QString DatumSymbolText(const TDatumSymbol& s, const TDatumTeile& t, bool zwoelf, int bruchStellen,
                        const TZahlTrenner& trenner)
{
    using S = TDatumSymbol::Art;
    // `sekunden` holds whole seconds since midnight: 45296 splits into 12:34:56.
    const long long stunde = t.sekunden / 3600, minute = t.sekunden / 60 % 60, sekunde = t.sekunden % 60;
    switch (s.art) {
    case S::Text: return s.text;
    case S::Jahr:
        return s.laenge <= 2 ? QString::number(t.jahr % 100).rightJustified(2, u'0')
                             : QString::number(t.jahr).rightJustified(4, u'0');
    case S::Monat:
        if (s.laenge <= 2)
            return Zweistellig(t.monat, s.laenge);
        if (s.laenge == 3)
            return QString::fromLatin1(Monate[t.monat - 1]).left(3);
        // Five or more letters give just the initial of the month.
        return s.laenge == 4 ? QString::fromLatin1(Monate[t.monat - 1]) : QString::fromLatin1(Monate[t.monat - 1]).left(1);
    case S::Tag:
        if (s.laenge <= 2)
            return Zweistellig(t.tag, s.laenge);
        return s.laenge == 3 ? QString::fromLatin1(Tage[t.wochentag - 1]).left(3) : QString::fromLatin1(Tage[t.wochentag - 1]);
    // On the twelve-hour clock both 0 and 12 show as 12, and 13 shows as 1.
    case S::Stunde: return Zweistellig(zwoelf ? (stunde % 12 == 0 ? 12 : stunde % 12) : stunde, s.laenge);
    case S::Minute: return Zweistellig(minute, s.laenge);
    case S::Sekunde: return Zweistellig(sekunde, s.laenge);
    case S::Bruch:
        // `bruch` counts in units of the longest fraction in the section, so it is padded to that
        // width before being cut. With three places 50 becomes "050", and a shorter ".0" mark then
        // shows 0, not 5.
        return trenner.Dezimal + QString::number(t.bruch).rightJustified(bruchStellen, u'0').left(s.laenge);
    case S::AmPm: {
        const bool pm = stunde >= 12;
        // The short token "A/P" holds its own letters at positions 0 and 2, so the case written in
        // the code is kept.
        if (s.laenge == 3)
            return s.text.at(pm ? 2 : 0);
        const bool klein = s.text.at(0).isLower();
        return pm ? (klein ? QStringLiteral("pm") : QStringLiteral("PM")) : (klein ? QStringLiteral("am") : QStringLiteral("AM"));
    }
    // Elapsed units count from serial 0 and include the days: serial 1.5 is 129600 seconds, so
    // "[h]" shows 36.
    case S::StundenGesamt: return Zweistellig(t.ganzeSekunden / 3600, s.laenge);
    case S::MinutenGesamt: return Zweistellig(t.ganzeSekunden / 60, s.laenge);
    case S::SekundenGesamt: return Zweistellig(t.ganzeSekunden, s.laenge);
    }
    return {};
}

QString DatumText(double serial, const QString& abschnitt, const TZahlTrenner& trenner)
{
    using S = TDatumSymbol::Art;
    if (!std::isfinite(serial) || serial < 0 || serial >= LetzterSerialTag + 1)
        return Rauten;
    // The symbols are scanned once before any output, because rounding needs the longest fraction
    // and an hour must know of an AM/PM token that may stand behind it.
    const auto symbole = DatumSymbole(abschnitt);
    int bruchStellen = 0;
    bool zwoelf = false;
    for (const auto& s : symbole) {
        bruchStellen = std::max(bruchStellen, s.art == S::Bruch ? s.laenge : 0);
        zwoelf = zwoelf || s.art == S::AmPm;
    }
    // rounded to the shown fraction of a second; the carry may reach the next day
    long long teiler = 1;
    for (int k = 0; k < bruchStellen; ++k)
        teiler *= 10;
    // Everything below works on this one rounded integer, so date and time carry together:
    // 1.999999 without fraction digits rounds to 172800 seconds, which is day 2 at 00:00:00, not
    // day 1 at 23:59:60.
    const long long einheiten = std::llround(serial * 86400.0 * double(teiler));
    const long long proTag = 86400 * teiler;
    TDatumTeile t;
    const long long tage = einheiten / proTag;
    // Rounding can lift the last moment of 9999-12-31 into the next day, which the test at the top
    // could not see.
    if (double(tage) > LetzterSerialTag)
        return Rauten;
    TagSetzen(tage, t);
    // The rest of the day is divided down to whole seconds, and the part below a second goes to
    // `bruch`. With two fraction digits, 125 units give 1 second and 25.
    t.sekunden = einheiten % proTag / teiler;
    t.bruch = int(einheiten % teiler);
    t.ganzeSekunden = einheiten / teiler;
    QString s;
    for (const auto& sym : symbole)
        s += DatumSymbolText(sym, t, zwoelf, bruchStellen, trenner);
    return s;
}

// The section a number uses and the value it shows there: the section of negative numbers
// shows the absolute value (its text carries the sign, if any).
QString AbschnittWaehlen(const QStringList& teile, double& wert)
{
    // Numbers have at most three sections: positive, negative and zero. A fourth one belongs to
    // texts and is left out here.
    QStringList zahlTeile;
    for (const QString& t : teile)
        if (zahlTeile.size() < 3)
            zahlTeile.append(t);
    // a lone text section leaves numbers in the general format
    if (zahlTeile.size() == 1 && zahlTeile.first().contains(u'@'))
        return QStringLiteral("General");
    // With a single section a negative value keeps its sign and is formatted by that section.
    if (wert < 0 && zahlTeile.size() >= 2) {
        wert = -wert;
        return zahlTeile.at(1);
    }
    // With fewer than three sections a zero falls through to the first one.
    if (wert == 0 && zahlTeile.size() >= 3)
        return zahlTeile.at(2);
    return zahlTeile.first();
}

} // namespace

// Builds a decimal form and an exponent form of the absolute value, chooses between them, and puts
// the separator and the sign on last.
QString ExcelAllgemeinText(double wert, const TZahlTrenner& trenner)
{
    if (!std::isfinite(wert))
        return std::isnan(wert) ? QStringLiteral("#NUM!") : Rauten;
    if (wert == 0)
        return QStringLiteral("0");
    const bool negativ = wert < 0;
    const double betrag = std::fabs(wert);
    // A minus sign takes one of the places, leaving 10 characters for the digits of a negative
    // number.
    const int platz = ExcelAllgemeinBreite - (negativ ? 1 : 0);
    // Counts digits from the first nonzero one up to the exponent: "0.00012" has 2.
    auto signifikant = [](const QString& s) {
        int n = 0;
        bool begonnen = false;
        for (QChar c : s) {
            if (c == u'E')
                break;
            if (c.isDigit() && (begonnen || c != u'0')) {
                begonnen = true;
                ++n;
            }
        }
        return n;
    };
    auto ohneNullen = [](QString s) {
        if (s.contains(u'.')) {
            while (s.endsWith(u'0'))
                s.chop(1);
            if (s.endsWith(u'.'))
                s.chop(1);
        }
        return s;
    };
    // the decimal form: as many decimals as the width leaves
    const double ganzStellen = betrag < 1 ? 1 : std::floor(std::log10(betrag)) + 1;
    QString dezimal;
    if (ganzStellen <= platz) {
        // The decimal point takes a place too: 123456.789 has 6 integer digits, which leaves 11 -
        // 6 - 1 = 4 decimals, and "123456.7890" is then trimmed to "123456.789".
        const int stellen = std::max(0, platz - int(ganzStellen) - 1);
        dezimal = ohneNullen(QString::number(betrag, 'f', stellen));
        // Rounding can add a digit: 99999999999.6 has 11 integer digits but rounds to
        // 100000000000, which no longer fits, so the exponent form takes over.
        if (dezimal.size() > platz)
            dezimal.clear();
    }
    // the exponent form: five decimals, four with a three-digit exponent
    QString expo = QString::number(betrag, 'e', 5);
    // "e+12" has four characters, "e+100" five. Giving up one decimal keeps the unsigned text at
    // 11 characters.
    if (expo.size() - expo.indexOf(u'e') > 4)
        expo = QString::number(betrag, 'e', 4);
    const qsizetype e = expo.indexOf(u'e');
    expo = ohneNullen(expo.left(e)) + u'E' + expo.mid(e + 1);
    // Below 1 the form with more significant digits wins, and a tie goes to the decimal form.
    // 0.00012345 has 5 in both and stays decimal; 0.000012345678 has 5 as 0.000012346 but 6 as
    // 1.23457E-05.
    const bool dezimalGenuegt = !dezimal.isEmpty() && dezimal != u"0"
        && (betrag >= 1 || signifikant(dezimal) >= signifikant(expo));
    QString s = dezimalGenuegt ? dezimal : expo;
    // Done last, because ohneNullen looks for '.'.
    s.replace(u'.', trenner.Dezimal);
    return negativ ? u'-' + s : s;
}

QString ExcelZahlText(double wert, const QString& code, const TZahlTrenner& trenner)
{
    if (!std::isfinite(wert))
        return std::isnan(wert) ? QStringLiteral("#NUM!") : Rauten;
    if (code.trimmed().isEmpty())
        return ExcelAllgemeinText(wert, trenner);
    // AbschnittWaehlen may turn this copy positive; `wert` keeps the sign.
    double v = wert;
    const QString abschnitt = AbschnittWaehlen(CodeAbschnitte(code), v);
    // An empty section hides the number.
    if (abschnitt.isEmpty())
        return {};
    if (IstAllgemein(abschnitt))
        return ExcelAllgemeinText(v, trenner);
    // The date test has to come before the fraction test, since a date code such as "m/d/yyyy"
    // also contains a bare slash.
    if (ZahlformatIstDatum(abschnitt))
        return DatumText(v, abschnitt, trenner);
    if (IstBruchFormat(abschnitt))
        return ExcelAllgemeinText(wert, trenner); // fractions are not drawn as fractions here
    // Scaling in the code is collected here: 1234567 under "#,##0," gives the mask "#,##0" and the
    // factor 0.001, so MaskenText receives 1234.567.
    double faktor = 1;
    const QString maske = NummernMaske(abschnitt, faktor);
    return MaskenText(maske, Extended(v) * Extended(faktor), trenner);
}

QString ExcelTextMitFormat(const QString& text, const QString& code)
{
    // Texts use the fourth section, or a lone section that contains '@'; with other codes the text
    // comes back unchanged. Under ";;;" the fourth section is empty, so the text is hidden.
    const QStringList teile = CodeAbschnitte(code);
    QString abschnitt;
    if (teile.size() >= 4)
        abschnitt = teile.at(3);
    else if (teile.size() == 1 && teile.first().contains(u'@'))
        abschnitt = teile.first();
    else
        return text;
    QString s;
    for (qsizetype i = 0; i < abschnitt.size(); ++i) {
        const QChar c = abschnitt.at(i);
        if (c == u'"') {
            const qsizetype ende = abschnitt.indexOf(u'"', i + 1);
            s += abschnitt.mid(i + 1, (ende < 0 ? abschnitt.size() : ende) - i - 1);
            i = ende < 0 ? abschnitt.size() : ende;
        } else if (c == u'\\' && i + 1 < abschnitt.size()) {
            s += abschnitt.at(++i);
        } else if (c == u'_' && i + 1 < abschnitt.size()) {
            ++i;
            s += u' ';
        } else if (c == u'*' && i + 1 < abschnitt.size()) {
            ++i;
        } else if (c == u'[') {
            const qsizetype ende = abschnitt.indexOf(u']', i);
            // Bracket tags are skipped without output, currency symbols included.
            i = ende < 0 ? abschnitt.size() : ende;
        } else if (c == u'@') {
            s += text;
        } else {
            s += c;
        }
    }
    return s;
}

QString ExcelDatumZeitText(double serial)
{
    // Rounds to whole seconds just as DatumText does, so a serial that rounds up to midnight shows
    // the next date without a time.
    const bool mitZeit = std::llround(serial * 86400.0) % 86400 != 0;
    return ExcelZahlText(serial, mitZeit ? QStringLiteral("yyyy-mm-dd hh:mm:ss") : QStringLiteral("yyyy-mm-dd"),
                         TZahlTrenner{});
}

TZahlTrenner ExcelAnzeigeTrenner()
{
    TZahlTrenner t = AktuelleZahlTrenner();
    // A missing separator, or one equal to the decimal sign, would make grouped numbers
    // unreadable. With a decimal comma '.' is used, otherwise ','.
    if (t.Tausender.isNull() || t.Tausender == t.Dezimal)
        t.Tausender = t.Dezimal == u',' ? u'.' : u',';
    return t;
}

QString ExcelZellAnzeige(const TExcelBlatt& blatt, const TExcelZelle& zelle, const TZahlTrenner& trenner)
{
    const QString& code = blatt.stil(zelle).zahlformat;
    // A formula cell is shown by the kind of its cached result. Number and truth results are read
    // from `zahl`, text and error results from `ergebnis`.
    const Art art = zelle.art == Art::Formel ? zelle.ergebnisArt : zelle.art;
    const QString& text = zelle.art == Art::Formel ? zelle.ergebnis : zelle.text;
    switch (art) {
    case Art::Leer: return {};
    case Art::Zahl: return ExcelZahlText(zelle.zahl, code, trenner);
    case Art::Text: return ExcelTextMitFormat(text, code);
    case Art::Wahr: return zelle.zahl != 0 ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
    case Art::Fehler:
    case Art::Formel: return text;
    }
    return {};
}

QString ExcelZellRohwert(const TExcelZelle& zelle, const TZahlTrenner& trenner)
{
    // Works without the format code, so a date comes out as its serial number.
    const Art art = zelle.art == Art::Formel ? zelle.ergebnisArt : zelle.art;
    switch (art) {
    case Art::Leer: return {};
    case Art::Zahl: return GleitText(Extended(zelle.zahl), TGleitFormat::Allgemein, 15, 0, trenner);
    case Art::Wahr: return zelle.zahl != 0 ? QStringLiteral("True") : QStringLiteral("False");
    case Art::Text:
    case Art::Fehler:
    case Art::Formel: return zelle.art == Art::Formel ? zelle.ergebnis : zelle.text;
    }
    return {};
}

QString ExcelZellHtml(const TExcelBlatt& blatt, const TExcelZelle& zelle)
{
    QTextDocument dok;
    QTextCursor cursor(&dok);
    QTextCharFormat format;
    // A font property that is not set leaves the document's default in place: an empty name, a
    // size of 0 or a colour of 0.
    if (const auto& schrift = blatt.stil(zelle).schrift) {
        if (!schrift->name.isEmpty())
            format.setFontFamilies({schrift->name});
        if (schrift->groesse > 0)
            format.setFontPointSize(schrift->groesse);
        format.setFontWeight(schrift->fett ? QFont::Bold : QFont::Normal);
        format.setFontItalic(schrift->kursiv);
        format.setFontUnderline(schrift->unterstrichen);
        const std::uint32_t rgb = schrift->farbe;
        // The colour is packed as 0xRRGGBB: 0xFF8000 gives red 255, green 128, blue 0.
        if (rgb != 0)
            format.setForeground(QColor(int(rgb >> 16 & 0xFF), int(rgb >> 8 & 0xFF), int(rgb & 0xFF)));
    }
    cursor.insertText(zelle.art == Art::Formel ? zelle.ergebnis : zelle.text, format);
    return dok.toHtml();
}

QString ExcelWertBeschreibung(const TExcelBlatt& blatt, const TExcelZelle* zelle, const TZahlTrenner& trenner)
{
    // A missing cell counts as empty, so the switch returns before a branch dereferences the
    // pointer.
    const Art art = !zelle ? Art::Leer : zelle->art == Art::Formel ? zelle->ergebnisArt : zelle->art;
    const QString angezeigt = zelle ? ExcelZellAnzeige(blatt, *zelle, trenner) : QString();
    switch (art) {
    case Art::Leer: return QStringLiteral("empty");
    case Art::Zahl:
        // A date is described by its plain date text first, then by the text its own format shows.
        if (ZahlformatIstDatum(blatt.stil(*zelle).zahlformat))
            return QStringLiteral("a DateTime value: ") + ExcelDatumZeitText(zelle->zahl) + u'\n'
                + QStringLiteral("The value is displayed as: ") + angezeigt;
        return QStringLiteral("a double: ")
            + GleitText(Extended(zelle->zahl), TGleitFormat::Allgemein, 15, 0, trenner) + u'\n'
            + QStringLiteral("The value is displayed as: ") + angezeigt + u'\n';
    case Art::Text:
        // the workbook layer keeps no formatting runs inside a text
        return QStringLiteral("a string: ") + (zelle->art == Art::Formel ? zelle->ergebnis : zelle->text)
            + u'\n' + QStringLiteral("In html: ") + ExcelZellHtml(blatt, *zelle);
    case Art::Wahr:
        return QStringLiteral("a boolean: ") + (zelle->zahl != 0 ? QStringLiteral("True") : QStringLiteral("False"));
    case Art::Fehler:
    case Art::Formel:
        return QStringLiteral("an error: ") + (zelle->art == Art::Formel ? zelle->ergebnis : zelle->text);
    }
    return {};
}

QString ExcelZellErklaerung(const TExcelBlatt& blatt, int zeile, int spalte, const TZahlTrenner& trenner)
{
    // May be nullptr for a cell without an entry, hence the test before `art` is read;
    // ExcelWertBeschreibung accepts the null pointer as well.
    const TExcelZelle* z = blatt.finde(zeile, spalte);
    // the sheet on a line of its own
    const QString s = QStringLiteral("Active sheet is \"") + blatt.name + u'"' + u'\n';
    const QString ref = ExcelAdresse(zeile, spalte);
    if (z && z->art == Art::Formel)
        return s + QStringLiteral("Cell ") + ref + QStringLiteral(" contains the Formula: ")
            + z->formel() + u'\n' + QStringLiteral("The result of the formula is ")
            + ExcelWertBeschreibung(blatt, z, trenner);
    return s + QStringLiteral("Cell ") + ref + QStringLiteral(" is ") + ExcelWertBeschreibung(blatt, z, trenner);
}

QString SpaltenKopfText(const QStringList& kopfZeilen)
{
    // The blank is added only once something stands before it, so empty rows leave no gap:
    // "Umsatz", "", "Netto" gives "Umsatz Netto".
    QString s;
    for (const QString& t : kopfZeilen) {
        if (t.isEmpty())
            continue;
        if (!s.isEmpty())
            s += u' ';
        s += t;
    }
    return s;
}
