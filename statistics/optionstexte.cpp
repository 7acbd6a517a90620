#include "optionstexte.h"

#include "formatkopie.h"
#include "optionswerte.h"
#include "programmoptionen.h"

#include <cmath>

namespace {

QChar dezimalTrenner() {
    return FormatKopie.DecimalSeparator.isNull() ? QChar(u'.') : FormatKopie.DecimalSeparator;
}

QString zeitFormat() {
    const QChar t = FormatKopie.TimeSeparator.isNull() ? QChar(u':') : FormatKopie.TimeSeparator;
    return QStringLiteral("hh") + t + QStringLiteral("mm") + t + QStringLiteral("ss");
}

QString kurzDatum(TDateTime t) {
    return TageszahlInDatum(t).date().toString(FormatKopie.ShortDateFormat);
}

} // namespace

QString OptionsZahlAlsText(Extended x) {
    return ExakterZahlText(x, dezimalTrenner());
}

bool OptionsTextAlsZahl(const QString& text, Extended& x) {
    return ExakterZahlTextLesen(text, dezimalTrenner(), x);
}

QString OptionsDatumZeitText(TDateTime t) {
    const QDateTime d = TageszahlInDatum(t);
    if (d.time() == QTime(0, 0)) return kurzDatum(t);
    return kurzDatum(t) + u' ' + d.time().toString(zeitFormat());
}

bool OptionsTextAlsDatumZeit(const QString& text, TDateTime& t) {
    const QString s = text.trimmed();
    QDateTime d = QDateTime::fromString(s, FormatKopie.ShortDateFormat + u' ' + zeitFormat());
    if (!d.isValid()) {
        const QDate tag = QDate::fromString(s, FormatKopie.ShortDateFormat);
        if (tag.isValid()) d = QDateTime(tag, QTime(0, 0));
    }
    if (!d.isValid()) return false;
    t = TageszahlAus(d);
    return true;
}

QString HeuteKurzDatumText() {
    return kurzDatum(std::floor(JetztTageszahl()));
}

QString GesternKurzDatumText() {
    return kurzDatum(GesternTageszahl());
}
