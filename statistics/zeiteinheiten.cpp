#include "zeiteinheiten.h"

#include "datumtext.h"
#include "formatkopie.h"
#include "listmatrix.h"
#include "textbereinigung.h"
#include "undefiniert.h"
#include "zahlentext.h"
#include "zahlformat.h"

#include <QStringList>

#include <array>

#include <cmath>

namespace {

constexpr Extended TageJeMonat = 30.4375L;
constexpr Extended TageJeJahr = 365.25L;

// Month abbreviations recognised whatever the settings.
const QStringList& EnglischeMonate() {
    static const QStringList namen = {
        QStringLiteral("Jan"), QStringLiteral("Feb"), QStringLiteral("Mar"), QStringLiteral("Apr"),
        QStringLiteral("May"), QStringLiteral("Jun"), QStringLiteral("Jul"), QStringLiteral("Aug"),
        QStringLiteral("Sep"), QStringLiteral("Oct"), QStringLiteral("Nov"), QStringLiteral("Dec")};
    return namen;
}

// A month name found in a text: its number and where it stands.
struct TMonatsFund {
    int monat = 0;
    qsizetype pos = -1;
};

// Replaces the month name at `pos` by the month number. The letters that continue the word are
// replaced too, so "March" matched by "Mar" leaves no "ch" behind.
void MonatErsetzen(QString& text, qsizetype pos, qsizetype laenge, int monat) {
    while (pos + laenge < text.size() && text.at(pos + laenge).isLetter())
        ++laenge;
    text.replace(pos, laenge, QString::number(monat));
}

// Replaces the first month name found (short or English names in any case, then long names as
// written) by its number.
TMonatsFund MonatsnamenErsetzen(QString& text) {
    const QString oben = text.toUpper();
    for (int m = 1; m <= 12; ++m) {
        for (const QString& name :
             {FormatKopie.ShortMonthNames.value(m - 1), EnglischeMonate().at(m - 1)}) {
            const qsizetype pos = name.isEmpty() ? -1 : oben.indexOf(name.toUpper());
            if (pos >= 0) {
                MonatErsetzen(text, pos, name.size(), m);
                return {m, pos};
            }
        }
    }
    for (int m = 1; m <= 12; ++m) {
        const QString name = FormatKopie.LongMonthNames.value(m - 1);
        const qsizetype pos = name.isEmpty() ? -1 : text.indexOf(name);
        if (pos >= 0) {
            MonatErsetzen(text, pos, name.size(), m);
            return {m, pos};
        }
    }
    return {};
}

// Splits a text into three digit groups at blanks, '-' and the date separator (a run counts
// once; everything after the third group begins stays in it). `gruppeVon` receives the group
// that holds the character at `pos`.
std::array<QString, 3> DreiGruppen(const QString& text, qsizetype pos, int& gruppeVon) {
    const QChar sep = FormatKopie.DateSeparator;
    std::array<QString, 3> gruppen;
    int g = 0;
    bool imLauf = false;
    gruppeVon = -1;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        const bool trenner = c == u' ' || c == u'-' || c == sep;
        if (g == 2 && !gruppen[2].isEmpty()) {
            gruppen[2] += c;
        } else if (trenner) {
            if (!imLauf && g < 2) ++g;
            imLauf = true;
        } else {
            imLauf = false;
            gruppen[std::size_t(g)] += c;
        }
        if (i == pos) gruppeVon = g;
    }
    return gruppen;
}

// The groups joined by the date separator in the text's own order.
QString Verbinden(const std::array<QString, 3>& g) {
    const QChar sep = FormatKopie.DateSeparator;
    return g[0] + sep + g[1] + sep + g[2];
}

QString NurZiffern(const QString& text) {
    QString s;
    for (QChar c : text)
        if (c >= u'0' && c <= u'9') s += c;
    return s;
}

// A date whose month came from a name: the month is that group, of the two others a group of
// more than two digits before a short one is the year, else the first is the day (other
// characters such as the comma of "March 12, 2021" are dropped). The parts are joined in the order
// of the short date format.
QString DatumMitMonatsgruppe(const std::array<QString, 3>& g, int monatsGruppe) {
    QString andere[2];
    int k = 0;
    for (int i = 0; i < 3; ++i)
        if (i != monatsGruppe) andere[k++] = NurZiffern(g[std::size_t(i)]);
    const bool jahrZuerst = andere[0].size() > 2 && andere[1].size() <= 2;
    const QString tag = jahrZuerst ? andere[1] : andere[0];
    const QString jahr = jahrZuerst ? andere[0] : andere[1];
    const QString monat = NurZiffern(g[std::size_t(monatsGruppe)]);
    const QChar sep = FormatKopie.DateSeparator;
    const QString format = FormatKopie.ShortDateFormat.toLower();
    const qsizetype d = format.indexOf(u'd'), m = format.indexOf(u'm'), y = format.indexOf(u'y');
    if (y >= 0 && y < m && y < d) return jahr + sep + monat + sep + tag;
    if (d >= 0 && d < m) return tag + sep + monat + sep + jahr;
    return monat + sep + tag + sep + jahr;
}

} // namespace

QString ZahlMitFuehrendenNullen(Word n, int breite) {
    return NullenAuffuellen(n, breite);
}

