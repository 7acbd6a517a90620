/*
 * Checks typed values, stores them in a quantile list and formats the grid cells from it. For kind
 * 0 a second list, `typen`, holds the function kind at the same index, so adding and deleting have
 * to touch both. Checking and adding each parse the text themselves: the percent range is enforced
 * only by `WertVorgabeEingabePruefen`, so it has to run before `WertVorgabeAddieren`.
 */
#include "wertvorgabe.h"

#include "textbereinigung.h"
#include "zahlformat.h"

#include <array>
#include <cmath>

namespace {

const std::array<const char*, 6> kFunktionen = {"F(t)", "R(t)", "f(t)", "Lambda(t)", "H(t)",
                                                "ppm(t)"};

// The number of a text as the current settings read it; false for none and for numbers
// beyond the range of the stored values.
bool ZahlLesen(const QString& text, Extended& wert) {
    // The cast comes before the test because the list stores doubles: a number that fits Extended
    // but not double turns infinite here and is refused.
    return TextInGleit(text.trimmed(), wert) && std::isfinite(static_cast<double>(wert));
}

} // namespace

QString WertVorgabeFunktionsText(Integer art) {
    if (art < 1 || art > 6) return QString();
    // Kinds count from 1 and the array from 0, so kind 3 reads element 2, "f(t)".
    return QString::fromLatin1(kFunktionen[art - 1]);
}

QStringList WertVorgabeFunktionsAuswahl() {
    QStringList liste;
    for (int i = 1; i <= 6; ++i)
        liste << QStringLiteral("(%1) = %2").arg(i).arg(WertVorgabeFunktionsText(i));
    return liste;
}

QString WertVorgabeAuswahlText(const QString& eintrag) {
    const auto p = eintrag.indexOf(u'=');
    // "(3) = f(t)" has its "=" at index 4, so the rest from index 5 is trimmed to "f(t)"; an entry
    // without "=" is used whole.
    QString text = p < 0 ? eintrag : eintrag.mid(p + 1);
    return TextTrimmen(text);
}

bool WertVorgabeEingabePruefen(const QString& text, Integer wertArt, const QString& wertText,
                               QString& meldung) {
    meldung.clear();
    if (text.trimmed().isEmpty()) {
        meldung = QStringLiteral("Bitte ") + wertText + QStringLiteral(" eingeben !");
        return false;
    }
    Extended wert = 0;
    if (!ZahlLesen(text, wert)) {
        meldung = QStringLiteral("Ungültige Vorgabe !") + u'\n' + QStringLiteral("Keine Zahl: ") +
                  text.trimmed();
        return false;
    }
    // Both ends are excluded: 0 and 100 are refused, while 99.9 gives 0.999 and passes.
    if (wertArt == 1 && !(wert / 100 > 0 && wert / 100 < 1)) {
        meldung = QStringLiteral("Ungültige Vorgabe !") + u'\n' +
                  QStringLiteral("0 % < Ausfall-Wkt < 100%");
        return false;
    }
    return true;
}

bool WertVorgabeAddieren(TQuantile& quantile, TIntegerArray& typen, const QString& text,
                         Integer funktionsVorgabe, bool normieren, Integer wertArt) {
    if (text.isEmpty()) return false;
    Extended wert = 0;
    if (!ZahlLesen(text, wert)) return false;
    if (normieren && wertArt == 1) wert /= 100;
    // Inserted unsorted, as sorting would part the value from its kind, which is appended to
    // `typen`.
    quantile.InsertQuantil(static_cast<double>(wert), wertArt, false);
    // The choice counts from 0: 2 is stored as kind 3, and a negative choice as 0, which has no
    // function text.
    if (wertArt == 0) typen.push_back(funktionsVorgabe >= 0 ? funktionsVorgabe + 1 : 0);
    return true;
}

void WertVorgabeLoeschen(TQuantile& quantile, TIntegerArray& typen, Integer index) {
    quantile.DeleteAdPos(index);
    // For quantiles no kinds are added, so `typen` may have no entry at this index.
    if (index >= 0 && index < static_cast<Integer>(typen.size())) typen.erase(typen.begin() + index);
}

QString WertVorgabeZellText(const TQuantile& quantile, const TIntegerArray& typen,
                            Integer wertArt, Integer zeile, Integer datenIndex) {
    const bool mitTyp = wertArt == 0 && zeile >= 0 && zeile < static_cast<Integer>(typen.size());
    const QString funktionstext = mitTyp ? WertVorgabeFunktionsText(typen[zeile]) : QString();
    // Answered before the range check, so a row behind the last value still gets its number. Row 2
    // with kind 3 reads "3 f(t)".
    if (datenIndex == 0)
        return QString::number(zeile + 1) + (funktionstext.isEmpty() ? QString() : u' ' + funktionstext);
    if (datenIndex == 2) return mitTyp ? QString::number(typen[zeile]) : QString();
    if (zeile < 0 || zeile >= quantile.Count()) return QString();
    const double wert = quantile.QuantilArray()[zeile];
    if (wertArt == 0) return MaskenText(QStringLiteral("#.##"), wert);
    // Quantiles are taken as fractions: 0.125 is shown as 12.5 percent.
    return MaskenText(QStringLiteral("0.00"), wert * 100.0L) + u'%';
}
