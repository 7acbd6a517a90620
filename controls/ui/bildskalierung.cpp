/*
 * Decodes PNG bytes into a row-packed pixel buffer and turns that buffer back into a QImage, with
 * the resampling done between the two steps. A failed decode comes back as false and becomes an
 * EPngFehler in the scaling function.
 */
#include "bildskalierung.h"

#include <cstring>

bool PngDekodieren(const QByteArray& daten, TPngBild& bild) {
    int breite = 0, hoehe = 0, tiefe = 0, typ = 0;
    if (!PngKopfLesen(daten, breite, hoehe, tiefe, typ)) return false;
    bild = TPngBild{};
    bild.breite = breite;
    bild.hoehe = hoehe;
    bild.bitTiefe = tiefe;
    bild.farbTyp = typ;
    // Other colour types also return true, but with the header fields filled and no pixels, so a
    // caller has to look at farbTyp before using the buffer.
    if (typ != PngFarbtypRGB && typ != PngFarbtypRGBA) return true;
    QImage q = QImage::fromData(daten, "PNG");
    if (q.isNull()) return false;
    q = q.convertToFormat(typ == PngFarbtypRGBA ? QImage::Format_RGBA8888 : QImage::Format_RGB888);
    const std::size_t zeile =
        static_cast<std::size_t>(breite) * static_cast<std::size_t>(bild.kanaele());
    bild.pixel.resize(zeile * static_cast<std::size_t>(hoehe));
    // QImage aligns scan lines to four bytes while the buffer has no gaps: an RGB row of 5 pixels
    // takes 15 bytes here and 16 there, so one copy of the whole block would shear the picture.
    for (int y = 0; y < hoehe; ++y)
        std::memcpy(bild.pixel.data() + zeile * static_cast<std::size_t>(y), q.constScanLine(y),
                    zeile);
    return true;
}

QImage PngAlsQImage(const TPngBild& bild) {
    QImage q(bild.breite, bild.hoehe,
             bild.farbTyp == PngFarbtypRGBA ? QImage::Format_RGBA8888 : QImage::Format_RGB888);
    const std::size_t zeile =
        static_cast<std::size_t>(bild.breite) * static_cast<std::size_t>(bild.kanaele());
    for (int y = 0; y < bild.hoehe; ++y)
        std::memcpy(q.scanLine(y), bild.pixel.data() + zeile * static_cast<std::size_t>(y), zeile);
    return q;
}

QImage PngDateiGlattSkalieren(const QByteArray& daten, int neueBreite, int neueHoehe) {
    TPngBild bild;
    if (!PngDekodieren(daten, bild)) throw EPngFehler("No PNG image");
    PNGGlattSkalieren(bild, neueBreite, neueHoehe);
    return PngAlsQImage(bild);
}
