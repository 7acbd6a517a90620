/*
 * Holds the arithmetic and decisions behind composite pictures, curve lists and typed drawing
 * limits, free of any window code. The dialog's entries, codes and start index all come from the
 * same two tables through Liste, so a row number picked in the list also finds its code.
 * KomplexQuadrantMasse and ZeichengrenzenPruefen stand alone and keep no state.
 */
#include "zvgrafikregeln.h"

#include "undefiniert.h"
#include "zahlentext.h"

#include <cfloat>
#include <cmath>
#include <utility>

void KomplexQuadrantMasse(int art, bool drehen, int breite, int hoehe, int bilderProSeite,
                          bool reportGroesse, int reportBreite, int reportHoehe, int& w, int& h) {
    w = h = 0;
    if (art == 0) {
        if (reportGroesse) {
            w = reportBreite / 2;
            h = reportHoehe / 2;
        } else {
            w = breite;
            h = hoehe;
            if (drehen) std::swap(w, h);
        }
    } else if (art == 1) {
        w = breite / 2;
        h = hoehe / 2;
        if (drehen) std::swap(w, h);
        // Multiplying before dividing keeps the integer result exact for longer. With 800 x 600
        // unrotated and 4 pictures per page, the half size 400 x 300 becomes 400 * 2 / 4 = 200 by
        // 150; rotated, 300 x 400 becomes 75 x 100.
        const int k = drehen ? 1 : 2;
        if (bilderProSeite > 0 && k < bilderProSeite) {
            w = w * k / bilderProSeite;
            h = h * k / bilderProSeite;
        }
    } else if (art == 2 || art == 3) {
        w = breite / 2;
        h = hoehe / 2;
    }
}

namespace {
struct TVorgabeEintrag {
    char16_t code;
    const char* text;
};
// The row order is the list order of the dialog, and the row number is what GrafikVorgabeCode
// receives.
constexpr TVorgabeEintrag kParametrisch[] = {
    {u'V', "Verteilung"}, {u'D', "Dichte"}, {u'A', "Ausfallrate"}, {u'Z', "Zuverlässigkeitsfunktion"}};
constexpr TVorgabeEintrag kEmpirisch[] = {
    {u'S', "Summendarstellung"},
    {u'E', "Empirische Verteilung"},
    {u'U', "Empirische Zuverlässigkeitsfunktion"},
    {u'O', "Häufigkeiten"},
    {u'D', "Empirische Dichte (Linie)"},
    {u'B', "Empirische Dichte (Balken)"},
    {u'A', "Empirische Ausfallrate (Linie)"},
    {u'R', "Empirische Ausfallrate (Balken)"}};

std::pair<const TVorgabeEintrag*, int> Liste(int art) {
    if (art == 0) return {kParametrisch, int(std::size(kParametrisch))};
    if (art == 1) return {kEmpirisch, int(std::size(kEmpirisch))};
    // The length 0 makes every loop and index check of the callers fail before the null pointer is
    // read.
    return {nullptr, 0};
}

// A limit the charts can draw: a number that is finite in double precision and defined.
bool GrenzeZeichenbar(Extended x) {
    return !WertUndefiniert(x) && std::fabs(x) <= static_cast<Extended>(DBL_MAX);
}
} // namespace

QStringList GrafikVorgabeEintraege(int art) {
    QStringList eintraege;
    const auto [liste, n] = Liste(art);
    for (int i = 0; i < n; ++i)
        eintraege.append(QString::fromUtf8(liste[i].text));
    return eintraege;
}

char16_t GrafikVorgabeCode(int art, int index) {
    const auto [liste, n] = Liste(art);
    return index >= 0 && index < n ? liste[index].code : char16_t(27);
}

int GrafikVorgabeStartIndex(int art, int letzteWahl) {
    return letzteWahl >= 0 && letzteWahl < Liste(art).second ? letzteWahl : 0;
}

TGrenzenPruefung ZeichengrenzenPruefen(const QString& untenText, const QString& obenText,
                                       Extended& unten, Extended& oben, QString& meldung) {
    meldung.clear();
    // Both texts are parsed into locals first, so a bad second text cannot leave the caller with
    // one new limit.
    Extended werte[2] = {0, 0};
    const QString* texte[2] = {&untenText, &obenText};
    for (int i = 0; i < 2; ++i) {
        const QString t = texte[i]->trimmed();
        // "NaN", "inf" and "ohne" are numbers of a kind, but no limits: refused as invalid.
        if (IstNanOderInfText(t) || IstNanOderInfText(t.toUpper())) return TGrenzenPruefung::Ungueltig;
        if (!TextInWert(t, werte[i])) {
            meldung = QStringLiteral("'%1' is not a valid floating point value").arg(*texte[i]);
            return TGrenzenPruefung::KeineZahl;
        }
    }
    // Equal limits are refused too, since they span no range.
    if (!GrenzeZeichenbar(werte[0]) || !GrenzeZeichenbar(werte[1]) || !(werte[0] < werte[1]))
        return TGrenzenPruefung::Ungueltig;
    unten = werte[0];
    oben = werte[1];
    return TGrenzenPruefung::Gueltig;
}
