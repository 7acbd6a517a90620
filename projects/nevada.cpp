/*
 * Turns period numbers of the sales/returns table into dates, labels and relative positions. Day
 * and week periods are added as days to the date value, longer ones as calendar months, and the
 * label is then built from the resulting date. The label and position functions read the period
 * settings from the global `Stichprobendaten`, where period kind 0 means plain numbers without a
 * calendar.
 */
#include "nevada.h"

#include "datumtext.h"
#include "projektdaten.h"
#include "runden.h"
#include "zeiteinheiten.h"

#include <QDateTime>
#include <cmath>

namespace {

// Months from the start for period index k (from 0) of a month-based basis; 0 for others.
qint64 MonateJePeriode(Integer basis) {
    switch (basis) {
    case 3: return 1;
    case 4: return 3;
    case 5: return 6;
    case 6: return 12;
    default: return 0;
    }
}

bool DatumGueltig(TDateTime wert) {
    return std::isfinite(wert) && wert >= KleinsterDatumsWert && wert <= GroessterDatumsWert;
}

} // namespace

TDateTime NevadaPeriodenDatum(Integer basis, Integer n, Integer intervall, QString& text,
                              TDateTime start) {
    // Cleared up front so that each early return below leaves an empty label.
    text.clear();
    if (!DatumGueltig(start)) return start;
    // In 64 bits: periods and intervals are user input and their product may leave any range.
    const qint64 k = qint64(n) - 1;
    TDateTime datum = start;
    if (basis == 1 || basis == 2) {
        // Period 1 has k = 0 and falls on the start date. Basis 2, period 3 and interval 2 give 7
        // * 2 * 2 = 28 days.
        const long double tage = (basis == 2 ? 7.0L : 1.0L) * k * intervall;
        const long double wert = static_cast<long double>(start) + tage;
        if (!DatumGueltig(static_cast<double>(wert))) return start;
        datum = static_cast<TDateTime>(wert);
    } else if (const qint64 m = MonateJePeriode(basis)) {
        const long double monate = static_cast<long double>(m) * k * intervall;
        // Limits the shift to 120000 months, 10000 years either way, which also keeps the cast to
        // int in range.
        if (std::fabs(monate) > 12.0L * 10000) return start;
        // Counted from the start date, not from the previous period, because `addMonths` shortens
        // the day where needed: from 31 January, period 2 falls on the last day of February, but
        // period 3 is 31 March again.
        const QDateTime neu = WertInDatumZeit(start).addMonths(static_cast<int>(monate));
        if (!neu.isValid()) return start;
        datum = DatumZeitInWert(neu.date(), neu.time());
    }
    const QDate d = WertInDatumZeit(datum).date();
    if (!d.isValid()) return start;
    switch (basis) {
    case 1: text = DatumText(datum); break;
    case 2: {
        int jahr = 0;
        // `weekNumber` also supplies the year the ISO week belongs to. 1 January 2021 lies in week
        // 53 of 2020, so the calendar year would give a wrong label.
        const int woche = d.weekNumber(&jahr);
        text = QString::number(woche) + u'-' + QString::number(jahr);
        break;
    }
    case 3: text = QString::number(d.month()) + u'-' + QString::number(d.year()); break;
    // Integer division: March gives 5 / 3 = 1, April 6 / 3 = 2.
    case 4: text = QString::number((d.month() + 2) / 3) + u'-' + QString::number(d.year()); break;
    // June gives 5 / 6 + 1 = 1, July 6 / 6 + 1 = 2.
    case 5: text = QString::number((d.month() - 1) / 6 + 1) + u'-' + QString::number(d.year()); break;
    case 6: text = QString::number(d.year()); break;
    default: text = DatumText(start); break;
    }
    text = u'[' + text + u']';
    return datum;
}

QString NevadaPeriodenText(Integer n, Integer seite) {
    const TTLX_Stichprobenkonfiguration& s = Stichprobendaten;
    const bool verkauf = seite != 2;
    const Integer startzahl = verkauf ? s.TLX_Nevada_Startzahl_Verkauf : s.TLX_Nevada_Startzahl_Ausfall;
    const Integer intervall =
        verkauf ? s.TLX_Nevada_Periodenintervall_Verkauf : s.TLX_Nevada_Periodenintervall_Ausfall;
    const TDateTime start = verkauf ? s.TLX_Nevada_Startdatum_Verkauf : s.TLX_Nevada_Startdatum_Ausfall;
    // Start 5 and interval 2 label period 3 as 5 + 2 * 2 = 9.
    if (s.TLX_Nevada_Periodenart == 0)
        return QString::number(qint64(startzahl) + qint64(intervall) * (qint64(n) - 1));
    QString text;
    NevadaPeriodenDatum(s.TLX_Nevada_Periodenart, n, intervall, text, start);
    return text;
}

// With kind 0 the dates are ignored; with a calendar kind `n` is ignored and the caller supplies
// the dates of both periods.
Extended NevadaPeriodenPosition(Integer n, bool mitte, TDateTime ausfallDatum,
                                TDateTime verkaufDatum) {
    const TTLX_Stichprobenkonfiguration& s = Stichprobendaten;
    Extended p = 0;
    if (s.TLX_Nevada_Periodenart == 0)
        p = Extended(s.TLX_Nevada_Startzahl_Ausfall) +
            Extended(n) * s.TLX_Nevada_Periodenintervall_Ausfall - s.TLX_Nevada_Startzahl_Verkauf;
    else
        p = RundenGerade(DatumsDifferenz(s.TLX_Nevada_Periodenart, verkaufDatum, ausfallDatum));
    if (mitte) p += Extended(s.TLX_Nevada_Periodenintervall_Ausfall) / 2;
    return p;
}

Integer NevadaPeriodenVersatz() {
    const TTLX_Stichprobenkonfiguration& s = Stichprobendaten;
    // With n = 0 the interval term drops out, leaving the difference of the two start numbers or
    // start dates.
    const Extended p = NevadaPeriodenPosition(0, false, s.TLX_Nevada_Startdatum_Ausfall,
                                              s.TLX_Nevada_Startdatum_Verkauf);
    return RundenGeradeInt(p);
}

bool UnklassierteUebergabeArt3() {
    return Stichprobendaten.TLX_Klassierungsart == 0 && Stichprobendaten.TLX_WertUebergabe == 3;
}
