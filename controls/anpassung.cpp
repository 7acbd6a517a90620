/*
 * Builds the status text of a form adaptation, turns its kind number into two switches and pads
 * tab captions.
 */
#include "anpassung.h"

QString AnpassungsStatusText(bool skalierung, bool schrift, const QString& name) {
    QString t;
    if (skalierung) t += QStringLiteral("Skalierung");
    if (skalierung && schrift) t += QStringLiteral(" und ");
    if (schrift) t += QStringLiteral("Schriftanpassung");
    return t + QStringLiteral(" für ") + name + QStringLiteral(" ...");
}

void AnpassungsArtFlags(int art, bool& skalierung, bool& schrift) {
    // Each flag is cleared only by the other's kind, so 0 or 3 sets both.
    skalierung = art != 2;
    schrift = art != 1;
}

QString RegisterBeschriftung(const QString& text, bool hatBild) {
    if (text.contains(u' ') || hatBild) return text;
    return text + QStringLiteral("   ");
}
