/*
 * Carries the calculations of the date edit and the date-time dialog: text to value and back,
 * stepping, popup placement, button layout and clock digits. The edit's functions share the
 * separator in FormatKopie, which must stay the same between writing a text and reading it. In the
 * dialog, a step reads the text, moves the value and writes a new text, with the button flags
 * deciding whether it is a date or a time.
 */
#include "datumeditregeln.h"

#include "datumsarithmetik.h"
#include "datumtext.h"
#include "formatkopie.h"
#include "stringtabelle.h"

#include <QStringList>
#include <cmath>

namespace {

QString ZweiStellen(int n) { return QString::number(n).rightJustified(2, u'0'); }

// Digits only (at least one, at most `max`), blanks around them allowed.
bool Zahlteil(const QString& teil, int max, int& n, int& laenge) {
    const QString t = teil.trimmed();
    if (t.isEmpty() || t.size() > max) return false;
    n = 0;
    for (QChar c : t) {
        if (c < u'0' || c > u'9') return false;
        n = n * 10 + (c.unicode() - u'0');
    }
    // The length counts typed digits, leading zeros included, so the caller can tell "24" from
    // "0024".
    laenge = int(t.size());
    return true;
}

} // namespace

QString DatumEditFormat(TYearDigits ziffern) {
    const QChar t = FormatKopie.DateSeparator;
    return QStringLiteral("dd") + t + QStringLiteral("MM") + t +
           (ziffern == TYearDigits::dyTwo ? QStringLiteral("yy") : QStringLiteral("yyyy"));
}

QString DatumEditMaske(TYearDigits ziffern, QChar leerzeichen) {
    return (ziffern == TYearDigits::dyTwo ? QStringLiteral("!99/99/99;1;")
                                          : QStringLiteral("!99/99/9999;1;")) +
           leerzeichen;
}

QString DatumEditText(TDateTime wert, TYearDigits ziffern) {
    // The value 0 stands for no date here and gives an empty text.
    if (wert == 0 || !DatumswertGueltig(wert)) return QString();
    const QDate d = WertDatum(wert);
    const QChar t = FormatKopie.DateSeparator;
    const QString jahr = ziffern == TYearDigits::dyTwo
                             ? ZweiStellen(d.year() % 100)
                             : QString::number(d.year()).rightJustified(4, u'0');
    return ZweiStellen(d.day()) + t + ZweiStellen(d.month()) + t + jahr;
}

bool DatumEditLesen(const QString& text, TDateTime& wert) {
    const QStringList teile = text.split(FormatKopie.DateSeparator);
    if (teile.size() != 3) return false;
    int tag, monat, jahr, l;
    if (!Zahlteil(teile[0], 2, tag, l) || !Zahlteil(teile[1], 2, monat, l) ||
        !Zahlteil(teile[2], 4, jahr, l))
        return false;
    // The year is parsed last, so l is its digit count; three or four digits are taken literally.
    // With a current year of 2030 and a window of 50, basis is 1980: 80 becomes 1980, while 79
    // becomes 1979, lies below basis and moves to 2079. A window of 0 keeps the current century.
    if (l <= 2) {
        const int fenster = FormatKopie.TwoDigitYearCenturyWindow;
        const int basis = Heute().year() - fenster;
        jahr += basis / 100 * 100;
        if (fenster > 0 && jahr < basis) jahr += 100;
    }
    if (!DatumGueltig(Word(jahr), Word(monat), Word(tag))) return false;
    wert = DatumZeitInWert(QDate(jahr, monat, tag));
    return true;
}

// A text of zeros, blanks and separators, such as an untouched mask, counts as empty, and so does
// a text without characters.
bool DatumEditLeer(const QString& text, QChar leerzeichen) {
    for (QChar c : text)
        if (c != u'0' && c != u' ' && c != FormatKopie.DateSeparator && c != leerzeichen)
            return false;
    return true;
}

QPoint PopupPosition(const QRect& edit, const QSize& popup, const QRect& bildschirm,
                     TPopupAlign ausrichtung) {
    // Computed from x and width because QRect::right() is one less than this edge.
    const int schirmRechts = bildschirm.x() + bildschirm.width();
    int y = edit.y() + edit.height();
    if (y + popup.height() > bildschirm.y() + bildschirm.height()) y = edit.y() - popup.height();
    const int rechtsbuendig = edit.x() + edit.width() - popup.width();
    int x;
    if (ausrichtung == TPopupAlign::epaRight)
        x = rechtsbuendig < bildschirm.x() ? edit.x() : rechtsbuendig;
    else
        x = edit.x() + popup.width() > schirmRechts ? rechtsbuendig : edit.x();
    // The left bound is applied last, so a popup wider than the screen starts at the screen's left
    // edge and overhangs on the right.
    x = std::max(bildschirm.x(), std::min(x, schirmRechts - popup.width()));
    return {x, y};
}

// From left to right come the arrows, the calendar and the clock, each button as wide as the edit
// is high. For width 120, height 21 and all buttons, c is 2 and d is 9: arrows at 66, calendar at
// 75, clock at 96, ending 3 before the edge. A button not asked for gets height 0.
TDateTimeDlgLayout DateTimeDlgLayout(int breite, int hoehe, int clientBreite, int knoepfe) {
    const bool kal = knoepfe & btnCalendar, uhr = knoepfe & btnClock;
    const int c = int(kal) + int(uhr);
    const int d = (knoepfe & btnIncrement) ? (hoehe - 3) / 2 : 0;
    TDateTimeDlgLayout l;
    const int links = breite - d - c * hoehe - 3;
    l.hoch = QRect(links, 0, d, d);
    l.runter = QRect(links, d, d, d);
    l.kalender = QRect(breite - c * hoehe - 3, 0, hoehe, kal ? hoehe - 3 : 0);
    l.uhr = QRect(breite - hoehe - 3, 0, hoehe, uhr ? hoehe - 3 : 0);
    l.textBreite = clientBreite - c * hoehe - d - 5;
    return l;
}

