/*
 * Builds the record of regional formats and writes it to a protocol. The German and US records
 * have fixed separators and patterns, and NamenAus completes them with month and day names from
 * the matching QLocale. SystemFormatEinstellungen chooses between them by the system language, and
 * FormatKopieSetzen stores a record in both globals. One of the two storing functions has to run
 * before the globals are read, because until then their separators are null characters and their
 * name lists are empty.
 */
#include "formatkopie.h"

#include <QLocale>

TFormatEinstellungen FormatKopie;
TFormatEinstellungen FormatKopieStart;

namespace {

// Appends to the lists of its own copy of the record, so the caller must pass empty name lists;
// filled ones would end with 24 months and 14 days.
TFormatEinstellungen NamenAus(const QLocale& loc, TFormatEinstellungen f) {
    for (int m = 1; m <= 12; ++m) {
        f.ShortMonthNames.append(loc.monthName(m, QLocale::ShortFormat));
        f.LongMonthNames.append(loc.monthName(m, QLocale::LongFormat));
    }
    // Sunday first, as the day names of the format record are ordered.
    for (int d : {7, 1, 2, 3, 4, 5, 6}) {
        // QLocale counts days from 1 for Monday to 7 for Sunday, so starting at 7 puts Sunday at
        // index 0 and Saturday at index 6.
        f.ShortDayNames.append(loc.dayName(d, QLocale::ShortFormat));
        f.LongDayNames.append(loc.dayName(d, QLocale::LongFormat));
    }
    return f;
}

} // namespace

TFormatEinstellungen DeutscheFormatEinstellungen() {
    TFormatEinstellungen f;
    f.CurrencyString = QStringLiteral("€");
    f.CurrencyFormat = 3;
    f.CurrencyDecimals = 2;
    f.DateSeparator = u'.';
    f.TimeSeparator = u':';
    f.ListSeparator = u';';
    f.ShortDateFormat = QStringLiteral("dd.MM.yyyy");
    f.LongDateFormat = QStringLiteral("dddd, d. MMMM yyyy");
    f.ShortTimeFormat = QStringLiteral("hh:mm");
    f.LongTimeFormat = QStringLiteral("hh:mm:ss");
    f.ThousandSeparator = u'.';
    f.DecimalSeparator = u',';
    f.NegCurrFormat = 8;
    return NamenAus(QLocale(QLocale::German, QLocale::Germany), f);
}

TFormatEinstellungen EnglischeFormatEinstellungen() {
    TFormatEinstellungen f;
    f.CurrencyString = QStringLiteral("$");
    f.CurrencyFormat = 0;
    f.CurrencyDecimals = 2;
    f.DateSeparator = u'/';
    f.TimeSeparator = u':';
    f.ListSeparator = u',';
    f.ShortDateFormat = QStringLiteral("M/d/yyyy");
    f.LongDateFormat = QStringLiteral("dddd, MMMM d, yyyy");
    f.TimeAMString = QStringLiteral("AM");
    f.TimePMString = QStringLiteral("PM");
    f.ShortTimeFormat = QStringLiteral("h:mm AMPM");
    f.LongTimeFormat = QStringLiteral("h:mm:ss AMPM");
    f.ThousandSeparator = u',';
    f.DecimalSeparator = u'.';
    return NamenAus(QLocale(QLocale::English, QLocale::UnitedStates), f);
}

// Only the language decides, so a German-language system in any country gets the fixed German
// record, euro sign included. Other languages keep US names, dates and currency and take over just
// the decimal and thousands separators.
TFormatEinstellungen SystemFormatEinstellungen() {
    const QLocale loc = QLocale::system();
    if (loc.language() == QLocale::German) return DeutscheFormatEinstellungen();
    TFormatEinstellungen f = EnglischeFormatEinstellungen();
    // The locale gives its separators as text, which may be empty; at(0) needs at least one
    // character, hence the fallback to the US sign.
    f.DecimalSeparator = loc.decimalPoint().isEmpty() ? QChar(u'.') : loc.decimalPoint().at(0);
    f.ThousandSeparator = loc.groupSeparator().isEmpty() ? QChar(u',') : loc.groupSeparator().at(0);
    return f;
}

void FormatKopieSetzen(const TFormatEinstellungen& einstellungen) {
    // Both records are replaced together; a later change to FormatKopie alone leaves
    // FormatKopieStart as it was.
    FormatKopie = einstellungen;
    FormatKopieStart = einstellungen;
}

void FormatKopieInitialisieren() { FormatKopieSetzen(SystemFormatEinstellungen()); }

void LaenderEinstellungenProtokollieren(QStringList& zeilen) {
    const TFormatEinstellungen& f = FormatKopieStart;
    const QString sterne(67, u'*');
    // A null separator becomes empty text, otherwise a null character would end up in the protocol
    // line.
    auto zeichen = [](QChar c) { return c.isNull() ? QString() : QString(c); };
    zeilen << sterne << QStringLiteral("Windows Ländereinstellungen:")
           << QStringLiteral("CurrencyString = ") + f.CurrencyString
           << QStringLiteral("CurrencyFormat = ") + QString::number(f.CurrencyFormat)
           << QStringLiteral("CurrencyDecimals =") + QString::number(f.CurrencyDecimals)
           << QStringLiteral("DateSeparator = ") + zeichen(f.DateSeparator)
           << QStringLiteral("TimeSeparator = ") + zeichen(f.TimeSeparator)
           << QStringLiteral("ListSeparator = ") + zeichen(f.ListSeparator)
           << QStringLiteral("ShortDateFormat = ") + f.ShortDateFormat
           << QStringLiteral("LongDateFormat = ") + f.LongDateFormat
           << QStringLiteral("TimeAMString = ") + f.TimeAMString
           << QStringLiteral("TimePMString = ") + f.TimePMString
           << QStringLiteral("ShortTimeFormat = ") + f.ShortTimeFormat
           << QStringLiteral("LongTimeFormat = ") + f.LongTimeFormat
           << QStringLiteral("Monatsangaben:");
    // value() yields an empty string for an absent index, so a record without names still gives 24
    // month lines, short and long in turn.
    for (int m = 0; m < 12; ++m)
        zeilen << f.ShortMonthNames.value(m) << f.LongMonthNames.value(m);
    zeilen << QStringLiteral("Tagesangaben:");
    for (int d = 0; d < 7; ++d) zeilen << f.ShortDayNames.value(d) << f.LongDayNames.value(d);
    zeilen << QStringLiteral("ThousandSeparator = ") + zeichen(f.ThousandSeparator)
           << QStringLiteral("DecimalSeparator = ") + zeichen(f.DecimalSeparator)
           << QStringLiteral("TwoDigitYearCenturyWindow = ") +
                  QString::number(f.TwoDigitYearCenturyWindow)
           << QStringLiteral("NegCurrFormat = ") + QString::number(f.NegCurrFormat) << sterne;
}
