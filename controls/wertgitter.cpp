/*
 * Holds stateless rules for a grid of values: key filtering, affixes, row names and a length
 * check. The key filter judges single characters, so a text made of permitted keys need not be a
 * valid number or date.
 */
#include "wertgitter.h"

namespace {

bool Steuer(QChar c) {
    return c.unicode() >= 1 && c.unicode() <= 27;
}

// "!" to "(", "-" and "/": the keys every number kind lets through.
bool Gemeinsam(QChar c) {
    return (c.unicode() >= 33 && c.unicode() <= 40) || c == u'-' || c == u'/';
}

} // namespace

bool WertGitterTasteErlaubt(int zeichenArt, QChar taste, QChar dezimal, QChar datumTrenner,
                            QChar zeitTrenner) {
    switch (zeichenArt) {
    case 1:
        return taste == u'+' || taste.isDigit() || taste == u':' || Steuer(taste) || Gemeinsam(taste);
    case 2:
        // Codes 43 to 57 are "+", ",", "-", ".", "/" and the digits, so comma and point both pass
        // whatever `dezimal` is.
        return (taste.unicode() >= 43 && taste.unicode() <= 57) || taste == u'E' || taste == u'e' ||
               taste == u':' || Steuer(taste) || Gemeinsam(taste) || taste == dezimal;
    case 3:
        // Takes ASCII digits only, whereas `isDigit` in kind 1 also accepts other Unicode decimal
        // digits.
        return (taste.unicode() >= '0' && taste.unicode() <= '9') || taste == u':' || Steuer(taste) ||
               Gemeinsam(taste) || taste == datumTrenner || taste == zeitTrenner;
    default:
        return true;
    }
}

void ErgaenzungAnwenden(QStringList& werte, const QString& zusatz, bool vorn) {
    for (QString& w : werte) w = vorn ? zusatz + w : w + zusatz;
}

QStringList WertGitterZeilennamen(const QString& name, int anzahl) {
    QStringList namen;
    for (int r = 1; r <= anzahl; ++r) namen << name + u' ' + QString::number(r);
    return namen;
}

bool ListenEingabeGueltig(int anzahl, qsizetype werte) {
    // Surplus values are accepted.
    return werte >= anzahl;
}
