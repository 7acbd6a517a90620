/*
 * Derives a percentage and a base resolution from the screen's dpi and sizes glyphs by them with
 * one rounded multiply-divide. BildlisteSkalieren uses that size to redraw a list once, with the
 * tag blocking a second run.
 */
#include "bildlisten.h"

#include <QPainter>
#include <cmath>

namespace {

// a x b / c to the nearest integer (halves away from zero).
int MulDiv(int a, int b, int c) {
    if (c == 0) return -1;
    return int(std::lround(double(a) * double(b) / double(c)));
}

} // namespace

int BildlistenProzent(int dpi) {
    return MulDiv(dpi, 100, 96);
}

bool BildlistenSkalierungAktiv(int dpi, bool schalter) {
    return schalter && BildlistenProzent(dpi) >= 150;
}

int BasisDpi(int dpi, bool schalter) {
    if (!BildlistenSkalierungAktiv(dpi, schalter)) return 96;
    // At 144 dpi with the switch on, the percentage is 150 and the base 144, so a size of 16 stays
    // 16. With the switch off the base is 96 and 16 becomes 24.
    return MulDiv(96, BildlistenProzent(dpi), 100);
}

int BildGroesseSkalieren(int groesse, int dpi, bool schalter) {
    return MulDiv(groesse, dpi, BasisDpi(dpi, schalter));
}

bool BildlisteSkalieren(TBildliste& liste, int dpi, bool schalter) {
    if (!BildlistenSkalierungAktiv(dpi, schalter) || liste.Tag == BildlistenMarke) return false;
    liste.Tag = BildlistenMarke;
    const QList<QImage> kopie = liste.Bilder;
    const int groesse = BildGroesseSkalieren(GlyphGroesse, dpi, schalter);
    liste.Groesse = groesse;
    liste.Bilder.clear();
    for (const QImage& bild : kopie) {
        QImage neu(groesse, groesse, QImage::Format_ARGB32_Premultiplied);
        neu.fill(Qt::transparent);
        QPainter maler(&neu);
        maler.drawImage(QPoint(0, 0), bild.scaled(GlyphGroesse, GlyphGroesse));
        // The painter must let go of the image before the list takes its copy.
        maler.end();
        liste.Bilder << neu;
    }
    return true;
}

QSize BitmapFuerGlyphen(int anzahl, int groesse, int dpi, bool schalter) {
    const int s = BildGroesseSkalieren(groesse, dpi, schalter);
    return {anzahl * s, s};
}

bool LogoFrameErzeugen() {
    return false;
}

bool LogoFrameSuchen() {
    return false;
}
