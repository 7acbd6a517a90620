/*
 * Converts between day-count values and date and time text, following the formats, separators and
 * names held in FormatKopie. Reading goes through a TLeser cursor: its date and time scanners
 * advance one shared position, and the Text functions accept the result only once the cursor
 * stands at the end. Writing first turns the value into a QDateTime and then walks the format
 * string letter by letter. Both directions share one value rule: whole days count from Nulldatum,
 * and the fraction is the time of day even when the day count is negative.
 */
#include "datumtext.h"

#include "formatkopie.h"

#include <cmath>

namespace {

// Day 0 of the value scale; 1899-12-31 is 1 and 1899-12-29 is -1.
const QDate Nulldatum(1899, 12, 30);

enum class TDatumsFolge { MTJ, TMJ, JMT };

// Order of day, month and year in the short date format.
TDatumsFolge DatumsFolge() {
    // The first of the letters d, m or y decides alone: "dd.mm.yyyy" gives TMJ, "yyyy-mm-dd" gives
    // JMT. A format with none of them falls back to month first.
    for (QChar c : FormatKopie.ShortDateFormat) {
        const QChar k = c.toLower();
        if (k == u'd') return TDatumsFolge::TMJ;
        if (k == u'm') return TDatumsFolge::MTJ;
        if (k == u'y') return TDatumsFolge::JMT;
    }
    return TDatumsFolge::MTJ;
}

// A cursor over a date or time text, with the scanning steps of the classic date reader.
class TLeser {
public:
    explicit TLeser(const QString& text) : t(text) {}

    bool amEnde() const { return pos >= t.size(); }
    void leerzeichen() {
        while (pos < t.size() && t.at(pos) == u' ')
            ++pos;
    }
    // Up to four digits (reading stops once the number reaches 1000).
    bool zahl(int& n, int& laenge) {
        leerzeichen();
        n = 0;
        laenge = 0;
        // The limit acts on the value, not on the digit count, so leading zeros do not use it up:
        // "12345" gives 1234 and leaves the 5 unread. It also keeps n at 9999 or less. isDigit
        // accepts digits of other scripts too, hence the ASCII test before subtracting u'0'.
        while (pos < t.size() && t.at(pos).isDigit() && t.at(pos).unicode() < 128 && n < 1000) {
            n = n * 10 + (t.at(pos).unicode() - u'0');
            ++pos;
            ++laenge;
        }
        return laenge > 0;
    }
    // Consumes c after optional spaces. On a mismatch only the spaces are gone, so the caller can
    // try something else at the same place. A null character, such as an unset separator, never
    // matches.
    bool zeichen(QChar c) {
        leerzeichen();
        if (c.isNull() || pos >= t.size() || t.at(pos) != c) return false;
        ++pos;
        return true;
    }
    bool wort(const QString& w) {
        leerzeichen();
        // An empty word would match everywhere without moving the cursor, so an unset AM or PM
        // string has to count as not found.
        if (w.isEmpty() || t.mid(pos, w.size()).compare(w, Qt::CaseInsensitive) != 0) return false;
        pos += w.size();
        return true;
    }