bool DatumZeitVerschieben(TDateTime wert, TIncrementScale einheit, int anzahl,
                          TDateTime& ergebnis) {
    TDateTime x = 0;
    switch (einheit) {
    case TIncrementScale::Year:
    case TIncrementScale::Month: {
        // Months and years differ in length, so they are moved on the calendar with the time of
        // day kept; the other units are fixed fractions or multiples of a day.
        const QDateTime dz = WertInDatumZeit(wert);
        const QDate d = MonateVerschieben(
            dz.date(), einheit == TIncrementScale::Year ? 12 * anzahl : anzahl);
        if (!d.isValid()) return false;
        x = DatumZeitInWert(d, dz.time());
        break;
    }
    case TIncrementScale::Week:
        x = wert + 7.0 * anzahl;
        break;
    case TIncrementScale::Day:
        x = wert + anzahl;
        break;
    case TIncrementScale::Hour:
        x = wert + anzahl / 24.0;
        break;
    case TIncrementScale::Minute:
        x = wert + anzahl / 1440.0;
        break;
    case TIncrementScale::Second:
        x = wert + anzahl / 86400.0;
        break;
    }
    // The finite test is needed for NaN, which would pass both range comparisons. The result is
    // written only after this check.
    if (!std::isfinite(x) || x < KleinsterDatumsWert || x > GroessterDatumsWert) return false;
    ergebnis = x;
    return true;
}

bool DateTimeDlgLesen(const QString& text, int knoepfe, TDateTime& wert) {
    // Without the clock button the text is read as a date, whether or not the calendar flag is
    // set.
    if (!(knoepfe & btnClock)) return TextInDatum(text, wert);
    if (knoepfe & btnCalendar) return TextInDatumZeit(text, wert);
    return TextInZeit(text, wert);
}

TSchrittErgebnis DateTimeDlgSchritt(const QString& text, int knoepfe, TIncrementScale einheit,
                                    int anzahl, bool aufwaerts, QString& neu) {
    if (text.trimmed().isEmpty()) return TSchrittErgebnis::Leer;
    TDateTime wert = 0;
    if (!DateTimeDlgLesen(text, knoepfe, wert)) return TSchrittErgebnis::Unlesbar;
    const int n = aufwaerts ? anzahl : -anzahl;
    if (knoepfe & btnCalendar) {
        TDateTime x = 0;
        if (!DatumZeitVerschieben(wert, einheit, n, x)) return TSchrittErgebnis::Unlesbar;
        neu = DatumZeitText(x);
        return TSchrittErgebnis::Gesetzt;
    }
    // A time alone moves by less than a day and wraps past midnight.
    double tage = 0;
    switch (einheit) {
    case TIncrementScale::Year:
    case TIncrementScale::Month:
        // These units have no fixed length in days, so a time alone is left as it is and `neu`
        // stays untouched.
        return TSchrittErgebnis::Unveraendert;
    case TIncrementScale::Week:
        tage = 7.0 * n;
        break;
    case TIncrementScale::Day:
        tage = n;
        break;
    case TIncrementScale::Hour:
        tage = n / 24.0;
        break;
    case TIncrementScale::Minute:
        tage = n / 1440.0;
        break;
    case TIncrementScale::Second:
        tage = n / 86400.0;
        break;
    }
    // 24 hours is a full day and changes nothing, while 23 hours still moves the time.
    if (std::fabs(tage) >= 1) return TSchrittErgebnis::Unveraendert;
    TDateTime t = wert + tage;
    // Stepping 00:30 back by one hour gives -1/48 of a day; adding 1 turns that into 23:30.
    if (t < 0) t += 1;
    neu = ZeitText(t);
    return TSchrittErgebnis::Gesetzt;
}

bool IncrementGueltig(int wert) { return wert >= 0 && wert <= 32767; }

QString UhrzeitFehler(int stunde, int minute, int sekunde) {
    if (stunde < 0 || stunde > 23) return StringTabellenText("Ungültige Stunde");
    if (minute < 0 || minute > 59) return StringTabellenText("Ungültige Minute");
    if (sekunde < 0 || sekunde > 59) return StringTabellenText("Ungültige Sekunde");
    return QString();
}

void UhrUebertrag(int& stunde, int& minutenZehner, int& minuten, int& sekundenZehner,
                  int& sekunden) {
    // The carries must run from seconds up to hours, because each may trigger the next: 23:59:59
    // plus one second ripples through to 00:00:00. A digit that overflows is set to 0, not
    // reduced, so callers should raise it by one step at a time.
    if (sekunden >= 10) sekunden = 0, ++sekundenZehner;
    if (sekundenZehner >= 6) sekundenZehner = 0, ++minuten;
    if (minuten >= 10) minuten = 0, ++minutenZehner;
    if (minutenZehner >= 6) minutenZehner = 0, ++stunde;
    if (stunde >= 24) stunde = 0;
}

QPoint UhrZeigerEnde(QPoint mitte, int radius, double laenge, double winkel) {
    // Angle 0 points up and growing radians turn clockwise, since screen y runs downwards. Radius
    // 100, length 0.5 and a quarter turn end 50 to the right of the centre.
    return {mitte.x() + int(radius * laenge * std::sin(winkel)),
            mitte.y() - int(radius * laenge * std::cos(winkel))};
}