Extended ZeitEinheitTage(Integer einheit) {
    switch (einheit) {
    case 1:
        return TageJeMonat;
    case 2:
        return 91.3125L;
    case 3:
        return 182.625L;
    case 4:
        return TageJeJahr;
    default:
        return 0;
    }
}

Extended TageInEinheit(bool aufrunden, Integer einheit, Extended tage, Extended faktor) {
    if (std::isnan(tage) || (tage <= 0 && tage > -50)) tage = 1;
    Extended x = tage;
    if (einheit >= 1 && einheit <= 4)
        x = tage / ZeitEinheitTage(einheit);
    else if (einheit == 5)
        x = tage * faktor;
    return aufrunden ? Aufrunden(x) : x;
}

Extended DatumsspanneInEinheit(bool aufrunden, Integer einheit, TDateTime a, TDateTime b,
                               Extended faktor) {
    const Extended tage = std::fabs(Extended(b) - Extended(a));
    if (einheit < 1 || einheit > 4) return TageInEinheit(aufrunden, einheit, tage, faktor);
    Extended monate = tage / TageJeMonat;
    if (WertIstNull(monate)) monate = 1;
    static const Extended teiler[] = {1, 1, 3, 6, 12};
    const Extended x = monate / teiler[einheit];
    return aufrunden ? Aufrunden(x) : x;
}

Extended DatumsDifferenz(Integer art, TDateTime a, TDateTime b) {
    const Extended tage = std::fabs(Extended(b) - Extended(a));
    const Extended jahre = tage / TageJeJahr;
    switch (art) {
    case 1:
        return tage;
    case 2:
        return tage / 7;
    case 3:
        return tage / TageJeMonat;
    case 4:
        return jahre * 4;
    case 5:
        return jahre * 2;
    case 6:
        return jahre;
    default:
        return tage;
    }
}

Integer TageZwischenAufgerundet(TDateTime a, TDateTime b) {
    if (a < 100 || b < 100) return 0;
    const Extended x = Aufrunden(Extended(b) - Extended(a));
    if (!std::isfinite(x) || std::fabs(x) > 2147483647.0L) return 0;
    return Integer(x);
}

TDateTime DatumAusText(const QString& text) {
    TDateTime wert = 0;
    QString normalisiert;
    return DatumAusTextGenau(text, wert, normalisiert) ? wert : TDateTime(UndefiniertWert);
}

bool DatumAusTextGenau(const QString& text, TDateTime& wert, QString& normalisiert) {
    wert = 0;
    if (text.isEmpty()) return false;
    // A date far in the future is no date a sample or project can hold.
    auto gelesen = [&](TDateTime v) {
        if (v > JetztWert() + 5000) {
            wert = 1;
            return false;
        }
        wert = v;
        return true;
    };
    TDateTime v = 0;
    if (TextInDatumZeit(text, v)) return gelesen(v);
    Extended zahl = 0;
    if (TextInGleit(text, zahl) && zahl >= KleinsterDatumsWert && zahl <= GroessterDatumsWert) {
        normalisiert = DatumZeitText(double(zahl));
        return gelesen(double(zahl));
    }
    wert = 1;
    normalisiert = text;
    TextTrimmen(normalisiert);
    if (normalisiert.isEmpty()) return false;
    const QString getrimmt = normalisiert;
    const TMonatsFund fund = MonatsnamenErsetzen(normalisiert);
    int monatsGruppe = -1;
    const auto gruppen = DreiGruppen(normalisiert, fund.pos, monatsGruppe);
    if (fund.monat > 0 && monatsGruppe >= 0) {
        // The name tells which number is the month; reading the numbers in the locale's order
        // would turn 12-Mar-2021 into 3 December under English settings.
        normalisiert = DatumMitMonatsgruppe(gruppen, monatsGruppe);
        if (TextInDatum(normalisiert, v)) return gelesen(v);
    } else {
        if (TextInDatum(normalisiert, v)) return gelesen(v);
        normalisiert = Verbinden(gruppen);
        if (TextInDatum(normalisiert, v)) return gelesen(v);
    }
    normalisiert = getrimmt;
    ZeitTextBereinigen(normalisiert);
    if (TextInZeit(normalisiert, v)) return gelesen(v);
    // No date: the failure is signalled by the result and the undefined value, never by
    // today's date, which a caller could not tell from a real one.
    wert = UndefiniertWert;
    return false;
}

void ZeitTextBereinigen(QString& text) {
    TextTrimmen(text);
    const QChar sep = FormatKopie.TimeSeparator;
    const int anzahl = sep.isNull() ? 0 : ZeichenAnzahl(text, sep);
    if (anzahl == 0) return;
    const QString oben = text.toUpper();
    const bool amPm = oben.contains(QStringLiteral("AM")) || oben.contains(QStringLiteral("PM"));
    const qsizetype anfang = qMax<qsizetype>(0, text.indexOf(sep) - 2);
    const qsizetype laenge = 5 + (anzahl >= 2 ? 3 : 0);
    QString zeit = text.mid(anfang, laenge);
    TextTrimmen(zeit);
    if (amPm) {
        // The marker may follow after a blank ("12:30 PM"); it is kept whole.
        QString rest = text.mid(anfang + laenge);
        TextTrimmen(rest);
        const QString marke = rest.left(2).toUpper();
        if (marke == QStringLiteral("AM") || marke == QStringLiteral("PM"))
            zeit += u' ' + rest.left(2);
    }
    text = zeit;
    TextTrimmen(text);
}