    bool datum(TDateTime& wert);
    bool zeit(TDateTime& wert);

private:
    // Only a reference is held, so the text must outlive the reader.
    const QString& t;
    qsizetype pos = 0;
};

bool TLeser::datum(TDateTime& wert) {
    const QChar sep = FormatKopie.DateSeparator;
    int n1, l1, n2, l2, n3, l3;
    if (!(zahl(n1, l1) && zeichen(sep) && zahl(n2, l2))) return false;
    int j, m, d;
    const TDatumsFolge folge = DatumsFolge();
    if (zeichen(sep)) {
        if (!zahl(n3, l3)) return false;
        // The digit count, not the value, marks a short year: "24" is expanded below, "0024" stays
        // year 24.
        int jahrLaenge = l3;
        switch (folge) {
        case TDatumsFolge::MTJ:
            j = n3, m = n1, d = n2;
            break;
        case TDatumsFolge::TMJ:
            j = n3, m = n2, d = n1;
            break;
        case TDatumsFolge::JMT:
            j = n1, m = n2, d = n3, jahrLaenge = l1;
            break;
        }
        if (jahrLaenge <= 2) {
            const int fenster = FormatKopie.TwoDigitYearCenturyWindow;
            // basis is the earliest year a short one can mean when the window is above 0. With
            // current year 2024 and window 50 it is 1974: 80 becomes 1980, while 24 first becomes
            // 1924, lies below basis and moves to 2024. With window 0 the current century is used
            // unchanged.
            const int basis = QDate::currentDate().year() - fenster;
            j += basis / 100 * 100;
            if (fenster > 0 && j < basis) j += 100;
        }
    } else {
        // Only two numbers were given, so they are day and month of the current year; the
        // year-first order reads them as month, then day.
        j = QDate::currentDate().year();
        if (folge == TDatumsFolge::TMJ)
            d = n1, m = n2;
        else
            m = n1, d = n2;
    }
    zeichen(sep); // a closing separator is allowed
    // Trailing spaces must be consumed here, because the callers test amEnde right afterwards.
    leerzeichen();
    const QDate datum(j, m, d);
    if (j < 1 || j > 9999 || !datum.isValid()) return false;
    wert = DatumZeitInWert(datum);
    return true;
}

bool TLeser::zeit(TDateTime& wert) {
    const QString am = FormatKopie.TimeAMString, pm = FormatKopie.TimePMString;
    // Returns the hours to add, 0 or 12, or -1 when no marker stands at the cursor. The fixed AM
    // and PM are accepted besides the configured strings.
    auto marke = [&]() {
        if (wort(am) || wort(QStringLiteral("AM"))) return 0;
        if (wort(pm) || wort(QStringLiteral("PM"))) return 12;
        return -1;
    };
    int basis = marke();
    int h, l, min = 0, s = 0, ms = 0;
    if (!zahl(h, l)) return false;
    if (zeichen(FormatKopie.TimeSeparator)) {
        if (!zahl(min, l)) return false;
        if (zeichen(FormatKopie.TimeSeparator)) {
            if (!zahl(s, l)) return false;
            if (zeichen(FormatKopie.DecimalSeparator) && !zahl(ms, l)) return false;
        }
    }
    // The marker may stand before or after the time. The second look happens only if the first
    // found none, so a second marker stays unread and the text is rejected.
    if (basis < 0) basis = marke();
    if (basis >= 0) {
        if (h == 0 || h > 12) return false;
        // Hour 12 counts as 0 before the offset is added: 12 AM gives 0, 12 PM gives 12, 3 PM
        // gives 15.
        h = (h == 12 ? 0 : h) + basis;
    }
    leerzeichen();
    if (h >= 24 || min >= 60 || s >= 60 || ms >= 1000) return false;
    wert = QTime(h, min, s, ms).msecsSinceStartOfDay() / 86400000.0;
    return true;
}

QString ZweiStellig(int n, int laenge) {
    return laenge >= 2 ? QString::number(n).rightJustified(2, u'0') : QString::number(n);
}

// Length of the run of `c` (case-insensitive) starting at i.
qsizetype Lauf(const QString& f, qsizetype i, QChar c) {
    qsizetype n = 0;
    while (i + n < f.size() && f.at(i + n).toLower() == c)
        ++n;
    return n;
}

QString DatumFormatieren(const QDate& d) {
    const QString& f = FormatKopie.ShortDateFormat;
    QString s;
    for (qsizetype i = 0; i < f.size();) {
        const QChar k = f.at(i).toLower();
        qsizetype n = 1;
        if (k == u'd') {
            n = Lauf(f, i, k);
            // Qt numbers Monday 1 to Sunday 7; the remainder moves Sunday to index 0 of the day
            // names.
            const int tag = d.dayOfWeek() % 7; // Sunday first
            s += n <= 2
                     ? ZweiStellig(d.day(), int(n))
                     : (n == 3 ? FormatKopie.ShortDayNames : FormatKopie.LongDayNames).value(tag);
        } else if (k == u'm') {
            n = Lauf(f, i, k);
            s += n <= 2 ? ZweiStellig(d.month(), int(n))
                        : (n == 3 ? FormatKopie.ShortMonthNames : FormatKopie.LongMonthNames)
                              .value(d.month() - 1);
        } else if (k == u'y') {
            n = Lauf(f, i, k);
            s += n <= 2 ? ZweiStellig(d.year() % 100, 2)
                        : QString::number(d.year()).rightJustified(4, u'0');
        } else if (f.at(i) == u'/') {
            s += FormatKopie.DateSeparator;
        } else {
            s += f.at(i);
        }
        // n is at least 1 in each branch, since a run includes the letter it starts with;
        // otherwise the loop would not end.
        i += n;
    }
    return s;
}

QString ZeitFormatieren(const QTime& z) {
    const QString& f = FormatKopie.LongTimeFormat;
    // Must be known before the walk starts, because the marker usually follows the hour it
    // affects.
    const bool zwoelf = f.contains(QStringLiteral("AMPM"), Qt::CaseInsensitive) ||
                        f.contains(QStringLiteral("AM/PM"), Qt::CaseInsensitive);
    QString s;
    for (qsizetype i = 0; i < f.size();) {
        const QChar k = f.at(i).toLower();
        qsizetype n = 1;
        if (f.mid(i, 4).compare(QStringLiteral("AMPM"), Qt::CaseInsensitive) == 0 ||
            f.mid(i, 5).compare(QStringLiteral("AM/PM"), Qt::CaseInsensitive) == 0) {
            // The whole marker is skipped at once, so that its M is not taken for minutes.
            n = f.mid(i, 3).contains(u'/') ? 5 : 4;
            const QString& am = FormatKopie.TimeAMString;
            const QString& pm = FormatKopie.TimePMString;
            s += z.hour() < 12 ? (am.isEmpty() ? QStringLiteral("AM") : am)
                               : (pm.isEmpty() ? QStringLiteral("PM") : pm);
        } else if (k == u'h') {
            n = Lauf(f, i, k);
            int h = z.hour();
            // Hours 0 and 12 both show as 12, and 15 shows as 3.
            if (zwoelf) h = h % 12 == 0 ? 12 : h % 12;
            s += ZweiStellig(h, int(n));
        } else if (k == u'm' || k == u'n') {
            n = Lauf(f, i, k);
            s += ZweiStellig(z.minute(), int(n));
        } else if (k == u's') {
            n = Lauf(f, i, k);
            s += ZweiStellig(z.second(), int(n));
        } else if (f.at(i) == u':') {
            s += FormatKopie.TimeSeparator;
        } else {
            s += f.at(i);
        }
        i += n;
    }
    return s;
}

} // namespace

