/*
 * Fills the short and long month names of the format settings from a replaceable source, with
 * English names as fallback. SystemMonatsnamen supplies the source that asks the system locale.
 */
#include "monatsnamen.h"

#include <QLocale>

void MonatsnamenSetzen(TFormatEinstellungen& f, const TMonatsnamenQuelle& quelle) {
    static const char* const kurz[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    static const char* const lang[12] = {"January",   "February", "March",    "April",
                                         "May",       "June",     "July",     "August",
                                         "September", "October",  "November", "December"};
    // Clearing first keeps both lists at twelve names when called again; month m sits at index m -
    // 1.
    f.ShortMonthNames.clear();
    f.LongMonthNames.clear();
    for (int m = 1; m <= 12; ++m) {
        const QString k = quelle(m, false);
        const QString l = quelle(m, true);
        // The fallback works name by name, so one empty answer does not discard the others.
        f.ShortMonthNames.append(k.isEmpty() ? QString::fromLatin1(kurz[m - 1]) : k);
        f.LongMonthNames.append(l.isEmpty() ? QString::fromLatin1(lang[m - 1]) : l);
    }
}

TMonatsnamenQuelle SystemMonatsnamen() {
    return [](int monat, bool lang) {
        return QLocale::system().monthName(monat,
                                           lang ? QLocale::LongFormat : QLocale::ShortFormat);
    };
}
