/*
 * Turns date values into week numbers, calendar cells and titles, and steps dates by months.
 * Date-time numbers pass through WertDatum first; the stepping functions share MonateVerschieben,
 * which cuts the day to the target month. For the month grid, the offset from MonatsVersatz must
 * be handed to MonatsZellenTag or TagesZelle, which are inverses of each other. An invalid date
 * comes back as an invalid date, 0 or an empty string, while TextZuDatum throws on unreadable
 * text.
 */
#include "datumsarithmetik.h"

#include "datumtext.h"
#include "formatkopie.h"
#include "konvertierung.h"
#include "uhr.h"

#include <cmath>

namespace {

constexpr int ErsterWochentag = 2;    // Monday, in the numbering 1 = Sunday .. 7 = Saturday
constexpr int TageErsteWoche = 4;     // days the first week must have in its year
constexpr int MonatsTage[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

bool Schaltjahr(int j) { return (j % 4 == 0 && j % 100 != 0) || j % 400 == 0; }

// Day of the week in the numbering 1 = Sunday .. 7 = Saturday.
int WochentagSonntagEins(const QDate& d) { return d.dayOfWeek() % 7 + 1; }

QDate Tagesschnitt(int jahr, int monat, int tag) {
    if (jahr < 1 || jahr > 9999) return QDate();
    return QDate(jahr, monat, std::min(tag, TageImMonat(jahr, monat)));
}

} // namespace

QDate WertDatum(TDateTime wert) {
    if (!std::isfinite(wert)) return QDate();
    return WertInDatumZeit(wert).date();
}

QDate Heute() { return JetztZeit().date(); }

Integer Kalenderwoche(TDateTime datum) {
    const QDate d = WertDatum(datum);
    if (!d.isValid()) return 0;
    const int versatz = (WochentagSonntagEins(d) - ErsterWochentag + 7) % 7;
    // The anchor is the Thursday of the date's week, and its year decides which year the week
    // belongs to. Friday 1 January 2027 has versatz 4, so the anchor is 31 December 2026, 364 days
    // after 1 January: 364 / 7 + 1 = week 53.
    const QDate anker = d.addDays(-versatz + 7 - TageErsteWoche);
    return Integer(QDate(anker.year(), 1, 1).daysTo(anker) / 7 + 1);
}

int TageImMonat(int jahr, int monat) {
    if (monat < 1 || monat > 12) return 0;
    return monat == 2 && Schaltjahr(jahr) ? 29 : MonatsTage[monat - 1];
}

bool DatumGueltig(Word jahr, Word monat, Word tag) {
    return jahr >= 1 && jahr <= 9999 && monat >= 1 && monat <= 12 && tag >= 1 &&
           tag <= TageImMonat(jahr, monat);
}

bool DatumswertGueltig(TDateTime datum) {
    const QDate d = WertDatum(datum);
    return d.isValid() && DatumGueltig(Word(d.year()), Word(d.month()), Word(d.day()));
}

TDateTime TextZuDatum(const QString& text, bool heuteVorgabe) {
    if (text.isEmpty()) return heuteVorgabe ? DatumZeitInWert(Heute()) : 0.0;
    TDateTime wert = 0;
    if (!TextInDatum(text, wert)) throw EConvertError(DatumFehlerText(text));
    return wert;
}

QDate MonateVerschieben(const QDate& datum, int monate) {
    if (!datum.isValid()) return QDate();
    // Counting months from year 0 makes the year carry plain division, and 64 bits keep a large
    // step from overflowing. 31 January 2026 plus 1 gives 24313, that is year 2026, month 2, and
    // the day is cut to 28. Index 12 is January of year 1.
    const qint64 index = qint64(datum.year()) * 12 + (datum.month() - 1) + monate;
    if (index < 12 || index >= qint64(10000) * 12) return QDate();
    return Tagesschnitt(int(index / 12), int(index % 12) + 1, datum.day());
}

QDate VorigerMonat(const QDate& d) { return MonateVerschieben(d, -1); }
QDate NaechsterMonat(const QDate& d) { return MonateVerschieben(d, 1); }
QDate VorigesJahr(const QDate& d) { return MonateVerschieben(d, -12); }
QDate NaechstesJahr(const QDate& d) { return MonateVerschieben(d, 12); }

int MonatsVersatz(int jahr, int monat, TDayOfWeekName wochenBeginn) {
    // Sunday is 1 in the first term but 0 in wochenBeginn, so a is one more than the column of the
    // 1st, wrapped at 7. 1 May 2026, a Friday, with weeks from Monday gives a = 5 and offset -3:
    // column 4 shows day 1. When a wraps to 0, the 1st is in column 6, hence -5.
    const int a = (WochentagSonntagEins(QDate(jahr, monat, 1)) - int(wochenBeginn) + 7) % 7;
    return a == 0 ? -5 : 2 - a;
}

int MonatsZellenTag(int versatz, int spalte, int zeile, int tageImMonat) {
    if (zeile < 1 || spalte < 0 || spalte > 6) return 0;
    const int tag = spalte + versatz + (zeile - 1) * 7;
    return tag >= 1 && tag <= tageImMonat ? tag : 0;
}

void TagesZelle(int versatz, int tag, int& spalte, int& zeile) {
    const int i = tag - versatz; // 0 .. 41
    spalte = i % 7;
    zeile = i / 7 + 1;
}

TDayOfWeekName SpaltenWochentag(int spalte, TDayOfWeekName wochenBeginn) {
    return TDayOfWeekName((spalte + int(wochenBeginn)) % 7);
}

QString KalenderTitel(const QDate& datum, bool mitKalenderwoche) {
    if (!datum.isValid()) return QString();
    const int m = datum.month() - 1;
    const QString jahr = QString::number(datum.year()).rightJustified(4, u'0');
    if (mitKalenderwoche) {
        QString kurz = FormatKopie.ShortMonthNames.value(m);
        if (kurz.endsWith(u'.')) kurz.chop(1); // the title adds its own point
        return QStringLiteral("%1. %2, %3. %4")
            .arg(kurz, jahr)
            .arg(Kalenderwoche(DatumZeitInWert(datum)))
            .arg(QStringLiteral("KW"));
    }
    return FormatKopie.LongMonthNames.value(m) + QStringLiteral(", ") + jahr;
}