TDateTime DatumZeitInWert(const QDate& datum, const QTime& zeit) {
    const double tage = double(Nulldatum.daysTo(datum));
    const double anteil = zeit.isValid() ? zeit.msecsSinceStartOfDay() / 86400000.0 : 0.0;
    // Before day 0 the fraction is subtracted, so that its size remains the time of day:
    // 1899-12-29 06:00 is -1.25, not -0.75. WertInDatumZeit relies on this.
    return tage >= 0 ? tage + anteil : tage - anteil;
}

QDateTime WertInDatumZeit(TDateTime wert) {
    // NaN needs its own test because both range comparisons are false for it. The invalid result
    // is what the text functions turn into an empty string.
    if (std::isnan(wert) || wert < KleinsterDatumsWert || wert > GroessterDatumsWert)
        return QDateTime();
    // Truncation toward zero, not floor, undoes the sign rule: -1.25 splits into day -1 and 0.25,
    // which is 06:00.
    const double tage = std::trunc(wert);
    qint64 ms = std::llround(std::fabs(wert - tage) * 86400000.0);
    QDate datum = Nulldatum.addDays(qint64(tage));
    // Rounding to milliseconds can fill up the day, as with 1.999999999999, and QTime has no
    // 24:00. The carry goes forward for negative values too, since their fraction also counts
    // forward in time.
    if (ms >= 86400000) {
        datum = datum.addDays(1);
        ms = 0;
    }
    return QDateTime(datum, QTime::fromMSecsSinceStartOfDay(int(ms)));
}

TDateTime JetztWert() {
    // The clock is read once, so date and time belong together even around midnight.
    const QDateTime jetzt = QDateTime::currentDateTime();
    return DatumZeitInWert(jetzt.date(), jetzt.time());
}

namespace {

// Reads the whole text with one scanning step; the value changes only on success.
bool GanzLesen(const QString& text, TDateTime& wert, bool (TLeser::*schritt)(TDateTime&)) {
    TLeser l(text);
    TDateTime x = 0;
    // Text left over after a valid beginning makes the whole reading fail.
    if (!(l.*schritt)(x) || !l.amEnde()) return false;
    wert = x;
    return true;
}

} // namespace

bool TextInDatum(const QString& text, TDateTime& wert) {
    return GanzLesen(text, wert, &TLeser::datum);
}

bool TextInZeit(const QString& text, TDateTime& wert) {
    return GanzLesen(text, wert, &TLeser::zeit);
}

bool TextInDatumZeit(const QString& text, TDateTime& wert) {
    TLeser l(text);
    TDateTime d = 0, z = 0;
    // A date alone is enough, and a time may follow it. If this fails, the text is read again from
    // its start as a time alone, which leaves the day count at 0.
    if (l.datum(d) && (l.amEnde() || (l.zeit(z) && l.amEnde()))) {
        // Same sign rule as in DatumZeitInWert; a plain sum would give a wrong time before day 0.
        wert = d >= 0 ? d + z : d - z;
        return true;
    }
    return TextInZeit(text, wert);
}

QString DatumZeitText(TDateTime wert) {
    const QDateTime dz = WertInDatumZeit(wert);
    if (!dz.isValid()) return QString();
    QString s = DatumFormatieren(dz.date());
    // Midnight is left out, so a value without a fraction shows as a date only. The test sees the
    // time already rounded to milliseconds.
    if (dz.time() != QTime(0, 0)) s += u' ' + ZeitFormatieren(dz.time());
    return s;
}

QString DatumText(TDateTime wert) {
    const QDateTime dz = WertInDatumZeit(wert);
    return dz.isValid() ? DatumFormatieren(dz.date()) : QString();
}

QString ZeitText(TDateTime wert) {
    const QDateTime dz = WertInDatumZeit(wert);
    return dz.isValid() ? ZeitFormatieren(dz.time()) : QString();
}
